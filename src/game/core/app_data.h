#pragma once

#include <optional>
#include <span>

#include "framework/app/save_recorder.h"
#include "game/core/drawing/display_list.h"
#include "game/core/drawing/soft_labels.h"
#include "game/core/game_constants.h"
#include "game/core/notices.h"
#include "game/core/saves/save_layout.h"
#include "game/prelude.h"

namespace orvo {
class FormBase;
class JarInflater;
class JCalendar;
class JTimeZone;
class Property;
struct SpriteRecord;
}  // namespace orvo

namespace game {

class Achieve;
class Advert;
class AnimalModel;
class BalloonData;
class BaseData;
class BootForm;
class BuildCombo;
class ChipModel;
class ClerkModel;
class Customer;
class DevelopArea;
class DevelopChip;
class EventChar;
class EventData;
class EvMessage;
class GameForm;
class GroupCustomer;
class Help;
class HideArea;
class Hisyo;
class HumanCustomer;
class Invention;
class LiftModel;
class Map;
class MapBase;
class MyFormBase;
class Name;
class News;
class Player;
class Pumpkin;
class RallyData;
class RallyEntry;
class RallyItem;
class RallySkill;
class RallyTrick;
class Rank;
class Ranking;
class RouteMap;
class Ski;
class Sponsor;
class Spot;
class SubForm;
class Talk;
class TitleForm;
class Trick;
class Wall;
class WallDoor;
struct RouteNode;

// Rows stay where they are for the whole run, so a Ptr to one may be kept.
template <class Row>
using Table = Array<Shared<Row>>;

// The game's one global object: tables, resources, saves, the running resort and the services that
// every screen uses. Apart from loading, all of it belongs to the UI thread.
class AppData : public SaveRecorder {
 public:
  // ---- Life, screens and sound (app_data.cpp, sound_requests.cpp)

  static AppData& GetInstance() { return apdat_ ? *apdat_ : Create(); }
  // Drops the hub and all that the tables have derived, as if the program had just started.
  static void Reset();
  ~AppData() override;

  // Directly above the current screen.
  bool Push(const Shared<FormBase>& form);
  // On top of the whole stack.
  bool FormAdd(const Shared<FormBase>& form);
  bool IsTopForm(const FormBase* form) const;
  bool RemoveAllMenuForms();
  bool RemoveAllSubForms();

  // -1 stops the music.
  void PlayBgm(int bgm);
  // Only asks for the effect: of a frame's requests, PlaySeFinal starts the latest two.
  void PlaySe(int se);
  void PlaySeFinal();
  // Silences the music while it plays.
  void PlayJingle(int jingle);
  static int GetMainBGM() { return 0; }

  // Whether translucent effects are wanted.
  bool CheckQuality() const;
  bool IsQualityLow() const { return Quality(QUALITY_LOW); }
  bool Quality(int quality) const;
  bool IsTimeEffectEnable() const { return Quality(QUALITY_MIDDLE); }
  bool IsViewMode() const;
  static bool IsHardMode();

  // ---- Tables (table_loading.cpp)

  void LoadData(JarInflater& jar);
  void SetSponsorItem(const Sponsor& sponsor, const Invention& invention);
  // Swaps the pictures that change with the season. Also runs on the loading threads.
  void LoadSeason(int season);
  // The same in two halves: the reading, on any thread and while the old pictures are in use,
  // then the swap.
  struct SeasonImages {
    int season = -1;
    Shared<ResourceManager> outdoor, clerks, lifts;
  };
  static SeasonImages ReadSeason(int season);
  void UseSeason(const SeasonImages& images);

  // ---- The system save (system_save.cpp, carry_over.cpp)

  void InitSystemSaveData();
  // False when there is none yet. A system save that is damaged is kept aside and replaced by the
  // defaults, with the slots listed from what they hold (systemSaveLost_).
  bool LoadSystem();
  int64_t GetHighScore() const;
  int64_t GetNetHighScore() const;
  int64_t GetMoneyHighScore() const;
  int64_t GettMoneyNetHighScore() const;
  void SetHighScore(int64_t score);
  void SetNetHighScore(int64_t score);
  void SetMoneyHighScore(int64_t score);
  void SettMoneyNetHighScore(int64_t score);
  // Appends to the log that an error report sends, and saves it. Never throws.
  void AddErrorLog(const std::string& log);
  // Saves are sent only from the support screen, with the player's consent.
  void SendSaveData(const std::string& /*text*/) {}

