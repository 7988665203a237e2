/*
 * Turns a worded phrase into the numbers of the game's scripts, and collects the things that it
 * names. PhraseReader finds the form whose words open the phrase, then reads one argument after
 * another, with `next_` marking the first unread word. OfferPhrases and NeedPhrase parse in the
 * same way but pass the things to the campaign's unlocks, in opposite directions: the first has
 * them offered by a source, the second has a thing wait for them.
 */
#include "content/tables/phrase.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "content/tables/vocabulary.h"

namespace content {
namespace {

const Vocabulary COMPARISONS{">", ">=", "<=", "<", "==", "!="};
const Vocabulary MEASURES{"sales", "popularity", "mood"};

const std::map<std::string_view, const Vocabulary*> VOCABULARIES{
    {"season", &SEASONS},         {"age", &AGES},
    {"gender", &GENDERS},         {"measure", &MEASURES},
    {"hotel_kind", &HOTEL_KINDS}, {"piste_kind", &PISTE_KINDS},
};

class PhraseReader {
 public:
  PhraseReader(const Campaign& campaign, std::string_view text, const Where& where)
      : campaign_(campaign), text_(text), words_(SplitWords(text)), where_(where) {}

  Phrase Read(const Grammar& grammar) {
    // The first match wins, so a form whose words begin another's must stand after the longer one
    // in its grammar.
    const auto form = std::ranges::find_if(grammar, [&](const Form& each) { return Opens(each); });
    Require(form != grammar.end(), where_, "\"{}\" is not understood here", text_);

    next_ = SplitWords(form->words).size();
    // Points into the grammar, which must therefore outlive the phrase.
    phrase_.form = &*form;
    phrase_.numbers = {form->code};
    if (!form->feature.empty()) phrase_.things.push_back(Feature(form->feature));
    for (const std::string& argument : SplitWords(form->arguments)) ReadArgument(argument);

    Require(next_ == words_.size(), where_, "\"{}\" has words left over", text_);
    return phrase_;
  }

 private:
  // Compares whole words. A phrase shorter than the form's words does not match, as the mismatch
  // then comes before the end of `opening`.
  bool Opens(const Form& form) const {
    const std::vector<std::string> opening = SplitWords(form.words);
    return std::ranges::mismatch(opening, words_).in1 == opening.end();
  }

  const std::string& NextWord() {
    Require(next_ < words_.size(), where_, "\"{}\" ends too soon", text_);
    return words_[next_++];
  }

  // The whole word must be a number: "4x" stops at the "x" and is refused, as is a value too large
  // for an int.
  int ToNumber(const std::string& word) const {
    int number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    Require(error == std::errc() && *end == '\0', where_, "\"{}\" is not a number", word);
    return number;
  }

  // For "give material timber 4" the arguments "1 materials #" add 1, the id of timber and 4 after
  // the code 6.
  void ReadArgument(const std::string& kind) {
    Numbers& numbers = phrase_.numbers;
    if (std::isdigit(static_cast<unsigned char>(kind.front()))) {
      numbers.push_back(ToNumber(kind));
    } else if (kind == "#") {
      numbers.push_back(ToNumber(NextWord()));
    } else if (kind == "op") {
      // Read before the number because it comes first in the text, though the script wants it
      // last: ">= 3" becomes 3, then the comparison.
      const int comparison = Choose(COMPARISONS, NextWord(), where_);
      numbers.insert(numbers.end(), {ToNumber(NextWord()), comparison});
    } else if (kind == "rank") {
      const int rank = ToNumber(NextWord());
      numbers.push_back(campaign_.RankRow(rank, where_));
      phrase_.things.push_back(campaign_.RankThing(rank, where_));
    } else if (const auto words = VOCABULARIES.find(kind); words != VOCABULARIES.end()) {
      numbers.push_back(Choose(*words->second, NextWord(), where_));
    } else if (kind.ends_with('+')) {
      // Takes at least one key and then all the remaining words, so such an argument has to be the
      // last.
      do {
        ReadKey(kind.substr(0, kind.size() - 1));
      } while (next_ < words_.size());
    } else {
      ReadKey(kind);
    }
  }

  void ReadKey(const std::string& sheet) {
    const Row& row = campaign_.GetSheet(sheet).Get(NextWord(), where_);
    phrase_.numbers.push_back(row.Id());
    phrase_.things.push_back(ThingOf(sheet, row.Key()));
    phrase_.rows.push_back(&row);
  }

  const Campaign& campaign_;
  std::string_view text_;
  std::vector<std::string> words_;
  size_t next_ = 0;
  const Where& where_;
  Phrase phrase_;
};

}  // namespace

Phrase ParsePhrase(const Campaign& campaign, const Grammar& grammar, std::string_view text,
                   const Where& where) {
  return PhraseReader(campaign, text, where).Read(grammar);
}

NumberRows OfferPhrases(Campaign& campaign, const Grammar& grammar, const Row& row,
                        std::string_view column, const Thing& source) {
  NumberRows lines;
  for (const std::string& text : row.Words(column)) {
    const Phrase phrase = ParsePhrase(campaign, grammar, text, row.Place());
    for (const Thing& thing : phrase.things) campaign.GetUnlocks().Offer(thing, {source});
    lines.push_back(phrase.numbers);
  }
  return lines;
}

Numbers NeedPhrase(Campaign& campaign, const Grammar& grammar, const Row& row,
                   std::string_view column, const Thing& thing) {
  const Phrase phrase = ParsePhrase(campaign, grammar, row.Word(column), row.Place());
  for (const Thing& other : phrase.things) campaign.GetUnlocks().Need(thing, other);
  return phrase.numbers;
}

}  // namespace content
