#pragma once

#include "framework/base/prelude.h"
#include "framework/formats/scramble.h"

namespace orvo {

// What an installation can set in its settings file, before the game starts. Every host is empty
// by default, so out of the box nothing leaves the machine.
struct Settings {
  static Settings& Current();

  // Hosts: a name, with or without a scheme (see WithScheme).
  std::string siteHost;  // the maker's site, scores, rankings and support transfers
  std::string developmentHost;
  std::string publicHost;
  std::string developmentCommonServer;  // app list and language packs
  std::string publicCommonServer;
  std::string analyticsHost;
  std::string shareHost;       // the app page that shared pictures link to
  std::string otherStoreHost;  // app pages of the other platform's store

  // Whole addresses.
  std::string mascotUrl;
  std::string moreGamesUrl;  // the store page that lists the maker's other games
  std::string termsUrl;
  std::string storeLinkPrefix;  // a package name follows it
  std::string clubGuideUrl;
  std::string clubGuideUrlEnglish;

  std::string packageName = "net.brantel.vantorra";
  std::string clubPackageName = "net.brantel.orvoclub";
  std::string blockedHostSuffix;  // a debug build warns of a public host that ends with it

  std::string accessSegment = "Qm3xVb8r";
  KeyWords recordKey = DEFAULT_RECORD_KEY;  // saves made under another key cannot be read
  KeyWords transferKey = DEFAULT_TRANSFER_KEY;
  FixedArray<uint8_t, 3> queryKey{0x6B, 0x2D, 0xC4};
};

// Keeps a scheme that the host spells out and otherwise puts "https://" in front. A final slash
// goes. An empty host gives the bare scheme.
std::string WithScheme(std::string_view host);
// False for an address built on an empty host.
bool HasHost(std::string_view url);

}  // namespace orvo
