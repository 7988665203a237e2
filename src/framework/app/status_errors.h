#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// An error whose status code goes into the error report.
class StatusException : public Exception {
 public:
  using Exception::Exception;

  int GetStatus() const { return -1; }
};

ENGINE_EXCEPTION(UIException, StatusException);
ENGINE_EXCEPTION(ConnectionException, StatusException);

}  // namespace orvo
