#include "game/util/fix_float.h"

#include "framework/base/maths/numbers.h"
#include "framework/io/bit_util.h"
#include "game/prelude.h"

namespace game {
namespace {

struct Fraction {
  int numerator;
  int divisor;

  void AddDecimalPlace() {
    numerator *= 10;
    divisor *= 10;
  }
};

Fraction Unpack(int64_t value) {
  const auto [numerator, divisor] = BitUtil::SplitLong(value);
  return {numerator, divisor};
}

Fraction UnpackOperand(int64_t value) {
  const Fraction fraction = Unpack(value);
  return fraction.divisor == 0 ? Fraction{fraction.numerator * 10, 10} : fraction;
}

void MakeDivisorsEqual(Fraction& a, Fraction& b) {
  while (a.divisor != b.divisor) {
    Fraction& coarser = a.divisor < b.divisor ? a : b;
    if (coarser.divisor < 1 || coarser.divisor > INT32_MAX / 10) {
      throw ArgumentException("the divisors are not powers of ten");
    }
    coarser.AddDecimalPlace();
  }
}

}  // namespace

int64_t FixFloat::Join(int numerator, int divisor) {
  return BitUtil::JoinInts(numerator, divisor);
}

int64_t FixFloat::FloatToLong(float value) {
  std::string text = fmt::format("{:.7g}", value);
  if (text.find('.') == text.npos) text += ".0";

  Fraction fraction{0, 1};
  bool afterPoint = false;
  for (const char c : text) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    fraction.numerator = fraction.numerator * 10 + JInteger::ParseInt(std::string(1, c));
    if (afterPoint) fraction.divisor *= 10;
  }
  return Join(fraction.numerator, fraction.divisor);
}

float FixFloat::ToFloat(int64_t value) {
  const auto [numerator, divisor] = Unpack(value);
  return divisor == 0 ? 0 : float(numerator) / divisor;
}

FixFloat::Parts FixFloat::SplitValue(int64_t value) {
  const auto [numerator, divisor] = Unpack(value);
  return {engine::Div(numerator, divisor), Mod(numerator, divisor)};
}

int64_t FixFloat::Col(int type, int64_t value1, int64_t value2) {
  Fraction a = UnpackOperand(value1);
  Fraction b = UnpackOperand(value2);
  MakeDivisorsEqual(a, b);

  switch (type) {
    case COL_ADD: return Join(a.numerator + b.numerator, a.divisor);
    case COL_SUB: return Join(a.numerator - b.numerator, a.divisor);
    case COL_MUL: return Join(a.numerator * b.numerator, a.divisor * b.divisor);
    case COL_DIV: return Join(engine::Div(a.numerator, b.numerator), 1);
    default: return Join(0, a.divisor);
  }
}

}  // namespace game
