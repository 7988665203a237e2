/*
 * Manages layers that are drawn into their own render target. CreateOffscreen gives a layer a
 * camera whose callback renders it each frame, while Render runs a single pass on a temporary
 * layer and copies the result into an ordinary image. Static meshes are gathered on request and
 * placed by transforms kept per id; dynamic ones are gathered during a pass. Resize replaces the
 * target and the dynamic Graphics together, and releasing a disposed layer waits for its running
 * pass to end.
 */
#include "framework/graphics/offscreen.h"

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/render/deferred_tasks.h"
#include "framework/graphics/ui_thread.h"

namespace orvo {
namespace {

constexpr int MIN_TEXTURE_SIDE = 32;

// The layers that render every frame. Never destroyed, because static owners drop theirs at exit.
std::vector<Offscreen*>& OffscreenList() {
  static auto& layers = *new std::vector<Offscreen*>;
  return layers;
}

// Rounds first and clamps afterwards: 100 becomes 128, while 5 becomes 8 and is then raised to 32.
int GetTextureSide(int wanted) {
  return std::clamp(Image::GetPowerOf2Value(wanted), MIN_TEXTURE_SIDE,
                    engine::gpu::MAX_PICTURE_SIDE);
}

Offscreen::Transform GetPlacement(int x, int y, int depth, float scaleX, float scaleY) {
  return {float(x), float(y), float(-depth), scaleX, scaleY};
}

// Static paints may run in the middle of the dynamic one, which then goes on.
template <typename Draw>
void Paint(Graphics& context, int meshId, Draw draw) {
  Canvas& canvas = Canvas::GetInstance();
  // Declared before BeginPaint so that the enclosing Graphics comes back even when painting is
  // refused or the callback throws; on the way out it runs after EndPaint.
  const ScopeExit restore([enclosing = Graphics::current_] { Graphics::current_ = enclosing; });
  if (!canvas.BeginPaint(&context, meshId)) return;

  const ScopeExit endPaint([&] { canvas.EndPaint(context, meshId); });
  draw();
}

}  // namespace

Offscreen::Offscreen(RenderMethod dynamicRender, const Layout& layout)
    : dynamicRender_(std::move(dynamicRender)),
      image_(MakeShared<Image>()),
      keptTasks_(std::make_unique<DeferredTasks>()) {
  Resize(layout.width, layout.height, layout.format, layout.filter, true);
  graStatics_ = std::make_unique<Graphics>(*this, false);
}

Offscreen::~Offscreen() {
  ReleaseResources();
}

Shared<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                             GetLayoutMethod layout, int order) {
  return OnUiThread([&] {
    Shared<Offscreen> layer(new Offscreen(std::move(dynamicRender), layout()));
    layer->staticRender_ = std::move(staticRender);
    layer->getLayout_ = std::move(layout);
    // The callback holds only a weak pointer, since the layer owns the camera and a strong one
    // would keep the layer alive for ever. The lock keeps it alive while its frame renders.
    layer->camera_.emplace(order, [weak = std::weak_ptr(layer)] {
      if (const auto alive = weak.lock()) alive->RenderFrame();
    });
    OffscreenList().push_back(layer.get());
    return layer;
  });
}

