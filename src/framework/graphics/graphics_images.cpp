/*
 * Draws images: a call gives a destination and a source rectangle, which pass through clipping,
 * flipping, the split of optimized images into pieces and the choice of texture before a quad goes
 * to Emit. The rectangles are copied on the way, so trimming them does not reach the caller. A
 * source starts in the image's standard units and becomes texture pixels in _drawBitmap, shifted
 * if the image sits in an atlas. Grey copies for the grayscale blend are cached in
 * grayscaleImages_. Texts and balloons recorded on an image are replayed over it when it is drawn
 * on the GUI.
 */
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/packing/image_atlas.h"
#include "framework/graphics/packing/optimize_table.h"
#include "framework/graphics/render/deferred_tasks.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

constexpr int GRAYSCALE_FRAMES = 20;

// Texture coordinates stay this far inside the source, clear of the neighbouring sprites.
constexpr float LEADING_INSET = 0.005f;
constexpr float TRAILING_INSET = 0.01f;

// One axis of a draw: where it goes and what it shows.
struct Span {
  float& position;
  float& length;
  float& sourcePosition;
  float& sourceLength;
};

bool IsMissing(const Shared<Image>& image) {
  if (!image) Log::Info("[drawImage] image=null");
  return !image;
}

// False when nothing is left.
bool ClipSpan(Span span, float clipPosition, float clipLength, bool mirrored) {
  if (std::isnan(clipPosition) || std::isnan(clipLength)) return true;

  const float begin = std::max(span.position, clipPosition);
  const float end = std::min(span.position + span.length, clipPosition + clipLength);
  const auto toSource = [&](float position) {
    return span.sourcePosition + (position - span.position) / span.length * span.sourceLength;
  };
  // toSource divides by the span's length, so it must not run before this return, where a span of
  // length 0 leaves.
  if (end <= begin) return false;

  // The results are worked out before the span is written, because toSource reads the old values
  // through references. A span at 10, 20 long, showing source 0 to 10 under a clip from 15 to 25
  // gives trunc(2.5) = 2 for sourceBegin and 7.5 - 2.5 = 5 for the length. Mirrored, the same
  // screen part shows the other end of the source, from trunc(10 - 7) = 3.
  const float sourceBegin = std::trunc(toSource(begin));
  const float sourceLength = toSource(end) - toSource(begin);
  const float mirroredBegin =
      std::trunc(2 * span.sourcePosition + span.sourceLength - (sourceBegin + sourceLength));

  span.position = begin;
  span.length = end - begin;
  span.sourcePosition = mirrored ? mirroredBegin : sourceBegin;
  span.sourceLength = sourceLength;
  return sourceLength > 0;
}

// Narrows a span to a piece that begins `offset` source pixels into it.
void CutSpanToPiece(Span span, int offset, int piecePosition, int pieceLength) {
  // The scale must be taken before sourceLength is overwritten. Take a span at 100, 40 long, for
  // 20 source pixels, so the scale is 2, and a piece 10 long. Offset 5 leaves a gap of 5 source
  // pixels and puts the piece at 110, 20 long. Offset -3 skips its first 3 pixels and puts the
  // other 7 at 100, 14 long.
  const float scale = span.length / span.sourceLength;
  const int skipped = std::max(-offset, 0);
  const int gap = std::max(offset, 0);

  // A piece wholly outside the wanted part ends with a length of zero or less, which
  // DrawTextureRegion refuses.
  span.sourceLength = std::min<float>(span.sourceLength - gap, pieceLength - skipped);
  span.sourcePosition = piecePosition + skipped;
  span.position += gap * scale;
  span.length = span.sourceLength * scale;
}

void ClampToTexture(float& position, float& length, int textureLength) {
  if (position < 0) length += std::exchange(position, 0.0f);
  length = std::min(length, textureLength - position);
}

// The pivot is half the source's size, even when the image is drawn at another.
Matrix GetFlipMatrix(int flipMode, const RectF& source) {
  const float pivotX = source.width / 2;
  const float pivotY = source.height / 2;
  if (flipMode == Graphics::FLIP_ROTATE_LEFT || flipMode == Graphics::FLIP_ROTATE_RIGHT) {
    return Matrix::Rotate(-90, pivotX, pivotY);
  }
  return Matrix::Scale((flipMode & Graphics::FLIP_HORIZONTAL) ? -1 : 1,
                       (flipMode & Graphics::FLIP_VERTICAL) ? -1 : 1, pivotX, pivotY);
}

