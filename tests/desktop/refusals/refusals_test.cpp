// Every way in which the game can refuse to start, each run as a script would run the game: in a
// process of its own, which must end with a failing status and say first, on standard error, what
// its box says, never a name from the code.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "desktop/run.h"
#include "engine/core/files.h"
#include "engine/system/assets.h"
#include "engine/system/preferences.h"
#include "framework/base/text/string_util.h"
#include "framework/formats/data_sums.h"
#include "framework/formats/scramble.h"
#include "framework/io/jar_inflater.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::StartsWith;

constexpr int SKIPPED = 77;  // the child's status when what the case needs cannot be set up
constexpr auto LONGEST_START = 60s;
constexpr auto LONGEST_END = 30s;

// What the child needs beyond its folder.
enum class Needs {
  Nothing,
  // The folder, or a file in it, belongs to another user and is closed to this one. The superuser
  // may read and write anything, so it plays the game as nobody; anyone else plays it as itself.
  AnotherUser,
  // A small disk of its own, filled up but for `room` bytes, mounted on the folder "disk".
  SmallDisk,
};

struct Refusal {
  const char* name;
  // Prepares the folder, and gives the arguments of the game.
  std::function<std::vector<std::string>(const std::string& folder)> prepare;
  // "{}" stands for the folder.
  std::string firstLine;
  // How the second line starts; empty where the refusal has no words of the system.
  std::string secondLine;
  Needs needs = Needs::Nothing;
  int room = 0;
  // Refused before anything else is tried: within a second, with that line alone.
  bool atOnce = false;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

std::string WithFolder(const std::string& text, const std::string& folder) {
  return orvo::StringUtil::ReplaceEach(text, "{}", folder);
}

// An empty one, as a first start leaves it when it is ended before its first save.
void WriteStore(const std::string& path) {
  engine::PreferenceStore store(path);
}

void CutFile(const std::string& path, std::uintmax_t length) {
  fs::resize_file(path, length);
}

// A folder that holds both stores, with the folder and the files closed to writing, as another
// user's folder is; gives the arguments of a game in `language`.
std::vector<std::string> ReadOnlyFolderWithSaves(const std::string& folder, const char* language) {
  for (const char* file : {"/saves.sqlite", "/settings.sqlite"}) {
    WriteStore(folder + file);
    chmod((folder + file).c_str(), 0444);
  }
  chmod(folder.c_str(), 0555);
  return {"--data-dir", folder, "--language", language};
}

// A copy of the game's Data folder with one of its files cut short, or removed, which the game is
// then started from; gives the arguments of a game in English.
std::vector<std::string> WithDamagedData(const std::string& folder, const char* file,
                                         std::uintmax_t length = 100, bool remove = false) {
  const std::string root = folder + "/package";
  fs::create_directories(root);
  fs::copy(engine::Assets::Root() + "/Data", root + "/Data", fs::copy_options::recursive);
  if (remove) {
    fs::remove(root + "/Data/" + file);
  } else {
    CutFile(root + "/Data/" + file, length);
  }
  engine::Assets::SetRoot(root);
  return {"--data-dir", folder + "/saves", "--language", "en"};
}

// The list of the package's files in a copy of the Data folder made a link to a device that never
// ends, or closed to the player.
enum ChecksumsDamage { LINK_TO_ZERO, CLOSED };

std::vector<std::string> WithChecksums(const std::string& folder, ChecksumsDamage damage) {
  const std::string list = folder + "/package/Data/checksums";
  if (damage == CLOSED) {
    std::vector<std::string> arguments = WithDamagedData(
        folder, "checksums", fs::file_size(engine::Assets::Root() + "/Data/checksums"));
    chmod(list.c_str(), 0);
    return arguments;
  }
  std::vector<std::string> arguments = WithDamagedData(folder, "checksums", 0, true);
  fs::create_symlink("/dev/zero", list);
  return arguments;
}

std::vector<std::string> WithSettingsFile(const std::string& folder, const std::string& file) {
  return {"--data-dir", folder + "/saves", "--settings", file};
}

const Refusal REFUSALS[] = {
    {"NoDisplay",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder, "--size", "320x240"};
     },
     "vantorra: cannot open a display"},
    {"NoHomeFolder", [](const std::string&) { return std::vector<std::string>{}; },
     "Vantorra cannot start. It has no home folder to keep the saves in: HOME is not set. Name a "
     "folder with --data-dir.",
     "vantorra: HOME is not set"},
    {"BadSize",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder + "/saves", "--size", "10x10"};
     },
     "vantorra: --size: expected WIDTHxHEIGHT, each from 240 to 8192, not \"10x10\""},
    {"UnknownOption",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder + "/saves", "--fast"};
     },
     "vantorra: The following argument was not expected: --fast (see --help)"},
    {"MissingSettingsFile",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder + "/saves", "--settings",
                                       folder + "/missing.toml"};
     },
     "vantorra: {}/missing.toml: no such file"},
    // What the file says reaches the terminal only as printable text.
    {"SettingWithATerminalEscapeInItsName",
     [](const std::string& folder) {
       engine::files::Write(folder + "/odd.toml",
                            orvo::AsBytes(R"("\u001b[2J\u001b]0;title\u0007\u202e" = 1)"));
       return std::vector<std::string>{"--data-dir", folder + "/saves", "--settings",
                                       folder + "/odd.toml"};
     },
     "vantorra: {}/odd.toml:1: \\x1b[2J\\x1b]0;title\\x07\\u{202e}: no such setting"},
    {"SecondCopy",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder};
     },
     "Vantorra is already running.",
     "vantorra: another Vantorra is already running with the saves in {}"},
    {"DamagedSaves",
     [](const std::string& folder) {
       engine::files::Write(folder + "/saves.sqlite", orvo::AsBytes("no saves here"));
       return std::vector<std::string>{"--data-dir", folder};
     },
     "Vantorra cannot start. Its saves file is damaged: {}/saves.sqlite",
     "vantorra: {}/saves.sqlite: damaged: "},
    {"SavesNotAFile",
     [](const std::string& folder) {
       engine::files::CreateFolder(folder + "/saves.sqlite");
       return std::vector<std::string>{"--data-dir", folder};
     },
     "Vantorra cannot start. Its saves file is not a file: {}/saves.sqlite",
     "vantorra: {}/saves.sqlite: not a file"},
    {"UnreadableSaves",
     [](const std::string& folder) {
       WriteStore(folder + "/saves.sqlite");
       chmod((folder + "/saves.sqlite").c_str(), 0);
       chmod(folder.c_str(), 0777);
       return std::vector<std::string>{"--data-dir", folder};
     },
     "Vantorra cannot start. Its saves file cannot be read: {}/saves.sqlite",
     "vantorra: {}/saves.sqlite: unreadable: ", Needs::AnotherUser},
    {"ReadOnlyFolder",
     [](const std::string& folder) { return ReadOnlyFolderWithSaves(folder, "en"); },
     "The game cannot start. It cannot write to its save folder. Make the folder writable, then "
     "start it again.",
     "vantorra: {}/saves.sqlite: attempt to write a readonly database", Needs::AnotherUser},
    {"ReadOnlyFolderInChinese",
     [](const std::string& folder) { return ReadOnlyFolderWithSaves(folder, "zh"); },
     "无法启动 权限：请在同意使用存储设备后重新启动。 ※需要保存游戏。",
     "vantorra: {}/saves.sqlite: attempt to write a readonly database", Needs::AnotherUser},
    {"ReadOnlyEmptyFolder",
     [](const std::string& folder) {
       chmod(folder.c_str(), 0555);
       return std::vector<std::string>{"--data-dir", folder};
     },
     "Vantorra cannot start. It cannot write to its save folder: {}. Make the folder writable, "
     "then start it again.",
     "vantorra: {}/saves.sqlite: ", Needs::AnotherUser},
    {"FullDiskAtTheFirstStart",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder + "/disk/vantorra"};
     },
     "Vantorra cannot start. The disk of its save folder is full: {}/disk/vantorra. Free some "
     "space, then start it again.",
     "vantorra: {}/disk/vantorra/saves.sqlite: database or disk is full", Needs::SmallDisk, 0},
    // Room for the two files, but not for the first save in them.
    {"DiskFullAtTheFirstSave",
     [](const std::string& folder) {
       return std::vector<std::string>{"--data-dir", folder + "/disk/vantorra"};
     },
     "An error has occurred. The game cannot start. The disk is full. Free some space, then start "
     "it again.",
     "vantorra: {}/disk/vantorra/saves.sqlite: database or disk is full", Needs::SmallDisk,
     32 * 1024},
    // Looked for beside the executable, then where it is installed.
    {"MissingData",
     [](const std::string& folder) {
       engine::Assets::LookIn(engine::Assets::PlacesBeside(folder + "/bin"));
       return std::vector<std::string>{"--data-dir", folder + "/saves"};
     },
     "vantorra: the game's Data folder is missing: looked in {}/bin/Data and "
     "{}/share/vantorra/Data"},
    {"DamagedData", [](const std::string& folder) { return WithDamagedData(folder, "com.dat"); },
     "Loading failed. Error code (0)", "vantorra: "},
    // The tables are read before the boot, together with the game's texts.
    {"DamagedTables", [](const std::string& folder) { return WithDamagedData(folder, "xls.dat"); },
     "An error has occurred.", "vantorra: "},
    // Without the list of what the package holds, no file of it can be trusted.
    {"MissingChecksums",
     [](const std::string& folder) { return WithDamagedData(folder, "checksums", 0, true); },
     "vantorra: {}/package/Data/checksums: missing, so the game's files cannot be checked"},
    {"DamagedChecksums",
     [](const std::string& folder) { return WithDamagedData(folder, "checksums", 100); },
     "vantorra: {}/package/Data/checksums: damaged, so the game's files cannot be checked"},
    // A Data folder that is there is never said to be missing.
    {"EmptyData",
     [](const std::string& folder) {
       std::vector<std::string> arguments = WithDamagedData(folder, "checksums", 0, true);
       fs::remove_all(folder + "/package/Data");
       fs::create_directory(folder + "/package/Data");
       return arguments;
     },
     "vantorra: the game's Data folder is empty: {}/package/Data"},
    // Each file that the game reads and finds gone is named, in the order that it reads them: the
    // window's icon first, then the frames of its balloons.
    {"DataWithOnlyChecksums",
     [](const std::string& folder) {
       std::vector<std::string> arguments = WithDamagedData(folder, "xls.dat", 0, true);
       for (const fs::directory_entry& entry : fs::directory_iterator(folder + "/package/Data")) {
         if (entry.path().filename() != "checksums") fs::remove_all(entry.path());
       }
       return arguments;
     },
     "vantorra: {}/package/Data/icon.png: missing; the game goes on without its window's icon",
     "vantorra: {}/package/Data/orvolib.dat: missing; the game goes on without the frames of its "
     "balloons, its language button and its waiting wheel"},
    {"UnreadableData",
     [](const std::string& folder) {
       std::vector<std::string> arguments = WithDamagedData(folder, "checksums", 0, true);
       chmod((folder + "/package/Data").c_str(), 0);
       chmod(folder.c_str(), 0777);
       return arguments;
     },
     "vantorra: the game's Data folder cannot be read: {}/package/Data: Permission denied", "",
     Needs::AnotherUser},
    // What is no file, or cannot be, is neither waited on nor read without end.
    {.name = "ChecksumsALinkToAnEndlessDevice",
     .prepare = [](const std::string& folder) { return WithChecksums(folder, LINK_TO_ZERO); },
     .firstLine = "vantorra: {}/package/Data/checksums: cannot be read: is a device, not a file, "
                  "so the game's files cannot be checked",
     .atOnce = true},
    {.name = "UnreadableChecksums",
     .prepare = [](const std::string& folder) { return WithChecksums(folder, CLOSED); },
     .firstLine =
         "vantorra: {}/package/Data/checksums: cannot be read: Permission denied, so the game's "
         "files cannot be checked",
     .needs = Needs::AnotherUser,
     .atOnce = true},
    {.name = "SettingsFileAnEndlessDevice",
     .prepare = [](const std::string& folder) { return WithSettingsFile(folder, "/dev/zero"); },
     .firstLine = "vantorra: /dev/zero: is a device, not a file",
     .atOnce = true},
    {.name = "SettingsFileAFifo",
     .prepare =
         [](const std::string& folder) {
           mkfifo((folder + "/fifo.toml").c_str(), 0644);
           return WithSettingsFile(folder, folder + "/fifo.toml");
         },
     .firstLine = "vantorra: {}/fifo.toml: is a FIFO, not a file",
     .atOnce = true},
    // Its files are read by name, so one that cannot be listed is used: here its list is read.
    {"DataThatCannotBeListed",
     [](const std::string& folder) {
       std::vector<std::string> arguments = WithDamagedData(folder, "checksums", 100);
       chmod((folder + "/package/Data").c_str(), 0111);
       chmod(folder.c_str(), 0777);
       return arguments;
     },
     "vantorra: {}/package/Data/checksums: damaged, so the game's files cannot be checked", "",
     Needs::AnotherUser},
};

