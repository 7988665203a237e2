#pragma once

#include <cstdint>

namespace game {

// Exact decimal numbers in one 64-bit value: a numerator in the upper half over a power of ten in
// the lower, so 1.25 is (125, 100). A divisor of 0 marks a whole number.
class FixFloat {
 public:
  enum { COL_ADD, COL_SUB, COL_MUL, COL_DIV };

  // 1.05 is {1, 5}.
  struct Parts {
    int whole;
    int fraction;
  };

  static int64_t Join(int numerator, int divisor);
  // Throws FormatException for a value that is negative or needs an exponent.
  static int64_t FloatToLong(float value);
  static float ToFloat(int64_t value);
  static Parts SplitValue(int64_t value);

  static int64_t Add(int64_t value1, int64_t value2) { return Col(COL_ADD, value1, value2); }
  static int64_t Sub(int64_t value1, int64_t value2) { return Col(COL_SUB, value1, value2); }
  static int64_t Mul(int64_t value1, int64_t value2) { return Col(COL_MUL, value1, value2); }
  // The whole quotient.
  static int64_t Div(int64_t value1, int64_t value2) { return Col(COL_DIV, value1, value2); }
  static int64_t Col(int type, int64_t value1, int64_t value2);
};

}  // namespace game
