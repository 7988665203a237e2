// The save record of a guest. One list of fields serves for writing and for reading.

#include "framework/io/stream_util.h"
#include "game/actors/actor_tools.h"
#include "game/state/player.h"

namespace game {
namespace {

// Small records are stored as int arrays.
auto Slots(Point& point) {
  // Pointers let the same list serve both ways: Writer reads through them and Reader assigns
  // through them. Their order is the order in the save.
  return FixedArray{&point.x, &point.y};
}
auto Slots(VisitRecord& visit) {
  return FixedArray{&visit.modelID, &visit.ax, &visit.ay};
}
auto Slots(Splash& splash) {
  return FixedArray{&splash.seb, &splash.x, &splash.y, &splash.frame};
}
auto Slots(MogulPoint& point) {
  return FixedArray{&point.x, &point.y, &point.seb, &point.frame, &point.curve};
}

// io is a Writer or a Reader. No names or tags go into the stream, so the order of the fields is
// the format: moving, adding or dropping one shifts everything read after it.
void Fields(auto& io, LiftInfo& lift) {
  io(lift.id_, lift.Ax_, lift.Ay_);
}

void Fields(auto& io, TrickNode& node) {
  io(node.aryX_, node.aryY_, node.trickChipModelID_, node.x_, node.y_);
  io(node.curve_, node.frame_, node.dir_, node.trickID_);
}

void Fields(auto& io, JumpEvent& jump) {
  io(jump.modelID_, jump.vx_, jump.vy_, jump.step_, jump.jumpSeb_, jump.landingSeb_);
  io(jump.frame_, jump.jumpFrame_, jump.jumpPow_, jump.jumpHeight_);
}

void Fields(auto& io, ExpMulObj& popup) {
  io(popup.oldValue_, popup.value_, popup.frame_, popup.lost_);
}

void Fields(auto& io, HumanCustomer& guest) {
  io(guest.type_, guest.modelID_, guest.equip_, guest.wearEquip_, guest.nudeFlag_, guest.inWater_);
  // The flag travels as a byte through a local. When writing, the local comes back as it was; when
  // reading, io replaces it with the saved byte, and only then is lodging_ set from it. The
  // assignment must therefore stay after the io call.
  int8_t lodging = Lib::AnswerOf(guest.lodging_);
  io(guest.groupID_, lodging, guest.reserve_, guest.bag_, guest.ticket_);
  guest.lodging_ = lodging == Lib::YES;

  io(guest.buildID_, guest.buildAx_, guest.buildAy_, guest.buildQueueIndex_, guest.buildQueueDir_);
  io(guest.visitBuildIndex_, guest.visitBuildHistory_);
  io(guest.liftInfo_, guest.liftQueueIndex_, guest.liftState_, guest.subScript_);

  // A run that is to be planned anew is planned within the same step, so it is never saved.
  if (!guest.skiNode_) guest.skiNode_.emplace();
  // skiNode_ is passed as its content, so it is stored without the presence flag that whole
  // optionals get. It must hold a value here in both directions.
  io(guest.skiAngle_, guest.skiSpeed_, guest.turnStartSpeed_, *guest.skiNode_);
  io(guest.physical_, guest.money_, guest.hungry_, guest.water_, guest.throbbing_, guest.splash_);

  io(guest.roomID_, guest.roomAx_, guest.roomAy_, guest.roomBedIndex_, guest.liftRideSpeed_);
  io(guest.food_, guest.playSkiCount_, guest.playSkiInterest_);
  io(guest.futonColor_, guest.bedRoomInterest_, guest.sleepCount_, guest.visitMonth_);

  io(guest.chipTrickNode_, guest.passingPiste_, guest.tivraFrame_, guest.tivraGetFrame_);
  io(guest.trickEndChip_, guest.jumpEvent_, guest.expMulObj_);
  io(guest.hikingCount_, guest.equipRuck_, guest.goods_, guest.rentalSeasonWinter_);
  io(guest.hikingDevelop_, guest.hikingModelID_, guest.hikingAx_, guest.hikingAy_);
  io(guest.hikingGetHarvest_);
}

// True for a record that has a Slots overload; others go through Fields, and a type with neither
// does not compile. New overloads belong with those above, where this check can find them.
template <class Record>
concept StoredAsInts = requires(Record& record) {
  Slots(record);
};

class Writer {
 public:
  explicit Writer(OutputStream& os) : os_(os) {}
  // The comma fold runs from left to right, so fields reach the stream in the order listed.
  void operator()(auto&... fields) { (Put(fields), ...); }

