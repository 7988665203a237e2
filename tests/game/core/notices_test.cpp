// Sounds, effects and popups: what the hub queues for the map screen, and for how long.
#include "framework/media/resource_manager.h"
#include "framework/media/sound.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/ids/interface/effect.h"
#include "support/drawing.h"
#include "support/game/game_test.h"

namespace game {
namespace {

// Notes its number whenever it is started.
class NotedSound : public SoundBase {
 public:
  NotedSound(int number, Array<int>& started)
      : SoundBase(nullptr, TYPE_EFFECT, 0), number_(number), started_(started) {}

  void Play(int /*volume*/, bool /*mute*/) override { started_.push_back(number_); }
  void SetVolume(int /*volume*/, bool /*mute*/) override {}
  void Stop() override {}
  int GetState() const override { return READY; }

 private:
  int number_;
  // A reference, so that several sounds can note their starts in one list, in order; the list has
  // to outlive them.
  Array<int>& started_;
};

class Notices : public support::GameTest {
 protected:
  // Gives up after 1000 steps, so a queue that never drains fails the comparison instead of
  // hanging the test.
  template <class Queue>
  int StepsUntilEmpty(const Queue& queue, void (AppData::*step)()) {
    int steps = 0;
    for (; !queue.empty() && steps < 1000; steps++) (app.*step)();
    return steps;
  }

  AppData& app = App();
};

TEST_F(Notices, AFrameStartsItsLatestTwoSoundsAndNoneTwiceInARow) {
  constexpr int FRAMES_UNTIL_RESTART = 4;
  // Lets any sound started before the test become startable again.
  driver.Skip(FRAMES_UNTIL_RESTART);

  Array<int> started;
  Array<Shared<SoundBase>>& sounds = app.resSound_->sound;
  // Declared after the list of starts, so it runs first on leaving: the real sounds are back
  // before that list is destroyed.
  const ScopeExit restore([&sounds, real = sounds] { sounds = real; });
  for (const int se : {12, 7, 20}) sounds[se] = MakeShared<NotedSound>(se, started);
  const auto request = [&](std::initializer_list<int> effects) {
    for (const int se : effects) app.PlaySe(se);
    app.PlaySeFinal();
    // Hands over the starts of this frame and leaves the list empty for the next request.
    return std::exchange(started, {});
  };

  EXPECT_EQ(request({12, 20, 7}), (Array<int>{20, 7}));
  // 20 and 7 have only just started, so they are passed over and do not use up the two places; 12,
  // dropped last time, gets its turn.
  EXPECT_EQ(request({12, 20, 7}), (Array<int>{12}));
  driver.Skip(FRAMES_UNTIL_RESTART);
  EXPECT_EQ(request({7}), (Array<int>{7}));
}

TEST_F(Notices, EachKindOfEffectEndsAfterItsOwnTime) {
  const auto lifetime = [this] { return StepsUntilEmpty(app.effect_, &AppData::UpdataEffect); };
  // Effects already waiting would lengthen the first count.
  app.effect_.clear();

  app.AddMoneyEffect(0, 0, 500);
  EXPECT_EQ(lifetime(), 13);
  app.AddHarvestGetEffect(0, 0, 0, 1);
  EXPECT_EQ(lifetime(), 24);
  app.AddEffect(EFF_TYPE_DESTRUCT, 0, 0, RESEFFECT_SEB_CHECK_IN);
  // The time expected is that of the smoke, although the call above passes the check-in effect.
  EXPECT_EQ(lifetime(), app.GetEffectMaxFrame(RESEFFECT_SEB_DESTRUCT_SMOKE));
}

TEST_F(Notices, PopupsLeaveOutRepeatsAndEmptyRows) {
  app.RemoveAllPopup();
  for (const char* text : {"Snow", "Sun", "Snow"}) app.AddPopup(text);
  ASSERT_EQ(app.popupBuff_.Size(), 2);

  // Each rises, holds once it has been typed, and falls.
  for (const MessagePopup& popup : app.popupBuff_) popup.layout->Flush();
  // The two popups take their turns, 57 steps each and 114 in all; unflushed text would add the
  // steps of its typing.
  EXPECT_EQ(StepsUntilEmpty(app.popupBuff_, &AppData::UpdataPopup), 2 * (13 + 31 + 13));

  app.AddDevelopEndPopup({{0, 3}, {1, 0}, {2, 1}, {3, 9}});
  // The pair {1, 0} has a count of zero and is left out; the three rows that remain take 111 steps
  // together.
  EXPECT_EQ(StepsUntilEmpty(app.getPopup_, &AppData::UpdateGetPopup), 20 + 20 + 71);
}

// A name, long or fitted smaller, ends with a gap before its times sign.
TEST_F(Notices, AFindsNameEndsShortOfItsTimesSign) {
  constexpr int WIDTH = 200;
  constexpr int ROW_TOP = 18;
  constexpr int ROW_BOTTOM = 38;
  constexpr int GAP = 2;

  Harvest& find = *app.harvestList_[0];
  const std::string name = find.name_;
  const ScopeExit restore([&] {
    find.name_ = name;
    app.getPopup_.clear();
  });
  const auto paint = [&](const std::string& shown) {
    find.name_ = shown;
    app.getPopup_.clear();
    app.getPopup_.push_back({{{0, 1}}, GetPopup::LISTING, 100});  // long settled
    return support::PaintFrame(WIDTH, 60, [&](Graphics& g) { app.DrawGetPopup(g, WIDTH, 0); });
  };
  // Compares only the rows from 18 to 37, the band in which the name is looked for.
  const auto sameColumn = [](const engine::gpu::Bitmap& a, int ax, const engine::gpu::Bitmap& b,
                             int bx) {
    for (int y = ROW_TOP; y < ROW_BOTTOM; y++) {
      if (a.At(ax, y) != b.At(bx, y)) return false;
    }
    return true;
  };

  // The baseline: a column that differs from it can only have been changed by the name.
  const auto nameless = paint("");
  for (const char* shown : {"Alpine Flowers", "Spring Water", "Sparkling Spring Water"}) {
    const auto named = paint(shown);
    int nameLeft = 0;
    while (nameLeft < WIDTH && sameColumn(nameless, nameLeft, named, nameLeft)) nameLeft++;
    int nameRight = WIDTH - 1;
    while (nameRight > nameLeft && sameColumn(nameless, nameRight, named, nameRight)) nameRight--;
    // If no name were drawn, the first scan would end at 200 and the second stay at 199, and this
    // would fail.
    ASSERT_LT(nameLeft, nameRight) << shown << " is drawn";

    // Without a name, the panel between the icon and the sign is one plain colour.
    int signLeft = nameLeft;
    while (signLeft < WIDTH && sameColumn(nameless, signLeft, nameless, nameLeft)) signLeft++;
    // With the last column of the name at 120, the sign may begin at 123 at the earliest, which
    // leaves 121 and 122 clear.
    EXPECT_LT(nameRight + GAP, signLeft) << shown;
  }
}

}  // namespace
}  // namespace game
