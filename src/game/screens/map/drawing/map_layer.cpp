// The map's render layer: the ground, the depth-sorted scene and the marks that float over it.
// Everything here is in map units; the screen stretches the finished layer by the zoom.

#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/land/develop_area.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/interface/com.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/screens/map/drawing/blink.h"
#include "game/screens/map/input/figure_picking.h"
#include "game/screens/map/palette/build_command.h"
#include "game/screens/startup/my_config.h"
#include "game/state/drawing/snow.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

// What a person or a bus can cover round its foot point.
constexpr int FIGURE_REACH = 10;
// Figures are drawn upwards from the foot, so this height counts at the view's bottom edge alone:
// a foot below that edge can still have its head in view.
constexpr int FIGURE_HEIGHT = 30;
// Added to FIGURE_REACH, so a vehicle is kept while its foot point lies within 100 units of the
// view's left or right edge.
constexpr int VEHICLE_REACH = 90;

// Lifts the trouble marks above the centre of the building's back cell, before the bob is added.
constexpr int MARKER_RISE = 30;
// About half of the full alpha of 255.
constexpr int SEE_THROUGH = 128;

// The foot point must already include the view offset, since it is compared with VIEW_X and VIEW_Y
// directly. With no extra reach, a person standing 30 units below the bottom edge still counts as
// visible and one at 31 does not.
bool IsInView(Point foot, int extraReach) {
  const int reach = FIGURE_REACH + extraReach;
  return foot.x + reach >= GameForm::VIEW_X &&
         foot.x - reach <= GameForm::VIEW_X + GameForm::VIEW_W &&
         foot.y + extraReach >= GameForm::VIEW_Y &&
         foot.y - FIGURE_HEIGHT - extraReach <= GameForm::VIEW_Y + GameForm::VIEW_H;
}

// An instructor is hired with the first stone of the school, but appears with the last.
bool IsWaitingForSchool(const HumanBase& actor) {
  // The cast gives null for anyone who is not a HumanCustomer, and a guest without a school fails
  // the next test, so neither is held back.
  const auto* guest = dynamic_cast<const HumanCustomer*>(&actor);
  return guest && guest->school_ && !guest->school_->IsFinished();
}

// Sets isViewArea_ afresh for every actor in every list, including those on other maps, so no flag
// from an earlier frame survives. Actors that fail the test stay out of the depth sort.
void RegisterActors(Map& map, Point offset) {
  for (int list = 0; list < HUMAN_END; list++) {
    const auto& actors = App().humans_[list];
    const int extraReach = list == HUMAN_VEHICLE ? VEHICLE_REACH : 0;

    for (int i = 0; i < actors.Size(); i++) {
      HumanBase& actor = *actors[i];
      // The map is compared first, so the position of an actor on another map is not even looked
      // at.
      actor.isViewArea_ = actor.map_ == &map &&
                          IsInView(GetFootPoint(actor) + offset, extraReach) &&
                          !IsWaitingForSchool(actor);
      if (actor.isViewArea_) actor.RegistZSort(map, i, offset.x, offset.y);
    }
  }
}

// Answers the number of records drawn.
int DrawScene(Graphics& g, const GameForm& screen, Map& map, Ptr<MapChip> cursor, Point offset) {
  // Everything with a depth has to be registered before Zsort runs, as later records would miss
  // the ordering. The list itself is emptied by RenderScreen beforehand. DrawMainMap passes the
  // returned count to DrawPlannedLift as its starting depth.
  AppData& app = App();
  app.RegistZSortEffect(offset.x, offset.y);
  RegisterActors(map, offset);
  for (const auto& crew : Resort().workers_) crew->RegistZSort(offset.x, offset.y);

  // A debugging aid: it puts a cursor sprite into the sort at the depth the map reports for the
  // drag position, which shows what would cover an object standing there.
  if (MyConfig::DEPTH_TEST) {
    const Point probe = screen.GetDrugPos();
    app.InsertGameObject({.type = GOBJTYPE_COM,
                          .depth = map.GetDepth(probe.x, probe.y),
                          .seb = RESCOM_SEB_CURSOR,
                          .frame = 0,
                          .x = offset.x + probe.x,
                          .y = offset.y + probe.y});
  }
  map.RegistZSort(offset.x, offset.y, cursor, screen.buildCommand_);

  const int records = app.Zsort();
  app.DrawZSortObjects(g);
  // DrawOpt runs for the actors in all lists, without a look at isViewArea_, and after the sorted
  // records are drawn.
  for (const auto& actors : app.humans_) {
    for (const auto& actor : actors) actor->DrawOpt(g, offset.x, offset.y);
  }
  return records;
}

