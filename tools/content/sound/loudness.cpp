#include "content/sound/loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace content {
namespace {

constexpr double BLOCK_SECONDS = 0.4;
constexpr double PIECE_HOP_SECONDS = 0.1;
constexpr double MOMENT_HOP_SECONDS = 0.01;
constexpr double SILENT_BLOCK = -70;  // LUFS
constexpr double QUIET_BLOCK = -10;   // dB under the loudness of the louder blocks
constexpr double NO_LOUDNESS = -120;

// The weighting filter's offset, which puts a 1 kHz sine at full scale at about -3 LUFS.
constexpr double WEIGHTING_OFFSET = -0.691;

// The two stages of the weighting: a shelf that lifts the treble by 4 dB, and a high pass that
// takes away the deep bass.
constexpr double SHELF_HERTZ = 1681.974450955533;
constexpr double SHELF_GAIN_DB = 3.999843853973347;
constexpr double SHELF_Q = 0.7071752369554196;
constexpr double SHELF_MIDDLE = 0.4996667741545416;
constexpr double BASS_CUT_HERTZ = 38.13547087602444;
constexpr double BASS_CUT_Q = 0.5003270373238773;

struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Next(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = std::exchange(x1, x);
    y2 = std::exchange(y1, y);
    return y;
  }
};

Biquad Shelf() {
  const double k = std::tan(std::numbers::pi * SHELF_HERTZ / SAMPLE_RATE);
  const double high = std::pow(10, SHELF_GAIN_DB / 20);
  const double middle = std::pow(high, SHELF_MIDDLE);
  const double a0 = 1 + k / SHELF_Q + k * k;
  return {(high + middle * k / SHELF_Q + k * k) / a0, 2 * (k * k - high) / a0,
          (high - middle * k / SHELF_Q + k * k) / a0, 2 * (k * k - 1) / a0,
          (1 - k / SHELF_Q + k * k) / a0};
}

Biquad BassCut() {
  const double k = std::tan(std::numbers::pi * BASS_CUT_HERTZ / SAMPLE_RATE);
  const double a0 = 1 + k / BASS_CUT_Q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / BASS_CUT_Q + k * k) / a0};
}

// Running sums of the weighted power of both sides: power[i] is that of the first i samples.
std::vector<double> WeightedPower(const Stereo& mix) {
  std::vector<double> power(mix[0].size() + 1);
  for (const Samples& channel : mix) {
    Biquad shelf = Shelf();
    Biquad cut = BassCut();
    double sum = 0;
    for (size_t i = 0; i < channel.size(); ++i) {
      const double weighted = cut.Next(shelf.Next(channel[i]));
      sum += weighted * weighted;
      power[i + 1] += sum;
    }
  }
  return power;
}

// The mean power of each block of 400 ms, `hop` apart. A sound shorter than a block is one block,
// with silence after it.
std::vector<double> BlockPowers(const Stereo& mix, double hopSeconds) {
  const std::vector<double> power = WeightedPower(mix);
  const auto block = static_cast<size_t>(BLOCK_SECONDS * SAMPLE_RATE);
  const auto hop = static_cast<size_t>(hopSeconds * SAMPLE_RATE);
  const size_t length = mix[0].size();

  std::vector<double> blocks;
  for (size_t start = 0; start == 0 || start + block <= length; start += hop) {
    const size_t end = std::min(start + block, length);
    blocks.push_back((power[end] - power[start]) / static_cast<double>(block));
  }
  return blocks;
}

double ToLufs(double power) {
  return power > 0 ? WEIGHTING_OFFSET + 10 * std::log10(power) : NO_LOUDNESS;
}

double MeanLoudness(const std::vector<double>& blocks, double above) {
  double sum = 0;
  int count = 0;
  for (const double power : blocks) {
    if (ToLufs(power) <= above) continue;
    sum += power;
    ++count;
  }
  return count > 0 ? ToLufs(sum / count) : NO_LOUDNESS;
}

}  // namespace

double PieceLoudness(const Stereo& mix) {
  const std::vector<double> blocks = BlockPowers(mix, PIECE_HOP_SECONDS);
  return MeanLoudness(blocks, MeanLoudness(blocks, SILENT_BLOCK) + QUIET_BLOCK);
}

double MomentLoudness(const Stereo& mix) {
  return ToLufs(std::ranges::max(BlockPowers(mix, MOMENT_HOP_SECONDS)));
}

double PeakDb(const Stereo& mix) {
  float peak = 0;
  for (const Samples& channel : mix) {
    for (const float sample : channel) peak = std::max(peak, std::abs(sample));
  }
  return peak > 0 ? 20 * std::log10(peak) : NO_LOUDNESS;
}

void Normalise(Stereo& mix, double target, double (*measure)(const Stereo&)) {
  const double loudness = measure(mix);
  if (loudness <= NO_LOUDNESS) return;

  const double gainDb = std::min(target - loudness, HIGHEST_PEAK_DB - PeakDb(mix));
  const auto gain = static_cast<float>(std::pow(10, gainDb / 20));
  for (Samples& channel : mix) {
    for (float& sample : channel) sample *= gain;
  }
}

}  // namespace content
