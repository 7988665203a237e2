// An announcement: a little scene, and a text that unrolls under it.
#include "framework/graphics/image.h"
#include "framework/media/text_layout.h"
#include "game/data/sprite_layers.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/event_scene.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/story/story_kinds.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr Point SCENE{22, 23};
// The height divides evenly by the unroll speed: 63 pixels at 3 a frame take 21 frames.
constexpr Rect TEXT_BOX{7, 106, 209, 63};
constexpr int UNROLL_SPEED = 3;
constexpr int UNROLL_FRAMES = TEXT_BOX.height / UNROLL_SPEED;
// The part of the cheering picture that the secretary takes up.
constexpr int JOY_SECRETARY_WIDTH = 50;

// Kept apart from frame_, which counts on for the unrolling text while this one wraps round or
// stops.
struct Scene {
  int frame = 0;
};

void InitEvent(SubForm& window) {
  window.resEvent_ = window.evMessage_->GetResource();
}

bool ProEvent(SubForm& window) {
  // Raising the counter in the test makes the jingle start on the first update only.
  if (window.frame_++ == 0) App().PlayJingle(window.evMessage_->GetJingleSe());

  const int length = window.resEvent_->seb[RESEVENT_SEB_SCENE]->GetMaxFrame();
  int& frame = window.State<Scene>().frame;
  // In a scene of 30 frames, frame 29 is followed by 0 if the message loops; otherwise it stays at
  // 29. Either way the index remains inside the scene.
  frame = window.evMessage_->Loops() ? Mod(frame + 1, length) : std::min(frame + 1, length - 1);

  // Skipping closes the window at once, while a press counts only after the text has unrolled.
  if (IsSkippingStory() || (window.frame_ >= UNROLL_FRAMES && SelectPressed())) window.Pop();
  return true;
}

// The secretary appears in whichever outfit the player has chosen.
void DrawSceneLayer(Graphics& g, const Shared<Image>& picture, const SpriteRecord& sprite) {
  const Hisyo& secretary = Hisyo::GetHisyo();
  // The picture holds more than the secretary, so only cells starting in its left 50 pixels are
  // replaced. The outfit's own image is drawn whole at the cell's place.
  if (picture->GetName() == "scene_joy2.png" && sprite.u < JOY_SECRETARY_WIDTH) {
    g.DrawImage(secretary.GetJoyImg(), SCENE.x + sprite.transX, SCENE.y + sprite.transY);
    return;
  }
  const bool isIdea = picture->GetName() == "idea_hisyo.png";
  // Here the outfit's image replaces the sheet, and the same cell is cut from it, so both must
  // share one layout.
  Lib::DrawSprite(g, isIdea ? secretary.GetIdeaImg() : picture, sprite, SCENE.x, SCENE.y);
}

void DrawScene(SubForm& window, Graphics& g) {
  const ResourceManager& res = *window.resEvent_;
  const SpriteRecord backdrop = FirstSprite(res, RESEVENT_SEB_SCENE);
  // The first sprite is the backdrop, and its area bounds the scene: moving layers are cut off at
  // its edge.
  const ClipScope clip(g, SCENE.x + backdrop.transX, SCENE.y + backdrop.transY, backdrop.w,
                       backdrop.h);

  ForEachSprite(*res.seb[RESEVENT_SEB_SCENE], window.State<Scene>().frame,
                [&](const SpriteRecord& sprite) {
                  if (sprite.texId >= 0) DrawSceneLayer(g, res.img[sprite.texId], sprite);
                });
}

void DrawEvent(SubForm& window, Graphics& g) {
  window.DrawWindow(g, 224, 173, 0, SubForm::WINDOW_OFFSET_Y, "事件");
  DrawScene(window, g);

  const auto [x, y, w, h] =
      AppData::DrawBox(g, TEXT_BOX.x, TEXT_BOX.y, TEXT_BOX.width, TEXT_BOX.height);
  if (window.frame_ > UNROLL_FRAMES) AddTapAnywhere();

  // Only the clip grows, from 3 pixels at frame 1 to 63 at frame 21; the text keeps its final
  // position.
  const ClipScope unrolled(g, x, y, w, UNROLL_SPEED * std::min(window.frame_, UNROLL_FRAMES));
  TextLayout::Draw(g, window.eventText_, x, y, w, h, COLOR_FONT_BLACK, 5, ANCHOR_MIDPOINT);
  App().resCom_->DrawSeb(g, 206, 161, RESCOM_SEB_PUSH_BLINK);
}

}  // namespace

SubForm::Process EventWindow() {
  return {InitEvent, ProEvent, DrawEvent};
}

Shared<SubForm> SubForm::MakeEvent(const EvMessage& message, const std::string& rep) {
  auto window = MakeShared<SubForm>(TYPE_EVENT);
  // Only the address is kept, so the message must outlive the window.
  window->evMessage_ = &message;
  window->eventText_ = AppData::Replace(message.text_, rep);
  return window;
}

}  // namespace game
