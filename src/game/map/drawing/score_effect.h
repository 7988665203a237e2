#pragma once

#include "game/map/map_fwd.h"

namespace game {

// The report that rises over a building after a change of the map: the spots and combinations
// it gained or lost, then the change of its scores, one after the other.
// It is made before the change and compared with the building afterwards.
class ScoreEffect {
 public:
  static constexpr int TYPE_POPULAR = 0;  // a hotel facility
  static constexpr int TYPE_MOOD = 1;     // a piste facility

  enum Param { PARAM_POPULAR, PARAM_CHARM, PARAM_MOOD, PARAM_HEAT };

  // A spot or a combination.
  struct Bonus {
    int id = 0;
    bool lost = true;
    bool minus = false;    // a combination that does harm
    int parentIndex = -1;  // a spot: not negative when the building is one of its set
    int phase = 0;
    int counter = 0;
  };

  struct ParamChange {
    Param type;
    int value;
    int phase = 0;
    int counter = 0;
  };

  explicit ScoreEffect(const Building& build);

  // When `build` is the recorded building, turns the record into what has changed.
  void CheckActive(const Building& build);
  // One logic step; false when there is nothing left to show.
  bool Update();
  void DrawBack(Graphics& g, int ofsX, int ofsY, const Map& map) const;

  bool active_ = false;  // something changed
  int type_;
  int ax_;
  int ay_;
  int modelID_;
  Array<Bonus> combo_;
  Array<Bonus> spot_;
  int popular_;
  int environment_;
  int heatLv_;
  int mood_;
  Array<ParamChange> param_;

 private:
  // Both leave in their list what was lost, followed by what was gained; true when that is
  // anything at all.
  bool RemoveSpot(const Building& build);
  bool RemoveCombo(const Building& build);
  void AddParamEffect(Param type, int value);
};

}  // namespace game
