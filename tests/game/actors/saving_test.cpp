// The save record of a guest, whole and damaged.

#include "framework/base/streams.h"
#include "game/actors/resort_test_base.h"

namespace game {
namespace {

// Writes a guest into a byte record and reads it back into a new one, to show that a whole record
// survives the round trip. Records cut short must be refused, and records with one altered byte
// must either be refused or stay small. The tests all start from a skier some thirty steps after
// its start command, so a busy command queue goes into the record.
class GuestRecord : public ResortTest {
 protected:
  static Bytes Saved(HumanCustomer& guest) {
    ByteArrayOutputStream out;
    guest.Save(out);
    return out.ToByteArray();
  }

  static Shared<HumanCustomer> Loaded(ByteView record) {
    ByteArrayInputStream in(record);
    auto guest = MakeShared<HumanCustomer>();
    guest->Load(in);
    guest->DeserializeFinal();
    return guest;
  }

  static Shared<HumanCustomer> SkierInMidRun() {
    Shared<HumanCustomer> skier = AddSkier({28, 31});
    skier->ChangeState(HumanCustomer::STATE_PLAY_SKI);
    skier->AddCommandSkiStart(0);
    Step(30);
    return skier;
  }
};

TEST_F(GuestRecord, ALoadedSkierFinishesItsRun) {
  const Bytes record = Saved(*SkierInMidRun());
  const Shared<HumanCustomer> skier = Loaded(record);
  // Saving the copy again compares all recorded fields at once.
  EXPECT_EQ(Saved(*skier), record);

  // The list still holds the original skier, so it is emptied and the copy alone plays on.
  App().humans_[HUMAN_CUSTOMER].Clear();
  App().humans_[HUMAN_CUSTOMER].Add(skier);
  EXPECT_TRUE(StepUntil([&] { return skier->GetFirstScriptID() == SCR_GET_EXP; }));
}

TEST_F(GuestRecord, OneThatEndsEarlyOrNamesNoKindOfGuestIsRefused) {
  const Shared<HumanCustomer> skier = SkierInMidRun();
  const Bytes record = Saved(*skier);
  for (size_t length = 0; length < record.size(); ++length) {
    EXPECT_THROW(Loaded(ByteView(record).first(length)), Exception) << length;
  }

  for (const int kind : {-1, App().customerList_.Length()}) {
    skier->modelID_ = kind;
    EXPECT_THROW(Loaded(Saved(*skier)), IndexOutOfRangeException);
  }
}

// An unchecked count would end in std::bad_alloc or in gigabytes of records.
TEST_F(GuestRecord, AHugeNumberAnywhereNeverAllocatesBeyondTheRecord) {
  const Bytes record = Saved(*SkierInMidRun());
  for (int at = 0; at < record.Length(); ++at) {
    Bytes damaged = record;
    // Placed in the top byte of an int this makes at least 2,130,706,432, and trying each position
    // hits that byte in either byte order.
    damaged[at] = 0x7F;
    try {
      EXPECT_LE(Saved(*Loaded(damaged)).size(), record.size() + 2 * sizeof(int)) << at;
    } catch (const Exception&) {
      // Refusing it is as good.
    }
  }
}

}  // namespace
}  // namespace game
