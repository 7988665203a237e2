#pragma once

#include <any>

#include "game/data/goods/material_use.h"
#include "game/data/story/talk.h"
#include "game/menus/menu_types.h"
#include "game/ui/my_form_base.h"
#include "game/util/list_item.h"

namespace game {

class Achieve;
class Advert;
class Building;
class ChipModel;
class Customer;
class DevelopArea;
class EvMessage;
class Food;
class Harvest;
class Help;
class HumanCustomer;
class Invention;
class LiftSet;
class MapChip;
class Racer;
class RallyData;
class Ski;
class Sponsor;

// One open menu, dialog or event window. The opener makes it with a factory or from its type code
// and pushes it; it pops itself when done, and the opener reads result_ on its next update.
//
// What a kind does is not in this class. Each folder of menus/ defines its kinds as functions over
// a SubForm and binds them to their codes (see menu_kinds.h). The fields here are the ones that an
// opener, a touch or a second kind needs; a kind keeps the rest in its own State().
class SubForm : public MyFormBase, public MenuTypes {
 public:
  // The steps of one kind; any may be null.
  struct Process {
    void (*init_)(SubForm& menu) = nullptr;
    // False repeats the update within the same frame.
    bool (*update_)(SubForm& menu) = nullptr;
    void (*draw_)(SubForm& menu, Graphics& g) = nullptr;
    void (*finish_)(SubForm& menu) = nullptr;
  };

  // Kept in the dialogId_ of a question, so that its opener can tell its questions apart.
  enum DialogId {
    DIALOG_ID_NONE = -1,
    DIALOG_ID_OPEN_BROWSER,
    DIALOG_ID_APPLI_END,
    DIALOG_ID_TITLE
  };
  enum WebMode { WEB_MODE_NORMAL, WEB_MODE_CHAT, WEB_MODE_APPLI_END, WEB_MODE_TITLE };
  enum ChipInfoMode { CHIP_INFO_NORMAL, CHIP_INFO_DETAIL };
  enum ChipPage {
    CHIP_PAGE_DEFAULT,
    CHIP_PAGE_CUSTOMER,
    CHIP_PAGE_COMBO,
    CHIP_PAGE_FOOD,
    CHIP_PAGE_EQUIP,
    CHIP_PAGE_HARVEST,
    CHIP_PAGE_TICKET,
  };
  // value1_ of a TYPE_FIND_INVENTION window.
  enum InventionTalk { INVENTION_TALK_FIND, INVENTION_TALK_START, INVENTION_TALK_END };
  enum CustomerPage { CUSTOMER_PAGE_PARAM, CUSTOMER_PAGE_SKILL, CUSTOMER_PAGE_LEVEL };

  static constexpr const char* BUTTONSTR_HAI_IIE = "是\t否";
  static constexpr FixedArray<const char*, 3> CUSTOMER_PAGE_LIST{"能力序", "技能序", "等级序"};
  static constexpr int ANSWER_YES = 0;
  // The mode_ of a save window that also writes the carry-over data.
  static constexpr int SAVE_MODE_CARRY_OVER = -99;

  explicit SubForm(int type = TYPE_TALK, int x = 0, int y = 0);

  // ---- Life (sub_form.cpp)

  bool Init() override;
  bool Update() override;
  // Without animate, the sprites that all menus share stand still.
  bool Update(bool animate);
  void Draw(Graphics& g) override;
  // Without current, it is drawn whatever covers it.
  void Draw(Graphics& g, bool current);
  bool Finish() override;
  bool CheckMainWindow() override { return false; }
  std::string ToString() const override;

  // Puts up the kind's usual soft labels.
  void SetSoftlabel();
  // A menu in this sense leaves the screens below it visible.
  bool IsMenu() const { return type_ == TYPE_MAIN_MENU; }
  // Runs an event now; false when it was a one-time event that has run.
  static bool ExeEvent(int id);
  // The menu screen on top of the stack, or null when that is another kind of screen.
  static Shared<SubForm> Top();