// The same user, as the superuser of a namespace of its own, which may mount disks there.
bool BecomeOwnSuperuser() {
  const uid_t user = geteuid();
  const gid_t group = getegid();
  if (unshare(CLONE_NEWUSER) != 0) return false;
  std::ofstream("/proc/self/setgroups") << "deny";
  std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
  std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
  return geteuid() == 0;
}

// In the child: becomes the other user, or mounts the small disk. Gives why it cannot.
std::optional<std::string> SetUpInChild(const Refusal& refusal, const std::string& folder) {
  if (refusal.needs == Needs::AnotherUser && geteuid() == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return "there is no user nobody to play as";
    if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
      return "cannot become nobody";
    }
    if (access(engine::Assets::Root().c_str(), R_OK | X_OK) != 0) {
      return "nobody cannot read the game's folder";
    }
  }
  if (refusal.needs == Needs::SmallDisk) {
    const std::string disk = folder + "/disk";
    engine::files::CreateFolder(disk);
    // A mount of the child's own, which goes with it. Anyone but the superuser needs a user of
    // its own to mount it, where the system allows that.
    if (geteuid() != 0 && !BecomeOwnSuperuser()) {
      return "cannot mount a small disk: only the superuser may, and no user namespace can be made";
    }
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) ||
        mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0) {
      return "cannot mount a small disk";
    }
    std::ofstream(disk + "/room").write(std::string(refusal.room, 'r').data(), refusal.room);
    std::ofstream fill(disk + "/fill");
    const std::string block(4096, 'f');
    while (fill.write(block.data(), block.size()).flush()) continue;
    fill.close();
    fs::remove(disk + "/room");
  }
  return std::nullopt;
}

