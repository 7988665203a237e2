// The coverage-guided fuzzer of one outside reader, named by FUZZ_READER. An empty corpus folder
// on the command line is first given the samples that the game makes itself.
#include <filesystem>
#include <fstream>

#include "playtest/fuzz_readers.h"

namespace {

const playtest::OutsideReader* reader = nullptr;

void PlantSamples(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder) || !std::filesystem::is_empty(folder)) return;

  int number = 0;
  for (const orvo::Bytes& sample : reader->samples()) {
    std::ofstream file(folder / fmt::format("sample{}", ++number), std::ios::binary);
    file.write(reinterpret_cast<const char*>(sample.data()), sample.Length());
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  playtest::BootForReading();
  reader = &playtest::FindOutsideReader(FUZZ_READER);
  for (int i = 1; i < *argc; ++i) {
    if ((*argv)[i][0] != '-') PlantSamples((*argv)[i]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  playtest::ReadFromOutside(*reader, orvo::ByteView(data, size));
  return 0;
}
