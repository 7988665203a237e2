/*
 * Starts the game behind a splash screen: `Init` prepares the system save and the splash pictures,
 * then hands over to `Run` on a worker thread. There a `BootReader` reads the resources on a
 * second thread while `Load` takes them in the same order and publishes them to the application
 * data. `Run` then starts the online service, plays the splash to its last frame and sets the
 * state that makes `Update` open the title screen. A failure on that path is stored in `failure_`
 * before the state turns to STATE_ERROR, and `Update` reports it. The worker and the UI side meet
 * through the form's state, its counters and calls run on the UI thread.
 */
#include "game/screens/startup/boot_form.h"

#include "engine/system/clock.h"
#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/dialog.h"
#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/jthread.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/settings.h"
#include "framework/base/text/string_ex.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/graphics.h"
#include "framework/io/http.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/locale/translate.h"
#include "framework/media/resource_manager.h"
#include "framework/media/sound.h"
#include "game/ids/interface/load.h"
#include "game/ids/sound_ids.h"
#include "game/menus/sub_form.h"
#include "game/online/orvo_service.h"
#include "game/screens/startup/error_report.h"
#include "game/screens/startup/main_app.h"
#include "game/screens/startup/save_slot.h"
#include "game/screens/startup/sp_form.h"
#include "game/screens/startup/title_form.h"
#include "game/ui/form_manager.h"
#include "game/ui/game_view.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int FRAMES_PER_DOT = 4;
// The full length of the gauge. `Load` counts 22 of these: one per archive, one after the sounds
// and one after the tables.
constexpr int GAUGE_STEPS = 32;
constexpr int START_DELAY_MILLIS = 500;
constexpr int SPLASH_FRAME_MILLIS = 100;
constexpr int SNOW_HEAD_START = 80;
constexpr int HTTP_NOT_A_MEMBER = -1;  // the service's code for "visit the site first"
constexpr const char* LOAD_FAILED = "读取失败。";

struct Archive {
  ResourceRecord record;
  Shared<ResourceManager> AppData::*manager;
};

// The order matters twice: `BootReader` reads in it and `Load` takes in it, both by index, so the
// loader waits for the very part that is being read.
constexpr FixedArray<Archive, 20> ARCHIVES{{
    {RSRES_COM, &AppData::resCom_},           {RSRES_GAME, &AppData::resGame_},
    {RSRES_WINDOW, &AppData::resWindow_},     {RSRES_EFFECT, &AppData::resEffect_},
    {RSRES_CHIP, &AppData::resChip_},         {RSRES_BALLOON, &AppData::resBalloon_},
    {RSRES_WALL, &AppData::resWall_},         {RSRES_WEAR, &AppData::resWear_},
    {RSRES_HEAD, &AppData::resHead_},         {RSRES_SKI, &AppData::resSki_},
    {RSRES_BODY, &AppData::resBody_},         {RSRES_VEHICLE, &AppData::resVehicle_},
    {RSRES_HISYO, &AppData::resHisyo_},       {RSRES_THUMBNAIL, &AppData::resThumbnail_},
    {RSRES_NUDE, &AppData::resNude_},         {RSRES_ANIMAL, &AppData::resAnimal_},
    {RSRES_ENTRANCE, &AppData::resEntrance_}, {RSRES_MINI_MAP, &AppData::resMiniMap_},
    {RSRES_SWIM, &AppData::resSwim_},         {RSRES_SHOP, &AppData::resShop_},
}};

Shared<ResourceManager> ReadArchive(ResourceRecord record) {
  auto manager = MakeShared<ResourceManager>();
  manager->Load(JarInflater::OpenRecord(RS_RESOURCE, record));
  return manager;
}

Shared<ResourceManager> ReadSounds() {
  auto sounds = MakeShared<ResourceManager>();
  if (!Config::DEBUG) sounds->SetRecordNameBits(0);
  sounds->Load(AppData::RSFILENAMESS[RS_RESOURCE][RSRES_SOUND]);

  for (int i = 0; i < sounds->sound.Length(); ++i) {
    // The list may have gaps. The position in it is also the sound's id, so it is compared with
    // the ids in BGM as it stands.
    const Shared<SoundBase>& sound = sounds->sound[i];
    if (!sound) continue;

    const bool music = AppData::BGM.Contains(i);
    sound->SetSoundType(music ? SoundBase::TYPE_MUSIC : SoundBase::TYPE_EFFECT);
    // Music loops except for the race start, which plays once.
    if (music && i != RESSND_BGM_RACE_START) sound->SetLoop(SoundBase::LOOP_FOREVER);
  }
  return sounds;
}

