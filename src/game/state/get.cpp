/*
 * Grants rewards and draws them, switching on the kind in the first element to decide what the
 * others mean. Add passes a reward on to the resort's money or points, or to the matching row of a
 * data table, whose item gains pieces or is marked as found. Drawing comes in two forms: Draw sets
 * an icon and its amount in a line, for money, points, goods and tournament items, while DrawIcon
 * fills a square box and answers a caption. The switches cover different kinds, so a new kind
 * needs a case in each one that should know it.
 */
#include "game/state/get.h"

#include "framework/graphics/graphics.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/tournaments/race_tables.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/map/lifts/lift_model.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Elements of a reward.
constexpr int KIND = 0;
// The second element is an amount for money and points but a table row for the other kinds, so
// KIND has to be read first. PIECES exists only in harvest, tournament item and map chip rewards.
constexpr int AMOUNT = 1;
constexpr int ROW = 1;
constexpr int PIECES = 2;

constexpr int BOX_SIZE = 28;
constexpr int DIGIT_WIDTH = 8;

void DrawPieces(Graphics& g, float signX, float digitsX, float y, int pieces, float scale) {
  App().resCom_->DrawSeb(g, signX, y + 4, RESCOM_SEB_NUM_YELLOW_2, GLYPH_TIMES);
  AppData::DrawNumImage(g, *App().resCom_, RESCOM_SEB_NUM_YELLOW_2, pieces, digitsX, y + 3,
                        {.anchor = ANCHOR_LEFT, .scale = scale});
}

void DrawPicture(Graphics& g, int x, int y, const Reward& reward) {
  AppData& app = App();
  // Called after the icon, so the frame lies over it. The kinds without it leave the whole box to
  // their own picture.
  const auto drawFrame = [&] { app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_ICON_FRAME); };

  switch (reward[KIND]) {
    case Get::TYPE_MONEY:
      Lib::DrawCenterSeb(g, *app.resCom_, x, y, BOX_SIZE, BOX_SIZE, RESCOM_SEB_MONEY_ICON, 0);
      drawFrame();
      break;
    case Get::TYPE_HARVEST:
      app.harvestList_[reward[ROW]]->DrawIcon(g, x + 6, y + 6);
      drawFrame();
      break;
    case Get::TYPE_RALLY_ITEM:
      app.rallyItemList_[reward[ROW]]->DrawIcon(g, x + 6, y + 6);
      drawFrame();
      break;
    case Get::TYPE_EQUIP:
      app.skiList_[reward[ROW]]->DrawIcon(g, x + 3, y + 3);
      drawFrame();
      break;
    case Get::TYPE_MAPCHIP: app.chipModelList_[reward[ROW]]->DrawBoxIcon(g, x, y); break;
    case Get::TYPE_INVENTION: app.inventionList_[reward[ROW]]->DrawIcon(g, x, y); break;
    case Get::TYPE_AD: app.advertList_[reward[ROW]]->Draw(g, x, y); break;
    case Get::TYPE_LIFT: app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_BLUEPRINT, 0); break;
    case Get::TYPE_WALL_DOOR: app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_BLUEPRINT, 1); break;
    // Research points and spots have no picture and leave the white box empty.
    default: break;
  }
}

// Beside its picture a caption has two lines, and elsewhere one.
std::string GetCaption(const Reward& reward, bool twoLines) {
  const AppData& app = App();

  switch (reward[KIND]) {
    case Get::TYPE_MONEY: return Lib::CommaMoney(reward[AMOUNT]);
    case Get::TYPE_HARVEST:
      return LT(twoLines ? "资源<0><br><1>个" : "资源<0>×<1>", app.harvestList_[reward[ROW]]->name_,
                reward[PIECES]);
    case Get::TYPE_RALLY_ITEM:
      return LT(twoLines ? "大赛用 <0><br><1>个" : "大赛用 <0>×<1>",
                app.rallyItemList_[reward[ROW]]->GetName(), reward[PIECES]);
    case Get::TYPE_MAPCHIP: {
      const ChipModel& model = *app.chipModelList_[reward[ROW]];
      // The count shows only beside the picture, and only for models built from stock; otherwise
      // the bare name is the caption.
      const bool counted = twoLines && model.IsBuiltFromStock();
      return counted ? LT("<0><br><1>个", model.name_, reward[PIECES]) : model.name_;
    }
    case Get::TYPE_EQUIP: return app.skiList_[reward[ROW]]->name_;
    case Get::TYPE_INVENTION: return LT("发明 <0>", app.inventionList_[reward[ROW]]->name_);
    case Get::TYPE_AD: return LT("广告 <0>", app.advertList_[reward[ROW]]->name_);
    case Get::TYPE_LIFT: return app.liftModelList_[reward[ROW]]->name_;
    // The caption names the item's type rather than the item itself, and has its break in both
    // layouts.
    case Get::TYPE_WALL_DOOR:
      return LT("可变更的<0><br>增加了",
                WallDoor::TYPE_LIST[app.wallDoorList_[reward[ROW]]->type_]);
    default: return "";
  }
}

}  // namespace

