/*
 * Draws sprite pictures and animation frames, called sebs here: anchored, centred, clipped,
 * scaled, turned, with a moving highlight or as a silhouette. A seb number selects a Seb in the
 * ResourceManager, a frame number yields its picture records, and a record's texId and u, v, w, h
 * select the image and the part of it to draw. Flip, matrix and blend changes sit in scope objects
 * and end with the drawing, whereas SetAlpha, SetHalfDarkAlpha and SetCenterOrigin change the
 * Graphics until something sets it again. FillFade needs no sprites and covers the game view with
 * bands of black.
 */
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int FADE_BAND_HEIGHT = 2;
constexpr int FADE_EDGING = 80;

bool HasFrame(const Seb& seb, int frame) {
  return frame >= 0 && frame < seb.GetMaxFrame();
}

// Calls `draw` with each picture of a frame and its image, under the picture's flip mode.
template <class Draw>
void ForEachPicture(Graphics& g, const ResourceManager& res, int seb, int frame, Draw draw) {
  // The frame number is passed on unchecked, which is why DrawRotate and DrawSlashShining ask
  // HasFrame first.
  for (const OptionalSprite sprite : res.seb[seb]->GetSprites(frame)) {
    // An empty layer has no record, and a negative texId cannot index res.img, so both are passed
    // over.
    if (!sprite || sprite->texId < 0) continue;
    // The flip must outlive the call to draw, and it ends before the next picture, which may have
    // another mode.
    const FlipScope flip(g, sprite->FlipMode());
    draw(*sprite, res.img[sprite->texId]);
  }
}

// Turns a picture of this size about its centre.
Matrix GetTurn(int rotateMode, float angle, float width, float height) {
  // The two flips scale one axis by a sine, so the picture narrows to a line where the sine is 0
  // and appears mirrored where it is negative. They drop the fraction of the angle, while the
  // rotation keeps it.
  switch (rotateMode) {
    case Lib::FLIP_HORIZONTAL:
      return Matrix::Scale(Lib::Sin(ToInt(angle)), 1, width / 2, height / 2);
    case Lib::FLIP_VERTICAL: return Matrix::Scale(1, Lib::Sin(ToInt(angle)), width / 2, height / 2);
    case Lib::FLIP_ROTATE: return Matrix::Rotate(angle, width / 2, height / 2);
    default: return {};
  }
}

}  // namespace

// spScale moves the picture's offset but leaves its size alone: with x 100, transX 10 and spScale
// 2 the picture starts at 120 and is still record.w wide. A caller who wants a larger picture has
// to scale g as well.
void Lib::DrawSprite(Graphics& g, const Shared<Image>& image, const SpriteRecord& record, float x,
                     float y, float spScale) {
  const bool translucent = record.blend == SpriteRecord::BLEND_TRANSLUCENT;
  // Other records leave the render mode as the caller set it. A translucent one ends in the
  // default mode, not in the mode that was active before.
  if (translucent) SetAlpha(g, record.Alpha());

  const FlipScope flip(g, record.FlipMode());
  g.DrawImage(image, x + record.transX * spScale, y + record.transY * spScale, record.u, record.v,
              record.w, record.h);
  if (translucent) ClearAlpha(g);
}

void Lib::DrawSprite(Graphics& g, const ResourceManager& res, const SpriteRecord& record, float x,
                     float y, float spScale) {
  if (record.texId >= 0) DrawSprite(g, res.img[record.texId], record, x, y, spScale);
}

// Treats the image as a grid whose cell size and first cell come from layer 0 of frame 0, which
// must hold a picture. With u 16 and w 32, imgU 2 draws from 16 + 2 * 32 = 80. A non-zero flip
// replaces the cell's own flip mode, and a non-null img replaces its image.
void Lib::DrawSebUV(Graphics& g, const ResourceManager& res, int seb, float x, float y, int imgU,
                    int imgV, int flip, const Shared<Image>& img) {
  const SpriteRecord cell = *res.seb[seb]->GetSprite(0, 0);
  const FlipScope flipScope(g, flip != 0 ? flip : cell.FlipMode());
  g.DrawImage(img ? img : res.img[cell.texId], x + cell.transX, y + cell.transY,
              cell.u + imgU * cell.w, cell.v + imgV * cell.h, cell.w, cell.h);
}

