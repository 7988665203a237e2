// A facility away from the map: in menus, and as the preview under the cursor.
#include "framework/graphics/matrix.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/people/figures.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/clerk.h"
#include "game/ids/scenery/chip.h"
#include "game/ids/scenery/markers.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Draws a facility model outside the map, either at a given point or fitted into a box, thumbnail
// or icon. The fitting functions measure the sprite, work out an origin that centres it, and pass
// that to DrawSample, which builds a short-lived SamplePainter. The painter picks a sprite from
// the look, walks its layers, draws the pictures and hands marker layers to a painting method
// chosen by the model's type. Door pictures take another path: GetEntranceImgID translates marker
// numbers into pictures of a door style, for the painter and for placed buildings.
constexpr Size THUMBNAIL{90, 63};
constexpr int LAMP_POST_LIFT = 20;
constexpr int FIRST_DOOR_MARKER = 9;
constexpr int LAST_DOOR_MARKER = 15;

// Draws one model, putting a stand-in wherever the map would put a living figure or a fitting.
// The scale spaces the parts; enlarging them is left to the caller's matrix.
class SamplePainter {
 public:
  // The members are initialised in the order they are declared: seb_ needs res_ and sebID_, and x_
  // needs seb_, so keep that order. The painter holds references, also to the look, so it must not
  // outlive the DrawSample call. A mirrored sprite starts one cell further right because it is
  // flipped about its left edge.
  SamplePainter(Graphics& g, const ChipModel& model, float x, float y,
                const ChipModel::SampleLook& look)
      : g_(g),
        model_(model),
        look_(look),
        res_(*model.GetResource()),
        sebID_(look.exDir == -1 ? model.GetSebID(look.dir) : model.seb_),
        seb_(*res_.seb[sebID_]),
        x_(x + (seb_.IsFlipHorizontal() ? Map::CHIP_W : 0)),
        y_(y) {}

  void Paint() {
    const int frame = look_.exDir == -1 ? 0 : look_.exDir;

    if (model_.type_ == ChipModel::TYPE_ENTRANCE) {
      PaintEntrance();
    } else if (model_.IsLamp()) {
      PaintLayers(0, &SamplePainter::PaintGlow);
    } else if (!model_.IsVisitChip()) {
      res_.DrawSeb(g_, x_, y_, sebID_, frame);
    } else if (const MarkerPainter paintMarker = RoomMarkerPainter()) {
      PaintLayers(0, paintMarker);
    } else {
      PaintLayers(frame, nullptr);
    }
  }

 private:
  using MarkerPainter = void (SamplePainter::*)(const SpriteRecord& marker);

  // A shop clerk takes precedence over the room type, so a gym or table model with shopClerk_ set
  // shows its clerk and no treadmills or chairs. A null result means the markers are skipped.
  MarkerPainter RoomMarkerPainter() const {
    if (model_.shopClerk_ != -1) return &SamplePainter::PaintStaff;

    switch (model_.buildHotelType_) {
      case ChipModel::HOTEL_BUILD_TYPE_LOBBY:
      case ChipModel::HOTEL_BUILD_TYPE_RENTAL:
      case ChipModel::HOTEL_BUILD_TYPE_TUNEUP: return &SamplePainter::PaintStaff;
      case ChipModel::HOTEL_BUILD_TYPE_LOCKER: return &SamplePainter::PaintLocker;
      case ChipModel::HOTEL_BUILD_TYPE_GYM: return &SamplePainter::PaintTreadmill;
      case ChipModel::HOTEL_BUILD_TYPE_TABLE: return &SamplePainter::PaintChair;
      default: return nullptr;
    }
  }

  void PaintLayers(int frame, MarkerPainter paintMarker) {
    ForEachSprite(seb_, frame, [&](const SpriteRecord& sprite) {
      if (sprite.texId >= 0) {
        Lib::DrawSprite(g_, res_, sprite, x_, y_, look_.scale);
      } else if (paintMarker) {
        (this->*paintMarker)(sprite);
      }
    });
  }

  // Turns an offset inside the sprite into a drawing position. With x_ at 100 and a scale of 0.5,
  // an offset of 10 gives 105.
  PointF At(int offsetX, int offsetY) const {
    return {x_ + offsetX * look_.scale, y_ + offsetY * look_.scale};
  }

