#pragma once

#include <span>

#include "engine/text/font_face.h"
#include "framework/base/prelude.h"
#include "framework/graphics/anchor.h"
#include "framework/graphics/image.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"
#include "framework/graphics/render/mesh_manager.h"
#include "framework/media/font.h"
#include "framework/media/text_format.h"

namespace orvo {

class Offscreen;

// The 2D drawing context. Positions are logical units, colours are 0xAARRGGBB.
//
// A drawing call takes one of three paths. The screen context draws in call order, or gathers
// meshes by material between BeginGLRender and EndGLRender. The context of an Offscreen layer
// always gathers meshes and leaves its text for the screen to draw later, at full resolution.
//
// The guards at the end of this file pair each Push with its Pop. UI thread only.
class Graphics {
 public:
  static constexpr int BLACK = int(0xFF000000);
  static constexpr int WHITE = int(0xFFFFFFFF);
  static constexpr int RED = int(0xFFFF0000);
  static constexpr int LIME = int(0xFF00FF00);
  static constexpr int BLUE = int(0xFF0000FF);
  static constexpr int YELLOW = int(0xFFFFFF00);
  static constexpr int AQUA = int(0xFF00FFFF);
  static constexpr int FUCHSIA = int(0xFFFF00FF);
  static constexpr int GRAY = int(0xFF808080);
  static constexpr int SILVER = int(0xFFC0C0C0);
  static constexpr int MAROON = int(0xFF800000);
  static constexpr int GREEN = int(0xFF008000);
  static constexpr int NAVY = int(0xFF000080);
  static constexpr int OLIVE = int(0xFF808000);
  static constexpr int PURPLE = int(0xFF800080);
  static constexpr int TEAL = int(0xFF008080);

  static constexpr int FLIP_NONE = 0;
  static constexpr int FLIP_HORIZONTAL = 1;
  static constexpr int FLIP_VERTICAL = 2;
  static constexpr int FLIP_ROTATE = 3;
  static constexpr int FLIP_ROTATE_LEFT = 4;
  static constexpr int FLIP_ROTATE_RIGHT = 5;

  static constexpr int ANCHOR_LEFT = orvo::ANCHOR_LEFT;
  static constexpr int ANCHOR_CENTER = orvo::ANCHOR_CENTER;
  static constexpr int ANCHOR_RIGHT = orvo::ANCHOR_RIGHT;
  static constexpr int ANCHOR_TOP = orvo::ANCHOR_TOP;
  static constexpr int ANCHOR_MIDDLE = orvo::ANCHOR_MIDDLE;
  static constexpr int ANCHOR_BOTTOM = orvo::ANCHOR_BOTTOM;

  static constexpr int OP_REPL = 0;  // source * src over the destination
  static constexpr int OP_ADD = 1;   // destination * dst + source * src
  static constexpr int OP_SUB = 2;   // destination * dst - source * src

  static constexpr int BLEND_NONE = 0;
  static constexpr int BLEND_COLOR = 1;  // towards the blend colour, by its alpha
  static constexpr int BLEND_LIGHT = 2;  // multiplied by the blend colour
  static constexpr int BLEND_GRAYSCALE = 3;

  static constexpr float DEFAULT_IMAGE_EXPAND = 0.2f;
  static constexpr int ALL_MESHES = -1;

  struct RenderMode {
    int op = OP_REPL;
    int srcRatio = 255;
    int dstRatio = 0;

    bool IsReplace() const;
  };

  struct BlendMode {
    int mode = BLEND_NONE;
    int color = 0;
  };

  // ---- State (graphics.cpp)

  Graphics();
  Graphics(Offscreen& offscreen, bool dynamic);
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Binds the context to a layer's image, or to the screen.
  void Init(const Shared<Image>& img = nullptr);
  void ResetRender();
  static Ptr<Graphics> GetCurrent() { return current_; }
  bool IsGUI() const { return isGUI_; }

  void SetColor(int argb) { color_ = argb; }
  void SetColor(int r, int g, int b, int a = 255) { color_ = GetColorOfRGB(r, g, b, a); }
  int GetColor() const { return color_; }
  static constexpr int GetColorOfRGB(int r, int g, int b, int a = 255) {
    const auto channel = [](int value) { return uint32_t(std::clamp(value, 0, 255)); };
    return int(channel(a) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b));
  }
  static constexpr int GetColorOfName(int name) { return name; }
  static ColorF ArgbToColor(int argb);
  static int ColorToArgb(const ColorF& color);

