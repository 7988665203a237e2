/*
 * Draws sprite frames scaled, mirrored, tiled or taken from another cell of their sheet, and
 * builds a few larger pieces from them, such as a balloon and a cost bar. The variants that alter
 * a layer go through ForEachPicture, which hands a copy of each visible SpriteRecord to a
 * callback, so shifting its source or offset leaves the shared sprite as it was. Scrolling strips
 * get their offsets from ForEachCopy. The balloon and the cost bar measure their sprites first,
 * because their position depends on the total size.
 */
#include "framework/base/maths/geometry.h"
#include "framework/graphics/image.h"
#include "game/core/app_data.h"
#include "game/data/goods/harvest.h"
#include "game/data/sprite_layers.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

using Icon = AppData::ShortCutIcon;

constexpr int BALLOON_BOTTOM_FRAME = 6;
constexpr int BALLOON_TAIL_FRAME = 9;

// Visits the layers of a frame that show a picture: all of them, or just one.
void ForEachPicture(const Seb& seb, int frame, int onlyLayer,
                    const std::function<void(SpriteRecord)>& visit) {
  for (int layer = 0; layer < seb.GetLayersNum(); layer++) {
    if (onlyLayer != Seb::ALL_LAYERS && layer != onlyLayer) continue;

    const OptionalSprite sprite = seb.GetSprite(frame, layer);
    if (sprite && sprite->texId >= 0) visit(*sprite);
  }
}

// Anything above nothing is at least a pixel.
int Thousandths(int size, int share) {
  // Scales the distance between the first and last pixel, then adds one back: size 10 at share 500
  // gives 9 * 500 / 1000 + 1 = 5, and share 1 still gives 1. Shares above 1000 count as 1000, so
  // nothing grows beyond size.
  return (size - 1) * std::min(share, 1000) / 1000 + 1;
}

// Two spare copies at each end cover the strip at any offset.
void ForEachCopy(int step, int width, int addX, const std::function<void(int offset)>& draw) {
  // A step of zero would divide by zero below. With step 10, width 25 and addX 13, the copies -2
  // to 3 land at -17 to 33; a negative addX leaves a negative remainder, which the spare copies
  // also cover.
  if (step <= 0) return;
  for (int copy = -2; copy < width / step + 2; copy++) draw(copy * step + addX % step);
}

}  // namespace

// The two numbers become u_ and v_, the icon's cell in the sheet. Captions repeat with different
// icons, so a caption does not identify an entry.
const FixedArray<Icon, SHORTCUT_END> AppData::SHORTCUT_ICON{{
    {"确定", 0, 0, Icon::FONT_TYPE_BROWN},
    {"关闭", 1, 0, Icon::FONT_TYPE_BROWN},
    {"开拓", 2, 0, Icon::FONT_TYPE_BROWN},
    {"预约", 3, 0, Icon::FONT_TYPE_BROWN},
    {"后退", 4, 0, Icon::FONT_TYPE_BROWN},
    {"详细", 0, 1, Icon::FONT_TYPE_BLUE},
    {"移动", 1, 1, Icon::FONT_TYPE_BLUE},
    {"撤走", 2, 1, Icon::FONT_TYPE_BLUE},
    {"补充", 3, 1, Icon::FONT_TYPE_BLUE},
    {"切换", 4, 1, Icon::FONT_TYPE_BLUE},
    {"强化", 0, 2, Icon::FONT_TYPE_BLUE},
    {"强化", 1, 2, Icon::FONT_TYPE_BLUE},
    {"旋转", 2, 2, Icon::FONT_TYPE_BLUE},
    {"再建", 3, 2, Icon::FONT_TYPE_BLUE},
    {"后退", 4, 2, Icon::FONT_TYPE_BLUE},
}};

