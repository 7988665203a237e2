/*
 * Shows the game's screens in a rectangle of the window. The view's position and size are window
 * pixels, while the screens work in units of scaleRatio_ / 100 pixels, so most methods here
 * convert between the two. Draw lets the form manager paint inside the view's scope and then lays
 * debug overlays on top in plain pixels. Pictures queued through AddDelayPaintBuffer wait until
 * EndTouchRegist, which paints the markers first and the queued pictures over them, emptying both
 * queues. The marker's key and frame live in the single instance, which the static marker
 * functions reach through GetInstance.
 */
#include "game/ui/game_view.h"

#include <climits>

#include "framework/app/application.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_pad.h"
#include "game/ui/surfaces/picture_set.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr float PICTURE_SCALE = 0.75f;
constexpr int DEBUG_LINE_HEIGHT = 14;

// By GameView::TEX_.
constexpr FixedArray<Texture, 17> TEXTURES{{
    {0, -5, -8, 0, 57, 15, 20},
    {0, -4, -8, 15, 57, 15, 20},
    {0, -9, -12, 31, 57, 20, 26},
    {0, -6, -12, 52, 57, 20, 26},
    {0, -11, -11, 1, 85, 22, 21},
    {0, -11, -11, 24, 85, 22, 21},
    {0, -14, -14, 47, 85, 28, 28},
    {0, -14, -14, 76, 85, 28, 28},
    {0, 0, 0, 70, 1, 7, 26},
    {0, 0, 0, 78, 1, 8, 26},
    {0, 0, 0, 87, 1, 7, 26},
    {0, -2, -13, 73, 57, 9, 23},
    {1, 0, 0, 0, 0, 63, 22},
    {0, -8, -15, 0, 0, 20, 18},
    {0, -8, 0, 0, 19, 20, 18},
    {0, -13, -15, 21, 0, 26, 19},
    {0, -13, -4, 21, 20, 26, 19},
}};

PictureSet& Pictures() {
  // Allocated once and never deleted, so it stays valid while other static objects are destroyed.
  // The order of the files must match the sheet indices in TEXTURES.
  static PictureSet& pictures =
      *new PictureSet{{"buttoneffect.png", 128, nullptr}, {"notes.png", 63, nullptr}};
  return pictures;
}

// Rounds up, so that the last pixels of the window are painted too.
int ToUnits(float pixels, float scaleRatio) {
  // At a ratio of 150, 480 pixels give exactly 320 units and 481 give 321. Taking off 0.01 keeps a
  // float error just above a whole number from adding a unit.
  return ToInt(std::ceil(pixels * 100 / scaleRatio - 0.01f));
}

// A last, partial unit counts too, or the screens would leave a black line along the edge.
int UnitsCovering(float pixels, float scaleRatio) {
  return ToInt(std::ceil(pixels * 100 / scaleRatio - 0.01f));
}

// The blend mode ends with the inner block, so only the plate is half transparent and the text is
// drawn solid.
void DrawOnDarkPlate(Graphics& g, const std::string& text, int x, int y, int width) {
  {
    RenderModeScope half(g, Graphics::OP_ADD, 128, 128);
    g.SetColor(Graphics::BLACK);
    g.FillRect(x, y, width, DEBUG_LINE_HEIGHT);
  }
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, x + 1, y + 1);
}

}  // namespace

GameView::GameView() {
  SetScaleRatio(IApplication::GetCurrentApp()->GetScaleRatio(false));
}

GameView& GameView::GetInstance() {
  static GameView& instance = *new GameView;
  return instance;
}

void GameView::Load(JarInflater& archive) {
  Pictures().Load(archive);
}

int GameView::GetGameWidth() const {
  return UnitsCovering(width_, scaleRatio_);
}

int GameView::GetGameHeight() const {
  return UnitsCovering(height_, scaleRatio_);
}

// With `force` the width is worked out even outside side mode, where the answer is otherwise 0.
// The pad has a scale ratio of its own, so its size goes to pixels by that ratio and then to this
// view's units.
int GameView::GetSideSoftWidth(bool force) const {
  if (!IsSideMode() && !force) return 0;
  const GamePad& pad = GamePad::GetInstance();
  return ToInt(pad.GetSideSize() * pad.GetScaleRatio() / scaleRatio_ + 0.01f);
}

int GameView::GetSideSoftHeight() const {
  if (!IsSideMode()) return 0;
  return ToInt(GamePad::GetInstance().GetScaleRatio() * GamePad::SOFT_H / scaleRatio_ + 0.01f);
}

bool GameView::IsSideMode() const {
  return GamePad::GetInstance().GetMode() == GamePad::MODE_OVERLAP;
}

