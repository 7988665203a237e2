#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/ids.h"
#include "content/core/image/palette.h"
#include "content/core/sprites/sprite_archive.h"

namespace content {

// One run of the compiler: what the stages read, and the Data folder that they fill in memory.
class Build {
 public:
  Build(std::string contentFolder, const std::string& idsFolder);

  const Ids& GetIds() const { return ids_; }
  const Palette& GetPalette() const { return palette_; }

  // A path below content/, and the sorted files with one extension below such a path.
  std::string SourcePath(const std::string& relative) const;
  std::vector<std::string> SourceFiles(const std::string& folder, std::string_view extension) const;

  // The archive that becomes "<name>.dat"; made on first use.
  Archive& GetArchive(const std::string& name);
  SpriteSet& Sprites(const std::string& archive) { return GetArchive(archive).Sprites(); }

  // What earlier stages have built; null when absent.
  const Archive* FindArchive(const std::string& name) const;
  const SpriteSet* FindSprites(const std::string& archive) const;
  const Animation* FindAnimation(const std::string& archive, int index) const;

  // A file outside any archive, by its path below Data/.
  void SetLooseFile(const std::string& path, Blob contents);

  void WriteData(const std::string& folder) const;

 private:
  std::string contentFolder_;
  Ids ids_;
  Palette palette_;
  std::map<std::string, Archive> archives_;
  Entries looseFiles_;
};

}  // namespace content
