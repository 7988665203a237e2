/*
 * Packs many images into one shared texture and hands them back. ImageAtlasManager keeps the
 * atlases by id and makes its changes on the UI thread, while ImageAtlas finds a place, copies the
 * pixels in and releases the image's own texture. Places given up go to spaces_, and heightMap_
 * gives the next row to try in each column for fresh ones. An image's atlas_ pointer and its entry
 * in regions_ are set and cleared together.
 */
#include "framework/graphics/packing/image_atlas.h"

#include "framework/graphics/ui_thread.h"

namespace orvo {
namespace {

constexpr int DEFAULT_ATLAS_SIDE = 512;

// A free space is used up whole, so it is preferred only when this little of it would be wasted.
constexpr int SNUG_FIT_WASTE = 4;

// Places near the top are tried first, and a row counts as much as a hundred columns.
int SearchOrder(Point column) {
  // A place at x 0, y 1 scores 100 and so comes before x 150, y 0, which scores 150.
  return column.x + 100 * column.y;
}

// Touching counts, which keeps the margin.
bool Touches(const Rect& a, const Rect& b) {
  return a.x <= b.Right() && b.x <= a.Right() && a.y <= b.Bottom() && b.y <= a.Bottom();
}

}  // namespace

ImageAtlas::ImageAtlas(int width, int height, Image::Format format, Image::Filter filterMode)
    : imgAtlas_(MakeShared<Image>(Image::Texture::Create(
          {Image::GetPowerOf2Value(width), Image::GetPowerOf2Value(height)},
          Image::GetTextureFormat(format), Image::GetTextureFilter(filterMode)))) {
  Reset();
}

void ImageAtlas::ImageToAtlas(Image& image) {
  if (image.atlas_ || !image.GetTexture2D()) return;

  // The type is read from the pixels, so it must be known before they go.
  image.GetAlphaType();
  image.atlas_ = this;
  // Entered without a place first: when none is found the image still belongs to the atlas but
  // keeps its own texture, and AtlasToImage then has nothing to crop.
  Region& region = regions_[&image] = {&image, std::nullopt};

  const std::optional<Point> corner = TakePlace({image.GetWidth(), image.GetHeight()});
  if (!corner) return;
  region.place = {corner->x, corner->y, image.GetWidth(), image.GetHeight()};
  imgAtlas_->SetNativePixels(corner->x, corner->y, image.GetImage()->Pixels());
  imgAtlas_->GetImage()->ApplyRows(corner->y, image.GetHeight());
  image.Release();
}

std::optional<Point> ImageAtlas::TakePlace(Size size) {
  // An image of 32 by 32 leaves 2 * 2 = 4 in a space of 34 by 34, which is still snug; 35 by 34
  // leaves 6, so a fresh place is tried first. INT32_MAX marks a space that is too small.
  const auto waste = [&](const Rect& space) {
    const bool fits = space.width >= size.width && space.height >= size.height;
    return fits ? (space.width - size.width) * (space.height - size.height) : INT32_MAX;
  };
  const auto space = std::ranges::min_element(spaces_, {}, waste);
  const int leastWaste = space == spaces_.end() ? INT32_MAX : waste(*space);

  if (leastWaste > SNUG_FIT_WASTE) {
    if (const std::optional<Point> fresh = TakeFreshPlace(size)) return fresh;
  }
  if (leastWaste == INT32_MAX) return std::nullopt;

  const Point corner{space->x, space->y};
  spaces_.erase(space);
  return corner;
}

std::optional<Point> ImageAtlas::TakeFreshPlace(Size size) {
  const auto found = std::ranges::find_if(heightMap_, [&](Point column) {
    return IsVacant({column.x, column.y, size.width, size.height});
  });
  if (found == heightMap_.end()) return std::nullopt;

  // Copied, because the loop below changes the very entry that found points to.
  const Point corner = *found;
  for (Point& column : heightMap_) {
    if (column.x >= corner.x && column.x < corner.x + size.width) {
      column.y = corner.y + size.height + MARGIN;
    }
  }
  // The search takes the first vacant entry, so the order must be restored after the columns move
  // down.
  std::ranges::stable_sort(heightMap_, {}, SearchOrder);
  return corner;
}

bool ImageAtlas::IsVacant(const Rect& area) const {
  if (area.Right() > imgAtlas_->GetWidth() || area.Bottom() > imgAtlas_->GetHeight()) return false;

  // Not a structured binding: clang-tidy 16's optional check crashes on one here.
  for (const auto& entry : regions_) {
    const std::optional<Rect>& place = entry.second.place;
    if (place && Touches(area, *place)) return false;
  }
  // Freed spaces count as taken here, since TakePlace hands them out itself and two images could
  // otherwise overlap.
  return std::ranges::none_of(spaces_, [&](const Rect& space) { return Touches(area, space); });
}

void ImageAtlas::AtlasToImage(Image& image) {
  if (image.atlas_ != this) return;

  if (const std::optional<Rect> place = FindPlace(image); place && !image.GetImage()) {
    const Image::Texture& shared = *imgAtlas_->GetImage();
    // The crop must come before RemoveAtlas, which wipes the place to 0.
    image.SetTexture(Image::Texture::Create(
        shared.Pixels().Crop(place->x, place->y, place->width, place->height), shared.Format(),
        shared.Filter()));
  }
  RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
  while (!regions_.empty()) AtlasToImage(*regions_.begin()->second.image);
}

void ImageAtlas::RemoveAtlas(Image& image) {
  if (image.atlas_ != this) return;

  if (const std::optional<Rect> place = FindPlace(image)) {
    spaces_.push_back(*place);
    imgAtlas_->Clear(place->x, place->y, place->width, place->height, 0);
  }
  regions_.erase(&image);
  image.atlas_ = nullptr;
}

// Cuts the images off without giving them textures, so AtlasToImages must run first if they are to
// keep their pictures.
void ImageAtlas::Reset() {
  for (const auto& [key, region] : regions_) region.image->atlas_ = nullptr;
  regions_.clear();
  spaces_.clear();

  heightMap_.clear();
  for (int x = 0; x < imgAtlas_->GetWidth(); x++) heightMap_.push_back({x, 0});
}

ImageAtlasManager& ImageAtlasManager::GetInstance() {
  static ImageAtlasManager instance;
  return instance;
}

void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, Image::Format format,
                                         Image::Filter filterMode) {
  OnUiThread([&] {
    // The list grows before the reference to its slot is taken, because growing may move the
    // slots.
    if (id >= imageAtlas_.Length()) imageAtlas_.resize(id + 1);
    std::unique_ptr<ImageAtlas>& atlas = imageAtlas_[id];

    if (atlas) {
      atlas->AtlasToImages();
      Image::Texture& texture = *atlas->GetImage()->GetImage();
      if (texture.Width() == width && texture.Height() == height &&
          texture.Format() == Image::GetTextureFormat(format)) {
        atlas->Reset();
        texture.SetFilter(Image::GetTextureFilter(filterMode));
        return;
      }
    }
    atlas = std::make_unique<ImageAtlas>(width, height, format, filterMode);
  });
}

// Null for an id never used and for a disposed atlas, whose slot stays; the manager's ImageToAtlas
// then makes a default one.
Ptr<ImageAtlas> ImageAtlasManager::GetAtlas(int id) const {
  return imageAtlas_.HasIndex(id) ? imageAtlas_[id].get() : nullptr;
}

void ImageAtlasManager::ImageToAtlas(int id, Image& image) {
  OnUiThread([&] {
    if (!GetAtlas(id)) {
      CreateImageAtlas(id, DEFAULT_ATLAS_SIDE, DEFAULT_ATLAS_SIDE, Image::Format::ARGB32,
                       Image::Filter::Default);
    }
    GetAtlas(id)->ImageToAtlas(image);
  });
}

void ImageAtlasManager::AtlasToImage(Image& image) {
  OnUiThread([&] {
    if (image.atlas_) image.atlas_->AtlasToImage(image);
  });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
  OnUiThread([&] {
    if (image.atlas_) image.atlas_->RemoveAtlas(image);
  });
}

void ImageAtlasManager::Dispose() {
  OnUiThread([this] {
    for (std::unique_ptr<ImageAtlas>& atlas : imageAtlas_) atlas.reset();
  });
}

}  // namespace orvo
