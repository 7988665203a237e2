#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "game/prelude.h"

namespace game {

// A transfer to or from the support service, in pieces, on a worker thread. After a failure, Start
// goes on with the piece that failed.
class SupportTransfer : public std::enable_shared_from_this<SupportTransfer> {
 public:
  static constexpr int PIECE_SIZE = 51200;
  static constexpr int ERROR_UNKNOWN = -2;
  static constexpr int ERROR_NO_SUCH_FILE = -200;

  virtual ~SupportTransfer() = default;

  void Start();
  bool IsRunning() const { return running_; }
  int Percent() const { return taskMax_ == 0 ? 0 : tasksDone_ * 100 / taskMax_; }

  // Valid while it is not running.
  bool Succeeded() const { return succeed_; }
  int ErrorCode() const { return errorCode_; }

 protected:
  static int PiecesOf(int size) { return (size + PIECE_SIZE - 1) / PIECE_SIZE; }
  static std::string Address(const std::string& parameters);

  // Returns the number of tasks.
  virtual int Plan() = 0;
  virtual void RunTask(int index) = 0;
  virtual void Complete() {}

  std::optional<int> replyCode_;  // of an error reply in this run

 private:
  void Run();

  std::atomic<bool> running_ = false;
  std::atomic<int> taskMax_ = 0;
  std::atomic<int> tasksDone_ = 0;
  bool planned_ = false;
  bool succeed_ = false;
  int errorCode_ = ERROR_UNKNOWN;
};

// A description of the device and the player's state, then every record of the save store.
class SupportUpload : public SupportTransfer {
 public:
  explicit SupportUpload(std::string date) : date_(std::move(date)) {}

 private:
  int Plan() override;
  void RunTask(int index) override;

  std::string date_;
  std::string info_;
  Bytes container_;
};

// The file that support keeps under an inquiry code, which is deleted there once it has arrived.
class SupportDownload : public SupportTransfer {
 public:
  explicit SupportDownload(const std::string& inquiryCode);

  const Bytes& Received() const { return recv_; }

 private:
  int Plan() override;
  void RunTask(int index) override;
  void Complete() override;
  Bytes Fetch(const std::string& parameters, std::optional<int> expectedSize);

  bool hasCode_;
  std::string file_;  // escaped for a query
  Bytes recv_;
};

}  // namespace game
