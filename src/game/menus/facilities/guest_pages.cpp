// Who likes a facility, who has used it, and which neighbours change that.

#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/people/customer.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/map/buildings/build_combo.h"
#include "game/map/buildings/building.h"
#include "game/menus/facilities/facility_pages.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

constexpr Rect CHART_BOX{10, 24, 203, 131};
// The y on which the bars of DrawFunBox stand. They grow upwards from it, by CHART_HEIGHT for a
// value equal to fanMax.
constexpr int CHART_BASE = 137;
constexpr int CHART_HEIGHT = 70;
// The interest chart and the combo board both place a group at AGE_STEP * age + GENDER_STEP *
// gender. Age 2, gender 1 lies 2 * 46 + 21 = 113 to the right of the first group.
constexpr int AGE_STEP = 46;
constexpr int GENDER_STEP = 21;
constexpr Size FACE{30, 22};

struct GenderLook {
  const char* legend;
  int barColor;
  int headColor;
  int digits;
};
// Indexed by gender, so the order here has to match the second index of the age and gender tables.
constexpr FixedArray GENDER_LOOKS{
    GenderLook{"男性客", OpaqueColor(3, 96, 175), OpaqueColor(17, 80, 255), RESCOM_SEB_NUM_BLUE},
    GenderLook{"女性客", OpaqueColor(230, 0, 18), OpaqueColor(255, 2, 2), RESCOM_SEB_NUM_RED}};

// Wraps a combo so that it can sit in one ItemList beside spots. The row keeps its own copy of the
// received combo, and readers tell the two kinds apart by which cast gives a pointer.
struct ComboRow : MenuRow {
  explicit ComboRow(const Building::ReceivedCombo& given) : received(given) {}
  Building::ReceivedCombo received;
};

// Calls visit(age, gender, value).
void ForEachGroup(const Array<Array<int>>& table, const auto& visit) {
  // The bounds come from the table itself, so an empty table or an empty row makes no calls.
  for (int age = 0; age < table.Length(); age++) {
    for (int gender = 0; gender < table[age].Length(); gender++)
      visit(age, gender, table[age][gender]);
  }
}

// Standing on (x, y).
void DrawGroupFigure(Graphics& g, int x, int y, int age, int gender) {
  // The picture index runs through the genders of one age before the next age. With two genders,
  // age 2 and gender 1 give 2 * 2 + 1 = 5.
  Lib::DrawSebUV(g, *App().resWindow_, RESWINDOW_SEB_GRAPH_CHARA, x, y,
                 age * Customer::GENDER_END + gender, AppData::IsWinter() ? 0 : 1);
}

// Fills one cell of the table that DrawGuestTable has laid out. For age 2, gender 1 the origin is
// x = 68, y = 114, so the number goes to x = 187 and the face is clipped from x = 126.
void DrawGuestCount(Graphics& g, const Building& building, int age, int gender) {
  const int x = 68 * gender;
  const int y = 66 + 24 * age;
  const int digits = GENDER_LOOKS[gender].digits;
  DrawFigure(g, digits, building.guestNum_[age][gender], x + 119, y);
  App().resCom_->DrawSeb(g, x + 119, y + 1, digits, GLYPH_PERSONS);

  // The figure stands at y + 21 but the clip ends at y + 12, which cuts off its lower part and
  // leaves the face.
  ClipScope face(g, x + 58, y - 10, FACE.width, FACE.height);
  DrawGroupFigure(g, x + 73, y + 21, age, gender);
}

void DrawGuestTable(Graphics& g, const Building& building) {
  constexpr int COLOR_COLUMN = OpaqueColor(214, 255, 237);
  DrawBoxHeader(g, CHART_BOX, "使用的客人详情");
  for (int gender = 0; gender < Customer::GENDER_END; gender++) {
    FillArea(g, COLOR_COLUMN, {85 + 68 * gender, 62, 52, 90});
    DrawCaption(g, Customer::GENDER_LIST[gender], 112 + 66 * gender, 47,
                {52, ANCHOR_CENTER, GENDER_LOOKS[gender].headColor});
  }
  for (int age = 0; age < building.interest_.Length(); age++) {
    DrawCaption(g, Customer::AGE_LIST[age], 36, 66 + 24 * age, {46, ANCHOR_CENTER});
  }
  ForEachGroup(building.interest_, [&](int age, int gender, int interest) {
    // The filter is the interest and not the count: a group without interest leaves its cell
    // blank, while an interested group with no visits still shows its count.
    if (interest > 0) DrawGuestCount(g, building, age, gender);
  });
}

Size DrawInfluenceRow(Graphics& g, int x, int y, const ListItem& item, bool selected) {
  if (selected) DrawPageRowHighlight(g, x, y);

  // One of the two casts has to succeed, because row is used unchecked when spot is null.
  // ListInfluences keeps to this by adding nothing but spots and ComboRows.
  const Ptr<Spot> spot = item.As<Spot>();
  const Ptr<ComboRow> row = item.As<ComboRow>();
  DrawCaption(g, spot ? spot->name_ : row->received.giver->name_, x + 8, y + 3, {.room = 84});
  DrawCaption(g, spot ? spot->GetExplain() : row->received.combo->name_, x + 193, y + 3,
              {98, ANCHOR_RIGHT});
  return EndPageRow(g, x, y);
}