void Get::Add(const Reward& scr) {
  AppData& app = App();

  // The reward must hold at least its kind; only GetName takes an empty one. An unknown kind
  // grants nothing.
  switch (scr[KIND]) {
    case TYPE_MONEY: Resort().AddMoney(Player::MONEY_TYPE_OTHER, scr[AMOUNT]); break;
    case TYPE_POINT: Resort().AddResearchPoint(scr[AMOUNT]); break;
    case TYPE_HARVEST: app.harvestList_[scr[ROW]]->Add(scr[PIECES]); break;
    case TYPE_RALLY_ITEM: app.rallyItemList_[scr[ROW]]->Add(scr[PIECES]); break;
    case TYPE_MAPCHIP: app.chipModelList_[scr[ROW]]->Add(scr[PIECES]); break;
    // From here on the reward has no third element: the item is marked as found and no pieces are
    // counted.
    case TYPE_EQUIP: app.skiList_[scr[ROW]]->SetFound(); break;
    case TYPE_INVENTION: app.inventionList_[scr[ROW]]->SetFound(); break;
    case TYPE_AD: app.advertList_[scr[ROW]]->SetFound(); break;
    case TYPE_LIFT: app.liftModelList_[scr[ROW]]->SetFound(); break;
    case TYPE_WALL_DOOR: app.wallDoorList_[scr[ROW]]->SetFound(); break;
    case TYPE_SPOT: app.spotList_[scr[ROW]]->SetFound(); break;
    default: break;
  }
}

std::string Get::GetName(const Reward& scr) {
  if (scr.empty()) return LT("？？？？？？");
  // Only money has a name here; the other kinds answer an empty string.
  return scr[KIND] == TYPE_MONEY ? LT("钱") : "";
}

// The width is unscaled, and Draw multiplies it by its scale. For goods a number width of 2 gives
// 31 + 8 * 2 = 47. Kinds that Draw doesn't show are 0 wide.
int Get::GetDrawWidth(const Reward& scr) {
  switch (scr[KIND]) {
    case TYPE_MONEY: return 28 + DIGIT_WIDTH * Lib::GetNumWidth(scr[AMOUNT]);
    case TYPE_POINT: return 29 + DIGIT_WIDTH * Lib::GetNumWidth(scr[AMOUNT]);
    case TYPE_HARVEST:
    case TYPE_RALLY_ITEM: return 31 + DIGIT_WIDTH * Lib::GetNumWidth(scr[PIECES]);
    default: return 0;
  }
}

Get::DrawPos Get::Draw(Graphics& g, float x, float y, int anchor, const Reward& scr, float scale) {
  const float width = static_cast<float>(GetDrawWidth(scr)) * scale;
  // The anchor is resolved once here, so everything below is placed from the left edge.
  const float left = x - AnchorShiftX(anchor, width);
  AppData& app = App();

  switch (scr[KIND]) {
    case TYPE_MONEY:
      app.resCom_->DrawSeb(g, left, y, RESCOM_SEB_MONEY_ICON);
      Lib::DrawMoney(g, scr[AMOUNT], left + 18, y + 2, ANCHOR_LEFT, Lib::YES);
      break;
    case TYPE_POINT:
      Player::DrawResearchIcon(g, left, y);
      app.resCom_->DrawSeb(g, left + 18, y + 4, RESCOM_SEB_NUM_YELLOW_2, GLYPH_TIMES);
      app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, scr[AMOUNT], left + 29, y + 4, 0, ANCHOR_LEFT);
      break;
    case TYPE_HARVEST:
      app.harvestList_[scr[ROW]]->DrawIcon(g, left + 4 * scale, y - 2 * scale, 1, false);
      DrawPieces(g, left + 22 * scale, left + 35 * scale, y, scr[PIECES], scale);
      break;
    case TYPE_RALLY_ITEM:
      app.rallyItemList_[scr[ROW]]->DrawIcon(g, left + 4 * scale, y - 2 * scale);
      DrawPieces(g, left + 22 * scale, left + 35 * scale, y, scr[PIECES], scale);
      break;
    default: break;
  }
  // For a kind with no case above, nothing is drawn and the width is 0.
  return {ToInt(left), ToInt(y), ToInt(width)};
}

std::string Get::DrawIcon(Graphics& g, int x, int y, const Reward& scr, bool draw) {
  // The same flag picks picture and layout: beside the box the caption may take two lines. With
  // draw false g isn't touched.
  if (draw) {
    g.SetColor(Graphics::WHITE);
    g.FillRect(x, y, BOX_SIZE, BOX_SIZE);
    DrawPicture(g, x, y, scr);
  }
  return GetCaption(scr, draw);
}

void Get::DrawString(Graphics& g, const std::string& text, int x, int y, bool bold) {
  if (bold) {
    g.SetColor(20, 20, 255);
    g.DrawStringBold(text, x, y - 1, Graphics::WHITE);
  } else {
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString(text, x, y - 1);
  }
}

}  // namespace game
