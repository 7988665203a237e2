/*
 * Reads rows for staff, animals and tricks, and draws the first two from layered poses. A pose
 * layer's texId acts as a code: the model swaps in its own picture for the body and uses shared
 * pictures for the rest. Staff drawing runs from the whole-pose Draw to the single-layer Draw,
 * which asks FillClerkLayer for a picture and skips the layer if none comes back. Resources and
 * lists are reached through App(), so they must be loaded before anything here draws or looks up a
 * row.
 */
#include "game/data/people/figures.h"

#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/game.h"
#include "game/ids/people/animal.h"
#include "game/ids/people/clerk.h"
#include "game/map/buildings/building_objects.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

// Matched against texId in the clerk poses, so the order of these values is tied to the pose data.
enum ClerkLayer { CLERK_BODY, CLERK_BAG, CLERK_KEY, CLERK_SHADOW, CLERK_PROPS };

constexpr int SHADOW_PICTURE = 100;  // optional: a pose may bring its own
constexpr int ANIMAL_BODY = 0;

// Points the layer at its picture's part; null when the layer stays empty.
Shared<Image> FillClerkLayer(const ClerkModel& model, SpriteRecord& layer,
                             Ptr<const BuildingClerk> clerk) {
  const ResourceManager& staff = *App().resClerk_;
  if (layer.texId == CLERK_BODY) return PictureOf(staff, model.imgID_);
  if (layer.texId == CLERK_SHADOW) return PictureOf(staff, SHADOW_PICTURE);
  if (layer.texId == CLERK_PROPS) return PictureOf(staff, RESCLERK_IMG_PROPS);
  // Body, shadow and props are settled above and need no clerk; bag and key depend on what is
  // being handed over.
  if (!clerk) return nullptr;

  const bool isBag = layer.texId == CLERK_BAG && clerk->passType_ == BuildingClerk::PASS_TYPE_BAG;
  const bool isKey = layer.texId == CLERK_KEY && clerk->passType_ == BuildingClerk::PASS_TYPE_KEY;
  if (!isBag && !isKey) return nullptr;

  // The key's picture has the size of one bag.
  const ResourceManager& props = *App().resGame_;
  const SpriteRecord bag = FirstSprite(props, RESGAME_SEB_BAG);
  // Bags lie side by side: with a width of 16, passIndex_ 2 reads 32 to the right of the first.
  // The pose's own offset stays in the layer, so the item still follows the hand.
  layer.u = bag.u + (isBag ? bag.w * clerk->passIndex_ : 0);
  layer.v = bag.v;
  layer.w = bag.w;
  layer.h = bag.h;
  return PictureOf(props, isBag ? bag.texId : FirstSprite(props, RESGAME_SEB_KEY).texId);
}

}  // namespace

void ClerkModel::DataLoad(StringArrayStream& row) {
  // The stream is read in sequence, so these calls must keep the column order of the table.
  id_ = row.GetInt();
  name_ = row.GetString();
  imgID_ = row.GetInt();
  instructorHeadImg_ = row.GetInt();
  instructorCustomer_ = row.GetInt();
  instructorInfo_ = row.GetDoubleArray();
}

Customer& ClerkModel::GetCustomer() const {
  return *App().customerList_[instructorCustomer_];
}

void ClerkModel::Draw(Graphics& g, float x, float y, int seb, int frame, float spScale) const {
  const Seb& pose = *App().resClerk_->seb[seb];
  // Settled once before the loop, so that all layers come from the same frame. The single-layer
  // Draw does not do this for its callers.
  if (frame < 0) frame = pose.GetCurFrame();

  for (int layer = 0; layer < pose.GetLayersNum(); layer++)
    Draw(g, x, y, seb, frame, layer, nullptr, spScale);
}

void ClerkModel::Draw(Graphics& g, float x, float y, int seb, int frame, int layer,
                      Ptr<const BuildingClerk> clerk, float spScale) const {
  const OptionalSprite record = App().resClerk_->seb[seb]->GetSprite(frame, layer);
  if (!record) return;

  // A copy, because FillClerkLayer may rewrite the source rectangle.
  SpriteRecord sprite = *record;
  const Shared<Image> picture = FillClerkLayer(*this, sprite, clerk);
  if (!picture) return;

  // Held in an optional so that the alpha lasts until the image is drawn, yet is set for
  // translucent layers alone.
  std::optional<AlphaScope> translucent;
  if (sprite.blend == SpriteRecord::BLEND_TRANSLUCENT) translucent.emplace(g, sprite.Alpha());
  const FlipScope flip(g, sprite.FlipMode());
  // spScale spreads the layers apart but does not resize them: an offset of 10 at scale 2 becomes
  // 20, while w and h stay as they are.
  g.DrawImage(picture, x + sprite.transX * spScale, y + sprite.transY * spScale, sprite.u, sprite.v,
              sprite.w, sprite.h);
}

void AnimalModel::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  imgID_ = row.GetInt();
}

void AnimalModel::Draw(Graphics& g, float x, float y, int seb, int frame) const {
  const ResourceManager& res = *App().resAnimal_;
  const Seb& pose = *res.seb[seb];

  // The poses are made for four legs; a penguin stands over the hind ones.
  Point shadow;
  if (id_ == ANIMAL_PENGUIN) shadow = {pose.IsFlipHorizontal() ? 6 : -6, -4};

  ForEachSprite(pose, frame, [&](const SpriteRecord& layer) {
    if (layer.texId == RESANIMAL_IMG_SHADOW) {
      DrawUnflipped(g, PictureOf(res, layer.texId), layer, x + shadow.x, y + shadow.y);
    } else if (layer.texId >= 0) {
      // Code 0 takes the animal's own picture, other codes name a picture directly, and negative
      // ones draw nothing.
      Lib::DrawSprite(g, PictureOf(res, layer.texId == ANIMAL_BODY ? imgID_ : layer.texId), layer,
                      x, y);
    }
  });
}

void Trick::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  ski_ = row.GetInt();
  bord_ = row.GetInt();
  curveBulge_ = row.GetIntArray();
  schussSeb_ = row.GetInt();
  curveSeb_ = row.GetIntArray();
}

int Trick::GetCurveMaxFrame(int curve) const {
  // A curve is a position in curveSeb_, which in turn gives the pose in the wear archive.
  return App().resWear_->seb[curveSeb_[curve]]->GetMaxFrame();
}

}  // namespace game