  // Whether a finished game has left data for the next.
  bool IsTakeData() const;
  void SaveNextGame();
  void LoadNextGame();

  // ---- Game saves (game_save.cpp)

  struct SavedTable {
    Array<Ptr<BaseData>> rows;
    GameSaveBlock block;
  };
  struct SaveTime {
    int year;
    int month;
    int time;  // hour * 100 + minutes, rounded down to ten
  };

  Array<SavedTable> GetDataList() const;
  // The record of a game's manual or automatic slot.
  static int RecordOf(int game, bool automatic);
  // Lists the four slots in the system save from their records. A slot that holds a game which
  // cannot be read is listed as used, so that nothing takes its place unasked.
  void ListSlotsFromRecords();
  // slot is the game, 0 or 1. After a failure saveErrLine_ tells how far the load came.
  void LoadGame(int slot, bool automatic);
  // Opens the auto-save window over form, or over the current screen.
  bool AutoSave(Ptr<MyFormBase> form = nullptr);
  static int GetSaveTime(const Property& save);
  static SaveTime SplitSaveTime(int packed);

  // Resets all that a game save holds apart from the resort itself.
  void InitGameData();
  void NewGame(int slot, const std::string& saveName, bool takeData, int startMode, bool hardMode);

  // ---- Game time and the calendar (game_clock.cpp)

  struct DateTime {
    int year, month, day;
    int weekday;  // 0 is Sunday
    int hour, minute, second, millisecond;
  };

  static int GetYear();
  static int GetMonth();
  static int GetHour();
  static int GetSeason(int month);
  static int GetSeason() { return GetSeason(GetMonth()); }
  static int GetSeasonFlag() { return SEASON_FLAG[GetSeason()]; }
  // Snow lies in spring too.
  static bool IsWinter();
  static bool IsSkiSeason() { return GetSeason() == SEASON_WINTER; }
  static int GetTimeZone(int hour);
  static int GetTimeZone() { return GetTimeZone(GetHour()); }
  static bool IsNightTime();
  static bool IsNightTimeStart();
  static bool IsNightEndTime();
  static bool IsNightEndNear();
  // A span whose end is before its start runs across midnight.
  static bool CheckTimeZone(int time, int start, int end);
  // {red, green, blue}
  static FixedArray<int, 3> GetSeasonShadowColor();
  static int GetTimeZoneColor() { return -1; }
  static int GetSeasonTime(int month, int time);
  static int GetSeasonHour(int month, int time) { return GetSeasonTime(month, time) / TIME_HOUR; }
  static int DateToTime(int year, int month, int day, int time);
  static int DateToDays(int year, int month, int week);

  JTimeZone GetSystemTimeZone();
  JCalendar GetCalendar(int64_t milliseconds);
  int64_t GetTimeMillis(bool offset = true) const;
  DateTime GetCalendar2();
  DateTime GetCalendar2(int64_t milliseconds);

  // ---- Story events (story_events.cpp)

  bool StartEvent(int index, const std::string& rep = "");
  bool StartEvent(int index, int charType, int charIndex, const std::string& rep);
  bool CheckEvent(int index) const;
  // One step of the scheduler for the screen of that id; true when it has opened a window.
  bool ExeEvent(int state);

  // ---- The game server (game_server.cpp). Requests block, so they belong on a worker.

  using QueryValue = std::optional<std::string>;

  static std::string MakeQuery(const std::string& query, const QueryValue& param);
  static std::string CgiRegistScoreURL(const QueryValue& m, const QueryValue& s,
                                       const QueryValue& r);
  static std::string CgiGetScoreURL(const QueryValue& m);
  static std::string CgiRankingURL(const QueryValue& m, const QueryValue& r, const QueryValue& p);
  static Bytes CgiRegistScore(const QueryValue& m, const QueryValue& s, const QueryValue& r);
  static Bytes CgiGetScore(const QueryValue& m);
  static Bytes CgiRanking(const QueryValue& m, const QueryValue& r, const QueryValue& p);
  static Array<Bytes> PhpDlFile(const QueryValue& dir, const std::string& file);
  static std::string GetHttpErrorText();
  static std::string PasswordEncode(ByteView source);
  // Nothing when the text has been mistyped.
  static std::optional<Bytes> PassworDecode(const std::string& text);

