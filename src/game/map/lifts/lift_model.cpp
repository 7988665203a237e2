/*
 * Fills a kind of lift from a table row, then answers from those values which roof a station gets
 * and which thumbnail is drawn.
 */
#include "game/map/lifts/lift_model.h"

#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/util/string_array_stream.h"

namespace game {

// The stream hands out its values in turn, so the reads must keep the order of the columns; one
// added in between shifts all that follow. height_ is not read and keeps its default.
void LiftModel::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  mood_ = row.GetInt();
  firstFind_ = row.GetByte();
  type_ = row.GetInt();
  thumbnail_ = row.GetInt();
  seb_ = row.GetInt();
  sebU_ = row.GetInt();
  landingCoverSeb_ = row.GetInt();
  landingCoverSebU_ = row.GetInt();
  getOffCoverSeb_ = row.GetInt();
  getOffCoverSebU_ = row.GetInt();
  carryNum_ = row.GetInt();
  buildCost_ = row.GetInt();
  buildRunningCost_ = row.GetInt();
  explain_ = row.GetString();
}

int LiftModel::GetCoverSeb(bool endStation, bool reverse) const {
  if (endStation) return reverse ? getOffCoverSebU_ : getOffCoverSeb_;
  return reverse ? landingCoverSebU_ : landingCoverSeb_;
}

void LiftModel::Draw(Graphics& g, float x, float y) const {
  g.DrawImage(App().resThumbnail_->img[thumbnail_], x, y);
}

}  // namespace game
