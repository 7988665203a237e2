/*
 * Checks what the install bonus sends, saves and books. The request is read back field by field,
 * the save passes through Write into a second manager, and one bonus item is given both to
 * MyInstall and to the InstallManager it builds on, because the two treat it differently. Init
 * gives a manager its starting values before it is used.
 */
#include "framework/base/config.h"
#include "framework/io/property.h"
#include "framework/io/stream_util.h"
#include "framework/platform/device/orvo_plugin.h"
#include "game/online/install/ib_helper.h"
#include "game/online/install/install_manager.h"
#include "online_test.h"

namespace game {
namespace {

using testing::ElementsAre, testing::Field;

class InstallBonus : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    manager.Init();
  }

  // A block that was not written comes back empty, so a comparison fails instead of reading a
  // missing value.
  static Bytes Block(const Bytes& written, int index) {
    Property tree;
    tree.Load(written);
    return tree.bins[index].value_or(Bytes());
  }

  MyInstall manager;
};

TEST_F(InstallBonus, TheRequestDescribesThisGameAndWhatItHasReceived) {
  manager.installList_ = {{.gid_ = 7, .gottenTime_ = 1234}};
  // The fields carry no names, so order and width must match WriteSendData exactly; one wrong type
  // shifts everything after it. The last check makes sure that nothing follows.
  ByteArrayInputStream is(manager.WriteSendData());

  EXPECT_EQ(StreamUtil::ReadInt(is), Config::PID);
  EXPECT_EQ(StreamUtil::ReadString(is), OrvoPlugin::GetPackageName());
  EXPECT_EQ(StreamUtil::ReadByte(is), InstallManager::YES);  // a table of rates follows
  EXPECT_EQ(StreamUtil::ReadArray<Array<int>>(is), Array<Array<int>>{{25}});
  EXPECT_EQ(StreamUtil::ReadString(is), "输入奖励的名称");
  EXPECT_EQ(StreamUtil::ReadByte(is), InstallManager::NO);  // nothing received today
  EXPECT_EQ(StreamUtil::ReadLong(is), 0);
  EXPECT_EQ(StreamUtil::ReadInt(is), InstallManager::LAYOUT_ORVO_POINT_TASTE);
  EXPECT_EQ(StreamUtil::ReadByte(is), InstallManager::NO);
  EXPECT_EQ(StreamUtil::ReadInt(is), InstallManager::STATE_NONE);
  EXPECT_EQ(StreamUtil::ReadInt(is), 100);
  EXPECT_EQ(StreamUtil::ReadShort(is), 1);
  EXPECT_EQ(StreamUtil::ReadInt(is), 7);
  EXPECT_EQ(StreamUtil::ReadLong(is), 1234);
  EXPECT_EQ(StreamUtil::ReadInt(is), 0);  // no states of other games
  EXPECT_EQ(is.Available(), 0);
}

TEST_F(InstallBonus, TheSystemSaveKeepsWhatWasReceived) {
  const Bytes fresh = manager.Write();
  // Compared byte by byte, so a changed layout fails even where Write and Load still agree with
  // each other.
  EXPECT_EQ(Block(fresh, 0), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
  EXPECT_EQ(Block(fresh, 1), Bytes({0, 0, 0, 0}));

  manager.lastReceivedTimeMillis_ = 1'700'000'000'000;
  manager.state_ = InstallManager::STATE_RECEIVE;
  manager.installList_ = {{.gid_ = 3, .gottenTime_ = 99}};
  manager.gameAppliStateList_ = {{.gid_ = 4, .flag_ = 1}};
  // Without Init, so that what is checked below comes from the written bytes.
  MyInstall loaded;
  loaded.Load(manager.Write());
  EXPECT_EQ(loaded.lastReceivedTimeMillis_, 1'700'000'000'000);
  EXPECT_EQ(loaded.state_, InstallManager::STATE_RECEIVE);
  EXPECT_THAT(loaded.installList_,
              ElementsAre(Field(&InstallManager::InstallDataInfo::gottenTime_, 99)));
  EXPECT_THAT(loaded.gameAppliStateList_,
              ElementsAre(Field(&InstallManager::GameAppliState::flag_, 1)));

  // An empty block leaves what the start gave.
  MyInstall empty;
  empty.Init();
  empty.Load({});
  EXPECT_EQ(empty.state_, InstallManager::STATE_NONE);
  EXPECT_EQ(empty.hasReceivedToday_, InstallManager::NO);
}

// This game takes every bonus and books nothing; the manager it builds on clamps and books.
TEST_F(InstallBonus, ABonusIsClampedAndBookedOnlyByTheBaseManager) {
  BonusItem item{.bonusValue_ = 250,
                 .receivedTimeMillis_ = 500,
                 .state_ = InstallManager::STATE_RECEIVE,
                 .installDataGid_ = 9,
                 .gameAppliStateList_ = {{.gid_ = 9, .flag_ = 1}}};
  // MyInstall goes first, because the base manager changes the item itself: its 250 becomes 100.
  EXPECT_TRUE(manager.ExecuteApplyBonus(item));
  EXPECT_EQ(item.bonusValue_, 250);
  EXPECT_TRUE(manager.installList_.empty());

  InstallManager base;
  base.Init();
  EXPECT_TRUE(base.ExecuteApplyBonus(item));
  EXPECT_EQ(item.bonusValue_, 100);
  EXPECT_EQ(base.state_, InstallManager::STATE_RECEIVE);
  EXPECT_EQ(base.lastReceivedTimeMillis_, 500);
  EXPECT_EQ(base.gameAppliStateList_.Length(), 1);

  // A later bonus of the same game moves its time, and an earlier one keeps the latest.
  item.receivedTimeMillis_ = 300;
  item.state_ = InstallManager::STATE_PROVISION;
  base.Provisioning(item);
  EXPECT_EQ(base.state_, InstallManager::STATE_RECEIVE);
  // The time of the manager stays at the later of 500 and 300, while the single entry of the game
  // carries 300.
  EXPECT_EQ(base.lastReceivedTimeMillis_, 500);
  EXPECT_THAT(base.installList_,
              ElementsAre(Field(&InstallManager::InstallDataInfo::gottenTime_, 300)));

  item.state_ = InstallManager::STATE_NONE;
  base.Provisioning(item);
  // STATE_PROVISION left the received state in place, but STATE_NONE replaces it.
  EXPECT_EQ(base.state_, InstallManager::STATE_NONE);
}

}  // namespace
}  // namespace game
