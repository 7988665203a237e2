#pragma once

#include "content/sound/synthesiser.h"

// Loudness as a listener weighs it: the mean square after a filter that follows the ear's
// sensitivity (less in the deep bass, more above 2 kHz), in dB of full scale (LUFS).
namespace content {

// The highest peak that a finished sound may reach before it is encoded, in dB of full scale. The
// rest of the room up to -1 dB is for the encoder's overshoot.
constexpr double HIGHEST_PEAK_DB = -1.5;

// A piece as a whole: blocks of 400 ms, leaving out the silent ones and those more than 10 dB
// quieter than the rest.
double PieceLoudness(const Stereo& mix);

// An effect: its loudest 400 ms, so that a short one counts as quiet as it sounds.
double MomentLoudness(const Stereo& mix);

double PeakDb(const Stereo& mix);

// Scales the mix to `target` by `measure`, or less where its peak would pass HIGHEST_PEAK_DB.
void Normalise(Stereo& mix, double target, double (*measure)(const Stereo&));

}  // namespace content
