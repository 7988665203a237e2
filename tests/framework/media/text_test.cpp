/*
 * Pins down how tagged text is cut into runs, broken into lines, translated, revealed and drawn.
 * SetText lays a text out into blocks whose fields can be read at once, but drawing shows only
 * what has been revealed so far, so most tests that measure a layout's ink call Flush first. The
 * numbers rest on a default font in which a Chinese character is 12 wide and high. Switching to
 * English changes the line breaking too, and lets formats and shrinking take effect.
 */
#include <gmock/gmock.h>

#include "engine/system/clock.h"
#include "framework/base/config.h"
#include "framework/graphics/offscreen.h"
#include "framework/locale/language.h"
#include "framework/media/balloon.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"
#include "support/drawing.h"

namespace orvo {
namespace {

using support::FindInk, support::PaintFrame;
using testing::ElementsAre;
using Block = TextLayout::TextBlock;

constexpr float UNBOUNDED = TextLayout::UNBOUNDED;

class Text : public support::Drawing {
 protected:
  Text() { IApplication::GetCurrentApp()->SetScaleRatio(100); }

  void UseEnglish() {
    Config::LANGUAGE = Language::ENGLISH;
    Language::Reset();
    Language::SetTextTable({{"滑雪场", "Ski resort"}});
  }

  static TextLayout Lay(std::string_view text, float width = UNBOUNDED, float height = UNBOUNDED,
                        bool autoScale = false) {
    TextLayout layout(autoScale, true);
    layout.SetSize(width, height);
    layout.SetColor(Graphics::WHITE);
    layout.SetText(text);
    return layout;
  }

  template <class Field>
  static auto Each(const TextLayout& layout, Field field) {
    std::vector<std::decay_t<std::invoke_result_t<Field, Block>>> values;
    for (const Block& block : layout.GetTextBlocks()) values.push_back(std::invoke(field, block));
    return values;
  }
  static auto Runs(const TextLayout& layout) { return Each(layout, &Block::text_); }