void DrawComboEffect(Graphics& g, const Rect& board, const BuildCombo& combo) {
  DrawCaption(g, "兴趣的影响", board.x + 4, board.y + 4, {.color = COLOR_FONT_WHITE, .size = 10});
  ForEachGroup(combo.interest_, [&](int age, int gender, int change) {
    // Unchanged groups leave a gap. The others keep their columns, so a position means the same
    // group for any combo.
    if (change == 0) return;

    const int x = board.x + 20 + AGE_STEP * age + GENDER_STEP * gender;
    Lib::DrawSignNum(g, change, x, board.Bottom() - 29, ANCHOR_CENTER,
                     change > 0 ? RESCOM_SEB_NUM_MINI : RESCOM_SEB_NUM_MINI_RED,
                     change > 0 ? SMALL_GLYPH_PLUS : SMALL_GLYPH_MINUS);
    const int faceLeft = x - FACE.width / 2;
    // The figure stands 10 below the board, and the clip stops 2 above the board's lower edge, so
    // only the upper part shows and the frame stays uncovered.
    ClipScope face(g, faceLeft, board.Bottom() - 21, FACE.width, 19);
    DrawGroupFigure(g, x, board.Bottom() + 10, age, gender);
  });
}

void DrawSpotMembers(Graphics& g, const Rect& board, const Spot& spot) {
  FontScope font(g, 9);
  const std::string label = LT("景点内容");
  DrawCaption(g, label, board.x + 4, board.y + 4, {.color = COLOR_FONT_WHITE});

  // The members start right of the label, whose width depends on the translation. Names begin 16
  // after the icon's x, and their room ends 4 before the board does.
  const int x = board.x + g.StringWidth(label) + 4;
  int y = board.y + 8;
  // A member is a pair of model id and number of copies. {5, 2} draws the name of model 5 on two
  // lines, 10 apart.
  for (const Array<int>& member : spot.chips_) {
    const ChipModel& model = *App().chipModelList_[member[0]];
    for (int copy = 0; copy < member[1]; copy++, y += 10) {
      DrawCaption(g, model.name_, x + 16, y + 2,
                  {.room = board.Right() - x - 20, .color = COLOR_FONT_WHITE});
      model.DrawBuildTypeIcon(g, x, y);
    }
  }
}

}  // namespace

void DrawFunBox(Graphics& g, const std::string& title, const Array<Array<int>>& fan, int fanMax) {
  DrawBoxHeader(g, CHART_BOX);
  DrawCaption(g, title, 111, 28, {.anchor = ANCHOR_CENTER});
  App().resWindow_->DrawSeb(g, 18, 67, RESWINDOW_SEB_GRAPH_BG);

  ForEachGroup(fan, [&](int age, int gender, int value) {
    if (value <= 0) return;

    const int x = 41 + AGE_STEP * age + GENDER_STEP * gender;
    // The ratio is used as a percentage of CHART_HEIGHT. A value at half of fanMax gives 50 * 70 /
    // 100 = 35 units.
    const int height = Lib::GetRatio(value, fanMax) * CHART_HEIGHT / 100;
    // Whole-number division can bring a small value down to no height, as 1 * 70 / 100 = 0. The
    // bar is then left out, but the figure still stands on the base line.
    if (height > 0)
      FillArea(g, GENDER_LOOKS[gender].barColor, {x - 7, CHART_BASE - height, 14, height});
    DrawGroupFigure(g, x, CHART_BASE - height, age, gender);
  });

  for (int gender = 0; gender < Customer::GENDER_END; gender++) {
    const int x = 142 + 38 * gender;
    FillArea(g, GENDER_LOOKS[gender].barColor, {x - 6, 145, 3, 3});
    DrawCaption(g, GENDER_LOOKS[gender].legend, x, 141, {.room = 31, .size = 9});
  }
}

void DrawCustomerPage(Graphics& g, const FacilityPage& page) {
  DrawPageScrollBar(g, page);
  DrawCenteredCaption(g, "兴趣越高 客人的满意度提升越大", 157, 11);
  // The page's scroll position picks the view: 0 shows the interest chart, anything else the table
  // of guest counts.
  if (page.list->scrollValue_ != 0) return DrawGuestTable(g, page.building);

  DrawFunBox(g, LT("<0>的兴趣", page.model.name_), page.building.interest_, Building::INTEREST_MAX);
}

// Spots come first, then combos, each in the building's own order. The result can be empty, which
// DrawComboPage answers with a sentence in place of the list.
ItemList ListInfluences(const Building& building) {
  ItemList influences = ToItemList(building.buildSpot_);
  for (const Building::ReceivedCombo& received : building.buildCombo_) {
    influences.push_back(std::make_shared<ComboRow>(received));
  }
  return influences;
}

void DrawComboPage(Graphics& g, const FacilityPage& page) {
  const Rect& box = page.box;
  DrawBoxHeader(g, box, LT("对<0>有影响的设施", page.model.name_));
  if (page.list->list_.empty()) return DrawCenteredCaption(g, "没有会有影响的设施", box.y + 28);

  DrawPageScrollBar(g, page);
  DrawRows(g, *page.list, {box.x + 2, box.y + 17}, {box.x - 20, box.y + 17, box.width + 40, 83},
           RowTouch::SelectOnly, std::bind_front(DrawInfluenceRow, std::ref(g)));

  const Rect board = DrawPageBoard(g, 122);
  // At most one of these two casts fits the selected row. With nothing selected the board stays
  // empty.
  if (const Ptr<ComboRow> row = page.list->GetSelectItem<ComboRow>())
    DrawComboEffect(g, board, *row->received.combo);
  if (const Ptr<Spot> spot = page.list->GetSelectItem<Spot>()) DrawSpotMembers(g, board, *spot);
}

}  // namespace game
