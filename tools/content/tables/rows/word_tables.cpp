/*
 * Writes the help topics and the balloons. Each help page must fit its box, and a topic's pages go
 * out as one counted field. Balloon lines stand at the position of their row number, so gaps
 * between rows are filled.
 */
#include "content/tables/rows/tables.h"

namespace content {
namespace {

constexpr int BALLOON_ROWS = 200;  // the code picks rows up to 199
constexpr int NO_BALLOON_PICTURE = 0;

// This table has a column for each language, in both of its versions.
Line BalloonLine(int id, const Text& text, bool red) {
  Line line;
  line << id << Text{text.chinese, text.chinese} << Text{text.english, text.english}
       << NO_BALLOON_PICTURE << OneIf(red);
  return line;
}

}  // namespace

Table HelpTable(Campaign& campaign) {
  Table table;
  for (const Row& row : campaign.Rows("help")) {
    std::vector<Text> pages;
    for (const toml::node& page : row.List("pages")) {
      const Where where = WhereIs(page).InRow(row.Key());
      CheckFits(pages.emplace_back(AsText(page, where)), HELP_BOX, where);
    }
    Require(!pages.empty(), row.Place(), "a topic needs a page");
    table.emplace_back() << row.Id() << row.GetText("title") << pages;
  }
  return table;
}

Table BalloonTable(Campaign& campaign) {
  Table table;
  // Adds filler lines until the next position is `count`: after row 0, row 3 first gets fillers 1
  // and 2. This relies on rows arriving in rising order of number.
  const auto padTo = [&](int count) {
    while (std::ssize(table) < count) {
      table.push_back(BalloonLine(static_cast<int>(table.size()), {"……", "..."}, false));
    }
  };

  for (const Row& row : campaign.Rows("balloons")) {
    padTo(row.Id());
    table.push_back(BalloonLine(row.Id(), row.GetText("text"), row.Flag("red")));
  }
  padTo(BALLOON_ROWS);
  return table;
}

}  // namespace content
