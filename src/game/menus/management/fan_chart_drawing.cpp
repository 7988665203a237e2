/*
 * Draws the fan chart from the fans held by the resort, with one bar for each age and gender, a
 * legend and a footer. While changes are being shown, processStep_ and frame_ decide whether a
 * column displays the change, the rising total or the final number. FanChart's state is read only
 * when the menu has a table of changes, so a menu with a different state can use the same drawing.
 */
#include "game/data/people/customer.h"
#include "game/data/progress/advert.h"
#include "game/menus/management/fan_chart.h"
#include "game/state/player.h"

namespace game {
namespace {

constexpr int BASE_LINE = 137;
constexpr int TALLEST_BAR = 60;
constexpr FixedArray BAR_COLORS{OpaqueColor(3, 96, 175), OpaqueColor(230, 0, 18)};

// The overall information shows the chart too, with steps and a state of its own.
bool ShowsChanges(const SubForm& menu) {
  return !menu.qlist1_.empty();
}

void DrawHeader(Graphics& g) {
  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, LT("<0>的粉丝", Resort().saveName_), 16, 27, 124);
  DrawFitted(g, LT("合计 <0>", Resort().GetFanNum()), 208, 27, 66, ANCHOR_RIGHT);
}

void DrawNumber(const SubForm& menu, Graphics& g, int fans, int change, int x, int y) {
  if (menu.processStep_ >= FanChart::RESULT) {
    const int digits = change != 0 ? RESCOM_SEB_NUM_SMALL : RESCOM_SEB_NUM_MINI;
    App().DrawNumImage(g, digits, fans, x, y, 0, ANCHOR_CENTER);
    return;
  }
  // Until the result, columns without a change carry no number.
  if (change == 0) return;

  if (menu.processStep_ == FanChart::GROW) {
    const ClipScope slot(g, x - 20, y, 40, 7);
    const int below = Graph::Easing(20, 0, FanChart::GROW_FRAMES, menu.frame_, 100);
    // Clamped as in ApplyChanges, so the number sliding in equals the one shown at the result.
    App().DrawNumImage(g, RESCOM_SEB_NUM_SMALL, std::clamp(fans + change, 0, Player::FAN_MAX), x,
                       y + below, 0, ANCHOR_CENTER);
  } else if (menu.frame_ / 10 % 2 == 0) {
    Lib::DrawMiniNum(g, change, x, y, ANCHOR_CENTER, true);
  }
}

void DrawColumn(const SubForm& menu, Graphics& g, int age, int gender) {
  const int x = 21 + 46 * age + 21 * gender;
  const int fans = Resort().fan_[age][gender];
  const int change = ShowsChanges(menu) ? menu.qlist1_[age][gender] : 0;

  int shown = fans;
  // The fans are not yet updated during GROW, so the eased change is added here. From RESULT on
  // they include it, and adding it again would count it twice.
  if (menu.processStep_ == FanChart::GROW) {
    shown += Graph::Easing(0, change, FanChart::GROW_FRAMES, menu.frame_, 0);
  }
  // Half of FAN_MAX gives 50 * 60 / 100 = 30 pixels. At 1 percent the height rounds down to 0 and
  // no bar is drawn.
  const int height = Lib::GetRatio(shown, Player::FAN_MAX) * TALLEST_BAR / 100;
  const int top = BASE_LINE - height;

  g.SetColor(BAR_COLORS[gender]);
  if (height > 0) g.FillRect(x + 13, top, 14, height);
  Lib::DrawSebUV(g, *App().resWindow_, RESWINDOW_SEB_GRAPH_CHARA, x + 20, top,
                 age * Customer::GENDER_END + gender, AppData::IsWinter() ? 0 : 1);
  if (ShowsChanges(menu)) DrawNumber(menu, g, fans, change, x + 20, top - 34);
}

void DrawLegend(Graphics& g, bool fever) {
  const FontScope font(g, 9);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, fever ? "人气急速提升！！" : LT("距FEVER还有 <0>", FansUntilFever()), 16, 141, 122);

  // Indexed by gender like BAR_COLORS; both hold two entries, so GENDER_END must not grow beyond 2
  // without them.
  constexpr FixedArray LABELS{"男性客", "女性客"};
  for (int gender = 0; gender < Customer::GENDER_END; gender++) {
    const int x = 142 + 38 * gender;
    g.SetColor(BAR_COLORS[gender]);
    g.FillRect(x - 5, 144, 3, 3);
    g.SetColor(COLOR_FONT_BLACK);
    DrawFitted(g, LABELS[gender], x, 141, 31);
  }
}

// The first text that fits wins: no effect at the result, then the weather bonus outside the
// result, then the rise since the stored season count, signed as in +12 or -3.
std::string FooterText(const SubForm& menu, const FanChart& chart) {
  const bool atResult = menu.processStep_ == FanChart::RESULT;
  if (ShowsChanges(menu) && atResult && !chart.anyChange) return "这个广告好像没有效果";
  if (menu.advert_ && menu.advert_->IsWeatherUp() && chart.anyChange && !atResult) {
    return "天气原因，广告效果20%UP！";
  }
  const int rise = Resort().GetFanNum() - Resort().oldSeasonFan_;
  return LT("上一季度开始的整体提升<0>", fmt::format("{:+}", rise));
}

}  // namespace

void DrawFanChart(SubForm& menu, Graphics& g, sheet::Page page) {
  const FanChart chart = ShowsChanges(menu) ? menu.State<FanChart>() : FanChart{};

  AddTapAnywhere();
  const Ptr<Advert> advert = menu.advert_;
  sheet::Draw(menu, g, advert ? LT("<0> <1>次", advert->name_, advert->exeNum_) : "粉丝群", page);
  AppData::DrawBox(g, 10, 22, 203, 131);
  DrawHeader(g);

  App().resWindow_->DrawSeb(g, 22, BASE_LINE - 71, RESWINDOW_SEB_GRAPH_BG);
  g.SetColor(91, 138, 204);
  g.DrawRect(21, BASE_LINE - 72, 189, 72);
  for (int age = 0; age < Customer::AGE_END; age++) {
    for (int gender = 0; gender < Customer::GENDER_END; gender++) DrawColumn(menu, g, age, gender);
  }
  DrawLegend(g, chart.fevers > 0);

  const FontScope font(g, 11);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, FooterText(menu, chart), sheet::MIDDLE, 157, 184, ANCHOR_CENTER);
  if (ShowsChanges(menu) && menu.processStep_ == FanChart::RESULT) sheet::DrawGoOnMark(g, 208, 161);
}

}  // namespace game