// Brings the clip into the units that drawing calls use, then cuts the given box with it. Pixels
// are taken relative to the render rectangle, divided by the scale in percent and shifted by the
// origin: clip.x 60, target.x 20, scale 200 and origin 5 give 40 * 100 / 200 - 5 = 15.
std::optional<Rect> Lib::ClipArea(const Graphics& g, float x, float y, float w, float h) {
  const Rect clip = g.GetClip();
  const Rect target = g.GetRenderRect();
  const auto toUnits = [&](int pixels) { return pixels * 100 / g.GetScale(); };
  return ClipArea(
      {toUnits(clip.x - target.x) - g.GetOriginX(), toUnits(clip.y - target.y) - g.GetOriginY(),
       toUnits(clip.width), toUnits(clip.height)},
      x, y, w, h);
}

std::optional<Rect> Lib::ClipArea(const RectF& clip, float x, float y, float w, float h) {
  // Cuts one axis, first at the near edge and then at the far one. Position 5 and length 20
  // against a clip at 10 of length 8 become 10 and 15, then the 7 beyond 18 go and 8 remain. The
  // near cut must come first, since the far cut uses the moved position.
  const auto cut = [](float& position, float& length, float clipPosition, float clipLength) {
    if (position < clipPosition) length -= clipPosition - std::exchange(position, clipPosition);
    length -= std::max(position + length - (clipPosition + clipLength), 0.0f);
  };
  cut(x, w, clip.x, clip.width);
  cut(y, h, clip.y, clip.height);

  const Rect visible{ToInt(x), ToInt(y), ToInt(w), ToInt(h)};
  // A box wholly outside the clip ends with a negative length, and a sliver can shrink to 0 in the
  // conversion to int. Both mean that there is nothing to draw.
  if (visible.width <= 0 || visible.height <= 0) return std::nullopt;
  return visible;
}

// The source keeps its corner, whatever is cut off on the left or at the top.
void Lib::drawClipSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame) {
  ForEachPicture(g, res, seb, frame, [&](const SpriteRecord& sprite, const Shared<Image>& image) {
    if (const auto area = ClipArea(g, x + sprite.transX, y + sprite.transY, sprite.w, sprite.h)) {
      // With 5 units cut on the left of a 20 wide picture, its first 15 columns are drawn,
      // starting at the clip edge.
      g.DrawImage(image, area->x, area->y, sprite.u, sprite.v, area->width, area->height);
    }
  });
}

void Lib::drawTranslateSeb(Graphics& g, const ResourceManager& res, int seb, int frame) {
  ForEachPicture(g, res, seb, frame, [&](const SpriteRecord& sprite, const Shared<Image>& image) {
    // There is no x or y parameter: the caller places the frame through the matrix or origin
    // already set on g. The offset is undone after each picture, so the offsets do not add up.
    const MatrixScope offset(g, Matrix::Translate(sprite.transX, sprite.transY));
    g.DrawImage(image, 0, 0, sprite.u, sprite.v, sprite.w, sprite.h);
  });
}

Rect Lib::DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                        int anchor) {
  return DrawAnchorSeb(g, res, x, y, seb, res.seb[seb]->GetCurFrame(), anchor);
}

Rect Lib::DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame,
                        int anchor) {
  return DrawAnchorSeb(g, res, x, y, seb, frame, Seb::ALL_LAYERS, anchor);
}

// Returns the shifted area, whose corner is the very point handed to DrawSeb. For a whole frame
// just the size of the bounding rectangle counts, not its position.
Rect Lib::DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb, int frame,
                        int layer, int anchor) {
  Rect area;
  if (layer == Seb::ALL_LAYERS) {
    const Rect bounds = res.seb[seb]->GetBoundingRect(frame);
    area = {x, y, bounds.width, bounds.height};
  } else {
    const SpriteRecord sprite = *res.seb[seb]->GetSprite(frame, layer);
    // Taking the layer's own offset off makes the anchor apply to the picture itself. With x 100,
    // transX 8 and an anchor shift of 20, DrawSeb gets 72.
    area = {x - sprite.transX, y - sprite.transY, sprite.w, sprite.h};
  }

  area.x -= AnchorShiftX(anchor, area.width);
  area.y -= AnchorShiftY(anchor, area.height);
  res.DrawSeb(g, area.x, area.y, seb, frame, layer);
  return area;
}

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                       int frame, float scale) {
  DrawScaleSeb(g, res, x, y, seb, frame, scale, scale);
}

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                       int frame, float scaleW, float scaleH) {
  DrawScaleSeb(g, res, x, y, seb, frame, Seb::ALL_LAYERS, scaleW, scaleH);
}

