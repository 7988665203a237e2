#include "framework/graphics/image.h"

#include "framework/app/touch/touch_component.h"
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/packing/image_atlas.h"
#include "framework/graphics/packing/optimize_table.h"
#include "framework/graphics/render/deferred_tasks.h"
#include "framework/graphics/render/material.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"
#include "framework/media/resource_manager.h"

namespace orvo {
namespace {

// What an image from a file claims to be until it is decoded.
constexpr int UNDECODED_SIDE = 240;

// The images that were decoded or created here. Never destroyed, because static owners drop
// their images at exit.
std::vector<Image*>& SourceImageList() {
  static auto& images = *new std::vector<Image*>;
  return images;
}

int AreaOf(const std::shared_ptr<Image::Texture>& texture) {
  return texture ? texture->Width() * texture->Height() : 0;
}

// A picture that could not be decoded in this run: the file of the Data folder that it came from,
// and its bytes.
struct Undecodable {
  std::string dataFile;
  Bytes data;
};

// A picture made again of the same bytes, as those of an archive are whenever it is read again, is
// left out at once: decoding it would fail again, and the picture library would say so again. Only
// the UI thread uses them.
std::vector<Undecodable>& UndecodablePictures() {
  static std::vector<Undecodable> pictures;
  return pictures;
}

bool FailedBefore(std::string_view dataFile, const Bytes& data) {
  return std::ranges::any_of(UndecodablePictures(), [&](const Undecodable& picture) {
    return picture.dataFile == dataFile && picture.data == data;
  });
}

}  // namespace

Image::Image() = default;

Image::Image(std::shared_ptr<Texture> texture) {
  SetTexture(std::move(texture));
}

Image::Image(Bytes src, Format format, Filter filterMode, std::string dataFile) {
  const Size size = GetAreaSize(src);
  width_ = size.width;
  height_ = size.height;
  source_ = Source{std::move(src), std::move(dataFile), "", "", -1, -1, format, filterMode};
}

Image::Image(std::string file, std::string paletteFile, Format format, Filter filterMode)
    : Image(-1, -1, std::move(file), std::move(paletteFile), format, filterMode) {}

Image::Image(int rsId, int rcId, std::string file, std::string paletteFile, Format format,
             Filter filterMode)
    : width_(UNDECODED_SIDE),
      height_(UNDECODED_SIDE),
      source_(Source{
          {}, "", std::move(file), std::move(paletteFile), rsId, rcId, format, filterMode}) {}

Image::~Image() {
  Drop();
}

Shared<Image> Image::Load(ByteView data, Format format, Filter filterMode) {
  std::shared_ptr<Texture> texture = DecodeByteArray(data, format, filterMode);
  return OnUiThread([&] {
    Shared<Image> image = MakeShared<Image>(std::move(texture));
    image->alphaType_ = GetAlphaType(data);
    return image;
  });
}

Shared<Image> Image::CreateImage(int width, int height, Format format, Filter filterMode) {
  if (format == Format::Default) format = Format::RGB24;
  return OnUiThread([&] {
    Shared<Image> image = MakeShared<Image>(
        Texture::Create({width, height}, GetTextureFormat(format), GetTextureFilter(filterMode)));
    image->isCreateImage_ = true;
    image->lockExpiration_ = true;
    image->MarkDrawn();
    image->SetListed(true);
    return image;
  });
}

Image::Texture* Image::GetTexture2D() const {
  if (image_ && image_->IsRenderTarget()) {
    throw InvalidCastException("called with something other than a 2D texture");
  }
  return image_.get();
}

void Image::SetFilterMode(Filter filterMode) {
  OnUiThread([&] {
    if (Texture* texture = GetTexture2D()) texture->SetFilter(GetTextureFilter(filterMode));
  });
}

void Image::SetImageAtlasId(int id) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  atlases.AtlasToImage(*this);
  imageAtlasId_ = id;
  if (id != NO_ATLAS && image_) atlases.ImageToAtlas(id, *this);
}

std::optional<Bytes> Image::Source::Read() const {
  if (file.empty()) return bytes;

  const auto readFile = [this](const std::string& name) {
    if (rsId == -1) return Storage::Read(Storage::MEDIA_ASSETS, name);
    return ResourceManager::OpenJarCache(rsId, rcId).GetData(name);
  };
  std::optional<Bytes> picture = readFile(file);
  if (picture && !paletteFile.empty()) {
    OverwritePaletteData(*picture, readFile(paletteFile).value_or(Bytes()));
  }
  return picture;
}

std::string Image::Source::DataFile() const {
  if (file.empty()) return bytesFile;
  if (rsId == -1) return Config::ConvertExtension(file);
  return ResourceManager::OpenJarCache(rsId, rcId).DataFile();
}

void Image::Use() {
  // Every draw of an image that is not decoded comes here.
  if (image_ || !source_ || undecodable_.load(std::memory_order_relaxed) ||
      ImageAtlas::FindPlace(*this)) {
    return;
  }
  OnUiThread([this] { Decode(); });
}