void Dispose(Shared<ResourceManager>& manager) {
  // The field is emptied before the manager is disposed of, so a second call does nothing; null is
  // accepted.
  if (manager) std::exchange(manager, nullptr)->Dispose();
}

}  // namespace

// What the loader needs, read on a worker of its own while the screen keeps its opening pause:
// the archives, the winter's pictures, the sounds and the tables, in that order. The loader takes
// each in its turn and waits only for what is not read yet. Reading stops at the first part that
// fails, and taking that part throws what reading it threw.
//
// The loader sees only what has been published to it: a part once `read_` counts it, and the
// failure once `done_` holds. Each of those is stored after what it publishes, and the loader reads
// it before anything it publishes, so a failure that comes after a part has been counted is never
// read while it is written.
class BootReader {
 public:
  static Shared<BootReader> Start() {
    auto reader = MakeShared<BootReader>();
    // The thread's lambda shares ownership, so the reader lives until `ReadAll` ends even if the
    // loader lets go of it earlier.
    JThread([reader] { reader->ReadAll(); }).Start();
    return reader;
  }

  // `index` counts in ARCHIVES.
  Shared<ResourceManager> TakeArchive(int index) {
    // Taking moves the part out, so `Abandon` later releases only what was left. A part can be
    // taken once; a second call would answer null.
    Await(index);
    return std::exchange(archives_[index], nullptr);
  }
  AppData::SeasonImages TakeSeason() {
    Await(PART_SEASON);
    return std::exchange(season_, {});
  }
  Shared<ResourceManager> TakeSounds() {
    Await(PART_SOUNDS);
    return std::exchange(sounds_, nullptr);
  }
  JarInflater TakeTables() {
    Await(PART_TABLES);
    // Await throws unless the tables were read.
    JarInflater tables = std::move(Deref(tables_));
    // A moved-from value still counts as present in the optional, hence the reset.
    tables_.reset();
    return tables;
  }

  // Stops the reading and releases what was read and not taken.
  void Abandon() {
    // The flag is looked at between parts, so a part being read is finished first. Only after
    // `done_` holds does the reader thread no longer write to these fields, and they can be
    // emptied here.
    stop_ = true;
    engine::Clock::WaitUntil([this] { return done_.load(); });
    for (Shared<ResourceManager>& archive : archives_) Dispose(archive);
    Dispose(season_.outdoor);
    Dispose(season_.clerks);
    Dispose(season_.lifts);
    Dispose(sounds_);
  }

 private:
  // The archives come first, one part each.
  static constexpr int PART_SEASON = ARCHIVES.Length();
  // Part numbers run on from the archives: with 20 of them the season is 20, the sounds 21 and the
  // tables 22. They must follow the order in `ReadAll`, because `read_` is a single count.
  static constexpr int PART_SOUNDS = PART_SEASON + 1;
  static constexpr int PART_TABLES = PART_SOUNDS + 1;

  void ReadAll() {
    // Runs however the reading ends. Without it, a loader waiting for a part that will not come,
    // or `Abandon`, would wait forever.
    const ScopeExit finish([this] {
      done_.store(true, std::memory_order_release);
      engine::Clock::Notify();
    });
    for (int index = 0; index < ARCHIVES.Length(); ++index) {
      Read(index, [&] { archives_[index] = ReadArchive(ARCHIVES[index].record); });
    }
    Read(PART_SEASON, [this] { season_ = AppData::ReadSeason(SEASON_WINTER); });
    Read(PART_SOUNDS, [this] { sounds_ = ReadSounds(); });
    Read(PART_TABLES, [this] { tables_ = JarInflater::OpenRecord(RS_RESOURCE, RSRES_XLS); });
  }

  template <typename Reading>
  void Read(int part, Reading reading) {
    // After a failure or `Abandon` the remaining calls fall through here, and `ReadAll` comes to
    // its end quickly.
    if (stop_) return;
    try {
      reading();
    } catch (const std::exception&) {
      // Published by `done_`, which ReadAll stores once it stops.
      error_ = std::current_exception();
      failed_ = part;
      stop_ = true;
      return;
    }
    // Says that parts 0 to `part` are ready: after part 5 the count is 6. A failed part does not
    // get here, so the count stops at it.
    read_.store(part + 1, std::memory_order_release);
    engine::Clock::Notify();
  }

