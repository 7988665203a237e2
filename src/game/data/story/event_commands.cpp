/*
 * Runs the scripts of story events. ExeEvent counts down a pending delay and then lets a ScriptRun
 * execute lines until one opens a window, a delay starts or the script ends. The position is kept
 * in the DelayEvent, so a later call resumes there. RunCommand handles commands that may open a
 * window and hands the rest to RunSilentCommand; a null window means that the script simply goes
 * on. A line is an array whose first element is the command code, followed by its arguments.
 */
#include "framework/base/log.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/pumpkin.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/state/delay_event.h"
#include "game/state/get.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using E = EventData;
using Line = EventData::Line;
using Window = Shared<SubForm>;

constexpr int CAMERA_FRAMES = 10;

// Lets a script leave out trailing arguments.
int ArgumentOr(const Line& line, int index, int fallback) {
  return line.HasIndex(index) ? line[index] : fallback;
}

Window Announce(int message, const std::string& subject) {
  return SubForm::MakeEvent(*App().evMessageList_[message], subject);
}

// Marks the row as found and returns the row itself, so a caller can go on to use its name or
// state.
template <class Row>
Row& Discover(const Table<Row>& table, int index) {
  Row& row = *table[index];
  row.SetFound();
  return row;
}

// The kinds start at 1, or at 2 when a group name index precedes them. Kinds that are not in use
// are logged and left out, yet the window is created even if none remain.
Window FindCustomers(const Line& line, int firstKindAt, const std::string& groupName) {
  Array<Ptr<Customer>> found;
  for (int i = firstKindAt; i < line.Length(); i++) {
    Customer& kind = *App().customerList_[line[i]];
    if (kind.IsInUse()) {
      kind.SetFound();
      found.push_back(&kind);
    } else {
      Lib::Log(fmt::format("[ 使用不可が呼ばれました:{} ]", kind.id_));
    }
  }
  return SubForm::CreateFindCustoemr(found, groupName);
}

Window AddFans(const Line& line) {
  // A line of three elements holds one amount, at index 2, for every age and gender. A longer line
  // holds triples of age, gender and amount: after the code, 0, 1, 50, 1, 0, 20 sets fans[0][1] to
  // 50 and fans[1][0] to 20, with the rest at 0. One triple makes four elements, so the two forms
  // cannot be confused. A repeated pair keeps its last amount.
  const bool isForEverybody = line.Length() == 3;
  Array<Array<int>> fans(Customer::AGE_END,
                         Array<int>(Customer::GENDER_END, isForEverybody ? line[2] : 0));
  for (int i = 1; !isForEverybody && i < line.Length(); i += 3)
    fans[line[i]][line[i + 1]] = line[i + 2];
  return SubForm::CreateAddFan(fans);
}

// The one nearest to the cursor, or null when there is none.
Ptr<Building> FindPisteBuilding(int pisteType) {
  const Ptr<MapChip> cursor = App().frmGame_->GetCursorChip();
  const auto distance = [cursor](const Building& building) {
    // Without a cursor the distances are equal, and the strict comparison below then keeps the
    // first building of the type.
    return cursor ? Lib::Length(building.ax_, building.ay_, cursor->ax_, cursor->ay_) : 0;
  };

  Ptr<Building> nearest;
  for (const auto& building : Resort().GetCurrentMap()->pisteBuild_) {
    if (building->GetModel()->buildPisteType_ != pisteType) continue;
    if (!nearest || distance(*building) < distance(*nearest)) nearest = building;
  }
  return nearest;
}

Window ShowPisteBuilding(int pisteType) {
  const Ptr<Building> target = FindPisteBuilding(pisteType);
  // With nothing to show, the script goes on to its next line without moving the camera.
  if (!target) return nullptr;

  GameForm& screen = *App().frmGame_;
  const Point center = Resort().GetCurrentMap()->GetCellCenter(target->ax_, target->ay_);
  screen.AddCommandResetScale(CAMERA_FRAMES);
  screen.AddCommandCamera(center.x, center.y, CAMERA_FRAMES);
  // The wait lasts as long as the camera move.
  screen.AddCommandWait(CAMERA_FRAMES);
  return MakeShared<SubForm>(SubForm::TYPE_GAME_FORM_EVENT);
}

