#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/keys.h"
#include "framework/app/screens/form_base.h"
#include "framework/app/touch/pointer_input.h"
#include "framework/base/prelude.h"

namespace orvo {

class AdMobView;
class Font;
class Graphics;
class SurfaceManagerBase;

// The display: lends out the screen's graphics context, shows the soft-key labels, keeps the key
// states and passes touches on to the surfaces. UI thread only, except for OpenBrowser.
class Canvas : public Keys {
 public:
  enum { SOFT_KEY_1, SOFT_KEY_2, SOFT_KEY_3, SOFT_KEY_4 };
  enum { OP_REPL, OP_ADD, OP_SUB };
  enum { TIMER_EXPIRED_EVENT, RESUME_VM_EVENT, KEY_RELEASED_EVENT, KEY_PRESSED_EVENT };
  static constexpr int ALL_MESHES = -1;
  static constexpr int KEYBUFFER_SIZE = 60;

  ~Canvas();

  static Canvas& GetInstance();
  // Null when there is no canvas yet and `make` is false.
  static Ptr<Canvas> GetInstance(bool make);

  // Painting (canvas.cpp). A null context means the screen's; the result is null when that one is
  // already lent out.
  Ptr<Graphics> BeginPaint();
  Ptr<Graphics> BeginPaint(Ptr<Graphics> g, int meshId);
  void EndPaint();
  void EndPaint(Graphics& g, int meshId);
  Ptr<Graphics> BeginAlterStaticRender(Ptr<Graphics> g, int meshId);
  void EndAlterStaticRender(Graphics& g, int meshId);

  // Soft labels. Requested labels are shown from the end of the frame's update on.
  void SetSoftLabel(const SoftLabels& labels) { softLabel_ = labels; }
  const SoftLabels& GetRequestedSoftLabels() const { return softLabel_; }
  void UpdateSoftLabel() { showSoftLabel_ = softLabel_; }
  const std::string& GetSoftLabelL() const { return showSoftLabel_.left; }
  const std::string& GetSoftLabelR() const { return showSoftLabel_.right; }
  std::optional<std::string> GetSoftLabel(int slot) const;
  // The device's back key presses the soft key that shows such a label.
  void RegistBackSoftLabel(const std::string& label);

  // Creates or removes the banner as configured; true when that was set in motion.
  bool UpdateAdMobView();
  Ptr<AdMobView> GetAdMobView() const { return admobView_; }

  // Display and device
  int GetWidth() const;
  int GetHeight() const;
  int GetWidth2() const { return GetWidth(); }
  int GetHeight2() const { return GetHeight(); }
  // Forces the height to this proportion of the width, or releases it.
  void SetAspectRatio(int width, int height);
  void SetAspectRatio() { aspectRatio_.reset(); }
  bool IsFullscreen() const;
  void Fullscreen(bool enable);
  int GetStatusBarHeight() const;
  int GetStatusBarPosition() const;
  bool IsGetStatusBarHeight() const { return true; }
  bool IsGetStatusBarPosition() const { return false; }
  bool IsLinearFilterEnable() const;
  void SetLinearFilterEnable(bool /*enable*/) {}
  static void Vibrator(int64_t milliseconds);
  static void BackLight(bool /*on*/) {}
  std::string ImeOnBlock(const std::string& text, int displayMode, int inputMode);
  void SetBackground(int color) { background_ = color; }
  void SetBackColor(int color) { background_ = color; }
  void SetSurfaceManager(Ptr<SurfaceManagerBase> manager) { surfaceManager_ = manager; }
  Ptr<SurfaceManagerBase> GetSurfaceManager() const { return surfaceManager_; }

  // The browser (canvas_browser.cpp). Any thread; true on success.
  static bool OpenBrowser(const std::string& url);
  // The host's frame count when a page was last opened.
  static inline int lastOpenBrowserFrame_ = -1;

  // Keys (canvas_keys.cpp). `key` is a mask of KEY_ bits.
  void DecideKeyState();
  int GetKeypadState() const { return keyStateWork_; }
  bool CheckKeyState(int key) const { return (keyState_ & key) != 0; }
  // True once per press: asking consumes the pulse.
  bool CheckKeyPulse(int key);
  // True on the first frame of a press, and on every frame once held alone for `interval` frames.
  bool CheckKeyRepeat(int key) const { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyRepeat(int key, int interval) const;
  void SetKeyRepeatInterval(int frames) { defaultKeyRepeatInterval_ = frames; }
  void SetKeyDoubleInterval(int frames) { defaultKeyDoubleInterval_ = frames; }
  void ClearKeyBuffer();

  void KeyDown(int key, bool pulse);
  void KeyUp(int key);
  void KeyClick(int key);
  bool OnKeyDown(engine::KeyCode keyCode, const KeyEvent& event);
  bool OnKeyUp(engine::KeyCode keyCode, const KeyEvent& event);
  static int GetKeyID(engine::KeyCode keyCode);

  // Touches
  void OnInputUpdate() { pointers_.ReadTouches(); }
  bool OnTouchEvent(const MotionEvent& event);

 private:
  // Device keys that count as one; the first is reported for all.
  struct KeyGroup {
    Array<engine::KeyCode> keys;
    bool pressed = false;
  };

  Canvas();
  void Init();
  Ptr<Graphics> LendScreenContext();
  void PrepareContext(Graphics& g, int meshId);
  void ReturnContext(Graphics& g);
  void CreateAdMobView();

  void BuildKeyTable();
  void SampleDeviceKeys();
  void PressBackKey();
  int KeyHistory(int samplesAgo) const;

  std::unique_ptr<Graphics> graphicsBuffer_;
  Ptr<Graphics> graphics_;  // the screen context while it is lent out
  std::unique_ptr<Font> defaultFont_;
  int background_ = 0;
  Ptr<SurfaceManagerBase> surfaceManager_;
  Shared<AdMobView> admobView_;
  bool updateAdMobViewRun_ = false;
  std::optional<float> aspectRatio_;  // height to width, in percent

  SoftLabels softLabel_;
  SoftLabels showSoftLabel_;
  Array<std::string> backSoftLabels_;  // lower case

  Array<KeyGroup> validKeys_;
  int keyStateWork_ = 0;     // held now
  int keyEventState_ = 0;    // pressed synthetically since the last sample
  int keyState_ = 0;         // held at the last sample
  int keyPulse_ = 0;         // newly held at the last sample, and not yet consumed
  int keyPulseInvalid_ = 0;  // to give no pulse at the next sample
  FixedArray<int, KEYBUFFER_SIZE> keyBuffer_{};
  int keyBufIndex_ = 0;
  int defaultKeyRepeatInterval_ = 10;
  int defaultKeyDoubleInterval_ = 4;

  PointerInput pointers_{*this};
};

}  // namespace orvo
