// The scenes of processing: materials being made, and a new recipe. value1_ is the material's id.

#include "framework/graphics/matrix.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/data/goods/harvest.h"
#include "game/data/story/story_texts.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/event_scene.h"
#include "game/ids/sound_ids.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_kinds.h"
#include "game/menus/research/research_menus.h"
#include "game/state/get.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The scale for material icons in both scenes. Positions drawn inside such a MatrixScope are
// scaled along with the icons.
constexpr float ENLARGED = 2;

// Both scenes depend on value1_ being a valid index into the harvest table; it is not checked
// here.
const Harvest& Product(const SubForm& menu) {
  return *App().harvestList_[menu.value1_];
}

const Seb& Scene(const SubForm& menu) {
  return *menu.resEvent_->seb[RESEVENT_SEB_SCENE];
}

// The first sprite of frame 0 serves as the picture's area for the whole scene, whatever frame is
// showing. It is dereferenced untested, so a scene must begin with it.
Rect Backdrop(const SubForm& menu) {
  const SpriteRecord first = *Scene(menu).GetSprite(0, 0);
  return {first.transX, first.transY, first.w, first.h};
}

// True once the scene rests on its last frame.
bool PlayToEnd(SubForm& menu) {
  // The call that reaches the last frame still returns false. With 30 frames, the call at frame 28
  // moves to 29 and returns false, and the next one returns true and leaves the frame at 29.
  if (menu.frame_ + 1 >= Scene(menu).GetMaxFrame()) return true;

  menu.frame_++;
  return false;
}

// Covers the whole view wherever the scene has been moved to, because the origin is set back to 0,
// 0 for the fill. The sprite's alpha counts only if its blend is translucent; otherwise the fill
// uses 255.
void Flood(Graphics& g, const SpriteRecord& sprite, int color) {
  const GameView& view = GameView::GetInstance();
  OriginScope whole(g, 0, 0);
  AlphaScope blend(g, sprite.blend == SpriteRecord::BLEND_TRANSLUCENT ? sprite.Alpha() : 255);
  FillArea(g, color | Graphics::BLACK, {0, 0, view.GetGameWidth(), view.GetGameHeight()});
}

// ---- Making. value2_ is the number made, and value3_ counts the frames since the scene ended.

void InitHarvestProcessEvent(SubForm& menu) {
  menu.resEvent_ = EvMessage::GetResource(EvMessage::TYPE_HARVEST_PROCESS);
}

bool ProHarvestProcessEvent(SubForm& menu) {
  if (!PlayToEnd(menu)) return true;

  // The counter leaves 0 on the first update after the scene has ended, so the sound plays once.
  // Presses are not read before that.
  if (menu.value3_++ == 0) App().PlaySe(SE_LEVEL_UP);
  return BackPressed(Keys::KEY_SELECT) ? menu.Pop() : true;
}

void DrawProduct(const SubForm& menu, Graphics& g, const SpriteRecord& place) {
  constexpr int STAMP_WIDTH = 58;
  const int made = menu.value2_;
  const int sinceEnd = menu.value3_;
  MatrixScope enlarged(g, Matrix::Scale(ENLARGED));
  if (sinceEnd > 0) {
    const int middle = Backdrop(menu).Center().x;
    App().DrawEffect(g, middle, place.transY - 30, RESEFFECT_SEB_GET_EFFECT, sinceEnd);
    const int stampLeft = middle - STAMP_WIDTH / 2;
    App().resCom_->DrawSeb(g, stampLeft, place.transY - 30, RESCOM_SEB_GET);
  }

  const int digits = Lib::GetNumFigures(made);
  // sinceEnd is 0 until the scene has ended, so the product stands still at first and then begins
  // to bob from its resting place without a jump.
  const int bob = ToInt(4 * Lib::Sin(3 * sinceEnd));
  // Numbers of several digits move the drawing left by 2 for each digit: one digit gives no shift,
  // two give 4, three give 6.
  Get::Draw(g, place.transX + place.w - (digits > 1 ? 2 * digits : 0), place.transY + bob,
            ANCHOR_CENTER, Get::Harvest(menu.value1_, made), ENLARGED);
}

void DrawIngredients(const SubForm& menu, Graphics& g, const SpriteRecord& place) {
  const Array<Array<int>>& recipe = Product(menu).create_;
  MatrixScope enlarged(g, Matrix::Scale(ENLARGED));
  // Centres the row of icons on the marker, whose width is the step between them. With a width of
  // 24 and three ingredients the offset is (24 - 72) / 2 = -24, so the icons stand at -24, 0 and
  // 24 from the marker.
  int x = place.transX + (place.w - recipe.Length() * place.w) / 2;
  for (const Array<int>& ingredient : recipe) {
    App().harvestList_[ingredient[0]]->DrawIcon(g, x, place.transY, 1, false);
    x += place.w;
  }
}

