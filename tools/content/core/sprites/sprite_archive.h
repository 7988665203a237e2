#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/core/error.h"
#include "content/core/files.h"
#include "content/core/sprites/animation.h"

namespace content {

// Entry name to contents.
using Entries = std::map<std::string, Blob>;

// Pictures with lettering have a twin in this folder, which the game prefers in English.
constexpr const char* ENGLISH_FOLDER = "English.lproj/";

// The numbered images and animations that one of the game's resource managers loads.
//
// A set with several image lists has several looks (seasons, say): the animations are shared and
// each look brings its own pictures. Whatever is given one bitmap is the same in all looks.
class SpriteSet {
 public:
  struct Image {
    std::vector<Bitmap> looks;  // one, or one for each image list
    std::string fileName;       // made up when empty
    // List options such as "bi". With "bin" the game keeps the file and decodes it when first
    // drawn, so that pictures that a game never shows cost it only their file.
    std::string options = "bin";
    std::optional<Bitmap> english;
  };

  SpriteSet(std::string archive, std::vector<std::string> imageLists, std::string animationList);

  // Images whose number the game or a table knows. Each index can be set once.
  Image& SetImage(int index, Bitmap bitmap);
  Image& SetImage(int index, std::vector<Bitmap> looks);

  // Packs a picture onto a shared page and returns the record that shows it with its top-left
  // corner at (x, y). Equal pictures are stored once. The looks of a picture have one size.
  Record Pack(const Bitmap& bitmap, int x, int y);
  Record Pack(const std::vector<Bitmap>& looks, int x, int y);

  // The same without the clear margin. A picture with nothing in it gives a TEXID_NONE record.
  Record PackTrimmed(const Bitmap& bitmap, int x, int y);
  Record PackTrimmed(const std::vector<Bitmap>& looks, int x, int y);

  // Pages take the free image indexes from here up: keep it above those of later SetImage calls.
  void SetFirstPage(int index) { firstPage_ = index; }

  void SetAnimation(int index, Animation animation);

  // Lists the file of animation `original` again, for the game to mirror.
  void SetMirrored(int index, int original);

  // Null when absent. A mirrored animation reads as the game will see it.
  const Animation* FindAnimation(int index) const;
  const Bitmap* FindImage(int index, int look = 0) const;
  bool IsMirrored(int index) const { return originals_.contains(index); }
  const std::map<int, Animation>& Animations() const { return animations_; }
  const std::map<int, Image>& Images() const { return images_; }
  const std::string& AnimationList() const { return animationList_; }

  // Adds the lists and every file that they name.
  void WriteTo(Entries& entries) const;

 private:
  // A row of pictures on a page, filled from the left.
  struct Shelf {
    int page;
    Box free;
  };

  Where Blame(const char* kind, int index) const;
  Record Allocate(int width, int height);
  void OpenShelf(int width, int height);
  bool Shows(const Record& record, const std::vector<Bitmap>& looks) const;
  void WriteImages(Entries& entries) const;
  void WriteAnimations(Entries& entries) const;

  std::string archive_;
  std::vector<std::string> imageLists_;
  std::string animationList_;
  std::map<int, Image> images_;
  std::map<int, Animation> animations_;
  std::map<int, int> originals_;  // mirrored animation to the one whose file it uses

  int firstPage_ = 0;
  std::vector<Shelf> shelves_;
  std::multimap<size_t, Record> packed_;  // by the hash of the first look
};

// One ".dat" file: any number of sprite sets and loose entries.
class Archive {
 public:
  explicit Archive(std::string name) : name_(std::move(name)) {}

  // The set with the usual list names "img.inf" and "seb.inf", or with the looks that `AddSprites`
  // gave it before.
  SpriteSet& Sprites();
  SpriteSet& AddSprites(const std::vector<std::string>& imageLists,
                        const std::string& animationList);

  const SpriteSet* FindSprites(const std::string& animationList = "seb.inf") const;
  const std::map<std::string, SpriteSet>& SpriteSets() const { return sets_; }

  void SetFile(const std::string& name, Blob contents);

  // Everything in the archive. With sprites, all seven usual lists exist, if only empty.
  Entries Collect() const;

 private:
  std::string name_;
  std::map<std::string, SpriteSet> sets_;  // by animation list
  Entries files_;
};

}  // namespace content
