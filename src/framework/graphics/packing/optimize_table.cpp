/*
 * Parses a packed table into a list of areas with the pieces that draw them, then looks areas up
 * by rectangle. The first byte selects one of two layouts, and both fill the same entry list.
 * Parsing ends with the constructor, so the pointers that a lookup returns stay good while the
 * table lives.
 */
#include "framework/graphics/packing/optimize_table.h"

#include "framework/base/streams.h"
#include "framework/io/stream_util.h"

namespace orvo {
namespace {

constexpr int SPRITE_TABLE_MARK = 0xFF;

int ReadCount(InputStream& stream) {
  const int count = StreamUtil::ReadByte(stream);
  // Without this check a damaged count would pass for an empty list, because the loops would
  // simply not run.
  if (count < 0) throw FormatException("negative count in an optimisation file");
  return count;
}

Array<OptimizeTable::Piece> ReadPieces(InputStream& stream, int count) {
  const auto next = [&] { return int(StreamUtil::ReadShort(stream)); };

  Array<OptimizeTable::Piece> pieces;
  for (int i = 0; i < count; i++) {
    // Braces fix the reading order from left to right: reference, offset, source. A piece takes
    // seven shorts.
    pieces.push_back({next(), {next(), next()}, {next(), next(), next(), next()}});
  }
  return pieces;
}

}  // namespace

OptimizeTable::OptimizeTable(ByteView data, const Array<Shared<Image>>& images)
    : images_(images.begin(), images.end()) {
  ByteArrayInputStream stream(data);
  const int first = StreamUtil::ReadUnsignedByte(stream);
  isSpriteTable_ = first == SPRITE_TABLE_MARK;
  // In the grid layout the first byte is already the block width, so it is handed on. A width of
  // 255 cannot be expressed.
  isSpriteTable_ ? ReadSprites(stream) : ReadBlocks(stream, first);
}

void OptimizeTable::ReadSprites(InputStream& stream) {
  const auto next = [&] { return int(StreamUtil::ReadUnsignedByte(stream)); };

  for (int remaining = ReadCount(stream); remaining > 0; remaining--) {
    const int pieceCount = ReadCount(stream);
    const Rect area{next(), next(), next(), next()};
    entries_.push_back({area, ReadPieces(stream, pieceCount)});
  }
}

void OptimizeTable::ReadBlocks(InputStream& stream, int blockWidth) {
  const int blockHeight = StreamUtil::ReadUnsignedByte(stream);
  blockSize_ = {blockWidth, blockHeight};
  gridSize_ = {ReadCount(stream), ReadCount(stream)};

  for (int row = 0; row < gridSize_.height; row++) {
    for (int column = 0; column < gridSize_.width; column++) {
      const Rect area{column * blockWidth, row * blockHeight, blockWidth, blockHeight};
      entries_.push_back({area, ReadPieces(stream, ReadCount(stream))});
    }
  }
}

Ptr<const OptimizeTable::Entry> OptimizeTable::Find(const Rect& source) const {
  if (isSpriteTable_) {
    const auto found = std::ranges::find(entries_, source, &Entry::area);
    return found == entries_.end() ? nullptr : &*found;
  }

  const int column = Div(source.x, blockSize_.width);
  const int row = Div(source.y, blockSize_.height);
  if (column < 0 || column >= gridSize_.width || row < 0 || row >= gridSize_.height) return nullptr;
  // Entries were stored row by row: with 4 columns, row 2 and column 1 give index 9.
  return &entries_[row * gridSize_.width + column];
}

}  // namespace orvo
