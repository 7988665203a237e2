/*
 * Draws the build menu from the tabs and the scroll list that its process keeps. DrawBuild2 picks
 * a layout, moves the origin to the window's corner and draws the tabs, the grid and the info bar
 * relative to it; the spot balloon goes back to the view's own origin. Drawing has effects beyond
 * the picture: it registers the touch areas of the tabs, the cells and the scrolling, and marks
 * the rows it shows as listed.
 */
#include "framework/graphics/matrix.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/people/balloon_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/map.h"
#include "game/menus/build_menu/build_menu.h"
#include "game/menus/build_menu/lock_reasons.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/screens/map/map_form_base.h"
#include "game/state/player.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// Cells are 2 pixels lower than ROW_PITCH, which leaves a gap between rows. Across, the last
// column just fits the list: 1 + 101 + 90 = 192 with two columns, 1 + 2 * 95 + 90 = 281 with
// three.
constexpr Size CELL{90, 62};
constexpr int TAB_PITCH = 50;
constexpr int INFO_BAR_WIDTH = 198;
constexpr int DIGIT_WIDTH = 8;
constexpr Point TAB_WARNING_AT{33, -5};

struct Layout {
  Size window;
  // How far the window is lifted above the centre of the view.
  int raise;
  Rect list;
  int scrollBarX;
  // From the left edge of one cell to that of the next.
  int columnPitch;
};

Layout LayoutOf(const BuildMenuState& state) {
  if (!state.upright || BuildTab::Columns() == 3)
    return {{299, 164}, MapFormBase::VIEW_Y / 2, {5, 29, 281, 128}, 289, 95};

  // Three rows give a list 192 high in a window of 219, two rows 128 in 155. The wide layout above
  // has a fixed 128, also two rows.
  const int listHeight = BuildTab::ROW_PITCH * (BuildTab::IsViewShort() ? 2 : 3);
  return {{224, listHeight + 27}, SubForm::WINDOW_OFFSET_Y, {12, 26, 192, listHeight}, 209, 101};
}

void DrawTab(SubForm& menu, Graphics& g, const BuildTab& tab, int x) {
  const ResourceManager& windows = *App().resWindow_;
  const bool isShown = tab.tab_ == menu.tab_;

  windows.DrawSeb(g, x, 2, RESWINDOW_SEB_TAB, isShown ? 1 : 0);
  if (tab.IsNew()) menu.DrawNewMark(g, x, -3, true);

  const FontScope font(g, 11);
  g.SetColor(isShown ? COLOR_FONT_BLACK : COLOR_FONT_WHITE);
  DrawFitted(g, tab.GetName(), x + 22, 13, 42, ANCHOR_MIDPOINT);

  // Like the new mark, the warning hangs from the tab's top corner, clear of its name.
  if (tab.tab_ == ChipModel::TAB_DEFAULT && Resort().IsBuildWarning())
    windows.DrawSeb(g, x + TAB_WARNING_AT.x, TAB_WARNING_AT.y, RESWINDOW_SEB_WARNING);
  // One pixel narrower than the pitch, so that neighbouring tabs do not overlap. The tab number is
  // packed into the value's low bits, which VALUE_TAB has to leave clear.
  GameView::AddTouch(g, GameView::ID_ENTER_TAB, x - 2, 2, TAB_PITCH - 1, 24,
                     GameView::VALUE_TAB | tab.tab_);
}

void Darken(Graphics& g, int x, int y) {
  Lib::FillAlphaForced(g, Graphics::BLACK, x + 1, y + 1, CELL.width - 2, CELL.height - 2);
}

// Guests who would use the facility if there were one more.
int WaitingGuests(const ChipModel& model) {
  if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_BEDROOM})) return Resort().GetRoomWaitNum();
  return model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_LOCKER}) ? Resort().GetLockerWaitNum() : 0;
}