  // ---- The display list (display_list.cpp, display_drawing.cpp)

  void InsertGameObject(const GameObject& object, int zlist = ZLIST_NORMAL) {
    gameObjects_[zlist].Insert(object);
  }
  void ClearZSortObjects();
  void ClearZSortObjects(int zlist) { gameObjects_[zlist].Clear(); }
  // Returns the number of records.
  int Zsort(int zlist = ZLIST_NORMAL);
  // With checkDepth the list is walked but nothing is drawn.
  void DrawZSortObjects(Graphics& g, int zlist = ZLIST_NORMAL, int typeBits = GOBJTYPEBITS_ALL,
                        bool checkDepth = false);

  // ---- Effects (map_effects.cpp)

  void AddEffect(int x, int y, int seb) { AddEffect(EFF_TYPE_NORMAL, x, y, seb); }
  void AddEffect(EffectType type, int x, int y, int seb);
  void AddMoneyEffect(int x, int y, int value);
  void AddHarvestGetEffect(int x, int y, int modelID, int value);
  bool SearchEffect(EffectType type) const;
  void UpdataEffect();
  void RegistZSortEffect(int ofx, int ofy);
  void DrawMainAreaEffect(Graphics& g, int ofsX, int ofsY);

  int GetEffectMaxFrame(int seb) const;
  bool CheckEffectHit(int seb, int frame) const;
  void PlayEffectSe(int overrideSeID);
  // At the sprite's current frame.
  void DrawEffect(Graphics& g, float x, float y, int seb);
  // Nothing outside the sprite's frames. The sound, if any, plays on the sprite's sound cue.
  void DrawEffect(Graphics& g, float x, float y, int seb, int frame, int overrideSeID = -1);

  // ---- Popups (popups.cpp)

  // A text that is already waiting is not queued again.
  void AddPopup(const std::string& text, Ptr<const Harvest> icon = nullptr);
  void RemoveAllPopup() { popupBuff_.clear(); }
  // Shows the text next, in place of everything queued. Raised again while it shows, it is not
  // started over: it goes on typing, or is held a while longer once typed.
  void ShowPopupNow(const std::string& text, Ptr<const Harvest> icon = nullptr);
  void UpdataPopup();
  // Both return how far the bar has risen, as 0 or less. The first spans the game view.
  int DrawPopup(Graphics& g, int ofx, int ofy);
  int DrawPopup(Graphics& g, int ofx, int ofy, int width);
  // get holds {harvest id, amount} entries.
  void AddDevelopEndPopup(const Array<Array<int>>& get);
  void UpdateGetPopup();
  bool DrawGetPopup(Graphics& g, int width, int viewY);
  // What the resource-get popup covers; empty when none shows.
  Rect GetGetPopupArea(int width, int viewY) const;
  void AddPopupScriptBuffer(Array<int> script, int popId, std::string popMsg);

  // ---- Windows, boxes and bars (window_drawing.cpp, gauge_drawing.cpp)

  struct CommandStyle {
    int anchor = 0;
    bool active = false;
    int margin = 4;
    bool cursor = false;
    int selectTextColor = COLOR_COMMAND_TEXT;
  };
  struct GaugeFrames {
    int left = 0;
    int right = 1;
    int middle = 2;
    int fill = 3;
  };

  // The highlight and the cursor show only while form is on top. Both return the command's area.
  Rect DrawCommand(Graphics& g, const std::string& text, int x, int y, const CommandStyle& style,
                   const FormBase* form, int frame);
  static Rect DrawCommand(Graphics& g, const std::string& text, int x, int y, int w, int anchor,
                          bool active);
  // Whether the soft key that shows the label, or one of the keys, was pressed. Uses the press up.
  static bool IsPushSoftLabel(int softlabel, int key = 0);

