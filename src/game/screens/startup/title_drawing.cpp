// The title is laid out for a view 240 wide, and stands in the middle of a wider one.

#include "framework/base/config.h"
#include "framework/base/maths/geometry.h"
#include "framework/base/maths/numbers.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/title.h"
#include "game/screens/startup/my_config.h"
#include "game/screens/startup/save_slot.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/game_pad.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// Half of the 240 wide column, for drawing whose origin is the column's left edge.
constexpr int COLUMN_CENTER = 120;
constexpr int CAPTION_BLUE = OpaqueColor(60, 100, 200);
constexpr int HIGHLIGHT = OpaqueColor(200, 200, 255);
constexpr int FRAMES_PER_FIGURE_STEP = 4;
constexpr int SCENE_MIDDLE_BOTTOM = 360;  // the scene's middle 240 rows, which every view shows

// The values are passed as the frame of RESCOM_SEB_SAVELOAD, so their order must follow that
// sprite's frames.
enum SlotIcon { ICON_MANUAL, ICON_AUTO };

const ResourceManager& Title() {
  return *App().resTitle_;
}

// Fills from (0, 0), so call it before the origin is moved; it also leaves its color set on g.
void FillView(Graphics& g, int color) {
  const GameView& view = GameView::GetInstance();
  g.SetColor(color);
  g.FillRect(0, 0, view.GetGameWidth(), view.GetGameHeight());
}

// Where the opening scene's records are measured from.
Point SceneOrigin(int frame) {
  const GameView& view = GameView::GetInstance();
  const int sceneHeight = Title().seb[RESTITLE_LAYOUT]->GetSprite(frame, 0)->h;
  // Negative when the scene is taller than the view, which cuts the same amount off its top and
  // bottom: 480 rows in a view of 400 start at -40.
  return {view.GetColumnX(), (view.GetGameHeight() - sceneHeight) / 2};
}

void DrawDebugStamp(Graphics& g) {
  const int right = GameView::GetInstance().GetGameWidth() - 2;
  // DrawMenu calls this while its own column origin is in force, but the stamp is placed by the
  // corners of the whole view.
  OriginScope wholeView(g, 0, 0);
  g.SetColor(Graphics::RED);
  // Version 205 would read 2.05.
  g.DrawString(fmt::format("ver [{}.{:02}]", APPLI_VERSION / 100, APPLI_VERSION % 100), 2, 2);
  g.DrawString("DEBUG MODE", right, 2, ANCHOR_RIGHT);
  g.DrawStringBold(BuildInfo::BUILD_TIMESTAMP, right, 19, Graphics::WHITE, ANCHOR_RIGHT);
}

// Needs a used slot, which DrawCard checks first: the money is kept as text and must parse as a
// number. The time is packed as hours times 100 plus minutes, so 1435 shows as 14:35.
void DrawSummary(Graphics& g, const SaveSlot& slot, int y) {
  const AppData::SaveTime saved = AppData::SplitSaveTime(slot.Date());
  const std::string date = LT(
      "<0>期<1>月 <2>:<3>", Formatting::Format(saved.year, 2), Formatting::Format(saved.month, 2),
      Formatting::Format(saved.time / 100, 2, '0'), Formatting::Format(saved.time % 100, 2, '0'));

  g.DrawString(slot.Name(), 126, y + 91, ANCHOR_CENTER);
  g.DrawString(Formatting::LF("10,,+2"), date, 34, y + 108);
  g.DrawString(Formatting::YEN(JLong::ParseLong(slot.Money())), 201, y + 108, ANCHOR_RIGHT);
}

}  // namespace

// Touch areas are registered while drawing, so what is not drawn cannot be tapped. Returning early
// during loading and during the intro therefore also keeps the menu and the slots out of reach.
void TitleForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (state_ == STATE_THREAD) return DrawLoading(g);

  DrawLayout(g);
  if (!introOver_) {
    GameView::AddTouch(GameView::ID_KEYCLICK);
    return DrawFade(g);
  }

  if (state_ == STATE_SAVESLOT) {
    DrawSaveSlot(g);
  } else {
    DrawMenu(g);
  }
  g.SetColor(Graphics::RED);
  if (star_) g.DrawString("☆", 2, 1);
}

// Renders the layer in game pixels; offscreen_ calls it through the lambda set in Init, and
// DrawLayout then puts the result on the screen.
bool TitleForm::DynamicRender(Graphics& g) {
  FillView(g, OpaqueColor(34, 108, 183));
  const Point origin = SceneOrigin(layoutFrame_);

  for (const OptionalSprite record : Title().seb[RESTITLE_LAYOUT]->GetSprites(layoutFrame_)) {
    // A negative id cannot index the title's images.
    if (!record || record->texId < 0) continue;
    // The record only marks where the flag goes. The flag runs on loopCounter_, so it keeps moving
    // after layoutFrame_ has stopped at the last frame.
    if (record->texId == TITLE_MARKER_FLAG) {
      Title().DrawSeb(g, origin.x + record->transX, origin.y + record->transY, RESTITLE_FLAG,
                      loopCounter_, 0);
    } else {
      Seb::Draw(g, origin.x, origin.y, Title().img, record);
    }
  }
  return true;
}

