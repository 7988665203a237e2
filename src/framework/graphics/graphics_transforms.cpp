/*
 * Maintains the matrix that maps drawing coordinates to the screen. Origin, scale and render
 * rectangle are composed into worldMatrix_, and UpdateScreenMatrix joins that with the top of
 * localMatrixStack_ into screenMatrix_. PushMatrix, nested local coordination and
 * BeginRenderMatrix share that stack, so they have to be closed in the reverse order. The GetTrans
 * methods convert points and rectangles for callers by way of GetTransPoint.
 */
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/render/state_stack.h"

namespace orvo {

void Graphics::SetOrigin(int x, int y) {
  origin_ = {x, y};
  UpdateWorldMatrix();
}

void Graphics::PushOrigin(int x, int y, bool concat) {
  originStack_.push_back(origin_);
  concat ? SetOrigin(origin_.x + x, origin_.y + y) : SetOrigin(x, y);
}

void Graphics::PopOrigin() {
  if (PopInto(originStack_, origin_)) UpdateWorldMatrix();
}

void Graphics::SetRenderRect(int x, int y, int w, int h) {
  // Converts with the scale of this moment; a later Scale leaves renderRect_ as it is. 50 units at
  // scale 150 give 75.01 before the conversion.
  const auto toPixels = [this](int units) { return ToInt(units * scale_ / 100 + 0.01f); };
  renderRect_ = {toPixels(x), toPixels(y), toPixels(w), toPixels(h)};
  // Has to follow the assignment, because the world matrix rebuilt here takes in renderRect_.
  SetOrigin(0, 0);
  ClearClip();
}

void Graphics::ClearRenderRect() {
  renderRect_ = {0, 0, size_.width, size_.height};
  SetOrigin(0, 0);
  ClearClip();
}

void Graphics::Scale(float scaleRatio) {
  scale_ = scaleRatio;
  UpdateWorldMatrix();
}

// Without local levels this replaces the world matrix, but only until the next change of origin or
// scale rebuilds it.
void Graphics::SetMatrix(const Matrix& matrix) {
  (localMatrixStack_.empty() ? worldMatrix_ : localMatrixStack_.back().own) = matrix;
  UpdateScreenMatrix();
}

void Graphics::PushMatrix(const Matrix& matrix) {
  LocalLevel level{matrix, {}};
  if (!localMatrixStack_.empty()) {
    // The product of the levels below is stored once, which holds because SetMatrix can change
    // only the top level.
    level.enclosing.SetConcat(localMatrixStack_.back().own, localMatrixStack_.back().enclosing);
  }
  localMatrixStack_.push_back(level);
  UpdateScreenMatrix();
}

void Graphics::PopMatrix() {
  if (localMatrixStack_.empty()) {
    Log::Info("PopMatrix の呼び出し回数が PushMatrix を超えています");
    return;
  }

  localMatrixStack_.pop_back();
  UpdateScreenMatrix();
}

void Graphics::BeginLocalCoordination(float& x, float& y) {
  if (!CheckLocalMatrix()) return;

  // The outermost level pushes nothing: its translation waits for BeginRenderMatrix. That is why
  // EndLocalCoordination pops only while the count is above 1.
  if (localCoordinateCount_ == 0) {
    localCoordinateMatrix_.SetTranslate(x, y);
  } else {
    PushMatrix(Matrix::Translate(x, y));
  }
  localCoordinateCount_++;
  x = y = 0;
}

void Graphics::EndLocalCoordination() {
  if (localCoordinateCount_ > 1) PopMatrix();
  localCoordinateCount_ = std::max(localCoordinateCount_ - 1, 0);
}

bool Graphics::BeginRenderMatrix(float& x, float& y) {
  if (!CheckLocalMatrix()) return false;

  const Matrix position = Matrix::Translate(x, y);
  backupWorldMatrix_.push_back(worldMatrix_);
  if (localCoordinateCount_ > 0) {
    worldMatrix_.PreConcat(localCoordinateMatrix_);
    PushMatrix(position);
  } else {
    worldMatrix_.PreConcat(position);
    UpdateScreenMatrix();
  }
  x = y = 0;
  return true;
}

void Graphics::EndRenderMatrix() {
  if (!PopInto(backupWorldMatrix_, worldMatrix_)) return;
  // The world matrix is already restored here, so both branches rebuild the screen matrix from it.
  // localCoordinateCount_ must be zero or not just as it was in BeginRenderMatrix, or the wrong
  // branch runs.
  localCoordinateCount_ > 0 ? PopMatrix() : UpdateScreenMatrix();
}

// With origin 10, scale 200 and a render rectangle at 5, x = 3 becomes (3 + 10) * 2 + 5 = 31.
void Graphics::UpdateWorldMatrix() {
  worldMatrix_.SetTranslate(origin_.x, origin_.y)
      .PostScale(scale_ / 100, scale_ / 100, 0, 0)
      .PostTranslate(renderRect_.x, renderRect_.y);
  UpdateScreenMatrix();
}

void Graphics::UpdateScreenMatrix() {
  if (localMatrixStack_.empty()) {
    screenMatrix_ = worldMatrix_;
    return;
  }

  const LocalLevel& top = localMatrixStack_.back();
  screenMatrix_.SetConcat(top.own, top.enclosing).PostConcat(worldMatrix_);
}

RectangleF Graphics::GetTransRect(float x, float y, float width, float height) const {
  const PointF topLeft = GetTransPoint(x, y);
  // The opposite corner is passed on as a position, not as a width and height.
  const PointF bottomRight = GetTransPoint(x + width, y + height);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

PointF Graphics::GetTransPointGUI(float x, float y) const {
  const engine::gpu::ClipBox clip = GetClipBox();
  const PointF point = GetTransPoint(x, y);
  return {point.x - clip.x, point.y - clip.y};
}

RectangleF Graphics::GetTransRectGUI(float x, float y, float width, float height) const {
  const PointF topLeft = GetTransPointGUI(x, y);
  const PointF bottomRight = GetTransPointGUI(x + width, y + height);
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

engine::gpu::Quad Graphics::GetTransRectGL(float x, float y, float width, float height) const {
  const auto corner = [this](float cornerX, float cornerY) {
    const PointF point = GetTransPoint(cornerX, cornerY);
    return engine::gpu::Vertex{point.x, point.y};
  };
  // All four corners are transformed, clockwise from the top left, so a rotated rectangle keeps
  // its shape.
  return {corner(x, y), corner(x + width, y), corner(x + width, y + height), corner(x, y + height)};
}

Point Graphics::GetAnchorPosition(int x, int y, int width, int height, int anchor) {
  return {x - AnchorShiftX(anchor, width), y - AnchorShiftY(anchor, height)};
}

}  // namespace orvo
