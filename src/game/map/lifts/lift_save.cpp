// A lift line's line in the map file and its record in a save.

#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/map/files/record_io.h"
#include "game/map/lifts/lift_car.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

// The lean and the wheel's counter are not stored, so both are 0 in a loaded node until they are
// set again. LoadNode must read in this same order.
void SaveNode(OutputStream& os, const LiftNode& node) {
  StreamUtil::WriteInt(os, node.ax_);
  StreamUtil::WriteInt(os, node.ay_);
  StreamUtil::WriteInt(os, node.type_);
  StreamUtil::WriteByte(os, node.standDir_);
}

Shared<LiftNode> LoadNode(InputStream& is, const Map& map, LiftSet& line) {
  auto node = MakeShared<LiftNode>(record::ReadChip(is, map), line);
  node->type_ = StreamUtil::ReadInt(is);
  node->standDir_ = StreamUtil::ReadByte(is);
  // GetSeb has no animation for a type outside 0 to 3, so such a record must not get through.
  engine::CheckIndex(node->type_, LiftNode::TYPE_END_2 + 1);
  return node;
}

}  // namespace

Shared<LiftSet> LiftSet::UnPack(Map& map, const std::string& line) {
  auto lift = MakeShared<LiftSet>(&map);

  // Each entry is a column, a row and a stand direction.
  for (const Array<int>& entry : StringArrayStream(line).GetDoubleArray()) {
    // ChipAt throws when the entry names a cell off the map.
    const auto node = MakeShared<Node>(map.ChipAt(entry[0], entry[1]), *lift);
    node->standDir_ = static_cast<int8_t>(entry[2]);
    // Entries after the first count as towers until the whole list is read. Three entries end up
    // as start, tower, end; a single entry stays a start station.
    node->type_ = lift->node_.empty() ? Node::TYPE_START : Node::TYPE_SHAFT;
    lift->node_.push_back(node);
  }
  if (lift->node_.Length() > 1) lift->GetGetOffNode()->type_ = Node::TYPE_END;

  // Placing waits until here because a node's footprint depends on its final type.
  lift->PlaceNodes(map);
  return lift;
}

// Load reads the fields in exactly this order. The links to other lines are not part of the
// record.
void LiftSet::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, id_);
  StreamUtil::WriteInt(os, modelID_);
  record::WriteList(os, node_, [&](const auto& node) { SaveNode(os, *node); });
  record::WriteList(os, lift_, [&](const auto& car) { car->Save(os); });
  record::WriteList(os, liftRoot_, [&](const LiftRootPoint& point) {
    Lib::WriteIntArray(os, FixedArray{point.x, point.y, point.state, point.timing, point.nodeType});
  });
  StreamUtil::WriteInt(os, speedLevel_);
}

// The loop is taken as it was stored, so that the cars go on from where they are.
void LiftSet::Load(InputStream& is, Map& map) {
  id_ = StreamUtil::ReadInt(is);
  modelID_ = record::CheckRow(App().liftModelList_, StreamUtil::ReadInt(is));

  node_ = record::ReadList(is, [&] { return LoadNode(is, map, *this); });
  // The nodes need their types and the line its node list before they can take their cells.
  PlaceNodes(map);

  lift_ = record::ReadList(is, [&] {
    // The zeros are placeholders that the car's own Load overwrites.
    auto car = MakeShared<Lift>(*this, 0, 0, 0);
    car->Load(is);
    return car;
  });
  liftRoot_ = record::ReadList(is, [&] {
    const Array<int> point = Lib::ReadIntArray(is);
    return LiftRootPoint{point[0], point[1], point[2], point[3], point[4]};
  });
  speedLevel_ = record::CheckRow(SPEED_LIST, StreamUtil::ReadInt(is));

  // The cars come before the loop in the record, so their indices can be checked only once both
  // are read.
  for (const auto& car : lift_) engine::CheckIndex(car->index_, liftRoot_.size());
}

// Second stage of loading, to be run once the guests exist, since the cars hold only guest numbers
// until then.
void LiftSet::LoadFinal() {
  for (const auto& car : lift_) car->LoadFinal();
}

void LiftCar::Save(OutputStream& os) {
  StreamUtil::WriteBoolean(os, rise_);
  for (const float value : {x_, y_, vx_, vy_}) StreamUtil::WriteFloat(os, value);
  StreamUtil::WriteInt(os, index_);
  StreamUtil::WriteInt(os, dir_);

  Array<int> riders;
  for (const auto& rider : humans_) {
    // Riders without a number in the guest list are left out of the record.
    if (const int index = record::IndexOfGuest(rider.get()); index >= 0) riders.push_back(index);
  }
  record::WriteList(os, riders, [&](int index) { StreamUtil::WriteInt(os, index); });
}

void LiftCar::Load(InputStream& is) {
  rise_ = StreamUtil::ReadBoolean(is);
  for (float* value : {&x_, &y_, &vx_, &vy_}) *value = StreamUtil::ReadFloat(is);
  index_ = StreamUtil::ReadInt(is);
  dir_ = StreamUtil::ReadInt(is);
  // The numbers are parked here because the guests they stand for may not be loaded yet.
  loadFinalHumanIndex_ = record::ReadList(is, [&] { return StreamUtil::ReadInt(is); });
}

void LiftCar::LoadFinal() {
  humans_.clear();
  // The exchange empties the parked list, so a second call would leave the car without riders.
  for (const int index : std::exchange(loadFinalHumanIndex_, {})) {
    humans_.push_back(record::GuestAt(index));
  }
}

}  // namespace game
