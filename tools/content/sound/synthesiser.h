#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace content {

constexpr int SAMPLE_RATE = 32000;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

// One sine wave of a tone.
struct Partial {
  double ratio = 1;  // to the note's frequency
  double level = 1;
  double decay = 0;  // seconds in which it falls to a third; 0 holds it
};

// Times are in seconds.
struct Instrument {
  std::vector<Partial> partials;
  double attack = 0;
  double release = 0;
  double gate = 1;     // the share of its written length for which a note is held
  double vibrato = 0;  // in semitones
  double drop = 0;     // semitones above the note at which it starts, as a drum does
  double noise = 0;
  double noiseDecay = 0;
  double noiseTone = 0;  // 0 rumbles, 1 hisses
};

Samples PlayNote(const Instrument& instrument, int pitch, double seconds);

// Adds a note at `start`; `pan` runs from -1 (left) to 1. What runs past the end comes round to
// the beginning, which is what makes a loop's join seamless.
void Mix(Stereo& mix, const Samples& note, size_t start, double volume, double pan);

// A soft echo that crosses from side to side, wrapping round as Mix does.
void AddEcho(Stereo& mix, double seconds, double level);

// Drops the silence at the end, and fades out the last moment before it.
void TrimTail(Stereo& mix);

}  // namespace content
