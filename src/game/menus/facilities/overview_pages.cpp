// The first page of a facility: its picture, its figures and what it is for.

#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/ids/flag_ids.h"
#include "game/ids/interface/com.h"
#include "game/map/buildings/building.h"
#include "game/map/map.h"
#include "game/menus/facilities/facility_pages.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int LABEL_X = 100;  // from the box's left
constexpr int ICON_WIDTH = 16;

// Column 1 of the rating's row in MANAGE_LIST, used as the label beside its icon or picture.
const char* ShortName(ManageIcon rating) {
  return AppData::MANAGE_LIST[rating][1];
}

void DrawLabel(Graphics& g, const std::string& label, int x, int y, int room = 40) {
  DrawCaption(g, label, x, y, {.room = room, .color = COLOR_FONT_BLUE});
}

// The common ground of both pages, drawn first because the rows go on top of it. The picture
// follows the page's box, but the frame for the figures has a fixed place on the screen.
void DrawPictureAndBoard(Graphics& g, const FacilityPage& page) {
  page.model.DrawThumbnail(g, page.box.x + 4, page.box.y + 4, 0, 0, 0);
  AppData::DrawBox(g, 108, 54, 104, 49);
  DrawExplanationBoard(g, 122, page.model.explain_);
}

void DrawFeeRow(Graphics& g, const FacilityPage& page, int y) {
  const Rect& box = page.box;
  App().resCom_->DrawSeb(g, box.x + LABEL_X, y, RESCOM_SEB_MONEY_ICON);
  DrawLabel(g, "费用", box.x + LABEL_X + ICON_WIDTH, y, 26);

  const bool hasMenu = !page.model.foodList_.empty();
  // With a menu the price ends 12 units further left, which makes room for the mark drawn at 13
  // from the box's right edge.
  DrawPrice(g, page.building.GetDefVisitFee(), box.Right() - (hasMenu ? 16 : 4), y);
  if (hasMenu) App().resCom_->DrawSeb(g, box.Right() - 13, y + 2, RESCOM_SEB_FEE_EXTRA);
}

void DrawRatingRow(Graphics& g, const Rect& box, int y, ManageIcon rating, int value) {
  App().DrawManageIcon(g, box.x + LABEL_X, y - 2, rating);
  DrawLabel(g, ShortName(rating), box.x + LABEL_X + ICON_WIDTH, y, 54);
  DrawFigure(g, RESCOM_SEB_NUM_GREEN, value, box.Right() - 4, y);
}

void DrawBonusRow(Graphics& g, const FacilityPage& page, int y) {
  DrawLabel(g, "奖励", page.box.x + LABEL_X, y);
  Lib::DrawMoney(g, page.building.GetVisitFeeBonus(), page.box.Right() - 4, y, ANCHOR_RIGHT,
                 Lib::YES);
}

void DrawPictureRating(Graphics& g, ManageIcon rating, int value) {
  FontScope font(g, 10);
  DrawPictureLabel(g, ShortName(rating), 70, 96);
  DrawFigure(g, RESCOM_SEB_NUM_GREEN, value, 152, 96);
}

}  // namespace

void DrawModelView(Graphics& g, const ChipModel& model) {
  model.DrawThumbnail(g, 66, 47, 0, 0, 0);
  // At most one rating is shown, and a piste building with a mood above 0 takes the first case. A
  // model that fits neither case gets only its picture and explanation. The figures come from the
  // model, as there is no building here to ask.
  if (model.type_ == ChipModel::TYPE_PISTE_BUILD && model.pisteMood_ > 0) {
    DrawPictureRating(g, MANAGE_ICON_MOOD, model.pisteMood_);
  } else if (model.IsHotelBuild({ChipModel::HOTEL_BUILD_TYPE_ENVIRONMENT})) {
    DrawPictureRating(g, MANAGE_ICON_CHARM, model.GetEnvironment());
  }
  DrawExplanationBoard(g, 120, model.explain_);
}

void DrawOverviewPage(Graphics& g, const FacilityPage& page) {
  const Rect& box = page.box;
  DrawPictureAndBoard(g, page);
  // The bonus level appears only once this event flag is set.
  if (Resort().CheckEventFlag(FLAG_OPEN_SHOP_UPDATE))
    page.model.DrawBonusLv(g, box.x + 8, box.y + 71, 45);

  DrawFeeRow(g, page, box.y + 5);
  DrawRatingRow(g, box, box.y + 21, MANAGE_ICON_POPULAR, page.building.GetPopular());
  // Asks the building and not its model, so the page shows the figure of this one facility, unlike
  // DrawModelView.
  DrawRatingRow(g, box, box.y + 37, MANAGE_ICON_CHARM, page.building.GetEnvironment());
  DrawBonusRow(g, page, box.y + 53);
  DrawLabel(g, "最受欢迎", box.x + LABEL_X, box.y + 71, 48);
  DrawCaption(g, page.building.GetMostPopular(), box.Right() - 4, box.y + 71, {50, ANCHOR_RIGHT});
}

void DrawTicketPage(Graphics& g, const FacilityPage& page) {
  DrawPictureAndBoard(g, page);
  DrawFeeRow(g, page, page.box.y + 5);
  // The mood belongs to the map on which the building stands, so the building must have a parent
  // cell when this page is drawn.
  DrawRatingRow(g, page.box, page.box.y + 25, MANAGE_ICON_MOOD, page.building.parent_->map_->mood_);
  DrawBonusRow(g, page, page.box.y + 49);
}

}  // namespace game
