/*
 * Sets up and takes down the map form and moves it between its states. ChangeState is the hub: it
 * drops what the old state was working on and sets state_, from which the soft labels follow and
 * by which the frame loop decides whether game time passes. Redrawing is only requested, through a
 * flag that ResetOffscreen raises. Much of the code reaches the map through GetMap, which needs a
 * player with a current map, whereas GetCurrentMap and ResetOffscreen can be called before there
 * is a player.
 */
#include "game/screens/map/game_form.h"

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/ids/sound_ids.h"
#include "game/map/map.h"
#include "game/state/drawing/snow.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/ui/picture_quality.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int TOP_BAR_HEIGHT = 25;
// A flake is judged by the cell over which it would land.
constexpr int SNOW_CELLS_AHEAD = 2;

int GetLeftSoftLabelCode(int state) {
  return state == GameForm::STATE_MAIN || state == GameForm::STATE_MINI_MAP ? SOFT_SAVE : SOFT_NONE;
}

int GetRightSoftLabelCode(int state) {
  switch (state) {
    case GameForm::STATE_MAIN: return SOFT_MENU;
    case GameForm::STATE_AREA_DESTRUCT:
    case GameForm::STATE_BUILD_LIFT:
    case GameForm::STATE_EDIT_LIFT: return SOFT_TOJIRU;
    default: return SOFT_MODORU;
  }
}

bool IsSnowStorm() {
  return Resort().weather_ == Player::WEATHER_SNOW_STORM;
}

Snow::Batch GetSnowBatch() {
  // The floor of 5 matters in a storm: a draw of 12 less 10 would leave 2 frames. In other weather
  // the draw stands as it is.
  const int frames = std::max(5, Lib::GetRand(10, 20) - (IsSnowStorm() ? 10 : 0));
  const int flakes = Lib::GetRand(10, 20);
  if (!AppData::IsWinter()) return {frames, 0};

  switch (Resort().weather_) {
    case Player::WEATHER_SUN: return {frames, 0};
    // A cloudy sky gives few flakes or none: a draw of 18 leaves 3, while 12 leaves -3.
    case Player::WEATHER_CLOUD: return {frames, flakes - 15};
    case Player::WEATHER_SNOW_STORM: return {frames, flakes + 5};
    default: return {frames, flakes};
  }
}

}  // namespace

GameForm::GameForm() : MapFormBase(FORMID_GAME) {}

// Defined here because the header only declares Snow, and the unique_ptr needs the complete type
// to destroy it.
GameForm::~GameForm() = default;

bool GameForm::Init() {
  // The setting belongs to the game, and the one played before may have had another.
  SetResolutionFor(App().save_->ints[SAVEI_QUALITY]);
  SetView();
  ScaleReset();
  ChangeState(STATE_MAIN);
  // ChangeState clears the touch points only when the state differs, and a new form is already in
  // STATE_MAIN.
  drugEndPos_.reset();

  const Point cursor = GetCursor();
  SetCursor(cursor.x, cursor.y);
  CreateOffScreen();
  CreateMiniOffScreen();

  // The gust callback goes through snows_, so it may run only after this assignment, not while
  // Snow is being constructed. The callbacks hold this form, which owns the Snow.
  snows_ = std::make_unique<Snow>(
      [this] { return GetScale(); }, std::bind_front(&GameForm::ShowSnow, this),
      [this] { return snows_->BlowGusts(IsSnowStorm()); }, GetSnowBatch);
  return true;
}

bool GameForm::Finish() {
  if (miniOffScreen_) miniOffScreen_->Dispose();
  miniOffScreen_ = nullptr;
  return MapFormBase::Finish();
}

std::string GameForm::ToString() const {
  // While the clock runs in STATE_MAIN this reads GamemForm:0,10,2.
  return fmt::format("GamemForm:{},{},{}", state_, errFunc_, errLine_);
}

Ptr<MapBase> GameForm::GetCurrentMap() const {
  return App().player_ ? Resort().GetCurrentMap() : nullptr;
}

