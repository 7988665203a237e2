// Invisible windows that keep the player's input from the map while its camera moves.
#include "framework/base/maths/geometry.h"
#include "game/core/app_data.h"
#include "game/menus/story/story_kinds.h"
#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"

namespace game {
namespace {

struct Glide {
  Point target;
  int frames = 0;
};

void KeepMapSharp(SubForm& window) {
  window.backAlpha_ = false;
}

bool ProMoveCamera(SubForm& window) {
  window.formMan_->DrawAllForms();
  const Glide& glide = window.State<Glide>();
  if (++window.frame_ >= glide.frames) return window.Pop();

  // Each step eases from where the cursor is now, so the move slows down sharply.
  GameForm& map = *App().frmGame_;
  const Point cursor = map.GetCursor();
  const int x = Graph::Easing(cursor.x, glide.target.x, glide.frames, window.frame_, 80);
  const int y = Graph::Easing(cursor.y, glide.target.y, glide.frames, window.frame_, 80);
  map.DirectSetCursor(x, y);
  map.SetCursor(x, y, true);
  return true;
}

bool ProGameFormEvent(SubForm& window) {
  return App().frmGame_->Script() || window.Pop();
}

}  // namespace

SubForm::Process MoveCameraWindow() {
  return {KeepMapSharp, ProMoveCamera};
}

SubForm::Process MapScriptWindow() {
  return {KeepMapSharp, ProGameFormEvent};
}

Shared<SubForm> SubForm::CreateMoveCamera(int posX, int posY, int wait) {
  auto window = MakeShared<SubForm>(TYPE_MOVE_CAMERA);
  window->State<Glide>() = {{posX, posY}, wait};
  return window;
}

}  // namespace game