void Icon::Draw(Graphics& g, float x, float y) const {
  // {shadow, face} by FontType.
  constexpr FixedArray<FixedArray<int, 2>, 2> FONT_COLOR{{
      {OpaqueColor(113, 60, 29), OpaqueColor(253, 253, 253)},
      {Graphics::BLACK, Graphics::WHITE},
  }};

  // Inside the button's rim; a longer caption, as in English, takes the smaller font.
  constexpr int LABEL_ROOM = 32;

  Lib::DrawSebUV(g, *App().resCom_, RESCOM_SEB_SHORTCUT_ICON, x, y, u_, v_);
  const FontScope font(g, 9);
  // Held outside the if so that the smaller font lasts through both passes. Being declared after
  // font, it also ends before it, which undoes the two scopes in the right order.
  std::optional<FontScope> smaller;
  if (g.StringWidth(name_) > LABEL_ROOM) smaller.emplace(g, 8);
  // The shadow goes first, one pixel right of and below the face that then covers it.
  for (int pass = 0; pass < 2; pass++) {
    g.SetColor(FONT_COLOR[fontType_][pass]);
    g.DrawString(name_, x + 1 - pass, y + 3 - pass, ANCHOR_CENTER);
  }
}

// Returns the area covered by all layers together, or an empty rectangle at (x, y) if nothing was
// drawn. maxWidth and maxHeight replace the layer's own size rather than limit it; -1 keeps that
// size.
Rect AppData::DrawSeb(Graphics& g, int x, int y, Seb& seb, const Images& imgs, int frame, int w1000,
                      int h1000, int maxWidth, int maxHeight) {
  Rect covered{x, y, 0, 0};
  if (w1000 < 1 || h1000 < 1) return covered;

  ForEachPicture(seb, frame, Seb::ALL_LAYERS, [&](const SpriteRecord& layer) {
    const Rect area{x + layer.transX, y + layer.transY,
                    Thousandths(maxWidth == -1 ? layer.w : maxWidth, w1000),
                    Thousandths(maxHeight == -1 ? layer.h : maxHeight, h1000)};
    // The source is never larger than the target, so shrinking crops instead of squeezing: a layer
    // 20 wide at w1000 500 shows its left 10 pixels unscaled. A target larger than the layer
    // stretches it, which is how DrawGauge fills its middle from one narrow piece.
    g.DrawScaledImage(imgs[layer.texId], area.x, area.y, area.width, area.height, layer.u, layer.v,
                      std::min(layer.w, area.width), std::min(layer.h, area.height));
    // Zero width marks that no layer has been drawn yet; the first area replaces the empty start
    // instead of being joined to it.
    covered = covered.width == 0 ? area : CompositeRect(covered, area);
  });
  return covered;
}

// Every layer is taken from img; its own texId only decides whether it is shown.
void AppData::DrawSeb(Graphics& g, int x, int y, Seb& seb, const Shared<Image>& img, int frame) {
  ForEachPicture(seb, frame, Seb::ALL_LAYERS,
                 [&](const SpriteRecord& layer) { DrawUnflipped(g, img, layer, x, y); });
}

void AppData::DrawSebU(Graphics& g, int x, int y, Seb& seb, const Images& imgs, int frame, int ucnt,
                       int layer) {
  ForEachPicture(seb, frame, layer, [&](SpriteRecord cell) {
    const Shared<Image>& sheet = imgs[cell.texId];
    // Moves the source right by whole cells, unless the cell would pass the sheet's edge. On a
    // sheet 64 wide with cells of 16 from u 0, ucnt 3 ends exactly at 64 and is used, while ucnt 4
    // falls back to the original cell.
    if (cell.u + (ucnt + 1) * cell.w <= sheet->GetWidth()) cell.u += ucnt * cell.w;
    DrawUnflipped(g, sheet, cell, x, y);
  });
}

void AppData::DrawSebV(Graphics& g, int x, int y, Seb& seb, const Images& imgs, int frame,
                       int vcnt) {
  ForEachPicture(seb, frame, Seb::ALL_LAYERS, [&](SpriteRecord cell) {
    const Shared<Image>& sheet = imgs[cell.texId];
    if (cell.v + (vcnt + 1) * cell.h <= sheet->GetHeight()) cell.v += vcnt * cell.h;
    DrawUnflipped(g, sheet, cell, x, y);
  });
}

void AppData::DrawSebReverse(Graphics& g, int x, int y, Seb& seb, int frame, const Images& imgs) {
  ForEachPicture(seb, frame, Seb::ALL_LAYERS, [&](SpriteRecord layer) {
    // Mirrors the layer's place about x: one that spans 3 to 13 moves to -13 to -3.
    layer.transX = -layer.transX - layer.w;
    DrawUnflipped(g, imgs[layer.texId], layer, x, y);
  });
}

