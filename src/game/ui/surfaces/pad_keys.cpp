// One key of the pad: how it looks, where it can be touched and what a touch does.

#include "framework/app/canvas.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/io/property.h"
#include "framework/locale/language.h"
#include "game/core/app_data.h"
#include "game/screens/startup/sp_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "game/ui/surfaces/pad_layout.h"

namespace game {
namespace {

using namespace pad;
using enum TouchEvent::Type;

constexpr int SMALL_LABEL_SIZE = 8;
constexpr int LOGO_BLINK_MILLIS = 400;
constexpr int SUPPORT_PRESS_MILLIS = 5000;
constexpr int DEBUG_SWITCH_PRESS_MILLIS = 1000;

// Relies on the four direction ids being consecutive, with ID_UP first and ID_RIGHT last.
bool IsDirectionKey(int id) {
  return id >= GamePad::ID_UP && id <= GamePad::ID_RIGHT;
}

bool EndsPress(const TouchEvent& event) {
  return event.type == TYPE_LOST || event.type == TYPE_CANCEL;
}

// Gives -1 when no form is open, so callers can compare ids without a null check.
int TopFormId() {
  const Shared<FormBase> top = FormManager::GetInstance().GetTopForm();
  return top ? top->GetId() : -1;
}

// Centred on a key that is drawn at `scale`; the site key has the maker's logo beside it.
void DrawLabel(Graphics& g, int id, const std::string& label, PointF corner, float scale) {
  // The plain picture decides the centre, even while the lit one is showing. For a soft key of 73
  // by 37 at scale 1 that is 35.5 right of and 17.5 below the corner.
  const Texture key = TextureOf(ShapeOf(id).plain);
  float x = corner.x + scale * (key.x + key.w) * 0.5f - 1;
  const float y = corner.y + scale * (key.y + key.h) * 0.5f - 1;
  float width = 60 * scale;

  if (id == GamePad::ID_WEB) {
    // The two logo pictures take turns of 400 ms: a clock of 1000 gives 2 and so the first, 1200
    // gives 3 and so the second.
    const int logo = TEX_ORVO1 + JSystem::CurrentTimeMillis() / LOGO_BLINK_MILLIS % 2;
    GamePad::DrawScaledImage(g, x - 27 * scale, y - 10 * scale, TextureOf(logo).w * scale,
                             TextureOf(logo).h * scale, logo);
    // The logo is 20 wide and runs from 27 to 7 left of the centre. Moving the text's centre by 12
    // and narrowing it to 38 makes the text start at 7 left, just where the logo ends.
    x += 12 * scale;
    width = 38 * scale;
  }
  g.DrawText(Language::TranslateSoftLabel(label), x - width / 2, y, width,
             ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace

// Draws a key and makes it touchable. The caller's origin is added to the position and then set to
// zero, so touch areas and paint positions are stored in coordinates of the whole pad. A disabled
// key is only drawn, never registered, and so gets no touches. DrawSoftLabel goes first, because a
// shrunken key needs both another picture size and another touch area.
void GamePad::AddTouch(Graphics& g, float x, float y, int id, int value, bool enable) {
  x += g.GetOriginX();
  y += g.GetOriginY();
  OriginScope wholePad(g, 0, 0);
  if (DrawSoftLabel(g, x, y, id, value, enable)) return;
  if (!enable) return DrawDisabledKey(g, x, y, id);

  DrawKey(g, x, y, id);
  RegisterKey(x, y, id, value);
}

std::string GamePad::LabelOf(int id) const {
  const Canvas& canvas = Canvas::GetInstance();
  const std::optional<std::string> third = canvas.GetSoftLabel(Canvas::SOFT_KEY_3);
  std::string fourth = canvas.GetSoftLabel(Canvas::SOFT_KEY_4).value_or("");
  switch (id) {
    case ID_SOFT1:
    case ID_WEB: return canvas.GetSoftLabelL();
    case ID_SOFT2: return canvas.GetSoftLabelR();
    case ID_SOFT3: return third.value_or("");
    case ID_SOFT4: return fourth;
    // The middle key shows the third label and falls back to the fourth only if the third is
    // unset; a third label that is set but empty stays empty.
    case ID_SOFTM: return third.value_or(fourth);
    case ID_DEBUG: return "debug";
    case ID_SKIP: return "skip";
    case ID_DIALOG: return "dialog";
    case ID_HITTEST: return "hittest";
    case ID_SLOW: return "slow";
    case ID_OPTION: return fmt::format("{} / {}", optionPage_ + 1, OPTION_PAGES);
    case ID_LAYOUT: return "layout";
    case ID_PAUSE: return FormManager::GetInstance().IsPause() ? "play" : "pause";
    case ID_CAPTCHA: return "captcha";
    case ID_HIDE: return "hide";
    default: return "";
  }
}

void GamePad::DrawKey(Graphics& g, float x, float y, int id) const {
  const KeyShape shape = ShapeOf(id);
  // Equal ids mean that the plain look is already in the background, so such a key is painted only
  // while it is held.
  if (shape.plain != shape.lit) DrawImage(g, x, y, shape.plain);
  if (CheckFirstTouch(id)) DrawImage(g, x, y, shape.lit);

  if (id == ID_PAD_ON || id == ID_PAD_OFF) {
    // Roughly centres the 22 wide switch picture: (75 - 22) / 2 is 26.5, hence 27. In debug builds
    // TextureOf cuts the button to 38, hence the smaller offset.
    DrawImage(g, x + (Config::DEBUG ? 10 : 27), y + 4, id == ID_PAD_ON ? TEX_PAD_ON : TEX_PAD_OFF);
  } else if (const std::string label = LabelOf(id); !label.empty()) {
    // Declared outside the `if` so that the small font lasts until the label is drawn.
    std::optional<FontScope> small;
    if (shape.plain == TEX_SBUTTON) small.emplace(g, SMALL_LABEL_SIZE);
    g.SetColor(Graphics::BLACK);
    DrawLabel(g, id, label, {x, y}, 1);
  }
}

void GamePad::DrawDisabledKey(Graphics& g, float x, float y, int id) const {
  const int picture = ShapeOf(id).disabled;
  if (picture != TEX_NONE && !(id == ID_SOFTM && mode_ == MODE_FULL)) DrawImage(g, x, y, picture);
}

void GamePad::RegisterKey(float x, float y, int id, int value) {
  TouchOption option;
  if (IsDirectionKey(id) || id == ID_DIALOG || (id == ID_SKIP && mode_ == MODE_FULL)) {
    option.flag |= TouchOption::FLAG_THROUGH;
  }
  if (mode_ != MODE_OVERLAP) option.flag |= TouchOption::FLAG_MIN_PRIORITY;

  const KeyShape shape = ShapeOf(id);
  TouchMargin margin = shape.margin;
  // The right soft key counts as the back key only while its label is the back text, so this
  // depends on what the current screen has set.
  const bool backKey = id == ID_SOFT2 && LabelOf(id) == AppData::softLabels_[SOFT_MODORU];
  if (backKey && mode_ == MODE_OVERLAP &&
      (TopFormId() == FORMID_SUB || TopFormId() == FORMID_RANK)) {
    // On these two forms the area reaches 10 further left and 30 further up, over the game's
    // picture; on the debug form it gives up 30 at the left instead.
    margin.left += 10;
    margin.top += 30;
  } else if (backKey && TopFormId() == FORMID_DEBUG) {
    margin.left -= 30;
  }

  // The area is built round the lit picture. For ID_SOFT1 at x 0, with an offset of -5, a width of
  // 81 and margins 10 and -7, it starts at -15 and is 10 + 81 - 7 + 5 = 89 wide.
  const Texture lit = TextureOf(shape.lit);
  const Shared<TouchComponent> key =
      AddTouchComponent(id, ToInt(x + lit.x - margin.left), ToInt(y + lit.y - margin.top),
                        margin.left + lit.w + margin.right - lit.x,
                        margin.top + lit.h + margin.bottom - lit.y, value, option);
  // Remembers the corner where the key was drawn; StartEffect needs it to lay the effect over the
  // key.
  if (key) key->SetPaint(ToInt(x), ToInt(y));
}

// The shrunken soft key of a narrow view, pushed into its corner. False for any other key.
bool GamePad::DrawSoftLabel(Graphics& g, float x, float y, int id, int value, bool enable) {
  // A result of true means that the key has been dealt with, disabled or not, and AddTouch must
  // stop there.
  const float scale = GetSideViewRatio();
  if (scale <= 0 || !IsSoftLabelID(id)) return false;

  const KeyShape shape = ShapeOf(id);
  const bool onTheRight = x >= GameView::GetInstance().GetGameWidth();
  const auto draw = [&](int picture) {
    const Texture texture = TextureOf(picture);
    // Keeps the bottom edge, and for a key beyond the game's width also the right edge. At scale
    // 0.5 a picture 80 wide starts 40 further right and so ends where the full one would.
    const PointF corner{onTheRight ? x + texture.w - ToInt(scale * texture.w) : x,
                        y + texture.h - ToInt(scale * texture.h)};
    DrawSoftLabelImage(g, corner.x, corner.y, picture);
    return corner;
  };
  if (!enable) {
    draw(shape.disabled);
    return true;
  }

  const PointF corner = draw(shape.plain);
  if (CheckFirstTouch(id)) draw(shape.lit);
  FontScope font(g, ToInt(g.GetFont().GetSize() * scale));
  g.SetColor(COLOR_FONT_BLACK);
  DrawLabel(g, id, LabelOf(id), corner, scale);

  const Texture lit = TextureOf(shape.lit);
  const TouchMargin& margin = shape.margin;
  // The width shrinks with the picture, but the height stays full and grows upwards. With a lit
  // picture 47 high and a scale of 0.5, the extra is 11.75.
  const float extraTop = (1 - scale) * lit.h * 0.5f;
  const Shared<TouchComponent> key = AddTouchComponent(
      id, ToInt(corner.x - margin.left + lit.x), ToInt(corner.y - margin.top + lit.y - extraTop),
      ToInt(scale * (lit.w + margin.left + margin.right - lit.x)),
      ToInt(lit.h + margin.top + margin.bottom - lit.y + extraTop), value);
  if (key) key->SetPaint(ToInt(corner.x), ToInt(corner.y));
  return true;
}

void GamePad::DrawSoftLabelImage(Graphics& g, float x, float y, int imgId) const {
  const float scale = GetSideViewRatio();
  const Texture texture = TextureOf(imgId);
  // Converts the size just as DrawSoftLabel does for the corner; otherwise the key could miss its
  // edge by one unit.
  DrawScaledImage(g, x, y, ToInt(scale * texture.w), ToInt(scale * texture.h), imgId);
}

void GamePad::OnTouchEvent(const TouchEvent& event) {
  // Wheel events leave before the component is dereferenced.
  if (event.type == TYPE_WHEEL) return;
  const TouchComponent& key = *event.component;
  if (key.id == ID_PAD_ON || key.id == ID_PAD_OFF) return OnTouchPadSwitch(event);

  if (key.id == ID_WEB) {
    OnTouchWeb(event);
  } else if (IsDirectionKey(key.id) || key.id == ID_SKIP || key.id == ID_DIALOG ||
             key.id == ID_SLOW) {
    OnTouchHeldKey(event);
  } else if (key.id == ID_PAUSE && event.type == TYPE_DOWN) {
    FormManager::GetInstance().SetPause(!FormManager::GetInstance().IsPause());
    TouchEffectManager::GetInstance().Clear();
  }

  if (event.type != TYPE_CLICK) return;
  OnClick(key);
  StartEffect(key);
}

void GamePad::OnClick(const TouchComponent& key) {
  switch (key.id) {
    case ID_SOFT1:
    case ID_SOFT2:
    case ID_SOFT3:
    case ID_SOFT4:
    case ID_SOFTM:
    case ID_WEB:
    case ID_SELECT:
    case ID_DEBUG: Canvas::GetInstance().KeyClick(key.value); break;
    case ID_HITTEST: visibleTouchRange_ = !visibleTouchRange_; break;
    case ID_OPTION: optionPage_ = (optionPage_ + 1) % OPTION_PAGES; break;
    case ID_HIDE: hide_ = !hide_; break;
    case ID_LAYOUT:
      // Switches between 0 and 1.
      layoutMode_ = 1 - layoutMode_;
      SetLayoutMode(layoutMode_);
      break;
    case ID_CAPTCHA:
      FormManager::GetInstance().Capture(GameView::GetInstance(), std::nullopt, nullptr, false);
      break;
    default: break;
  }
}

// A screen change clears the keys, so the debug keys press theirs again while the finger stays.
void GamePad::OnTouchHeldKey(const TouchEvent& event) {
  const TouchComponent& key = *event.component;
  Canvas& canvas = Canvas::GetInstance();
  // Direction keys are left out: once cleared, they stay up until the next TYPE_DOWN.
  const bool dropped = event.type == TYPE_ON && !IsDirectionKey(key.id) &&
                       CheckFirstTouch(key.id) && !canvas.CheckKeyState(key.value);
  if (event.type == TYPE_DOWN || dropped) canvas.KeyDown(key.value, true);
  if (EndsPress(event)) canvas.KeyUp(key.value);
}

// True once for each press that outlasts `milliseconds`.
bool GamePad::IsLongPress(const TouchEvent& event, std::optional<int64_t>& begin,
                          int milliseconds) const {
  // `begin` belongs to the caller, one for each key that is timed. With a limit of 5000 and a
  // press at 1000, the event at 6000 is still too early and one at 6001 counts.
  const int64_t now = JSystem::CurrentTimeMillis();
  if (event.type == TYPE_DOWN) begin = now;
  if (EndsPress(event)) begin.reset();
  if (event.type != TYPE_ON || !begin || now - *begin <= milliseconds) return false;

  // Cleared before the finger check, so a press that reaches the limit is spent even if the answer
  // is false.
  begin.reset();
  return CheckFirstTouch(event.component->id);
}

void GamePad::OnTouchWeb(const TouchEvent& event) {
  // IsLongPress has to come first, since it also starts and stops the timer; behind the form check
  // it would miss events on other forms.
  if (IsLongPress(event, webTouchBegin_, SUPPORT_PRESS_MILLIS) && TopFormId() == FORMID_TITLE) {
    FormManager::GetInstance().Push(MakeShared<SpForm>());
  }
}

void GamePad::OnTouchPadSwitch(const TouchEvent& event) {
  if (Config::DEBUG && !Config::PTW &&
      IsLongPress(event, padTouchBegin_, DEBUG_SWITCH_PRESS_MILLIS)) {
    hideDebugButton_ = !hideDebugButton_;
    ClearTouchComponent();
  }
  if (event.type != TYPE_CLICK) return;

  mode_ = event.component->id == ID_PAD_ON ? MODE_FULL : MODE_PLAIN;
  App().sysSave_->ints[SYSSAVEI_PADMODE] = mode_;
  // A failed save is only logged: the new mode holds for this run but may not survive a restart.
  try {
    App().SaveSystem();
  } catch (const std::exception& error) {
    Log::Info(error);
  }
}

void GamePad::StartEffect(const TouchComponent& key) {
  // A component that never had SetPaint called has no place for an effect.
  if (key.paintX == TouchComponent::NO_PAINT) return;

  // Must be the scale the key was drawn with, because the stored corner is that of the shrunken
  // picture.
  const float scale = IsSoftLabelID(key.id) && IsSmallSideView() ? GetSideViewRatio() : 1;
  const Texture lit = TextureOf(ShapeOf(key.id).lit);
  TouchEffectManager::GetInstance().AddEffect(
      *this, TouchEffect::ID_BUTTON, key.paintX + scale * lit.x, key.paintY + scale * lit.y, &key,
      Pictures().ForEffect(lit, scale));
}

}  // namespace game
