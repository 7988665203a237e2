/*
 * Gathers archives and loose files in memory and writes them to one folder at the end. The
 * constructor reads the ids and the palette. GetArchive then makes an archive on first request,
 * while the Find methods make nothing: they go from archive to sprite set to animation and give
 * null at the first gap. WriteData packs and writes the archives, then the loose files, noting a
 * sum for each path. The list of sums goes out last because it needs them all.
 */
#include "content/core/build.h"

#include "framework/formats/archive_format.h"
#include "framework/formats/data_sums.h"
#include "framework/formats/scramble.h"

namespace content {
namespace {

// The host reads this archive before the game has handed over the key.
constexpr std::string_view UNSCRAMBLED_ARCHIVE = "orvolib";

// The name only decides about scrambling, which works in place on the packed bytes and so has to
// follow the packing.
Blob PackFile(const std::string& name, const Archive& archive) {
  std::vector<orvo::ArchiveEntry> entries;
  for (const auto& [entryName, contents] : archive.Collect()) {
    entries.push_back({entryName, engine::Bytes(contents.begin(), contents.end())});
  }

  engine::Bytes bytes = orvo::PackArchive(entries);
  if (name != UNSCRAMBLED_ARCHIVE) orvo::Scramble(bytes, orvo::KeyBytes(orvo::DEFAULT_RECORD_KEY));
  return {bytes.begin(), bytes.end()};
}

}  // namespace

// Members are initialised in the order the class declares them. SourcePath reads contentFolder_,
// so that field must stay declared before palette_.
Build::Build(std::string contentFolder, const std::string& idsFolder)
    : contentFolder_(std::move(contentFolder)),
      ids_(Ids::ReadFolder(idsFolder)),
      palette_(Palette::Read(SourcePath("palette.toml"))) {}

std::string Build::SourcePath(const std::string& relative) const {
  return contentFolder_ + "/" + relative;
}

std::vector<std::string> Build::SourceFiles(const std::string& folder,
                                            std::string_view extension) const {
  return ListFiles(SourcePath(folder), extension);
}

Archive& Build::GetArchive(const std::string& name) {
  // The first `name` is the map key, the second the Archive's constructor argument. Map nodes
  // don't move, so the reference stays valid while other archives are added.
  return archives_.try_emplace(name, name).first->second;
}

const Archive* Build::FindArchive(const std::string& name) const {
  const auto found = archives_.find(name);
  return found == archives_.end() ? nullptr : &found->second;
}

const SpriteSet* Build::FindSprites(const std::string& archive) const {
  const Archive* found = FindArchive(archive);
  return found ? found->FindSprites() : nullptr;
}

const Animation* Build::FindAnimation(const std::string& archive, int index) const {
  const SpriteSet* sprites = FindSprites(archive);
  return sprites ? sprites->FindAnimation(index) : nullptr;
}

void Build::SetLooseFile(const std::string& path, Blob contents) {
  // emplace leaves an existing entry alone, so a second write to a path fails here and the first
  // contents are kept.
  const bool isNew = looseFiles_.emplace(path, std::move(contents)).second;
  Require(isNew, {path}, "the file is written twice");
}

// The game checks each file that it reads against the list of what was written.
void Build::WriteData(const std::string& folder) const {
  orvo::DataSums sums;
  // The sum covers the bytes as they reach the disk, for archives after any scrambling, and is
  // filed under the path below `folder`.
  const auto write = [&](const std::string& path, std::string_view contents) {
    WriteFile(fmt::format("{}/{}", folder, path), contents);
    sums[path] = orvo::SumOf(engine::AsBytes(contents));
  };
  for (const auto& [name, archive] : archives_) write(name + ".dat", PackFile(name, archive));
  for (const auto& [path, contents] : looseFiles_) write(path, contents);
  WriteFile(fmt::format("{}/{}", folder, orvo::DATA_SUMS_FILE), orvo::WriteDataSums(sums));
}

}  // namespace content
