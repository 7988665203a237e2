/*
 * Loads the pictures, animations and sounds that an archive's list files name, and keeps them in
 * tables by resource index. LoadReady reads the lists; LoadStart then goes through them in short
 * steps on the UI thread, and ends with the optimize tables and the atlases. Once loaded_ is set,
 * a further archive leaves the lists as they are and supplies only the entries written with a
 * folder. An entry that fails is logged and passed over, unless the archive itself is damaged.
 * Archives opened from record stores are cached apart from this.
 */
#include "framework/media/resource_manager.h"

#include <map>
#include <ranges>

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/base/text/string_util.h"
#include "framework/graphics/ui_thread.h"
#include "framework/io/errors.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/record_store.h"
#include "framework/media/files/resource_list.h"

namespace orvo {
namespace {

constexpr FixedArray LIST_FILE{"img.inf", "seb.inf", "snd.inf", "fig.inf",
                               "act.inf", "tex.inf", "grp.inf"};
// The position of an ending is the format number given to LoadSound, so the order has to agree
// with SOUND_OGG.
constexpr FixedArray SOUND_EXT{"mld", "mmf", "spf", "mid", "wav", "jet", "ogg"};

// By record store and record.
std::map<std::pair<int, int>, JarInflater> jarCache;

Bytes RequireData(const JarInflater& jar, const std::string& file) {
  std::optional<Bytes> data = jar.GetData(file);
  if (!data) throw IOException("the archive has no " + file);
  return std::move(*data);
}

// The file of the Data folder whose bytes a resource of `jar` is decoded from, when the jar is one
// archive; empty for loose files, whose own reading names them.
std::string_view ArchiveOf(const JarInflater& jar) {
  return jar.GetDirectory().empty() ? std::string_view(jar.DataFile()) : std::string_view();
}

// A picture that the list keeps to decode when first drawn takes the name of its archive along.
Shared<Image> CreateImage(const JarInflater& jar, const ImageEntry& entry) {
  // Such a picture gets only its path here, and no bytes are read. With "bin" set as well, the
  // bytes are read now.
  if (entry.res && !entry.bin) {
    return MakeShared<Image>(jar.GetDirectory() + entry.file, entry.paletteFile, entry.format,
                             entry.filter);
  }

  Bytes data = RequireData(jar, entry.file);
  if (!entry.paletteFile.empty()) {
    // The palette is written into the encoded bytes, so this has to come before the picture is
    // made from them. A missing palette file passes empty bytes on and is no error here.
    Image::OverwritePaletteData(data, jar.GetData(entry.paletteFile).value_or(Bytes()));
  }
  return entry.bin ? MakeShared<Image>(std::move(data), entry.format, entry.filter,
                                       std::string(ArchiveOf(jar)))
                   : ResourceManager::LoadImage(data, entry.format, entry.filter);
}

// One resource that fails does not stop the others. A damaged file of the game's own is told, with
// `consequence`; but the damage of `archive`, which the resources come from, ends the loading:
// what the game does without the archive is for the one who opened it to say.
template <typename Load>
bool TryLoad(const std::string& failure, std::string_view consequence, std::string_view archive,
             Load load) {
  try {
    load();
    return true;
  } catch (const std::exception& error) {
    const auto* damage = dynamic_cast<const DamagedDataException*>(&error);
    // For loose files the archive name is empty, so their damage never ends the loading. Rethrown
    // before the logging, as the caller handles it.
    if (damage && !archive.empty() && damage->File() == archive) throw;
    TellDamagedData(error, consequence);
    Log::Error(failure, error);
    return false;
  }
}

// Goes backwards, so a copied animation is disposed before the earlier entry it was copied from.
// Slots are null where an entry was skipped or failed.
template <typename Resource>
void DisposeTable(Array<Shared<Resource>>& table) {
  for (const Shared<Resource>& resource : table | std::views::reverse) {
    if (resource) resource->Dispose();
  }
  table.clear();
}

}  // namespace

// The place in the lists, kept between steps so that the next one continues where the last one
// stopped.
struct ResourceManager::Progress {
  int kind = RES_IMAGE;
  int index = 0;
  std::map<std::string, Shared<Seb>> sebsByFile;  // a file that is listed twice is read once