  void Await(int part) {
    engine::Clock::WaitUntil([this, part] { return read_ > part || done_; });
    // Asked before the failure, so a part that was read is still handed out when a later one has
    // failed.
    if (read_.load(std::memory_order_acquire) > part) return;
    // The order of the test matters: `failed_` may be read only after `done_`. A part other than
    // the failed one, or an abandoned reading, has no error of its own to rethrow.
    if (!done_.load(std::memory_order_acquire) || part != failed_) {
      throw InvalidOperationException("the reading stopped before this part");
    }

    if (part < ARCHIVES.Length()) {
      Log::Error(fmt::format("[ err id :{} ]", static_cast<int>(ARCHIVES[part].record)));
    }
    std::rethrow_exception(error_);
  }

  std::array<Shared<ResourceManager>, ARCHIVES.Length()> archives_;
  AppData::SeasonImages season_;
  Shared<ResourceManager> sounds_;
  std::optional<JarInflater> tables_;
  std::atomic<int> read_ = 0;  // the parts before this one are read
  // Set by `Abandon` from the loader's thread or by a failed `Read` on the reader's own.
  std::atomic<bool> stop_ = false;
  // The reading has ended: everything is read, or it failed or was abandoned.
  std::atomic<bool> done_ = false;
  // The part that failed and why; the loader reads them only once `done_` holds.
  int failed_ = -1;
  std::exception_ptr error_;
};

namespace {

void Publish(Shared<ResourceManager>& field, const Shared<ResourceManager>& loaded) {
  // The lambda refers to the parameters, so this relies on `RunOnUiThread` returning only after it
  // has run. Swapping and disposing in one go there keeps other UI work from finding a disposed
  // manager in the field.
  IApplication::GetCurrentApp()->RunOnUiThread([&] {
    if (const Shared<ResourceManager> old = std::exchange(field, loaded)) old->Dispose();
  });
}

void StartService() {
  const Settings& settings = Settings::Current();
  // Needs the system save, so `Init` calls this after loading or creating it. A save without a
  // service record gives empty bytes.
  const Bytes record = App().sysSave_->bins[SYSSAVEB_ORVO_SERVICE].value_or(Bytes());
  OrvoService::GetInstance().Init(APPLI_VERSION, settings.developmentHost, settings.publicHost,
                                  record, OrvoBase::NETWORK_OPTIONAL);
  Lib::SetHost(Config::DEBUG ? settings.developmentHost : settings.publicHost);
}

void TakeOverScore(const std::string& field, SystemSaveLong local, SystemSaveLong online,
                   SystemSaveString name) {
  Property& save = *App().sysSave_;
  // An empty field counts as 0. The score is overwritten either way, but the name only for a score
  // other than 0.
  const int64_t score = field.empty() ? 0 : JLong::ParseLong(field);
  save.lngs[local] = score;
  save.lngs[online] = score;
  if (score != 0) save.strs[name] = "[以前的分数]";
}

}  // namespace

BootForm::BootForm() : MyFormBase(FORMID_BOOT) {}

bool BootForm::Init() {
  MyFormBase::Init();
  Main::GetInstance().NoteCouldNotStart(false);
  if (!App().LoadSystem()) InitApp();
  StartService();
  canvas_->SetKeyRepeatInterval(10);
  canvas_->SetKeyDoubleInterval(4);

  resLoad_ = MakeShared<ResourceManager>();
  // Loaded before the worker starts, as the splash and the gauge are drawn from it while
  // everything else is still being read.
  resLoad_->Load(JarInflater::RequireAsset("load.dat"));
  dialog_ = nullptr;
  failure_ = {};
  serviceStarted_ = false;
  finished_ = false;
  slideWait_ = 0;
  // The fields above are reset before the thread exists, because `Run` reads and changes them from
  // its start.
  ChangeState(STATE_BOOT);

  // Read here and passed along, since `Finish` releases `resLoad_` and may do so while the worker
  // is running.
  const int splashFrames = resLoad_->seb[RESLOAD_BG]->GetMaxFrame();
  // `alive` keeps the form from being destroyed while the worker uses `this`.
  JThread([this, alive = shared_from_this(), splashFrames] { Run(splashFrames); }).Start();
  return true;
}

