#pragma once

#include <deque>

#include "game/map/buildings/building.h"
#include "game/map/pending_build.h"
#include "game/screens/map/map_form_base.h"
#include "game/screens/map/map_script.h"

namespace game {

class HumanBase;
class Snow;
class SubForm;

// The resort map, where the game is played. It stays at the bottom of the screen stack while
// menus open above it. Game time passes only in its main states.
class GameForm : public MapFormBase {
 public:
  enum State {
    STATE_MAIN,
    STATE_BUILD,
    STATE_DESTRUCT,
    STATE_BUILD_ROAD,
    STATE_REPLACE,
    STATE_AREA_DESTRUCT,
    STATE_DEVELOP,
    STATE_BUILD_LIFT,
    STATE_EDIT_LIFT,  // never entered: lines are reworked in STATE_BUILD_LIFT
    STATE_MINI_MAP,
    STATE_DEVELOP_RESERVE,
    STATE_CAPTURE,
  };

  enum Fade { FADE_NONE = -1, FADE_IN, FADE_OUT };
  enum CameraMode { CAMERA_MODE_NORMAL, CAMERA_MODE_PURSUIT };

  static constexpr int FADE_MAX_FRAME = 5;
  static constexpr int CURSOR_HIDE_WAIT = 80;  // frames the cursor stays after it moved
  static constexpr int SECONDS_PER_STEP = 19;  // game seconds to a logic step
  // How far the preview dips in the frames after a build.
  static constexpr FixedArray<int, 5> BUILD_PUSH{1, 4, 5, 4, 1};
  static constexpr float SCALE = 7.5f;  // map pixels to a mini-map pixel
  static constexpr float MINI_SCALE = 4.0f / 30;

  // The change of the resort's scores that the score panel animates.
  struct PisteScoreEffect {
    int phase = 0;
    int frame = 0;
    int oldPopular = 0;
    int popularChange = 0;
    int oldMood = 0;
    int moodChange = 0;
  };

  // In the order of the bands of the corner picture.
  enum class FrameColor { Normal, Red, Green };

  // A figure of the mini map's bar.
  struct MiniMapFigure {
    int value = 0;
    int frame = 0;  // since it changed
  };

  GameForm();
  ~GameForm() override;

  // Life cycle and states (game_form.cpp).
  bool Init() override;
  bool Finish() override;
  std::string ToString() const override;
  Ptr<MapBase> GetCurrentMap() const override;
  static Map& GetMap();
  int GetScaleMin() const override { return 40; }
  void ChangeState(int state);
  bool IsMainState() const { return state_ == STATE_MAIN || state_ == STATE_MINI_MAP; }
  bool IsBuildState() const;
  void SetStateSoftLabel() { SetStateSoftLabel(state_); }
  void SetStateSoftLabel(int state);
  void SetFadeType(int type);
  void PlayBGM();
  void SetView();
  void ScaleReset();
  // Has the ground drawn again.
  void ResetOffscreen();
  // Follows a change of the map's cells.
  void MapChangeUpdate();
  bool ShowSnow(int px, int py) const;
  // Where map point (0, 0) lies in the layer.
  int GetViewOffsetX() const { return VIEW_X - camX_; }
  int GetViewOffsetY() const { return VIEW_Y - camY_; }

  // The frame (frame_loop.cpp, game_clock.cpp).
  bool Update() override;
  void RunLogicSteps();
  // One logic step, the frameCount-th of its frame; false ends the frame's steps.
  bool _update(int frameCount);
  // Moves every figure by one step and drops those that have left.
  void UpdateActors();
  // The only place where game time passes.
  void ProgressTime(int add);

  // Scripts (map_script.cpp).
  void AddCommandCamera(float endX, float endY, int maxFrame);
  void AddCommandEvent(int eventID, int charType, int charIndex, const std::string& rep);
  void AddCommandResetScale(int wait);
  void AddCommandHide();
  void AddCommandShow();
  void InsertCommandHide();
  void InsertCommandShow();
  // The mark plays maxNum + 1 times.
  void AddCommandFocus(int x, int y, int maxNum);
  void AddCommandWait(int wait);
  void AddCommandSubForm(int type);
  // The camera goes to the object, then the event runs with it as the speaker.
  void AddCommandToObject(const HumanCustomer& guest, int eventID, const std::string& rep);
  void AddCommandToObject(const BuildingClerk& clerk, int eventID, const std::string& rep);
  void AddCommandToObject(Point point, int eventID, const std::string& rep);
  // (ax, ay) counts blocks.
  void AddCommandMoveToDevelopArea(int ax, int ay);
  void AddCommandMoveToChip(const MapChip& chip);
  // Plays one frame; false when the queue is empty.
  bool Script();
  Ptr<const script::Step> GetFirstScript() const;

