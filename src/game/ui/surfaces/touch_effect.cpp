/*
 * Runs the short pictures that answer a touch. An effect notes its start time, drifts by its
 * velocity from frame to frame and is drawn larger and fainter in steps of time. The manager keeps
 * the effects of different surfaces in one list: its Frame moves them and drops the finished ones,
 * its Draw paints what is left. Position and scale are read from the surface while drawing, so a
 * running effect follows its surface.
 */
#include "game/ui/surfaces/touch_effect.h"

#include "framework/app/touch/surface_base.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/window.h"

namespace game {
namespace {

constexpr int LIFE_MILLIS = 400;
constexpr int STEP_MILLIS = 50;

// Moves with the old velocity first, then changes it. When the new velocity would change sign it
// becomes 0, so a brake stops the effect and does not send it back: 10 with -100 for 0.15 s would
// give -5 and ends at 0.
void Advance(float& position, float& velocity, float acceleration, float seconds) {
  position += velocity * seconds;
  const float next = velocity + acceleration * seconds;
  velocity = (next < 0) == (velocity < 0) ? next : 0;
}

}  // namespace

void TouchEffect::ButtonPicture::Draw(Graphics& g, float x, float y, float w, float h) const {
  const auto round = [](float value) { return ToInt(value + 0.5f); };
  g.DrawScaledImage(image, x, y, w, h, round(sourceX), round(sourceY), round(sourceWidth),
                    round(sourceHeight));
}

TouchEffect::TouchEffect(SurfaceBase& surface, int id, float x, float y,
                         Ptr<const TouchComponent> component, Argument argument)
    : surface_(&surface),
      id_(id),
      x_(x),
      y_(y),
      key_(component ? component->GetKey() : 0),
      arg_(std::move(argument)),
      time_(JSystem::CurrentTimeMillis()),
      lastFrameTime_(time_) {}

bool TouchEffect::Frame() {
  const int64_t now = JSystem::CurrentTimeMillis();
  if (now - time_ >= LIFE_MILLIS) return true;

  // The exchange stores this frame's time and yields the last one, so the drift depends on time
  // and not on the frame rate: 16 ms at 10 units a second is 0.16 units.
  const float seconds = static_cast<float>(now - std::exchange(lastFrameTime_, now)) / 1000;
  Advance(x_, vx_, ax_, seconds);
  Advance(y_, vy_, ay_, seconds);
  return false;
}

void TouchEffect::Draw(Graphics& g) const {
  const int64_t elapsed = JSystem::CurrentTimeMillis() - time_;
  // One step more than the life is allowed, since the clock is read again here, later than in
  // Frame. Steps run from 0 to 8, where a button's opacity is still 160 - 144 = 16; step 9 would
  // make it negative.
  if (elapsed < 0 || elapsed >= LIFE_MILLIS + STEP_MILLIS) return;
  const int step = static_cast<int>(elapsed / STEP_MILLIS);

  if (const auto* picture = std::get_if<ButtonPicture>(&arg_); picture && id_ == ID_BUTTON) {
    DrawSwelling(g, *picture, {}, 2.5f * step, 160 - 18 * step);
  } else if (id_ == ID_BUILDTAB) {
    const SpriteRecord tab = *App().resWindow_->seb[RESWINDOW_SEB_TAB]->GetSprite(1, 0);
    DrawSwelling(g, ButtonPicture::Of(*App().resWindow_, tab), {tab.transX, tab.transY},
                 3.0f * step, 180 - 20 * step);
  }
}

TouchEffect::ButtonPicture TouchEffect::ButtonPicture::Of(const ResourceManager& res,
                                                          const SpriteRecord& sprite) {
  const float u = sprite.u;
  const float v = sprite.v;
  const float w = sprite.w;
  const float h = sprite.h;
  return {res.img[sprite.texId], w, h, u, v, w, h};
}

// Effects are drawn over all surfaces, so in screen pixels.
void TouchEffect::DrawSwelling(Graphics& g, const ButtonPicture& picture, Point offset,
                               float growth, int opacity) const {
  const float scale = surface_->GetScaleRatio() / 100;
  AlphaScope fading(g, opacity);
  // Half the growth goes to the left and top, so the picture swells about its centre: 10 units of
  // growth move the corner by 5.
  picture.Draw(g, surface_->GetX() + scale * (x_ + offset.x - growth / 2),
               surface_->GetY() + scale * (y_ + offset.y - growth / 2),
               scale * (picture.width + growth), scale * (picture.height + growth));
}

TouchEffectManager& TouchEffectManager::GetInstance() {
  static TouchEffectManager& instance = *new TouchEffectManager;
  return instance;
}

Shared<TouchEffect> TouchEffectManager::AddEffect(SurfaceBase& surface, int id, float x, float y,
                                                  Ptr<const TouchComponent> component,
                                                  TouchEffect::Argument argument) {
  Add(MakeShared<TouchEffect>(surface, id, x, y, component, std::move(argument)));
  return effects_.back();
}

void TouchEffectManager::RemoveEffect(int index) {
  RemoveEffect(*effects_[index]);
}

void TouchEffectManager::RemoveEffect(const TouchEffect& effect) {
  std::erase_if(effects_, [&](const auto& each) { return each.get() == &effect; });
}

void TouchEffectManager::RemoveId(int id) {
  std::erase_if(effects_, [&](const auto& each) { return each->id_ == id; });
}

void TouchEffectManager::RemoveComponentId(const SurfaceBase& surface, int componentId) {
  std::erase_if(effects_, [&](const auto& each) {
    return each->surface_ == &surface && TouchComponent::GetId(each->key_) == componentId;
  });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase& surface, int64_t componentKey) {
  std::erase_if(effects_, [&](const auto& each) {
    return each->surface_ == &surface && each->key_ == componentKey;
  });
}

void TouchEffectManager::RemoveSurface(const SurfaceBase& surface) {
  std::erase_if(effects_, [&](const auto& each) { return each->surface_ == &surface; });
}

void TouchEffectManager::Frame() {
  // The predicate also moves the effect, and erase_if calls it once for each, so an effect
  // advances once a frame.
  std::erase_if(effects_, [](const auto& each) { return each->Frame(); });
}

void TouchEffectManager::Draw(Graphics& g) const {
  for (const Shared<TouchEffect>& effect : effects_) {
    // Caught inside the loop, so one effect that fails does not keep the later ones from being
    // drawn.
    try {
      effect->Draw(g);
    } catch (const std::exception& error) {
      Log::Error("touch effect", error);
    }
  }
}

}  // namespace game