// The child's standard error goes to a file beside the folder, and its standard output nowhere.
void RedirectOutput(const std::string& folder) {
  const std::string errors = folder + "/../stderr.txt";
  const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  const int nothing = open("/dev/null", O_WRONLY);
  dup2(errorFile, STDERR_FILENO);
  dup2(nothing, STDOUT_FILENO);
}

// No sound, an offscreen display or none at all, and no home folder where the case asks for that.
void SetEnvironment(const Refusal& refusal, const std::string& folder) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // As another user, the GL driver would complain first that it cannot keep its cache.
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  if (std::string(refusal.name) == "NoDisplay") {
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
      unsetenv(variable);
    }
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);  // without one, a library complains first
  } else {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  if (std::string(refusal.name) == "NoHomeFolder") {
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
  }
}

// Runs the game as the shell starts it, with `arguments`; gives its status.
int RunGame(const std::vector<std::string>& arguments) {
  std::vector<const char*> words{"vantorra"};
  for (const std::string& argument : arguments) words.push_back(argument.c_str());
  words.push_back(nullptr);
  return Run(static_cast<int>(words.size()) - 1, words.data());
}

[[noreturn]] void PlayInChild(const Refusal& refusal, const std::string& folder,
                              const std::vector<std::string>& arguments) {
  RedirectOutput(folder);
  SetEnvironment(refusal, folder);
  if (const std::optional<std::string> cannot = SetUpInChild(refusal, folder)) {
    std::fprintf(stderr, "%s\n", cannot->c_str());
    _exit(SKIPPED);
  }
  const int status = RunGame(arguments);
  std::fflush(stderr);
  _exit(status);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

std::optional<int> EndOf(pid_t child, std::chrono::milliseconds within) {
  for (auto waited = 0ms; waited < within; waited += 20ms) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return status;
    std::this_thread::sleep_for(20ms);
  }
  return std::nullopt;
}

