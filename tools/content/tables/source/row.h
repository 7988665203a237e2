#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/core/toml_file.h"
#include "content/tables/source/text.h"

namespace content {

using Numbers = std::vector<int>;
using NumberRows = std::vector<Numbers>;
using NumberTables = std::vector<NumberRows>;

// The words that a column accepts. A word's position is its number in the game.
using Vocabulary = std::vector<std::string_view>;

// How the tables say "no such row".
constexpr int NONE = -1;

// Readers of single values; each fails at `where` when the value is of another type.
int AsInt(const toml::node& node, const Where& where);
std::string AsWord(const toml::node& node, const Where& where);
const toml::array& AsList(const toml::node& node, const Where& where);
Text AsText(const toml::node& node, const Where& where);
int Choose(const Vocabulary& words, std::string_view word, const Where& where);

// One row of a source table. A column that nothing has asked for by the end is a misspelling,
// so the row notes every value that it hands out.
class Row {
 public:
  using ReadMarks = std::set<const toml::node*>;

  struct Amount {
    std::string key;
    int amount;
  };

  Row(std::string key, const toml::node& node, ReadMarks& marks);

  const std::string& Key() const { return where_.row; }
  const Where& Place() const { return where_; }
  int Id() const { return id_; }
  void SetId(int id) { id_ = id; }

  bool Has(std::string_view column) const { return table_->contains(column); }
  const toml::node& Get(std::string_view column) const;

  int Int(std::string_view column) const;
  int Int(std::string_view column, int fallback) const;
  int Positive(std::string_view column) const;
  int InRange(std::string_view column, int lowest, int highest) const;
  bool Flag(std::string_view column) const;  // false when absent

  std::string Word(std::string_view column) const;
  std::string Word(std::string_view column, std::string_view fallback) const;
  int Choice(std::string_view column, const Vocabulary& words) const;
  int ChoiceOrNone(std::string_view column, const Vocabulary& words) const;

  // [Chinese, English].
  Text GetText(std::string_view column) const;

  // An absent list is empty; an absent tuple is all zeros.
  const toml::array& List(std::string_view column) const;
  std::vector<std::string> Words(std::string_view column) const;
  Numbers Tuple(std::string_view column, size_t count) const;

  // { key = amount, ... } in the order written.
  std::vector<Amount> Amounts(std::string_view column) const;

  // A table inside this row, which complaints still blame on this row.
  Row Child(const toml::node& node) const;

  // The tables among the row's values, as rows of their own in the order written.
  std::vector<Row> Rows() const;

  // Fails at the first column, however deep, that was never read.
  void CheckAllRead() const;

 private:
  Where PlaceOf(const toml::node& node) const { return WhereIs(node).InRow(Key()); }
  void CheckAllRead(const toml::node& node, const std::string& row) const;

  const toml::table* table_;
  ReadMarks* marks_;
  Where where_;
  int id_ = NONE;
};

}  // namespace content
