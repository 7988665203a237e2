#include "framework/formats/data_sums.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace orvo {
namespace {

constexpr uint64_t PRIME_1 = 0x9e3779b185ebca87;
constexpr uint64_t PRIME_2 = 0xc2b2ae3d27d4eb4f;
constexpr uint64_t PRIME_3 = 0x165667b19e3779f9;
constexpr int LANES = 4;

// Read in one byte order on every machine, so that a Data folder written on one checks on another.
uint64_t Word(const uint8_t* bytes) {
  uint64_t word = 0;
  for (int i = 7; i >= 0; i--) word = word << 8 | bytes[i];
  return word;
}

uint64_t Rotate(uint64_t value, int bits) {
  return value << bits | value >> (64 - bits);
}

uint64_t Mix(uint64_t lane, uint64_t word) {
  return Rotate(lane + word * PRIME_2, 31) * PRIME_1;
}

uint64_t Finish(uint64_t hash) {
  hash ^= hash >> 33;
  hash *= PRIME_2;
  hash ^= hash >> 29;
  hash *= PRIME_3;
  return hash ^ hash >> 32;
}

template <typename Number>
bool ReadNumber(std::string_view text, Number& number, int base) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
  return error == std::errc() && end == text.data() + text.size();
}

constexpr size_t HASH_DIGITS = 16;

// A relative path of names, none of them empty, "." or "..", so that it leads to no place outside
// the Data folder, and without the control characters that no file of the package has.
bool StaysInside(std::string_view path) {
  if (path.empty()) return false;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view name = path.substr(start, end - start);
    if (name.empty() || name == "." || name == "..") return false;
    start = end + 1;
  }
  return std::ranges::none_of(path, [](char letter) {
    return static_cast<unsigned char>(letter) < 0x20 || letter == 0x7f;
  });
}

std::string_view NextWord(std::string_view& line) {
  const size_t space = line.find(' ');
  const std::string_view word = line.substr(0, space);
  line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
  return word;
}

}  // namespace

// Four lanes of eight bytes each, so that the multiplies of one step do not wait on each other.
uint64_t DataHash(engine::ByteView data) {
  const uint8_t* bytes = data.data();
  size_t left = data.size();
  uint64_t lanes[LANES] = {PRIME_1 + PRIME_2, PRIME_2, 0, 0 - PRIME_1};
  for (; left >= LANES * 8; bytes += LANES * 8, left -= LANES * 8) {
    for (int i = 0; i < LANES; i++) lanes[i] = Mix(lanes[i], Word(bytes + i * 8));
  }
  uint64_t hash = Rotate(lanes[0], 1) + Rotate(lanes[1], 7) + Rotate(lanes[2], 12) +
                  Rotate(lanes[3], 18) + data.size() * PRIME_3;
  for (; left >= 8; bytes += 8, left -= 8) hash = Mix(hash, Word(bytes));
  for (; left > 0; bytes++, left--) hash = Rotate(hash ^ (*bytes * PRIME_3), 11) * PRIME_1;
  return Finish(hash);
}

DataSum SumOf(engine::ByteView data) {
  return {static_cast<int64_t>(data.size()), DataHash(data)};
}

std::string WriteDataSums(const DataSums& sums) {
  std::string text;
  for (const auto& [path, sum] : sums)
    text += fmt::format("{:016x} {} {}\n", sum.hash, sum.size, path);
  const uint64_t whole = DataHash(engine::AsBytes(text));
  return text + fmt::format("end {:016x}\n", whole);
}

std::optional<DataSums> ReadDataSums(std::string_view text) {
  if (static_cast<int64_t>(text.size()) > DATA_SUMS_LIMIT || !text.ends_with('\n')) {
    return std::nullopt;
  }
  const std::string_view withoutBreak = text.substr(0, text.size() - 1);
  const size_t lastBreak = withoutBreak.rfind('\n');
  const size_t body = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
  std::string_view tail = withoutBreak.substr(body);
  const std::string_view lines = text.substr(0, body);
  uint64_t whole = 0;
  if (!tail.starts_with("end ") || !ReadNumber(tail.substr(4), whole, 16) ||
      whole != DataHash(engine::AsBytes(lines))) {
    return std::nullopt;
  }

  DataSums sums;
  for (size_t start = 0; start < lines.size();) {
    const size_t end = lines.find('\n', start);
    std::string_view line = lines.substr(start, end - start);
    start = end + 1;
    DataSum sum;
    const std::string_view hash = NextWord(line);
    if (hash.size() != HASH_DIGITS || !ReadNumber(hash, sum.hash, 16) ||
        !ReadNumber(NextWord(line), sum.size, 10) || sum.size < 0 || sum.size > DATA_FILE_LIMIT ||
        !StaysInside(line) || !sums.emplace(line, sum).second) {
      return std::nullopt;
    }
  }
  // Only the form that the list is written in, so that no two texts are read as one list: its
  // lines in order, no capital or leading zero digits.
  if (WriteDataSums(sums) != text) return std::nullopt;
  return sums;
}

}  // namespace orvo
