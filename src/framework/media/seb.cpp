/*
 * Turns sparse key records into the sprite that each layer shows in a given frame, and draws it. A
 * frame number goes through GetSprite, which may answer from a per-layer cache, to Interpolate,
 * which mirrors the neighbouring keys and moves the position between them; Draw then applies
 * offset and blending. Copies share the records, which stay unmirrored, while current frame, flips
 * and cache belong to each object.
 */
#include "framework/media/seb.h"

#include "framework/graphics/graphics.h"
#include "framework/media/files/seb_data.h"
#include "framework/media/resource_manager.h"

namespace orvo {
namespace {

constexpr int FRACTION_BITS = 12;

// Divides back instead of shifting, so that both directions round towards the starting value: from
// 0 to 10 over 3 frames, step 2 gives 40960 / 3 * 2 / 4096 = 6, and from 10 to 0 it gives 4. The
// span must not be zero.
int Tween(int from, int to, int span, int elapsed) {
  return from + ((to - from) << FRACTION_BITS) / span * elapsed / (1 << FRACTION_BITS);
}

// An odd length mirrors one unit short.
int MirrorPosition(int position, int length) {
  // Position 3 with length 4 covers 3 to 7 and lands on -7; length 5 gives -7 too. Mirroring twice
  // restores the position.
  return -position - length / 2 * 2;
}

Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

Rect MeasureFrame(const SpriteFrame& frame) {
  std::optional<Rect> bounds;
  for (const OptionalSprite sprite : frame) {
    if (!sprite || sprite->texId == Seb::TEXID_NONE) continue;
    if (sprite->texId == Seb::TEXID_HIDELINE || sprite->texId == Seb::TEXID_HIDERECT) continue;

    const Rect area{sprite->transX, sprite->transY, sprite->w, sprite->h};
    bounds = Union(bounds.value_or(area), area);
  }
  return bounds.value_or(Rect());
}

void DrawContent(Graphics& g, float x, float y, const ImageTable& img, const SpriteRecord& sprite) {
  if (sprite.texId >= 0) {
    const FlipScope flip(g, sprite.FlipMode());
    g.DrawImage(img[sprite.texId], x, y, sprite.u, sprite.v, sprite.w, sprite.h);
    return;
  }
  // Only -4 to -2 pass, so the empty sprite and the hidden markers draw nothing and the default
  // case below is a line.
  if (sprite.texId > Seb::TEXID_FRECT || sprite.texId < Seb::TEXID_LINE) return;

  g.SetColor(sprite.color | Graphics::BLACK);
  switch (sprite.texId) {
    case Seb::TEXID_FRECT: g.FillRect(x, y, sprite.w, sprite.h); break;
    case Seb::TEXID_RECT: g.DrawRect(x, y, sprite.w, sprite.h); break;
    default: g.DrawLine(x, y, x + sprite.w, y + sprite.h);
  }
}

}  // namespace

void OptionalSprite::ThrowMissing() {
  throw NullReferenceException("the layer shows nothing in this frame");
}

int SpriteFrame::Length() const {
  return seb_->GetLayersNum();
}

OptionalSprite SpriteFrame::operator[](int layer) const {
  return seb_->GetSprite(frameNo_, layer);
}

Seb::Seb(ByteView data) {
  const auto content = MakeShared<SebData>(SebData::Read(data));
  // Set before the loop because GetSprites reads through data_; content remains the writable
  // handle to the same records. No flip is set yet, so the stored rectangles are unmirrored.
  data_ = content;
  maxFrame_ = content->frameRects.Length();

  for (int frame = 0; frame < maxFrame_; frame++) {
    const Rect bounds = content->frameRects[frame] = MeasureFrame(GetSprites(frame));
    content->boundingRect = frame == 0 ? bounds : Union(content->boundingRect, bounds);
  }
}

Seb::Seb(const Seb& seb)
    : name_(seb.name_), data_(seb.data_), manager_(seb.manager_), maxFrame_(seb.maxFrame_) {}

void Seb::Dispose() {
  // Copies may still use the old records, so they are replaced here, not emptied. The rectangles
  // are carried over and can still be asked for.
  data_ = MakeShared<SebData>(SebData{{}, data_->frameRects, data_->boundingRect});
  currentFrame_ = maxFrame_ = 0;
  cache_.clear();
}

int Seb::GetLayersNum() const {
  return data_->layers.Length();
}

void Seb::Frame() {
  if (maxFrame_ > 0) currentFrame_ = (currentFrame_ + 1) % maxFrame_;
}

// Each layer's list runs from the latest lookup to the oldest. With size 2 and frames 7, 5
// remembered, asking for 9 drops 5, appends 9 and rotates it to the front, leaving 9, 7. Frames
// that show nothing are not remembered.
OptionalSprite Seb::GetSprite(int frameNo, int lineNo) const {
  if (cache_.empty()) return Interpolate(frameNo, lineNo);

  std::vector<SpriteRecord>& recent = cache_[lineNo];
  auto found = std::ranges::find(recent, frameNo, &SpriteRecord::frameNo);
  if (found == recent.end()) {
    const OptionalSprite sprite = Interpolate(frameNo, lineNo);
    if (!sprite) return sprite;

    if (recent.size() == cacheSize_) recent.pop_back();
    found = recent.insert(recent.end(), *sprite);
  }
  std::rotate(recent.begin(), found, found + 1);
  return recent.front();
}

// The binary search needs keys in ascending frame order. Before the first key and after the last
// there is no sprite; between two, the earlier key's picture and size stay and only its offset
// moves.
OptionalSprite Seb::Interpolate(int frameNo, int lineNo) const {
  const Array<SpriteRecord>& keys = data_->layers[lineNo];
  const auto next = std::ranges::lower_bound(keys, frameNo, {}, &SpriteRecord::frameNo);
  if (next == keys.end()) return {};
  if (next->frameNo == frameNo) return Mirror(*next);
  if (next == keys.begin()) return {};

  // Both keys are mirrored before the tween, because each position depends on its own key's
  // length.
  SpriteRecord sprite = Mirror(*(next - 1));
  const SpriteRecord target = Mirror(*next);
  const int span = target.frameNo - sprite.frameNo;
  const int elapsed = frameNo - sprite.frameNo;
  sprite.frameNo = frameNo;
  sprite.transX = Tween(sprite.transX, target.transX, span, elapsed);
  sprite.transY = Tween(sprite.transY, target.transY, span, elapsed);
  return sprite;
}

// A hidden line is reflected by sign, so x 3 with w 5 becomes -3 with -5; other records keep their
// size and only move. The flip is toggled, so a picture already reversed comes out unreversed.
SpriteRecord Seb::Mirror(SpriteRecord record) const {
  const auto mirror = [&](int& flip, int& position, int& source, int& length) {
    flip ^= 1;
    if (record.texId != TEXID_HIDELINE) {
      position = MirrorPosition(position, length);
      return;
    }
    position = -position;
    source = -source;
    length = -length;
  };

  if (flipU_) mirror(record.reversU, record.transX, record.u, record.w);
  if (flipV_) mirror(record.reversV, record.transY, record.v, record.h);
  return record;
}

Rect Seb::Mirror(Rect rect) const {
  if (flipU_) rect.x = MirrorPosition(rect.x, rect.width);
  if (flipV_) rect.y = MirrorPosition(rect.y, rect.height);
  return rect;
}

void Seb::Reverse(bool u, bool v) {
  flipU_ = u;
  flipV_ = v;
  // Cached sprites carry the old mirroring. Only the inner lists are emptied, since an empty
  // cache_ means that caching is off.
  for (std::vector<SpriteRecord>& recent : cache_) recent.clear();
}

void Seb::SetCacheSize(int size) {
  cacheSize_ = std::max(size, 0);
  // A size of zero or less makes no lists at all, so GetSprite never evicts from a list without
  // room.
  cache_.assign(size > 0 ? GetLayersNum() : 0, {});
}

Rect Seb::GetBoundingRect() const {
  return Mirror(data_->boundingRect);
}

Rect Seb::GetBoundingRect(int frame) const {
  return Mirror(data_->frameRects[frame]);
}

void Seb::Draw(Graphics& g, float x, float y, const ImageTable& img, int lineNo) const {
  DrawFrame(g, x, y, img, currentFrame_, lineNo);
}

void Seb::DrawFrame(Graphics& g, float x, float y, const ImageTable& img, int frame,
                    int lineNo) const {
  if (lineNo != ALL_LAYERS) {
    Draw(g, x, y, img, GetSprite(frame, lineNo));
    return;
  }
  for (const OptionalSprite sprite : GetSprites(frame)) Draw(g, x, y, img, sprite);
}

void Seb::DrawFrame(Graphics& g, float x, float y, int frame, int lineNo) const {
  DrawFrame(g, x, y, manager_->img, frame, lineNo);
}

void Seb::Draw(Graphics& g, float x, float y, const ImageTable& img, const OptionalSprite& sp) {
  if (!sp) return;
  const SpriteRecord sprite = *sp;

  // Under a local matrix the record's offset is transformed along with the picture.
  std::optional<MatrixScope> offset;
  if (g.CheckLocalMatrix()) {
    offset.emplace(g, Matrix::Translate(sprite.transX, sprite.transY));
  } else {
    x += sprite.transX;
    y += sprite.transY;
  }

  const bool blended = PushBlend(g, sprite);
  const ScopeExit popBlend([&] {
    if (blended) g.PopRenderMode();
  });
  DrawContent(g, x, y, img, sprite);
}

bool Seb::PushBlend(Graphics& g, const SpriteRecord& sprite) {
  int alpha = sprite.Alpha();
  // An enclosing OP_REPL mode scales the sprite: alpha 200 under a source ratio of 128 becomes 200
  // * 128 / 255 = 100, and a translucent sprite then pushes 100 and 155.
  if (g.GetRenderModeOperator() == Graphics::OP_REPL) {
    alpha = std::min(alpha * g.GetRenderModeSrcRatio() / 255, 255);
  }

  switch (sprite.blend) {
    case SpriteRecord::BLEND_TRANSLUCENT:
      g.PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
      break;
    case SpriteRecord::BLEND_ADDITIVE: g.PushRenderMode(Graphics::OP_ADD, alpha, 255); break;
    case SpriteRecord::BLEND_SUBTRACTIVE: g.PushRenderMode(Graphics::OP_SUB, alpha, 255); break;
    default: return false;
  }
  return true;
}

}  // namespace orvo
