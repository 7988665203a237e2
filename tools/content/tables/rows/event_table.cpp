/*
 * Compiles the campaign's events into script lines, each with an id, a repeat flag, conditions and
 * commands. EventCompiler handles one row: it parses `when` through the CONDITIONS grammar, then
 * turns each step of `do` into commands, by phrase, talk or block. Along the way it tells the
 * campaign's unlocks what the event depends on and what it opens, and hands longer texts to the
 * Story, whose numbers the commands carry. The party names gathered there go out with the first
 * row once all events are compiled.
 */
#include <algorithm>

#include "content/tables/phrase.h"
#include "content/tables/rows/tables.h"

namespace content {
namespace {

// The second value is the condition's code and leads its line of numbers. "fans" with an age, a
// gender and ">= 50" gives 9, the age, the gender, 50 and the comparison.
const Grammar CONDITIONS{
    {"after", 0, "events"},
    {"year", 1, "op"},
    {"month", 2, "op"},
    {"hour", 3, "op"},
    {"money", 4, "op"},
    {"wins", 5, "op"},
    {"won", 6, "tournaments"},
    {"sponsors", 7, "op"},
    {"advert_runs", 8, "adverts op"},
    {"fans", 9, "age gender op"},
    {"cleared", 10, "op", "development"},
    {"race_items", 11, "race_items op"},
    {"research_open", 12},
    {"researched", 13, "research"},
    {"projects", 14, "op"},
    {"season", 15, "season"},
    {"months_unbuilt", 16, "facilities op"},
    {"months_since_built", 17, "facilities op"},
    {"under_contract", 18, "sponsors"},
    {"stock", 19, "materials op"},
    {"achieved", 20, "achievements"},
    {"not_achieved", 21, "achievements"},
    {"before", 22, "events"},
    {"count", 23, "facilities op"},
    {"hotel_kind", 24, "hotel_kind op"},
    {"piste_kind", 25, "piste_kind op"},
    {"at", 26, "#"},
    {"rank", 28, "rank"},
    {"popularity", 29, "op"},
    {"mood", 30, "op"},
    {"cleared_percent", 31, "#", "development"},
    {"ranking", 32, "measure op"},
    {"spot", 33, "spots"},
    {"falls", 34, "op"},
    {"months_standing", 35, "facilities op"},
    {"rooms", 36, "op"},
};

// The game tests no line after one of these.
const Vocabulary FINAL_CONDITIONS{"won", "spot"};
// These hold while something has not happened, so the event must not be made to depend on it.
const Vocabulary NEGATIVE_CONDITIONS{"before", "not_achieved"};

// The commands that a `together` block can gather into one window.
const Grammar REWARDS{
    {"give money", 6, "0 #"},
    {"give material", 6, "1 materials #"},
    {"give race_item", 6, "2 race_items #"},
    {"give facility", 6, "3 facilities #"},
    {"research", 9, "research"},
    {"equipment", 12, "equipment"},
    {"wall", 14, "walls"},
    {"advert", 18, "adverts"},
};

// Takes its first grammar by value, so REWARDS stays as it is for the next call.
Grammar With(Grammar grammar, const Grammar& more) {
  grammar.insert(grammar.end(), more.begin(), more.end());
  return grammar;
}

// A lift can be given only inside a `together` block, as COMMANDS has no such form.
const Grammar GATHERED_COMMANDS = With(REWARDS, {{"lift", 15, "lifts"}});

// Digits among the arguments are fixed parts of the command: "fans 50" becomes 11, 0, 50.
const Grammar COMMANDS = With(REWARDS, {
                                           {"wait", 1, "#"},
                                           {"tournament", 4, "tournaments"},
                                           {"sponsor", 5, "sponsors"},
                                           {"guests", 7, "guests+"},
                                           {"achievement", 10, "achievements"},
                                           {"fans", 11, "0 #"},
                                           {"open_ranks", 13, "", "ranks"},
                                           {"contract_slot", 19},
                                           {"merchant_nearby", 21},
                                           {"merchant_visit", 22, "", "merchant"},
                                           {"merchant_stock", 23, "merchant"},
                                           {"lift_slot", 24},
                                           {"request", 25, "research"},
                                           {"fever", 26},
                                           {"open_development", 27, "", "development"},
                                           {"two_ideas", 28, "research research"},
                                           {"surprise", 29, "sponsors 0"},
                                           {"recipe", 30, "materials"},
                                           {"show_plot", 31, "# #"},
                                           {"open_goods", 32, "", "goods"},
                                           {"open_night", 33, "", "night"},
                                           {"show_piste", 34, "piste_kind"},
                                           {"ending", 35, "", "ending"},
                                           {"show_rank_up", 36},
                                           {"research_slot", 37},
                                           {"quiet_fever", 38},
                                           {"photo", 39},
                                       });

// The commands that are not written as phrases.
enum Command {
  // These share one range of codes with the grammars above, so a new command of either sort needs
  // a code that neither uses.
  COMMAND_TALK = 0,
  COMMAND_NEWS = 2,
  COMMAND_MESSAGE = 3,
  COMMAND_PARTY = 8,
  COMMAND_TOGETHER_START = 16,
  COMMAND_TOGETHER_END = 17,
};

// Their screens offer these in every frame, or at every selection: repeated, they lock the game.
const Vocabulary ONE_TIME_EVENTS{
    "first_talk",       "rally_entry_guide",  "not_interest_guest", "interest_50_over",
    "first_guest",      "first_fall_down",    "sponsor_open",       "advert_open",
    "touch_tune_shop",  "touch_rental_shop",  "touch_goods_shop",   "touch_food_shop",
    "touch_build",      "touch_lift_landing", "summer_ski",         "next_sponsor",
    "first_open_build", "first_rally_select", "first_rally_start",  "first_build_lift",
    "first_develop",
};

bool IsAmong(const Vocabulary& words, std::string_view word) {
  return std::ranges::find(words, word) != words.end();
}

// Turns one event's `when` and `do` into the game's scripts.
class EventCompiler {
 public:
  // Tracks the event at once, because both its conditions and its commands refer to `event_` when
  // they report to the unlocks.
  EventCompiler(Campaign& campaign, Story& story, const Row& row)
      : campaign_(campaign), story_(story), row_(row), event_(campaign.Track("events", row)) {}