void DrawFacilityCell(SubForm& menu, Graphics& g, const ChipModel& model, int x, int y,
                      bool selected) {
  model.DrawCenter(g, x, y, CELL.width, CELL.height);
  // Darkened after the picture but before the marks and the count, which stay bright on top.
  if (model.GetNoBuildReason() != ChipModel::BUILD_OK) Darken(g, x, y);

  // The selected cell has a thicker frame.
  const int foot = y + (selected ? 46 : 49);
  // Waiting guests take the place of both the new mark and the type icon.
  if (const int waiting = WaitingGuests(model); waiting > 0) {
    App().resWindow_->DrawSeb(g, x + 3, y + 4, RESWINDOW_SEB_WARNING);
    Player::DrawWaitInfo(g, waiting, x + 24, foot - 1);
  } else {
    if (model.HasNewMark()) menu.DrawNewMark(g, x + 2, y + 2, true);
    model.DrawBuildTypeIcon(g, x + 3, foot);
  }

  // In these digits the colon is a times sign.
  if (model.IsBuiltFromStock())
    App().DrawNumImage(g, RESCOM_SEB_NUM_4_0, fmt::format(":{}", model.GetNum()), x + 85, y + 5, 0,
                       ANCHOR_RIGHT);
}

void DrawLiftCell(SubForm& menu, Graphics& g, const LiftModel& model, int x, int y) {
  model.Draw(g, x + 2, y + 2);
  if (!CanBuildLift(model)) Darken(g, x, y);
  if (model.HasNewMark()) menu.DrawNewMark(g, x + 2, y + 2, true);
}

void DrawToolCell(Graphics& g, int tool, int x, int y) {
  if (tool == TOOL_REPLACE) {
    App().resCom_->DrawSeb(g, x + 8, y + 4, RESCOM_SEB_BUILD_MOVE);
    return;
  }
  const int picture = tool == TOOL_DEVELOP ? RESGAME_SEB_BUILD_DEVELOP : RESGAME_SEB_BUILD_REMOVE;
  const Point centred{x + (CELL.width - Map::CHIP_W) / 2, y + (CELL.height - Map::CHIP_H) / 2};
  App().resGame_->DrawSeb(g, centred.x, centred.y, picture);
}

void DrawCell(SubForm& menu, Graphics& g, int index, int x, int y) {
  ScrollList& list = *menu.scrollList_;
  const bool selected = index == list.select_;
  {
    // The inner block ends the half scale before the contents are drawn at full size.
    const MatrixScope half(g, Matrix::Scale(0.5f));
    App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_BUILD_CELL, selected ? 1 : 0);
  }
  // The list would move a selection beyond its end back onto the last entry, and choose that.
  if (list.list_.HasIndex(index)) {
    list.AddTouchSlipClick(g, x, y, CELL.width, CELL.height, GameView::VALUE_SCROLL_SELECT | index,
                           true);
  }

  // Keeps the contents off the frame: 82 by 54 pixels remain in the selected cell, 88 by 60 in the
  // others.
  const int frame = selected ? 4 : 1;
  const ClipRectScope clip(g, x + frame, y + frame, CELL.width - 2 * frame,
                           CELL.height - 2 * frame);
  // An empty cell matches none of the cases below and shows only its frame.
  const ListItem entry = list.GetSelectItem(index);
  // Done here so that a row counts as listed once its cell is drawn, not merely because its tab
  // exists.
  if (const Ptr<BaseData> row = entry.As<BaseData>()) row->SetListed();
  if (const Ptr<ChipModel> model = entry.As<ChipModel>())
    DrawFacilityCell(menu, g, *model, x, y, selected);
  if (const Ptr<LiftModel> lift = entry.As<LiftModel>()) DrawLiftCell(menu, g, *lift, x, y);
  if (const Ptr<const int> tool = entry.Value<int>()) DrawToolCell(g, *tool, x, y);
}

