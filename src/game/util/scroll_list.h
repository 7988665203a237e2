#pragma once

#include "game/prelude.h"
#include "game/util/list_item.h"

namespace orvo {
class Graphics;
struct TouchEvent;
}  // namespace orvo

namespace game {

// The list of the menus: items in rows of `div_` columns, a selection moved by the direction keys,
// and a camera that is dragged and then glides. The same control serves horizontal strips.
//
// Each frame the screen calls Update and CameraUpdate, and while drawing DrawList and a scroll bar.
class ScrollList {
 public:
  // Draws one item and gives the size of its touch area; none means the whole cell.
  using DrawItem =
      std::function<std::optional<Size>(Graphics& g, int x, int y, const ListItem& item, bool focus,
                                        int index, int touchType, int touchValue)>;

  enum KeyIndex { KEY_STATE_UP, KEY_STATE_DOWN, KEY_STATE_LEFT, KEY_STATE_RIGHT, KEY_STATE_COUNT };

  // The list is this widget's own: change it through `list_`. ToItemList converts other lists.
  ScrollList(ItemList list, int showMax, int step, int div = 1, int stepX = 0);
  void Init(ItemList list, int showMax, int step, int div, int stepX);

  // A null item for an index outside the list.
  ListItem GetSelectItem(int index) const;
  ListItem GetSelectItem() const { return GetSelectItem(select_); }
  template <class T>
  Ptr<T> GetSelectItem() const {
    return GetSelectItem().As<T>();
  }

  // ---- Keys and camera placement

  void Update() { SlipScrollControl(list_.Length(), showMax_, STEP_Y); }
  // Brings the selection into view now, or at the next update.
  void ResetCamera();
  void ForceUpdateSlipScroll() { placement_.reset(); }

  // These give the new selection; the forms without `value` move `select_`.
  int SlipScrollControl(int listSize, int showMax, int stepH);
  int SlipScrollControl(int listSize, int showMax, int stepH, int div);
  int SlipScrollControl(int listSize, int showMax, int stepH, int div, int value);
  int SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div = 1);
  int SlipHorizontallScrollControl(int listSize, int showMax, int stepW, int div, int value);
  // Follows the scroll bar by `add` rows.
  void SlipScrollControl(int add);

  void SlipScrollUpdate(int listSize, int showMax, int stepH);
  void SlipScrollUpdate(int value, int listSize, int showMax, int stepH, int div = 1);
  void SlipHorizontallScrollUpdate(int listSize, int showMax, int stepW, int div = 1);
  void SlipHorizontallScrollUpdate(int value, int listSize, int showMax, int stepW, int div);
  int GetSlipScrollValue(int step) const;
  int GetSlipHorizontallScrollValue(int step) const;

  // ---- Dragging

  // `value` is the camera component's: how far the list can scroll.
  void OnTouchCamera(int type, int value, const TouchEvent& e);
  // Scrolls a row for each notch, upwards for a turn away from the player, and leaves the
  // selection where it is. `limit` is as for SetCamera; without it, the rows that do not fit.
  void ScrollByWheel(float notches, int limit);
  void ScrollByWheel(float notches);
  void CameraUpdate();
  void SetCamera(float x, float y);
  void SetCamera(float x, float y, int limit);
  void ResetSlipCameraValue();

  // ---- Drawing and touch areas (scroll_list_drawing.cpp)

  void DrawList(Graphics& g, int dx, int dy, int clipX, int clipY, int clipW, int clipH,
                const DrawItem& draw, bool isMark, bool enter, bool touch);
  void AddTouchSlipScroll(Graphics& g, int x, int y, int w, int h, int step, int num, int showMax,
                          int div = 1);
  void AddTouchSlipClick(Graphics& g, int x, int y, int w, int h, int value, bool isMark = false);
  void AddTouchSlipEnter(Graphics& g, int x, int y, int w, int h, int value);
  void DrawScrollBar(Graphics& g, int x, int y, int h, bool drag, bool margin);
  // Whether a first tap has marked the selected row, so that the view frames it.
  bool IsSelectMarked() const;
  void DrawSlipScroll(Graphics& g, int x, int y, int h, int listSize, int showMax);
  void DrawSlipScroll(Graphics& g, int x, int y, int h, int listSize, int showMax, int focus);
  void DrawSlipScroll(Graphics& g, int x, int y, int h, int listSize, int showMax, int focus,
                      int scroll, int div);
  void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int listSize, int showMax,
                             int div = 1);
  void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int listSize, int showMax, int focus,
                             int scroll, int div);

  ItemList list_;
  int showMax_ = 0;  // items visible at once
  int STEP_Y = 0;    // row height
  int div_ = 1;      // columns
  int STEP_X = 0;    // column width; 0 for a list as wide as a window
  int select_ = 0;
  int scrollValue_ = 0;              // the first visible item
  bool touchCommandCnacel_ = false;  // the finger has moved too far for this drag to be a tap
  float camX_ = 0;
  float camY_ = 0;
  FixedArray<bool, KEY_STATE_COUNT> slipScrollControlKeyState_;  // at the last control step

 private:
  enum class Axis { Vertical, Horizontal };

  // What the camera was last placed for. It stays put until this changes, so drags are not undone.
  struct Placement {
    int row;
    int listSize;
  };

  int MoveByKeys(Axis axis, int listSize, int value, int div);
  void PlaceCamera(Axis axis, int value, int listSize, int showMax, int step, int div);
  void DragCamera(int range, Point start, const TouchEvent& e);
  void AddItemTouch(Graphics& g, const Rect& area, int id, int value, int flags) const;

  std::optional<Placement> placement_;
  std::optional<int> horizontalBarFocus_;  // the bar lights up when this changes

  std::optional<Point> touchDrugStart_;  // set while a drag runs
  std::optional<Point> lastDragStep_;
  PointF touchCameraSpeed_;
  PointF touchCameraDecimal_;  // gliding movement of less than a pixel, not yet applied
  int cameraLimit_ = 0;
};

}  // namespace game
