#pragma once

#include "game/data/base_data.h"
#include "game/data/story/talk.h"
#include "game/ids/event_ids.h"

namespace game {

class DelayEvent;
class SubForm;

// A story, tutorial or progress event: conditions that start it by itself, and commands that it
// runs. A line of either script is its code followed by its arguments. The table is indexed by id.
class EventData : public BaseData {
 public:
  using Line = Array<int>;
  using Script = Array<Line>;

  enum Operator { OP_GREATER, OP_AT_LEAST, OP_AT_MOST, OP_LESS, OP_EQUAL, OP_NOT_EQUAL };

  enum Condition {
    TERM_MOVE_EVENT,           // event
    TERM_YEAR,                 // target, op
    TERM_MONTH,                // target, op
    TERM_HOUR,                 // target, op
    TERM_MONEY,                // target, op
    TERM_RALLY_CLEAR_NUM,      // target, op
    TERM_RALLY_CLERA,          // tournament; decides the whole script
    TERM_SPONSOR,              // target, op
    TERM_ADVERT,               // advert, target, op
    TERM_FAN,                  // age, gender, target, op
    TERM_PIONEER_NUM,          // target, op
    TERM_RALLY_ITEM,           // item, target, op
    TERM_INVENTION_OK,         //
    TERM_INVENTION,            // research
    TERM_INVENTION_NUM,        // target, op
    TERM_SEASON,               // season
    TERM_BUILD_BEFORE,         // model, months, op
    TERM_BUILD_AFTER,          // model, months, op
    TERM_SPONSOR_CONTRACT,     // sponsor
    TERM_HARVEST,              // harvest, target, op
    TERM_ACHIEVE,              // achievement
    TERM_NOT_ACHIEVED,         // achievement
    TERM_NOT_MOVE_EVENT,       // event
    TERM_BUILD_NUM,            // model, target, op
    TERM_HOTEL_BUILD_NUM,      // hotel type, target, op
    TERM_PISTE_BUILD_NUM,      // piste type, target, op
    TERM_MOMENT,               // hour
    TERM_FOOD,                 // goods, target, op
    TERM_RANK,                 // rank
    TERM_POPULAR,              // target, op
    TERM_MOOD,                 // target, op
    TERM_TERM_PIONEER_RATIO,   // ratio
    TERM_RANKING,              // type, target, op
    TERM_SPOT,                 // spot; decides the whole script
    TERM_FALL_DOWN_COUNT,      // target, op
    TERM_BUILD_AFTER_TIME,     // model, months, op
    TERM_HOTEL_BUILD_ALL_NUM,  // target, op
  };

  enum Command {
    EVENT_TYPE_TALK,                 // talk[, wait]
    EVENT_TYPE_DELAY,                // steps
    EVENT_TYPE_NEWS,                 // news
    EVENT_TYPE_EV_MSG,               // message
    EVENT_TYPE_FIND_RALLY,           // tournament[, show]
    EVENT_TYPE_FIND_SPONSOR,         // sponsor
    EVENT_TYPE_GET,                  // kind, a, b
    EVENT_TYPE_FIND_CUSTOMER,        // kinds...
    EVENT_TYPE_FIND_CUSTOMER_GROUP,  // extra text, kinds...
    EVENT_TYPE_FIND_INVENTION,       // research[, as a popup]
    EVENT_TYPE_FIND_ACHIEVE,         // achievement
    EVENT_TYPE_FAN_ADD,              // any, value; or triples of age, gender, value
    EVENT_TYPE_SKI,                  // equipment...
    EVENT_TYPE_OPEN_RANKUP,
    EVENT_TYPE_WALL_DOOR,  // style
    EVENT_TYPE_FIND_LIFT,  // lift model; only inside a link block
    EVENT_TYPE_LINK_START,
    EVENT_TYPE_LINK_END,
    EVENT_TYPE_FIND_AD,  // advert
    EVENT_TYPE_ADD_CONTRACT,
    EVENT_TYPE_SPONSOR_SUPPORT,  // sponsor, kind, a, b
    EVENT_TYPE_PUMPKIN_POPUP,
    EVENT_TYPE_PUMPKIN_VISIT,
    EVENT_TYPE_PUMPKIN_ITEM,  // line-up
    EVENT_TYPE_BUILD_LIFT_NUM,
    EVENT_TYPE_FIND_INVENTION_2,  // research
    EVENT_TYPE_FEVER,
    EVENT_TYPE_OPEN_DEVELOP,
    EVENT_TYPE_MULTI_FIND_INVENTION,    // research, research
    EVENT_TYPE_SPONSOR_RANDOM_SUPPORT,  // sponsor, support set
    EVENT_TYPE_PROCESS_SKILL,           // harvest
    EVENT_TYPE_MOVE_DEVELOP_CAMERA,     // column, row
    EVENT_TYPE_OPEN_SHOP_UPDATE,
    EVENT_TYPE_OPEN_NIGHT,
    EVENT_TYPE_MOVE_TO_PISTE_TYPE,  // piste type
    EVENT_TYPE_ENDING,
    EVENT_TYPE_SHOW_RANKUP,
    EVENT_TYPE_RESEARCH_ADD,
    EVENT_TYPE_FEVER_ONLY,
    EVENT_TYPE_CAPTURE,
  };

