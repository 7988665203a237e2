#pragma once

#include "framework/base/prelude.h"

namespace orvo {

struct HttpOptions {
  std::optional<Bytes> send;  // a body makes the request a POST
  // The reply starts with "OK" and one more byte, or else holds an error code and a text.
  bool check = false;
};

struct HttpError {
  static constexpr int CONNECTION_FAILED = -98;  // any failure without a code of the server's

  std::string url;
  int code = 0;
  std::optional<std::string> text;
};

// One blocking request and its error state. For worker threads.
class HttpObject {
 public:
  // With `retryEnable`, a failed connection asks the player whether to try again.
  explicit HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}

  Bytes Connect(const std::string& url, const HttpOptions& options = {});
  // For a payload made of blocks.
  Array<Bytes> ConnectSplit(const std::string& url, const HttpOptions& options = {});

  int GetErrorCode() const { return error_.code; }
  const std::string& GetErrorUrl() const { return error_.url; }
  // The server's text, else a hint to check the connection.
  std::string GetErrorText() const;
  int PopErrorCode() { return std::exchange(error_.code, 0); }
  std::string PopErrorText();

  static std::string GetTimeStampParam();

  bool IsRetryEnable;

 private:
  enum class Payload { Whole, Blocks };

  Array<Bytes> ConnectWithRetry(const std::string& url, const HttpOptions& options, Payload form);
  Array<Bytes> Request(std::string url, const HttpOptions& options, Payload form);
  Bytes Fetch(const std::string& url, std::optional<Bytes> body);
  void CheckStatus(InputStream& reply);

  HttpError error_;
  bool askRetry_ = false;
};

// Requests whose error state is kept per thread. A thread without a request of its own, such as
// the UI thread, reads that of the request that finished last.
struct Http {
  static Bytes Connect(const std::string& url, const HttpOptions& options = {});
  static Array<Bytes> ConnectSplit(const std::string& url, const HttpOptions& options = {});

  static int GetErrorCode();
  static std::string GetErrorText();
  static std::string GetErrorUrl();
  static int PopErrorCode();
  static std::string PopErrorText();
  static void ForgetErrors();

  static inline std::atomic<bool> IsRetryEnable = false;
};

}  // namespace orvo
