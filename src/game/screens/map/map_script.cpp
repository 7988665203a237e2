// Queues and plays the map screen's scripts. They run under a screen of their own, so that
// nothing else on the map moves meanwhile.

#include "framework/base/maths/geometry.h"
#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/customer.h"
#include "game/data/story/event_data.h"
#include "game/ids/interface/game.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"

namespace game {
namespace {

// Plays a queue of steps kept in script_, one call of Script per frame, and offers the functions
// that fill it. Script takes the front step and hands it to StepPlayer; the Progress that comes
// back decides whether the step returns to the front, the next one starts at once, or the frame is
// over. Steps carry their own counters, so a step put back resumes where it stopped. Add functions
// append and Insert functions prepend, and whoever queues a hide must queue the matching show.
constexpr int EASE_OUT = 80;
constexpr int TRAVEL_FRAMES = 20;
constexpr int ZOOM_FRAMES = 10;
constexpr int NUDGE_FRAMES = 5;

enum class Progress {
  Holds,  // stays at the front for the next frame
  Ends,   // the next step begins in the same frame
  EndsFrame,
};

// Plays one frame of a step.
struct StepPlayer {
  Progress operator()(script::Camera& step) const {
    // Both ends are fixed on the first frame rather than when queued, so the move starts from
    // wherever earlier steps left the camera.
    if (step.frame == 0) {
      step.from = {screen.camX_, screen.camY_};
      step.to = screen.ClampCamera(step.target - screen.GetHalfView());
    }

    // Counting up first makes the first drawn frame 1. A length of 20 holds for 20 calls and ends
    // on the 21st.
    step.frame++;
    screen.SetCameraPosition(
        Graph::Easing(step.from.x, step.to.x, step.length, step.frame, EASE_OUT),
        Graph::Easing(step.from.y, step.to.y, step.length, step.frame, EASE_OUT), true);
    if (step.frame <= step.length) return Progress::Holds;

    // A selected point would hold the camera back from following its guest.
    if (screen.cameraMode_ != GameForm::CAMERA_MODE_PURSUIT) screen.drugPos_ = step.selection;
    screen.drugEndPos_.reset();
    return Progress::Ends;
  }

  Progress operator()(const script::Event& step) const {
    App().eventList_[step.eventID]->ExeTutorial(step.charType, step.charIndex, step.replacement);
    return Progress::EndsFrame;
  }

  Progress operator()(script::ResetScale& step) const {
    if (step.frame++ == 0) step.from = screen.scale_;
    screen.SetScale(
        Graph::Easing(step.from, GameForm::SCALE_NORMAL, step.length, step.frame, EASE_OUT));
    if (step.frame <= step.length) return Progress::Holds;

    screen.ResetPinch();
    return Progress::Ends;
  }

  Progress operator()(script::HideCommand /*step*/) const {
    if (screen.buildCommand_) screen.buildCommand_->hide_ = true;
    return Progress::Ends;
  }

  Progress operator()(script::ShowCommand /*step*/) const {
    if (screen.buildCommand_) screen.buildCommand_->hide_ = false;
    return Progress::EndsFrame;
  }

  Progress operator()(script::Focus& step) const {
    // With repeats at 3, three passes of the animation end in Holds and the fourth in Ends, so the
    // mark blinks four times.
    if (++step.frame < App().resGame_->seb[RESGAME_SEB_AREA_PARENT_CURSOR]->GetMaxFrame()) {
      return Progress::Holds;
    }
    step.frame = 0;
    return step.repeats-- > 0 ? Progress::Holds : Progress::Ends;
  }

  Progress operator()(script::Wait& step) const {
    // Wait{5} holds for five calls; the sixth ends it and already plays the step behind it.
    return step.frames-- > 0 ? Progress::Holds : Progress::Ends;
  }

  Progress operator()(script::OpenMenu step) const {
    screen.Push(MakeShared<SubForm>(step.type));
    return Progress::Ends;
  }

