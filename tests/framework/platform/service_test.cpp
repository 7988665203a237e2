/*
 * Plays the online client against a fake service: login, counters, queued requests, app list,
 * lineup of other games and page views. A test sets the reply for each script, lets a client
 * start, and reads the requests back from the service. A restart is played by handing the bytes
 * that one client saved to the constructor of the next, or by resetting the page view tracker.
 * Packaged files come from archives that a test adds, and messages about damaged ones are caught
 * from the debug log.
 */
#include <gmock/gmock.h>

#include "engine/gpu/bitmap.h"
#include "engine/system/assets.h"
#include "engine/system/debug_log.h"
#include "engine/system/preferences.h"
#include "framework/app/dialog.h"
#include "framework/base/jsystem.h"
#include "framework/base/time/clock_time.h"
#include "framework/formats/byte_writer.h"
#include "framework/io/errors.h"
#include "framework/platform/service/analytics_tracker.h"
#include "framework/platform/service/lineup.h"
#include "framework/platform/service/orvo_base.h"
#include "support/online/fake_service.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

using support::FakeService, support::HttpRequest;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

// Keeps its save in `record` instead of on a disk, where a test can take it for the next client.
// `disk` chooses how saving fails, and `failsToSave` can be switched later to let a full disk
// recover or a good one fail.
class Client final : public OrvoBase {
 public:
  enum Disk { ROOMY, FULL, DENIED };

  explicit Client(ByteView stored = {}, Disk disk = ROOMY)
      : failsToSave(disk == FULL), disk_(disk) {
    // Static calls such as ConnectAsync name no client, so the one built last takes the place of
    // the one before.
    instance_ = this;
    // Init saves already. It is called from this constructor's body, so the Save below is the one
    // that runs and the members it reads are set by then. That is how denied storage can throw out
    // of the constructor.
    Init(101, "", Settings::Current().publicHost, stored, NETWORK_OPTIONAL);
  }

  void Save() override {
    // The two failures differ in type because Init treats them differently: it carries on after
    // the IOException of a full disk, but lets the denied permission through.
    if (disk_ == DENIED) throw NotPermitException(PermissionType::Storage, "read-only");
    if (failsToSave) throw IOException("disk full");
    // Reached only when saving works, so a failed save leaves the previous record as it was.
    record = Write();
  }
  void SaveAll() override { Save(); }

  Bytes record;
  bool failsToSave = false;

 private:
  Disk disk_;
};

class Service : public testing::Test, protected support::Sandbox {
 protected:
  // The value of one key in every request for a script.
  Array<std::string> Sent(const std::string& script, const std::string& key) {
    Array<std::string> values;
    // Each request gives one entry, in the order of the requests, so the length of the result also
    // tells how often the script was called.
    for (HttpRequest& request : service.SignedRequests(script))
      values.push_back(request.query[key]);
    return values;
  }

  FakeService service;
};

TEST_F(Service, TheFirstLoginGivesAnIdentityThatTheNextBootUses) {
  Client first;
  RunOnWorker([&] { first.Start(); });
  EXPECT_EQ(first.GetFriendId(), "friend-1");
  EXPECT_EQ(first.GetLatestVersion(), FakeService::LATEST_VERSION);
  EXPECT_EQ(ClockTime::GetTime(), FakeService::SERVICE_TIME);

  Client second(first.record);
  second.Start();
  // The first login has no user id to send yet. The second sends the one that the first reply left
  // in `record`.
  EXPECT_THAT(Sent("login.php", "userid"), ElementsAre("", "user-1"));
  // A client without a record counts its boot under both names, one with a record only under
  // "boot".
  EXPECT_THAT(Sent("counter.php", "values"), ElementsAre("first_boot+1,boot+1", "boot+1"));
  EXPECT_EQ(service.server.Requests("login.php")[0].path, "/android/gm113/cgi/login.php");
}

TEST_F(Service, WithoutAHostTheStartSucceedsAtOnceAndNothingIsSentOrQueued) {
  // Has to come before the client is built, since its constructor reads the host from these
  // settings.
  Settings::Current() = {};
  AnalyticsTracker::Setup();
  AnalyticsTracker::TrackPageView(true, "id", {"page"});
  Client client;
  client.Start();

  EXPECT_TRUE(client.IsStart() && !client.IsLogin());
  // The clock has not moved, so the start did not wait for an answer.
  EXPECT_EQ(JSystem::CurrentTimeMillis(), START_TIME);
  // This is also the value that the page view test below waits for once everything has been sent.
  EXPECT_EQ(engine::Preferences::GetString("_AnalyticsTracker"), "1");
}

