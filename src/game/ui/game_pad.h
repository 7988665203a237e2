#pragma once

#include <optional>
#include <string>

#include "framework/app/touch/surface_base.h"
#include "game/prelude.h"

namespace orvo {
class JarInflater;
}

namespace game {

// The surface round the game view: its frame, the soft keys, the clock and the debug buttons. A
// component's value is the key mask that it sends. The pad is 320 of its own units wide where the
// view is 240.
class GamePad : public SurfaceBase {
 public:
  enum Mode {
    MODE_FULL = 0,     // a strip below the view, with a direction pad
    MODE_PLAIN = 1,    // a strip with the soft keys only
    MODE_OVERLAP = 2,  // the soft keys lie over the view's lower corners
  };
  enum : int {
    ID_SOFT1,
    ID_SOFT2,
    ID_SOFT3,
    ID_SOFT4,
    ID_SOFTM,
    ID_WEB,
    ID_UP,
    ID_DOWN,
    ID_LEFT,
    ID_RIGHT,
    ID_SELECT,
    ID_DEBUG,
    ID_SKIP,
    ID_DIALOG,
    ID_HITTEST,
    ID_SLOW,
    ID_OPTION,
    ID_LAYOUT,
    ID_PAUSE,
    ID_CAPTCHA,
    ID_HIDE,
    ID_PAD_ON,
    ID_PAD_OFF,
  };
  static constexpr int SIZE_FULL = 160;
  static constexpr int SIZE_PLAIN = 65;
  static constexpr int SIZE_PLAIN_MIN = 40;
  static constexpr int SOFT_W = 82;
  static constexpr int SOFT_H = 46;

  struct Cell {
    float left;
    float right;
    float center;
  };

  static GamePad& GetInstance();
  static void Load(JarInflater& archive);
  static float AutomaticScaleRatio();

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  int GetLayoutMode() const { return layoutMode_; }
  void SetLayoutMode(int mode);
  int GetOptionPage() const { return optionPage_; }
  void SetOptionPage(int page) { optionPage_ = page; }
  bool ShowDebug() const;

  // Above 0 when the view is so narrow that the corner keys shrink by this factor.
  float GetSideViewRatio() const;
  bool IsSmallSideView() const { return GetSideViewRatio() > 0; }
  int GetSideSize() const;
  static bool IsSoftLabelID(int id);
  static Cell GetDivisionArea(float left, float right, float padding, int index, int max);
  // The gauge's picture, from 0 (empty) to 13 (full); 14 while charging.
  static int BatteryPicture(int percent, bool charging);

  // Draws a key and, when enabled, registers it.
  void AddTouch(Graphics& g, float x, float y, int id, int value = 0, bool enable = true);
  static void DrawImage(Graphics& g, float x, float y, int imgId);
  static void DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId);
  static void DrawWatch(Graphics& g, int x, int y);
  static void DrawBattery(Graphics& g, int x, int y);
  static void DrawVersion(Graphics& g);

  void Draw(Graphics& g) override;
  void OnTouchEvent(const TouchEvent& event) override;
  bool IsGameSurface() const override { return false; }
  void RotateClear() override {}

  static inline bool versionVisible_ = true;
  bool visibleTouchRange_ = false;  // show every touch rectangle
  bool hide_ = false;               // the debug buttons are folded away
  bool hideDebugButton_ = false;    // or switched off altogether

 private:
  static constexpr int OPTION_PAGES = 2;

  GamePad();

  void DrawFrame(Graphics& g) const;
  void DrawOverlapKeys(Graphics& g, Size size);
  void DrawFullStrip(Graphics& g);
  void DrawPlainStrip(Graphics& g, Size size, int stripHeight);
  void DrawMainSoftKeys(Graphics& g, Point left, Point right, Point rights);
  void DrawMiddleSoftKeys(Graphics& g, int width, int y);
  void DrawDebugRow(Graphics& g, int width, int y);

  std::string LabelOf(int id) const;
  void DrawKey(Graphics& g, float x, float y, int id) const;
  void DrawDisabledKey(Graphics& g, float x, float y, int id) const;
  void RegisterKey(float x, float y, int id, int value);
  bool DrawSoftLabel(Graphics& g, float x, float y, int id, int value, bool enable);
  void DrawSoftLabelImage(Graphics& g, float x, float y, int imgId) const;

  void StartEffect(const TouchComponent& key);
  bool IsLongPress(const TouchEvent& event, std::optional<int64_t>& begin, int milliseconds) const;
  void OnTouchWeb(const TouchEvent& event);
  void OnTouchHeldKey(const TouchEvent& event);
  void OnTouchPadSwitch(const TouchEvent& event);
  void OnClick(const TouchComponent& key);

  int mode_ = MODE_PLAIN;
  int layoutMode_ = 0;
  int optionPage_ = 0;
  std::optional<int64_t> webTouchBegin_;  // when the finger went down on the site key
  std::optional<int64_t> padTouchBegin_;  // or on the pad switch
};

}  // namespace game
