/*
 * Loads and saves events and starts them. Each way to start one first turns away a spent one-time
 * event, then goes through Begin, which counts the start and makes the DelayEvent. That is then
 * returned, put into the resort's stock or run at once.
 */
#include "game/data/story/event_data.h"

#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/menus/sub_form.h"
#include "game/state/delay_event.h"
#include "game/state/player.h"
#include "game/util/string_array_stream.h"

namespace game {

void EventData::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  oneLimit_ = row.GetByte();
  termScript_ = row.GetDoubleArray();
  moveScript_ = row.GetDoubleArray();
  if (id_ == 0) EXT_TEXTS = row.GetStringArray();
}

void EventData::NewGame() {
  exeNum_ = 0;
}

void EventData::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, exeNum_);
}

void EventData::Load(InputStream& is) {
  exeNum_ = StreamUtil::ReadInt(is);
}

Shared<DelayEvent> EventData::Begin(int charType, int charIndex, const std::string& rep) {
  // Counted at the start, so a one-time event is spent even while its script is still waiting.
  exeNum_++;
  return MakeShared<DelayEvent>(id_, charType, charIndex, rep);
}

Shared<DelayEvent> EventData::ExeAutoEvent(bool exe, bool term) {
  // Term comes last, so conditions are not tested for an event that could not start anyway.
  if (!exe || IsSpent() || (term && !Term(termScript_))) return nullptr;
  return Begin(Talk::TALK_DEFAULT, 0, "");
}

bool EventData::StartEvent(int charType, int charIndex, const std::string& rep) {
  if (IsSpent()) return false;

  Resort().delayEventStock_.InsertElementAt(Begin(charType, charIndex, rep), 0);
  return true;
}

bool EventData::ExeTutorial(int charType, int charIndex, const std::string& rep) {
  if (IsSpent()) return false;

  const Shared<DelayEvent> event = Begin(charType, charIndex, rep);
  while (const Shared<SubForm> window = ExeEvent(*event, false)) App().Push(window);
  return true;
}

}  // namespace game