  void SetFont(const Font& font);
  Font GetFont() const { return font_; }
  void PushFont() { fontStack_.push_back(font_); }
  void PushFont(const Font& font);
  void PushFont(int fontSize);
  void PopFont();

  void SetRenderMode() { SetRenderMode(OP_REPL, 255, 0); }
  void SetRenderMode(int op, int srcRatio);
  void SetRenderMode(int op, int srcRatio, int dstRatio);
  const RenderMode& GetRenderMode() const { return renderMode_; }
  int GetRenderModeOperator() const { return renderMode_.op; }
  int GetRenderModeSrcRatio() const { return renderMode_.srcRatio; }
  void PushRenderMode() { renderModeStack_.push_back(renderMode_); }
  void PushRenderMode(int op, int srcRatio, int dstRatio);
  void PopRenderMode();

  void SetBlendMode(int mode, int color);
  const BlendMode& GetBlendMode() const { return blendMode_; }
  void PushBlendMode() { blendModeStack_.push_back(blendMode_); }
  void PushBlendMode(int mode, int color);
  void PushBlendMode(int mode, int r, int g, int b, int a);
  void PopBlendMode();

  // An offset to the order in which gathered meshes are drawn.
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  int GetRenderQueue() const { return renderQueue_; }
  void PushRenderQueue() { renderQueueStack_.push_back(renderQueue_); }
  void PushRenderQueue(int queue);
  void PopRenderQueue();

  void SetFlipMode(int flipmode) { flipmode_ = flipmode; }
  // How far images overlap their neighbours to hide seams at fractional scales.
  static void SetImageExpand(float expand) { imageExpand_ = expand; }
  static constexpr bool CheckAlphaRectEnable() { return true; }
  void SetPictoColorEnabled(bool /*enabled*/) {}

  // Cuts images, and nothing else, in logical units. A NaN leaves that axis uncut.
  void SetImageClip(float x, float y, float width, float height);
  std::optional<RectF> GetImageClip() const;
  void ClearImageClip();

  // Whether plain string calls obey mark-up; kept per thread.
  static void PushAutoTextLayout(bool enable);
  static bool PopAutoTextLayout();
  static bool PeekAutoTextLayout();
  static bool IsAutoTextLayout() { return autoTextLayout_; }

  // ---- Coordinate spaces (graphics_transforms.cpp)

  void SetOrigin(int x, int y);
  int GetOriginX() const { return origin_.x; }
  int GetOriginY() const { return origin_.y; }
  void PushOrigin(int x, int y, bool concat = false);
  void PopOrigin();

  void SetRenderRect(int x, int y, int w, int h);
  void ClearRenderRect();
  Rect GetRenderRect() const { return renderRect_; }
  void Scale(float scaleRatio);
  float GetScale() const { return scale_; }

  // Local matrices act about the position of each drawing call, or about the origin of the
  // enclosing local coordinate block.
  void SetMatrix(const Matrix& matrix);
  void PushMatrix(const Matrix& matrix);
  void PopMatrix();
  bool CheckLocalMatrix() const { return !localMatrixStack_.empty() || localCoordinateCount_ > 0; }
  // Under a local matrix, makes (x, y) the origin of a block and zeroes them.
  void BeginLocalCoordination(float& x, float& y);
  void EndLocalCoordination();
  bool BeginRenderMatrix(float& x, float& y);
  void EndRenderMatrix();
  void UpdateWorldMatrix();
  void UpdateScreenMatrix();

  // Logical units to target pixels. A rectangle is mapped by two of its corners.
  PointF GetTransPoint(float x, float y) const { return screenMatrix_.MapPoints(x, y); }
  RectangleF GetTransRect(float x, float y, float width, float height) const;
  // The same, counted from the corner of the clip.
  PointF GetTransPointGUI(float x, float y) const;
  RectangleF GetTransRectGUI(float x, float y, float width, float height) const;
  // All four corners, as vertices.
  engine::gpu::Quad GetTransRectGL(float x, float y, float width, float height) const;
  static Point GetAnchorPosition(int x, int y, int width, int height, int anchor);

  // ---- Clipping and output (graphics_output.cpp)

  // SetClip and PushClip replace the clip; ClipRect narrows it.
  void SetClip(float x, float y, float w, float h);
  void ClipRect(float x, float y, float width, float height, bool push);
  void PushClip() { clipStack_.push_back(clipRect_); }
  void PushClip(float x, float y, float w, float h);
  void PopClip();
  void ClearClip();
  // In target pixels.
  Rect GetClip() const;
  bool CheckClip();

