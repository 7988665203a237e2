// The small records that the resort state keeps in its lists.
#pragma once

#include "game/state/get.h"

namespace game {

// The figures of one ski season.
struct SeasonInfo {
  // `type` is a Ranking::TYPE_*; any other answers 0.
  int64_t GetValue(int type) const;
  int GetRanking(int type) const;

  void Save(OutputStream& os) const;
  void Load(InputStream& is);

  int64_t moneyProfit_ = 0;
  int64_t moneyCost_ = 0;  // not positive
  int popular_ = 0;
  int mood_ = 0;
  int guest_ = 0;

  // Places among the rivals, from 0; -1 until the season has ended.
  int rankMoney_ = -1;
  int rankPopular_ = -1;
  int rankMood_ = -1;
};

// A guest who is on the way.
struct CustomerReservation {
  int modelID;  // customer kind
  int ax;       // where the guest enters the map
  int ay;
  int groupID;  // -1 for none
  int wait;     // logic steps
  bool lodging;
};

// A box that slides in at the top right. `id` is the achievement, sponsor or menu it tells of.
struct Notice {
  int id = 0;
  int step = 0;
  int frame = 0;
};

struct SponsorSupport {
  Notice notice;
  Reward reward;  // granted when the notice ends
};

struct MonthlyReport {
  Notice notice;
  int64_t profit = 0;
  int oldGuest = 0;
  int guest = 0;
  int cost = 0;
};

// An effect sprite that plays once on the map.
struct OneShotEffect {
  int kind;
  int seb;
  int x;
  int y;
  int frame = 0;
};

// An icon that springs out of a fallen guest. Places and speeds are in hundredths of a pixel.
struct FallDownParticle {
  int param = 0;  // 0 skill, 1 strength, 2 charm
  int sizeClass = 0;
  int amount = 0;
  int delay = 0;
  int x = 0;
  int height = 0;  // negative above the ground
  int y = 0;
  int speedX = 0;
  int speedHeight = 0;
  int speedY = 0;
  int airSteps = 0;  // since the last bounce
  int life = 0;
  int lifeMax = 0;
};

}  // namespace game
