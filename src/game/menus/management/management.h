// The menus in which the resort spends money on its standing: adverts, sponsors, ranks and the
// visiting merchant.
#pragma once

#include "game/menus/kit/sheet.h"

namespace game {

// The fan chart for a run of the advert that has been paid for.
Shared<SubForm> CreateAdvertEffect(Advert& advert);
// Also a page of the overall information.
void DrawFanChart(SubForm& menu, Graphics& g, sheet::Page page);
// The fans still to be won before the next fever; "--" when no more can come.
std::string FansUntilFever();

Shared<SubForm> CreateContractEvent(Sponsor& sponsor);
Shared<SubForm> CreateContractEnd(Sponsor& sponsor);

// Whether the merchant sells at half price.
bool IsHalfDay();

}  // namespace game
