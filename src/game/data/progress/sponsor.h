#pragma once

#include "game/data/base_data.h"

namespace orvo {
class FormBase;
}

namespace game {

class Customer;
class RallyItem;
class Ski;

// A firm that can sponsor the resort. While a contract runs, guests and their use of the firm's
// facilities and equipment build a friendship that unlocks research and events.
class Sponsor : public BaseData {
 public:
  enum SampleKind { SAMPLE_SKI, SAMPLE_ITEM, SAMPLE_HARVEST };
  enum ChipEffect { EFFECT_POPULAR, EFFECT_FEE };
  static constexpr int NO_CONTRACT = -1;

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  // The sponsor at an index, or null for a negative one.
  static Ptr<Sponsor> Find(int sponsorID);

  bool IsContract() const { return startMonth_ != NO_CONTRACT; }
  void Contract();
  // The hourly growth of the friendship; research that it unlocks is announced over form.
  void OneHourProcess(FormBase& form);
  int GetContractPeriodRatio() const;
  // With longWard the odd hours follow the months.
  std::string GetRemainingPeriod(bool longWard) const;

  int FriendshipMax() const;
  int GetFriendPointRatio() const;
  bool IsFriendPointMax() const { return GetFriendPointRatio() >= 100; }
  void AddFriendPoint(int point);
  Customer& GetCustomer() const;

  void Draw(Graphics& g, float x, float y, bool left) const;
  void DrawIconChar(Graphics& g, float x, float y) const;
  void DrawMater(Graphics& g, int x, int y) const;

  int iconU_ = 0;
  int iconV_ = 0;
  std::string name_;
  std::string shortNameA_;  // for sentences
  std::string shortNameB_;  // for labels; may be empty
  int8_t firstFind_ = 1;
  int eventChar_ = 0;
  int eventCustomer_ = 0;
  int donations_ = 0;
  int contractPeriod_ = 0;  // months
  int evaluationMax_ = 0;
  int friendshipMaxDef_ = 0;
  Array<int> builds_;            // facility models whose visits count
  Array<Array<int>> invention_;  // {friendship percent, research}
  Array<Array<int>> event_;      // {friendship percent, event}
  Array<Array<int>> sample_;     // {SAMPLE_SKI, ids...} or {kind, index, count}
  int contractTalk_ = 0;
  std::string explain_;
  int chipEffectType_ = -1;           // the hotel type that a contract boosts
  Array<Array<int>> chipEffect_;      // {ChipEffect, amount}
  Array<Array<int>> harvest_;         // {friendship percent, harvest, amount}
  Array<Array<int>> rallyItems_;      // {SAMPLE_SKI or SAMPLE_ITEM, index}
  Array<Array<Array<int>>> support_;  // sets of rewards, each {kind, a, b}

  Array<Ptr<Ski>> skiList_;
  Array<Ptr<RallyItem>> rallyItem_;

  int startMonth_ = NO_CONTRACT;  // game hours left; 0 until the settlement has been shown
  int evaluation_ = 0;
  int friendship_ = 0;
  int oldFriendship_ = 0;
  Array<int8_t> inventionOk_;  // 1 while the entry of invention_ is still to come
  Array<int8_t> eventOk_;      // the same for event_
  int contractGuestNum_ = 0;
  int contractBuildVisit_ = 0;
};

}  // namespace game
