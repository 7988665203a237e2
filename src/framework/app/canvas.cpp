/*
 * Creates the single canvas on first use and manages the drawing contexts, the ad banner and the
 * display queries. A paint begins by borrowing the screen's context or taking a layer's own, which
 * PrepareContext resets and makes Graphics::current_; the matching end call finishes the meshes
 * and gives the context back through ReturnContext. graphics_ is set only while the screen context
 * is out, so each begin needs its end before the screen can be lent again. Creation also starts
 * the banner and a test that chooses the depth buffer's precision.
 */
#include "framework/app/canvas.h"

#include <regex>

#include "engine/window/screen.h"
#include "framework/app/application.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/base/text/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/offscreen.h"
#include "framework/locale/language.h"
#include "framework/platform/ads/ads.h"
#include "framework/platform/device/orvo_plugin.h"

namespace orvo {
namespace {

// Never destroyed: it holds GL objects, and the context is gone by the time statics are.
Canvas* instance = nullptr;

void SetDepthBits(int bits) {
  Graphics::DepthBits = bits;
  Offscreen::DepthBits = bits;
}

// Draws red and green pictures over each other, each one row lower. A depth buffer that is too
// coarse to keep them in order leaves two neighbouring rows alike.
bool DepthKeepsPicturesApart() {
  constexpr int SIDE = 10;
  const auto create = [] { return Image::CreateImage(SIDE, SIDE, Image::Format::RGB24); };
  const Shared<Image> target = create();
  const Array<Shared<Image>> stripes{create(), create()};
  stripes[0]->Clear(Graphics::RED);
  stripes[1]->Clear(Graphics::LIME);

  Offscreen::Render(target, [&](Graphics& g, Offscreen& layer) {
    layer.Clear(Graphics::BLACK);
    // Picture y covers the rows from y down, so when each later picture wins, the column reads
    // red, green, red and so on, with no two neighbours alike.
    for (int y = 0; y < SIDE; ++y) g.DrawImage(stripes[y % 2], 0, static_cast<float>(y));
    return true;
  });

  const Array<int> column = target->GetARGBPixels(SIDE / 2, 0, 1, SIDE);
  // The mask leaves alpha out of the comparison.
  const auto sameColor = [](int above, int below) { return ((above ^ below) & 0xFFFFFF) == 0; };
  return std::ranges::adjacent_find(column, sameColor) == column.end();
}

void TestDepthBuffer() {
  if (!OrvoPlugin::SupportsDepth24() || Config::LOWDEPTH_TEST) return SetDepthBits(16);

  // Has to come before the test, which draws with the depth set here; 16 bits are the fallback
  // when the rows come out wrong.
  SetDepthBits(24);
  if (!DepthKeepsPicturesApart()) SetDepthBits(16);
}

// The setting may hold one unit per language: "@ja unit @en unit".
std::string AdUnitId() {
  if (!Contains(Config::AD_UNIT_ID, "@")) return Config::AD_UNIT_ID;

  // From "@ja abc @en xyz" a Japanese player gets "abc" and everyone else "xyz". If the wanted
  // entry is absent, the result is empty.
  const std::regex entry(Language::Japanese() ? R"(@ja\s+([^\s@]+))" : R"(@en\s+([^\s@]+))");
  std::smatch match;
  return std::regex_search(Config::AD_UNIT_ID, match, entry) ? match.str(1) : "";
}

}  // namespace

Canvas::Canvas() : defaultFont_(std::make_unique<Font>()) {}

Canvas::~Canvas() = default;

Canvas& Canvas::GetInstance() {
  return *GetInstance(true);
}

Ptr<Canvas> Canvas::GetInstance(bool make) {
  if (!instance && make) {
    instance = new Canvas;
    // Runs after instance is set, so that anything called from Init that asks for the canvas gets
    // this one instead of creating another.
    instance->Init();
  }
  return instance;
}

void Canvas::Init() {
  BuildKeyTable();
  RegistBackSoftLabel("返回");
  RegistBackSoftLabel("Back");

  if (const Ptr<IApplication> app = IApplication::GetCurrentApp()) {
    UpdateAdMobView();
    // The test draws, so it is left to the update part of a frame: it runs now if one is in
    // progress, otherwise before the next. Without a host neither the banner nor the test is
    // started.
    app->RunOnUpdate(TestDepthBuffer);
  }
}

Ptr<Graphics> Canvas::BeginPaint() {
  return BeginPaint(graphics_, ALL_MESHES);
}

Ptr<Graphics> Canvas::BeginPaint(Ptr<Graphics> g, int meshId) {
  if (!g) g = LendScreenContext();
  if (!g) return nullptr;

  g->BeginMeshes(meshId);
  PrepareContext(*g, meshId);
  return g;
}

Ptr<Graphics> Canvas::BeginAlterStaticRender(Ptr<Graphics> g, int meshId) {
  if (!g) g = LendScreenContext();
  if (g) PrepareContext(*g, meshId);
  return g;
}

Ptr<Graphics> Canvas::LendScreenContext() {
  // A non-null graphics_ marks the context as lent. The Graphics object itself stays in
  // graphicsBuffer_ and is initialised anew for each loan.
  if (graphics_) return nullptr;

  if (!graphicsBuffer_) graphicsBuffer_ = std::make_unique<Graphics>();
  graphics_ = graphicsBuffer_;
  graphics_->Init();
  return graphics_;
}

void Canvas::PrepareContext(Graphics& g, int meshId) {
  g.ResetRender();
  g.SetFont(*defaultFont_);
  // A mesh manager is selected only for one particular mesh, and not in GUI mode.
  if (meshId != ALL_MESHES && !g.IsRenderGUIMode()) g.SetCurrentMeshManager(meshId);
  Graphics::current_ = &g;
}

void Canvas::EndPaint() {
  // Requires a screen context that is still out, since graphics_ is dereferenced.
  EndPaint(*graphics_, ALL_MESHES);
}

void Canvas::EndPaint(Graphics& g, int meshId) {
  g.EndMeshes(meshId);
  ReturnContext(g);
}

void Canvas::EndAlterStaticRender(Graphics& g, int meshId) {
  g.EndAlterMeshes(meshId);
  ReturnContext(g);
}

void Canvas::ReturnContext(Graphics& g) {
  g.EndGLRender(true);
  // Cleared before current_ is restored: ending the screen's paint then leaves current_ null,
  // while ending a layer's paint falls back to the screen context if that is still lent.
  if (graphics_ == &g) graphics_ = nullptr;
  // A layer's context may be destroyed at any time after its paint.
  if (Graphics::current_ == &g) Graphics::current_ = graphics_;
}

std::optional<std::string> Canvas::GetSoftLabel(int slot) const {
  switch (slot) {
    case SOFT_KEY_1: return showSoftLabel_.left;
    case SOFT_KEY_2: return showSoftLabel_.right;
    case SOFT_KEY_3: return showSoftLabel_.soft3;
    case SOFT_KEY_4: return showSoftLabel_.soft4;
    default: throw IndexOutOfRangeException(fmt::format("there is no soft key {}", slot));
  }
}

void Canvas::RegistBackSoftLabel(const std::string& label) {
  // Stored in lower case, so "Back" and "BACK" count as one label and the second is dropped.
  std::string lower = StringEx::ToLowerCase(label);
  if (!backSoftLabels_.Contains(lower)) backSoftLabels_.push_back(std::move(lower));
}

bool Canvas::UpdateAdMobView() {
  if (updateAdMobViewRun_ || !IApplication::GetReadyAd() || Config::ZUNO_EDITOR) return false;
  // Nothing to do when the banner's presence already matches the setting.
  if (Config::ADMOB_ENABLE == (admobView_ != nullptr)) return false;

  // Blocks further requests while the work is queued or running. The ScopeExit lifts it even when
  // the work throws.
  updateAdMobViewRun_ = true;
  const auto work = [this] {
    ScopeExit done([this] { updateAdMobViewRun_ = false; });
    if (admobView_) {
      // The member is emptied before Dispose runs, so it does not hold a banner that is being
      // disposed of.
      std::exchange(admobView_, nullptr)->Dispose();
    } else {
      CreateAdMobView();
    }
  };
  // Nobody waits for this work, so an error does not reach the caller. Capturing `this` is fine
  // because the canvas is never destroyed.
  IApplication::GetCurrentApp()->RunOnUiThread(work, false);
  return true;
}

void Canvas::CreateAdMobView() {
  const Shared<DeviceBanner> banner = AdMobPlugin::CreateAdMobView(Config::AD_SIZE, AdUnitId());
  // Without a banner admobView_ stays null, and a later UpdateAdMobView tries again.
  if (banner) admobView_ = MakeShared<AdMobView>(banner);
}

int Canvas::GetWidth() const {
  return OrvoPlugin::GetWidth();
}

int Canvas::GetHeight() const {
  if (!aspectRatio_) return OrvoPlugin::GetHeight();
  // After SetAspectRatio(3, 4) the stored value is about 133.3, so a width of 240 gives a height
  // of 320.
  return ToInt(static_cast<float>(GetWidth()) * *aspectRatio_ / 100 + 0.01f);
}

void Canvas::SetAspectRatio(int width, int height) {
  aspectRatio_ = static_cast<float>(height) * 100 / static_cast<float>(width);
}

bool Canvas::IsFullscreen() const {
  return OrvoPlugin::IsFullscreen();
}

void Canvas::Fullscreen(bool enable) {
  if (IApplication::GetCurrentApp()->GetFormManager()->IsCapturing()) return;
  OrvoPlugin::Fullscreen(enable);
}

int Canvas::GetStatusBarHeight() const {
  return OrvoPlugin::GetStatusBarHeight();
}

int Canvas::GetStatusBarPosition() const {
  return OrvoPlugin::GetStatusBarPosition();
}

bool Canvas::IsLinearFilterEnable() const {
  return engine::Screen::AntiAliasing() != 0;
}

void Canvas::Vibrator(int64_t milliseconds) {
  OrvoPlugin::Vibrator({0, milliseconds});
}

std::string Canvas::ImeOnBlock(const std::string& text, int displayMode, int inputMode) {
  return OrvoPlugin::ImeOnBlock(text, displayMode, inputMode);
}

bool Canvas::OnTouchEvent(const MotionEvent& event) {
  if (surfaceManager_) surfaceManager_->OnReceiveTouchEvent(event);
  // Reports the event as handled even when there is no surface manager and it is dropped.
  return true;
}

}  // namespace orvo
