// The look of each kind of thing in a list.
#include "framework/graphics/matrix.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/body.h"
#include "game/map/buildings/building.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

// DrawListBox() uses this in place of LIST_ROW.height, so the highlight, cursor and separator fit
// the shorter row.
constexpr int BUILDING_ROW_HEIGHT = 16;

// Draws the contents of one row, relative to its top left corner.
class RowPainter {
 public:
  // Keeps references to the menu and Graphics, so a painter is meant to be used at once, as
  // DrawListBox() does. The Paint overloads give positions relative to x and y, and the small
  // helpers below add the offset.
  RowPainter(SubForm& menu, Graphics& g, int x, int y, bool marked)
      : menu_(menu), g_(g), x_(x), y_(y), marked_(marked) {}

  void Paint(const Invention& project) {
    project.DrawBox(g_, x_ + 5, y_ + 1);
    // The row's selection must be marked, and the project must be ready to start but not yet
    // running. The mark goes through the delayed paint buffer, not straight onto the row.
    if (marked_ && !project.IsExe() && project.CheckExe()) RaiseRowCreateMark(g_, x_, y_);
    NewMark(project, 36);
    // A running project's name moves up to make way for the gauge at 18. When the rank is too low,
    // the name's room shrinks from 152 to 112, so it ends at 156 and leaves space for the rank
    // text.
    Name(project.name_, 44, project.IsExe() ? 4 : 10, project.CheckRank() ? 152 : 112);

    if (project.IsExe()) {
      Lib::DrawMater(g_, RESCOM_SEB_RESEARCH_GAUGE, x_ + 44, y_ + 18, project.GetExeRatio());
    } else if (!project.CheckRank()) {
      const FontScope font(g_, 8);
      Text(project.GetRankText(), 191, 15, ANCHOR_RIGHT | ANCHOR_MIDDLE);
    }
  }

  void Paint(const Advert& advert) {
    advert.Draw(g_, x_ + 5, y_ + 1);
    NewMark(advert, 36);
    // The name moves right to clear a new mark, and its room shrinks to match: 60 + 80 and 42 + 98
    // both end at 140.
    const int nameX = advert.HasNewMark() ? 60 : 42;
    Name(advert.name_, nameX, 3, 140 - nameX);

    const FontScope font(g_, 10);
    Text("/效果UP", 179, 4, ANCHOR_RIGHT);
    {
      const MatrixScope half(g_, Matrix::Scale(0.5f));
      Common(RESCOM_SEB_ICON_WEATHER_DEFORMED, 183, 2, advert.weather_);
    }
    // Having exactly the cost is enough, so the price stays black then.
    const int color = Resort().GetMoney() < advert.cost_ ? Graphics::RED : COLOR_FONT_BLACK;
    Text("费用", 104, 18, ANCHOR_DEFAULT, color);
    Text(Lib::CommaMoney(advert.cost_), 194, 18, ANCHOR_RIGHT, color);
  }

  void Paint(const RallyData& rally) {
    // Five steps of difficulty share one frame, so 12 gives frame 2. The cap keeps higher values
    // on the last grade.
    Window(RESWINDOW_SEB_RALLY_GRADE, 11, 6,
           std::min(rally.GetDifficult(), RallyData::DIFFICULT_MAX) / 5);
    NewMark(rally, 1);
    // Moves over to 21 when the new mark already takes the place at 1.
    if (rally.IsRepeatable()) Common(RESCOM_SEB_REPEAT_MARK, rally.HasNewMark() ? 21 : 1, 1);
    Name(rally.name_, 44, 10, 152);
  }

