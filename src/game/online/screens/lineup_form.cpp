/*
 * Shows one recommended game over a darkened background and uncovers its explanation step by step.
 * Update advances frame_, and DrawEntry derives the current step from it and sets push_ when the
 * steps run out. Until then Update ignores input and no touch areas are added. After that select_,
 * moved by keys or touch, stands for an entry or for the return command, whose number is the
 * length of the list.
 */
#include "game/online/screens/lineup_form.h"

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/resource_manager.h"
#include "game/ids/interface/friend.h"
#include "game/online/orvo_service.h"
#include "game/online/orvo_text.h"
#include "game/online/screens/panel_drawing.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int STEP_FRAMES = 10;  // of the reveal, and of the download mark's blinking
constexpr int VEIL_ALPHA = 192;

}  // namespace

bool LineupForm::Init() {
  MyFormBase::Init();
  resLineupLayout_ = MakeShared<ResourceManager>();
  resLineupLayout_->SetRecordNameBits(0).Load(JarInflater::RequireAsset("lineup_layout.dat"));

  linups_ = MyLineup::GetInstance().GetShowableLineups();
  // The list must be filled first, because the return command is its length. The screen starts on
  // that command.
  select_ = ReturnCommand();
  // With no entry DrawEntry never runs and could not end the reveal, so input is open from the
  // start.
  push_ = linups_.empty();
  App().SaveSystem();  // the show counts
  SetSoftLabel(SOFT_NONE, SOFT_NONE);
  return true;
}

bool LineupForm::Update() {
  MyFormBase::Update();
  Tick(frame_);
  formMan_->DrawAllForms();
  if (!push_) return true;

  const int positions = ReturnCommand() + 1;
  // Adding the count before the modulo keeps the result from going negative: with one entry there
  // are two positions, and up from 0 gives (0 + 2 - 1) % 2 = 1.
  if (canvas_->CheckKeyPulse(Canvas::KEY_UP)) select_ = (select_ + positions - 1) % positions;
  if (canvas_->CheckKeyPulse(Canvas::KEY_DOWN)) select_ = (select_ + 1) % positions;
  if (!IsSelectPressed()) return true;

  // Must come before the list is indexed, since this value lies one past its last entry.
  if (select_ == ReturnCommand()) return Pop();
  Canvas::OpenBrowser(linups_[select_]->GetURL());
  return true;
}

bool LineupForm::Finish() {
  // A screen that is closed in the frame of its push has loaded nothing.
  if (resLineupLayout_) std::exchange(resLineupLayout_, nullptr)->Dispose();
  MyLineup::GetInstance().UnloadImage();
  return true;
}

int LineupForm::GetTouchValue(int type, int index) {
  // Touch reads and writes the same select_ as the keys; other kinds of value belong to the base
  // class.
  return GameView::KindOf(type) == GameView::VALUE_SELECT ? select_
                                                          : MyFormBase::GetTouchValue(type, index);
}

void LineupForm::SetTouchValue(int type, int value) {
  if (GameView::KindOf(type) != GameView::VALUE_SELECT)
    return MyFormBase::SetTouchValue(type, value);
  select_ = value;
}

void LineupForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  // The title's name and buttons would show through between the band and the return panel.
  Lib::FillAlphaForced(g, Graphics::BLACK, 0, 0, view_->GetGameWidth(), view_->GetGameHeight(),
                       VEIL_ALPHA);
  Font::PushLocalizeSetting(false);
  // Pops the setting on every way out of Draw, so that pushes and pops stay paired.
  ScopeExit restoreFonts([] { Font::PopLocalizeSetting(); });

  const SpriteRecord band = *resLineupLayout_->seb[RESLINEUPLAY_SEB_BG]->GetSprite(0, 0);
  // The band sits 15 units above the middle, which leaves more room below for the return panel: in
  // a view 240 high, a band of 80 starts at 65.
  const Point corner{view_->GetColumnX(), (view_->GetGameHeight() - band.h - 30) / 2};
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(OrvoText::LT("推荐游戏情报"), corner.x + 120, corner.y - 31,
                   OpaqueColor(20, 20, 255), ANCHOR_CENTER);
  // Stretched to the view's full width, while its height stays as it is.
  g.DrawScaledImage(resLineupLayout_->img[band.texId], 0, corner.y, view_->GetGameWidth(), band.h,
                    band.u, band.v, band.w, band.h);

  // The entry comes first because it may set push_, and the return panel then appears in the same
  // frame.
  if (!linups_.empty()) DrawEntry(g, corner, *linups_[0]);
  if (push_) DrawReturnPanel(g, corner);
}

