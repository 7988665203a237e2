// The pass that draws a sorted display list.
#include "framework/graphics/render/mesh_manager.h"
#include "game/actors/guest_records.h"
#include "game/actors/human_base.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/food.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/figures.h"
#include "game/data/sprite_layers.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/scenery/chip.h"
#include "game/ids/scenery/markers.h"
#include "game/ids/scenery/wall.h"
#include "game/map/buildings/building.h"
#include "game/map/buildings/building_objects.h"
#include "game/map/lifts/lift_node.h"
#include "game/map/map.h"
#include "game/race/racer.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/palette/build_command.h"
#include "game/screens/startup/my_config.h"
#include "game/state/crew/worker_manager.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Walks a depth-sorted display list and paints each record that passes the type and alpha filters.
// For each one, DrawZSortObjects first works out its lighting from the map cell and the state of
// the game screen, then sets the mesh depth, and then hands the record to DrawRecord, which
// switches on the record's type. The same fields of a record mean different things for different
// types, so a producer and its case here must agree on them. The helpers share the graphics state,
// and scope objects hold temporary tints, alphas and clips.
constexpr int DIMMED = OpaqueColor(127, 127, 127);

// How a record is lit.
struct Lighting {
  // Empty means that no light colour is blended in, so the pictures keep their own colours.
  std::optional<int> tint;
  bool lamp = false;  // its lamp marker glows
};

// T must match the stored pointer type exactly, const included: a record that holds a HumanBase*
// is not found by asking for a const HumanBase. A mismatch throws instead of drawing from the
// wrong object.
template <class T>
T& ObjectOf(const GameObject& record) {
  T* const* object = std::get_if<T*>(&record.object);
  if (!object) throw InvalidCastException("a display record holds the wrong kind of object");
  return Deref(*object);
}

// A flipped sprite is moved right by one cell width, an unflipped one not at all. Whatever is
// placed relative to the sprite, such as the lamp glow or the depth text, must add the same shift
// to stay in line with it.
int MirrorShift(const Seb& seb) {
  return seb.IsFlipHorizontal() ? Map::CHIP_W : 0;
}

// Compares buildings rather than cells, so every cell of a building that spans several is dimmed
// together. The rest of the scenery gets no tint while a move is going on, not even its own cell's
// light.
Lighting LightWhileMoving(const GameForm& screen, const MapChip& chip) {
  const Ptr<MapChip> moved = screen.GetReplaceChip();
  if (moved && moved->building_ == chip.building_) return {DIMMED};
  return {};
}

// What the open command palette belongs to pulses.
Lighting LightOfChosen(const BuildCommand& command, const MapChip& chip) {
  // A sine from -1 to 1 gives 0 to 128 before the offset, so the grey level swings between 127 and
  // 255; at a sine of 0 it is 191. The top stays within a colour byte.
  const int level = ToInt((Lib::Sin(15 * command.frame_) + 1) * 64) + 127;
  const Ptr<Building> building = chip.GetBuilding();
  return {OpaqueColor(level, level, level), building && building->GetModel()->IsLamp()};
}

// The first rule that fits decides, so the order matters: a move in progress beats the open
// palette, and both beat the room's light and the time of day. A record without a cell is left
// untinted, and one whose cell is not a MapChip takes that cell's own light.
Lighting LightOf(const GameObject& record, const GameForm& screen) {
  if (!record.chip) return {};
  const auto* chip = dynamic_cast<const MapChip*>(record.chip.get());
  if (!chip) return {record.chip->GetLight().ToArgb()};

  const bool isScenery = record.type == GOBJTYPE_MAP_CHIP;
  if (isScenery && screen.state_ == GameForm::STATE_REPLACE) return LightWhileMoving(screen, *chip);
  if (isScenery && screen.buildCommand_ && screen.buildCommand_->CheckObject(*chip)) {
    return LightOfChosen(*screen.buildCommand_, *chip);
  }

  // Indoors the lights are on, unless the room is dark.
  if (record.type != GOBJTYPE_WALL && chip->IsFloor())
    return chip->roomDark_ ? Lighting{DIMMED} : Lighting{};
  // A lamp at night is left untinted so that it stands out from its darkened surroundings. Indoor
  // cells have returned by now, so this rule does not reach them.
  if (isScenery && record.lamp && AppData::GetTimeZone() == TIMEZONE_NIGHT)
    return {.tint = {}, .lamp = true};
  return {chip->GetLight().ToArgb()};
}

void ShowDepth(Graphics& g, const GameObject& record, Point offset, int color,
               int anchor = ANCHOR_DEFAULT) {
  if (!MyConfig::DEPTH_TEST) return;

  g.SetColor(color);
  g.DrawString(record.depth, record.x + offset.x, record.y + offset.y, anchor);
}

