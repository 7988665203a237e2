/*
 * Gives the debug pages their key input, text helpers and a scrolling list. Steps come from the
 * canvas at each call and move an index that wraps around at both ends. The list keeps focus and
 * scroll position between calls, so ScrollControl should run with the current count before Draw.
 */
#include "game/debug/debug_controls.h"

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "game/core/app_data.h"

namespace game {
namespace {

bool IsHeld(int key) {
  return Canvas::GetInstance().CheckKeyRepeat(key);
}

}  // namespace

int GetHorizontalStep() {
  // The key tests count as 0 or 1, so holding both keys cancels out.
  return IsHeld(Canvas::KEY_RIGHT) - IsHeld(Canvas::KEY_LEFT);
}

int GetVerticalStep() {
  return IsHeld(Canvas::KEY_DOWN) - IsHeld(Canvas::KEY_UP);
}

bool IsLeftOrRightHeld() {
  return IsHeld(Canvas::KEY_LEFT) || IsHeld(Canvas::KEY_RIGHT);
}

bool IsSelectPressed() {
  return Canvas::GetInstance().CheckKeyPulse(Canvas::KEY_SELECT);
}

bool ChangeKeyValue(int length, int& value) {
  const int step = GetHorizontalStep();
  if (length < 1 || step == 0) return false;

  // With length 5, a step left from 0 gives 4. With length 1 the value stays the same and the
  // result is false.
  const int next = (value + step + length) % length;
  return std::exchange(value, next) != next;
}

std::string FormatPosition(int index, int count) {
  return fmt::format("{}/{}", index + 1, count);
}

std::string WithArrows(std::string_view value) {
  return fmt::format("← {} →", value);
}

const char* MarkOf(bool yes) {
  return yes ? "○" : "×";
}

void DrawDebugLine(Graphics& g, const DebugLine& line, int y, bool focused) {
  g.SetColor(Graphics::WHITE);
  g.DrawPlainString(line.label, 20, y);

  if (line.warning) g.SetColor(Graphics::RED);
  g.DrawPlainString(line.value, DEBUG_PAGE_SIZE, y, ANCHOR_RIGHT);
  if (focused) g.DrawPlainString("⇒", 0, y);
}

void DebugList::ScrollControl(int num) {
  // An empty list would otherwise cause a remainder by zero.
  if (num < 1) return;

  focus_ = (focus_ + GetVerticalStep() + num) % num;
  // Moves the window just far enough to include the focus: if ten rows fit, focus 12 lifts a
  // scroll of 0 to 3.
  scrollValue_ = std::clamp(scrollValue_, focus_ - SHOW_MAX + 1, focus_);
  // Stops the window at the last row. The maximum with 0 comes last because num - SHOW_MAX is
  // negative for a short list.
  scrollValue_ = std::max(std::min(scrollValue_, num - SHOW_MAX), 0);
}

void DebugList::Draw(Graphics& g, int num, const std::function<DebugLine(int index)>& lineAt,
                     int top) const {
  AppData::DrawVerticalScroll(g, 0, 41, 176, scrollValue_, num - 1, SHOW_MAX);

  for (int index = scrollValue_; index < std::min(num, scrollValue_ + SHOW_MAX); index++) {
    DrawDebugLine(g, lineAt(index), top + (index - scrollValue_) * LINE_HEIGHT, index == focus_);
  }
}

}  // namespace game
