#pragma once

#include "framework/media/text_layout.h"
#include "game/online/friends/friend_data.h"
#include "game/online/screens/online_form.h"

namespace game {

// The friend screens. One class serves them all; they push each other to form the flows.
class FriendForm : public OnlineForm {
 public:
  enum Type {
    TYPE_INPUT_NAME,
    TYPE_RENAME,
    TYPE_FRIEND_LIST,  // has no content in this game
    TYPE_SEARCH,
    TYPE_APPLY,
    TYPE_APPLY_CONFIRM,  // the application has been sent
    TYPE_APPROVE,
    TYPE_APPROVE2,  // it has been approved
    TYPE_REFUSE,
    TYPE_REFUSE2,  // really delete a friend?
    TYPE_ERROR_MSG,
    TYPE_ABOUT_FRIEND,
    TYPE_PLAY_BONUS1,  // 1 offers a bonus and 2 hands it over
    TYPE_PLAY_BONUS2,
    TYPE_NEW_FRIEND_BONUS1,
    TYPE_NEW_FRIEND_BONUS2,
    TYPE_END,
  };
  enum NameInputMode {
    NAME_INPUT_MODE_NORMAL,  // leads on to the list
    NAME_INPUT_MODE_FORCE,   // starts from the saved name
    NAME_INPUT_MODE_BACK,    // can be left, with RESULT_BACK
  };

  static constexpr int RESULT_BACK = 1;

  explicit FriendForm(Type type = TYPE_INPUT_NAME, std::optional<Friend> person = std::nullopt)
      : OnlineForm(FORMID_FRIEND), type_(type), friend_(std::move(person)) {}
  static Shared<FriendForm> CreateNameForceInput();
  static Shared<FriendForm> CreateNameBackInput();
  static Shared<FriendForm> MakeErrorMsgForm(const std::string& message, const std::string& note,
                                             int code);
  // `message` is "text" or "text&note", and `name` fills its placeholder. Empty gives the usual
  // one.
  static Shared<FormBase> MakeErrorDialog(const std::string& message, const std::string& name,
                                          int code);

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  std::string ToString() const override { return fmt::format("FriendForm:{}", int{type_}); }

  // A card that invites the player to apply to the manager's random friend. Returns its area.
  static std::optional<Rect> DrawRandomFriend(Graphics& g, int center, int top);
  // "3 hours ago". Both are in seconds.
  static std::string GetBootTime(int64_t now, int64_t then);

  const Type type_;
  std::optional<Friend> friend_;  // whom the screen is about

 private:
  static constexpr int PLAY_BONUS_END_FRAME = 24;   // from here on an offer takes input
  static constexpr int PLAY_BONUS2_END_FRAME = 50;  // and from here on a receipt can be confirmed
  static constexpr int FRIEND_LIST_MAX = 5;
  static constexpr int VALUE_OWN_ID = 1000 << 16;

  // Values of select_.
  enum { SELECT_FIELD, SELECT_SUBMIT };
  enum { SELECT_RULES = 1, SELECT_AGREE, NAME_INPUT_CHOICES };
  enum { SELECT_YES, SELECT_NO };

  // A request, and what follows on the UI thread when it has succeeded.
  struct Errand {
    std::function<void()> request;
    std::function<void()> done;
    bool serviceWordsError = true;  // else any failure is reported with the usual message
  };

  // Flow (friend_form.cpp)
  void ShowSoftLabels();
  void Start(Errand errand);
  void UpdateType();
  std::optional<int> TakeChoice(int keys);
  void PushNext(Type type);

  // Names and search (friend_names.cpp)
  void ProInputName();
  void UpdateRename();
  void UpdateSearch();
  void AskFor(const char* label, const char* itemName, int maxLength, int inputMode);
  bool CheckNickname();
  void Register(std::optional<int> minute, std::function<void()> done);
  void SendInvitation();
  void Search();

  // Applications (friend_applications.cpp)
  void UpdateApply();
  void UpdateApplySent();
  void UpdateApprove();
  void ShowNextApplicant();
  void UpdateRefuse();
  void UpdateNotice(int firstFrame);
  std::string FriendId() const { return Deref(friend_).friendId_.value_or(""); }

  // Bonuses (friend_bonuses.cpp)
  void UpdateBonusOffer();
  void TakePlayBonus();
  void TakeNewFriendBonus();
  void UpdateBonusReceipt();
  int BonusAmount() const;

  // Drawing (friend_drawing.cpp)
  void DrawType(Graphics& g);
  void DrawChoice(Graphics& g, const std::string& text, Point at, int index, TouchMargin margin);
  void DrawEntryField(Graphics& g, int y, const char* hint, TouchMargin margin);
  void DrawSubmit(Graphics& g, const char* text, int margin);
  void DrawInputName(Graphics& g);
  void DrawRename(Graphics& g);
  void DrawSearch(Graphics& g);
  WindowLayout DrawQuestionFrame(Graphics& g, const char* title);
  void DrawQuestion(Graphics& g, const char* note, int noteX, const char* yes, const char* no);
  void DrawApplySent(Graphics& g);
  void DrawErrorReport(Graphics& g);
  void DrawAbout(Graphics& g);

  // The animated screens (friend_celebrations.cpp)
  void DrawCheer(Graphics& g, const Edges& box, int sparkleX) const;
  void DrawReveal(Graphics& g, const std::string& text, Rect area, int anchor) const;
  void DrawApproved(Graphics& g);
  void DrawBonusOffer(Graphics& g);
  void DrawOfferTitle(Graphics& g, int middle) const;
  void DrawOfferContent(Graphics& g, Point at);
  void DrawBonusReceipt(Graphics& g);

  FriendData& friendData_ = MyFriend::GetInstance();
  NameInputMode mode_ = NAME_INPUT_MODE_NORMAL;
  int frame_ = 0;
  int select_ = 0;
  int select2_ = 0;  // the own id was tapped; on the list, a row beyond the first five
  int focus_ = 0;
  int value1_ = 0;    // the error's code, or the bonus to hand over
  std::string text_;  // what was typed, or the error's note
  TextLayout textLay_;
  Errand errand_;
  std::optional<Type> next_;  // what the approve screen has pushed, until it is back on top
};

}  // namespace game
