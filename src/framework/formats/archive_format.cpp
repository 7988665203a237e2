/*
 * Packs named contents into one archive: a single pass fills a writer for each section, and these
 * are then joined behind the header in a fixed order.
 */
#include "framework/formats/archive_format.h"

#include "framework/formats/byte_writer.h"

namespace orvo {

engine::Bytes PackArchive(std::span<const ArchiveEntry> entries) {
  constexpr int UNCOMPRESSED = 0;
  ByteWriter names, offsets, sizes, flags, data;
  for (const ArchiveEntry& entry : entries) {
    names.Block(engine::AsBytes(entry.name));
    // Taken before the body is added. Each body also carries a four-byte length, so contents of 3
    // and 5 bytes start at 0 and 7.
    offsets.Int(data.Written().Length());
    sizes.Int(entry.content.Length());
    flags.Byte(UNCOMPRESSED);
    data.Block(entry.content);
  }

  ByteWriter archive;
  archive.Raw(engine::AsBytes("ORVO"));
  archive.Int(data.Written().Length());
  archive.Int(engine::Count(entries));
  for (const ByteWriter* section : {&names, &offsets, &sizes, &flags, &data}) {
    archive.Raw(section->Written());
  }
  return archive.Written();
}

}  // namespace orvo
