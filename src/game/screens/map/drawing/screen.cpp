// The map screen from back to front: top bar, map, panels, command bar and fade.

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/io/property.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/map/map.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/input/view_edges.h"
#include "game/screens/map/palette/build_command.h"
#include "game/state/player.h"
#include "game/ui/game_pad.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Frames after the digits of the date and clock digit sets.
constexpr int YEAR_MARK = 10;
// A frame of the same digit set as YEAR_MARK, whereas COLON belongs to the clock's set and may
// therefore share the number 10.
constexpr int MONTH_MARK = 11;
constexpr int COLON = 10;

// Serves both as the size of the weather window and as the distance the icons roll, which have to
// agree.
constexpr int WEATHER_ICON_SIZE = 22;
constexpr int DRAG_HINT_FRAMES = 20;  // at full strength, and then fading

// A drag that began on the map goes on wherever the finger is.
void RegisterMapTouch(Graphics& g) {
  // The area is registered anew on each draw, so it can change in mid-drag: from -1000 to 1000 on
  // both axes while a drag is held, and the map view alone when none is.
  if (GameView::GetInstance().CheckFirstTouch(GameView::ID_CAMERA)) {
    constexpr int ANYWHERE = TouchOption::FLAG_TOP_PRIORITY | TouchOption::FLAG_CANCEL_SCREEN_LIMIT;
    GameView::AddTouch(g, GameView::ID_CAMERA, -1000, -1000, 2000, 2000, 0,
                       TouchOption::Drag(1, 1, ANYWHERE));
  } else {
    GameView::AddTouch(g, GameView::ID_CAMERA, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W,
                       GameForm::VIEW_H, 0, TouchOption::Drag(1, 1));
  }
}

// Each half of the top bar switches between the map and the mini map.
void DrawMapButtons(Graphics& g, GameForm& screen) {
  // The left half answers to KEYID_2 and the right half to KEYID_1.
  constexpr FixedArray KEYS{Keys::KEYID_2, Keys::KEYID_1};
  const int half = GameForm::VIEW_W / 2;

  for (int button = 0; button < KEYS.Length(); button++) {
    const int left = GameForm::VIEW_X + button * half;
    GameView::AddTouch(g, GameView::ID_EXT_BUTTON, left, 0, half, GameForm::VIEW_Y, KEYS[button]);
    // A quarter of the width is the middle of a half. With VIEW_X at 0 and a width of 240 the
    // buttons are drawn at 25 and 145, while the touch areas cover the whole halves.
    screen.DrawMapChangeButton(g, left + GameForm::VIEW_W / 4 - 35, 2, button, KEYS[button],
                               screen.state_ == GameForm::STATE_MAIN,
                               screen.showAllMapButtonFrame_);
  }
}

// Land has its buttons under its balloon, and the placing modes draw their own.
bool HasBottomCommandBar(const GameForm& screen) {
  const Ptr<BuildCommand> bar = screen.buildCommand_;
  if (!bar) return false;
  // With a cell selected, the bar shows unless that cell holds an obstacle. Without one, it shows
  // only if the command is about a person.
  return bar->GetChip() ? !bar->GetChip()->develop_
                        : std::holds_alternative<Shared<HumanBase>>(bar->obj_);
}

