#pragma once

#include "game/map/map_fwd.h"
#include "game/ui/my_form_base.h"

namespace game {

class GameForm;
class HumanBase;
class WallDoor;

// The bar of command buttons for what is selected on the map, and the balloon above it.
// Each button is bound to a keypad key by its position.
class BuildCommand {
 public:
  enum Type {
    TYPE_NONE = -1,
    TYPE_DESTRUCT,
    TYPE_MOVE,
    TYPE_INFO,
    TYPE_DEVELOP,
    TYPE_TUNE,
    TYPE_UPDATE,
    TYPE_MODE_CHANGE,
    TYPE_OK,
    TYPE_CLOSE,
    TYPE_ROTATE,
    TYPE_EDIT,
    TYPE_BACK,
    TYPE_SUPPLY,
    TYPE_RESERVE,
    TYPE_BACKSPACE,
  };

  enum Unit {
    UNIT_NINN,     // people
    UNIT_PLUS_G,   // money, red when negative
    UNIT_MINUS_G,  // money spent
    UNIT_KO,       // pieces out of a maximum
  };

  // How far the buttons along the bottom reach above the bottom band.
  static constexpr int BOTTOM_BAR_HEIGHT = 36;

  // How a digit hops after its number has changed.
  static constexpr FixedArray<int, 6> NUM_ANIME_TABLE{0, -2, -4, -2, 0, 0};

  // What comes next in the lift line being laid.
  enum class LiftPhase { StartStation, FirstTower, Towers, EndStation };
  enum class Placing { Build, Replace };
  // What a bar is for.
  using Subject = std::variant<std::monostate, LiftPhase, Placing, Ptr<ChipModel>,
                               Shared<HumanBase>, Ptr<MapChip>>;

  struct Command {
    using Func = std::function<void()>;

    Type type_;
    int touch_;  // the id of its key
    Func func_;  // may be empty
  };

  using BuildValue = std::function<int()>;

  // A live figure of the monthly balloon.
  struct BuildInfo {
    std::string title;
    Unit unit;
    BuildValue value;
    BuildValue maximum;  // of UNIT_KO
    int lastValue = 0;
    int frame = 0;  // since the value changed
  };

  explicit BuildCommand(GameForm& parent);
  BuildCommand(const BuildCommand&) = delete;
  BuildCommand& operator=(const BuildCommand&) = delete;

  // Choosing the commands (command_sets.cpp). False when the subject offers none.
  bool Init(Subject subject);
  // Steps a design id to the next of the list.
  static void ChangeWall(const Array<Ptr<WallDoor>>& list, int& id);

  // The mechanism (build_command.cpp).
  void AddCommand(Type type, Command::Func func = {});
  void AddBuildInfo(std::string title, Unit unit, BuildValue value, BuildValue maximum = {});
  // Any cell of the same building, or of the same block of land, matches.
  bool CheckObject(const MapChip& chip) const;
  bool CheckObject(const Subject& subject) const;
  // The subject when it is a cell, else null.
  Ptr<MapChip> GetChip() const;
  // True when the subject has changed or a command has fired. A command may drop the bar from
  // the screen, so the caller must hold on to it.
  bool Update(const Subject& subject);
  // Updates the screen's bar for a placing mode, after making it if need be. True when a command
  // has fired.
  static bool Run(GameForm& screen, const Subject& subject);
  void Frame() { frame_++; }
  // How far the selected object has hopped up, as 0 or less.
  int GetHop() const;
  // The brightness with which it pulses, 127 to 255.
  int GetPulse() const;
  bool IsHide() const;
  // Along the bottom of a view of that size or, for land and lifts, centred on that point.
  void Draw(Graphics& g, int width, int height);
  // Where the balloons and the centred buttons must lie: the map's view above its bottom band and
  // above any buttons along the bottom.
  Rect GetRoom() const;
  // What the panel at the top right covers, which a balloon keeps clear of.
  Rect GetPanelArea() const;
  // What the centred buttons cover when drawn at `at`: their faces, and the crew count of Clear.
  Rect GetCenteredArea(Point at) const;
  // The nearest point to `at` on which the centred buttons lie wholly within the room.
  Point FitCentered(Point at) const;

  // The balloons (info_balloons.cpp); each draws only for its own kind of subject.
  void DrawDevelopAreaInfo(Graphics& g, int ofsX, int ofsY, int scale);
  void DrawHarvestInfo(Graphics& g, int ofsX, int ofsY, int scale) const;
  void DrawLobbyInfo(Graphics& g, int ofsX, int ofsY, int scale) const;
  void DrawLiftInfo(Graphics& g, int ofsX, int ofsY, int scale) const;

  Ptr<GameForm> parent_;
  Subject obj_;
  Array<Command> command_;
  Array<BuildInfo> buildInfo_;
  int frame_ = 0;
  Type clickButtonType_ = TYPE_NONE;  // the last command that fired
  bool hide_ = false;                 // by a map script

 private:
  bool IsActive(int type) const;
  // Centred on a point that follows the object, rather than along the bottom.
  bool IsCentered() const;
  void DrawButtonFace(Graphics& g, int x, int y, int type) const;

  MyFormBase::Button button_;
};

}  // namespace game
