// Reads the resort that a new game begins with. The file is lines of tab-separated numbers: the
// size, then counted lists of ground cells, buildings, lift lines and development sites, the
// piste end, and a counted list of hidden cells.

#include "game/map/files/map_file.h"

#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/maths/numbers.h"
#include "framework/base/text/string_util.h"
#include "framework/io/jar_inflater.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/facilities/wall_door.h"
#include "game/map/buildings/building.h"
#include "game/map/lifts/lift_set.h"
#include "game/map/map.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// UnpackMapPosition gives each axis eight bits, so columns and rows run from 0 to 255 and a longer
// side would have cells that no line could name.
constexpr int MAX_SIDE = 256;

// A cursor over the file's lines that only moves forward. Nothing in the text marks its sections,
// so the readers below must run in file order and consume exactly their own lines, or later reads
// take the wrong numbers.
class MapFileReader {
 public:
  explicit MapFileReader(const std::string& text) : lines_(StringUtil::Split(text, "\n")) {}

  const std::string& ReadLine() { return lines_[next_++]; }

  Array<int> ReadNumbers() {
    Array<int> numbers;
    // Empty fields are dropped, so a trailing tab adds no number, but a value left out between two
    // tabs moves the later ones down an index.
    for (const std::string& field : StringUtil::Split(ReadLine(), "\t", SPLIT_SKIP_EMPTY)) {
      numbers.push_back(JInteger::ParseInt(field));
    }
    return numbers;
  }

  int ReadCount() { return ReadNumbers()[0]; }

 private:
  Array<std::string> lines_;
  int next_ = 0;
};

// Position 517 is 2 * 256 + 5, which is column 5 of row 2.
MapChip& ChipAtPosition(const Map& map, int position) {
  const Point cell = UnpackMapPosition(position);
  return map.ChipAt(cell.x, cell.y);
}

// Must run before the other sections, because the cells that they look up are made here.
void ReadSize(MapFileReader& file, Map& map) {
  const Array<int> size = file.ReadNumbers();
  if (std::min(size[0], size[1]) < 1 || std::max(size[0], size[1]) > MAX_SIDE) {
    throw FormatException(fmt::format("a map cannot be {} x {} cells", size[0], size[1]));
  }
  map.CreateCells(size[0], size[1]);
}

void ReadGround(MapFileReader& file, const Map& map) {
  for (int left = file.ReadCount(); left > 0; left--) {
    const Array<int> fields = file.ReadNumbers();
    MapChip& chip = ChipAtPosition(map, fields[0]);
    chip.baseType_ = fields[1];
    chip.groundID_ = fields[2];
    chip.groundFrame_ = fields[3];

    // A ground of -1 has no model to touch. The flag belongs to the model, which all cells with
    // this ground share, not to the cell.
    if (App().chipModelList_.HasIndex(chip.groundID_)) chip.GetGroundModel()->buildBeforeAfter_ = 0;
  }
}

int GetFirstDoorDesign() {
  for (const auto& design : App().wallDoorList_) {
    if (design->type_ == WallDoor::TYPE_DOOR) return design->id_;
  }
  return -1;
}

// The lines go to Building::UnPack unparsed, with one door design looked up for all of them; it is
// -1 when the list has no door.
void ReadBuildings(MapFileReader& file, Map& map) {
  const int door = GetFirstDoorDesign();
  for (int left = file.ReadCount(); left > 0; left--) Building::UnPack(map, file.ReadLine(), door);
}

void ReadLifts(MapFileReader& file, Map& map) {
  for (int left = file.ReadCount(); left > 0; left--) {
    map.liftSet_.push_back(LiftSet::UnPack(map, file.ReadLine()));
  }
}

void ReadLand(MapFileReader& file, Map& map) {
  map.developMaxNum_ = file.ReadCount();
  for (int left = map.developMaxNum_; left > 0; left--) {
    const Array<int> fields = file.ReadNumbers();
    const Point cell = UnpackMapPosition(fields[0]);
    map.developData_.push_back({.ax_ = cell.x, .ay_ = cell.y, .modelID_ = fields[1]});
  }

  // The piste end is written as a plain column and row, not as a packed position.
  const Array<int> pisteEnd = file.ReadNumbers();
  map.pisteEndX_ = pisteEnd[0];
  map.pisteEndY_ = pisteEnd[1];

  for (int left = file.ReadCount(); left > 0; left--) {
    const Array<int> fields = file.ReadNumbers();
    // Here the ID comes first and the position second, the reverse of a ground line.
    ChipAtPosition(map, fields[1]).hideID_ = fields[0];
  }
}

}  // namespace

std::unique_ptr<Map> Map::CreateMap(const std::string& path) {
  const int64_t start = JSystem::CurrentTimeMillis();
  Lib::LoadCount();

  const JarInflater archive = JarInflater::OpenRecord(RS_RESOURCE, RSRES_MAP);
  const std::optional<Bytes> text = archive.GetData(path);
  if (!text) throw IOException("the map archive has no " + path);
  Lib::LoadCount();

  std::unique_ptr<Map> map = Parse(std::string(AsText(*text)));
  Lib::LoadEnd();
  Log::Info(fmt::format("[ CreateMap : {} ]", JSystem::CurrentTimeMillis() - start));
  return map;
}

std::unique_ptr<Map> Map::Parse(const std::string& text) {
  MapFileReader file(text);
  auto map = std::make_unique<Map>();

  ReadSize(file, *map);
  Lib::LoadCount();
  ReadGround(file, *map);
  Lib::LoadCount();
  ReadBuildings(file, *map);
  Lib::LoadCount();
  ReadLifts(file, *map);
  Lib::LoadCount();
  ReadLand(file, *map);
  Lib::LoadCount();

  // These steps work on the map as a whole, so they wait until every section has been read.
  map->SetDevelopAreaInfo();
  map->AdjustShaftHead();
  for (const auto& lift : map->liftSet_) lift->UpdateLiftRoot();
  Lib::LoadCount();

  map->UpdataMapInfo();
  return map;
}

}  // namespace game
