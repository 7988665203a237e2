#include "framework/platform/service/orvo_base.h"

#include "framework/base/log.h"
#include "framework/base/time/clock_time.h"
#include "framework/io/stream_util.h"
#include "framework/platform/device/device_call.h"
#include "framework/platform/device/orvo_plugin.h"
#include "framework/platform/service/notify_manager.h"

namespace orvo {
namespace {

constexpr int SYSTEM_FLAGS = 0xFFFF;
constexpr int RECORD_FORMAT = 0;
constexpr int MOST_STORED_COUNTERS = 127;  // their number is one signed byte
constexpr int64_t MILLIS_PER_DAY = 24 * 60 * 60 * 1000;

// Stands in until the game has registered its own client.
class OrvoDummy final : public OrvoBase {
 public:
  void Save() override {}
  void SaveAll() override {}
};

void WriteCounters(OutputStream& os, const Array<AccessCount>& counters) {
  const int count = std::min(counters.Length(), MOST_STORED_COUNTERS);
  StreamUtil::WriteByte(os, count);
  for (int i = 0; i < count; ++i) {
    StreamUtil::WriteString(os, counters[i].name_);
    StreamUtil::WriteLong(os, counters[i].value_);
  }
}

Array<AccessCount> ReadCounters(InputStream& is) {
  Array<AccessCount> counters;
  for (int left = StreamUtil::ReadByte(is); left > 0; --left) {
    counters.push_back({StreamUtil::ReadString(is), StreamUtil::ReadLong(is)});
  }
  return counters;
}

void AskOfferwallForBalance() {
  OnUiThread([] {
    if (ITapjoy::installed_) ITapjoy::installed_->CallBalance();
  });
}

}  // namespace

std::string AccessCount::ToString() const {
  return fmt::format("{}{:+}", name_, value_);
}

void AccessCount::Add(Array<AccessCount>& counters, const AccessCount& count) {
  const auto known = std::ranges::find(counters, count.name_, &AccessCount::name_);
  if (known == counters.end()) return counters.push_back(count);
  known->value_ += count.value_;
}

void ConnectTask::Serialize(OutputStream& os) const {
  StreamUtil::WriteString(os, url_);
  StreamUtil::WriteBoolean(os, send_.has_value());
  if (send_) StreamUtil::WriteBlock(os, *send_);
  StreamUtil::WriteLong(os, time_);
  for (const int number : {count_, dayMax_, countMax_}) StreamUtil::WriteByte(os, number);
}

void ConnectTask::Deserialize(InputStream& is) {
  url_ = StreamUtil::ReadString(is);
  send_ = StreamUtil::ReadBoolean(is) ? StreamUtil::ReadOptionalBlock(is) : std::nullopt;
  time_ = StreamUtil::ReadLong(is);
  for (int* number : {&count_, &dayMax_, &countMax_}) *number = StreamUtil::ReadByte(is);
}

bool ConnectTask::IsExhausted() const {
  const int64_t days = (ClockTime::GetTime() - time_) / MILLIS_PER_DAY;
  return (dayMax_ != NO_LIMIT && days >= dayMax_) || (countMax_ != NO_LIMIT && count_ >= countMax_);
}

OrvoBase::~OrvoBase() {
  OrvoBase* self = this;
  instance_.compare_exchange_strong(self, nullptr);
}

OrvoBase& OrvoBase::GetInstance() {
  static OrvoDummy dummy;
  OrvoBase* registered = instance_;
  return registered ? *registered : dummy;
}

bool OrvoBase::CheckNetwork() const {
  return OrvoPlugin::IsNetworkReachable();
}

std::string OrvoBase::GetUserId() const {
  std::lock_guard lock(mutex_);
  return userId_;
}

std::string OrvoBase::GetFriendId() const {
  std::lock_guard lock(mutex_);
  return friendId_;
}

int OrvoBase::GetLatestVersion() const {
  return latestVersion_ != 0 ? latestVersion_.load() : appliVersion_;
}

void OrvoBase::AccessCounter(int type, const std::string& name, int up, bool save) {
  {
    std::lock_guard lock(mutex_);
    AccessCount::Add(type == COUNTER_ACCESS ? accessCounter_ : userCounter_, {name, up});
  }

  try {
    if (save) Save();
  } catch (const std::exception& error) {
    Log::Info(error);  // the count goes out with the next save
  }
}

void OrvoBase::SetSystemStartProgress(int progress) {
  prgStart_[0] = std::max(prgStart_[0].load(), std::min(progress, 100));
}

void OrvoBase::SetGameState(bool playing) {
  const Ptr<NotifyManager> notifications = NotifyManager::GetInstance();
  if (isPlaying_.exchange(playing) == playing || !notifications) return;
  playing ? notifications->DoCancel() : notifications->DoNotify();
}

void OrvoBase::SetReserveSave(bool all) {
  int none = RESERVE_NONE;
  reserveSave.compare_exchange_strong(none, RESERVE_SAVE);
  if (all) reserveSave = RESERVE_SAVE_ALL;
}

Bytes OrvoBase::Write() {
  if (!init_) return {};

  ByteArrayOutputStream os;
  {
    std::lock_guard lock(mutex_);
    StreamUtil::WriteByte(os, RECORD_FORMAT);
    StreamUtil::WriteString(os, userId_);
    StreamUtil::WriteString(os, friendId_);
    StreamUtil::WriteByte(os, accountType_);
    StreamUtil::WriteInt(os, startCount_);
    StreamUtil::WriteLong(os, 0);  // reserved
    StreamUtil::WriteInt(os, flag_ & SYSTEM_FLAGS);
    WriteCounters(os, accessCounter_);
    WriteCounters(os, userCounter_);
    StreamUtil::WriteInt(os, Count(connectTaskList_));
    for (const ConnectTask& task : connectTaskList_) task.Serialize(os);
  }
  OnWrite(os);
  return os.ToByteArray();
}

void OrvoBase::Load(ByteView data) {
  if (data.empty()) return;

  ByteArrayInputStream is(data);
  {
    std::lock_guard lock(mutex_);
    StreamUtil::ReadByte(is);  // the format
    userId_ = StreamUtil::ReadString(is);
    friendId_ = StreamUtil::ReadString(is);
    accountType_ = StreamUtil::ReadByte(is);
    startCount_ = StreamUtil::ReadInt(is);
    StreamUtil::ReadLong(is);  // reserved
    flag_ = StreamUtil::ReadInt(is);
    accessCounter_ = ReadCounters(is);
    userCounter_ = ReadCounters(is);
    connectTaskList_.clear();
    for (int left = StreamUtil::ReadInt(is); left > 0; --left) {
      connectTaskList_.emplace_back().Deserialize(is);
    }
  }
  OnLoad(is);
}

void OrvoBase::NewGame(bool take) {
  AskOfferwallForBalance();
  flag_ &= SYSTEM_FLAGS;
  OnNewGame(take);
  GetInstance().SetGameState(true);
}

void OrvoBase::LoadGame(ByteView data) {
  AskOfferwallForBalance();
  if (!data.empty()) {
    ByteArrayInputStream is(data);
    flag_ = StreamUtil::ReadInt(is) | (flag_ & SYSTEM_FLAGS);
    OnLoadGame(is);
  }
  GetInstance().SetGameState(true);
}

Bytes OrvoBase::WriteGame() {
  ByteArrayOutputStream os;
  StreamUtil::WriteInt(os, flag_ & ~SYSTEM_FLAGS);
  OnWriteGame(os);
  return os.ToByteArray();
}

}  // namespace orvo
