#pragma once

#include <deque>
#include <mutex>

#include "framework/base/serializable.h"
#include "framework/platform/service/app_list.h"

namespace orvo {

struct AccessCount {
  // Adds to the counter of the same name, or appends a new one.
  static void Add(Array<AccessCount>& counters, const AccessCount& count);
  // "boot+3".
  std::string ToString() const;

  std::string name_;
  int64_t value_ = 0;
};

// A request that waits to be delivered.
struct ConnectTask : ISerializable {
  static constexpr int NO_LIMIT = -1;

  void Serialize(OutputStream& os) const override;
  void Deserialize(InputStream& is) override;
  bool IsExhausted() const;

  std::string url_;  // complete and signed
  std::optional<Bytes> send_;
  int64_t time_ = 0;  // when it was queued
  int count_ = 0;     // attempts so far
  int dayMax_ = NO_LIMIT;
  int countMax_ = NO_LIMIT;
};

// The offerwall, which is asked for its balance whenever a game begins.
class ITapjoy {
 public:
  virtual ~ITapjoy() = default;
  virtual void CallBalance() = 0;

  static inline ITapjoy* installed_ = nullptr;  // UI thread
};

// The client of the maker's online service: the player's identity, counters and queued requests.
// The game derives its own and registers it. Requests block, so they belong on worker threads.
class OrvoBase {
 public:
  enum ReservedSave { RESERVE_NONE, RESERVE_SAVE, RESERVE_SAVE_ALL };
  enum AccountType { ACCOUNT_UNKNOWN = -1, ACCOUNT_DEVELOPMENT, ACCOUNT_PUBLIC };
  enum NetworkLevel { NETWORK_OPTIONAL, NETWORK_CONFIRMED, NETWORK_REQUIRED };
  enum CounterType { COUNTER_ACCESS, COUNTER_USER };

  virtual ~OrvoBase();

  // The registered client, or one that saves nothing.
  static OrvoBase& GetInstance();

  // Life cycle (service_startup.cpp). `data` is what Write gave.
  void Init(int version, const std::string& devHost, const std::string& pubHost, ByteView data,
            int networkLevel);
  void Start();
  virtual void Finish() { start_ = false; }
  virtual void Update() {}

  // State and saves (orvo_base.cpp).
  bool IsInit() const { return init_; }
  bool IsStart() const { return start_; }
  bool IsLogin() const { return login_; }
  bool IsGamePlaying() const { return isPlaying_; }
  bool CheckNetwork() const;
  std::string GetUserId() const;
  std::string GetFriendId() const;
  bool CheckUserId() const { return !GetUserId().empty(); }
  int GetLatestVersion() const;
  // Bits 0-15 are kept with the system save, bits 16-31 with the game.
  bool Check(int mask) const { return (flag_ & mask) != 0; }
  void On(int mask) { flag_ |= mask; }
  void AccessCounter(int type, const std::string& name, int up = 1, bool save = true);
  void SetSystemStartProgress(int progress);
  void SetGameState(bool playing);
  void SetReserveSave(bool all);
  void SetReserveSaveEnable(bool enable) { reserveSaveEnable = enable; }

  // Empty before Init.
  Bytes Write();
  void NewGame(bool take);
  void LoadGame(ByteView data);
  Bytes WriteGame();
  virtual void Save() = 0;
  virtual void SaveAll() = 0;
  virtual void OnSaveGameBegin() {}
  virtual void OnSaveGameEnd() {}

  // The maker's applications (app_list.cpp).
  void LoadAppList();
  Array<GameAppli> GetAppList(bool languageOnly, bool releaseOnly);

  // Addresses (service_urls.cpp). MakeQuery gives "&key=value", or nothing for an empty value.
  static std::string MakeQuery(std::string_view key, std::string_view value);
  static std::string MakeQuery(std::string_view key, int value);
  std::string MakeUrl(std::string_view cgi, const std::optional<Bytes>& send = std::nullopt);
  std::string GetCommonServer() const;