// Null both when the record has no cell and when its cell is of another kind.
Ptr<const MapChip> CellOf(const GameObject& record) {
  return dynamic_cast<const MapChip*>(record.chip.get());
}

// The glow is described by a marker in the layer right after the one being drawn. For a record of
// layer 2 that is layer 3, so the sprite needs at least four layers; otherwise nothing glows.
void DrawLampGlow(Graphics& g, const GameObject& record, const Seb& seb) {
  const Ptr<const MapChip> cell = CellOf(record);
  if (!cell || !cell->GetBuilding() || record.layer + 1 >= seb.GetLayersNum()) return;

  const OptionalSprite marker = seb.GetSprite(record.frame, record.layer + 1);
  if (!marker || marker->texId != MARKER_LAMP) return;

  const BlendModeScope color(g, Graphics::BLEND_LIGHT,
                             Building::LAMP_COLOR[cell->GetBuilding()->lampColor_]);
  // The marker is not a picture to show: its u holds the strength of the glow, and its offsets say
  // where the light goes.
  const AlphaScope strength(g, marker->u);
  App().resGame_->DrawSeb(g, record.x + MirrorShift(seb) + marker->transX,
                          record.y + marker->transY, RESGAME_SEB_ILLUMINATION_LIGHT);
}

void ShowSceneryDepth(Graphics& g, const GameObject& record, const Seb& seb) {
  // A negative layer has no single sprite to place the text by, so layer 0 stands in for it.
  const OptionalSprite sprite = seb.GetSprite(record.frame, std::max(record.layer, 0));
  if (!sprite) return;

  int color = Graphics::RED;
  if (seb.GetManager() == App().resLift_) color = Graphics::LIME;
  if (seb.GetManager() == App().resSeason_) color = Graphics::FUCHSIA;
  ShowDepth(g, record, {MirrorShift(seb) + sprite->transX, sprite->transY}, color, ANCHOR_CENTER);
}

// An entrance takes its pictures from the door style in use.
void DrawEntrance(Graphics& g, const GameObject& record, const Building& entrance) {
  const Shared<Seb> seb = entrance.GetSeb();
  const OptionalSprite sprite = seb->GetSprite(record.frame, record.layer);
  const int picture = sprite ? ChipModel::GetEntranceImgID(sprite->texId, entrance) : -1;
  // A missing sprite also ends up as -1, so this return guards the use of sprite below.
  if (picture < 0) return;

  Lib::DrawSprite(g, App().resEntrance_->img[picture], *sprite, record.x + MirrorShift(*seb),
                  record.y);
}

// The kind of object held decides the way of drawing: a MapChip is an entrance, a Seb is an
// ordinary sprite, and anything else draws nothing. The lamp flag has an effect just for the Seb
// kind.
void DrawScenery(Graphics& g, const GameObject& record, bool lamp) {
  if (const auto* entrance = std::get_if<const MapChip*>(&record.object)) {
    DrawEntrance(g, record, *Deref(*entrance).GetBuilding());
  }
  if (!std::holds_alternative<Seb*>(record.object)) return;

  const Seb& seb = ObjectOf<Seb>(record);
  seb.DrawFrame(g, record.x + MirrorShift(seb), record.y, record.frame, record.layer);
  if (lamp) DrawLampGlow(g, record, seb);
  if (MyConfig::DEPTH_TEST) ShowSceneryDepth(g, record, seb);
}

void DrawObstacleEffect(Graphics& g, const GameObject& record) {
  const Ptr<DevelopChip> obstacle = CellOf(record)->GetDevelopChip();
  if (!obstacle || obstacle->effect_ < 0) return;

  // The record's tint is still in force here, so it is switched off for the effect, which keeps
  // its own colours in the dark.
  const BlendModeScope unlit(g, Graphics::BLEND_NONE, 0);
  // The frame comes from the game's shared loop counter rather than from the record, so equal
  // effects run in step.
  App().resEffect_->DrawSeb(g, record.x, record.y, obstacle->effect_, App().frmGame_->loopCounter_);
}