RectF ToPixels(const Image& image, RectF source) {
  const Size standard = image.GetStandardResolution();
  // With a standard width of 100 and a texture 200 wide the scale is 2, so a source x of 10
  // becomes pixel 20. An axis with no standard size keeps its values.
  const float scaleX = standard.width >= 1 ? float(image.GetWidth()) / standard.width : 1;
  const float scaleY = standard.height >= 1 ? float(image.GetHeight()) / standard.height : 1;
  return {source.x * scaleX, source.y * scaleY, source.width * scaleX, source.height * scaleY};
}

bool LiesOnWholePixels(const engine::gpu::Quad& quad) {
  const auto isWhole = [](float value) {
    return std::fabs(value - std::floor(value + 0.5f)) < 0.01f;
  };
  return isWhole(quad[0].x) && isWhole(quad[0].y) && isWhole(quad[2].x) && isWhole(quad[2].y);
}

Shared<Image> CreateGrayscale(const Image& texture, const Rect& area) {
  engine::gpu::Bitmap pixels = texture.GetNativePixels(area.x, area.y, area.width, area.height);
  for (uint32_t& pixel : pixels.Pixels()) {
    // The average of the three colours goes into each of them and alpha is kept: 0xFF306090 gives
    // (48 + 96 + 144) / 3 = 96, so 0xFF606060.
    const uint32_t gray = ((pixel >> 16 & 0xFF) + (pixel >> 8 & 0xFF) + (pixel & 0xFF)) / 3;
    pixel = (pixel & 0xFF000000) | gray * 0x010101;
  }

  Shared<Image> image = Image::CreateImage(area.width, area.height, Image::Format::ARGB32);
  image->SetNativePixels(0, 0, pixels);
  image->Apply();
  image->SetExpiration(true, GRAYSCALE_FRAMES);
  return image;
}

}  // namespace

void Graphics::DrawImage(const Shared<Image>& image, float x, float y) {
  if (IsMissing(image)) return;

  if (const OptimizeTable* table = image->GetOptimizeTable()) {
    const auto [width, height] = table->GetBlockSize();
    // Each block is a draw of its own. With blocks of 64 by 64, row 1 and column 2 take source
    // (128, 64) to x + 128, y + 64.
    for (int row = 0; row < table->GetGridSize().height; row++) {
      for (int column = 0; column < table->GetGridSize().width; column++) {
        DrawImage(image, x + column * width, y + row * height, column * width, row * height, width,
                  height);
      }
    }
    return;
  }

  // An image from a file knows its size only once it is decoded.
  ImageCheckUse(*image);
  const Size standard = image->GetStandardResolution();
  DrawImage(image, x, y, 0, 0, standard.width >= 1 ? standard.width : image->GetWidth(),
            standard.height >= 1 ? standard.height : image->GetHeight());
}

