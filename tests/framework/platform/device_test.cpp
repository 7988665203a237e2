/*
 * Checks how the platform calls reach an installed device: from a worker by way of the UI thread,
 * by polling for background work, and not at all in editor mode. The sandbox's device records
 * calls and answers from plain fields, so a test sets those fields, calls the static plugin
 * functions and compares what comes back. Notification values go one step further and are read
 * again by a second manager, which has to find them stored.
 */
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/system/clock.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/platform/ads/ads.h"
#include "framework/platform/device/app_plugin.h"
#include "framework/platform/device/java_plugin.h"
#include "framework/platform/device/string_list.h"
#include "framework/platform/service/notify_manager.h"
#include "framework/platform/service/orvo_base.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

using testing::ElementsAre, testing::IsEmpty;

class Device : public testing::Test, protected support::Sandbox {};

TEST(StringList, KeepsNoneEmptyAndSeparatorsApart) {
  // A missing item packs to nothing between two commas, an empty one to a pair of quotes, so both
  // come back as they were. Comma, ampersand, at sign and backslash each gain a backslash.
  const native::StringUtil::Items items{"a,b&@\\", std::nullopt, "", "雪"};
  const std::string packed = native::StringUtil::Pack(items);
  EXPECT_EQ(packed, R"("a\,b\&\@\\",,"","雪")");
  EXPECT_EQ(native::StringUtil::GetStrArray(packed), items);
}

TEST_F(Device, AWorkerGetsItsAnswersThroughTheUiThread) {
  // Only the first equals sign of a pair divides it, so " b =2=3" answers "2=3" for "b", with the
  // blanks around the name dropped. "c" has no equals sign and counts as absent.
  device.referrer = "a=1& b =2=3&c";
  device.typedTexts = {"a,b"};
  RunOnWorker([] {
    EXPECT_EQ(OrvoPlugin::GetInstallReferrer("b"), "2=3");
    EXPECT_EQ(OrvoPlugin::GetInstallReferrer("c"), std::nullopt);
    EXPECT_EQ(OrvoPlugin::SaveToSd("shot_{date}.png", {}), "shot_20231114-221320.png");
    EXPECT_THAT(OrvoPlugin::ShowFepPanel({.positive = "OK"}), ElementsAre("OK", "a,b"));
    EXPECT_THAT(OrvoPlugin::GetPreferenceKeys(), IsEmpty());
  });
}

TEST_F(Device, AnAnswerIsKeptOnceGivenAndThenCostsAWorkerNoWait) {
  struct FailingFirst : support::RecordingDevice {
    int GetSystemBarHeight() override {
      // The first call throws and brings `failures` to 0, the second answers. An exception must
      // not be kept as the answer.
      if (failures-- > 0) throw IOException("no bar yet");
      return height;
    }
    int failures = 1;
    int height = 24;
  };
  {
    FailingFirst failing;
    EXPECT_THROW(OrvoPlugin::GetSystemBarHeight(), IOException);
    EXPECT_EQ(OrvoPlugin::GetSystemBarHeight(), 24);
    // A device asked again would now say 48, so the 24 below can only be the kept answer.
    failing.height = 48;

    // The UI thread runs no work meanwhile.
    const auto answer = std::make_shared<std::atomic<int>>(-1);
    // The worker shares ownership of the atomic, so it can still write there if the wait has timed
    // out and the test has moved on.
    JThread([answer] { *answer = OrvoPlugin::GetSystemBarHeight(); }).Start();
    EXPECT_TRUE(engine::Clock::WaitUntil([&] { return *answer >= 0; }, 1'000'000));
    EXPECT_EQ(*answer, 24);
  }
  // `failing` went out of scope with the block, so the sandbox's own device has to take its place
  // again.
  DevicePlugin::Install(&device);
}

TEST_F(Device, TheEditorGivesFixedAnswersAndKeepsPicturesInItsOwnFolder) {
  Config::ZUNO_EDITOR = true;
  OrvoPlugin::PutPreference("key", Bytes{1});
  // The picture is saved only if the preference is missing, because of the short circuit. SaveToSd
  // answers false here although it writes the file that the listing below finds.
  EXPECT_FALSE(OrvoPlugin::GetPreference("key") || OrvoPlugin::SaveToSd("png", Bytes{1}));
  EXPECT_FALSE(AdMobPlugin::CreateAdMobView(0, "unit"));
  EXPECT_EQ(OrvoPlugin::GetReleaseNumber(), "5.0");
  EXPECT_EQ(JavaPlugin::GetDefaultTimeZone(), "Asia/Tokyo");

  EXPECT_THAT(engine::files::List(folder.Path() + "/sd"), ElementsAre("20231115-071320.png"));
  EXPECT_THAT(device.calls, IsEmpty());
}

TEST_F(Device, ABackgroundCallIsPolledUntilItHasFinished) {
  struct Worker : DeviceWorker {
    // Three probes take the count to 2, 1 and 0, and the third says that the work is over. The
    // result "0" thus proves that polling stopped right there; one more probe would give "-1".
    bool IsRunning() override { return --probesLeft > 0; }
    std::optional<std::string> GetResult() override { return std::to_string(probesLeft); }
    int probesLeft = 3;
  };
  EXPECT_EQ(AsyncThread::CallStatic(
                [](DevicePlugin&) -> Shared<DeviceWorker> { return MakeShared<Worker>(); }),
            "0");
  EXPECT_THAT(AppPlugin::LaunchBonusFlow("data", 1), IsEmpty());
}

TEST_F(Device, NotificationValuesAreCollectedOnceStartedAndSurviveARestart) {
  device.notificationData = {"a", "b", "c", "d"};
  NotifyManager notifications;
  notifications.UpdateValues();
  EXPECT_EQ(notifications.GetValuesNum(), 0);

  OrvoBase& client = OrvoBase::GetInstance();
  client.Init(1, "", "", {}, OrvoBase::NETWORK_OPTIONAL);
  client.Start();
  notifications.UpdateValues();
  // The indexes mean positions before the removal, and the repeated 2 and the 99 beyond the end do
  // no harm. Of a, b, c, d this leaves b and d.
  notifications.RemoveValues({2, 0, 2, 99});

  const NotifyManager restarted;
  EXPECT_EQ(restarted.GetValue(1), "d");
  EXPECT_EQ(restarted.GetValue(2), std::nullopt);
  EXPECT_THAT(device.notificationData, IsEmpty());
}

}  // namespace
}  // namespace orvo
