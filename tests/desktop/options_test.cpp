/*
 * Checks how command-line arguments and a TOML settings file become the game's options and
 * settings, and how bad ones are refused. Parse feeds the parser directly, while the SettingsFile
 * tests write real files to a temporary folder and load them into the shared Settings::Current().
 * Refusals are checked as exceptions whose message fits on one line and names what is wrong.
 */
#include "desktop/options.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "desktop/settings_file.h"
#include "engine/core/files.h"
#include "framework/base/settings.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

using orvo::Settings;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The parser takes its arguments as main does, so the program's name goes in first and is counted.
std::variant<Options, Information> Parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "vantorra");
  return ParseOptions(orvo::Count(arguments), arguments.data());
}

// Also fails when nothing is thrown, or when the exception is of another type.
auto FailsWithOneLineAbout(const std::string& subject) {
  return ThrowsMessage<orvo::Exception>(AllOf(HasSubstr(subject), Not(HasSubstr("\n"))));
}

TEST(Options, AreRead) {
  // std::get throws if the parser answers with Information instead, which fails the test.
  const auto options = std::get<Options>(
      Parse({"--data-dir", "here", "--size", "480x800", "--language", "en", "--debug"}));
  EXPECT_EQ(options.dataFolder, "here");
  EXPECT_EQ(options.size, (orvo::Size{480, 800}));
  EXPECT_EQ(options.language, "en");
  EXPECT_TRUE(options.debug);

  EXPECT_THAT(std::get<Information>(Parse({"--help"})).text, HasSubstr("--settings"));
  // The version that the title shows.
  EXPECT_EQ(std::get<Information>(Parse({"--version"})).text, "Vantorra 1.01\n");
}

TEST(Options, ABadOneIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"--size", "1280"},   {"--size", "10x10"}, {"--size", "axb"},
      {"--language", "fr"}, {"--fast", "yes"},   {"--data-dir", ""},
  };
  for (const auto& [option, value] : cases) {
    const std::vector arguments{option, value};
    // The message must name the option, whatever is wrong with its value: "1280" has no height,
    // and 10x10 is too small.
    EXPECT_THAT([&] { Parse(arguments); }, FailsWithOneLineAbout(option));
  }
}

class SettingsFile : public testing::Test {
 protected:
  // The settings outlive each test, so they are reset here lest one test's host show up in the
  // next.
  ~SettingsFile() override { Settings::Current() = {}; }

  void Load(std::string_view text) {
    engine::files::Write(folder.Path() + "/settings.toml", orvo::AsBytes(text));
    LoadSettingsFile(folder.Path() + "/settings.toml");
  }

  support::TempFolder folder;
};

TEST_F(SettingsFile, SetsHostsAndKeys) {
  Load("[hosts]\npublic = 'example.org'\n[keys]\nquery = [1, 2, 255]\n");
  EXPECT_EQ(Settings::Current().publicHost, "example.org");
  // 255 is the largest number that a byte holds; the next test has 256 refused.
  EXPECT_EQ(Settings::Current().queryKey[2], 255);
}

TEST_F(SettingsFile, ABadOneIsExplainedAndChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"site = 3", "hosts.site"},
      {"sight = 'x'", "hosts.sight"},
      {"[keys]\nquery = [1, 2]", "keys.query"},
      {"[keys]\nquery = [1, 2, 256]", "keys.query"},
      {"= nonsense", "settings.toml:3"},
  };
  for (const auto& [line, subject] : cases) {
    // Two sound lines come first, so the case's own line is the third: hence "settings.toml:3" for
    // the nonsense.
    const std::string text = std::string("[hosts]\npublic = 'example.org'\n") + line;
    EXPECT_THAT([&] { Load(text); }, FailsWithOneLineAbout(subject));
    // The sound host above the bad line must not be kept either: a file is applied whole or not at
    // all.
    EXPECT_EQ(Settings::Current().publicHost, "");
  }
  EXPECT_THAT([] { LoadSettingsFile("absent.toml"); }, FailsWithOneLineAbout("absent.toml"));
  EXPECT_THAT([&] { LoadSettingsFile(folder.Path()); },
              ThrowsMessage<orvo::Exception>(AllOf(HasSubstr(folder.Path() + ": is a folder"),
                                                   Not(HasSubstr("no such file")))));
}

// What cannot be settings is refused before it is read: it is not waited on, nor read without end.
TEST_F(SettingsFile, NoFileOrAFarTooLargeOneIsRefusedAtOnce) {
  const std::string fifo = folder.Path() + "/fifo.toml";
  // Opening a FIFO to read blocks until a writer comes, and none does here, so a loader that
  // simply opened it would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  const std::string large = folder.Path() + "/large.toml";
  // One byte over the limit, and all spaces, so that only the size can be at fault.
  engine::files::Write(large, orvo::Bytes((1 << 20) + 1, ' '));
  const std::pair<std::string, const char*> cases[] = {
      {"/dev/zero", "/dev/zero: is a device, not a file"},
      {fifo, "fifo.toml: is a FIFO, not a file"},
      {large, "large.toml: holds more than the 1048576 bytes that it can"},
  };
  for (const auto& [path, refusal] : cases) {
    EXPECT_THAT([&] { LoadSettingsFile(path); }, FailsWithOneLineAbout(refusal));
  }
  // Well below the limit, a long file is read as any other.
  Load(fmt::format("# {}\n[hosts]\npublic = 'example.org'\n", std::string(100'000, 'x')));
  // The host stands after the long comment, so finding it shows that the file was read to its end.
  EXPECT_EQ(Settings::Current().publicHost, "example.org");
}

}  // namespace
}  // namespace desktop