  // Adds to `commands_` without clearing it, so it can run only once for each compiler.
  Line Compile() {
    const bool repeats = row_.Flag("repeats");
    Require(!repeats || !IsAmong(ONE_TIME_EVENTS, row_.Key()), row_.Place(),
            "the game offers this event again and again, so it must not repeat");
    const NumberRows conditions = Conditions(repeats);

    Require(!row_.List("do").empty(), row_.Place(), "an event must do something");
    for (const toml::node& step : row_.List("do")) AddStep(step);

    Line line;
    line << row_.Id() << OneIf(repeats) << conditions << commands_;
    return line;
  }

 private:
  NumberRows Conditions(bool repeats) {
    NumberRows lines;
    Things given;
    bool ended = false;
    bool momentary = false;
    for (const std::string& text : row_.Words("when")) {
      // Tests the flag left by the phrase before, so a final condition passes in last place and
      // fails as soon as another follows it.
      Require(!ended, row_.Place(), "\"won\" and \"spot\" must be the last condition");
      const Phrase phrase = ParsePhrase(campaign_, CONDITIONS, text, row_.Place());
      ended = IsAmong(FINAL_CONDITIONS, phrase.form->words);
      // Once set it stays set, so "at" may stand anywhere in the list.
      momentary |= phrase.form->words == "at";
      if (!IsAmong(NEGATIVE_CONDITIONS, phrase.form->words)) {
        given.insert(given.end(), phrase.things.begin(), phrase.things.end());
      }
      lines.push_back(phrase.numbers);
    }

    // A repeating event with "season winter" alone is refused, and adding "at 9" makes it valid.
    // One with no conditions at all passes.
    Require(!repeats || lines.empty() || momentary, row_.Place(),
            "a repeating event needs \"at HOUR\", or it would start in every step");
    // An event without conditions is offered here only if the campaign counts it as fixed. One
    // with nothing but negative conditions is offered too, with an empty list of things behind it.
    if (!lines.empty() || campaign_.GetSheet("events").IsFixed(row_)) {
      campaign_.GetUnlocks().Offer(event_, given);
    }
    return lines;
  }

