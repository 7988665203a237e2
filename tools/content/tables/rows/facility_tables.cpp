/*
 * Builds the tables of facilities, of room combinations and of spots from the campaign's rows. A
 * facility's line joins its row with the measurements of its model: FacilityLine works out the
 * kind, checks the model's markers and then calls the Write functions, each of which appends the
 * next columns. The order of those calls is thus the layout of the table. ComboTable and SpotTable
 * refer to facilities by key, and both go through Rooms, which refuses any that is not a room.
 */
#include <algorithm>

#include "content/tables/marker_rules.h"
#include "content/tables/rows/tables.h"
#include "content/tables/vocabulary.h"

namespace content {
namespace {

// The kinds that are a type of their own; the kinds of room and piste facility share two types.
const Vocabulary PLAIN_KINDS{"ground", "road", "lift", "landmark", "bus_stop", "floor", "entrance"};
// Follows from the list above, where "floor" stands at position 5 and "entrance" at 6. The two
// shared types come after it, so a new plain kind would shift these numbers.
constexpr int TYPE_FLOOR = 5;
constexpr int TYPE_HOTEL = 7;
constexpr int TYPE_PISTE = 8;

// The badge in the build menu, and the one that each kind wears unless its row says otherwise.
const Vocabulary CATEGORIES{"floor",       "move",  "navi",  "buy",     "important",
                            "stamina",     "skill", "heal",  "lodging", "play",
                            "environment", "food",  "drink", "charm"};
// A kind without an entry, such as "road", falls back to "environment" in CategoryOf.
const std::map<std::string_view, std::string_view> USUAL_CATEGORY{
    {"floor", "floor"},      {"entrance", "move"},      {"lobby", "important"},
    {"ticket", "important"}, {"rental", "important"},   {"locker", "important"},
    {"tuneup", "skill"},     {"bedroom", "lodging"},    {"shop", "buy"},
    {"atm", "buy"},          {"school", "skill"},       {"bath", "heal"},
    {"restaurant", "food"},  {"entertainment", "play"}, {"gym", "stamina"},
    {"goods", "buy"},        {"table", "food"},         {"waiting", "navi"},
    {"jump", "charm"},       {"pipe", "charm"},         {"moguls", "skill"},
    {"net", "navi"},         {"rest", "heal"},          {"attraction", "play"},
};

// Logic steps that a building site stands: a base, and more for each cell.
constexpr int BUILD_STEPS = 40;
constexpr int BUILD_STEPS_PER_CELL = 20;

constexpr int USUAL_REPEATS = 3;
constexpr int NO_FLOOR_EFFECT = 0;
constexpr int SPOT_FEE = 0;
constexpr int SPOT_POPULARITY = 1;
constexpr size_t MOST_SPOT_ROOMS = 3;

// At most one of the two subtypes is set, and only together with its shared type; otherwise they
// stay NONE.
struct Kind {
  int type = NONE;
  int hotelType = NONE;
  int pisteType = NONE;

