// The known spots, one to a page. Touching a facility starts building it, or researching it.

#include "framework/graphics/matrix.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/spot.h"
#include "game/data/progress/invention.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/facilities/facility_kinds.h"
#include "game/menus/facilities/facility_menus.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/kit/page_layout.h"
#include "game/menus/research/research_menus.h"
#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The keys that the slots stand for.
constexpr FixedArray SPOT_BUTTON{Keys::KEYID_6, Keys::KEYID_7, Keys::KEYID_8};
constexpr Size SLOT{64, 52};
// Shared by the drawing and the touch area of a slot, so that the two cover the same place.
constexpr int SLOT_Y = 60;

// A null research has two meanings: the member is not locked, or it is locked and no listed
// project unlocks it. In the second case touching the slot does nothing.
struct Member {
  Ptr<ChipModel> model;
  Ptr<Invention> research;  // that would unlock it, if it is locked
};

struct SpotPage : MenuRow {
  Ptr<Spot> spot;
  Array<Member> members;
  bool canBuild = true;
};

// Takes the first project in list order that is listed and creates the model, and null if there is
// none.
Ptr<Invention> FindResearch(const ChipModel& model) {
  for (const Shared<Invention>& project : App().inventionList_) {
    if (project->IsListup() && project->CheckCreateChip(model)) return project;
  }
  return nullptr;
}

ListItem MakePage(Spot& spot) {
  const auto page = std::make_shared<SpotPage>();
  page->spot = &spot;
  for (const Array<int>& row : spot.chips_) {
    const Ptr<ChipModel> model = App().chipModelList_[row[0]];
    // In an active spot no member counts as locked, even if its model has not been found.
    // Otherwise a single model not yet found is enough to mark the whole page as not buildable.
    const bool locked = !spot.active_ && !model->IsFound();
    if (locked) page->canBuild = false;
    page->members.push_back({model, locked ? FindResearch(*model) : nullptr});
  }
  return page;
}

void InitSpotDictionary(SubForm& menu) {
  for (const Shared<Spot>& spot : App().spotList_) {
    if (!spot->IsFound()) continue;
    // Taken before the push, so the length is the index that this page is about to get: for the
    // third found spot it is 2. Spots not yet found are skipped, which is why the index in
    // spotList_ would not do. Without a match focus_ keeps its value.
    if (spot->id_ == menu.spotID_) menu.focus_ = menu.list_.Length();
    menu.list_.push_back(MakePage(*spot));
  }
}

// The map screen comes back to this spot afterwards.
void StartBuilding(SubForm& menu, const ChipModel& model, const Spot& spot) {
  GameForm& mapScreen = *App().frmGame_;
  mapScreen.BuildMode(model.id_, spot.id_);
  // Set after BuildMode, so that 0 stands whatever BuildMode leaves here.
  mapScreen.buildEffectWait_ = 0;
  menu.formMan_->ChangeCurrentForm(App().frmGame_);
}

bool ProSpotDictionary(SubForm& menu) {
  // An empty list closes the window at once, before focus_ is used as an index.
  if (menu.list_.empty()) return menu.Pop();

  menu.focus_ = StepLeftRight(menu.focus_, menu.list_.Length());
  const SpotPage& page = *menu.list_[menu.focus_].As<SpotPage>();
  // A spot can have fewer members than there are keys, or more. Members past the third are drawn
  // by DrawSlot but get no key and no touch area.
  for (int slot = 0; slot < std::min(SPOT_BUTTON.Length(), page.members.Length()); slot++) {
    if (!KeyPressed(Keys::KeyMask(SPOT_BUTTON[slot]))) continue;

    const Member& member = page.members[slot];
    // Research is looked at first: a locked member leads to its project, and only a model already
    // found starts building.
    if (member.research) return menu.Push(CreateInvention(*member.research));
    if (member.model->IsFound()) {
      StartBuilding(menu, *member.model, *page.spot);
      return true;
    }
  }
  return BackPressed() ? menu.Pop() : true;
}

void DrawHalfSize(Graphics& g, const ChipModel& model, int slotX) {
  constexpr float SCALE = 0.5f;
  // The bounds are relative to the drawing point, so half of their offset is taken off again
  // below. With a width of 80 and an x of -40, the point is slotX + 12 + 20 = slotX + 32, and the
  // picture runs from slotX + 12 to slotX + 52.
  const Rect bounds = model.GetBoundingRect(Lib::DIR_RIGHT);
  // One unit inside the slot, so a large facility cannot cover the slot's frame. It is set before
  // the scaling, in the slot's own units.
  ClipScope slot(g, slotX + 1, SLOT_Y + 1, SLOT.width - 2, SLOT.height - 2);
  MatrixScope half(g, Matrix::Scale(SCALE));
  // Centred in the slot at half size, to whole pixels.
  const Point at{slotX + (SLOT.width - bounds.width / 2) / 2 - bounds.x / 2,
                 SLOT_Y + (SLOT.height - bounds.height / 2) / 2 - bounds.y / 2};
  model.Draw(g, at.x, at.y, {.scale = SCALE});
}

