#include "engine/system/machine.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

namespace engine::machine {
namespace {

constexpr std::string_view ZONE_FOLDER = "/usr/share/zoneinfo/";
constexpr int MILLIS_PER_SECOND = 1000;
constexpr int LARGE_BLOCK_BYTES = 256 * 1024;
// Free memory at the top of the heap that is kept, since each frame frees and takes again some
// megabytes, most of them the rasteriser's. Handing all of it back cost 330 page faults a frame;
// this keeps 200 of them away, and a larger top would cost more memory than the faults cost time.
constexpr int KEPT_TOP_BYTES = 4 * 1024 * 1024;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// A zone file's last line is the rule in force, such as "EST5EDT,M3.2.0,M11.1.0" or "<+0545>-5:45".
// The first offset is the standard one, counted westwards.
std::optional<int> OffsetOfRule(std::string_view rule) {
  const std::size_t nameEnd = rule.starts_with('<') ? rule.find('>') : 0;
  const std::size_t start = rule.find_first_of("+-0123456789", nameEnd);
  if (start == std::string_view::npos) return std::nullopt;

  int hours = 0, minutes = 0;
  if (std::sscanf(std::string(rule.substr(start)).c_str(), "%3d:%2d", &hours, &minutes) < 1) {
    return std::nullopt;
  }
  const int seconds = (std::abs(hours) * 60 + minutes) * 60;
  return (rule[start] == '-' ? seconds : -seconds) * MILLIS_PER_SECOND;
}

}  // namespace

std::string Model() {
  utsname system{};
  uname(&system);
  return fmt::format("{} {}", system.sysname, system.machine);
}

int64_t FreeMemory() {
  return int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

void TrimHeap() {
  malloc_trim(0);
}

// Left to itself the allocator raises this bound whenever a large block is freed, and then places
// the pictures and render targets of a long game among small blocks, whose holes it keeps: over
// fifteen years of play the process grew from 253 to 415 MB, and with this it stays near 240.
void KeepLargeBlocksApart() {
  mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
  mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES);
}

bool HasNetwork() {
  std::error_code error;
  for (const auto& interface : std::filesystem::directory_iterator("/sys/class/net", error)) {
    const std::optional<Bytes> state = files::Read(interface.path() / "operstate");
    if (interface.path().filename() != "lo" && state && !AsText(*state).starts_with("down")) {
      return true;
    }
  }
  return false;
}

std::string LocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (std::string name = Environment(variable); !name.empty()) return name;
  }
  return "";
}

std::string TimeZoneName() {
  std::string name = Environment("TZ");
  if (name.starts_with(':')) name.erase(0, 1);
  if (name.empty()) {
    std::error_code error;
    name = std::filesystem::read_symlink("/etc/localtime", error);
  }

  constexpr std::string_view MARK = "zoneinfo/";
  if (const std::size_t mark = name.find(MARK); mark != std::string::npos) {
    name.erase(0, mark + MARK.size());
  }
  return name.empty() ? "UTC" : name;
}

std::optional<int> StandardUtcOffset(const std::string& timeZone) {
  if (timeZone.find("..") != std::string::npos) return std::nullopt;
  const std::optional<Bytes> file = files::Read(std::string(ZONE_FOLDER) + timeZone);
  if (!file || !AsText(*file).starts_with("TZif")) return std::nullopt;

  std::string_view text = AsText(*file);
  text.remove_suffix(1);
  return OffsetOfRule(text.substr(text.rfind('\n') + 1));
}

std::string NewUuid() {
  uint8_t bytes[16];
  if (getrandom(bytes, sizeof bytes, 0) != sizeof bytes) throw IOException("no random bytes");
  bytes[6] = (bytes[6] & 0x0F) | 0x40;  // the version
  bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the variant

  std::string uuid = fmt::format("{:02x}", fmt::join(bytes, ""));
  for (const int dash : {8, 13, 18, 23}) uuid.insert(dash, "-");
  return uuid;
}

}  // namespace engine::machine
