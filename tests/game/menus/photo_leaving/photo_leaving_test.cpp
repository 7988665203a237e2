// In a program of its own, because the game does not start a second time.
#include <gtest/gtest.h>

#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/screens/map/game_form.h"
#include "support/game/game_driver.h"
#include "support/test_window.h"

namespace game {
namespace {

Bytes AutomaticRecord() {
  return orvo::RecordStore::ReadRecord(RS_SYSTEM, RSSYS_AUTO1);
}

// Photo mode turns the picture quality up while the player frames the shot. Closing the window
// then ends photo mode before the automatic save, which keeps the player's own quality.
TEST(PhotoLeaving, ClosingTheWindowInPhotoModeSavesThePlayersQuality) {
  support::GameDriver& driver = support::GameDriver::Get();
  driver.StartNewGame();
  App().save_->ints[SAVEI_QUALITY] = QUALITY_LOW;
  GameForm& map = driver.Map();
  map.CaptureMode();
  driver.Step(12);
  ASSERT_EQ(map.state_, GameForm::STATE_CAPTURE);
  ASSERT_EQ(App().save_->ints[SAVEI_QUALITY], QUALITY_HI);
  const Bytes before = AutomaticRecord();

  support::CloseTestWindow();
  driver.StepUntil("the end of the game", [&] { return driver.HasQuit(); });

  const Bytes written = AutomaticRecord();
  ASSERT_FALSE(written.empty());
  ASSERT_NE(written, before) << "leaving wrote no automatic save";
  orvo::Property saved;
  saved.Load(written);
  EXPECT_EQ(saved.ints[SAVEI_QUALITY], QUALITY_LOW);
  EXPECT_EQ(map.state_, GameForm::STATE_MAIN);
}

}  // namespace
}  // namespace game
