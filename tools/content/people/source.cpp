/*
 * Reads the TOML files of people into plain values. An Entry is a view of one table, with the
 * build and a name for messages, and Child and Children lead to the tables within it. A missing
 * key gives the caller's default or an empty list, whereas a missing table or a malformed point or
 * number is checked and reported with its place.
 */
#include "content/people/source.h"

#include <charconv>
#include <sstream>

namespace content::people {

bool Entry::Flag(std::string_view key, bool otherwise) const {
  return (*table_)[key].value_or(otherwise);
}

float Entry::Number(std::string_view key, float otherwise) const {
  return (*table_)[key].value_or(otherwise);
}

std::string Entry::Text(std::string_view key, const std::string& otherwise) const {
  return (*table_)[key].value_or(otherwise);
}

std::vector<float> Entry::Numbers(std::string_view key) const {
  std::vector<float> numbers;
  // Anything but an array gives an empty list. An item that is no number becomes 0, so the others
  // keep their positions.
  if (const toml::array* array = (*table_)[key].as_array()) {
    for (const toml::node& item : *array) numbers.push_back(item.value_or(0.0F));
  }
  return numbers;
}

std::vector<std::string> Entry::Texts(std::string_view key) const {
  std::vector<std::string> texts;
  if (const toml::array* array = (*table_)[key].as_array()) {
    for (const toml::node& item : *array) texts.push_back(item.value_or(std::string()));
  }
  return texts;
}

Vec Entry::Point(std::string_view key, Vec otherwise) const {
  if (!Has(key)) return otherwise;
  const std::vector<float> numbers = Numbers(key);
  Require(numbers.size() == 3, Place(), "{} must be [right, forward, up]", key);
  return {numbers[0], numbers[1], numbers[2]};
}

Paint Entry::GetPaint(std::string_view key, Paint otherwise) const {
  return Has(key) ? PaintNamed(Text(key)) : otherwise;
}

Entry Entry::Child(std::string_view key) const {
  const toml::table* child = (*table_)[key].as_table();
  Require(child != nullptr, Place(), "there is no table named {}", key);
  return {*build_, std::string(key), *child};
}

std::vector<Entry> Entry::Children() const {
  std::vector<Entry> children;
  for (const auto& [key, value] : *table_) {
    // Plain values beside the tables are passed over.
    if (value.is_table()) children.push_back(Child(key.str()));
  }
  return children;
}

Paint Entry::PaintNamed(const std::string& name) const {
  // The result is dropped: the call looks up the whole name before its last character is split
  // off. "red2" then gives the ramp "red" and the tone '2' - '0' = 2. The paint points to the
  // ramp, so the palette has to outlive it.
  GetPalette().GetColor(name, Place());
  return {&GetPalette().GetRamp(name.substr(0, name.size() - 1), Place()), name.back() - '0'};
}

int Entry::Id(const std::string& prefix, const std::string& name) const {
  return build_->GetIds().Get(prefix + UpperCase(name), Place());
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

float ParseNumber(const std::string& text, const Where& where) {
  float number = 0;
  const char* const end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so "1.5x" yields a number but fails the
  // check that the end was reached.
  const auto result = std::from_chars(text.data(), end, number);
  Require(result.ec == std::errc() && result.ptr == end, where, "\"{}\" is not a number", text);
  return number;
}

}  // namespace content::people