  // Relies on the order of the types: floors, entrances, rooms and piste facilities count, while
  // the five kinds before "floor" do not.
  bool IsPlayers() const { return type >= TYPE_FLOOR; }
};

int PositionIn(const Vocabulary& words, std::string_view word) {
  const auto found = std::ranges::find(words, word);
  return found == words.end() ? NONE : static_cast<int>(found - words.begin());
}

// Tries rooms, then piste facilities, where a miss is no error. Only the plain kinds, which come
// last, are read with a lookup that takes the word from the row itself.
Kind KindOf(const Row& row) {
  const std::string word = row.Word("kind");
  if (const int type = PositionIn(HOTEL_KINDS, word); type != NONE) return {TYPE_HOTEL, type, NONE};
  if (const int type = PositionIn(PISTE_KINDS, word); type != NONE) return {TYPE_PISTE, NONE, type};
  return {.type = row.Choice("kind", PLAIN_KINDS)};
}

int CategoryOf(const Row& row) {
  const auto usual = USUAL_CATEGORY.find(row.Word("kind"));
  const std::string_view fallback = usual == USUAL_CATEGORY.end() ? "environment" : usual->second;
  return Choose(CATEGORIES, row.Word("category", fallback), row.Place());
}

// {value, liked season, percent more, disliked season, percent less}.
Numbers Seasonal(const Row& row, std::string_view column) {
  Numbers numbers{row.Int(column, 0)};
  for (const std::string_view leaning : {"likes", "dislikes"}) {
    const toml::array& rule = row.List(leaning);
    Require(rule.empty() || rule.size() == 2, row.Place(), "\"{}\" is [season, percent]", leaning);
    numbers.push_back(rule.empty() ? NONE
                                   : Choose(SEASONS, AsWord(rule[0], row.Place()), row.Place()));
    numbers.push_back(rule.empty() ? 0 : AsInt(rule[1], row.Place()));
  }
  return numbers;
}

// The goods that need no inventing.
Numbers FirstMenu(const Campaign& campaign, const Row& facility) {
  Numbers menu;
  for (const Row& goods : campaign.Rows("goods")) {
    const bool soldHere = std::ranges::count(goods.Words("sold_at"), facility.Key()) > 0;
    if (soldHere && !goods.Has("recipe")) menu.push_back(goods.Id());
  }

  const std::string kind = facility.Word("kind");
  // Only restaurants and goods shops must have something on the menu; for other kinds an empty one
  // is normal.
  Require(!menu.empty() || (kind != "restaurant" && kind != "goods"), facility.Place(),
          "a shop needs something to sell that takes no recipe");
  return menu;
}

void WriteLook(Line& line, const Row& row, const Kind& kind, const ModelInfo& model) {
  // An entrance has frames, but they follow the guests who pass and not the clock.
  const bool isEntrance = row.Word("kind") == "entrance";
  // The entrance is taken out of the first animation flag but put into the second, so it is still
  // marked as having frames. The columns must stay in this order.
  line << ZeroIf(model.turnsByFrames) << row.GetText("name") << kind.type
       << static_cast<int>(model.folder) << model.seb << model.turnSeb << model.leftSeb
       << model.upSeb << model.width << model.height << model.arriveMap << model.arriveMapU
       << ZeroIf(model.animated && !isEntrance) << OneIf(model.animated || isEntrance);
}

void WriteLight(Line& line, const Row& row, const ModelInfo& model) {
  // Fails both ways: for a light in the row without a light frame in the model, and for a frame
  // without a light.
  Require(row.Has("light") == (model.lightFrame != NONE), row.Place(),
          "the row and its model disagree on whether it gives light");
  line << model.lightFrame;
  if (!row.Has("light")) {
    // Fills the columns of reach and colour, so that those after them keep their places.
    line << 0 << 0;
    return;
  }
  const Row light = row.Child(row.Get("light"));
  line << light.Positive("reach") << light.Int("colour");
}

void WriteCosts(Line& line, Campaign& campaign, const Row& row, const Kind& kind) {
  const ModelInfo& model = campaign.ModelOf(row);
  // A room or piste facility of 2 by 3 cells takes 40 + 20 * 6 = 160 steps. Floors and entrances
  // lie below TYPE_HOTEL and take none.
  const int buildSteps =
      kind.type >= TYPE_HOTEL ? BUILD_STEPS + BUILD_STEPS_PER_CELL * model.width * model.height : 0;
  line << row.Int("cost", 0)
       << campaign.NeedMaterials(ThingOf("facilities", row.Key()), row, "materials")
       << row.Int("upkeep", 0) << buildSteps << row.Int("fee", 0);
}

void WriteVisit(Line& line, const Campaign& campaign, const Row& row, const ModelInfo& model) {
  line << campaign.Reference(row, "animal", "animals") << FirstMenu(campaign, row)
       << row.Tuple("restores", 4) << campaign.Reference(row, "clerk", "clerks") << model.moveType
       << (row.Has("repeats") ? row.Positive("repeats") : USUAL_REPEATS) << model.moveSeb
       << model.moveSebU << campaign.References(row, "chatter", "balloons");
}

Line FacilityLine(Campaign& campaign, const Row& row) {
  const Kind kind = KindOf(row);
  const ModelInfo& model = campaign.ModelOf(row);
  CheckFacilityMarkers(row, model);
  // The test of the kind comes first on purpose: ground, roads and the like are never tracked as
  // things to unlock.
  const bool atStart = kind.IsPlayers() && campaign.AtStart(campaign.Track("facilities", row), row);

  Line line;
  line << row.Id() << row.Id();  // the build menu sorts by the second
  WriteLook(line, row, kind, model);
  line << OneIf(kind.IsPlayers()) << OneIf(atStart) << OneIf(row.Flag("limited"));
  WriteLight(line, row, model);
  line << kind.hotelType << kind.pisteType << CategoryOf(row) << NO_FLOOR_EFFECT;
  WriteCosts(line, campaign, row, kind);
  WriteVisit(line, campaign, row, model);
  // Kinds that are not the player's repeat their name where the others have a description.
  line << ByGuestGroup(row, "interest") << Seasonal(row, "environment") << Seasonal(row, "popular")
       << row.Int("mood", 0) << ZeroIf(model.lightFrame != NONE)
       << row.GetText(kind.IsPlayers() ? "about" : "name");
  return line;
}

// Only rooms take part in combinations and spots.
Numbers Rooms(const Campaign& campaign, const Row& row, std::string_view column) {
  for (const std::string& key : row.Words(column)) {
    const Row& facility = campaign.GetSheet("facilities").Get(key, row.Place());
    Require(KindOf(facility).type == TYPE_HOTEL, row.Place(), "\"{}\" is not a room", key);
  }
  return campaign.References(row, column, "facilities");
}

}  // namespace

Table FacilityTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("facilities")) table.push_back(FacilityLine(campaign, row));
  return table;
}

