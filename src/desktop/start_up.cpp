/*
 * Opens the game's device on its data folder and, when that fails, tells the player why.
 * OpenDevice has CannotStartText put the exception into a few lines, which TellCannotStart writes
 * to standard error and then shows in a box. It then throws CannotStartException, on which the
 * caller can end without telling the failure again. The box is a function kept in Box(), which
 * SetCannotStartBox can replace.
 */
#include "desktop/start_up.h"

#include "desktop/device/prompt_overlay.h"
#include "engine/core/printable.h"
#include "engine/core/scope_exit.h"
#include "engine/window/window.h"
#include "framework/app/dialog.h"
#include "framework/base/text/string_util.h"

namespace desktop {
namespace {

using orvo::StringUtil;
using Problem = engine::UnusableStoreException::Problem;

// Returned by reference, so that SetCannotStartBox can assign to it.
std::function<void(const std::string&)>& Box() {
  static std::function<void(const std::string&)> box = ShowCannotStartBox;
  return box;
}

std::string WhatIsWrong(Problem problem) {
  switch (problem) {
    case Problem::Damaged: return "is damaged";
    case Problem::Unreadable: return "cannot be read";
    case Problem::NotAFile: return "is not a file";
  }
  return "cannot be used";
}

// The box's lines on one line of standard error. A line that is a path ends no sentence of its
// own, so it gets a full stop before the advice that follows it.
std::string OnOneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    if (c != '\n') {
      line += c;
      continue;
    }
    // A path between two lines shows the effect: "full:", "/saves" and "Free some space" become
    // "full: /saves. Free some space". The test for an empty line guards back(), which needs a
    // character.
    if (!line.empty() && std::string_view(".:!?").find(line.back()) == std::string_view::npos) {
      line += '.';
    }
    line += ' ';
  }
  return line;
}

}  // namespace

std::unique_ptr<DesktopDevice> OpenDevice(const Options& options) {
  std::string folder = options.dataFolder.value_or("");
  try {
    // Inside the try, so that a failure to find the default folder is told like the others. The
    // folder's name is then still empty.
    if (!options.dataFolder) folder = DesktopDevice::DefaultDataFolder();
    return std::make_unique<DesktopDevice>(
        DeviceOptions{.dataFolder = folder, .language = options.language});
  } catch (const std::exception& error) {
    const std::string text = CannotStartText(error, folder);
    TellCannotStart(text, orvo::MessageOf(error));
    throw CannotStartException(OnOneLine(text));
  }
}

// The box draws with the game's font but has none of its languages yet, so it speaks English.
std::string CannotStartText(const std::exception& error, const std::string& dataFolder) {
  // The first type that matches gives the text, so a type derived from another must be tested
  // before it.
  if (dynamic_cast<const FolderInUseException*>(&error)) return "Vantorra is already running.";
  if (const auto* unusable = dynamic_cast<const engine::UnusableStoreException*>(&error)) {
    return fmt::format("Vantorra cannot start.\nIts saves file {}:\n{}",
                       WhatIsWrong(unusable->GetProblem()), unusable->Path());
  }
  if (const auto* noHome = dynamic_cast<const NoHomeFolderException*>(&error)) {
    return fmt::format(
        "Vantorra cannot start.\nIt has no home folder to keep the saves in: {}.\n"
        "Name a folder with --data-dir.",
        noHome->Message());
  }
  if (dynamic_cast<const engine::DiskFullException*>(&error)) {
    return "Vantorra cannot start.\nThe disk of its save folder is full:\n" + dataFolder +
           "\nFree some space, then start it again.";
  }
  if (dynamic_cast<const engine::UnauthorizedAccessException*>(&error)) {
    return "Vantorra cannot start.\nIt cannot write to its save folder:\n" + dataFolder +
           "\nMake the folder writable, then start it again.";
  }
  return "Vantorra cannot start.\nIt cannot use its save folder:\n" + dataFolder;
}

void TellCannotStart(const std::string& text, const std::string& detail) {
  fmt::print(stderr, "{}\n", engine::Printable(OnOneLine(text)));
  if (!detail.empty()) fmt::print(stderr, "vantorra: {}\n", engine::Printable(detail));
  // The box may wait for the player, so the lines are sent out first.
  std::fflush(stderr);
  Box()(text);
}

void ShowCannotStartBox(const std::string& text) {
  if (!engine::Window::Current()) return;

  PromptOverlay overlay;
  engine::MainLoop::SetOverlay(&overlay);
  // The main loop holds the address of a local overlay. Declared after it, this guard runs before
  // the overlay is destroyed, also when an exception passes through.
  const engine::ScopeExit remove([] { engine::MainLoop::SetOverlay(nullptr); });
  // Await drops the answered prompt from the overlay and then still reads its answer. The pointer
  // that Open returns keeps the prompt alive until the whole statement ends.
  overlay.Await(*overlay.Open(
      {.title = "Vantorra", .message = text, .buttons = {{"OK", orvo::Dialog::BUTTON_OK}}}));
}

void SetCannotStartBox(std::function<void(const std::string& text)> box) {
  // An empty function brings back the window's box, so that TellCannotStart has one to call.
  Box() = box ? std::move(box) : ShowCannotStartBox;
}

}  // namespace desktop
