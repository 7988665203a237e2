/*
 * Compiles the game's tables from a private copy of the content folder and checks both the result
 * and the complaints about faulty sources. The fixture builds the art once per test, and each
 * compilation works on a copy of that build, so one fault cannot leak into the next. The fault
 * tests are lists of small text changes: each is written to the copied file, compiled, compared
 * with the expected message and undone.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "content/models/scenery.h"
#include "content/people/people.h"
#include "content/tables/source/line.h"
#include "content/tables/table_stage.h"

namespace content {
namespace {

using testing::HasSubstr;

// A copy of the real sources, to be spoilt one place at a time.
class CampaignTest : public testing::Test {
 protected:
  // One replacement in one file, given by its path below the copied folder. The sound text must
  // occur there word for word, line breaks included.
  struct Fault {
    std::string file;
    std::string sound;
    std::string spoilt;
    std::string complaint;  // empty when the change is harmless
  };

  // Scenery and people are read here, before a test spoils anything, so a later change to a model
  // is not seen by Compile.
  CampaignTest() {
    BuildScenery(art_);
    BuildPeople(art_);
  }

  // The whole copy goes, so a test need not undo its last change. The next test in this process
  // uses the same folder name and needs it gone, because the copy does not overwrite files.
  ~CampaignTest() override { std::filesystem::remove_all(folder_); }

  // Works on a copy of the art, so it can be called again and again and reads the tables afresh
  // from the folder.
  Entries Compile() const {
    Build build = art_;
    BuildTables(build);
    BuildLanguages(build);
    return build.GetArchive("xls").Collect();
  }

  // Takes the faults one at a time, each against otherwise untouched sources.
  void ExpectComplaints(const std::vector<Fault>& faults) const {
    for (const Fault& fault : faults) {
      SCOPED_TRACE(fault.complaint);
      const std::string path = folder_ + "/" + fault.file;
      const std::string original = ReadFile(path);
      // Only the first occurrence is changed, so the text has to be long enough to hit the
      // intended row.
      const size_t place = original.find(fault.sound);
      // Stops before anything is written if the sources no longer contain the text; without this a
      // fault would silently test nothing.
      ASSERT_NE(place, std::string::npos);

      // Replaces in a copy, because the original text is needed to restore the file.
      WriteFile(path, std::string(original).replace(place, fault.sound.size(), fault.spoilt));
      if (fault.complaint.empty()) {
        EXPECT_NO_THROW(Compile());
      } else {
        EXPECT_THAT([&] { Compile(); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(fault.complaint)));
      }
      // The checks above do not leave the function when they fail, so the file is put back in that
      // case too.
      WriteFile(path, original);
    }
  }

  // The process id keeps test processes that run side by side out of each other's copies. TempDir
  // ends in a separator, so none is added.
  static std::string CopySources() {
    std::string folder = fmt::format("{}campaign-{}", testing::TempDir(), getpid());
    std::filesystem::copy(SOURCE_FOLDER "/content", folder,
                          std::filesystem::copy_options::recursive);
    return folder;
  }

  // Must stay above art_: members are initialised in this order, and art_ takes its sources from
  // this folder.
  std::string folder_ = CopySources();
  Build art_{folder_, SOURCE_FOLDER "/src/game/ids"};
};

TEST(LineTest, CountsEachListAndKeepsTheLanguagesInStep) {
  Line line;
  // Reads as 7, then 3 rows: 1 number (5), 0 numbers, 2 numbers (6 and -1), then 2 texts. Only the
  // texts differ between the languages, and they are set off by bars instead of tabs.
  line << 7 << NumberRows{{5}, {}, {6, -1}} << std::vector<Text>{{"雪", "snow"}, {"山", "hill"}};

  EXPECT_EQ(line.Written().chinese, "7\t3\t1\t5\t0\t2\t6\t-1\t2|雪|山");
  EXPECT_EQ(line.Written().english, "7\t3\t1\t5\t0\t2\t6\t-1\t2|snow|hill");
}

TEST_F(CampaignTest, WritesEveryListedTableTheSameWayEachTime) {
  const Entries entries = Compile();
  // A second compilation must agree byte for byte, which would fail if the output hung on an
  // unstable order.
  EXPECT_EQ(entries, Compile());

  const std::vector<std::string> tables = SplitLines(entries.at("scr.inf"));
  ASSERT_EQ(tables.size(), 40u);
  for (const std::string& name : tables) {
    // A table without an English version of its own is shared by both languages, so the shared one
    // is examined instead.
    const auto english = entries.find(ENGLISH_FOLDER + name);
    const bool bilingual = name == "balloons.txt";
    EXPECT_EQ(HasChinese(english == entries.end() ? entries.at(name) : english->second), bilingual)
        << name;
  }
  // Row 80 has to stand at index 80 of the lines, since its own number is its first field.
  EXPECT_EQ(SplitLines(entries.at("balloons.txt")).at(80), "80\t没有路\tNo way in\t0\t1");
  EXPECT_FALSE(entries.at("English.lproj/softkey.txt").ends_with('\n'));
}

// The interface's archives are checked as they are compiled.
TEST_F(CampaignTest, HasEverySpriteOfTheMapAndItsPeopleThatTheCodeNames) {
  for (const std::string archive : {"chip", "season", "lift", "wall", "vehicle", "race", "body",
                                    "head", "wear", "ski", "nude", "swim", "clerk", "animal"}) {
    const SpriteSet& sprites = *art_.FindSprites(archive);
    for (const Id& id : art_.GetIds().WithPrefix(UpperCase("res" + archive + "_seb_"))) {
      EXPECT_NE(sprites.FindAnimation(id.value), nullptr) << id.name;
    }
    if (archive == "lift") continue;  // its two named pictures are optional
    for (const Id& id : art_.GetIds().WithPrefix(UpperCase("res" + archive + "_img_"))) {
      EXPECT_NE(sprites.FindImage(id.value), nullptr) << id.name;
    }
  }
}

TEST_F(CampaignTest, NamesTheFileTheRowAndTheRuleOfAFaultyRow) {
  const std::string dining = "tables/facilities/dining.toml";
  // The first entry shows the pattern: the message opens with the row, cafe, then names the sheet
  // that was searched and the value it lacks. The entry that expects dining.toml:17 depends on the
  // real file's line count, so lines added above that row change the number.
  ExpectComplaints({
      {dining, "clerk = \"cafe\"", "clerk = \"caff\"", "cafe: clerks has no row \"caff\""},
      {dining, "upkeep = 40", "upkep = 40", "vending_machine: \"upkep\" means nothing here"},
      {dining, "[\"咖啡馆\", \"Cafe\"]", "[\"咖啡馆\"]", "dining.toml:17: cafe: a text needs both"},
      {dining, "\"Cafe\"]", "\"咖啡馆\"]", "is not English"},
      {dining, "[buffet]", "[canteen]", "facilities has no row for FACILITY_BUFFET"},
      {dining, "[cafe]", "[cafe]\nmodel = \"potted_fir\"",
       "0 \"visit\" marks, but a restaurant needs 1"},
      {"tables/facilities/piste.toml", "animal = \"cow\"", "",
       "disagree on whether it has animals"},
      {"tables/adverts.toml", "ceiling = ", "ceiling = -", "flyers: \"ceiling\" must be positive"},
      {"tables/adverts.toml", "best_weather = \"cloud\"", "best_weather = \"rain\"",
       "posters: the best weather \"rain\" never comes"},
      {"tables/adverts.toml", "best_weather = \"snow_storm\"", "best_weather = \"storm\"",
       "radio: the best weather \"storm\" never comes"},
      {"tables/equipment.toml", "kind = \"wear\"", "kind = \"hat\"",
       "a man has no wear at the start"},
      {"tables/goods.toml", "[\"gift_shop\"]", "[\"gift_shop\", \"cafe\"]",
       "\"cafe\" cannot sell a souvenir"},
      {"text/soft_keys.toml", "\"Back\"", "\"Back <0>\"", "placeholders"},
  });
}

// A rule over a whole sheet names the file or folder that was read, without a line.
TEST_F(CampaignTest, NamesTheSourceThatWasReadForARuleOverAWholeSheet) {
  const std::string tables = folder_ + "/tables/";
  // The expected text runs from the full path straight to the colon, so a line number between them
  // would fail the match. Rules that span several files name their folder instead.
  ExpectComplaints({
      {"tables/equipment.toml", "kind = \"ski\"\nat_start = true\n", "kind = \"ski\"\n",
       tables + "equipment.toml: a man has no ski at the start"},
      {"tables/guests.toml", "first_visitor = true", "first_visitor = false",
       tables + "guests.toml: one kind that is there at the start must be the first visitor"},
      {"tables/walls.toml", "kind = \"inner\", at_start = true", "kind = \"inner\"",
       tables + "walls.toml: the first inner style must be there at the start"},
      {"tables/events/story.toml", "\"ending\",", "",
       tables + "events: a new game cannot reach feature/ending"},
      {"tables/race_items.toml", "kind = \"aura\"", "kind = \"boost\"",
       tables + "race_items.toml: no row is of the kind \"aura\""},
      {"tables/facilities/services.toml", "kind = \"atm\"", "kind = \"shop\"",
       tables + "facilities: no row is of the kind \"atm\""},
  });
}

// Saves store row numbers, so a file must not count on into the next file's numbers.
TEST_F(CampaignTest, KeepsTheRowsOfEachFileInItsOwnRange) {
  const std::string dining = "tables/facilities/dining.toml";
  // Boutique lies 13 after the first row: from 156 it gets 169, which is still free, and from 157
  // it gets 170, where leisure.toml begins. In the same way price_war lies 29 after its file's
  // first row, so 190 takes it to 219.
  ExpectComplaints({
      {dining, "first_id = 140", "first_id = 156", ""},
      {dining, "first_id = 140", "first_id = 157",
       "dining.toml:170: boutique: number 170 runs into leisure.toml, whose rows count from 170"},
      {"tables/facilities/services.toml", "first_id = 110", "first_id = 140",
       "services.toml:2: dining.toml also counts its rows from 140"},
      {"tables/events/story.toml", "first_id = 130", "first_id = 190",
       "price_war: number 219 runs into guests.toml"},
  });
}

TEST_F(CampaignTest, RefusesEventsThatWouldLockOrMisleadTheGame) {
  const std::string rewards = "tables/events/rewards.toml";
  // The last entry swaps a sentence for a word of 200 letters, which offers no place to break the
  // line.
  ExpectComplaints({
      {"tables/events/advice.toml", "[advert_open]", "[advert_open]\nrepeats = true",
       "must not repeat"},
      {rewards, ", \"at 12\"", "", "would start in every step"},
      {rewards, "\"rank 3\", \"won rookie_board\"", "\"won rookie_board\", \"rank 3\"",
       "must be the last"},
      {rewards, "\"wins >= 1\"", "\"wins 1\"", "is not one of: >, >="},
      {rewards, "\"advert airship\"", "\"wait 5\"", "\"wait 5\" is not understood here"},
      {rewards, "I saw you race!", std::string(200, 'x') + " x x", "does not fit"},
  });
}

TEST_F(CampaignTest, ProvesThatANewGameReachesEveryRow) {
  // The igloo entry takes away what gives the row, and the cave entry moves a map position; both
  // times the message names what a new game can no longer reach.
  ExpectComplaints({
      {"tables/events/story.toml", "\"request igloo\",", "",
       "reach research/igloo: nothing gives it"},
      {"tables/events/story.toml", "\"ending\",", "", "reach feature/ending"},
      {"tables/events/first_year.toml", "when = [\"month == 12\"", "when = [\"rank 2\"",
       "waits for"},
      {"map/resort.toml", "y = \"cave\"", "y = \"brook\"", "reach sites/cave"},
      // A goal kept out of the tips until its feature opens needs the event that reveals it.
      {"tables/events/first_year.toml", "\"achievement ten_sites\",", "",
       "reach achievements/ten_sites: nothing gives it"},
      {"tables/achievements.toml", "goal = \"cleared 10\"\nhidden = true",
       "goal = \"cleared 10\"\nhidden = true\nrank = 2", "by its rank or by an event"},
  });
}

TEST_F(CampaignTest, RefusesAKindThatNoRowPutsToUse) {
  // The changed rows stay valid in themselves, so these complaints come from the check over the
  // whole sheet. They need the changed row to be the sole one of its kind.
  ExpectComplaints({
      {"tables/race_items.toml", "kind = \"aura\"", "kind = \"boost\"",
       "no row is of the kind \"aura\""},
      {"tables/race_skills.toml", "kind = \"long_dash\"", "kind = \"dash_up\"",
       "no row is of the kind \"long_dash\""},
  });
}

TEST_F(CampaignTest, RefusesAMapOnWhichNobodyCouldSki) {
  const std::string map = "map/resort.toml";
  // The stove is moved twice because a place can fail in two ways: [35, 57] is taken, while at
  // [39, 58] it bars the way to the ticket gate.
  ExpectComplaints({
      {map, "\"ticket_gate\"", "\"stove\"", "lacks a working ticket"},
      {map, "\"stove\", at = [33, 57]", "\"stove\", at = [35, 57]", "[35, 57] is already built on"},
      {map, "\"stove\", at = [33, 57]", "\"stove\", at = [39, 58]",
       "ticket_gate: guests cannot get in"},
      {map, "[41, 62]", "[41, 61]", "two lanes of roadway"},
      {map, "[38, 44]", "[38, 43]", "the first tower is out of line"},
      {map, "piste_end = [46, 42]", "piste_end = [31, 42]", "could never be skied"},
      {map, "land = \"crosswalk\"", "land = \"roadway\"", "cannot reach the hotel"},
  });
}

TEST_F(CampaignTest, NoticesAStationWhereNobodyWouldBoard) {
  const std::string path = folder_ + "/models/outdoors/lifts.model";
  std::string model = ReadFile(path);
  // If the text were absent, erase would throw for a position past the end, so the test cannot
  // pass on an unchanged model.
  WriteFile(path, model.erase(model.find(" timing=1"), std::string_view(" timing=1").size()));

  // A fresh build is needed, because art_ took in the models before this change.
  Build build(folder_, SOURCE_FOLDER "/src/game/ids");
  EXPECT_THAT([&] { BuildScenery(build); },
              testing::ThrowsMessage<ContentError>(HasSubstr("board")));
}

}  // namespace
}  // namespace content
