#pragma once

#include <string>
#include <vector>

#include "content/people/motion/pose.h"
#include "content/people/render/model.h"
#include "game/ids/people/head_offsets.h"

namespace content::people {

// A cell of a head picture, from the neck.
constexpr Box HEAD_CELL{-10, -20, 20, 24};
constexpr int HEAD_COLUMNS = game::HEAD_COLUMN_COUNT;

struct PixelOffset {
  int x = 0;
  int y = 0;
};

// A head, or something worn on one: parts and marks named in heads.toml, in the owner's colours.
class Head {
 public:
  // An entry with a `skin` has a skull and a face; head gear has neither.
  Head(const Entry& owner, const Source& heads);

  // One view, positioned from the neck.
  Sprite Render(int column) const;
  // All views side by side.
  Bitmap Strip() const;

 private:
  using Grid = std::vector<std::string>;

  void StampGrid(Canvas& canvas, const Grid& grid, int facing, bool onSkin) const;

  const Palette* palette_;
  Entry faces_;
  Paint skin_;
  std::string eyes_;
  std::vector<Model> parts_;
  std::vector<Grid> marks_;
};

// The view that suits a stance.
struct HeadView {
  int column = 0;
  bool mirrored = false;
};
HeadView ViewOf(const Stance& stance);

PixelOffset NeckOf(const Stance& stance);
Record HeadRecord(HeadView view, PixelOffset neck);

}  // namespace content::people