  static Point GetWindowOrigin(int width, int height, int top);
  // Centred in the view. With origin, drawing goes on from the window's corner.
  void DrawWindow(Graphics& g, int width, int height, int addX, int addY, const std::string& title,
                  bool origin);
  void DrawWindow(Graphics& g, int width, int height, int top, const std::string& title) {
    DrawWindow(g, width, height, 0, top, title, false);
  }
  void DrawWindowPlain(Graphics& g, int width, int height, int addX, int addY);
  static void DrawMiniWindow(Graphics& /*g*/, const Rect& /*area*/) {}
  static Rect DrawBox(Graphics& g, int x, int y, int w, int h);
  static Rect DrawBoxOrignal(Graphics& g, int left, int top, int right, int bottom);
  static void DrawArcRect(Graphics& g, int x, int y, int w, int h, int r);
  static void FillArcRect(Graphics& g, int x, int y, int w, int h, int r);
  static void DrawFillArcRect(Graphics& g, int x, int y, int w, int h, int r, int fill,
                              int outline);
  // colors: outline, face, light edge, dark edge.
  static void Draw3DBox(Graphics& g, int x, int y, int width, int height,
                        const FixedArray<int, 4>& colors);

  // scaleNum thin bars; max must be at least scaleNum.
  static void DrawMeter(Graphics& g, int x, int y, int value, int max, int scaleNum, bool reverse,
                        int anchor, int height = 12);
  static void DrawGauge(Graphics& g, int x, int y, int w, int value, int max, Seb& seb);
  static void DrawGauge(Graphics& g, int x, int y, int w, int value, int max, Seb& seb,
                        const GaugeFrames& frames);
  static void DrawRankingGauge(Graphics& /*g*/, const Rect& /*area*/, int /*value*/, int /*max*/) {}
  static void DrawVerticalScroll(Graphics& g, int x, int y, int h, int value, int maximum,
                                 int largeChange, bool touch = false);
  // Fades once it is no longer touched.
  void DrawHorizontallScroll(Graphics& g, int x, int y, int w, int value, int maximum,
                             int largeChange, bool isTouch);
  void DrawSlipScroll(Graphics& g, int x, int y, int h, int value, int maximum, int largeChange);

  // ---- Sprites and pictures (sprite_drawing.cpp)

  using Images = Array<Shared<Image>>;

  struct ShortCutIcon {
    enum FontType { FONT_TYPE_BROWN, FONT_TYPE_BLUE };

    void Draw(Graphics& g, float x, float y) const;

    const char* name_;
    int u_;
    int v_;
    FontType fontType_;
  };

  // Each layer at thousandths of its size, or of the given one: stretched when it is smaller than
  // that, cut when it is larger. Returns the area covered.
  static Rect DrawSeb(Graphics& g, int x, int y, Seb& seb, const Images& imgs, int frame, int w1000,
                      int h1000, int maxWidth = -1, int maxHeight = -1);
  // Every layer from the one picture.
  static void DrawSeb(Graphics& g, int x, int y, Seb& seb, const Shared<Image>& img, int frame);
  // The cell that many columns or rows further on in the sheet; layer -1 draws all layers.
  static void DrawSebU(Graphics& g, int x, int y, Seb& seb, const Images& imgs, int frame, int ucnt,
                       int layer = -1);
  static void DrawSebV(Graphics& g, int x, int y, Seb& seb, const Images& imgs, int frame,
                       int vcnt);
  // Mirrors where the layers stand, not what they show.
  static void DrawSebReverse(Graphics& g, int x, int y, Seb& seb, int frame, const Images& imgs);
  // -1 keeps a layer's own width or height.
  static void DrawSebScale(Graphics& g, float x, float y, Seb& seb, int frame, int width,
                           int height);
  static void DrawSebImage(Graphics& g, float x, float y, const SpriteRecord& sprite,
                           const Shared<Image>& img);
  static Rect GetBRectSeb(Seb& seb, int x, int y, int frame);
  static Rect GetImageRect() { return {0, 0, 32, 32}; }

  static void DrawLong(Graphics& g, ResourceManager& res, int seb, int frame, int layer, int x,
                       int y, int w);
  // A strip that scrolls by addX.
  static void DrawRepeat(Graphics& g, ResourceManager& res, int seb, int frame, int x, int y,
                         int layer = -1, int width = 240, int addX = 0);
  static void DrawScaleRepeat(Graphics& g, ResourceManager& res, int seb, int frame, int layer,
                              int x, int y, int areaW, int addX, float scaleW, float scaleH);

