#pragma once

#include "game/prelude.h"

// The key handling and the list that all of the debug menu's pages are made of. The pages are for
// developers, and their texts are never translated.
namespace game {

inline constexpr int DEBUG_PAGE_SIZE = 240;
inline constexpr int DEBUG_CENTER = DEBUG_PAGE_SIZE / 2;

// -1, 0 or 1 by the repeating arrow keys; opposite keys cancel out.
int GetHorizontalStep();
int GetVerticalStep();
bool IsLeftOrRightHeld();
bool IsSelectPressed();

// Steps a value left or right, round and round. True when it changed.
bool ChangeKeyValue(int length, int& value);

// The same over the entries of a table that are not null.
template <class List>
bool ChangeKeyArrayIndex(const List& list, int& index) {
  const int start = index;
  for (int tries = Count(list); tries > 0 && ChangeKeyValue(Count(list), index); tries--) {
    if (list[index]) break;
  }
  return index != start;
}

// "3/12" for index 2.
std::string FormatPosition(int index, int count);
std::string WithArrows(std::string_view value);
const char* MarkOf(bool yes);

struct DebugLine {
  std::string label;
  std::string value = {};
  bool warning = false;  // the value is red
};

// One line of a list at this height, marked when it has the focus.
void DrawDebugLine(Graphics& g, const DebugLine& line, int y, bool focused);

// A focus that moves through a list, and the part of the list that shows.
class DebugList {
 public:
  static constexpr int SHOW_MAX = 11;
  static constexpr int TOP = 20;
  static constexpr int LINE_HEIGHT = 15;

  // Follows the up and down keys, round and round.
  void ScrollControl(int num);
  void Draw(Graphics& g, int num, const std::function<DebugLine(int index)>& lineAt,
            int top = TOP) const;

  int focus_ = 0;
  int scrollValue_ = 0;  // the first line shown
};

}  // namespace game