Table ComboTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("combos")) {
    // Allows just two shapes: "gains" with "beside", or "among" alone. A row with none of the
    // three fails, and so does one with all.
    Require(row.Has("gains") == row.Has("beside") && row.Has("gains") != row.Has("among"),
            row.Place(), "a combination has either \"gains\" and \"beside\", or \"among\"");
    table.emplace_back() << row.Id() << row.GetText("name") << Rooms(campaign, row, "gains")
                         << Rooms(campaign, row, "beside") << ByGuestGroup(row, "interest")
                         << (row.Has("among") ? row.Positive("at_least") : 0)
                         << Rooms(campaign, row, "among");
  }
  return table;
}

Table SpotTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("spots")) {
    NumberRows rooms;
    // Each room becomes a pair of its id and 1, so two rooms give two pairs.
    for (const int room : Rooms(campaign, row, "rooms")) rooms.push_back({room, 1});
    Require(!rooms.empty() && rooms.size() <= MOST_SPOT_ROOMS, row.Place(),
            "the dictionary shows spots of one to {} rooms", MOST_SPOT_ROOMS);

    // A spot is discovered by building it.
    const Thing spot = campaign.Track("spots", row);
    // Offered without a source, so the only things it waits for are the rooms added below, every
    // one of them.
    campaign.GetUnlocks().Offer(spot);
    for (const std::string& key : row.Words("rooms")) {
      campaign.GetUnlocks().Need(spot, ThingOf("facilities", key));
    }

    // The last column holds pairs of an effect's code and its amount: a fee of 50 and a popularity
    // of 10 become {0, 50} and {1, 10}.
    table.emplace_back() << row.Id() << row.GetText("name") << ZeroIf(row.Flag("at_start")) << rooms
                         << NumberRows{{SPOT_FEE, row.Int("fee")},
                                       {SPOT_POPULARITY, row.Int("popular")}};
  }
  return table;
}

}  // namespace content
