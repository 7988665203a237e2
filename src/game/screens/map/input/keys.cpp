// The key step. Taps on the map arrive here too, as presses of the select key.

#include "framework/app/canvas.h"
#include "framework/base/jsystem.h"
#include "framework/base/maths/geometry.h"
#include "framework/locale/translate.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/input/figure_picking.h"
#include "game/screens/map/palette/build_command.h"

namespace game {
namespace {

// Caps the gap after a pause. MoveCursor's factor is already at its limit from 100 ms on.
constexpr int64_t LONGEST_KEY_GAP = 1000;  // milliseconds
constexpr Size KEY_PICK_BOX{20, 30};
constexpr int PURSUIT_SNAP_DISTANCE = 8;
constexpr int PURSUIT_START_FRAMES = 5;

// The screen's Shared reference can outlive the figure's place on the map, so a live pointer
// proves nothing and the lists are searched. The figure must not be null.
bool IsStillThere(const Shared<HumanBase>& figure) {
  const Map& map = GameForm::GetMap();
  if (const auto car = DynamicCast<LiftCar>(figure)) {
    return std::ranges::any_of(map.liftSet_,
                               [&](const auto& lift) { return lift->lift_.Contains(car); });
  }

  return figure->map_ == &map && figure->FocusLock() &&
         std::ranges::any_of(App().humans_,
                             [&](const auto& actors) { return actors.Contains(figure); });
}

// Closes half the distance in each frame.
void Pursue(GameForm& screen) {
  const Point target = GetFootPoint(*screen.focus_);
  const Point cursor = screen.GetCursor();
  const Point gap = target - cursor;

  // Squared lengths avoid a root. A gap of (20, 10) gives 500, over 64, so the cursor moves (10,
  // 5); the next gap gives 125 and moves (5, 2); the last, (5, 3), gives 34 and snaps to the
  // target. Without the snap, halving whole numbers would stall a unit short.
  const bool far = gap.x * gap.x + gap.y * gap.y > PURSUIT_SNAP_DISTANCE * PURSUIT_SNAP_DISTANCE;
  const Point next = far ? cursor + Point{gap.x / 2, gap.y / 2} : target;
  screen.SetCursor(next.x, next.y);
}

void KeepUpFocus(GameForm& screen, Point point, bool select) {
  // A stale figure goes first, so that the pick below can replace it in the same frame.
  if (!screen.focus_ || !IsStillThere(screen.focus_)) screen.DropFocus();

  // A new figure is picked only while the cursor's hide countdown is still running.
  if (!screen.focus_ && screen.cursorHideWait_ > 0) {
    screen.focus_ = PickFigure(point, KEY_PICK_BOX, &HumanBase::FocusLock);
  }
  if (screen.focus_ && screen.cameraMode_ == GameForm::CAMERA_MODE_PURSUIT && !select) {
    Pursue(screen);
  }
}

// True when a command has fired and closed the bar.
bool UpdateCommandBar(GameForm& screen) {
  // This copy keeps the bar alive to the end of the function, even after the screen lets go of its
  // own reference.
  const Shared<BuildCommand> bar = screen.buildCommand_;
  if (!bar) return false;

  using Subject = BuildCommand::Subject;
  if (!bar->Update(screen.focus_ ? Subject(screen.focus_) : Subject(screen.GetCursorChip()))) {
    return false;
  }

  // A switch may be pressed again and again.
  const BuildCommand::Type fired = std::exchange(bar->clickButtonType_, BuildCommand::TYPE_NONE);
  if (fired == BuildCommand::TYPE_MODE_CHANGE) return false;

  screen.buildCommand_ = nullptr;
  // A bar that closed without a command returns false, so ProMain goes on and the same select
  // press can still act on the map.
  return fired != BuildCommand::TYPE_NONE;
}

bool CollectHarvest(Building& building) {
  const Ptr<Building::HarvestTimer> ripe = building.GetFirstHarvest();
  if (!ripe) return false;

  // Taking the units and zeroing the timer in one step keeps a second press from collecting them
  // again.
  const int units = std::exchange(ripe->units, 0);
  const Point center = building.areaChips_[0][0]->GetCellCenter();
  App().harvestList_[ripe->harvestID]->Add(units);
  App().AddHarvestGetEffect(center.x - 4, center.y - 44, ripe->harvestID, units);
  App().AddPopup(LT("从设施回收了资源"));
  return true;
}

void OpenInformation(GameForm& screen, MapChip& chip) {
  if (chip.GetBuilding()) {
    screen.Push(SubForm::CreateMapChipInfo(chip));
  } else if (const Ptr<LiftNode> node = chip.GetLiftNode(); node && node->IsDestruct()) {
    screen.Push(SubForm::CreateLiftInfo(chip));
  }
}

void SelectCell(GameForm& screen, MapChip& chip) {
  const Ptr<BuildCommand> bar = screen.buildCommand_;
  // With no bar open, a ripe harvest uses up the press; the command bar then needs another one.
  if (!bar && chip.GetBuilding() && CollectHarvest(*chip.GetBuilding())) return;

  if (bar && bar->CheckObject(chip)) {
    OpenInformation(screen, chip);
  } else if (screen.OpenCommandBar(chip) && (chip.develop_ || chip.IsHarvestChip(false))) {
    screen.AddCommandMoveToChip(chip);
  }
}

void SelectFigure(GameForm& screen) {
  // While either point is set, ProMain skips KeepUpFocus, and the pursuit started below would not
  // run.
  screen.drugPos_.reset();
  screen.drugEndPos_.reset();

  // The first press starts the pursuit; a press during it opens the details, for guests whose
  // school_ is not set.
  if (screen.cameraMode_ == GameForm::CAMERA_MODE_NORMAL) {
    const Point at = screen.focus_->GetDrawPos();
    screen.cameraMode_ = GameForm::CAMERA_MODE_PURSUIT;
    screen.AddCommandCamera(at.x, at.y, PURSUIT_START_FRAMES);
  } else if (const auto guest = DynamicCast<HumanCustomer>(screen.focus_);
             guest && !guest->school_) {
    screen.Push(SubForm::CreateCustomerDetail(guest));
  }
}

void ProMain(GameForm& screen) {
  // Read before MoveCursor, which may clear the touched point; KeepUpFocus picks a figure at this
  // earlier place.
  const Point point = screen.GetDrugPos();
  const bool select = Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT);
  // A glide counts as movement too, so the focus is dropped for as long as it runs.
  if (screen.MoveCursor()) screen.DropFocus();
  if (UpdateCommandBar(screen)) return;