  // Whether shapes and images obey the clip. Layers start with it off.
  bool SetClipEnable(bool enable);
  bool IsClipEnable() const { return clipEnable_; }
  void PushClipEnable() { clipEnableStack_.push_back(clipEnable_); }
  bool PushClipEnable(bool enable);
  void PopClipEnable();

  // True while drawing goes out in call order.
  bool IsRenderGUIMode() const { return isGUI_ && !glRender_; }
  void BeginGLRender(bool clipEnable);
  void EndGLRender(bool force);
  void FlushGLRender(bool meshOnly);
  // Bracket each repaint of the screen.
  static void InitGUIGroup();
  static void EndGUIGroup();

  // Open and close a paint on one mesh manager, or on ALL_MESHES. They do nothing while the
  // context draws in call order.
  void BeginMeshes(int meshId);
  void EndMeshes(int meshId);
  void EndAlterMeshes(int meshId);
  void SetCurrentMeshManager(int id);
  MeshManager& GetMeshManager();
  void Dispose(bool keep);

  int GetDepthBits() const;
  // A colour of -1 stands for opaque black.
  void GLClear(bool clearDepth, bool clearColor, int color);
  // Decodes the image if it has no pixels; a failure is only logged.
  static void ImageCheckUse(Image& image);

  // ---- Shapes (graphics_shapes.cpp)

