/*
 * Turns the source rows of materials, goods and the merchant into lines of fields. Each table
 * function walks its rows, tells the campaign what offers or needs the item, and then appends the
 * columns. The fields carry no names, so the order of the << calls is the format, and a branch
 * that has nothing to say must still write its columns.
 */
#include "content/tables/phrase.h"
#include "content/tables/rows/tables.h"
#include "content/tables/vocabulary.h"

namespace content {
namespace {

constexpr size_t MOST_INGREDIENTS = 2;  // that a recipe's window has room for

NumberRows Recipe(const Campaign& campaign, const Row& row) {
  NumberRows recipe = campaign.Materials(row, "recipe");
  Require(recipe.size() <= MOST_INGREDIENTS, row.Place(), "a recipe takes at most {} materials",
          MOST_INGREDIENTS);
  return recipe;
}

// Materials.

constexpr int LONGEST_HARVEST_HOURS = 48;
constexpr int ALL_SEASONS = 0b1111;
constexpr int CARRIED_OVER = 1;
constexpr int STRENGTHENS_FACILITIES = 1;
constexpr int NO_CAP = 0;

// Sets the bit at each season's position in SEASONS: the first and third give 0b0101, which is 5.
// Naming none means all of them, so the result is never 0.
int SeasonBits(const Row& row) {
  int bits = 0;
  for (const std::string& season : row.Words("seasons")) {
    bits |= 1 << Choose(SEASONS, season, row.Place());
  }
  return bits == 0 ? ALL_SEASONS : bits;
}

// Each way to get a material is an offer of its own: at the start, from the facility it grows in,
// or from its ingredients. One material may have several. Only the names of the ingredients count
// here, not their amounts.
void OfferMaterial(Campaign& campaign, const Row& row) {
  Unlocks& unlocks = campaign.GetUnlocks();
  const Thing material = campaign.Track("materials", row);
  if (row.Has("at_start")) unlocks.Offer(material);
  if (row.Has("grows_in")) unlocks.Offer(material, {ThingOf("facilities", row.Word("grows_in"))});
  if (!row.Has("recipe")) return;

  Things ingredients;
  for (const Row::Amount& ingredient : row.Amounts("recipe")) {
    ingredients.push_back(ThingOf("materials", ingredient.key));
  }
  unlocks.Offer(material, ingredients);
}

// A cap follows each experience figure: handling 2 and strengthens = [5, 3] give 2 5 0 3 0.
// Without `strengthens` both figures are 0.
void WriteStrengthening(Line& line, const Campaign& campaign, const Row& row) {
  const Numbers experience = row.Tuple("strengthens", 2);
  line << row.Int("handling") << experience[0] << NO_CAP << experience[1] << NO_CAP;
  for (const std::string fit : {"suits", "clashes"}) {
    // A list of two lists, the facilities and then a single kind. Facilities 4 and 7 with no kind
    // are written as 2 2 4 7 1 -1.
    line << NumberRows{campaign.References(row, fit, "facilities"),
                       {row.ChoiceOrNone(fit + "_kind", HOTEL_KINDS)}};
  }
}

// The first two bonuses are plain fields and the last three a counted list, so [1, 2, 3, 4, 5]
// becomes 1 2 3 3 4 5. Tuple ensures that there are five.
void WriteTuning(Line& line, const Row& row) {
  const Numbers bonus = row.Tuple("tuning_bonus", 5);
  line << row.Int("tuning") << row.Int("handling") << row.ChoiceOrNone("tunes", EQUIPMENT_KINDS)
       << bonus[0] << bonus[1] << Numbers(bonus.begin() + 2, bonus.end());
}

void WriteHarvest(Line& line, const Campaign& campaign, const Row& row) {
  if (!row.Has("grows_in")) {
    line << NONE << LONGEST_HARVEST_HOURS << ALL_SEASONS;
    return;
  }
  const Row& source = campaign.GetSheet("facilities").Get(row.Word("grows_in"), row.Place());
  Require(source.Word("kind") == "farm" || source.Word("kind") == "planter", row.Place(),
          "nothing grows in \"{}\"", source.Key());
  line << source.Id() << row.InRange("hours", 1, LONGEST_HARVEST_HOURS) << SeasonBits(row);
}

// Goods.

struct GoodsKind {
  int type;
  bool standing;
  std::string_view shop;
  std::vector<std::string_view> firstWords;
  std::vector<std::string_view> lastWords;
};

const Vocabulary GOODS_WORDS{"meal", "snack", "drink", "souvenir"};
// Indexed by position in GOODS_WORDS, so both lists must keep the same order: "drink" is 2 and
// picks the third entry.
const GoodsKind GOODS_KINDS[] = {
    {0, false, "restaurant", {"tuck_in", "smells_good"}, {"delicious", "full"}},
    {0, true, "restaurant", {"tuck_in", "smells_good"}, {"delicious"}},
    {1, true, "restaurant", {"cheers", "gulp"}, {"refreshed"}},
    {2, true, "goods", {"which_one", "must_have"}, {}},
};

constexpr int GOODS_LEVELS = 8;
constexpr int GOODS_GROWTH = 2;  // of stock, price and cost over all levels
constexpr int COST_PERCENT = 25;

Numbers Balloons(const Campaign& campaign, const std::vector<std::string_view>& keys,
                 const Row& user) {
  Numbers ids;
  for (const std::string_view key : keys)
    ids.push_back(campaign.IdOf("balloons", key, user.Place()));
  return ids;
}

// Makes one offer for each shop in `sold_at`, once that shop proves to be of the kind that sells
// such goods. The result lets GoodsTable tie the row's event to the same goods.
Thing OfferGoods(Campaign& campaign, const Row& row, const GoodsKind& kind) {
  Thing goods = campaign.Track("goods", row);
  for (const std::string& key : row.Words("sold_at")) {
    const Row& shop = campaign.GetSheet("facilities").Get(key, row.Place());
    Require(shop.Word("kind") == kind.shop, row.Place(), "\"{}\" cannot sell a {}", key,
            row.Word("kind"));
    campaign.GetUnlocks().Offer(goods, {ThingOf("facilities", key)});
  }
  if (row.Has("recipe")) campaign.GetUnlocks().Need(goods, Feature("goods"));
  campaign.NeedMaterials(goods, row, "recipe");
  return goods;
}

// The merchant.

const Grammar WARES{
    {"material", 0, "materials #"},
    {"race_item", 1, "race_items #"},
    {"facility", 2, "facilities #"},
    {"equipment", 3, "equipment"},
    {"spot", 4, "spots"},
};

Text Pitch(const Phrase& ware) {
  if (ware.form->words == "equipment")
    return {"可以出租，也可以比赛用", "For hire, and for racing."};
  if (ware.form->words == "spot")
    return {"记着建法的旧图纸", "An old plan that shows how to build it."};
  return ware.rows.front()->GetText("about");
}

// Sorts the offers into one list for each form of WARES, whose code is the index, so the codes
// must run from 0 without gaps. Prices and pitches are pushed together and pair up by position. A
// list without offers is still written, as a count of 0, because its place tells what it holds.
Line MerchantLine(Campaign& campaign, const Row& row) {
  const Thing lot = campaign.Track("merchant", row);
  NumberTables offers(WARES.size());
  std::vector<std::vector<Text>> pitches(WARES.size());

  for (const toml::node& node : row.List("offers")) {
    const Where where = WhereIs(node).InRow(row.Key());
    const toml::array& offer = AsList(node, where);
    // The size is tested first, so offer[1] is read only when it exists. A price of 0 fails too.
    Require(offer.size() == 2 && AsInt(offer[1], where) > 0, where, "an offer is [what, price]");

    Phrase ware = ParsePhrase(campaign, WARES, AsWord(offer[0], where), where);
    campaign.GetUnlocks().Offer(ware.things.front(), {lot, Feature("merchant")});
    ware.numbers.front() = AsInt(offer[1], where);
    offers[ware.form->code].push_back(ware.numbers);
    pitches[ware.form->code].push_back(Pitch(ware));
  }

  Line line;
  line << row.Id();
  for (const NumberRows& list : offers) line << list;
  for (const std::vector<Text>& list : pitches) line << list;
  return line;
}

}  // namespace

Table MaterialTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("materials")) {
    OfferMaterial(campaign, row);
    Line& line = table.emplace_back();
    // The second Id() is the icon's column: material 5 uses cell 5. `learnt_at` is read, and
    // required, only with a recipe.
    line << row.Id() << row.GetText("name") << CARRIED_OVER << STRENGTHENS_FACILITIES
         << Recipe(campaign, row) << (row.Has("recipe") ? row.Positive("learnt_at") : 0)
         << row.GetText("about") << row.Int("at_start", 0) << row.Id() << ICON_ROW
         << row.GetText("about");
    WriteStrengthening(line, campaign, row);
    WriteTuning(line, row);
    WriteHarvest(line, campaign, row);
  }
  return table;
}

