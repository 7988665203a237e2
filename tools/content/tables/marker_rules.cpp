/*
 * Checks that drawn models and animations carry the marks which the game's code looks for.
 * CheckFacilityMarkers compares a facility's row with its model: how many marks there are, whether
 * staff and animals appear in both, and the size of what stands on a plot. CheckLiftCar and
 * CheckPoseCues look up animations in the build and go through their frames. Nothing is changed or
 * kept between calls, so the three checks can run in any order once their data is loaded.
 */
#include "content/tables/marker_rules.h"

#include <algorithm>

#include "game/ids/scenery/markers.h"

namespace content {
namespace {

// As a rule's `most`, it also makes the message of CheckCounts say "or more".
constexpr int ANY_NUMBER = 99;

// The rows of a kind, or the row of a key, need so many of a mark.
struct MarkRule {
  std::string_view kindOrKey;
  std::string_view mark;
  int least;
  int most = ANY_NUMBER;
};

// A kind may have several rules, and all of them apply. {"lobby", "visit", 2, 2} accepts exactly
// two marks, while {"moguls", "mogul", 2} sets only a lower bound.
constexpr MarkRule MARK_RULES[] = {
    {"lobby", "visit", 2, 2},       {"lobby", "clerk", 3, 3},      {"ticket", "visit", 1},
    {"rental", "visit", 1},         {"rental", "clerk", 1},        {"locker", "locker", 1},
    {"tuneup", "clerk", 1},         {"bedroom", "bed", 1},         {"school", "instructor", 1},
    {"school", "visit", 1},         {"waiting", "visit", 2},       {"restaurant", "visit", 1},
    {"goods", "visit", 1},          {"table", "visit", 1},         {"shop", "visit", 1},
    {"entertainment", "visit", 1},  {"bath", "visit", 1},          {"atm", "visit", 1},
    {"gym", "treadmill", 1},        {"jump", "jump", 3, 3},        {"moguls", "mogul", 2},
    {"net", "net", 2, 2},           {"salon", "treatment", 1},     {"salon", "clerk", 1},
    {"photo_studio", "bear", 1, 1}, {"photo_studio", "man", 1, 1}, {"pool", "node", 2},
    {"buffet", "dish", 1},
};

// The game indexes these by a guest's visit slot.
const Vocabulary ONE_FOR_EACH_VISITOR{"bed", "bag", "chair", "treadmill"};

// These snap to the plots of the piste.
const Vocabulary PLOT_SIZED_KINDS{"jump", "pipe", "moguls", "farm", "net"};

void CheckCounts(const Row& facility, const ModelInfo& model) {
  for (const MarkRule& rule : MARK_RULES) {
    // One name can match either the kind or the key, so a single facility can have rules beyond
    // those of its kind.
    if (rule.kindOrKey != facility.Word("kind") && rule.kindOrKey != facility.Key()) continue;
    const int count = model.Count(rule.mark);
    Require(count >= rule.least && count <= rule.most, facility.Place(),
            "its model has {} \"{}\" marks, but a {} needs {}{}", count, rule.mark, rule.kindOrKey,
            rule.least, rule.most == ANY_NUMBER ? " or more" : "");
  }

  for (const std::string_view mark : ONE_FOR_EACH_VISITOR) {
    // A model may do without the mark altogether. With three visit marks it has three chairs or
    // none, as a smaller number would leave a slot without one.
    Require(model.Count(mark) == 0 || model.Count(mark) == model.Count("visit"), facility.Place(),
            "its model needs one \"{}\" mark for each \"visit\" mark", mark);
  }
  // The loop above would accept two visits with two bags and no bed; this rejects it.
  Require(model.Count("bed") == model.Count("bag"), facility.Place(),
          "each bed needs a bag's place");
}

void CheckFigures(const Row& facility, const ModelInfo& model) {
  // Compares two yes or no answers, so having animals in both or in neither passes.
  Require(facility.Has("animal") == (model.Count("animal") > 0), facility.Place(),
          "the row and its model disagree on whether it has animals");

  const std::string kind = facility.Word("kind");
  if (kind == "lobby" || kind == "rental" || kind == "tuneup")
    return;  // the code knows their staff
  // In a school the instructor's mark takes the place of the clerk's, but the row still names the
  // person under `clerk`.
  const bool hasPlace = model.Count(kind == "school" ? "instructor" : "clerk") > 0;
  Require(facility.Has("clerk") == hasPlace, facility.Place(),
          "the row and its model disagree on whether it has a clerk");
}

// People's poses give their cue as the picture of layer 0.
struct CueRule {
  const char* archive;
  const char* idPrefix;
  int cue;
  const char* moment;
};

// Each rule covers all ids that begin with its prefix, and every one of those poses needs the cue.
constexpr CueRule CUE_RULES[] = {
    {"body", "RESBODY_SEB_TICKET", -99, "the ticket is paid"},
    {"wear", "RESWEAR_SEB_SKI_PUSH", -100, "the skier moves off"},
    {"wear", "RESWEAR_SEB_BOARD_PUSH", -100, "the boarder moves off"},
    {"wear", "RESWEAR_SEB_SLED_PUSH", -100, "the sled moves off"},
};

// One frame with the cue is enough. A frame without a record in layer 0 is passed over.
bool HasCue(const Animation& pose, int cue) {
  for (int frame = 0; frame < pose.FrameCount(); ++frame) {
    const Record* record = pose.At(frame, 0);
    if (record && record->tex == cue) return true;
  }
  return false;
}

}  // namespace

void CheckFacilityMarkers(const Row& facility, const ModelInfo& model) {
  CheckCounts(facility, model);
  CheckFigures(facility, model);

  // Kinds outside the list may have any size.
  const bool plotSized = std::ranges::count(PLOT_SIZED_KINDS, facility.Word("kind")) > 0;
  Require(!plotSized || (model.width == 3 && model.height == 3), facility.Place(),
          "a {} must fill a plot of 3 x 3 cells", facility.Word("kind"));
}

void CheckLiftCar(const Build& build, const Row& lift, const LiftInfo& info) {
  Require(info.seats > 0, lift.Place(), "its car carries nobody");
  const Animation* car = build.FindAnimation("lift", info.seb);
  // Has to come before the loop, which reads the frames through this pointer.
  Require(car != nullptr, lift.Place(), "its car has not been drawn");

  // Only a chair shows its riders; the others just need to know where their floor is.
  const int places = lift.Word("kind") == "chair" ? info.seats : 1;
  // Each frame is checked on its own: a chair with 4 seats needs at least 4 seat markers in every
  // one, any other car at least 1.
  for (int frame = 0; frame < car->FrameCount(); ++frame) {
    Require(std::ranges::count(car->RecordsAt(frame), game::MARKER_SEAT, &Record::tex) >= places,
            lift.Place(), "frame {} of its car lacks a seat marker", frame);
  }
}

void CheckPoseCues(const Build& build) {
  for (const CueRule& rule : CUE_RULES) {
    for (const Id& id : build.GetIds().WithPrefix(rule.idPrefix)) {
      const Animation* pose = build.FindAnimation(rule.archive, id.value);
      // A pose that was never drawn fails in the same way as one without the cue, and the message
      // points at the id's definition.
      Require(pose && HasCue(*pose, rule.cue), id.where.InRow(id.name),
              "no frame marks the moment when {}", rule.moment);
    }
  }
}

}  // namespace content
