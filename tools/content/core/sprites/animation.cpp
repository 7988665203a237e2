/*
 * Stores and edits the grid of records, by layer first and then by frame. A layer's row reaches
 * only as far as its last set cell, so reading goes through At, which treats cells beyond the end
 * as empty. Hold and AddFrame both end in Set, which does the growing.
 */
#include "content/core/sprites/animation.h"

#include <algorithm>

namespace content {

Record Record::Moved(int right, int down) const {
  Record moved = *this;
  moved.x += right;
  moved.y += down;
  return moved;
}

Record Record::Mirrored() const {
  Record mirrored = *this;
  mirrored.flipU = !flipU;
  // For this code x, u and width are all negated, so width can be negative here.
  if (tex == orvo::seb_format::TEXID_HIDELINE) {
    mirrored.x = -x;
    mirrored.u = -u;
    mirrored.width = -width;
  } else {
    // An odd width mirrors about the middle of pixel 0: x 3 and width 5 cover 3 to 7 and move to
    // -3 - 4 = -7, covering -7 to -3.
    mirrored.x = -x - 2 * (width / 2);
  }
  return mirrored;
}

const Record* Animation::At(int frame, int layer) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;

  const auto& cells = layers_[layer];
  if (frame < 0 || frame >= std::ssize(cells)) return nullptr;
  const std::optional<Record>& cell = cells[frame];
  return cell ? &*cell : nullptr;
}

std::vector<Record> Animation::RecordsAt(int frame) const {
  std::vector<Record> records;
  for (int layer = 0; layer < LayerCount(); ++layer) {
    // Empty layers are skipped, so an index into the result is not a layer number.
    if (const Record* record = At(frame, layer)) records.push_back(*record);
  }
  return records;
}

void Animation::Set(int frame, int layer, const Record& record) {
  if (layer >= LayerCount()) layers_.resize(layer + 1);

  // at() throws on a negative layer, and on a negative frame below, as neither triggers the
  // resize.
  auto& cells = layers_.at(layer);
  if (frame >= std::ssize(cells)) cells.resize(frame + 1);
  cells.at(frame) = record;
  frameCount_ = std::max(frameCount_, frame + 1);
}

void Animation::Hold(int firstFrame, int lastFrame, int layer, const Record& record) {
  for (int frame = firstFrame; frame <= lastFrame; ++frame) Set(frame, layer, record);
}

void Animation::AddFrame(const std::vector<Record>& layers, int duration) {
  const int first = frameCount_;
  // Raised before any cell is set, so a frame without layers still takes its time. With 4 frames
  // and a duration of 3, the records fill frames 4 to 6 and the count becomes 7.
  frameCount_ += duration;
  for (int layer = 0; layer < std::ssize(layers); ++layer) {
    Hold(first, first + duration - 1, layer, layers[layer]);
  }
}

Animation Animation::Mirrored() const {
  Animation mirrored = *this;
  for (auto& cells : mirrored.layers_) {
    for (std::optional<Record>& cell : cells) {
      if (cell) cell = cell->Mirrored();
    }
  }
  return mirrored;
}

}  // namespace content