TEST_F(Service, AGarbledLoginKeepsTheStoredIdentityAndDoesNotStopTheStart) {
  Client first;
  first.Start();
  // Only the last field is broken. A client that took over each field as it read it would have
  // lost its stored identity before noticing.
  service.OnSigned("login.php", FakeService::Ok("1\n2\nimpostor\nx\nnot a number"));

  Client second(first.record);
  second.Start();
  EXPECT_TRUE(second.IsStart() && !second.IsLogin());
  EXPECT_EQ(second.GetUserId(), "user-1");
  // Start gets over the broken reply, while a direct login passes the exception on to its caller.
  EXPECT_THROW(second.ConnectLogin(true, false), FormatException);
}

TEST_F(Service, AFullDiskLetsTheClientStartAndItsNextSaveKeepsTheBootButDeniedStorageStopsIt) {
  Client full({}, Client::FULL);
  // The boot was counted while saving failed, so it exists only in memory until this second save.
  // Nothing has been sent, as `full` is never started.
  full.failsToSave = false;
  full.Save();

  Client next(full.record);
  next.Start();
  // One boot comes from `full` and one from `next`, which makes boot+2, but there was only one
  // first boot.
  EXPECT_THAT(Sent("counter.php", "values"), ElementsAre("first_boot+1,boot+2"));

  EXPECT_THROW(Client({}, Client::DENIED), NotPermitException);
}

TEST_F(Service, EveryCountIsReportedExactlyOnce) {
  Client client;
  client.Start();
  client.AccessCounter(OrvoBase::COUNTER_USER, "race", 2);
  // The new count arrives while race+2 is under way. That request fails, so its two counts stay
  // and the new one joins them, which makes race+3.
  service.OnSigned("user_counter.php", [&](const HttpRequest&) {
    client.AccessCounter(OrvoBase::COUNTER_USER, "race", 1, false);
    return FakeService::Failure(1, "busy");
  });
  EXPECT_THROW(client.ConnectAccessCounter(), IOException);

  service.OnSigned("user_counter.php", FakeService::Ok());
  // The service accepts race+3, but the save after it fails. The counts must be gone from memory
  // all the same: the third call then has nothing to report and neither sends nor saves, or it
  // would throw as well.
  client.failsToSave = true;
  EXPECT_THROW(client.ConnectAccessCounter(), IOException);
  client.ConnectAccessCounter();
  EXPECT_THAT(Sent("user_counter.php", "values"), ElementsAre("race+2", "race+3"));
}

TEST_F(Service, QueuedRequestsSurviveARestartAndAFailedOneGoesToTheBack) {
  service.OnSigned("bad.php", FakeService::Failure(1, "no"));
  service.OnSigned("good.php", FakeService::Ok());
  Client first;
  // The queue is filled before any login, so the user id that good.php carries later must be added
  // when it is sent, not when it is queued.
  OrvoBase::ConnectAsync("bad.php", std::nullopt, 2, ConnectTask::NO_LIMIT);
  OrvoBase::ConnectAsync("good.php&n=1", ToBytes("body"), 1, 1);

  Client second(first.Write());
  second.ConnectLogin(true, false);
  // Logging in does not send the queue by itself.
  EXPECT_THAT(Sent("good.php", "n"), IsEmpty());

  // One task per turn: bad.php fails and moves behind good.php, good.php goes out, and bad.php
  // comes up a second time.
  for (int i = 0; i < 3; ++i) second.ExecuteConnectTask();
  EXPECT_EQ(service.SignedRequests("good.php")[0].body, "body");
  EXPECT_THAT(Sent("good.php", "userid"), ElementsAre("user-1"));
  EXPECT_EQ(service.SignedRequests("bad.php").Length(), 2);
}

TEST_F(Service, FlagsAreSplitBetweenTheSystemSaveAndTheGame) {
  Client first;
  // Sets two flags at once, 1 and 0x10000. The first travels in the system save, the second in the
  // save of the game, so each of the two writes carries just one of them.
  first.On(0x10001);
  Client second(first.Write());
  EXPECT_TRUE(second.Check(1) && !second.Check(0x10000));
  second.LoadGame(first.WriteGame());
  EXPECT_TRUE(second.Check(1) && second.Check(0x10000));
  second.NewGame(false);
  EXPECT_FALSE(second.Check(0x10000));
}

TEST_F(Service, TheDownloadedAppListIsKeptAndFiltered) {
  service.ServeAppList(20240101, "0,1,12\n1,JA,5\n2,en,5\n3,,-1");
  Client().Start();

  // Gets neither a record nor a start, so its list must have been stored apart from the client's
  // own save.
  Client offline;
  EXPECT_EQ(offline.GetAppList(false, false).Length(), 3);
  // The two filters together drop the app marked "en" and the one that ends in -1.
  EXPECT_THAT(offline.GetAppList(true, true), ElementsAre(testing::Field(&GameAppli::Pid, 1)));
}