void Graphics::DrawImage(const Shared<Image>& image, float dx, float dy, int sx, int sy, int width,
                         int height) {
  DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(const Shared<Image>& image, float dx, float dy, float width,
                               float height, int sx, int sy, int swidth, int sheight) {
  if (IsMissing(image)) return;
  _drawImage(*image, {dx, dy, width, height},
             {float(sx), float(sy), float(swidth), float(sheight)});
}

void Graphics::_drawImage(Image& image, RectF dest, RectF source) {
  // The clip comes before the flip, because the flip's pivot is half of the source that is left
  // after cutting.
  if (!ApplyImageClip(image, dest, source)) return;

  std::optional<MatrixScope> flip;
  if (flipmode_ != FLIP_NONE) flip.emplace(*this, GetFlipMatrix(flipmode_, source));
  image.GetOptimizeTable() ? DrawOptimized(image, dest, source) : _drawBitmap(image, dest, source);
}

bool Graphics::ApplyImageClip(const Image& image, RectF& dest, RectF& source) const {
  if (std::isnan(imageClip_.x) && std::isnan(imageClip_.y)) return true;

  // Such an image finds its pieces by the exact source rectangle, which must not be cut.
  if (image.GetOptimizeTable() && image.GetOptimizeTable()->IsSpriteTable()) {
    static bool warned = false;
    if (Config::PRINT && !std::exchange(warned, true)) {
      OrvoPlugin::ShowToast("sebを使って最適化した画像に ImageClip は使えません。");
    }
    return true;
  }

  return ClipSpan({dest.x, dest.width, source.x, source.width}, imageClip_.x, imageClip_.width,
                  flipmode_ & FLIP_HORIZONTAL) &&
         ClipSpan({dest.y, dest.height, source.y, source.height}, imageClip_.y, imageClip_.height,
                  flipmode_ & FLIP_VERTICAL);
}

void Graphics::DrawOptimized(Image& image, const RectF& dest, const RectF& source) {
  const OptimizeTable& table = *image.GetOptimizeTable();
  const Rect wanted{ToInt(source.x), ToInt(source.y), ToInt(source.width), ToInt(source.height)};
  const Ptr<const OptimizeTable::Entry> entry = table.Find(wanted);
  if (!entry || source.width <= 0 || source.height <= 0) return;

  for (const OptimizeTable::Piece& piece : entry->pieces) {
    RectF to = dest;
    RectF from = source;
    // The offset tells where the piece begins, counted from the wanted rectangle. An entry at 64
    // with a piece offset of 2 and a wanted x of 70 gives -4, so the piece loses its first 4
    // pixels.
    CutSpanToPiece({to.x, to.width, from.x, from.width}, entry->area.x + piece.offset.x - wanted.x,
                   piece.source.x, piece.source.width);
    CutSpanToPiece({to.y, to.height, from.y, from.height},
                   entry->area.y + piece.offset.y - wanted.y, piece.source.y, piece.source.height);

    const bool own = piece.reference == OptimizeTable::OWN_IMAGE;
    DrawPiece(own ? image : *table.GetImage(piece.reference), to, {dest.x, dest.y}, from);
  }
}

// Local matrices must go on acting about the position of the whole image.
void Graphics::DrawPiece(Image& image, const RectF& piece, PointF callPosition,
                         const RectF& source) {
  if (!CheckLocalMatrix()) {
    _drawBitmap(image, piece, source);
    return;
  }

  // The piece's distance from the call becomes a translation, and _drawBitmap gets the call
  // position itself, so its RenderMatrixScope starts from the same point for each piece. A piece
  // at (110, 50) of an image at (100, 50) is drawn at (100, 50) under a shift of (10, 0).
  const MatrixScope offset(*this,
                           Matrix::Translate(piece.x - callPosition.x, piece.y - callPosition.y));
  _drawBitmap(image, {callPosition.x, callPosition.y, piece.width, piece.height}, source);
}

void Graphics::_drawBitmap(Image& image, RectF dest, RectF source) {
  ImageCheckUse(image);
  const int sourceArea = ToInt(source.width * source.height);
  source = ToPixels(image, source);

  Image* texture = &image;
  PointF atlasOffset;
  if (const std::optional<Rect> region = ImageAtlas::FindPlace(image)) {
    texture = image.atlas_->GetImage().get();
    // Emit reads the alpha type from the texture, and images of different types may share an
    // atlas, so the atlas takes on this image's type before the draw.
    texture->SetAlphaType(image.GetAlphaType());
    atlasOffset = {float(region->x), float(region->y)};
  }
  // ImageCheckUse logs a failed load and returns, so the texture can still be empty here.
  if (!texture->GetImage()) return;

  // Only region moves to the place in the atlas; source stays in the image's own pixels, which
  // ReplayDeferred needs.
  RectF region{source.x + atlasOffset.x, source.y + atlasOffset.y, source.width, source.height};
  if (blendMode_.mode == BLEND_GRAYSCALE && !texture->GetImage()->IsRenderTarget()) {
    texture = GetGrayscale(*texture, region);
    if (!texture) return;
    region.x = region.y = 0;
  }

  const RenderQueueScope queue(*this, renderQueue_ + image.renderQueue_);
  const RenderMatrixScope position(*this, dest.x, dest.y);
  if (!DrawTextureRegion(*texture, dest, region)) return;

  if (isGUI_ && image.HasTasks()) ReplayDeferred(image.GetTasks(), dest, source);
  image.CountDraw(sourceArea);
}

// A source that sticks out of the texture is cut, and what is left fills the whole destination.
bool Graphics::DrawTextureRegion(Image& texture, const RectF& dest, RectF source) {
  ClampToTexture(source.x, source.width, texture.GetWidth());
  ClampToTexture(source.y, source.height, texture.GetHeight());
  if (source.width <= 0 || source.height <= 0) return false;

  // Edges on whole pixels leave no seams, and growing them would make the pixel art uneven.
  engine::gpu::Quad quad = GetTransRectGL(dest.x, dest.y, dest.width, dest.height);
  if (!LiesOnWholePixels(quad)) {
    const float expand = imageExpand_;
    // The quad grows by half of expand on the left and top and by a whole expand on the right and
    // bottom. With expand 1 it starts 0.5 earlier and is 1.5 larger.
    quad = GetTransRectGL(dest.x - expand / 2, dest.y - expand / 2, dest.width + expand * 1.5f,
                          dest.height + expand * 1.5f);
  }

  // The corners run left top, right top, right bottom, left bottom. For 16 pixels at 16 in a
  // texture 64 wide, u goes from 16.005 / 64 to 31.99 / 64.
  quad[0].u = quad[3].u = (source.x + LEADING_INSET) / texture.GetWidth();
  quad[1].u = quad[2].u = (source.x + source.width - TRAILING_INSET) / texture.GetWidth();
  quad[0].v = quad[1].v = (source.y + LEADING_INSET) / texture.GetHeight();
  quad[2].v = quad[3].v = (source.y + source.height - TRAILING_INSET) / texture.GetHeight();
  Emit(&texture, {}, quad, engine::gpu::QUAD_INDICES);
  return true;
}

// Looks a grey copy up by texture and area and makes it when there is none. The cache owns the
// copy, so use the pointer at once and do not keep it. Null means that the area is empty.
Image* Graphics::GetGrayscale(const Image& texture, RectF source) {
  ClampToTexture(source.x, source.width, texture.GetWidth());
  ClampToTexture(source.y, source.height, texture.GetHeight());
  const auto round = [](float value) { return ToInt(value + 0.1f); };
  const Rect area{round(source.x), round(source.y), round(source.width), round(source.height)};
  if (area.width <= 0 || area.height <= 0) return nullptr;

  // Dead entries go first, so the search below cannot return a copy that is already disposed.
  std::erase_if(grayscaleImages_, [](const GrayscaleImage& copy) {
    return copy.image->IsDisposed() || copy.texture.expired();
  });
  auto found = std::ranges::find_if(grayscaleImages_, [&](const GrayscaleImage& copy) {
    return copy.area == area && copy.texture.lock() == texture.GetImage();
  });
  if (found == grayscaleImages_.end()) {
    found =
        grayscaleImages_.insert(found, {texture.GetImage(), area, CreateGrayscale(texture, area)});
  }

  found->image->MarkDrawn();
  return found->image.get();
}

void Graphics::ReplayDeferred(const DeferredTasks& tasks, const RectF& dest, const RectF& source) {
  tasks.RegisterTouches({dest.x - source.x, dest.y - source.y});

  // The smaller ratio keeps letters in shape: 100 by 100 drawn at 200 by 100 gets zoom 1. Neither
  // divisor is 0, since DrawTextureRegion has refused an empty source.
  const float zoom = std::min(dest.width / source.width, dest.height / source.height);
  const auto place = [&](PointF position) {
    return PointF{dest.x + zoom * (position.x - source.x), dest.y + zoom * (position.y - source.y)};
  };
  const ClipRectScope clip(*this, dest.x, dest.y, dest.width, dest.height);
  const LocalizeSettingScope alreadyShrunk(false);
  const FontScope font(*this, font_);
  const ScopeExit restoreColor([this, color = color_] { color_ = color; });

  for (const DeferredTasks::TextRenderTask& task : tasks.texts) {
    font_ = task.font;
    font_.SetUsedSize(ToInt(zoom * task.font.GetHeight() + 0.01f));
    color_ = task.color;
    const PointF position = place(task.position);
    DrawPlainString(tasks.GetText(task), position.x, position.y, task.anchor);
  }

  // The texts leave the last task's font in font_, so the font on top of the stack is put back
  // before the balloons.
  SetFont(fontStack_.back());
  for (const DeferredTasks::BalloonRenderTask& task : tasks.balloons) {
    const PointF position = place(task.position);
    task.balloon.DrawZoomed(*this, position, zoom, task.transform, task.position);
  }
}

}  // namespace orvo