  // The sprite's layers only give the places here; the pictures come from the door style. Layers
  // whose id is not a door marker are left out altogether.
  void PaintEntrance() {
    const int style = look_.entrance == -1 ? WallDoor::DOOR_ID : look_.entrance;
    ForEachSprite(seb_, 0, [&](const SpriteRecord& sprite) {
      const int picture = ChipModel::GetEntranceImgID(sprite.texId, style, look_.dir);
      if (picture < 0) return;
      Lib::DrawSprite(g_, App().resEntrance_->img[picture], sprite, x_, y_, look_.scale);
    });
  }

  void PaintGlow(const SpriteRecord& marker) {
    if (marker.texId != MARKER_LAMP) return;

    // Both scopes must stay named variables, so that tint and strength still apply when the light
    // is drawn at the end. The marker's u value serves as the alpha.
    const BlendModeScope tint(g_, Graphics::BLEND_LIGHT, Building::LAMP_COLOR[look_.lightColor]);
    const AlphaScope strength(g_, marker.u);
    const PointF at = At(marker.transX, marker.transY);
    App().resGame_->DrawSeb(g_, at.x, at.y, RESGAME_SEB_ILLUMINATION_LIGHT);
  }

  void PaintStaff(const SpriteRecord& marker) {
    if (marker.texId == MARKER_CLERK) PaintClerk(marker);
    if (marker.texId != MARKER_ESTE_BED) return;

    const ResourceManager& chips = *App().resChip_;
    // The bed has one picture for facing right and another that serves the remaining directions.
    const int bed = look_.dir == Lib::DIR_RIGHT ? RESCHIP_SEB_ESTE_BED : RESCHIP_SEB_ESTE_BED_U;
    const PointF at = At(marker.transX + marker.w / 2, marker.transY);
    Lib::DrawSprite(g_, chips, FirstSprite(chips, bed), at.x, at.y, look_.scale);
  }

  // The marker's box gives the place to stand: the middle of its lower edge. A marker at x 10 with
  // width 20 puts the feet at offset 20.
  void PaintClerk(const SpriteRecord& marker) {
    const int kind = NextClerkKind();
    const bool onPhone =
        model_.buildHotelType_ == ChipModel::HOTEL_BUILD_TYPE_LOBBY && kind == CLERK_LOBBY_2;
    // Adding 1 for a reversed marker relies on the turned pose following directly after the plain
    // one in the clerk ids, for the phone pose as well as the idle pose.
    const int pose =
        (onPhone ? RESCLERK_SEB_PHONE_WAIT : RESCLERK_SEB_IDLE) + (marker.reversU ? 1 : 0);
    const PointF feet = At(marker.transX + marker.w / 2, marker.transY + marker.h);
    App().clerkList_[kind]->Draw(g_, feet.x, feet.y, pose, 0, look_.scale);
  }

  // In a lobby each call moves on to the next clerk, so it must be called exactly once per clerk
  // marker. The count starts anew with each painter, which gives the same clerks on every draw.
  int NextClerkKind() {
    switch (model_.buildHotelType_) {
      case ChipModel::HOTEL_BUILD_TYPE_LOBBY: return CLERK_LOBBY_1 + lobbyClerks_++;
      case ChipModel::HOTEL_BUILD_TYPE_RENTAL: return CLERK_RENTAL;
      case ChipModel::HOTEL_BUILD_TYPE_TUNEUP: return CLERK_TUNEUP;
      default: return model_.shopClerk_;
    }
  }

  void PaintLocker(const SpriteRecord& marker) {
    if (marker.texId != MARKER_LOCKER) return;

    // A reversed locker is anchored at the right edge of its marker, the same shift that AddLocker
    // makes when it reads the marker.
    const PointF at = At(marker.transX + (marker.reversU ? marker.w : 0), marker.transY);
    App().resChip_->DrawSeb(g_, at.x, at.y,
                            marker.reversU ? RESCHIP_SEB_LOCKER_01 : RESCHIP_SEB_LOCKER_02);
  }

  void PaintTreadmill(const SpriteRecord& marker) {
    if (marker.texId != MARKER_TREADMILL) return;

    const PointF at = At(marker.transX, marker.transY);
    const int machine = marker.reversU ? RESGAME_SEB_FITNESSGYM_U : RESGAME_SEB_FITNESSGYM;
    App().resGame_->DrawSeb(g_, at.x, at.y, machine, 0, 0);
  }

