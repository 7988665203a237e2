/*
 * Plays a game, then hands each reader its sound data once and a number of damaged copies after
 * that, and reports how many copies were refused. The sound data is gathered after the game and
 * before the first reader runs, because the save reader overwrites the very record that its sample
 * came from. One seeded generator serves all the readers in turn, so the damage in a case depends
 * on every case before it.
 */
#include "playtest/fuzz.h"

#include <unistd.h>

#include <random>

#include "framework/formats/compressor.h"
#include "framework/io/record_store.h"
#include "framework/locale/language.h"
#include "framework/media/text_layout.h"
#include "game/core/app_data.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/support/support_container.h"
#include "game/ui/form_manager.h"
#include "playtest/bench.h"

namespace playtest {
namespace {

using namespace game;

constexpr int SECONDS_FOR_A_CASE = 60;
constexpr int LARGEST_GROWTH_MB = 200;
constexpr int MOST_CHANGES = 4;
constexpr int FRAMES_AFTER_LOAD = 30;
constexpr FixedArray<uint8_t, 5> TELLING_BYTES{0x00, 0x01, 0x7f, 0x80, 0xff};

struct Reader {
  const char* name;
  Bytes sound;
  std::function<void(const Bytes&)> read;
};

// Works on its own copy and makes one to four changes. Half of them on average set a telling byte,
// a quarter flip one bit, and the rest cut the data short or copy a byte from elsewhere. A cut at
// 40 keeps bytes 0 to 39; a cut at 0 leaves nothing and ends the loop, since no position could
// then be drawn.
Bytes Damage(Bytes data, std::mt19937_64& random) {
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  for (int left = 1 + below(MOST_CHANGES); left > 0 && !data.empty(); --left) {
    const int at = below(data.Length());
    switch (below(8)) {
      case 0: data.resize(at); break;
      case 1:
      case 2: data[at] ^= 1 << below(8); break;
      case 3: data[at] = data[below(data.Length())]; break;
      default: data[at] = TELLING_BYTES[below(TELLING_BYTES.Length())];
    }
  }
  return data;
}

// The record store gives it a valid checksum. What loads is also run and drawn.
void LoadAndPlay(support::GameDriver& driver, const Bytes& save) {
  driver.GoToTitle();
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SAVE1, save);
  App().LoadGame(0, false);
  FormManager::GetInstance().ChangeCurrentForm(App().frmGame_);
  driver.Skip(FRAMES_AFTER_LOAD);
  driver.Step();
}

void LayOut(const Bytes& markup) {
  TextLayout layout;
  layout.SetSize(120, 60);
  layout.SetText(AsText(markup));
  layout.Flush();
}

Array<Reader> Readers(support::GameDriver& driver) {
  const auto bytesOf = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
  const Bytes markup = bytesOf("<co=60,100,200>雪</co>falls<br><si=14>on 山</si> <0>。");
  // The container reader captures this by copy, since it runs after Readers has returned.
  const auto keepSystem = [] { return SystemDataAnswer::Keep; };
  return {
      {"compressed", Compressor::Compress(markup), Compressor::Expand},
      {"markup", markup, LayOut},
      {"language_pack", bytesOf(Language::MakeLangPackTemplate(false, APPLI_VERSION).data),
       Language::GetLanguagePackInfo},
      {"container", PackAllRecords(), [=](const Bytes& data) { ApplyDownload(data, keepSystem); }},
      {"save", RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SAVE1),
       [&driver](const Bytes& save) { LoadAndPlay(driver, save); }},
  };
}

bool Accepts(const Reader& reader, const Bytes& data) {
  // A signal rather than an exception, so that it also ends a reader that loops forever. The guard
  // below cancels it however the read ends, or it would go off in a later case.
  alarm(SECONDS_FOR_A_CASE);
  ScopeExit disarm([] { alarm(0); });
  try {
    reader.read(data);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

}  // namespace

Report Fuzz(support::GameDriver& driver, const FuzzOptions& options) {
  Report start = Run(driver, options.before);
  if (start.Failed()) return start;

  Report report;
  std::mt19937_64 random(options.before.seed);
  for (const Reader& reader : Readers(driver)) {
    if (!Accepts(reader, reader.sound))
      report.Error(fmt::format("sound {} was refused", reader.name));

    int refused = 0;
    for (int number = 0; number < options.cases; ++number) {
      // Taken before the copy is damaged, so the growth covers both the copy and the read. Growth
      // of exactly 200 MB still passes.
      const int64_t memory = PeakMegabytes();
      refused += !Accepts(reader, Damage(reader.sound, random));
      if (PeakMegabytes() - memory > LARGEST_GROWTH_MB) {
        report.Error(
            fmt::format("{} {} took {} MB", reader.name, number, PeakMegabytes() - memory));
      }
    }
    report.Add(fmt::format("{}_refused", reader.name), refused);
  }

  report.Add("cases", options.cases);
  return report;
}

}  // namespace playtest