// At the start of each hour the icon rolls up to the coming weather.
void DrawWeather(Graphics& g) {
  const Player& resort = Resort();
  const ResourceManager& sprites = *App().resCom_;
  const int top = GameForm::VIEW_Y + 4;
  // The roll is over and the current weather stands still. By then weather_ must already hold the
  // new weather, or the old icon would jump back.
  if (resort.weatherFrame_ >= Player::WEATHER_FRAME) {
    sprites.DrawSeb(g, 4, top, RESCOM_SEB_ICON_WEATHER, resort.weather_);
    return;
  }

  // The pair moves up by one icon: at frame 0 the present weather fills the window, and at the end
  // it sits 22 above while the coming one has taken its place.
  const int y =
      top + Graph::Easing(0, -WEATHER_ICON_SIZE, Player::WEATHER_FRAME, resort.weatherFrame_, 80);
  // Cuts off the parts of both icons that are outside the window during the roll.
  const ClipScope window(g, 4, top, WEATHER_ICON_SIZE, WEATHER_ICON_SIZE);
  sprites.DrawSeb(g, 4, y, RESCOM_SEB_ICON_WEATHER, resort.weather_);
  sprites.DrawSeb(g, 4, y + WEATHER_ICON_SIZE, RESCOM_SEB_ICON_WEATHER, resort.weatherNext_);
}

// The plate's sprite gives the size of one rectangle, which places the picture, the caption and
// the touch area alike, so a different plate needs no other change.
void DrawShutterButton(Graphics& g, GameForm& screen, Size view) {
  const ResourceManager& sprites = *App().resWindow_;
  const SpriteRecord plate = *sprites.seb[RESWINDOW_SEB_SUB_MENU_TAB]->GetSprite(0, 0);
  const Rect button{(view.width - plate.w) / 2, view.height - plate.h - 12, plate.w, plate.h};

  sprites.DrawSeb(g, button.x, button.y, RESWINDOW_SEB_SUB_MENU_TAB, 1);
  g.SetColor(20, 20, 255);
  g.DrawString(LT("拍摄"), button.Center().x, button.Center().y, ANCHOR_CENTER | ANCHOR_MIDDLE);
  screen.AddTouch(g, button, MyFormBase::Click(0, 0, 1));
}

// Draws back to front, since later parts cover earlier ones. The top bar and the map appear even
// when another form lies over this one.
void DrawLayers(Graphics& g, GameForm& screen, Size view) {
  const bool onTop = App().IsTopForm(&screen);
  screen.UpdateOffscreenTopBar(g);
  // Touch areas are registered for the top form alone, so a covered map does not react through the
  // form above it.
  if (onTop) RegisterMapTouch(g);
  if (onTop && screen.IsMainState()) DrawMapButtons(g, screen);
  screen.DrawMainArea(g);
  // The popup, panels, weather and shutter belong to the top form, so a covered screen ends here.
  if (!onTop) return;

  const bool capturing = screen.state_ == GameForm::STATE_CAPTURE;
  const bool hasCommandBar = HasBottomCommandBar(screen);
  if (!capturing) App().DrawPopup(g, 0, view.height - 28);
  // The info panel moves up by the bar's height when the command bar is there, so that the two do
  // not overlap.
  screen.DrawInfoPanel(g, hasCommandBar ? -BuildCommand::BOTTOM_BAR_HEIGHT : 0);
  if (hasCommandBar) screen.buildCommand_->Draw(g, view.width, view.height - 4);

  DrawWeather(g);
  // Once the picture is taken, the button goes away.
  if (capturing && !screen.captured_) DrawShutterButton(g, screen, view);
}

void DrawFade(Graphics& g, const GameForm& screen, Size view) {
  if (screen.fadeType_ == GameForm::FADE_NONE) return;

  // The black veil grows from 0 to 255 on the way out. On the way in the same progress is turned
  // round, so it starts fully black and clears.
  const int progress = Graph::Easing(0, 255, GameForm::FADE_MAX_FRAME, screen.fadeFrame_, 0);
  const AlphaScope veil(g, screen.fadeType_ == GameForm::FADE_OUT ? progress : 255 - progress);
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, view.width, view.height);
}