void AppData::DrawSebScale(Graphics& g, float x, float y, Seb& seb, int frame, int width,
                           int height) {
  // Unlike DrawSeb with its thousandths, this squeezes or stretches the whole source into the
  // given size. Layer offsets are not scaled.
  ForEachPicture(seb, frame, Seb::ALL_LAYERS, [&](const SpriteRecord& layer) {
    g.DrawScaledImage(seb.GetManager()->img[layer.texId], x + layer.transX, y + layer.transY,
                      width == -1 ? layer.w : width, height == -1 ? layer.h : height, layer.u,
                      layer.v, layer.w, layer.h);
  });
}

void AppData::DrawSebImage(Graphics& g, float x, float y, const SpriteRecord& sprite,
                           const Shared<Image>& img) {
  DrawLayer(g, img, sprite, x, y);
}

Rect AppData::GetBRectSeb(Seb& seb, int x, int y, int frame) {
  const Rect bounds = seb.GetBoundingRect(frame);
  return {x + bounds.x, y + bounds.y, bounds.width, bounds.height};
}

void AppData::DrawLong(Graphics& g, ResourceManager& res, int seb, int frame, int layer, int x,
                       int y, int w) {
  const int step = res.seb[seb]->GetBoundingRect().width;
  // The last copy may overhang: step 10 and w 25 draw up to 30. The test on step prevents an
  // endless loop for a sprite without width.
  for (int offset = 0; step > 0 && offset < w; offset += step)
    res.DrawSeb(g, x + offset, y, seb, frame, layer);
}

void AppData::DrawRepeat(Graphics& g, ResourceManager& res, int seb, int frame, int x, int y,
                         int layer, int width, int addX) {
  // addX scrolls the strip. Copies reach past both ends of width and are not clipped here.
  ForEachCopy(res.seb[seb]->GetBoundingRect().width, width, addX,
              [&](int offset) { res.DrawSeb(g, x + offset, y, seb, frame, layer); });
}

void AppData::DrawScaleRepeat(Graphics& g, ResourceManager& res, int seb, int frame, int layer,
                              int x, int y, int areaW, int addX, float scaleW, float scaleH) {
  // A scaled width that converts to 0 draws nothing, as ForEachCopy then returns at once.
  ForEachCopy(ToInt(res.seb[seb]->GetBoundingRect().width * scaleW), areaW, addX, [&](int offset) {
    Lib::DrawScaleSeb(g, res, x + offset, y, seb, frame, layer, scaleW, scaleH);
  });
}

void AppData::DrawManageIcon(Graphics& g, float x, float y, int type, bool brand) {
  Lib::DrawSebUV(g, *resCom_, RESCOM_SEB_MANAGE_ICON, x, y, type, brand ? 1 : 0);
}

void AppData::DrawStateIcon(Graphics& g, float x, float y, int type) {
  resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_CHIP_TYPES, type);
}

