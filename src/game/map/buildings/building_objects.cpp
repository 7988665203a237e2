/*
 * Runs, sorts and draws the figures and fittings that stand inside buildings, and reads and writes
 * their saved state. Update advances the clerks' telephone calls and the animals' scripts, leaving
 * the result in seb_, frame_ and the position. RegistZSort then turns that state into display
 * records with a depth, most of them through MakeRecord, and the Draw methods paint the picture
 * layer by layer, slipping guests in at the layers meant for them. Save and Load carry no field
 * names, so both must treat the fields in the same order, the base class's first.
 */
#include "game/map/buildings/building_objects.h"

#include "framework/media/resource_manager.h"
#include "game/actors/human_customer.h"
#include "game/core/app_data.h"
#include "game/data/people/balloon_data.h"
#include "game/data/people/customer.h"
#include "game/data/people/figures.h"
#include "game/ids/event_ids.h"
#include "game/ids/people/animal.h"
#include "game/ids/people/clerk.h"
#include "game/ids/row_ids.h"
#include "game/ids/scenery/chip.h"
#include "game/map/buildings/building.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/files/record_io.h"
#include "game/screens/map/game_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// The telephone rings twice before it is answered.
enum CallStep { CALL_NONE, CALL_FIRST_RING, CALL_SECOND_RING, CALL_ANSWERED };
// Each frame of a clerk's animation lasts this many updates.
constexpr int CLERK_STEPS_PER_FRAME = 2;
constexpr int CLERK_FRONT_LAYER_DEPTH = 4;  // arms and what they hold reach over the counter

// Slots of an animal's commands.
constexpr int OPCODE = 0;
// Slot 1 changes its meaning with the opcode: the kind of act for SCR_ACT, the animation for
// SCR_ANIME and the remaining time for SCR_MOVE.
constexpr int ACT_KIND = 1;
constexpr int ANIME_SEB = 1;
constexpr int ANIME_STARTED = 2;
constexpr int ANIME_TIME = 3;
constexpr int MOVE_TIME = 1;

// Compared with a draw from Lib::Random(101), so a larger value makes daytime sleep more frequent.
constexpr int NAP_CHANCE = 20;
constexpr float ANIMAL_STEP = 0.5f;
// At half a pixel a step this looks 10 pixels ahead.
constexpr float ANIMAL_LOOK_AHEAD = 20;  // steps

// Layers of a running machine's picture.
enum MachineLayer {
  // The values are compared with layer.index, so their order must follow the layers of the
  // picture. The two machine layers come first because Draw accepts whatever is not above
  // MACHINE_FRONT.
  MACHINE_BACK,
  MACHINE_FRONT,
  RUNNER_MAN,
  RUNNER_WOMAN,
  RUNNER_CHILD,
  RUNNER_HEAD
};

// Layers of a beauty bed's picture; the others are the guest's head.
constexpr int BED_LAYER = 0;
constexpr int BLANKET_LAYER = 2;

// Each even animation has its other facing at the next index.
int GetFacingSeb(const BuildingObject& figure) {
  // Only an even animation is moved on, so a figure whose seb_ already names the turned one is
  // left alone: reversed, 6 becomes 7 and 7 stays 7.
  return figure.reverse_ && figure.seb_ % 2 == 0 ? figure.seb_ + 1 : figure.seb_;
}

// Fills in what the fittings have in common; callers then change single fields. The offset is
// added before the conversion to int, so an animal's half pixels count in the sum.
GameObject MakeRecord(const BuildingObject& object, GameObjectType type, int ofx, int ofy,
                      int depth, DisplayObject drawer) {
  return {.type = type,
          .depth = depth,
          .seb = object.seb_,
          .frame = object.frame_,
          .x = ToInt(static_cast<float>(ofx) + object.x_),
          .y = ToInt(static_cast<float>(ofy) + object.y_),
          .object = drawer,
          .chip = object.parent_->parent_};
}

// The values go out without a count, so the matching ReadInts must name the same fields in the
// same order.
void WriteInts(OutputStream& os, std::initializer_list<int> values) {
  for (const int value : values) StreamUtil::WriteInt(os, value);
}

void ReadInts(InputStream& is, std::initializer_list<int*> fields) {
  for (int* field : fields) *field = StreamUtil::ReadInt(is);
}