// The very first start. Its records are stored together, on the UI thread like every save: with
// only some of them, the next start would find a system record that it cannot read.
void BootForm::InitApp() {
  app_->RunOnUiThread([] {
    RecordStore::CreateRecordStore();
    RecordStore::Transaction transaction;
    const RecordStore store = RecordStore::OpenRecordStore(RS_SYSTEM);
    while (store.GetNumRecords() <= RSSYS_AUTO2) store.AddRecord();
    App().InitSystemSaveData();
    App().SaveSystem();
    transaction.Commit();
  });
}

bool BootForm::Finish() {
  // Set first: it ends the splash loop on the worker and stops it from changing the state
  // afterwards.
  finished_ = true;
  if (resLoad_) std::exchange(resLoad_, nullptr)->Dispose();
  return true;
}

std::string BootForm::ToString() const {
  return fmt::format("BootForm:{}", state_.load());
}

void BootForm::ChangeState(int state) {
  // State and frame change together on the UI thread, so the dots of the loading text begin anew
  // with each state.
  app_->RunOnUiThread([&] {
    SetSoftLabel(SOFT_NONE, SOFT_NONE);
    state_ = state;
    frame_ = 0;
  });
}

// Everything is read during the pause already, and then shown being loaded.
void BootForm::Run(int splashFrames) {
  const Shared<BootReader> reader = BootReader::Start();
  JThread::Sleep(START_DELAY_MILLIS);
  // Both are set before STATE_LOAD, the state in which `Draw` reads them.
  loadMax_ = GAUGE_STEPS;
  loadCnt_ = 0;
  try {
    UpgradeSystemSave();
    ChangeState(STATE_LOAD);
    Load(*reader);
  } catch (const std::exception& error) {
    // `Abandon` waits for the reader and releases what was not taken; what is published already
    // stays. `Fail` has to be called inside the handler, because it picks up the current
    // exception.
    reader->Abandon();
    return Fail(error, LOAD_FAILED);
  }

  try {
    // Comes after loading, so a failure here finds the pictures for the menus in place and the
    // reader with nothing left to release.
    OrvoService::GetInstance().Start();
  } catch (const std::exception& error) {
    return Fail(error, Http::GetErrorText());
  }
  PlaySplashToItsEnd(splashFrames);
}

void BootForm::UpgradeSystemSave() {
  app_->RunOnUiThread([] {
    int& version = App().sysSave_->ints[SYSSAVEI_VER];
    // A save from the same or a newer version is left alone and not written again.
    if (version >= APPLI_VERSION) return;
    version = APPLI_VERSION;
    App().SaveSystem();
  });
}

void BootForm::Load(BootReader& reader) {
  const int64_t begin = JSystem::CurrentTimeMillis();
  const int64_t freeBefore = JRuntime::GetRuntime().FreeMemory();

  for (int index = 0; index < ARCHIVES.Length(); ++index) {
    // Counted before the wait, so the gauge includes the archive being waited for. The sounds and
    // tables below count once they are there.
    ++loadCnt_;
    Publish(App().*ARCHIVES[index].manager, reader.TakeArchive(index));
  }
  App().UseSeason(reader.TakeSeason());
  Publish(App().resSound_, reader.TakeSounds());
  ++loadCnt_;
  JarInflater tables = reader.TakeTables();
  ++loadCnt_;
  App().LoadData(tables);

  if (!Config::DEBUG) return;
  Lib::Log(fmt::format("free={}", (freeBefore - JRuntime::GetRuntime().FreeMemory()) / 1024));
  Lib::Log(fmt::format("load end{}ms", JSystem::CurrentTimeMillis() - begin));
  Lib::Log(fmt::format("loadMax={}", loadCnt_.load()));
}

void BootForm::PlaySplashToItsEnd(int splashFrames) {
  serviceStarted_ = true;
  // With 10 frames this sleeps 9 times, 900 milliseconds, and stops on frame 9, the last. With one
  // frame or none it does not wait. The state stays STATE_LOAD meanwhile, and `serviceStarted_`
  // stills the dots.
  while (!finished_ && slideWait_ + 1 < splashFrames) {
    ++slideWait_;
    JThread::Sleep(SPLASH_FRAME_MILLIS);
  }
  if (!finished_) ChangeState(STATE_FINISH);
}

