/*
 * Sets up one race and drives its frames until the art is released. Init works in a fixed order:
 * the racers are built on the course, and LineUp then places them by its start and goal. Update
 * first takes the answer of a closed window, then the soft keys, and only then runs the logic
 * steps, whose number depends on the phase. The racers are held in lane order, and playerIndex_
 * picks the player out of them for the camera and the snow.
 */
#include "game/race/race_form.h"

#include "framework/app/canvas.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/race_parts.h"
#include "game/ids/sound_ids.h"
#include "game/menus/sub_form.h"
#include "game/race/race_map.h"
#include "game/race/racer.h"
#include "game/screens/startup/my_config.h"
#include "game/state/drawing/snow.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int RIVAL_COUNT = RaceMap::LANE_COUNT - 1;
constexpr int WALK_UP_COLUMNS = 2;
constexpr int FAST_FORWARD_STEPS = 20;

// Disposes the old set before the new one is made, so that two are not held at once. The pointer
// comes by reference because the one in App() must be replaced.
void Reload(Shared<ResourceManager>& resources, int record) {
  if (resources) resources->Dispose();
  resources = MakeShared<ResourceManager>();
  resources->Load(JarInflater::OpenRecord(RS_RESOURCE, record));
}

}  // namespace

RaceForm::RaceForm(int modelID, Customer& customer)
    : MapFormBase(FORMID_RACE), rally_(*App().rallyDataList_[modelID]), customer_(customer) {}

RaceForm::~RaceForm() = default;

bool RaceForm::Init() {
  MyFormBase::Init();
  Reload(App().resRace_, RSRES_RACE);
  Reload(App().resRaceParts_, RSRES_RACE_PARTS);
  CreateSnow();

  map_ = MakeShared<RaceMap>(rally_.id_);
  map_->CreateCourse(rally_);
  CreateRacers();
  LineUp();

  // The camera's pan begins one column past the start line and ends on it, level with lane 2 of 0
  // to 4.
  const int middleLane = map_->startAY_ + RaceMap::LANE_COUNT / 2;
  startCam_ = map_->GetCellCenter(map_->startAX_ + 1, middleLane);
  endCam_ = map_->GetCellCenter(map_->startAX_, middleLane);
  SetCursor(startCam_.x, startCam_.y);
  CreateOffScreen();

  for (const int item : Resort().rallyItem_) {
    // A negative number is an empty slot. It is pushed all the same, so that slot numbers match
    // those of rallyItem_.
    items_.push_back({item < 0 ? nullptr : App().rallyItemList_[item].get()});
  }
  dashNum_ = customer_.GetBoostPoint(nullptr);
  lvupEffect_ = Array<int>(Ski::PARAM_END, -1);

  CreateButton();
  App().PlayBgm(RESSND_BGM_RACE_START);
  Lib::InitFpsBoost();
  return true;
}

// The flakes fly past as fast as the player goes.
void RaceForm::CreateSnow() {
  const auto batch = [] {
    const int wait = Lib::GetRand(10, 20);
    return Snow::Batch{wait, Lib::GetRand(10, 20)};
  };
  // The speed is read through racer_, which is still empty when Init calls this, so the callback
  // must not run before CreateRacers. At speed 3 it gives -5, and at a standstill -2.
  snows_ = MakeShared<Snow>([this] { return GetScale(); }, [](int, int) { return true; },
                            [this] { return -(2 + GetPlayer().GetSpeed()); }, batch);
}

// Only the first four of the tournament's rivals race; with fewer, some race twice.
void RaceForm::CreateRacers() {
  Array<Shared<Racer>> field{MakeShared<Racer>(map_, customer_, rally_)};
  for (const int pick : Lib::GetRandTable(RIVAL_COUNT)) {
    // With three entries, pick 3 has no rival of its own and draws one of the three again.
    const int rival =
        pick < rally_.entry_.Length() ? rally_.entry_[pick] : Lib::Random(rally_.entry_);
    field.push_back(MakeShared<Racer>(map_, rival, rally_));
  }

  for (const int pick : Lib::GetRandTable(field.Length())) {
    // Taken before the push, the length is the lane that the player is about to get.
    if (field[pick]->IsPlayer()) playerIndex_ = racer_.Length();
    racer_.push_back(field[pick]);
  }
}

// Lane n is row startAY_ + n. Racers are put two columns behind the start line in their walking
// pose, with the start and goal of their own row stored for later.
void RaceForm::LineUp() {
  for (int lane = 0; lane < racer_.Length(); lane++) {
    const int row = map_->startAY_ + lane;
    const Point from = map_->GetCellCenter(map_->startAX_ - WALK_UP_COLUMNS, row);
    const Point start = map_->GetCellCenter(map_->startAX_, row);
    const Point goal = map_->GetCellCenter(map_->goalAX_, row);

    Racer& racer = *racer_[lane];
    racer.x_ = from.x;
    racer.y_ = from.y;
    racer.startX_ = start.x;
    racer.startY_ = start.y;
    racer.goalX_ = goal.x;
    racer.goalY_ = goal.y;
    racer.seb_ = racer.GetPoses().walk;
  }
}

