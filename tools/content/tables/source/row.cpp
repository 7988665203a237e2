/*
 * Reads typed values out of parsed TOML and fails at the value's own place when one is missing or
 * of the wrong type. The Row readers fetch through Get, which marks the node's address as read;
 * Has marks nothing. Child rows share the marks of their parent, so CheckAllRead, called once all
 * reading is done, can find columns that nobody asked for. Rows only point into the document and
 * the marks, and both must outlive them.
 */
#include "content/tables/source/row.h"

#include <algorithm>
#include <limits>

namespace content {
namespace {

struct Entry {
  std::string key;
  const toml::node* node;
};

// The parser keeps a table sorted by key; the order of writing is what counts here.
std::vector<Entry> InWrittenOrder(const toml::table& table) {
  std::vector<Entry> entries;
  for (const auto& [key, node] : table) entries.push_back({std::string(key.str()), &node});
  // Positions compare by line and then by column, which is enough because the entries of one table
  // come from the same file.
  std::ranges::sort(entries, [](const Entry& first, const Entry& second) {
    return first.node->source().begin < second.node->source().begin;
  });
  return entries;
}

}  // namespace

// TOML integers have 64 bits, so the range is checked before the cast: 3000000000 fails instead of
// wrapping. A float such as 2.0 is refused as well.
int AsInt(const toml::node& node, const Where& where) {
  Require(node.is_integer(), where, "a whole number is expected");
  const int64_t value = node.as_integer()->get();
  Require(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(),
          where, "{} is too large", value);
  return static_cast<int>(value);
}

std::string AsWord(const toml::node& node, const Where& where) {
  Require(node.is_string(), where, "a string is expected");
  return node.as_string()->get();
}

const toml::array& AsList(const toml::node& node, const Where& where) {
  Require(node.is_array(), where, "a list is expected");
  return *node.as_array();
}

Text AsText(const toml::node& node, const Where& where) {
  Require(node.is_array() && node.as_array()->size() == 2, where,
          "a text needs both languages: [Chinese, English]");
  const toml::array& versions = *node.as_array();
  Text text{AsWord(versions[0], where), AsWord(versions[1], where)};
  CheckText(text, where);
  return text;
}

// The result is the word's position, counted from 0, so reordering a vocabulary changes the
// numbers written to the tables.
int Choose(const Vocabulary& words, std::string_view word, const Where& where) {
  const auto found = std::ranges::find(words, word);
  Require(found != words.end(), where, "\"{}\" is not one of: {}", word, fmt::join(words, ", "));
  return static_cast<int>(found - words.begin());
}

// as_table() gives null for any other kind of node, which the check turns into an error. `where_`
// is set by then, so the message can name the row.
Row::Row(std::string key, const toml::node& node, ReadMarks& marks)
    : table_(node.as_table()), marks_(&marks), where_(WhereIs(node).InRow(std::move(key))) {
  Require(table_ != nullptr, where_, "a table is expected");
}

// The value is marked before its type is known. That does no harm, since a reader that dislikes
// the type fails anyway.
const toml::node& Row::Get(std::string_view column) const {
  const toml::node* node = table_->get(column);
  Require(node != nullptr, where_, "the column \"{}\" is missing", column);
  marks_->insert(node);
  return *node;
}

int Row::Int(std::string_view column) const {
  return AsInt(Get(column), PlaceOf(Get(column)));
}

// A misspelt column looks absent here and yields the fallback; it comes to light only in
// CheckAllRead.
int Row::Int(std::string_view column, int fallback) const {
  return Has(column) ? Int(column) : fallback;
}

int Row::Positive(std::string_view column) const {
  Require(Int(column) > 0, PlaceOf(Get(column)), "\"{}\" must be positive", column);
  return Int(column);
}

int Row::InRange(std::string_view column, int lowest, int highest) const {
  const int value = Int(column);
  Require(value >= lowest && value <= highest, PlaceOf(Get(column)),
          "\"{}\" must lie between {} and {}", column, lowest, highest);
  return value;
}

bool Row::Flag(std::string_view column) const {
  if (!Has(column)) return false;
  const toml::node& node = Get(column);
  Require(node.is_boolean(), PlaceOf(node), "\"{}\" must be true or false", column);
  return node.as_boolean()->get();
}

std::string Row::Word(std::string_view column) const {
  return AsWord(Get(column), PlaceOf(Get(column)));
}

std::string Row::Word(std::string_view column, std::string_view fallback) const {
  return Has(column) ? Word(column) : std::string(fallback);
}

int Row::Choice(std::string_view column, const Vocabulary& words) const {
  return Choose(words, Word(column), PlaceOf(Get(column)));
}

int Row::ChoiceOrNone(std::string_view column, const Vocabulary& words) const {
  return Has(column) ? Choice(column, words) : NONE;
}

Text Row::GetText(std::string_view column) const {
  return AsText(Get(column), PlaceOf(Get(column)));
}

const toml::array& Row::List(std::string_view column) const {
  // Static because the caller gets a reference, which must stay valid after the return.
  static const toml::array empty;
  return Has(column) ? AsList(Get(column), PlaceOf(Get(column))) : empty;
}

std::vector<std::string> Row::Words(std::string_view column) const {
  std::vector<std::string> words;
  for (const toml::node& node : List(column)) words.push_back(AsWord(node, PlaceOf(node)));
  return words;
}

// With a count of 4, an absent column gives 0 0 0 0, while a present one with three numbers fails
// rather than being padded.
Numbers Row::Tuple(std::string_view column, size_t count) const {
  if (!Has(column)) return Numbers(count, 0);

  Numbers numbers;
  for (const toml::node& node : List(column)) numbers.push_back(AsInt(node, PlaceOf(node)));
  Require(numbers.size() == count, PlaceOf(Get(column)), "\"{}\" takes {} numbers", column, count);
  return numbers;
}

// Reads { wood = 2, salt = 1 } as wood 2, salt 1, though the parser holds salt first. Amounts of 0
// or less fail. The inner table is read as a Child, so errors still name this row.
std::vector<Row::Amount> Row::Amounts(std::string_view column) const {
  if (!Has(column)) return {};

  const Row child = Child(Get(column));
  std::vector<Amount> amounts;
  for (const Entry& entry : InWrittenOrder(*child.table_)) {
    amounts.push_back({entry.key, child.Positive(entry.key)});
  }
  return amounts;
}

Row Row::Child(const toml::node& node) const {
  return Row(Key(), node, *marks_);
}

// Values that are not tables are passed over without being marked, so a stray one at this level
// still fails in CheckAllRead unless something else reads it.
std::vector<Row> Row::Rows() const {
  std::vector<Row> rows;
  for (const Entry& entry : InWrittenOrder(*table_)) {
    if (entry.node->is_table()) rows.emplace_back(entry.key, Get(entry.key), *marks_);
  }
  return rows;
}

void Row::CheckAllRead() const {
  CheckAllRead(*table_, Key());
}

// Walks down through lists and tables. Only table entries need a mark; the items of a list are
// covered by the list itself, but any tables among them are searched too.
void Row::CheckAllRead(const toml::node& node, const std::string& row) const {
  if (const toml::array* list = node.as_array()) {
    for (const toml::node& item : *list) CheckAllRead(item, row);
  } else if (const toml::table* table = node.as_table()) {
    for (const Entry& entry : InWrittenOrder(*table)) {
      Require(marks_->contains(entry.node), WhereIs(*entry.node).InRow(row),
              "\"{}\" means nothing here", entry.key);
      // A whole file is a Row with an empty key, so at its top level the entry's own key becomes
      // the row that errors name. Deeper levels keep that name.
      CheckAllRead(*entry.node, row.empty() ? entry.key : row);
    }
  }
}

}  // namespace content
