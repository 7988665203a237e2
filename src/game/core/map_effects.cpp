/*
 * Runs the short-lived effects on the map: sprites, sums of money and harvested goods. The Add
 * methods put an entry in effect_, UpdataEffect moves the entries on and drops those that have
 * ended, and the drawing methods read the frame without changing it. Sprites and money are handed
 * over as game objects, while harvests are drawn directly by DrawMainAreaEffect. DrawEffect also
 * obeys markers stored in a sprite's layers, which start a sound or a label in place of a picture.
 */
#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/state/get.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// How high a sum of money is at each step of its life.
constexpr FixedArray jumpTable_{2, 3, 4, 5, 6, 6, 6, 5, 4, 3, 2, 1, 0};
constexpr int HARVEST_HOP_STEPS = 11;
constexpr int HARVEST_SPARKLE_STEPS = 13;

// Markers in the place of a picture: a sound cue on layer 0, a hit on layer 1, and on layer 0 the
// check-in label, whose last two digits pick its colours.
constexpr int CUE = -99;
constexpr int FIRST_LABEL = -200;

constexpr FixedArray<FixedArray<int, 2>, 4> CHECK_IN_COLOR{{
    {OpaqueColor(255, 255, 255), OpaqueColor(200, 64, 110)},
    {OpaqueColor(255, 212, 222), OpaqueColor(255, 255, 255)},
    {OpaqueColor(255, 212, 222), OpaqueColor(200, 64, 110)},
    {OpaqueColor(255, 255, 255), OpaqueColor(150, 30, 70)},
}};

int SpriteOf(const MapEffect& effect) {
  // Demolition has a fixed sprite, so the seb stored with such an effect is ignored.
  return effect.type == EFF_TYPE_DESTRUCT ? RESEFFECT_SEB_DESTRUCT_SMOKE : effect.seb;
}

// False once the effect has ended.
bool Advance(MapEffect& effect) {
  switch (effect.type) {
    case EFF_TYPE_NORMAL:
    case EFF_TYPE_DESTRUCT: return ++effect.frame < App().GetEffectMaxFrame(SpriteOf(effect));
    // Ending at the table's length keeps frame within 0 to 12, which RegistZSortEffect relies on
    // when it indexes the table.
    case EFF_TYPE_ADD_MONEY: return ++effect.frame < jumpTable_.Length();
    case EFF_TYPE_HARVEST_GET:
      if (effect.sparkling) return ++effect.frame < HARVEST_SPARKLE_STEPS;
      // The counter starts again for the second phase: 11 updates of hopping, then 13 of
      // sparkling, so the entry is dropped on the 24th.
      if (++effect.frame == HARVEST_HOP_STEPS) {
        effect.frame = 0;
        effect.sparkling = true;
      }
      return true;
    default: return true;
  }
}

// The check-in label rises and then stays.
int LiftOf(const MapEffect& effect) {
  if (SpriteOf(effect) != RESEFFECT_SEB_CHECK_IN) return 0;
  return Graph::Easing(0, -15, App().GetEffectMaxFrame(effect.seb) - 10, effect.frame, 50);
}

void DrawCheckInLabel(Graphics& g, float x, float y, int colorRow) {
  if (colorRow >= CHECK_IN_COLOR.Length()) return;

  const FontScope font(g, 8);
  for (const int color : CHECK_IN_COLOR[colorRow]) {
    g.SetColor(color);
    g.DrawString("入住", x, y, ANCHOR_CENTER | ANCHOR_MIDDLE);
  }
}

}  // namespace

void AppData::AddEffect(EffectType type, int x, int y, int seb) {
  effect_.push_back({.type = type, .x = x, .y = y, .seb = seb});
}

void AppData::AddMoneyEffect(int x, int y, int value) {
  effect_.push_back({.type = EFF_TYPE_ADD_MONEY, .x = x, .y = y, .amount = value});
}

void AppData::AddHarvestGetEffect(int x, int y, int modelID, int value) {
  effect_.push_back(
      {.type = EFF_TYPE_HARVEST_GET, .x = x, .y = y, .amount = value, .harvestID = modelID});
}

bool AppData::SearchEffect(EffectType type) const {
  return std::ranges::find(effect_, type, &MapEffect::type) != effect_.end();
}

