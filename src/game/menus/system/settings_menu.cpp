// Every change takes effect at once; the system save is written when the menu closes.
#include "framework/app/application.h"
#include "framework/base/log.h"
#include "framework/locale/language.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/system/system_kinds.h"

namespace game {
namespace {

// One row of the menu. Empty valueNames make it a volume, shown as a number with a track to drag;
// otherwise a name's position in the array is the value shown.
struct Option {
  const char* name;
  int kind;                         // of touch value, through which it is read and set
  Array<const char*> valueNames;    // none for a volume
  int localHighlightWidth;          // of the name, in the local language
  FixedArray<const char*, 2> help;  // two lines
};

constexpr int VOLUME_LEVELS = 6;
constexpr int ROW_PITCH = 24;
constexpr int HIGHLIGHT = OpaqueColor(159, 189, 255);
constexpr int FOLLOW_DEVICE = -1;
// Touch areas at the ends of a row reach well past the window, as margins round what it shows.
constexpr int OVERHANG = 240;

// The index into this array is the row number that select_ holds, and the order of valueNames
// decides what is stored: the third quality is stored as 2. The array is static, so an OptionRow
// may keep a reference into it.
const Array<Option>& Options() {
  static const Array<Option> options{
      {"画质",
       GameView::VALUE_QUALITY,
       {"高", "中", "低"},
       38,
       {"设定为速度优先后部分特效以及", "显示将被删除"}},
      {"速度", GameView::VALUE_GAMESPEED, {"普通", "高速"}, 38, {"变更游戏的行动速度", ""}},
      {"BGM", GameView::VALUE_BGM_VOLUME, {}, 56, {"设定游戏中的音量", ""}},
      {"音效", GameView::VALUE_SE_VOLUME, {}, 56, {"设定游戏中的音量", ""}},
      {"画面旋转",
       GameView::VALUE_ORIENTATION,
       {"自动", "固定"},
       50,
       {"根据手机的朝向", "设定是否旋转画面"}},
  };
  return options;
}

// Rotation shows as automatic or fixed, but stores the orientation that it is fixed at.
bool IsRotation(const Option& option) {
  return option.kind == GameView::VALUE_ORIENTATION;
}

// For rotation, a stored -1 shows as 0 and whatever else is stored shows as 1; the other options
// show what they store.
int ShownValue(SubForm& menu, const Option& option) {
  const int stored = menu.GetTouchValue(option.kind, 0);
  if (IsRotation(option)) return stored == FOLLOW_DEVICE ? 0 : 1;
  return stored;
}

// The way back from ShownValue, though not an exact one: a fixed rotation takes the orientation
// that the application has at this moment, not the one stored before.
int StoredValue(const SubForm& menu, const Option& option, int shown) {
  if (IsRotation(option)) return shown == 0 ? FOLLOW_DEVICE : menu.app_->GetOrientation();
  return shown;
}

// The row moves first, so a left or right step in the same frame already acts on the newly
// selected row.
bool ProConfig(SubForm& menu) {
  menu.select_ = StepUpDown(menu.select_, Options().Length());

  const Option& option = Options()[menu.select_];
  const int shown = ShownValue(menu, option);
  const int chosen =
      StepLeftRight(shown, option.valueNames.empty() ? VOLUME_LEVELS : option.valueNames.Length());
  // Written only on a change. Otherwise a fixed rotation would be stored anew every frame with the
  // orientation of that moment, and so would not stay fixed.
  if (chosen != shown) menu.SetTouchValue(option.kind, StoredValue(menu, option, chosen));

  if (!BackPressed()) return true;
  try {
    App().SaveSystem();
  } catch (const std::exception& error) {
    // The settings stay in force and go out with the next save.
    Log::Info(error);
  }
  // Reached after a failed save too, so the player can still leave the menu.
  return menu.Pop();
}

// Draws one row and registers its touch areas in the same pass. It is made afresh for a row in
// every frame and holds references to the menu and the graphics, so it must not outlive the
// drawing call. Row 2 has its text at box.top + 10 + 48.
class OptionRow {
 public:
  OptionRow(SubForm& menu, Graphics& g, const SubForm::Edges& box, int index)
      : menu_(menu),
        g_(g),
        option_(Options()[index]),
        left_(box.left),
        right_(box.right),
        y_(box.top + 10 + ROW_PITCH * index),
        selectRow_(GameView::VALUE_SELECT | index),
        isSelected_(index == menu.select_) {}

  void Draw() {
    // Filled before the captions, which would otherwise be covered.
    if (isSelected_) Highlight(left_ + 9, Language::Japanese() ? option_.localHighlightWidth : 56);
    // The name's area ends at left_ + 40, where the value areas begin, so a tap on the name
    // selects the row without changing its value.
    AddTouch(GameView::ID_KEYDOWN, left_, 40, selectRow_, {}, {.left = left_ + 120});
    Caption(option_.name, left_ + 10, ANCHOR_DEFAULT);

    option_.valueNames.empty() ? DrawVolume() : DrawChoices();
  }