void DrawGrid(SubForm& menu, Graphics& g, const Layout& layout) {
  ScrollList& list = *menu.scrollList_;
  const Rect& area = layout.list;
  // One row more than fits, for while it scrolls.
  const int drawnCells = list.showMax_ + list.div_;

  list.AddTouchSlipScroll(g, area.x, area.y, area.width, area.height, list.STEP_Y,
                          list.list_.Length(), drawnCells, list.div_);
  // Drawn before the clip is set, since the bar lies to the right of the list area.
  list.DrawScrollBar(g, layout.scrollBarX, area.y, area.height, true, false);

  const ClipScope clip(g, area.x, area.y, area.width, area.height);
  for (int index = list.scrollValue_; index < list.scrollValue_ + drawnCells; index++) {
    // Index 5 in three columns is column 2 of row 1, so x is 190 pixels past the first column.
    const int x = area.x + 1 + index % list.div_ * layout.columnPitch;
    const int y = area.y + 1 + index / list.div_ * list.STEP_Y - ToInt(list.camY_);
    DrawCell(menu, g, index, x, y);
  }
}

// What the bar under the grid says about an entry.
struct Info {
  std::string title = {};
  // Negative for no icon.
  int icon = -1;
  // Without a cost no price is drawn, and the title gets its room.
  std::optional<int> cost = {};
  std::string text = {};
  bool centered = false;
};

// A lift's title takes turns with how many lines are left or, with none left, with what brings the
// next; a locked facility's, with what brings it.
Info InfoOf(const ListItem& entry, int frame) {
  constexpr int TITLE_TURN = 40;
  // Frames 0 to 39 show the reason or the lines left, 40 to 79 the name, and so on in turn.
  const bool showsName = frame / TITLE_TURN % 2 == 1;

  if (const Ptr<ChipModel> model = entry.As<ChipModel>()) {
    // Empty during the name's turn and also when there is nothing to tell; both fall through to
    // the name and price.
    const std::string reason = showsName ? "" : FacilityLockReason(*model);
    if (!reason.empty()) return {reason, model->buildSubType_, {}, model->explain_};
    return {model->name_, model->buildSubType_, model->buildCost_, model->explain_};
  }
  if (const Ptr<LiftModel> lift = entry.As<LiftModel>()) {
    if (showsName) return {lift->name_, ChipModel::BUILD_MOVE, lift->buildCost_, lift->explain_};
    const std::string reason = LiftLockReason();
    // The reason is also empty when no lines are left and nothing is known to bring one; the count
    // then reads 0.
    return {reason.empty() ? LT("滑雪场整体还有 <0>个", Resort().GetBuildLiftNum()) : reason,
            ChipModel::BUILD_MOVE,
            {},
            lift->explain_};
  }

  const Ptr<const int> tool = entry.Value<int>();
  // The selection can rest on an empty cell, which leaves the bar blank.
  if (!tool) return {};
  if (*tool == TOOL_DEVELOP)
    return {"开拓", STATE_ICON_DEVELOP, {}, "开拓滑雪场，获得<co=20,20,255>资源</co>", true};
  return {.text = *tool == TOOL_REPLACE ? "更换设施" : "撤走设施", .centered = true};
}

// A price that the player cannot pay is negative, with a bobbing balloon over it.
void DrawCost(const SubForm& menu, Graphics& g, int cost, int right, int y) {
  const int width = DIGIT_WIDTH * Lib::GetNumWidth(cost);
  const bool isShort = Resort().GetMoney() < cost;
  if (isShort) {
    // It captures nothing, so it can safely be called after this function has returned.
    const auto balloon = [](Graphics& target, float x, float tipY) {
      BalloonData::DrawFukidashi(target, BalloonData::ID_HUSOKU, x, tipY, true);
    };
    // The tip points at the middle of the number including its minus sign: a width of 40 puts it
    // 24 left of `right`. It shifts by one pixel every 12 counts.
    const Point tip{right - (width + DIGIT_WIDTH) / 2, y + menu.loopCounter_ / 12 % 2};
    SubForm::view_->AddDelayPaintBuffer(g, balloon, tip.x, tip.y);
  }

  App().resCom_->DrawSeb(g, right - 26 - width, y + 3, RESCOM_SEB_MONEY_ICON);
  Lib::DrawCommaNum(g, isShort ? -cost : cost, right, y + 3, ANCHOR_RIGHT, Lib::NO, Lib::YES,
                    Lib::NO);
}