  if (!screen.drugPos_ && !screen.drugEndPos_) KeepUpFocus(screen, point, select);
  if (!select) return;

  if (screen.focus_) {
    SelectFigure(screen);
  } else if (const Ptr<MapChip> chip = screen.GetCursorChip()) {
    SelectCell(screen, *chip);
  }
}

}  // namespace

void GameForm::Key() {
  const int64_t now = JSystem::CurrentTimeMillis();
  // Stores the new time while reading the old one. A clock set back would give a negative gap,
  // which becomes 0. A gap of 80 ms makes MoveCursor's factor 1.6.
  diffKeyTime_ = std::clamp<int64_t>(now - std::exchange(lastKeyTime_, now), 0, LONGEST_KEY_GAP);

  if (IsMainState() &&
      (canvas_->CheckKeyPulse(Canvas::KEY_1) || canvas_->CheckKeyPulse(Canvas::KEY_2))) {
    // The switch below reads state_ afterwards, so the new state already handles this frame.
    ChangeState(state_ == STATE_MAIN ? STATE_MINI_MAP : STATE_MAIN);
  }

  switch (state_) {
    case STATE_MAIN: ProMain(*this); break;
    case STATE_AREA_DESTRUCT: MoveCursor(); break;
    case STATE_CAPTURE: ProCapture(); break;
    case STATE_MINI_MAP:
      UpdateMiniMapInfo();
      if (AppData::IsPushSoftLabel(SOFT_MODORU, Canvas::KEY_SELECT)) ChangeState(STATE_MAIN);
      break;
    default: ProcessBuild(); break;
  }
}

bool GameForm::OpenCommandBar(MapChip& chip) {
  const auto bar = MakeShared<BuildCommand>(*this);
  // A failed Init also closes a bar that was open before, as the old reference is overwritten
  // either way.
  buildCommand_ = bar->Init(Ptr<MapChip>(&chip)) ? bar : nullptr;
  return buildCommand_ != nullptr;
}

}  // namespace game