void Lib::DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                       int frame, int layer, float scaleW, float scaleH) {
  const Seb& animation = *res.seb[seb];
  // An unknown frame draws nothing, whereas an unknown layer falls back to the whole frame.
  if (!HasFrame(animation, frame)) return;
  if (layer < 0 || layer >= animation.GetLayersNum()) layer = Seb::ALL_LAYERS;

  const MatrixScope scale(g, Matrix::Scale(scaleW, scaleH));
  res.DrawSeb(g, x, y, seb, frame, layer);
}

// Sets the scale and hands `render` the position at which the scaled object is centred in the box.
// The callback must draw at the object's plain size, because the scale is already in force. A box
// at 10 of width 100 with an object of 40 and mul 1.5 gives 10 + (100 - 60) * 0.5 = 30.
void Lib::DrawScaleCenter(Graphics& g, float boxX, float boxY, int boxW, int boxH, int objW,
                          int objH, float mul, const DrawScaleCenterRender& render) {
  const MatrixScope scale(g, Matrix::Scale(mul));
  render(boxX + (boxW - objW * mul) * 0.5f, boxY + (boxH - objH * mul) * 0.5f);
}

void Lib::DrawCenterSeb(Graphics& g, const ResourceManager& res, int x, int y, int w, int h,
                        int seb, int frame) {
  // The bounds of the whole seb are used rather than those of this frame, so the position stays
  // the same while the frames change.
  const Rect bounds = res.seb[seb]->GetBoundingRect();
  const Point at{x + (w - bounds.width) / 2, y + (h - bounds.height) / 2};
  res.DrawSeb(g, at.x, at.y, seb, frame);
}

void Lib::DrawRotate(Graphics& g, const ResourceManager& res, float x, float y, int seb, int frame,
                     float scale, int rotateMode, float angle) {
  if (!HasFrame(*res.seb[seb], frame)) return;

  ForEachPicture(g, res, seb, frame, [&](const SpriteRecord& sprite, const Shared<Image>& image) {
    // The offset grows with the scale so that the pictures keep their places relative to each
    // other. Each one turns about its own centre, not about the centre of the frame.
    DrawRotateImage(g, image, x + sprite.transX * scale, y + sprite.transY * scale, sprite.u,
                    sprite.v, sprite.w, sprite.h, rotateMode, angle, scale);
  });
}

void Lib::DrawRotateImage(Graphics& g, const Shared<Image>& img, float x, float y, int u, int v,
                          int w, int h, int rotateMode, float angle, float scale) {
  // The turn is made around the centre of a picture lying at 0, 0 and the move to x, y comes after
  // it. In the other order x and y would be turned or scaled too.
  const MatrixScope turn(g, GetTurn(rotateMode, angle, w * scale, h * scale).PostTranslate(x, y));
  g.DrawScaledImage(img, 0, 0, w * scale, h * scale, u, v, w, h);
}

void Lib::DrawSlashShining(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                           int frame, int shineW, int moveX) {
  if (!HasFrame(*res.seb[seb], frame)) return;

  ForEachPicture(g, res, seb, frame, [&](const SpriteRecord& sprite, const Shared<Image>& image) {
    g.DrawImage(image, x + sprite.transX, y + sprite.transY, sprite.u, sprite.v, sprite.w,
                sprite.h);
  });
  // The highlights need a second pass: in a single one, the plain picture of a later layer would
  // cover the highlight of an earlier layer.
  ForEachPicture(g, res, seb, frame, [&](const SpriteRecord& sprite, const Shared<Image>& image) {
    // moveX counts from x in this method but is an absolute position in DrawSlashShiningImg, hence
    // the sum.
    DrawSlashShiningImg(g, image, x + sprite.transX, y + sprite.transY, sprite.u, sprite.v,
                        sprite.w, sprite.h, shineW, x + moveX);
  });
}

// Draws the part of the picture under the shining strip a second time in additive mode. For x 10,
// w 30, moveX 25 and shineW 40 the overlap runs from 25 to 40, so 15 columns are drawn starting at
// u + 15. A strip beside the picture draws nothing.
void Lib::DrawSlashShiningImg(Graphics& g, const Shared<Image>& img, int x, int y, int u, int v,
                              int w, int h, int shineW, int moveX) {
  const int left = std::max(x, moveX);
  const int right = std::min(x + w, moveX + shineW);
  if (right <= left) return;

  const RenderModeScope additive(g, Graphics::OP_ADD, 255, 255);
  g.DrawImage(img, left, y, u + left - x, v, right - left, h);
}

