/*
 * Tests sending saves to the support service and receiving them by code, against a fake service
 * that keeps one file in memory. Most tests drive the screen itself; those concerned only with the
 * data hand it straight to ApplyDownload. Downloads are built from real records, whole, cut short
 * or with blocks swapped, and the results are read from the dialogs, the record store, the slots'
 * summaries and the requests that the service received. A saved game has to exist before the title
 * is opened, since the tests take their valid data from it.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/system/debug_log.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/io/http.h"
#include "framework/io/record_store.h"
#include "framework/io/stream_util.h"
#include "game/menus/sub_form.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/save_slot.h"
#include "game/screens/startup/sp_form.h"
#include "game/screens/startup/support/support_container.h"
#include "game/screens/startup/support/support_transfer.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "support/game/game_test.h"
#include "support/online/fake_service.h"

namespace game {
namespace {

using support::FakeService;
using support::HttpReply;
using support::HttpRequest;
using support::TitleTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Stands in the container where the kind goes and announces a full set: the system save first,
// then the four save records from RSSYS_SAVE1 to RSSYS_AUTO2.
constexpr int ALL_RECORDS = -1;

// Writes the marker, the kind and then one block per entry. An empty entry is written as a block
// too, so the entries after it keep their places.
std::string Container(int kind, const Array<Bytes>& blocks) {
  ByteArrayOutputStream os;
  os.Write(AsBytes("save0\x02"));
  os.Write(kind);
  for (const Bytes& block : blocks) StreamUtil::WriteBlock(os, block);
  return std::string(AsText(os.ToByteArray()));
}

Bytes Record(int record) {
  return RecordStore::ReadRecord(RS_SYSTEM, record);
}

// A saved game, the support screen over the title, and a service that keeps one file.
class SupportTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    App().SaveGame();
    driver.GoToTitle();
    // The address is static and outlives the fixture, so TearDown restores the value that was read
    // before SetUp ran.
    Config::URL_SP = service.server.Url() + "/save.php?&pid=113";
    service.server.On("save.php", [this](const HttpRequest& request) { return Answer(request); });
    OpenScreen();
  }
  void TearDown() override { Config::URL_SP = realAddress; }

  // Tells requests apart by their query: the size first, then a piece of the file, then an upload.
  // Uploads are appended, so a save sent in several pieces comes together whole. Nothing here
  // erases the file, so tests look for the request to delete instead.
  HttpReply Answer(const HttpRequest& request) {
    const auto number = [&](const char* key) { return std::stoi(request.query.at(key)); };
    if (request.query.contains("size")) return {sizeReply.value_or(std::to_string(file.size()))};
    if (request.query.contains("pos")) {
      // The counter is compared before it drops, so a value of 1 shortens the first piece only: a
      // request for 100 bytes gets 99, and later ones get all they ask for.
      return {file.substr(number("pos"), number("len") - (shortPieces-- > 0 ? 1 : 0))};
    }
    if (request.query.contains("file") && request.query.at("file") == "save") {
      file += FakeService::WithoutMarker(request.body);
    }
    return FakeService::Ok();
  }

  void OpenScreen() {
    screen = MakeShared<SpForm>();
    driver.Open(screen, 2);
  }

  // A transfer ends either with something else on top of the screen, such as the dialog that
  // offers a retry, or with the screen back in its main state. Call it only once the transfer has
  // begun, as a screen that is still idle meets the condition too.
  void AwaitOutcome() {
    driver.SkipUntil(
        "the outcome",
        [&] { return driver.Top() != screen || screen->state_ == SpForm::STATE_MAIN; }, 100000);
    driver.Step(3);
  }

  void Receive(const std::string& code = "code") {
    // The code is queued before the tap, so that it is ready when the screen asks for text.
    driver.Device().typedTexts = {code};
    driver.Tap(GameView::ID_DLGSEL, GameView::VALUE_SELECT | 1);
    AwaitOutcome();
  }

  int DeleteRequests() const {
    return std::ranges::count_if(service.server.Requests("save.php"), [](const auto& request) {
      return request.query.contains("delete");
    });
  }

  const std::string realAddress = Config::URL_SP;
  FakeService service;
  Shared<SpForm> screen;
  std::string file;
  std::optional<std::string> sizeReply;
  int shortPieces = 0;
};

TEST_F(SupportTest, ASaveThatWasSentCanBeReceivedElsewhereAndPlayedOn) {
  // Read before anything is sent, as the figure to compare with once the save has come back.
  const std::string money = SaveSlot{0, false}.Money();
  App().sysSave_->strs[SYSSAVES_ERROR] = "an old error";
  driver.Press(Keys::KEYID_SELECT);
  driver.Press(Keys::KEYID_SELECT);
  AwaitOutcome();
  EXPECT_THAT(service.server.Requests("save.php")[0].body, HasSubstr("\nerr=an old error\n"));
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("发送完毕")));
  // The old error went out with the report, so it is cleared and will not be sent twice.
  EXPECT_EQ(App().sysSave_->strs[SYSSAVES_ERROR], "");

  driver.Reset();
  OpenScreen();
  Receive("a&b#c");
  // The service sees the code whole only if it was escaped: a bare & would have started a new
  // parameter and a bare # would have ended the query.
  EXPECT_EQ(service.server.Requests("save.php").back().query.at("delete"), "a&b#c.bin");
  driver.ContinueGame();
  // Play goes on after loading and may move the money a little, hence the tolerance.
  EXPECT_NEAR(Resort().GetMoney(), std::stoll(money), 1000);
}

TEST_F(SupportTest, EachRecordSetsItsOwnSlotsSummary) {
  const Bytes save = Record(RSSYS_SAVE1);
  // The blocks after the system save fill the four records in turn: empty, save, empty, save. Only
  // the second and fourth records, both of game 1, may then be listed as used.
  file = Container(ALL_RECORDS, {Record(RSSYS_SYSSAVE), {}, save, {}, save});
  Receive();
  for (int record = RSSYS_SAVE1; record <= RSSYS_AUTO2; ++record) {
    EXPECT_EQ(SaveSlot::OfRecord(record).IsUsed(), SaveSlot::OfRecord(record).game == 1) << record;
  }
}

TEST_F(SupportTest, DataThatIsNotWhatItClaimsToBeChangesNothing) {
  const Bytes system = Record(RSSYS_SYSSAVE);
  const Bytes save = Record(RSSYS_SAVE1);
  const Bytes junk = ToBytes("<html>Not found</html>");
  const std::string whole = Container(ALL_RECORDS, {system, {}, save, save, save});
  const Bytes before = PackAllRecords();

  // The cases run from plain junk and a bare system save, through a set cut short by 10 bytes, to
  // sets with a single bad block. The last two hold valid saves, so it is the kind or its number
  // of blocks that has to be refused.
  for (const std::string& download : {
           std::string(AsText(junk)),
           std::string(AsText(system)),
           whole.substr(0, whole.size() - 10),
           Container(0, {junk}),
           Container(ALL_RECORDS, {system, {}, save, junk, save}),
           Container(ALL_RECORDS, {junk, {}, save, save, save}),
           Container(-2, {save, save}),
           Container(-7, {save}),
       }) {
    file = download;
    // Yes is ready for any question, so a refusal comes from the data and not from the player's
    // answer.
    driver.Device().dialogAnswers = {Dialog::BUTTON_YES};
    Receive();
    EXPECT_THAT(driver.Device().dialogs.back(), HasSubstr("失败"));
    ASSERT_EQ(driver.Describe(), "SpForm:0");
    EXPECT_TRUE(PackAllRecords() == before);
  }
}

TEST_F(SupportTest, OnlyAWholeSetOfRecordsReplacesTheSystemSave) {
  const Bytes system = Record(RSSYS_SYSSAVE);
  const Bytes save = Record(RSSYS_SAVE1);
  const auto apply = [](const std::string& data, SystemDataAnswer answer) {
    return ApplyDownload(AsBytes(data), [answer] { return answer; });
  };
  const std::string whole = Container(ALL_RECORDS, {system, {}, {}, {}, {}});

  EXPECT_EQ(apply(whole, SystemDataAnswer::Cancel), DownloadOutcome::Cancelled);
  // Two blocks are not a full set, so the save is stored but the system save is not replaced, even
  // though the answer was Replace.
  EXPECT_EQ(apply(Container(ALL_RECORDS, {system, save}), SystemDataAnswer::Replace),
            DownloadOutcome::Applied);
  EXPECT_EQ(Record(RSSYS_SAVE1), save);
  EXPECT_EQ(apply(whole, SystemDataAnswer::Replace), DownloadOutcome::SystemReplaced);
  EXPECT_EQ(Record(RSSYS_SYSSAVE), system);
}

// What the title lists for the two manual slots, and the money that each holds.
std::string ManualSlots() {
  // The two figures come from different places, the summary in the system save and the record
  // itself. A pair such as "777 500" would mean that the listing and the record no longer agree.
  std::string text;
  for (const int record : {RSSYS_SAVE1, RSSYS_SAVE2}) {
    const SaveSlot slot = SaveSlot::OfRecord(record);
    Property save;
    const Bytes held = Record(record);
    if (!held.empty()) save.Load(held);
    text += fmt::format("{} {}; ", slot.IsUsed() ? slot.Money() : "none",
                        held.empty() ? "none" : std::to_string(save.lngs[SAVEL_MONEY]));
  }
  return text;
}

// Cut short at each of its writes in turn, as a full disk or a crash would end it.
TEST_F(SupportTest, ReceivedSavesAreStoredWithTheirListingAllOrNone) {
  const std::string before = ManualSlots();
  Property save;
  save.Load(Record(RSSYS_SAVE1));
  save.lngs[SAVEL_MONEY] = 777;
  const Bytes later = save.ToByteArray();
  const Bytes system = Record(RSSYS_SYSSAVE);
  const std::string whole = Container(ALL_RECORDS, {system, later, later, {}, {}});

  int cutsShort = 0;
  // Has no upper bound of its own: each round fails one write later, and the first round that
  // makes fewer writes than cut runs to its end and leaves the loop. With three writes, rounds 1
  // to 3 are cut short and round 4 succeeds.
  for (int cut = 1;; cut++) {
    SCOPED_TRACE(fmt::format("cut at write {}", cut));
    int writes = 0;
    driver.Device().beforeWrite = [&] {
      if (++writes == cut) throw DiskFullException("cut short");
    };
    bool cutShort = false;
    try {
      // Keep leaves the player's system data as it is, so what has to change together is the two
      // saves and their listing.
      ApplyDownload(AsBytes(whole), [] { return SystemDataAnswer::Keep; });
    } catch (const DiskFullException&) {
      cutShort = true;
    }
    // The hook refers to locals of this round, so it has to go before they do, and before
    // LoadSystem is called below.
    driver.Device().beforeWrite = nullptr;
    if (!cutShort) break;

    cutsShort++;
    EXPECT_EQ(ManualSlots(), before) << "as the game goes on";
    // The first check reads the state in memory, this one what a restart would find; a rollback in
    // only one of them would fail here.
    App().LoadSystem();
    EXPECT_EQ(ManualSlots(), before) << "at the next start";
  }
  EXPECT_GE(cutsShort, 3);  // two slots and their listing
  App().LoadSystem();
  EXPECT_EQ(ManualSlots(), "777 777; 777 777; ");
}

TEST_F(SupportTest, AShortPieceIsFetchedAgainBeforeAnythingIsDeleted) {
  // A lone save record is accepted without a container around it.
  file = AsText(Record(RSSYS_SAVE1));
  shortPieces = 1;
  Receive();
  ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG));
  // Deleting now would leave nothing to fetch again, so the request must wait until the data has
  // arrived whole and been stored.
  EXPECT_EQ(DeleteRequests(), 0);

  driver.Press(Keys::KEYID_SELECT);
  AwaitOutcome();
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("接收完毕")));
  EXPECT_EQ(DeleteRequests(), 1);
}

TEST_F(SupportTest, AFailedWriteIsNotReportedAsSuccess) {
  file = AsText(Record(RSSYS_SAVE1));
  // The download itself goes well here, so the failure has to come from storing it.
  driver.Device().failWrites = true;
  Receive();
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("失败")));
}

TEST_F(SupportTest, ABadSizeOrNoServiceOffersARetryAndAWayBack) {
  // A size that is too large, negative, not a number or a refusal, and last the empty entry, which
  // stands for no service. It has to stay last, because the address is not set back to the fake
  // service within the loop.
  for (const char* reply : {"2000000000", "-1", "soon", "NG", ""}) {
    sizeReply = reply;
    if (sizeReply->empty()) Config::URL_SP = realAddress;
    Receive();
    ASSERT_TRUE(driver.IsMenu(SubForm::TYPE_DIALOG)) << reply;
    driver.PressBack();
    EXPECT_EQ(driver.Describe(), "SpForm:0");
  }
  // One request for each of the first four replies: a bad size must stop the transfer before a
  // piece is asked for.
  EXPECT_EQ(service.server.Requests("save.php").Length(), 4);
}

TEST_F(SupportTest, AnUnknownCodeIsSaidSo) {
  // A refusal with a code and a message gets words of its own, unlike the bare "NG" above, which
  // leads to the dialog with a retry.
  sizeReply = "NG\n-200\nno such file";
  Receive();
  EXPECT_THAT(driver.Device().dialogs, ElementsAre(HasSubstr("不存在该数据。")));
}

// The report begins with the script of the request that failed last, as its name stands.
TEST_F(SupportTest, TheReportBeginsWithTheScriptOfTheRequestThatFailed) {
  // The query contains a slash of its own, so taking what follows the last slash of the address
  // would give "x"; the report has to find "login" in the path.
  EXPECT_THROW(Http::Connect(service.server.Url() + "/cgi/login.php?pkg=net.brantel.vantorra/x",
                             {.check = true}),
               std::exception);
  const SpForm report(std::make_exception_ptr(IOException("boom")));
  EXPECT_THAT(Deref(report.text_),
              StartsWith(fmt::format("login,{}\nIOException: boom", Http::GetErrorCode())));
  // The last failed request is remembered outside the form, so without this it would turn up in
  // the reports of later tests.
  Http::ForgetErrors();
}

// Leaving the screen after an error ends the game in it, but a start that failed and an error in
// play have already said so, on standard error and in the exit status.
TEST_F(TitleTest, AfterAnErrorThatHasToldHowTheGameEndsTheScreenTellsNothingMore) {
  std::vector<std::string> told;
  engine::RedirectDebugLog([&](std::string_view line) { told.emplace_back(line); });
  const ScopeExit restoreLog([] { engine::RedirectDebugLog(nullptr); });
  Main& app = Main::GetInstance();

  for (const bool inPlay : {true, false}) {
    // Both flags are set in each round, so exactly one of them is on when the screen opens and
    // nothing carries over from the round before.
    app.NoteEndedInError(inPlay);
    app.NoteCouldNotStart(!inPlay);
    SpForm::Show(std::make_exception_ptr(IOException("boom")), false);
    driver.Skip();
    EXPECT_EQ(driver.Describe(), "SpForm:0");
    EXPECT_THAT(told, ElementsAre()) << inPlay;
    EXPECT_EQ(app.EndedInError(), inPlay) << "a start that failed says so in its own way";
  }
  // The last round leaves this flag on, and Main is shared with the tests that follow.
  app.NoteCouldNotStart(false);
}

}  // namespace
}  // namespace game
