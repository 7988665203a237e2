/*
 * Reads the text files that describe models, grids and seasonal paints, and answers lookups by
 * name. Parse first gathers each unindented line with the indented lines below it into a block,
 * then passes the block on by its first word. Every file adds to the same maps, so model keys and
 * grid names must be unique across all files. The order of reading is kept beside the models,
 * because the catalog numbers them by it.
 */
#include "content/models/library.h"

#include <charconv>

namespace content {

// A line that starts in the first column, and the indented lines below it.
struct ModelLibrary::Block {
  ModelLine head;
  // Kept unparsed, because a grid row is not a statement: a '#' in it is a pixel key, not a
  // comment.
  std::vector<std::pair<Where, std::string>> lines;
};

namespace {

const std::map<std::string_view, ModelKind> KINDS{
    {"prop", ModelKind::PROP},     {"room", ModelKind::ROOM},   {"yard", ModelKind::YARD},
    {"ground", ModelKind::GROUND}, {"floor", ModelKind::FLOOR}, {"wall", ModelKind::WALL},
    {"door", ModelKind::DOOR},     {"lift", ModelKind::LIFT},
};

// Cuts the line at the first '#' and sorts its words: "room den 3x2 door=both" gives three words
// and the option door. Only the first '=' splits, so a value may contain more of them.
ModelLine ParseStatement(const Where& where, std::string_view line) {
  ModelLine statement{where};
  for (std::string& word : SplitWords(line.substr(0, line.find('#')))) {
    const size_t equals = word.find('=');
    if (equals == std::string::npos) {
      statement.words.push_back(std::move(word));
    } else {
      statement.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    }
  }
  return statement;
}

// One digit on each side: "3x2" is a footprint, while "10x2" is not and becomes a setting in
// AddModel.
bool IsFootprint(std::string_view word) {
  return word.size() == 3 && std::isdigit(word[0]) && word[1] == 'x' && std::isdigit(word[2]);
}

}  // namespace

double ParseNumber(std::string_view text, const Where& where) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text has to be used up, so "3m" and an empty text are both refused.
  Require(error == std::errc() && end == text.end(), where, "\"{}\" is not a number", text);
  return value;
}

// Keeps empty parts: "a,,b" gives three, and an empty text gives one.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

std::string Model::Get(std::string_view setting, std::string_view otherwise) const {
  const auto found = settings.find(setting);
  return found == settings.end() ? std::string(otherwise) : found->second;
}

// Drops any fraction. The fallback serves only a missing setting; a bare word, stored as "yes", is
// refused as a number.
int Model::GetNumber(std::string_view setting, int otherwise) const {
  return Has(setting) ? static_cast<int>(ParseNumber(Get(setting), where)) : otherwise;
}

ModelLibrary ModelLibrary::Read(const Build& build) {
  // The palette has to be there before parsing, since AddGrid looks up its pixels at once.
  ModelLibrary library(build.GetPalette());
  for (const std::string& path : build.SourceFiles("models", ".model")) {
    library.Parse(path, ReadFile(path));
  }
  return library;
}

void ModelLibrary::Parse(const std::string& path, std::string_view text) {
  std::vector<Block> blocks;
  Where where{path};
  for (const std::string& line : SplitLines(text)) {
    // Counted before blank lines and comments are skipped, so that reported line numbers match the
    // file.
    ++where.line;
    if (SplitWords(line).empty() || line.starts_with('#')) continue;

    // Only a space counts as indentation; a line that starts with a tab opens a new block.
    if (line.starts_with(' ')) {
      Require(!blocks.empty(), where, "an indented line belongs under a model or a grid");
      blocks.back().lines.emplace_back(where, line);
    } else {
      blocks.push_back({ParseStatement(where, line)});
      // The later steps read words[0] and words[1] unchecked and rely on this.
      Require(blocks.back().head.words.size() >= 2, where, "expected a kind and a name");
      where.row = blocks.back().head.where.row = blocks.back().head.words[1];
    }
  }

  // Waits until all lines are gathered, as a grid's height is the number of its lines.
  for (const Block& block : blocks) {
    const std::string& kind = block.head.words[0];
    if (kind == "grid") {
      AddGrid(block);
    } else if (kind == "paint") {
      AddPaint(block.head);
    } else {
      AddModel(block);
    }
  }
}

