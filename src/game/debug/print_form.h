#pragma once

#include "game/ui/my_form_base.h"

namespace game {

// An overlay of measuring cells: frame rate, memory, image counts and timings. It is no screen of
// the stack: a developer calls Init and makes it the form manager's `printForm_`.
class PrintForm : public MyFormBase {
 public:
  enum Mode { MODE_OFF, MODE_NUMBERS, MODE_LABELS };

  PrintForm();

  bool Init() override;
  bool Update() override { return true; }
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }

  // Right-aligned at x + w and centred on y. With `percent` the value counts hundredths.
  static void DrawNum(Graphics& g, int64_t value, int x, int y, int w, bool percent = false);

  // For whoever is measuring to fill in.
  static inline int64_t drawMSec_ = 0;
  static inline int64_t updateMSec_ = 0;
  static inline int64_t skipCount_ = 0;

  int mode_ = MODE_OFF;
  // Above 240 the cells form a row below the game; otherwise a few of them form a column over it.
  int screenHeight_ = 0;

 private:
  bool IsTall() const;
  void DrawInfo(Graphics& g, int64_t value, int w, int color, std::string_view text);

  int loop_ = 0;  // paints so far
  Point pos_;     // of the next cell
};

}  // namespace game
