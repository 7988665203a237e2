/*
 * Loads the materials, saves their processing progress, unlocks recipes, works out how much can be
 * processed, and draws the icons. A recipe opens quietly in IsCreateOk or with announcements in
 * AddProcessMaterialEvent, and both set createOk_. CheckCreate and CreateMaxNum just read that
 * flag, so it must have been set by one of them, or by loading a save, before a recipe counts as
 * usable.
 */
#include "game/data/goods/harvest.h"

#include "framework/graphics/graphics.h"
#include "framework/io/stream_util.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"
#include "game/data/goods/material_use.h"
#include "game/data/story/event_data.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {

void Harvest::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  noTakeFlag_ = row.GetByte();
  noUse_ = row.GetByte();
  create_ = row.GetDoubleArray();
  createExp_ = row.GetInt();
  createExplain_ = row.GetString();
  firstGet_ = row.GetInt();
  imgU_ = row.GetInt();
  imgV_ = row.GetInt();
  explain_ = row.GetString();
  buildAddCost_ = row.GetInt();
  buildPopular_ = row.GetInt();
  buildPopularMax_ = row.GetInt();
  buildFee_ = row.GetInt();
  buildFeeMax_ = row.GetInt();
  buildGoodCompati_ = row.GetDoubleArray();
  buildBadCompati_ = row.GetDoubleArray();
  equipExp_ = row.GetInt();
  equipCost_ = row.GetInt();
  equipBonusType_ = row.GetInt();
  equipRentalPrice_ = row.GetInt();
  equipBoost_ = row.GetInt();
  equipParam_ = row.GetIntArray();
  harvestChipID_ = row.GetInt();
  harvestHour_ = row.GetInt();
  harvestSeason_ = row.GetInt();
}

void Harvest::NewGame() {
  BaseDataExt::NewGame();
  createOk_ = false;
  createNew_ = 0;
  createCount_ = 0;
}

void Harvest::Save(OutputStream& os) const {
  BaseDataExt::Save(os);
  StreamUtil::WriteBoolean(os, createOk_);
  StreamUtil::WriteByte(os, createNew_);
  StreamUtil::WriteInt(os, createCount_);
}

void Harvest::Load(InputStream& is) {
  BaseDataExt::Load(is);
  createOk_ = StreamUtil::ReadBoolean(is);
  createNew_ = StreamUtil::ReadByte(is);
  createCount_ = StreamUtil::ReadInt(is);
}

void Harvest::LoadTakeData(InputStream& is) {
  // The number is read even if it is then dropped, so that what follows in the stream stays
  // aligned.
  const int carried = StreamUtil::ReadInt(is);
  if (IsCarriedOver()) Add(carried);
}

int Harvest::GetCost(Target target) const {
  if (target == Target::Facility) return buildAddCost_;
  return target == Target::Equipment ? equipCost_ : 0;
}

int Harvest::GetHikingRatio() const {
  return 100 - Lib::GetRatio(harvestHour_, MAX_HARVEST_HOUR);
}

bool Harvest::IsCreateOk() {
  if (!IsProcessed()) return false;

  // At exactly the mark the recipe stays locked here, which leaves it to AddProcessMaterialEvent
  // to announce. With a mark of 50, experience 50 changes nothing and 51 unlocks it. A mark of 0
  // never passes.
  if (createExp_ > 0 && createExp_ < Resort().processMaterialExp_) createOk_ = true;
  return createOk_;
}

bool Harvest::CheckCreate(int num) const {
  return createOk_ && OwnsMaterials(create_, num) && AddCheck(num);
}

// Counts up until one more unit fails. If a unit takes 3 of a material and 10 are in stock, 3
// units need 9 and pass, 4 need 12 and fail, so the result is 3, provided AddCheck has room. A
// locked recipe gives 0.
int Harvest::CreateMaxNum() const {
  int num = 0;
  while (CheckCreate(num + 1)) num++;
  return num;
}

void Harvest::AddProcessMaterialEvent(FormBase& form) {
  AppData& app = App();
  const int experience = Resort().UpdateProcessMaterialLv();

  // The batch is gathered first because one tutorial event covers it all, and none may run when
  // nothing was reached.
  Array<Ptr<Harvest>> reached;
  for (const auto& material : app.harvestList_) {
    if (!material->IsProcessed() || material->createOk_) continue;
    if (material->createExp_ > 0 && material->createExp_ <= experience) reached.push_back(material);
  }
  if (reached.empty()) return;

  const bool isFirst = !app.CheckEvent(EV_FIRST_PROCESS_MATERIAL_ADD);
  app.eventList_[isFirst ? EV_FIRST_PROCESS_MATERIAL_ADD : EV_PROCESS_MATERIAL_ADD]->ExeTutorial();

  for (const Ptr<Harvest> material : reached) {
    // Once set, the flag makes the next call skip this recipe, so it is not announced twice.
    material->createOk_ = true;
    form.Push(SubForm::CreateFindProcessSkill(material->id_));
  }
}

void Harvest::DrawIcon(Graphics& g, float x, float y, float scale, bool box) const {
  constexpr int BOX_SIZE = 28;
  constexpr int BOX_MARGIN = 6;

  const AppData& app = App();
  // This also ends the recursion: the framed case below calls DrawIcon again with box false.
  if (!box || !IsProcessed()) {
    Lib::DrawSebUV(g, *app.resCom_, RESCOM_SEB_HARVEST_ICON, x, y, imgU_, imgV_);
    return;
  }

  g.SetColor(Graphics::WHITE);
  // The order matters: white ground, then the icon moved in by the margin, then the frame on top.
  // Below scale 1 the ground is left out, and at scale 0.5 the margin shrinks from 6 to 3.
  if (scale >= 1) g.FillRect(x, y, BOX_SIZE, BOX_SIZE);
  DrawIcon(g, x + BOX_MARGIN * scale, y + BOX_MARGIN * scale, scale, false);
  app.resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_ICON_FRAME);
}

void Harvest::DrawProcessIcon(Graphics& g, float x, float y) {
  App().resWindow_->DrawSeb(g, x, y, RESWINDOW_SEB_PROCESS_MARK);

  const FontScope font(g, 10);
  g.SetColor(Graphics::WHITE);
  g.DrawString("加", x + 5, y + 5, ANCHOR_CENTER | ANCHOR_MIDDLE);
}

}  // namespace game