// Waits for the child to say why (a whole line, or what is asked) and end; gives its status, or
// nothing while it still runs.
std::optional<int> EndAfterSaying(pid_t child, const std::string& errors,
                                  std::string_view said = "\n") {
  for (auto waited = 0ms; waited < LONGEST_START; waited += 20ms) {
    if (ReadFile(errors).find(said) != std::string::npos) return EndOf(child, 1s);
    if (const std::optional<int> status = EndOf(child, 20ms)) return status;
  }
  return std::nullopt;
}

// Whatever still waits for the player is told to end, as the player would close its window or box;
// what will not end even then is killed, and gives no status.
std::optional<int> EndOnSignal(pid_t child) {
  kill(child, SIGTERM);
  if (const std::optional<int> status = EndOf(child, LONGEST_END)) return status;
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return std::nullopt;
}

class Refused : public testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override {
    chmod(top.Path().c_str(), 0755);  // for the other user too
    fs::create_directory(folder);
  }
  void TearDown() override {
    // So that the folder can be removed.
    chmod(folder.c_str(), 0755);
    chmod((folder + "/package/Data").c_str(), 0755);
  }

  support::TempFolder top;
  const std::string folder = top.Path() + "/game";
};

TEST_P(Refused, EndsWithAFailingStatusAndSaysWhyInTheWordsOfItsBox) {
  const Refusal& refusal = GetParam();
  // The first copy holds the folder for as long as the second tries.
  const std::optional<engine::files::Lock> first =
      std::string(refusal.name) == "SecondCopy" ? engine::files::Lock::Take(folder) : std::nullopt;
  const std::vector<std::string> arguments = refusal.prepare(folder);

  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) PlayInChild(refusal, folder, arguments);
  engine::Assets::SetRoot(engine::files::ExecutableFolder());

  // Whatever waits for the player after it has said why ends on a signal, as the box does.
  const std::string errors = top.Path() + "/stderr.txt";
  std::optional<int> status = EndAfterSaying(child, errors);
  if (!status) status = EndOnSignal(child);
  if (!status) {
    FAIL() << "the game did not end after a quit signal; it printed:\n" << ReadFile(errors);
  }

  if (WIFEXITED(*status) && WEXITSTATUS(*status) == SKIPPED) {
    GTEST_SKIP() << ReadFile(errors);
  }
  const std::string printed = ReadFile(errors);
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "; printed:\n"
                                  << printed;
  EXPECT_EQ(WEXITSTATUS(*status), EXIT_FAILURE) << printed;

  const orvo::Array<std::string> lines = orvo::StringUtil::Split(printed, "\n");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], WithFolder(refusal.firstLine, folder)) << printed;
  if (!refusal.secondLine.empty()) {
    ASSERT_GE(lines.Length(), 2) << printed;
    EXPECT_THAT(lines[1], StartsWith(WithFolder(refusal.secondLine, folder))) << printed;
  }
  if (refusal.atOnce) {
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s) << printed;
    EXPECT_EQ(std::ranges::count(printed, '\n'), 1) << printed;
  }
}

