#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/app/screens/form_base.h"
#include "framework/app/touch/touch_event.h"
#include "game/prelude.h"
#include "game/ui/formatting.h"
#include "game/ui/touch_command.h"

namespace orvo {
class Canvas;
class IApplication;
}  // namespace orvo

namespace game {

class AppData;
class FormManager;
class GamePad;
class GameView;
class ScrollList;
class SubForm;

// The base of every game screen, with the kit of windows, boxes, arrows and buttons. The kit is
// immediate: a screen calls it from Draw every frame, which also registers what may be touched.
class MyFormBase : public FormBase, public TouchCommands, public Formatting {
 public:
  static constexpr int TITLE_HEIGHT = 16;
  static constexpr int SELECT_BOX_STEP = 30;
  static constexpr int WNDFLAG_LEFT_ARW = 1;
  static constexpr int WNDFLAG_RIGHT_ARW = 2;
  static constexpr int WNDFLAG_BOX = 4;

  // Edges are inclusive, and relative to the window's top left.
  struct Edges {
    int top, right, bottom, left, width, height;
  };
  struct WindowLayout {
    Edges window;  // below the title
    Edges box;     // the inner box
  };

  struct WindowStyle {
    bool origin = true;  // move the origin to the window
    bool titleBarUp = false;
    bool front = true;
  };

  // Extras of a sub-command box, by row.
  struct SubCommandStyle {
    Array<int> checkBox;   // 0 is ticked
    Array<int> ext;        // not 0: the row has left and right arrows
    bool twoStep = false;  // a second tap confirms
  };

  // A touch button made of callbacks. `object` tells them which of several buttons is meant.
  class Button {
   public:
    // May clear `active` (dimmed, no touch) and `light` (no flash while pressed).
    using Active = std::function<void(bool& active, bool& light, int object)>;
    // The touch rectangle, relative to the draw position.
    using Area = std::function<std::optional<Rect>(int object)>;
    using Render = std::function<void(Graphics& g, float x, float y, int object)>;
    using Action = std::function<void()>;

    explicit Button(MyFormBase& form) : parent_(&form) {}

    void SetActive(Active active) { active_ = std::move(active); }
    void SetArea(Area area) { area_ = std::move(area); }
    void SetRender(Render render) { render_ = std::move(render); }
    void SetAction(Action action) { action_ = std::move(action); }

    // Both return the area, or an empty rectangle. The second registers no touch.
    Rect Draw(Graphics& g, float x, float y, const TouchCommand& command, int object = 0) const;
    Rect DrawScrollList(Graphics& g, float x, float y, const TouchCommand& command,
                        int object = 0) const;
    void PushAction() const;

   private:
    Ptr<MyFormBase> parent_;
    Active active_;
    Area area_;
    Render render_;
    Action action_;
  };

  explicit MyFormBase(int id) : FormBase(id) {}

  // A screen calls these three first from its own, and ignores their result.
  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

  // False keeps the event from the game view's standard handling.
  virtual bool OnTouchEvent(const TouchEvent& /*event*/) { return true; }

  // The player's settings (kit/touch_values.cpp). A screen hands over the kinds it does not bind.
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;

  // Soft labels, by their code in AppData::softLabels_. Update empties the stack of pushed pairs.
  using FormBase::SetSoftLabel;
  virtual void SetSoftLabel(int left, int right);
  void PushSoftLabel(int left, int right);
  void PopSoftLabel();

  // The screen stack
  using FormBase::Pop;
  using FormBase::Push;
  bool Active() const;
  // A message above this screen. One with tab-separated buttons is also kept in dialog_.
  bool Push(const std::string& text);
  bool Push(const std::string& text, const std::string& cmds);
  bool Push(const std::string& text, const std::string& cmds, int defaultSelect);
  bool Pop(int result);

  static bool Check(int flag, int bit) { return (flag & bit) != 0; }
  static bool Jp();
  static bool En();

  virtual void DrawNewMark(Graphics& g, float x, float y, bool shining);
  // Always centred.
  static void DrawMenuFont(Graphics& g, const std::string& text, float x, float y, bool select,
                           int anchor = 0);

