#pragma once

#include "content/tables/campaign.h"
#include "content/tables/story.h"

// One function for each of the game's tables. Each writes its columns in the order in which the
// row class of src/game/data reads them, and checks what that class takes on trust.

namespace content {

// Facilities.
Table FacilityTable(Campaign& campaign);
Table ComboTable(Campaign& campaign);
Table SpotTable(Campaign& campaign);

// Land.
Table ObstacleTable(Campaign& campaign);
Table SiteTable(Campaign& campaign);
Table WingTable(Campaign& campaign);
Table WallTable(Campaign& campaign);
Table LiftTable(Campaign& campaign);

// Trade.
Table MaterialTable(Campaign& campaign);
Table GoodsTable(Campaign& campaign);
Table MerchantTable(Campaign& campaign);

// People.
Table GuestTable(Campaign& campaign);
Table EquipmentTable(Campaign& campaign);
Table TrickTable(Campaign& campaign);
Table ClerkTable(Campaign& campaign);
Table AnimalTable(Campaign& campaign);
Table CharacterTable(Campaign& campaign);
Table SecretaryTable(Campaign& campaign);

// Races.
Table TournamentTable(Campaign& campaign);
Table RacerTable(Campaign& campaign);
Table RaceItemTable(Campaign& campaign);
Table RaceSkillTable(Campaign& campaign);
Table RaceTrickTable(Campaign& campaign);
Table RaceCellTable(Campaign& campaign);

// Progress.
Table ResearchTable(Campaign& campaign, Story& story);
Table AdvertTable(Campaign& campaign, Story& story);
Table SponsorTable(Campaign& campaign, Story& story);
Table RankTable(Campaign& campaign);
Table AchievementTable(Campaign& campaign);
Table RivalTable(Campaign& campaign);

// Words.
Table EventTable(Campaign& campaign, Story& story);
Table HelpTable(Campaign& campaign);
Table BalloonTable(Campaign& campaign);

// Every icon sheet is a single row of cells.
constexpr int ICON_ROW = 0;

// The equipment that a row `wears`, by equipment type.
Numbers Outfit(const Campaign& campaign, const Row& row);

}  // namespace content