  // The marker's id selects the kind of chair and its u value the direction, which is passed on as
  // the frame. On a mirrored sprite that direction has to be flipped too, or the chair would face
  // away from where the picture shows it.
  void PaintChair(const SpriteRecord& marker) {
    const int chair = ChipModel::GetChairSebID(marker.texId);
    if (chair < 0) return;

    const int facing = seb_.IsFlipHorizontal() ? ChipModel::GetFlipDir(marker.u) : marker.u;
    const PointF at = At(marker.transX, marker.transY);
    App().resChip_->DrawSeb(g_, at.x, at.y, chair, facing);
  }

  Graphics& g_;
  const ChipModel& model_;
  const ChipModel::SampleLook& look_;
  const ResourceManager& res_;
  const int sebID_;
  const Seb& seb_;
  const float x_;
  const float y_;
  int lobbyClerks_ = 0;
};

// Markers that stand for something visible count towards a model's size.
bool TakesRoom(int texId) {
  // Marker ids run downwards, so the range goes from MARKER_BED down to MARKER_CHAIR_LAST. Other
  // markers, such as visit points, must not stretch the bounds.
  return texId >= 0 || texId == MARKER_CLERK || texId == MARKER_RESERVED || texId == MARKER_FOOD ||
         (texId <= MARKER_BED && texId >= MARKER_CHAIR_LAST);
}

// Lamp posts are taller than any box; they stand lower in it so that the lamp shows.
Rect Framed(const ChipModel& model, Rect bounds) {
  // Callers subtract bounds.y when they centre, so taking 20 off it moves the drawing 20 pixels
  // down, or 10 in an icon at half scale.
  if (model.IsPisteBuild({ChipModel::PISTE_BUILD_TYPE_LIGHT})) bounds.y -= LAMP_POST_LIFT;
  return bounds;
}

void DrawLevel(Graphics& g, const LvupObject& level, int x, int y) {
  AppData& app = App();
  app.resCom_->DrawSeb(g, x + 16, y + 4, RESCOM_SEB_LV);
  if (level.IsLvMax()) {
    app.resCom_->DrawSeb(g, x + 29, y + 6, RESCOM_SEB_LV_MAX);
  } else {
    app.DrawNumImage(g, RESCOM_SEB_NUM_SMALL, level.lv_, x + 38, y + 5, 0, ANCHOR_RIGHT);
  }
}

}  // namespace

void ChipModel::DrawSample(Graphics& g, float x, float y, const SampleLook& look) const {
  SamplePainter(g, *this, x, y, look).Paint();
}

// Subtracting the bounds' own x and y makes up for sprites that do not start at their origin. In a
// box 90 wide, bounds of width 50 starting at -10 give x + 30 as origin, so the picture begins at
// x + 20.
void ChipModel::DrawCenter(Graphics& g, int x, int y, int w, int h) const {
  const Rect bounds = Framed(*this, GetSeb(Lib::DIR_RIGHT)->GetBoundingRect());
  const Point at{x + (w - bounds.width) / 2 - bounds.x, y + (h - bounds.height) / 2 - bounds.y};
  DrawSample(g, at.x, at.y, {});
}

void ChipModel::DrawThumbnail(Graphics& g, int boxX, int boxY, int ofsX, int ofsY,
                              int alpha) const {
  App().resWindow_->DrawSeb(g, boxX, boxY, RESWINDOW_SEB_THUMBNAIL_BACK);
  // The background is drawn before the clip is set; the clip then keeps the model one pixel inside
  // its edge.
  const ClipScope clip(g, boxX + 1, boxY + 1, THUMBNAIL.width - 2, THUMBNAIL.height - 2);
  // The optional keeps the fade alive until the function returns. An alpha of 0 or less sets no
  // fade at all.
  std::optional<AlphaScope> fade;
  if (alpha > 0) fade.emplace(g, alpha);

  const int x = boxX + ofsX;
  const int y = boxY + ofsY;
  const Rect bounds = GetSeb(Lib::DIR_RIGHT)->GetBoundingRect();
  const bool isTall = bounds.width < bounds.height && bounds.height > THUMBNAIL.height;
  if (isTall) {
    const int left = x + (THUMBNAIL.width - bounds.width) / 2 - bounds.x;
    // A tall model is centred only sideways. If its lowest pixel is one cell below its origin, its
    // top lands on y and the clip cuts off whatever hangs out below.
    DrawSample(g, left, y + bounds.height - Map::CHIP_H, {});
  } else {
    DrawCenter(g, x, y, THUMBNAIL.width, THUMBNAIL.height);
  }
}