// Two lines are uncovered in two steps, any other number in three.
TextLayout& LineupForm::LayOutExplanation(const LineupData& entry) {
  // Laid out once and kept in lay_ for later frames; clip_ is computed along with it and depends
  // on its height.
  TextLayout& text = lay_.emplace();
  text.SetSize(160, 58);
  text.SetAnchor(ANCHOR_CENTER | ANCHOR_MIDDLE);
  text.SetColor(OpaqueColor(255, 255, 254));
  text.SetLineSpace(8);
  text.SetText(entry.GetExplain());
  text.Flush();

  const bool twoLines = text.GetHeight() >= 37 && text.GetHeight() <= 46;
  // These are total heights, not increments. The last one is the full 58 of the layout, so the
  // final step uncovers everything.
  clip_ = twoLines ? Array<int>{29, 58} : Array<int>{19, 38, 58};
  return text;
}

void LineupForm::DrawEntry(Graphics& g, Point corner, const LineupData& entry) {
  // An entry without a banner loses only the picture and the mark; the explanation is still shown.
  if (const Shared<Image>& banner = entry.GetImage()) {
    g.DrawImage(banner, corner.x + 5, corner.y + 9);
    // Visible for frames 0 to 9, hidden for 10 to 19, and so on.
    if (frame_ / STEP_FRAMES % 2 == 0) {
      const Point mark{corner.x + banner->GetWidth() / 2 + 8, corner.y + banner->GetHeight() + 19};
      resLineupLayout_->DrawSeb(g, mark.x, mark.y, RESLINEUPLAY_SEB_DL);
    }
  }
  // Drawn before the explanation, so that the highlight lies beneath the text.
  if (push_ && select_ != ReturnCommand()) {
    FillRect(g, {corner.x + 73, corner.y + 8, 160, 61}, OpaqueColor(255, 187, 76));
  }

  TextLayout& explanation = lay_ ? *lay_ : LayOutExplanation(entry);
  if (frame_ < STEP_FRAMES) return;

  // Frame 10 gives step 0 and frame 20 step 1. With three heights, step 3 at frame 40 is out of
  // range and ends the reveal; with two, it ends at frame 30.
  const int step = frame_ / STEP_FRAMES - 1;
  push_ = push_ || !clip_.HasIndex(step);
  {
    // The step goes on growing after the reveal, so it is capped at the last height.
    const ClipScope uncovered(g, 0, corner.y + 10, view_->GetGameWidth(),
                              clip_[std::min(step, clip_.Length() - 1)]);
    explanation.Draw(g, corner.x + 73, corner.y + 10);
  }
  if (push_) {
    // The bare select value carries index 0, the entry shown.
    GameView::AddTouch(g, GameView::ID_DLGCMD, 0, corner.y, view_->GetGameWidth(), 77,
                       GameView::VALUE_SELECT);
  }
}

void LineupForm::DrawReturnPanel(Graphics& g, Point corner) {
  FillRect(g, {corner.x + 49, corner.y + 109, 148, 37}, OpaqueColor(79, 79, 79));
  FillRect(g, {corner.x + 50, corner.y + 110, 146, 1}, OpaqueColor(217, 237, 255));
  FillRect(g, {corner.x + 50, corner.y + 111, 146, 34}, OpaqueColor(108, 167, 255));

  g.SetColor(Graphics::WHITE);
  const Rect area =
      DrawCommand(g, OrvoText::LT("返回标题画面"), corner + Point{120, 123},
                  {.anchor = ANCHOR_CENTER, .active = select_ == ReturnCommand(), .margin = 5});
  // Based on the rectangle the command really took, then widened by margins. The value carries the
  // return command's number into select_.
  GameView::AddTouch(g, GameView::ID_DLGCMD, area.x, area.y, area.width, area.height,
                     GameView::VALUE_SELECT | ReturnCommand(),
                     TouchOption::Create(TouchOption::FLAG_TOUCH_F_RECT).Margin(50, 50, 10, 20));
}

}  // namespace game
