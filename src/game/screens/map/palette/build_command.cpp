/*
 * Runs the bar of command buttons for one subject on the map, from key press to drawing. Run
 * compares the screen's bar with the subject it is given, makes and fills a new bar through Init
 * when they differ, and then calls Update. Init fills command_ through AddCommand, and both Update
 * and Draw walk that list, so a button's place in it fixes its key as well as its position.
 * IsActive is asked for firing and for drawing alike, so the two agree. frame_ starts at 0 with
 * each bar and drives the slide, the hop and the pulse.
 */
#include "game/screens/map/palette/build_command.h"

#include "framework/app/canvas.h"
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/land/develop_area.h"
#include "game/ids/interface/com.h"
#include "game/map/map.h"
#include "game/menus/sub_form.h"
#include "game/screens/map/game_form.h"
#include "game/screens/map/input/view_edges.h"
#include "game/screens/map/palette/develop_terms.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

// By command type.
constexpr FixedArray TYPE_ICON_LIST{
    SHORTCUT_DESTRUCT, SHORTCUT_MOVE,   SHORTCUT_DETAIL, SHORTCUT_DEVELOP_AX, SHORTCUT_TUNE,
    SHORTCUT_UPDATE,   SHORTCUT_CHANGE, SHORTCUT_DECIDE, SHORTCUT_CLOSE,      SHORTCUT_ROTATE,
    SHORTCUT_EDIT,     SHORTCUT_BACK,   SHORTCUT_SUPPLY, SHORTCUT_RESERVE,    SHORTCUT_BACKSPACE};

// By position in the bar.
constexpr FixedArray BUTTON_KEYS{Keys::KEYID_POUND, Keys::KEYID_6, Keys::KEYID_7, Keys::KEYID_8,
                                 Keys::KEYID_9};

constexpr FixedArray HOP{1, 5, 6, 5, 1};
constexpr int BUTTON_STEP = 40;
constexpr int BUTTON_RISE = 40;
constexpr int DIGIT_WIDTH = 8;
constexpr int CREW_COUNT_DROP = 16;  // below the face's point
constexpr int CREW_MARK_DROP = 18;

// "Idle crews / all crews", at full strength even on a dimmed button.
void DrawCrewCount(Graphics& g, int x, int y) {
  const int idle = Resort().GetWorkerNum();
  const int total = Resort().state_[Player::STATE_WORKER_NUM];
  const int idleWidth = DIGIT_WIDTH * Lib::GetNumWidth(idle);
  const int totalWidth = DIGIT_WIDTH * Lib::GetNumWidth(total);
  // With widths of 8 and 16 the count starts at x - 22, the slash at x - 13, the total at x - 5
  // and the mark at x + 12.
  const int left = x - (idleWidth + totalWidth + 23) / 2 + 1;
  const int slashX = left + idleWidth + 1;

  AppData& app = App();
  const RenderModeScope plain(g, Graphics::OP_REPL, 255, 0);
  const int countY = y + CREW_COUNT_DROP;
  app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, idle, left, countY, 0, ANCHOR_LEFT);
  app.resCom_->DrawSeb(g, slashX, countY, RESCOM_SEB_NUM_YELLOW_2, GLYPH_SLASH);
  app.DrawNumImage(g, RESCOM_SEB_NUM_YELLOW_2, total, slashX + DIGIT_WIDTH, countY, 0, ANCHOR_LEFT);
  app.resCom_->DrawSeb(g, slashX + DIGIT_WIDTH + totalWidth + 1, y + CREW_MARK_DROP,
                       RESCOM_SEB_NUM_YELLOW_2, GLYPH_PERSONS);
}

}  // namespace

BuildCommand::BuildCommand(GameForm& parent) : parent_(&parent), button_(parent) {
  button_.SetArea(
      [](int /*type*/) { return App().resCom_->seb[RESCOM_SEB_SHORTCUT_ICON]->GetBoundingRect(); });
  // This callback and the next hold the address of this bar, so a copy of it would ask the wrong
  // one.
  button_.SetActive([this](bool& active, bool& /*light*/, int type) { active = IsActive(type); });
  button_.SetRender([this](Graphics& g, float x, float y, int type) {
    DrawButtonFace(g, ToInt(x), ToInt(y), type);
  });
}

