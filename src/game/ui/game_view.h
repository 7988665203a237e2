#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "framework/app/screens/form_base.h"
#include "framework/app/touch/surface_base.h"
#include "game/prelude.h"
#include "game/ui/surfaces/touch_effect.h"
#include "game/ui/touch_ids.h"

namespace orvo {
class JarInflater;
}

namespace game {

// The surface on which every game screen is drawn. Screens register touch rectangles here while
// they draw; a touch on one becomes a key press or a typed value for the top screen. Sizes are in
// game units: the view's shorter side is 240 of them.
class GameView : public SurfaceBase, public TouchIds {
 public:
  enum : int {
    TEX_NONE = -1,
    TEX_LEFT_ARW,
    TEX_RIGHT_ARW,
    TEX_LEFT_ARW_L,  // _L: lit, while touched
    TEX_RIGHT_ARW_L,
    TEX_MINUS,
    TEX_PLUS,
    TEX_MINUS_L,
    TEX_PLUS_L,
    TEX_MARKER_LEFT,
    TEX_MARKER_CENTER,
    TEX_MARKER_RIGHT,
    TEX_TRACK_BAR,
    TEX_NOTES,
    TEX_UP_ARW,
    TEX_DOWN_ARW,
    TEX_UP_ARW_L,
    TEX_DOWN_ARW_L,
  };
  // Frames of the common arrow animation.
  enum : int { ARROW_LEFT, ARROW_RIGHT, ARROW_UP, ARROW_DOWN };

  // The index in the value of an ID_VSCROLLBTN.
  enum : int { SCROLL_ABOVE, SCROLL_BELOW };

  using Option = std::optional<TouchOption>;
  using DrawFunc = std::function<void(Graphics& g, float x, float y)>;

  struct Thumb {
    int top;
    int height;
  };
  struct CaptureRequest {
    std::optional<std::string> file;
    int scale;  // percent
  };

  static GameView& GetInstance();
  static void Load(JarInflater& archive);

  // Layout (surfaces/game_view.cpp)
  int GetGameWidth() const;
  int GetGameHeight() const;
  // The room that a soft key takes at a lower corner; 0 while the keys lie below the view.
  int GetSideSoftWidth(bool force = false) const;
  int GetSideSoftHeight() const;
  bool IsSideMode() const;
  int GetBottomWidth() const { return GetGameWidth() - 2 * GetSideSoftWidth(); }
  // Where a layout made for a view 240 wide begins, to stand in the middle of this one.
  int GetColumnX() const { return (GetGameWidth() - 240) / 2; }
  // This game has no side pad.
  int GetSidePadX() const { return 0; }
  bool IsSidePadOpen() const { return false; }
  void DrawSidePad(Graphics& /*g*/) {}
  void DrawSidePadOpenButton(Graphics& /*g*/) {}
  Rect GetSidePadOpenButtonBBox() const { return {}; }

  // Registration (surfaces/view_registration.cpp). The result is null when nothing was registered.
  // The whole view:
  static Shared<TouchComponent> AddTouch(int id, int value = 0, Option option = {});
  static Shared<TouchComponent> AddTouch(int id, const TouchOption& option);
  // A rectangle relative to the origin; scroll bars, track bars and +/- buttons are drawn too:
  static Shared<TouchComponent> AddTouch(Graphics& g, int id, int x, int y, int w, int h,
                                         int value = 0, Option option = {});
  // A part of a picture, which is drawn:
  static Shared<TouchComponent> AddTouch(Graphics& g, int id, const Shared<Image>& image, int x,
                                         int y, int u, int v, int w, int h, int value = 0,
                                         Option option = {});
  // The bounds of a sprite frame; for the arrow ids the view draws its own arrow:
  static Shared<TouchComponent> AddTouch(Graphics& g, int id, int x, int y, const Shared<Seb>& seb,
                                         int frame, int value = 0, Option option = {});

  // The marker: the orange frame round a component that waits for its second tap.
  static void ClearMarker();
  // Marks a component as a first tap would, so that keys can show what they have chosen.
  static void SetMarker(int id, int value);
  static bool CheckMarker(int id, int value);
  static bool CheckMarker(int64_t key);
  bool IsDrawMarker() const { return isDrawMarker_; }
  // Edges that only touch count too.
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

  // Drawings that go over all screens. A negative frame is the animation's current one.
  void AddDelayPaintBuffer(Graphics& g, const Shared<ResourceManager>& res, float x, float y,
                           int seb, int frame, int layer);
  // From the common resources.
  void AddDelayPaintBuffer(Graphics& g, float x, float y, int seb, int frame, int layer);
  void AddDelayPaintBuffer(Graphics& g, DrawFunc draw, float x, float y);

  static void DrawImage(Graphics& g, float x, float y, int imgId);
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  // None when the thumb would be too small to draw.
  static std::optional<Thumb> DrawVerticalScroll(Graphics& g, int x, int y, int w, int h, int value,
                                                 int maximum, int largeChange, bool touch,
                                                 int type);
  void DrawDebugInfo(Graphics& g, const std::string& text, int x, int y) const;

