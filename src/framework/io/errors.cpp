#include "framework/io/errors.h"

#include "framework/locale/translate.h"

namespace orvo {

OrvoException::OrvoException(std::string message, std::string displayMessage,
                             std::exception_ptr inner)
    : Exception(std::move(message)),
      displayMessage_(std::move(displayMessage)),
      inner_(std::move(inner)) {}

NotPermitException::NotPermitException(PermissionType type, std::string message,
                                       std::exception_ptr inner)
    : OrvoException(std::move(message), "", std::move(inner)), type_(type) {
  const char* advice = type == PermissionType::Storage
                           ? "权限：请在同意使用存储设备后重新启动。<br>※需要保存游戏。"
                           : "请在游戏设定画面中打开所有的「游戏权限」后重新启动。";
  // The system's own words, which name the file, are for the log.
  displayMessage_ = LT(advice);
}

std::string NotPermitException::ToString() const {
  try {
    if (inner_) std::rethrow_exception(inner_);
  } catch (const std::exception& inner) {
    return Describe(inner);
  }
  return OrvoException::ToString();
}

}  // namespace orvo