  void DrawManageIcon(Graphics& g, float x, float y, int type, bool brand = false);
  void DrawStateIcon(Graphics& g, float x, float y, int type);
  // A speech balloon that points down at (x, y), its body moved as little as keeps it within
  // `room`; where it then overlaps `keepClear`, it goes left of that, or else below or above it,
  // whichever fits first. Returns its body.
  Rect DrawBalloon(Graphics& g, int x, int y, int w, int h, const Rect& room,
                   const Rect& keepClear = {});
  // The player's stock of each material of cost, sliding in from the right edge w.
  void DrawHarvestCostBar(Graphics& g, int w, int y, const Array<Array<int>>& cost, int frame);
  void DrawLight(Graphics& g, int x, int y, int strength, int sizeOff);

  // ---- Numbers from digit sprites (number_drawing.cpp). Character c is frame c - '0'.

  using DrawSebFunc =
      std::function<void(Graphics& g, float x, float y, int seb, int frame, int layer)>;

  struct NumberStyle {
    std::string_view header = {};
    std::string_view footer = {};
    int padding = 0;
    int anchor = 0;
    DrawSebFunc drawSeb = {};  // draws one glyph in place of the resource set
    float scale = 1;           // spaces the glyphs; scaling them is up to drawSeb
  };

  static void DrawNumImage(Graphics& g, ResourceManager& res, int seb, int64_t value, float x,
                           float y, const NumberStyle& style);
  // From the common set.
  void DrawNumImage(Graphics& g, int seb, int64_t value, float x, float y, int padding = 0,
                    int anchor = 0);
  // These return the width.
  static int DrawNumImage(Graphics& g, ResourceManager& res, int seb, std::string_view text,
                          float x, float y, int padding, int anchor);
  int DrawNumImage(Graphics& g, int seb, std::string_view text, float x, float y, int padding = 0,
                   int anchor = 0);
  // The glyphs overlap by a pixel.
  int DrawNumImage2(Graphics& g, int seb, std::string_view text, float x, float y, int padding,
                    int anchor);
  // Each digit bounces by table, interval frames after its neighbour. In reverse they appear one
  // by one from the right.
  void DrawNumAnime(Graphics& g, std::string_view text, int seb, int x, int y, int padding,
                    int anchor, std::span<const int> table, int frame, bool reverse, int interval);
  static std::string CommaSeparate(int64_t value);

  // ---- Geometry (game_geometry.cpp, map_queries.cpp)

  struct Circle {
    float x;
    float y;
    float radius;
  };
  struct Span {
    int left;
    int right;
  };

  // Between the isometric screen and a frame whose axes follow the grid.
  static int TransormTopViewX(int isoX, int isoY) { return isoX + 2 * isoY; }
  static int TransormTopViewY(int isoX, int isoY) { return isoY - isoX / 2; }
  static int TransormIsometricViewX(int topX, int topY) { return topX / 2 - topY; }
  static int TransormIsometricViewY(int topX, int topY) { return (topY + topX / 2) / 2; }
  static Point TransormTopView(int isoX, int isoY);
  static Point TransormIsometricView(int topX, int topY);
  // Where the grid lines through two points meet.
  static Point GetCrossPoint(int x1, int y1, int x2, int y2, bool side);
  static FixedArray<Point, 2> GetCrossPoint(int x1, int y1, int x2, int y2);

  // By dir quarter turns.
  static Point RotatePoint(int x, int y, int dir);
  static PointF RotatePoint(PointF point, int dir);
  static Point RotateCellPoint(int x, int y, int dir);
  static bool CheckPointInPolygon(int x, int y, std::span<const Point> polygon);
  // The index-th of max equal cells between left and right.
  static Span GetEvenlyDivisionArea(int left, int right, int padding, int index, int max);
  static Rect GetContainRect(const Rect& a, const Rect& b);
  static Rect CompositeRect(const Rect& a, const Rect& b);
  static int RotaryMotion(int angle, int scale);
  static Circle GetInscribedCircle(PointF a, PointF b, PointF c);
  static Circle GetCircumscribedCircle(PointF a, PointF b, PointF c);
  static Circle GetEscribedCircle(PointF a, PointF b, PointF c, int side);