  // Asks for a screenshot, unless one is already asked for.
  void Capture(int scale = 100) { Capture(std::nullopt, scale); }
  void Capture(const std::optional<std::string>& file, int scale);
  const std::optional<CaptureRequest>& GetCaptureRequest() const { return capture_; }

  // Typed values (surfaces/view_dispatch.cpp), of the top screen unless one is given. Setting
  // also applies the extra values of the component, which may be null.
  static TouchValueAccessor& GetTouchValueAccessor();
  static int Get(int type);
  static int Get(TouchValueAccessor& screen, int type);
  static void Set(int value, Ptr<const TouchComponent> component);
  static void Set(int type, int value, Ptr<const TouchComponent> component);
  static void Set(TouchValueAccessor& screen, int value, Ptr<const TouchComponent> component);
  static void Set(TouchValueAccessor& screen, int type, int value,
                  Ptr<const TouchComponent> component);
  static void SetExtValue(const TouchComponent& component);
  static void SetExtValue(TouchValueAccessor& screen, const TouchComponent& component);
  // `type` is a VALUE_ constant or a bare kind number.
  static int Join(int type, int index);

  void ClickExtButtonState(int keyID) { clickedExtButtons_.insert(keyID); }
  // True once after each click.
  bool IsClickExtButton(int keyID) { return clickedExtButtons_.erase(keyID) > 0; }
  Shared<TouchEffect> AddEffect(int id, int x, int y, int imgId,
                                Ptr<const TouchComponent> component);

  void Draw(Graphics& g) override;
  void EndTouchRegist(Graphics& g) override;
  void OnTouchEvent(const TouchEvent& event) override;
  bool IsGameSurface() const override { return true; }
  void RotateClear() override { ClearMarker(); }
  void OnKeyDown(int /*key*/) override { ClearMarker(); }
  void OnKeyDown(engine::KeyCode keyCode, const KeyEvent& event) override;

  // Cleared before a registration, it leaves a scroll bar without its vertical margin.
  static inline bool scrollBarMargin = true;
  static inline int arrowPress3Count = 0;  // frames that a repeat arrow has been held
  bool sidePadOpen_ = false;

 private:
  static constexpr int64_t NO_MARK = -1;

  struct Registration;
  struct MarkerPaint {
    Rect area;
    float scale;
  };
  struct DelayPaint {
    void Draw(Graphics& g) const;

    DrawFunc draw;
    float x;
    float y;
    float scale;
    Rect clip;
  };

  GameView();

  Shared<TouchComponent> Register(Ptr<Graphics> g, Registration request);
  bool DrawWidget(Graphics& g, Registration& request);
  bool DrawScrollBar(Graphics& g, Registration& request);
  void DrawOutlines(Graphics& g, const Registration& request, Point origin);
  Rect HitArea(Registration& request) const;
  Rect KeepClearOfButtons(Rect area, int value) const;
  void SettleOverlaps(TouchComponent& added);
  void CompleteComponents();
  void AddScrollButtons(const TouchComponent& bar, const TouchComponent& firstRow,
                        const TouchComponent& lastRow);
  void PaintOverScreens(Graphics& g);
  void PaintMarker(Graphics& g, const MarkerPaint& marker);
  void DrawScreens(Graphics& g);
  void DrawTouchCross(Graphics& g) const;
  void DrawFrameRate(Graphics& g) const;

  void Dispatch(const TouchEvent& event);
  void OnTouchDrugClick(const TouchEvent& event);
  void OnTouchUp(const TouchEvent& event);
  bool ConfirmMarker(const TouchComponent& component);
  void OnTouchList(const TouchEvent& event, int confirmKey);
  void OnTouchDlgPage(const TouchEvent& event);
  void OnTouchUpDownArrow(const TouchEvent& event);
  void OnTouchMainMenu(const TouchEvent& event);
  void OnTouchUnMarker(const TouchEvent& event);
  void OnTouchSlider(const TouchEvent& event);
  void OnTouchWheel(const TouchEvent& event);
  bool OnWheelOverNothing(Point position, float notches) override;
  void ScrollBarByWheel(const Shared<TouchComponent>& bar, float notches);
  Shared<TouchComponent> FindScrollBarBeside(int y) const;

  int64_t markComponentKey_ = NO_MARK;
  float wheelRows_ = 0;  // turned over a scroll bar, not yet a whole row
  int markComponentFrame_ = 0;
  bool isDrawMarker_ = false;
  bool addScrollMargin_ = false;  // the last scroll bar asked for wider list rows
  int loopFrame_ = 0;
  Array<MarkerPaint> delayPaintBuffer_;
  Array<DelayPaint> delayPaint_;
  std::set<int> clickedExtButtons_;
  std::optional<CaptureRequest> capture_;
};

}  // namespace game
