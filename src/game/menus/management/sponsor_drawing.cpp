#include "game/menus/management/sponsor_drawing.h"

#include "game/data/progress/sponsor.h"

namespace game {
namespace {

constexpr int BAR_WIDTH = 175;

void DrawGiftMarkers(Graphics& g, const Array<Array<int>>& gifts, const Array<int8_t>& toCome,
                     int y) {
  for (int gift = 0; gift < gifts.Length(); gift++) {
    App().resWindow_->DrawSeb(g, SponsorMeterX(gifts[gift][0]), y, RESWINDOW_SEB_PRESENT,
                              toCome[gift] ? 0 : 1);
  }
}

}  // namespace

void DrawContractMark(Graphics& g, float x, float y, bool contract) {
  DrawMark(g, x, y, contract ? "签约中" : "未签约", contract);
}

void DrawSponsorMater(Graphics& g, int x, int y, int ratio, int barColor) {
  g.FillRect(x, y, BAR_WIDTH + 2, 8);
  Lib::FillGradationRectV(g, x + 1, y + 1, BAR_WIDTH, 6, Lib::GetColorOfRGB(91, 91, 91),
                          Lib::GetColorOfRGB(63, 63, 63), 1);

  g.SetColor(barColor);
  if (const int width = ratio * BAR_WIDTH / 100; width > 0) g.FillRect(x + 1, y + 1, width, 6);
}

int SponsorMeterX(int ratio) {
  return SPONSOR_METER_LEFT + ratio * BAR_WIDTH / 100;
}

void DrawGiftMarkers(Graphics& g, const Sponsor& sponsor, int y) {
  DrawGiftMarkers(g, sponsor.invention_, sponsor.inventionOk_, y);
  DrawGiftMarkers(g, sponsor.event_, sponsor.eventOk_, y);
}

void DrawSponsorCard(Graphics& g, const Sponsor& sponsor, int height) {
  AppData::DrawBox(g, 10, 22, 203, height);
  App().resWindow_->DrawSeb(g, 11, 23, RESWINDOW_SEB_NAME_STRIP);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, sponsor.name_, sheet::MIDDLE, 25, 195, ANCHOR_CENTER);
  sponsor.Draw(g, 38, 80, false);
}

}  // namespace game
