// The podium after a race in which the player came first, second or third.

#include "game/ids/interface/ceremony.h"
#include "framework/base/maths/geometry.h"
#include "framework/base/text/string_ex.h"
#include "framework/io/jar_inflater.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/seb.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/window.h"
#include "game/ids/people/wear.h"
#include "game/ids/sound_ids.h"
#include "game/menus/kit/menu_drawing.h"
#include "game/menus/kit/menu_keys.h"
#include "game/race/menus/race_kinds.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

enum Step { STEP_SLIDE_IN, STEP_PRESENT, STEP_WAIT, STEP_LEAVE };

// What the layout's picture numbers and, for its other layers, their positions stand for.
enum LayoutPicture { PICTURE_GROUND, PICTURE_HANGING, PICTURE_BACK, PICTURE_PODIUM };
// Layer 4 holds the winner, 5 the second and 6 the third. DrawScene looks at a layer's picture
// number first, so these numbers count only where it is none of the four scenery pictures.
constexpr int FIRST_PLACE_LAYER = 4;
constexpr int AUDIENCE_LAYER = 8;

// In frames.
constexpr int SLIDE_LENGTH = 20;
constexpr int TURN_LENGTH = 60;
constexpr int CAPTION_LENGTH = 20;  // the racer celebrates once the caption has been typed
constexpr int PRIZE_STAGE_LENGTH = 10;
// DrawPrize divides the prize's time by 10 to get the stage: 0 to 9 fades in, 10 to 19 shines, 20
// to 29 glints, and from 30 on the prize is just drawn.
enum PrizeStage { PRIZE_FADES_IN, PRIZE_SHINES, PRIZE_GLINTS, PRIZE_SHOWN };

constexpr int STRIP_WIDTH = 240;
constexpr int STRIP_HEIGHT = 44;
constexpr FixedArray PLACE_CAPTIONS{"冠军 <0>", "亚军 <0>", "季军 <0>"};

struct CeremonyState {
  int place = 0;         // being presented; 0 is the winner
  int playerPlace = -1;  // -1 when not on the podium
  bool playerPresented = false;
  // Runs on from turn to turn without a reset. Only the winner's cheer reads it, and the winner's
  // turn comes first.
  int cheerFrame = 0;
};

void InitRallyCeremony(SubForm& menu) {
  menu.resEvent_ = MakeShared<ResourceManager>();
  menu.resEvent_->Load(JarInflater::OpenRecord(RS_RESOURCE, RSRES_CEREMONY));

  // An index in `racer_` is taken as the finishing place, so the list must arrive in finishing
  // order. The smaller length is used so that a field of two is not grown to three.
  menu.racer_.resize(std::min(menu.racer_.Length(), RaceForm::PODIUM_PLACES));
  CeremonyState& state = menu.State<CeremonyState>();
  for (int place = 0; place < menu.racer_.Length(); place++) {
    if (menu.racer_[place]->IsPlayer()) state.playerPlace = place;
  }
  // The win is counted here, before Leave tests the count: a first victory makes it 1 and still
  // starts the victory event, a second makes it 2 and starts none.
  if (state.playerPlace == 0) menu.rally_->clearNum_++;
}

// Runs one frame of a racer's turn, from the winner down. A turn ends when `frame_` reaches 61, or
// at once on a press, even while the caption is still being typed.
void Present(SubForm& menu, CeremonyState& state, bool hurried) {
  if (++menu.frame_ > CAPTION_LENGTH) state.cheerFrame++;
  if (!hurried && menu.frame_ <= TURN_LENGTH) return;

  state.playerPresented |= state.place == state.playerPlace;
  menu.frame_ = 0;
  // After the last racer `place` stays where it is, so that the caption still names that racer
  // during STEP_WAIT.
  if (state.place + 1 < menu.racer_.Length()) {
    state.place++;
  } else {
    menu.processStep_ = STEP_WAIT;
  }
}

// The story goes on only until the tournament has been won twice.
void Leave(SubForm& menu, const CeremonyState& state) {
  menu.formMan_->ChangeCurrentForm(App().frmGame_);
  if (menu.rally_->clearNum_ > 1 || state.playerPlace < 0) return;
  App().StartEvent(state.playerPlace == 0 ? EV_RALLY_VICTORY : EV_RALLY_WIN, menu.rally_->name_);
}

