/*
 * Moves saves to and from the support service piece by piece on a worker thread. Start launches
 * Run, which plans the tasks once, runs them in order and then calls Complete; the subclasses
 * supply those steps. The plan and the count of finished tasks outlive a failure, so another Start
 * resumes from them. Results are plain fields, to be read only after running_ has gone false.
 */
#include "game/screens/startup/support/support_transfer.h"

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/base/text/url_coding.h"
#include "framework/io/http.h"
#include "framework/io/record_store.h"
#include "game/screens/startup/save_slot.h"
#include "game/screens/startup/support/support_container.h"
#include "game/ui/formatting.h"

namespace game {
namespace {

constexpr int START_DELAY_MILLIS = 100;
constexpr int MAX_DOWNLOAD_SIZE = 64 << 20;

// A first save that is absent or unreadable gives "e", so that it cannot stop the upload meant to
// report it.
std::string FirstSaveVersion() {
  try {
    Property save;
    save.Load(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1));
    return std::to_string(save.ints[SAVEI_SAVEDATA_VERSION]);
  } catch (const std::exception&) {
    return "e";
  }
}

// The service expects the packed date written as if it were a number of seconds.
std::string DescribePlayer() {
  const Property& system = *App().sysSave_;
  const SaveSlot first = SaveSlot::OfRecord(RSSYS_SAVE1);
  // For example, 3725 is written as 1:02:05.
  const int date = first.Date();
  return fmt::format(
      "dev={}\nfirst{}\nver{},{}\nerr={}\ninfo= [ {} {}周  ] {}:{}:{}\nsystem", App().platform_,
      system.ints[SYSSAVEI_FIRST_VERSION], APPLI_VERSION, FirstSaveVersion(),
      system.strs[SYSSAVES_ERROR], first.Name(), system.ints[SYSSAVEI_NEW_GAME_COUNT], date / 3600,
      Formatting::Format(date % 3600 / 60, 2, '0'), Formatting::Format(date % 60, 2, '0'));
}

}  // namespace

std::string SupportTransfer::Address(const std::string& parameters) {
  return fmt::format("{}&ver={}{}", Config::URL_SP, APPLI_VERSION, parameters);
}

void SupportTransfer::Start() {
  running_ = true;
  // The captured pointer keeps the transfer alive until Run returns, even if its screen has let go
  // of it.
  JThread([self = shared_from_this()] { self->Run(); }).Start();
}

void SupportTransfer::Run() {
  JThread::Sleep(START_DELAY_MILLIS);
  // Clears the last run's outcome, but not planned_ or tasksDone_, which the resume needs.
  replyCode_.reset();
  succeed_ = false;
  try {
    // A flag of its own, because an empty download plans zero tasks; if Plan throws, the next
    // Start plans again.
    if (!planned_) taskMax_ = Plan();
    planned_ = true;
    // The count rises only after RunTask returns, so a task that threw is run again.
    for (; tasksDone_ < taskMax_; ++tasksDone_) RunTask(tasksDone_);
    Complete();
    succeed_ = true;
  } catch (const std::exception& error) {
    Log::Info(error);
    errorCode_ = replyCode_.value_or(Http::GetErrorCode());
  }
  // Must stay last: the screen reads succeed_ and errorCode_ as soon as this is false.
  running_ = false;
}

int SupportUpload::Plan() {
  // Gathered once, so a resumed upload sends pieces of the same container. The line below needs
  // container_ filled, so it relies on this call waiting for the lambda.
  IApplication::GetCurrentApp()->RunOnUiThread([this] {
    info_ = DescribePlayer();
    container_ = PackAllRecords();
  });
  // One task for the description, then the pieces: 120000 bytes make 3 pieces and 4 tasks, the
  // last sending 17600 bytes from offset 102400.
  return 1 + PiecesOf(container_.Length());
}

void SupportUpload::RunTask(int index) {
  const auto send = [this](const char* file, int piece, ByteView data) {
    Http::Connect(Address(fmt::format("&file={}&index={}&date=({})", file, piece, date_)),
                  {.send = ToBytes(data), .check = true});
  };
  if (index == 0) return send("info", 0, AsBytes(info_));

  const ByteView rest = ByteView(container_).subspan((index - 1) * PIECE_SIZE);
  send("save", index - 1, rest.first(std::min(Count(rest), PIECE_SIZE)));
}

SupportDownload::SupportDownload(const std::string& inquiryCode)
    : hasCode_(!inquiryCode.empty()),
      file_((hasCode_ ? URLEncoder::EscapeData(inquiryCode) : "save") + ".bin") {}

// `expectedSize` tells a piece of data that happens to begin with "NG" from an error reply.
Bytes SupportDownload::Fetch(const std::string& parameters, std::optional<int> expectedSize) {
  Bytes reply = Http::Connect(Address("&load=" + file_ + parameters));
  const bool fullPiece = reply.Length() == expectedSize && reply.Length() == PIECE_SIZE;
  if (!fullPiece && AsText(reply).starts_with("NG")) {
    const Array<std::string> lines = StringUtil::Split(AsText(reply), "\n");
    // The code stands on the second line, so "NG\n-200" gives ERROR_NO_SUCH_FILE; a missing or
    // unreadable one gives ERROR_UNKNOWN.
    replyCode_ = JInteger::TryParseInt(lines.HasIndex(1) ? lines[1] : "").value_or(ERROR_UNKNOWN);
    throw IOException("the support service refused the request");
  }
  if (expectedSize && reply.Length() != expectedSize) throw IOException("incomplete piece");
  return reply;
}

int SupportDownload::Plan() {
  const int size = JInteger::ParseInt(AsText(Fetch("&size=1", std::nullopt)));
  // Checked before the buffer is allocated, since the number comes from the reply. Zero passes and
  // leaves an empty result.
  if (size < 0 || size > MAX_DOWNLOAD_SIZE) throw IOException("impossible download size");

  recv_ = Bytes(size);
  return PiecesOf(size);
}

void SupportDownload::RunTask(int index) {
  const int position = index * PIECE_SIZE;
  const int length = std::min(PIECE_SIZE, recv_.Length() - position);
  const Bytes piece = Fetch(fmt::format("&pos={}&len={}", position, length), length);
  std::ranges::copy(piece, recv_.begin() + position);
}

void SupportDownload::Complete() {
  // Reached only when the pieces are all in. If the deletion fails, another Start repeats just
  // this request.
  if (hasCode_) Http::Connect(Address("&delete=" + file_), {.check = true});
}

}  // namespace game