INSTANTIATE_TEST_SUITE_P(Start, Refused, testing::ValuesIn(REFUSALS),
                         [](const testing::TestParamInfo<Refusal>& info) {
                           return std::string(info.param.name);
                         });

// A file of the game's Data folder damaged: the game names it on standard error, once and in
// printable words, with what it does about it. Where it can go on without the file it does, and
// ends normally when it is told to; otherwise it cannot start.
// Or what stands in its place: a file that cannot be read, a folder, a link to nothing or to a
// device that never ends. A file left off the list of what was written is not checked against it:
// only decoding it can find it damaged, and must name it all the same.
enum class Damage {
  Emptied,
  MiddleOverwritten,
  Removed,
  Unreadable,
  Folder,
  DanglingLink,
  LinkToZero,
  UnlistedHalved,
  UnlistedRandom,
  // An archive whose table is sound, but whose first picture is random bytes.
  UnlistedBadPicture,
  // The same, but the picture keeps its header: its size is read with the archive, and its pixels
  // are found to be no picture only when it is first drawn.
  UnlistedBadDrawnPicture,
  // The tables' archive, sound but for its list of tables, which is random bytes.
  UnlistedBadTableList,
  // A text whose first field is as it was, and all that follows it random bytes, none of them a
  // comma or a line break: where a number should be, a whole file's noise.
  UnlistedNoNumber
};

struct DamagedFile {
  const char* file;
  Damage damage;
  // Empty where the game goes on without the file; otherwise the first line, its box's words.
  std::string box;
  // How the line that names the file ends: what the game does about it.
  std::string consequence;
};

std::string CaseName(const DamagedFile& damaged) {
  std::string name;
  bool wordStarts = true;
  for (const char letter : std::string_view(damaged.file)) {
    const bool isWord = std::isalnum(static_cast<unsigned char>(letter)) != 0;
    if (isWord) name += wordStarts ? static_cast<char>(std::toupper(letter)) : letter;
    wordStarts = !isWord;
  }
  const char* how[] = {"Emptied",
                       "MiddleOverwritten",
                       "Removed",
                       "Unreadable",
                       "Folder",
                       "DanglingLink",
                       "LinkToZero",
                       "UnlistedHalved",
                       "UnlistedRandom",
                       "UnlistedBadPicture",
                       "UnlistedBadDrawnPicture",
                       "UnlistedBadTableList",
                       "UnlistedNoNumber"};
  return name + how[static_cast<int>(damaged.damage)];
}

void PrintTo(const DamagedFile& damaged, std::ostream* out) {
  *out << CaseName(damaged);
}

// Up to 512 bytes about the middle of the file turned into others, as a bad disk would.
void OverwriteMiddle(const std::string& path) {
  engine::Bytes bytes = orvo::Deref(engine::files::Read(path));
  const size_t length = std::min<size_t>(512, bytes.size());
  const size_t start = bytes.size() / 2 - length / 2;
  for (size_t i = start; i < start + length; i++) bytes[i] = static_cast<uint8_t>(~bytes[i]);
  engine::files::Write(path, bytes);
}

// The file, as the user who plays the game cannot read it.
std::vector<std::string> WithUnreadableFile(const std::string& folder, const char* file) {
  const std::uintmax_t length = fs::file_size(engine::Assets::Root() + "/Data/" + file);
  std::vector<std::string> arguments = WithDamagedData(folder, file, length);
  chmod((folder + "/package/Data/" + file).c_str(), 0);
  chmod(folder.c_str(), 0777);  // for its saves
  return arguments;
}

// Something else in the file's place.
std::vector<std::string> WithNoFile(const std::string& folder, const DamagedFile& damaged) {
  std::vector<std::string> arguments = WithDamagedData(folder, damaged.file, 0, true);
  const std::string path = folder + "/package/Data/" + damaged.file;
  if (damaged.damage == Damage::Folder) fs::create_directory(path);
  if (damaged.damage == Damage::DanglingLink) fs::create_symlink(folder + "/nowhere", path);
  if (damaged.damage == Damage::LinkToZero) fs::create_symlink("/dev/zero", path);
  return arguments;
}

// The list of what was written without its line for `file`, and sound again.
void Unlist(const std::string& data, const std::string& file) {
  const std::string list = data + std::string(orvo::DATA_SUMS_FILE);
  const engine::Bytes text = orvo::Deref(engine::files::Read(list));
  orvo::DataSums sums = orvo::Deref(orvo::ReadDataSums(orvo::AsText(text)));
  ASSERT_EQ(sums.erase(file), 1U) << file;
  engine::files::Write(list, orvo::AsBytes(orvo::WriteDataSums(sums)));
}

// As many bytes as the file had, none of them its own.
void FillWithRandomBytes(const std::string& path) {
  engine::Bytes bytes = orvo::Deref(engine::files::Read(path));
  std::mt19937 random(static_cast<unsigned>(bytes.size()));
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  engine::files::Write(path, bytes);
}

