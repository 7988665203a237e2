#pragma once

#include "framework/base/prelude.h"
#include "framework/graphics/anchor.h"
#include "framework/graphics/matrix.h"
#include "framework/media/font.h"

namespace orvo {

class Seb;

// A picture that a "<pic=key>" tag sets into a text.
struct Pictograph {
  static constexpr int ANIMATE = -1;

  Shared<Seb> seb;
  int frame = 0;  // or ANIMATE
  int wait = 1;   // draws for each frame of the animation
  int x = 0;      // x, y and margin are twelfths of the font's height
  int y = 0;
  int margin = 0;
  Matrix transform;
};

// A text with mark-up, broken into lines inside an optional box and revealed like a typewriter.
//
//   <br> line break      <co=RRGGBB> or <co=r,g,b> ... </co>     <si=n> ... </si> size
//   <st=n> ... </st> style     <bl=n> ... </bl> blink     <po=lcr/tmb> alignment
//   <pic=key,frame,wait,x,y> pictograph
//
// Set the box, colour, anchor, line space and font first; SetText then lays the text out.
class TextLayout {
 public:
  static constexpr float UNBOUNDED = -1;
  static constexpr int DEFAULT_CACHE_SIZE = 20;

  // A run of text in one font and colour, or one pictograph.
  struct TextBlock {
    Font font_;
    int color_ = 0;
    int blink_ = 0;     // frames shown and frames hidden; 0 is steady
    int blinkCnt_ = 0;  // from 0 to 2 * blink_ - 1
    float x_ = 0;       // top left corner in the layout
    float y_ = 0;
    float width_ = 0;
    std::string text_;
    int length_ = 0;  // reveal steps: UTF-16 units of the text, or 1 for a pictograph
    bool isPictograph_ = false;
    std::optional<Pictograph> pictograph_;  // with the tag's parameters; none for an unknown key
  };

  // ---- Layout (text_layout.cpp)

  TextLayout();
  // `autoScale` shrinks the font until the text fits the box.
  TextLayout(bool autoScale, bool localizeFontEnable);
  void Init();
  void Dispose();

  void SetColor(int color) { color_ = color; }
  void SetAnchor(int anchor) { anchor_ = anchor; }
  void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
  void SetSize(float w, float h);
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
  void SetFontSize(int size);
  void SetText(std::string_view text);

  const std::string& GetText() const { return text_; }
  int GetHeight() const;
  float GetTextWidthF() const { return textWidth_; }
  // The size that the first run is drawn with; -1 without runs.
  int GetRenderingFontSize() const;
  const Array<TextBlock>& GetTextBlocks() const { return textBlocks_; }

  static std::string RemoveColorTag(std::string_view text);
  static void RegistPictograph(const std::string& key, const Pictograph& pictograph);
  static Ptr<const Pictograph> GetPictograph(const std::string& key);

  // ---- Reveal and drawing (text_layout_drawing.cpp)

  // Advances the reveal and the blinking; call it once a frame.
  void Frame();
  // Thousandths of a character for every 50 ms.
  void SetSpeed(int speed);
  void Flush();
  bool IsEnd() const { return pos_ >= length_ * 1000; }
  void Draw(Graphics& g, float dx, float dy, int scrollV = 0);

  // Lay a text out in the context's font size, through a small cache, and draw all of it.
  static void Draw(Graphics& g, std::string_view text, float x, float y, int color, int anchor);
  static void Draw(const TextFormat& lf, Graphics& g, std::string_view text, float x, float y,
                   int color, int anchor);
  static void Draw(Graphics& g, std::string_view text, float x, float y, float w, float h,
                   int color, int lineSpace, int anchor);
  static void Draw(const TextFormat& lf, Graphics& g, std::string_view text, float x, float y,
                   float w, float h, int color, int lineSpace, int anchor);
  static float StringWidthF(const TextFormat& lf, const Font& font, std::string_view text);
  static void ClearCache();

  static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
  static bool IsPictographVisible() { return pictographVisible_; }

  float width_ = UNBOUNDED;
  float height_ = UNBOUNDED;
  bool multiLine_ = true;  // lines break at the box's width
  int pos_ = 0;            // thousandths of the reveal steps shown
  int length_ = 0;         // reveal steps of the whole text
  bool overArea_ = false;  // some run lies outside the box

 private:
  class Pass;
  class Cache;

  void Layout();
  void LayoutToFit();
  bool IsTooLarge() const;
  bool IsOverArea() const;
  void DrawBlock(Graphics& g, const TextBlock& block, PointF origin, float boxY, int steps) const;
  void DrawPictograph(Graphics& g, const TextBlock& block, PointF at, float top) const;
  bool IsOutsideBox(float top, float bottom) const;

  static inline bool pictographVisible_ = true;

  Array<TextBlock> textBlocks_;
  Font font_;
  std::string text_;  // as given, before translation
  int color_ = 0;
  int anchor_ = ANCHOR_DEFAULT;
  int lineSpace_ = 0;
  float textWidth_ = 0;     // of the widest line
  float scaleRatio_ = 100;  // the display scale that the runs were measured at
  bool autoScale_;
  bool localizeFontEnable_;
  bool adjustFontSize_ = false;  // the font scale has been taken out of font_
  int speed_ = 1000;
  int64_t beginTime_ = 0;  // when the reveal began; 0 before its first frame
  int draw_ = 0;           // draws so far, which step animated pictographs
};

}  // namespace orvo
