/*
 * Checks calendar, locale, threads, array copies, log and configuration, largely on a sandbox that
 * supplies the device and the time. Much of this is global state, such as the preferences, Config,
 * Settings and the log's target. Tests therefore set what they need first, and those that redirect
 * the log or fill Settings put these back themselves.
 */
#include <gmock/gmock.h>

#include "engine/system/debug_log.h"
#include "engine/system/preferences.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/base/text/jlocale.h"
#include "framework/base/time/calendar.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

class Runtime : public testing::Test, protected support::Sandbox {};

// The expected dates are those of date(1).
TEST_F(Runtime, ACalendarShowsStandardTimeAndCarriesOverflow) {
  device.timeZone = "Asia/Tokyo";
  JCalendar calendar;
  // The sandbox's clock stands at 22:13:20 UTC on the 14th, nine hours behind Tokyo.
  EXPECT_EQ(calendar.Stamp("-"), "20231115-071320");
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_YEAR), 319);
  EXPECT_EQ(calendar.Get(JCalendar::DAY_OF_WEEK), 4);

  // Day 92 counted from 1 November runs through 30 and 31 days and ends on 31 January.
  calendar.Set(JCalendar::DAY_OF_MONTH, 31 + 30 + 31);
  EXPECT_EQ(calendar.Stamp("-"), "20240131-071320");
  // Months count from 0, so this is February, and the 31st is held to the 29th. The minute borrows
  // from the hour instead: -1 gives 06:59.
  calendar.Set(JCalendar::MONTH, 1);
  calendar.Set(JCalendar::MINUTE, -1);
  EXPECT_EQ(calendar.Stamp("-"), "20240229-065920");

  EXPECT_THROW(calendar.Set(3, 0), NotSupportedException);
  EXPECT_THROW(calendar.Set(JCalendar::YEAR, 10000), ArgumentOutOfRangeException);
  calendar.SetTimeZone(JTimeZone("America/New_York"));
  // The same instant, 14 hours earlier on the clock; the two refused calls changed nothing.
  EXPECT_EQ(calendar.Stamp("-"), "20240228-165920");
}

TEST_F(Runtime, APreferenceOverridesTheDevicesLocale) {
  engine::Preferences::SetString("LANGUAGE_EMULATION", "zh-CN");
  EXPECT_EQ(JLocale::GetDefault(), JLocale::CHINA);
}

TEST_F(Runtime, AThreadKnowsItsOwnHandleAndStartsOnce) {
  JThread thread, seen;
  thread = JThread([&] { seen = JThread::CurrentThread(); });
  thread.Start();
  Pass(1);

  EXPECT_EQ(seen, thread);
  EXPECT_FALSE(JThread::IsCurrentThread(thread));
  EXPECT_THROW(thread.Start(), InvalidOperationException);

  EXPECT_EQ(JThread::CurrentThread(), JThread::CurrentThread());
  EXPECT_NE(JThread::CurrentThread(), JThread());
  EXPECT_FALSE(JThread::IsCurrentThread(JThread()));
  // An empty handle starts nothing and is no error, unlike a handle built from an empty task.
  EXPECT_NO_THROW(JThread().Start());
  EXPECT_THROW(JThread(std::shared_ptr<JRunnable>()), NullReferenceException);
  EXPECT_THROW(JThread(std::function<void()>()), NullReferenceException);
}

TEST(JSystem, ArraycopyMayOverlapAndCopiesNothingWhenARangeDoesNotFit) {
  Array<int> numbers{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  JSystem::Arraycopy(numbers, 0, numbers, 1, 9);
  // Overlapping ranges behave as if copied through a buffer; a plain forward loop would fill the
  // array with 0.
  EXPECT_THAT(numbers, testing::ElementsAre(0, 0, 1, 2, 3, 4, 5, 6, 7, 8));
  JSystem::Arraycopy(numbers, 2, numbers, 0, 8);
  EXPECT_THAT(numbers, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 7, 8));

  Array<int64_t> wide(3);
  EXPECT_THROW(JSystem::Arraycopy(numbers, 8, wide, 0, 3), ArgumentException);
  EXPECT_THROW(JSystem::Arraycopy(numbers, 0, wide, 1, 3), ArgumentException);
  EXPECT_THROW(JSystem::Arraycopy(numbers, 0, wide, 0, -1), ArgumentException);
  // The ranges are checked before the first element moves.
  EXPECT_THAT(wide, testing::Each(0));
  JSystem::Arraycopy(numbers, 7, wide, 0, 3);
  EXPECT_THAT(wide, testing::ElementsAre(8, 7, 8));

  EXPECT_EQ(JSystem::GetProperty("Platform"), JSystem::GetProperty("microedition.platform"));
  EXPECT_TRUE(JSystem::GetProperty("Platform"));
  EXPECT_EQ(JSystem::GetProperty("os.name"), std::nullopt);
}

TEST_F(Runtime, TheLogMarksRepeatsAndIsSilentWithoutPrinting) {
  Array<std::string> entries;
  engine::RedirectDebugLog([&](std::string_view entry) { entries.emplace_back(entry); });
  EXPECT_EQ(Log::Info("full", IOException()), "IO:full");
  Config::PRINT = true;
  for (int i = 0; i < 3; ++i) Log::Println("x");
  engine::RedirectDebugLog(nullptr);

  // A repeat of the line before gets a trailing space; the third x differs from that marked line
  // and is plain again.
  EXPECT_THAT(entries, testing::ElementsAre("x", "x ", "x"));
}

TEST_F(Runtime, ServiceAddressesHaveAHostOnlyOnceOneIsSet) {
  Config::Init();
  EXPECT_FALSE(HasHost(Config::URL_SP));

  Settings::Current().siteHost = "site.example";
  Config::Init();
  // Init has already built the addresses, so the settings can be emptied for later tests.
  Settings::Current() = {};
  EXPECT_EQ(Config::URL_SP, "https://site.example/Qm3xVb8r/gm113/save.php?&pid=113");
  EXPECT_EQ(Config::URL_SITE, "https://site.example/android/?pid=113&from=on50");
  EXPECT_EQ(WithScheme("http://plain.example/"), "http://plain.example");
}

}  // namespace
}  // namespace orvo