  // Requests (service_requests.cpp). These two log in if need be and run the follow-up work.
  static Bytes Connect(const std::string& cgi, const std::optional<Bytes>& send = std::nullopt);
  static Array<Bytes> ConnectSplit(const std::string& cgi,
                                   const std::optional<Bytes>& send = std::nullopt);
  // Queues a request for at most `count` attempts and `day` days.
  static void ConnectAsync(const std::string& cgi, const std::optional<Bytes>& send, int count,
                           int day);
  // The follow-up work after a request; `cgi` is empty after the login.
  virtual void Connected(const std::string& cgi);
  void ExecuteConnectTask();
  bool ConnectLogin(bool enforce, bool retry);
  Array<std::string> CgiLogin(const std::string& userId, const std::string& country,
                              const std::string& package);
  void ConnectAccessCounter();
  std::string CgiVersion();
  void ConnectVersion();
  void ConnectNotificationRegist(const std::string& gcmId);
  static Bytes ConnectAppList(int localFileDate);
  static bool ConnectLangPackCheck(const std::string& file, int version, int hash);
  static void ConnectLangPackSet(const std::string& file, int version, int hash,
                                 const std::string& data);
  static void ConnectLangPackWeb(const std::string& file);
  static Array<Bytes> ConnectLangPackLib();
  static Array<Bytes> ConnectLineupList(const std::string& time);
  static Array<Bytes> ConnectLineupImage(const std::string& files);

  static inline std::atomic<OrvoBase*> instance_ = nullptr;

  // The frame loop carries out a reserved save.
  std::atomic<int> reserveSave = RESERVE_NONE;
  std::atomic<bool> reserveSaveEnable = true;
  // How far Start has come in percent, and 100 once it has finished.
  std::atomic<int> prgStart_[2]{};

 protected:
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnLoad(InputStream& /*is*/) {}
  virtual void OnWrite(OutputStream& /*os*/) {}
  virtual void OnNewGame(bool /*take*/) {}
  virtual void OnLoadGame(InputStream& /*is*/) {}
  virtual void OnWriteGame(OutputStream& /*os*/) {}

 private:
  void Load(ByteView data);
  bool UsesDevelopmentServer() const;
  bool ConfirmAccount();
  bool ConfirmNetwork() const;
  bool NeedsLogin() const;
  void CountBoot();
  AppList KnownApps() const;
  void UpdateAppList();
  Bytes HttpConnect(const std::string& cgi);
  std::string PrepareRequest(const std::string& cgi, const std::optional<Bytes>& send);
  void AcceptLogin(const Array<std::string>& reply);
  void RegisterForPush();
  void QueueTask(ConnectTask task);
  std::optional<ConnectTask> TakeTask();
  void ReportCounters(Array<AccessCount>& counters, const std::string& script,
                      const std::string& lastPairs);

  std::atomic<bool> init_ = false;
  std::atomic<bool> start_ = false;
  std::atomic<bool> login_ = false;
  std::atomic<bool> isPlaying_ = false;
  std::atomic<int> flag_ = 0;
  std::atomic<int> accountType_ = ACCOUNT_DEVELOPMENT;
  std::atomic<int> latestVersion_ = 0;  // 0 while unknown
  std::atomic<int> pkgId_ = -1;

  // Fixed by Init.
  std::string host_;  // ends with "/"
  std::string pubHost_;
  int appliVersion_ = 0;
  int networkLevel_ = NETWORK_OPTIONAL;
  int startCount_ = 0;

  // Workers change these while the UI thread saves them. Never held across a request or a save.
  mutable std::mutex mutex_;
  std::string userId_;
  std::string friendId_;
  std::string gcmId_;  // the push registration that the service knows
  Array<AccessCount> accessCounter_;
  Array<AccessCount> userCounter_;
  std::deque<ConnectTask> connectTaskList_;
  AppList appList_;
};

}  // namespace orvo
