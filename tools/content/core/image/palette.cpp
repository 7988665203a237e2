/*
 * Reads ramps of four tones from a TOML file and finds colours by ramp and tone, by key character,
 * or by their place in a ramp. Read fills the three maps together, and the lookups only read them.
 * The Find methods report a miss by an empty result, while the Get methods build on them and fail
 * at the place that the caller passes.
 */
#include "content/core/image/palette.h"

#include <algorithm>
#include <charconv>

#include "content/core/toml_file.h"

namespace content {
namespace {

Color ParseHex(std::string_view text, const Where& where) {
  Color rgb = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), rgb, 16);
  // The length is tested as well because from_chars would accept "fff". Six digits fill the three
  // colour channels, and the alpha is set afterwards.
  Require(text.size() == 6 && error == std::errc() && end == text.end(), where,
          "a tone is six hexadecimal digits, not \"{}\"", text);
  return WithAlpha(rgb, 255);
}

}  // namespace

Palette Palette::Read(const std::string& path) {
  Palette palette;
  const toml::table file = ReadToml(path);
  for (const auto& [name, node] : file) {
    const Where where = WhereIs(node).InRow(std::string(name.str()));
    const toml::node_view entry(node);
    const std::string keys = entry["keys"].value_or("");
    // Checked before the loops below, which index `keys` by tone.
    Require(keys.size() == TONE_COUNT, where, "a ramp has one key for each of its four tones");

    Ramp& ramp = palette.ramps_[where.row];
    for (int tone = 0; tone < TONE_COUNT; ++tone) {
      // A tone that is missing or no string becomes empty text, which ParseHex turns down by its
      // length.
      ramp[tone] = ParseHex(entry["tones"][tone].value_or(std::string()), where);
    }
    // A second loop, because each position stores a copy of the whole ramp, which must be complete
    // by then. Keys are unique across all ramps; a colour that occurs more than once keeps the
    // position stored last.
    for (int tone = 0; tone < TONE_COUNT; ++tone) {
      const bool isNew = palette.keys_.emplace(keys[tone], ramp[tone]).second;
      Require(isNew, where, "key '{}' is taken", keys[tone]);
      palette.positions_[ramp[tone]] = {ramp, tone};
    }
  }
  return palette;
}

const Ramp* Palette::FindRamp(std::string_view name) const {
  const auto found = ramps_.find(name);
  return found == ramps_.end() ? nullptr : &found->second;
}

const Ramp& Palette::GetRamp(std::string_view name, const Where& user) const {
  const Ramp* ramp = FindRamp(name);
  Require(ramp != nullptr, user, "the palette has no ramp \"{}\"", name);
  return *ramp;
}

std::optional<Color> Palette::FindColor(std::string_view name) const {
  if (name.empty()) return std::nullopt;

  const Ramp* ramp = FindRamp(name.substr(0, name.size() - 1));
  // The last character is the tone, so '2' gives 2. Characters other than '0' to '3' land outside
  // the range and find nothing.
  const int tone = name.back() - '0';
  if (!ramp || tone < 0 || tone >= TONE_COUNT) return std::nullopt;
  return (*ramp)[tone];
}

Color Palette::GetColor(std::string_view name, const Where& user) const {
  const std::optional<Color> color = FindColor(name);
  if (!color) Fail(user, "the palette has no colour \"{}\"", name);
  return *color;
}

std::optional<Color> Palette::FindKey(char key) const {
  const auto found = keys_.find(key);
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

Color Palette::GetKey(char key, const Where& user) const {
  const std::optional<Color> color = FindKey(key);
  if (!color) Fail(user, "the palette has no key '{}'", key);
  return *color;
}

Color Palette::Shift(Color color, int steps) const {
  // Positions are filed under opaque colours, so the alpha is set to 255 for the search and put
  // back on the result.
  const auto found = positions_.find(WithAlpha(color, 255));
  if (found == positions_.end()) return color;

  const auto& [ramp, tone] = found->second;
  // Tone 2 moved by 3 would be 5 and stops at 3, the highlight.
  return WithAlpha(ramp[std::clamp(tone + steps, 0, TONE_COUNT - 1)], Alpha(color));
}

}  // namespace content
