#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// What one layer of an animation shows in one frame: a part of an image, or a shape.
struct SpriteRecord {
  static constexpr int BLEND_TRANSLUCENT = 1;
  static constexpr int BLEND_ADDITIVE = 2;
  static constexpr int BLEND_SUBTRACTIVE = 3;

  int frameNo = 0;
  int texId = 0;  // index into the image table, or one of Seb::TEXID_
  int u = 0;      // the part of the image
  int v = 0;
  int w = 0;
  int h = 0;
  int transX = 0;  // offset from the drawing position
  int transY = 0;
  int reversU = 0;  // 1 mirrors left and right
  int reversV = 0;  // 1 mirrors top and bottom
  int blend = 0;
  int color = 0;  // of a shape; its alpha is the strength of a blended record

  int FlipMode() const { return reversU + 2 * reversV; }
  int Alpha() const { return int(uint32_t(color) >> 24); }

  bool operator==(const SpriteRecord&) const = default;
};

// A sprite record or none. Reading a missing one throws NullReferenceException.
class OptionalSprite {
 public:
  OptionalSprite() = default;
  OptionalSprite(const SpriteRecord& record) : record_(record), present_(true) {}

  explicit operator bool() const { return present_; }
  SpriteRecord operator*() const { return *operator->(); }
  const SpriteRecord* operator->() const {
    if (!present_) ThrowMissing();
    return &record_;
  }

 private:
  [[noreturn]] static void ThrowMissing();

  SpriteRecord record_;
  bool present_ = false;
};

}  // namespace orvo
