#pragma once

#include "framework/base/prelude.h"

namespace orvo {

// An error that also has a text for the player.
class OrvoException : public Exception {
 public:
  OrvoException(std::string message, std::string displayMessage, std::exception_ptr inner = {});

  const char* TypeName() const override { return "OrvoException"; }
  const std::string& DisplayMessage() const { return displayMessage_; }

 protected:
  std::string displayMessage_;
  std::exception_ptr inner_;
};

enum class PermissionType { Storage };

class NotPermitException : public OrvoException {
 public:
  NotPermitException(PermissionType type, std::string message, std::exception_ptr inner = {});

  const char* TypeName() const override { return "NotPermitException"; }
  std::string ToString() const override;

  PermissionType type_;
};

// Runs a storage operation, turning a denied access into the error that the player is shown.
template <class Operation>
auto Permitted(Operation operation) {
  try {
    return operation();
  } catch (const engine::UnauthorizedAccessException& denied) {
    throw NotPermitException(PermissionType::Storage, denied.Message(), std::current_exception());
  }
}

// A record whose checksum does not match.
ENGINE_EXCEPTION(IllegalFileException, IOException);

}  // namespace orvo
