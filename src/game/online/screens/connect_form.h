#pragma once

#include "game/online/screens/online_form.h"

namespace game {

// The "connecting..." window: pushed until a worker sets close_, or drawn by another screen.
class ConnectForm : public MyFormBase {
 public:
  ConnectForm() : MyFormBase(FORMID_CONNECT) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;

  // Draws the window and moves its dots on, as a screen of its own that is never pushed. Never
  // fails.
  static void DrawConnect(Graphics& g);

  // Init clears it, so a worker must not set it before the screen has started.
  static inline std::atomic<bool> close_ = false;

 private:
  void DrawOverlay(Graphics& g);

  // Of every instance, so that a pushed window and a painted one run one animation.
  static inline int frame_ = 0;
  static inline Shared<ConnectForm> form_;  // the one that DrawConnect paints
};

}  // namespace game