// The file's first field kept, and every byte after its comma random, but no comma or line break.
void FillFieldWithNoise(const std::string& path) {
  engine::Bytes bytes = orvo::Deref(engine::files::Read(path));
  std::mt19937 random(static_cast<unsigned>(bytes.size()));
  const auto comma = std::ranges::find(bytes, ',');
  ASSERT_NE(comma, bytes.end()) << path;
  std::generate(comma + 1, bytes.end(), [&] {
    uint8_t byte = 0;
    do byte = static_cast<uint8_t>(random());
    while (byte == ',' || byte == '\n' || byte == '\r');
    return byte;
  });
  engine::files::Write(path, bytes);
}

// The signature and the header chunk of a PNG file, which give its size.
constexpr size_t PNG_HEADER_LENGTH = 33;

// The first entry of a packaged archive that `garbled` picks out filled with random bytes but for
// its first `kept`, the archive's table and its other entries as they were. The game's own reader
// finds the entry, whose bytes are then looked for in the archive: the first place that holds them
// is garbled.
void GarbleEntry(const std::string& path, bool (*garbled)(const std::string& name),
                 size_t kept = 0) {
  engine::Bytes bytes = orvo::Deref(engine::files::Read(path));
  const engine::Bytes key = orvo::KeyBytes(orvo::DEFAULT_RECORD_KEY);
  orvo::Scramble(bytes, key);

  const orvo::Array<std::string> names = orvo::JarInflater(bytes).GetFiles();
  const auto entry = std::ranges::find_if(names, garbled);
  ASSERT_NE(entry, names.end()) << path;
  const engine::Bytes content = orvo::Deref(orvo::JarInflater(bytes).GetData(*entry));
  ASSERT_GT(content.size(), kept) << *entry;
  const auto body = std::search(bytes.begin(), bytes.end(), content.begin(), content.end());
  ASSERT_NE(body, bytes.end()) << *entry;

  std::mt19937 random(static_cast<unsigned>(bytes.size()));
  std::generate_n(body + static_cast<std::ptrdiff_t>(kept), content.size() - kept,
                  [&] { return static_cast<uint8_t>(random()); });
  orvo::Scramble(bytes, key);
  engine::files::Write(path, bytes);
}

std::vector<std::string> WithDamagedFile(const std::string& folder, const DamagedFile& damaged) {
  if (damaged.damage == Damage::Removed) return WithDamagedData(folder, damaged.file, 0, true);
  if (damaged.damage == Damage::Emptied) return WithDamagedData(folder, damaged.file, 0);
  if (damaged.damage == Damage::Unreadable) return WithUnreadableFile(folder, damaged.file);
  if (damaged.damage == Damage::UnlistedNoNumber) {
    const std::uintmax_t length = fs::file_size(engine::Assets::Root() + "/Data/" + damaged.file);
    std::vector<std::string> arguments = WithDamagedData(folder, damaged.file, length);
    FillFieldWithNoise(folder + "/package/Data/" + damaged.file);
    Unlist(folder + "/package/Data/", damaged.file);
    return arguments;
  }
  const bool unlisted = damaged.damage == Damage::UnlistedHalved ||
                        damaged.damage == Damage::UnlistedRandom ||
                        damaged.damage == Damage::UnlistedBadPicture ||
                        damaged.damage == Damage::UnlistedBadDrawnPicture ||
                        damaged.damage == Damage::UnlistedBadTableList;
  if (damaged.damage != Damage::MiddleOverwritten && !unlisted) return WithNoFile(folder, damaged);
  const std::uintmax_t length = fs::file_size(engine::Assets::Root() + "/Data/" + damaged.file);
  if (damaged.damage == Damage::UnlistedHalved) {
    std::vector<std::string> arguments = WithDamagedData(folder, damaged.file, length / 2);
    Unlist(folder + "/package/Data/", damaged.file);
    return arguments;
  }
  std::vector<std::string> arguments = WithDamagedData(folder, damaged.file, length);
  if (unlisted) {
    const std::string path = folder + "/package/Data/" + damaged.file;
    if (damaged.damage == Damage::UnlistedRandom) FillWithRandomBytes(path);
    const auto isPicture = [](const std::string& name) { return name.ends_with(".png"); };
    if (damaged.damage == Damage::UnlistedBadPicture) GarbleEntry(path, isPicture);
    if (damaged.damage == Damage::UnlistedBadDrawnPicture) {
      GarbleEntry(path, isPicture, PNG_HEADER_LENGTH);
    }
    if (damaged.damage == Damage::UnlistedBadTableList) {
      GarbleEntry(path, [](const std::string& name) { return name == "scr.inf"; });
    }
    Unlist(folder + "/package/Data/", damaged.file);
  } else {
    OverwriteMiddle(folder + "/package/Data/" + damaged.file);
  }
  return arguments;
}

// How the picture library starts the line that it writes of a picture that it cannot decode.
constexpr std::string_view PICTURE_LIBRARY = "libpng ";

