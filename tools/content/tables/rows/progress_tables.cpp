/*
 * Builds the tables that drive progress: research, sponsors, adverts, ranks, achievements and
 * rivals. Except for rivals, a row is tracked first, and the resulting thing is then used to
 * record what the row offers and what it needs while its cells are written. Phrases such as goals
 * and rewards are read through a Grammar, which pairs a word with the code for the game. Spoken
 * text goes to the Story, and what AddTalk returns is written in the line. Changing the order of a
 * call or a cell can therefore change the columns, the unlocks or the talks.
 */
#include <algorithm>

#include "content/tables/phrase.h"
#include "content/tables/rows/tables.h"
#include "content/tables/vocabulary.h"
#include "game/ids/weather_ids.h"

namespace content {
namespace {

// An advert does better in its weather, so that weather must be one that the sky brings.
int BestWeather(const Row& row) {
  const int weather = row.Choice("best_weather", WEATHERS);
  // Takes lists of different types, as the day and night weathers need not share one. Coming in
  // either is enough.
  const auto brings = [&](const auto& weathers) {
    return std::ranges::find(weathers, weather) != weathers.end();
  };
  Require(brings(game::DAY_WEATHERS) || brings(game::NIGHT_WEATHERS), row.Place(),
          "the best weather \"{}\" never comes", row.Word("best_weather"));
  return weather;
}

// { key = number } as rows {number, id}: what comes at a friendship, or after a count of runs.
NumberRows Milestones(Campaign& campaign, const Row& row, std::string_view sheet,
                      const Thing& source) {
  NumberRows milestones;
  // The sheet's name is also the name of the column. The pair is turned round on the way: an event
  // with id 8 at a friendship of 3 becomes {3, 8}, and the source is recorded as offering it.
  for (const auto& [key, threshold] : row.Amounts(sheet)) {
    milestones.push_back({threshold, campaign.IdOf(sheet, key, row.Place())});
    campaign.GetUnlocks().Offer(ThingOf(sheet, key), {source});
  }
  return milestones;
}

// Research. The game has codes for adverts and recipes too, but they grant nothing.

const Grammar DISCOVERIES{
    {"facility", 0, "facilities"},
    {"material", 1, "materials #"},
    {"lift", 2, "lifts"},
    {"equipment", 3, "equipment"},
    {"race_item", 5, "race_items #"},
    {"chain_saw", 6, "0", "chain_saw"},
    {"extension", 7, "0"},
    {"rock_drill", 8, "0", "rock_drill"},
    {"crew", 9, "0"},
};

// Icons for rewards whose own name isn't the icon's name. A reward missing here, such as "lift",
// is looked up under its own name.
const std::map<std::string_view, std::string_view> USUAL_ICON{
    {"facility", "hotel"}, {"equipment", "ski"}, {"race_item", "item"}, {"extension", "hotel"}};

// The values are written to the research table by WriteClient, counting from 0 in this order, so a
// new kind can't be put in the middle without renumbering the rest.
enum ClientKind {
  CLIENT_SPONSOR,
  CLIENT_GUEST,
  CLIENT_CHARACTER,
  CLIENT_CLERK,
  CLIENT_SECRETARY,
  CLIENT_MUBBO,
};

constexpr size_t MOST_RESEARCH_MATERIALS = 2;  // the board has three lines, one for the cost

// The first word of the first reward decides the icon unless the row names one. If "gives" starts
// with a facility phrase, the word is "facility" and the icon "hotel". It takes the front of the
// list unchecked, so ResearchLine calls it after requiring a reward.
int ResearchIcon(const Campaign& campaign, const Row& row) {
  const std::string reward = SplitWords(row.Words("gives").front()).front();
  const auto usual = USUAL_ICON.find(reward);
  // May point into `reward`, which therefore has to outlive the call below.
  const std::string_view fallback = usual == USUAL_ICON.end() ? reward : usual->second;
  return campaign.Icon("research", row.Word("icon", fallback), row.Place());
}

// Writes two cells, the kind of client and its id. The two clients named outright have no sheet to
// look in and get id 0.
void WriteClient(Line& line, const Campaign& campaign, const Row& row) {
  const std::string client = row.Word("client");
  const auto idIn = [&](std::string_view sheet) {
    // Takes what follows the first dot, so "guest.x" looks up "x". Without a dot, find gives npos,
    // npos + 1 wraps to 0 and the whole word is used, which is how a plain character key works.
    return campaign.IdOf(sheet, client.substr(client.find('.') + 1), row.Place());
  };

  if (client == "akemi") {
    line << CLIENT_SECRETARY << 0;
  } else if (client == "mubbo") {
    line << CLIENT_MUBBO << 0;
  } else if (client.starts_with("sponsor.")) {
    line << CLIENT_SPONSOR << idIn("sponsors");
  } else if (client.starts_with("guest.")) {
    line << CLIENT_GUEST << idIn("guests");
  } else if (client.starts_with("clerk.")) {
    line << CLIENT_CLERK << idIn("clerks");
  } else {
    line << CLIENT_CHARACTER << idIn("characters");
  }
}

Line ResearchLine(Campaign& campaign, Story& story, const Row& row) {
  const Thing project = campaign.Track("research", row);
  // A project with a rank is offered outright and waits for that rank through NeedRank below. One
  // without a rank gets no offer here; a sponsor's research milestones can make one.
  if (row.Has("rank")) campaign.GetUnlocks().Offer(project);
  // Besides giving the cells, this records the project as the source of its rewards.
  const NumberRows rewards = OfferPhrases(campaign, DISCOVERIES, row, "gives", project);
  const NumberRows materials = campaign.NeedMaterials(project, row, "materials");
  Require(!rewards.empty(), row.Place(), "a project must give something");
  Require(materials.size() <= MOST_RESEARCH_MATERIALS, row.Place(),
          "a project takes at most {} materials", MOST_RESEARCH_MATERIALS);
  // The event is looked up here just to refuse a repeating one; its cell is written at the end of
  // the line.
  if (row.Has("on_first_look")) {
    Require(
        !campaign.GetSheet("events").Get(row.Word("on_first_look"), row.Place()).Flag("repeats"),
        row.Place(), "\"on_first_look\" is offered in every frame, so it must not repeat");
  }

  Line line;
  line << row.Id() << row.GetText("name") << campaign.NeedRank(project, row)
       << ZeroIf(campaign.AtStart(project, row)) << ResearchIcon(campaign, row) << ICON_ROW
       << ZeroIf(row.Flag("repeatable")) << rewards << row.Int("cost") << materials
       << row.Positive("hours");
  WriteClient(line, campaign, row);

  // Talks when it is found, started and finished.
  line << Numbers()
       << Numbers{story.AddTalk(row.Word("client"), row.GetText("request"), row.Place())}
       << Numbers();
  line << row.GetText("about") << campaign.OfferEvent(row, "on_first_look", project);
  return line;
}

// Sponsors.

const Grammar SAMPLES{{"equipment", 0, "equipment+"},
                      {"race_item", 1, "race_items #"},
                      {"material", 2, "materials #"}};
// The codes differ from those in SAMPLES: a race item is 1 there and 2 here, a material 2 there
// and 1 here. The two lists can't be swapped or merged.
const Grammar SUPPORT{{"money", 0, "#"},
                      {"material", 1, "materials #"},
                      {"race_item", 2, "race_items #"},
                      {"facility", 3, "facilities #"}};

constexpr int BOOST_POPULARITY = 0;
constexpr int BOOST_FEE = 1;
constexpr int SUPPLY_RACE_ITEM = 1;

NumberRows Gifts(Campaign& campaign, const Row& row, const Thing& sponsor) {
  NumberRows gifts;
  for (const toml::node& node : row.List("gifts")) {
    const toml::array& gift = AsList(node, row.Place());
    Require(gift.size() == 3, row.Place(), "a gift is [material, friendship, amount]");
    const std::string key = AsWord(gift[0], row.Place());
    // The friendship moves to the front: a gift of material 4 at friendship 20, amount 3, is
    // stored as {20, 4, 3}.
    gifts.push_back({AsInt(gift[1], row.Place()), campaign.IdOf("materials", key, row.Place()),
                     AsInt(gift[2], row.Place())});
    campaign.GetUnlocks().Offer(ThingOf("materials", key), {sponsor});
  }
  return gifts;
}

Line SponsorLine(Campaign& campaign, Story& story, const Row& row) {
  const Thing sponsor = campaign.Track("sponsors", row);
  const Numbers boost = row.Tuple("boost", 2);
  NumberRows supplies;
  // Each supply is a {code, id} pair, and the code is the same for them all because the column
  // lists race items alone.
  for (const int item : campaign.References(row, "supplies", "race_items")) {
    supplies.push_back({SUPPLY_RACE_ITEM, item});
  }
  Require(!row.List("support").empty(), row.Place(),
          "a sponsor needs something to send as support");

  Line line;
  // The second id and ICON_ROW form the icon, and the short name fills two columns. A sponsor must
  // share its key with a row in "characters", while its guest is named in a column of its own.
  line << row.Id() << row.Id() << ICON_ROW << row.GetText("name") << row.GetText("short_name")
       << row.GetText("short_name") << ZeroIf(campaign.AtStart(sponsor, row))
       << campaign.IdOf("characters", row.Key(), row.Place())
       << campaign.IdOf("guests", row.Word("guest"), row.Place());
  line << row.Int("donation") << row.Positive("months") << row.Positive("full_marks")
       << row.Positive("full_friendship")
       << campaign.References(row, "counts_visits_to", "facilities");
  line << Milestones(campaign, row, "research", sponsor)
       << Milestones(campaign, row, "events", sponsor)
       << OfferPhrases(campaign, SAMPLES, row, "samples", sponsor)
       << story.AddTalk(row.Key(), row.GetText("greeting"), row.Place()) << row.GetText("about");
  // The two boosts are written as {code, value} rows: a boost of [5, 10] becomes {0, 5} and {1,
  // 10}. The support phrases are wrapped as the one entry of a list of tables.
  line << row.ChoiceOrNone("boosts", HOTEL_KINDS)
       << NumberRows{{BOOST_POPULARITY, boost[0]}, {BOOST_FEE, boost[1]}}
       << Gifts(campaign, row, sponsor) << supplies
       << NumberTables{OfferPhrases(campaign, SUPPORT, row, "support", sponsor)};
  return line;
}

// Ranks and achievements.

const Grammar RANK_GOALS{
    {"money", 0, "#"},   {"wins", 1, "#"},       {"achievements", 2, "#"},
    {"friends", 3, "#"}, {"extensions", 4, "#"}, {"cleared_percent", 5, "#", "development"},
    {"spots", 6, "#"},
};

// A kind that takes no target still needs one in its row. "Every plot cleared" is left out: it
// would count the protected ones.
const Grammar ACHIEVEMENT_GOALS{
    {"won", 0, "tournaments"},
    {"wins", 1, "#"},
    {"all_wins", 2, "0"},
    {"researched", 3, "research"},
    {"projects", 4, "#"},
    {"all_projects", 5, "0"},
    {"friend", 6, "sponsors"},
    {"friends", 7, "#"},
    {"all_friends", 8, "0"},
    {"cleared", 9, "#", "development"},
    {"guest", 11, "guests"},
    {"guest_kinds", 12, "#"},
    {"all_guests", 13, "0"},
    {"visitors", 15, "#"},
    {"money", 16, "#"},
    {"achievements", 17, "#"},
    {"all_achievements", 18, "0"},
    {"rank", 19, "rank"},
    {"goods", 20, "#", "goods"},
    {"thrill", 21, "#"},
    {"spots", 22, "#"},
};

// Lists the achievements that a rank reveals, in sheet order. A row without "rank" reads as NONE,
// so it isn't listed under a real rank number.
Numbers RevealedAt(const Campaign& campaign, int rank) {
  Numbers achievements;
  for (const Row& row : campaign.Rows("achievements")) {
    if (row.Int("rank", NONE) == rank) achievements.push_back(row.Id());
  }
  return achievements;
}

}  // namespace

Table ResearchTable(Campaign& campaign, Story& story) {
  Table table;
  for (const Row& row : campaign.Rows("research"))
    table.push_back(ResearchLine(campaign, story, row));
  return table;
}

Table SponsorTable(Campaign& campaign, Story& story) {
  Table table;
  for (const Row& row : campaign.Rows("sponsors"))
    table.push_back(SponsorLine(campaign, story, row));
  return table;
}

Table AdvertTable(Campaign& campaign, Story& story) {
  Table table;
  for (const Row& row : campaign.Rows("adverts")) {
    const Thing advert = campaign.Track("adverts", row);
    const NumberRows shares = ByGuestGroup(row, "shares");
    // One share above zero in any age row is enough. Taking the maximum needs rows that aren't
    // empty, so ByGuestGroup must give at least one number for each age.
    Require(
        std::ranges::any_of(shares, [](const Numbers& age) { return std::ranges::max(age) > 0; }),
        row.Place(), "an advert must aim at somebody");

    table.emplace_back() << row.Id() << row.GetText("name") << BestWeather(row)
                         << campaign.Icon("adverts", row.Word("icon", row.Key()), row.Place())
                         << ICON_ROW << ZeroIf(campaign.AtStart(advert, row)) << row.Int("cost")
                         << row.Positive("fans") << row.Positive("ceiling") << shares
                         << story.AddTalk(row.Get("talk"), row.Place())
                         << Milestones(campaign, row, "events", advert);
  }
  return table;
}

Table RankTable(Campaign& campaign) {
  Table table;
  // Ranks form a chain in sheet order: the "ranks" feature offers the first row, and each later
  // row is offered by the one before it. With rows A, B and C, A comes from the feature, B from A
  // and C from B, so moving a row changes when it can be reached.
  Thing before = Feature("ranks");
  for (const Row& row : campaign.Rows("ranks")) {
    const Thing rank = campaign.Track("ranks", row);
    campaign.GetUnlocks().Offer(rank, {before});
    before = rank;

    // A rank without a goal gets an empty list. The achievements are matched on the id plus
    // FIRST_EARNED_RANK, as their "rank" column doesn't count from the same start as these ids.
    table.emplace_back() << row.Id() << row.Int("popular") << row.Int("mood")
                         << (row.Has("goal") ? NeedPhrase(campaign, RANK_GOALS, row, "goal", rank)
                                             : Numbers())
                         << row.Int("fee") << RevealedAt(campaign, row.Id() + FIRST_EARNED_RANK);
  }
  return table;
}

Table AchievementTable(Campaign& campaign) {
  const Numbers noPrize{NONE, 0};  // the game would name a prize but never hand it over
  Table table;
  for (const Row& row : campaign.Rows("achievements")) {
    const Thing achievement = campaign.Track("achievements", row);
    // A hidden one waits for an event's `achievement` step, which is what offers it.
    const bool hidden = row.Flag("hidden");
    Require(!hidden || !row.Has("rank"), row.Place(),
            "an achievement is revealed by its rank or by an event, not both");
    if (!hidden) campaign.GetUnlocks().Offer(achievement);
    // NeedRank stands first so that it runs for hidden rows too; && would skip it the other way
    // round. The hidden test is needed as well, because a hidden achievement has no rank and would
    // otherwise pass for one shown at the start.
    const bool atStart = campaign.NeedRank(achievement, row) == NONE && !hidden;

    // The hint fills two columns, and the prize is the same empty pair in every row.
    table.emplace_back() << row.Id() << row.GetText("name")
                         << campaign.Icon("research", row.Word("icon"), row.Place()) << ICON_ROW
                         << ZeroIf(atStart)
                         << NeedPhrase(campaign, ACHIEVEMENT_GOALS, row, "goal", achievement)
                         << noPrize << row.Int("points") << row.GetText("hint")
                         << row.GetText("hint");
  }
  return table;
}

Table RivalTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("rivals")) {
    table.emplace_back() << row.Id() << row.GetText("name") << row.Positive("sales")
                         << row.Positive("popular") << row.Positive("mood");
  }
  return table;
}

}  // namespace content