  // The kind's private data, made on first use.
  template <class T>
  T& State() {
    if (!state_.has_value()) state_ = MakeShared<T>();
    return *std::any_cast<Shared<T>&>(state_);
  }
  // Takes over the list and makes it scrollList_, which touches and the scroll bar move.
  ScrollList& SetScrollList(Shared<ScrollList> list);
  // The answer to the question in dialog_, once; nothing when none was asked.
  std::optional<int> TakeAnswer();

  // ---- Touch (sub_form_touch.cpp)

  int GetTouchValue(int type, int index) override;
  void SetTouchValue(int type, int value) override;
  bool OnTouchEvent(const TouchEvent& event) override;

  // ---- Factories for openers outside the menus. One that only other menus use is a function in
  // the header of its folder.

  // buttons are separated by tabs; none gives a single "OK". The back key answers -1.
  static Shared<SubForm> MakeDialog(const std::string& text, const std::string& buttons = "",
                                    int defaultSelect = 0);
  static Shared<SubForm> MakeNoMymenu(const std::string& text);
  // A row of the talk table, whose own speaker comes before the one given.
  static Shared<SubForm> MakeTalkForm(int msgID, int charType = Talk::TALK_DEFAULT,
                                      int talkCharIndex = -1, const std::string& rep = "");
  // Pages separated by tabs.
  static Shared<SubForm> MakeTalkForm(const std::string& text, const std::string& rep, int talkType,
                                      int talkChar = -1, Array<int8_t> emphasis = {});
  static Shared<SubForm> MakeNews(int id, const std::string& arg);
  static Shared<SubForm> MakeEvent(const EvMessage& message, const std::string& rep);
  static Shared<SubForm> CreateNewTalk(Array<Shared<Talk::Obj>> list);
  static Shared<SubForm> CreateMoveCamera(int posX, int posY, int wait);
  static Shared<TextLayout> CreateTextLayout(int width, int height, int speed, int color,
                                             int lineSpace, const std::string& text = "",
                                             int anchor = 0);

  static Shared<SubForm> CreateWeb(const std::string& url);
  static Shared<SubForm> CreateAppliEnd();
  static Shared<SubForm> CreateGoTitle();
  static Shared<SubForm> CreateChatView();
  static Shared<SubForm> CreateThisAppliPage();
  static Shared<SubForm> CreateNotesPage();
  static Shared<SubForm> CreateManualPage(const Help& help);
  static Shared<SubForm> CreateCheckVersion(Shared<FormBase> next);

  // The build menu, opened at the model that was being placed.
  static Shared<SubForm> CreateReturnBuild(ListItem model);
  static Shared<SubForm> CreateMapChipInfo(MapChip& chip);
  static Shared<SubForm> CreateLiftInfo(MapChip& chip);
  static Shared<SubForm> CreateChipAddResource(MapChip& chip);
  static Shared<SubForm> CreateSpotDictionary(int id);

  // With eventFlag the find is announced by a popup, else by event message eventID.
  static Shared<SubForm> CreateFindInvention(Invention& invention, int eventFlag, int eventID);
  static Shared<SubForm> CreateMultiFindInvention(int find1, int find2);
  static Shared<SubForm> CreateInventionEnd(Invention& invention);
  static Shared<SubForm> CreateFindProcessSkill(int harvestID);

  // One reward, or the rewards of some event-script lines; granted when the window closes.
  static Shared<SubForm> CreateGetEvent(Array<int> reward);
  static Shared<SubForm> CreateLinkget(Array<Array<int>> lines);
  static Shared<SubForm> CreateSponsorReward(Array<Array<int>> lines);
  static Array<int> EventToGet(const Array<int>& line);

  static Shared<SubForm> CreateAddFan(Array<Array<int>> fansByAgeAndGender);
  static Shared<SubForm> CreateLookFanList();
  static Shared<SubForm> CreateFindCustoemr(Array<Ptr<Customer>> list, std::string arg);
  static Shared<SubForm> CreateCustomerDetail(Shared<HumanCustomer> guest);
  static Shared<SubForm> CreateContractEndSort(Array<Ptr<Sponsor>> sponsors);
  static Shared<SubForm> CreateAchieve(Achieve& achieve);
  static Shared<SubForm> CreateRallyCeremony(RallyData& rally, Array<Shared<Racer>> ranks);