 private:
  // The areas follow one another without overlap: minus from left_ + 40 to left_ + 95, the track
  // from left_ + 100 to right_ - 40, and plus from right_ - 35 to right_ and beyond.
  void DrawVolume() {
    Caption(std::to_string(ShownValue(menu_, option_)), left_ + 63, ANCHOR_RIGHT);

    // Such a tap carries two values, the row to select and a left or right key, so the change goes
    // through ProConfig as a key press does.
    const auto pressing = [](int key) {
      return TouchOption::Create().ExtendValues(GameView::VALUE_KEY | key);
    };
    AddTouch(GameView::ID_MINUS, left_ + 40, 55, selectRow_, pressing(Keys::KEYID_LEFT));
    AddTouch(GameView::ID_PLUS, right_ - 35, 35, selectRow_, pressing(Keys::KEYID_RIGHT),
             {.right = OVERHANG - 35});

    const int trackX = left_ + 100;
    const int trackWidth = right_ - left_ - 140;
    // Drag is not given the graphics, so the drawing origin is added here by hand; AddTouch below
    // gets the graphics and takes plain window coordinates.
    TouchOption drag =
        TouchOption::Drag(g_.GetOriginX() + trackX, g_.GetOriginY() + y_ - 6, trackWidth, ROW_PITCH,
                          VOLUME_LEVELS, 1, TouchOption::FLAG_MAX_PRIORITY);
    AddTouch(GameView::ID_TRACKBAR, trackX, trackWidth, option_.kind,
             drag.ExtendValues(selectRow_));
  }

  void DrawChoices() {
    for (int choice = 0; choice < option_.valueNames.Length(); choice++) DrawChoice(choice);

    constexpr int ARROW_RIGHT = 1;
    constexpr int ARROW_LEFT = 3;
    // Runs through 0, 1, 2 and 3, five frames each: a loopCounter_ of 37 gives 17 / 5 = 3. One
    // arrow subtracts it and the other adds it, so they move apart together.
    const int bob = menu_.loopCounter_ % 20 / 5;
    App().resCom_->DrawSeb(g_, left_ + 68 - bob, y_ + 1, RESCOM_SEB_VALUE_ARROW, ARROW_LEFT);
    App().resCom_->DrawSeb(g_, right_ - 15 + bob, y_ + 1, RESCOM_SEB_VALUE_ARROW, ARROW_RIGHT);
  }

  void DrawChoice(int choice) {
    const int count = option_.valueNames.Length();
    const AppData::Span cell =
        AppData::GetEvenlyDivisionArea(left_ + 75, right_ - 15, 2, choice, count);
    const int center = cell.left + (cell.right - cell.left) / 2;

    const int highlightWidth = count == 3 ? 30 : 54;
    if (choice == ShownValue(menu_, option_))
      Highlight(center - highlightWidth / 2, highlightWidth);

    // A banner keeps the screen from turning.
    const bool isUnavailable = IsRotation(option_) && choice == 0 && Config::ADMOB_ENABLE;
    Caption(option_.valueNames[choice], center, ANCHOR_CENTER,
            isUnavailable ? COLOR_FONT_GRAY : COLOR_FONT_BLACK);

    const bool last = choice == count - 1;
    // The first area starts where the name's ends and the last runs to the window's edge, so the
    // ends of the row also answer to a tap.
    const int from = choice == 0 ? left_ + 40 : cell.left - 2;
    const int to = last ? right_ : cell.right + 2;
    // Holds the value to store, not the position: for a fixed rotation that is the orientation at
    // the time of drawing.
    const int value = SubForm::Tv(option_.kind, StoredValue(menu_, option_, choice));
    AddTouch(GameView::ID_KEYDOWN, from, to - from, value,
             TouchOption::Create().ExtendValues(selectRow_),
             {.right = last ? from + OVERHANG - to : 0});
  }

  void Highlight(int x, int width) {
    g_.SetColor(HIGHLIGHT);
    g_.FillRect(x, y_ - 1, width, 14);
  }

  void Caption(const std::string& text, int x, int anchor, int color = COLOR_FONT_BLACK) {
    g_.SetColor(color);
    g_.DrawString(text, x, y_, anchor);
  }

  // `reach` carries the area on past what the window shows.
  void AddTouch(int id, int x, int width, int value, GameView::Option option,
                TouchMargin reach = {}) {
    if (reach.left != 0 || reach.right != 0) {
      // The margin is kept in an option, and a caller may have passed none.
      if (!option) option.emplace();
      option->Margin(reach.left, reach.right, 0, 0);
    }
    // The area is as high as the row pitch, so rows meet without a gap: one covers y_ - 6 to y_ +
    // 18, and the next has its text at y_ + 24 and starts at y_ + 18.
    GameView::AddTouch(g_, id, x, y_ - 6, width, ROW_PITCH, value, option);
  }

  SubForm& menu_;
  Graphics& g_;
  const Option& option_;
  const int left_;
  const int right_;
  const int y_;
  const int selectRow_;  // the touch value that selects this row
  const bool isSelected_;
};

void DrawConfig(SubForm& menu, Graphics& g) {
  const SubForm::Edges box =
      menu.DrawWindow(g, 210, 186, "设定", 4, 4, 39, SubForm::WNDFLAG_BOX).box;
  for (int index = 0; index < Options().Length(); index++) OptionRow(menu, g, box, index).Draw();

  g.SetColor(COLOR_FONT_BLACK);
  int y = box.bottom + 4;
  // The help follows the selected row, so select_ must be a valid index into Options() here as
  // well.
  for (const char* line : Options()[menu.select_].help) {
    DrawFitted(g, line, box.left + 15, y, box.width - 20);
    y += 16;
  }
}

}  // namespace

SubForm::Process SettingsMenu() {
  return {.update_ = ProConfig, .draw_ = DrawConfig};
}

}  // namespace game