  // The settled neighbour node from which the cell is reached most cheaply. routeType is a row
  // of the cell's step costs, or -1 for each in turn.
  static Ptr<const RouteNode> GetNearNeighborNode(MapBase& map, const RouteMap& nodeMap, int x,
                                                  int y, int routeType);
  // The cell of the footprint at (xi, yi) that is reached most cheaply.
  static Ptr<ChipBase> GetLowestMapChip(MapBase& map, const RouteMap& nodeMap, int xi, int yi);
  // Where a guest stands in the queue of the facility at (xi, yi).
  Point GetOrderPosition(Map& map, int xi, int yi, int dir, int index,
                         const HumanCustomer& human) const;
  static int GetVisitLastLineQueueIndex() { return -1; }

  // ---- Values (game_values.cpp). Lib has the other array and conversion helpers.

  // With min above max, min wins.
  template <class T>
  static constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return std::max(std::min(value, max), min);
  }
  template <class T>
  static constexpr T ClampMin(T value, std::type_identity_t<T> min) {
    return std::max(value, min);
  }
  template <class T>
  static constexpr T ClampMax(T value, std::type_identity_t<T> max) {
    return std::min(value, max);
  }
  static int RoundFloat(float value);
  static int64_t IntsToLong(int high, int low);
  static int FrameToMilliSecond(int frame) { return frame * 50; }
  static std::string Format(int value, int length, char pad);
  // Fills <0>, <1>, ... from the tab-separated args and <team> with the resort's name.
  static std::string Replace(const std::string& text, const std::string& args = "");
  // A pause for the allocator before and after large jobs.
  static void Gc();

  static Array<int> ExpandArray(const Array<int>& list, int newLength);
  static int Search(const Array<int>& list, int key, int none = -1);
  static int Search(const Array<std::string>& list, const std::string& key, int none = -1);
  static Ptr<const Array<int>> SearchScript(const Array<Array<int>>& script, int scrId);
  static void Sort(Array<int>& list, bool ascending = true);
  static void BubbleSort(Array<int>& list) { Sort(list, false); }
  // The first of equals; -1 for an empty list.
  static int GetMinIndex(const Array<int>& list);
  static int GetMaxIndex(const Array<int>& list);
  static int GetMinAbsIndex(const Array<int>& list);
  static int GetMaxAbsIndex(const Array<int>& list);
  static int GetMinValue(const Array<int>& list) { return list[GetMinIndex(list)]; }
  static int GetMaxValue(const Array<int>& list) { return list[GetMaxIndex(list)]; }
  static int GetMinAbsValue(const Array<int>& list) { return list[GetMinAbsIndex(list)]; }
  static int GetMaxAbsValue(const Array<int>& list) { return list[GetMaxAbsIndex(list)]; }

  // A generator of its own, apart from Lib's.
  static int Random(int n);
  static int RandomChoice(const Array<int>& ratio);
  static int RandomChoice(const Array<int>& ratio, int ratioTotal);
  static void Randomize(int64_t seed);

  // ---- Fixed tables

  static const Array<Array<std::string>> RSFILENAMESS;  // record names by RecordStoreId
  static const FixedArray<const char*, SOFT_END> softLabels_;
  static const FixedArray<ShortCutIcon, SHORTCUT_END> SHORTCUT_ICON;
  static constexpr FixedArray BGM{0, 1, 2, 3, 4, 5};
  // {long name, short name} by ManageIcon.
  static constexpr FixedArray<FixedArray<const char*, 2>, 4> MANAGE_LIST{
      {{"馆内人气", "人气"}, {"魅力", "魅力"}, {"滑雪场气氛", "氛围"}, {"开拓率", "开拓率"}}};
  static constexpr FixedArray SEASON_FLAG{1, 2, 4, 8};
  static constexpr FixedArray<const char*, SEASON_END> SEASON_LIST{
      "<co=228,0,127>春</co>", "<co=0,44,138>夏</co>", "<co=232,56,13>秋</co>",
      "<co=35,24,21>冬</co>"};
  // The order in which the route search visits a cell's neighbours, as steps and as directions.
  static constexpr FixedArray<Point, 4> DIRECT3{{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}};
  static constexpr FixedArray DIRECT3_DIR{2, 0, 1, 3};

  // ---- State

  Shared<BootForm> frmBoot_;
  Shared<TitleForm> frmTitle_;
  Shared<GameForm> frmGame_;  // made anew for each game
  std::string platform_;

