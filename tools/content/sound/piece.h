#pragma once

#include <map>
#include <string>

#include "content/core/toml_file.h"
#include "content/sound/synthesiser.h"

namespace content {

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const toml::table& file);

// Plays one piece of music or one effect, at the loudness that all of them share.
Stereo Perform(const toml::table& piece, const Instruments& instruments);

}  // namespace content
