// The band along the bottom of the map: the watched guest, a mode's message and price, or what
// lies under the cursor. Positions are those of a band 240 wide; see ANCRX.

#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/map/lifts/lift_model.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/screens/map/drawing/blink.h"
#include "game/screens/map/input/view_edges.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int BASE_BAND_WIDTH = 240;
constexpr int SLIDE_FRAMES = 5;
constexpr int HEAD_FRAME = 2;  // seen from the front

// Also the step from one slot to the next in DrawRunExp.
constexpr int EXP_SLOT_WIDTH = 54;
// The icons of skill, strength and charm.
constexpr FixedArray EXP_ICONS{1, 0, 2};

// Draws the band, `drop` units below its place, and makes its corner the origin while it lives.
class Band {
 public:
  // The origin moves before the body runs, so the bar is drawn at 0, 0 of the band. Callers must
  // keep the band in a named variable: a temporary would put the origin back before they draw
  // their contents.
  explicit Band(Graphics& g, int drop = 0)
      : origin_(g, GameView::GetInstance().GetSideSoftWidth(),
                GameView::GetInstance().GetGameHeight() - BOTTOM_BAND_HEIGHT + drop) {
    Lib::DrawWide(g, *App().resGame_, RESGAME_SEB_BOTTOM_BAR, 0, 0, GetWidth());
    g.SetColor(COLOR_FONT_BLACK);
  }

  static int GetWidth() { return GameView::GetInstance().GetBottomWidth(); }

 private:
  OriginScope origin_;
};

// Label and gauge have separate places because the two layouts differ: side by side next to a
// name, one above the other in the run's slots.
void DrawStamina(Graphics& g, const HumanCustomer& guest, Point label, Point gauge) {
  App().resCom_->DrawSeb(g, label.x, label.y, RESCOM_SEB_STAMINA_LABEL, 0);
  Lib::DrawMater(g, RESCOM_SEB_STAMINA_GAUGE, gauge.x, gauge.y, guest.GetPhysicalRatio());
}

// What the run has earned so far, and the strength that is left.
void DrawRunExp(Graphics& g, const HumanCustomer& guest, const FixedArray<int, 3>& exp) {
  // One slot more than the abilities, for the stamina, and the whole row is centred. In a band of
  // 240 the slots stand at 64, 118, 172 and 226; the loop leaves slotX at the last of them.
  int slotX = 52 + (Band::GetWidth() - EXP_SLOT_WIDTH * (exp.Length() + 1)) / 2;
  for (int i = 0; i < exp.Length(); i++, slotX += EXP_SLOT_WIDTH) {
    Customer::DrawParamIcon(g, EXP_ICONS[i], slotX - 36, 2);
    App().resGame_->DrawSeb(g, slotX - 36, 14, RESGAME_SEB_EXP_LABEL);

    // Up to 999 the full-size number fits its slot; from 1000 on the small digits with a plus sign
    // take over.
    if (exp[i] < 1000) {
      Lib::DrawCommaNum(g, exp[i], slotX, 6, ANCHOR_CENTER, Lib::YES, Lib::NO);
    } else {
      Lib::DrawSignNum(g, exp[i], slotX, 8, ANCHOR_CENTER, RESCOM_SEB_NUM_SMALL, SMALL_GLYPH_PLUS);
    }
  }
  DrawStamina(g, guest, {slotX - 36, 3}, {slotX - 36, 14});
}

// The band comes before the test of the type, so a watched figure that is no guest still gets an
// empty band.
void DrawHumanInfo(Graphics& g, const HumanBase& figure) {
  const Band band(g);
  const auto* guest = dynamic_cast<const HumanCustomer*>(&figure);
  if (!guest) return;

  const Customer& kind = *guest->GetModel();
  // While the guest has a school, the instructor's head replaces its own and the class balloon is
  // left out.
  const Ptr<Building> school = guest->school_;
  const int head =
      school ? App().clerkList_[school->GetModel()->shopClerk_]->instructorHeadImg_ : kind.imgHead_;
  Customer::DrawHead(g, 13, 11, head, HEAD_FRAME);  // by the middle of the face

  // Zeros for a guest at school lead to the branch with the name, whatever the run has earned.
  const FixedArray<int, 3> exp = school ? FixedArray<int, 3>{} : guest->GetSkiTrickExp();
  if (std::ranges::max(exp) > 0) {
    DrawRunExp(g, *guest, exp);
  } else {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(kind.name_, 30, 6);
    DrawStamina(g, *guest, {GameForm::ANCRX(179), 5}, {GameForm::ANCRX(208), 7});
  }

  if (school) return;
  g.SetColor(COLOR_FONT_BLACK);
  BalloonData::DrawFukidashi(g, LT(Map::ELEVATION_LIST[guest->GetClassLevel()]), 32, 6);
}

