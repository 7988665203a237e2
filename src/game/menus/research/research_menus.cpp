/*
 * Input helpers for research windows: one offers the processing key, the other times an unrolling
 * announcement.
 */
#include "game/menus/research/research_menus.h"

#include "game/ids/sound_ids.h"
#include "game/menus/kit/menu_keys.h"
#include "game/menus/main_menu/new_marks.h"

namespace game {

bool ProcessingPressed(SubForm& menu) {
  const bool offered = NewMarks::CheckFindItem(SubForm::TYPE_HARVEST_PROCESS);
  menu.SetSoftLabel(offered ? SOFT_KAKOU : SOFT_NONE, SOFT_MODORU);
  return offered && AppData::IsPushSoftLabel(SOFT_KAKOU);
}

bool IsAnnouncementRead(SubForm& menu) {
  constexpr int UNROLL_FRAMES = 20;
  if (menu.frame_++ == 0) App().PlaySe(SE_FANFARE);
  if (menu.frame_ > UNROLL_FRAMES) return BackPressed(Keys::KEY_SELECT);

  // The next update counts to 21 and reads the closing press, so one press cannot do both.
  if (SelectPressed()) menu.frame_ = UNROLL_FRAMES;
  return false;
}

}  // namespace game
