/*
 * Fills the tables of a race from their rows, one column per read in table order, and answers
 * small questions about them. An item reaches its sponsor through sponsorID_, which its row does
 * not set, and draws its button in two layers.
 */
#include "game/data/tournaments/race_tables.h"

#include "framework/locale/translate.h"
#include "game/core/app_data.h"
#include "game/data/progress/sponsor.h"
#include "game/ids/interface/com.h"
#include "game/ids/interface/window.h"
#include "game/util/lib/lib.h"
#include "game/util/string_array_stream.h"

namespace game {

void RallyEntry::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  gender_ = row.GetInt();
  age_ = row.GetInt();
  imgHead_ = row.GetInt();
  equip_ = row.GetIntArray();
}

void RallyItem::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  imgU_ = row.GetInt();
  imgV_ = row.GetInt();
  type_ = row.GetInt();
  value_ = row.GetInt();
  explain_ = row.GetString();
}

// A null sponsor counts as no contract, so the pointer is tested before it is used.
bool RallyItem::IsContractSponsor() const {
  const Ptr<Sponsor> sponsor = GetContractSponsor();
  return sponsor && sponsor->IsContract();
}

Ptr<Sponsor> RallyItem::GetContractSponsor() const {
  return Sponsor::Find(sponsorID_);
}

void RallyItem::DrawIcon(Graphics& g, float x, float y) const {
  Lib::DrawSebUV(g, *App().resCom_, RESCOM_SEB_RALLY_ITEM_ICON, x, y, imgU_, imgV_);
}

// TYPE_BOOST is 0 and therefore takes column 1 of the sheet.
void RallyItem::DrawButton(Graphics& g, float x, float y) const {
  // The sheet begins with the empty button.
  Lib::DrawSebUV(g, *App().resWindow_, RESWINDOW_SEB_ITEM_BUTTON, x, y, type_ + 1, 0);
  // Drawn second so that the icon lies on top of the button.
  DrawIcon(g, x + 9, y + 9);
}

void RallySkill::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  name_ = row.GetString();
  type_ = row.GetInt();
  value_ = row.GetInt();
  explain_ = row.GetString();
}

std::string RallySkill::GetExplain() const {
  return LT(explain_, value_);
}

void RallyTrick::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  type_ = row.GetInt();
  point_ = row.GetInt();
  tension_ = row.GetInt();
  rotate_ = row.GetByte();
  seb_ = row.GetInt();
}

void RaceChipModel::DataLoad(StringArrayStream& row) {
  id_ = row.GetInt();
  type_ = row.GetInt();
  seb_ = row.GetInt();
  frameOk_ = row.GetByte();
}

// The levels do not follow the order of the ids. A new jump cell needs a case here, or IsJump will
// return false for it.
int RaceChipModel::GetJumpLevel() const {
  switch (id_) {
    case ID_POKO_JUMP: return 1;
    case ID_MINI_JUMP: return 2;
    case ID_BIG_JUMP: return 3;
    default: return 0;
  }
}

}  // namespace game
