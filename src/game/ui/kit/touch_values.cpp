// The typed values that belong to no one screen: the player's settings.

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/touch/surface_manager_base.h"
#include "framework/base/config.h"
#include "framework/io/property.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound.h"
#include "game/core/app_data.h"
#include "game/ids/sound_ids.h"
#include "game/screens/map/game_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/my_form_base.h"
#include "game/ui/picture_quality.h"
#include "game/ui/volume.h"

namespace game {
namespace {

void RefuseUnknownKind(const char* operation, int kind) {
  // Without Config::PRINT an unknown kind passes silently: GetTouchValue() then gives 0 and
  // SetTouchValue() changes nothing.
  if (!Config::PRINT) return;
  throw ArgumentException(fmt::format("{}() : not found value type ({})", operation, kind));
}

void RedrawEverything() {
  App().frmGame_->ResetOffscreen();
  FormManager::GetInstance().DrawAllForms();
}

// Resolution, saved setting and filter are all updated before the redraw, so that the forms are
// drawn with the new quality.
void SetQuality(int quality) {
  SetResolutionFor(quality);
  App().save_->ints[SAVEI_QUALITY] = quality;
  Canvas::GetInstance().SetLinearFilterEnable(quality == QUALITY_HI);
  RedrawEverything();
}

// False when the level is the one already set.
bool ChangeLevel(SystemSaveInt setting, SoundBase::Type type, int level) {
  // Stores and compares in one step. With 3 stored, a level of 3 stops here, while 5 is stored and
  // goes on to the sound player.
  if (std::exchange(App().sysSave_->ints[setting], level) == level) return false;

  SetSoundLevel(type, level);
  SoundPlayer::GetInstance().ReflectVolumeAndMute();
  return true;
}

void SetOrientation(int orientation) {
  // With this switch on, the request is dropped entirely and not even saved.
  if (Config::ADMOB_ENABLE) return;

  App().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION] = orientation;
  App().sysSave_->ints[SYSSAVEI_OLD_SCREEN_ORIENTATION] = orientation;
  IApplication& app = *IApplication::GetCurrentApp();
  // The automatic mode is passed on as it is. For any other choice the app gets what its own
  // GetOrientation() returns, not the value given here.
  app.SetOrientation(orientation == IApplication::ORIENTATION_AUTO ? orientation
                                                                   : app.GetOrientation());
  RedrawEverything();
  if (const auto surfaces = Canvas::GetInstance().GetSurfaceManager()) {
    surfaces->CheckScreenRotation(true);
  }
}

}  // namespace

// KindOf() reduces type to the kind that is switched on. Quality and game speed are read from
// save_, volumes and orientation from sysSave_.
int MyFormBase::GetTouchValue(int type, int /*index*/) {
  switch (const int kind = TouchIds::KindOf(type)) {
    case TouchIds::VALUE_QUALITY: return App().save_->ints[SAVEI_QUALITY];
    case TouchIds::VALUE_GAMESPEED: return App().save_->ints[SAVEI_GAME_SPEED];
    case TouchIds::VALUE_BGM_VOLUME: return App().sysSave_->ints[SYSSAVEI_BGM_LEVEL];
    case TouchIds::VALUE_SE_VOLUME: return App().sysSave_->ints[SYSSAVEI_SE_LEVEL];
    case TouchIds::VALUE_ORIENTATION: return App().sysSave_->ints[SYSSAVEI_SCREEN_ORIENTATION];
    // These kinds have no stored setting, so they answer 0 instead of being refused as unknown.
    case TouchIds::VALUE_KEY:
    case TouchIds::VALUE_CURRENCY: return 0;
    default: RefuseUnknownKind("getTouchValue", kind); return 0;
  }
}

void MyFormBase::SetTouchValue(int type, int value) {
  switch (const int kind = TouchIds::KindOf(type)) {
    // Nothing is stored for this kind; the value is turned into a key mask and sent as a key
    // click.
    case TouchIds::VALUE_KEY: Canvas::GetInstance().KeyClick(Keys::KeyMask(value)); break;
    case TouchIds::VALUE_QUALITY: SetQuality(value); break;
    case TouchIds::VALUE_GAMESPEED: App().save_->ints[SAVEI_GAME_SPEED] = value; break;
    case TouchIds::VALUE_BGM_VOLUME:
      ChangeLevel(SYSSAVEI_BGM_LEVEL, SoundBase::TYPE_MUSIC, value);
      break;
    case TouchIds::VALUE_SE_VOLUME:
      // Plays a sample at the new level, which is why it follows ChangeLevel(). Setting the same
      // level again stays silent.
      if (ChangeLevel(SYSSAVEI_SE_LEVEL, SoundBase::TYPE_EFFECT, value)) {
        SoundPlayer::GetInstance().Play(App().resSound_->sound[SE_POPUP]);
      }
      break;
    // Ignores the value and just redraws the forms.
    case TouchIds::VALUE_CURRENCY: FormManager::GetInstance().DrawAllForms(); break;
    case TouchIds::VALUE_ORIENTATION: SetOrientation(value); break;
    default: RefuseUnknownKind("setTouchValue", kind);
  }
}

}  // namespace game
