/*
 * Turns triangles into GPU work under the current clip, render mode and blend mode. Emit is where
 * these meet: in immediate mode it draws at once, otherwise it adds to the current mesh manager,
 * whose meshes wait for a flush. BeginGLRender and EndGLRender enclose such gathering on the GUI
 * and may nest. Gathered meshes share one clip, so a change of clip flushes them first. Slot 0 of
 * meshManList_ must be filled before the others, which are made as its siblings.
 */
#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/render/material.h"
#include "framework/graphics/render/mesh_builder.h"
#include "framework/graphics/render/shader_builder.h"
#include "framework/graphics/render/state_stack.h"

namespace orvo {
namespace {

using engine::gpu::Vertex;

bool IsWhite(const ColorF& color) {
  return color.r >= 1 && color.g >= 1 && color.b >= 1;
}

ColorF Shade(const RenderPass& pass, const ColorF& color, bool textured) {
  return textured ? pass.ShadeImage(color) : pass.ShadeShape(color);
}

}  // namespace

void Graphics::SetClip(float x, float y, float w, float h) {
  _setClip(MapClip(x, y, w, h).ToRect());
}

void Graphics::ClipRect(float x, float y, float width, float height, bool push) {
  const RectangleF mapped = MapClip(x, y, width, height);
  const float left = std::max(mapped.left, clipRect_.x);
  const float top = std::max(mapped.top, clipRect_.y);
  const float right = std::min(mapped.right, clipRect_.x + clipRect_.width);
  const float bottom = std::min(mapped.bottom, clipRect_.y + clipRect_.height);

  // The old clip is saved before it is overwritten, so PopClip can bring it back. Clips that do
  // not meet give a size of 0, never a negative one: 0 to 50 with 80 to 130 gives 50 - 80, raised
  // to 0.
  if (push) PushClip();
  _setClip({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
}

void Graphics::PushClip(float x, float y, float w, float h) {
  PushClip();
  SetClip(x, y, w, h);
}

void Graphics::PopClip() {
  PopInto(clipStack_, clipRect_);
}

void Graphics::ClearClip() {
  clipRect_ = {float(renderRect_.x), float(renderRect_.y), float(renderRect_.width),
               float(renderRect_.height)};
}

Rect Graphics::GetClip() const {
  return {ToInt(clipRect_.x), ToInt(clipRect_.y), ToInt(clipRect_.width), ToInt(clipRect_.height)};
}

bool Graphics::CheckClip() {
  static bool warned = false;
  if (!clipEnable_ && !std::exchange(warned, true)) Log::Info("点击无效");
  return clipEnable_;
}

void Graphics::_setClip(const RectF& clip) {
  CheckClip();
  // The clip is stored even while clipping is off, and applies once it is enabled.
  clipRect_ = clip;
}

RectangleF Graphics::MapClip(float x, float y, float width, float height) {
  const RenderMatrixScope position(*this, x, y);
  return GetTransRect(x, y, width, height);
}

engine::gpu::ClipBox Graphics::GetClipBox() const {
  const auto toPixel = [](float edge) { return ToInt(edge + 0.01f); };
  // Edges are converted rather than sizes, so two clips that share an edge also meet at the same
  // pixel.
  const int left = toPixel(clipRect_.x);
  const int top = toPixel(clipRect_.y);
  return {left, top, toPixel(clipRect_.x + clipRect_.width) - left,
          toPixel(clipRect_.y + clipRect_.height) - top};
}

// Every target can clip, so these always succeed.
bool Graphics::SetClipEnable(bool enable) {
  clipEnable_ = enable;
  return true;
}

bool Graphics::PushClipEnable(bool enable) {
  PushClipEnable();
  return SetClipEnable(enable);
}

void Graphics::PopClipEnable() {
  PopInto(clipEnableStack_, clipEnable_);
}

// Gathered meshes are drawn under one clip, so what was gathered under another goes out first.
// Static meshes are drawn long after their paint and cannot be clipped.
void Graphics::UpdateGLClip() {
  if (!clipEnable_ || (!isGUI_ && !offscreen_)) return;
  const engine::gpu::ClipBox clip = GetClipBox();
  if (GetMeshManager().clip_ == clip) return;

  // The flush must come before clip_ changes, or the gathered meshes would go out under the new
  // clip. On the GUI only meshes are flushed; queued texts can wait, because each label carries
  // its own clip box.
  offscreen_ ? offscreen_->Flush() : FlushGLRender(true);
  for (const auto& manager : meshManList_) {
    if (manager) manager->clip_ = clip;
  }
}

void Graphics::Emit(Image* image, const ColorF& color, std::span<Vertex> vertices,
                    std::span<const uint32_t> indices, std::span<const ColorF> vertexColors) {
  const bool immediate = IsRenderGUIMode();
  if (!immediate) UpdateGLClip();

  const int alphaType = image ? image->GetAlphaType() : Image::ALPHATYPE_UNKNOWN;
  const bool splitByOpacity = !immediate && alphaType == Image::ALPHATYPE_OPATRANS;
  // This is also true for an empty span, so a draw without vertex colours counts as white here.
  const bool white = std::ranges::all_of(vertexColors, IsWhite);

  for (const RenderPass& pass : RenderPasses(renderMode_, blendMode_, splitByOpacity)) {
    const ColorF shaded = Shade(pass, color, image);
    const uint32_t packed = engine::gpu::PackColor(shaded);
    // Each pass repaints the same vertices, so colours the caller put in them are lost. The common
    // colour is written first, then vertexColors replaces it from the first vertex on, and must
    // not be longer than vertices.
    for (Vertex& vertex : vertices) vertex.color = packed;
    for (size_t i = 0; i < vertexColors.size(); i++) {
      vertices[i].color = engine::gpu::PackColor(Shade(pass, vertexColors[i], image));
    }

    const ShaderBuilder state{pass,      immediate, clipEnable_, image != nullptr,
                              alphaType, shaded.a,  white};
    const Shared<Material>& material = MaterialManager::GetMaterial(state, image, renderQueue_);
    if (!immediate) {
      GetMeshManager().GetMeshBuilder(material).AddPrimitive(vertices, indices);
    } else if (const auto drawState = material->GetDrawState(GetClipBox())) {
      engine::gpu::DrawTriangles(*drawState, vertices, indices);
    }
  }
}

void Graphics::BeginGLRender(bool clipEnable) {
  if (!isGUI_) return;

  if (glRender_) {
    // A nested call first sends out what the outer one has gathered, texts included.
    FlushGLRender(false);
  } else {
    glRender_ = true;
    glTextCount_ = 0;
    BeginMeshes(ALL_MESHES);
  }
  glRenderCount_++;
  PushClipEnable(clipEnable);
}

void Graphics::EndGLRender(bool force) {
  if (!glRender_) return;

  PopClipEnable();
  // Only the outermost call draws and closes, unless force is set. After two calls of
  // BeginGLRender, the first end leaves the count at 1 and returns here.
  if (--glRenderCount_ > 0 && !force) return;
  FlushGLRender(false);
  glRenderCount_ = 0;
  glRender_ = false;
}

void Graphics::FlushGLRender(bool meshOnly) {
  if (!glRender_) return;

  EndMeshes(ALL_MESHES);
  bool depthCleared = false;
  for (const auto& manager : meshManList_) {
    if (!manager || manager->GetLayerMeshes().empty()) continue;
    // Depth is cleared once, before the first manager that has something to draw, so the managers
    // after it are tested against the same depth.
    if (!std::exchange(depthCleared, true)) engine::gpu::ClearDepth();
    manager->RenderMesh({});
  }

  // Texts go out after the meshes and so lie on top of them.
  if (!meshOnly) DrawQueuedTexts();
  BeginMeshes(ALL_MESHES);
}

void Graphics::InitGUIGroup() {
  engine::gpu::LimitDrawing(std::nullopt);
}

void Graphics::EndGUIGroup() {
  engine::gpu::Flush();
}

void Graphics::BeginMeshes(int meshId) {
  ForMeshes(meshId, &MeshManager::BeginMesh);
}

void Graphics::EndMeshes(int meshId) {
  ForMeshes(meshId, &MeshManager::EndMesh);
}

void Graphics::EndAlterMeshes(int meshId) {
  ForMeshes(meshId, &MeshManager::EndAlterRender);
}

void Graphics::ForMeshes(int meshId, void (MeshManager::*step)()) {
  if (IsRenderGUIMode()) return;

  for (int id = 0; id < meshManList_.Length(); id++) {
    if (meshManList_[id] && (meshId == ALL_MESHES || meshId == id)) (*meshManList_[id].*step)();
  }
}

void Graphics::SetCurrentMeshManager(int id) {
  if (id >= meshManList_.Length()) meshManList_.resize(id + 1);
  // A missing manager is made on demand from the one in slot 0, which must therefore exist
  // already.
  if (!meshManList_[id]) meshManList_[id] = Deref(meshManList_[0]).CreateSibling();
  meshId_ = id;
}

MeshManager& Graphics::GetMeshManager() {
  return Deref(meshManList_[meshId_]);
}

void Graphics::Dispose(bool keep) {
  if (keep) return;

  meshManList_.clear();
  // One empty slot stays behind, so meshId_ 0 remains a valid index, but it needs a manager before
  // meshes are gathered again.
  meshManList_.emplace_back();
  meshId_ = 0;
}

int Graphics::GetDepthBits() const {
  return render_ ? Offscreen::GetDepthBits() : DepthBits;
}

void Graphics::GLClear(bool clearDepth, bool clearColor, int color) {
  if (clearDepth) engine::gpu::ClearDepth();
  if (clearColor) engine::gpu::ClearColor(ArgbToColor(color == -1 ? BLACK : color));
}

void Graphics::ImageCheckUse(Image& image) {
  if (image.GetImage()) return;

  try {
    image.Use();
  } catch (const std::exception& error) {
    // A failed load ends here and is not passed on, so callers must look at GetImage() to know
    // whether there is something to draw.
    Log::Error("imageCheckUse", error);
  }
}

}  // namespace orvo