void DrawTimings(Graphics& g) {
  AppData& app = App();
  app.DrawNumImage(g, RESCOM_SEB_NUM_MINI, GameForm::proTime_, 10, 60, 0, ANCHOR_LEFT);
  app.DrawNumImage(g, RESCOM_SEB_NUM_MINI, GameForm::drawTime_, 10, 75, 0, ANCHOR_LEFT);

  int y = 90;
  for (const auto& event : Resort().delayEventStock_) {
    // Events with no delay left are passed over before y advances, so the remaining ones are
    // listed without gaps at 90, 105 and so on.
    if (event->delayFrame_ < 1) continue;
    app.DrawNumImage(g, RESCOM_SEB_NUM_MINI_RED, event->delayFrame_, 10, y, 0, ANCHOR_LEFT);
    y += 15;
  }
}

// The layer is read from VIEW_X and VIEW_Y at the given source size and stretched onto the view. A
// source twice the view's size shows twice the ground at half scale.
void DrawLayerImage(Graphics& g, const Offscreen& layer, Size source, bool blur) {
  const auto draw = [&](Point shift) {
    g.DrawScaledImage(layer.GetImage(), GameForm::VIEW_X + shift.x, GameForm::VIEW_Y + shift.y,
                      GameForm::VIEW_W, GameForm::VIEW_H, GameForm::VIEW_X, GameForm::VIEW_Y,
                      source.width, source.height);
  };
  draw({0, 0});
  if (!blur) return;

  // Each copy takes an equal share, so that the five make an even box blur.
  constexpr FixedArray SHIFTS{Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}};
  // The shifted copies reach one pixel beyond the view and would otherwise spill over its edges,
  // onto the top bar for instance.
  const ClipScope view(g, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H);
  for (int copy = 0; copy < SHIFTS.Length(); copy++) {
    // The alphas are 127, 85, 63 and 51. The first copy takes a half, the second a third of the
    // result, then a quarter and a fifth, and since each step thins out the earlier ones, all five
    // end at about a fifth.
    const AlphaScope share(g, 255 / (copy + 2));
    draw(SHIFTS[copy]);
  }
}

// Turns a map point into a screen point, multiplying before dividing to keep precision. At half of
// SCALE_NORMAL, a point 100 units right of the camera lands 50 pixels right of VIEW_X.
Point ToScreen(const GameForm& screen, Point mapPoint) {
  return {GameForm::VIEW_X + (mapPoint.x - screen.camX_) * screen.scale_ / GameForm::SCALE_NORMAL,
          GameForm::VIEW_Y + (mapPoint.y - screen.camY_) * screen.scale_ / GameForm::SCALE_NORMAL};
}

// Needs an open command, which DrawMainArea checks. Building and replacing have their bar at a
// fixed place near the bottom, laying a lift has it under the cursor's cell, and other states show
// information balloons instead.
void DrawCommandOverlays(Graphics& g, const GameForm& screen, Ptr<MapChip> cursor) {
  BuildCommand& bar = *screen.buildCommand_;
  const GameView& view = GameView::GetInstance();
  const ClipScope clip(g, GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H);

  if (screen.state_ == GameForm::STATE_BUILD || screen.state_ == GameForm::STATE_REPLACE) {
    bar.Draw(g, view.GetGameWidth(), view.GetGameHeight() - 6);
  } else if (screen.state_ != GameForm::STATE_BUILD_LIFT) {
    // The balloons are drawn on the screen, not on the map layer, so they get the map offset and
    // the zoom and work out their own places.
    const Point offset{screen.GetViewOffsetX(), screen.GetViewOffsetY()};
    bar.DrawDevelopAreaInfo(g, offset.x, offset.y, screen.scale_);
    bar.DrawHarvestInfo(g, offset.x, offset.y, screen.scale_);
    bar.DrawLobbyInfo(g, offset.x, offset.y, screen.scale_);
    bar.DrawLiftInfo(g, offset.x, offset.y, screen.scale_);
  } else if (cursor) {
    // The buttons follow the cell, but stay clear of the view's edges and of the bar below.
    const Point at = bar.FitCentered(ToScreen(screen, cursor->GetCellCenter()) + Point{0, 60});
    bar.Draw(g, at.x, at.y);
  }
}

