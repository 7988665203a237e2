/*
 * Evaluates an expression by recursive descent, straight from the text, without building a token
 * list or a tree. Each level of precedence is a method that calls the next tighter one, from
 * Comparison through Sum and Product to Factor, and brackets and function arguments start again at
 * Comparison. They share rest_, the part not yet read, which shrinks as tokens are taken, so the
 * order of the calls is the order of reading. Errors quote the whole expression, not the part
 * where reading stopped.
 */
#include "content/art/arithmetic.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace content {
namespace {

// Rounds to the nearest whole number, so sin(30,10) gives 5 where cutting off the fraction could
// give 4.
int Sine(int degrees, int radius) {
  return static_cast<int>(std::lround(radius * std::sin(degrees * std::numbers::pi / 180)));
}

// The same seed always gives the same number, and neighbouring seeds unrelated ones.
int Scatter(int seed, int count) {
  // Unsigned on purpose: these products overflow, which wraps in unsigned arithmetic but is
  // undefined for int. The result runs from 0 to count - 1 for a positive count, and a count of 0
  // must be refused by the caller, as the Divisor call in Factor does.
  uint32_t bits = static_cast<uint32_t>(seed) * 0x9E3779B1u + 0x7F4A7C15u;
  bits = (bits ^ bits >> 15) * 0x85EBCA6Bu;
  bits = (bits ^ bits >> 13) * 0xC2B2AE35u;
  return static_cast<int>((bits ^ bits >> 16) % static_cast<uint32_t>(count));
}

// Borrows the text, the place and the sizes, so a parser must not outlive them, and it reads its
// text just once.
class Parser {
 public:
  Parser(std::string_view text, const Where& where, const Sizes& sizes)
      : text_(text), rest_(text), where_(where), sizes_(sizes) {}

  int Whole() {
    const int value = Comparison();
    // Anything left over is an error: "2+3)" stops at the bracket and "2 +3" at the space.
    Check(rest_.empty());
    return value;
  }

 private:
  void Check(bool holds) const { Require(holds, where_, "\"{}\" is not a number", text_); }

  // Removes the token only when it matches, so callers can try one token after another.
  bool Take(std::string_view token) {
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  int Divisor(int value) const {
    Require(value != 0, where_, "\"{}\" divides by zero", text_);
    return value;
  }

  int Comparison() {
    const int left = Sum();
    // Takes one comparison at most: "1<2<3" leaves "<3" unread, which Whole refuses, while
    // "(1<2)<3" is accepted.
    if (Take("<")) return left < Sum();
    if (Take(">")) return left > Sum();
    return left;
  }

  int Sum() {
    // The loop groups from the left: 9-3-2 is (9-3)-2, which is 4. Recursion on the right side
    // would give 8.
    for (int value = Product();;) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  int Product() {
    for (int value = Factor();;) {
      if (Take("*")) {
        value *= Factor();
      } else if (Take("/")) {
        // Division drops the fraction towards zero at each step, so 7/2*2 is 6 and -7/2 is -3.
        value /= Divisor(Factor());
      } else if (Take("%")) {
        value %= Divisor(Factor());
      } else {
        return value;
      }
    }
  }

  int Until(std::string_view closer) {
    const int value = Comparison();
    Check(Take(closer));
    return value;
  }

  template <typename Function>
  int Call(Function function) {
    // Read in a statement of its own because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const int first = Until(",");
    return function(first, Until(")"));
  }

  int Factor() {
    if (Take("-")) return -Factor();
    if (Take("(")) return Until(")");
    // The function names include their bracket and are tried before the single letters, so that a
    // size called m could not take the start of "min(".
    if (Take("min(")) return Call([](int a, int b) { return std::min(a, b); });
    if (Take("max(")) return Call([](int a, int b) { return std::max(a, b); });
    if (Take("sin(")) return Call(Sine);
    if (Take("cos(")) return Call([](int angle, int radius) { return Sine(angle + 90, radius); });
    if (Take("rand(")) return Call([&](int seed, int n) { return Scatter(seed, Divisor(n)); });

    for (const auto& [letter, value] : sizes_) {
      if (Take({&letter, 1})) return value;
    }
    return Digits();
  }

  int Digits() {
    const auto atDigit = [&] { return !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9'; };
    // Whatever no other form has matched ends up here, so an empty text, a missing operand or an
    // unknown letter fails at this check.
    Check(atDigit());

    int value = 0;
    for (; atDigit(); rest_.remove_prefix(1)) value = value * 10 + (rest_[0] - '0');
    return value;
  }

  std::string_view text_;
  std::string_view rest_;
  const Where& where_;
  const Sizes& sizes_;
};

}  // namespace

int Evaluate(std::string_view text, const Where& where, const Sizes& sizes) {
  return Parser(text, where, sizes).Whole();
}

}  // namespace content
