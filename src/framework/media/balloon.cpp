/*
 * Draws a translated text in a frame of sprite pieces, with the tail at a given point. GUI
 * graphics draw it at once. Other graphics with a renderer get a copy put into the deferred tasks,
 * with scale, position and clip worked out beforehand, because the layer's state will not be there
 * at replay. Both ways are meant to end in DrawZoomed, where the tail point is the origin and box,
 * clip and text are laid out around it.
 */
#include "framework/media/balloon.h"

#include "framework/app/application.h"
#include "framework/base/text/string_ex.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/render/deferred_tasks.h"
#include "framework/locale/language.h"
#include "framework/media/resource_manager.h"
#include "framework/media/text_layout.h"

namespace orvo {
namespace {

// In the framework's own resources.
constexpr int BALLOON_SEB = 3;

// Frames of the piece set; each edge is followed by its right corner.
constexpr int TOP_LEFT = 0;
constexpr int TOP_RIGHT = 2;
constexpr int BOTTOM_LEFT = 6;
constexpr int TAIL = 9;

// How far round its box a balloon without a clip of its own may draw.
constexpr float CLIP_MARGIN = 200;
constexpr int TAIL_GAP = 2;

void DrawLine(Graphics& g, const std::string& text, float x, float y) {
  Contains(text, "<") ? g.DrawString2(text, x, y) : g.DrawString(text, x, y);
}

}  // namespace

Balloon::Balloon(std::string_view text, int color, Shared<Seb> seb)
    : textColor_(color), seb_(std::move(seb)) {
  SetText(text);
}

// Without the framework's pictures a balloon is its text alone.
void Balloon::Init(std::string_view text, int color) {
  // The whole balloon is replaced, so a clip, font size or scale set earlier falls back to its
  // default.
  const Shared<ResourceManager> pictures = IApplication::GetCurrentApp()->GetResource();
  *this = Balloon(text, color, pictures ? pictures->seb[BALLOON_SEB] : nullptr);
}

void Balloon::SetText(std::string_view text) {
  text_ = Language::LT(text);
}

void Balloon::SetClip(int x, int y, int width, int height) {
  clip_ = RectangleF{float(x), float(y), float(x + width), float(y + height)};
}

void Balloon::Draw(Graphics& g, float x, float y, const engine::gpu::Transform& transform) const {
  // The tail is passed twice, since here the drawing and the clip share their units. Graphics that
  // are neither GUI nor have a renderer draw nothing.
  if (g.IsGUI()) {
    DrawZoomed(g, {x, y}, 1, transform, {x, y});
  } else if (g.render_) {
    Defer(g, x, y);
  }
}

void Balloon::Defer(Graphics& g, float x, float y) const {
  const RenderMatrixScope position(g, x, y);
  const RectangleF unit = g.GetTransRect(0, 0, 1, 1);

  Balloon copy = *this;
  // A unit square that lands as 2 by 3 doubles the scale: the smaller side counts, so the balloon
  // keeps its proportions.
  copy.scale_ *= std::min(unit.Width(), unit.Height());
  // A clip of the graphics replaces the balloon's own, and the image clip is asked only when there
  // is none. Without either, the copy keeps the clip it had.
  if (g.IsClipEnable()) {
    const Rect clip = g.GetClip();
    copy.SetClip(clip.x, clip.y, clip.width, clip.height);
  } else if (const std::optional<RectF> clip = g.GetImageClip()) {
    copy.SetClip(ToInt(clip->x), ToInt(clip->y), ToInt(clip->width), ToInt(clip->height));
  }
  g.render_->GetTasks().balloons.push_back({std::move(copy), g.GetTransPoint(x, y), {}});
}

void Balloon::DrawZoomed(Graphics& g, PointF tail, float zoom,
                         const engine::gpu::Transform& transform, PointF tailInClip) const {
  const MatrixScope scale(g, Matrix::Scale(scale_ * zoom));
  const LocalCoordinateScope local(g, tail.x, tail.y);
  const FontScope font(g, fontSize_);

  // Without pieces the sizes are zero, and the layout rests on the text alone.
  const auto piece = [this](int frame) { return seb_ ? seb_->GetBoundingRect(frame) : Rect(); };
  const int textWidth = g.StringWidth(text_);
  // Rounded to an even number a little below the text's width: 20 gives 16 and 21 gives 18. The
  // rest reaches into the corners, half on each side.
  const int innerWidth = textWidth < 2 ? 0 : (textWidth - 3) / 2 * 2;
  const int width = piece(TOP_LEFT).width + innerWidth + piece(TOP_RIGHT).width;
  const int height = piece(TOP_LEFT).height + piece(BOTTOM_LEFT).height;
  // The box stands above the origin: 30 by 20 gives x -16 and y -22, so its bottom is at -2 and
  // leaves the gap for the tail.
  const Rect box{-width / 2 - 1, -height - TAIL_GAP, width, height};

  const RectF visible = GetLocalClip(box, tailInClip, transform).ToRect();
  const ClipRectScope clip(g, visible.x, visible.y, visible.width, visible.height);
  if (seb_) DrawFrame(g, box, innerWidth);
  // Moves the text left by half of what exceeds the inner width, 2 for a width of 20, and a font 2
  // smaller than the default down by 1.
  DrawText(g, box.x + piece(TOP_LEFT).width - (textWidth - innerWidth) * 0.5f,
           box.y + 4 + (DEFAULT_FONT_SIZE - fontSize_) * 0.5f);
}

RectangleF Balloon::GetLocalClip(const Rect& box, PointF tail,
                                 const engine::gpu::Transform& transform) const {
  // This area is also the limit for a balloon with a clip, which can only narrow it.
  RectangleF area{box.x - CLIP_MARGIN, box.y - CLIP_MARGIN, box.Right() + CLIP_MARGIN,
                  box.Bottom() + TAIL_GAP + CLIP_MARGIN};
  if (!clip_) return area;

  const auto localX = [&](float x) {
    // From clip units to the balloon's own: with no transform, an edge at 100, the tail at 60 and
    // a scale of 2 give 20.
    return (x * transform.scaleX + transform.x - tail.x) / scale_;
  };
  const auto localY = [&](float y) {
    return (y * transform.scaleY + transform.y - tail.y) / scale_;
  };
  // Right and bottom come first, as left and top are then held to them. A clip that misses the
  // area leaves it empty rather than with a negative size.
  area.right = std::min(area.right, localX(clip_->right));
  area.bottom = std::min(area.bottom, localY(clip_->bottom));
  area.left = std::min(std::max(area.left, localX(clip_->left)), area.right);
  area.top = std::min(std::max(area.top, localY(clip_->top)), area.bottom);
  return area;
}

void Balloon::DrawFrame(Graphics& g, const Rect& box, int innerWidth) const {
  const int leftWidth = seb_->GetBoundingRect(TOP_LEFT).width;
  // A row is three frames in sequence, so the bottom one uses 6, 7 and 8. The edge is tiled over
  // the inner width, and a width of 0 draws no edge.
  const auto drawRow = [&](int leftCorner, int y) {
    seb_->DrawFrame(g, box.x, y, leftCorner);
    DrawRepeat(g, box.x + leftWidth, y, innerWidth, -1, *seb_, leftCorner + 1);
    seb_->DrawFrame(g, box.x + leftWidth + innerWidth, y, leftCorner + 2);
  };

  drawRow(TOP_LEFT, box.y);
  drawRow(BOTTOM_LEFT, box.Bottom() - seb_->GetBoundingRect(BOTTOM_LEFT).height);
  // The place is fixed because the origin is the tail point, whatever the width of the text.
  seb_->DrawFrame(g, -5, -6, TAIL);
}

void Balloon::DrawText(Graphics& g, float x, float y) const {
  {
    // Pictographs are hidden for the shadow only; the setting returns at the end of this block,
    // before the text itself is drawn, and also if drawing throws.
    const ScopeExit restore(
        [was = TextLayout::IsPictographVisible()] { TextLayout::SetPictographVisible(was); });
    TextLayout::SetPictographVisible(false);

    // Colour tags would override the shadow's single colour.
    const std::string shadow = TextLayout::RemoveColorTag(text_);
    g.SetColor(COLOR_SHADOW);
    DrawLine(g, shadow, x, y + 0.5f);
    DrawLine(g, shadow, x, y + 0.25f);
  }

  g.SetColor(textColor_);
  DrawLine(g, text_, x, y);
}

void Balloon::DrawRepeat(Graphics& g, float x, float y, int width, int height, const Seb& seb,
                         int frame) {
  const SpriteRecord tile = *seb.GetSprite(frame, 0);
  // The loops advance by the tile's size and would not end with a size of 0.
  if (tile.w <= 0 || tile.h <= 0) return;
  if (width == -1) width = tile.w;
  if (height == -1) height = tile.h;

  const Shared<Image>& image = seb.GetManager()->img[tile.texId];
  for (int top = 0; top < height; top += tile.h) {
    for (int left = 0; left < width; left += tile.w) {
      // The last column and row are cut to fit: a width of 20 with tiles of 8 draws 8, 8 and 4.
      g.DrawImage(image, x + left, y + top, tile.u, tile.v, std::min(tile.w, width - left),
                  std::min(tile.h, height - top));
    }
  }
}

}  // namespace orvo
