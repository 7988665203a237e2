/*
 * Turns the lines of a resource list into a table by index, and single entries of it into file
 * names and options. ImageEntry and SebEntry both split an entry at the commas and take the first
 * part as the file. An image option is tried as a palette, then a keyword, then a value, and one
 * that fits none is only flagged.
 */
#include "framework/media/files/resource_list.h"

#include <map>
#include <ranges>

#include "engine/core/printable.h"

#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/locale/language.h"
#include "framework/media/resource_manager.h"

namespace orvo {
namespace {

constexpr int MAX_INDEX = 65535;

// The file name, then the options.
Array<std::string> SplitEntry(std::string_view entry) {
  Array<std::string> parts = StringUtil::Split(ResourceManager::GetFileName(entry), ",");
  // Callers read parts[0] unchecked, so an empty entry must still give one part.
  if (parts.empty()) parts.emplace_back();
  return parts;
}

}  // namespace

Array<std::string> IndexResourceList(const Array<std::string>& lines) {
  // One slot for each line is enough for the lines without an index to find room. Higher indices
  // make the table grow.
  Array<std::optional<std::string>> slots(lines.Length());
  Array<std::string> unindexed;

  for (const std::string& line : lines) {
    const Array<std::string> parts = StringUtil::Split(StringUtil::Trim(line), "\t");
    if (parts.Length() < 2) {
      unindexed.push_back(StringUtil::Trim(line));
      continue;
    }

    const int index = JInteger::ParseInt(parts[0]);
    if (index < 0 || index > MAX_INDEX)
      throw FormatException("bad resource index: " + engine::Quoted(line));
    if (index >= slots.Length()) slots.resize(index + 1);
    // When two lines give the same index, the later one stays.
    slots[index] = parts[1];
  }

  Array<std::string> entries;
  int next = 0;
  for (std::optional<std::string>& slot : slots) {
    // The lines "2<tab>x", "a" and "b" give a, b, x: x holds slot 2, and the others fill 0 and 1
    // in their order.
    if (!slot && next < unindexed.Length()) slot = unindexed[next++];
    entries.push_back(slot.value_or(""));
  }
  return entries;
}

ImageEntry::ImageEntry(std::string_view entry) {
  const Array<std::string> parts = SplitEntry(entry);
  file = parts[0];

  for (const std::string& written : parts | std::views::drop(1)) {
    const std::string option = StringEx::ToLowerCase(written);
    if (option.ends_with(".pal")) {
      paletteFile = written;
    } else if (!ReadKeyword(option) && !ReadValue(option)) {
      hasUnknownOption = true;
    }
  }
}

bool ImageEntry::ReadKeyword(const std::string& option) {
  using Filter = Image::Filter;
  using Format = Image::Format;
  static const std::map<std::string, Filter> FILTERS{
      {"pt", Filter::Point}, {"bi", Filter::Bilinear}, {"tri", Filter::Trilinear}};
  static const std::map<std::string, Format> FORMATS{{"24", Format::RGB24},
                                                     {"565", Format::RGB565},
                                                     {"32", Format::ARGB32},
                                                     {"4444", Format::ARGB4444}};

  if (option == "bin") {
    bin = true;
  } else if (option == "res") {
    res = true;
  } else if (FILTERS.contains(option)) {
    filter = FILTERS.at(option);
  } else if (FORMATS.contains(option)) {
    format = FORMATS.at(option);
  } else {
    return false;
  }
  return true;
}

// "q+5" or "q-5"; "@" or "@2"; "640x480", or "e640x480" for English only.
bool ImageEntry::ReadValue(const std::string& option) {
  if (option.starts_with("q+") || option.starts_with("q-")) {
    // Only the q is cut off, so the sign is parsed too: "q-5" gives -5.
    renderQueue = JInteger::ParseInt(option.substr(1));
  } else if (option.starts_with('@')) {
    atlasId = option == "@" ? 0 : JInteger::ParseInt(option.substr(1));
  } else if (const size_t cross = option.find('x'); cross != option.npos) {
    // For "e640x480" the x is at 4 and start is 1, so the width is the three characters from 1 and
    // the height begins at 5.
    const size_t start = option.starts_with('e') ? 1 : 0;
    const Size size{JInteger::ParseInt(option.substr(start, cross - start)),
                    JInteger::ParseInt(option.substr(cross + 1))};
    // Outside English an "e" size is parsed and dropped. In English the later of two sizes wins,
    // so the "e" form has to follow the plain one.
    if (start == 0 || Language::English()) standardSize = size;
  } else {
    return false;
  }
  return true;
}

SebEntry::SebEntry(std::string_view entry) {
  const Array<std::string> parts = SplitEntry(entry);
  file = parts[0];

  for (const std::string& option : parts | std::views::drop(1)) {
    if (option.empty()) throw FormatException("empty option of the animation " + file);
    // Only the first letter counts, in lower case; "c64" sets a cache size of 64, and other
    // letters are ignored.
    if (option[0] == 'u') flipU = true;
    if (option[0] == 'v') flipV = true;
    if (option[0] == 'c') cacheSize = JInteger::ParseInt(option.substr(1));
  }
}

}  // namespace orvo