  void Paint(const Customer& kind) {
    Window(RESWINDOW_SEB_GENDER_PLATE, 0, 0, kind.gender_);
    // Compares addresses, so it marks the very customer that the menu holds, not one with equal
    // values.
    if (menu_.type_ == SubForm::TYPR_RACE_ENTRANT && menu_.customer_ == &kind)
      DrawMark(g_, x_ + 149, y_ + 2, "选择中", true);
    kind.DrawBody(g_, x_ + 23, y_ + 27, RESBODY_SEB_PORTRAIT, 0);
    Name(kind.name_, 48, 3, 100);

    // The menu's current page decides what the second line shows; a page without its own case
    // shows the levels.
    switch (menu_.customerPage_) {
      case SubForm::CUSTOMER_PAGE_PARAM: PaintParams(kind); break;
      case SubForm::CUSTOMER_PAGE_SKILL: Name(kind.GetSkillName(), 48, 17, 148); break;
      default: PaintLevels(kind); break;
    }
  }

  void Paint(const Sponsor& sponsor) {
    sponsor.DrawIconChar(g_, x_ + 19, y_ + 28);
    NewMark(sponsor, 36);
    const int nameX = sponsor.HasNewMark() ? 60 : 42;
    Name(sponsor.name_, nameX, 3, 196 - nameX);

    // Without a contract the second line keeps just the charm icon and the gauge.
    if (sponsor.IsContract()) {
      Window(RESWINDOW_SEB_INV_SUBHEAD_S, 19, 16);
      const FontScope font(g_, 10);
      Text("约", 24, 17, ANCHOR_DEFAULT, Graphics::WHITE);
      Text(LT("剩余 <0>", sponsor.GetRemainingPeriod(true)), 131, 19, ANCHOR_RIGHT);
    }
    app_.DrawManageIcon(g_, x_ + 135, y_ + 16, MANAGE_ICON_CHARM);
    sponsor.DrawMater(g_, x_ + 150, y_ + 19);
  }

  void Paint(const Achieve& goal) {
    // This fill covers the whole row, so it has to come before the icon, mark and name.
    if (!goal.IsCleared()) {
      g_.SetColor(200, 200, 200);
      g_.FillRect(x_, y_, LIST_ROW.width, LIST_ROW.height);
    }
    goal.DrawIcon(g_, x_ + 5, y_ + 1);
    if (goal.IsCleared()) Window(RESWINDOW_SEB_MARK, 5, 1);
    NewMark(goal, 36);

    if (goal.IsCleared()) {
      // The name's room ends at 148 here, against 196 for a goal not yet reached, to leave space
      // for the label on the right.
      Name(goal.GetName(), 44, 10, 104);
      Text("已达成", 187, 10, ANCHOR_RIGHT);
    } else {
      Name(goal.GetName(), 44, 10, 152, COLOR_FONT_GRAY);
    }
  }

  void Paint(const Building& building) {
    const ChipModel& model = *building.GetModel();
    // Such a building has no figures to show, so its name may take 190 instead of 88.
    if (!model.IsInterestChip(false)) {
      Name(model.name_, 6, 4, 190);
      return;
    }

    Name(model.name_, 6, 4, 88);
    Number(RESCOM_SEB_NUM_GREEN, building.GetPopular(), 121, 4, ANCHOR_RIGHT);
    Number(RESCOM_SEB_NUM_GREEN, building.GetEnvironment(), 151, 4, ANCHOR_RIGHT);
    Number(RESCOM_SEB_NUM_YELLOW_2, building.GetGuestNum(), 183, 4, ANCHOR_RIGHT);
    Common(RESCOM_SEB_NUM_YELLOW_2, 183, 5, GLYPH_PERSONS);
  }

  // Tries each kind in turn and calls the Paint overload for the type that the item converts to.
  // An item of none of these kinds paints nothing. A new kind of row needs both a Paint overload
  // and a place in the list that DrawListBox() passes.
  template <class... Kinds>
  void PaintAnyOf(const ListItem& item) {
    ((item.As<Kinds>() ? Paint(*item.As<Kinds>()) : void()), ...);
  }