  // Keys and the cursor (input/).
  void Key();
  // True when the cursor or the view moved.
  bool MoveCursor();
  // The map point that stands for the cursor: that of the last touch, else the cursor itself.
  Point GetDrugPos() const;
  Point GetCurCellLocation() const;
  // Null off the map.
  Ptr<MapChip> GetCursorChip() const;
  void DropFocus();
  // Opens the command bar for a cell; false when there is nothing to do with it.
  bool OpenCommandBar(MapChip& chip);

  // Touch (input/).
  bool OnTouchEvent(const TouchEvent& e) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  void InitTouchInfo(int x, int y);
  Shared<HumanBase> GetTouchHuman() const;
  // Whether a map point hits the cell, or the placement's footprint anchored on it.
  bool CheckTouchCell(int xi, int yi, int tx, int ty) const;
  // A finger is dragging the placement cursor.
  bool IsDraggingPlacement() const;

  // Photographs (modes/capture_mode.cpp).
  void CaptureMode();
  void ProCapture();
  void Capture();
  void FinishCapture();
  // After a photograph: asks whether to save, for the photo button has only saved automatically.
  void OfferSave();
  // The answer: true when it has opened the save window.
  bool TakeSaveOffer();

  // Placing facilities (modes/build_mode.cpp).
  // `spotID` is the spot dictionary entry to return to, or -1 for the build menu.
  void BuildMode(int no, int spotID);
  // The key step of every placing state.
  void ProcessBuild();
  void ProBuild(Map& map, Ptr<MapChip> chip);
  // True when the model may be placed at once; otherwise it has told the player why not, or
  // asked about what stands in the way.
  bool BuildCheck(Map& map, const ChipModel& model, MapChip& chip, bool costCheck,
                  Ptr<MapChip> replaceChip);
  // Takes the answer to that question: the cell to build on, or null for no.
  Ptr<MapChip> TakeBuildAnswer();
  // Answers the cell that the building is anchored on.
  MapChip& BuildChip(MapChip& chip, ChipModel& model, int8_t build, bool payMoney);
  // What is being placed or moved.
  Ptr<ChipModel> GetBuildModel() const;
  ChipList GetNoWayChip() const;
  bool IsBuildOverwrite() const;
  // The cells that the placement or removal at the cursor covers.
  std::optional<Rect> GetBuildFrameInfo() const;
  void StartBuildEffect(const MapChip& chip);

  // Laying floors (modes/road_mode.cpp).
  void ProBuildRoad(Ptr<MapChip> sel);
  bool HasFloorCorner() const { return buildRoadStartX_ != -1; }
  void SetFloorCorner(const MapChip& chip);
  void ClearFloorCorner() { buildRoadStartX_ = buildRoadStartY_ = -1; }
  // Covers the rectangle and forgets its corner.
  void LayFloor(int modelID);
  // The cells between the first corner and the cursor.
  std::optional<Rect> GetDestructRect() const;
  ChipList GetBuildRoadList() const;
  int GetBuildRoadPrice() const;

  // Removing and moving (modes/destruct_mode.cpp, modes/replace_mode.cpp).
  void DestructMode(int destructNo);
  void AreaDestruct(int destructNo);
  void ProDestruct(Ptr<MapChip> chip);
  // Removes what stands on the cell if the resort can do without it, and shows the scores.
  void Demolish(MapChip& chip);
  // Whether the resort can do without these; says why not. `replaceModel` takes their place.
  bool DestructCheck(MapChip& chip);
  bool DestructCheck(const ChipList& list, Ptr<const ChipModel> replaceModel);
  // Removes the building or the whole lift line on the cell; false when it must stay.
  bool DestructChip(Ptr<MapChip> chip, bool effect, bool forceEntrance);
  void AddDestructSmoke(const MapChip& chip, bool se);
  void ReplaceMode(Ptr<MapChip> chip);
  void ProReplace(Map& map, Ptr<MapChip> chip);
  static bool CheckReplace(Ptr<const MapChip> chip);
  bool SetReplaceInfo(Ptr<MapChip> chip);
  // A cell of the building being moved, or null.
  Ptr<MapChip> GetReplaceChip() const;