void OpenFeature(StoryFlag flag, Player::MenuOpen notice) {
  Resort().EventFlagOn(flag);
  Resort().AddMenuOpen(notice);
}

// The commands that never open a window. An unknown code does nothing.
void RunSilentCommand(const Line& line) {
  AppData& app = App();
  Player& resort = Resort();

  switch (line[0]) {
    case E::EVENT_TYPE_FIND_ACHIEVE: Discover(app.achieveList_, line[1]); break;
    case E::EVENT_TYPE_FIND_AD: Discover(app.advertList_, line[1]); break;
    case E::EVENT_TYPE_ADD_CONTRACT: resort.state_[Player::STATE_CONTRACT]++; break;
    case E::EVENT_TYPE_BUILD_LIFT_NUM: resort.state_[Player::STATE_LIFT_NUM]++; break;
    case E::EVENT_TYPE_RESEARCH_ADD: resort.state_[Player::STATE_RESEARCH]++; break;
    case E::EVENT_TYPE_OPEN_RANKUP: OpenFeature(FLAG_OPEN_RANK, Player::MENU_OPEN_RANKUP); break;
    case E::EVENT_TYPE_OPEN_DEVELOP:
      OpenFeature(FLAG_OPEN_DEVELOP, Player::MENU_OPEN_DEVELOP);
      break;
    case E::EVENT_TYPE_OPEN_SHOP_UPDATE:
      OpenFeature(FLAG_OPEN_SHOP_UPDATE, Player::MENU_OPEN_SHOP_UPDATE);
      break;
    case E::EVENT_TYPE_OPEN_NIGHT: resort.EventFlagOn(FLAG_OPEN_NIGHT); break;
    case E::EVENT_TYPE_FEVER_ONLY: resort.StartFever(); break;
    case E::EVENT_TYPE_SPONSOR_SUPPORT:
      // The reward's kind stands at index 2, behind the sponsor, hence the offset of 1.
      resort.AddSponsorSupport(line[1], E::GetScriptToGet(line, 1));
      break;
    case E::EVENT_TYPE_SPONSOR_RANDOM_SUPPORT: {
      // Picks one reward at random from the set numbered line[2]. A gift has no command code in
      // front, so its kind is at index 0 and the offset is -1.
      const Line gift = Lib::Random(app.sponsorList_[line[1]]->support_[line[2]]);
      resort.AddSponsorSupport(line[1], E::GetScriptToGet(gift, -1));
      break;
    }
    case E::EVENT_TYPE_PUMPKIN_POPUP:
      if (E::alreadyPumpkinOk_) app.AddPopup("南瓜先生来到附近了");
      break;
    case E::EVENT_TYPE_PUMPKIN_ITEM:
      // Turned on once an item is in the lineup. The popup above and the visit in RunCommand do
      // nothing before that.
      if (Discover(app.pumpkinList_, line[1]).IsLineup()) E::alreadyPumpkinOk_ = true;
      break;
    case E::EVENT_TYPE_MOVE_DEVELOP_CAMERA:
      app.frmGame_->AddCommandMoveToDevelopArea(line[1], line[2]);
      break;
    case E::EVENT_TYPE_CAPTURE:
      resort.EventFlagOn(FLAG_CAPTURE);
      app.frmGame_->CaptureMode();
      break;
    default: break;
  }
}

