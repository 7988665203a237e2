/*
 * Keeps a set of snowflakes falling and fading over the view, one step per call of Draw. Each call
 * first starts a new batch when the wait since the last one is over, then gets the wind, then
 * moves, removes or draws the flakes. Callbacks supply the batch and the wind when set; otherwise
 * both are drawn at random, and BlowGusts keeps its gust between calls in the wind fields. Without
 * high quality Draw returns at once and everything stands still.
 */
#include "game/state/drawing/snow.h"

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/game.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int SWING_CHANCE = 80;
constexpr int GUST_CHANCE = 20;  // of each direction
constexpr float STORM_WIND = 10;

float DrawHundredths(int least, int most) {
  return static_cast<float>(Lib::GetRand(least, most)) / 100;
}

}  // namespace

void Snow::Particle::Init() {
  height_ = heightMax_ = static_cast<float>(Lib::GetRand(60, 120));
  pow_ = DrawHundredths(200, 400);
  add_ = static_cast<float>(Lib::GetRand(10, 100)) / 10;
  if (Lib::Random(2) == 0) add_ = -add_;
  angle_ = static_cast<float>(Lib::GetRand(0, 360));
  delay_ = Lib::Random(5);
}

bool Snow::Particle::Update(float wind) {
  if (height_ < 0) return false;

  // Any wind replaces the flake's own sway; only at exactly 0 does it swing by the cosine of its
  // angle.
  x_ += wind == 0 ? Lib::Cos(ToInt(angle_)) * pow_ : wind;
  y_ += pow_;
  if (Lib::Random(101) < SWING_CHANCE) angle_ += add_;
  height_ -= std::abs(pow_);
  return true;
}

Snow::Snow(GetScale scale, ShowSnow show, WindPow wind, CreateInfo create)
    : scale_(std::move(scale)),
      showSnow_(std::move(show)),
      wind_(std::move(wind)),
      create_(std::move(create)) {}

float Snow::BlowGusts(bool storm) {
  if (++windCount_ <= windNext_) {
    return Graph::Easing(windOldPow_, windPow_, static_cast<float>(windNext_),
                         static_cast<float>(windCount_), 100.0f);
  }

  windNext_ = Lib::GetRand(10, 100);
  windCount_ = 0;
  windOldPow_ = std::exchange(windPow_, 0);

  const int draw = Lib::Random(100);
  // Draws 0 to 19 blow right and 20 to 39 left, and the rest ease to calm; a storm ignores the
  // draw and blows at 12 to 20.
  if (storm || draw < GUST_CHANCE) {
    windPow_ = DrawHundredths(200, 1000) + (storm ? STORM_WIND : 0);
  } else if (draw < 2 * GUST_CHANCE) {
    windPow_ = -DrawHundredths(200, 1000);
  }
  return 0;
}

void Snow::CreateBatch() {
  const Batch batch = create_ ? create_() : Batch{Lib::GetRand(10, 20), Lib::GetRand(10, 20)};
  count_ = 0;
  next_ = batch.nextFrames;

  const GameView& view = GameView::GetInstance();
  for (int i = 0; i < batch.flakes; i++) {
    const int x = Lib::Random(view.GetGameWidth());
    const int y = Lib::Random(view.GetGameHeight());

    Particle& flake = particle_.emplace_back();
    flake.x_ = static_cast<float>(x);
    flake.y_ = static_cast<float>(y);
    if (size_) flake.size_ = size_();
  }
}

void Snow::Draw(Graphics& g) {
  if (!App().Quality(QUALITY_HI)) return;

  if (++count_ > next_) CreateBatch();
  const float wind = wind_ ? wind_() : BlowGusts(false);
  // Zoomed out, the flakes spread over the larger piece of map that is in view.
  const float zoom = static_cast<float>(std::min(scale_(), 100)) / 100;

  // Backwards, so that erasing a flake doesn't skip another one.
  for (int i = particle_.Length() - 1; i >= 0; i--) {
    Particle& flake = particle_[i];
    // A delay of 4 sits out three frames, while 0 or 1 shows at once.
    if (flake.delay_-- >= 2) continue;
    if (!flake.Update(wind)) {
      particle_.erase(particle_.begin() + i);
      continue;
    }

    const Point at{ToInt(flake.x_ / zoom), ToInt(flake.y_ / zoom)};
    if (!showSnow_(at.x, at.y)) continue;

    const AlphaScope fade(g, ToInt(flake.height_ / flake.heightMax_ * 255));
    App().resGame_->DrawSeb(g, at.x, at.y, RESGAME_SEB_SNOW, flake.size_);
  }
}

}  // namespace game
