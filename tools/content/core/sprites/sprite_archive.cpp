/*
 * Collects numbered pictures and animations and turns them into the named entries of an archive.
 * Small pictures are packed onto shared pages: Pack looks for an equal picture first, then
 * Allocate finds room on a shelf, and OpenShelf starts a new row or page when there is none. Pages
 * live among the ordinary images, so both draw on the same indexes. Nothing is encoded until
 * Archive::Collect has each set write its lists and files.
 */
#include "content/core/sprites/sprite_archive.h"

#include <algorithm>

#include "content/core/image/png_writer.h"
#include "content/core/sprites/seb_writer.h"

namespace content {
namespace {

constexpr std::array USUAL_LISTS{"img.inf", "seb.inf", "snd.inf", "fig.inf",
                                 "act.inf", "tex.inf", "grp.inf"};

// The game stores a record in its short form while the source corner fits in a byte.
constexpr int PAGE_SIZE = 256;

// Keeps neighbours from bleeding in at fractional scales.
constexpr int GUTTER = 1;

// The hash covers the pixels but not the size, so a 2x8 and a 4x4 picture with the same bytes
// collide. Pack therefore confirms each candidate with Shows.
size_t Hash(const Bitmap& bitmap) {
  const std::vector<Color>& pixels = bitmap.Pixels();
  return std::hash<std::string_view>()(
      {reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(Color)});
}

const Bitmap& Look(const std::vector<Bitmap>& looks, size_t look) {
  // A lone picture answers for any look number, while a set of several throws on one out of range.
  return looks.size() == 1 ? looks.front() : looks.at(look);
}

// No final line feed: the game would count an entry after it.
void AddLine(Blob& list, int index, const std::string& entry) {
  if (!list.empty()) list += '\n';
  list += fmt::format("{}\t{}", index, entry);
}

}  // namespace

SpriteSet::SpriteSet(std::string archive, std::vector<std::string> imageLists,
                     std::string animationList)
    : archive_(std::move(archive)),
      imageLists_(std::move(imageLists)),
      animationList_(std::move(animationList)) {}

Where SpriteSet::Blame(const char* kind, int index) const {
  return {archive_ + ".dat", 0, fmt::format("{} {}", kind, index)};
}

SpriteSet::Image& SpriteSet::SetImage(int index, Bitmap bitmap) {
  return SetImage(index, std::vector{std::move(bitmap)});
}

SpriteSet::Image& SpriteSet::SetImage(int index, std::vector<Bitmap> looks) {
  const Where where = Blame("image", index);
  // WriteImages asks for a picture for each list, so any other number of looks would leave some
  // without one.
  Require(looks.size() == 1 || looks.size() == imageLists_.size(), where,
          "needs one picture, or one for each of the {} looks", imageLists_.size());
  Require(!images_.contains(index), where, "the index is taken by another image or a page");

  // The caller may go on to fill in the file name, options or English twin through the returned
  // reference, which stays valid as the map grows.
  Image& image = images_[index];
  image.looks = std::move(looks);
  return image;
}

Record SpriteSet::Pack(const Bitmap& bitmap, int x, int y) {
  return Pack(std::vector{bitmap}, x, y);
}

Record SpriteSet::Pack(const std::vector<Bitmap>& looks, int x, int y) {
  const size_t hash = Hash(looks.at(0));
  // Pictures that agree in the first look but differ in a later one share a hash, so the search
  // goes through all entries under it.
  for (auto [known, end] = packed_.equal_range(hash); known != end; ++known) {
    if (Shows(known->second, looks)) return known->second.Moved(x, y);
  }

  const Record record = Allocate(looks[0].Width(), looks[0].Height());
  std::vector<Bitmap>& page = images_.at(record.tex).looks;
  // A page has a bitmap for each image list, and the picture takes the same place in all of them,
  // so one record serves every look.
  for (size_t look = 0; look < page.size(); ++look) {
    page[look].Draw(Look(looks, look), record.u, record.v);
  }
  // The record is kept at (0, 0), as Allocate made it, so that later finds can be moved to their
  // own position.
  packed_.emplace(hash, record);
  return record.Moved(x, y);
}

Record SpriteSet::PackTrimmed(const Bitmap& bitmap, int x, int y) {
  return PackTrimmed(std::vector{bitmap}, x, y);
}

Record SpriteSet::PackTrimmed(const std::vector<Bitmap>& looks, int x, int y) {
  Box painted;
  // All looks are cut to the union of their painted boxes, which keeps them one size with one
  // offset. If one look has 3 clear columns on the left and another 5, both lose 3 and the record
  // moves right by 3.
  for (const Bitmap& look : looks) painted = painted.United(look.PaintedBox());
  if (painted.IsEmpty()) return Record().Moved(x, y);

  std::vector<Bitmap> trimmed;
  trimmed.reserve(looks.size());
  for (const Bitmap& look : looks) trimmed.push_back(look.Cropped(painted));
  return Pack(trimmed, x + painted.x, y + painted.y);
}

bool SpriteSet::Shows(const Record& record, const std::vector<Bitmap>& looks) const {
  const std::vector<Bitmap>& page = images_.at(record.tex).looks;
  const Box source{record.u, record.v, record.width, record.height};
  for (size_t look = 0; look < page.size(); ++look) {
    if (page[look].Cropped(source) != Look(looks, look)) return false;
  }
  return true;
}

Record SpriteSet::Allocate(int width, int height) {
  const auto fits = [&](const Shelf& shelf) {
    // A picture must fill at least half of the shelf's height, so that low ones don't use up tall
    // rows: one 10 pixels high may go on a shelf of 20 but not of 21.
    return width <= shelf.free.width && height <= shelf.free.height &&
           2 * height >= shelf.free.height;
  };
  if (std::ranges::none_of(shelves_, fits)) OpenShelf(width, height);

  // This search cannot fail, since a shelf just opened has the picture's exact height and at least
  // its width.
  Shelf& shelf = *std::ranges::find_if(shelves_, fits);
  const Box place{shelf.free.x, shelf.free.y, width, height};
  shelf.free.x += width + GUTTER;
  // A picture that fills the row leaves a width of -1, which no later picture fits.
  shelf.free.width -= width + GUTTER;
  return Record::Piece(shelf.page, place, 0, 0);
}

void SpriteSet::OpenShelf(int width, int height) {
  if (!shelves_.empty()) {
    const Shelf last = shelves_.back();
    const Bitmap& page = *FindImage(last.page);
    const int top = last.free.Bottom() + GUTTER;
    // A new row goes below the newest shelf only; earlier pages get no more rows, though their
    // shelves can still take pictures.
    if (top + height <= page.Height() && width <= page.Width()) {
      shelves_.push_back({last.page, {0, top, page.Width(), height}});
      return;
    }
  }

  // Taken indexes are skipped, but an image set later under a page's index is refused by SetImage.
  int index = firstPage_;
  while (images_.contains(index)) ++index;

  // A picture larger than the usual page gets a page that grows to hold it: 300x40 makes one of
  // 300x256.
  const Bitmap blank(std::max(width, PAGE_SIZE), std::max(height, PAGE_SIZE));
  SetImage(index, std::vector(imageLists_.size(), blank));
  shelves_.push_back({index, {0, 0, blank.Width(), height}});
}

void SpriteSet::SetAnimation(int index, Animation animation) {
  const bool isNew = animations_.emplace(index, std::move(animation)).second;
  Require(isNew, Blame("animation", index), "the index is used twice");
}

void SpriteSet::SetMirrored(int index, int original) {
  const Animation* animation = FindAnimation(original);
  // The original must be set first. It cannot be a mirror, because a mirror has no file of its own
  // for the list to name.
  Require(animation && !IsMirrored(original), Blame("animation", index),
          "mirrors {}, which is missing or a mirror itself", original);

  SetAnimation(index, animation->Mirrored());
  originals_[index] = original;
}

const Animation* SpriteSet::FindAnimation(int index) const {
  const auto found = animations_.find(index);
  return found == animations_.end() ? nullptr : &found->second;
}

const Bitmap* SpriteSet::FindImage(int index, int look) const {
  const auto found = images_.find(index);
  return found == images_.end() ? nullptr : &Look(found->second.looks, look);
}

void SpriteSet::WriteTo(Entries& entries) const {
  WriteImages(entries);
  WriteAnimations(entries);
}

void SpriteSet::WriteImages(Entries& entries) const {
  for (size_t look = 0; look < imageLists_.size(); ++look) {
    Blob& list = entries[imageLists_[look]];
    // Not a structured binding: clang-tidy 16's optional check crashes on one here.
    for (const auto& entry : images_) {
      const int index = entry.first;
      const Image& image = entry.second;
      const Bitmap& bitmap = Look(image.looks, look);
      // A look whose picture equals the first look's names that file instead of storing another.
      // Only the first look can use the given file name; a differing one gets a name made from its
      // own list.
      const size_t owner = bitmap == image.looks.front() ? 0 : look;
      const std::string file = image.fileName.empty() || owner != 0
                                   ? fmt::format("{}_{}.png", Stem(imageLists_[owner]), index)
                                   : image.fileName;
      AddLine(list, index, image.options.empty() ? file : file + "," + image.options);
      // The file was already written during the pass for the first look.
      if (owner != look) continue;

      entries[file] = EncodePng(bitmap);
      if (image.english) entries[ENGLISH_FOLDER + file] = EncodePng(*image.english);
    }
  }
}

void SpriteSet::WriteAnimations(Entries& entries) const {
  const auto fileOf = [&](int index) {
    return fmt::format("{}_{}.seb", Stem(animationList_), index);
  };

  Blob& list = entries[animationList_];
  for (const auto& [index, animation] : animations_) {
    if (IsMirrored(index)) {
      // The mirrored copy held in memory is never encoded; its line names the original's file with
      // the option "u".
      AddLine(list, index, fileOf(originals_.at(index)) + ",u");
    } else {
      AddLine(list, index, fileOf(index));
      entries[fileOf(index)] = EncodeSeb(animation, Blame("animation", index));
    }
  }
}

SpriteSet& Archive::Sprites() {
  return AddSprites({"img.inf"}, "seb.inf");
}

SpriteSet& Archive::AddSprites(const std::vector<std::string>& imageLists,
                               const std::string& animationList) {
  // An existing set is returned as it is, and the image lists passed this time are then ignored.
  return sets_.try_emplace(animationList, name_, imageLists, animationList).first->second;
}

const SpriteSet* Archive::FindSprites(const std::string& animationList) const {
  const auto found = sets_.find(animationList);
  return found == sets_.end() ? nullptr : &found->second;
}

void Archive::SetFile(const std::string& name, Blob contents) {
  const bool isNew = files_.emplace(name, std::move(contents)).second;
  Require(isNew, {name_ + ".dat", 0, name}, "the entry is written twice");
}

Entries Archive::Collect() const {
  Entries entries = files_;
  for (const auto& [list, set] : sets_) set.WriteTo(entries);
  if (sets_.empty()) return entries;

  // Lists that the sets have written stay untouched, since try_emplace adds only missing names.
  for (const char* list : USUAL_LISTS) entries.try_emplace(list);
  return entries;
}

}  // namespace content