// The logo is finer than the layer's pixels, so it goes straight to the screen. The window of the
// save slots needs more room than the logo leaves, so the logo steps aside while it is open.
void TitleForm::DrawLayout(Graphics& g) {
  // The layer goes first, since the logo and the veils lie over it.
  g.DrawImage(offscreen_->GetImage(), 0, 0);
  const Point origin = SceneOrigin(layoutFrame_);

  for (const OptionalSprite record : Title().seb[RESTITLE_LAYOUT]->GetSprites(layoutFrame_)) {
    if (!record) continue;
    if (record->texId == TITLE_MARKER_LOGO && state_ != STATE_SAVESLOT) {
      float x = origin.x + record->transX;
      float y = origin.y + record->transY;
      // Under a scale of 0.5 a point at 100 would land at 50, so the position goes through
      // LocalCoordinateScope before the logo is drawn there.
      MatrixScope half(g, Matrix::Scale(0.5f));
      LocalCoordinateScope atLogo(g, x, y);
      Title().DrawSeb(g, x, y, RESTITLE_LOGO, 0, 0);
    } else if (record->texId == Seb::TEXID_FRECT) {
      AlphaScope veil(g, record->blend == SpriteRecord::BLEND_TRANSLUCENT ? record->Alpha() : 255);
      // The OR fills in the alpha bits of the record's color, so that the strength of the veil
      // comes from the AlphaScope alone.
      FillView(g, record->color | Graphics::BLACK);
    }
  }
}

void TitleForm::DrawFade(Graphics& g) const {
  // The white is gone after a quarter of FADE_MAX_FRAME, while UpdateIntro lets the intro run on
  // for the rest. Where translucent fills are unavailable alphaOff_ skips the fade, as the white
  // would hide the scene.
  const int alpha = Graph::Easing(255, 0, FADE_MAX_FRAME / 4, fadeFrame_, 0);
  if (alphaOff_ || alpha == 0) return;

  AlphaScope fade(g, alpha);
  FillView(g, Graphics::WHITE);
}

void TitleForm::DrawLoading(Graphics& g) {
  const int right = view_->GetGameWidth() - view_->GetSideSoftWidth();
  const int bottom = view_->GetGameHeight();
  FillView(g, Graphics::BLACK);

  g.SetColor(Graphics::WHITE);
  // Shows 0 to 3 dots, changing every 4 frames: a loopCounter_ of 13 gives 3 dots, 16 starts again
  // with none.
  g.DrawString("Now loading" + std::string(loopCounter_ / 4 % 4, '.'), right - 82, bottom - 38);
  Lib::DrawMater(g, Title(), RESTITLE_LOADING_BAR, right - 81, bottom - 24,
                 Lib::GetRatio(loadCount_, loadMax_));
  Title().DrawSeb(g, right - 98, bottom - 7, loadOrvoSeb_, loadOrvoFrame_ / FRAMES_PER_FIGURE_STEP);
}

// A tall view sees more of the scene below its middle; the buttons stay at the foot of the middle,
// above the skiers, rather than at the foot of the view.
void TitleForm::DrawMenu(Graphics& g) {
  // With a scene 480 high, a view of 240 gives min(240, 240), its own foot, while a view of 400
  // gives min(400, 320) and leaves the buttons 80 above its foot.
  const int bottom =
      std::min(view_->GetGameHeight(), SceneOrigin(layoutFrame_).y + SCENE_MIDDLE_BOTTOM);
  // From here y is measured from the foot of the buttons' area, hence the negative values.
  OriginScope column(g, view_->GetColumnX(), bottom);

  Title().DrawSeb(g, 60, -106, RESTITLE_MENU_FRAME);
  g.SetColor(COLOR_FONT_BLACK);
  g.DrawString("开始游戏", 119, -80, ANCHOR_CENTER | ANCHOR_MIDDLE);
  // The kind and the entry share one value: TouchField finds selMenu_ by the kind, and a tap
  // stores the entry there, just as the arrow keys do in UpdateMenu.
  GameView::AddTouch(g, GameView::ID_DLGSEL, 60, -106, 119, 49,
                     GameView::VALUE_SELMENU | MENU_START);

  Title().DrawSeb(g, 138, -49, RESTITLE_MENU_FRAME_2);
  {
    FontScope small(g, 8);
    g.SetColor(COLOR_FONT_BLACK);
    g.DrawString("高分", 179, -39, ANCHOR_CENTER);
  }
  GameView::AddTouch(g, GameView::ID_DLGSEL, 138, -49, 82, 28,
                     GameView::VALUE_SELMENU | MENU_RANKING);

  const Point finger = selMenu_ == MENU_START ? Point{179, -81} : Point{220, -35};
  App().resCom_->DrawSeb(g, finger.x, finger.y, RESCOM_SEB_FINGER_L);

  if (Config::SHOW_DEBUG && pad_->ShowDebug()) DrawDebugStamp(g);
}

