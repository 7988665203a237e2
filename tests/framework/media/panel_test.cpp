/*
 * Drives the name-entry panel through a scripted device: typedTexts holds the answers it will
 * give, and calls records what the panel asked of it. The blocking Show returns the result itself,
 * while the callback form needs repeated Update calls until an answer is accepted. A \b at the end
 * of a text is the end mark of a name.
 */
#include <gmock/gmock.h>

#include "framework/app/canvas.h"
#include "framework/media/main_panel.h"
#include "support/sandbox.h"

namespace orvo {
namespace {

using testing::ElementsAre, testing::HasSubstr;

class Panels : public testing::Test, protected support::Sandbox {
 protected:
  Array<std::string> Calls(std::string_view name) const {
    Array<std::string> calls = device.calls;
    std::erase_if(calls, [&](const std::string& call) { return !call.starts_with(name); });
    return calls;
  }

  MainPanel::Result Enter(std::optional<std::string> text, int inputMode) {
    device.typedTexts = {std::move(text)};
    return MakeShared<MainPanel>("title", "old\b", 14, inputMode)->Show(canvas);
  }

  Canvas& canvas = Canvas::GetInstance();
};

TEST_F(Panels, OnlyAChangedNameGetsTheEndMark) {
  EXPECT_EQ(Enter("two\nlines", TextBox::MODE_ANY_TEXT), "two lines\b");
  EXPECT_EQ(Enter("old", TextBox::MODE_ANY_TEXT), "old\b");
  EXPECT_EQ(Enter(" 1234 ", 0), "1234");
  EXPECT_EQ(Enter(std::nullopt, 0), std::nullopt);
}

TEST_F(Panels, TheCallbackFormAsksAgainAndRestoresTheSoftKeys) {
  canvas.SetSoftLabel({"left", "right", {}, {}});
  canvas.UpdateSoftLabel();
  // The first three answers are refused. The second is 17 columns wide against a limit of 14, yet
  // draws the forbidden-character dialog, so that check comes before the length. A wide character
  // counts as two columns: eight make 16, while fourteen half-width ones fit exactly.
  device.typedTexts = {" \b", "一二三四五六七八<", "一二三四五六七八", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ"};

  MainPanel::Result result;
  MakeShared<MainPanel>("title", "", 14, TextBox::MODE_ANY_TEXT)
      ->Show(canvas, [&](const MainPanel::Result& entered) { result = entered; });
  EXPECT_EQ(canvas.GetSoftLabelL(), "");
  while (FepPanel::Current()) FepPanel::Current()->Update();

  EXPECT_THAT(Calls("ShowDialog"), ElementsAre(HasSubstr("请输入名字"), HasSubstr("/ | < >"),
                                               HasSubstr("请输入全角7以内的字")));
  EXPECT_EQ(result, "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾ\b");
  EXPECT_EQ(canvas.GetRequestedSoftLabels().left, "left");
}

TEST_F(Panels, TheBlockingFormReopensOnceAndNeverBecomesCurrent) {
  device.typedTexts = {"", "name"};
  EXPECT_EQ(MakeShared<MainPanel>("title", "", 14, 0)->Show(canvas), "name");
  EXPECT_THAT(Calls("StartInputPanel"), testing::IsEmpty());
  EXPECT_FALSE(FepPanel::Current());
}

}  // namespace
}  // namespace orvo
