#pragma once

#include <span>

#include "framework/graphics/anchor.h"
#include "framework/graphics/rectangle.h"
#include "framework/media/sprite_record.h"
#include "game/prelude.h"
#include "game/util/array_helpers.h"

namespace orvo {
class Font;
class FormBase;
class Graphics;
class Image;
class JCalendar;
class Matrix;
class ResourceManager;
class Seb;
}  // namespace orvo

namespace game {

class AppData;
class SubForm;

// The helpers that all game code shares. The array and bit operations (ArrayCopy, CheckLength,
// Search, Sort, BitCheck, ...) are inherited from ArrayHelpers.
class Lib : public ArrayHelpers {
 public:
  // A stored switch in which 0 means yes.
  enum Answer : int8_t { YES = 0, NO = 1 };
  static constexpr Answer AnswerOf(bool yes) { return yes ? YES : NO; }
  static constexpr int ERR_NUM = -1;

  enum { DIR_UP, DIR_RIGHT, DIR_DOWN, DIR_LEFT };
  enum { DIR_EX_RIGHT_UP, DIR_EX_RIGHT_DOWN, DIR_EX_LEFT_DOWN, DIR_EX_LEFT_UP };
  static constexpr FixedArray DIR_LIST{Point{0, -1}, Point{1, 0}, Point{0, 1}, Point{-1, 0}};
  static constexpr FixedArray DIR_BITS{1, 2, 4, 8};
  static constexpr FixedArray DIR_STR{"UP", "RIGHT", "DOWN", "LEFT"};

  // Codes of Comp; COMPARA_LIST shows what each one tests.
  enum {
    COMPARA_OVER_UP,
    COMPARA_OVER,
    COMPARA_UNDER,
    COMPARA_LESS,
    COMPARA_EQUAL,
    COMPARA_NOT_EQUAL
  };
  static constexpr FixedArray COMPARA_LIST{"<", "<=", ">=", ">", "==", "!="};
  enum { COL_RND, COL_ADD, COL_SUB, COL_MUL, COL_DIV, COL_MOD };

  // Modes of DrawRotate: turning like a card about either axis, or in the plane.
  enum { FLIP_HORIZONTAL, FLIP_VERTICAL, FLIP_ROTATE };

  // ---- Set-up, logging and the web (lib.cpp)

  // Also forgets the corner images, frame-rate measurements and random state of an earlier hub.
  static void Setup(AppData& apdat);
  static void LoadCount();
  static void LoadEnd();
  static void ShowDialog(const std::string& str);
  static Shared<SubForm> CreateTutorial(const std::string& text);
  static void Log(std::string_view str = {});
  static void Log(int64_t val);
  static void Gc();
  // With a label, logs the memory used since the last call for the same slot (0 to 9).
  static void MeasureMemory(int id = 0, const std::optional<std::string>& log = {});
  static void MeasureMemory(const std::string& log) { MeasureMemory(0, log); }
  static int GetSoundCurrentPosition(int /*bgm*/) { return -1; }
  static bool IsInstalledApplication(std::string_view /*appID*/) { return true; }
  static std::string GetNotesUrl();
  static void OpenNotesPage(Ptr<FormBase> form);
  static void SetHost(const std::string& host);
  static const std::string& GetHost();
  // Blocks; for worker threads.
  static Bytes ConnectPHP(const std::string& cgi);

  // ---- Arrays in saves (lib_streams.cpp): a "none" flag, a count, the items. The plain readers
  // give an empty array for none.

  template <class T>
  using Nullable = std::optional<Array<T>>;

  static void WriteNullArray(OutputStream& os);
  static void WriteIntList(OutputStream& os, std::span<const int> ary) { WriteIntArray(os, ary); }
  static void WriteIntArray(OutputStream& os, std::span<const int> ary);
  static void WriteExIntArray(OutputStream& os, std::span<const int> ary) {
    WriteIntArray(os, ary);
  }
  static void WriteIntArrayLength(OutputStream& os, std::span<const int> ary) {
    WriteIntArray(os, ary);
  }
  static void WriteShortArray(OutputStream& os, std::span<const int16_t> ary);
  static void WriteByteArray(OutputStream& os, std::span<const int8_t> ary);
  static void WriteLongArray(OutputStream& os, std::span<const int64_t> ary);
  static void WriteExLongArray(OutputStream& os, std::span<const int64_t> ary) {
    WriteLongArray(os, ary);
  }
  static void WriteIntDoubleArray(OutputStream& os, const Array<Array<int>>& ary);
  static void WriteLongDoubleArray(OutputStream& os, const Array<Array<int64_t>>& ary);
  static void WriteByteDoubleArray(OutputStream& os, const Array<Array<int8_t>>& ary);

