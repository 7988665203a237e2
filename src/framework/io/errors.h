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

// A file of the game's own Data folder that is missing, or is not what the content compiler
// wrote, or cannot be decoded. Its message names it by the whole path it was read from, as the
// system's own errors name a file: "<root>/Data/<file>: <problem>".
class DamagedDataException : public IOException {
 public:
  DamagedDataException(const std::string& file, std::string_view problem);

  const char* TypeName() const override { return "DamagedDataException"; }
  // The path inside the Data folder.
  const std::string& File() const { return file_; }
  // The path that it was read from, in the folder that held Data/ at the time.
  const std::string& Path() const { return path_; }

 private:
  DamagedDataException(std::string file, std::string path, std::string_view problem);

  std::string file_;
  std::string path_;
};

// Whether the error says that bytes cannot be decoded: they end early, hold an impossible length
// or place, or are not what their format or their decoder takes. Any other error, of the disk, the
// save folder or the game itself, is not the file's damage.
bool IsUndecodable(const engine::Exception& error);

// Inside a catch: the error of bytes of `file`, a file of the Data folder, that could not be
// decoded (they end early, hold an impossible length or place, or are no picture, sound or text of
// the format that they should be: a FormatException, which the decoders throw) becomes that
// file's damage, named. Other errors are thrown on as they were.
[[noreturn]] void RethrowAsDamage(std::string_view file);

// Runs `decode` on the bytes of `file`, a file of the Data folder, as RethrowAsDamage says. With no
// file, for bytes that came from elsewhere (a record, a picture that the player took), its errors
// are thrown on as they were.
template <class Decode>
auto DecodingData(std::string_view file, Decode decode) {
  try {
    return decode();
  } catch (...) {
    if (file.empty()) throw;
    RethrowAsDamage(file);
  }
}

// The first time that a file's damage reaches a place where the game goes on without the file,
// says on standard error what is wrong and `consequence`, what the game does about it. Other
// errors, and damage already told, say nothing. Gives whether it said something.
bool TellDamagedData(const std::exception& error, std::string_view consequence);
// The damage has been told in the words of the error that ends the game.
void NoteDamagedDataTold(const std::exception& error);
// "<problem>; <consequence>": what is wrong with a file, and what the game does about it. The full
// stop that ends a library's sentence is left out before the ";"; an ellipsis is kept.
std::string WithConsequence(std::string_view problem, std::string_view consequence);

}  // namespace orvo
