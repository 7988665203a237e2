// Small effects over the map that are saved with the resort.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Positions and speeds of the falling pieces are whole numbers in hundredths of a pixel, divided
// again only for drawing.
constexpr int FIXED_ONE = 100;
constexpr int GRAVITY = 98;
constexpr int BOUNCE_PERCENT = 60;
constexpr int FADE_BELOW_PERCENT = 80;

constexpr int PIECE_UNIT = 10;
constexpr int MAX_PIECES = 10;
constexpr int PIECE_DELAY = 2;

// The icons of skill, strength and charm.
constexpr FixedArray PARAM_ICONS{1, 0, 2};

void AddParticles(Array<FallDownParticle>& particles, Point at, int param, int amount) {
  if (amount <= 0) return;

  const Array<Player::ParamPiece> pieces = Player::DivGetParamEffect(amount, MAX_PIECES);
  for (const int index : Lib::GetRandTable(pieces.Length())) {
    FallDownParticle& particle = particles.emplace_back();
    particle.param = param;
    particle.sizeClass = pieces[index].sizeClass;
    particle.amount = pieces[index].amount;
    particle.x = FIXED_ONE * at.x;
    particle.y = FIXED_ONE * at.y;
    particle.speedX = FIXED_ONE * Lib::GetRand(-2, 2);
    // Negative is upwards, so a piece starts by rising 5 to 10 pixels a step.
    particle.speedHeight = -FIXED_ONE * Lib::GetRand(5, 10);
    particle.speedY = FIXED_ONE * Lib::GetRand(-2, 2);
    particle.life = particle.lifeMax = Lib::GetRand(60, 80);
  }
}

// The delay runs down in the drawing as well as in the update.
bool CountDownDelay(FallDownParticle& particle) {
  // Tests the value before lowering it, so delays of 1 and 0 both let the piece go. With one draw
  // after each update the count drops by two a step, and a PIECE_DELAY of 2 starts the pieces one
  // step apart.
  return particle.delay-- >= 2;
}

void Fly(FallDownParticle& particle) {
  particle.x += particle.speedX;
  particle.y += particle.speedY;
  // speedHeight keeps its launch value during the flight; the pull grows with airSteps instead.
  // From -500 the moves are -500, -402, -304 and so on, turning downwards at the seventh.
  particle.height += particle.speedHeight + GRAVITY * particle.airSteps;
  if (particle.height < 0) {
    particle.airSteps++;
    return;
  }

  // On landing, the speeds in all three directions shrink to 60 percent, so a launch of -500
  // becomes -300 and then -180. airSteps restarts for the next hop.
  for (int* speed : {&particle.speedX, &particle.speedHeight, &particle.speedY}) {
    *speed = *speed * BOUNCE_PERCENT / 100;
  }
  particle.airSteps = 0;
}

}  // namespace

void Player::AddEffect(int seb, int x, int y) {
  effect_.push_back({EFFECT_NORMAL_EFFECT, seb, x, y});
}

void Player::UpdataEffect() {
  UpdateFallDownEffect();
  for (int& frame : researchPointAnimeFrame_) frame++;

  // Goes backwards because finished effects are erased on the way. An effect plays once: it is
  // dropped when its frame wraps to 0.
  for (int i = effect_.Length() - 1; i >= 0; i--) {
    OneShotEffect& effect = effect_[i];
    if (effect.kind != EFFECT_NORMAL_EFFECT) continue;

    effect.frame = Mod(effect.frame + 1, App().GetEffectMaxFrame(effect.seb));
    if (effect.frame == 0) effect_.erase(effect_.begin() + i);
  }
}

void Player::RegistZsortEffect(int ofx, int ofy) const {
  for (int i = effect_.Length() - 1; i >= 0; i--) {
    const OneShotEffect& effect = effect_[i];
    if (effect.kind != EFFECT_NORMAL_EFFECT) continue;

    App().InsertGameObject({.type = GOBJTYPE_EFFECT,
                            .depth = GameObject::FRONT,
                            .seb = effect.seb,
                            .frame = effect.frame,
                            .x = effect.x + ofx,
                            .y = effect.y + ofy});
  }
}

// The pieces are the smallest multiple of ten that keeps their number within the limit.
Array<Player::ParamPiece> Player::DivGetParamEffect(int param, int divMax) {
  // A limit below 1 would keep the loop under it from ever ending. The product is taken in 64 bits
  // so that a large limit can't overflow.
  const int limit = std::max(divMax, 1);
  int size = PIECE_UNIT;
  while (int64_t{size} * limit < param) size += PIECE_UNIT;

  Array<ParamPiece> pieces;
  // For 250 and a limit of 10, size grows to 30, which gives eight pieces of 30 and a last one of
  // 10. Zero or less gives no pieces.
  for (int left = param; left > 0; left -= size) pieces.push_back({std::min(left, size), 0});
  return pieces;
}

void Player::AddFallDownEffect(int x, int y, int skill, int physical, int charm) {
  Array<FallDownParticle> particles;
  // Counts on even when an amount is zero and adds nothing, so each piece keeps the right index
  // into PARAM_ICONS.
  int param = 0;
  for (const int amount : {skill, physical, charm})
    AddParticles(particles, {x, y}, param++, amount);
  if (particles.empty()) return;

  int delay = 0;
  // Shuffles the pieces of all three values together, so their icons come down mixed; the delays
  // 0, 2, 4 follow the shuffled order.
  for (const int index : Lib::GetRandTable(particles.Length())) {
    fallDownEffect_.emplace_back(particles[index]).delay = delay;
    delay += PIECE_DELAY;
  }
}

void Player::UpdateFallDownEffect() {
  for (int i = fallDownEffect_.Length() - 1; i >= 0; i--) {
    FallDownParticle& particle = fallDownEffect_[i];
    if (CountDownDelay(particle)) continue;

    // Life runs only once the delay is over, so late pieces stay as long as early ones.
    if (--particle.life <= 0) {
      fallDownEffect_.erase(fallDownEffect_.begin() + i);
    } else {
      Fly(particle);
    }
  }
}

void Player::DrawFallDownEffect(Graphics& g, int ofsX, int ofsY) {
  for (int i = fallDownEffect_.Length() - 1; i >= 0; i--) {
    FallDownParticle& particle = fallDownEffect_[i];
    if (CountDownDelay(particle)) continue;

    // Stays at 0, fully opaque, until life drops below 80 percent. A piece with 30 of 60 steps
    // left is at 50 percent, which is 30 of the 80 fading steps.
    const int faded =
        std::max(0, FADE_BELOW_PERCENT - Lib::GetRatio(particle.life, particle.lifeMax));
    const AlphaScope fade(g, Graph::Easing(255, 0, FADE_BELOW_PERCENT, faded, 80));
    Customer::DrawParamIcon(g, PARAM_ICONS[particle.param], ofsX + particle.x / FIXED_ONE - 8,
                            ofsY + particle.y / FIXED_ONE + particle.height / FIXED_ONE - 16);
  }
}

}  // namespace game