// Needs a building with at least one cell in areaChips_, as the first one is taken without a
// check.
Point GetBackCellCenter(const Building& building, Point offset) {
  return building.areaChips_[0][0]->GetCellCenter() + offset;
}

void DrawHarvestMarkers(Graphics& g, const GameForm& screen, const Map& map, Point offset) {
  AppData& app = App();
  for (const auto& building : map.buildAll_) {
    // A building gets one balloon at most, for its first harvest, even if more are waiting.
    const Ptr<Building::HarvestTimer> ripe = building->GetFirstHarvest();
    // The building whose parent cell the open command reports as its object is left out, so the
    // balloon does not compete with that command's own display.
    if (!ripe || (screen.buildCommand_ && screen.buildCommand_->CheckObject(*building->parent_))) {
      continue;
    }

    const Point at = GetBackCellCenter(*building, offset);
    // The balloon goes first because the icon, the amount and the times sign lie on it. The amount
    // is anchored at its right end, so longer numbers grow leftwards towards the times sign.
    app.resCom_->DrawSeb(g, at.x, at.y - 20, RESCOM_SEB_BALLOON_COLLECT);
    app.harvestList_[ripe->harvestID]->DrawIcon(g, at.x - 8, at.y - 44);
    app.DrawNumImage(g, RESCOM_SEB_NUM_MINI, ripe->units, at.x + 14, at.y - 34, 0, ANCHOR_RIGHT);
    app.resCom_->DrawSeb(g, at.x - 1, at.y - 33, RESCOM_SEB_NUM_MINI, SMALL_GLYPH_TIMES);
  }
}

// Both marks share one point. A shop that is sold out and cut off gets the balloon first and the
// plate after it.
void DrawTroubleMarkers(Graphics& g, const GameForm& screen, const Map& map, Point offset) {
  const int bob = GetBob(screen);
  for (const auto& building : map.hotelBuild_) {
    // The bob is part of the position, so balloon and plate move together.
    const Point at = GetBackCellCenter(*building, offset) + Point{0, bob - MARKER_RISE};

    if (!building->IsShopStockOk() && building->GetModel()->IsShopBuild()) {
      BalloonData::DrawFukidashi(g, BalloonData::ID_URIKIRE, at.x, at.y);
    }
    if (building->noWay_) {
      g.SetColor(Graphics::RED);
      // The plate is too small for the whole message, so its two halves take turns: the first
      // while the bob is at zero, the second while it is displaced.
      BalloonData::DrawPlane(g, bob == 0 ? LT("从入口") : LT("无法到达"), at.x, at.y, Graphics::RED,
                             true);
    }
  }
}

// Drawn once more, faintly, so that they show through the trees in front of them.
void DrawLandWork(Graphics& g, const GameForm& screen, const Map& map, Point offset) {
  // The scope lasts to the end of the function, so the work effects and the workers are equally
  // faint.
  const AlphaScope faint(g, SEE_THROUGH);
  for (const Point cell : map.drawChips_) {
    const MapChip& chip = map.ChipAt(cell.x, cell.y);
    // A cell without an obstacle gives null, and a negative effect_ means that no work effect is
    // playing there.
    if (const Ptr<DevelopChip> obstacle = chip.GetDevelopChip();
        obstacle && obstacle->effect_ >= 0) {
      App().resEffect_->DrawSeb(g, offset.x + chip.x_, offset.y + chip.y_, obstacle->effect_,
                                screen.loopCounter_);
    }
  }

  for (const auto& crew : Resort().workers_) {
    for (const auto& worker : crew->workers_) worker->Draw(g, offset.x, offset.y);
  }
}

void DrawLiftOverhead(Graphics& g, const GameForm& screen, const Map& map, Point offset) {
  // The outer loop runs over the two drawing steps, not the lifts: the wires of all lines are done
  // before the first cover, so no line's wire is drawn after another line's cover where they
  // cross.
  for (const auto draw : {&LiftSet::DrawWire, &LiftSet::DrawCover}) {
    for (const auto& lift : map.liftSet_) {
      if (!screen.IsLiftUnderEdit(*lift)) std::invoke(draw, *lift, g, offset.x, offset.y);
    }
  }
}

