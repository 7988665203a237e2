// A building's line in the map file and its record in a save.

#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/map/buildings/building.h"
#include "game/map/files/map_file.h"
#include "game/map/files/record_io.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

using IntTable = Array<Array<int>>;

// The record tells a list that a building does not have from an empty one.
void WriteInts(OutputStream& os, const Array<int>& list, bool exists) {
  // When `exists` is false a null array is written, even if the list holds something.
  exists ? Lib::WriteIntArray(os, list) : Lib::WriteNullArray(os);
}

void WriteTable(OutputStream& os, const IntTable& table, bool exists) {
  exists ? Lib::WriteIntDoubleArray(os, table) : Lib::WriteNullArray(os);
}

// A flag goes first and the list follows only if it is set, which is how LoadObject knows whether
// there is more to read.
template <class Object>
void SaveObject(OutputStream& os, const Array<Shared<Object>>& list, bool exists) {
  StreamUtil::WriteBoolean(os, exists);
  if (exists) record::WriteList(os, list, [&](const auto& object) { object->Save(os); });
}

// For fittings that only some buildings have: an empty list costs just the flag.
template <class Object>
void SaveObject(OutputStream& os, const Array<Shared<Object>>& list) {
  SaveObject(os, list, !list.empty());
}

// The parent is passed to the constructor because the record does not hold it. Without a list in
// the record, the building's own list is left as it was.
template <class Object>
void LoadObject(InputStream& is, Building& parent, Array<Shared<Object>>& list) {
  if (!StreamUtil::ReadBoolean(is)) return;

  list = record::ReadList(is, [&] {
    auto object = MakeShared<Object>(parent);
    object->Load(is);
    return object;
  });
}

// The food table may have grown since the save was written.
Array<int> ReadFoodFigures(InputStream& is) {
  Lib::Nullable<int> figures = Lib::ReadNullable<int>(is);
  if (!figures) return {};

  // The list is only ever lengthened. With 10 figures saved and 12 foods in the table, the last
  // two start at 0; a list that is missing altogether stays empty.
  figures->resize(std::max(figures->size(), App().foodList_.size()));
  return std::move(*figures);
}

// Guests are saved as indexes, since the building only refers to them. LoadFinal turns the indexes
// back into guests.
Array<int> GetVisitorIndexes(const Building& building) {
  Array<int> indexes;
  for (const auto& guest : building.visitHuman_)
    indexes.push_back(record::IndexOfGuest(guest.get()));
  return indexes;
}

// Load takes the columns by position, so their order here must stay the same.
IntTable GetLockerRows(const Building& building) {
  IntTable rows;
  for (const auto& locker : building.locker_) {
    rows.push_back({locker.bag, locker.free ? 1 : 0, locker.doorFrame});
  }
  return rows;
}

IntTable GetHarvestRows(const Building& building) {
  IntTable rows;
  for (const auto& timer : building.harvestTime_) {
    rows.push_back({timer.harvestID, timer.hours, timer.units});
  }
  return rows;
}

}  // namespace

// The order of the reads is the order of the fields in the line. `entrance` matters only if the
// building is of the entrance type, and then becomes the resort's door state.
void Building::UnPack(Map& map, const std::string& line, int entrance) {
  StringArrayStream fields(line);
  const Point cell = UnpackMapPosition(fields.GetInt());
  const int modelID = fields.GetInt();
  const int frame = fields.GetInt();
  const int8_t dir = fields.GetByte();

  const auto building =
      MakeShared<Building>(map.ChipAt(cell.x, cell.y), modelID, frame, dir, 1, -1);
  if (building->GetModel()->type_ == ChipModel::TYPE_ENTRANCE) {
    Resort().state_[Player::STATE_DOOR] = entrance;
  }
  building->SetArea(map);
}

