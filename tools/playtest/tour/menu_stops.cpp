// The main menu, the system menus, the build menu and the windows of the story.
#include "framework/io/property.h"
#include "game/core/app_data.h"
#include "game/data/facilities/chip_model.h"
#include "game/data/goods/harvest.h"
#include "game/data/goods/ski.h"
#include "game/data/people/customer.h"
#include "game/data/progress/achieve.h"
#include "game/data/progress/advert.h"
#include "game/data/progress/invention.h"
#include "game/data/progress/sponsor.h"
#include "game/data/story/event_data.h"
#include "game/data/story/story_texts.h"
#include "game/data/tournaments/rally_data.h"
#include "game/ids/flag_ids.h"
#include "game/menus/sub_form.h"
#include "game/state/player.h"
#include "playtest/tour/tour.h"

namespace playtest {

using namespace game;

namespace {

using support::GameDriver;

// Long enough for a story window's text to have run through before its picture.
constexpr int FRAMES_TO_PLAY_OUT = 70;

template <class Row>
void DiscoverAll(const Table<Row>& table) {
  for (const Shared<Row>& row : table) {
    // Empty rows are passed over, so tables with gaps can be given as well.
    if (row) row->SetFound();
  }
}

Shared<SubForm> Menu(int type) {
  return MakeShared<SubForm>(type);
}

// With its explanation out of the way.
void OpenMenu(GameDriver& driver, int type) {
  // Counting both events as run keeps their talk from standing in front of the menu. The counts
  // stay raised, so afterwards the menus open without it everywhere.
  for (const int tutorial : {EV_MENU_OPEN, EV_FIRST_OPEN_BUILD})
    App().eventList_[tutorial]->exeNum_++;
  driver.Open(Menu(type));
}

void TourMainMenu(Tour& tour) {
  GameDriver& driver = tour.driver;

  // Opened without the helper, so the explanation still comes up. It has to be the first stop
  // here, as the next one marks that explanation as seen.
  tour.Stop("main_first_time", [&] { driver.Open(Menu(SubForm::TYPE_MAIN_MENU), 40); });
  tour.Stop("main", [&] { OpenMenu(driver, SubForm::TYPE_MAIN_MENU); });
  tour.Stop("build_at_first", [&] { OpenMenu(driver, SubForm::TYPE_BUILD_2); });
  // The reception, of which a new game has none left to build.
  tour.Stop("build_locked", [&] {
    OpenMenu(driver, SubForm::TYPE_BUILD_2);
    // Two steps to the right of where the cursor starts is the facility that can't be built.
    driver.Press(Keys::KEYID_RIGHT);
    driver.Press(Keys::KEYID_RIGHT);
  });

  tour.Stop("main_later", [&] {
    AppData& app = App();
    DiscoverAll(app.inventionList_);
    DiscoverAll(app.advertList_);
    DiscoverAll(app.sponsorList_);
    DiscoverAll(app.rallyDataList_);
    for (const int flag : {FLAG_OPEN_RANK, FLAG_OPEN_DEVELOP, FLAG_OPEN_SHOP_UPDATE})
      Resort().EventFlagOn(flag);
    app.sponsorList_[0]->Contract();
    app.inventionList_[0]->exeTime_ = 0;
    // Comes after the finds, the flags, the contract and the invention have been set, so that the
    // resort takes them all in before the menu is made.
    Resort().UpdateDatas();

    OpenMenu(driver, SubForm::TYPE_MAIN_MENU);
    for (const char* tab : {"develop", "manage", "info", "system"}) {
      // DOWN comes before each picture, so the entry under the cursor at first is passed over.
      // LEFT closes the tab again, which lets the next DOWN move on by one entry.
      driver.Press(Keys::KEYID_DOWN);
      driver.Press(Keys::KEYID_SELECT);
      driver.Step(12);
      tour.Picture(tab);
      driver.Press(Keys::KEYID_LEFT);
    }
  });

  tour.Stop("build", [&] {
    DiscoverAll(App().chipModelList_);
    OpenMenu(driver, SubForm::TYPE_BUILD_2);
    // The names follow the order of the menu's tabs, because their index is written into tab_.
    const char* const tabs[] = {"basics", "facilities", "scenery", "slopes"};
    for (int tab = 0; tab < std::ssize(tabs); tab++) {
      // The build menu has to be the top window here, since the tab is set on whatever form is
      // there.
      SubForm::Top()->tab_ = tab;
      driver.Step(4);
      tour.Picture(tabs[tab]);
    }
  });
}

void TourSystemMenus(Tour& tour) {
  GameDriver& driver = tour.driver;

  tour.Show("settings", [] { return Menu(SubForm::TYPE_CONFIG); });
  tour.Show("secretary", [] { return Menu(SubForm::TYPE_HISYO_SELECT); });
  tour.Show("manual_page", [] { return SubForm::CreateManualPage(*App().helpList_[0]); });
  tour.Show("save", [] { return Menu(SubForm::TYPE_SAVE); });
  tour.Show("question", [] {
    return SubForm::MakeDialog("保存后<br>返回标题画面", SubForm::BUTTONSTR_HAI_IIE);
  });
  tour.Stop("help", [&] {
    driver.Open(Menu(SubForm::TYPE_HELP_2));
    tour.Picture("topics");
    driver.Press(Keys::KEYID_SELECT);
    tour.Picture("page");
    // Goes back from the page, so the stop ends on the list of topics.
    driver.Press(Keys::KEYID_LEFT);
  });
  // No frames pass after opening, so the window is caught before it can move on by itself.
  tour.Stop("auto_save", [&] { driver.Open(Menu(SubForm::TYPE_AUTO_SAVE), 0); });
  tour.TitleStop("difficulty", [&] {
    // Set before the form is made, so that the form finds it from the start.
    App().sysSave_->ints[SYSSAVEI_ADD_TAKE_SAVE_DATA] = 0;
    driver.Open(Menu(SubForm::TYPE_START_GAME));
  });
}

void TourStory(Tour& tour) {
  const auto play = [&tour](const std::string& name, const std::function<Shared<SubForm>()>& make) {
    // The form is made only when the stop runs. The name and the maker are held by reference, so
    // the tour must run these steps before Stop returns and must not store them for later.
    tour.Stop(name, [&] { tour.driver.Open(make(), FRAMES_TO_PLAY_OUT); });
  };
  const auto reward = [&play](const std::string& name, const Reward& what) {
    play("reward_" + name, [&] { return SubForm::CreateGetEvent(what); });
  };

  play("talk", [] { return SubForm::MakeTalkForm(0); });
  play("talks", [] {
    return SubForm::CreateNewTalk({App().talkList_[1]->GetTalkObj(Talk::TALK_DEFAULT, 0, "", 0)});
  });
  // Not played through `play`, because a picture is wanted while the news is still arriving,
  // before SELECT brings it on.
  tour.Stop("news", [&] {
    tour.driver.Open(SubForm::MakeNews(0, ""));
    tour.Picture("arriving");
    tour.driver.Press(Keys::KEYID_SELECT);
    tour.driver.Step(FRAMES_TO_PLAY_OUT);
  });
  play("event", [] {
    return SubForm::MakeEvent(*App().evMessageList_[MESSAGE_FIND_SPONSOR],
                              App().sponsorList_[0]->name_);
  });

  reward("money", Get::Money(12000));
  reward("material", Get::Harvest(0, 5));
  reward("facility", Get::MapChip(ChipModel::RENTAL_SHOP_ID, 2));
  // Takes the last item of the table, which therefore must not be an empty row.
  reward("equipment", Get::Equip(App().skiList_.back()->id_));
  // Two gifts and two finds in one window, so both kinds of line are seen together.
  play("reward_list", [] {
    return SubForm::CreateLinkget({{EventData::EVENT_TYPE_GET, Get::TYPE_MONEY, 5000, 0},
                                   {EventData::EVENT_TYPE_GET, Get::TYPE_HARVEST, 1, 3},
                                   {EventData::EVENT_TYPE_FIND_INVENTION, 0},
                                   {EventData::EVENT_TYPE_FIND_LIFT, 0}});
  });
}

}  // namespace

void TourMenus(Tour& tour) {
  // Goes first, because its opening stop needs the menu's explanation not to have been seen yet.
  TourMainMenu(tour);
  TourStory(tour);
  TourSystemMenus(tour);
}

}  // namespace playtest
