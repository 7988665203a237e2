/*
 * Draws pairs of arrows that bob beside a value or a list, and registers touch areas on them.
 * ArrowBob() turns the form's draw counter into a small offset that pushes the two arrows of a
 * pair apart. The left-right variants share AddLRArrows() and differ in touch id, reported values
 * and options; of these, DrawLRArrow() alone can also draw without touch. DrawLRArrow3() adds a
 * repeat while held, through two flags on the form and a press count kept in GameView.
 */
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/ids/interface/com.h"
#include "game/ui/game_view.h"
#include "game/ui/my_form_base.h"

namespace game {
namespace {

constexpr int LEFT = GameView::KEYID_LEFT;
constexpr int RIGHT = GameView::KEYID_RIGHT;
constexpr int FRAMES_UNTIL_REPEAT = 10;

const Shared<Seb>& ArrowSprite() {
  return App().resCom_->seb[RESCOM_SEB_ARROW];
}

void DrawArrow(Graphics& g, int x, int y, int direction) {
  App().resCom_->DrawSeb(g, x, y, RESCOM_SEB_ARROW, direction);
}

}  // namespace

// Steps through 0, 1, 2 and holds each for 12 counts of draw_: 30 gives 2, 36 gives 0 again.
int MyFormBase::ArrowBob() const {
  return draw_ / 12 % 3;
}

void MyFormBase::AddLRArrows(Graphics& g, int id, Point left, int w, int leftValue, int rightValue,
                             const std::optional<TouchOption>& option) {
  // Both areas carry the same id, so the value alone tells left from right.
  GameView::AddTouch(g, id, left.x - ArrowBob(), left.y, ArrowSprite(), GameView::ARROW_LEFT,
                     leftValue, option);
  GameView::AddTouch(g, id, left.x + w + ArrowBob() - 2, left.y, ArrowSprite(),
                     GameView::ARROW_RIGHT, rightValue, option);
}

void MyFormBase::DrawLRArrow(Graphics& g, int x, int y, int w, bool addTouch) {
  if (addTouch) return AddLRArrows(g, GameView::ID_ARROWPRESS, {x, y}, w, LEFT, RIGHT);

  DrawArrow(g, x - ArrowBob(), y, GameView::ARROW_LEFT);
  DrawArrow(g, x + w + ArrowBob(), y, GameView::ARROW_RIGHT);
}

void MyFormBase::DrawLRArrow2(Graphics& g, int x, int y, int w, bool throwFlag) {
  AddLRArrows(g, GameView::ID_ARROWPRESS_2, {x, y}, w, LEFT, RIGHT,
              TouchOption::Create(throwFlag ? TouchOption::FLAG_THROUGH : 0));
}

void MyFormBase::DrawLRArrow3(Graphics& g, int x, int y, int w) {
  pressArrowLeft_ = false;
  pressArrowRight_ = false;
  // Leaves the press count as it was and draws no arrows, with both flags already cleared.
  if (touchCommandCnacel_) return;

  const bool left = view_->CheckTouch(GameView::ID_ARROWPRESS_3, LEFT);
  const bool right = view_->CheckTouch(GameView::ID_ARROWPRESS_3, RIGHT);
  GameView::arrowPress3Count = left || right ? GameView::arrowPress3Count + 1 : 0;
  // The tenth touched call in a row sets a flag, and so does each later one until a call finds
  // neither arrow touched. If both are touched, left wins.
  if (GameView::arrowPress3Count >= FRAMES_UNTIL_REPEAT) {
    (left ? pressArrowLeft_ : pressArrowRight_) = true;
  }
  AddLRArrows(g, GameView::ID_ARROWPRESS_3, {x, y}, w, LEFT, RIGHT,
              TouchOption::Create(TouchOption::FLAG_THROUGH));
}

void MyFormBase::DrawLRTouchMaxArrow(Graphics& g, int x, int y, int w) {
  AddLRArrows(g, GameView::ID_DLGPAGE, {x, y}, w, LEFT, RIGHT);
}

void MyFormBase::DrawSetValueLRArrow(Graphics& g, int x, int y, int w, int leftValue,
                                     int rightValue) {
  AddLRArrows(g, GameView::ID_ARROWPRESS_2, {x, y}, w, leftValue, rightValue);
}

void MyFormBase::DrawUDArrow(Graphics& g, int x, int y, int h, bool addTouch) {
  if (!addTouch) {
    DrawArrow(g, x, y - ArrowBob(), GameView::ARROW_UP);
    DrawArrow(g, x, y + h + ArrowBob(), GameView::ARROW_DOWN);
    return;
  }

  // Touchable arrows bob faster and further, from 0 to 3 with a change every 5 counts: 17 gives 3.
  const int bob = draw_ % 20 / 5;
  GameView::AddTouch(g, GameView::ID_ARROW_UD_PRESS, x + 2, y - bob, ArrowSprite(),
                     GameView::ARROW_UP, GameView::KEYID_UP);
  GameView::AddTouch(g, GameView::ID_ARROW_UD_PRESS, x + 2, y + h + bob, ArrowSprite(),
                     GameView::ARROW_DOWN, GameView::KEYID_DOWN);
}

}  // namespace game
