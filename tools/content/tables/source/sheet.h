#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include "content/core/build.h"
#include "content/tables/source/row.h"

namespace content {

// A source table: "tables/NAME.toml", or all the files of the folder "tables/NAME".
//
// Saves store row numbers, so they must not move. A row takes the number that an id header or its
// own `id` column gives it; the others count up in the order written, each file from its
// `first_id` to below the next file's, stepping over the numbers that are taken.
class Sheet {
 public:
  // Each id that begins with `idPrefix` must have the row of its name.
  Sheet(const Build& build, std::string name, std::string_view idPrefix);
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // Where a rule about the whole sheet points: the folder "tables/NAME" when it holds tables, or
  // else the file "tables/NAME.toml".
  Where Place() const { return {source_}; }

  // In order of number.
  const std::vector<Row>& Rows() const { return rows_; }
  const Row* Find(std::string_view key) const;
  const Row& Get(std::string_view key, const Where& user) const;

  // Whether an id header knows the row.
  bool IsFixed(const Row& row) const { return fixedKeys_.contains(row.Key()); }

  void CheckAllRead() const;

 private:
  void Claim(Row& row, int id);
  void ClaimFixedIds(const Ids& ids, std::string_view idPrefix);
  void NumberTheRest();

  std::string name_;
  std::string source_;
  std::list<toml::table> documents_;
  Row::ReadMarks marks_;
  std::vector<Row> files_;
  std::vector<Row> rows_;
  std::set<std::string> fixedKeys_;
  std::map<int, std::string> owners_;  // by row number
};

}  // namespace content