void Lib::DrawSlashShiningImg(Graphics& g, const Shared<Image>& img, int x, int y, int shineW,
                              int moveX) {
  DrawSlashShiningImg(g, img, x, y, 0, 0, img->GetWidth(), img->GetHeight(), shineW, moveX);
}

// Each entry of `draw` draws one glyph and returns how far x moves on. Every glyph runs `interval`
// frames behind the one before it: with frame 5 and interval 2 they use entries 5, 3 and 1, and
// the fourth, at -1, lies outside the table and rests at y.
void Lib::DrawWave(Graphics& /*g*/, float x, float y, std::span<const int> table, int frame,
                   int interval, std::span<const DrawWaveFunc> draw) {
  for (const DrawWaveFunc& glyph : draw) {
    x += glyph(x, y + (CheckLength(table, frame) ? table[frame] : 0));
    frame -= interval;
  }
}

void Lib::DrawSilhouette(Graphics& g, int dx, int dy, const Seb& seb, int frame, int color) {
  const BlendModeScope tint(g, Graphics::BLEND_COLOR, color);
  seb.DrawFrame(g, dx, dy, frame);
}

Array<Array<SpriteRecord>> Lib::GetCopySeb(const Seb& seb) {
  Array<Array<SpriteRecord>> frames(seb.GetMaxFrame());
  for (int frame = 0; frame < frames.Length(); frame++) {
    for (const OptionalSprite sprite : seb.GetSprites(frame)) {
      // An empty layer gets a placeholder record, so that a position in the copy still means the
      // same layer as in the Seb.
      frames[frame].push_back(sprite ? *sprite : SpriteRecord{frame, Seb::TEXID_NONE});
    }
  }
  return frames;
}

Rect Lib::GetBoundingRect(const Seb& seb, int frame) {
  // Frame -1 asks for the bounds of the whole seb.
  return frame == -1 ? seb.GetBoundingRect() : seb.GetBoundingRect(frame);
}

// Black closes in from the top and the bottom towards the centre line.
void Lib::FillFade(Graphics& g, int frame, int length) {
  const int width = GameView::GetInstance().GetGameWidth();
  const int height = GameView::GetInstance().GetGameHeight();
  const int half = height / 2;
  // Counts down from length to 0. A frame outside the range is held at its ends: with length 30,
  // frame -5 gives 30 and frame 40 gives 0.
  const int remaining = length - std::min(length, std::max(frame, 0));
  const int progress = Graph::Easing(half, -half, length, remaining, 0);

  g.BeginGLRender(true);
  // Ends the batch even when a drawing call throws.
  const ScopeExit endBatch([&] { g.EndGLRender(false); });
  for (int top = 0; top < height; top += FADE_BAND_HEIGHT) {
    // An odd height leaves a last band of one unit: at height 241 it starts at 240.
    const int bandHeight = std::min(FADE_BAND_HEIGHT, height - top);
    // The distance from the middle of the band to the centre line, 119 for the top band at height
    // 240. Added to progress, it puts the outer bands ahead of the inner ones.
    const int fromCenter = std::abs(half - top - bandHeight / 2);
    g.SetColor(0, 0, 0, Graph::Easing(0, 255, half, progress + fromCenter, FADE_EDGING));
    g.FillRect(0, top, width, bandHeight);
  }
}

// Stays in force for all later drawing, so it has to be paired with ClearAlpha.
void Lib::SetAlpha(Graphics& g, int alpha) {
  g.SetRenderMode(Graphics::OP_ADD, std::clamp(alpha, 0, 255));
}

void Lib::ClearAlpha(Graphics& g) {
  g.SetRenderMode();
}

void Lib::SetHalfDarkAlpha(Graphics& g) {
  g.SetRenderMode(Graphics::OP_REPL, 128, 0);
}

bool Lib::IsLowBit(const Graphics& g) {
  return g.GetDepthBits() <= 16;
}

// Content larger than the game view gets a negative origin and sticks out equally on both sides.
// The former origin is not kept.
void Lib::SetCenterOrigin(Graphics& g, int width, int height) {
  const GameView& view = GameView::GetInstance();
  g.SetOrigin((view.GetGameWidth() - width) / 2, (view.GetGameHeight() - height) / 2);
}

}  // namespace game