void DrawDragArrows(Graphics& g, GameForm& screen, const MapChip& cursor) {
  // Distances in screen pixels, added after the zoom, so the arrows keep the same spacing round
  // the cell at any scale. The index is also the arrow's frame.
  constexpr FixedArray OFFSETS{Point{60, -30}, Point{60, 30}, Point{-60, 30}, Point{-62, -37}};
  // Drawing itself advances the counter. The first 20 draws give 0 and full strength, the 30th
  // gives 10, and at the 40th the fade reaches its end. Starting a new hint means resetting the
  // counter elsewhere.
  const int faded = std::max(0, ++screen.touchBuildDragFrame_ - DRAG_HINT_FRAMES);
  const AlphaScope fade(g, Graph::Easing(255, 0, DRAG_HINT_FRAMES, faded, 0));

  for (int dir = 0; dir < OFFSETS.Length(); dir++) {
    const Point at = ToScreen(screen, cursor.GetCellCenter()) + OFFSETS[dir];
    App().resGame_->DrawSeb(g, at.x, at.y, RESGAME_SEB_DRAG_ARROW, dir);
  }
}

void DrawEdgeHints(Graphics& g) {
  // Passed as a width or height to keep the strip's own size across the edge, while the other side
  // is stretched along it.
  constexpr int OWN_SIZE = -1;
  // Leaves out the band at the bottom, so the lower hint appears above it.
  const Rect area{GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W,
                  GameForm::VIEW_H - BOTTOM_BAND_HEIGHT};
  const auto drawHint = [&](int side, const Rect& strip, Point arrow) {
    const ResourceManager& sprites = *App().resGame_;
    AppData::DrawSebScale(g, strip.x, strip.y, *sprites.seb[RESGAME_SEB_EDGE_STRIP], side,
                          strip.width, strip.height);
    sprites.DrawSeb(g, arrow.x, arrow.y, RESGAME_SEB_EDGE_ARROW, side);
  };

  // The sides are tested one by one, so a finger in a corner lights two of them.
  const Sides edges = GetTouchedEdges();
  const Point middle = area.Center();
  if (edges.up) drawHint(grid::UP, {area.x, area.y, area.width, OWN_SIZE}, {middle.x, area.y});
  if (edges.right) {
    drawHint(grid::RIGHT, {area.Right(), area.y, OWN_SIZE, area.height}, {area.Right(), middle.y});
  }
  if (edges.down) {
    drawHint(grid::DOWN, {area.x, area.Bottom(), area.width, OWN_SIZE}, {middle.x, area.Bottom()});
  }
  if (edges.left) drawHint(grid::LEFT, {area.x, area.y, OWN_SIZE, area.height}, {area.x, middle.y});
}

}  // namespace

void GameForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // Taken after the base class has drawn, so drawTime_ leaves that part out.
  const int64_t start = JSystem::CurrentTimeMillis();
  const Size view{view_->GetGameWidth(), view_->GetGameHeight()};
  // The helpers below read the shared VIEW_X, VIEW_Y, VIEW_W and VIEW_H, so these have to describe
  // the screen before anything is drawn.
  SetView();

  try {
    // Turns the balloons back on even if drawing throws, so a failed frame cannot leave them off.
    const ScopeExit enableBalloons([] { BalloonData::ENABLE = true; });
    DrawLayers(g, *this, view);
  } catch (const std::exception&) {
    // Notes errLine_ when printing is on, then passes the exception on unchanged; nothing is
    // swallowed here.
    if (Config::PRINT) Lib::Log(fmt::format("errLine={}", errLine_));
    throw;
  }

  // Comes after the layers so that the veil darkens bars and panels along with the map.
  DrawFade(g, *this, view);
  drawTime_ = JSystem::CurrentTimeMillis() - start;
  if (Config::DEBUG && pad_ && !pad_->hide_) DrawTimings(g);
}