  // Clearing land (modes/develop_mode.cpp).
  void DevelopMode();
  void ProDevelop(Map& map, Ptr<MapChip> chip);
  void ProDevelopReserve(Ptr<MapChip> chip);
  void DevelopReserveBack();
  // The blocks that may be chained after `c`, or after the last reservation.
  ChipList GetDevelopReserveArea(Ptr<MapChip> c) const;
  int GetDevelopReserveCost() const;

  // Lifts (modes/lift_mode.cpp).
  void BuildLiftMode(LiftModel& model);
  void EditLiftMode(const LiftNode& node);
  void ProBuildLift(Map& map, Ptr<MapChip> chip);
  // Where the next node may go; with `remove`, only where it fits.
  static ChipList GetLiftSetPos(const Map& map, Ptr<MapChip> curChip, Ptr<const LiftSet> lift,
                                bool reverse, bool end, bool remove);
  ChipList GetLiftSetPos(bool remove) const;
  // The spots of the piece in hand as the rule weighs them: the base station at the cursor with
  // its first tower beyond it, the one spot of the first tower or of the top station, or the
  // tower spot under the cursor. Where there are spots, the piece goes in exactly when all fit.
  Array<LiftSite> GetLiftSites() const;
  int GetLiftBuildCost() const;
  // Marks where the line being laid may go on.
  void RefreshLiftMarks();
  // The line is being reworked, and so is not drawn where it stands.
  bool IsLiftUnderEdit(const LiftSet& lift) const;
  // Glides the camera to a cell, under a screen of its own.
  void PushMoveCamera(const MapChip& chip, int frames);

  // The map layer (drawing/map_layer.cpp, drawing/map_cursor.cpp, drawing/build_preview.cpp).
  Offscreen::Layout ScreenLayout() override;
  bool StaticRender(Graphics& g, Offscreen& offscreen) override;
  bool RenderScreen(Graphics& g, Offscreen& offscreen) override;
  void DrawMainMap(Graphics& g, Map& map, Ptr<MapChip> curChip, int ofsX, int ofsY);
  void DrawCursorLayer(Graphics& g, Map& map, Ptr<MapChip> curChip, int ofsX, int ofsY);
  void DrawBuildPreview(Graphics& g, Ptr<MapChip> curChip, int ofsX, int ofsY);
  // Corners round a cell's building or block; with `check`, red when it cannot be cleared now.
  void DrawChipFrame(Graphics& g, Ptr<MapChip> chip, int ofsX, int ofsY, bool check);
  void DrawChipFrame(Graphics& g, const Rect& cells, int ofsX, int ofsY, FrameColor color,
                     bool pulse);
  // The ring of cells that a hotel facility affects.
  void DrawBuildEffect(Graphics& g, Map& map, Ptr<MapChip> curChip, int ofsX, int ofsY);
  static Array<Ptr<LiftSet>> GetLiftLinkArea(const Map& map, Ptr<MapChip> chip, bool start);
  static void DrawLiftLink(Graphics& g, int ofsX, int ofsY, Ptr<MapChip> curChip, const Map& map,
                           bool start);

  // The screen (drawing/screen.cpp and its neighbours).
  void Draw(Graphics& g) override;
  void UpdateOffscreenTopBar(Graphics& g);
  void DrawInfoPanel(Graphics& g, int raise);
  // What the panel at the top right covers in this frame, with the same raise; empty when it
  // shows nothing.
  Rect GetInfoPanelArea(int raise) const;
  void DrawMainArea(Graphics& g);
  void DrawBottomPanel(Graphics& g, Ptr<MapChip> chip);
  void DrawBuildCaution(Graphics& g);
  void DrawPisteScore(Graphics& g);
  // An x of a bottom band 240 wide, kept at its distance from the right end of the real one.
  static int ANCRX(int value);

  // The mini map (drawing/mini_map.cpp).
  void CreateMiniOffScreen();
  bool MiniMapStaticRender(Graphics& g, Offscreen& offscreen);
  bool MiniMapRenderScreen(Graphics& g, Offscreen& offscreen);
  // Where map point (0, 0) lies on the mini map.
  Point GetTouchOff() const;
  void CreateMiniMapInfo();
  void UpdateMiniMapInfo();
  void DrawMiniMapInfoBar(Graphics& g);
  static std::string GetRankingRank();