void ModelLibrary::AddModel(const Block& block) {
  const auto& [where, words, options] = block.head;
  Require(KINDS.contains(words[0]), where, "there is no kind of model \"{}\"", words[0]);
  Require(!models_.contains(words[1]), where, "the key is taken");

  Model model{KINDS.at(words[0]), words[1], where};
  model.settings.insert(options.begin(), options.end());
  for (size_t i = 2; i < words.size(); ++i) {
    if (IsFootprint(words[i])) {
      model.width = words[i][0] - '0';
      model.height = words[i][2] - '0';
    } else {
      // Set after the options, so a bare word replaces an option of the same name.
      model.settings[words[i]] = "yes";
    }
  }
  for (const auto& [place, line] : block.lines) {
    ModelLine statement = ParseStatement(place, line);
    // A line without plain words, such as an indented comment, adds nothing.
    if (!statement.words.empty()) model.body.push_back(std::move(statement));
  }

  // The key is copied before the model is moved away, and the map takes its key from that copy.
  order_.push_back(model.key);
  models_.emplace(order_.back(), std::move(model));
}

void ModelLibrary::AddGrid(const Block& block) {
  const std::string& name = block.head.words[1];
  Require(!grids_.contains(name), block.head.where, "the name is taken");
  Require(!block.lines.empty(), block.head.where, "a grid needs at least one row");

  // Only the first word of each line is the row; it sets the width that all the others must match.
  const size_t width = SplitWords(block.lines[0].second)[0].size();
  Bitmap grid(static_cast<int>(width), static_cast<int>(block.lines.size()));
  for (int y = 0; y < grid.Height(); ++y) {
    const auto& [where, line] = block.lines[y];
    const std::string row = SplitWords(line)[0];
    Require(row.size() == width, where, "the row is {} wide and the first {}", row.size(), width);

    for (int x = 0; x < grid.Width(); ++x) {
      grid.Set(x, y, row[x] == '.' ? CLEAR : palette_.GetKey(row[x], where));
    }
  }
  grids_.emplace(name, std::move(grid));
}

void ModelLibrary::AddPaint(const ModelLine& line) {
  const std::vector<std::string> paints(line.words.begin() + 2, line.words.end());
  Require(paints.size() == SEASON_COUNT, line.where, "give a paint for each season, spring first");
  // Unlike a model or a grid, a paint that is named again replaces the earlier one.
  seasonalPaints_[line.words[1]] = paints;
}

const Model& ModelLibrary::Get(std::string_view key, const Where& user) const {
  const auto found = models_.find(key);
  Require(found != models_.end(), user, "there is no model \"{}\"", key);
  return found->second;
}

const Bitmap& ModelLibrary::GetGrid(std::string_view name, const Where& user) const {
  const auto found = grids_.find(name);
  Require(found != grids_.end(), user, "there is no grid \"{}\"", name);
  return found->second;
}

// Goes by order_, so the result is in reading order. The pointers lead into the library, which
// must outlive them.
std::vector<const Model*> ModelLibrary::OfKind(ModelKind kind) const {
  std::vector<const Model*> models;
  for (const std::string& key : order_) {
    if (Get(key).kind == kind) models.push_back(&Get(key));
  }
  return models;
}

// A name without seasonal paints comes back unchanged. The result is not looked up again, so one
// seasonal paint cannot refer to another.
std::string ModelLibrary::ResolvePaint(const std::string& name, int season) const {
  const auto found = seasonalPaints_.find(name);
  return found == seasonalPaints_.end() ? name : found->second[season];
}

}  // namespace content
