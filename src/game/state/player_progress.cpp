// The start of a game, and what the resort does in each logic step.

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/invention.h"
#include "game/data/story/event_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"

namespace game {
namespace {

void LookAtLobby(const Map& map) {
  GameForm& screen = *App().frmGame_;
  screen.ScaleReset();
  screen.SetCursor(0, 0);

  for (const auto& lobby : map.GetRoomBuild(ChipModel::HOTEL_BUILD_TYPE_LOBBY)) {
    // The last lobby in the list wins; with no lobby the cursor stays at 0, 0.
    screen.SetCursor(lobby->x_, lobby->y_);
  }
}

// The first night with a floodlight on the piste opens it for night skiing.
void OpenNightSkiing(const Map& map) {
  EventData& event = *App().eventList_[EV_OPEN_NIGHT];
  if (event.CheckEvent() || AppData::GetTimeZone() != TIMEZONE_NIGHT) return;

  const bool lit = std::ranges::any_of(map.pisteBuild_, [](const auto& building) {
    return building->GetModel()->buildPisteType_ == ChipModel::PISTE_BUILD_TYPE_LIGHT;
  });
  if (lit) event.ExeEvent();
}

}  // namespace

// The map has to exist before the steps that look for its buildings and lobby.
void Player::NewGame() {
  count_.Fill(0);
  map_ = Map::CreateMap("map.map");
  for (const auto& building : map_->buildAll_) building->GetModel()->SetFound();

  LookAtLobby(*map_);
  ReserveFirstGuests();

  if (std::ranges::any_of(App().inventionList_, [](const auto& row) { return row->IsFound(); })) {
    // Research already found at the start is not news, so the flag is set in advance and
    // AnnounceMenus queues no notice for it.
    EventFlagOn(FLAG_CHECK_OPEN_INVENTION);
  }
}

void Player::MapFrame() {
  GetCurrentMap()->Frame();
}

void Player::Process(int hour, bool progressHour, bool progressMonth) {
  if (progressHour) OpenNightSkiing(*map_);
  CheckAchiveExpMul(0);

  // Runs backwards so that erasing a crew whose Update returned false does not shift the ones
  // still to be visited.
  for (int i = workers_.Length() - 1; i >= 0; i--) {
    if (!workers_[i]->Update()) workers_.erase(workers_.begin() + i);
  }
  CustomerManage();
  SetWeather();
  if (!progressHour) return;

  // Reset after SetWeather, so the step that begins the hour still belongs to the old count and
  // the next step counts as 1.
  weatherFrame_ = 0;
  map_->UpdateLiftRunningCost();
  ReserveArrivals(hour, progressMonth);
}

// Runs in every logic step with 0, so Check has to turn false once SetCleared has run, or the
// popup would be queued again and again.
void Player::CheckAchiveExpMul(int val) {
  for (const auto& achievement : App().achieveList_) {
    if (!achievement->Check(val)) continue;
    achievement->SetCleared();
    achievePopup_.push_back({.id = achievement->id_});
  }
}

}  // namespace game
