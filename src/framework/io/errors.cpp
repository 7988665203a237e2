/*
 * Turns failures to decode a data file into errors that name the file, and logs a damaged file at
 * most once. RethrowAsDamage sorts the error in flight with IsUndecodable and names the file of
 * those that pass. TellDamagedData and NoteDamagedDataTold share one locked set of paths, so
 * whichever comes first silences later reports. The permission error keeps the system's message
 * apart from the text for the player.
 */
#include "framework/io/errors.h"

#include <mutex>
#include <set>

#include "engine/system/assets.h"
#include "engine/system/debug_log.h"
#include "framework/locale/translate.h"

namespace orvo {
namespace {

std::mutex toldMutex;
std::set<std::string> toldFiles;  // by their whole paths

// Whether the error is damage that has not been told yet; from now on it counts as told.
const DamagedDataException* FirstTelling(const std::exception& error) {
  const auto* damage = dynamic_cast<const DamagedDataException*>(&error);
  if (!damage) return nullptr;
  std::lock_guard lock(toldMutex);
  // insert reports true just for a path that was not in the set, so testing and marking are one
  // step under the lock, and two threads cannot both be first.
  return toldFiles.insert(damage->Path()).second ? damage : nullptr;
}

// The whole path of a file of the Data folder, by its path inside the folder.
std::string DataFilePath(std::string_view file) {
  return fmt::format("{}/Data/{}", engine::Assets::Root(), file);
}

}  // namespace

bool IsUndecodable(const engine::Exception& error) {
  return dynamic_cast<const engine::EOFException*>(&error) ||
         dynamic_cast<const engine::OverflowException*>(&error) ||
         dynamic_cast<const engine::IndexOutOfRangeException*>(&error) ||
         dynamic_cast<const engine::FormatException*>(&error);
}

DamagedDataException::DamagedDataException(const std::string& file, std::string_view problem)
    : DamagedDataException(file, DataFilePath(file), problem) {}

// The base is built before the members, so the message is formatted from `path` before path_ takes
// its contents.
DamagedDataException::DamagedDataException(std::string file, std::string path,
                                           std::string_view problem)
    : IOException(fmt::format("{}: {}", path, problem)),
      file_(std::move(file)),
      path_(std::move(path)) {}

void RethrowAsDamage(std::string_view file) {
  try {
    // Throws the error being handled once more, to sort it by type. With none in flight, this
    // would end the program.
    throw;
  } catch (const DamagedDataException&) {
    throw;
  } catch (const engine::Exception& error) {
    if (!IsUndecodable(error)) throw;
    throw DamagedDataException(std::string(file), "damaged: " + error.Message());
  }
}

bool TellDamagedData(const std::exception& error, std::string_view consequence) {
  const DamagedDataException* damage = FirstTelling(error);
  if (damage) engine::WriteDebugLog("vantorra: " + WithConsequence(damage->Message(), consequence));
  return damage != nullptr;
}

void NoteDamagedDataTold(const std::exception& error) {
  FirstTelling(error);
}

std::string WithConsequence(std::string_view problem, std::string_view consequence) {
  // "bad size." loses its stop before the ";", while a message that ends in two or more stops
  // stays whole.
  if (problem.ends_with('.') && !problem.ends_with("..")) problem.remove_suffix(1);
  return fmt::format("{}; {}", problem, consequence);
}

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
    // An exception_ptr gives no direct access to its error, so it is thrown again and caught by
    // reference. Without an inner error, the base class supplies the text.
    if (inner_) std::rethrow_exception(inner_);
  } catch (const std::exception& inner) {
    return Describe(inner);
  }
  return OrvoException::ToString();
}

}  // namespace orvo
