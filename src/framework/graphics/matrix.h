#pragma once

#include <array>
#include <span>

#include "framework/graphics/rectangle.h"

namespace orvo {

// A 3x3 affine transform of row vectors: the translation lies in the last row. "Post" operations
// act after the present transform and "Pre" operations before it. Angles are degrees. An argument
// that is not a number throws ArgumentException.
class Matrix {
 public:
  using Values = std::array<float, 9>;

  static Matrix Translate(float x, float y) { return Matrix().PostTranslate(x, y); }
  static Matrix Rotate(float angle, float px = 0, float py = 0) {
    return Matrix().PostRotate(angle, px, py);
  }
  static Matrix Scale(float x, float y, float px = 0, float py = 0) {
    return Matrix().PostScale(x, y, px, py);
  }
  static Matrix Scale(float scale) { return Scale(scale, scale); }

  Matrix& Reset() { return *this = Matrix(); }
  Matrix& Set(const Matrix& transform) { return *this = transform; }
  // Replaces the leading values, row by row.
  Matrix& SetValues(std::span<const float> values);
  const Values& GetValues() const { return mtx_; }
  bool IsIdentity() const { return mtx_ == IDENTITY; }

  Matrix& PostConcat(const Matrix& transform) { return SetConcat(*this, transform); }
  Matrix& PreConcat(const Matrix& transform) { return SetConcat(transform, *this); }
  Matrix& SetConcat(const Matrix& first, const Matrix& second);

  Matrix& PostTranslate(float x, float y);
  Matrix& PreTranslate(float x, float y);
  Matrix& PostRotate(float angle, float px, float py);
  Matrix& PostScale(float x, float y, float px, float py);
  Matrix& PreScale(float x, float y, float px, float py);

  Matrix& SetTranslate(float x, float y) { return Set(Translate(x, y)); }
  Matrix& SetRotate(float angle, float px, float py) { return Set(Rotate(angle, px, py)); }
  Matrix& SetScale(float x, float y, float px, float py) { return Set(Scale(x, y, px, py)); }

  PointF MapPoints(float x, float y) const {
    return {x * mtx_[0] + y * mtx_[3] + mtx_[6], x * mtx_[1] + y * mtx_[4] + mtx_[7]};
  }

  bool operator==(const Matrix&) const = default;

 private:
  static constexpr Values IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};

  Values mtx_ = IDENTITY;
};

}  // namespace orvo