  GameForm& screen;
};

// A one-time event is refused once it has happened or while it waits in the queue, since
// CheckEvent alone would let two copies be queued before the first one plays. Repeatable events
// pass.
bool MayQueueEvent(const GameForm& screen, int eventID) {
  const EventData& event = *App().eventList_[eventID];
  if (!event.IsOneTime()) return true;

  return !event.CheckEvent() && std::ranges::none_of(screen.script_, [&](const script::Step& step) {
    const auto* queued = std::get_if<script::Event>(&step);
    return queued && queued->eventID == eventID;
  });
}

void QueueVisit(GameForm& screen, Point point, script::Event event) {
  // Checked before anything is queued, or a refused event would still send the camera travelling.
  if (!MayQueueEvent(screen, event.eventID)) return;

  screen.AddCommandHide();
  screen.AddCommandCamera(point.x, point.y, TRAVEL_FRAMES);
  screen.AddCommandResetScale(ZOOM_FRAMES);
  screen.script_.emplace_back(std::move(event));
  screen.AddCommandShow();
}

// How far to aim above a cell so that a balloon with that many rows fits over it.
int GetBalloonHeadroom(const GameForm& screen, int rows) {
  if (rows == 0) return 0;
  // Zoomed in, the row count no longer matters and the offset shrinks as the scale grows: 6000 /
  // 150 is 40, 6000 / 200 is 30.
  if (screen.scale_ > GameForm::SCALE_NORMAL) return 6000 / screen.scale_;

  // Three shown rows need 3 * 16 + 70 = 118, and only what exceeds half the view height moves the
  // aim. The max below keeps a small balloon from pulling it under the cell.
  const int needed = std::min(DevelopArea::ShowMax(), rows) * 16 + 70;
  return std::max(0, needed - GameForm::VIEW_H / 2);
}

}  // namespace

bool GameForm::Script() {
  if (state_ == STATE_MINI_MAP) ChangeState(STATE_MAIN);

  while (!script_.empty()) {
    // A step may queue others, even in front of itself, so it is played outside the queue.
    script::Step step = std::move(script_.front());
    // Popped before it plays, because popping afterwards would remove a step it had just inserted
    // in front.
    script_.pop_front();

    const Progress progress = std::visit(StepPlayer{*this}, step);
    if (progress == Progress::Ends) continue;

    if (progress == Progress::Holds) script_.push_front(std::move(step));
    // The bar still gets its frame when a step takes up the screen's. If the queue runs dry in the
    // loop, this is skipped and the caller gets false.
    if (buildCommand_) buildCommand_->Frame();
    return true;
  }
  return false;
}

Ptr<const script::Step> GameForm::GetFirstScript() const {
  return script_.empty() ? nullptr : &script_.front();
}

void GameForm::AddCommandCamera(float endX, float endY, int maxFrame) {
  const Point target{ToInt(endX), ToInt(endY)};
  script_.emplace_back(script::Camera{target, target, maxFrame});
}

void GameForm::AddCommandEvent(int eventID, int charType, int charIndex, const std::string& rep) {
  if (MayQueueEvent(*this, eventID)) {
    script_.emplace_back(script::Event{eventID, charType, charIndex, rep});
  }
}

void GameForm::AddCommandResetScale(int wait) {
  script_.emplace_back(script::ResetScale{wait});
}

void GameForm::AddCommandHide() {
  script_.emplace_back(script::HideCommand{});
}

void GameForm::AddCommandShow() {
  script_.emplace_back(script::ShowCommand{});
}

// Inserted steps play in reverse order of insertion, so the one meant to play first goes in last.
void GameForm::InsertCommandHide() {
  script_.emplace_front(script::HideCommand{});
}

void GameForm::InsertCommandShow() {
  script_.emplace_front(script::ShowCommand{});
}

void GameForm::AddCommandFocus(int x, int y, int maxNum) {
  script_.emplace_back(script::Focus{{x, y}, maxNum});
}

void GameForm::AddCommandWait(int wait) {
  script_.emplace_back(script::Wait{wait});
}

void GameForm::AddCommandSubForm(int type) {
  script_.emplace_back(script::OpenMenu{type});
}

void GameForm::AddCommandToObject(const HumanCustomer& guest, int eventID, const std::string& rep) {
  QueueVisit(*this, guest.GetPosition(),
             {eventID, Talk::TYPE_CUSTOMER, guest.GetModel()->id_, rep});
}

void GameForm::AddCommandToObject(const BuildingClerk& clerk, int eventID, const std::string& rep) {
  QueueVisit(*this, {ToInt(clerk.x_), ToInt(clerk.y_)},
             {eventID, Talk::TYPE_CLERK, clerk.modelID_, rep});
}

void GameForm::AddCommandToObject(Point point, int eventID, const std::string& rep) {
  QueueVisit(*this, point, {eventID, Talk::TALK_DEFAULT, -1, rep});
}

void GameForm::AddCommandMoveToDevelopArea(int ax, int ay) {
  const Point center = GetMap().GetPlayAreaCellCenter(ax, ay);
  AddCommandHide();
  AddCommandCamera(center.x, center.y, TRAVEL_FRAMES);
  AddCommandResetScale(ZOOM_FRAMES);
  AddCommandFocus(center.x, center.y - 20, 3);
  AddCommandShow();
}

void GameForm::AddCommandMoveToChip(const MapChip& chip) {
  Point cell{chip.ax_, chip.ay_};
  int rows = 0;

  if (const Ptr<DevelopArea> area = chip.GetDevelopArea()) {
    cell = {chip.GetDevelopAx() + 1, chip.GetDevelopAy() + 1};
    rows = area->GetHarvestList().Length();
  } else if (chip.IsHarvestChip(false)) {
    const Rect footprint = chip.building_->GetAryArea();
    // Aims one cell in from the footprint's corner, but not past the building's own cell: a corner
    // at 10 with the building at 12 gives 11, while a single cell at 10 stays 10 instead of
    // slipping to its neighbour.
    cell = {std::min(footprint.x + 1, chip.building_->ax_),
            std::min(footprint.y + 1, chip.building_->ay_)};
    rows = chip.GetBuilding()->harvestTime_.Length();
  }

  const Point center = GetMap().GetCellCenter(cell.x, cell.y);
  // Only the camera aims higher; the selection stays on the cell itself, which is why
  // AddCommandCamera, with one point for both, won't do here.
  const Point target = center - Point{0, GetBalloonHeadroom(*this, rows)};
  script_.emplace_back(script::Camera{target, center, NUDGE_FRAMES});
}

}  // namespace game
