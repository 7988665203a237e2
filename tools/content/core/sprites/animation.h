#pragma once

#include <optional>
#include <vector>

#include "content/core/image/bitmap.h"
#include "framework/formats/seb_format.h"

namespace content {

// What one layer shows in one frame: a piece of an image, a shape or an invisible marker.
struct Record {
  int tex = orvo::seb_format::TEXID_NONE;  // image index; negative for shapes and markers
  int u = 0;                               // the piece's corner in the image; data for markers
  int v = 0;
  int width = 0;
  int height = 0;
  int x = 0;  // top-left corner, from the animation's origin
  int y = 0;
  bool flipU = false;
  bool flipV = false;
  int blend = orvo::seb_format::BLEND_NONE;
  Color color = 0xFFFFFFFF;  // a shape's colour; its alpha is the strength of `blend`

  static Record Piece(int image, const Box& source, int x, int y) {
    return {image, source.x, source.y, source.width, source.height, x, y};
  }
  static Record Marker(int code, int x, int y) { return {.tex = code, .x = x, .y = y}; }

  Record Moved(int right, int down) const;

  // As the game sees it in an animation listed as mirrored.
  Record Mirrored() const;

  bool operator==(const Record&) const = default;
};

// A grid of layers by frames, each cell empty or one record. Later layers are drawn on top.
// The file's key frames are worked out on writing, so nothing slides unless it is told to.
class Animation {
 public:
  Animation() = default;
  explicit Animation(int frameCount) : frameCount_(frameCount) {}

  int FrameCount() const { return frameCount_; }
  int LayerCount() const { return static_cast<int>(layers_.size()); }

  // Null where the layer shows nothing, also outside the animation.
  const Record* At(int frame, int layer) const;

  // The records of one frame, bottom layer first.
  std::vector<Record> RecordsAt(int frame) const;

  // All three grow the animation as far as needed.
  void Set(int frame, int layer, const Record& record);
  void Hold(int firstFrame, int lastFrame, int layer, const Record& record);
  void AddFrame(const std::vector<Record>& layers, int duration = 1);

  Animation Mirrored() const;

 private:
  int frameCount_ = 0;
  std::vector<std::vector<std::optional<Record>>> layers_;
};

}  // namespace content
