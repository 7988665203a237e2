/*
 * Synthesises notes and assembles them into a stereo mix. PlayNote sums sine waves and filtered
 * noise under an envelope, Mix adds the result to both sides, and AddEcho reuses Mix for delayed
 * copies. The mix must have its full length before anything is added, since Mix wraps at its end.
 * TrimTail shortens it and so belongs after all mixing.
 */
#include "content/sound/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace content {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr int CONCERT_A = 69;
constexpr double CONCERT_A_HERTZ = 440;
// 14400 Hz. Above half the sample rate a sine would fold back as a false, lower tone.
constexpr double HIGHEST_HERTZ = SAMPLE_RATE * 0.45;

constexpr double VIBRATO_HERTZ = 5.5;
constexpr double VIBRATO_ONSET = 0.35;  // seconds until it has its full depth
constexpr double DROP_DECAY = 0.03;

constexpr int ECHO_COUNT = 3;
constexpr float SILENCE = 0.002f;
constexpr double FADE_SECONDS = 0.01;  // so that a sound cut at the silence ends without a click

double Fall(double time, double decay) {
  return decay > 0 ? std::exp(-time / decay) : 1;
}

// The fall is squared: halfway through the release a quarter is left. Past held + release the
// square would grow again, but PlayNote stops there.
double Envelope(const Instrument& instrument, double time, double held) {
  const double rise = std::min(time / instrument.attack, 1.0);
  const double left = 1 - std::max(time - held, 0.0) / instrument.release;
  return rise * left * left;
}

double Hertz(const Instrument& instrument, int pitch, double time) {
  const double wobble = std::sin(TURN * VIBRATO_HERTZ * time) * std::min(time / VIBRATO_ONSET, 1.0);
  // In semitones. A drop of 12 starts an octave up, and after 0.03 seconds about 4.4 of them are
  // left.
  const double bend = instrument.vibrato * wobble + instrument.drop * Fall(time, DROP_DECAY);
  return CONCERT_A_HERTZ * std::exp2((pitch - CONCERT_A + bend) / 12);
}

class Noise {
 public:
  explicit Noise(double tone) : tone_(tone) {}

  double Next() {
    const double white = 2.0 * generator_() / std::minstd_rand::max() - 1;
    // A simple low pass: `low_` follows the noise, and what it misses is the treble. The tone
    // blends the two.
    low_ += (white - low_) * (0.05 + 0.6 * tone_);
    return 3 * low_ * (1 - tone_) + (white - low_) * tone_;
  }

 private:
  double tone_;
  double low_ = 0;
  // Starts from its default seed, so a note comes out the same each time.
  std::minstd_rand generator_;
};

}  // namespace

Samples PlayNote(const Instrument& instrument, int pitch, double seconds) {
  const double held = seconds * instrument.gate;
  // The release is added to the held time: 0.5 seconds with a gate of 0.9 and a release of 0.05
  // last 0.45 + 0.05 seconds.
  Samples samples(static_cast<size_t>((held + instrument.release) * SAMPLE_RATE));

  Noise noise(instrument.noiseTone);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / SAMPLE_RATE;
    const double hertz = Hertz(instrument, pitch, time);
    // Summed sample by sample because the pitch moves; frequency times time would make the phase
    // jump with every bend.
    phase += TURN * hertz / SAMPLE_RATE;

    double value = instrument.noise * noise.Next() * Fall(time, instrument.noiseDecay);
    for (const Partial& partial : instrument.partials) {
      if (hertz * partial.ratio > HIGHEST_HERTZ) continue;
      value += partial.level * std::sin(phase * partial.ratio) * Fall(time, partial.decay);
    }
    samples[i] = static_cast<float>(value * Envelope(instrument, time, held));
  }
  return samples;
}

void Mix(Stereo& mix, const Samples& note, size_t start, double volume, double pan) {
  // A quarter turn from left to right. The squares of the two gains add up to the volume's square,
  // so a sound keeps its power wherever it is placed; in the middle both are about 0.71.
  const double angle = (pan + 1) * TURN / 8;
  const std::array gains{volume * std::cos(angle), volume * std::sin(angle)};
  for (size_t side = 0; side < mix.size(); ++side) {
    Samples& channel = mix[side];
    // The channel must not be empty, as this divides by its size.
    size_t at = start % channel.size();
    for (const float sample : note) {
      channel[at] += static_cast<float>(sample * gains[side]);
      if (++at == channel.size()) at = 0;
    }
  }
}

void AddEcho(Stereo& mix, double seconds, double level) {
  // Echoes are taken from this copy, so that they are not echoed again. A level of 0.5 gives 0.5,
  // 0.25 and 0.125.
  const Stereo dry = mix;
  for (int echo = 1; echo <= ECHO_COUNT; ++echo) {
    const auto delay = static_cast<size_t>(echo * seconds * SAMPLE_RATE);
    const double pan = echo % 2 == 1 ? 1 : -1;
    Mix(mix, dry[0], delay, std::pow(level, echo), pan);
    Mix(mix, dry[1], delay, std::pow(level, echo), -pan);
  }
}

void TrimTail(Stereo& mix) {
  auto& [left, right] = mix;
  // Both sides are judged together and cut together, which keeps them equally long.
  while (!left.empty() && std::abs(left.back()) + std::abs(right.back()) < SILENCE) {
    left.pop_back();
    right.pop_back();
  }

  // 320 samples, or all of a shorter sound. The very last sample becomes 0.
  const size_t fade = std::min(static_cast<size_t>(FADE_SECONDS * SAMPLE_RATE), left.size());
  for (Samples& channel : mix) {
    for (size_t i = 0; i < fade; ++i) {
      channel[channel.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
  }
}

}  // namespace content