// A wall sprite's frame is a layout, and its picture holds two variants of it side by side.
void DrawWall(Graphics& g, const GameObject& record) {
  const AppData& app = App();
  // The record's frame packs two values: half of it is the sprite's frame, and the remainder picks
  // the variant. Frame 5 means sprite frame 2 in the second variant.
  const OptionalSprite sprite =
      app.resWall_->seb[RESWALL_SEB_WALL]->GetSprite(record.frame / 2, record.layer);
  if (!sprite || (sprite->texId != WALL_TEXTURE_OUTER && sprite->texId != WALL_TEXTURE_INNER))
    return;

  // A copy, because the shift to the second variant must not change the sprite data that other
  // walls use.
  SpriteRecord piece = *sprite;
  if (record.frame % 2 == 1) piece.u += FirstSprite(*app.resWall_, RESWALL_SEB_WALL).w;

  const int style = Resort().state_[piece.texId == WALL_TEXTURE_OUTER ? Player::STATE_OUT_WALL
                                                                      : Player::STATE_IN_WALL];
  const int picture = app.wallDoorList_[style]->wall_[record.seb != 0 ? 0 : 1];
  DrawUnflipped(g, app.resWall_->img[picture], piece, record.x, record.y);
}

void DrawFootPrints(Graphics& g, const GameObject& record) {
  constexpr int FRESH_TRACK_WIDTH = 12;

  const FootPrints& print = ObjectOf<const FootPrints>(record);
  // Percentage of life left, from which both opacity and width follow. With 30 of 60 left it is
  // 50, which gives alpha 127, a track 6 wide and a line alpha of 31.
  const int freshness = Div(print.life_ * 100, print.lifeMax_);
  const int alpha = freshness * 255 / 100;
  if (print.seb_ >= 0) {
    const AlphaScope fade(g, alpha);
    App().resGame_->DrawSeb(g, record.x, record.y, print.seb_, print.frame_);
    return;
  }

  // Integer division brings the width to 0 once freshness falls below 9, and the track then
  // vanishes.
  const int width = freshness * FRESH_TRACK_WIDTH / 100;
  if (width < 1) return;
  const FixedArray<int, 3> shadow = AppData::GetSeasonShadowColor();
  g.SetColor(shadow[0], shadow[1], shadow[2], alpha / 4);
  g.DrawLine(record.x, record.y, print.nextX_, print.nextY_, width);
}

// A bus is long enough for its two ends to need depths of their own.
void DrawVehicleHalf(Graphics& g, const GameObject& record) {
  const Rect bounds = App().resVehicle_->seb[record.seb]->GetBoundingRect(record.frame);
  const int half = bounds.width / 2;
  const bool isLeft = record.id == 0;

  // Each of the two records draws the whole vehicle, clipped to its own half. The right half takes
  // the remainder, so a width of 33 splits into 16 and 17 and no column is lost.
  g.SetImageClip(record.x + bounds.x + (isLeft ? 0 : half), record.y + bounds.y,
                 isLeft ? half : bounds.width - half, bounds.height);
  // Lifts the clip even if drawing throws, so that it cannot cut off later records.
  const ScopeExit unclip([&g] { g.ClearImageClip(); });
  ObjectOf<HumanBase>(record).Draw(g, record.x, record.y);
}