  // Touch areas (kit/touch_commands.cpp), relative to the origin. Both return the area.
  Rect AddTouch(Graphics& g, int x, int y, int w, int h, const TouchCommand& command);
  Rect AddTouch(Graphics& g, Rect area, const TouchCommand& command);
  // An outlined area that presses select.
  void AddFillTouch(Graphics& g, int x, int y, int w, int h);
  // Lets a tap anywhere press the soft key that is labelled "back".
  void AddTouchFullBack();

  // Windows (kit/windows.cpp). The framed window moves the origin to its top left.
  WindowLayout DrawWindow(Graphics& g, int width, int height, const std::string& title,
                          int sideSpace, int topSpace, int bottomSpace, int flag);
  WindowLayout DrawWindow(Graphics& g, int width, int height, const std::string& title,
                          int sideSpace, int topSpace, int bottomSpace, int flag, int page,
                          int pageMax);
  // A window that is (addX, addY) off the centre of the view.
  void DrawWindow(Graphics& g, int width, int height, int addX, int addY, const std::string& title,
                  int page = 0, int pageMax = 0);
  void DrawWindow(Graphics& g, int width, int height, int addX, int addY, const std::string& title,
                  int page, int pageMax, WindowStyle style);
  static int GetBoxHeaderY(int boxTop) { return boxTop - 16; }
  static int GetBoxFooterY(int boxBottom) { return boxBottom + 4; }
  static void DrawMiniBox(Graphics& g, int x, int y, int width);
  // Darkens the whole view.
  static void FillFullAlpha(Graphics& g, int alpha = 128);

  // Select boxes (kit/select_boxes.cpp). First the panel, centred or placed.
  static void DrawSelectBox(Graphics& g, int width, int height);
  static void DrawSelectBox(Graphics& g, int width, int height, int offY);
  static void DrawSelectBox(Graphics& g, int x, int y, int width, int height, int offY,
                            bool origin);
  // The one-line box. Returns where its pointing hand belongs.
  Point DrawSelectBox(Graphics& g, const std::string& text, int x, int y, int anchor, bool active,
                      bool cursor, const TouchCommand& touch);
  Point DrawSelectBox(Graphics& g, const std::string& text, int x, int y, int w, int anchor,
                      bool active, bool cursor, const TouchCommand& touch);
  Point DrawSelectBox(Graphics& g, const std::string& text, int x, int y, int w, int h, int anchor,
                      bool active, bool cursor, const TouchCommand& touch);
  Point DrawSelectBox(Graphics& g, int x, int y, int w, int h, bool active, bool cursor,
                      const TouchCommand& touch);
  // A panel of commands over the darkened view; row i sends `valueID | i`. Returns the panel.
  Rect DrawSubCommandBox(Graphics& g, const std::string& title, const Array<std::string>& commands,
                         int focus, int valueID);
  Rect DrawSubCommandBox(Graphics& g, const std::string& title, const Array<std::string>& commands,
                         int focus, int valueID, const SubCommandStyle& style);
  // Registers the part of a row that is inside the clip, and points at the focused one.
  void FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h, bool finger,
                       const TouchCommand& touch);
  void FillCommandArea(Graphics& g, bool focus, int x, int y, int w, int h,
                       const TouchCommand& touch);
  static void DrawCommandString(Graphics& g, bool focus, const std::string& text, int x, int y,
                                int anchor, int color);
  static void DrawCommandString(Graphics& g, bool focus, const std::string& text, int x, int y,
                                int anchor = 0);

  // Arrows (kit/arrows.cpp), `w` or `h` apart.
  void DrawLRArrow(Graphics& g, int x, int y, int w, bool addTouch = true);
  void DrawLRArrow2(Graphics& g, int x, int y, int w, bool throwFlag);
  // Sets pressArrowLeft_ or pressArrowRight_ once an arrow has been held for ten frames.
  void DrawLRArrow3(Graphics& g, int x, int y, int w);
  void DrawLRTouchMaxArrow(Graphics& g, int x, int y, int w);
  void DrawSetValueLRArrow(Graphics& g, int x, int y, int w, int leftValue, int rightValue);
  void DrawUDArrow(Graphics& g, int x, int y, int h, bool addTouch);

