/*
 * Moves the story on by one step per call of ExeEvent: it starts at most one due event, runs the
 * queued ones and shows one window. Events wait in the player's delayEventStock_ and their windows
 * in eventFormStock_, so windows made in one step are shown over several calls.
 */
#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/data/story/event_data.h"
#include "game/menus/sub_form.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum Phase { PHASE_START, PHASE_RUN, PHASE_SHOW };

// Events start by themselves one at a time, and only while no other is under way.
void StartFirstDueEvent(AppData& app, bool onMap) {
  Vector<Shared<DelayEvent>>& queue = app.player_->delayEventStock_;
  for (const auto& event : app.eventList_) {
    if (!queue.empty()) return;
    if (!event) continue;

    if (Shared<DelayEvent> started = event->ExeAutoEvent(onMap))
      queue.AddElement(std::move(started));
  }
}

// The oldest first. A command may queue further events, which wait for the next step.
void RunQueuedEvents(AppData& app, bool onMap) {
  Vector<Shared<DelayEvent>>& queue = app.player_->delayEventStock_;
  // The loop walks a reversed copy, because commands may add to the queue and finished events are
  // taken out of it on the way.
  for (const Shared<DelayEvent>& event : Array<Shared<DelayEvent>>(queue.rbegin(), queue.rend())) {
    // One event may yield several windows in a step; it is run again until it returns none.
    while (Shared<SubForm> window = EventData::ExeEvent(*event, onMap))
      app.eventFormStock_.AddElement(std::move(window));
    if (event->IsFinished()) queue.RemoveElement(event);
  }
}

}  // namespace

bool AppData::StartEvent(int index, const std::string& rep) {
  return StartEvent(index, Talk::TALK_DEFAULT, 0, rep);
}

bool AppData::StartEvent(int index, int charType, int charIndex, const std::string& rep) {
  if (eventList_.HasIndex(index) && eventList_[index])
    return eventList_[index]->StartEvent(charType, charIndex, rep);

  Lib::Log(fmt::format("事件号码{}不存在", index));
  return false;
}

// The index must be that of an existing event, as eventList_ has gaps at unused ids.
bool AppData::CheckEvent(int index) const {
  return eventList_[index]->CheckEvent();
}

bool AppData::ExeEvent(int state) {
  Phase phase = PHASE_START;
  try {
    EventData::AlreadyTermCount();
    StartFirstDueEvent(*this, state == FORMID_GAME);

    phase = PHASE_RUN;
    RunQueuedEvents(*this, state == FORMID_GAME);

    phase = PHASE_SHOW;
    if (eventFormStock_.empty()) return false;

    const Shared<SubForm> window = eventFormStock_.FirstElement();
    // Taken out before Push, so the window is not offered again whatever Push returns.
    eventFormStock_.RemoveElementAt(0);
    return Push(window);
  } catch (const std::exception& error) {
    Lib::Log(fmt::format("err={}", static_cast<int>(phase)));
    Log::Info(error);
    throw;
  }
}

}  // namespace game
