/*
 * Runs the debug menu as one form with two modes: while viewer_ is null the row list takes the
 * keys and draws itself, otherwise Update and Draw both go to the viewer. Init builds the rows
 * once, and selecting one may fill viewer_, which then gets its first Update in the next frame.
 * The back soft key takes off one layer at a time, first the viewer and then the form.
 */
#include "game/debug/debug_form.h"

#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr Offscreen::Layout LAYER_LAYOUT{60, 60, Image::Format::ARGB32, Image::Filter::Point};
constexpr Rect OK_BUTTON{180, 210, 60, 30};

struct ArrowButton {
  int frame;
  Point position;
  int id;
  int key;
  TouchMargin margin;
};

// Listed from left to right on the screen, which is why the frame numbers are out of order.
constexpr ArrowButton ARROW_BUTTONS[] = {
    {0, {20, 230}, GameView::ID_ARROWPRESS, GameView::KEYID_LEFT, {20, 5, 10, 10}},
    {2, {60, 230}, GameView::ID_ARROW_UD_PRESS, GameView::KEYID_UP, {0, 0, 0, 4}},
    {3, {100, 220}, GameView::ID_ARROW_UD_PRESS, GameView::KEYID_DOWN, {0, 0, 4, 0}},
    {1, {140, 230}, GameView::ID_ARROWPRESS, GameView::KEYID_RIGHT, {5, 20, 10, 10}},
};

}  // namespace

DebugForm::DebugForm() : MyFormBase(FORMID_DEBUG) {}

bool DebugForm::Init() {
  MyFormBase::Init();
  SetSoftLabel(SOFT_NONE, SOFT_MODORU);
  rows_ = MakeRows();
  offScreen_ = Offscreen::CreateOffscreen(
      nullptr, nullptr, [] { return LAYER_LAYOUT; }, 0);
  return true;
}

bool DebugForm::Finish() {
  // The member is emptied before Dispose runs, so a second Finish finds null and does nothing.
  if (offScreen_) std::exchange(offScreen_, nullptr)->Dispose();
  return true;
}

int DebugForm::FindRow(std::string_view label) const {
  const auto row = std::ranges::find(rows_, label, &Row::label);
  return row == rows_.end() ? -1 : int(row - rows_.begin());
}

bool DebugForm::Update() {
  MyFormBase::Update();

  // On a press the exchange clears viewer_ and returns the old one. If there was one, the test
  // fails and the menu runs below in the same frame; if there was none, the form closes.
  if (AppData::IsPushSoftLabel(SOFT_MODORU) && !std::exchange(viewer_, nullptr)) {
    Pop();
    return true;
  }
  viewer_ ? viewer_->Update(*this) : UpdateMenu();
  return true;
}

void DebugForm::UpdateMenu() {
  menu_.ScrollControl(rows_.Length());

  // MakeRows returns a fixed set that is not empty, so there is a row to focus.
  const Row& row = rows_[menu_.focus_];
  if (row.adjust) row.adjust();
  if (row.select && IsSelectPressed()) row.select();
}

void DebugForm::Draw(Graphics& g) {
  // Touch areas are added while drawing, so under another form this one offers none.
  if (!App().IsTopForm(this)) return;

  MyFormBase::Draw(g);
  Lib::SetCenterOrigin(g);
  g.SetColor(Graphics::BLACK);
  g.FillRect(0, 0, DEBUG_PAGE_SIZE, DEBUG_PAGE_SIZE);

  viewer_ ? viewer_->Draw(g) : DrawMenu(g);
  DrawControls(g);
}

void DebugForm::DrawMenu(Graphics& g) const {
  menu_.Draw(g, rows_.Length(), [this](int index) {
    const Row& row = rows_[index];
    return DebugLine{row.label, row.value ? WithArrows(std::to_string(row.value())) : ""};
  });
}

void DebugForm::DrawControls(Graphics& g) {
  for (const ArrowButton& button : ARROW_BUTTONS) {
    TouchOption option;
    option.margin = button.margin;
    GameView::AddTouch(g, button.id, button.position.x, button.position.y,
                       App().resCom_->seb[RESCOM_SEB_ARROW], button.frame, button.key, option);
  }

  const auto [x, y, width, height] = OK_BUTTON;
  g.SetColor(COLOR_COMMAND_BG);
  g.DrawRect(x, y, width, height);
  g.DrawString("确定", OK_BUTTON.Center().x, y + 9, ANCHOR_CENTER);
  GameView::AddTouch(g, GameView::ID_KEYPRESS, x, y, width, height, GameView::KEYID_SELECT);
}

}  // namespace game