bool RaceForm::Finish() {
  MapFormBase::Finish();
  map_ = nullptr;
  // Only the course art is released here. The set in resRaceParts_ is disposed by Reload when the
  // next race is set up.
  if (App().resRace_) App().resRace_->Dispose();
  App().resRace_ = nullptr;
  return true;
}

bool RaceForm::Update() {
  // The exchange empties dialog_, so an answer is acted on once. Withdrawing goes straight to the
  // end fade.
  if (const Shared<SubForm> question = std::exchange(dialog_, nullptr)) {
    abstentionFlag_ = question->result_ == SubForm::ANSWER_YES;
    if (abstentionFlag_) Enter(STEP_END_FADE);
  }

  App().resRaceParts_->seb[RESRACEPARTS_SEB_JUMP_HINT]->Frame();
  MyFormBase::Update();
  Tick(loopCounter_);

  const int steps = CountLogicSteps();
  if (HandleSoftKeys()) return true;

  // A step may open another screen or end this one, so both are checked again before the next
  // step, and the steps left over are dropped.
  for (int step = 0; step < steps && App().IsTopForm(this) && IsAlive(); step++) _update();
  return true;
}

// Only the race itself catches up after slow frames.
int RaceForm::CountLogicSteps() {
  if (MyConfig::DEBUG && canvas_->CheckKeyState(Canvas::KEY_4)) return FAST_FORWARD_STEPS;

  // Restarting the measurement in the other phases keeps their slow frames from being made up for
  // once the race begins.
  if (processStep_ != STEP_PLAY) {
    Lib::InitFpsBoost();
    return 1;
  }
  Lib::CheckFpsBoost();
  return Lib::GetFpsSkipNum();
}

// True when one has opened a window.
bool RaceForm::HandleSoftKeys() {
  if (processStep_ != STEP_PLAY) {
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    return false;
  }

  SetSoftLabel(SOFT_KIKEN, SOFT_SETTEI);
  if (AppData::IsPushSoftLabel(SOFT_SETTEI)) return Push(MakeShared<SubForm>(SubForm::TYPE_CONFIG));
  if (AppData::IsPushSoftLabel(SOFT_KIKEN)) return Push("要弃权吗", SubForm::BUTTONSTR_HAI_IIE);
  return false;
}

Ptr<MapBase> RaceForm::GetCurrentMap() const {
  return map_.get();
}

// The camera follows a jump only above height 50: at 50 it stays level, at 80 it rises by 30.
Point RaceForm::GetPlayerCameraPos() const {
  constexpr int HIGH_JUMP = 50;
  const Racer& player = GetPlayer();
  const int lookAhead = view_->IsSideMode() ? 60 : 36;
  const int rise = player.h_ > HIGH_JUMP ? ToInt(player.h_) - HIGH_JUMP : 0;
  return {ToInt(player.x_) + lookAhead, ToInt(player.y_) - rise};
}

bool RaceForm::OnTouchEvent(const TouchEvent& event) {
  if (event.component->id != GameView::ID_CAMERA) return true;

  OnTouchCamera(event);
  return false;
}

// The zoom rests at normal size for a stretch of the pinch.
void RaceForm::OnTouchCamera(const TouchEvent& event) {
  if (event.type == TouchEvent::TYPE_WHEEL) {
    SetScale(TurnWheel(event.wheel));
    return MatchPinchToScale();
  }
  if (event.type != TouchEvent::TYPE_PINCH) return;

  // The range is longer by the padding because the padding is taken off again below. If normal
  // were 100 and the padding 20, a value of 110 would still give 100, and 130 would give 110.
  pinchScaleValue_ = std::clamp(pinchScaleValue_ + event.pinch, GetScaleMin(),
                                GetScaleMax() + PINCH_SACLE_PADDING);
  SetScale(pinchScaleValue_ <= SCALE_NORMAL
               ? pinchScaleValue_
               : std::max(pinchScaleValue_ - PINCH_SACLE_PADDING, SCALE_NORMAL));
}

int RaceForm::GetTouchValue(int type, int index) {
  return GameView::IsTyped(type) ? MyFormBase::GetTouchValue(GameView::KindOf(type), index) : 0;
}

void RaceForm::SetTouchValue(int type, int value) {
  if (!GameView::IsTyped(type)) return;

  // A failure to set the value is dropped, and logged only in debug mode, so that it does not end
  // the race.
  try {
    MyFormBase::SetTouchValue(GameView::KindOf(type), value);
  } catch (const std::exception& error) {
    if (MyConfig::DEBUG) Lib::Log(error.what());
  }
}

}  // namespace game