 private:
  // The plain overloads win over the template for exactly their own types, and the type sets the
  // stored width. Changing a field from int to int8_t therefore changes the format.
  void Put(int value) { StreamUtil::WriteInt(os_, value); }
  void Put(int8_t value) { StreamUtil::WriteByte(os_, value); }
  void Put(bool value) { StreamUtil::WriteBoolean(os_, value); }
  void Put(float value) { StreamUtil::WriteFloat(os_, value); }
  void Put(Array<int>& values) { Lib::WriteIntArray(os_, values); }
  void Put(std::optional<Array<int>>& values) { Lib::WriteNullable(os_, values); }
  void Put(CommandQueue& queue) { ScriptObjectBase::SaveCommands(os_, queue); }

  template <class Record>
  void Put(Array<Record>& records) {
    // The length goes first, because Reader must know how many records to make.
    Put(records.Length());
    for (Record& record : records) Put(record);
  }

  template <class Record>
  void Put(std::optional<Record>& record) {
    // The flag is written even for an empty optional; the record follows only if there is one.
    Put(record.has_value());
    if (record) Put(*record);
  }

  template <class Record>
  void Put(Record& record) {
    if constexpr (StoredAsInts<Record>) {
      Array<int> values;
      for (const int* field : Slots(record)) values.push_back(*field);
      Put(values);
    } else {
      Fields(*this, record);
    }
  }

  OutputStream& os_;
};

// The mirror of Writer: each Take must consume exactly what the Put for the same type produced, or
// all later fields are misread.
class Reader {
 public:
  explicit Reader(InputStream& is) : is_(is) {}
  void operator()(auto&... fields) { (Take(fields), ...); }

 private:
  void Take(int& value) { value = StreamUtil::ReadInt(is_); }
  void Take(int8_t& value) { value = StreamUtil::ReadByte(is_); }
  void Take(bool& value) { value = StreamUtil::ReadBoolean(is_); }
  void Take(float& value) { value = StreamUtil::ReadFloat(is_); }
  void Take(Array<int>& values) { values = Lib::ReadIntArray(is_); }
  void Take(std::optional<Array<int>>& values) { values = Lib::ReadNullable<int>(is_); }
  void Take(CommandQueue& queue) { ScriptObjectBase::LoadCommands(is_, queue); }

  template <class Record>
  void Take(Array<Record>& records) {
    // The count goes through CheckCount before it sizes the array. The records are then made with
    // default values and filled in place, so a Record must be constructible without arguments.
    records = Array<Record>(StreamUtil::CheckCount(is_, StreamUtil::ReadInt(is_), sizeof(Record)));
    for (Record& record : records) Take(record);
  }

  template <class Record>
  void Take(std::optional<Record>& record) {
    // Clears a record that the guest already held, so that one missing from the save ends up
    // empty.
    record.reset();
    if (StreamUtil::ReadBoolean(is_)) Take(record.emplace());
  }

  template <class Record>
  void Take(Record& record) {
    if constexpr (StoredAsInts<Record>) {
      const Array<int> values = Lib::ReadIntArray(is_);
      int index = 0;
      // The values are matched to the slots by position, so the stored array must have at least as
      // many values as the record has slots.
      for (int* field : Slots(record)) *field = values[index++];
    } else {
      Fields(*this, record);
    }
  }

  InputStream& is_;
};

}  // namespace

void HumanCustomer::Save(OutputStream& os) {
  // The base part comes first in the stream, and Load must read it first too.
  SaveBase(os);
  Writer{os}(*this);
}

void HumanCustomer::Load(InputStream& is) {
  LoadBase(is);
  Reader{is}(*this);
  // modelID_ comes from the save and is meant as an index into customerList_, so its range is
  // checked as soon as it is read.
  engine::CheckIndex(modelID_, App().customerList_.size());
}

void HumanCustomer::DeserializeFinal() {
  // The map is not among the saved fields. Methods that go through map_ have to wait until this
  // has run on a loaded guest.
  map_ = Resort().GetCurrentMap();
}

}  // namespace game