void BootForm::Fail(const std::exception& error, const std::string& text) {
  Log::Error("boot", error);
  // Filled before the state changes, since `Update` reads it on seeing STATE_ERROR. The HTTP
  // details are copied now, so later requests cannot replace them.
  failure_ = {text, std::current_exception(), Http::GetErrorCode(), Http::GetErrorUrl(),
              Http::GetErrorText()};
  ChangeState(STATE_ERROR);
}

bool BootForm::Update() {
  MyFormBase::Update();
  if (canvas_->CheckKeyPulse(Canvas::KEY_1)) Config::SHOW_DEBUG = !Config::SHOW_DEBUG;
  // Runs from 0 to 15. `Draw` turns 0 to 4 into no dot, 5 to 8 into one, 9 to 12 into two and 13
  // to 15 into three.
  frame_ = (frame_ + 1) % (4 * FRAMES_PER_DOT);

  if (state_ == STATE_FINISH) formMan_->ChangeCurrentForm(App().frmTitle_);
  if (state_ == STATE_ERROR) {
    Main::GetInstance().NoteCouldNotStart(true);
    ReportFailure();
  }
  return true;
}

// Every menu animates sprites from all of these, the message window too.
bool BootForm::CanShowMenus() {
  const AppData& hub = App();
  // `resClerk_` is not in ARCHIVES, so having read the archives alone is not enough for a menu.
  return hub.resCom_ && hub.resGame_ && hub.resWindow_ && hub.resBody_ && hub.resHisyo_ &&
         hub.resClerk_;
}

void BootForm::ReportFailure() {
  // The first pass pushes the dialog; `Update` coming back here with `dialog_` set means that it
  // has been answered, and all forms are removed. Holding the support key at that moment sends the
  // save data along with the error.
  if (dialog_) {
    if (error_report::IsSupportKeyHeld()) {
      App().SendSaveData("ERR[" + error_report::Describe(failure_.error) + "]");
    }
    formMan_->RemoveAllForms();
    return;
  }
  if (!CanShowMenus()) return ReportFailureNatively();

  TellWhy(LT(failure_.text));
  dialog_ = failure_.httpCode == HTTP_NOT_A_MEMBER ? SubForm::MakeNoMymenu(failure_.text)
                                                   : SubForm::MakeDialog(failure_.text);
  Push(dialog_);
}

void BootForm::ReportFailureNatively() {
  const std::string text = LT(failure_.text) + "\n" + LT("错误代码(<0>)", errLine_);
  TellWhy(text);
  // Each way out of this method removes all forms or shows `SpForm`, so the failure is not
  // reported again on the next update.
  if (failure_.httpCode == HTTP_NOT_A_MEMBER) {
    if (error_report::Ask(text)) Canvas::OpenBrowser(Config::URL_SITE);
    formMan_->RemoveAllForms();
    return;
  }
  // Without a used first save slot the player is asked about a report. With one, the report is
  // made only if the support key is held after the message.
  if (!SaveSlot::OfRecord(RSSYS_SAVE1).IsUsed()) return OfferErrorReport(text);

  Dialog::Show(Dialog::TYPE_INFO, "错误", text);
  formMan_->RemoveAllForms();
  if (!error_report::IsSupportKeyHeld()) return;

  error_report::LogCode(errLine_);
  error_report::LogError(failure_.error);
  SpForm::Show(failure_.error, false);
}

void BootForm::TellWhy(const std::string& shown) const {
  // Rethrowing is how the stored pointer becomes an exception that can be passed on; an empty
  // pointer must not be rethrown.
  if (!failure_.error) return;
  try {
    std::rethrow_exception(failure_.error);
  } catch (const std::exception& error) {
    Main::GetInstance().TellCannotStart(shown, error);
  }
}

void BootForm::OfferErrorReport(const std::string& text) {
  const std::string question = LT("要为了解决问题发送情报吗？\n（※个人信息不会发送）");
  if (!error_report::Ask(text + "\n" + question)) {
    formMan_->RemoveAllForms();
    return;
  }

  // The log is gathered only after the player agreed, and before `SpForm` is shown.
  error_report::LogCode(errLine_);
  error_report::LogCountry();
  error_report::LogError(failure_.error);
  App().AddErrorLog("http_utl:" + failure_.httpUrl + "\n");
  App().AddErrorLog("http_err:" + failure_.httpText + "\n");
  SpForm::Show(failure_.error, true);
}