// Runs a command that stands by itself, and gives the window that it opens, if any.
Window RunCommand(const Line& line, const std::string& rep) {
  AppData& app = App();

  switch (line[0]) {
    case E::EVENT_TYPE_NEWS:
      app.newsList_[line[1]]->SaveLog();
      return SubForm::MakeNews(line[1], rep);
    case E::EVENT_TYPE_EV_MSG: return Announce(line[1], rep);
    case E::EVENT_TYPE_FEVER: Resort().StartFever(); return Announce(MESSAGE_FEVER, rep);

    case E::EVENT_TYPE_FIND_RALLY: {
      const RallyData& rally = Discover(app.rallyDataList_, line[1]);
      // The rally is found in either case; a third element of 0 just suppresses the message, and a
      // missing one counts as 1.
      return ArgumentOr(line, 2, 1) != 0 ? Announce(MESSAGE_FIND_RALLY, rally.name_) : nullptr;
    }
    case E::EVENT_TYPE_FIND_SPONSOR:
      return Announce(MESSAGE_FIND_SPONSOR, Discover(app.sponsorList_, line[1]).name_);
    case E::EVENT_TYPE_FIND_CUSTOMER: return FindCustomers(line, 1, "");
    case E::EVENT_TYPE_FIND_CUSTOMER_GROUP: return FindCustomers(line, 2, E::EXT_TEXTS[line[1]]);
    case E::EVENT_TYPE_FIND_INVENTION:
      return SubForm::CreateFindInvention(Discover(app.inventionList_, line[1]),
                                          ArgumentOr(line, 2, 1), MESSAGE_INVENTION);
    case E::EVENT_TYPE_FIND_INVENTION_2:
      return SubForm::CreateFindInvention(Discover(app.inventionList_, line[1]), 0,
                                          MESSAGE_INVENTION_2);
    case E::EVENT_TYPE_MULTI_FIND_INVENTION:
      return SubForm::CreateMultiFindInvention(line[1], line[2]);
    case E::EVENT_TYPE_PROCESS_SKILL:
      app.harvestList_[line[1]]->createOk_ = true;
      return SubForm::CreateFindProcessSkill(line[1]);

    case E::EVENT_TYPE_GET: {
      const Reward reward = E::GetScriptToGet(line, 0);
      // An unknown reward kind comes back empty, and then no window opens.
      return reward.empty() ? nullptr : SubForm::CreateGetEvent(reward);
    }
    case E::EVENT_TYPE_SKI:
      // The whole list is marked as found, but the window presents the first item alone.
      for (int i = 1; i < line.Length(); i++) Discover(app.skiList_, line[i]);
      return SubForm::CreateGetEvent(Get::Equip(line[1]));
    case E::EVENT_TYPE_WALL_DOOR: return SubForm::CreateGetEvent(Get::WallDoor(line[1]));
    case E::EVENT_TYPE_FAN_ADD: return AddFans(line);

    case E::EVENT_TYPE_PUMPKIN_VISIT:
      return E::alreadyPumpkinOk_ ? MakeShared<SubForm>(SubForm::TYPE_PUMPKIN) : nullptr;
    case E::EVENT_TYPE_MOVE_TO_PISTE_TYPE: return ShowPisteBuilding(line[1]);
    case E::EVENT_TYPE_ENDING: return MakeShared<SubForm>(SubForm::TYPE_CLEAR_POINT);
    case E::EVENT_TYPE_SHOW_RANKUP: return MakeShared<SubForm>(SubForm::TYPE_RANK_UP);

    // The null result tells ScriptRun to carry on with the next line.
    default: RunSilentCommand(line); return nullptr;
  }
}

// Walks a script from where its event stopped, up to the next window or delay.
class ScriptRun {
 public:
  // Keeps references to the event and its script, so both must outlive the run.
  ScriptRun(DelayEvent& event, bool mayWait)
      : event_(event), script_(App().eventList_[event.eventID_]->moveScript_), mayWait_(mayWait) {}

