/*
 * Draws buttons, shows them as pressed or disabled, and registers their touch areas. DrawButton()
 * is the core: it asks a button's callbacks for state, area and picture in that order, and passes
 * object to each so that one set of callbacks can serve several items. Button::Draw(),
 * DrawLRPanel() and DrawDecideButton() all end there. DrawTouchButton() and DrawMapChangeButton()
 * work directly with sprites and ID_EXT_BUTTON touches instead, and share a click effect.
 */
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/game.h"
#include "game/ids/interface/window.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"
#include "game/util/lib/lib.h"
#include "game/util/scroll_list.h"

namespace game {
namespace {

using Button = MyFormBase::Button;

constexpr int CENTERED = ANCHOR_CENTER | ANCHOR_MIDDLE;
constexpr int DISABLED_BRIGHTNESS = 96;
constexpr float PRESSED_SCALE = 0.95f;
constexpr int PRESSED_FLASH = Graphics::GetColorOfRGB(255, 255, 255, 128);

enum LRButton { LR_LEFT, LR_RIGHT };

void RenderPressed(Graphics& g, const Button::Render& render, float x, float y, const Rect& area,
                   bool light, int object) {
  // Makes up for the 5% shrink: half of it across, which keeps the picture centred, but all of it
  // down, so the button seems to sink. An area of 100 by 50 gives 2.5 + 0.5 = 3 both ways.
  x += ToInt(area.width * 0.025 + 0.5);
  y += ToInt(area.height * 0.05 + 0.5);
  MatrixScope smaller(g, Matrix::Scale(PRESSED_SCALE));
  LocalCoordinateScope local(g, x, y);
  // Held in an optional so that the blend outlasts the if and is still on during render().
  std::optional<BlendModeScope> flash;
  if (light) flash.emplace(g, Graphics::BLEND_COLOR, PRESSED_FLASH);
  render(g, x, y, object);
}

// After a click the button's sprite swells and fades.
void StartClickEffect(Graphics& g, int keyID, const ResourceManager& res, int seb, int frame,
                      Point position) {
  GameView& view = GameView::GetInstance();
  if (!view.IsClickExtButton(keyID)) return;

  const SpriteRecord sprite = *res.seb[seb]->GetSprite(frame, 0);
  // Adding the current origin turns the button's local position into one on the whole view.
  const Point corner =
      position + Point{sprite.transX + g.GetOriginX(), sprite.transY + g.GetOriginY()};
  view.AddEffect(TouchEffect::ID_BUTTON, corner.x, corner.y, GameView::TEX_NONE, nullptr)->arg_ =
      TouchEffect::ButtonPicture::Of(res, sprite);
}

// Grows the area by 10 above and below, and by 20 on the outer side alone. Bounds of 0, 0, 30, 40
// become -20, -10, 50, 60 on the left and 0, -10, 50, 60 on the right.
std::optional<Rect> LRButtonArea(int side) {
  const Rect bounds = App().resCom_->seb[RESCOM_SEB_LR_BUTTON_AREA]->GetBoundingRect(side);
  return Rect{side == LR_LEFT ? bounds.x - 20 : bounds.x, bounds.y - 10, bounds.width + 20,
              bounds.height + 20};
}

void RenderLRButton(Graphics& g, float x, float y, int side) {
  App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_LR_BUTTON, side);
}

// Takes the first size from 12 down to 9 at which the text is strictly narrower than width. 8 is
// returned unmeasured, so a long text can still stick out.
int FontSizeToFit(Graphics& g, const std::string& text, int width) {
  constexpr int LARGEST = 12;
  constexpr int SMALLEST = 8;
  for (int size = LARGEST; size > SMALLEST; --size) {
    FontScope font(g, size);
    if (g.StringWidth(text) < width) return size;
  }
  return SMALLEST;
}

void RenderDecideButton(Graphics& g, const std::string& text, PointF position, const Rect& bounds,
                        bool active, bool select) {
  {
    std::optional<BlendModeScope> grey;
    if (!active) grey.emplace(g, Graphics::BLEND_GRAYSCALE, Graphics::WHITE);
    App().resWindow_->DrawSeb(g, position.x, position.y, RESWINDOW_SEB_SUB_MENU_TAB,
                              active && select ? 1 : 0);
  }

  FontScope font(g, FontSizeToFit(g, text, bounds.width - 6));
  const float x = position.x + bounds.Center().x;
  const float y = position.y + bounds.Center().y;
  if (active && select) return MyFormBase::DrawMenuFont(g, text, x, y, true);

  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString(text, x, y, CENTERED);
}

}  // namespace

Rect Button::Draw(Graphics& g, float x, float y, const TouchCommand& command, int object) const {
  return parent_->DrawButton(g, command, x, y, render_, area_, active_, object, true);
}

// Shows the pressed state as Draw() does but registers no touch; that is left to the caller, who
// gets the area back.
Rect Button::DrawScrollList(Graphics& g, float x, float y, const TouchCommand& command,
                            int object) const {
  return parent_->DrawButton(g, command, x, y, render_, area_, active_, object, false);
}

