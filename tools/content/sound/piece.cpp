/*
 * Turns pieces and effects written in TOML into finished stereo mixes. The instruments are read
 * first, because a track finds its own by name. Perform reads the tracks into notes timed in
 * steps, settles the length of the mix, plays the notes into it, and then adds the echo and sets
 * the loudness. The length has to be known before the first note, since Mix wraps whatever runs
 * past the end.
 */
#include "content/sound/piece.h"

#include "content/core/files.h"
#include "content/sound/loudness.h"
#include "content/sound/score.h"

namespace content {
namespace {

constexpr double SHORTEST_LOOP_SECONDS = 30;
constexpr double TAIL_SECONDS = 3;  // room for the last notes and their echoes to die away
constexpr int ECHO_STEPS = 3;

// `instrument` points into the map given to Perform, which must outlive the track.
struct Track {
  const Instrument* instrument;
  std::vector<Note> notes;
  double volume;
  double pan;
};

// A missing key, or a value that is no array, gives an empty list, so callers loop without a
// check. The list is static so that the reference stays valid.
const toml::array& ListOf(const toml::table& table, std::string_view key) {
  static const toml::array NONE;
  const toml::array* list = table[key].as_array();
  return list ? *list : NONE;
}

const toml::table& TableOf(const toml::node& node) {
  Require(node.is_table(), WhereIs(node), "a table belongs here");
  return *node.as_table();
}

Instrument ReadInstrument(const toml::table& table) {
  Instrument instrument{
      .attack = table["attack"].value_or(0.003),
      .release = table["release"].value_or(0.05),
      .gate = table["gate"].value_or(0.9),
      .vibrato = table["vibrato"].value_or(0.0),
      .drop = table["drop"].value_or(0.0),
      .noise = table["noise"].value_or(0.0),
      .noiseDecay = table["noise_decay"].value_or(0.0),
      .noiseTone = table["noise_tone"].value_or(0.0),
  };
  // Envelope divides by both.
  Require(instrument.attack > 0 && instrument.release > 0, WhereIs(table),
          "attack and release take time");

  for (const toml::node& node : ListOf(table, "partials")) {
    const toml::node_view partial(node);
    // Written as [ratio, level, decay], with defaults for what is left out: [2, 0.5] is a steady
    // sine at twice the note's frequency and half the level.
    instrument.partials.push_back(
        {partial[0].value_or(1.0), partial[1].value_or(1.0), partial[2].value_or(0.0)});
  }
  return instrument;
}

Track ReadTrack(const toml::table& table, const std::string& chords, int barLength,
                const Instruments& instruments) {
  const Where where = WhereIs(table);
  const std::string name = table["instrument"].value_or("");
  Require(instruments.contains(name), where, "there is no instrument \"{}\"", name);

  std::vector<Note> notes = ReadMelody(table["notes"].value_or(""), barLength, where);
  // In a track that has both, the pattern replaces the notes.
  if (const auto pattern = table["pattern"].value<std::string>()) {
    notes = Accompany(*pattern, chords, table["octave"].value_or(4), barLength, where);
  }
  Require(!notes.empty(), where, "a track needs notes, or a pattern and chords");

  // Bars count from 1. Earlier notes are dropped and the rest keep their places: with 16 steps to
  // a bar, from_bar = 3 removes what starts before step 32.
  const int entry = (table["from_bar"].value_or(1) - 1) * barLength;
  std::erase_if(notes, [&](const Note& note) { return note.start < entry; });

  // A drum has no part in the harmony: it only takes the pattern's rhythm.
  if (const auto pitch = table["pitch"].value<int>()) {
    for (Note& note : notes) note.pitch = *pitch;
  }
  return {&instruments.at(name), notes, table["volume"].value_or(1.0), table["pan"].value_or(0.0)};
}

// Notes of equal pitch and length sound the same, so each such pair is synthesised once and mixed
// in wherever it occurs.
void Play(Stereo& mix, const Track& track, double stepSeconds) {
  std::map<std::pair<int, int>, Samples> played;
  for (const Note& note : track.notes) {
    Samples& samples = played[{note.pitch, note.length}];
    if (samples.empty()) {
      samples = PlayNote(*track.instrument, note.pitch, note.length * stepSeconds);
    }
    // Worked out from the step itself, so that rounding does not add up along the piece. At 0.125
    // seconds a step, step 8 starts at sample 32000.
    const auto start = static_cast<size_t>(note.start * stepSeconds * SAMPLE_RATE);
    Mix(mix, samples, start, track.volume, track.pan);
  }
}

// The step at which the last note ends, or 0 if there are no notes.
int LastStep(const std::vector<Track>& tracks) {
  int last = 0;
  for (const Track& track : tracks) {
    for (const Note& note : track.notes) last = std::max(last, note.start + note.length);
  }
  return last;
}

}  // namespace

Instruments ReadInstruments(const toml::table& file) {
  Instruments instruments;
  for (const auto& [name, node] : file) {
    instruments[std::string(name.str())] = ReadInstrument(TableOf(node));
  }
  return instruments;
}

Stereo Perform(const toml::table& piece, const Instruments& instruments, Use use) {
  const Where where = WhereIs(piece);
  const int tempo = piece["tempo"].value_or(0);
  Require(tempo > 0, where, "a piece needs a tempo");

  // A tempo of 120 gives 60 / (120 * 4) = 0.125 seconds.
  const double stepSeconds = 60.0 / (tempo * STEPS_PER_BEAT);
  const int barLength = piece["beats"].value_or(4) * STEPS_PER_BEAT;
  const std::string chords = piece["chords"].value_or("");
  std::vector<Track> tracks;
  for (const toml::node& node : ListOf(piece, "track")) {
    tracks.push_back(ReadTrack(TableOf(node), chords, barLength, instruments));
  }

  const bool loops = piece["loop"].value_or(false);
  // A loop is as long as its chords, one word to a bar, so it ends on a bar line even if the notes
  // stop sooner. At tempo 120, 16 bars of 16 steps are 256 steps, or 32 seconds.
  const int steps =
      loops ? static_cast<int>(SplitWords(chords).size()) * barLength : LastStep(tracks);
  const double seconds = steps * stepSeconds + (loops ? 0 : TAIL_SECONDS);
  // Only a loop can fail this, as the steps of other pieces come from LastStep itself. Without it,
  // late notes would wrap round onto the opening.
  Require(LastStep(tracks) <= steps, where, "the notes outlast the chords");
  Require(!loops || seconds >= SHORTEST_LOOP_SECONDS, where, "a loop lasts {} seconds or more",
          SHORTEST_LOOP_SECONDS);

  Stereo mix;
  mix.fill(Samples(static_cast<size_t>(seconds * SAMPLE_RATE)));
  for (const Track& track : tracks) Play(mix, track, stepSeconds);
  // The echo comes before the trim, so that its own tail is kept until it fades. A loop is not
  // trimmed, because its length must stay a whole number of bars.
  AddEcho(mix, ECHO_STEPS * stepSeconds, piece["echo"].value_or(0.0));
  if (!loops) TrimTail(mix);
  // Loudness comes last, to be measured on the sound as it will be heard, with its echo and
  // without the dropped silence.
  if (use == Use::Music) Normalise(mix, MUSIC_LOUDNESS, PieceLoudness);
  if (use == Use::Effect) Normalise(mix, EFFECT_LOUDNESS, MomentLoudness);
  return mix;
}

}  // namespace content