  static Array<int> ReadIntList(InputStream& in);
  static Array<int> ReadIntArray(InputStream& in);
  static Array<int> ReadExIntArray(InputStream& in) { return ReadIntArray(in); }
  // Cut or filled up from `def` to the length of `def`.
  static Array<int> ReadIntArrayLength(InputStream& in, std::span<const int> def);
  static Array<int16_t> ReadShortArray(InputStream& in);
  static Array<int8_t> ReadByteArray(InputStream& in);
  static Array<int64_t> ReadLongArray(InputStream& in);
  static Array<int64_t> ReadExLongArray(InputStream& in) { return ReadLongArray(in); }
  static Array<Array<int>> ReadIntDoubleArray(InputStream& in);
  static Array<Array<int64_t>> ReadLongDoubleArray(InputStream& in);
  static Array<Array<int8_t>> ReadByteDoubleArray(InputStream& in);

  // The same records where none differs from empty. T is int, int16_t, int8_t, int64_t, or an
  // Array or a Nullable of int, int8_t or int64_t.
  template <class T>
  static void WriteNullable(OutputStream& os, const Nullable<T>& ary);
  template <class T>
  static Nullable<T> ReadNullable(InputStream& in);

  // A count and the items, without the flag. A size of -1 takes the stored count.
  static Bytes BooleanToByteArray(const Array<bool>& bools);
  static Array<bool> SbyteArrayToBoolean(ByteView src, int size = -1);
  static Bytes IntToByteArray(std::span<const int> ints);
  static Array<int> SbyteArrayToInt(ByteView src, int size = -1);

  // ---- Arithmetic (lib_math.cpp). Angles are degrees.

  static float Sin(int angle);
  static float Cos(int angle) { return Sin(angle + 90); }
  // 0 points along +y and 90 along +x.
  static double GetDegree(double x, double y, double x2, double y2);
  // t runs from 0 to 4096.
  static int Bezier(int64_t x1, int64_t x2, int64_t x3, int t);
  // From v0 to v1 and back.
  static int Easing2(int v0, int v1, int length, int frame, int edging);
  static float Easing2F(float v0, float v1, float length, float frame, float edging);
  static int AdjustAngle(int angle);
  static float AdjustAngle(float angle);

  // In percent, or out of `range`.
  static int GetRatio(int64_t now, int64_t max) { return GetRatio(now, max, 100); }
  static int GetRatio(int64_t now, int64_t max, int range);
  // A random percentage of the value, never rounded to 0.
  static int GetRatioValue(int value, int minRatio, int maxRatio);
  static int GetLvParam(int lv, int lvMax, int def, int max);
  static int GetPageMax(int size, int onePageMax);
  // `value` to the power of `loop`.
  static int Pow(int loop, int value);
  static bool Comp(int64_t num1, int sign, int64_t num2);
  static int Col(int ope, int original, int value);
  static int Around(float v);
  static int GetNumFigures(int64_t value);
  static int GetCircularDifference(int v1, int v2, int max);
  static float GetCircularDifference(float v1, float v2, float max);

  // ---- Geometry (lib_geometry.cpp).