void DrawSlot(SubForm& menu, Graphics& g, const Member& member, int slot) {
  // Slots are 64 wide and 66 apart, so they start at 14, 80 and 146.
  const int x = 14 + 66 * slot;
  const int middle = x + SLOT.width / 2;
  FontScope font(g, 9);
  DrawCaption(
      g, member.model->name_, middle, 44,
      {SLOT.width, ANCHOR_CENTER, member.model->IsFound() ? COLOR_FONT_BLACK : COLOR_FONT_GRAY});
  App().resWindow_->DrawSeb(g, x, SLOT_Y, RESWINDOW_SEB_SPOT_SLOT);
  DrawHalfSize(g, *member.model, x);
  if (member.research) DrawPictureLabel(g, "研究", middle, SLOT_Y + 4, ANCHOR_CENTER);
  if (slot < SPOT_BUTTON.Length()) {
    // A touch is turned into the slot's key, which ProSpotDictionary then handles like a real key
    // press.
    menu.AddTouch(g, x, SLOT_Y, SLOT.width, SLOT.height, SubForm::Click(SPOT_BUTTON[slot], 0, 0));
  }
}

void DrawBonus(Graphics& g, int x, int y, int type, int value) {
  constexpr int NAME_ROOM = 34;
  const std::string name = LT(Spot::SCR_LIST[type]);
  DrawCaption(g, name, x + 44, y + 8, {.room = NAME_ROOM, .color = COLOR_FONT_WHITE});

  // Follows the drawn name by 2 units. A name 20 wide puts the value at x + 66, and one that is
  // cut to 34 puts it at x + 80.
  const int valueX = x + std::min(g.StringWidth(name), NAME_ROOM) + 46;
  if (type == Spot::PARAM_PRICE) {
    App().resCom_->DrawSeb(g, x + 26, y + 8, RESCOM_SEB_MONEY_ICON);
    Lib::DrawMoney(g, value, valueX, y + 9, ANCHOR_LEFT, Lib::YES);
  } else {
    // The bonus is added to a room's appeal, as its name says, so it wears appeal's heart.
    App().DrawManageIcon(g, x + 26, y + 5, MANAGE_ICON_POPULAR);
    Lib::DrawSignNum(g, value, valueX, y + 9, ANCHOR_LEFT, RESCOM_SEB_NUM_BLUE, GLYPH_PLUS);
  }
}

void DrawPresence(Graphics& g, const Rect& board, bool inHotel) {
  const int middle = board.Center().x;
  const std::string text = LT(inHotel ? "酒店里有" : "酒店里没有");
  DrawCaption(
      g, text, middle, board.y + 24,
      {.anchor = ANCHOR_CENTER, .color = inHotel ? OpaqueColor(240, 240, 0) : COLOR_FONT_WHITE});
  if (!inHotel) return;

  const int halfWidth = g.StringWidth(text) / 2;
  // Puts an icon on both sides of the sentence. For a text 60 wide they start 48 left and 32 right
  // of the middle.
  for (const int x : {middle - halfWidth - 18, middle + halfWidth + 2})
    App().DrawManageIcon(g, x, board.y + 23, MANAGE_ICON_MOOD);
}

void DrawSpotDictionary(SubForm& menu, Graphics& g) {
  // The list can be empty here if drawing comes before the process call that closes the window.
  if (menu.list_.empty()) return;

  const SpotPage& page = *menu.list_[menu.focus_].As<SpotPage>();
  const Spot& spot = *page.spot;
  DrawPageWindow(menu, g, "设施辞典", menu.focus_, menu.list_.Length());
  DrawCaption(g, Lib::GetEraseTagStr(LT(spot.name_)), PAGE_MIDDLE, 23, {100, ANCHOR_CENTER});
  DrawCaption(g, page.canBuild ? "可以搭建" : "不可搭建", 206, 25,
              {42, ANCHOR_RIGHT, page.canBuild ? OpaqueColor(23, 102, 174) : Graphics::RED, 10});

  AppData::DrawBox(g, 10, 36, 203, 131);
  for (int slot = 0; slot < page.members.Length(); slot++)
    DrawSlot(menu, g, page.members[slot], slot);

  const Rect board = DrawPageBoard(g, 120);
  // DrawBonus starts its icon 26 to the right of x, so this places the first one 6 inside the
  // board. The next effect starts just past half the board's width.
  int x = board.x - 20;
  // An effect is a pair of parameter type and value, and the type decides how DrawBonus writes the
  // value.
  for (const Array<int>& effect : spot.effect_) {
    DrawBonus(g, x, board.y, effect[0], effect[1]);
    x += board.width / 2 + 1;
  }
  DrawPresence(g, board, spot.active_);
  DrawUnderBarText(g, "触摸可以搭建");
}

}  // namespace

SubForm::Process SpotDictionaryWindow() {
  return {InitSpotDictionary, ProSpotDictionary, DrawSpotDictionary};
}

}  // namespace game