constexpr const char* GOES_ON_WITHOUT_PICTURES = "the game goes on without its frames and buttons";
constexpr const char* GOES_ON_IN_CHINESE =
    "the game goes on in Chinese, with no choice of language";
constexpr const char* ENDS = "the game ends";
// The longest that what is wrong with the file may be said, in bytes as printed.
constexpr size_t LONGEST_PROBLEM = 80;
// The boxes of a start that cannot go on: the boot's own, and the loader's.
constexpr const char* ERROR_BOX = "An error has occurred.";
constexpr const char* LOADING_BOX = "Loading failed. Error code (0)";

const DamagedFile DAMAGED_FILES[] = {
    {"system.dat", Damage::Emptied, "", GOES_ON_WITHOUT_PICTURES},
    {"system.dat", Damage::MiddleOverwritten, "", GOES_ON_WITHOUT_PICTURES},
    {"language.dat", Damage::Emptied, "", GOES_ON_IN_CHINESE},
    {"language.dat", Damage::MiddleOverwritten, "", GOES_ON_IN_CHINESE},
    {"title.dat", Damage::Emptied, ERROR_BOX, ENDS},
    {"title.dat", Damage::MiddleOverwritten, ERROR_BOX, ENDS},
    {"xls.dat", Damage::Emptied, ERROR_BOX, ENDS},
    {"xls.dat", Damage::MiddleOverwritten, ERROR_BOX, ENDS},
    {"com.dat", Damage::Emptied, LOADING_BOX, ENDS},
    {"com.dat", Damage::MiddleOverwritten, LOADING_BOX, ENDS},
    {"window.dat", Damage::MiddleOverwritten, LOADING_BOX, ENDS},
    {"load.dat", Damage::MiddleOverwritten, ERROR_BOX, ENDS},
    {"window.dat", Damage::Removed, LOADING_BOX, ENDS},
    {"sound/title.ogg", Damage::Emptied, "", "the game goes on without this sound"},
    {"sound/title.ogg", Damage::MiddleOverwritten, "", "the game goes on without this sound"},
    {"sound.dat", Damage::MiddleOverwritten, "Loading failed.", ENDS},
    {"orvolib.dat", Damage::Emptied, "",
     "the game goes on without the frames of its balloons, its language button and its waiting "
     "wheel"},
    {"icon.png", Damage::MiddleOverwritten, "", "the game goes on without its window's icon"},
    {"language_pack_format.txt", Damage::Emptied, ERROR_BOX, ENDS},
    // What cannot be read is as useless as what is damaged, and is named with the system's reason.
    {"system.dat", Damage::Unreadable, "", GOES_ON_WITHOUT_PICTURES},
    {"language.dat", Damage::Unreadable, "", GOES_ON_IN_CHINESE},
    {"sound/title.ogg", Damage::Unreadable, "", "the game goes on without this sound"},
    {"orvolib.dat", Damage::Unreadable, "",
     "the game goes on without the frames of its balloons, its language button and its waiting "
     "wheel"},
    {"icon.png", Damage::Unreadable, "", "the game goes on without its window's icon"},
    // No box and no line blames the save folder.
    {"title.dat", Damage::Unreadable, ERROR_BOX, ENDS},
    {"sound.dat", Damage::Unreadable, "Loading failed.", ENDS},
    // The Data folder is there, so the file is named and the folder is not said to be missing.
    {"xls.dat", Damage::Removed, ERROR_BOX, ENDS},
    {"xls.dat", Damage::Folder, ERROR_BOX, ENDS},
    {"xls.dat", Damage::DanglingLink, ERROR_BOX, ENDS},
    {"xls.dat", Damage::LinkToZero, ERROR_BOX, ENDS},
    // A file that the list leaves out is named as well, when decoding it finds it damaged.
    {"xls.dat", Damage::UnlistedHalved, ERROR_BOX, ENDS},
    {"title.dat", Damage::UnlistedHalved, ERROR_BOX, ENDS},
    {"system.dat", Damage::UnlistedRandom, "", GOES_ON_WITHOUT_PICTURES},
    // Bytes that are no picture, sound or text are as damaged as bytes that end early.
    {"icon.png", Damage::UnlistedRandom, "", "the game goes on without its window's icon"},
    {"sound/title.ogg", Damage::UnlistedRandom, "", "the game goes on without this sound"},
    {"language_pack_format.txt", Damage::UnlistedRandom, ERROR_BOX, ENDS},
    // Of the noise, the line quotes only a short piece.
    {"language_pack_format.txt", Damage::UnlistedNoNumber, ERROR_BOX, ENDS},
    {"title.dat", Damage::UnlistedBadPicture, ERROR_BOX, ENDS},
    {"xls.dat", Damage::UnlistedBadTableList, "Loading failed.", ENDS},
    {"system.dat", Damage::UnlistedBadPicture, "", GOES_ON_WITHOUT_PICTURES},
    // Every picture of the title's archive is decoded when first drawn, which the title does at
    // once; by then the game is running, and it goes on.
    {"title.dat", Damage::UnlistedBadDrawnPicture, "", "the game goes on without this picture"},
};

