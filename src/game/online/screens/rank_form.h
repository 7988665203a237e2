/*
 * The state, menus and results that the flow and the drawing of the ranking share. The flow in
 * rank_form.cpp changes them on the UI thread, and the drawing only reads them. A worker touches
 * nothing here but recv_. Several enumerators double as list indexes or as numbers sent to the
 * service, so their order matters.
 */
#pragma once

#include "game/online/screens/online_form.h"

namespace game {

// Registers the player's best score with the service and pages through its rankings.
class RankForm : public OnlineForm {
 public:
  enum State { STATE_TOP, STATE_RANK_MENU, STATE_RANK, STATE_MY_RANK };
  // Indexes into TOP_MENU, compared with topMenuSelect_.
  enum TopMenu { TOPMENU_MY_RANK, TOPMENU_RANK };
  // Sent to the service as numbers, so the values must not shift, even those no menu entry uses.
  enum Period { MYRANK_TODAY, MYRANK_WEEK, MYRANK_MONTH, MYRANK_ALL };
  enum Focus { RANKFOCUS_MY, RANKFOCUS_HIGH };
  // Also goes into the request addresses, as 0 or 1.
  enum ScoreKind { PAGE_SCORE, PAGE_MONEY };

  struct Row {
    std::string place;
    int64_t score;
    std::string name;
  };

  static constexpr FixedArray TOP_MENU{"显示自己的排名", "显示排名"};
  static constexpr FixedArray RANK_MENU{"最近一周", "历代"};
  // Equals the number the service sends when no page follows, so a reply is stored without
  // conversion.
  static constexpr int NO_PAGE = -1;

  RankForm() : OnlineForm(FORMID_RANK) {}

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  std::string ToString() const override { return fmt::format("RankForm:{}", int{state_}); }

  State state_ = STATE_TOP;
  ScoreKind page_ = PAGE_SCORE;  // the keys offer no other
  Array<std::string> myRank_;    // by entry of RANK_MENU
  Array<Row> rankData_;
  // Counted from 0, as the service gave it. It may differ from the page asked for.
  int rankPage_ = 0;
  int rankPageNext_ = NO_PAGE;

 private:
  // Flow (rank_form.cpp)
  void ChangeState(State state);
  void ShowSoftLabels();
  void UpdateTop();
  void UpdatePeriodMenu();
  void UpdateRanking();
  void RegisterBest();
  void RequestPage(int page, Focus focus);
  void Connect(const std::string& url);
  void Connected();
  void ReadRegistration(const Array<std::string>& lines);
  void ReadRanking(const Array<std::string>& lines);
  // The row that touches read and write. Every state but the top one shares the period menu's.
  int& Selection() { return state_ == STATE_TOP ? topMenuSelect_ : rankMenuSelect_; }
  int64_t& LocalBest() const;
  int64_t& RegisteredBest() const;
  std::string& BestName() const;

  // Drawing (rank_drawing.cpp)
  void DrawFrame(Graphics& g, int height, const std::string& title);
  void DrawTop(Graphics& g);
  void DrawPeriodMenu(Graphics& g);
  void DrawMyRank(Graphics& g);
  void DrawRanking(Graphics& g);
  void DrawPageArrows(Graphics& g) const;
  std::string Caption(const char* ofScore) const;
  std::string ScoreText(int64_t score) const;

  int topMenuSelect_ = 0;
  int rankMenuSelect_ = 0;
  // What the page on show was asked for. It decides which jump the soft label offers.
  Focus rankFocus_ = RANKFOCUS_HIGH;
  Focus nextRankFocus_ = RANKFOCUS_HIGH;  // of the page that is being fetched
  // Written by the worker and emptied by Connected.
  Bytes recv_;
};

}  // namespace game
