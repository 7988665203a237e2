// Opens the next hidden part of the hotel: the camera glides there and the cells appear in smoke.
// An area in several pieces is shown one piece at a time.

#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/land/develop_area.h"
#include "game/ids/interface/effect.h"
#include "game/ids/sound_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The order matters, because drawing treats everything up to STEP_FADE_IN as a fade. For an area
// in several pieces the steps run through again from STEP_FADE_OUT.
enum Step { STEP_FADE_OUT, STEP_FADE_IN, STEP_GLIDE, STEP_REVEAL };

// Serves both as "no area left to open" in Extension and as the hideID_ of a cell that has been
// opened.
constexpr int NO_AREA = -1;
constexpr int FADE_FRAMES = 10;
constexpr int GLIDE_FRAMES = 20;
constexpr int GLIDE_EDGING = 80;
constexpr int HOTEL_ENTRANCE_DIR = 1;

// Kept in the menu's state between frames. FadeOut fills the cells and both points anew for each
// piece, while area stays the same until the window closes.
struct Extension {
  int area = NO_AREA;
  ChipList cells;  // of the piece being opened
  Point start;
  Point goal;
};

// Adds the cell before looking at its neighbours, so that the Contains test stops the recursion
// from coming back to it. Neighbours with another hideID_, or outside the map, end the spread.
void Flood(const Map& map, MapChip& cell, ChipList& piece) {
  piece.push_back(&cell);
  for (const Point step : Lib::DIR_LIST) {
    const Ptr<MapChip> next = map.GetMapChip(cell.ax_ + step.x, cell.ay_ + step.y);
    if (next && next->hideID_ == cell.hideID_ && !piece.Contains(next)) Flood(map, *next, piece);
  }
}

// The first connected piece of the area that is still hidden.
ChipList GetExtensionChips(Map& map, int hideID) {
  // Stays empty when no cell carries the id. FadeOut takes that as nothing to show, and Reveal as
  // the sign that the area is finished.
  ChipList piece;
  const auto first = std::ranges::find(map.mapchips_, hideID, &MapChip::hideID_);
  if (first != map.mapchips_.end()) Flood(map, *first, piece);
  return piece;
}

// The middle between the outermost cells, not their average: x values of 10, 20 and 90 give 50.
// The list must not be empty, which FadeOut checks before it aims the camera.
Point MiddleOf(const ChipList& cells) {
  const auto middle = [&](auto position) {
    const auto [low, high] = std::ranges::minmax(cells, {}, position);
    return position(low) + (position(high) - position(low)) / 2;
  };
  return {middle([](Ptr<MapChip> cell) { return cell->x_; }),
          middle([](Ptr<MapChip> cell) { return cell->y_; })};
}

// Moves an entrance whose cell is no longer among the allowed places for its model and direction.
// It prefers a free place with the same ax_, so the entrance stays in line with its old position,
// and otherwise takes the first free one.
void KeepOnOuterWall(Map& map, const Shared<Building>& entrance) {
  const ChipList places = map.GetEntranceBuildPos(*entrance->GetModel(), entrance->dir_);
  const Ptr<MapChip> oldCell = entrance->parent_;
  if (places.Contains(oldCell)) return;

  // The caller's list still holds the entrance after this, so its model and direction can be read
  // for the rebuilding below.
  App().frmGame_->DestructChip(oldCell, false, true);
  const auto isFree = [](Ptr<MapChip> cell) { return !cell->building_; };
  auto place = std::ranges::find_if(
      places, [&](Ptr<MapChip> cell) { return isFree(cell) && cell->ax_ == oldCell->ax_; });
  if (place == places.end()) place = std::ranges::find_if(places, isFree);
  if (place != places.end()) (*place)->Build(entrance->modelID_, 1, entrance->dir_, 0, -1, false);
}

void OpenCells(const ChipList& cells) {
  Map& map = *Resort().map_;
  for (const Ptr<MapChip> cell : cells) {
    // Clearing the id is what lets the next GetExtensionChips pass over this piece and find
    // another one of the same area.
    cell->hideID_ = NO_AREA;
    // The local Shared keeps the building alive until Dispose has returned, even if the cell lets
    // go of it meanwhile.
    if (const Shared<BuildBase> building = cell->building_) building->Dispose();
    cell->building_ = nullptr;
    cell->groundID_ = ChipModel::EMPTY_FLOOR_ID;
  }

  // A copy, because removing an entrance rebuilds the map's list.
  for (const Shared<Building>& entrance : BuildingList(map.entrance_))
    KeepOnOuterWall(map, entrance);
  Resort().UpdataMapInfo(MapTool::None, true);
}