bool ProRallyCeremony(SubForm& menu) {
  App().PlayBgm(RESSND_BGM_CEREMONY);
  CeremonyState& state = menu.State<CeremonyState>();
  // Read once and used by one case, so a press moves the ceremony on by a single step: cutting the
  // slide short does not also skip the winner's turn.
  const bool pressed = SelectPressed();

  switch (menu.processStep_) {
    case STEP_SLIDE_IN:
      if (++menu.frame_ <= SLIDE_LENGTH && !pressed) break;
      menu.frame_ = 0;
      menu.processStep_ = STEP_PRESENT;
      break;
    case STEP_PRESENT: Present(menu, state, pressed); break;
    case STEP_WAIT:
      if (!pressed) break;
      // Set before the result event runs, because SettleRallyCeremony does nothing at this step
      // and so adds no payment after it. Leave itself runs in the next update.
      menu.processStep_ = STEP_LEAVE;
      if (state.playerPlace >= 0) menu.rally_->ExeResultEvent(state.playerPlace);
      break;
    case STEP_LEAVE: Leave(menu, state); break;
  }
  return true;
}

// `time` counts the frames since it first appeared.
void DrawPrize(Graphics& g, const Shared<Image>& prize, Point racer, int time) {
  const int width = prize->GetWidth();
  const Point at{racer.x - width / 2, racer.y - 50 - prize->GetHeight()};
  const int stage = time / PRIZE_STAGE_LENGTH;
  const int step = time % PRIZE_STAGE_LENGTH;

  // Declared outside the `if` so that the fade still holds when the image is drawn below. In the
  // later stages it stays empty.
  std::optional<AlphaScope> fading;
  if (stage == PRIZE_FADES_IN)
    fading.emplace(g, Graph::Easing(0, 255, PRIZE_STAGE_LENGTH, step, 80));
  g.DrawImage(prize, at.x, at.y);

  if (stage == PRIZE_SHINES) {
    const int sweep = Graph::Easing(0, width, PRIZE_STAGE_LENGTH, step, 100);
    Lib::DrawSlashShiningImg(g, prize, at.x, at.y, width / 3, at.x + sweep);
  }
  if (stage == PRIZE_GLINTS) App().DrawEffect(g, at.x + width, at.y, RESEFFECT_SEB_SHINING, step);
}

void DrawPlace(SubForm& menu, Graphics& g, int place, Point at) {
  const CeremonyState& state = menu.State<CeremonyState>();
  const Racer& racer = *menu.racer_[place];
  const bool isUp = menu.processStep_ == STEP_PRESENT && state.place == place;

  // A racer stands still before and after its turn and while its caption is typed, up to frame 20.
  // From frame 21 the winner cheers in a loop and the others hold a single waving pose.
  if (!isUp || menu.frame_ <= CAPTION_LENGTH) {
    racer.DrawFigure(g, at.x, at.y, RESWEAR_SEB_PODIUM, 0);
  } else if (place > 0) {
    racer.DrawFigure(g, at.x, at.y, RESWEAR_SEB_PODIUM_WAVE, 0);
  } else {
    const int frames = App().resWear_->seb[RESWEAR_SEB_PODIUM_CHEER]->GetMaxFrame();
    racer.DrawFigure(g, at.x, at.y, RESWEAR_SEB_PODIUM_CHEER, Mod(state.cheerFrame, frames));
  }
  if (!racer.IsPlayer()) return;

  App().resCom_->DrawSeb(g, at.x - 6, at.y - 36, RESCOM_SEB_PLAYER_MARK);
  const FixedArray<int, RaceForm::PODIUM_PLACES> prizes{
      menu.rally_->ceremonyTrophy_, RESCEREMONY_IMG_SECOND_PRIZE, RESCEREMONY_IMG_THIRD_PRIZE};
  const Shared<Image>& prize = menu.resEvent_->img[prizes[place]];
  // A finished prize gets time 30, past the last effect. During the turn its time starts at frame
  // 20, so frame 25 gives time 5, in the middle of the fade.
  if (state.playerPresented) {
    DrawPrize(g, prize, at, PRIZE_SHOWN * PRIZE_STAGE_LENGTH);
  } else if (isUp && menu.frame_ >= CAPTION_LENGTH) {
    DrawPrize(g, prize, at, menu.frame_ - CAPTION_LENGTH);
  }
}

// The picture that a layer of the scenery shows, or -1.
int GetSceneryPicture(const RallyData& rally, int layoutPicture) {
  switch (layoutPicture) {
    case PICTURE_GROUND:
    case PICTURE_HANGING: return layoutPicture;
    case PICTURE_BACK: return rally.ceremonyBack_;
    case PICTURE_PODIUM: return rally.ceremonyPodium_;
    default: return -1;
  }
}

