/*
 * Builds both language versions of a line side by side, so that they get the same fields. Every
 * field ends up in the Text operator, which sets the tabs. Lists of numbers put a count before
 * each level: {{4, 7}, {9}} becomes 2 2 4 7 1 9.
 */
#include "content/tables/source/line.h"

namespace content {
namespace {

void Append(Text& target, std::string_view separator, const Text& text) {
  target.chinese.append(separator).append(text.chinese);
  target.english.append(separator).append(text.english);
}

Text Numeral(size_t count) {
  return {std::to_string(count), std::to_string(count)};
}

}  // namespace

template <typename List>
Line& Line::AppendCounted(const List& list) {
  *this << Numeral(list.size());
  for (const auto& item : list) *this << item;
  return *this;
}

Line& Line::operator<<(const Text& text) {
  // `started_` is needed because the first field may be empty, and the next one must still get its
  // tab.
  Append(written_, started_ ? "\t" : "", text);
  started_ = true;
  return *this;
}

Line& Line::operator<<(int number) {
  return *this << Text{std::to_string(number), std::to_string(number)};
}

Line& Line::operator<<(const Numbers& numbers) {
  return AppendCounted(numbers);
}
Line& Line::operator<<(const NumberRows& rows) {
  return AppendCounted(rows);
}
Line& Line::operator<<(const NumberTables& tables) {
  return AppendCounted(tables);
}

// Unlike numbers, the whole list is one tabbed field: two texts give 2|a|b, and none give 0.
Line& Line::operator<<(const std::vector<Text>& texts) {
  Text field = Numeral(texts.size());
  for (const Text& text : texts) Append(field, "|", text);
  return *this << field;
}

Text JoinLines(const Table& table) {
  Text joined;
  for (const Line& line : table)
    Append(joined, &line == &table.front() ? "" : "\n", line.Written());
  return joined;
}

}  // namespace content
