// The pad's state, and where its keys stand in each mode.

#include "game/ui/game_pad.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/text/string_ex.h"
#include "framework/base/time/calendar.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/locale/language.h"
#include "game/core/app_data.h"
#include "game/core/version.h"
#include "game/menus/sub_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "game/ui/surface_manager.h"
#include "game/ui/surfaces/pad_layout.h"

namespace game {
namespace {

using namespace pad;

constexpr int FONT_SIZE = 14;
// Leaves a slot of the debug row empty without moving its neighbours.
constexpr int NO_BUTTON = -1;
constexpr int KEY_DEBUG = Keys::KEY_0;
constexpr int KEY_SKIP = Keys::KEY_4;
constexpr int KEY_DIALOG = Keys::KEY_6;
constexpr int KEY_SLOW = Keys::KEY_ASTERISK;

struct DebugButton {
  int id;
  int key = 0;
};

using DebugRow = FixedArray<DebugButton, 7>;
// Picked by optionPage_; the position in a row decides the cell on screen. The gaps on the second
// page keep ID_SKIP in the same place on both pages.
constexpr FixedArray<DebugRow, 2> DEBUG_PAGES{{
    {{{GamePad::ID_OPTION},
      {GamePad::ID_HITTEST},
      {GamePad::ID_LAYOUT},
      {GamePad::ID_DEBUG, KEY_DEBUG},
      {GamePad::ID_SKIP, KEY_SKIP},
      {GamePad::ID_SLOW, KEY_SLOW},
      {GamePad::ID_HIDE}}},
    {{{GamePad::ID_OPTION},
      {GamePad::ID_CAPTCHA},
      {GamePad::ID_PAUSE},
      {NO_BUTTON},
      {GamePad::ID_SKIP, KEY_SKIP},
      {NO_BUTTON},
      {GamePad::ID_PAD_ON}}},
}};

// The whole label has to match, in any letter case. A match turns the left soft key into the web
// key.
bool IsSiteLabel(const std::string& label) {
  return std::ranges::any_of(FixedArray{"网站", "site", "web"}, [&](const char* name) {
    return StringEx::EqualsIgnoreCase(label, name);
  });
}

bool IsMenuOnTop() {
  // Top may give null, so that is checked before the menu question.
  const Shared<SubForm> menu = SubForm::Top();
  return menu && menu->IsMenu();
}

int PixelsBelowView(const SurfaceBase& pad) {
  // The distance from the view's lower edge to the pad's lower edge, which is the height of the
  // strip. It is 0 when both end at the same row, as in overlap mode.
  const GameView& view = GameView::GetInstance();
  return pad.GetY() + pad.GetHeight() - view.GetY() - view.GetHeight();
}

}  // namespace

GamePad::GamePad() {
  SetScaleRatio(AutomaticScaleRatio());
}

GamePad& GamePad::GetInstance() {
  // Never deleted, so code that runs at program exit can't meet a destroyed pad.
  static GamePad& instance = *new GamePad;
  return instance;
}

float GamePad::AutomaticScaleRatio() {
  // Three quarters of the application's ratio, because the pad counts 320 units where the view
  // counts 240: a ratio of 400 becomes 300.
  return IApplication::GetCurrentApp()->GetScaleRatio(true) * 240 / 100 * 100 / 320;
}

void GamePad::Load(JarInflater& archive) {
  PictureSet& pictures = Pictures();
  // Without a first sheet there is no width to judge by, and the nominal widths stay as they are.
  if (!pictures.Load(archive) || !pictures[0].image) return;

  // Sheets of any other width are of the older, tightly cropped kind.
  if (FixedArray{384, 512, 576, 768}.Contains(pictures[0].image->GetWidth())) return;
  pictures[0].nominalWidth = 484;
  pictures[1].nominalWidth = 405;
}

void GamePad::SetLayoutMode(int mode) {
  // Values other than 0 and 1 change nothing.
  if (mode != 0 && mode != 1) return;
  SurfaceManager::instance_->SetLayoutMode(mode == 1);
  if (mode == 0) IApplication::GetCurrentApp()->SetScaleRatio(NAN);
}

bool GamePad::ShowDebug() const {
  // Debug buttons disappear during a capture, which keeps them out of the picture.
  return Config::DEBUG && !hideDebugButton_ && !FormManager::GetInstance().IsCapturing();
}

float GamePad::GetSideViewRatio() const {
  if (mode_ != MODE_OVERLAP) return 0;
  // The share of 240 units that remains between two soft keys. If 180 units remain, the ratio is
  // 0.75 and is returned; 228 units give 0.95, which is not below 0.9, so the result is 0, meaning
  // no small side view.
  const float ratio = (GameView::GetInstance().GetGameWidth() - 2 * SOFT_W) / 240.0f;
  return ratio < 0.9f ? ratio : 0;
}

int GamePad::GetSideSize() const {
  return IsSmallSideView() ? ToInt(GetSideViewRatio() * SOFT_W) : SOFT_W;
}

bool GamePad::IsSoftLabelID(int id) {
  // Relies on the ids from ID_SOFT1 to ID_SOFT4 being consecutive. ID_WEB counts too, since it
  // takes the place of the left soft key.
  return (id >= ID_SOFT1 && id <= ID_SOFT4) || id == ID_WEB;
}

// Splits a span into max equal cells with padding between them and returns the one at index. From
// 0 to 310 with a padding of 10 and four cells, each is (310 - 30) / 4 = 70 wide, and index 1
// covers 80 to 150 with its centre at 115. An index past the end gives the last cell, and max must
// be at least 1.
GamePad::Cell GamePad::GetDivisionArea(float left, float right, float padding, int index, int max) {
  Cell cell{left, right, 0};
  if (max != 1) {
    const float width = (right - left - (max - 1) * padding) / max;
    const float offset = std::min(index, max - 1) * (width + padding);
    cell.left = ToInt(offset + 0.1f) + left;
    // Computed from the unrounded offset, so rounding of the left edge doesn't carry over into the
    // right one.
    cell.right = ToInt(width + offset + 0.1f) + left;
  }
  cell.center = cell.left + (cell.right - cell.left) * 0.5f;
  return cell;
}

void GamePad::Draw(Graphics& g) {
  LocalizeSettingScope unscaled(false);
  FontScope font(g, FONT_SIZE);
  SurfaceScope onPad(g, *this);
  g.Scale(100);
  // The frame is measured in pixels and must come before the pad's own scale is set; the keys
  // after it are in units.
  DrawFrame(g);
  g.Scale(scaleRatio_);

  // At a ratio of 300, 900 pixels are 300 units.
  const auto toUnits = [this](int pixels) { return ToInt(pixels * 100 / scaleRatio_); };
  const Size size{toUnits(width_), toUnits(height_)};
  // Overlap mode ends here: it has no strip to move the origin to and shows no version.
  if (mode_ == MODE_OVERLAP) return DrawOverlapKeys(g, size);

  const int stripHeight = toUnits(PixelsBelowView(*this));
  // From here on, y = 0 is the top of the strip, which the key positions below count from.
  OriginScope atStrip(g, 0, size.height - stripHeight);
  if (mode_ == MODE_FULL) {
    DrawFullStrip(g);
  } else {
    DrawPlainStrip(g, size, stripHeight);
  }
  DrawVersion(g);
}

// In pixels.
void GamePad::DrawFrame(Graphics& g) const {
  if (const int above = GameView::GetInstance().GetY() - y_; above >= 1) {
    // The picture is never squeezed below its own height. With 40 pixels above the view and a
    // picture of 100, it starts at -60, so its lower edge still meets the view.
    const int height = std::max(above, TextureOf(TEX_BG_HIDE2_TOP).h);
    DrawScaledImage(g, 0, above - height, width_, height, TEX_BG_HIDE2_TOP);
  }

  const int below = PixelsBelowView(*this);
  if (mode_ == MODE_FULL) {
    DrawScaledImage(g, 0, height_ - below - 0.5f, width_, below, TEX_BG_SHOW);
  } else if (mode_ == MODE_PLAIN && below >= 1) {
    const int height = std::max(below, TextureOf(TEX_BG_HIDE2_BOTTOM).h) + 1;
    // Starts one pixel early, over the view's last row, and is one pixel higher to make up for it.
    DrawScaledImage(g, 0, height_ - below - 1, width_, height, TEX_BG_HIDE2_BOTTOM);
  }
}

void GamePad::DrawOverlapKeys(Graphics& g, Size size) {
  const auto [right, bottom] = size;
  // The small side view does without the frames behind the soft keys.
  if (!IsSmallSideView()) {
    DrawImage(g, 0, bottom - SOFT_H, TEX_SOFT1_FRAME);
    DrawImage(g, right - 85, bottom - SOFT_H, TEX_SOFT2_FRAME);
  }
  DrawMainSoftKeys(g, {3, bottom - 39}, {right - 76, bottom - 39}, {13, bottom - 59});
  if (Config::DEBUG) AddTouch(g, right - 76, bottom - 69, ID_SKIP, KEY_SKIP);

  // Clock and battery appear over the view only while a menu is the top sub-form.
  if (!IsMenuOnTop()) return;
  DrawWatch(g, right + 2, bottom - 58);
  DrawBattery(g, right - 26, bottom - 59);
}

void GamePad::DrawFullStrip(Graphics& g) {
  AddTouch(g, 104, 0, ID_UP, Keys::KEY_UP);
  AddTouch(g, 106, 107, ID_DOWN, Keys::KEY_DOWN);
  AddTouch(g, 79, 27, ID_LEFT, Keys::KEY_LEFT);
  AddTouch(g, 186, 25, ID_RIGHT, Keys::KEY_RIGHT);
  AddTouch(g, 121, 41, ID_SELECT, Keys::KEY_SELECT);

  if (ShowDebug()) {
    AddTouch(g, 5, 80, ID_DEBUG, KEY_DEBUG);
    AddTouch(g, 243, 110, ID_SKIP, KEY_SKIP);
  }
  if (ShowDebug() && !Config::PTW) {
    AddTouch(g, 243, 90, ID_DIALOG, KEY_DIALOG);
    AddTouch(g, 243, 64, ID_HITTEST);
  }
  DrawMainSoftKeys(g, {5, 7}, {243, 7}, {15, 48});
  DrawWatch(g, 320, 143);
  DrawBattery(g, 292, 142);
}

void GamePad::DrawPlainStrip(Graphics& g, Size size, int stripHeight) {
  const int y = Config::DEBUG ? 4 : 7;
  DrawMainSoftKeys(g, {5, y}, {243, y}, {15, 48});
  DrawMiddleSoftKeys(g, size.width, y);

  if (hide_) {
    // While the pad is hidden, the debug row gives way to a bare touch area with the hide id.
    AddTouchComponent(ID_HIDE, 0, size.height - 30, width_, 35, 0);
  } else if (ShowDebug()) {
    DrawDebugRow(g, size.width, stripHeight - 21);
  }
}

void GamePad::DrawMainSoftKeys(Graphics& g, Point left, Point right, Point rights) {
  const Canvas& canvas = Canvas::GetInstance();
  const bool site = IsSiteLabel(canvas.GetSoftLabelL());
  // The site label changes only the id and adds the mark below; the key sent is KEY_SOFT1 either
  // way. The last argument is false for an empty label.
  AddTouch(g, left.x, left.y, site ? ID_WEB : ID_SOFT1, Keys::KEY_SOFT1,
           !canvas.GetSoftLabelL().empty());
  AddTouch(g, right.x, right.y, ID_SOFT2, Keys::KEY_SOFT2, !canvas.GetSoftLabelR().empty());
  if (site) {
    DrawImage(g, rights.x, rights.y, Language::Japanese() ? TEX_COPYLIGHT : TEX_COPYLIGHT_EN);
  }
}

void GamePad::DrawMiddleSoftKeys(Graphics& g, int width, int y) {
  // A label that is absent differs from one that is empty: absence removes the key from the
  // layout, while an empty label keeps its place.
  const auto third = Canvas::GetInstance().GetSoftLabel(Canvas::SOFT_KEY_3);
  const auto fourth = Canvas::GetInstance().GetSoftLabel(Canvas::SOFT_KEY_4);
  const int halfKey = TextureOf(TEX_BUTTON).w / 2;
  const auto leftEdgeInCell = [&](int cell) {
    return ToInt(GetDivisionArea(5, width - 5, 0, cell, 4).center) - halfKey;
  };

  // Two keys take the inner two of four cells, clear of the outer soft keys. A single one goes to
  // the middle under the shared id ID_SOFTM and sends whichever key it stands for.
  if (third && fourth) {
    AddTouch(g, leftEdgeInCell(1), y, ID_SOFT3, Keys::KEY_SOFT3, !third->empty());
    AddTouch(g, leftEdgeInCell(2), y, ID_SOFT4, Keys::KEY_SOFT4, !fourth->empty());
  } else if (third || fourth) {
    const int left = width / 2 - halfKey;
    AddTouch(g, left, y, ID_SOFTM, third ? Keys::KEY_SOFT3 : Keys::KEY_SOFT4,
             !LabelOf(ID_SOFTM).empty());
  }
}

void GamePad::DrawDebugRow(Graphics& g, int width, int y) {
  const int buttonWidth = TextureOf(TEX_SBUTTON).w;
  for (int slot = 0; slot < DebugRow::Length(); ++slot) {
    const DebugButton button = DEBUG_PAGES[optionPage_][slot];
    if (button.id == NO_BUTTON) continue;

    const Cell cell = GetDivisionArea(3, width - 3, 0, slot, DebugRow::Length());
    const int halfButton = buttonWidth / 2;  // whole pixels
    float x = cell.center - halfButton;
    // Buttons are centred in their cells except two: the first sits flush left and the fourth
    // flush right.
    if (slot == 0) x = cell.left;
    if (slot == 3) x = cell.right - buttonWidth;
    AddTouch(g, x, y, button.id, button.key);
  }
}

void GamePad::DrawImage(Graphics& g, float x, float y, int imgId) {
  const Texture texture = TextureOf(imgId);
  DrawScaledImage(g, x, y, texture.w, texture.h, imgId);
}

void GamePad::DrawScaledImage(Graphics& g, float x, float y, float w, float h, int imgId) {
  const Texture texture = TextureOf(imgId);
  // The texture's own offset is added here, so callers give positions without regard to it; w and
  // h may stretch the picture.
  Pictures().Draw(g, texture, x + texture.x, y + texture.y, w, h);
}

void GamePad::DrawWatch(Graphics& g, int x, int y) {
  // Kept between calls, so the time must be set anew before the fields are read.
  static JCalendar calendar;
  calendar.SetTimeInMillis(JSystem::CurrentTimeMillis());
  const int hour = calendar.Get(JCalendar::HOUR_OF_DAY);
  const int minute = calendar.Get(JCalendar::MINUTE);

  // The hour has no leading zero but the minute does: five past nine reads 9:05. Digits are found
  // by adding to TEX_0, so their ids must be consecutive.
  if (hour >= 10) DrawImage(g, x - 70, y, TEX_0 + hour / 10);
  DrawImage(g, x - 61, y, TEX_0 + hour % 10);
  DrawImage(g, x - 52, y, TEX_COLON);
  DrawImage(g, x - 47, y, TEX_0 + minute / 10);
  DrawImage(g, x - 38, y, TEX_0 + minute % 10);
}

int GamePad::BatteryPicture(int percent, bool charging) {
  constexpr int LEVELS = TEX_BATTERY_CHARGE - TEX_BATTERY0;
  // The charging picture directly follows the levels, so its offset equals their number. Were
  // there four levels, 60 percent would give 60 * 4 / 100 = 2, and 100 percent would give 4, which
  // the clamp brings back to 3. A negative percentage shows the lowest level.
  return charging ? LEVELS : std::clamp(percent * LEVELS / 100, 0, LEVELS - 1);
}

void GamePad::DrawBattery(Graphics& g, int x, int y) {
  const IApplication& app = *IApplication::GetCurrentApp();
  DrawImage(g, x, y, TEX_BATTERY0 + BatteryPicture(app.GetBattery(), app.IsBatteryCharging()));
}

void GamePad::DrawVersion(Graphics& g) {
  // In debug builds the version is also left out of captures.
  if (!versionVisible_ || (Config::DEBUG && FormManager::GetInstance().IsCapturing())) return;

  // Beneath the right soft key, as the maker's mark is beneath the left one; on the key's row it
  // would stand over the key.
  constexpr int RIGHT_KEY_X = 243;
  constexpr int BELOW_KEYS_Y = 47;
  // The text is centred on the key's middle, so it stays in line whatever the length of the
  // version.
  const int keyMiddle = RIGHT_KEY_X + TextureOf(TEX_BUTTON).w / 2;
  g.SetColor(Graphics::WHITE);
  g.DrawString("ver " + VersionText(), keyMiddle, BELOW_KEYS_Y, ANCHOR_CENTER);
}

}  // namespace game