void InitHotelExtension(SubForm& menu) {
  menu.backAlpha_ = false;
  const Table<HideArea>& areas = App().hideArea_;
  const auto next = std::ranges::find_if_not(areas, &HideArea::IsOpen);
  // The area's index in the table doubles as the hideID_ of its cells: area 2 is made of the cells
  // whose hideID_ is 2. If all areas are open, NO_AREA remains and the first process call closes
  // the window.
  if (next != areas.end()) menu.State<Extension>().area = static_cast<int>(next - areas.begin());
}

void BeginStep(SubForm& menu, Step step) {
  menu.frame_ = 0;
  menu.processStep_ = step;
}

void AimCamera(Extension& extension) {
  const BuildingList& entrances = Resort().map_->entrance_;
  const auto entrance = std::ranges::find(entrances, HOTEL_ENTRANCE_DIR, &Building::dir_);
  if (entrance != entrances.end())
    extension.start = {(*entrance)->parent_->x_, (*entrance)->parent_->y_};
  extension.goal = MiddleOf(extension.cells);

  // Done on the last frame of the fade-out, so the jump to the entrance and the change of scale
  // happen behind the fade.
  App().frmGame_->SetScale(100);
  App().frmGame_->SetCursor(extension.start.x, extension.start.y);
}

void FadeOut(SubForm& menu, Extension& extension) {
  if (++menu.frame_ < FADE_FRAMES) return;

  extension.cells = GetExtensionChips(*Resort().map_, extension.area);
  if (extension.cells.empty()) {
    menu.Pop();
    return;
  }
  AimCamera(extension);
  // Not through BeginStep, because the fade-in counts the same frame_ back down from FADE_FRAMES
  // to 0.
  menu.processStep_ = STEP_FADE_IN;
}

void Glide(SubForm& menu, const Extension& extension) {
  const auto ease = [&](int from, int to) {
    return Graph::Easing(from, to, GLIDE_FRAMES, menu.frame_, GLIDE_EDGING);
  };
  menu.frame_++;
  App().frmGame_->SetCursor(ease(extension.start.x, extension.goal.x),
                            ease(extension.start.y, extension.goal.y));
  // Frames 1 to 20 move the camera, and the 21st opens the cells.
  if (menu.frame_ <= GLIDE_FRAMES) return;

  BeginStep(menu, STEP_REVEAL);
  OpenCells(extension.cells);
}

void Reveal(SubForm& menu, const Extension& extension) {
  if (menu.frame_ == 0) App().PlaySe(SE_DESTRUCT);
  if (++menu.frame_ < App().GetEffectMaxFrame(RESEFFECT_SEB_DESTRUCT_SMOKE)) return;

  // OpenCells has already cleared this piece, so whatever is found now is another piece. The area
  // is marked open only after the last one.
  if (!GetExtensionChips(*Resort().map_, extension.area).empty())
    return BeginStep(menu, STEP_FADE_OUT);
  App().hideArea_[extension.area]->Open();
  menu.Pop();
}

bool ProHotelExtension(SubForm& menu) {
  Extension& extension = menu.State<Extension>();
  if (extension.area == NO_AREA) return menu.Pop();

  menu.formMan_->DrawAllForms();
  switch (menu.processStep_) {
    case STEP_FADE_OUT: FadeOut(menu, extension); break;
    case STEP_FADE_IN:
      // Tests before counting down, so the step lasts from 10 through 0. BeginStep then replaces
      // the -1 that is left.
      if (menu.frame_-- == 0) BeginStep(menu, STEP_GLIDE);
      break;
    case STEP_GLIDE: Glide(menu, extension); break;
    default: Reveal(menu, extension); break;
  }
  return true;
}

void DrawHotelExtension(SubForm& menu, Graphics& g) {
  // One call serves both fades, since frame_ rises in the first and falls in the second.
  if (menu.processStep_ <= STEP_FADE_IN) return Lib::FillFade(g, menu.frame_, FADE_FRAMES);
  if (menu.processStep_ != STEP_REVEAL) return;

  // Cell centres are map positions; the view offset turns them into positions on the screen.
  const Point offset{App().frmGame_->GetViewOffsetX(), App().frmGame_->GetViewOffsetY()};
  for (const Ptr<MapChip> cell : menu.State<Extension>().cells) {
    const Point center = cell->GetCellCenter() + offset;
    App().DrawEffect(g, center.x, center.y, RESEFFECT_SEB_DESTRUCT_SMOKE, menu.frame_);
  }
}

}  // namespace

SubForm::Process HotelExtensionWindow() {
  return {InitHotelExtension, ProHotelExtension, DrawHotelExtension};
}

}  // namespace game
