/*
 * Reads one tag at the head of a marked-up text and turns its value into a number, a colour or
 * anchor bits. Parse yields the kind, a view of the value and the length to skip, and the other
 * methods interpret that view, so the text passed to Parse must outlive the tag. Whatever is no
 * known tag comes back with length 0, which leaves the caller to step over it.
 */
#include "framework/media/text/markup.h"

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/anchor.h"

namespace orvo {
namespace {

using Kind = MarkupTag::Kind;

// Characters before the closing bracket.
constexpr int MAX_TAG_LENGTH = 32;

constexpr std::pair<std::string_view, Kind> TAG_OPENINGS[] = {
    {"<co=", Kind::Color},       {"</co>", Kind::ColorEnd}, {"<si=", Kind::Size},
    {"</si>", Kind::SizeEnd},    {"<st=", Kind::Style},     {"</st>", Kind::StyleEnd},
    {"<bl=", Kind::Blink},       {"</bl>", Kind::BlinkEnd}, {"<po=", Kind::Position},
    {"<pic=", Kind::Pictograph},
};

// The first of the letters that the value holds decides.
int ApplyLetters(int anchor, std::string_view value, std::string_view letters,
                 const FixedArray<int, 3>& bits) {
  for (int i = 0; i < bits.Length(); i++) {
    if (Contains(value, letters.substr(i, 1))) {
      return (anchor & ~(bits[0] | bits[1] | bits[2])) | bits[i];
    }
  }
  return anchor;
}

}  // namespace

MarkupTag MarkupTag::Parse(std::string_view text) {
  const size_t close = text.starts_with('<') ? text.find('>') : text.npos;
  if (close == text.npos) return {};

  MarkupTag tag;
  // No character takes more than four bytes.
  if (close > 4 * MAX_TAG_LENGTH || StringEx::Length(text.substr(0, close)) > MAX_TAG_LENGTH) {
    tag.kind = Kind::TooLong;
    return tag;
  }

  for (const auto& [opening, kind] : TAG_OPENINGS) {
    if (!text.starts_with(opening)) continue;
    // For "<co=FF0000>" close is 10, the value is "FF0000" and the length 11. An end tag's opening
    // includes the bracket and is one longer than close, so the minimum keeps substr within range.
    return {kind, text.substr(0, close).substr(std::min(opening.size(), close)), close + 1};
  }
  return tag;
}

int MarkupTag::GetNumber() const {
  return JInteger::TryParseInt(value).value_or(0);
}

int MarkupTag::GetColor() const {
  int rgb = JInteger::TryParseInt(value, 16).value_or(0);
  // A value such as "255,128,0" is no hexadecimal number; its channels are shifted by 16, 8 and 0
  // bits and give FF8000.
  if (rgb == 0 && Contains(value, ",")) {
    const Array<std::string> channels = StringUtil::Split(value, ",");
    for (int i = 0; i < std::min(channels.Length(), 3); i++) {
      rgb |= JInteger::TryParseInt(channels[i]).value_or(0) << (16 - 8 * i);
    }
  }
  return rgb | int(0xFF000000);
}

int MarkupTag::ApplyPosition(int anchor) const {
  anchor = ApplyLetters(anchor, value, "rcl", {ANCHOR_RIGHT, ANCHOR_CENTER, ANCHOR_LEFT});
  return ApplyLetters(anchor, value, "bmt", {ANCHOR_BOTTOM, ANCHOR_MIDDLE, ANCHOR_TOP});
}

}  // namespace orvo