// A price that cannot be paid is red, under a balloon that says so.
void DrawPrice(Graphics& g, int price, int bob) {
  // Money equal to the price is enough.
  const bool lacking = Resort().GetMoney() < price;
  if (lacking) BalloonData::DrawFukidashi(g, BalloonData::ID_HUSOKU, 32, 3 + bob);

  App().resCom_->DrawSeb(g, 10, 5, RESCOM_SEB_MONEY_ICON);
  Lib::DrawCommaNum(g, lacking ? -price : price, 28, 6, ANCHOR_LEFT, Lib::NO, Lib::YES, Lib::NO);
}

// right is the right edge of the amount; the icon and the times sign start 16 to its left. An
// exact stock is enough here too.
void DrawMaterialCost(Graphics& g, const Harvest& material, int amount, int right, int bob) {
  const bool lacking = material.GetNum() < amount;
  const int digits = lacking ? RESCOM_SEB_NUM_MINI_RED : RESCOM_SEB_NUM_SMALL;

  material.DrawIcon(g, right - 16, -1);
  App().resCom_->DrawSeb(g, right - 16, 14, digits, SMALL_GLYPH_TIMES);
  App().DrawNumImage(g, digits, amount, right, 13, 0, ANCHOR_RIGHT);
  if (lacking) BalloonData::DrawFukidashi(g, BalloonData::ID_HUSOKU, right - 8, 3 + bob);
}

// Right-aligned in what the price leaves free.
void DrawCaption(Graphics& g, const std::string& text, int left) {
  g.SetColor(COLOR_FONT_BLACK);
  // The text ends 8 short of the band's right edge, so a larger left only narrows the room for it.
  g.DrawText(text, left, 6, GameForm::ANCRX(232) - left, ANCHOR_RIGHT);
}

// Where the caption may begin. DrawPrice starts its digits at 28, so 44 leaves 16 beyond them;
// without a price the caption gets nearly the whole band.
int GetPriceEnd(int price) {
  return price > 0 ? 8 * Lib::GetNumWidth(price) + 44 : 4;
}

// Needs a build model, which it uses unchecked.
void DrawBuildInfoBar(Graphics& g, const GameForm& screen) {
  const Band band(g);
  const ChipModel& model = *screen.GetBuildModel();
  int x = GetPriceEnd(model.buildCost_);

  if (model.buildCost_ > 0) {
    DrawPrice(g, model.buildCost_, GetBob(screen));
    // Each cost is a row of harvestList_ and an amount. If the price ends at 76, two materials
    // have their right edges at 96 and 126, and the caption starts at 136.
    for (const Array<int>& cost : model.buildCostHarvest_) {
      DrawMaterialCost(g, *App().harvestList_[cost[0]], cost[1], x + 20, GetBob(screen));
      x += 30;
    }
  }
  DrawCaption(g, model.name_, x);
}

// A corner already set means that the second one is awaited. A cell with nothing to remove, or
// whose model has no name, gives an empty caption.
std::string GetDestructMessage(const GameForm& screen, const MapChip& chip) {
  if (screen.HasFloorCorner()) return LT("要撤到哪儿呢？");
  if (!chip.IsDestruct()) return "";

  const std::string& name =
      (chip.building_ ? chip.building_->GetModel() : chip.GetGroundModel())->name_;
  return name.empty() ? "" : LT("『<0>』撤走", name);
}

// Once a model has been picked up, the message asks for its new place. Before that, CheckReplace
// has to pass, because the last line reads building_ without a test.
std::string GetReplaceMessage(const GameForm& screen, const MapChip& chip) {
  if (screen.replaceModel_) return LT("请选择移动至的<co=255,0,0>地点</co>");
  if (!GameForm::CheckReplace(&chip)) return LT("请选择想要移动的<co=25,25,255>地点</co>");
  return LT("移动<co=25,25,255><0></co>", chip.building_->GetModel()->name_);
}

std::string GetModeMessage(const GameForm& screen, const MapChip& chip) {
  switch (screen.state_) {
    case GameForm::STATE_DESTRUCT: return GetDestructMessage(screen, chip);
    case GameForm::STATE_REPLACE: return GetReplaceMessage(screen, chip);
    case GameForm::STATE_BUILD_LIFT: return LT("<0>的建筑", screen.liftModel_->name_);
    case GameForm::STATE_BUILD_ROAD:
      return screen.HasFloorCorner()
                 ? LT("要铺到哪儿呢？")
                 : LT("从哪儿<0>开始铺起？", App().chipModelList_[screen.buildNo_]->name_);
    // The remaining build modes mark an area by two corners, so the message asks for the start and
    // then for the end.
    default: return screen.HasFloorCorner() ? LT("请选择终点") : LT("请选择起点");
  }
}