  // ---- The drawing kit (kit/). Helpers that need no menu are in kit/menu_drawing.h.

  void DrawNewMark(Graphics& g, float x, float y, bool shining) override;
  // When both apply, the two marks take turns.
  void DrawCreateAndNewMark(Graphics& g, int px, int py, bool create, bool newMark, bool ok);
  // A line that scrolls while it is focused and wider than w.
  void DrawScrollString(Graphics& g, const std::string& text, int x, int y, int w, bool focus);
  // The row of a facility, project, advert, tournament, guest kind, sponsor or achievement.
  Size DrawListBox(Graphics& g, int x, int y, const ListItem& item, bool select);

  // ---- Fields

  int type_;
  int x_;  // the drawing origin
  int y_;
  int processStep_ = 0;  // a change discards the keys for two updates
  int frame_ = 0;
  int wait_ = 0;          // updates for which it stays hidden and idle
  bool waitArg_ = false;  // being drawn on behalf of a waiting window above it
  int errLine_ = -1;
  int dialogId_ = DIALOG_ID_NONE;
  bool untilActiveHide_ = true;  // nothing is drawn before the first update
  Process process_;

  // Set by touches; what they mean is up to the kind.
  int select_ = 0;
  int scrollValue_ = 0;
  int focus_ = 0;
  int mode_ = 0;
  int tab_ = 0;
  int page_ = 0;
  int selectX_ = 0;
  int selectY_ = 0;
  int value1_ = 0, value2_ = 0, value3_ = 0, value4_ = 0, value5_ = 0;
  int value6_ = 0, value7_ = 0, value8_ = 0, value9_ = 0;
  int buildCategory_ = 0;
  int chipPageScroll_ = 0;             // indexes chipPage_
  Array<int> chipPage_;                // the pages of a facility
  Array<Shared<ScrollList>> scrolls_;  // the lists of a window that has several

  // Texts and scenes.
  std::string text_;
  Array<std::string> selectButtons_;
  Array<Array<int>> menus_;  // {id, state} entries of a plain text menu
  Shared<TextLayout> textLay_;
  Array<Shared<Talk::Obj>> talkList_;
  int humanCharaIndex_ = 0;  // the speaker of a talk window
  Ptr<const EvMessage> evMessage_;
  std::string eventText_;
  Shared<ResourceManager> resEvent_;  // disposed of when the window closes

  // Set and read back by the title screen.
  bool takeData_ = false;
  int arg1_ = 0;
  int startMode_ = 0;

  // What the window is about.
  ListItem object_;
  Array<ListItem> list_;
  Array<int> list1_;
  Array<Array<int>> qlist1_;
  Array<Array<int>> linkGet_;
  MaterialUses materials_;
  Ptr<Achieve> achieve_;
  Ptr<Advert> advert_;
  Shared<Building> build_;
  Ptr<MapChip> chip_;
  Ptr<ChipModel> chipModel_;
  Ptr<Customer> customer_;
  int customerPage_ = CUSTOMER_PAGE_PARAM;
  Ptr<DevelopArea> developArea_;
  Ptr<Ski> equip_;
  Array<Ptr<Customer>> findCustomer_;
  Ptr<Food> food_;
  Array<Ptr<Harvest>> harvestList_;
  Ptr<const Help> help_;
  Shared<HumanCustomer> human_;
  Ptr<Invention> invention_;
  Shared<LiftSet> liftSet_;
  Shared<FormBase> nextForm_;
  Array<Shared<Racer>> racer_;
  Ptr<RallyData> rally_;
  Ptr<Sponsor> sponsor_;
  Array<Ptr<Sponsor>> sponsors_;
  int spotID_ = -1;

 private:
  void DrawWaitingFor(Graphics& g);
  bool IsCovered();
  void _draw(Graphics& g, bool current);
  int* TouchField(int type);

  std::any state_;
  Shared<ScrollList> ownScrollList_;
  std::string scrollStrText_;
  int scrollStrCount_ = 0;
};

}  // namespace game
