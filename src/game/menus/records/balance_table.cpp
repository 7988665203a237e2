// The resort's books for this month or this year.
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"
#include "game/state/player.h"

namespace game {
namespace {

enum Period { THIS_MONTH, THIS_YEAR, PERIOD_END };

constexpr int LINE_STEP = 16;

// Mark-up leaves the colour of its last run set, which in English is the red "year".
void DrawHeader(Graphics& g, int period) {
  const FontScope font(g, 11);
  g.SetColor(sheet::COLOR_HEADING);
  DrawFitted(g, LT("<0>收支", period == THIS_MONTH ? "月间" : "<co=255,0,0>年</co>间"), 30, 23, 66);
  g.SetColor(sheet::COLOR_HEADING);
  DrawFitted(g, "收入", 104, 23, 46);
  DrawFitted(g, "支出", 172, 23, 42);
}

void DrawIncome(Graphics& g, int64_t amount, int y) {
  g.SetColor(COLOR_FONT_BLUE);
  DrawFitted(g, Lib::CommaMoney(amount), 128, y, 58, ANCHOR_RIGHT);
}

void DrawExpense(Graphics& g, int64_t amount, int y) {
  g.SetColor(Graphics::RED);
  DrawFitted(g, Lib::CommaMoney(amount), 196, y, 64, ANCHOR_RIGHT);
}

// A column that a line leaves blank still counts in the total.
void DrawLines(Graphics& g, int period) {
  int64_t income = 0;
  int64_t expense = 0;
  int y = 40;
  for (int type = 0; type < Player::MONEY_TYPE_LIST.Length(); type++, y += LINE_STEP) {
    const auto& [name, columns] = Player::MONEY_TYPE_LIST[type];
    const auto& amounts =
        Resort().moneyTable_[type][period == THIS_MONTH ? Player::MONEY_MONTH : Player::MONEY_YEAR];
    income += amounts[Player::MONEY_INCOME];
    expense += amounts[Player::MONEY_EXPENSE];

    const bool hasIncome = columns != Player::MoneyTypeInfo::EXPENSE_ONLY;
    g.SetColor(COLOR_FONT_GRAY);
    DrawFitted(g, name, 30, y, hasIncome ? 39 : 98);
    if (hasIncome) DrawIncome(g, amounts[Player::MONEY_INCOME], y);
    if (columns != Player::MoneyTypeInfo::INCOME_ONLY) {
      DrawExpense(g, amounts[Player::MONEY_EXPENSE], y);
    }
  }

  g.SetColor(COLOR_FONT_GRAY);
  DrawFitted(g, "合计", 34, y, 35);
  DrawIncome(g, income, y);
  DrawExpense(g, expense, y);
}

bool ProBalanceTable(SubForm& menu) {
  if (KeyRepeats(Keys::KEY_LEFT) || KeyRepeats(Keys::KEY_RIGHT)) {
    SwitchBalancePeriod(menu);
  }
  return BackPressed() ? menu.Pop() : true;
}

}  // namespace

SubForm::Process BalanceTable() {
  return {.update_ = ProBalanceTable,
          .draw_ = [](SubForm& menu, Graphics& g) { DrawBalanceTable(menu, g, {}); }};
}

void SwitchBalancePeriod(SubForm& menu) {
  menu.value1_ = menu.value1_ == THIS_MONTH ? THIS_YEAR : THIS_MONTH;
  menu.scrollValue_ = menu.value1_;
}

void DrawBalanceTable(SubForm& menu, Graphics& g, sheet::Page page) {
  sheet::Draw(menu, g, "收支表", page);
  AppData::DrawBox(g, 12, 36, 197, 132);
  DrawScroll(g, 214, 36, 132, PERIOD_END, 1, GameView::VALUE_1, GameView::VALUE_SCROLL);
  DrawHeader(g, menu.value1_);

  g.SetColor(223, 239, 255);
  for (int line = 0; line <= Player::MONEY_TYPE_LIST.Length(); line++) {
    g.FillRect(26, 46 + LINE_STEP * line, 169, 6);
  }
  DrawLines(g, menu.value1_);
}

}  // namespace game