  Shared<Property> sysSave_;
  Shared<Property> save_;  // null until a game is started or loaded
  int currentSaveSlot_ = 0;
  // The game whose two slot records the next write of the system save empties with it.
  std::optional<int> slotsToEmpty_;
  int saveLine_ = 0;     // steps that the current or last save has finished
  int saveErrLine_ = 0;  // the stage of the last failed save, or of the last load
  // Set when this start found the system save damaged: the title tells the player once, and until
  // it is replaced every write of it first keeps the damaged record aside.
  bool systemSaveLost_ = false;
  bool systemSaveDamaged_ = false;

  Shared<ResourceManager> resCom_, resTitle_, resGame_, resEffect_, resWindow_, resSound_;
  Shared<ResourceManager> resChip_, resSeason_, resLift_, resWall_, resEntrance_, resVehicle_;
  Shared<ResourceManager> resWear_, resHead_, resSki_, resBody_, resNude_, resSwim_;
  Shared<ResourceManager> resClerk_, resAnimal_, resHisyo_, resBalloon_;
  Shared<ResourceManager> resRace_, resRaceParts_, resThumbnail_, resMiniMap_, resShop_;

  // Indexed by id, with null where no row has that id.
  Table<EventData> eventList_;
  Table<ChipModel> chipModelList_;
  Table<Ski> skiList_;
  // In the order of their files.
  Table<Talk> talkList_;
  Table<News> newsList_;
  Table<EvMessage> evMessageList_;
  Table<Help> helpList_;
  Table<BalloonData> fukidashiList_;
  Table<HideArea> hideArea_;
  Table<Name> nameList_;
  Table<Wall> wallList_;
  Table<DevelopChip> developChip_;
  Table<DevelopArea> developArea_;
  Table<LiftModel> liftModelList_;
  Table<Customer> customerList_;
  Table<Trick> trickList_;
  Table<ClerkModel> clerkList_;
  Table<RaceChipModel> raceChipList_;
  Table<Harvest> harvestList_;
  Table<Invention> inventionList_;
  Table<Advert> advertList_;
  Table<Sponsor> sponsorList_;
  Table<RallyData> rallyDataList_;
  Table<RallyEntry> rallyEntryList_;
  Table<RallyItem> rallyItemList_;
  Table<RallySkill> rallySkillList_;
  Table<EventChar> eventCharList_;
  Table<Achieve> achieveList_;
  Table<Food> foodList_;
  Table<BuildCombo> buildComboList_;
  Table<RallyTrick> rallyTrick_;
  Table<AnimalModel> animalList_;
  Table<Rank> rankList_;
  Table<WallDoor> wallDoorList_;
  Table<Pumpkin> pumpkinList_;
  Table<Spot> spotList_;
  Table<Ranking> rankingList_;
  Table<Hisyo> hisyoList_;
  Table<GroupCustomer> groupCustomer_;

  Shared<Player> player_;
  Array<FastVector<Shared<HumanBase>>> humans_;  // by HumanList
  FastVector<Shared<HumanBase>> allHumans_;
  Vector<Shared<SubForm>> eventFormStock_;  // event windows waiting their turn; not saved

  FixedArray<DisplayList, ZLIST_END> gameObjects_;
  int64_t sortTime_ = 0;  // milliseconds
  Vector<MapEffect> effect_;
  Vector<MessagePopup> popupBuff_;
  Vector<GetPopup> getPopup_;
  Vector<PopupScript> popupScriptBuffer_;

  // Moves every window of DrawWindow.
  static inline int WND_ADD_X = 0;
  static inline int WND_ADD_Y = 0;

 protected:
  void OnSaveGame(bool automatic) override;
  void OnSaveSystem() override;

 private:
  static constexpr int SOUND_COUNT = 30;

  AppData();
  static AppData& Create();
  void Init();
  void _saveGame(bool automatic);

  static inline AppData* apdat_ = nullptr;

  FixedArray<int, SOUND_COUNT> playSeTable_;  // the order of this frame's requests; 0 for none
  FixedArray<int64_t, SOUND_COUNT> playSeTime_;
  int playSeCount_ = 0;
  int horizontalScrollFade_ = 0;
  int loadedSeason_ = -1;
};

inline AppData& App() {
  return AppData::GetInstance();
}

// The running game's resort.
inline Player& Resort() {
  return *App().player_;
}

}  // namespace game