// How the line that names the file goes on, after its name.
std::string ProblemOf(Damage damage) {
  switch (damage) {
    case Damage::Removed:
    case Damage::DanglingLink: return "missing";
    case Damage::Unreadable: return "cannot be read: Permission denied";
    case Damage::Folder: return "cannot be read: is a folder, not a file";
    case Damage::LinkToZero: return "cannot be read: is a device, not a file";
    case Damage::UnlistedHalved: return "damaged: it ends after ";
    case Damage::UnlistedBadPicture: return "damaged: not a PNG, JPEG or GIF picture";
    case Damage::UnlistedBadDrawnPicture: return "damaged: undecodable picture: ";
    case Damage::UnlistedBadTableList:
      return "damaged: it names a table file that it does not hold";
    case Damage::UnlistedNoNumber: return "damaged: \"";
    default: return "damaged: ";
  }
}

bool Printable(std::string_view text) {
  return std::ranges::all_of(text, [](char letter) {
    return letter == '\n' || static_cast<unsigned char>(letter) >= 0x20;
  });
}

class DamagedData : public testing::TestWithParam<DamagedFile> {
 protected:
  void SetUp() override {
    chmod(top.Path().c_str(), 0755);  // for the other user too
    fs::create_directory(folder);
  }

  support::TempFolder top;
  const std::string folder = top.Path() + "/game";
};

TEST_P(DamagedData, IsNamedOnceWithWhatTheGameDoesAboutIt) {
  const DamagedFile& damaged = GetParam();
  const Refusal refusal{"DamagedData", nullptr, "", "",
                        damaged.damage == Damage::Unreadable ? Needs::AnotherUser : Needs::Nothing};
  const std::vector<std::string> arguments = WithDamagedFile(folder, damaged);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) PlayInChild(refusal, folder, arguments);
  engine::Assets::SetRoot(engine::files::ExecutableFolder());

  // Once it has named the file, it is told to end, as a player would close its window or box.
  const std::string errors = top.Path() + "/stderr.txt";
  std::optional<int> status = EndAfterSaying(child, errors, damaged.file);
  const bool endedByItself = status.has_value();
  if (!status) status = EndOnSignal(child);
  if (!status) {
    FAIL() << "the game did not end after a quit signal; it printed:\n" << ReadFile(errors);
  }

  if (WIFEXITED(*status) && WEXITSTATUS(*status) == SKIPPED) {
    GTEST_SKIP() << ReadFile(errors);
  }
  const std::string printed = ReadFile(errors);
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status) << "; printed:\n"
                                  << printed;
  EXPECT_EQ(WEXITSTATUS(*status), damaged.box.empty() ? EXIT_SUCCESS : EXIT_FAILURE) << printed;
  EXPECT_TRUE(Printable(printed)) << printed;

  const orvo::Array<std::string> lines =
      orvo::StringUtil::Split(printed, "\n", orvo::SPLIT_SKIP_EMPTY);
  // By the whole path that it was read from.
  const std::string named = fmt::format("vantorra: {}/package/Data/{}: ", folder, damaged.file);
  ASSERT_EQ(std::ranges::count_if(lines,
                                  [&](const std::string& line) {
                                    return line.find(damaged.file) != std::string::npos;
                                  }),
            1)
      << printed;
  // A picture that fails as it is drawn may have had the picture library say why first.
  const size_t firstNamed = damaged.box.empty() ? 0 : 1;
  size_t namedLine = firstNamed;
  while (namedLine < lines.size() && lines[namedLine].starts_with(PICTURE_LIBRARY)) namedLine++;
  ASSERT_GT(lines.Length(), namedLine) << printed;
  EXPECT_LE(namedLine - firstNamed, 1U) << printed;
  if (!damaged.box.empty()) {
    EXPECT_EQ(lines[0], damaged.box) << printed;
  } else {
    EXPECT_FALSE(endedByItself) << "a game that goes on ended; it printed:\n" << printed;
  }
  EXPECT_LE(lines.Length(), 3) << printed;
  EXPECT_THAT(lines[namedLine], StartsWith(named + ProblemOf(damaged.damage))) << printed;
  EXPECT_THAT(lines[namedLine], testing::EndsWith("; " + damaged.consequence)) << printed;
  // What is wrong is said in a few words, which quote a file's text only in a short piece, and
  // with no full stop before the ";".
  const std::string_view line = lines[namedLine];
  const std::string_view problem =
      line.substr(0, line.rfind("; ")).substr(std::min(named.size(), line.size()));
  EXPECT_LE(problem.size(), LONGEST_PROBLEM) << printed;
  EXPECT_FALSE(problem.ends_with('.') && !problem.ends_with("...")) << printed;
}

INSTANTIATE_TEST_SUITE_P(Start, DamagedData, testing::ValuesIn(DAMAGED_FILES),
                         [](const testing::TestParamInfo<DamagedFile>& info) {
                           return CaseName(info.param);
                         });

}  // namespace
}  // namespace desktop