  static Rect Ink(TextLayout& layout, int scroll = 0) {
    return FindInk(PaintFrame(100, 100, [&](Graphics& g) { layout.Draw(g, 0, 0, scroll); }));
  }
};

TEST_F(Text, TagsStartRunsAndUnknownOnesAreShown) {
  const TextLayout colors = Lay("a<co=ff0000>b</co>c<co=0,255,0>d<co=x>e");
  EXPECT_THAT(Each(colors, &Block::color_),
              ElementsAre(Graphics::WHITE, Graphics::RED, Graphics::WHITE, Graphics::LIME,
                          Graphics::BLACK));
  EXPECT_EQ(colors.length_, 5);

  EXPECT_THAT(Runs(Lay("<b>1<2")), ElementsAre("<b>1<2"));
  // A tag's body may hold 31 characters, here bl= and 28 zeros; with one more it is treated as
  // text, which starts without its <.
  EXPECT_THAT(Runs(Lay("<bl=" + std::string(28, '0') + ">a")), ElementsAre("a"));
  EXPECT_EQ(Runs(Lay("<bl=" + std::string(29, '0') + ">a"))[0].substr(0, 3), "bl=");
  EXPECT_EQ(TextLayout::RemoveColorTag("<co=1,2,3>a</co><co=><si=9>"), "a<co=><si=9>");
}

TEST_F(Text, SizesShareALineAndBadNumbersLeaveTheFontAlone) {
  EXPECT_THAT(Each(Lay("小<si=2>大</si>小<br>下"), &Block::y_), ElementsAre(9, 0, 9, 30));

  const TextLayout bad = Lay("a<si=-5>b<st=3>c<st=-1>d");
  EXPECT_THAT(Each(bad, &Block::font_), testing::Each(bad.GetTextBlocks()[0].font_));

  TextLayout huge = Lay("<si=2000000000>国");
  huge.Flush();
  EXPECT_NO_THROW(Ink(huge));
}

TEST_F(Text, PositionTagsAlignInTheBoxOrRoundTheOrigin) {
  // Each line is centred on its own: (100 - 24) / 2 = 38 and (100 - 12) / 2 = 44. Without a box,
  // as below, rb puts the text's right bottom corner on the origin, hence -24 and -12.
  EXPECT_THAT(Each(Lay("<po=c>雪山<br>雪", 100), &Block::x_), ElementsAre(38, 44));

  const Block corner = Lay("<po=rb>雪山").GetTextBlocks()[0];
  EXPECT_EQ((PointF{corner.x_, corner.y_}), (PointF{-24, -12}));
}

TEST_F(Text, ChineseBreaksAnywhereAndEnglishBetweenWords) {
  const Font font;
  EXPECT_THAT(Runs(Lay("一二三四五", 30)), ElementsAre("一二", "三四", "五"));
  // Two characters fit in 30. The 。 may not begin a line, so it pulls 二 down with it, even out of
  // a coloured run of its own; where the whole tail is such marks, the line breaks at the width
  // after all.
  EXPECT_THAT(Runs(Lay("一二。三", 30)), ElementsAre("一", "二。", "三"));
  EXPECT_THAT(Each(Lay("一<co=ff0000>二</co>。", 30), &Block::x_), ElementsAre(0, 0, 12));
  EXPECT_THAT(Runs(Lay("一！！！！！", 30)), ElementsAre("一！", "！！", "！！"));
  EXPECT_THAT(Runs(Lay("aaa bbb", font.StringWidthF("aaa b"))), ElementsAre("aaa b", "bb"));

  UseEnglish();
  EXPECT_THAT(Runs(Lay("aaa bbb", font.StringWidthF("aaa b"))), ElementsAre("aaa ", "bbb"));
  // A space that has no room at the break is dropped. In the next case a word wider than the line
  // is cut between letters, and so is the word after it.
  EXPECT_THAT(Runs(Lay("aaa aaa", font.StringWidthF("aaa"))), ElementsAre("aaa", "aaa"));
  EXPECT_THAT(Runs(Lay("aaaa aaa", font.StringWidthF("aaa"))), ElementsAre("aaa", "a a", "aa"));
  EXPECT_THAT(Runs(Lay("滑雪场", font.StringWidthF("Ski reso"))), ElementsAre("Ski ", "resort"));
}

TEST_F(Text, AutoScaleShrinksTheRunsButNotTheNextText) {
  TextLayout layout = Lay("一二三四五六七八九", 30, 30, true);
  // At 10 the nine characters fill 30 by 30 exactly, as three lines of three; at 11 only two would
  // fit a line, and five lines are too high.
  EXPECT_EQ(layout.GetRenderingFontSize(), 10);
  layout.SetText("一");
  EXPECT_EQ(layout.GetRenderingFontSize(), 12);
}

TEST_F(Text, OverflowIsClippedButAnUnboundedHeightIsNot) {
  TextLayout unbounded = Lay("国国国", 12);
  unbounded.Flush();
  EXPECT_FALSE(unbounded.overArea_);
  EXPECT_GT(Ink(unbounded).Bottom(), 33);

  TextLayout boxed = Lay("国国国", 12, 18);
  boxed.Flush();
  // The cut at 18 falls inside the second line; scrolling by 24 brings the third line to the top.
  EXPECT_EQ(Ink(boxed).Bottom(), 18);
  EXPECT_LE(Ink(boxed, 24).Bottom(), 12);
}

TEST_F(Text, TheTypewriterRevealsByTheClockAndBlinksByTheFrame) {
  TextLayout layout = Lay("国国<co=ff0000>国国国国");
  // Adding half a character rounds the ink's right edge, which need not reach the edge of its
  // cell, to a count of characters 12 wide.
  const auto shown = [&] { return (Ink(layout).Right() + 6) / 12; };
  EXPECT_EQ(shown(), 0);
  layout.Frame();
  EXPECT_EQ(shown(), 1);
  engine::Clock::Sleep(200);
  layout.Frame();
  EXPECT_EQ(shown(), 5);

  layout.SetSpeed(700);
  layout.Flush();
  layout.Frame();
  EXPECT_TRUE(layout.IsEnd());

  layout.SetText("<bl=2>国");
  layout.Flush();
  std::vector<int> frames;
  // No Sleep happens here, so the Frame calls alone move the blink: two frames shown, then two
  // hidden.
  for (int i = 0; i < 5; i++, layout.Frame()) frames.push_back(shown());
  EXPECT_THAT(frames, ElementsAre(1, 1, 0, 0, 1));
}

TEST_F(Text, CachedLayoutsFollowAChangeOfLanguage) {
  const Font font;
  // Measured in Chinese first, so that a stale cached width of 36 would show after the switch.
  EXPECT_EQ(font.StringWidth2({}, "滑雪场"), 36);
  UseEnglish();
  EXPECT_EQ(font.StringWidth2({}, "滑雪场"), font.StringWidth("Ski resort"));
  EXPECT_EQ(font.StringWidth("滑雪场"), font.StringWidth("Ski.resort"));
}

TEST_F(Text, TheOutlineOfATypedNameIsNotTranslatedEither) {
  const auto ink = [] {
    return FindInk(PaintFrame(100, 20, [](Graphics& g) {
      g.DrawStringBold2("滑雪场\b", 2, 2, Graphics::WHITE, ANCHOR_DEFAULT);
    }));
  };
  const Rect inChinese = ink();
  // The \b at its end exempts the string from the table, which would otherwise turn it into Ski
  // resort.
  UseEnglish();
  EXPECT_EQ(ink(), inChinese);
}

TEST_F(Text, FormatsAndTheShrinkApplyOutsideTheBuiltInLanguageOnly) {
  const TextFormat format = TextFormat::Create("20, +3, -1.5, 34");
  // A signed field is an offset to the value passed in: 10 + 3 and 10 - 1.5.
  EXPECT_EQ((PointF{format.GetX(10), format.GetY(10)}), (PointF{13, 8.5f}));
  EXPECT_EQ(TextFormat::Create(",,,1").GetAnchor(ANCHOR_RIGHT | ANCHOR_TOP), ANCHOR_DEFAULT);
  EXPECT_THROW(TextFormat::Create("big"), FormatException);

  Font font;
  font.SetSize(Font::SIZE_MEDIUM);
  const LocalizeSettingScope shrink(true);
  // In Chinese both the format and the shrink are ignored, leaving 24. In English the format's 10
  // is used unshrunk, and without a format 24 shrinks to 20.
  EXPECT_EQ(font.StringWidth(TextFormat::Create("10"), "国"), 24);
  UseEnglish();
  EXPECT_EQ(font.StringWidth(TextFormat::Create("10"), "国"), 10);
  EXPECT_EQ(font.StringWidth("国"), 20);
}

class TextWithSprites : public Text {
 protected:
  // Every frame is a red square of 8 pixels.
  TextWithSprites() {
    const SpriteRecord first{.w = 8, .h = 8};
    // A layer draws only from its first key to its last, so a second key on frame 9 keeps the
    // square in all ten frames.
    const SpriteRecord last{.frameNo = 9, .w = 8, .h = 8};
    res.img = {support::MakeImage(support::Rows(8, "RRRRRRRR"))};
    squares = MakeShared<Seb>(AsBytes(support::MakeSebFile(10, {{first, last}})));
    squares->SetManager(&res);
  }

