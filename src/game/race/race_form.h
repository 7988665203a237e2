#pragma once

#include "game/screens/map/map_form_base.h"

namespace game {

class Customer;
class RaceMap;
class Racer;
class RallyData;
class RallyItem;
class Snow;

// The screen on which one tournament is raced, from the walk to the start line to the tallies. It
// replaces the map screen, and ends in the ceremony or by making the map screen current again.
class RaceForm : public MapFormBase {
 public:
  enum Step {
    STEP_FADE,
    STEP_COUNT_DOWN,
    STEP_PLAY,
    STEP_FINISH_EFFECT,
    STEP_RESULT,
    STEP_SPONSOR,
    STEP_EXP,
    STEP_END_FADE,
  };

  static constexpr int START_FADE_LENGTH = 24;
  static constexpr int END_FADE_LENGTH = 10;
  static constexpr int ACTION_BOX_H = 48;
  static constexpr int PODIUM_PLACES = 3;
  static constexpr int TALLY_STEPS = 20;    // that the counting takes
  static constexpr int TALLY_OPENING = 36;  // frames that its panel takes to open
  static constexpr int REFILL_FLIGHT = 11;

  static constexpr int DASH_KEY = TouchIds::KEYID_2;
  static constexpr FixedArray ITEM_KEYS{TouchIds::KEYID_3, TouchIds::KEYID_5, TouchIds::KEYID_6};

  // One sign of the count-down: it slides in, stands for two steps and slides out.
  struct StartEffect {
    static constexpr int WAIT = 5;  // frames in a step
    static constexpr int COUNT = 4;
    enum { STEP_IN = 0, STEP_OUT = 3 };

    explicit StartEffect(int id) : id_(id), wait_(id * 15) {}
    // True when it has gone.
    bool Update();

    int id_;
    int wait_;  // frames before it starts
    int step_ = STEP_IN;
    int frame_ = 0;
  };

  struct ItemSlot {
    Ptr<RallyItem> item;  // null when empty
    bool used = false;

    bool IsReady() const { return item && !used; }
  };

  // Dashes from a charge item, which fly from its button to the dash button and burst there.
  struct DashRefill {
    int amount;
    int slot;
    int frame = 0;
    bool credited = false;
  };

  // modelID is the tournament's.
  RaceForm(int modelID, Customer& customer);
  ~RaceForm() override;

  // ---- Life and input (race_form.cpp)

  bool Init() override;
  bool Update() override;
  bool Finish() override;
  bool OnTouchEvent(const TouchEvent& event) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  Ptr<MapBase> GetCurrentMap() const override;

  Racer& GetPlayer() const { return *racer_[playerIndex_]; }
  bool IsPlayState() const { return processStep_ >= STEP_PLAY; }
  // Ahead of the player, and rising with a high jump.
  Point GetPlayerCameraPos() const;

  // ---- Phases (race_phases.cpp)

  // One logic step.
  void _update();
  bool UseItemCheck(const RallyItem& item) const;

  // ---- Places and points (race_scoring.cpp). `contract` indexes the resort's contracts.

  void CheckRank();
  // From 1.
  int GetPlayerRank() const;
  float GetRankMul() const;
  float GetExpRankMul() const;
  int ViewingRatePoint() const;
  int GetSponsorPoint(int contract) const;
  int GetAllPoint(int contract) const;
  // What the entrant's appeal adds to that.
  int GetAppealPoint(int contract) const;
  int GetExp() const;

  // ---- Drawing (race_view.cpp, race_action_box.cpp, race_panels.cpp)

  void Draw(Graphics& g) override;
  Offscreen::Layout ScreenLayout() override;
  bool StaticRender(Graphics& g, Offscreen& offscreen) override;
  bool RenderScreen(Graphics& g, Offscreen& offscreen) override;
  // Milliseconds, ending at x.
  static void DrawTime(Graphics& g, int64_t time, int x, int y);

  RallyData& rally_;
  Customer& customer_;
  Shared<RaceMap> map_;
  Array<Shared<Racer>> racer_;    // by lane
  Array<Shared<Racer>> ranks_;    // the finishers by time, then the others by lane
  Array<Shared<Racer>> runRank_;  // the finishers by time, then the others by distance
  int playerIndex_ = 0;

  Step processStep_ = STEP_FADE;
  int frame_ = 0;                      // within the phase
  int fadeFrame_ = START_FADE_LENGTH;  // counts down
  bool abstentionFlag_ = false;        // the player has withdrawn
  Array<StartEffect> startEffect_;

  Array<ItemSlot> items_;
  int dashNum_ = 0;
  Array<DashRefill> dashHeal_;

  // Both tallies.
  int sponsorIndex_ = 0;
  bool counting_ = false;  // otherwise the panel waits for a press
  int sponsorFrame_ = 0;   // steps counted
  Array<int> lvupEffect_;  // by Ski::Param: steps since it gained a level, or -1

 private:
  void CreateSnow();
  void CreateRacers();
  void LineUp();
  int CountLogicSteps();
  bool HandleSoftKeys();
  void OnTouchCamera(const TouchEvent& event);

  void Enter(Step step);
  void PanCamera(int length, int frame);
  void PlayRacers();
  void UpdateRefills();
  void ProFade();
  void ProCountDown();
  void ProPlay();
  void UseItem(int slot);
  void ProResult();
  bool Tally(int total, const std::function<void(int amount)>& credit);
  void ProSponsor();
  void ProExp();
  void ProEndFade();
  void SaveRecord();

  void DrawProgress(Graphics& g) const;
  void DrawMiniCourse(Graphics& g, int px, int py) const;
  void DrawReadings(Graphics& g) const;
  void DrawGauges(Graphics& g) const;
  void DrawPhase(Graphics& g) const;
  void DrawNameBand(Graphics& g) const;

  void CreateButton();
  void DrawActionBox(Graphics& g, int ofsY);
  void DrawDashButton(Graphics& g, float x, float y) const;
  bool IsJumpAhead() const;

  void DrawRaceResult(Graphics& g) const;
  void DrawResultRow(Graphics& g, const Racer& racer, int x, int y) const;
  void DrawSponsorResult(Graphics& g, int contract) const;
  void DrawExpResult(Graphics& g) const;
  void DrawTallyPrompt(Graphics& g) const;

  Point startCam_;  // the ends of the camera's pan
  Point endCam_;
  Shared<Snow> snows_;
  Button button_{*this};
};

}  // namespace game
