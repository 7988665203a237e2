/*
 * Keeps the player's side of a table row, whether it is found, newly marked and how many are
 * owned, through a new game, a save and the handover to the next game. Changes of the number go
 * through SetNum, which holds the range and marks the row found.
 */
#include "game/data/base_data.h"

#include "framework/io/stream_util.h"

namespace game {

void BaseData::NewGame() {
  find_ = 1;
  new_ = 0;
}

void BaseData::StartWithFind(int8_t firstFind) {
  find_ = firstFind;
  // The flags are inverted: a row found from the start gets 1, which means no mark.
  new_ = IsFound() ? 1 : 0;
}

void BaseData::FindNewDelete() {
  if (IsFound()) ClearNewMark();
}

void BaseData::Save(OutputStream& os) const {
  StreamUtil::WriteByte(os, find_);
  StreamUtil::WriteByte(os, new_);
}

void BaseData::Load(InputStream& is) {
  find_ = StreamUtil::ReadByte(is);
  new_ = StreamUtil::ReadByte(is);
}

void BaseDataExt::NewGame() {
  constexpr int INFINITE_SALE_STOCK = 3;

  BaseData::NewGame();
  num_ = 0;
  // A starting number above zero makes the row found, so its mark is cleared afterwards.
  Add(GetFirstGetNum());
  FindNewDelete();

  stockFlag_ = IsInfiniteSale() ? 0 : 1;
  stockNum_ = IsInfiniteSale() ? INFINITE_SALE_STOCK : 0;
  stockInterval_ = 0;
  buyCount_ = 0;
}

void BaseDataExt::Save(OutputStream& os) const {
  BaseData::Save(os);
  StreamUtil::WriteInt(os, num_);
  StreamUtil::WriteByte(os, stockNew_);
  StreamUtil::WriteByte(os, stockFlag_);
  StreamUtil::WriteInt(os, stockNum_);
  StreamUtil::WriteInt(os, stockInterval_);
  StreamUtil::WriteInt(os, buyCount_);
}

void BaseDataExt::Load(InputStream& is) {
  BaseData::Load(is);
  // The maximum may come from the row's columns, so the table must be loaded before the save.
  num_ = std::clamp(StreamUtil::ReadInt(is), 0, GetMaxNum());
  stockNew_ = StreamUtil::ReadByte(is);
  stockFlag_ = StreamUtil::ReadByte(is);
  stockNum_ = StreamUtil::ReadInt(is);
  stockInterval_ = StreamUtil::ReadInt(is);
  buyCount_ = StreamUtil::ReadInt(is);
}

void BaseDataExt::SaveTakeData(OutputStream& os) const {
  StreamUtil::WriteInt(os, GetNum());
}

void BaseDataExt::LoadTakeData(InputStream& is) {
  Add(StreamUtil::ReadInt(is));
}

void BaseDataExt::Add(int num) {
  // Summed in 64 bits, so a huge amount is clamped instead of wrapping round.
  SetNum(static_cast<int>(std::clamp<int64_t>(int64_t{num_} + num, 0, GetMaxNum())));
}

void BaseDataExt::Buy(int num) {
  // Counts the full purchase even when the maximum cuts off part of it.
  buyCount_ += num;
  Add(num);
}

void BaseDataExt::SetNum(int num) {
  num_ = std::clamp(num, 0, GetMaxNum());
  if (num_ > 0) SetFound();
}

int BaseDataExt::GetNum() const {
  return std::clamp(num_, 0, GetMaxNum());
}

int BaseDataExt::GetShopBuyPrice() const {
  return std::max(ShopPrice(), 10);
}

int BaseDataExt::GetShopSalePrice() const {
  // A price of 250 gives 12.
  return ShopPrice() < 100 ? 5 : ShopPrice() / 20;
}

}  // namespace game
