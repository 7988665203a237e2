#pragma once

#include <functional>
#include <string_view>

#include "framework/base/prelude.h"

namespace support {
class GameDriver;
}

namespace playtest {

// One way in which bytes from outside reach the game, read as the game reads them: saves behind
// their checksum, support containers, the service's replies, language packs, compressed data and
// archives, text mark-up, and the list of the files of the game's Data folder. A reader accepts the
// bytes or refuses them with an orvo::Exception; anything else (a crash, a hang, a huge allocation,
// another exception) is a fault.
struct OutsideReader {
  std::string_view name;
  // Sound inputs, made by the game itself.
  std::function<orvo::Array<orvo::Bytes>()> samples;
  std::function<void(orvo::ByteView)> read;
};

// Boots the game with a fake service, which all the readers need, and saves a short game once.
// The other calls do it first.
support::GameDriver& BootForReading();

const orvo::Array<OutsideReader>& OutsideReaders();
// Throws when there is no reader of that name.
const OutsideReader& FindOutsideReader(std::string_view name);

// True when the reader accepted the bytes, false when it refused them.
bool ReadFromOutside(const OutsideReader& reader, orvo::ByteView data);

}  // namespace playtest