void BootForm::Draw(Graphics& g) {
  MyFormBase::Draw(g);
  if (state_ == STATE_BOOT) return;
  // Other states keep the splash and the snow, with no text; the total of 0 makes `LoadBox` draw
  // an empty gauge instead of dividing by it.
  if (state_ != STATE_LOAD) return LoadBox(g, "", 0, 0, 0);

  const int dots = serviceStarted_ ? 0 : std::max(frame_ - 1, 0) / FRAMES_PER_DOT;
  LoadBox(g, LT("游戏启动中"), dots, loadCnt_, loadMax_);
}

void BootForm::LoadBox(Graphics& g, const std::string& text, int dots, int count, int total) {
  const int width = view_->GetGameWidth();
  const int height = view_->GetGameHeight();
  // An empty list gets 81 updates at once, from 80 down to 0, so that snow already fills the
  // picture when it first shows; otherwise there is one per drawing. The slowest flake falls 405
  // pixels in 81 updates.
  for (int step = snows_.empty() ? SNOW_HEAD_START : 0; step >= 0; --step) SnowUpdate();

  const int splashHeight = resLoad_->seb[RESLOAD_BG]->GetBoundingRect().height;
  const int splashTop = (height - splashHeight) / 2;
  resLoad_->DrawSeb(g, view_->GetColumnX(), splashTop, RESLOAD_BG, slideWait_);
  for (const Snow& snow : snows_) resLoad_->DrawSeb(g, snow.x_, snow.y_, RESLOAD_SNOW, snow.size_);
  // While the form is not active, the gauge and the text are left out.
  if (!Active()) return;

  DrawGauge(g, width / 2, height / 2, total == 0 ? 0 : Lib::GetRatio(count, total));
  g.SetColor(72, 89, 171);
  // Measured without the dots, so the text stands still as they come and go.
  const Point at{(width - g.StringWidth(text)) / 2 + 5, height / 2 - 10};
  g.DrawString(text + std::string(dots, '.'), at.x, at.y, ANCHOR_BOTTOM);
}

void BootForm::DrawGauge(Graphics& g, int x, int y, int ratio) {
  Lib::DrawMater(g, *resLoad_, RESLOAD_LOADING_BAR, x, y, ratio);
}

void BootForm::SnowUpdate() {
  constexpr int COLUMN_WIDTH = 20;
  const int height = view_->GetGameHeight();

  // `snowNext_` is 1 or 2, which gives a new flake every second or third update.
  if (++snowCount_ > snowNext_) {
    snowNext_ = 1 + snowRandom_.NextInt(2);
    snowCount_ = 0;
    const int size = snowRandom_.NextInt(std::max(resLoad_->seb[RESLOAD_SNOW]->GetMaxFrame(), 1));
    // The longer side counts, so the columns span the screen whichever way it is held. The lower
    // bounds of 1 keep the argument of `NextInt` positive.
    const int columns = std::max(view_->GetGameWidth(), height) / COLUMN_WIDTH;
    const int column = snowRandom_.NextInt(std::max(columns, 1));
    // Strays up to 10 pixels either way from its column: column 3 gives 50 to 70.
    snows_.push_back({column * COLUMN_WIDTH + snowRandom_.NextInt(21) - 10, 0, size});
  }

  // Bigger flakes fall faster, 5 pixels at size 0 and 15 at size 2. Sorting by size then draws
  // them over the smaller ones.
  for (Snow& snow : snows_) snow.y_ += snow.size_ * 5 + 5;
  std::erase_if(snows_, [&](const Snow& snow) { return snow.y_ > height; });
  std::ranges::stable_sort(snows_, {}, &Snow::size_);
}

void BootForm::UpdateScoreFromNetwork() {
  const std::string reply = StringUtil::GetString(AppData::CgiGetScore("0,1"));
  // The scores are in the second line, separated by a comma: a second line of "120,3400" gives 120
  // for the high score and 3400 for the money score. Both fields are needed.
  const Array<std::string> scores = StringUtil::Split(StringUtil::Split(reply, "\n")[1], ",");

  IApplication::GetCurrentApp()->RunOnUiThread([&] {
    TakeOverScore(scores[0], SYSSAVEL_HIGHSCORE, SYSSAVEL_NET_HIGHSCORE, SYSSAVES_HIGHSCORE_NAME);
    TakeOverScore(scores[1], SYSSAVEL_MONEY_HIGHSCORE, SYSSAVEL_MONEY_NET_HIGHSCORE,
                  SYSSAVES_MONEY_HIGHSCORE_NAME);
    App().SaveSystem();
  });
}

}  // namespace game