// Runs a copy, because the action may destroy its own button.
void Button::PushAction() const {
  if (const Action action = action_) action();
}

// The returned area is relative to x and y, not moved to where the button was drawn. Without an
// area the button is drawn, no touch is registered and an empty Rect comes back.
Rect MyFormBase::DrawButton(Graphics& g, const TouchCommand& command, float x, float y,
                            const Button::Render& render, const Button::Area& buttonArea,
                            const Button::Active& activeCheck, int object, bool touchRegist) {
  bool active = true;
  bool light = true;
  // The callback can turn off active, which dims the button and stops its touch from being
  // registered, or light, which drops the pressed flash.
  if (activeCheck) activeCheck(active, light, object);
  const std::optional<Rect> area = buttonArea ? buttonArea(object) : std::nullopt;

  {
    std::optional<RenderModeScope> dimmed;
    if (!active) dimmed.emplace(g, Graphics::OP_REPL, DISABLED_BRIGHTNESS, 0);
    if (command && view_->CheckTouch(command.id, command.value)) {
      RenderPressed(g, render, x, y, area.value_or(Rect{}), light, object);
    } else {
      render(g, x, y, object);
    }
  }

  if (area && active && touchRegist) {
    AddTouch(g, ToInt(area->x + x), ToInt(area->y + y), area->width, area->height, command);
  }
  return area.value_or(Rect{});
}

void MyFormBase::DrawTouchButton(Graphics& g, const std::string& text, int x, int y, int seb,
                                 int keyID) {
  const ResourceManager& common = *App().resCom_;
  const SpriteRecord sprite = *common.seb[seb]->GetSprite(0, 0);
  common.DrawSeb(g, x, y, seb, view_->CheckFirstTouch(GameView::ID_EXT_BUTTON, keyID) ? 1 : 0);

  if (!text.empty()) {
    g.SetColor(COLOR_FONT_WHITE);
    const Point center{x + sprite.w / 2, y + sprite.h / 2};
    g.DrawStringBold(text, center.x, center.y, OpaqueColor(66, 144, 215), CENTERED);
  }
  GameView::AddTouch(g, GameView::ID_EXT_BUTTON, x + sprite.transX, y + sprite.transY, sprite.w,
                     sprite.h, keyID);
  StartClickEffect(g, keyID, common, seb, 1, {x, y});
}

void MyFormBase::DrawMapChangeButton(Graphics& g, int x, int y, int frame, int keyID, bool alpha,
                                     int alphaFrame) {
  const ResourceManager& parts = *App().resGame_;
  if (view_->CheckFirstTouch(GameView::ID_EXT_BUTTON, keyID)) {
    parts.DrawSeb(g, x, y, RESGAME_SEB_MAP_CHANGE_CURSOR, frame);
  } else if (alpha && alphaFrame >= 1) {
    // The angle runs from 0 to 348 in steps of 12, so the blink repeats every 30 frames. max()
    // keeps the alpha from reaching 0.
    AlphaScope blink(g, std::max(127 + ToInt(127 * Lib::Sin(alphaFrame % 30 * 12)), 1));
    parts.DrawSeb(g, x, y, RESGAME_SEB_MAP_CHANGE_CURSOR, frame);
  }
  StartClickEffect(g, keyID, parts, RESGAME_SEB_MAP_CHANGE_CURSOR, frame, {x, y});
}

void MyFormBase::DrawLRPanel(Graphics& g, int x, int y, int w, int keyLeft, int keyRight,
                             int flag) {
  const bool dragging = scrollList_ && scrollList_->touchCommandCnacel_;
  const auto draw = [&](LRButton side, int buttonX, int key) {
    // During a drag of the list the empty command keeps both buttons visible, but neither pressed
    // nor touchable.
    DrawButton(g, dragging ? TouchCommand{} : KeyPress(key, flag), buttonX, y, RenderLRButton,
               LRButtonArea, nullptr, side, true);
  };
  draw(LR_LEFT, x, keyLeft);
  draw(LR_RIGHT, x + w, keyRight);
}

// An inactive one can still be touched; it is only grey and does not flash.
void MyFormBase::DrawDecideButton(Graphics& g, const std::string& text, int x, int y, bool select,
                                  bool active, bool center, const TouchCommand& value) {
  const Seb& plate = *App().resWindow_->seb[RESWINDOW_SEB_SUB_MENU_TAB];
  const Rect bounds = plate.GetBoundingRect();
  if (center) x -= plate.GetSprite(0, 0)->w / 2;

  // The lambdas refer to parameters and locals of this call, so the button has to be drawn before
  // returning and must not be kept.
  Button button(*this);
  button.SetArea([&](int) { return bounds; });
  // The first flag stays true, so DrawButton() neither dims the plate nor skips the touch. The
  // grey comes from RenderDecideButton().
  button.SetActive([&](bool& /*touchable*/, bool& light, int) { light = active; });
  button.SetRender([&](Graphics& target, float atX, float atY, int) {
    RenderDecideButton(target, text, {atX, atY}, bounds, active, select);
  });
  button.Draw(g, x, y, value ? value : Click(0, 0, 1));
}

}  // namespace game
