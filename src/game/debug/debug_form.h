#pragma once

#include "game/debug/debug_controls.h"
#include "game/debug/debug_viewer.h"
#include "game/ui/my_form_base.h"

namespace orvo {
class Offscreen;
}

namespace game {

// The developer's menu: rows that change the running resort at once, open another screen, or
// switch to a viewer. The map screen opens it when the debug switch is on.
class DebugForm : public MyFormBase {
 public:
  DebugForm();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool Finish() override;

  int CountRows() const { return rows_.Length(); }
  // -1 when no row has the label.
  int FindRow(std::string_view label) const;
  bool IsInViewer() const { return viewer_ != nullptr; }

  DebugList menu_;

 private:
  struct Row {
    std::string label;
    std::function<void()> select = nullptr;
    std::function<void()> adjust = nullptr;  // looks at the left and right keys
    std::function<int64_t()> value = nullptr;
  };

  // The rows (debug_rows.cpp).
  Array<Row> MakeRows();
  Row ViewerRow(std::string label, ViewerPtr (*open)());
  Row CheatRow(std::string label, void (*cheat)(), std::string message);
  Row MenuRow(std::string label, int type);

  void UpdateMenu();
  void DrawMenu(Graphics& g) const;
  static void DrawControls(Graphics& g);

  Array<Row> rows_;
  ViewerPtr viewer_;             // null while the menu itself shows
  int talk_ = 0;                 // the talk that its row plays
  Shared<Offscreen> offScreen_;  // an empty layer, to try render callbacks in
};

}  // namespace game