// A type without a case draws nothing.
void DrawRecord(Graphics& g, const GameObject& record, bool lamp) {
  AppData& app = App();
  const int x = record.x;
  const int y = record.y;
  const int seb = record.seb;
  const int frame = record.frame;
  const int flip = record.flag != 0 ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE;

  switch (record.type) {
    case GOBJTYPE_EFFECT: return app.DrawEffect(g, x, y, seb, frame);
    case GOBJTYPE_COM:
      app.resCom_->DrawSeb(g, x, y, seb, frame);
      return ShowDepth(g, record, {0, 20}, Graphics::BLUE);
    case GOBJTYPE_GAME: return app.resGame_->DrawSeb(g, x, y, seb, frame);
    // Here seb is not a sprite id but the number to show.
    case GOBJTYPE_ANIME_NUM:
      return app.DrawNumAnime(g, std::to_string(seb), RESCOM_SEB_NUM_YELLOW_2, x, y, 0,
                              ANCHOR_CENTER, Player::damageTable, frame, true, 2);
    // Here flag is not a mirror switch but the value that DrawMoney is given.
    case GOBJTYPE_MONEY: Lib::DrawMoney(g, record.flag, x, y, ANCHOR_CENTER, Lib::NO); return;
    case GOBJTYPE_BALLOON: return BalloonData::DrawFukidashi(g, record.id, x, y);

    case GOBJTYPE_MAP_CHIP: return DrawScenery(g, record, lamp);
    case GOBJTYPE_DEVELOP_CHIP: DrawScenery(g, record, lamp); return DrawObstacleEffect(g, record);
    case GOBJTYPE_WALL: return DrawWall(g, record);
    case GOBJTYPE_SHAFT_HEAD: return ObjectOf<const LiftNode>(record).DrawShaftHead(g, x, y);
    case GOBJTYPE_RACE_CHIP:
      return app.resRace_->DrawSeb(g, x, y, ObjectOf<const RaceChipModel>(record).seb_, frame);

    case GOBJTYPE_HUMAN:
      ObjectOf<HumanBase>(record).Draw(g, x, y);
      return ShowDepth(g, record, {0, -30}, Graphics::RED);
    case GOBJTYPE_LIFT: return ObjectOf<HumanBase>(record).Draw(g, x, y);
    case GOBJTYPE_RACER: return ObjectOf<const Racer>(record).Draw(g, x, y);
    case GOBJTYPE_VEHICLE: return DrawVehicleHalf(g, record);
    case GOBJTYPE_FOOT_PRINTS: return DrawFootPrints(g, record);
    case GOBJTYPE_WORKER: return ObjectOf<const CrewWorker>(record).Draw(g, x, y);

    case GOBJTYPE_CLERK: {
      const BuildingClerk& clerk = ObjectOf<const BuildingClerk>(record);
      return app.clerkList_[clerk.modelID_]->Draw(g, x, y, seb, frame, record.layer, &clerk);
    }
    case GOBJTYPE_ROOM_BAG:
      return Lib::DrawSebUV(g, *app.resGame_, RESGAME_SEB_BAG, x, y, record.id, 0, flip);
    case GOBJTYPE_LOCKER:
      // The flag chooses between the two locker sprites, and id is the frame.
      return app.resChip_->DrawSeb(
          g, x, y, record.flag != 0 ? RESCHIP_SEB_LOCKER_01 : RESCHIP_SEB_LOCKER_02, record.id);
    case GOBJTYPE_FOOD:
      return Lib::DrawSebUV(g, *app.resCom_, RESCOM_SEB_SHOP_ICON, x, y,
                            ObjectOf<const Food>(record).iconU_, 1, flip);
    case GOBJTYPE_ANIMAL: return ObjectOf<BuildingAnimal>(record).Draw(g, x, y, seb, frame);
    case GOBJTYPE_RUNNING: return ObjectOf<BuildingRunning>(record).Draw(g, x, y, seb, frame);
    case GOBJTYPE_CHAIR: return ObjectOf<BuildingChair>(record).Draw(g, x, y);
    case GOBJTYPE_SHOOTING: return ObjectOf<BuildingShooting>(record).Draw(g, x, y, seb, frame);
    case GOBJTYPE_ESTE_BED: return ObjectOf<BuildingEsteBed>(record).Draw(g, x, y, seb, frame);
  }
}

}  // namespace

void AppData::DrawZSortObjects(Graphics& g, int zlist, int typeBits, bool checkDepth) {
  // Read once before the loop, since the loop itself changes the render mode. When the caller has
  // set a mode of its own, records that are not OPAQUE are skipped, because their blending would
  // replace it.
  const bool plain =
      g.GetRenderModeOperator() == Graphics::OP_REPL && g.GetRenderModeSrcRatio() == 255;
  const DisplayList& list = gameObjects_[zlist];

  for (int position = 0; position < list.Length(); position++) {
    const GameObject record = list[position];
    // Bit n of typeBits admits type n, so a caller can draw a list in several passes.
    if (!Lib::BitCheck(typeBits, 1 << record.type)) continue;
    if (!plain && record.alpha != GameObject::OPAQUE) continue;

    if (record.alpha >= GameObject::TRANSLUCENT) {
      // Alpha values from TRANSLUCENT upwards carry the opacity as an offset: TRANSLUCENT + 100
      // mixes 100 parts of the record with 155 of the background. The cap keeps the second weight
      // from going negative.
      const int opacity = std::min(record.alpha - GameObject::TRANSLUCENT, 255);
      g.SetRenderMode(Graphics::OP_ADD, opacity, 255 - opacity);
    }
    if (checkDepth) continue;

    const Lighting lighting = LightOf(record, *frmGame_);
    // Optional so that untinted records open no blend scope. It lives until the end of this
    // iteration and so covers all that DrawRecord paints.
    std::optional<BlendModeScope> tint;
    if (lighting.tint) tint.emplace(g, Graphics::BLEND_LIGHT, *lighting.tint);

    // Must come before DrawRecord, whose drawing takes place at this depth. Depths beyond the
    // manager's maximum are capped to it.
    g.GetMeshManager().SetDepth(std::min(record.depth, MeshManager::GetDepthMax()));
    DrawRecord(g, record, lighting.lamp);
  }

  // Keeps what is drawn after the list from being placed at the last record's depth.
  g.GetMeshManager().SetDepthFront();
  Lib::ClearBlendColor(g);
}

}  // namespace game