// At night the answer is sleep. At other times a drawn sleep stands only if a second draw falls
// under NAP_CHANCE; otherwise the loop draws afresh.
int ChooseAct() {
  if (AppData::GetTimeZone() == TIMEZONE_NIGHT) return BuildingAnimal::ACT_SLEEP;

  while (true) {
    const int act = Lib::Random(BuildingAnimal::ACT_SLEEP + 1);
    if (act != BuildingAnimal::ACT_SLEEP || Lib::Random(101) < NAP_CHANCE) return act;
  }
}

Array<Array<int>> ExpandAct(int act) {
  // The layout is opcode, animation, started flag and time. A time of 0 means one pass, because
  // Animate still waits for the last frame.
  const auto anime = [](int seb, int time = 0) {
    return Array<int>{BuildingAnimal::SCR_ANIME, seb, 0, time};
  };

  switch (act) {
    case BuildingAnimal::ACT_WAIT: return {anime(RESANIMAL_SEB_WAIT, Lib::GetRand(50, 100))};
    case BuildingAnimal::ACT_WALK:
      return {Array<int>{BuildingAnimal::SCR_MOVE, Lib::GetRand(100, 400)}};
    case BuildingAnimal::ACT_EAT:
      return {anime(RESANIMAL_SEB_EAT_START), anime(RESANIMAL_SEB_EAT, Lib::GetRand(200, 400)),
              anime(RESANIMAL_SEB_EAT_END)};
    case BuildingAnimal::ACT_SLEEP:
      return {anime(RESANIMAL_SEB_SLEEP_START), anime(RESANIMAL_SEB_SLEEP, Lib::GetRand(400, 800)),
              anime(RESANIMAL_SEB_SLEEP_END)};
    // An unknown act gives no steps, so Update simply drops it and goes on.
    default: return {};
  }
}

// The frame moves on before it is shown and wraps to 0 at the end of the animation. Animate relies
// on that 0 to see that a pass is complete.
void PlayAnimal(BuildingAnimal& animal, int seb) {
  animal.seb_ = seb;
  animal.frame_ = Mod(animal.frame_ + 1, App().resAnimal_->seb[seb]->GetMaxFrame());
}

// Age is tested first: children share one layer whatever their gender.
int GetRunnerLayer(const Customer& runner) {
  if (runner.age_ == Customer::AGE_CHILD) return RUNNER_CHILD;
  return runner.gender_ == Customer::GENDER_MAN ? RUNNER_MAN : RUNNER_WOMAN;
}

void DrawHead(Graphics& g, const Customer& kind, const SpriteRecord& sprite, Point at) {
  Lib::DrawSprite(g, App().resHead_->img[kind.imgHead_], sprite, at.x, at.y);
}

}  // namespace

void BuildingObject::Save(OutputStream& os) const {
  StreamUtil::WriteInt(os, modelID_);
  StreamUtil::WriteFloat(os, x_);
  StreamUtil::WriteFloat(os, y_);
  WriteInts(os, {seb_, frame_});
  StreamUtil::WriteBoolean(os, reverse_);
}

void BuildingObject::Load(InputStream& is) {
  modelID_ = StreamUtil::ReadInt(is);
  x_ = StreamUtil::ReadFloat(is);
  y_ = StreamUtil::ReadFloat(is);
  ReadInts(is, {&seb_, &frame_});
  reverse_ = StreamUtil::ReadBoolean(is);
}

// Only an idle telephone clerk accepts. Setting the step at once means that a second request
// during the call is refused.
bool BuildingClerk::StartCall() {
  if (modelID_ != CLERK_LOBBY_2 || step_ != CALL_NONE) return false;
  step_ = CALL_FIRST_RING;
  return true;
}