Table GoodsTable(Campaign& campaign) {
  Table table;
  std::map<std::string_view, int> nextIcon;  // restaurants and shops have a sheet each
  for (const Row& row : campaign.Rows("goods")) {
    const GoodsKind& kind = GOODS_KINDS[row.Choice("kind", GOODS_WORDS)];
    const Thing goods = OfferGoods(campaign, row, kind);
    const int price = row.Positive("price");

    Line& line = table.emplace_back();
    // Icons count from 0 for each kind of shop: a meal, a souvenir and a drink in that order get
    // 0, 0 and 1. A row inserted among them moves the icons of later ones.
    line << row.Id() << row.GetText("name") << campaign.References(row, "sold_at", "facilities")
         << Recipe(campaign, row) << nextIcon[kind.shop]++ << ICON_ROW << kind.type
         << OneIf(kind.standing) << GOODS_LEVELS;
    // Writes each figure for the first and the last level. Stock 10 and price 30 give 10 20, 30 60
    // and 7 14, since the cost is rounded down before it is doubled.
    for (const int atFirst : {row.Positive("stock"), price, price * COST_PERCENT / 100}) {
      line << atFirst << atFirst * GOODS_GROWTH;
    }
    line << Balloons(campaign, kind.firstWords, row) << Balloons(campaign, kind.lastWords, row)
         << row.Tuple("restores", 4) << row.GetText("about")
         << campaign.OfferEvent(row, "event", goods);
  }
  return table;
}

Table MerchantTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("merchant")) table.push_back(MerchantLine(campaign, row));
  return table;
}

}  // namespace content
