/*
 * Fills a width, height or area with sprite frames, repeating middle frames between end caps that
 * keep their size. Strips are cut up by one shared helper, so the last copy of a middle frame is
 * cropped instead of squeezed. The three-part layout only works out records, offsets and lengths,
 * and its callers draw them along one axis. The nine-part box stacks such rows from top to bottom.
 */
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The frames of a three-part animation, and the rows of a nine-part one.
enum Part { FIRST_CAP, MIDDLE, LAST_CAP, PART_COUNT };

// Cuts a length into pieces of at most `pieceLength`, and gives each one's offset and length.
template <class Draw>
void ForEachPiece(int length, int pieceLength, Draw draw) {
  if (pieceLength <= 0) return;
  // Length 25 in pieces of 10 gives (0, 10), (10, 10) and (20, 5). A zero or negative length gives
  // no piece.
  for (int offset = 0; offset < length; offset += pieceLength) {
    draw(offset, std::min(pieceLength, length - offset));
  }
}

// Lays both caps out, with as much of the middle between them as the length leaves room for.
// `extent` is the records' width or height. Gives each piece's record, offset and length.
template <class Draw>
void LayOutThreeParts(const Seb& seb, int layer, int length, int SpriteRecord::*extent, Draw draw) {
  const auto lengthOf = [&](Part part) { return (*seb.GetSprite(part, 0)).*extent; };
  const int first = lengthOf(FIRST_CAP);
  const int last = lengthOf(LAST_CAP);
  const SpriteRecord middle = *seb.GetSprite(MIDDLE, layer);
  const int pieceLength = std::min(lengthOf(MIDDLE), middle.*extent);
  // Length 50 with caps of 10 and a middle of 12 leaves 30, drawn as 12, 12 and 6. Caps are not
  // shortened: when they exceed the length, the last one directly follows the first.
  const int between = pieceLength > 0 ? std::max(length - first - last, 0) : 0;

  draw(*seb.GetSprite(FIRST_CAP, layer), 0, first);
  ForEachPiece(between, pieceLength,
               [&](int offset, int piece) { draw(middle, first + offset, piece); });
  draw(*seb.GetSprite(LAST_CAP, layer), first + between, last);
}

}  // namespace

void Lib::DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
                   int anchor) {
  DrawWide(g, res, seb, x, y, width, -1, anchor, 0);
}

void Lib::DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
                   int height, int anchor, int layer) {
  const Seb& frames = *res.seb[seb];
  const int caps = frames.GetSprite(FIRST_CAP, 0)->w + frames.GetSprite(LAST_CAP, 0)->w;
  // Caps are drawn whole even in a smaller width, so the anchor must count what they cover: width
  // 15 with two caps of 10 shifts as 20.
  x -= AnchorShiftX(anchor, std::max(width, caps));

  LayOutThreeParts(frames, layer, width, &SpriteRecord::w,
                   [&](const SpriteRecord& sprite, int offset, int piece) {
                     g.DrawScaledImage(res.img[sprite.texId], x + offset + sprite.transX,
                                       y + sprite.transY, piece, height == -1 ? sprite.h : height,
                                       sprite.u, sprite.v, piece, sprite.h);
                   });
}

void Lib::DrawHeight(Graphics& g, const ResourceManager& res, int seb, int x, int y, int height) {
  LayOutThreeParts(*res.seb[seb], 0, height, &SpriteRecord::h,
                   [&](const SpriteRecord& sprite, int offset, int piece) {
                     g.DrawImage(res.img[sprite.texId], x + sprite.transX,
                                 y + offset + sprite.transY, sprite.u, sprite.v, sprite.w, piece);
                   });
}

void Lib::DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int x, int y, int w) {
  const SpriteRecord tile = *res.seb[seb]->GetSprite(0, 0);
  ForEachPiece(w, tile.w, [&](int offset, int piece) {
    g.DrawImage(res.img[tile.texId], x + offset + tile.transX, y + tile.transY, tile.u, tile.v,
                piece, tile.h);
  });
}