// Plays the call as two rings and an answer, one pass of an animation for each. Both rings end by
// adding EV_RESERVE_GUEST to the clerk, and the end of the answer returns the clerk to waiting.
void BuildingClerk::Update() {
  if (modelID_ != CLERK_LOBBY_2) return;
  if (step_ == CALL_NONE) {
    seb_ = RESCLERK_SEB_PHONE_WAIT;
    frame_ = 0;
    return;
  }

  // Kept from before step_ changes, so the lines below still speak of the animation that has just
  // been played.
  const bool answered = step_ == CALL_ANSWERED;
  if (answered) Resort().openReserve_ = true;

  seb_ = answered ? RESCLERK_SEB_PHONE_GET : RESCLERK_SEB_PHONE_CALL;
  // With 6 frames count_ runs from 0 to 11 and shows each frame twice. Its return to 0 marks the
  // end of the pass.
  count_ = Mod(count_ + 1, CLERK_STEPS_PER_FRAME * App().resClerk_->seb[seb_]->GetMaxFrame());
  frame_ = count_ / CLERK_STEPS_PER_FRAME;
  if (count_ != 0) return;

  step_ = answered ? CALL_NONE : step_ + 1;
  if (!answered) App().frmGame_->AddCommandToObject(*this, EV_RESERVE_GUEST, "");
}

// Adds a record for each picture layer instead of one for the whole clerk, so that something
// standing at the counter can be sorted between the body and the arms.
void BuildingClerk::RegistZSort(int ofx, int ofy, int defDepth) {
  const int depth = defDepth + ToInt(y_);
  GameObject record = MakeRecord(*this, GOBJTYPE_CLERK, ofx, ofy, depth, this);
  // The layers below are read from this turned animation too, so the indexes in the records fit
  // the picture that is drawn.
  record.seb = GetFacingSeb(*this);
  record.chip = nullptr;

  ForEachLayer(*App().resClerk_->seb[record.seb], frame_, [&](const SpriteLayer& layer) {
    if (!layer.IsPicture()) return;
    record.layer = layer.index;
    record.depth = depth + (layer.index > 0 ? CLERK_FRONT_LAYER_DEPTH : 0);
    App().InsertGameObject(record);
  });
}

void BuildingClerk::Save(OutputStream& os) const {
  BuildingObject::Save(os);
  WriteInts(os, {step_, count_, passType_, passIndex_});
}

void BuildingClerk::Load(InputStream& is) {
  BuildingObject::Load(is);
  record::CheckRow(App().clerkList_, modelID_);
  ReadInts(is, {&step_, &count_, &passType_, &passIndex_});
}

// The front command runs until it reports its end. It is then removed, and the next one starts in
// the same update, so no frame is lost between commands. An act is only a placeholder that is
// replaced by its steps.
void BuildingAnimal::Update() {
  if (script_.empty()) script_.push_back({SCR_ACT, ChooseAct()});

  while (!script_.empty()) {
    Array<int>& command = script_.front();
    const int opcode = command[OPCODE];

    if (opcode == SCR_ACT) {
      const Array<Array<int>> steps = ExpandAct(command[ACT_KIND]);
      // The steps go in behind the act, which the erase below removes. The insertion may move the
      // script's storage, so `command` must not be used after it.
      script_.insert(script_.begin() + 1, steps.begin(), steps.end());
    } else if (!(opcode == SCR_ANIME && Animate(command)) &&
               !(opcode == SCR_MOVE && Walk(command))) {
      return;
    }
    script_.erase(script_.begin());
  }
}

// An animation is never cut short: once its time is up it still plays to its end.
bool BuildingAnimal::Animate(Array<int>& command) {
  // The flag lives in the command itself, so the frame is reset only on the command's first
  // update, and a loaded game carries on in the middle of the animation.
  if (std::exchange(command[ANIME_STARTED], 1) == 0) frame_ = 0;
  PlayAnimal(*this, command[ANIME_SEB]);
  // The countdown stands on the left so that it runs on each call. With 4 frames and a time of 5,
  // the time is up on the fifth update, but the frame returns to 0 on the eighth, which ends the
  // command.
  return --command[ANIME_TIME] <= 0 && frame_ == 0;
}

bool BuildingAnimal::Walk(Array<int>& command) {
  // Reads reverse_ afresh each time, so the step taken after a turn already leads the other way.
  const auto getStep = [this] { return reverse_ ? -ANIMAL_STEP : ANIMAL_STEP; };

  const Ptr<MapChip> ahead =
      parent_->parent_->map_->GetUnderChip(x_ + ANIMAL_LOOK_AHEAD * getStep(), y_);
  // The animal turns before it would leave its own building, whether the ground ahead is missing
  // or belongs to something else.
  if (!ahead || ahead->GetBuilding() != parent_) reverse_ = !reverse_;

  PlayAnimal(*this, RESANIMAL_SEB_WALK);
  x_ += getStep();
  return --command[MOVE_TIME] <= 0;
}