void AppData::UpdataEffect() {
  player_->UpdataEffect();
  // Runs backwards, so that removing an entry does not move one that is still to be visited.
  for (int i = effect_.Size() - 1; i >= 0; i--) {
    if (!Advance(effect_[i])) effect_.RemoveElementAt(i);
  }
}

void AppData::RegistZSortEffect(int ofx, int ofy) {
  for (int i = effect_.Size() - 1; i >= 0; i--) {
    const MapEffect& effect = effect_[i];
    const int x = ofx + effect.x;
    const int y = ofy + effect.y;

    if (effect.type == EFF_TYPE_NORMAL || effect.type == EFF_TYPE_DESTRUCT) {
      InsertGameObject({.type = GOBJTYPE_EFFECT,
                        .depth = GameObject::FRONT,
                        .seb = SpriteOf(effect),
                        .frame = effect.frame,
                        .x = x,
                        .y = y + LiftOf(effect)});
    } else if (effect.type == EFF_TYPE_ADD_MONEY) {
      // flag carries the sum of money. The table's height is subtracted because y grows downwards,
      // so frame 4 is drawn 6 higher.
      InsertGameObject({.type = GOBJTYPE_MONEY,
                        .depth = GameObject::FRONT,
                        .x = x,
                        .y = y - jumpTable_[effect.frame],
                        .flag = effect.amount,
                        .alpha = 0});
    }
  }
}

void AppData::DrawMainAreaEffect(Graphics& g, int ofsX, int ofsY) {
  // Integer division makes this 409 a frame, so the last hop frame, 10, passes 4090 to Bezier.
  constexpr int HOP_STEP = 4096 / (HARVEST_HOP_STEPS - 1);

  for (int i = effect_.Size() - 1; i >= 0; i--) {
    const MapEffect& effect = effect_[i];
    if (effect.type != EFF_TYPE_HARVEST_GET) continue;

    const int x = ofsX + effect.x;
    int y = ofsY + effect.y;
    if (effect.sparkling) {
      DrawEffect(g, x, y, RESEFFECT_SEB_GET_EFFECT, effect.frame);
      resCom_->DrawSeb(g, x - 9, y - 12, RESCOM_SEB_GET);
    } else {
      y = Lib::Bezier(y, y - 30, y, effect.frame * HOP_STEP);
    }
    Get::Draw(g, x, y, ANCHOR_CENTER, Get::Harvest(effect.harvestID, effect.amount));
  }
}

int AppData::GetEffectMaxFrame(int seb) const {
  return resEffect_->seb[seb]->GetMaxFrame();
}

bool AppData::CheckEffectHit(int seb, int frame) const {
  const Seb& effect = *resEffect_->seb[seb];
  // The marker sits on layer 1, so a sprite with a single layer has no hit.
  if (frame < 0 || frame >= effect.GetMaxFrame() || effect.GetLayersNum() < 2) return false;

  const OptionalSprite marker = effect.GetSprite(frame, 1);
  return marker && marker->texId == CUE;
}

void AppData::PlayEffectSe(int overrideSeID) {
  if (overrideSeID != -1) PlaySe(overrideSeID);
}

void AppData::DrawEffect(Graphics& g, float x, float y, int seb) {
  // Takes the frame that the sprite itself is at, so calls that share a seb show the same one.
  DrawEffect(g, x, y, seb, resEffect_->seb[seb]->GetCurFrame());
}

void AppData::DrawEffect(Graphics& g, float x, float y, int seb, int frame, int overrideSeID) {
  const Seb& effect = *resEffect_->seb[seb];
  if (frame < 0 || frame >= effect.GetMaxFrame()) return;

  for (int layer = 0; layer < effect.GetLayersNum(); layer++) {
    const OptionalSprite sprite = effect.GetSprite(frame, layer);
    // Negative ids are markers and have no picture to draw.
    if (sprite && sprite->texId >= 0) effect.DrawFrame(g, x, y, frame, layer);
  }

  const OptionalSprite marker = effect.GetSprite(frame, 0);
  if (!marker) return;
  // Acted on at each draw of the frame, so drawing it twice asks for the sound twice; an
  // overrideSeID of -1 keeps it silent.
  if (marker->texId == CUE) PlayEffectSe(overrideSeID);
  // The sign is dropped before the remainder is taken: -203 gives row 3. A row past the colour
  // table, as from -204, draws nothing.
  if (marker->texId <= FIRST_LABEL) DrawCheckInLabel(g, x, y, -marker->texId % 100);
}

}  // namespace game