  static inline int64_t proTime_ = 0;   // milliseconds of the last frame's logic steps
  static inline int64_t drawTime_ = 0;  // and of its drawing
  static inline Rect miniTouchArea_{};  // the normal view, on the mini map

  int state_ = STATE_MAIN;
  int frame_ = 0;  // logic steps since the state began
  int fadeType_ = FADE_IN;
  int fadeFrame_ = 0;
  std::deque<script::Step> script_;
  bool reserveSave_ = false;  // the next frame saves
  Shared<BuildCommand> buildCommand_;
  std::optional<PisteScoreEffect> pisteScoreEffect_;
  bool showAllMapButtonFlag_ = true;  // the map buttons have yet to blink
  int showAllMapButtonFrame_ = -1;
  bool blur_ = false;  // the map softens behind a menu; set by the resort's refresh
  int errFunc_ = -1;   // how far the frame got, for error reports
  int errLine_ = 0;

  // Camera and cursor.
  Shared<HumanBase> focus_;  // the watched guest or lift car
  int cameraMode_ = CAMERA_MODE_NORMAL;
  std::optional<Point> drugPos_;     // map point of the touch in progress
  std::optional<Point> drugEndPos_;  // and where the last one ended
  int cursorHideWait_ = 0;
  int cursorPressCnt_ = 0;  // frames an arrow key has been held
  float cursorAccel_ = 1;   // makes up for slow frames
  int64_t lastKeyTime_ = 0;
  int64_t diffKeyTime_ = 0;

  // The touch in progress.
  struct Glide {
    float x = 0;
    float y = 0;
  };
  std::optional<Point> touchCameraPoint_;  // its latest step, once it has moved
  Glide touchCameraSpeed_;                 // what carries on after it
  Glide touchCameraDecimal_;               // the fraction not yet moved
  bool touchDragCamera_ = false;
  bool touchBuildDrag_ = false;
  bool touchCursorRevision_ = false;  // the cursor jumped to the finger
  int buildDownX_ = 0;
  int buildDownY_ = 0;
  bool buildLock_ = false;  // it has not yet left the place where it came down
  int touchBuildDragFrame_ = 0;

  // Placing.
  int buildNo_ = 0;  // the facility model
  int buildSpotID_ = -1;
  int buildRotate_ = 1;
  int buildExRotate_ = -1;  // for models that turn by frames
  int buildLightColor_ = 0;
  int buildEntrance_ = 0;  // the door design of the preview
  int buildFrame_ = 0;
  int buildTouchFrame_ = 0;       // pulse of the placement frame
  std::optional<int> buildPush_;  // index into BUILD_PUSH
  int buildEffectX_ = 0;          // the cell last built on or cleared
  int buildEffectY_ = 0;
  int buildEffectWait_ = 0;      // logic steps before it can be cleared again
  Shared<SubForm> buildDialog_;  // asks whether to build over other facilities
  Ptr<MapChip> buildChip_;       // the cell it asks about
  int buildRoadStartX_ = -1;     // the first corner of a floor rectangle
  int buildRoadStartY_ = -1;
  int replaceX_ = -1;  // the cell of the facility being moved
  int replaceY_ = -1;
  Ptr<ChipModel> replaceModel_;
  ChipList developArea_;     // blocks that may be cleared now
  ChipList developReserve_;  // blocks chained so far

  // Laying a lift.
  Shared<LiftSet> editLift_;  // the line being laid; not on the map yet
  Shared<LiftSet> liftEdit_;  // the line that it will replace
  Ptr<LiftModel> liftModel_;
  bool liftReverse_ = false;
  bool liftEnd_ = false;
  int liftOldLength_ = -1;  // nodes that are paid for already

  bool captured_ = false;  // the photograph is being shared
  int captureBackupQuality_ = 0;
  Shared<SubForm> saveOffer_;  // asks after a photograph whether to save by hand

  // Drawing.
  std::unique_ptr<Snow> snows_;
  Shared<Offscreen> miniOffScreen_;
  bool miniMapResetOffscreen_ = false;
  Array<MiniMapFigure> miniMapInfo_;  // profit, guests, falls
  int drawBottomChipInfoOpenFrame_ = 0;
  int drawBottomChipInfoCloseFrame_ = 5;
};

}  // namespace game
