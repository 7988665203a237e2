#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/build.h"

namespace content {

using Settings = std::map<std::string, std::string, std::less<>>;

// One line of a model: its words, then any `name=value` options in the order written.
struct ModelLine {
  Where where;
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> options;
};

enum class ModelKind { PROP, ROOM, YARD, GROUND, FLOOR, WALL, DOOR, LIFT };

// A `KIND key [WxH] [setting...]` line and the statements indented below it.
struct Model {
  ModelKind kind = ModelKind::PROP;
  std::string key;
  Where where;
  int width = 1;  // in cells
  int height = 1;
  Settings settings;  // a setting written without a value is "yes"
  std::vector<ModelLine> body;

  bool Has(std::string_view setting) const { return settings.contains(setting); }
  std::string Get(std::string_view setting, std::string_view otherwise = "") const;
  int GetNumber(std::string_view setting, int otherwise) const;
  int FrameCount() const { return GetNumber("frames", 1); }
};

// The sources below content/models; its README describes the language.
class ModelLibrary {
 public:
  explicit ModelLibrary(const Palette& palette) : palette_(palette) {}

  static ModelLibrary Read(const Build& build);
  void Parse(const std::string& path, std::string_view text);

  const Palette& GetPalette() const { return palette_; }
  const Model& Get(std::string_view key, const Where& user = {"content/models"}) const;
  const Bitmap& GetGrid(std::string_view name, const Where& user) const;

  // In the order of the sources.
  std::vector<const Model*> OfKind(ModelKind kind) const;

  // What a `paint` line makes of a name in a season; other names stay as they are.
  std::string ResolvePaint(const std::string& name, int season) const;

 private:
  struct Block;

  void AddModel(const Block& block);
  void AddGrid(const Block& block);
  void AddPaint(const ModelLine& line);

  const Palette& palette_;
  std::map<std::string, Model, std::less<>> models_;
  std::vector<std::string> order_;
  std::map<std::string, Bitmap, std::less<>> grids_;
  std::map<std::string, std::vector<std::string>> seasonalPaints_;
};

enum Season { SPRING, SUMMER, AUTUMN, WINTER, SEASON_COUNT };

double ParseNumber(std::string_view text, const Where& where);
std::vector<std::string> SplitAt(std::string_view text, char separator);

}  // namespace content
