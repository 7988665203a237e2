/*
 * Runs the HTTP client against a loopback server and checks what is sent, which error state stays
 * behind, how long it waits and which addresses it refuses. A test prepares an answer with On or
 * Stall, makes the call and then reads the recorded requests. The error code, clock and dialog
 * calls are shared state, so the order of steps within a test matters.
 */
#include "framework/io/http.h"

#include <gmock/gmock.h>

#include "framework/app/dialog.h"
#include "framework/base/jsystem.h"
#include "support/online/fake_service.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

using support::FakeService, support::HttpReply;
using testing::ElementsAre, testing::StrEq, testing::ThrowsMessage;

class HttpClient : public testing::Test, protected support::Sandbox {
 protected:
  Bytes Fetch(const HttpOptions& options = {.check = true}) {
    Bytes reply;
    // The reply is captured by reference, so the worker must be done when RunOnWorker returns; its
    // exception must surface here too, as callers expect Fetch to throw.
    RunOnWorker([&] { reply = Http::Connect(server.Url() + "/a.php?x=1", options); });
    return reply;
  }

  support::LoopbackServer server;
};

TEST_F(HttpClient, StampsTheAddressAndMarksTheBody) {
  server.On("a.php", FakeService::OkBlocks({"one", ""}));
  EXPECT_THAT(Http::ConnectSplit(server.Url() + "/a.php", {.send = Bytes{1}, .check = true}),
              ElementsAre(ToBytes("one"), Bytes()));

  const support::HttpRequest request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.query.at("_ts"), "20231114221320");
  EXPECT_EQ(request.body, "\x01\x49\x96\x02\xD2");
}

TEST_F(HttpClient, AWorkersFailureCanBeReadOnTheUiThread) {
  // A bar in the server's text becomes a line break. A page in place of a reply becomes "(html)
  // (b)" and loses its first three characters, which leaves "ml) (b)". A reply too short for that,
  // or status 500 even with OK, gives the general text.
  const std::tuple<HttpReply, int, const char*> cases[] = {
      {FakeService::Failure(12, "two|lines"), 12, "two\nlines"},
      {{"<html>\n<b>"}, HttpError::CONNECTION_FAILED, "ml) (b)"},
      {{"O"}, HttpError::CONNECTION_FAILED, "请允许通信，<br>并确认信号状况。"},
      {{"OK\n", 500}, HttpError::CONNECTION_FAILED, "请允许通信，<br>并确认信号状况。"}};
  for (const auto& [reply, code, text] : cases) {
    server.On("a.php", reply);
    EXPECT_THROW(Fetch(), IOException);
    // Popping clears the code but must leave the text, which is read after it.
    EXPECT_EQ(Http::PopErrorCode(), code);
    EXPECT_EQ(Http::GetErrorText(), text);
    EXPECT_EQ(Http::GetErrorCode(), 0);
  }
}

TEST_F(HttpClient, GivesUpOnASilentServerAfterAMinute) {
  server.Stall("a.php");
  EXPECT_THAT([&] { Http::Connect(server.Url() + "/a.php"); },
              ThrowsMessage<IOException>(StrEq("timeout")));
  EXPECT_EQ(JSystem::CurrentTimeMillis() - START_TIME, 60000);
}

TEST_F(HttpClient, OffersARetryOnlyForAFailedConnection) {
  // Yes repeats the request and No ends it, hence two requests.
  device.dialogAnswers = {Dialog::BUTTON_YES, Dialog::BUTTON_NO};
  EXPECT_THROW(HttpObject(true).Connect(server.Url() + "/missing.php"), IOException);
  EXPECT_EQ(server.Requests().Length(), 2);

  server.On("a.php", FakeService::Failure(3, "no"));
  EXPECT_THROW(HttpObject(true).Connect(server.Url() + "/a.php", {.check = true}), IOException);
  // Still the two calls from above: a failure that the server itself reports opens no dialog.
  EXPECT_EQ(device.calls.Length(), 2);
}

TEST_F(HttpClient, SendsNothingWithoutAWebHostOrAUserId) {
  const std::string hostAsFolder = "http:///" + server.Url().substr(7) + "/a.php";
  for (const std::string& url : {hostAsFolder, std::string("file:///etc/passwd"),
                                 server.Url() + "/a.php?uid=ZARIDOZURURU"}) {
    EXPECT_THROW(Http::Connect(url), IOException) << url;
  }
  // This address is answered by the client itself, as the empty request list below shows.
  EXPECT_EQ(Http::Connect(server.Url() + "/get_score.php"), ToBytes("OK\n0,0"));
  EXPECT_THAT(server.Requests(), ElementsAre());
  EXPECT_EQ(JSystem::CurrentTimeMillis(), START_TIME);
}

}  // namespace
}  // namespace orvo
