#pragma once

#include <gtest/gtest.h>

#include "support/game/game_driver.h"

namespace support {

// Starts at the title's menu, with no saves.
class TitleTest : public testing::Test {
 protected:
  void SetUp() override { driver.Reset(); }

  GameDriver& driver = GameDriver::Get();
};

// Starts on the map of a new game.
class GameTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    driver.StartNewGame();
  }
};

}  // namespace support