void DrawBuildInfoBar(const SubForm& menu, Graphics& g, const ListItem& entry, int x, int y) {
  Lib::DrawRepeatBox(g, *App().resWindow_, RESWINDOW_SEB_BUILD_INFO_BAR, x, y, INFO_BAR_WIDTH, -1,
                     0.5f);

  const Info info = InfoOf(entry, menu.loopCounter_);
  if (info.icon >= 0) App().DrawStateIcon(g, x + 14, y + 3, info.icon);
  if (info.cost) DrawCost(menu, g, *info.cost, x + 178, y + 2);

  const FontScope font(g, 10);
  g.SetColor(COLOR_FONT_BLACK);
  // With a price, the title ends 2 pixels short of the money icon: it may reach x + 150 less the
  // digits' width, and the icon starts at x + 152 less the same.
  DrawFitted(g, info.title, x + 31, y + 5,
             info.cost ? 119 - DIGIT_WIDTH * Lib::GetNumWidth(*info.cost) : 153);
  if (info.centered) {
    const int middle = x + INFO_BAR_WIDTH / 2;
    // With no title above it, the text moves up to the middle of the bar.
    DrawFitted(g, info.text, middle, y + (info.title.empty() ? 18 : 25), 174, ANCHOR_MIDPOINT);
  } else {
    DrawFitted(g, info.text, x + 14, y + 20, 174);
  }
}

// Beside the soft key that opens the spot dictionary. Where it covers the bar, it soon goes.
void DrawSpotBalloon(const SubForm& menu, Graphics& g) {
  const GameView& view = *SubForm::view_;
  // In a view this low the balloon shows only for the first 40 counts of the menu.
  const bool isInTheWay = view.GetGameHeight() - MapFormBase::VIEW_Y < 296;
  const auto active =
      std::ranges::count_if(App().spotList_, [](const auto& spot) { return spot->active_; });
  if (active == 0 || (isInTheWay && menu.loopCounter_ >= 40)) return;

  // Undoes the window's origin, as the balloon is placed by the height of the whole view.
  const OriginScope origin(g, 0, 0);
  const FontScope font(g, 9);
  g.SetColor(20, 20, 255);
  BalloonData::DrawFukidashi(g, LT("<0>种发生", active), 35,
                             view.GetGameHeight() - view.GetSideSoftHeight(), true);
}

}  // namespace

void DrawBuild2(SubForm& menu, Graphics& g) {
  const BuildMenuState& state = menu.State<BuildMenuState>();
  const Layout layout = LayoutOf(state);
  const auto [width, height] = layout.window;

  Lib::SetCenterOrigin(g, width, height);
  g.SetOrigin(g.GetOriginX(), g.GetOriginY() - layout.raise);
  Lib::DrawRepeatBox(g, *App().resWindow_, RESWINDOW_SEB_PANEL, -2, -1, width + 2, height + 1,
                     0.5f);

  // Four tabs at a pitch of 50 take 199 pixels, centred in the window: in one 224 wide they start
  // at 12, 62, 112 and 162.
  for (const BuildTab& tab : state.tabs)
    DrawTab(menu, g, tab, (width - 199) / 2 + TAB_PITCH * tab.tab_);
  DrawGrid(menu, g, layout);
  // The bar hangs 4 pixels below the window, outside its height.
  DrawBuildInfoBar(menu, g, menu.scrollList_->GetSelectItem(), (width - INFO_BAR_WIDTH) / 2,
                   height + 4);
  DrawSpotBalloon(menu, g);
}

}  // namespace game
