#pragma once

#include <string>

namespace desktop {

// Reads an installation's hosts and keys into Settings::Current(); docs/settings.toml lists them.
// Throws, with one line that names the file and the entry, and then changes nothing.
void LoadSettingsFile(const std::string& path);

}  // namespace desktop
