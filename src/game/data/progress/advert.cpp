/*
 * Keeps the campaigns' table data and run counts, and decides by chance whether a campaign brings
 * a guest. The chance grows with the fans already won among the groups it targets, which are read
 * from the player's state.
 */
#include "game/data/progress/advert.h"

#include "framework/io/stream_util.h"
#include "game/core/app_data.h"
#include "game/ids/interface/window.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {

void Advert::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  weather_ = row.GetInt();
  iconU_ = row.GetInt();
  iconV_ = row.GetInt();
  firstFind_ = row.GetByte();
  cost_ = row.GetInt();
  effect_ = row.GetInt();
  effectMax_ = row.GetInt();
  age_ = row.GetDoubleArray();
  talk_ = row.GetInt();
  event_ = row.GetDoubleArray();
}

void Advert::NewGame() {
  StartWithFind(firstFind_);
  exeNum_ = 0;
}

void Advert::Save(OutputStream& os) const {
  BaseData::Save(os);
  StreamUtil::WriteInt(os, exeNum_);
}

void Advert::Load(InputStream& is) {
  BaseData::Load(is);
  exeNum_ = StreamUtil::ReadInt(is);
}

bool Advert::IsWeatherUp() const {
  return Resort().weather_ == weather_;
}

bool Advert::AddFan() const {
  const Array<Array<int>>& fans = Resort().fan_;

  int reached = 0;
  int reachable = 0;
  for (int age = 0; age < fans.Length(); age++) {
    for (int gender = 0; gender < fans[age].Length(); gender++) {
      if (age_[age][gender] <= 0) continue;

      // Each group counts up to effectMax_ at most, so a crowded one cannot make up for an empty
      // one. With a limit of 100, groups of 150 and 20 give 120 of 200, or 60 percent, and a
      // chance of about 30.
      reached += std::min(fans[age][gender], effectMax_);
      reachable += effectMax_;
    }
  }
  // At best, every other hour.
  return Lib::Random(101) < Lib::GetRatio(reached, reachable) / 2;
}

void Advert::Draw(Graphics& g, float x, float y) const {
  Lib::DrawSebUV(g, *App().resWindow_, RESWINDOW_SEB_ADVERT_ICON, x, y, iconU_, iconV_);
}

}  // namespace game
