#pragma once

#include "game/online/screens/online_form.h"

namespace game {

// Other players' inns to visit, and their ranking by visitors. The service has no requests for
// this, so every fetch fails with "under construction" and the lists stay empty.
class MatchForm : public OnlineForm {
 public:
  enum Type { TYPE_MATCHING, TYPE_RANKING };
  enum ThreadType { THTYPE_MATCHING, THTYPE_RANKING, THTYPE_DOWNLOAD };
  enum Command { COMMAND_REFRESH, COMMAND_RANKING };

  static constexpr int USER_MAX = 3;  // also the row of the commands
  static constexpr int TOPRANK_MAX = 7;

  struct UserRecord {
    int rank_ = 0;
    int friendId_ = 0;
    int number_ = 0;
    int visitor_ = 0;
    std::string innName_;
    int year_ = 0;  // the game date, counted from 0
    int month_ = 0;
    int week_ = 0;
    int64_t money_ = 0;
    std::string country_;
    std::string name_;  // the owner's
    Shared<Image> image_;
  };

  explicit MatchForm(Type type = TYPE_MATCHING) : OnlineForm(FORMID_MATCH), type_(type) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool CheckMainWindow() override { return false; }
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  std::string ToString() const override { return fmt::format("MatchForm:{}", int{type_}); }

  Array<UserRecord> userList_;
  Array<UserRecord> topInns_;
  std::optional<UserRecord> ownInn_;

 private:
  // Flow (match_form.cpp)
  void Fetch(ThreadType type);
  void Finished(ThreadState outcome);
  void UpdateMatching();
  void SetSoftlabel();
  int* TouchField(int type);

  // Drawing (match_drawing.cpp)
  int WindowDrop() const;
  void DrawMatching(Graphics& g);
  void DrawCommandRow(Graphics& g, int y);
  void DrawRanking(Graphics& g);

  Type type_;
  ThreadType threadType_ = THTYPE_MATCHING;
  int select_ = 0;
  int command_ = COMMAND_REFRESH;
  bool untilActiveHide_ = true;
  bool listDrawn_ = false;
  std::optional<UserRecord> dlUser_;  // the inn chosen for a visit
};

}  // namespace game
