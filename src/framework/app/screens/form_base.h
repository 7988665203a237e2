#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/app/app_event.h"
#include "framework/base/prelude.h"

namespace orvo {

class FormManagerBase;
class Graphics;

// How a surface reads and writes the typed values of the screen on top.
class TouchValueAccessor {
 public:
  virtual ~TouchValueAccessor() = default;

  virtual int GetTouchValue(int type, int index) = 0;
  virtual void SetTouchValue(int type, int value) = 0;
};

// Captions of the soft keys. The third and fourth key exist only while they have one.
struct SoftLabels {
  std::string left;
  std::string right;
  std::optional<std::string> soft3;
  std::optional<std::string> soft4;
};

// A screen. It never runs by itself: the screen manager keeps it on a stack and calls its steps.
// Always made with MakeShared.
class FormBase : public TouchValueAccessor, public std::enable_shared_from_this<FormBase> {
 public:
  enum ProcMode {
    MODE_NEW = 0,        // pushed; Init has not yet returned true
    MODE_READY = 1,      // waiting for its next update
    MODE_UPDATING = 2,   // taken up this frame; Update has not yet returned true
    MODE_UPDATED = 3,    // not updated again until it has been drawn
    MODE_FINISHING = 4,  // popped; leaves the stack when Finish returns true
  };
  static constexpr int DEFAULT_RATE = -1;

  explicit FormBase(int id) : id_(id) {}

  // A step that returns false is repeated: Update within the same frame, the others at their next
  // turn.
  virtual bool Init() { return true; }
  virtual void Draw(Graphics& /*g*/) {}
  virtual bool Update() { return true; }
  virtual bool Resume() { return true; }
  virtual void Suspend() {}
  virtual bool Finish() { return true; }

  int GetTouchValue(int /*type*/, int /*index*/) override { return 0; }
  void SetTouchValue(int /*type*/, int /*value*/) override {}

  // A main window is drawn even when it is not on top.
  virtual bool CheckMainWindow() { return true; }
  // True consumes the event or the key.
  virtual bool ProcessEvent(const AppEvent& /*event*/) { return false; }
  virtual bool ProcessBackKey() { return !CheckMainWindow(); }
  // Names the screen in the error log; by default its class name.
  virtual std::string ToString() const { return ClassName(); }

  std::string ClassName() const;
  int GetId() const { return id_; }
  bool IsAlive() const { return formProcMode_ != MODE_NEW && formProcMode_ != MODE_FINISHING; }
  bool CheckUsable() const;

  void SetSoftLabel(const std::string& left, const std::string& right,
                    const std::optional<std::string>& soft3 = std::nullopt,
                    const std::optional<std::string>& soft4 = std::nullopt);
  const SoftLabels& GetSoftLabels() const { return labels_; }
  const std::string& GetLeftSoftLabel() const { return labels_.left; }
  const std::string& GetRightSoftLabel() const { return labels_.right; }

  // Puts `form` directly above this screen. Both always return true.
  bool Push(const Shared<FormBase>& form);
  bool Pop();

  const int id_;
  ProcMode formProcMode_ = MODE_NEW;
  Ptr<FormManagerBase> formManager_;    // set by the first push, never cleared
  int continuousUpdate_ = 0;            // update passes in a row as the top screen
  int frameRate_ = DEFAULT_RATE;        // frames per second; by default the manager's
  int updateFrameRate_ = DEFAULT_RATE;  // updates per second; by default one per frame
  bool frameSkip_ = false;              // catch up with extra updates after a slow frame

 private:
  SoftLabels labels_;
};

}  // namespace orvo
