/*
 * Builds and tears down the one hub object that the rest of the game reaches for its screens,
 * saves and platform. Create publishes the pointer and then runs Init, which brings up
 * configuration, storage, surfaces and helpers before the three main screens. The remaining
 * methods are thin queries on the save data and requests to the shared FormManager, which owns the
 * order of the screens.
 */
#include "game/core/app_data.h"

#include "framework/base/config.h"
#include "framework/base/log.h"
#include "framework/base/settings.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/io/asset_reader.h"
#include "framework/io/codecs.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/data/people/balloon_data.h"
#include "game/data/story/event_data.h"
#include "game/ids/flag_ids.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/boot_form.h"
#include "game/screens/startup/title_form.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "game/ui/surface_manager.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr float LOW_DEPTH_SCALING = 1024;

void SetUpStorage() {
  RecordStore::SetResourceFiles(AppData::RSFILENAMESS[RS_RESOURCE]);
  try {
    RecordStore::SetPreferenceMode(true);
    // A false result from Setup means there is no store to open yet, so one is created.
    if (!RecordStore::Setup()) RecordStore::CreateRecordStore();
  } catch (const std::exception& error) {
    // The first read or write will tell the player.
    Log::Info(error);
  }

  // This stands after the catch, so the key is set even when opening the store failed.
  Encrypter::SetEncryptionKey(KeyBytes(Settings::Current().recordKey));
  AssetReader::SetSecurity(true);
}

void PopMenuScreens(const std::function<bool(const SubForm&)>& isChosen) {
  FormManager& forms = FormManager::GetInstance();
  // Going from the top down keeps the lower indices valid while forms are popped. Forms that are
  // not a SubForm give a null cast and stay.
  for (int i = forms.GetFormsNum() - 1; i >= 0; i--) {
    const Shared<SubForm> menu = DynamicCast<SubForm>(forms.GetForm(i));
    if (menu && isChosen(*menu)) forms.Pop(menu);
  }
}

}  // namespace

// Rows are picked by constants such as RS_RESOURCE, so a row must keep its place.
const Array<Array<std::string>> AppData::RSFILENAMESS{
    {"system", "save1", "save2"},
    {"xls",      "com",       "sound",  "event",   "game",     "title",    "window", "effect",
     "lineup",   "chip",      "season", "balloon", "map",      "lift",     "wall",   "wear",
     "head",     "ski",       "body",   "clerk",   "vehicle",  "hisyo",    "race",   "race_parts",
     "ceremony", "thumbnail", "nude",   "animal",  "entrance", "mini_map", "swim",   "shop"},
};

AppData::AppData() : SaveRecorder(false) {}

AppData::~AppData() = default;

// The hub is never destroyed at exit: its pictures and sounds would outlive their devices.
AppData& AppData::Create() {
  // The screens that Init makes ask for the hub in their constructors.
  apdat_ = new AppData;
  apdat_->Init();
  return *apdat_;
}

void AppData::Reset() {
  // What is being destroyed may still ask for the hub.
  delete apdat_;
  apdat_ = nullptr;

  // This state is shared and outlives the hub, so without these resets the next hub would start
  // with values left by the last one.
  ChipModel::ResetShared();
  BalloonData::ResetShared();
  EventData::ResetProgress();
  WallDoor::DOOR_ID = -1;
}

void AppData::Init() {
  platform_ = Config::GetPlatform();
  Config::Init();
  // Storage follows Config::Init, and the screens come last because their constructors already ask
  // for the hub.
  SetUpStorage();
  SurfaceManager::Setup();
  Lib::Setup(*this);
  Offscreen::SetLowDepthScaling(LOW_DEPTH_SCALING);

  frmBoot_ = MakeShared<BootForm>();
  frmTitle_ = MakeShared<TitleForm>();
  frmGame_ = MakeShared<GameForm>();
}

bool AppData::Push(const Shared<FormBase>& form) {
  FormManager& forms = FormManager::GetInstance();
  // The current form is handed over together with the new one, whereas FormAdd passes the new one
  // alone.
  return forms.Push(forms.GetCurrentForm(), form);
}

bool AppData::FormAdd(const Shared<FormBase>& form) {
  return FormManager::GetInstance().Push(form);
}

bool AppData::IsTopForm(const FormBase* form) const {
  return FormManager::GetInstance().GetTopForm().get() == form;
}

bool AppData::RemoveAllMenuForms() {
  PopMenuScreens(&SubForm::IsMenu);
  // The result is true even when nothing was popped, so it does not tell whether a menu was open.
  return true;
}

bool AppData::RemoveAllSubForms() {
  PopMenuScreens([](const SubForm&) { return true; });
  return true;
}

bool AppData::CheckQuality() const {
  return Graphics::CheckAlphaRectEnable() && !IsQualityLow();
}

bool AppData::Quality(int quality) const {
  // Without a save no quality matches, so the answer is false for every value.
  return save_ && save_->ints[SAVEI_QUALITY] == quality;
}

bool AppData::IsViewMode() const {
  // Unlike save_ above, sysSave_ is not tested, so it must be set before the first call.
  return sysSave_->ints[SYSSAVEI_VIEW_MODE] == Lib::YES;
}

bool AppData::IsHardMode() {
  // The player is tested first, so before a game exists the answer is false and the flags are not
  // looked up.
  return App().player_ && Resort().CheckEventFlag(FLAG_HARD);
}

}  // namespace game