void BuildingAnimal::RegistZSort(int ofx, int ofy, int defDepth) {
  GameObject record = MakeRecord(*this, GOBJTYPE_ANIMAL, ofx, ofy, defDepth + ToInt(y_) - 4, this);
  record.seb = GetFacingSeb(*this);
  App().InsertGameObject(record);
}

void BuildingAnimal::Draw(Graphics& g, int x, int y, int seb, int frame) {
  App().animalList_[modelID_]->Draw(g, x, y, seb, frame);
}

void BuildingAnimal::Save(OutputStream& os) const {
  BuildingObject::Save(os);
  record::WriteIntRows(os, script_);
}

void BuildingAnimal::Load(InputStream& is) {
  BuildingObject::Load(is);
  record::CheckRow(App().animalList_, modelID_);
  script_ = record::ReadIntRows(is);
}

// Each call uses one of six frames. The first three answer STATE_NONE, the next two STATE_HALF,
// and the sixth pushes the chair back, wraps the frame to 0 and answers STATE_END.
int BuildingChair::Process() {
  constexpr FixedArray PULLED_OUT{0, 1, 1, 1, 1, 0};
  constexpr FixedArray BACKWARDS{Point{-2, 1}, Point{-2, -1}, Point{2, -1}, Point{2, 1}};
  constexpr int SEATED_FRAME = 3;

  // A direction outside the table falls back to grid::RIGHT instead of reading past its end.
  const Point back = BACKWARDS[dir_ >= 0 && dir_ < BACKWARDS.Length() ? dir_ : grid::RIGHT];
  // For direction 0 the chair stands at (-2, 1) during frames 1 to 4 and at its own place in
  // frames 0 and 5.
  addX_ = back.x * PULLED_OUT[frame_];
  addY_ = back.y * PULLED_OUT[frame_];

  const bool seated = frame_ >= SEATED_FRAME;
  frame_ = (frame_ + 1) % PULLED_OUT.Length();
  if (frame_ == 0) return STATE_END;
  return seated ? STATE_HALF : STATE_NONE;
}

void BuildingChair::RegistZSort(int ofx, int ofy, int defDepth) {
  GameObject record =
      MakeRecord(*this, GOBJTYPE_CHAIR, ofx + addX_, ofy + addY_, defDepth + depth_, this);
  // The picture has one frame for each direction. frame_ only counts the movement in Process and
  // must not choose the picture.
  record.frame = dir_;
  record.chip = nullptr;
  App().InsertGameObject(record);
}

// A seated guest is hidden from the display list and drawn here, between seat and backrest.
void BuildingChair::Draw(Graphics& g, int x, int y) {
  const ResourceManager& sprites = *App().resChip_;
  ForEachLayer(*sprites.seb[seb_], dir_, [&](const SpriteLayer& layer) {
    if (layer.IsPicture()) {
      Lib::DrawSprite(g, sprites, layer.sprite, x, y);
    } else if (layer.sprite.texId == MARKER_SITTER && human_ && human_->hide_ == 0) {
      human_->Draw(g, x + layer.sprite.transX, y + layer.sprite.transY);
    }
  });
}

void BuildingChair::Save(OutputStream& os) const {
  BuildingObject::Save(os);
  WriteInts(os, {id_, dir_, type_, addX_, addY_, depth_});
}

void BuildingChair::Load(InputStream& is) {
  BuildingObject::Load(is);
  ReadInts(is, {&id_, &dir_, &type_, &addX_, &addY_, &depth_});
}

int BuildingRunning::GetMaxFrame() const {
  return App().resGame_->seb[seb_]->GetMaxFrame();
}

void BuildingRunning::RegistZSort(int ofx, int ofy, int defDepth) {
  App().InsertGameObject(MakeRecord(*this, GOBJTYPE_RUNNING, ofx, ofy, defDepth + depth_, this));
}

