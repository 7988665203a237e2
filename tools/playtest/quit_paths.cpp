#include "playtest/quit_paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/scope_exit.h"
#include "engine/system/quit_signals.h"
#include "engine/window/main_loop.h"
#include "framework/app/dialog.h"
#include "framework/base/text/string_util.h"
#include "framework/io/property.h"
#include "framework/io/record_store.h"
#include "game/core/app_data.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/story/event_data.h"
#include "game/data/tournaments/race_tables.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/event_ids.h"
#include "game/menus/sub_form.h"
#include "game/race/menus/race_menus.h"
#include "game/race/race_form.h"
#include "game/race/racer.h"
#include "game/screens/map/game_form.h"
#include "game/screens/startup/main_app.h"
#include "game/state/player.h"
#include "game/ui/form_manager.h"
#include "support/temp_folder.h"
#include "support/test_window.h"

namespace playtest {
namespace {

using namespace game;
using support::GameDriver;
using support::GameError;

constexpr int64_t SECONDS_PER_MONTH = 86400;
constexpr int64_t MONTHS_PER_YEAR = 12;
// Updates of the map: some play before the save by hand, and an hour or two of it after.
constexpr int PLAY_BEFORE = 60;
constexpr int PLAY_AFTER = 400;
constexpr int PHOTO_PATIENCE = 200;
constexpr int RACE_PRESSES = 300;
constexpr int CEREMONY_PRESSES = 1500;
// Steps for the map to take back its view after photo mode, and for the racers to get going.
constexpr int PHOTO_SETTLE_STEPS = 12;
constexpr int RACE_RUN_STEPS = 30;
constexpr int FRAMES_PER_SECOND = 20;
// Longer than a closed window gives the game to leave.
constexpr int PAST_THE_TIME_LIMIT = 15 * FRAMES_PER_SECOND;
constexpr int QUESTION_PATIENCE = 100;
constexpr int SETTLE_FRAMES = 3;
// Frames from a quit signal or the window's loss to the end, when the save fails: the save itself
// takes a few.
constexpr int UNASKED_PATIENCE = FRAMES_PER_SECOND;

constexpr std::string_view MANUAL = "manual";
constexpr std::string_view STORED = "stored";  // which writing of the manual save is stored
// Which writing of the automatic save is stored: the one that photo mode made, and the last one.
constexpr std::string_view PHOTO_SAVE = "photo-save";
constexpr std::string_view STORED_AUTOMATIC = "stored-automatic";
constexpr std::string_view AUTOMATIC = "automatic";
constexpr std::string_view LEAVING = "leaving";
constexpr std::string_view NONE = "none";
constexpr std::string_view KEPT = "kept";
constexpr std::string_view ENTERED = "entered";  // the first tournament this month, by the autosave
constexpr std::string_view OWED = "owed";        // the money that the automatic save must hold
constexpr std::string_view MONEY = "money";      // that it holds
constexpr std::string_view QUALITY = "quality";  // the player's picture quality, and the save's
constexpr std::string_view UNSAVED = "unsaved";  // the game was left without its save
constexpr std::string_view LEFT_UNSAVED = "left unsaved";
constexpr std::string_view NO_ROOM_QUESTION = "保存失败。磁盘已满。<br>不保存就结束游戏吗？";

int64_t Moment(const orvo::Property& save) {
  const orvo::Array<int>& clock = save.ints;
  return (clock[SAVEI_YEAR] * MONTHS_PER_YEAR + clock[SAVEI_MONTH] - 1) * SECONDS_PER_MONTH +
         clock[SAVEI_SEC];
}

void Say(std::string_view word, const std::string& value) {
  fmt::print("{} {}\n", word, value);
  std::fflush(stdout);
}

// The row of a record of the first slot in the data folder's saves. Every write of a save replaces
// the row with a new one, whose number is higher than any before it, so the number changes even
// when the same bytes are written again.
std::string StoredSave(const std::string& dataFolder, int record) {
  sqlite3* database = nullptr;
  const engine::ScopeExit closeDatabase([&] { sqlite3_close(database); });
  const std::string path = dataFolder + "/saves.sqlite";
  if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    throw GameError(fmt::format("cannot read the saves: {}", sqlite3_errmsg(database)));
  }
  sqlite3_stmt* query = nullptr;
  const engine::ScopeExit finishQuery([&] { sqlite3_finalize(query); });
  const std::string key = orvo::RecordStore::GetFileName(RS_SYSTEM, record);
  if (sqlite3_prepare_v2(database, "SELECT rowid FROM preferences WHERE key = ?", -1, &query,
                         nullptr) != SQLITE_OK ||
      sqlite3_bind_text(query, 1, key.c_str(), -1, SQLITE_TRANSIENT) != SQLITE_OK) {
    throw GameError(fmt::format("cannot read the saves: {}", sqlite3_errmsg(database)));
  }
  const int step = sqlite3_step(query);
  if (step == SQLITE_DONE) return std::string(NONE);
  if (step != SQLITE_ROW) {
    throw GameError(fmt::format("cannot read the saves: {}", sqlite3_errmsg(database)));
  }
  return std::to_string(sqlite3_column_int64(query, 0));
}

// Tells the moment saved: while the window is open, the resort stands still.
int64_t SaveByHand(GameDriver& driver) {
  const auto window = MakeShared<SubForm>(SubForm::TYPE_SAVE);
  driver.Open(window);
  if (window->text_ != "游戏保存完成") throw GameError("the save by hand said " + window->text_);
  const int64_t saved = Moment(*App().save_);
  driver.CloseWindows();
  return saved;
}

// The photo button saves automatically and starts photo mode. That save must not pass for the one
// made on leaving, which the clock, standing still in photo mode, cannot tell apart.
void StartPhotoMode(GameDriver& driver) {
  driver.OpenSystemTab();
  driver.Press(Keys::KEYID_9);
  if (driver.Map().state_ != GameForm::STATE_CAPTURE) {
    throw GameError("the photo button did nothing");
  }
  Say(PHOTO_SAVE, StoredSave(driver.DataFolder(), RSSYS_AUTO1));
}

// After the shot the player goes back to the map, declining whatever is offered.
void TakePhotoAndGoBack(GameDriver& driver) {
  StartPhotoMode(driver);
  GameForm& map = driver.Map();

  driver.Press(Keys::KEYID_SELECT);
  driver.StepUntil(
      "the end of photo mode", [&] { return map.state_ != GameForm::STATE_CAPTURE; },
      PHOTO_PATIENCE);
  driver.Step(PHOTO_SETTLE_STEPS);
  driver.CloseWindows();
}

void QuitWithEscape(GameDriver& driver) {
  driver.QuitWithEscape();
}

void CloseWindow(GameDriver& /*driver*/) {
  support::CloseTestWindow();
}

template <int SIGNAL>
void SendSignal(GameDriver& /*driver*/) {
  std::raise(SIGNAL);
}

// With the disk full from here on, until the player makes room.
void FillDisk(GameDriver& driver) {
  driver.Device().failWrites = true;
}

// Waits for the question that a failed save asks, which must say why and offer No first.
void ExpectQuestion(GameDriver& driver) {
  driver.CollectErrors([&] {
    driver.StepUntil(
        "the question", [&] { return driver.IsMenu(SubForm::TYPE_DIALOG); }, QUESTION_PATIENCE);
  });
  driver.Step(SETTLE_FRAMES);  // a new window ignores the keys for its first updates
  const SubForm& question = *SubForm::Top();
  if (question.text_ != NO_ROOM_QUESTION) throw GameError("a failed save said " + question.text_);
  if (question.selectButtons_[question.select_] != "否") {
    throw GameError("the question offers " + question.selectButtons_[question.select_] + " first");
  }
}

// No, then some seconds more, past the time limit of a closed window, with room made meanwhile.
void SayNoAndPlayOn(GameDriver& driver) {
  driver.Press(Keys::KEYID_SELECT);
  driver.Device().failWrites = false;
  driver.Step(PAST_THE_TIME_LIMIT);
  if (driver.HasQuit()) throw GameError("the game ended though the player said no");
  driver.CloseWindows();
  if (!driver.IsOnMap()) throw GameError("no was not back in play but on " + driver.Describe());
}

// Each time it asks, the player says no, makes room and leaves again in the same way; the save
// then works.
template <void (*LEAVE)(GameDriver&)>
void LeaveWithoutRoomThenWithRoom(GameDriver& driver) {
  FillDisk(driver);
  LEAVE(driver);
  ExpectQuestion(driver);
  SayNoAndPlayOn(driver);
  LEAVE(driver);
}

// The player makes room while it asks, and closes the window again.
void CloseTwiceWithoutRoom(GameDriver& driver) {
  FillDisk(driver);
  CloseWindow(driver);
  ExpectQuestion(driver);
  driver.Device().failWrites = false;
  CloseWindow(driver);
}

void QuitWithoutRoomAndSayYes(GameDriver& driver) {
  FillDisk(driver);
  driver.QuitFromSystemMenu();
  ExpectQuestion(driver);
  driver.Press(Keys::KEYID_LEFT);
  driver.Press(Keys::KEYID_SELECT);
}

void LoseWindow(GameDriver& /*driver*/) {
  support::LoseTestWindow();
}

void LoseDisplay(GameDriver& /*driver*/) {
  support::LoseTestDisplay();
}

// Nobody answers, and nothing may wait for an answer: the game ends at once.
template <void (*END)(GameDriver&)>
void EndWithoutRoom(GameDriver& driver) {
  FillDisk(driver);
  const int shown = driver.Device().dialogs.Length();
  END(driver);
  driver.CollectErrors([&] {
    driver.StepUntil(
        "the end of the game",
        [&] {
          if (driver.IsMenu(SubForm::TYPE_DIALOG)) {
            throw GameError("nobody can answer, yet it waits on " + SubForm::Top()->text_);
          }
          return driver.HasQuit();
        },
        UNASKED_PATIENCE);
  });
  if (driver.Device().dialogs.Length() != shown)
    throw GameError("nobody can answer, yet a box showed");
}

// As the entry sheet's start button does, with every entrant and all gear at hand; the racers
// have set off when it returns. A trained entrant wins.
Shared<RaceForm> StartRace(GameDriver& driver, bool trained = false) {
  for (const auto& kind : App().customerList_) kind->SetFound();
  for (const auto& gear : App().skiList_) {
    if (gear) gear->SetFound();
  }
  RallyData& rally = *App().rallyDataList_[0];
  const Array<Ptr<Customer>> entrants = rally.GetEntrant(false);
  if (entrants.empty()) throw GameError("nobody can enter the first tournament");
  Customer& kind = *entrants.front();
  if (trained) {
    kind.interest_ = kind.maxInterest_;
    for (LvupObject& level : kind.lvo_) level.lv_ = level.GetLvMax();
  }
  EquipCheck(rally, kind);

  rally.entrantWait_ = 0;
  auto race = MakeShared<RaceForm>(rally.id_, kind);
  FormManager::GetInstance().ChangeCurrentForm(race);
  // Through the first race's talk and the count-down.
  for (int press = 0; race->processStep_ != RaceForm::STEP_PLAY; press++) {
    if (press == RACE_PRESSES) throw GameError("the race never started: " + driver.Describe());
    driver.Press(Keys::KEYID_SELECT);
  }
  driver.Step(RACE_RUN_STEPS);
  return race;
}

void CloseWindowDuringRace(GameDriver& driver) {
  StartRace(driver);
  CloseWindow(driver);
}

void LoseDisplayDuringRace(GameDriver& driver) {
  StartRace(driver);
  LoseDisplay(driver);
}

void QuitWithEscapeDuringRace(GameDriver& driver) {
  StartRace(driver);
  driver.QuitWithEscape();
}

// Wins, and closes the window while the podium is shown, before its prize is handed over.
void CloseWindowAtCeremony(GameDriver& driver) {
  const Shared<RaceForm> race = StartRace(driver, true);
  for (int press = 0; !driver.IsMenu(SubForm::TYPE_RALLY_CEREMONY); press++) {
    if (press == CEREMONY_PRESSES) throw GameError("no ceremony: " + driver.Describe());
    driver.Press(Keys::KEYID_SELECT);
  }
  if (!SubForm::Top()->racer_.front()->IsPlayer()) throw GameError("the winner is not the player");
  Say(OWED, std::to_string(Resort().GetMoney() + race->rally_.GetResultPrize(0)));
  CloseWindow(driver);
}

void PhotoThenQuit(GameDriver& driver) {
  TakePhotoAndGoBack(driver);
  driver.QuitFromSystemMenu();
}

// Photo mode shows the resort at its best; a player who plays at a lower quality keeps it.
void CloseWindowInPhotoMode(GameDriver& driver) {
  App().save_->ints[SAVEI_QUALITY] = QUALITY_LOW;
  Say(QUALITY, std::to_string(QUALITY_LOW));
  StartPhotoMode(driver);
  CloseWindow(driver);
}

struct Way {
  const char* name;
  void (*leave)(GameDriver& driver);
  bool races = false;    // a race is in progress as the game is left
  bool unsaved = false;  // it ends without the save, which fails, as the player or the system asks
  std::optional<int> signal;  // that the process is sent, and that must be named when it fails
  bool lost = false;          // the window is destroyed, which must be named when it fails
  bool displayLost = false;   // the X server ends, which must be named, and the game fails
};

constexpr std::array WAYS{
    Way{"escape", QuitWithEscape},
    Way{"system-menu", [](GameDriver& driver) { driver.QuitFromSystemMenu(); }},
    Way{"close-window", CloseWindow},
    Way{"sigterm", SendSignal<SIGTERM>},
    Way{"sigint", SendSignal<SIGINT>},
    Way{"sighup", SendSignal<SIGHUP>},
    Way{"photo-then-quit", PhotoThenQuit},
    Way{"photo-close", CloseWindowInPhotoMode},
    Way{"race-close", CloseWindowDuringRace, true},
    Way{"race-escape", QuitWithEscapeDuringRace, true},
    Way{"ceremony-close", CloseWindowAtCeremony, true},
    Way{"escape-full-disk-no", LeaveWithoutRoomThenWithRoom<QuitWithEscape>},
    Way{"close-full-disk-no", LeaveWithoutRoomThenWithRoom<CloseWindow>},
    Way{"close-full-disk-twice", CloseTwiceWithoutRoom},
    Way{"system-menu-full-disk-yes", QuitWithoutRoomAndSayYes, false, true},
    Way{"sigterm-full-disk", EndWithoutRoom<SendSignal<SIGTERM>>, false, true, SIGTERM},
    Way{"sigint-full-disk", EndWithoutRoom<SendSignal<SIGINT>>, false, true, SIGINT},
    Way{"sighup-full-disk", EndWithoutRoom<SendSignal<SIGHUP>>, false, true, SIGHUP},
    Way{"window-lost", LoseWindow},
    Way{"window-lost-full-disk", EndWithoutRoom<LoseWindow>, false, true, std::nullopt, true},
    Way{"display-lost", LoseDisplay, false, false, std::nullopt, false, true},
    Way{"race-display-lost", LoseDisplayDuringRace, true, false, std::nullopt, false, true},
    Way{"display-lost-full-disk", EndWithoutRoom<LoseDisplay>, false, true, std::nullopt, true,
        true},
};

// What a start printed: the last value after each first word.
using Said = std::map<std::string, std::string>;

struct Run {
  Said said;
  std::string errorOutput;    // its standard error
  int status = 0;             // as waitpid gives it
  std::optional<int> errors;  // of the report with which it ended
};

// Why a start did not end as it should: killed, failing, or with errors in its report. One that
// ended without its save, or without its display, must fail, as the game's own process does, with
// no other error.
std::optional<std::string> Trouble(const Run& run, bool fails = false) {
  if (WIFSIGNALED(run.status)) return fmt::format("died of signal {}", WTERMSIG(run.status));
  if (!run.errors) {
    return fmt::format("ended with status {} and no report", WEXITSTATUS(run.status));
  }
  const int expected = fails ? EXIT_FAILURE : EXIT_SUCCESS;
  if (*run.errors > 0 || WEXITSTATUS(run.status) != expected) {
    return fmt::format("ended with status {} and {} errors", WEXITSTATUS(run.status), *run.errors);
  }
  return std::nullopt;
}

// Whoever sent the signal, destroyed the window or ended the X server must learn that the game
// could not be saved, and why it ended, in words of the game and the system, never in a name from
// the code such as an exception's. An X server's end is told whether the save failed or not, as
// the game fails either way.
std::optional<std::string> UntoldFailure(const Way& way, const Run& leave) {
  static constexpr std::string_view DISPLAY_LOST = "The game's display went away, so it ends.";
  if (way.displayLost && leave.errorOutput.find(DISPLAY_LOST) == std::string::npos) {
    return fmt::format("standard error does not say that the display went away: {}",
                       leave.errorOutput);
  }
  if (!way.signal && !way.lost) return std::nullopt;
  const std::string name = way.signal        ? engine::QuitSignals::NameOf(*way.signal)
                           : way.displayLost ? "display went away"
                                             : "window was destroyed";
  if (leave.errorOutput.find(name) != std::string::npos &&
      leave.errorOutput.find("could not be saved") != std::string::npos &&
      leave.errorOutput.find("Exception") == std::string::npos) {
    return std::nullopt;
  }
  return fmt::format("standard error does not say that the save failed for {}: {}", name,
                     leave.errorOutput);
}

// The closing line of a report holds `"errors": N` last.
std::optional<int> ErrorsReported(const std::string& line) {
  static constexpr std::string_view KEY = "\"errors\": ";
  const size_t key = line.rfind(KEY);
  if (!line.starts_with('{') || key == std::string::npos) return std::nullopt;
  try {
    return std::stoi(line.substr(key + KEY.size()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// What the child writes until it closes its end of the pipe.
std::string ReadToEnd(int from) {
  std::string text;
  char buffer[256];
  for (ssize_t length; (length = read(from, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<size_t>(length));
  }
  return text;
}

// The child's standard error, passed on as if the child had written it here.
std::string PassOnErrors(const std::string& errorFile) {
  std::string text;
  if (std::FILE* file = std::fopen(errorFile.c_str(), "rb")) {
    char buffer[256];
    for (size_t length; (length = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      text.append(buffer, length);
    }
    std::fclose(file);
    std::fputs(text.c_str(), stderr);
  }
  return text;
}

// The last value after each first word of the lines.
Said WordsSaid(const orvo::Array<std::string>& lines) {
  Said said;
  for (const std::string& line : lines) {
    const size_t space = line.find(' ');
    if (space != std::string::npos) said[line.substr(0, space)] = line.substr(space + 1);
  }
  return said;
}

// The errors of the last report among the lines that a start printed.
std::optional<int> LastErrorsReported(const orvo::Array<std::string>& lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (const std::optional<int> errors = ErrorsReported(*line)) return errors;
  }
  return std::nullopt;
}

Run RunChild(const std::string& folder, const std::string& size,
             const std::vector<std::string>& command) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw GameError("no pipe for a start of the game");
  const engine::ScopeExit closeReading([&] { close(pipeEnds[0]); });

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const engine::ScopeExit freeActions([&] { posix_spawn_file_actions_destroy(&actions); });
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const std::string errorFile = folder + "/stderr.txt";
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);

  std::vector<std::string> words{"/proc/self/exe", "--data-dir", folder, "--size", size};
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  const int failure =
      posix_spawn(&child, words[0].c_str(), &actions, nullptr, arguments.data(), environ);
  close(pipeEnds[1]);
  if (failure != 0) throw GameError("cannot start the game again");

  const std::string output = ReadToEnd(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);

  const orvo::Array<std::string> lines = orvo::StringUtil::Split(output, "\n");
  return Run{.said = WordsSaid(lines),
             .errorOutput = PassOnErrors(errorFile),
             .status = status,
             .errors = LastErrorsReported(lines)};
}

std::optional<int64_t> MomentSaid(const Said& said, std::string_view word) {
  const auto found = said.find(std::string(word));
  if (found == said.end() || found->second == NONE) return std::nullopt;
  return std::stoll(found->second);
}

std::string Describe(std::optional<int64_t> moment) {
  return moment ? std::to_string(*moment) : std::string(NONE);
}

std::string WordSaid(const Said& said, std::string_view word) {
  const auto found = said.find(std::string(word));
  return found == said.end() ? std::string(NONE) : found->second;
}

// "kept" when both saves hold what they should after leaving in this way, else what was lost.
std::string Verdict(const Way& way, const Run& leave, const Run& read, int64_t byHand,
                    int64_t leaving) {
  const std::optional<int64_t> manual = MomentSaid(read.said, MANUAL);
  const std::optional<int64_t> automatic = MomentSaid(read.said, AUTOMATIC);
  if (way.unsaved) {
    if (WordSaid(leave.said, UNSAVED) != "1")
      return "wrong: it left without its save, yet did not count that as a failure";
    if (manual != byHand || (automatic && *automatic >= leaving)) {
      return fmt::format("wrong: a failed save left the slot with {} and {}", Describe(manual),
                         Describe(automatic));
    }
    return std::string(LEFT_UNSAVED);
  }
  if (manual != byHand || !automatic || *automatic < leaving) {
    return fmt::format("lost: saved by hand at {}, left at {}; the slot holds {} and {}", byHand,
                       leaving, Describe(manual), Describe(automatic));
  }
  if (WordSaid(read.said, STORED) != WordSaid(leave.said, STORED)) {
    return "lost: the manual save was written again after the save by hand";
  }
  if (const auto photo = leave.said.find(std::string(PHOTO_SAVE));
      photo != leave.said.end() && WordSaid(read.said, STORED_AUTOMATIC) == photo->second) {
    return "lost: the automatic save is still the one that photo mode made, not one made on "
           "leaving";
  }
  // A race left unfinished counts as given up: its entry for the month is spent.
  if (way.races && WordSaid(read.said, ENTERED) != "1") {
    return "lost: the automatic save does not hold the race as entered";
  }
  if (const auto owed = leave.said.find(std::string(OWED)); owed != leave.said.end()) {
    const std::string money = WordSaid(read.said, MONEY);
    if (money != owed->second) {
      return fmt::format("lost: the automatic save holds {} G, not the {} G with the prize", money,
                         owed->second);
    }
  }
  if (const auto quality = leave.said.find(std::string(QUALITY)); quality != leave.said.end()) {
    const std::string saved = WordSaid(read.said, QUALITY);
    if (saved != quality->second) {
      return fmt::format("lost: the automatic save has picture quality {}, not the player's {}",
                         saved, quality->second);
    }
  }
  return std::string(KEPT);
}

}  // namespace

Report QuitPaths(const std::string& size) {
  Report report;
  int lost = 0;
  for (const Way& way : WAYS) {
    try {
      const support::TempFolder folder;
      const Run leave = RunChild(folder.Path(), size, {"quit-leave", "--way", way.name});
      const std::optional<int64_t> byHand = MomentSaid(leave.said, MANUAL);
      const std::optional<int64_t> leaving = MomentSaid(leave.said, LEAVING);
      if (!byHand || !leaving) {
        report.Error(fmt::format("{}: the game never came to leaving", way.name));
        continue;
      }
      // Else an automatic save from before the save by hand would pass for one made on leaving.
      if (*leaving <= *byHand) {
        report.Error(fmt::format("{}: the clock stood at {} from the save by hand to leaving",
                                 way.name, *byHand));
        continue;
      }
      if (WordSaid(leave.said, STORED) == NONE) {
        report.Error(fmt::format("{}: the save by hand was not stored", way.name));
        continue;
      }
      if (const std::optional<std::string> trouble =
              Trouble(leave, way.unsaved || way.displayLost)) {
        report.Error(fmt::format("{}: the start that left {}", way.name, *trouble));
      }
      if (const std::optional<std::string> untold = UntoldFailure(way, leave)) {
        report.Error(fmt::format("{}: {}", way.name, *untold));
      }

      const Run read = RunChild(folder.Path(), size, {"quit-read"});
      if (const std::optional<std::string> trouble = Trouble(read)) {
        report.Error(fmt::format("{}: the start that read the saves {}", way.name, *trouble));
      }
      const std::string verdict = Verdict(way, leave, read, *byHand, *leaving);
      if (verdict != (way.unsaved ? LEFT_UNSAVED : KEPT)) {
        ++lost;
        fmt::print(stderr, "{}: {}\n", way.name, verdict);
      }
      report.Add(way.name, verdict);
    } catch (const std::exception& error) {
      report.Error(fmt::format("{}: {}", way.name, orvo::MessageOf(error)));
    }
  }
  report.Add("paths", static_cast<int64_t>(WAYS.size()));
  report.Add("lost", lost);
  if (lost > 0) report.Fail();
  return report;
}

Report LeaveOnce(GameDriver& driver, const std::string& wayName) {
  Report report;
  const auto way =
      std::ranges::find_if(WAYS, [&](const Way& each) { return each.name == wayName; });
  if (way == WAYS.end()) {
    report.Error("no way out is called " + wayName);
    return report;
  }
  // As the game's own start does.
  engine::QuitSignals::Install();

  try {
    driver.StartNewGame();
    for (const int tutorial : {EV_MENU_OPEN, EV_FIRST_OPEN_BUILD}) {
      App().eventList_[tutorial]->exeNum_++;
    }
    driver.Play(PLAY_BEFORE);
    Say(MANUAL, std::to_string(SaveByHand(driver)));
    Say(STORED, StoredSave(driver.DataFolder(), RSSYS_SAVE1));

    driver.Play(PLAY_AFTER);
    Say(LEAVING, std::to_string(Moment(*App().save_)));
    way->leave(driver);
    driver.StepUntil("the end of the game", [&] { return driver.HasQuit(); });
    // The game ends once its last screen has gone; with screens left, only the window's time
    // limit for a close has ended it.
    if (FormManager::GetInstance().GetFormsNum() > 0) {
      throw GameError("the game did not end by itself, but at the time limit, on " +
                      driver.Describe());
    }
    engine::MainLoop::Stop();
    // As the game's own process, which fails then.
    if (Main::GetInstance().LeftUnsaved()) {
      Say(UNSAVED, "1");
      report.Fail();
    }
    if (engine::MainLoop::DisplayLost()) report.Fail();
  } catch (const std::exception& error) {
    report.Error(orvo::MessageOf(error));
  }
  return report;
}

Report ReadSaves(GameDriver& driver) {
  Report report;
  const orvo::Array<int> listed = App().sysSave_->ints;
  Say(STORED, StoredSave(driver.DataFolder(), RSSYS_SAVE1));
  Say(STORED_AUTOMATIC, StoredSave(driver.DataFolder(), RSSYS_AUTO1));
  const std::pair<std::string_view, int> saves[] = {{MANUAL, SYSSAVEI_SAVE1_DATE},
                                                    {AUTOMATIC, SYSSAVEI_AUTO1_DATE}};
  for (const auto& [word, date] : saves) {
    if (listed[date] == -1) {
      Say(word, std::string(NONE));
      continue;
    }
    // Read as the title does, before the resort has run on.
    try {
      App().LoadGame(0, word == AUTOMATIC);
      Say(word, std::to_string(Moment(*App().save_)));
      if (word == AUTOMATIC) {
        Say(ENTERED, App().rallyDataList_[0]->entrantWait_ == 0 ? "1" : "0");
        Say(MONEY, std::to_string(Resort().GetMoney()));
        Say(QUALITY, std::to_string(App().save_->ints[SAVEI_QUALITY]));
      }
    } catch (const std::exception& error) {
      report.Error(fmt::format("the {} save does not load: {}", word, orvo::MessageOf(error)));
      Say(word, std::string(NONE));
    }
  }
  return report;
}

}  // namespace playtest