// Only roads and lifts have a price here. The other modes keep 0, which hides the price and gives
// its room to the caption.
void DrawMessageBar(Graphics& g, const GameForm& screen, const MapChip& chip) {
  int price = 0;
  if (screen.state_ == GameForm::STATE_BUILD_ROAD) price = screen.GetBuildRoadPrice();
  if (screen.state_ == GameForm::STATE_BUILD_LIFT) price = screen.GetLiftBuildCost();

  const Band band(g);
  DrawCaption(g, GetModeMessage(screen, chip), GetPriceEnd(price));
  // A bob of 0 keeps the balloon still.
  if (price > 0) DrawPrice(g, price, 0);
}

void DrawFacilityInfo(Graphics& g, const Building& building) {
  const ChipModel& model = *building.GetModel();
  // Leaves before the band is made, so a fixed facility shows no band at all.
  if (model.IsFixed()) return;

  const Band band(g);
  // The two scores take 50 each. In a band of 240 they start at 136, which leaves the name a width
  // of 118; without them the name may run to 236.
  const int scoresLeft = GameForm::ANCRX(236) - (model.IsInterestChip(false) ? 100 : 0);
  g.DrawText(model.name_, 18, 6, scoresLeft - 18, ANCHOR_LEFT);
  model.DrawBuildTypeIcon(g, 2, 4);
  if (!model.IsInterestChip(false)) return;

  const auto drawScore = [&](int x, ManageIcon kind, int value) {
    App().DrawManageIcon(g, x, 4, kind);
    App().DrawNumImage(g, RESCOM_SEB_NUM_GREEN, value, x + 44, 6, 0, ANCHOR_RIGHT);
  };
  drawScore(scoresLeft, MANAGE_ICON_POPULAR, building.GetPopular());
  drawScore(scoresLeft + 50, MANAGE_ICON_CHARM, building.GetEnvironment());
}

// The elevation slides in while a cell is touched, and out again afterwards.
void DrawElevation(Graphics& g, GameForm& screen, const MapChip& chip) {
  // At most one of the two counters is above 0. Both advance with each drawing, even over a cell
  // that shows no elevation, so the slide goes on while the cursor crosses flat ground.
  const bool open = screen.cursorHideWait_ > 0 && (screen.drugPos_ || screen.drugEndPos_);
  int& opening = screen.drawBottomChipInfoOpenFrame_;
  int& closing = screen.drawBottomChipInfoCloseFrame_;
  opening = open ? std::min(opening + 1, SLIDE_FRAMES) : 0;
  closing = open ? 0 : std::min(closing + 1, SLIDE_FRAMES);

  const bool onSlope = chip.baseType_ == MapChip::BASE_TYPE_PISTE && chip.GetElevation() > 0;
  // A closing count at its limit means the band has slid out completely.
  if (!onSlope || closing == SLIDE_FRAMES) return;

  // drop runs from the band's height to 0 on opening and back on closing.
  const Band band(g, open ? Graph::Easing(BOTTOM_BAND_HEIGHT, 0, SLIDE_FRAMES, opening, 80)
                          : Graph::Easing(0, BOTTOM_BAND_HEIGHT, SLIDE_FRAMES, closing, 80));
  g.DrawString2(chip.GetElevationCaption(), GameForm::ANCRX(236), 6, ANCHOR_RIGHT);
}

// A building comes before a lift and a lift before the ground. The counters of the elevation
// therefore rest while the cursor is on either of the first two.
void DrawChipInfo(Graphics& g, GameForm& screen, const MapChip& chip) {
  if (const Ptr<Building> building = chip.GetBuilding()) {
    DrawFacilityInfo(g, *building);
  } else if (const Ptr<LiftNode> node = chip.GetLiftNode()) {
    const Band band(g);
    g.DrawString(node->liftSet_->GetModel()->name_, 18, 6);
  } else {
    DrawElevation(g, screen, chip);
  }
}

}  // namespace

// Keeps the distance from the right edge when the band is wider than 240: in a band of 300, 232
// becomes 292, still 8 from the edge.
int GameForm::ANCRX(int value) {
  return value + Band::GetWidth() - BASE_BAND_WIDTH;
}

// The watched guest wins over all else and needs no cell. STATE_BUILD must be asked for before the
// other build states, as it has a bar of its own; with neither guest nor cell nothing is drawn.
void GameForm::DrawBottomPanel(Graphics& g, Ptr<MapChip> chip) {
  if (focus_) {
    DrawHumanInfo(g, *focus_);
  } else if (chip && state_ == STATE_BUILD) {
    DrawBuildInfoBar(g, *this);
  } else if (chip && IsBuildState()) {
    DrawMessageBar(g, *this, *chip);
  } else if (chip) {
    DrawChipInfo(g, *this, *chip);
  }
}

}  // namespace game