// Places the balloon above (x, y), moves it into room and away from keepClear, and returns the
// body without its tail.
Rect AppData::DrawBalloon(Graphics& g, int x, int y, int w, int h, const Rect& room,
                          const Rect& keepClear) {
  const SpriteRecord corner = FirstSprite(*resCom_, RESCOM_SEB_BALLOON);
  const int capHeights =
      corner.h + FirstSprite(*resCom_, RESCOM_SEB_BALLOON, BALLOON_BOTTOM_FRAME).h;
  // Lower than this, the top and bottom edges would overlap.
  h = std::max(h, capHeights);
  // The tail reaches 3 pixels below the body, down to (x, y).
  const Rect wanted{x - w / 2, y - h - 3, w, h + 3};
  Rect whole = OrvoMath::MoveInto(wanted, room);
  // Boxes that merely touch do not overlap, and an empty keepClear switches the test off.
  const auto overlaps = [&](const Rect& box) {
    return keepClear.width > 0 && keepClear.height > 0 && box.x < keepClear.Right() &&
           keepClear.x < box.Right() && box.y < keepClear.Bottom() && keepClear.y < box.Bottom();
  };
  if (overlaps(whole)) {
    // What is kept clear stands at the right edge: left of it if there is room, else below or
    // above it.
    const Rect sides[]{{room.x, room.y, keepClear.x - room.x, room.height},
                       {room.x, keepClear.Bottom(), room.width, room.Bottom() - keepClear.Bottom()},
                       {room.x, room.y, room.width, keepClear.y - room.y}};
    for (const Rect& side : sides) {
      // Each try starts from the wanted place, not from the last attempt. The result is checked
      // because a side can be too small to hold the box; the first side that holds it wins, and if
      // none does, the placement inside room stays.
      const Rect moved = OrvoMath::MoveInto(wanted, side);
      if (moved.x >= side.x && moved.Right() <= side.Right() && moved.y >= side.y &&
          moved.Bottom() <= side.Bottom()) {
        whole = moved;
        break;
      }
    }
  }
  const Rect body{whole.x, whole.y, w, h};
  // A moved body still points at (x, y), as nearly as its straight edge allows.
  const int tailReach =
      corner.w + FirstSprite(*resCom_, RESCOM_SEB_BALLOON, BALLOON_TAIL_FRAME).w / 2;
  // Keeps the tail off the rounded corners: with tailReach 10 and a body from 50 to 90, x 95 puts
  // it at 80. std::clamp needs its bounds in order, so w must be at least twice tailReach.
  const int tailX = std::clamp(x, body.x + tailReach, body.Right() - tailReach);

  // The pieces are translucent, and would show seams if they overlapped.
  Graphics::SetImageExpand(0);
  // The setting is static and outlives this call, so it has to be put back on leaving.
  const ScopeExit restore([] { Graphics::SetImageExpand(Graphics::DEFAULT_IMAGE_EXPAND); });
  Lib::DrawRepeatBox(g, *resCom_, RESCOM_SEB_BALLOON, body.x, body.y, w, h, 1);
  resCom_->DrawSeb(g, tailX, body.Bottom() - 3, RESCOM_SEB_BALLOON, BALLOON_TAIL_FRAME);
  return body;
}

void AppData::DrawHarvestCostBar(Graphics& g, int w, int y, const Array<Array<int>>& cost,
                                 int frame) {
  const auto pieceOf = [](int entry) { return entry == 0 ? 0 : 1; };
  const auto widthOf = [&](int entry) {
    return FirstSprite(*resGame_, RESGAME_SEB_POINTBAR_2, pieceOf(entry)).w;
  };

  int total = 0;
  for (int entry = 0; entry < cost.Length(); entry++) total += widthOf(entry);

  // The bar starts just beyond the right edge w and slides left by its total width. Pieces of 20,
  // 16 and 16 on a w of 240 come to rest at x 188, flush with the edge.
  int x = w + Graph::Easing(0, -total, 3, frame, 80);
  for (int entry = 0; entry < cost.Length(); entry++) {
    const Harvest& material = *harvestList_[cost[entry][0]];
    resGame_->DrawSeb(g, x, y, RESGAME_SEB_POINTBAR_2, pieceOf(entry));
    material.DrawIcon(g, x + 2, y - 2, 1, false);
    // Advancing before the number is drawn lets it be anchored to the right end of its own piece.
    x += widthOf(entry);
    DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, material.GetNum(), x - 2, y + 1, 0, ANCHOR_RIGHT);
  }
}

void AppData::DrawLight(Graphics& g, int x, int y, int strength, int sizeOff) {
  if (!CheckQuality()) return;

  // Additive drawing makes the three concentric discs build up towards the middle, where their
  // channels sum to 244, 92 and 64 before strength is applied, just short of saturating on black.
  const RenderModeScope glow(g, Graphics::OP_ADD, std::clamp(strength, 0, 255), 255);
  const auto disc = [&](int color, int radius) {
    g.SetColor(color);
    g.FillArc(x - radius, y - radius, 2 * radius, 2 * radius, 0, 360);
  };
  disc(OpaqueColor(20, 12, 8), sizeOff + 30);
  disc(OpaqueColor(100, 32, 24), sizeOff + 14);
  disc(OpaqueColor(124, 48, 32), sizeOff + 8);
}

}  // namespace game
