// What the sponsors under contract add to facilities, and what they count.

#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/progress/sponsor.h"
#include "game/state/player.h"

namespace game {

// Clamped at 0, so 3 contracts against a limit of 2 give 0 and not -1.
int Player::GetPossibleContractNum() const {
  return std::max(0, state_[STATE_CONTRACT] - GetContractNum());
}

// Rebuilds both tables from zero, so repeated calls don't add up. Sponsors for the same hotel type
// do: effects of 5 and 10 give 15.
void Player::UpdateSponsorBonus() {
  sponsorBonusPopular_.Fill(0);
  sponsorBonusFee_.Fill(0);

  for (const auto& sponsor : App().sponsorList_) {
    const int hotelType = sponsor->chipEffectType_;
    // The index check on the fee table also guards the popularity table, so the two must be of
    // equal size.
    if (!sponsor->IsContract() || !sponsorBonusFee_.HasIndex(hotelType)) continue;

    for (const Array<int>& effect : sponsor->chipEffect_) {
      if (effect[0] == Sponsor::EFFECT_POPULAR) sponsorBonusPopular_[hotelType] += effect[1];
      if (effect[0] == Sponsor::EFFECT_FEE) sponsorBonusFee_[hotelType] += effect[1];
    }
  }
}

void Player::AddContractSponsorGuestNum() {
  for (Sponsor* sponsor : contractSponsor_) sponsor->contractGuestNum_++;
}

// A model listed twice among a sponsor's buildings counts twice: a visit to model 7 with the list
// 7, 3, 7 adds 2.
void Player::AddContractSponsorBuildVisit(const ChipModel& model) {
  for (Sponsor* sponsor : contractSponsor_) {
    sponsor->contractBuildVisit_ +=
        static_cast<int>(std::ranges::count(sponsor->builds_, model.id_));
  }
}

}  // namespace game