// The line being laid is not sorted into the scene, but drawn in front of all of it.
void DrawPlannedLift(Graphics& g, const LiftSet& line, Point offset, int depth) {
  // The depth starts at the number of scene records and is raised before use: after 250 records
  // the first node gets 251 and the next 252. It is a copy, so the caller's count is unchanged.
  for (const auto& node : line.node_) {
    g.GetMeshManager().SetDepth(++depth);
    const Seb& seb = *node->GetSeb();
    const Point at = Point{node->x_, node->y_} + offset;
    const int x = at.x + GetMirrorShift(seb);

    // On a gondola line the base frame is drawn for towers alone; on other lines it is drawn for
    // every node.
    if (node->IsTower() || !line.GetModel()->IsGondola()) seb.DrawFrame(g, x, at.y, 0);
    // A negative number means the node has no cover. The cover's mirror shift comes from its own
    // sprite and is applied to the unshifted position, not on top of the node's shift.
    if (const int cover = node->GetCoverSeb(); cover >= 0) {
      App().resLift_->DrawSeb(g, at.x + GetMirrorShift(*App().resLift_->seb[cover]), at.y, cover);
    }
    node->DrawShaftHead(g, at.x, at.y);
  }

  // The wire comes last and at the front depth, so it passes over the nodes just drawn.
  g.GetMeshManager().SetDepthFront();
  line.DrawWire(g, offset.x, offset.y);
}

}  // namespace

// Large enough for the farthest zoom.
Offscreen::Layout GameForm::ScreenLayout() {
  // The zoom is multiplied in before the division to keep precision. If the farthest zoom were
  // half of normal, a view 240 wide would need 480 units, plus one for the part lost to rounding.
  const GameView& view = GameView::GetInstance();
  return {.width = view.GetGameWidth() * SCALE_NORMAL / GetScaleMin() + 1,
          .height = view.GetGameHeight() * SCALE_NORMAL / GetScaleMin() + 1,
          .format = Image::Format::ARGB32,
          .filter = Image::Filter::Point};
}

// Clearing the flag here keeps RenderScreen from asking for the ground again until something sets
// it. The ground is drawn at zero offset, as SetStaticsTransform moves it into place.
bool GameForm::StaticRender(Graphics& g, Offscreen& /*offscreen*/) {
  const int64_t start = JSystem::CurrentTimeMillis();
  GetMap().DrawOffScreen(g, 0, 0, 0, 0, 0, 0);
  Log::Info(fmt::format("[ DrawOffScreen : {} ]", JSystem::CurrentTimeMillis() - start));

  resetOffscreen_ = false;
  return true;
}

// Declines to draw when this form is not the current game form or there is no map yet, before any
// shared state is touched.
bool GameForm::RenderScreen(Graphics& g, Offscreen& offscreen) {
  if (App().frmGame_.get() != this || !GetCurrentMap()) return false;

  // VIEW_W and VIEW_H are shared by the whole screen. They are widened here to the size in map
  // units, because the culling and the drawing below compare against them.
  SetView();
  VIEW_W = GetGameWidth();
  VIEW_H = GetGameHeight();
  // Runs on every way out, exceptions included. Otherwise the screen code would go on with a view
  // measured in map units, and the balloons could stay off.
  const ScopeExit restore([this] {
    SetView();
    BalloonData::ENABLE = true;
  });
  // Remarks would stay sharp over a map out of focus.
  BalloonData::ENABLE = !blur_;

  Map& map = GetMap();
  map.SetDrawArea(VIEW_X, VIEW_Y, VIEW_W, VIEW_H, camX_ - VIEW_X, camY_ - VIEW_Y, scale_);
  offscreen.SetVisibleArea({VIEW_X, VIEW_Y, VIEW_W + 1, VIEW_H + 1});
  offscreen.SetStaticsTransform(GetViewOffsetX(), GetViewOffsetY(), 0, 1, 1);
  // The transform is set beforehand. Without a reset the ground rendered earlier is kept and
  // shifted, which spares redrawing it as the camera moves.
  if (resetOffscreen_) offscreen.RenderStatics();

  // Without this, the records of the previous frame would be sorted and drawn again.
  App().ClearZSortObjects();
  DrawMainMap(g, map, GetCursorChip(), GetViewOffsetX(), GetViewOffsetY());
  snows_->Draw(g);
  return true;
}

// The marks follow the scene so that buildings and trees do not hide them, and the cursor layer
// closes the sequence.
void GameForm::DrawMainMap(Graphics& g, Map& map, Ptr<MapChip> curChip, int ofsX, int ofsY) {
  const Point offset{ofsX, ofsY};
  const int records = DrawScene(g, *this, map, curChip, offset);

  DrawHarvestMarkers(g, *this, map, offset);
  DrawTroubleMarkers(g, *this, map, offset);
  App().DrawMainAreaEffect(g, ofsX, ofsY);
  Resort().DrawFallDownEffect(g, ofsX, ofsY);
  DrawLandWork(g, *this, map, offset);
  DrawLiftOverhead(g, *this, map, offset);
  map.DrawBackScoreEffect(g, ofsX, ofsY);

  // In this state editLift_ must be set, as it is dereferenced without a check.
  if (state_ == STATE_BUILD_LIFT) DrawPlannedLift(g, *editLift_, offset, records);
  DrawCursorLayer(g, map, curChip, ofsX, ofsY);
}

}  // namespace game
