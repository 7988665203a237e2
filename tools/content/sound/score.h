#pragma once

#include <string>
#include <vector>

#include "content/core/error.h"

// Written music. content/sound/README.md describes the notation.
namespace content {

// Time is counted in steps, four to a beat.
constexpr int STEPS_PER_BEAT = 4;

struct Note {
  int start = 0;
  int length = 0;
  int pitch = 0;  // in semitones; 69 is the A of 440 Hz

  bool operator==(const Note&) const = default;
};

// "c5:4 e5 g5:8 | -:16". Every bar that ends in "|" must be `barLength` long.
std::vector<Note> ReadMelody(const std::string& text, int barLength, const Where& where);

// Plays a one-bar pattern of chord tones ("1:4 5 x:8") over every bar of `chords` ("C Am F,G7").
std::vector<Note> Accompany(const std::string& pattern, const std::string& chords, int octave,
                            int barLength, const Where& where);

}  // namespace content