void Offscreen::Render(const Shared<Image>& image, const RenderMethod& render) {
  OnUiThread([&] {
    const Ptr<IApplication> app = IApplication::GetCurrentApp();
    // Passes must not nest: rendering_ is one flag for all layers, and the end of an inner pass
    // would reset it too early.
    if (rendering_ || (app && app->IsRendering())) {
      Log::Info(
          "Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
      return;
    }

    Image::Texture& target = Deref(image->GetTexture2D());
    Offscreen layer(render, {target.Width(), target.Height(), Image::Format(target.Format()),
                             Image::Filter(target.Filter())});
    layer.RenderPass();

    // The layer's sides may be larger than the target's, for example 128 by 64 for 100 by 60, so
    // only the target's size is read back.
    target.Pixels() = layer.image_->GetImage()->ReadBack(target.Width(), target.Height());
    target.Apply();
    image->SetAlphaType(Image::ALPHATYPE_UNKNOWN);
  });
}

// A layer that is disposed by its own callback keeps its resources to the end of the pass.
void Offscreen::Dispose() {
  OnUiThread([this] {
    dispose_ = true;
    // Leaving the list at once, even during a pass, is what lets the loop in DisposeAll end.
    std::erase(OffscreenList(), this);
    if (!inPass_) ReleaseResources();
  });
}

void Offscreen::DisposeAll() {
  while (!OffscreenList().empty()) OffscreenList().back()->Dispose();
}

// Runs again from the destructor after Dispose, so each step must bear repetition. image_ stays
// set, because GetWidth and GetHeight read through it.
void Offscreen::ReleaseResources() {
  std::erase(OffscreenList(), this);
  lastRenderMaterials_.clear();
  graDynamics_.reset();
  graStatics_.reset();
  dynamicRender_ = staticRender_ = nullptr;
  getLayout_ = nullptr;
  if (image_) image_->Drop();
}

bool Offscreen::Resize(int width, int height, Image::Format format, Image::Filter filterMode,
                       bool force) {
  if (dispose_) return false;
  width = GetTextureSide(width);
  height = GetTextureSide(height);

  return OnUiThread([&] {
    // Sizes are compared after rounding, so going from 100 to 120 keeps the 128 texture. A forced
    // call stops at the first test, and so does not ask the constructor's placeholder image for a
    // format.
    const bool replace = force || width != GetWidth() || height != GetHeight() ||
                         Image::GetRenderTextureFormat(format) != image_->GetImage()->Format();
    if (replace) ReplaceTexture(width, height, format, filterMode);

    image_->GetImage()->SetFilter(Image::GetTextureFilter(filterMode));
    image_->SetAlphaType(Image::IsAlphaFormat(format) ? Image::ALPHATYPE_ALPHATEST
                                                      : Image::ALPHATYPE_OPAQUE);
    return replace;
  });
}

void Offscreen::ReplaceTexture(int width, int height, Image::Format format,
                               Image::Filter filterMode) {
  image_->Dispose();
  image_ = MakeShared<Image>(Image::Texture::CreateRenderTarget(
      width, height, Image::GetRenderTextureFormat(format), Image::GetTextureFilter(filterMode)));

  graDynamics_ = std::make_unique<Graphics>(*this, true);
  if (graStatics_) graStatics_->Init(image_);
  clear_ = true;
}

void Offscreen::SetVisibleArea(const Rect& area) {
  visibleArea_ = {area.x, area.y, area.width, area.height};
}

void Offscreen::SetStaticsTransform(int x, int y, int depth, float scaleX, float scaleY) {
  SetStaticsTransform(GetPlacement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const Transform& transform) {
  staticTransformGen_ = transform;
  staticTransform_.Fill(transform);
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX,
                                         float scaleY) {
  SetMultiStaticsTransform(id, GetPlacement(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const Transform& transform) {
  // Ids skipped by the growth get the general transform: setting id 3 when only id 0 exists gives
  // it to 1 and 2.
  if (id >= staticTransform_.Length()) staticTransform_.resize(id + 1, staticTransformGen_);
  staticTransform_[id] = transform;
}

const Offscreen::Transform& Offscreen::GetStaticsTransform(int id) const {
  return staticTransform_.HasIndex(id) ? staticTransform_[id] : staticTransformGen_;
}

void Offscreen::SetDynamicsTransform(int x, int y, int depth, float scaleX, float scaleY) {
  SetDynamicsTransform(GetPlacement(x, y, depth, scaleX, scaleY));
}

void Offscreen::RenderStatics() {
  if (dispose_) return;

  if (staticRender_) {
    Paint(*graStatics_, Graphics::ALL_MESHES, [this] { staticRender_(*graStatics_, *this); });
  }
  // Set even without a static callback, so RepairStatics does not call again until a mesh is found
  // broken.
  staticRenderd_ = true;
}

void Offscreen::RenderMultiStatics(int id, const MultiRenderMethod& method) {
  if (!dispose_) Paint(*graStatics_, id, [&] { method(*graStatics_, *this, id); });
}

void Offscreen::RenderAlterStatics(const RenderMethod& method) {
  if (dispose_) return;

  Canvas& canvas = Canvas::GetInstance();
  const ScopeExit restore([enclosing = Graphics::current_] { Graphics::current_ = enclosing; });
  if (!canvas.BeginAlterStaticRender(graStatics_, Graphics::ALL_MESHES)) return;

  const ScopeExit end([&] { canvas.EndAlterStaticRender(*graStatics_, Graphics::ALL_MESHES); });
  if (method) method(*graStatics_, *this);
}

// The frame's records go into empty lists, so that the last frame's can come back with its picture.
bool Offscreen::GatherDynamics() {
  bool drawn = false;
  Paint(*graDynamics_, Graphics::ALL_MESHES, [&] {
    // keptTasks_ is empty here, so the swap leaves the picture an empty list and sets the last
    // frame's aside. A second swap undoes this when the callback returns false, and dropUnused
    // then clears whichever set is not needed.
    std::swap(*keptTasks_, image_->GetTasks());
    const ScopeExit dropUnused([this] { keptTasks_->Clear(); });

    drawn = !dynamicRender_ || dynamicRender_(*graDynamics_, *this);
    if (!drawn) std::swap(*keptTasks_, image_->GetTasks());
  });
  return drawn;
}

void Offscreen::Clear(int r, int g, int b, int a) {
  Clear(Graphics::GetColorOfRGB(r, g, b, a));
}

void Offscreen::Clear(int color) {
  if (dispose_) return;

  const engine::gpu::TargetScope target(image_->GetImage());
  engine::gpu::ClearColor(Graphics::ArgbToColor(color));
}

}  // namespace orvo