// Nothing in the record names its fields, so a change in order or width here needs the same change
// in Load.
void Building::Save(OutputStream& os) const {
  const bool inHotel = GetModel()->type_ == ChipModel::TYPE_HOTEL_BUILD;

  StreamUtil::WriteInt(os, ax_);
  StreamUtil::WriteInt(os, ay_);
  StreamUtil::WriteInt(os, modelID_);
  StreamUtil::WriteByte(os, reverse_);
  StreamUtil::WriteInt(os, fixFrame_);
  StreamUtil::WriteByte(os, dir_);
  StreamUtil::WriteInt(os, exDir_);
  StreamUtil::WriteInt(os, frame_);
  StreamUtil::WriteByte(os, build_);
  StreamUtil::WriteInt(os, buildTime_);
  StreamUtil::WriteInt(os, lampColor_);

  WriteInts(os, GetVisitorIndexes(*this), !visitHuman_.empty());
  WriteInts(os, bedRoomBag_, inHotel);
  WriteTable(os, GetLockerRows(*this), inHotel);
  WriteTable(os, guestNum_, !guestNum_.empty());
  WriteTable(os, GetHarvestRows(*this), !harvestTime_.empty());

  SaveObject(os, clerks_, inHotel);
  SaveObject(os, animals_, true);
  SaveObject(os, running_);
  // The instructor is saved as an index too, as the object is shared with the list of humans.
  StreamUtil::WriteInt(os, record::IndexOfGuest(instructor_.get()));
  SaveObject(os, chairs_);

  StreamUtil::WriteLong(os, monthlyProfit_);
  StreamUtil::WriteLong(os, monthlyCost_);
  for (const Array<int>* figures : {&foodProfit_, &foodCost_, &foodStock_}) {
    WriteInts(os, *figures, !figures->empty());
  }

  SaveObject(os, shooting_);
  SaveObject(os, esteBed_);
}

// Restores what the building holds itself. Links to guests are only noted as indexes, and
// LoadFinal must be called afterwards to resolve them.
void Building::Load(InputStream& is, Map& map) {
  // Reads the pair that Save writes as ax_ and ay_ and gives the building its chip before the rest
  // is filled in.
  SetAnchor(&record::ReadChip(is, map));
  modelID_ = record::CheckRow(App().chipModelList_, StreamUtil::ReadInt(is));
  reverse_ = StreamUtil::ReadByte(is);
  fixFrame_ = StreamUtil::ReadInt(is);
  dir_ = StreamUtil::ReadByte(is);
  exDir_ = StreamUtil::ReadInt(is);
  frame_ = StreamUtil::ReadInt(is);
  build_ = StreamUtil::ReadByte(is);
  buildTime_ = StreamUtil::ReadInt(is);
  lampColor_ = StreamUtil::ReadInt(is);

  // Kept aside as numbers until LoadFinal can look up the guests.
  visitHumanFinal_ = Lib::ReadIntArray(is);
  bedRoomBag_ = Lib::ReadIntList(is);
  for (const Array<int>& row : Lib::ReadIntDoubleArray(is)) {
    locker_.push_back({row[0], row[1] != 0, row[2]});
  }
  guestNum_ = Lib::ReadIntDoubleArray(is);
  for (const Array<int>& row : Lib::ReadIntDoubleArray(is)) {
    harvestTime_.push_back({record::CheckRow(App().harvestList_, row[0]), row[1], row[2]});
  }

  LoadObject(is, *this, clerks_);
  LoadObject(is, *this, animals_);
  LoadObject(is, *this, running_);
  instructorFinal_ = StreamUtil::ReadInt(is);
  LoadObject(is, *this, chairs_);

  monthlyProfit_ = StreamUtil::ReadLong(is);
  monthlyCost_ = StreamUtil::ReadLong(is);
  for (Array<int>* figures : {&foodProfit_, &foodCost_, &foodStock_}) {
    *figures = ReadFoodFigures(is);
  }

  LoadObject(is, *this, shooting_);
  LoadObject(is, *this, esteBed_);
  // Left to the end, when the model, the direction and the contents have been read.
  SetArea(map);
}

// Must run once the guests can be found by index. The exchanges clear the noted indexes, so a
// second call adds no guest twice.
void Building::LoadFinal() {
  for (const int index : std::exchange(visitHumanFinal_, {})) {
    // A negative index becomes a null entry instead of being skipped, so the entries after it keep
    // their positions.
    visitHuman_.push_back(index >= 0 ? record::GuestAt(index) : nullptr);
  }

  if (instructorFinal_ != -1) {
    instructor_ = record::GuestAt(std::exchange(instructorFinal_, -1));
    // The link back to the school is set here as in HireInstructor, so that both sides point to
    // each other again.
    instructor_->school_ = this;
  }
}

}  // namespace game