  void FillRect(float x, float y, float width, float height);
  // Fills a rectangle given in target pixels.
  void FillClipRect(float x, float y, float width, float height);
  // An outline that covers width + 1 by height + 1 units.
  void DrawRect(float x, float y, float width, float height);
  // An outline that covers width by height units.
  void DrawRect2(float x, float y, float width, float height);
  void DrawLine(float x1, float y1, float x2, float y2, float lineWidth = 1);
  // Degrees, counter-clockwise from the right.
  void DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle,
               float lineWidth);
  void FillArc(float x, float y, float width, float height, float startAngle, float arcAngle);
  // Triangles from x, y, z per vertex. The image with its u, v per vertex (in pixels) and the
  // colours may be left empty.
  void DrawPolygons(const Shared<Image>& image, std::span<const float> verticies,
                    std::span<const float> texCoords, std::span<const int> colors,
                    std::span<const int> indicies);

  // ---- Images (graphics_images.cpp). A null image draws nothing.

  void DrawImage(const Shared<Image>& image, float x, float y);
  void DrawImage(const Shared<Image>& image, float dx, float dy, int sx, int sy, int width,
                 int height);
  void DrawScaledImage(const Shared<Image>& image, float dx, float dy, float width, float height,
                       int sx, int sy, int swidth, int sheight);

  // ---- Text (graphics_text.cpp). Every text is translated first.

  void DrawString(std::string_view str, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString(const TextFormat& lf, std::string_view str, float x, float y,
                  int anchor = ANCHOR_DEFAULT);
  void DrawString(int64_t value, float x, float y, int anchor = ANCHOR_DEFAULT);
  // The text exactly as it stands: no translation, mark-up or shrinking.
  void DrawPlainString(std::string_view text, float x, float y, int anchor = ANCHOR_DEFAULT);
  // With mark-up.
  void DrawString2(std::string_view str, float x, float y, int anchor = ANCHOR_DEFAULT);
  void DrawString2(const TextFormat& lf, std::string_view str, float x, float y,
                   int anchor = ANCHOR_DEFAULT);
  // With mark-up, fitted into a box one line high.
  void DrawText(std::string_view str, float x, float y, float width, int anchor);
  void DrawText(const TextFormat& lf, std::string_view str, float x, float y, float width,
                int anchor);
  // In the current colour, with an outline of `color`.
  void DrawStringBold(std::string_view str, float x, float y, int color,
                      int anchor = ANCHOR_DEFAULT);
  void DrawStringBold(const TextFormat& lf, std::string_view str, float x, float y, int color,
                      int anchor);
  void DrawStringBold2(std::string_view str, float x, float y, int color, int anchor);
  void DrawStringBold2(const TextFormat& lf, std::string_view str, float x, float y, int color,
                       int anchor);
  int StringWidth(std::string_view text) const { return font_.StringWidth(text); }
  static int GetLineSpace() { return lineSpacing_; }

  // The context of the paint in progress, set by the canvas.
  static inline Graphics* current_ = nullptr;
  // Bits of the screen's depth buffer, set by the canvas at start-up.
  static inline int DepthBits = 0;
  static inline bool autoTextLayout_ = false;
  static inline int lineSpacing_ = 0;
  static inline float outlineWidth_ = 1;
  static inline int outlineQuality_ = 0;  // rings of the outline, less one

  Shared<Image> render_;                             // the layer's image; null for the screen
  Ptr<Offscreen> offscreen_;                         // set for the dynamic context of a layer only
  Array<std::unique_ptr<MeshManager>> meshManList_;  // by id; slots other than 0 may be empty
  bool fontScaleOffsetEnable_ = true;  // top-anchored text moves by the language's font offset

 private:
  struct LocalLevel {
    Matrix own;
    Matrix enclosing;  // all the levels below, joined
  };
  // A label that waits for the end of a batch, to be drawn over its meshes.
  struct GLText {
    std::string text;
    engine::text::FontFace::Label label;
  };
  struct GrayscaleImage {
    std::weak_ptr<Image::Texture> texture;  // tells when the source has gone
    Rect area;
    Shared<Image> image;
  };

  void _setClip(const RectF& clip);
  RectangleF MapClip(float x, float y, float width, float height);
  engine::gpu::ClipBox GetClipBox() const;
  void UpdateGLClip();
  void DrawQueuedTexts();
  void ForMeshes(int meshId, void (MeshManager::*step)());
  void Emit(Image* image, const ColorF& color, std::span<engine::gpu::Vertex> vertices,
            std::span<const uint32_t> indices, std::span<const ColorF> vertexColors = {});
  void EmitShape(std::span<engine::gpu::Vertex> vertices, std::span<const uint32_t> indices);

  void _drawImage(Image& image, RectF dest, RectF source);
  bool ApplyImageClip(const Image& image, RectF& dest, RectF& source) const;
  void DrawOptimized(Image& image, const RectF& dest, const RectF& source);
  void DrawPiece(Image& image, const RectF& piece, PointF callPosition, const RectF& source);
  void _drawBitmap(Image& image, RectF dest, RectF source);
  bool DrawTextureRegion(Image& texture, const RectF& dest, RectF source);
  Image* GetGrayscale(const Image& texture, RectF source);
  void ReplayDeferred(const DeferredTasks& tasks, const RectF& dest, const RectF& source);

  PointF GetTextScale() const;
  void DrawLabel(std::string_view text, float x, float y, int anchor);
  void DeferLabel(std::string_view text, float x, float y, int anchor);

  static inline float imageExpand_ = DEFAULT_IMAGE_EXPAND;

  bool isGUI_;
  Size size_;          // of the target, in pixels
  Rect renderRect_;    // in target pixels
  float scale_ = 100;  // percent
  Point origin_;
  int color_ = BLACK;
  int flipmode_ = FLIP_NONE;
  Font font_;
  RenderMode renderMode_;
  BlendMode blendMode_;
  int renderQueue_ = 0;
  RectF imageClip_;

  RectF clipRect_;  // in target pixels
  bool clipEnable_ = false;

  Matrix worldMatrix_;   // origin, scale and render rectangle
  Matrix screenMatrix_;  // the local levels, then the world
  Matrix localCoordinateMatrix_;
  int localCoordinateCount_ = 0;

  std::vector<Point> originStack_;
  std::vector<Font> fontStack_;
  std::vector<RenderMode> renderModeStack_;
  std::vector<BlendMode> blendModeStack_;
  std::vector<int> renderQueueStack_;
  std::vector<RectF> clipStack_;
  std::vector<bool> clipEnableStack_;
  std::vector<LocalLevel> localMatrixStack_;
  std::vector<Matrix> backupWorldMatrix_;

  int meshId_ = 0;
  bool glRender_ = false;
  int glRenderCount_ = 0;
  std::vector<GLText> glTextList_;  // the first glTextCount_ wait for the end of the batch
  size_t glTextCount_ = 0;
  std::vector<GrayscaleImage> grayscaleImages_;
};

// Calls `Pop` on the context when it goes out of scope.
template <void (Graphics::*Pop)()>
class [[nodiscard]] GraphicsScope {
 public:
  ~GraphicsScope() { (g_.*Pop)(); }
  GraphicsScope(const GraphicsScope&) = delete;
  GraphicsScope& operator=(const GraphicsScope&) = delete;

