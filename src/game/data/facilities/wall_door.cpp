/*
 * Loads the door and wall styles and lists the found ones of a given type.
 */
#include "game/data/facilities/wall_door.h"

#include "game/core/app_data.h"
#include "game/util/string_array_stream.h"

namespace game {

void WallDoor::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  firstFind_ = row.GetByte();
  type_ = row.GetInt();
  door_ = row.GetDoubleArray();
  wall_ = row.GetIntArray();

  // The -1 test lets the first matching row win, so table order decides. It must come after the
  // type and firstFind_ columns are read.
  if (DOOR_ID == -1 && type_ == TYPE_DOOR && firstFind_ == 0) DOOR_ID = id_;
}

void WallDoor::NewGame() {
  StartWithFind(firstFind_);
}

Array<Ptr<WallDoor>> WallDoor::GetList(int type) {
  Array<Ptr<WallDoor>> styles;
  for (const auto& style : App().wallDoorList_) {
    if (style->type_ == type && style->IsFound()) styles.push_back(style);
  }
  return styles;
}

}  // namespace game
