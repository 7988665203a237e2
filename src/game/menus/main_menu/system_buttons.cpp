/*
 * Draws and serves the picture buttons beside the system sub-menu. DrawSystemButtons gives each
 * button it draws a touch area that presses a key, and ProSystemButtons looks for these keys
 * during the update, so the two meet only through the SystemButton values. Two of the buttons
 * close the main menu, while the third opens the browser and leaves it standing. Neither function
 * checks which tab is open; their callers do.
 */
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/media/resource_manager.h"
#include "game/data/story/hisyo.h"
#include "game/ids/interface/window.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/main_menu/main_menu.h"
#include "game/screens/map/game_form.h"
#include "game/ui/game_pad.h"

namespace game {
namespace {

// Each button presses a key that nothing else uses.
enum SystemButton {
  SYS_BUTTON_HISYO = Keys::KEYID_7,
  SYS_BUTTON_OSUSUME = Keys::KEYID_8,
  SYS_BUTTON_PHOTO = Keys::KEYID_9,
};

constexpr int PHOTO_CAPTION_HEIGHT = 28;

bool WasPressed(SystemButton button) {
  return KeyPressed(Keys::KeyMask(button));
}

void EnterPhotoMode(SubForm& menu) {
  try {
    App().SaveGame(true);
  } catch (const std::exception& error) {
    Log::Info(error);
    menu.Push("保存失败");
  }
  App().frmGame_->CaptureMode();
}

int SpriteOf(int button) {
  if (button == SYS_BUTTON_HISYO) return RESWINDOW_SEB_HISYO_BUTTON;
  return button == SYS_BUTTON_PHOTO ? RESWINDOW_SEB_PHOTO_BUTTON : RESWINDOW_SEB_STORE_BUTTON;
}

Rect AreaOf(int button) {
  Rect area = App().resWindow_->seb[SpriteOf(button)]->GetBoundingRect();
  // The caption hangs below the picture, so the area grows downwards to let it be tapped as well.
  if (button == SYS_BUTTON_PHOTO) area.height += PHOTO_CAPTION_HEIGHT;
  return area;
}

void DrawPhotoCaption(Graphics& g, float x, float y) {
  const Size plate = WindowSpriteSize(RESWINDOW_SEB_SUB_MENU_TAB);
  const float top = y + WindowSpriteSize(RESWINDOW_SEB_PHOTO_BUTTON).height;
  const Size half{plate.width / 2, plate.height / 2};  // whole pixels
  App().resWindow_->DrawSeb(g, x - half.width, top, RESWINDOW_SEB_SUB_MENU_TAB, 1);
  g.SetColor(20, 20, 255);
  g.DrawString("拍摄模式", x, top + half.height, ANCHOR_MIDPOINT);
}

void DrawPicture(SubForm& menu, Graphics& g, float x, float y, int button) {
  const bool isTurned = button == SYS_BUTTON_HISYO && SubForm::view_->IsSideMode();
  App().resWindow_->DrawSeb(g, x, y, SpriteOf(button), isTurned ? 1 : 0);

  if (button == SYS_BUTTON_HISYO && Hisyo::SearchNewMark()) menu.DrawNewMark(g, x, y, true);
  if (button == SYS_BUTTON_PHOTO) DrawPhotoCaption(g, x, y);
}

Point PhotoButtonPlace(const SubForm& menu, const GameView& view) {
  if (view.IsSideMode()) {
    const float squeeze = menu.pad_->GetSideViewRatio();
    // A ratio above zero scales the last 10 pixels of the margin, so 0.5 takes off 5; a ratio of
    // zero takes off the full 10.
    return {view.GetGameWidth() - view.GetSideSoftWidth() - 40 -
                (squeeze > 0 ? ToInt(10 * squeeze) : 10),
            144};
  }

  // It moves up on screens that are squatter than 9 by 16.
  constexpr float TALL = 0.5625f;
  const float shape = static_cast<float>(view.GetGameWidth()) / view.GetGameHeight();
  // The larger value keeps y at 105 for 9 by 16 and anything taller. A square view has a shape of
  // 1, so y becomes 105 * 0.5625, or 59.
  return {178, ToInt(105 * TALL / std::max(shape, TALL))};
}

}  // namespace

bool ProSystemButtons(SubForm& menu) {
  if (WasPressed(SYS_BUTTON_HISYO)) {
    menu.Push(MakeShared<SubForm>(SubForm::TYPE_HISYO_SELECT));
    return menu.Pop();
  }
  // There is no return here, so the main menu stays open and the photo key is still looked at.
  if (WasPressed(SYS_BUTTON_OSUSUME)) Canvas::OpenBrowser(Settings::Current().moreGamesUrl);
  if (WasPressed(SYS_BUTTON_PHOTO)) {
    EnterPhotoMode(menu);
    return menu.Pop();
  }
  return false;
}

void DrawSystemButtons(SubForm& menu, Graphics& g) {
  SubForm::Button button(menu);
  button.SetArea(AreaOf);
  // std::ref is needed because bind_front would otherwise store a copy of the menu.
  button.SetRender(std::bind_front(DrawPicture, std::ref(menu)));
  const auto draw = [&](SystemButton which, Point at) {
    // The value goes in twice: as the key that a tap presses, and as the number that AreaOf and
    // DrawPicture receive.
    button.Draw(g, at.x, at.y, SubForm::Click(which, 1, 1), which);
  };

  const GameView& view = *SubForm::view_;
  const int width = view.GetGameWidth();
  // Without being drawn the button has no touch area, so it cannot be tapped until a change is
  // allowed.
  if (Hisyo::IsChangeOk())
    draw(SYS_BUTTON_HISYO,
         view.IsSideMode() ? Point{width - 153, 28} : Point{67, view.GetGameHeight() - 47});
  draw(SYS_BUTTON_OSUSUME, view.IsSideMode() ? Point{width - 112, 28} : Point{width - 45, 27});
  draw(SYS_BUTTON_PHOTO, PhotoButtonPlace(menu, view));
}

}  // namespace game
