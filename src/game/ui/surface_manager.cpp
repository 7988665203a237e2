/*
 * Creates the game view, the pad and the banner, and divides the canvas among them. Setup makes
 * the single manager, loads the pictures and then publishes the surfaces through static pointers.
 * AdjustSurfaceLayout measures the room left below a square of the view's width and chooses
 * between a pad strip under the view and a pad laid over it. Draw paints the surfaces on black and
 * puts the touch effects on top.
 */
#include "game/ui/surface_manager.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/platform/ads/ads.h"
#include "game/online/game_banner.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

constexpr int VIEW_UNITS = 240;
constexpr int FULLSCREEN_SETTLE_MILLIS = 100;

int ToPixels(const SurfaceBase& surface, int units) {
  // Ratios are percentages: 240 units at 450 are 1080 pixels. The small addition keeps a product
  // that lands just under a whole number from losing a pixel.
  return ToInt(surface.GetScaleRatio() * static_cast<float>(units) / 100 + 0.01f);
}

Size SizeOf(const SurfaceBase& surface) {
  return {surface.GetWidth(), surface.GetHeight()};
}

// Without its pictures a surface still works, unadorned.
void LoadPictures() {
  // A failure is reported and logged but goes no further, so Setup still creates the surfaces.
  try {
    DecodingData("system.dat", [] {
      JarInflater archive = JarInflater::RequireAsset("system.dat");
      GameView::Load(archive);
      GamePad::Load(archive);
    });
  } catch (const std::exception& error) {
    TellDamagedData(error, "the game goes on without its frames and buttons");
    Log::Error("system.dat", error);
  }
}

}  // namespace

SurfaceManager::SurfaceManager() {
  const IApplication& app = *IApplication::GetCurrentApp();
  // True for a device that is wider than high while not on its side, such as 1280 x 800, or higher
  // than wide while on its side.
  wide_ = app.IsSide() ? app.GetWidth() < app.GetHeight() : app.GetHeight() < app.GetWidth();
}

void SurfaceManager::Setup() {
  if (instance_) return;

  instance_ = new SurfaceManager;
  Canvas::GetInstance().SetSurfaceManager(instance_);
  LoadPictures();
  view_ = &GameView::GetInstance();
  gpad_ = &GamePad::GetInstance();
  gban_ = &GameBanner::GetInstance();
  instance_->surfaceList_ = {view_, gpad_, gban_};
}

// While a device turns, its size can lag behind its orientation.
Size SurfaceManager::UprightAppSize() const {
  const IApplication& app = *IApplication::GetCurrentApp();
  const Size size{app.GetWidth(), app.GetHeight()};
  // IsSide differing from wide_ means the screen ought to be wide. With wide_ false and the device
  // on its side, a reported 1080 x 1920 is late and is returned as 1920 x 1080. Debug builds keep
  // the reported size.
  const bool lags = app.IsSide() != wide_ ? size.width < size.height : size.width > size.height;
  return lags && !Config::DEBUG ? Size{size.height, size.width} : size;
}

void SurfaceManager::AdjustSurfaceLayout() {
  if (FormManager::GetInstance().GetFormsNum() == 0) return;
  Canvas& canvas = Canvas::GetInstance();
  // Taken before anything moves; the comparisons at the end need the old sizes.
  const Size oldView = SizeOf(*view_);
  const Size oldPad = SizeOf(*gpad_);

  const Size app = UprightAppSize();
  const int adHeight = AdMobView::GetAdHeight();
  // A wide screen gives up height to the banner only when the ad size is adaptive.
  const bool showsAd = Config::ADMOB_ENABLE &&
                       (app.width < app.height || Config::AD_SIZE == Config::AD_SIZE_ADAPTIVE);
  const int adRoom = showsAd ? adHeight : 0;

  // Both ratios must be set before the ToPixels calls below, which read them from the surfaces.
  view_->SetScaleRatio(IApplication::GetCurrentApp()->GetScaleRatio(false));
  gpad_->SetScaleRatio(GamePad::AutomaticScaleRatio());
  const int side = ToPixels(*view_, VIEW_UNITS);
  // What is left under a square view: 1920 high, no ad and a side of 1080 leave 840 pixels.
  const int roomBelow = app.height - adRoom - side;
  const bool overlap = roomBelow < ToPixels(*gpad_, GamePad::SIZE_PLAIN_MIN);
  const int stripHeight =
      std::min(roomBelow - canvas.GetStatusBarHeight(), ToPixels(*gpad_, GamePad::SIZE_PLAIN));
  gpad_->SetMode(overlap ? GamePad::MODE_OVERLAP : GamePad::MODE_PLAIN);

  if (overlap != canvas.IsFullscreen()) {
    canvas.Fullscreen(overlap);
    // The pad has no height before its first layout. Only then is the switch given time, since the
    // canvas size read next may depend on it.
    if (oldPad.height == 0) JThread::Sleep(FULLSCREEN_SETTLE_MILLIS);
  }

  const Size area{canvas.GetWidth2(), canvas.GetHeight2() - adRoom};
  if (overlap) {
    view_->SetLocation(0, 0);
    view_->SetSize(area.width, area.height);
  } else {
    PlaceView(area, side, stripHeight);
  }
  gpad_->SetLocation(0, 0);
  gpad_->SetSize(area.width, area.height);
  // Without room for an ad, area.height is the full canvas height, so the banner lies beyond the
  // lower edge.
  gban_->SetLocation(0, area.height);
  gban_->SetSize(app.width, adHeight);

  // Effects belong to the old geometry, so a surface that changed size loses them.
  if (SizeOf(*gpad_) != oldPad) TouchEffectManager::GetInstance().RemoveSurface(*gpad_);
  if (SizeOf(*view_) != oldView) TouchEffectManager::GetInstance().RemoveSurface(*view_);
}

// Centred, directly above the pad's strip.
void SurfaceManager::PlaceView(Size area, int side, int stripHeight) const {
  const int bottom = area.height - stripHeight;
  // The viewport's height is in units; a result of 0 or less sets no limit.
  const int limit = ToPixels(*view_, IApplication::GetCurrentApp()->GetViewport().height);
  const int height = layoutMode_ && limit > 0 ? std::min(bottom, limit) : bottom;

  view_->SetSize(side, height);
  // With bottom at 1420 and a limit of 1200, the view starts at 220 and still ends at the strip.
  view_->SetLocation((area.width - side) / 2, std::max(bottom - height, 0));
}

void SurfaceManager::Draw(Graphics& g) {
  const Canvas& canvas = Canvas::GetInstance();
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, canvas.GetWidth(), canvas.GetHeight());
  SurfaceManagerBase::Draw(g);

  // After the surfaces, so that the effects lie over them; Frame follows once they are drawn.
  TouchEffectManager::GetInstance().Draw(g);
  TouchEffectManager::GetInstance().Frame();
}

void SurfaceManager::DrawComponents(Graphics& g) {
  // The components show only while the option is on and the pad or the view is being touched.
  if (gpad_->visibleTouchRange_ && (gpad_->IsTouch() || view_->IsTouch())) {
    SurfaceManagerBase::DrawComponents(g);
  }
}

}  // namespace game
