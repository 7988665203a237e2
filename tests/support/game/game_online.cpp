#include "support/game/game_online.h"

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

}  // namespace

FakeService& BootWithService() {
  static FakeService service;
  GameDriver::Get();
  return service;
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
