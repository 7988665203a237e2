#include "support/game/game_online.h"

#include <gtest/gtest.h>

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

// Holds the service until the test program ends, before any static goes. The HTTP server makes
// statics of its own on first use, after the service, so they would go first, while the worker of
// a request that the service stalls may still be inside them. A program that runs no tests keeps
// the service until its statics go.
class ServiceHolder : public testing::EmptyTestEventListener {
 public:
  void OnTestProgramEnd(const testing::UnitTest&) override { service.reset(); }

  std::optional<FakeService> service;
};

}  // namespace

FakeService& BootWithService() {
  static ServiceHolder& holder = []() -> ServiceHolder& {
    auto* made = new ServiceHolder;
    testing::UnitTest::GetInstance()->listeners().Append(made);  // which owns it from here
    made->service.emplace();
    return *made;
  }();
  GameDriver::Get();
  return orvo::Deref(holder.service);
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
