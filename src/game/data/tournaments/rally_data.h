#pragma once

#include "game/data/base_data.h"

namespace game {

class Customer;

// A ski tournament and the player's record in it.
class RallyData : public BaseData {
 public:
  enum Genre { GENRE_FREE = -1, GENRE_SKI, GENRE_BORD, GENRE_SLED, GENRE_MOBIL };
  enum Age { AGE_FREE = -1, AGE_CHILD, AGE_ADULT, AGE_MIDDLE, AGE_AGED };
  enum Gender { GENDER_FREE = -1, GENDER_MAN, GENDER_WOMAN };

  static constexpr int DIFFICULT_MAX = 75;
  static constexpr int COLD_DAMAGE_RATE = 10;
  static constexpr int COLD_DAMAGE_MAX = 100;

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsWin() const { return clearNum_ > 0; }
  bool IsRepeatable() const { return infinite_ != 1; }
  bool IsLineup() const;
  bool CheckRank() const;

  int GetDifficult() const;
  // A grade from "D-" to "S++".
  std::string GetDifficultText() const;
  int GetMeterLength() const;
  std::string GetMeter() const;
  // Race position units to metres.
  static int64_t GetMaterLength(int64_t len);
  int GetWeatherLv() const;
  int GetColdDamage(int coldGuard) const;
  bool IsNight() const { return weather_ > 9; }

  // rank 0 is first place.
  int GetResultPrize(int rank) const;
  // Tells the player the result and pays it.
  void ExeResultEvent(int rank) const;
  // The prize money and the goods for taking part, without the telling.
  void PayResult(int rank) const;

  // The guest kinds that may enter; with sort, the strongest first.
  Array<Ptr<Customer>> GetEntrant(bool sort) const;
  bool CheckEntry() const;
  // The entry limits, each in red when the player cannot meet it.
  std::string GetLimit() const;

  std::string name_;
  int rank_ = -1;  // the resort's rank must be above this
  std::string sponsorName_;
  std::string comment_;
  int8_t infinite_ = 0;
  int genre_ = GENRE_FREE;
  int age_ = AGE_FREE;
  int gender_ = GENDER_FREE;
  int difficult_ = 0;
  Array<int> entry_;  // RallyEntry rows that the rivals are drawn from
  int weather_ = 0;
  int length_ = 0;
  int courseRough_ = 0;
  int courseMiniJump_ = 0;
  int courseBigJump_ = 0;
  int layoutStart_ = 0;
  int8_t layoutSignboard_ = 0;
  int8_t layoutNet_ = 0;
  int8_t layoutFlag_ = 0;
  int ceremonyTrophy_ = 0;
  int ceremonyBack_ = 0;
  int ceremonyPodium_ = 0;
  int ceremonyAudience_ = 0;
  int resultPrize_ = 0;
  Array<int> prizeForParticipation_;  // {harvest id, count}

  int clearNum_ = 0;        // wins
  int8_t entrantWait_ = 1;  // 0: already entered this month
  // The best time and who set it; -1 until there is one.
  int64_t clearTime_ = -1;
  int clearCustomer_ = -1;
  int clearStyle_ = -1;
  int bestRank_ = -1;
};

}  // namespace game
