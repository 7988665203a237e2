// The scene in which new kinds of guest walk in.
#include "framework/media/seb.h"
#include "framework/media/text_layout.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/data/story/hisyo.h"
#include "game/data/story/story_texts.h"
#include "game/ids/interface/event_scene.h"
#include "game/menus/records/record_kinds.h"
#include "game/menus/records/records.h"

namespace game {
namespace {

constexpr Point SCENE{22, 23};
constexpr Rect TEXT_BOX{7, 106, 209, 63};
// A balloon record of this width and height marks where the greeting points; DrawGreeting ignores
// other sizes.
constexpr int BALLOON_MARK_SIZE = 5;
// Image numbers that are drawn straight from the event's resource. A number that is neither here
// nor a case in DrawSceneRecord is left out of the scene.
constexpr FixedArray OWN_IMAGES{0, 1, 6};

const Seb& SceneOf(const SubForm& menu) {
  return *menu.resEvent_->seb[RESEVENT_SEB_SCENE];
}

// SceneOf reads resEvent_, so this has to run before the first update. evMessage_ must be set by
// then.
void InitFindCustoemr(SubForm& menu) {
  menu.resEvent_ = menu.evMessage_->GetResource();
}

bool ProFindCustoemr(SubForm& menu) {
  if (menu.frame_ == 0) App().PlayJingle(menu.evMessage_->GetJingleSe());
  // The scene stops on its last frame instead of looping: with 60 frames, frame_ climbs to 59 and
  // stays there until the player moves on.
  menu.frame_ = std::min(menu.frame_ + 1, SceneOf(menu).GetMaxFrame() - 1);
  return SelectPressed() ? menu.Pop() : true;
}

// They walk in a line, the last one in front.
void DrawGuests(Graphics& g, const Array<Ptr<Customer>>& kinds, const SpriteRecord& record) {
  for (int place = 0; place < kinds.Length(); place++) {
    // The last guest stands at the scene's own x of 22 and each one before it 20 further left:
    // three kinds stand at -18, 2 and 22. Drawing in list order puts the front one on top.
    const int behind = kinds.Length() - 1 - place;
    sheet::DrawSceneGuest(g, *kinds[place], record, {SCENE.x - 20 * behind, SCENE.y});
  }
}

void DrawGreeting(Graphics& g, const SpriteRecord& mark) {
  if (mark.w != BALLOON_MARK_SIZE || mark.h != BALLOON_MARK_SIZE) return;

  g.SetColor(sheet::COLOR_HEADING);
  // The tip is the middle of the mark's lower edge, so for a 5 by 5 mark it lies 2 right of and 5
  // below the mark's corner.
  const Point tip{SCENE.x + mark.transX + mark.w / 2, SCENE.y + mark.transY + mark.h};
  BalloonData::DrawFukidashi(g, BalloonData::ID_KONNITIHA, tip.x, tip.y, true);
}

void DrawSceneRecord(const SubForm& menu, Graphics& g, const SpriteRecord& record) {
  switch (record.texId) {
    case EVENT_IMG_GUEST_HEAD:
    // Head and body are separate records, and each draws its part for the whole line of guests.
    case EVENT_IMG_GUEST_BODY: return DrawGuests(g, menu.findCustomer_, record);
    case EVENT_IMG_BALLOON: return DrawGreeting(g, record);
    case EVENT_IMG_SECRETARY:
      return Lib::DrawSprite(g, Hisyo::GetHisyo().GetJumpImg(), record, SCENE.x, SCENE.y);
    default:
      if (OWN_IMAGES.IndexOf(record.texId) < 0) return;
      return Lib::DrawSprite(g, *menu.resEvent_, record, SCENE.x, SCENE.y);
  }
}

void DrawScene(const SubForm& menu, Graphics& g) {
  // The second sprite of frame 0 gives the picture's bounds. Clipping to it cuts off guests whose
  // place in the line falls outside, and the scene must contain that sprite because it is
  // dereferenced.
  const SpriteRecord backdrop = *SceneOf(menu).GetSprite(0, 1);
  const ClipScope picture(g, SCENE.x + backdrop.transX, SCENE.y + backdrop.transY, backdrop.w,
                          backdrop.h);
  for (const OptionalSprite record : SceneOf(menu).GetSprites(menu.frame_)) {
    if (record) DrawSceneRecord(menu, g, *record);
  }
}

void DrawFindCustoemr(SubForm& menu, Graphics& g) {
  sheet::Draw(menu, g, "事件");
  DrawScene(menu, g);

  const auto [x, y, width, height] = TEXT_BOX;
  AppData::DrawBox(g, x, y, width, height);
  AddTapAnywhere();
  const ClipScope box(g, x, y, width, height);
  TextLayout::Draw(g, menu.eventText_, x, y, width, height, COLOR_FONT_BLACK, 5, ANCHOR_MIDPOINT);
  sheet::DrawGoOnMark(g, 206, 161);
}

}  // namespace

SubForm::Process FoundCustomersWindow() {
  return {InitFindCustoemr, ProFindCustoemr, DrawFindCustoemr};
}

}  // namespace game