// Numbers are anchored at their right end with the mark just after it: the year ends at 44 and its
// mark stands at 46, so a change in the number of digits does not move the marks.
void GameForm::UpdateOffscreenTopBar(Graphics& g) {
  AppData& app = App();
  const ResourceManager& marks = *app.resCom_;
  const int width = view_->GetGameWidth();
  Lib::DrawWide(g, *app.resGame_, RESGAME_SEB_UPINFOBAR, 0, 0, width);

  marks.DrawSeb(g, 2, 4, RESCOM_SEB_SEASON, AppData::GetSeason());
  app.DrawNumImage(g, RESCOM_SEB_NUM_YEAR, AppData::GetYear(), 44, 5, 0, ANCHOR_RIGHT);
  marks.DrawSeb(g, 46, 7, RESCOM_SEB_NUM_YEAR, YEAR_MARK);
  app.DrawNumImage(g, RESCOM_SEB_NUM_YEAR, AppData::GetMonth(), 78, 5, 0, ANCHOR_RIGHT);
  marks.DrawSeb(g, 80, 7, RESCOM_SEB_NUM_YEAR, MONTH_MARK);

  // The clock moves in steps of ten minutes: at 25 minutes past the hour this gives 2, and the
  // fixed zero added below makes it 20.
  const int tensOfMinutes = app.save_->ints[SAVEI_SEC] % TIME_HOUR / (10 * TIME_MINUTE);
  // Clear of the month's mark, which is widest in Chinese, even at two-digit hours.
  app.DrawNumImage(g, RESCOM_SEB_NUM_TIME, AppData::GetHour(), 109, 8, -1, ANCHOR_RIGHT);
  marks.DrawSeb(g, 110, 9, RESCOM_SEB_NUM_TIME, COLON);
  app.DrawNumImage(g, RESCOM_SEB_NUM_TIME, fmt::format("{}0", tensOfMinutes), 130, 8, -1,
                   ANCHOR_RIGHT);

  // A debt is written in red. The amount is anchored at the right, so it grows leftwards towards
  // the clock.
  const int64_t money = Resort().GetMoney();
  g.SetColor(money < 0 ? Graphics::RED : COLOR_FONT_BLACK);
  g.DrawString(YEN(money), width - 7, 7, ANCHOR_RIGHT);
}

void GameForm::DrawMainArea(Graphics& g) {
  if (state_ == STATE_MINI_MAP) {
    // The mini map layer has the screen's own scale, so source and target are the same size. The
    // return below keeps the map's cursor, commands and bottom panel off it.
    DrawLayerImage(g, *miniOffScreen_, {VIEW_W, VIEW_H}, blur_);
    DrawMiniMapInfoBar(g);
    return;
  }

  // Here the source is measured in map units and stretched to the view, which is what produces the
  // zoom.
  DrawLayerImage(g, *offScreen_, {GetGameWidth(), GetGameHeight()}, blur_);
  // The state is tested first, because the build model is dereferenced straight after.
  if (state_ == STATE_BUILD && !GetBuildModel()->buildCostHarvest_.empty()) {
    App().DrawHarvestCostBar(g, view_->GetGameWidth(), VIEW_Y, GetBuildModel()->buildCostHarvest_,
                             buildFrame_);
  }

  const Ptr<MapChip> cursor = GetCursorChip();
  if (buildCommand_) DrawCommandOverlays(g, *this, cursor);
  if (IsDraggingPlacement()) {
    // The arrows need a cell to stand round, but the edge hints appear during a drag even when the
    // cursor is on none.
    if (cursor) DrawDragArrows(g, *this, *cursor);
    DrawEdgeHints(g);
  }
  // Left out in capture mode, so the panel does not end up over the scene being photographed.
  if (App().IsTopForm(this) && state_ != STATE_CAPTURE) DrawBottomPanel(g, cursor);
}

}  // namespace game
