#pragma once

#include "framework/base/prelude.h"
#include "framework/graphics/image.h"
#include "framework/media/seb.h"
#include "framework/media/sound.h"

namespace orvo {

class JarInflater;

// The images, animations and sounds that an archive's lists name, by list index.
//
// A list entry with a directory in its name is skipped by the first Load and taken from the archive
// of every later one: that is how the seasons swap their pictures. Load may be called on any
// thread; the UI thread does the work in short steps.
class ResourceManager {
 public:
  enum ListKind {
    RES_IMAGE,
    RES_SEB,
    RES_SOUND,
    RES_FIGURE,
    RES_ACT_TABLE,
    RES_TEXTURE,
    RES_GROUP,
    LIST_KIND_COUNT
  };
  enum SoundFormat {
    SOUND_MLD,
    SOUND_MMF,
    SOUND_SPF,
    SOUND_MIDI,
    SOUND_WAVE,
    SOUND_JET,
    SOUND_OGG
  };

  // Which kinds of resource are given their file's name.
  static constexpr int NAME_IMAGES = 1;
  static constexpr int NAME_SEBS = 2;
  static constexpr int NAME_SOUNDS = 4;

  static constexpr int YIELD_TIME = 150;  // milliseconds of one loading step

  // None keeps a list's default name ("img.inf", ...); an empty name turns the list off.
  using ListName = std::optional<std::string>;
  explicit ResourceManager(const ListName& imgList = {}, const ListName& sebList = {},
                           const ListName& sndList = {}, const ListName& figList = {},
                           const ListName& actList = {}, const ListName& texList = {},
                           const ListName& grpList = {});
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  ResourceManager& SetRecordNameBits(int bits);
  void Dispose(bool keepFileList = false);

  // A resource that fails is logged and leaves its slot as it was; a bad list throws.
  void Load(ByteView data);
  void Load(JarInflater& jar);
  void Load(JarInflater&& jar) { Load(jar); }
  void Load(const std::string& directory);
  void LoadReady(JarInflater& jar);
  void LoadStart(JarInflater& jar);

  static std::string GetFileName(std::string_view file);
  // Whether the coming load takes this list entry.
  bool CheckFileEffective(std::string_view file) const;

  static Shared<Image> LoadImage(ByteView src, Image::Format format, Image::Filter filterMode);
  static Shared<Seb> LoadSeb(ByteView src);
  static Shared<SoundBase> LoadSound(const std::string& file, int format);

  // The animation's current frame.
  void DrawSeb(Graphics& g, float x, float y, int sebId) const;
  // The frame wraps round.
  void DrawSeb(Graphics& g, float x, float y, int sebId, int frame,
               int layer = Seb::ALL_LAYERS) const;

  // Archives of record stores, kept open until the end of the drawn frame.
  static JarInflater& OpenJarCache(int rsId, int rcId);
  static void CloseJarCache();

  // A slot without a list entry, or whose entry failed, is null.
  ImageTable img;
  Array<Shared<Seb>> seb;
  Array<Shared<SoundBase>> sound;

  FixedArray<Array<std::string>, LIST_KIND_COUNT> list_;  // entries by kind and index
  int loadNum_ = 0;                                       // lines of all lists
  std::atomic<int> loadCnt_ = 0;                          // entries worked through

 private:
  struct Progress;

  void RunLoadingStep(JarInflater& jar, Progress& progress);
  bool LoadEntry(JarInflater& jar, Progress& progress);
  bool LoadImageEntry(JarInflater& jar, int index);
  bool LoadSebEntry(JarInflater& jar, Progress& progress);
  bool LoadSoundEntry(int index);
  void LoadOptimizeTables(JarInflater& jar);
  void FillAtlases();

  FixedArray<std::string, LIST_KIND_COUNT> listFile_;
  std::string directory_;  // of the sound files
  bool loaded_ = false;
  int recordNameBits_ = 255;
};

}  // namespace orvo