  // Buttons (kit/buttons.cpp)
  Rect DrawButton(Graphics& g, const TouchCommand& command, float x, float y,
                  const Button::Render& render, const Button::Area& buttonArea,
                  const Button::Active& activeCheck, int object, bool touchRegist);
  void DrawTouchButton(Graphics& g, const std::string& text, int x, int y, int seb, int keyID);
  void DrawMapChangeButton(Graphics& g, int x, int y, int frame, int keyID, bool alpha,
                           int alphaFrame);
  void DrawLRPanel(Graphics& g, int x, int y, int w, int keyLeft, int keyRight, int flag);
  // Without a command it presses select.
  void DrawDecideButton(Graphics& g, const std::string& text, int x, int y, bool select,
                        bool active, bool center, const TouchCommand& value = {});

  // Deferred drawing (kit/draw_commands.cpp): recorded now, replayed by every DrawCommands.
  static constexpr int KEEP_FONT = -1;
  void ClerDrawCommand() { drawCommand_.clear(); }
  void AddDrawCommand(std::function<void(Graphics&)> command);
  void AddDrawCommandString(const std::string& text, int x, int y, int anchor, int color,
                            int fontSize = KEEP_FONT, std::optional<Rect> clip = std::nullopt);
  void AddDrawCommandString(Graphics& g, const std::string& text, int x, int y, int anchor = 1);
  void AddDrawCommandStringBold(const std::string& text, int x, int y, int anchor, int color,
                                int boldColor, int fontSize = KEEP_FONT,
                                std::optional<Rect> clip = std::nullopt);
  void AddDrawCommandStringBold2(const std::string& text, int x, int y, int anchor,
                                 const Array<int>& colors);
  void AddDrawCommandGameViewTouch(int id, int x, int y, int w, int h, int value);
  void AddDrawCommandTouch(int x, int y, int w, int h, const TouchCommand& command);
  void AddDrawCommandTouch(Rect area, const TouchCommand& command);
  void AddDrawCommandSubCommandBox(const std::string& title, const Array<std::string>& commands,
                                   int focus, int valueID);
  void AddDrawCommandLRArrow(int x, int y, int w, int leftValue, int rightValue);
  void DrawCommands(Graphics& g);

  // Valid from the first Init of any screen on.
  static inline Ptr<AppData> apdat_;
  static inline Ptr<GameView> view_;

  static inline int WINDOW_OFFSET_Y = 0;  // of centred select boxes; the menu screen sets it

  // One-shot settings: set just before the call that consumes and resets them.
  static inline bool DrawWindowLRTouch = false;  // page arrows on the next centred window
  static inline bool SelectBoxOrigin = true;
  static inline int SelectBoxX = 0;
  static inline int SelectBoxY = 0;
  static inline bool drawSelectFingerLeft = false;
  static inline bool drawSelectShowFinger = true;

  // Set by Init.
  Ptr<IApplication> app_;
  Ptr<Canvas> canvas_;
  Ptr<FormManager> formMan_;
  Ptr<GamePad> pad_;

  int leftSoftLabelCode_ = 0;
  int rightSoftLabelCode_ = 0;
  int update_ = 0;          // updates so far
  int draw_ = 0;            // drawn frames so far
  int loopCounter_ = 0;     // advanced by the derived screen
  Shared<SubForm> dialog_;  // the last question pushed, to be read after it has closed
  int result_ = 0;          // for the opener; -1 after Init
  int windowAddX_ = 0;      // moves every centred window
  int windowAddY_ = 0;
  bool touchCommandCnacel_ = false;  // no camera taps and no repeat arrows
  Ptr<MyFormBase> parent_;           // the screen this one is nested in
  bool pressArrowLeft_ = false;
  bool pressArrowRight_ = false;
  bool backAlpha_ = true;       // blur the map behind this menu
  Ptr<ScrollList> scrollList_;  // the list that the scroll bar moves, if any

 protected:
  // Advances a frame counter without letting it turn negative.
  static void Tick(int& counter);

 private:
  struct SoftLabelCodes {
    int left;
    int right;
  };

  void AddPageArrows(Graphics& g, int width, int y);
  int ArrowBob() const;
  void AddLRArrows(Graphics& g, int id, Point left, int w, int leftValue, int rightValue,
                   const std::optional<TouchOption>& option = std::nullopt);
  void DrawSubCommandRow(Graphics& g, const std::string& caption, int row, bool focused,
                         int valueID, const SubCommandStyle& style);

  Array<SoftLabelCodes> softLabelStack_;
  Array<std::function<void(Graphics&)>> drawCommand_;
};

}  // namespace game