  Window Run() {
    while (event_.exeLine_ < script_.Length()) {
      // Advanced before the line runs, so that after a window or delay the next call starts behind
      // it. GatherTalk relies on this to look at the following line.
      const int lineIndex = event_.exeLine_++;
      const Line& line = script_[lineIndex];

      // The run ends here, and ExeEvent counts the frames down. When waiting is not allowed the
      // line goes on to RunLine and causes no pause.
      if (line[0] == E::EVENT_TYPE_DELAY && mayWait_) {
        event_.delayFrame_ = line[1];
        return nullptr;
      }
      try {
        if (Window window = RunLine(line)) return window;
      } catch (const std::exception& error) {
        Log::Info(error);
        Lib::Log(fmt::format("err scr={} line={}", line[0], lineIndex));
        // The log entry names the command code and line before the error goes on to the caller.
        // exeLine_ has already moved past the failing line.
        throw;
      }
    }
    // Reached when no line is left; a window or a delay returns earlier and leaves active_ as it
    // is.
    event_.active_ = 1;
    return nullptr;
  }

 private:
  Window RunLine(const Line& line) {
    // Inside a link block the listed commands are gathered instead of run, to appear together in
    // one window at the end. Other commands still run at once. The list belongs to this run, so a
    // block has to close before a window or delay ends it.
    if (linked_ && E::LINK_EVENT.Contains(line[0])) {
      linked_->push_back(line);
      return nullptr;
    }

    switch (line[0]) {
      case E::EVENT_TYPE_TALK: return GatherTalk(line);
      case E::EVENT_TYPE_LINK_START: linked_.emplace(); return nullptr;
      // An end without a start passes an empty script.
      case E::EVENT_TYPE_LINK_END: return SubForm::CreateLinkget(linked_.value_or(E::Script()));
      default: return RunCommand(line, event_.repParam_);
    }
  }

  // Talks that follow each other share one window.
  Window GatherTalk(const Line& line) {
    const Talk& talk = *App().talkList_[line[1]];
    talkList_.push_back(talk.GetTalkObj(event_.charType_, event_.charIndex_, event_.repParam_,
                                        ArgumentOr(line, 2, 0)));

    const int next = event_.exeLine_;
    // Two talk lines followed by another command show how this works: the first sees a talk next
    // and returns null, so the loop continues; the second opens a window holding both.
    if (script_.HasIndex(next) && script_[next][0] == E::EVENT_TYPE_TALK) return nullptr;
    return SubForm::CreateNewTalk(talkList_);
  }

  DelayEvent& event_;
  const E::Script& script_;
  const bool mayWait_;
  Array<Shared<Talk::Obj>> talkList_;
  std::optional<E::Script> linked_;  // the rewards gathered since a link block began
};

}  // namespace

Shared<SubForm> EventData::ExeEvent(DelayEvent& event, bool delay) {
  // A delay of 3 gives 2, then 1, and the script resumes on the third call. Calls with delay false
  // do not count down, so a pending wait still holds the event back.
  event.delayFrame_ = std::max(event.delayFrame_ - (delay ? 1 : 0), 0);
  if (event.IsFinished() || event.delayFrame_ > 0) return nullptr;

  // The run itself is temporary; exeLine_ and delayFrame_ in the event carry the progress to the
  // next call.
  return ScriptRun(event, delay).Run();
}

Array<int> EventData::GetScriptToGet(const Line& scr, int offSet) {
  // The kind stands just after offSet, then its arguments. With an offset of 0, a line {code,
  // Get::TYPE_HARVEST, 4, 10} passes 4 and 10 to Get::Harvest. Money needs a single argument, and
  // the other kinds need two.
  switch (scr[offSet + 1]) {
    case Get::TYPE_MONEY: return Get::Money(scr[offSet + 2]);
    case Get::TYPE_HARVEST: return Get::Harvest(scr[offSet + 2], scr[offSet + 3]);
    case Get::TYPE_RALLY_ITEM: return Get::RallyItem(scr[offSet + 2], scr[offSet + 3]);
    case Get::TYPE_MAPCHIP: return Get::MapChip(scr[offSet + 2], scr[offSet + 3]);
    default: return {};
  }
}

}  // namespace game