 private:
  void PaintParams(const Customer& kind) {
    Window(RESWINDOW_SEB_BOOST_ICON, 47, 16);
    Number(RESCOM_SEB_NUM_GREEN, kind.GetBoostPoint(nullptr), 61, 18, ANCHOR_LEFT);
    // Columns are 42 apart: parameter 1 has its icon at 112 and its number at 128.
    for (int param = 0; param < Ski::PARAM_END; param++) {
      Customer::DrawParamIcon(g_, param, x_ + 70 + 42 * param, y_ + 16);
      Number(RESCOM_SEB_NUM_BLUE, kind.GetParam(param), 86 + 42 * param, 18, ANCHOR_LEFT);
    }
  }

  void PaintLevels(const Customer& kind) {
    for (int param = 0; param < Ski::PARAM_END; param++) {
      // Columns are 50 apart, and the rest hangs on this left edge: parameter 1 starts at 97, its
      // label at 113, and its number ends at 141.
      const int left = 47 + 50 * param;
      Customer::DrawParamIcon(g_, param, x_ + left, y_ + 16);
      Common(RESCOM_SEB_LV, left + 16, 20);
      if (kind.lvo_[param].IsLvMax()) {
        Common(RESCOM_SEB_LV_MAX, left + 32, 22);
      } else {
        Number(RESCOM_SEB_NUM_SMALL, kind.lvo_[param].lv_, left + 44, 21, ANCHOR_RIGHT);
      }
    }
  }

  // The menu's own DrawNewMark() has the last word on whether the mark shines.
  void NewMark(const BaseData& row, int x) {
    if (row.HasNewMark()) menu_.DrawNewMark(g_, x_ + x, y_ + 1, true);
  }

  // Shrinks to the room that it has.
  void Name(const std::string& text, int x, int y, int room, int color = COLOR_FONT_BLACK) {
    g_.SetColor(color);
    DrawFitted(g_, text, x_ + x, y_ + y, room);
  }

  // Unlike Name(), this doesn't shrink the text. It uses the font that is current, which is why
  // callers open a FontScope first.
  void Text(const std::string& text, int x, int y, int anchor, int color = COLOR_FONT_BLACK) {
    g_.SetColor(color);
    g_.DrawString(text, x_ + x, y_ + y, anchor);
  }

  void Number(int seb, int value, int x, int y, int anchor) {
    app_.DrawNumImage(g_, seb, value, x_ + x, y_ + y, 0, anchor);
  }

  void Common(int seb, int x, int y, int frame = 0) {
    app_.resCom_->DrawSeb(g_, x_ + x, y_ + y, seb, frame);
  }

  void Window(int seb, int x, int y, int frame = 0) {
    app_.resWindow_->DrawSeb(g_, x_ + x, y_ + y, seb, frame);
  }

  AppData& app_ = App();
  SubForm& menu_;
  Graphics& g_;
  const int x_;
  const int y_;
  const bool marked_;
};

}  // namespace

// Paints from back to front: highlight, then the row's contents, then the separator. The highlight
// would hide the contents if it came later.
Size SubForm::DrawListBox(Graphics& g, int x, int y, const ListItem& item, bool select) {
  const Size size{LIST_ROW.width, item.As<Building>() ? BUILDING_ROW_HEIGHT : LIST_ROW.height};

  // An achievement's background tells whether it has been earned.
  if (select && !item.As<Achieve>()) {
    g.SetColor(COLOR_COMMAND_BG);
    g.FillRect(x, y, size.width, size.height);
  }
  if (select) DrawRowCursor(g, x, y, size);
  // Drawing a row is what counts as listing it, whether or not it is selected.
  if (const Ptr<BaseData> row = item.As<BaseData>()) row->SetListed();

  // The menu may have no scroll list, in which case nothing is marked.
  const bool marked = select && scrollList_ && scrollList_->IsSelectMarked();
  RowPainter(*this, g, x, y, marked)
      .PaintAnyOf<Invention, Advert, RallyData, Customer, Sponsor, Achieve, Building>(item);
  DrawRowSeparator(g, x, y, size);
  return size;
}

}  // namespace game
