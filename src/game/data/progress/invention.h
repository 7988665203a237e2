#pragma once

#include "game/data/base_data.h"

namespace game {

class ChipModel;

// A research project.
class Invention : public BaseData {
 public:
  enum RewardKind {
    GET_CHIP,
    GET_HARVEST,
    GET_LIFT,
    GET_SKI,
    GET_AD,
    GET_ITEM,
    GET_CHAIN_SAW,
    GET_HOTEL_EXTENSION,
    GET_ROCK_DRILL,
    GET_DEVELOPER_ADD,
    GET_CREATE_HARVEST,
  };
  enum ClientType {
    CLIENT_TYPE_SPONSOR,
    CLIENT_TYPE_CUSTOMER,
    CLIENT_TYPE_EVENT_CHAR,
    CLIENT_TYPE_CLERK,
    CLIENT_TYPE_HISYO,
    CLIENT_TYPE_MUBBO,
  };
  static constexpr int NOT_RUNNING = -1;

  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  bool IsRepeatable() const { return infinite_ != 1; }
  bool IsListup() const { return IsFound() && (IsRepeatable() || exeNum_ == 0); }
  // Whether the player can afford to start it; says nothing of whether it is running.
  bool CheckExe() const;
  bool CheckRank() const;
  bool CheckMoney() const;
  // Pays for the project and starts its clock.
  void StartExe();
  bool IsExe() const { return exeTime_ >= 0; }
  bool IsComplete() const;
  int GetExeRatio() const;
  bool CheckCreateChip(const ChipModel& model) const;
  bool ExtendsHotel() const;

  std::string GetRankText() const;
  std::string GetItemName() const;
  std::string GetClientName() const;

  // invention_drawing.cpp
  void DrawIcon(Graphics& g, int x, int y) const;
  void DrawBox(Graphics& g, int x, int y) const;
  static void DrawCreateMark(Graphics& g, int x, int y);
  void DrawThumbnail(Graphics& g, int x, int y) const;
  void DrawClient(Graphics& g, float x, float y, bool left, bool stop) const;

  std::string name_;
  int rank_ = -1;  // the resort's rank must be above this
  int8_t firstFind_ = 1;
  int iconU_ = 0;
  int iconV_ = 0;
  int8_t infinite_ = 1;
  Array<Array<int>> get_;  // {RewardKind, index[, count]}; the first is the one shown
  int cost_ = 0;
  Array<Array<int>> material_;  // {harvest id, amount}
  int time_ = 0;                // game hours
  int clientType_ = CLIENT_TYPE_HISYO;
  int clientID_ = 0;
  Array<int> findTalk_;
  Array<int> startTalk_;
  Array<int> endTalk_;
  std::string explain_;
  int openEvent_ = -1;

  int exeNum_ = 0;             // completed runs
  int exeTime_ = NOT_RUNNING;  // game seconds of progress
};

}  // namespace game