  // The type of the step decides: a string is a phrase, an array is a talk, and anything else is
  // read as a block. Commands keep the order of the steps.
  void AddStep(const toml::node& step) {
    const Where where = WhereIs(step).InRow(row_.Key());
    if (step.is_string()) {
      AddPhrase(COMMANDS, AsWord(step, where), where);
    } else if (step.is_array()) {
      commands_.push_back({COMMAND_TALK, story_.AddTalk(step, where)});
    } else {
      AddBlock(row_.Child(step));
    }
  }

  void AddPhrase(const Grammar& grammar, const std::string& text, const Where& where) {
    const Phrase phrase = ParsePhrase(campaign_, grammar, text, where);
    commands_.push_back(phrase.numbers);
    if (phrase.form->words == "surprise") return;  // names a sponsor without introducing it
    for (const Thing& thing : phrase.things) campaign_.GetUnlocks().Offer(thing, {event_});
  }

  // The first key found decides, and a block with none of the three is taken for a message. Two
  // phrases in a `together` block give four commands, as the start and end codes enclose them;
  // those phrases may use only the gathered grammar.
  void AddBlock(const Row& block) {
    if (block.Has("together")) {
      commands_.push_back({COMMAND_TOGETHER_START});
      for (const std::string& text : block.Words("together")) {
        AddPhrase(GATHERED_COMMANDS, text, block.Place());
      }
      commands_.push_back({COMMAND_TOGETHER_END});
    } else if (block.Has("party")) {
      AddParty(block);
    } else if (block.Has("paper")) {
      commands_.push_back({COMMAND_NEWS, story_.AddNews(block)});
    } else {
      commands_.push_back({COMMAND_MESSAGE, story_.AddMessage(block)});
    }
  }

  void AddParty(const Row& party) {
    Require(!party.List("guests").empty(), party.Place(), "a party needs guests");
    // The command has no fixed length: 8, the number of the party's name, then an id for each
    // guest.
    Numbers command{COMMAND_PARTY, story_.AddPartyName(party.GetText("party"))};
    for (const std::string& key : party.Words("guests")) {
      command.push_back(campaign_.IdOf("guests", key, party.Place()));
      campaign_.GetUnlocks().Offer(ThingOf("guests", key), {event_});
    }
    commands_.push_back(command);
  }

  Campaign& campaign_;
  Story& story_;
  const Row& row_;
  Thing event_;
  NumberRows commands_;
};

}  // namespace

Table EventTable(Campaign& campaign, Story& story) {
  // Nothing but an event can open these.
  for (const char* feature : {"ranks", "development", "goods", "night", "ending"}) {
    // The names must match the features of the forms in COMMANDS, for it is by these that
    // AddPhrase offers them.
    campaign.GetUnlocks().Expect(Feature(feature), campaign.GetSheet("events").Place());
  }

  Table table;
  for (const Row& row : campaign.Rows("events")) {
    table.push_back(EventCompiler(campaign, story, row).Compile());
  }
  // Has to wait until the loop is done, since AddParty adds the names while events compile. It
  // also needs at least one event, or there is no front row.
  table.front() << story.PartyNames();  // row 0 carries them for all
  return table;
}

}  // namespace content