TEST_F(Service, TheLineupFavoursNewAdvertsAndLeavesOutUnsafeOnes) {
  // With nothing packaged, the banners have to be asked for. Their names are made of "gm", the
  // app's number and the suffix from its row, as in gm2_b.png for app 2 with "_b".
  AddArchive("lineup.dat", {});
  service.ServeAppList(1, "0,12\n1,1\n2,1\n3,1\n40000,1");
  // The old advert stands first, yet the new one is to win. Rows 3 and 40000 are in the app list
  // too, so it is the lineup itself that must leave them out.
  service.ServeLineup(
      "1\told@http://a.example@@0@0,5\n"
      "2\tnew@net.app@_b@1@0,1\n"
      "3\tpath@net.app@/../../x@1@0,9\n"
      "40000\thuge@net.app@@1@0,9",
      engine::gpu::Bitmap(2, 2).EncodePng());
  Client client;
  client.Start();

  LineupManager lineup;
  lineup.Start(1);
  ASSERT_EQ(lineup.GetShowableLineups().Length(), 1);
  EXPECT_THAT(lineup.GetShowableLineups()[0]->GetURL(), HasSubstr("net.app&referrer="));

  lineup.Start(3);
  // The empty entries are requests that name no banner. The second start asks for gm1.png alone,
  // because gm2_b.png has been fetched before.
  EXPECT_THAT(Sent("lineup.php", "files"), ElementsAre("", "gm2_b.png", "", "gm1.png"));
  EXPECT_THAT(lineup.Write(), ElementsAre(0, 3, 0, 0, 1));
}

TEST_F(Service, APackagedBannerThatIsNoPictureIsNamedAndTheLineupGoesWithoutItsGames) {
  AddArchive("lineup.dat", {{"gm1.png", "no picture at all"}, {"gm2_b.png", "nor this"}});
  service.ServeAppList(1, "0,12\n1,1\n2,1");
  service.ServeLineup("1\told@http://a.example@@0@0,5\n2\tnew@net.app@_b@1@0,1",
                      engine::gpu::Bitmap(2, 2).EncodePng());
  Client client;
  client.Start();
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  // The redirected log writes into `told` by reference. This guard is declared later and so runs
  // before `told` is destroyed, even if the test ends by an exception.
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });

  LineupManager lineup;
  lineup.Start(1);
  lineup.Start(2);
  EXPECT_THAT(lineup.GetShowableLineups(), IsEmpty());
  // Neither start asks for a banner: a packaged one that cannot be read is not replaced by a
  // download.
  EXPECT_THAT(Sent("lineup.php", "files"), ElementsAre("", ""));
  const std::string named = "vantorra: " + engine::Assets::Root() +
                            "/Data/lineup.dat: damaged: not a PNG, JPEG or GIF picture; the game "
                            "goes on without its list of other games";
  EXPECT_EQ(std::ranges::count(told, named), 1) << testing::PrintToString(told);
}

TEST_F(Service, APackagedListThatCannotBeDecodedIsNamedAsTheDamageOfItsArchive) {
  AddArchive("lineup.dat", {{"list.bin", "no list of games at all"}});
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });

  LineupManager lineup;
  lineup.Start(1);
  lineup.Start(1);
  EXPECT_THAT(lineup.GetShowableLineups(), IsEmpty());
  const std::string named = "vantorra: " + engine::Assets::Root() + "/Data/lineup.dat: damaged: ";
  const std::string consequence = "; the game goes on without its list of other games";
  // Only the start and the end of the line are compared, since the decoder's own reason stands
  // between them. Two starts must still give a single message.
  EXPECT_EQ(std::ranges::count_if(told,
                                  [&](const std::string& line) {
                                    return line.starts_with(named) && line.ends_with(consequence);
                                  }),
            1)
      << testing::PrintToString(told);
}

TEST_F(Service, PageViewsWaitAcrossARestartAndGoOutInOrder) {
  device.referrer = "a=1";
  service.server.On("collect", {.status = 503});
  AnalyticsTracker::Setup();
  analytics::AnalyticsTracker::TrackPageView(false, {"a", "b"});
  for (int i = 0; i < 100 && service.server.Requests("collect").empty(); ++i) Pass(500);
  // Leaves time for a second try, which must not come so soon after the refused one.
  Pass(10000);
  EXPECT_EQ(service.server.Requests("collect").Length(), 1);

  service.server.On("collect", support::HttpReply{});
  // Reset drops the tracker that is running, so the views sent afterwards must come from what was
  // stored.
  AnalyticsTracker::Reset();
  AnalyticsTracker::Setup();
  for (int i = 0; i < 100 && engine::Preferences::GetString("_AnalyticsTracker") != "1"; ++i)
    Pass(500);

  // The first hit is the refused one. It is sent again after the restart, ahead of the page view
  // that was waiting behind it.
  const Array<HttpRequest> hits = service.server.Requests("collect");
  ASSERT_EQ(hits.Length(), 3);
  EXPECT_EQ(hits[1].query.at("dp"), "/net.brantel.vantorra/referrer/a=1");
  EXPECT_EQ(hits[2].query.at("dp"), "/a/b");
  EXPECT_NE(hits[1].query.at("cid"), hits[2].query.at("cid"));
}

}  // namespace
}  // namespace orvo