// The key follows from the order of the calls: the first command gets the pound key, the second 6.
// There are five keys, so a bar takes at most five commands.
void BuildCommand::AddCommand(Type type, Command::Func func) {
  command_.push_back({type, BUTTON_KEYS[command_.Length()], std::move(func)});
}

void BuildCommand::AddBuildInfo(std::string title, Unit unit, BuildValue value,
                                BuildValue maximum) {
  // Called here because value is moved away just below. Starting out equal, the figure does not
  // count as changed.
  const int current = value();
  buildInfo_.push_back({std::move(title), unit, std::move(value), std::move(maximum), current});
}

Ptr<MapChip> BuildCommand::GetChip() const {
  const auto* chip = std::get_if<Ptr<MapChip>>(&obj_);
  return chip ? *chip : nullptr;
}

bool BuildCommand::CheckObject(const MapChip& chip) const {
  const Ptr<MapChip> own = GetChip();
  if (!own) return false;

  // Buildings match by pointer. As soon as either cell has develop_ set, the origins of the two
  // blocks are compared instead.
  if (!own->develop_ && !chip.develop_) return own->building_ && own->building_ == chip.building_;
  return own->GetDevelopAx() == chip.GetDevelopAx() && own->GetDevelopAy() == chip.GetDevelopAy();
}

bool BuildCommand::CheckObject(const Subject& subject) const {
  if (const auto* chip = std::get_if<Ptr<MapChip>>(&subject)) return *chip && CheckObject(**chip);
  // Other subjects match when both kind and value are equal, so going from FirstTower to Towers
  // counts as a change.
  return subject == obj_;
}

bool BuildCommand::Update(const Subject& subject) {
  if (hide_) return false;
  if (!CheckObject(subject)) return true;

  for (BuildInfo& row : buildInfo_) {
    const int value = row.value();
    // exchange stores the new value and hands back the old, so the frame count starts again at 0
    // when they differ.
    row.frame = value == std::exchange(row.lastValue, value) ? row.frame + 1 : 0;
  }
  frame_++;

  for (const Command& command : command_) {
    if (!Canvas::GetInstance().CheckKeyPulse(Keys::KeyMask(command.touch_))) continue;
    if (!IsActive(command.type_)) continue;

    // Noted before the call, because the command may drop the bar; nothing of the bar is used
    // after it. A command without a function still ends the update with true.
    clickButtonType_ = command.type_;
    if (command.func_) command.func_();
    return true;
  }
  return false;
}

bool BuildCommand::Run(GameForm& screen, const Subject& subject) {
  if (!screen.buildCommand_ || !screen.buildCommand_->CheckObject(subject)) {
    screen.buildCommand_ = MakeShared<BuildCommand>(screen);
    screen.buildCommand_->Init(subject);
  }

  // Keeps the bar alive when a command replaces or drops the one in the screen.
  const Shared<BuildCommand> bar = screen.buildCommand_;
  return bar->Update(subject);
}

int BuildCommand::GetHop() const {
  // Gives -1, -5, -6, -5 and -1 over the first five frames, then 0.
  return frame_ < HOP.Length() ? -HOP[frame_] : 0;
}

int BuildCommand::GetPulse() const {
  return ToInt((Lib::Sin(frame_ * 15) + 1) * 64) + 127;
}

bool BuildCommand::IsHide() const {
  const Shared<SubForm> top = SubForm::Top();
  return hide_ || (top && top->type_ == SubForm::TYPE_TALK);
}

bool BuildCommand::IsActive(int type) const {
  if (type != TYPE_DEVELOP && type != TYPE_RESERVE) return true;

  const Player& resort = Resort();
  // Once blocks are being reserved, the price that SendCrew will take decides alone; an idle crew
  // was already needed to press the first Reserve.
  if (parent_->state_ == GameForm::STATE_DEVELOP_RESERVE) {
    return resort.GetMoney() >= parent_->GetDevelopReserveCost();
  }

  // Both types are added by AddLandCommands, for a cell, so the pointer is not null here.
  const MapChip& chip = *GetChip();
  return chip.develop_ && resort.GetWorkerNum() > 0 && !FindDevelopHindrance(chip) &&
         resort.GetMoney() >= chip.GetDevelopArea()->GetCost();
}

