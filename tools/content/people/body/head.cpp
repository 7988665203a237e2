/*
 * Draws heads and head gear, and finds the view of a head that suits a stance. A Head gathers its
 * parts and marks once; Render draws them for one column of COLUMNS, and Strip sets all columns
 * side by side. ViewOf picks a column and a mirroring from the stance, and HeadRecord cuts that
 * column's cell out of the strip. The column number therefore links the drawing to the choice of
 * view.
 */
#include "content/people/body/head.h"

#include <array>

#include "game/ids/people/head.h"

namespace content::people {
namespace {

constexpr float SKULL_RADIUS = 5.8F;
constexpr int CENTRE_ABOVE_NECK = 5;
// Heads are seen almost level, so that the face is not lost under the hair.
constexpr float HEAD_ELEVATION = 8;
constexpr int LAYER_HEAD = 1;

// A face grid is 14 pixels wide, and its first row lies this far above the centre of the skull.
constexpr int GRID_HALF_WIDTH = 7;
constexpr int GRID_TOP = -2;

struct Column {
  int facing;
  const char* face;
};

// The position in this table is the column number, so the order must agree with the HEAD_COLUMN
// constants that ViewOf returns.
constexpr std::array<Column, HEAD_COLUMNS> COLUMNS{{{0, "smile"},
                                                    {14, "smile"},
                                                    {26, "smile"},
                                                    {70, "smile"},
                                                    {180, ""},
                                                    {138, ""},
                                                    {26, "content"},
                                                    {0, "asleep"},
                                                    {26, "serious"},
                                                    {26, "startled"},
                                                    {0, "cheering"},
                                                    {0, "dazed"}}};

// How far a column of a face grid moves as the head turns; the far half is foreshortened.
int GridShift(int facing, bool farHalf) {
  if (facing < 10) return 0;
  if (facing < 20) return 1;
  if (facing < 50) return farHalf ? 1 : 2;
  // The far half moves by 14, which takes its first column from x 0 to x 14, clear of the skull.
  return farHalf ? 2 * GRID_HALF_WIDTH : 5;
}

int ColumnFacingViewer(int turn, const std::string& face) {
  using namespace game;
  // These faces have one view each, whatever the turn. Any other face goes by the turn: 20 gives
  // the glance, 40 the quarter view.
  if (face == "content") return HEAD_COLUMN_CONTENT;
  if (face == "serious") return HEAD_COLUMN_SERIOUS;
  if (face == "startled") return HEAD_COLUMN_STARTLED;
  if (face == "cheering") return HEAD_COLUMN_CHEERING;
  if (face == "dazed") return HEAD_COLUMN_DAZED;
  if (turn < 12) return HEAD_COLUMN_FRONT;
  return turn < 30 ? HEAD_COLUMN_GLANCE : HEAD_COLUMN_QUARTER;
}

}  // namespace

// The palette is kept as a pointer, also in copies of the head, so the owner's palette must
// outlive them. Part and mark names are checked before they are read, so that a wrong one is
// reported at the owner's place.
Head::Head(const Entry& owner, const Source& heads)
    : palette_(&owner.GetPalette()),
      faces_(heads["faces"]),
      skin_(owner.GetPaint("skin")),
      eyes_(owner.Text("eyes", "plain")) {
  skin_.matte = true;
  for (const std::string& name : owner.Texts("parts")) {
    Require(heads["parts"].Has(name), owner.Place(), "there is no head part named {}", name);
    parts_.emplace_back(heads["parts"].Texts(name), owner);
  }
  for (const std::string& name : owner.Texts("marks")) {
    Require(heads["marks"].Has(name), owner.Place(), "there is no mark named {}", name);
    marks_.push_back(heads["marks"].Texts(name));
  }
}

void Head::StampGrid(Canvas& canvas, const Grid& grid, int facing, bool onSkin) const {
  for (int row = 0; row < std::ssize(grid); ++row) {
    for (int column = 0; column < std::ssize(grid[row]); ++column) {
      const std::optional<Color> color = palette_->FindKey(grid[row][column]);
      if (!color || grid[row][column] == '.') continue;

      // At a facing of 26, grid column 3 lands on x -2 and column 10, in the far half, on x 4.
      const int x = column - GRID_HALF_WIDTH + GridShift(facing, column >= GRID_HALF_WIDTH);
      const int y = GRID_TOP + row;
      if (skin_) {
        // The face takes the skin's ramp, while marks are stamped without one. Without skin, marks
        // become dots, and the limit on x drops the far half that GridShift has moved away. The
        // palette must then have an "ink" ramp.
        canvas.Stamp(x, y, *color, onSkin ? skin_.ramp : nullptr);
      } else if (x < GRID_HALF_WIDTH) {
        canvas.Dot(x, y, *color, *palette_->FindRamp("ink"));
      }
    }
  }
}

Sprite Head::Render(int column) const {
  const auto [facing, face] = COLUMNS.at(column);
  const Frame frame = Frame::Facing(static_cast<float>(facing), HEAD_ELEVATION);
  Canvas canvas;
  // Under head gear the skull has no paint: it only hides the far side.
  canvas.Ball(frame.origin, SKULL_RADIUS, skin_);
  for (const Model& part : parts_) part.Draw(canvas, frame);

  if (*face != '\0') {
    // Only the everyday face differs from person to person.
    const std::string grid = std::string_view(face) == "smile" ? eyes_ : face;
    if (skin_) StampGrid(canvas, faces_.Texts(grid), facing, true);
    // Marks follow the face, so they are stamped over it.
    for (const Grid& mark : marks_) StampGrid(canvas, mark, facing, false);
  }
  // The drawing is centred on the skull; moving it up by 5 puts its origin at the neck.
  return canvas.Finish().Moved(0, -CENTRE_ABOVE_NECK);
}

Bitmap Head::Strip() const {
  Bitmap strip(HEAD_CELL.width * HEAD_COLUMNS, HEAD_CELL.height);
  for (int column = 0; column < HEAD_COLUMNS; ++column) {
    strip.Draw(Render(column).Within(HEAD_CELL), column * HEAD_CELL.width, 0);
  }
  return strip;
}

HeadView ViewOf(const Stance& stance) {
  const int facing = stance.HeadFacing();
  const int turn = std::abs(facing);
  // The strip holds the views of one side only, and a negative facing mirrors them: -80 is the
  // mirrored profile. The straight back view, from 160 on, is never mirrored.
  if (turn >= 160) return {game::HEAD_COLUMN_BACK, false};
  if (turn >= 112) return {game::HEAD_COLUMN_BACK_QUARTER, facing < 0};
  if (turn >= 72) return {game::HEAD_COLUMN_PROFILE, facing < 0};
  return {ColumnFacingViewer(turn, stance.pose->face), facing < 0};
}

PixelOffset NeckOf(const Stance& stance) {
  const Vec neck = stance.Root().At(stance.pose->neck);
  return {static_cast<int>(std::lround(neck.x)), static_cast<int>(std::lround(-neck.y))};
}

Record HeadRecord(HeadView view, PixelOffset neck) {
  const Box cell{view.column * HEAD_CELL.width, 0, HEAD_CELL.width, HEAD_CELL.height};
  // The cell reaches 10 pixels to either side of the neck, so flipping it leaves the neck in
  // place. A neck at {3, -30} puts the corner at {-7, -50}.
  Record record = Record::Piece(LAYER_HEAD, cell, neck.x + HEAD_CELL.x, neck.y + HEAD_CELL.y);
  record.flipU = view.mirrored;
  return record;
}

}  // namespace content::people
