/*
 * Holds the one Settings object of the process and builds and checks addresses from its hosts.
 */
#include "framework/base/settings.h"

#include "framework/base/text/string_ex.h"

namespace orvo {
namespace {

constexpr std::string_view SCHEME_END = "://";

}  // namespace

Settings& Settings::Current() {
  static Settings current;
  return current;
}

std::string WithScheme(std::string_view host) {
  if (host.ends_with('/') && !host.ends_with(SCHEME_END)) host.remove_suffix(1);
  return fmt::format("{}{}", Contains(host, SCHEME_END) ? "" : "https://", host);
}

bool HasHost(std::string_view url) {
  const std::size_t schemeEnd = url.find(SCHEME_END);
  if (schemeEnd == std::string_view::npos) return false;

  url.remove_prefix(schemeEnd + SCHEME_END.size());
  return !url.empty() && url.find_first_of("/?#") != 0;
}

}  // namespace orvo
