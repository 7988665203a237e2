#pragma once

#include <map>
#include <string>

#include "content/core/toml_file.h"
#include "content/sound/synthesiser.h"

namespace content {

using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const toml::table& file);

// Music is heard as a whole, an effect by its loudest moment.
enum class Use { Music, Effect };

// In LUFS. An effect is as loud as the louder moments of the music that it plays over.
constexpr double MUSIC_LOUDNESS = -16;
constexpr double EFFECT_LOUDNESS = -14;

// Plays one piece of music or one effect, as loud as all the others of its use.
Stereo Perform(const toml::table& piece, const Instruments& instruments, Use use);

}  // namespace content
