/*
 * Holds the current language state behind a mutex and hands it out as a shared pointer, so a
 * reader keeps the state it fetched after another is installed.
 */
#include "framework/locale/language_state.h"

#include <mutex>

namespace orvo {
namespace {

std::mutex stateMutex;
Shared<const LanguageState> currentState;
std::atomic<int> revision = 0;

}  // namespace

Shared<const LanguageState> LanguageState::Current() {
  std::lock_guard lock(stateMutex);
  if (!currentState) currentState = MakeShared<LanguageState>();
  return currentState;
}

void LanguageState::Install(Shared<const LanguageState> state) {
  std::lock_guard lock(stateMutex);
  currentState = std::move(state);
  // Reinstalling an earlier state counts as a change too.
  ++revision;
}

int Language::Revision() {
  return revision;
}

}  // namespace orvo
