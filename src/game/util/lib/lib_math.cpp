/*
 * Small numeric helpers behind the game's drawing and rules: angles, curves, percentages, digit
 * counts and steps around a ring. They keep no changing state, so most results depend on the
 * arguments alone; the exceptions are the random operations, which draw from the generator shared
 * with Lib's random functions. Out-of-range input is mostly answered with a plain fallback value
 * instead of an error, and integer results drop their fractions at each division.
 */
#include "framework/base/maths/geometry.h"
#include "framework/base/maths/numbers.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int SINE_SCALE = 10000;
constexpr int64_t BEZIER_ONE = 4096;

// Whole degrees from 0 to 90, rounded to four decimals so that every machine agrees.
const FixedArray<int, 91> SIN_ANGLE = [] {
  FixedArray<int, 91> table;
  for (int degrees = 0; degrees < table.Length(); degrees++) {
    table[degrees] = std::lround(std::sin(JMath::ToRadians(degrees)) * SINE_SCALE);
  }
  return table;
}();

template <class Number>
Number EaseThereAndBack(Number v0, Number v1, Number length, Number frame, Number edging) {
  // An odd integer length gives its spare frame to the way back: 5 splits into 2 and 3.
  const Number half = length / 2;
  if (frame <= half) return Graph::Easing(v0, v1, half, frame, edging);
  return Graph::Easing(v1, v0, length - half, frame - half, -edging);
}

template <class Number>
Number ToShortestStep(Number step, Number max) {
  // Expects a step between -max and max. With max 360, 350 becomes -10 and -350 becomes 10, while
  // exactly half a turn keeps its sign.
  if (step > max / 2) step -= max;
  return step < max / -2 ? step + max : step;
}

int WarnOfZeroDivisor(std::string_view warning) {
  Lib::Log(warning);
  return 0;
}

}  // namespace

float Lib::Sin(int angle) {
  angle = AdjustAngle(angle);
  const int withinHalfTurn = angle % 180;
  // The second quarter mirrors the first, and the second half turn only flips the sign. For 210,
  // withinHalfTurn is 30, the table gives 5000, and the result is -0.5.
  const float value = SIN_ANGLE[std::min(withinHalfTurn, 180 - withinHalfTurn)];
  return value / (angle < 180 ? SINE_SCALE : -SINE_SCALE);
}

double Lib::GetDegree(double x, double y, double x2, double y2) {
  // The x difference goes first, so 0 degrees points along positive y and 90 along positive x.
  // Results run from -180 to 180.
  return JMath::ToDegrees(std::atan2(x2 - x, y2 - y));
}

int Lib::Bezier(int64_t x1, int64_t x2, int64_t x3, int t) {
  const int64_t done = std::clamp<int64_t>(t, 0, BEZIER_ONE);
  const int64_t left = BEZIER_ONE - done;
  // Both weights are in 4096ths, so the squared scale is divided out once at the end. Points 0,
  // 100, 0 at t 2048 give 50.
  return (left * (left * x1 + 2 * done * x2) + done * done * x3) / (BEZIER_ONE * BEZIER_ONE);
}

int Lib::Easing2(int v0, int v1, int length, int frame, int edging) {
  return EaseThereAndBack(v0, v1, length, frame, edging);
}

float Lib::Easing2F(float v0, float v1, float length, float frame, float edging) {
  return EaseThereAndBack(v0, v1, length, frame, edging);
}

int Lib::AdjustAngle(int angle) {
  // The remainder keeps the sign of the angle, hence the added turn: -30 becomes 330.
  return (angle % 360 + 360) % 360;
}

float Lib::AdjustAngle(float angle) {
  angle = std::fmod(angle, 360.0f);
  return angle < 0 ? angle + 360 : angle;
}

// Whatever lies above the range's whole hundreds counts as full.
int Lib::GetRatio(int64_t now, int64_t max, int range) {
  if (now <= 0 || max <= 0 || range < 1) return 0;

  const int64_t ratio = now * range / max;
  // With range 250 the limit is 200: 80 of 100 gives 200, but 81 gives 202 and so 250.
  return ratio > range / 100 * 100 ? range : std::max<int64_t>(ratio, 0);
}

int Lib::GetRatioValue(int value, int minRatio, int maxRatio) {
  const int result = value * GetRand(minRatio, maxRatio) / 100;
  // A nonzero value is kept from vanishing: 3 at 20 percent comes to 0 and is returned as 1.
  if (result != 0 || value == 0) return result;
  return value > 0 ? 1 : -1;
}

int Lib::GetLvParam(int lv, int lvMax, int def, int max) {
  return lv < 2 ? def : def + Div((max - def) * (lv - 1), lvMax);
}

int Lib::GetPageMax(int size, int onePageMax) {
  // Rounds up, and an empty list still has one page: 21 items at 10 a page need 3.
  return size < 1 || onePageMax < 1 ? 1 : (size - 1) / onePageMax + 1;
}

int Lib::Pow(int loop, int value) {
  // The exponent is the first argument: Pow(3, 2) is 8.
  int result = loop == 0 ? 1 : value;
  for (int i = 1; i < loop; i++) result *= value;
  return result;
}

bool Lib::Comp(int64_t num1, int sign, int64_t num2) {
  switch (sign) {
    // The constants describe num2 as seen from num1, so "over" holds when num2 is the larger.
    case COMPARA_OVER_UP: return num1 < num2;
    case COMPARA_OVER: return num1 <= num2;
    case COMPARA_UNDER: return num1 >= num2;
    case COMPARA_LESS: return num1 > num2;
    case COMPARA_EQUAL: return num1 == num2;
    case COMPARA_NOT_EQUAL: return num1 != num2;
    default: return false;
  }
}

int Lib::Col(int ope, int original, int value) {
  switch (ope) {
    case COL_RND: return Random(value);
    case COL_ADD: return original + value;
    case COL_SUB: return original - value;
    case COL_MUL: return original * value;
    case COL_DIV:
      if (value == 0) return WarnOfZeroDivisor("----- Warning : Lib.col() COL_DIV -----");
      return Div(original, value);
    case COL_MOD:
      if (value == 0) return WarnOfZeroDivisor("----- Warning Lib.col() COL_MOD -----");
      return Mod(original, value);
    default: return original;
  }
}

int Lib::Around(float v) {
  return ToInt(v > 0 ? v + 0.5f : v - 0.5f);
}

int Lib::GetNumFigures(int64_t value) {
  int figures = 1;
  while ((value /= 10) != 0) figures++;
  return figures;
}

int Lib::GetCircularDifference(int v1, int v2, int max) {
  return ToShortestStep(Mod(v2 - v1, max), max);
}

float Lib::GetCircularDifference(float v1, float v2, float max) {
  return ToShortestStep(std::fmod(v2 - v1, max), max);
}

}  // namespace game