  ResourceManager res;
  Shared<Seb> squares;
};

TEST_F(TextWithSprites, APictographTakesRoomAndOneRevealStep) {
  TextLayout::RegistPictograph("box", {.seb = squares, .margin = 2, .transform = {}});
  TextLayout layout = Lay("<pic=none><pic=box,∞,4,1><pic=box,99>");
  layout.Flush();

  EXPECT_EQ(layout.length_, 3);
  // An unknown name takes no width but still counts as a reveal step. The second pictograph is 1
  // of offset, 8 of picture and 2 of margin, so 11; the last one starts there and its ink ends at
  // 11 + 8 = 19.
  EXPECT_THAT(Each(layout, &Block::width_), ElementsAre(0, 11, 10));
  EXPECT_EQ(Ink(layout), (Rect{1, 0, 18, 8}));
  EXPECT_THROW(Lay("<pic=box,x>"), FormatException);
}

TEST_F(TextWithSprites, ABalloonStandsOnItsTailAndZoomsWithItsLayer) {
  Balloon balloon("滑雪场好", Balloon::COLOR_BLUE, squares);
  EXPECT_EQ(FindInk(PaintFrame(99, 99, [&](Graphics& g) { balloon.Draw(g, 40, 30); })),
            (Rect{15, 12, 48, 20}));

  balloon.SetClip(30, 0, 99, 99);
  const Shared<Offscreen> layer = Offscreen::CreateOffscreen(
      [&](Graphics& g, Offscreen&) { return balloon.Draw(g, 40, 30), true; }, nullptr,
      [] {
        return Offscreen::Layout{128, 128};
      },
      0);
  // The clip cuts the ink from 15..63 to 30..63 in the layer's own coordinates. Drawn at double
  // size from x 10 of the layer, it starts at (30 - 10) * 2 = 40 and is 33 * 2 = 66 wide.
  EXPECT_EQ(FindInk(PaintFrame(200, 200,
                               [&](Graphics& g) {
                                 g.DrawScaledImage(layer->GetImage(), 0, 0, 200, 200, 10, 0, 100,
                                                   100);
                               })),
            (Rect{40, 24, 66, 40}));
}

// The game goes on without the framework's pictures, and its balloons with their text alone.
TEST_F(Text, ABalloonWithoutTheFrameworksPicturesIsItsText) {
  ASSERT_FALSE(IApplication::GetCurrentApp()->GetResource());
  const Balloon framed("滑雪场好", Balloon::COLOR_BLUE);
  const Rect ink = FindInk(PaintFrame(99, 99, [&](Graphics& g) { framed.Draw(g, 40, 30); }));
  EXPECT_GT(ink.width, 0);
  EXPECT_LT(ink.x, 40);  // about its tail's point
  EXPECT_GT(ink.Right(), 40);
}

}  // namespace
}  // namespace orvo
