/*
 * Writes a property tree as bytes and reads it back over a template of defaults. The form is a
 * count of sections, then for each its type number, its item count and its items; a child tree is
 * a block in the same form. Load and Read call each other down the tree, and ReadSection decides
 * which stored items are kept.
 */
#include "framework/io/property.h"

#include "framework/base/text/string_util.h"
#include "framework/io/stream_util.h"

namespace orvo {
namespace {

// Real saves nest a level or two. The limit keeps a crafted one from overflowing the stack.
constexpr int DEEPEST_TREE = 32;

// `readItem` is given the template's item, or a fresh one beyond the section's end, and whether
// the item is kept: one that is dropped is only read past.
template <class T, class Reader>
void ReadSection(Array<T>& section, int count, Reader readItem) {
  // Taken before the loop, since the first push_back would make the section look like one with a
  // template.
  const bool takesAll = section.empty();
  if (takesAll && count < 0) engine::ThrowNegativeLength(count);

  for (int i = 0; i < count; ++i) {
    // With a template of 3 items, 2 stored ones leave the third default in place. Of 5 stored
    // ones, the last two are read and dropped, because the next section starts right behind them.
    if (section.HasIndex(i)) {
      section[i] = readItem(section[i], true);
    } else if (T item = readItem(T(), takesAll); takesAll) {
      section.push_back(std::move(item));
    }
  }
}

}  // namespace

int Property::Size(int type) const {
  switch (type) {
    case TYPE_PROPERTY: return pros.Length();
    case TYPE_INT: return ints.Length();
    case TYPE_LONG: return lngs.Length();
    case TYPE_STRING: return strs.Length();
    case TYPE_BINARY: return bins.Length();
    default: return 0;
  }
}

Bytes Property::ToByteArray() const {
  ByteArrayOutputStream os;
  ToByteArray(os);
  return os.ToByteArray();
}

void Property::ToByteArray(OutputStream& os) const {
  StreamUtil::WriteInt(os, TYPE_NUM);
  for (int type = 0; type < TYPE_NUM; ++type) {
    // The enum's numbers are part of the stored form, so changing their order would make existing
    // saves unreadable.
    StreamUtil::WriteInt(os, type);
    StreamUtil::WriteInt(os, Size(type));
    Write(os, type);
  }
}

void Property::Write(OutputStream& os, int type) const {
  for (int i = 0; i < Size(type); ++i) {
    switch (type) {
      case TYPE_PROPERTY: StreamUtil::WriteBlock(os, pros[i].ToByteArray()); break;
      case TYPE_INT: StreamUtil::WriteInt(os, ints[i]); break;
      case TYPE_LONG: StreamUtil::WriteLong(os, lngs[i]); break;
      case TYPE_STRING: StreamUtil::WriteString(os, strs[i]); break;
      case TYPE_BINARY: StreamUtil::WriteOptionalBlock(os, bins[i]); break;
    }
  }
}

void Property::Load(ByteView data) {
  ByteArrayInputStream stream(data);
  Load(stream);
}

void Property::Load(InputStream& stream, int depth) {
  // The root has depth 0, so depth 32 still loads and depth 33 throws.
  if (depth > DEEPEST_TREE) throw FormatException("the property tree is nested too deeply");

  const int sections = StreamUtil::ReadInt(stream);
  for (int i = 0; i < sections; ++i) {
    const int type = StreamUtil::ReadInt(stream);
    // The type is read in a statement of its own, because C++ does not fix the order in which
    // arguments are evaluated.
    Read(stream, type, StreamUtil::ReadInt(stream), depth);
  }
}

void Property::Read(InputStream& stream, int type, int count, int depth) {
  // `item` is a copy of the template's child, so the child's own defaults survive in the same way.
  // If its block fails to load, the template's child stays as it was.
  const auto readTree = [&](Property item, bool) {
    ByteArrayInputStream block(StreamUtil::ReadBlock(stream));
    item.Load(block, depth + 1);
    return item;
  };
  const auto readInt = [&](int, bool) { return StreamUtil::ReadInt(stream); };
  const auto readLong = [&](int64_t, bool) { return StreamUtil::ReadLong(stream); };
  // A string has no null, but one that is dropped is neither decoded nor checked.
  const auto readString = [&](const std::string&, bool kept) -> std::string {
    if (kept) return Deref(StreamUtil::ReadOptionalString(stream));
    StreamUtil::ReadOptionalBlock(stream);
    return {};
  };
  const auto readBlock = [&](const auto&, bool) { return StreamUtil::ReadOptionalBlock(stream); };

  switch (type) {
    case TYPE_PROPERTY: return ReadSection(pros, count, readTree);
    case TYPE_INT: return ReadSection(ints, count, readInt);
    case TYPE_LONG: return ReadSection(lngs, count, readLong);
    case TYPE_STRING: return ReadSection(strs, count, readString);
    case TYPE_BINARY: return ReadSection(bins, count, readBlock);
  }
}

void Property::DisposeBin() {
  // The blocks become empty but stay in place, so indexes and Size still hold. Child trees are not
  // visited.
  for (std::optional<Bytes>& block : bins) block = Bytes();
}

}  // namespace orvo