void BuildCommand::Draw(Graphics& g, int width, int height) {
  if (hide_) return;

  const bool centered = IsCentered();
  const int barWidth = BUTTON_STEP * command_.Length();
  // Three buttons span 120: on a view 240 wide they stand at 80, 120 and 160, and centred on x =
  // 100 at 60, 100 and 140.
  const int firstX = (centered ? width - barWidth / 2 : (width - barWidth) / 2) + BUTTON_STEP / 2;
  const int restY = centered ? height : height - 34;
  const int slideFrames = centered ? 5 : 3;

  // Each button starts one frame after its left neighbour.
  for (int i = 0; i < command_.Length() && i <= frame_; i++) {
    const int frame = frame_ - i;
    const AlphaScope fadeIn(g, Graph::Easing(0, 255, slideFrames, frame, 80));
    button_.Draw(g, firstX + BUTTON_STEP * i,
                 restY + Graph::Easing(BUTTON_RISE, 0, slideFrames, frame, 80),
                 MyFormBase::Click(command_[i].touch_, 1, 1), command_[i].type_);
  }
}

bool BuildCommand::IsCentered() const {
  const Ptr<MapChip> chip = GetChip();
  return (chip && chip->develop_) || std::holds_alternative<LiftPhase>(obj_);
}

Rect BuildCommand::GetRoom() const {
  const int reserved = BOTTOM_BAND_HEIGHT + (IsCentered() ? 0 : BOTTOM_BAR_HEIGHT);
  return {GameForm::VIEW_X, GameForm::VIEW_Y, GameForm::VIEW_W, GameForm::VIEW_H - reserved};
}

Rect BuildCommand::GetPanelArea() const {
  return parent_->GetInfoPanelArea(IsCentered() ? 0 : -BOTTOM_BAR_HEIGHT);
}

Rect BuildCommand::GetCenteredArea(Point at) const {
  const ResourceManager& sprites = *App().resCom_;
  const Rect face = sprites.seb[RESCOM_SEB_SHORTCUT_ICON]->GetBoundingRect();
  const bool counts = std::ranges::find(command_, TYPE_DEVELOP, &Command::type_) != command_.end();
  const int countBottom =
      CREW_MARK_DROP + sprites.seb[RESCOM_SEB_NUM_YELLOW_2]->GetBoundingRect().Bottom();
  // The crew count hangs below the button's point, so it can set the bottom edge instead of the
  // face.
  const int bottom = counts ? std::max(face.Bottom(), countBottom) : face.Bottom();
  const int half = BUTTON_STEP * command_.Length() / 2;
  return {at.x - half, at.y + face.y, 2 * half, bottom - face.y};
}

Point BuildCommand::FitCentered(Point at) const {
  const Rect area = GetCenteredArea(at);
  const Rect fitted = OrvoMath::MoveInto(area, GetRoom());
  // The area moves rigidly with the point, so the shift that brings it into the room is applied to
  // the point unchanged.
  return at + Point{fitted.x - area.x, fitted.y - area.y};
}

void BuildCommand::DrawButtonFace(Graphics& g, int x, int y, int type) const {
  // The type is an index here, so TYPE_ICON_LIST must keep the order of the Type enum.
  AppData::SHORTCUT_ICON[TYPE_ICON_LIST[type]].Draw(g, x, y);
  if (type == TYPE_DEVELOP) DrawCrewCount(g, x, y);
  if (type != TYPE_UPDATE || !GetChip()->building_) return;

  const ChipModel& model = *GetChip()->building_->GetModel();
  if (!model.IsRestaurant()) return;
  if (model.CheckCreateFood()) App().resCom_->DrawSeb(g, x - 9, y - 24, RESCOM_SEB_OK);
  if (model.CheckNewFood()) parent_->DrawNewMark(g, x - 9, y - 24, true);
}

}  // namespace game
