/*
 * Parses written music into notes with a start and a length in steps and a pitch in semitones.
 * Melodies and patterns share ReadTokens, which keeps the running time and checks the bar lines
 * but leaves a token's name to its caller. ReadMelody reads the name as a pitch with an octave.
 * Accompany reads it as a chord tone, and repeats the pattern for each bar of chords.
 */
#include "content/sound/score.h"

#include <map>

#include "content/art/arithmetic.h"
#include "content/art/script.h"
#include "content/core/files.h"

namespace content {
namespace {

constexpr int OCTAVE = 12;
// A letter's index is its distance from C in semitones: "a" stands at 9.
constexpr std::string_view SCALE = "c.d.ef.g.a.b";
constexpr std::string_view REST = "-";
constexpr std::string_view BAR_LINE = "|";
constexpr std::string_view WHOLE_CHORD = "x";

// Semitones above the root, by what follows the root's name.
const std::map<std::string, std::vector<int>> CHORD_SHAPES{
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
};

struct Token {
  std::string name;
  int start;
  int length;
};

struct Chord {
  int root;  // 0 to 11
  std::vector<int> shape;
};

// A length holds for the following tokens too.
std::vector<Token> ReadTokens(const std::string& text, int barLength, const Where& where) {
  std::vector<Token> tokens;
  int time = 0;
  int length = STEPS_PER_BEAT;
  int bars = 0;
  for (const std::string& word : SplitWords(text)) {
    if (word == BAR_LINE) {
      ++bars;
      // Compares the whole time so far, so the second bar line of a text with 16 steps to a bar
      // must fall on step 32.
      Require(time == bars * barLength, where, "bar {} is {} steps long, not {}", bars,
              time - (bars - 1) * barLength, barLength);
      continue;
    }

    const size_t colon = word.find(':');
    // In "c5:4 e5 g5:8" the notes start at 0, 4 and 8.
    if (colon != std::string::npos) length = Evaluate(word.substr(colon + 1), where);
    // A rest yields no token, but it still moves the time on and sets the length for what follows.
    // Without a colon, `substr` takes the whole word.
    if (!word.starts_with(REST)) tokens.push_back({word.substr(0, colon), time, length});
    time += length;
  }
  return tokens;
}

// Takes a letter and any sharp or flat off the front of `text`.
int TakePitchClass(std::string& text, const Where& where) {
  const size_t letter = SCALE.find(static_cast<char>(std::tolower(text[0])));
  Require(letter != std::string::npos, where, "\"{}\" does not begin with a note", text);

  // After a lone letter, text[1] is the string's closing null, which counts as neither sign.
  const int accidental = (text[1] == '#') - (text[1] == 'b');
  text.erase(0, accidental == 0 ? 1 : 2);
  // May leave the octave: "cb" gives -1, so that cb5 comes out one semitone below c5.
  return static_cast<int>(letter) + accidental;
}

Chord ReadChord(std::string name, const Where& where) {
  const int root = TakePitchClass(name, where);
  Require(CHORD_SHAPES.contains(name), where, "there is no \"{}\" chord", name);
  // The octave is added first because -1 % 12 is negative in C++.
  return {(root + OCTAVE) % OCTAVE, CHORD_SHAPES.at(name)};
}

// Semitones above the octave's C. A whole chord is folded into that octave, which keeps its voices
// close as the harmony moves.
std::vector<int> ChordTones(const Chord& chord, const std::string& name, const Where& where) {
  std::vector<int> tones;
  if (name == WHOLE_CHORD) {
    // G7 has root 7 and gives 7, 11, 2 and 5.
    for (const int interval : chord.shape) tones.push_back((chord.root + interval) % OCTAVE);
    return tones;
  }

  // Degrees 1, 3 and 5, or 8, 10 and 12 an octave up.
  const int degree = Evaluate(name, where) - 1;
  // "10" is degree 9 counted from 0: 9 % 7 = 2 picks the third, and 9 / 7 = 1 lifts it an octave.
  // A chord's seventh sounds only in a whole chord.
  const int inOctave = degree % 7;
  Require(inOctave == 0 || inOctave == 2 || inOctave == 4, where, "{} is no chord tone", name);
  return {chord.root + chord.shape[inOctave / 2] + degree / 7 * OCTAVE};
}

}  // namespace

std::vector<Note> ReadMelody(const std::string& text, int barLength, const Where& where) {
  std::vector<Note> notes;
  for (Token& token : ReadTokens(text, barLength, where)) {
    const int pitchClass = TakePitchClass(token.name, where);
    const int octave = Evaluate(token.name, where);
    // Octave 4 begins at 60, so a4 is 60 + 9 = 69.
    notes.push_back({token.start, token.length, (octave + 1) * OCTAVE + pitchClass});
  }
  return notes;
}

std::vector<Note> Accompany(const std::string& pattern, const std::string& chords, int octave,
                            int barLength, const Where& where) {
  // The added bar line makes ReadTokens check that the pattern fills its bar.
  const std::vector<Token> tokens = ReadTokens(pattern + " |", barLength, where);

  std::vector<Note> notes;
  int barStart = 0;
  for (const std::string& bar : SplitWords(chords)) {
    const std::vector<std::string> names = SplitOutside(bar, ',');
    for (const Token& token : tokens) {
      // The chords of a bar share it equally, and a note takes the one in force at its start. In
      // "F,G7" with 16 steps, a token at step 8 gives 8 * 2 / 16 = 1, which is G7.
      const Chord chord = ReadChord(names[token.start * names.size() / barLength], where);
      for (const int tone : ChordTones(chord, token.name, where)) {
        notes.push_back({barStart + token.start, token.length, (octave + 1) * OCTAVE + tone});
      }
    }
    barStart += barLength;
  }
  return notes;
}

}  // namespace content
