#pragma once

#include <gmock/gmock.h>

#include "game/menus/sub_form.h"
#include "support/game/game_online.h"

namespace game {

// At the title's menu, and logged in to a service on the loopback.
class OnlineTest : public testing::Test {
 protected:
  void SetUp() override {
    service.Reset();
    driver.Reset();
  }

  // Presses a key and waits for the requests that this starts.
  void Ask(int keyId = support::Keys::KEYID_SELECT) {
    driver.Press(keyId);
    support::AwaitReplies(driver);
  }

  // Reads the dialog on top, and closes it.
  std::string TakeDialog() {
    if (!driver.IsMenu(SubForm::TYPE_DIALOG)) return "no dialog, but " + driver.Describe();

    std::string text = SubForm::Top()->text_;
    driver.Step(12);
    driver.Press(support::Keys::KEYID_SELECT);
    return text;
  }

  std::string LastSent(const std::string& script, const std::string& key) const {
    const Array<support::HttpRequest> requests = service.SignedRequests(script);
    return requests.empty() ? "no request" : requests.back().query.at(key);
  }

  support::FakeService& service = support::BootWithService();
  support::GameDriver& driver = support::GameDriver::Get();
};

}  // namespace game