void DrawHarvestProcessEvent(SubForm& menu, Graphics& g) {
  constexpr int HALF_VIEW = 120;
  const Rect backdrop = Backdrop(menu);
  Lib::SetCenterOrigin(g);
  // Moves the origin so that the centre of the backdrop falls on 120, 120 of the centred view.
  OriginScope centered(g, HALF_VIEW - backdrop.Center().x, HALF_VIEW - backdrop.Center().y, true);

  // The marker sprites give the places at which the flash, the product and the ingredients are
  // drawn by code. Sprites are handled in the order of the frame, so a flash lies over what came
  // before it.
  for (const OptionalSprite sprite : Scene(menu).GetSprites(menu.frame_)) {
    if (!sprite) continue;

    if (sprite->texId == EVENT_MARKER_FLASH) Flood(g, *sprite, Graphics::WHITE);
    if (sprite->texId == EVENT_MARKER_PRODUCT) DrawProduct(menu, g, *sprite);
    if (sprite->texId == EVENT_MARKER_REWARD) DrawIngredients(menu, g, *sprite);
    if (sprite->texId >= 0) Lib::DrawSprite(g, *menu.resEvent_, *sprite, 0, 0);
  }
  // The button appears together with the counter that ProHarvestProcessEvent starts, and so not
  // before a press can close the window.
  if (menu.value3_ > 0)
    menu.DrawDecideButton(g, "加工完成！", backdrop.Center().x, backdrop.Bottom() + 4, true, true,
                          true);
}

// ---- A new recipe. value2_ counts the frames, also after the scene has ended.

void InitFindProcessSkill(SubForm& menu) {
  // The message is stored first because the text and the scene are both taken from it, and the
  // jingle later on.
  menu.evMessage_ = App().evMessageList_[MESSAGE_FIND_PROCESS_SKILL];
  menu.eventText_ = AppData::Replace(menu.evMessage_->text_, Product(menu).name_);
  menu.resEvent_ = menu.evMessage_->GetResource();
}

bool ProFindProcessSkill(SubForm& menu) {
  if (menu.value2_++ == 0) App().PlayJingle(menu.evMessage_->GetJingleSe());
  // PlayToEnd has to stand first: it advances the scene on each update, and while it returns false
  // a press is not looked at.
  return PlayToEnd(menu) && SelectPressed() ? menu.Pop() : true;
}

void DrawRecipeScene(const SubForm& menu, Graphics& g) {
  const Rect backdrop = Backdrop(menu);
  OriginScope scene(g, 22, 23, true);
  // Flood fills the whole view and the icon is enlarged, so the clip is what keeps them inside the
  // picture.
  ClipScope frame(g, backdrop.x, backdrop.y, backdrop.width, backdrop.height);
  for (const OptionalSprite sprite : Scene(menu).GetSprites(menu.frame_)) {
    if (!sprite) continue;

    if (sprite->texId == EVENT_IMG_MATERIAL) {
      MatrixScope enlarged(g, Matrix::Scale(ENLARGED));
      Product(menu).DrawIcon(g, sprite->transX, sprite->transY, 1, false);
    } else if (sprite->texId == Seb::TEXID_FRECT) {
      Flood(g, *sprite, sprite->color);
    } else if (sprite->texId >= 0) {
      Lib::DrawSprite(g, *menu.resEvent_, *sprite, 0, 0);
    }
  }
}

void DrawFindProcessSkill(SubForm& menu, Graphics& g) {
  constexpr int UNROLL_SPEED = 3;
  DrawPageWindow(menu, g, "事件");
  DrawRecipeScene(menu, g);

  const Rect box = AppData::DrawBox(g, 7, 106, 209, 63);
  App().resCom_->DrawSeb(g, 206, 161, RESCOM_SEB_PUSH_BLINK);
  // The text box opens by 3 pixels a frame until its height is reached: a height of 60 takes 20
  // frames. The hint to tap comes only when it is fully open.
  const int shown = std::min(UNROLL_SPEED * menu.value2_, box.height);
  if (shown == box.height) AddTapAnywhere();

  ClipScope unrolled(g, box.x, box.y, box.width, shown);
  // The whole text is laid out on each frame and the clip uncovers it from the top, so lines do
  // not move while the box opens.
  TextLayout::Draw(g, menu.eventText_, box.x, box.y, box.width, box.height, COLOR_FONT_BLACK, 5,
                   ANCHOR_MIDPOINT);
}

}  // namespace

SubForm::Process ProcessingSceneWindow() {
  return {InitHarvestProcessEvent, ProHarvestProcessEvent, DrawHarvestProcessEvent};
}

SubForm::Process RecipeFoundWindow() {
  return {InitFindProcessSkill, ProFindProcessSkill, DrawFindProcessSkill};
}

Shared<SubForm> CreateHarvestProcessEvent(int id, int num) {
  auto menu = MakeShared<SubForm>(SubForm::TYPE_HARVEST_PROCESS_EVENT);
  // The scene takes the id and the number from value1_ and value2_; the goods themselves were
  // exchanged in ProAmount.
  menu->value1_ = id;
  menu->value2_ = num;
  return menu;
}

}  // namespace game