// The overlays come after DrawScreens has closed its scope, because they compute window pixels
// themselves. Hiding the pad hides them too.
void GameView::Draw(Graphics& g) {
  DrawScreens(g);

  const GamePad& pad = GamePad::GetInstance();
  if (!Config::DEBUG || pad.hide_) return;
  if (pad.visibleTouchRange_) DrawTouchCross(g);
  if (Config::SHOW_FPS) DrawFrameRate(g);
}

void GameView::DrawScreens(Graphics& g) {
  SurfaceScope inView(g, *this);
  FontScope font(g, Font());
  FormManager::GetInstance().Draw(g);
}

void GameView::DrawTouchCross(Graphics& g) const {
  // Touches are kept in units: at a ratio of 150, a touch at 160 lies 240 pixels from the view's
  // left edge.
  const float x = x_ + lastTouchX * scaleRatio_ / 100;
  const float y = y_ + lastTouchY * scaleRatio_ / 100;
  g.SetColor(Graphics::RED);
  g.DrawLine(x_, y, x_ + width_, y);
  g.DrawLine(x, y_, x, y_ + height_);
}

void GameView::DrawFrameRate(Graphics& g) const {
  const int64_t kilobytes = JRuntime::GetRuntime().FreeMemory() / 1024;
  // The part after the point is a count of kilobytes, not a decimal fraction: 5632 KB reads 5.512,
  // meaning 5 MB and 512 KB.
  const std::string memory = fmt::format("{}.{:03}", kilobytes / 1024, kilobytes % 1024);
  DrawOnDarkPlate(g, std::to_string(FormManager::GetInstance().GetFps()), x_, y_, 14);
  DrawOnDarkPlate(g, memory, x_ + 15, y_, g.StringWidth(memory) + 2);
}

void GameView::DrawDebugInfo(Graphics& g, const std::string& text, int x, int y) const {
  Lib::FillAlpha(g, Graphics::BLACK, x + x_, y + y_, g.StringWidth(text) + 4, DEBUG_LINE_HEIGHT);
  g.SetColor(Graphics::WHITE);
  g.DrawString(text, x + x_ + 1, y + y_ + 1);
}

void GameView::DrawImage(Graphics& g, float x, float y, int imgId) {
  const Texture& texture = TEXTURES[imgId];
  DrawScaledImage(g, x, y, texture.w * PICTURE_SCALE, texture.h * PICTURE_SCALE, imgId);
}

// `w` and `h` are the final size and are not scaled here, but the table's offset still shrinks by
// PICTURE_SCALE.
void GameView::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  const Texture& texture = TEXTURES[imgId];
  Pictures().Draw(g, texture, x + texture.x * PICTURE_SCALE, y + texture.y * PICTURE_SCALE, w, h);
}

std::optional<GameView::Thumb> GameView::DrawVerticalScroll(Graphics& g, int x, int y, int /*w*/,
                                                            int h, int value, int maximum,
                                                            int largeChange, bool touch, int type) {
  // Keeps the divisor below at 1 or more and the thumb no longer than the track. With a page of 10
  // and a maximum of 4, the maximum becomes 9 and the thumb fills the whole height.
  maximum = std::max({maximum, largeChange - 1, 0});
  const int top = y + h * value / (maximum + 1);
  // With a height of 100, a maximum of 99 and a page of 20, value 50 gives a thumb 20 long at y +
  // 50. Value 95 would overrun the track, so the thumb is cut to 5.
  const int height = std::min(h * largeChange / (maximum + 1), y + h - top);
  // A thumb with no length draws nothing, not even the track, and the caller gets no Thumb.
  if (height < 1) return std::nullopt;

  AppData::DrawVerticalScroll(g, type == 0 ? x - 1 : x, y, h, value, maximum, largeChange, touch);
  return Thumb{top, height};
}

Shared<TouchEffect> GameView::AddEffect(int id, int x, int y, int imgId,
                                        Ptr<const TouchComponent> component) {
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  if (imgId == TEX_NONE) return effects.AddEffect(*this, id, x, y, component);

  const Texture& texture = TEXTURES[imgId];
  return effects.AddEffect(*this, id, x + texture.x * PICTURE_SCALE, y + texture.y * PICTURE_SCALE,
                           component, Pictures().ForEffect(texture, PICTURE_SCALE));
}

void GameView::ClearMarker() {
  GetInstance().markComponentKey_ = NO_MARK;
  GetInstance().markComponentFrame_ = 0;
}

void GameView::SetMarker(int id, int value) {
  GetInstance().markComponentKey_ = TouchComponent::GetKey(id, value);
  GetInstance().markComponentFrame_ = 0;
}