void DrawScene(SubForm& menu, Graphics& g, Size view) {
  const ResourceManager& pictures = *menu.resEvent_;
  const bool sliding = menu.processStep_ == STEP_SLIDE_IN;
  // The scenery rises from 40 below its place during the slide. In a view 320 high the ground then
  // ends at 276, above the name strip; in one of 240 or less it ends at the view's lower edge,
  // behind the strip.
  const int base =
      view.height + (sliding ? Graph::Easing(40, 0, SLIDE_LENGTH, menu.frame_, 100) : 0);
  const int ground = view.height > 240 ? base - STRIP_HEIGHT : base;

  const Seb& layout = *pictures.seb[RESCEREMONY_SEB_LAYOUT];
  for (int layer = 0; layer < layout.GetLayersNum(); layer++) {
    const OptionalSprite sprite = layout.GetSprite(0, layer);
    if (!sprite) continue;

    const Point at{view.width / 2 + sprite->transX, ground + sprite->transY};
    const auto draw = [&](int picture, int y) {
      g.DrawImage(pictures.img[picture], at.x, y, sprite->u, sprite->v, sprite->w, sprite->h);
    };

    const int place = layer - FIRST_PLACE_LAYER;
    if (const int picture = GetSceneryPicture(*menu.rally_, sprite->texId); picture >= 0) {
      // Hanging pictures are placed from the top of the view, so neither the slide nor the strip
      // moves them.
      draw(picture, sprite->texId == PICTURE_HANGING ? sprite->transY : at.y);
    } else if (place >= 0 && place < menu.racer_.Length()) {
      DrawPlace(menu, g, place, at);
    } else if (layer == AUDIENCE_LAYER) {
      // The audience stands with its lower edge on the ground; the layout's vertical position for
      // it is not used.
      draw(menu.rally_->ceremonyAudience_, ground - sprite->h);
    }
  }
}

void DrawCaption(SubForm& menu, Graphics& g, int middle, int y) {
  const int place = menu.State<CeremonyState>().place;
  const Racer& racer = *menu.racer_[place];
  std::string caption = LT(PLACE_CAPTIONS[place], racer.GetName());

  // Measured on the whole caption before it is cut, so the text grows rightwards from a fixed
  // start instead of shifting as letters appear.
  const int left = middle - g.StringWidth(caption) / 2;
  if (menu.processStep_ == STEP_PRESENT) {
    const int typed = Graph::Easing(0, StringEx::Length(caption), CAPTION_LENGTH, menu.frame_, 0);
    caption = StringEx::SubstringJ(caption, 0, typed);
  }

  g.SetColor(racer.IsPlayer() ? COLOR_METER_ORANGE : COLOR_FONT_WHITE);
  if (racer.IsPlayer()) return g.DrawStringBold(caption, left, y, COLOR_FONT_WHITE);
  g.DrawString(caption, left, y);
}

void DrawRallyCeremony(SubForm& menu, Graphics& g) {
  if (menu.processStep_ == STEP_LEAVE) return;

  const Size view{menu.view_->GetGameWidth(), menu.view_->GetGameHeight()};
  AddTapAnywhere();
  DrawScene(menu, g, view);

  const int stripLeft = (view.width - STRIP_WIDTH) / 2;
  Lib::DrawWide(g, *App().resWindow_, RESWINDOW_SEB_BOARD, stripLeft, view.height - STRIP_HEIGHT,
                STRIP_WIDTH);
  g.SetColor(COLOR_FONT_WHITE);
  const int middle = view.width / 2;
  g.DrawString(menu.rally_->name_, middle, view.height - 37, ANCHOR_CENTER);

  if (menu.processStep_ == STEP_SLIDE_IN) {
    return Lib::FillFade(g, SLIDE_LENGTH - menu.frame_, SLIDE_LENGTH);
  }
  DrawCaption(menu, g, view.width / 2, view.height - 20);
  // Blinks: shown for counts 0 to 11, hidden for 12 to 23, and so on.
  if (menu.processStep_ == STEP_WAIT && menu.loopCounter_ / 12 % 2 == 0) {
    App().resCom_->DrawSeb(g, stripLeft + 226, view.height - 3, RESCOM_SEB_NEXT_MARK);
  }
}

}  // namespace

// A ceremony not yet begun has counted nothing, and leaves nothing to pay.
void SettleRallyCeremony(SubForm& ceremony) {
  const CeremonyState& state = ceremony.State<CeremonyState>();
  if (ceremony.processStep_ == STEP_LEAVE || state.playerPlace < 0) return;

  // Marks the ceremony as settled, so a second call returns above without paying again.
  ceremony.processStep_ = STEP_LEAVE;
  ceremony.rally_->PayResult(state.playerPlace);
}

SubForm::Process Ceremony() {
  return {InitRallyCeremony, ProRallyCeremony, DrawRallyCeremony};
}

}  // namespace game