  // Squared distances.
  static int64_t Length(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
  static float Length(std::floating_point auto x1, float y1, float x2, float y2) {
    return GetDistanceSq(x1, y1, x2, y2);
  }
  static float GetDistanceSq(float x1, float y1, float x2, float y2);
  static PointF RotatePoint(float x, float y, float angle);
  static float VecToAngle(float x1, float y1, float z1, float x2, float y2, float z2);
  static float GetVectorScaleSq(std::span<const float> vec);
  static float GetVectorScale(std::span<const float> vec);
  static PointF GetTriangleCenter(PointF p1, PointF p2, PointF p3);
  static PointF GetNormalVector(PointF p1, PointF p2);
  // The index into DIR_LIST of a unit step, or -1.
  static int GetDir(int x, int y) { return DIR_LIST.IndexOf({x, y}); }
  static std::string GetDIRString(int dir) { return DIR_STR[dir]; }
  // The point of the line through a1 and a2 that is nearest to p on the isometric ground.
  static std::optional<Point> GetCrossIsometriPlane(Point a1, Point a2, Point p);
  static Matrix GetInvertMatrix(const Matrix& mtx);

  static bool CheckHitPointRect2(int x, int y, int rcx, int rcy, int rcw, int rch);
  static bool CheckHitLinePoint(Point p, Point p1, Point p2);
  static bool CheckHitLinePlane(PointF a1, PointF a2, PointF b1, PointF b2);
  // Separate segments of two points each.
  static bool CheckHitLines(std::span<const PointF> points1, std::span<const PointF> points2);
  static bool CheckContainPolygons(std::span<const PointF> points1,
                                   std::span<const PointF> points2);
  // Inside or on a convex polygon.
  static bool IsContainPoint(std::span<const PointF> points, PointF p);
  static bool CheckHitCylinder(PointF origin, PointF direction, float r, PointF p);
  // These three give the point of the hit. Angles run clockwise from straight up.
  static std::optional<PointF> CheckHitLineArc(PointF p1, PointF p2, PointF center, float radius,
                                               PointF arc1, PointF arc2);
  static std::optional<PointF> CheckHitLineArc(PointF p1, PointF p2, PointF center, float radius,
                                               float startAngle, float arcAngle);
  static std::optional<PointF> CheckHitCircle(PointF p1, PointF velocity1, float radius1, PointF p2,
                                              PointF velocity2, float radius2);

  // ---- Random numbers (lib_random.cpp)

  static void Randomize(int64_t seed);
  // From 0 to |range| - 1. Random(0) is 0; GetRand(0) throws.
  static int Random(int range);
  static int GetRand(int range);
  // Both bounds included, in either order.
  static int GetRand(int range1, int range2);
  static int GetRand(std::span<const int> range) { return GetRand(At(range, 0), At(range, 1)); }
  // The numbers from min up to, but without, max, shuffled.
  static Array<int> GetRandTable(int max) { return GetRandTable(0, max); }
  static Array<int> GetRandTable(int min, int max);
  static void Shuffle(Array<int>& list);
  // An index by weight, or -1.
  static int RandomChoice(std::span<const int> ratio) { return RandomChoice(ratio, Sum(ratio)); }
  static int RandomChoice(std::span<const int> ratio, int ratioTotal);
  template <std::ranges::sized_range List>
  static auto Random(const List& list) {
    return At(list, Random(Count(list)));
  }

  // ---- Texts (lib_text.cpp)

  // Levels are separated by , & @ # and $, from the innermost outwards.
  static Array<int> GetIntArray(std::string_view src);
  static Array<int16_t> GetShortArray(std::string_view src);
  static Bytes GetByteArray(std::string_view src);
  static Array<int8_t> GetSByteArray(std::string_view src);
  static Array<Array<int16_t>> GetShort2Array(std::string_view src);
  static Array<Array<int>> GetInt2Array(std::string_view src);
  static Array<Array<Array<int>>> GetInt3Array(std::string_view src);
  static Array<Array<Array<Array<int>>>> GetInt4Array(std::string_view src);
  static Array<Array<Array<Array<Array<int>>>>> GetInt5Array(std::string_view src);

  static std::string GetFileName(std::string_view path);
  static std::string GetFileNameWithoutExtension(std::string_view path);
  static std::optional<std::string> GetDirectoryName(std::string_view path);
  // Orders lines of "index<tab>name" or "name"; a gap is an empty name.
  static Array<std::string> AdjustIndexedFileList(const Array<std::string>& filelist);

  // Fills the placeholders from tab-separated `args` and drops every tag.
  static std::string GetEraseTagStr(std::string_view value, std::string_view args = {});
  static int GetStringLength(std::string_view s);
  static bool IsSimpleChara(char16_t c);
  static std::string GetYesNoStr(int flag) { return flag == YES ? "YES" : "NO"; }
  static std::string ConvBlockWord(std::string_view str);
  static std::string CommaMoney(int64_t value);

  // ---- Time and frame skipping (lib_time.cpp). Times are seconds.

  struct TimeSplit {
    int hours;
    int minutes;
    int seconds;
  };
  static TimeSplit GetTimeSplit(int64_t time);
  static std::string GetTimeStr(int64_t time);
  static std::string GetRealTimeStr(int64_t time);
  static void setCalendar(JCalendar& cal, int year, int month, int day, int hour, int min, int sec);

  static void InitFpsBoost();
  // Call once for each drawn frame. True while the frame rate is far too low.
  static bool CheckFpsBoost();
  // The logic steps to run in this frame.
  static int GetFpsSkipNum();

  // ---- Sprites (lib_sprites.cpp)

  // `spScale` scales only the record's offset.
  static void DrawSprite(Graphics& g, const Shared<Image>& image, const SpriteRecord& record,
                         float x, float y, float spScale = 1);
  static void DrawSprite(Graphics& g, const ResourceManager& res, const SpriteRecord& record,
                         float x, float y, float spScale = 1);
  // Cell (imgU, imgV) of a sheet whose first cell is the animation's first record.
  static void DrawSebUV(Graphics& g, const ResourceManager& res, int seb, float x, float y,
                        int imgU, int imgV, int flip = 0, const Shared<Image>& img = nullptr);
  // The visible part of a rectangle, or none.
  static std::optional<Rect> ClipArea(const Graphics& g, float x, float y, float w, float h);
  static std::optional<Rect> ClipArea(const RectF& clip, float x, float y, float w, float h);
  static void drawClipSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                          int frame);
  static void drawTranslateSeb(Graphics& g, const ResourceManager& res, int seb, int frame);
  static Rect DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                            int anchor);
  static Rect DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                            int frame, int anchor);
  static Rect DrawAnchorSeb(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                            int frame, int layer, int anchor);
  static void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                           int frame, float scale);
  static void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                           int frame, float scaleW, float scaleH);
  static void DrawScaleSeb(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                           int frame, int layer, float scaleW, float scaleH);
  using DrawScaleCenterRender = std::function<void(float x, float y)>;
  static void DrawScaleCenter(Graphics& g, float boxX, float boxY, int boxW, int boxH, int objW,
                              int objH, float mul, const DrawScaleCenterRender& render);
  static void DrawCenterSeb(Graphics& g, const ResourceManager& res, int x, int y, int w, int h,
                            int seb, int frame);
  static void DrawRotate(Graphics& g, const ResourceManager& res, float x, float y, int seb,
                         int frame, float scale, int rotateMode, float angle);
  static void DrawRotateImage(Graphics& g, const Shared<Image>& img, float x, float y, int u, int v,
                              int w, int h, int rotateMode, float angle, float scale = 1);
  // A frame with a bright band at x + moveX.
  static void DrawSlashShining(Graphics& g, const ResourceManager& res, int x, int y, int seb,
                               int frame, int shineW, int moveX);
  // Only the strip under the band, which begins at moveX itself.
  static void DrawSlashShiningImg(Graphics& g, const Shared<Image>& img, int x, int y, int u, int v,
                                  int w, int h, int shineW, int moveX);
  static void DrawSlashShiningImg(Graphics& g, const Shared<Image>& img, int x, int y, int shineW,
                                  int moveX);
  // Each glyph draws itself and returns its advance.
  using DrawWaveFunc = std::function<float(float x, float y)>;
  static void DrawWave(Graphics& g, float x, float y, std::span<const int> table, int frame,
                       int interval, std::span<const DrawWaveFunc> draw);
  static void DrawSilhouette(Graphics& g, int dx, int dy, const Seb& seb, int frame, int color);
  // By frame and layer. A layer that shows nothing has the image index Seb::TEXID_NONE.
  static Array<Array<SpriteRecord>> GetCopySeb(const Seb& seb);
  // Frame -1 is the whole animation.
  static Rect GetBoundingRect(const Seb& seb, int frame);

  static void FillFade(Graphics& g, int frame, int length);
  static void SetAlpha(Graphics& g, int alpha);
  static void ClearAlpha(Graphics& g);
  static void SetHalfDarkAlpha(Graphics& g);
  static bool IsLowBit(const Graphics& g);
  static void SetCenterOrigin(Graphics& g, int width = 240, int height = 240);

  // ---- Stretched and tiled frames (lib_frames.cpp)

  // Frames 0 to 2 are the two caps and the piece that repeats between them.
  static void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
                       int anchor = 0);
  static void DrawWide(Graphics& g, const ResourceManager& res, int seb, int x, int y, int width,
                       int height, int anchor, int layer);
  static void DrawHeight(Graphics& g, const ResourceManager& res, int seb, int x, int y,
                         int height);
  static void DrawRepeat(Graphics& g, const ResourceManager& res, int seb, int x, int y, int w);
  // Frames 0 to 8 are three rows of three pieces.
  static void DrawRepeatBox(Graphics& g, const ResourceManager& res, int sebID, float x, float y,
                            int w, int h, float scale);
  // Row `imgOff` of such a box.
  static void DrawRepeat(Graphics& g, const Array<Shared<Image>>& images, const Seb& seb, float x,
                         float y, int imgOff, int imgH, int cenW, float scale);
  // A tiled backdrop, scrolled by (sx, sy).
  static void DrawMoveBack(Graphics& g, int x, int y, int w, int h, const ResourceManager& res,
                           int seb, int frame, int sx, int sy);

  // ---- Numbers and gauges (lib_numbers.cpp)

  struct Extent {
    int left;
    int right;
  };
  static int GetNumWidth(int64_t num) { return GetNumFigures(num); }
  static Extent DrawCommaNum(Graphics& g, int64_t value, float x, float y, int anchor,
                             Answer plusSign, Answer unit, Answer minusSign = YES,
                             Answer sign = YES);
  static Extent DrawMoney(Graphics& g, int64_t value, float x, float y, int anchor,
                          Answer plusSign);
  // Glyph k is lifted by table[frame - k * interval]. A signFrame of -1 draws no sign.
  static Rect DrawNumAnime(Graphics& g, int64_t value, int x, int y, int anchor, int seb,
                           int signFrame = -1, std::span<const int> table = {}, int frame = 0,
                           int interval = 0);
  static void DrawSignNum(Graphics& g, int64_t value, int x, int y, int anchor, int seb,
                          int signFrame);
  static void DrawEnoughNum(Graphics& g, int64_t value, bool notEnough, int x, int y, int anchor);
  static void DrawMiniNum(Graphics& g, int value, int x, int y, int anchor, bool sign);
  static void DrawTime2(Graphics& g, int x, int y, int64_t second);

  // `ratio` is a percentage and `tint` a 0xRRGGBB light on the bar. Without `res` the gauge is one
  // of the common resources.
  static void DrawMater(Graphics& g, const ResourceManager& res, int sebID, float x, float y,
                        int ratio, std::optional<int> tint = {});
  static void DrawMater(Graphics& g, int sebID, float x, float y, int ratio,
                        std::optional<int> tint = {});
  static void DrawMaterReverse(Graphics& g, const ResourceManager& res, int sebID, int x, int y,
                               int ratio);
  static void DrawMaterReverse(Graphics& g, int sebID, int x, int y, int ratio);
  static void DrawMaterV(Graphics& g, const ResourceManager& res, int sebID, int x, int y,
                         int ratio);

  // Timing checkpoints of debug builds.
  static void StartCalTime();
  static void CheckCalTime(const std::string& tag);
  static void ShowCalTime(Graphics& g, int x, int y);

  // The digit set of the next DrawCommaNum only; -1 lets the value choose.
  static inline int DrawCommaNumSeb_ = -1;

  // ---- Flat shapes (lib_shapes.cpp). Colours are 0xRRGGBB and drawn opaque.

  struct Rgb {
    int r;
    int g;
    int b;
  };
  struct CornerImg {
    Shared<Image> img_;  // null until the update after the first request
    int color1_;
    int color2_;
    int color3_;

    void FirstRender();
  };

  // The part inside the clip.
  static void DrawRect(Graphics& g, float x, float y, float w, float h);
  static void FillRect(Graphics& g, float x, float y, float w, float h);
  static void SetGraphicsColor(Graphics& g, int color);
  static void SetColor(Graphics& g, int color) { SetGraphicsColor(g, color); }
  static constexpr int GetColorOfRGB(int r, int g, int b) {
    return std::clamp(r, 0, 255) << 16 | std::clamp(g, 0, 255) << 8 | std::clamp(b, 0, 255);
  }
  static Rgb GetGradationColor(int startColor, int endColor, int ratio);
  static void SetBlendColor(Graphics& g, int cr, int cg, int cb);
  static void ClearBlendColor(Graphics& g);

  static void DrawRoundBox(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                           int color3);
  static void DrawRoundBox2(Graphics& g, int x, int y, int w, int h, int color1, int color2);
  static Shared<CornerImg> GetCornerImg(int color1, int color2, int color3);
  static void DrawCorner(Graphics& g, int x, int y, int frame, int color1, int color2, int color3);
  // Nested rectangles, from the outermost colour inwards.
  static void DrawBox(Graphics& g, int x, int y, int w, int h, const Array<int>& color,
                      int shadow = -1);
  static Rect DrawTab(Graphics& g, std::string_view name, int x, int y, int w, int h, bool select);
  static void DrawVerticalScroll(Graphics& g, int x, int y, int h, int value, int maximum,
                                 int largeChange, bool touch);
  static void FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor,
                                 int endColor, int step, int maxRatio = 100, bool reverse = false);
  static void FillCenterGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor,
                                       int endColor, int step, int maxRatio = 100);
  static void FillGradationRectU(Graphics& g, int x, int y, int w, int h, int startColor,
                                 int endColor, int step);
  static void FillCheck(Graphics& g, int x, int y, int w, int h, int color1, int color2,
                        Point offset = {}, int size = 5);
  static void FillCross(Graphics& g, int x, int y, int w, int h, int lineColor, int startColor,
                        int endColor);
  // Draws nothing at low picture quality; FillAlphaForced always draws.
  static void FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha = 128);
  static void FillAlphaForced(Graphics& g, int color, int x, int y, int w, int h, int alpha = 128);
  static Point GetAnchorPos(int x, int y, int objW, int objH, int anchor);
  static void DrawLine(Graphics& g, float x1, float y1, float x2, float y2);
  static void DrawBrokenLine(Graphics& g, int x, int y, int w, int step);

  // ---- Drawing text (lib_text_drawing.cpp)

  static int TagStringWidth(const Graphics& g, std::string_view value, std::string_view args = {});
  static int TagStringWidth(const Font& font, std::string_view value, std::string_view args = {});
  // Character by character, obeying colour tags; "</co>" switches to `color`.
  static int DrawTagString(Graphics& g, std::string_view s, int x, int y, int color, int anchor);
  static void DrawShadowString(Graphics& g, std::string_view text, int x, int y, int anchor,
                               int mainColor, int shadowColor);
  static void DrawStringShadow(Graphics& g, std::string_view str, int x, int y, int color,
                               int anchor = ANCHOR_DEFAULT);
  // One outline for each colour, from the outermost; the last colour is the text itself.
  static void DrawStringBold(Graphics& g, std::string_view text, float x, float y, int anchor,
                             const Array<int>& color);
  static void DrawString2(Graphics& g, std::string_view text, int x, int y, int anchor,
                          int lineSpace);
  // On a filled background; both colours are ARGB. Gives the text's top left corner.
  static Point FillString(Graphics& g, std::string_view s, int fontColor, int backColor, int x,
                          int y, int anchor);
  static void SetFontSize(Graphics& g, int size);
  static void SetFontSize(Graphics& g, Font& font, int size);

  static inline Ptr<AppData> apdat_;

 private:
  static void ClearCornerImages();
  static void ResetFrameSkip();
  static void ResetRandom();
};

}  // namespace game