// The machine's own layers are drawn with or without a runner. Of the three bodies only the one
// that fits the runner is used, and the head layer serves as the place and shape for a head from
// the customer's own images.
void BuildingRunning::Draw(Graphics& g, int x, int y, int seb, int frame) {
  const ResourceManager& sprites = *App().resGame_;
  const Ptr<Customer> runner = modelID_ < 0 ? nullptr : App().customerList_[modelID_].get();

  ForEachLayer(*sprites.seb[seb], frame, [&](const SpriteLayer& layer) {
    const SpriteRecord& sprite = layer.sprite;
    if (runner && layer.index == RUNNER_HEAD) {
      const Point offset =
          Customer::GetHeadOffset(sprite.u, sprite.w, sprite.reversU, runner->age_);
      DrawHead(g, *runner, sprite, Point{x, y} + offset);
    } else if (layer.index <= MACHINE_FRONT || (runner && layer.index == GetRunnerLayer(*runner))) {
      if (layer.IsPicture()) Lib::DrawSprite(g, sprites, sprite, x, y);
    }
  });
}

void BuildingRunning::Save(OutputStream& os) const {
  BuildingObject::Save(os);
  StreamUtil::WriteInt(os, depth_);
}

void BuildingRunning::Load(InputStream& is) {
  BuildingObject::Load(is);
  // -1 is a valid value here, an unused machine, and must not be looked up as a row.
  if (modelID_ >= 0) record::CheckRow(App().customerList_, modelID_);
  depth_ = StreamUtil::ReadInt(is);
}

// Depends on type_ and leaves step_ as it is. It also takes away the balloon.
void BuildingShooting::Reset() {
  balloon_ = -1;
  seb_ = type_ == TYPE_BEAR ? RESCHIP_SEB_SHOOTING_BEAR_DOWN : RESCHIP_SEB_SHOOTING_MAN_UP;
  frame_ = 0;
}

void BuildingShooting::RegistZSort(int ofx, int ofy, int defDepth) {
  App().InsertGameObject(MakeRecord(*this, GOBJTYPE_SHOOTING, ofx, ofy, defDepth + depth_, this));
}

void BuildingShooting::Draw(Graphics& g, int x, int y, int seb, int frame) {
  // The turned picture is the next animation. It is chosen only while drawing, so seb_ keeps
  // naming the unturned one.
  App().resChip_->DrawSeb(g, x, y, reverse_ ? seb + 1 : seb, frame);
  // -1 is no index of the list, so a target without a balloon draws none.
  if (App().fukidashiList_.HasIndex(balloon_)) BalloonData::DrawFukidashi(g, balloon_, x, y + 4);
}

void BuildingShooting::Save(OutputStream& os) const {
  BuildingObject::Save(os);
  WriteInts(os, {type_, step_, depth_});
}

void BuildingShooting::Load(InputStream& is) {
  BuildingObject::Load(is);
  ReadInts(is, {&type_, &step_, &depth_});
}

void BuildingEsteBed::RegistZSort(int ofx, int ofy, int defDepth) {
  App().InsertGameObject(MakeRecord(*this, GOBJTYPE_ESTE_BED, ofx, ofy, defDepth + depth_, this));
}

// An empty bed shows its first layer alone. With a guest, the blanket is added and the remaining
// layers place the head, in the picture's own order, so the later ones cover the earlier.
void BuildingEsteBed::Draw(Graphics& g, int x, int y, int seb, int /*frame*/) {
  const ResourceManager& sprites = *App().resChip_;
  const bool occupied = customerID_ >= 0;

  ForEachLayer(*sprites.seb[seb], 0, [&](const SpriteLayer& layer) {
    if (layer.index == BED_LAYER || (occupied && layer.index == BLANKET_LAYER)) {
      if (layer.IsPicture()) Lib::DrawSprite(g, sprites, layer.sprite, x, y);
    } else if (occupied) {
      DrawHead(g, *App().customerList_[customerID_], layer.sprite, {x, y});
    }
  });
}

void BuildingEsteBed::Save(OutputStream& os) const {
  BuildingObject::Save(os);
  WriteInts(os, {customerID_, depth_});
}

void BuildingEsteBed::Load(InputStream& is) {
  BuildingObject::Load(is);
  ReadInts(is, {&customerID_, &depth_});
  if (customerID_ >= 0) record::CheckRow(App().customerList_, customerID_);
}

}  // namespace game
