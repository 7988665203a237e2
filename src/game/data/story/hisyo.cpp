/*
 * Picks the secretary's current look and draws it. GetHisyo finds the look chosen in the system
 * save, and the getters turn it into pictures of the resHisyo_ archive, with summer and winter
 * variants for talk, tips and jump. The draw functions combine the layout of a sprite sequence
 * with the picture of that look, so the looks share one set of layouts.
 */
#include "game/data/story/hisyo.h"

#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/data/sprite_layers.h"
#include "game/ids/people/hisyo.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {
namespace {

const Shared<Image>& Picture(int index) {
  return App().resHisyo_->img[index];
}

void DrawFigure(Graphics& g, const Hisyo& hisyo, int seb, bool stop, PointF at, float scale) {
  const Seb& figure = *App().resHisyo_->seb[seb];
  // A stopped figure is held on frame 0, otherwise the sequence's own current frame is used.
  ForEachSprite(figure, stop ? 0 : figure.GetCurFrame(), [&](const SpriteRecord& sprite) {
    // Records with a negative texId have no picture to draw and are skipped.
    if (sprite.texId >= 0) Lib::DrawSprite(g, hisyo.GetJumpImg(), sprite, at.x, at.y, scale);
  });
}

}  // namespace

void Hisyo::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  talkSummer_ = row.GetInt();
  talkWinter_ = row.GetInt();
  tipsSummer_ = row.GetInt();
  tipsWinter_ = row.GetInt();
  jumpSummer_ = row.GetInt();
  jumpWinter_ = row.GetInt();
  eventIdea_ = row.GetInt();
  eventPen6_ = row.GetInt();
  eventJoy_ = row.GetInt();
}

Hisyo& Hisyo::GetHisyo() {
  const AppData& app = App();
  const int chosen = app.sysSave_->ints[SYSSAVEI_HISYO_ID];
  // A saved choice outside the table falls back to row 0, so the table needs at least one row.
  return *app.hisyoList_[app.hisyoList_.HasIndex(chosen) ? chosen : 0];
}

bool Hisyo::SearchNewMark() {
  const Table<Hisyo>& all = App().hisyoList_;
  // IsChangeOk must be tested first: it ensures a second row, so begin() + 1 stays within the
  // table. Row 0 is left out of the search.
  return IsChangeOk() && std::any_of(all.begin() + 1, all.end(), std::mem_fn(&Hisyo::HasNewMark));
}

bool Hisyo::IsChangeOk() {
  return App().hisyoList_.Length() > 1;
}

int Hisyo::GetTalk() const {
  return AppData::IsWinter() ? talkWinter_ : talkSummer_;
}

int Hisyo::GetTips() const {
  return AppData::IsWinter() ? tipsWinter_ : tipsSummer_;
}

int Hisyo::GetJump() const {
  return AppData::IsWinter() ? jumpWinter_ : jumpSummer_;
}

Shared<Image> Hisyo::GetTipsImg() const {
  return Picture(GetTips());
}

Shared<Image> Hisyo::GetJumpImg() const {
  return Picture(GetJump());
}

Shared<Image> Hisyo::GetIdeaImg() const {
  return Picture(eventIdea_);
}

Shared<Image> Hisyo::GetPen6Img() const {
  return Picture(eventPen6_);
}

Shared<Image> Hisyo::GetJoyImg() const {
  return Picture(eventJoy_);
}

void Hisyo::DrawTalk(Graphics& g, float x, float y, int index, bool left, bool stop,
                     Ptr<const Hisyo> hisyo, float scale) {
  // Without a given look, the player's chosen one is drawn.
  if (!hisyo) hisyo = &GetHisyo();

  // The jumping figure has its own sequences for left and right; a positive index goes on to the
  // portrait below.
  if (index <= 0) {
    DrawFigure(g, *hisyo, left ? RESHISYO_SEB_JUMP_LEFT : RESHISYO_SEB_JUMP_RIGHT, stop, {x, y},
               scale);
    return;
  }
  const int portrait = left ? RESHISYO_SEB_TALK_LEFT : RESHISYO_SEB_TALK_RIGHT;
  Lib::DrawSebUV(g, *App().resHisyo_, portrait, x, y, index, 0, 0, Picture(hisyo->GetTalk()));
}

void Hisyo::DrawJump(Graphics& g, float x, float y) {
  DrawFigure(g, GetHisyo(), RESHISYO_SEB_JUMP, false, {x, y}, 1);
}

void Hisyo::DrawHead(Graphics& g, float x, float y) {
  // The head is the first sprite of its own sequence, cut from the jump picture, so it follows the
  // season as well.
  Lib::DrawSprite(g, GetHisyo().GetJumpImg(), FirstSprite(*App().resHisyo_, RESHISYO_SEB_HEAD), x,
                  y);
}

void Hisyo::DrawTipsSecretary(Graphics& g, float x, float y) {
  Lib::DrawSprite(g, GetHisyo().GetTipsImg(), FirstSprite(*App().resHisyo_, RESHISYO_SEB_TIPS), x,
                  y);
}

}  // namespace game