Map& GameForm::GetMap() {
  return *Resort().GetCurrentMap();
}

void GameForm::ChangeState(int state) {
  if (state != state_) {
    drugPos_.reset();
    drugEndPos_.reset();
  }

  // A failure is logged and not passed on, so callers are not told. If it comes before state_ is
  // set, the form stays in its old state.
  try {
    if (state == STATE_MINI_MAP) {
      CreateMiniMapInfo();
      SetScale(SCALE_NORMAL);
      ResetPinch();
    }
    // The new state is passed in because state_ still holds the old one.
    SetStateSoftLabel(state);

    state_ = state;
    frame_ = 0;
    dialog_ = nullptr;
    DropFocus();
    // Re-entering the same state clears this work too, so a mode must fill in its lift or
    // reservations after calling ChangeState.
    developReserve_.clear();
    developArea_.clear();
    editLift_ = nullptr;
    liftEdit_ = nullptr;

    GetMap().InitDrawArea();
    GetMap().ClearBuildAreaInfo();
    ResetOffscreen();
  } catch (const std::exception& error) {
    Log::Error("GameForm.ChangeState", error);
  }
}

bool GameForm::IsBuildState() const {
  // The range relies on the order of the enum: a state inserted between STATE_BUILD and
  // STATE_AREA_DESTRUCT would count as a build state. STATE_DEVELOP lies outside it, and
  // STATE_BUILD_LIFT is named apart.
  return (state_ >= STATE_BUILD && state_ <= STATE_AREA_DESTRUCT) || state_ == STATE_BUILD_LIFT;
}

void GameForm::SetStateSoftLabel(int state) {
  // A request made during a fade or under another form is dropped; the first step of a later frame
  // sets the labels again.
  if (fadeType_ != FADE_NONE || !App().IsTopForm(this)) return;
  SetSoftLabel(GetLeftSoftLabelCode(state), GetRightSoftLabelCode(state));
}

void GameForm::SetFadeType(int type) {
  fadeType_ = type;
  fadeFrame_ = 0;
}

void GameForm::PlayBGM() {
  // Update calls this frame by frame, so the music follows the season without a call from the
  // clock.
  App().PlayBgm(AppData::IsSkiSeason() ? RESSND_BGM_MAIN_WINTER : RESSND_BGM_MAIN_SUMMER);
}

void GameForm::SetView() {
  const GameView& view = GameView::GetInstance();
  VIEW_X = 0;
  VIEW_Y = TOP_BAR_HEIGHT;
  VIEW_W = view.GetGameWidth() - VIEW_X;
  VIEW_H = view.GetGameHeight() - VIEW_Y;
}

void GameForm::ScaleReset() {
  MyFormBase::Init();
  scale_ = SCALE_NORMAL;
  ResetPinch();

  if (app_ && app_->CheckUiThread()) {
    app_->SetOrientation(App().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION]);
  }
}

void GameForm::ResetOffscreen() {
  if (App().player_) resetOffscreen_ = true;
}

void GameForm::MapChangeUpdate() {
  GetMap().UpdataMapInfo();
  const Point cursor = GetCursor();
  SetCursor(cursor.x, cursor.y);
}

bool GameForm::ShowSnow(int px, int py) const {
  // Taking off the view offset turns the screen point into a map point. For cell (4, 7) the cell
  // tested is (6, 9); a flake shows off the map or where there is no floor.
  const Point cell = GetMap().GetCellLocation(px - GetViewOffsetX(), py - GetViewOffsetY());
  const Ptr<MapChip> below =
      GetMap().GetMapChip(cell.x + SNOW_CELLS_AHEAD, cell.y + SNOW_CELLS_AHEAD);
  return !below || !below->IsFloor();
}

void GameForm::DropFocus() {
  // Both are reset together, so that the pursuit camera is not left without a figure to follow.
  focus_ = nullptr;
  cameraMode_ = CAMERA_MODE_NORMAL;
}

}  // namespace game