  bool IsDone() const { return kind > RES_SOUND; }
};

ResourceManager::ResourceManager(const ListName& imgList, const ListName& sebList,
                                 const ListName& sndList, const ListName& figList,
                                 const ListName& actList, const ListName& texList,
                                 const ListName& grpList) {
  const FixedArray names{imgList, sebList, sndList, figList, actList, texList, grpList};
  for (int kind = 0; kind < LIST_KIND_COUNT; kind++) {
    // No name means the usual list file, while an empty name means that LoadReady reads no list of
    // this kind.
    listFile_[kind] = names[kind].value_or(LIST_FILE[kind]);
  }
}

ResourceManager::~ResourceManager() {
  for (const Shared<Seb>& animation : seb) {
    // An animation is shared and may outlive this manager, so its pointer back is cleared. One
    // that has since been given to another manager is left alone.
    if (animation && animation->GetManager() == this) animation->SetManager(nullptr);
  }
}

ResourceManager& ResourceManager::SetRecordNameBits(int bits) {
  recordNameBits_ = bits;
  return *this;
}

void ResourceManager::Dispose(bool keepFileList) {
  // Released on the UI thread, with the animations before the pictures they are drawn from.
  OnUiThread([this] {
    DisposeTable(sound);
    DisposeTable(seb);
    DisposeTable(img);
  });

  if (!keepFileList) list_ = {};
  loadNum_ = 0;
  loadCnt_ = 0;
  // Makes the next LoadReady read the lists again.
  loaded_ = false;
}

void ResourceManager::Load(ByteView data) {
  JarInflater jar(data);
  Load(jar);
}

void ResourceManager::Load(JarInflater& jar) {
  LoadReady(jar);
  LoadStart(jar);
}

void ResourceManager::Load(const std::string& directory) {
  // "town.jar" opens the folder "town". A name without a dot stays whole, because rfind then gives
  // npos.
  JarInflater jar = JarInflater::OpenDirectory(directory.substr(0, directory.rfind('.')));
  Load(jar);
}

void ResourceManager::LoadReady(JarInflater& jar) {
  // When a further archive is loaded, the lists and resources of the first have to stay.
  if (loaded_) return;

  Dispose();
  // Sounds are read by path from this folder and not through the archive. An archive that is no
  // folder leaves the value as it is.
  if (!jar.GetDirectory().empty()) directory_ = "Data/" + jar.GetDirectory();
  for (int kind = 0; kind < LIST_KIND_COUNT; kind++) {
    if (listFile_[kind].empty()) continue;

    const auto lines = StringUtil::LoadStringArray(jar, listFile_[kind]);
    if (!lines) throw IOException("the archive has no " + listFile_[kind]);
    list_[kind] = IndexResourceList(*lines);
    loadNum_ += lines->Length();
  }
}

void ResourceManager::LoadStart(JarInflater& jar) {
  Progress progress;
  while (!progress.IsDone()) OnUiThread([&] { RunLoadingStep(jar, progress); });
  // Set only after the last step, because CheckFileEffective asks during the steps whether this is
  // the first loading. If a step throws, it keeps its old value.
  loaded_ = true;
}

void ResourceManager::RunLoadingStep(JarInflater& jar, Progress& progress) {
  // The slots must exist before the entries are stored by index. In later steps, and for a further
  // archive, the resources already there stay.
  img.resize(list_[RES_IMAGE].size());
  seb.resize(list_[RES_SEB].size());
  sound.resize(list_[RES_SOUND].size());

  const int64_t start = JSystem::CurrentTimeMillis();
  // kind moves on only when its list is finished. A return from inside leaves kind and index at
  // the next entry to load.
  for (; !progress.IsDone(); progress.kind++, progress.index = 0) {
    while (progress.index < list_[progress.kind].Length()) {
      const bool loaded = LoadEntry(jar, progress);
      progress.index++;
      loadCnt_++;
      // The time is checked after an entry, so a step always gets on, though it may run past
      // YIELD_TIME. Skipped and failed entries do not end a step.
      if (loaded && JSystem::CurrentTimeMillis() - start >= YIELD_TIME) return;
    }
  }

  // Reached once in each loading, in the step that moves kind past RES_SOUND. If the very last
  // sound ended a step, IsDone is still false, and one more step comes here.
  LoadOptimizeTables(jar);
  FillAtlases();
}

bool ResourceManager::LoadEntry(JarInflater& jar, Progress& progress) {
  if (!CheckFileEffective(list_[progress.kind][progress.index])) return false;

  switch (progress.kind) {
    case RES_IMAGE: return LoadImageEntry(jar, progress.index);
    case RES_SEB: return LoadSebEntry(jar, progress);
    default: return LoadSoundEntry(progress.index);
  }
}

bool ResourceManager::LoadImageEntry(JarInflater& jar, int index) {
  const ImageEntry entry(list_[RES_IMAGE][index]);
  if (entry.hasUnknownOption) {
    Log::Info(
        "ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]"
        "のどれにも当てはまりません:" +
        list_[RES_IMAGE][index]);
  }

  const std::string_view archive = ArchiveOf(jar);
  const auto load = [&] {
    // A later archive need not bring every picture.
    const bool keep = loaded_ && (entry.bin || !entry.res) && !jar.Exist(entry.file);
    if (!keep) img[index] = DecodingData(archive, [&] { return CreateImage(jar, entry); });

    Image& image = *img[index];
    image.SetStandardResolution(entry.standardSize.width, entry.standardSize.height);
    image.useBin_ |= entry.bin;
    // Only noted here: FillAtlases sorts the pictures before it places them, so it needs them all.
    image.imageAtlasId_ = entry.atlasId;
    image.renderQueue_ = entry.renderQueue;
    if (recordNameBits_ & NAME_IMAGES) image.SetName(entry.file);
  };
  return TryLoad("loadImageに失敗:" + entry.file, "the game goes on without this picture", archive,
                 load);
}

bool ResourceManager::LoadSebEntry(JarInflater& jar, Progress& progress) {
  const SebEntry entry(list_[RES_SEB][progress.index]);

  const std::string_view archive = ArchiveOf(jar);
  const auto load = [&] {
    // A reference into the map, so the assignment below also stores the animation for later
    // entries of the same file. If decoding throws, it stays null and the next such entry tries
    // again.
    Shared<Seb>& first = progress.sebsByFile[entry.file];
    const auto decode = [&] { return LoadSeb(RequireData(jar, entry.file)); };
    // A repeated file gets a Seb of its own, since flips and cache size belong to the entry and
    // not to the file.
    const Shared<Seb> animation =
        first ? MakeShared<Seb>(*first) : first = DecodingData(archive, decode);

    if (recordNameBits_ & NAME_SEBS) animation->SetName(entry.file);
    animation->SetManager(this);
    animation->Reverse(entry.flipU, entry.flipV);
    animation->SetCacheSize(entry.cacheSize);
    // Stored last, so a failure on the way leaves the slot as it was.
    seb[progress.index] = animation;
  };
  return TryLoad("loadSebに失敗:" + entry.file, "the game goes on without this animation", archive,
                 load);
}

bool ResourceManager::LoadSoundEntry(int index) {
  const std::string name = Config::ConvertExtension(StringEx::ToLowerCase(list_[RES_SOUND][index]));
  const auto extension =
      std::ranges::find_if(SOUND_EXT, [&](const char* ending) { return name.ends_with(ending); });
  // Names with an unknown ending are passed over without a message.
  if (extension == SOUND_EXT.end()) return false;

  // A sound is a file of its own, which its reading names.
  return TryLoad("loadSoundに失敗:" + name, "the game goes on without this sound", {}, [&] {
    try {
      sound[index] = LoadSound(directory_ + name, extension - SOUND_EXT.begin());
    } catch (const DamagedDataException&) {
      // Silent wherever it is played, as a sound whose file is absent is.
      sound[index] = MakeShared<SoundOGG>(nullptr, SoundBase::TYPE_EFFECT, 0);
      // Passed on so that TryLoad tells and logs it; with the empty archive name given there, the
      // loading goes on.
      throw;
    }
    if (recordNameBits_ & NAME_SOUNDS) sound[index]->SetName(name);
  });
}

// The table of "tree.png" is "tree.opt".
void ResourceManager::LoadOptimizeTables(JarInflater& jar) {
  constexpr size_t EXTENSION_LENGTH = 3;

  for (int index = 0; index < img.Length(); index++) {
    if (!img[index]) continue;

    std::string file = ImageEntry(list_[RES_IMAGE][index]).file;
    // "tree.png" loses 3 of its 8 characters and becomes "tree.", to which "opt" is added. The
    // minimum keeps a shorter name from giving a negative length.
    file.resize(file.size() - std::min(file.size(), EXTENSION_LENGTH));
    // The table is given all pictures, so this has to wait until each has had its turn.
    if (const auto table = jar.GetData(file + "opt")) img[index]->LoadOptimize(*table, img);
  }
}

// Tall images go in first, which packs better.
void ResourceManager::FillAtlases() {
  std::vector<Image*> images;
  for (const Shared<Image>& image : img) {
    if (image && image->imageAtlasId_ != Image::NO_ATLAS) images.push_back(image.get());
  }

  // The key is 100 times the height plus the width: 32x64 gives 6432 and 200x63 gives 6500, so a
  // much wider picture can still go first. Equal keys keep the order of the list.
  std::ranges::stable_sort(images, std::greater(), [](const Image* image) {
    return image->GetWidth() + 100 * image->GetHeight();
  });
  for (Image* image : images) image->SetImageAtlasId(image->imageAtlasId_);
}

std::string ResourceManager::GetFileName(std::string_view file) {
  // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole name is taken.
  return StringUtil::Trim(file.substr(file.find_last_of("\\/") + 1));
}

// The first loading takes "tree.png" and leaves "fr/tree.png" for a later archive. There it is
// looked up as "tree.png", since GetFileName cuts the folder off. Empty entries, which fill gaps
// in the indices, are never loaded.
bool ResourceManager::CheckFileEffective(std::string_view file) const {
  const bool hasDirectory = file.find_first_of("\\/") != file.npos;
  return !file.empty() && hasDirectory == loaded_;
}

Shared<Image> ResourceManager::LoadImage(ByteView src, Image::Format format,
                                         Image::Filter filterMode) {
  return Image::Load(src, format, filterMode);
}

Shared<Seb> ResourceManager::LoadSeb(ByteView src) {
  return MakeShared<Seb>(src);
}

Shared<SoundBase> ResourceManager::LoadSound(const std::string& file, int format) {
  // Other formats give null here.
  if (format != SOUND_OGG) return nullptr;
  return SoundOGG::Load(Config::ConvertExtension(file));
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId) const {
  // The animation must have been loaded, as the slot is used without a check.
  seb[sebId]->Draw(g, x, y, img);
}

void ResourceManager::DrawSeb(Graphics& g, float x, float y, int sebId, int frame,
                              int layer) const {
  const Seb& animation = *seb[sebId];
  // Without frames the remainder below would divide by zero.
  if (animation.GetMaxFrame() == 0) return;
  // Frames wrap around: with 8 frames, frame 19 draws frame 3.
  animation.DrawFrame(g, x, y, img, frame % animation.GetMaxFrame(), layer);
}

// Opens a record on the first request and returns the same archive afterwards. The reference stays
// valid while others are added, because map nodes do not move, but not after CloseJarCache. If
// opening throws, nothing is stored and the next call tries again.
JarInflater& ResourceManager::OpenJarCache(int rsId, int rcId) {
  const std::pair record(rsId, rcId);
  if (!jarCache.contains(record)) {
    jarCache.emplace(record, JarInflater::OpenRecord(rsId, rcId));
  }
  return jarCache.at(record);
}

void ResourceManager::CloseJarCache() {
  jarCache.clear();
}

}  // namespace orvo
