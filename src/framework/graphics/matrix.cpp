/*
 * Builds and combines transforms in place, returning the matrix itself so that calls can be
 * chained. Translation and PostScale update the affected cells directly, while rotation and
 * PreScale build a second matrix and go through SetConcat.
 */
#include "framework/graphics/matrix.h"

#include "framework/base/maths/geometry.h"

namespace orvo {
namespace {

void RequireNumbers(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) throw ArgumentException("not a number");
}

}  // namespace

Matrix& Matrix::SetValues(std::span<const float> values) {
  if (values.size() > mtx_.size()) throw ArgumentException("a matrix has nine values");
  std::ranges::copy(values, mtx_.begin());
  return *this;
}

Matrix& Matrix::SetConcat(const Matrix& first, const Matrix& second) {
  const float* a = first.mtx_.data();
  const float* b = second.mtx_.data();

  // The product is built aside because first or second may be this matrix, as in PostConcat and
  // PreConcat.
  Values product;
  for (int row = 0; row < 9; row += 3) {
    for (int column = 0; column < 3; column++) {
      product[row + column] =
          a[row] * b[column] + a[row + 1] * b[3 + column] + a[row + 2] * b[6 + column];
    }
  }
  mtx_ = product;
  return *this;
}

Matrix& Matrix::PostTranslate(float x, float y) {
  RequireNumbers(x, y);
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] += mtx_[row + 2] * x;
    mtx_[row + 1] += mtx_[row + 2] * y;
  }
  return *this;
}

Matrix& Matrix::PreTranslate(float x, float y) {
  RequireNumbers(x, y);
  for (int column = 0; column < 3; column++) {
    // The offset passes through the present transform: after a scale of 2, PreTranslate(3, 0)
    // moves by 6, where PostTranslate moves by 3.
    mtx_[6 + column] += x * mtx_[column] + y * mtx_[3 + column];
  }
  return *this;
}

Matrix& Matrix::PostRotate(float angle, float px, float py) {
  RequireNumbers(angle, angle);
  const float sine = FastMath::Sin(angle);
  const float cosine = FastMath::Cos(angle);

  Matrix rotation;
  rotation.mtx_ = {cosine, sine, 0, -sine, cosine, 0, 0, 0, 1};
  return PostTranslate(-px, -py).PostConcat(rotation).PostTranslate(px, py);
}

Matrix& Matrix::PostScale(float x, float y, float px, float py) {
  RequireNumbers(x, y);
  // The pivot goes to the origin and back, so it stays fixed: scaling by 2 about 10 takes 15 to 5,
  // 10, then 20.
  PostTranslate(-px, -py);
  for (int row = 0; row < 9; row += 3) {
    mtx_[row] *= x;
    mtx_[row + 1] *= y;
  }
  return PostTranslate(px, py);
}

Matrix& Matrix::PreScale(float x, float y, float px, float py) {
  return PreConcat(Scale(x, y, px, py));
}

}  // namespace orvo
