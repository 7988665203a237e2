// The scene that plays when a contract is signed.
#include "framework/media/seb.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/event_scene.h"
#include "game/menus/management/management.h"
#include "game/menus/management/management_kinds.h"

namespace game {
namespace {

// Plays an animated scene with a jingle while the sponsor's name and a message appear below it.
// The initialiser fetches the message, its resource and the text with the name filled in; after
// that frame_ alone drives both the animation and the unrolling of the text. The update notes in
// ContractScene when the cue has passed, and the drawing then shows the mark for going on.
constexpr Point SCENE{22, 23};
constexpr int LAST_IMAGE = 6;
constexpr int TEXT_HEIGHT = 44;

struct ContractScene {
  bool cuePassed = false;
};

const Seb& SceneOf(const SubForm& menu) {
  return *menu.resEvent_->seb[RESEVENT_SEB_SCENE];
}

void InitContractEvent(SubForm& menu) {
  menu.evMessage_ = App().evMessageList_[MESSAGE_CONTRACT].get();
  menu.resEvent_ = menu.evMessage_->GetResource();
  menu.eventText_ = AppData::Replace(menu.evMessage_->text_, menu.sponsor_->name_);
}

bool ProContractEvent(SubForm& menu) {
  if (menu.frame_ == 0) App().PlayJingle(menu.evMessage_->GetJingleSe());

  const int lastFrame = SceneOf(menu).GetMaxFrame() - 1;
  // Taken before frame_ changes: in a scene of 60 frames, a press at frame 10 jumps to 59, and
  // only another press closes the window.
  const bool ended = menu.frame_ >= lastFrame;
  const bool pressed = SelectPressed();
  if (ended && pressed) return menu.Pop();
  menu.frame_ = pressed ? lastFrame : std::min(menu.frame_ + 1, lastFrame);

  // Skipping ahead passes the cue too.
  const OptionalSprite first = SceneOf(menu).GetSprite(menu.frame_, 0);
  if (pressed || (first && first->texId == EVENT_MARKER_CUE)) {
    // Stays set, so the mark remains on later frames whose first sprite is not the cue.
    menu.State<ContractScene>().cuePassed = true;
  }
  return true;
}

void DrawSceneRecord(const SubForm& menu, Graphics& g, const SpriteRecord& record) {
  switch (record.texId) {
    case EVENT_IMG_GUEST_HEAD:
    case EVENT_IMG_GUEST_BODY:
      return sheet::DrawSceneGuest(g, menu.sponsor_->GetCustomer(), record, SCENE);
    case EVENT_IMG_SECRETARY:
      return Lib::DrawSprite(g, Hisyo::GetHisyo().GetJumpImg(), record, SCENE.x, SCENE.y);
    default:
      // Ids outside 0 to LAST_IMAGE have no picture to draw here and are skipped.
      if (record.texId < 0 || record.texId > LAST_IMAGE) return;
      return Lib::DrawSprite(g, *menu.resEvent_, record, SCENE.x, SCENE.y);
  }
}

void DrawContractEvent(SubForm& menu, Graphics& g) {
  sheet::Draw(menu, g, "事件");
  AppData::DrawBox(g, 10, 20, 203, 148);
  for (const OptionalSprite record : SceneOf(menu).GetSprites(menu.frame_)) {
    if (record) DrawSceneRecord(menu, g, *record);
  }

  SubForm::DrawMiniBox(g, SCENE.x, 101, 180);
  g.SetColor(COLOR_FONT_BLACK);
  DrawFitted(g, menu.sponsor_->name_, sheet::MIDDLE, 104, 172, ANCHOR_CENTER);

  const Rect board = DrawBoard(g, 14, 122, 0, 195);
  {
    // The text opens by 3 pixels a frame and is fully open at frame 15, where 45 is cut to 44. The
    // scope ends before the mark is drawn, so the mark is not clipped.
    const ClipScope revealed(g, board.x, board.y, board.width,
                             std::min(3 * menu.frame_, TEXT_HEIGHT));
    sheet::DrawBoardText(g, menu.eventText_, board);
  }
  if (menu.State<ContractScene>().cuePassed) sheet::DrawGoOnMark(g, 199, 157);
  AddTapAnywhere();
}

}  // namespace

SubForm::Process ContractEventWindow() {
  return {InitContractEvent, ProContractEvent, DrawContractEvent};
}

Shared<SubForm> CreateContractEvent(Sponsor& sponsor) {
  auto window = MakeShared<SubForm>(SubForm::TYPE_CONTRACT_EVENT);
  window->sponsor_ = &sponsor;
  return window;
}

}  // namespace game