  // Commands that a link block gathers into one reward list instead of running them.
  static constexpr FixedArray<int, 6> LINK_EVENT{EVENT_TYPE_GET,       EVENT_TYPE_FIND_INVENTION,
                                                 EVENT_TYPE_SKI,       EVENT_TYPE_FIND_AD,
                                                 EVENT_TYPE_FIND_LIFT, EVENT_TYPE_WALL_DOOR};

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsOneTime() const { return oneLimit_ == 0; }
  // Whether the event has ever been started.
  bool CheckEvent() const { return exeNum_ > 0; }

  // The three ways to start an event. Each refuses a one-time event that has been started before.
  // Returns the event to queue when exe is set and, with term, its conditions hold.
  Shared<DelayEvent> ExeAutoEvent(bool exe, bool term = true);
  // Queues the event for the map screen's next event step.
  bool StartEvent(int charType = Talk::TALK_DEFAULT, int charIndex = 0,
                  const std::string& rep = "");
  // Runs the whole script now, without its delays, and pushes its windows.
  bool ExeTutorial(int charType = Talk::TALK_DEFAULT, int charIndex = 0,
                   const std::string& rep = "");
  bool ExeEvent(int charType = Talk::TALK_DEFAULT, int charIndex = 0, const std::string& rep = "") {
    return ExeTutorial(charType, charIndex, rep);
  }

  // Conditions (event_conditions.cpp, event_progress.cpp).
  static bool Term(const Script& script);
  static void AlreadyTermCount();
  // Keeps one game's progress from earning achievements in the next.
  static void ResetProgress();

  // Commands (event_commands.cpp).
  // Runs the event on to its next window; null when it waits or has finished.
  static Shared<SubForm> ExeEvent(DelayEvent& event, bool delay);
  // The reward whose kind stands at offSet + 1; empty for an unknown kind.
  static Array<int> GetScriptToGet(const Line& scr, int offSet);

  int8_t oneLimit_ = 0;
  Script termScript_;
  Script moveScript_;
  int exeNum_ = 0;  // starts, not completions

  // Texts that commands refer to by index; the row with id 0 brings them.
  static inline Array<std::string> EXT_TEXTS;

  // The player's progress as of the last AlreadyTermCount. Achievements and ranks read it too.
  static inline int alreadyRallyClearNum_ = 0;
  static inline bool alreadyRallyAllClear_ = false;
  static inline int alreadySponsorNum_ = 0;
  static inline int alreadySponsorFriendMaxNum_ = 0;
  static inline bool alreadySponsorFriendMaxAll_ = false;
  static inline bool alreadyInventionOk_ = false;
  static inline int alreadyInventionNum_ = 0;
  static inline bool alreadyInventionAll_ = false;
  static inline Array<int> alreadyAllModelNum_;
  static inline Array<int> alreadyHotelModelNum_;
  static inline Array<int> alreadyPisteModelNum_;
  static inline int alreadyMomenOldHour_ = -1;
  static inline bool alreadyMomen_ = false;  // the hour has just turned
  static inline int alreadyCustomerFindNum_ = 0;
  static inline bool alreadyCustomerFindAll_ = false;
  static inline int alreadyAchieveNum_ = 0;
  static inline bool alreadyAchieveAll_ = false;
  static inline int alreadyFoodFindNum_ = 0;
  static inline bool alreadyPumpkinOk_ = false;
  static inline int alreadyHotelAddCount_ = 0;
  static inline int alreadySpotMoveNum_ = 0;

 private:
  bool IsSpent() const { return IsOneTime() && CheckEvent(); }
  Shared<DelayEvent> Begin(int charType, int charIndex, const std::string& rep);
};

}  // namespace game
