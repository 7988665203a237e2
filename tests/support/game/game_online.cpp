#include "support/game/game_online.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "game/online/orvo_service.h"
#include "game/online/screens/http_form.h"
#include "game/ui/form_manager.h"

namespace support {
namespace {

constexpr int FRAMES_TO_FOLLOW_UP = 4;  // a screen that comes back on top may start a request

bool IsAnyBusy() {
  return std::ranges::any_of(game::FormManager::GetInstance().FormsFromTop(), [](const auto& form) {
    const auto* online = dynamic_cast<const game::OnlineForm*>(&*form);
    return online && online->IsBusy();
  });
}

// The service, from the first boot with it until the program ends. It must go before any static
// that it uses: the settings that it gives back, and the HTTP server's own, which are made on first
// use, after the service, while the worker of a request that the service stalls may still be inside
// them. So a test program drops it as soon as its tests have ended. A program that runs no tests,
// such as a fuzzer, drops it at exit, before the statics that were made before it; it stalls
// nothing, and the game, made after the service, has gone by then.
std::optional<FakeService> service;

void DropService() {
  service.reset();
}

class EndOfTests : public testing::EmptyTestEventListener {
  void OnTestProgramEnd(const testing::UnitTest&) override { DropService(); }
};

}  // namespace

FakeService& BootWithService() {
  [[maybe_unused]] static const bool booted = [] {
    service.emplace();
    std::atexit(DropService);
    testing::UnitTest::GetInstance()->listeners().Append(new EndOfTests);  // which owns it
    return true;
  }();
  GameDriver::Get();
  return orvo::Deref(service);
}

void AwaitReplies(GameDriver& driver) {
  do {
    driver.SkipUntil("the service's reply", [] { return !IsAnyBusy(); });
    driver.Step(FRAMES_TO_FOLLOW_UP);
  } while (IsAnyBusy());
}

void LogIn(GameDriver& driver) {
  const auto start = [](auto&...) {
    game::OrvoService::GetInstance().Finish();
    game::OrvoService::GetInstance().Start();
  };
  driver.Open(orvo::MakeShared<game::HttpForm>(start, nullptr), 1);
  AwaitReplies(driver);
}

}  // namespace support
