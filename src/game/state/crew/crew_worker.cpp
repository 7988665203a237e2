/*
 * Takes one worker through three steps: strength is worn off the obstacle, the obstacle tips over
 * or fades, and smoke plays until Update returns false and the crew drops the worker. count_
 * restarts at each change of step and times both animations, and Draw chooses what to show from
 * the same workStep_ and count_. The worker keeps the obstacle's table row for itself, because the
 * cell is marked clear before the fall is drawn. Save and Load carry the whole state, so a worker
 * resumes in mid-step.
 */
#include "framework/base/maths/geometry.h"
#include "framework/graphics/graphics.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/land/develop_area.h"
#include "game/ids/flag_ids.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/effect.h"
#include "game/ids/interface/game.h"
#include "game/map/drawing/sprite_layers.h"
#include "game/map/files/record_io.h"
#include "game/state/crew/worker_manager.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"

namespace game {
namespace {

constexpr int HAND_POWER = 2;
constexpr int TOOL_POWER = 4;

// An obstacle falls by the square of the steps since it gave way.
constexpr int FALLEN_ANGLE = 90;
// Smoke shows for counts 0 to 10; the update that brings count_ to 11 ends the worker.
constexpr int SMOKE_STEPS = 11;
constexpr int STUMP_HEIGHT = 20;
constexpr int CRUMBLED_FRAME = 1;

struct ToolPoses {
  int start;
  int work;
  int done;
};
constexpr ToolPoses CHAIN_SAW{RESGAME_SEB_WORKER_01_00, RESGAME_SEB_WORKER_01_01,
                              RESGAME_SEB_WORKER_01_02};
constexpr ToolPoses ROCK_DRILL{RESGAME_SEB_WORKER_05_00, RESGAME_SEB_WORKER_05_01,
                               RESGAME_SEB_WORKER_05_02};

// The stump stays upright while the rest tips over about the foot of the tree.
void DrawFallingTree(Graphics& g, const DevelopChip& tree, Point cell, int angle) {
  const Seb& seb = *tree.GetSeb();
  const Rect bounds = seb.GetBoundingRect(tree.frame_);
  const Point foot{bounds.Center().x, bounds.Bottom()};

  ForEachLayer(seb, tree.frame_, [&](const SpriteLayer& layer) {
    if (!layer.IsPicture()) return;

    const SpriteRecord& sprite = layer.sprite;
    const Shared<Image>& image = seb.GetManager()->img[sprite.texId];
    const Point at = cell + Point{sprite.transX, sprite.transY};
    // Rows of this picture above the cut, which lies STUMP_HEIGHT over the foot. With the foot at
    // y 0, a picture 50 high placed at -50 gives 30 rows that tip and 20 that stay. The clamp
    // leaves a picture wholly above the cut without a stump, and one wholly below it without a
    // tipping part.
    const int trunk = std::clamp(foot.y - STUMP_HEIGHT - sprite.transY, 0, sprite.h);
    const FlipScope flip(g, sprite.FlipMode());
    g.DrawImage(image, at.x, at.y + trunk, sprite.u, sprite.v + trunk, sprite.w, sprite.h - trunk);

    // The stump has to be drawn before this scope opens, or it would turn too. The pivot is the
    // foot measured from the picture's own corner.
    const MatrixScope tilt(g,
                           Matrix::Rotate(angle, foot.x - sprite.transX, foot.y - sprite.transY));
    g.DrawImage(image, at.x, at.y, sprite.u, sprite.v, sprite.w, trunk);
  });
}

void DrawCrumblingRock(Graphics& g, const DevelopChip& rock, Point cell, int progress) {
  const Seb& seb = *rock.GetSeb();
  const AlphaScope fade(g, Graph::Easing(255, 0, FALLEN_ANGLE, progress, 80));
  // A rock with a single frame has no crumbled picture and fades out in frame 0.
  seb.DrawFrame(g, cell.x, cell.y, std::min(CRUMBLED_FRAME, seb.GetMaxFrame() - 1));
}

}  // namespace

// The order of the fields in the class matters here: developChipID_ must be set before
// GetChipModel is used, and type_ before IsAtTree. The tool is decided once, so a worker already
// standing at an obstacle keeps bare hands when the flag is set later.
CrewWorker::CrewWorker(const MapChip& chip)
    : ax_(chip.ax_),
      ay_(chip.ay_),
      developChipID_(Deref(chip.develop_).obstacle),
      type_(GetChipModel()->type_),
      workLv_(Resort().CheckEventFlag(IsAtTree() ? FLAG_CHAIN_SAW : FLAG_ROCK_DRILL) ? 1 : 0),
      life_(GetChipModel()->GetLife()) {
  ResetSeb();
}

bool CrewWorker::IsAtTree() const {
  return type_ == DevelopChip::TYPE_WOOD;
}

Point CrewWorker::GetPosition() const {
  const Point cell = MapBase::GetIsometric(ax_, ay_, Map::STEP_X, Map::STEP_Y);
  if (IsAtTree()) return cell + Point{14, 18};
  return cell + (HasTool() ? Point{9, 7} : Point{14, 24});
}

Ptr<DevelopChip> CrewWorker::GetChipModel() const {
  return App().developChip_[developChipID_];
}

Ptr<MapChip> CrewWorker::GetChip() const {
  return Resort().GetCurrentMap()->GetMapChip(ax_, ay_);
}

int CrewWorker::GetWorkPow() const {
  return HasTool() ? TOOL_POWER : HAND_POWER;
}

void CrewWorker::ResetSeb() {
  if (HasTool()) {
    seb_ = (IsAtTree() ? CHAIN_SAW : ROCK_DRILL).start;
  } else {
    seb_ = IsAtTree() ? RESGAME_SEB_WORKER_04 : RESGAME_SEB_WORKER_03;
  }
}

bool CrewWorker::Update() {
  if (workStep_ == STEP_WORKING) {
    Work();
    return true;
  }

  count_++;
  if (workStep_ == STEP_DONE) return count_ < SMOKE_STEPS;

  // The squares run 1, 4, 9 up to 81 at the ninth step; the tenth gives 100 and ends the fall.
  if (count_ * count_ >= FALLEN_ANGLE) {
    count_ = 0;
    workStep_ = STEP_DONE;
  }
  return true;
}

void CrewWorker::Work() {
  const ToolPoses& tool = IsAtTree() ? CHAIN_SAW : ROCK_DRILL;
  frame_ = Mod(frame_ + 1, App().resGame_->seb[seb_]->GetMaxFrame());
  // The opening pose of a tool plays through once and takes no strength; the working pose follows
  // when its frames wrap to 0.
  if (seb_ == tool.start) {
    if (frame_ == 0) seb_ = tool.work;
    return;
  }

  life_ -= GetWorkPow();
  // Strength 0 still stands. From 8, bare hands need five steps (6, 4, 2, 0, -2) and a tool three
  // (4, 0, -4).
  if (life_ >= 0) return;

  Deref(GetChip()->develop_).obstacle = -1;
  workStep_ = STEP_FALLING;
  count_ = 0;
  frame_ = 0;
  if (HasTool()) seb_ = tool.done;
}

void CrewWorker::Draw(Graphics& g, int ofsX, int ofsY) const {
  const Point offset{ofsX, ofsY};
  const Point at = GetPosition() + offset;
  App().resGame_->DrawSeb(g, at.x, at.y, seb_, frame_);

  const DevelopChip& obstacle = *GetChipModel();
  const MapChip& chip = *GetChip();
  const Point cell = Point{chip.x_, chip.y_} + offset;

  if (workStep_ == STEP_WORKING) {
    Lib::DrawMater(g, RESCOM_SEB_WORK_GAUGE, at.x - 12, at.y - 30,
                   100 - Lib::GetRatio(life_, obstacle.GetLife()));
  } else if (workStep_ == STEP_DONE) {
    const Point center = chip.GetCellCenter() + offset;
    App().DrawEffect(g, center.x, center.y, RESEFFECT_SEB_DOWN_SMOKE, count_);
  } else if (IsAtTree()) {
    DrawFallingTree(g, obstacle, cell, std::min(count_ * count_, FALLEN_ANGLE));
  } else {
    DrawCrumblingRock(g, obstacle, cell, count_ * count_);
  }
}

void CrewWorker::Save(OutputStream& os) const {
  for (const int value :
       {ax_, ay_, developChipID_, workStep_, type_, workLv_, life_, frame_, count_, seb_}) {
    StreamUtil::WriteInt(os, value);
  }
  record::WriteIntRows(os, gets_);
}

// Must read the fields in the order Save wrote them. The row is checked at the end because
// GetChipModel uses it as an index.
void CrewWorker::Load(InputStream& is) {
  for (int* field : {&ax_, &ay_, &developChipID_, &workStep_, &type_, &workLv_, &life_, &frame_,
                     &count_, &seb_}) {
    *field = StreamUtil::ReadInt(is);
  }
  gets_ = record::ReadIntRows(is);
  record::CheckRow(App().developChip_, developChipID_);
}

}  // namespace game
