#pragma once

#include "game/prelude.h"

namespace game {

class StringArrayStream;

// A row of a game table: its fixed columns, and what the player has done with the thing that it
// describes. The flags are stored the wrong way round (0 means yes); use the predicates.
class BaseData {
 public:
  BaseData() = default;
  BaseData(const BaseData&) = delete;
  BaseData& operator=(const BaseData&) = delete;
  virtual ~BaseData() = default;

  virtual bool CheckTerm() const { return false; }
  // Puts the row into its state at the start of a game.
  virtual void NewGame();
  virtual void Save(OutputStream& os) const;
  virtual void Load(InputStream& is);
  // Reads the row's columns from its line of the table file.
  virtual void DataLoad(StringArrayStream& /*row*/) {}
  // The record that a finished game hands to the next one.
  virtual void SaveTakeData(OutputStream& /*os*/) const {}
  virtual void LoadTakeData(InputStream& /*is*/) {}

  bool IsFound() const { return find_ == 0; }
  void SetFound() { find_ = 0; }
  bool HasNewMark() const { return new_ == 0; }
  void ClearNewMark() { new_ = 1; }
  // A menu calls this for each row that it draws; the mark goes when the menu closes.
  void SetListed() { newDelete_ = 0; }
  // A row that is found from the start carries no new mark.
  void FindNewDelete();

  int GetTiming() const { return 0; }
  bool CheckNotFind() const { return false; }

  int id_ = -1;
  int8_t find_ = 1;       // 0: discovered, unlocked or owned
  int8_t new_ = 0;        // 0: the new mark shows
  int8_t newDelete_ = 1;  // 0: drawn by the open menu; never saved

 protected:
  // The start of a game for tables whose rows say whether they are found at first.
  void StartWithFind(int8_t firstFind);
};

// A row of which the player owns a number.
class BaseDataExt : public BaseData {
 public:
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;
  void SaveTakeData(OutputStream& os) const override;
  void LoadTakeData(InputStream& is) override;

  virtual std::string GetName() const = 0;
  virtual int GetMaxNum() const = 0;
  virtual int GetFirstGetNum() const = 0;
  virtual int GetStockIntervalMax() const { return 0; }
  virtual int ShopPrice() const { return 0; }
  virtual void DrawIcon(Graphics& g, float x, float y) const = 0;
  virtual void DrawShopIcon(Graphics& /*g*/, int /*x*/, int /*y*/) const {}
  virtual void DrawCenter(Graphics& /*g*/, int /*x*/, int /*y*/, int /*w*/, int /*h*/) const {}

  // Owning any makes the row found; giving all of them away leaves it found.
  void Add(int num);
  void Buy(int num);
  void SetNum(int num);
  int GetNum() const;
  bool AddCheck(int num) const { return GetNum() + num <= GetMaxNum(); }
  bool IsMaxNum() const { return GetNum() >= GetMaxNum(); }
  bool IsInfiniteSale() const { return GetFirstGetNum() > 0; }
  int GetShopBuyPrice() const;
  int GetShopSalePrice() const;

  int num_ = 0;  // 0..GetMaxNum()
  int buyCount_ = 0;
  // Shop stock: part of the saved record, though no shop reads it.
  int8_t stockNew_ = 0;
  int8_t stockFlag_ = 1;
  int stockNum_ = 0;
  int stockInterval_ = 0;
};

}  // namespace game
