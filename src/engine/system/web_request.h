#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/array.h"

namespace engine {

// One HTTP or HTTPS request, polled by the thread that made it. Certificates are verified. An
// address without a host fails at once, before any name lookup.
class WebRequest {
 public:
  // With a body it is a POST.
  WebRequest(const std::string& url, std::optional<Bytes> body);
  ~WebRequest();

  // Moves the transfer on and tells whether it has ended.
  bool IsDone();
  // Empty on success. A status of 400 or more is a failure.
  const std::string& Error() const { return error_; }
  Bytes TakeReply() { return std::move(reply_); }

 private:
  struct Transfer;

  std::unique_ptr<Transfer> transfer_;  // null once it has ended
  std::string error_;
  Bytes reply_;
};

}  // namespace engine