bool GameView::CheckMarker(int id, int value) {
  return CheckMarker(TouchComponent::GetKey(id, value));
}

bool GameView::CheckMarker(int64_t key) {
  return GetInstance().markComponentKey_ == key;
}

void GameView::AddDelayPaintBuffer(Graphics& g, const Shared<ResourceManager>& res, float x,
                                   float y, int seb, int frame, int layer) {
  // A negative frame means the current one. It is fixed now, since the animation may have moved on
  // by the time the queue is painted.
  if (frame < 0) frame = res->seb[seb]->GetCurFrame();
  // Captures by value, because the function runs after this call has returned.
  const auto draw = [=](Graphics& target, float atX, float atY) {
    res->DrawSeb(target, atX, atY, seb, frame, layer);
  };
  AddDelayPaintBuffer(g, draw, x, y);
}

void GameView::AddDelayPaintBuffer(Graphics& g, float x, float y, int seb, int frame, int layer) {
  AddDelayPaintBuffer(g, App().resCom_, x, y, seb, frame, layer);
}

void GameView::AddDelayPaintBuffer(Graphics& g, DrawFunc draw, float x, float y) {
  // The clip is kept relative to the view, like the position.
  Rect clip = g.GetClip();
  clip.x -= x_;
  clip.y -= y_;
  // Origin and scale are recorded with the picture, as those in force at painting time belong to
  // the view and no longer to the caller.
  delayPaint_.push_back(
      {std::move(draw), g.GetOriginX() + x, g.GetOriginY() + y, g.GetScale(), clip});
}

void GameView::DelayPaint::Draw(Graphics& g) const {
  // The clip was stored in pixels, so it is turned into units here. The scale set next is left in
  // place; PaintOverScreens restores it after the last picture.
  const float units = 100 / IApplication::GetCurrentApp()->GetScaleRatio(false);
  g.Scale(scale);
  ClipScope clipped(g, clip.x * units, clip.y * units, clip.width * units, clip.height * units);
  draw(g, x, y);
}

void GameView::BeginTouchRegist(Graphics& g) {
  strays_.clear();
  SurfaceBase::BeginTouchRegist(g);
}

void GameView::EndTouchRegist(Graphics& g) {
  CompleteComponents();
  PaintOverScreens(g);
  // The remainder keeps the counter below INT_MAX, so adding 1 cannot overflow.
  loopFrame_ = (loopFrame_ + 1) % INT_MAX;
  SurfaceBase::EndTouchRegist(g);
}

void GameView::PaintOverScreens(Graphics& g) {
  // Both queues are emptied before painting starts, so nothing is painted twice and whatever is
  // queued meanwhile waits for the next pass.
  const Array<MarkerPaint> markers = std::exchange(delayPaintBuffer_, {});
  const Array<DelayPaint> paints = std::exchange(delayPaint_, {});
  OriginScope atView(g, ToUnits(x_, scaleRatio_), ToUnits(y_, scaleRatio_));
  ScopeExit restoreScale([&g, scale = g.GetScale()] { g.Scale(scale); });

  isDrawMarker_ = !markers.empty();
  for (const MarkerPaint& marker : markers) PaintMarker(g, marker);
  for (const DelayPaint& paint : paints) paint.Draw(g);
}

void GameView::PaintMarker(Graphics& g, const MarkerPaint& marker) {
  // The outline sits one unit further out for 12 steps, then back in for 12. Each marker painted
  // advances the step, so two markers at once pulse twice as fast.
  const int grow = markComponentFrame_ / 12 % 2 == 0 ? 1 : 0;
  markComponentFrame_ = (markComponentFrame_ + 1) % INT_MAX;

  g.Scale(marker.scale);
  g.SetColor(255, 122, 0);
  // Two nested rectangles make a line two units thick: offsets 1 and 0 in the outer phase, 0 and
  // -1 in the inner one.
  for (const int out : {grow, grow - 1}) {
    const Rect& area = marker.area;
    g.DrawRect(area.x - out, area.y - out, area.width + 2 * out - 1, area.height + 2 * out - 1);
  }
}

void GameView::Capture(const std::optional<std::string>& file, int scale) {
  // A request that is still pending wins; later ones are dropped until it has been taken.
  if (!capture_) capture_ = CaptureRequest{file, scale};
}

void GameView::OnKeyDown(engine::KeyCode /*keyCode*/, const KeyEvent& event) {
  // A held key repeats its event, and only the first one, with repeat count 0, may ask for a
  // capture.
  const bool captureKey =
      event.GetKeyCode() == engine::KeyCode::LeftWindows && event.GetRepeatCount() == 0;
  if (Config::DEBUG && !Config::PTW && captureKey) Capture(50);
}

}  // namespace game