// A worker's Use waits for this, so another thread may have decoded or dropped the image since Use
// looked.
//
// By the time that a picture is drawn the game is running, so one that cannot be decoded is told
// and left out, whichever file it came from; decoding it again would fail again, on every draw.
void Image::Decode() {
  if (image_ || !source_ || undecodable_) return;

  const Source& source = *source_;
  std::optional<Bytes> data;
  std::string dataFile;
  std::shared_ptr<Texture> texture;
  try {
    data = source.Read();
    if (!data) {
      Log::Info("Image.use() 失敗 [" + name_ + "] file=" + source.file);
      return;
    }
    dataFile = source.DataFile();
    if (FailedBefore(dataFile, *data)) {
      undecodable_ = true;
      return;
    }
    texture = DecodingData(dataFile,
                           [&] { return DecodeByteArray(*data, source.format, source.filter); });
  } catch (const DamagedDataException& damage) {
    LeaveOut(std::move(dataFile), std::move(data));
    TellDamagedData(damage, "the game goes on without this picture");
    Log::Error("Image.use() 失敗 [" + name_ + "]", damage);
    return;
  } catch (const engine::Exception& error) {
    if (!IsUndecodable(error)) throw;
    LeaveOut(std::move(dataFile), std::move(data));
    Log::Error("Image.use() 失敗 [" + name_ + "]", error);
    return;
  }

  SetTexture(std::move(texture));
  if (alphaType_ == ALPHATYPE_UNKNOWN) alphaType_ = GetAlphaType(*data);
  MarkDrawn();
  SetListed(true);
  if (imageAtlasId_ != NO_ATLAS)
    ImageAtlasManager::GetInstance().ImageToAtlas(imageAtlasId_, *this);
}

// Bytes that the source gave and the decoder refused are remembered; a source that could not be
// read leaves nothing to remember.
void Image::LeaveOut(std::string dataFile, std::optional<Bytes> data) {
  undecodable_ = true;
  if (data) UndecodablePictures().push_back({std::move(dataFile), std::move(*data)});
}

void Image::Unuse() {
  if (!image_ || (!isCreateImage_ && !source_)) return;

  OnUiThread([this] {
    SetTexture(nullptr);
    SetListed(false);
    if (atlas_) atlas_->RemoveAtlas(*this);
  });
}

void Image::Release() {
  if (image_) OnUiThread([this] { SetTexture(nullptr); });
}

void Image::Dispose() {
  if (!isDisposed_) OnUiThread([this] { Drop(); });
}

void Image::Drop() {
  if (atlas_) atlas_->RemoveAtlas(*this);
  if (tasks_) tasks_->Clear();
  SetTexture(nullptr);
  SetListed(false);

  source_.reset();
  optimize_.reset();
  materials_.reset();
  width_ = height_ = 0;
  isDisposed_ = true;
}

void Image::SetTexture(std::shared_ptr<Texture> texture) {
  if (!texture && !image_) return;
  if (Config::COUNT_ENABLE) Config::createImageArea_ += AreaOf(texture) - AreaOf(image_);

  image_ = std::move(texture);
  if (!image_) return;
  width_ = image_->Width();
  height_ = image_->Height();
}

void Image::SetListed(bool listed) {
  if (std::exchange(isListed_, listed) == listed) return;

  if (listed) {
    SourceImageList().push_back(this);
  } else {
    std::erase(SourceImageList(), this);
  }
}

void Image::SetExpiration(bool yes, int validateFrames) {
  lockExpiration_ = !yes;
  localSourceImageValidateFrames_ = validateFrames;
}

void Image::UnuseExpirationImages() {
  // Backwards, because an image that expires leaves the list.
  for (int i = Count(SourceImageList()) - 1; i >= 0; i--) {
    Image& image = *SourceImageList()[i];
    const int frames = image.localSourceImageValidateFrames_;
    if (frames <= 0 || image.lockExpiration_) continue;
    if (Config::checkCount_ - image.checkCount_ <= frames) continue;

    image.isCreateImage_ ? image.Dispose() : image.Unuse();
  }
}

void Image::MarkDrawn() {
  checkCount_ = Config::checkCount_;
}

void Image::CountDraw(int area) {
  if (Config::COUNT_ENABLE) {
    Config::drawImageCount_++;
    Config::drawImageArea_ += area;
    if (checkCount_ != Config::checkCount_) Config::drawSourceImageArea_ += width_ * height_;
  }
  MarkDrawn();
}

void Image::LoadOptimize(ByteView data, const Array<Shared<Image>>& images) {
  optimize_ = std::make_unique<OptimizeTable>(data, images);
}

DeferredTasks& Image::GetTasks() {
  if (!tasks_) tasks_ = std::make_unique<DeferredTasks>();
  return *tasks_;
}

bool Image::HasTasks() const {
  return tasks_ && !tasks_->IsEmpty();
}

void Image::AddTouchTask(SurfaceBase& surface, const Shared<TouchComponent>& component) {
  component->hasCount++;
  GetTasks().touches.push_back({&surface, component});
}

MaterialTable& Image::GetMaterials() {
  if (!materials_) materials_ = std::make_unique<MaterialTable>(this);
  return *materials_;
}

}  // namespace orvo
