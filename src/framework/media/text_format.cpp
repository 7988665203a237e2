/*
 * Parses a format string into optional fields and then answers how they change a caller's position
 * and anchor. Fields left out keep the caller's values. Callers ask Applies first, since the Get
 * methods do not test the language themselves.
 */
#include "framework/media/text_format.h"

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/anchor.h"
#include "framework/locale/language.h"

namespace orvo {

TextFormat TextFormat::Create(std::string_view format) {
  Array<std::string> fields = StringUtil::Split(format, ",");
  fields.resize(4);

  TextFormat result;
  result.parsed_ = true;
  if (!fields[0].empty()) result.font_ = JInteger::ParseInt(fields[0]);
  if (!fields[1].empty()) result.x_ = ParseAdjustment(fields[1]);
  if (!fields[2].empty()) result.y_ = ParseAdjustment(fields[2]);
  if (!fields[3].empty()) result.anchor_ = JInteger::ParseInt(fields[3]);
  return result;
}

TextFormat::Adjustment TextFormat::ParseAdjustment(std::string_view field) {
  // "+1.5" becomes '+' with 15 tenths and "12" becomes '=' with 120. A leading minus subtracts, so
  // "-3" moves by 3 and is not an absolute position.
  const bool relative = Contains("+-*/", field.substr(0, 1));
  return {relative ? field[0] : '=',
          ToInt(JFloat::ParseFloat(field.substr(relative ? 1 : 0)) * 10)};
}

bool TextFormat::Applies() const {
  return parsed_ && !Language::Japanese();
}

float TextFormat::GetXY(float basis, const std::optional<Adjustment>& adjustment) {
  if (!adjustment) return basis;

  const float value = adjustment->tenths / 10.0f;
  switch (adjustment->operation) {
    case '+': return basis + value;
    case '-': return basis - value;
    case '*': return basis * value;
    case '/': return basis / value;
    default: return value;
  }
}

int TextFormat::GetAnchor(int anchor) const {
  // KEEP has all bits set, so it must be caught before the group tests.
  if (anchor_ == KEEP) return anchor;

  if (anchor_ & ANCHOR_HORIZONTAL_BITS) anchor &= ~ANCHOR_HORIZONTAL_BITS;
  if (anchor_ & ANCHOR_VERTICAL_BITS) anchor &= ~ANCHOR_VERTICAL_BITS;
  return anchor | anchor_;
}

}  // namespace orvo