void TitleForm::DrawSaveSlot(Graphics& g) {
  // selectSave_ is 0 or 1, so the caption reads 1/2 or 2/2.
  DrawWindow(g, 198, 151, 0, 0, fmt::format("{} {}/2", LT("存档"), selectSave_ + 1), 0, 0,
             {.origin = false});
  OriginScope column(g, view_->GetColumnX(), 0);
  // The window's contents keep to the middle 240 rows, so a view of 320 starts them at 40; the two
  // buttons below stand at the foot of the view instead.
  const int top = (view_->GetGameHeight() - 240) / 2;

  if (Active()) {
    const Shared<Seb>& arrow = App().resCom_->seb[RESCOM_SEB_ARROW];
    // Runs through 0 to 3, five frames each; taken from the left arrow's x and added to the right
    // one's, it moves them apart together.
    const int bob = frame_ % 20 / 5;
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 34 - bob, top + 54, arrow, GameView::ARROW_LEFT,
                       GameView::KEYID_LEFT);
    GameView::AddTouch(g, GameView::ID_DLGPAGE, 203 + bob, top + 54, arrow, GameView::ARROW_RIGHT,
                       GameView::KEYID_RIGHT);
  }

  g.SetColor(CAPTION_BLUE);
  g.DrawString(selectSaveType_ == CARD_MANUAL ? "读取存档" : "从中断存档开始", COLUMN_CENTER,
               top + 69, ANCHOR_CENTER);
  g.DrawString("请选择存档", COLUMN_CENTER, top + 176, ANCHOR_CENTER);
  DrawCard(g, CARD_AUTO, top);
  DrawCard(g, CARD_MANUAL, top + 47);

  // A tap anywhere else takes the mark off a button.
  if (page_ != BUTTON_NONE) GameView::AddTouch(GameView::ID_KEYCLICK, GameView::KEYID_SOFT2);
  DrawSlotButton(g, BUTTON_RESTART, "从头开始", 62);
  DrawSlotButton(g, BUTTON_DELETE, "删除", 179);
}

void TitleForm::DrawCard(Graphics& g, Card card, int y) {
  const SaveSlot slot{selectSave_, card == CARD_AUTO};
  const bool selected = selectSaveType_ == card;
  const bool used = slot.IsUsed();
  const ResourceManager& common = *App().resCom_;
  AppData::DrawBox(g, 29, y + 84, 181, 41);

  // An empty card has a single line of text, so its bar is shorter and sits lower than the name's
  // bar on a used card.
  const Rect bar = used ? Rect{79, y + 90, 94, 14} : Rect{85, y + 98, 82, 14};
  g.SetColor(HIGHLIGHT);
  if (selected) g.FillRect(bar.x, bar.y, bar.width, bar.height);
  common.DrawSeb(g, 39, y + (used ? 90 : 99), RESCOM_SEB_SAVELOAD,
                 slot.automatic ? ICON_AUTO : ICON_MANUAL);

  g.SetColor(COLOR_FONT_BLACK);
  if (used) {
    DrawSummary(g, slot, y);
  } else {
    g.DrawString(slot.automatic ? "无中断存档" : "空余存档", 126, y + 99, ANCHOR_CENTER);
  }

  // An empty automatic card cannot be chosen: it gets a shade and no touch area, as MoveSlotCursor
  // denies it to the keys. An empty manual card stays open, because choosing it begins a new game.
  if (used || !slot.automatic) {
    // Spans the whole column and 5 rows beyond the box above and below, for an easier hit.
    GameView::AddTouch(g, GameView::ID_DLGSEL, 0, y + 79, 240, 51, GameView::VALUE_SELECT | card);
  } else {
    AlphaScope shade(g, 128);
    g.SetColor(Graphics::BLACK);
    g.FillRect(29, y + 84, 181, 41);
  }
  if (selected && Active()) {
    common.DrawSeb(g, used ? 181 : 177, y + (used ? 96 : 105), RESCOM_SEB_FINGER_L);
  }
}

// The first tap marks it, the second presses it.
void TitleForm::DrawSlotButton(Graphics& g, MarkedButton button, const char* caption, int centerX) {
  const int left = centerX - 41;
  const int top = view_->GetGameHeight() - 32;
  // Two outlines and a fill, each one pixel inside the last. An outline covers one pixel more than
  // its width and height, so the 81 by 28 frame matches the touch area of 82 by 29.
  g.SetColor(51, 52, 52);
  g.DrawRect(left, top, 81, 28);
  g.SetColor(196, 236, 255);
  g.DrawRect(left + 1, top + 1, 79, 26);
  g.SetColor(34, 150, 205);
  g.FillRect(left + 2, top + 2, 78, 25);

  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(caption, centerX, top + 9, OpaqueColor(31, 97, 128), ANCHOR_CENTER);
  // MarkNextButton names the same id and value to move the marker by key; change them together.
  GameView::AddTouch(g, GameView::ID_RECT, left, top, 82, 29, GameView::VALUE_PAGE | button,
                     TouchOption::Create(TouchOption::FLAG_MARKER).Margin(20, 20, 20, 0));
}

}  // namespace game