void ChipModel::DrawBoxIcon(Graphics& g, int x, int y, int w, int h, float scale, bool box) const {
  const std::optional<Rect> visible = Lib::ClipArea(g, x, y, w, h);
  if (!visible) return;

  {
    // These bounds count clerks, beds and chairs as well, unlike the plain sprite bounds that
    // DrawCenter uses. The block ends the clip and the scaling before the frame is drawn at full
    // size.
    const Rect bounds = Framed(*this, GetBoundingRect(Lib::DIR_RIGHT));
    const ClipScope clip(g, visible->x, visible->y, visible->width, visible->height);
    const MatrixScope shrink(g, Matrix::Scale(scale));
    // With w 28, scale 0.5 and bounds of width 40 starting at -10, the origin is x + 5 + 4, which
    // leaves 4 pixels on either side.
    DrawSample(g, x - bounds.x * scale + (w - bounds.width * scale) / 2,
               y - bounds.y * scale + (h - bounds.height * scale) / 2, {.scale = scale});
  }
  if (box) App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_ICON_FRAME);
}

void ChipModel::DrawBuildTypeIcon(Graphics& g, int x, int y) const {
  AppData& app = App();
  const int iconCount = app.resWindow_->seb[RESWINDOW_SEB_CHIP_TYPES]->GetMaxFrame();
  // A model without a category has -1 here and gets no icon.
  if (buildSubType_ >= 0 && buildSubType_ < iconCount) app.DrawStateIcon(g, x, y, buildSubType_);
}

void ChipModel::DrawClerk(Graphics& g, int x, int y, int seb) const {
  if (shopClerk_ >= 0) App().clerkList_[shopClerk_]->Draw(g, x, y, seb, -1);
}

void ChipModel::DrawBonusLv(Graphics& g, int x, int y, int step) const {
  App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_MONEY_ICON);
  DrawLevel(g, bonusFeeLv_, x, y);

  App().DrawManageIcon(g, x + step, y - 2, MANAGE_ICON_POPULAR);
  DrawLevel(g, bonusPopularLv_, x + step, y);
}

Rect ChipModel::GetBoundingRect(int dir) const {
  // Starting without a rectangle keeps the sprite's origin from being merged into the bounds. If
  // nothing takes up room, the result is an empty rectangle.
  std::optional<Rect> bounds;
  ForEachSprite(*GetSeb(dir), 0, [&](const SpriteRecord& sprite) {
    if (!TakesRoom(sprite.texId)) return;

    const Rect area{sprite.transX, sprite.transY, sprite.w, sprite.h};
    bounds = bounds ? AppData::CompositeRect(*bounds, area) : area;
  });
  return bounds.value_or(Rect{});
}

// Needs a valid row in entranceID; the -1 for the default door has to be replaced by the caller.
// Markers 9 to 11 give entries 0 to 2 of the first row and 13 to 15 those of the second, so 14 is
// piece 5 and gives door[1][1]. Marker 12 gives entry 3 of the row for the direction.
int ChipModel::GetEntranceImgID(int imgID, int entranceID, int dir) {
  if (imgID < FIRST_DOOR_MARKER || imgID > LAST_DOOR_MARKER) return -1;

  // Three markers for each facing, and between them one that follows the building's direction.
  constexpr int SHARED_PIECE = 3;
  const Array<Array<int>>& door = App().wallDoorList_[entranceID]->door_;
  const int piece = imgID - FIRST_DOOR_MARKER;
  if (piece < SHARED_PIECE) return door[0][piece];
  if (piece > SHARED_PIECE) return door[1][piece - SHARED_PIECE - 1];
  return door[dir == Lib::DIR_RIGHT ? 0 : 1][SHARED_PIECE];
}

// Placed buildings take the door style from the player's state, so one choice applies to all
// entrances.
int ChipModel::GetEntranceImgID(int imgID, const Building& build) {
  return GetEntranceImgID(imgID, Resort().state_[Player::STATE_DOOR], build.dir_);
}

}  // namespace game
