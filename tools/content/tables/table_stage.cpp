/*
 * Compiles the campaign into the game's data: its tables into text files of the "xls" archive,
 * with "scr.inf" to list them, and the resort's map into the "map" archive. BuildTables drives
 * this and passes one Campaign through the steps. The tables that add to the story are compiled
 * before the story's own are read, and the checks of the campaign as a whole come last.
 */
#include "content/tables/table_stage.h"

#include "content/tables/coverage.h"
#include "content/tables/map/map_file.h"
#include "content/tables/map/map_rules.h"
#include "content/tables/marker_rules.h"
#include "content/tables/rows/tables.h"

namespace content {
namespace {

struct TableFile {
  std::string name;
  Table table;
};

// In the order of "scr.inf", by which the game tells them apart. It reads nothing from the empty
// ones.
std::vector<TableFile> CompileTables(Campaign& campaign) {
  // These four add to the story's tables, so they go first.
  Story story(campaign);
  const Table events = EventTable(campaign, story);
  const Table research = ResearchTable(campaign, story);
  const Table adverts = AdvertTable(campaign, story);
  const Table sponsors = SponsorTable(campaign, story);

  // The entries are evaluated from top to bottom, and "talks" copies the story's rows first of
  // all; an EventTable called in its own entry would add its talks too late to be written.
  return {
      {"talks", story.Talks()},
      {"events", events},
      {"news", story.News()},
      {"messages", story.Messages()},
      {"help", HelpTable(campaign)},
      {"balloons", BalloonTable(campaign)},
      {"wings", WingTable(campaign)},
      {"facilities", FacilityTable(campaign)},
      {"names", {}},
      {"wall_shapes", {}},
      {"obstacles", ObstacleTable(campaign)},
      {"sites", SiteTable(campaign)},
      {"lifts", LiftTable(campaign)},
      {"guests", GuestTable(campaign)},
      {"equipment", EquipmentTable(campaign)},
      {"tricks", TrickTable(campaign)},
      {"clerks", ClerkTable(campaign)},
      {"race_cells", RaceCellTable(campaign)},
      {"materials", MaterialTable(campaign)},
      {"research", research},
      {"adverts", adverts},
      {"sponsors", sponsors},
      {"tournaments", TournamentTable(campaign)},
      {"racers", RacerTable(campaign)},
      {"race_items", RaceItemTable(campaign)},
      {"race_skills", RaceSkillTable(campaign)},
      {"characters", CharacterTable(campaign)},
      {"achievements", AchievementTable(campaign)},
      {"goods", GoodsTable(campaign)},
      {"combos", ComboTable(campaign)},
      {"race_tricks", RaceTrickTable(campaign)},
      {"animals", AnimalTable(campaign)},
      {"ranks", RankTable(campaign)},
      {"walls", WallTable(campaign)},
      {"merchant", MerchantTable(campaign)},
      {"spots", SpotTable(campaign)},
      {"rivals", RivalTable(campaign)},
      {"spare_1", {}},
      {"secretaries", SecretaryTable(campaign)},
      {"spare_2", {}},
  };
}

void WriteTables(Archive& archive, const std::vector<TableFile>& files) {
  std::string list;
  for (const TableFile& file : files) {
    // An empty table still gets its file and its line in the list: without "names" at place 8,
    // counting from 0, "wall_shapes" would slip from 9 to 8.
    const std::string entry = file.name + ".txt";
    const Text contents = JoinLines(file.table);
    archive.SetFile(entry, contents.chinese);
    // A table that reads the same in both languages has just the one file.
    if (contents.english != contents.chinese) {
      archive.SetFile(ENGLISH_FOLDER + entry, contents.english);
    }
    list += (list.empty() ? "" : "\n") + entry;
  }
  archive.SetFile("scr.inf", list);
}

}  // namespace

void BuildTables(Build& build) {
  Campaign campaign(build);
  WriteTables(build.GetArchive("xls"), CompileTables(campaign));

  const ResortMap map = ReadMap(campaign, build.SourcePath("map/resort.toml"));
  CheckMap(campaign, map);
  build.GetArchive("map").SetFile("map.map", WriteMap(map));

  // These checks judge what the steps above have read and recorded, so they have to stay behind
  // the tables and the map.
  campaign.CheckAllRead();
  campaign.GetUnlocks().CheckAllReachable();
  CheckEveryKindInUse(campaign);
  CheckPoseCues(build);
}

}  // namespace content
