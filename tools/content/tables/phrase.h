#pragma once

#include <string_view>
#include <vector>

#include "content/tables/campaign.h"

namespace content {

// One way to word a condition, command, goal or reward: "give material timber 4".
//
// `arguments` lists what follows the words: the name of a sheet for a key ("guests+" for one or
// more), "#" for a number, "op" for a comparison such as ">= 3", "rank", or one of "season", "age",
// "gender", "measure", "hotel_kind" and "piste_kind". A digit stands for itself and reads nothing.
struct Form {
  std::string_view words;
  int code;
  std::string_view arguments = {};
  std::string_view feature = {};  // what of the game a command opens, or a condition waits for
};

using Grammar = std::vector<Form>;

struct Phrase {
  const Form* form = nullptr;
  Numbers numbers;  // the code, then the arguments
  Things things;    // the rows that it names, and its feature
  std::vector<const Row*> rows;
};

Phrase ParsePhrase(const Campaign& campaign, const Grammar& grammar, std::string_view text,
                   const Where& where);

// Parses each phrase of a list column, and has `source` offer everything that they name.
NumberRows OfferPhrases(Campaign& campaign, const Grammar& grammar, const Row& row,
                        std::string_view column, const Thing& source);

// Parses a column of one phrase, and has `thing` wait for everything that it names.
Numbers NeedPhrase(Campaign& campaign, const Grammar& grammar, const Row& row,
                   std::string_view column, const Thing& thing);

}  // namespace content
