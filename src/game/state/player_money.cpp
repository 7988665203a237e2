// The resort's money and its books.

#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/ids/flag_ids.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {

// The balance moves first, so that the high score is compared with the new amount. A debug change
// or a zero goes no further, and after the ending the high score stays as it is.
void Player::AddMoney(int type, int64_t val) {
  money_ += val;
  if (type == MONEY_TYPE_DEBUG || val == 0) return;

  if (AppData::IsSkiSeason())
    (val > 0 ? seasonInfo().moneyProfit_ : seasonInfo().moneyCost_) += val;

  if (!CheckEventFlag(FLAG_ENDING) && App().GetMoneyHighScore() < money_) {
    App().sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = saveName_;
    App().SetMoneyHighScore(money_);
  }

  if (!Lib::CheckLength(moneyTable_, type)) return;
  // Month and year are both booked here, because InitMoneyTable clears them separately.
  for (auto& period : moneyTable_[type]) {
    period[val > 0 ? MONEY_INCOME : MONEY_EXPENSE] += std::abs(val);
  }
}

void Player::InitMoneyTable(bool month) {
  for (auto& book : moneyTable_) book[month ? MONEY_MONTH : MONEY_YEAR].Fill(0);
}

int64_t Player::GetMonthProfit() const {
  int64_t profit = 0;
  for (const auto& book : moneyTable_) {
    profit += book[MONEY_MONTH][MONEY_INCOME] - book[MONEY_MONTH][MONEY_EXPENSE];
  }
  return profit;
}

std::string Player::GetLowCostText(int type) {
  if (type == LOW_COST_MONEY) return LT("<0>不足", "钱");
  if (type == LOW_COST_RESOURCES) return LT("<0>不足", GetPointName(POINT_RESOURCES));
  return LT("不足");
}

Shared<SubForm> Player::CreateLowCostDialog(int type) {
  return SubForm::MakeDialog(GetLowCostText(type));
}

}  // namespace game