 protected:
  explicit GraphicsScope(Graphics& g) : g_(g) {}

 private:
  Graphics& g_;
};

// Replaces the clip.
struct ClipScope : GraphicsScope<&Graphics::PopClip> {
  ClipScope(Graphics& g, float x, float y, float w, float h) : GraphicsScope(g) {
    g.PushClip(x, y, w, h);
  }
};

// Narrows the clip.
struct ClipRectScope : GraphicsScope<&Graphics::PopClip> {
  ClipRectScope(Graphics& g, float x, float y, float w, float h) : GraphicsScope(g) {
    g.ClipRect(x, y, w, h, true);
  }
};

struct OriginScope : GraphicsScope<&Graphics::PopOrigin> {
  OriginScope(Graphics& g, int x, int y, bool concat = false) : GraphicsScope(g) {
    g.PushOrigin(x, y, concat);
  }
};

struct FontScope : GraphicsScope<&Graphics::PopFont> {
  FontScope(Graphics& g, int size) : GraphicsScope(g) { g.PushFont(size); }
  FontScope(Graphics& g, const Font& font) : GraphicsScope(g) { g.PushFont(font); }
};

struct MatrixScope : GraphicsScope<&Graphics::PopMatrix> {
  MatrixScope(Graphics& g, const Matrix& matrix) : GraphicsScope(g) { g.PushMatrix(matrix); }
};

struct LocalCoordinateScope : GraphicsScope<&Graphics::EndLocalCoordination> {
  LocalCoordinateScope(Graphics& g, float& x, float& y) : GraphicsScope(g) {
    g.BeginLocalCoordination(x, y);
  }
};

// Makes local matrices act about (x, y), which it then zeroes. Every drawing call opens one.
class [[nodiscard]] RenderMatrixScope {
 public:
  RenderMatrixScope(Graphics& g, float& x, float& y) : g_(g), open_(g.BeginRenderMatrix(x, y)) {}
  ~RenderMatrixScope() {
    if (open_) g_.EndRenderMatrix();
  }
  RenderMatrixScope(const RenderMatrixScope&) = delete;
  RenderMatrixScope& operator=(const RenderMatrixScope&) = delete;

 private:
  Graphics& g_;
  bool open_;
};

struct RenderQueueScope : GraphicsScope<&Graphics::PopRenderQueue> {
  RenderQueueScope(Graphics& g, int queue) : GraphicsScope(g) { g.PushRenderQueue(queue); }
};

struct RenderModeScope : GraphicsScope<&Graphics::PopRenderMode> {
  RenderModeScope(Graphics& g, int op, int srcRatio, int dstRatio) : GraphicsScope(g) {
    g.PushRenderMode(op, srcRatio, dstRatio);
  }
};

// Draws translucently; alpha runs from 0 to 255.
struct AlphaScope : RenderModeScope {
  AlphaScope(Graphics& g, int alpha)
      : RenderModeScope(g, Graphics::OP_ADD, std::clamp(alpha, 0, 255),
                        255 - std::clamp(alpha, 0, 255)) {}
};

struct BlendModeScope : GraphicsScope<&Graphics::PopBlendMode> {
  BlendModeScope(Graphics& g, int mode, int color) : GraphicsScope(g) {
    g.PushBlendMode(mode, color);
  }
};

// Mirrors the images drawn in its scope. FLIP_NONE leaves the context alone.
class [[nodiscard]] FlipScope {
 public:
  FlipScope(Graphics& g, int mode) : g_(g), mode_(mode) {
    if (mode_ != Graphics::FLIP_NONE) g_.SetFlipMode(mode_);
  }
  ~FlipScope() {
    if (mode_ != Graphics::FLIP_NONE) g_.SetFlipMode(Graphics::FLIP_NONE);
  }
  FlipScope(const FlipScope&) = delete;
  FlipScope& operator=(const FlipScope&) = delete;

 private:
  Graphics& g_;
  int mode_;
};

class [[nodiscard]] AutoTextLayoutScope {
 public:
  explicit AutoTextLayoutScope(bool enable) { Graphics::PushAutoTextLayout(enable); }
  ~AutoTextLayoutScope() { Graphics::PopAutoTextLayout(); }
  AutoTextLayoutScope(const AutoTextLayoutScope&) = delete;
  AutoTextLayoutScope& operator=(const AutoTextLayoutScope&) = delete;
};

}  // namespace orvo
