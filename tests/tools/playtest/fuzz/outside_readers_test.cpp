// The readers that the fuzzers drive. cases/ has a folder for each reader with inputs that its
// fuzzer found: every one that ever broke the reader, and a few that take its ways of refusing.
// A name that begins with "accepted" marks one that must load.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "playtest/fuzz_readers.h"

namespace playtest {
namespace {

using orvo::Bytes;

Bytes ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), {});
}

TEST(OutsideReaders, AcceptWhatTheGameMakesAndRefuseEmptiness) {
  for (const OutsideReader& reader : OutsideReaders()) {
    const orvo::Array<Bytes> samples = reader.samples();
    ASSERT_FALSE(samples.empty()) << reader.name;
    for (const Bytes& sample : samples) EXPECT_TRUE(ReadFromOutside(reader, sample)) << reader.name;
  }
  EXPECT_FALSE(ReadFromOutside(FindOutsideReader("save"), Bytes()));
  EXPECT_FALSE(ReadFromOutside(FindOutsideReader("container"), Bytes{'s', 'a', 'v', 'e'}));
}

TEST(OutsideReaders, SurviveWhatTheFuzzersFound) {
  const std::filesystem::path cases = std::filesystem::path(SOURCE_FOLDER) / "cases";
  int count = 0;
  for (const auto& folder : std::filesystem::directory_iterator(cases)) {
    const OutsideReader& reader = FindOutsideReader(folder.path().filename().string());
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      const bool accepted = ReadFromOutside(reader, ReadFile(file.path()));
      if (file.path().filename().string().starts_with("accepted")) {
        EXPECT_TRUE(accepted) << file.path();
      }
      ++count;
    }
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace playtest
