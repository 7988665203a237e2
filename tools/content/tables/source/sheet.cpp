/*
 * Loads a sheet's files and gives each row a unique number. The order matters: `id` columns claim
 * theirs while the files are read, then the id headers, and only then do the remaining rows count
 * up around the taken numbers. Sorting by number comes last, because the counting follows the
 * written order.
 */
#include "content/tables/source/sheet.h"

#include <algorithm>
#include <filesystem>

namespace content {
namespace {

// Saves count rows in a short.
constexpr int HIGHEST_ID = 32766;

std::string FileName(const Row& file) {
  return std::filesystem::path(file.Place().file).filename().string();
}

}  // namespace

Sheet::Sheet(const Build& build, std::string name, std::string_view idPrefix)
    : name_(std::move(name)) {
  std::vector<std::string> paths = build.SourceFiles("tables/" + name_, ".toml");
  source_ = build.SourcePath(paths.empty() ? "tables/" + name_ + ".toml" : "tables/" + name_);
  // Without a folder of files, the sheet is the single file "tables/NAME.toml".
  if (paths.empty()) paths.push_back(source_);

  for (const std::string& path : paths) {
    // Rows point into the parsed document, so it is kept in a list, whose elements stay put as
    // more are added. The empty key marks this Row as a whole file.
    const Row& file = files_.emplace_back("", documents_.emplace_back(ReadToml(path)), marks_);
    for (Row& row : file.Rows()) {
      Require(!Find(row.Key()), row.Place(), "{} already has a row of this name", name_);
      if (row.Has("id")) Claim(row, row.Int("id"));
      rows_.push_back(std::move(row));
    }
  }

  if (!idPrefix.empty()) ClaimFixedIds(build.GetIds(), idPrefix);
  NumberTheRest();
  std::ranges::sort(rows_, {}, &Row::Id);
}

void Sheet::Claim(Row& row, int id) {
  Require(id >= 0 && id <= HIGHEST_ID, row.Place(), "{} is no row number", id);
  const auto [owner, isNew] = owners_.emplace(id, row.Key());
  Require(isNew, row.Place(), "number {} belongs to \"{}\"", id, owner->second);
  row.SetId(id);
}

void Sheet::ClaimFixedIds(const Ids& ids, std::string_view idPrefix) {
  for (const Id& id : ids.WithPrefix(idPrefix)) {
    const auto row = std::ranges::find_if(rows_, [&](const Row& candidate) {
      // With the prefix "ITEM_", the id "ITEM_ROPE" belongs to the row "rope".
      return UpperCase(candidate.Key()) == id.name.substr(idPrefix.size());
    });
    Require(row != rows_.end(), id.where, "{} has no row for {}", name_, id.name);
    Claim(*row, id.value);
    fixedKeys_.insert(row->Key());
  }
}

// Numbered rows may stand anywhere; the others must stay below the next file's `first_id`. A file
// that ran on into the next one's numbers would shift all of that file's rows, and an old save
// would then name the wrong ones.
void Sheet::NumberTheRest() {
  std::map<int, std::string> starts;  // file name by first_id
  for (const Row& file : files_) {
    // A file without `first_id` starts at 0, so at most one file of a sheet may leave it out or
    // give 0.
    const int first = file.Has("first_id") ? file.InRange("first_id", 0, HIGHEST_ID) : 0;
    const auto [other, isNew] = starts.emplace(first, FileName(file));
    Require(isNew, file.Has("first_id") ? WhereIs(file.Get("first_id")) : file.Place(),
            "{} also counts its rows from {}", other->second, first);
  }

  for (const Row& file : files_) {
    const auto start = starts.find(file.Int("first_id", 0));
    const auto end = std::next(start);
    int next = start->first;
    for (Row& row : rows_) {
      // Skips rows that have a number already and rows of other files.
      if (row.Id() != NONE || row.Place().file != file.Place().file) continue;
      while (owners_.contains(next)) ++next;
      Require(end == starts.end() || next < end->first, row.Place(),
              "number {} runs into {}, whose rows count from {}", next, end->second, end->first);
      Claim(row, next);
    }
  }
}

// Null when there is no such row. The pointer leads into `rows_`, which no longer changes after
// the constructor.
const Row* Sheet::Find(std::string_view key) const {
  const auto found = std::ranges::find(rows_, key, &Row::Key);
  return found == rows_.end() ? nullptr : &*found;
}

const Row& Sheet::Get(std::string_view key, const Where& user) const {
  const Row* row = Find(key);
  Require(row != nullptr, user, "{} has no row \"{}\"", name_, key);
  return *row;
}

void Sheet::CheckAllRead() const {
  for (const Row& file : files_) file.CheckAllRead();
}

}  // namespace content