void Lib::DrawRepeatBox(Graphics& g, const ResourceManager& res, int sebID, float x, float y, int w,
                        int h, float scale) {
  const Seb& seb = *res.seb[sebID];
  const int capWidth = ToInt(seb.GetSprite(0, 0)->w * scale);
  const int capHeight = ToInt(seb.GetSprite(0, 0)->h * scale);
  const int middleHeight = h - 2 * capHeight;
  // A box too low for two full caps takes the shortage from its top row: caps of 10 and h of 16
  // give 6 and 10.
  const int topHeight = h < 1 || middleHeight >= 0 ? capHeight : h - capHeight;

  // Each row moves y on by its own height, so rows must be drawn from top to bottom.
  const auto drawRow = [&](Part row, int height) {
    DrawRepeat(g, res.img, seb, x, y, row, height, w - 2 * capWidth, scale);
    y += height;
  };
  drawRow(FIRST_CAP, topHeight);
  // A negative height draws the top row alone, while zero still draws both cap rows.
  if (h < 0) return;
  ForEachPiece(middleHeight, topHeight, [&](int, int height) { drawRow(MIDDLE, height); });
  drawRow(LAST_CAP, capHeight);
}

// Draws one row, whose three frames start at imgOff * 3: row 1 has caps 3 and 5 and repeats 4.
void Lib::DrawRepeat(Graphics& g, const Array<Shared<Image>>& images, const Seb& seb, float x,
                     float y, int imgOff, int imgH, int cenW, float scale) {
  // Pieces that overlapped would show where the frame is translucent.
  Graphics::SetImageExpand(0);
  // Leaves the default expansion behind, not the value that was set before the call.
  const ScopeExit restore([] { Graphics::SetImageExpand(Graphics::DEFAULT_IMAGE_EXPAND); });

  const auto drawPiece = [&](const SpriteRecord& sprite, float shift, int width) {
    // Dividing by scale gives the source size: at scale 2, a piece 20 wide reads 10, so a
    // shortened piece is cropped.
    g.DrawScaledImage(images[sprite.texId], x + shift, y + sprite.transY, width, imgH, sprite.u,
                      sprite.v, ToInt(width / scale), ToInt(imgH / scale));
    x += width;
  };
  const auto drawCap = [&](Part part) {
    const SpriteRecord cap = *seb.GetSprite(imgOff * PART_COUNT + part, 0);
    // A cap's transX stays in x and moves all later pieces; the center's shifts only the piece
    // being drawn.
    x += cap.transX * scale;
    drawPiece(cap, 0, ToInt(cap.w * scale));
  };

  drawCap(FIRST_CAP);
  const SpriteRecord center = *seb.GetSprite(imgOff * PART_COUNT + MIDDLE, 0);
  ForEachPiece(cenW, ToInt(center.w * scale),
               [&](int, int width) { drawPiece(center, center.transX, width); });
  drawCap(LAST_CAP);
}

void Lib::DrawMoveBack(Graphics& g, int x, int y, int w, int h, const ResourceManager& res, int seb,
                       int frame, int sx, int sy) {
  const Rect tile = res.seb[seb]->GetBoundingRect();
  const int rows = Div(h, tile.height);
  const int columns = Div(w, tile.width);

  const ClipRectScope clip(g, x, y, w, h);
  // The remainders keep the sign of sx and sy and stay below one tile, so an extra tile on each
  // side covers a shift either way: with tiles 40 wide, 50 shifts by 10 and -50 by -10.
  for (int row = -1; row <= rows + 1; row++) {
    for (int column = -1; column <= columns + 1; column++) {
      res.DrawSeb(g, x + column * tile.width + sx % tile.width,
                  y + row * tile.height + sy % tile.height, seb, frame);
    }
  }
}

}  // namespace game
