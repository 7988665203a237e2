// Windows that the map, the events and the race open: a kind, and what it is about.
#include "game/core/app_data.h"
#include "game/data/people/customer.h"
#include "game/data/story/story_texts.h"
#include "game/menus/sub_form.h"

namespace game {
namespace {

// Makes a window and sets one of its fields.
template <class Field, class Value>
Shared<SubForm> About(int type, Field SubForm::*field, Value subject) {
  // The member pointer picks the field, so About(TYPE_ACHIEVE, &SubForm::achieve_, &achieve) fills
  // achieve_ and leaves the rest at their defaults. Nothing checks that the kind reads that field.
  auto menu = MakeShared<SubForm>(type);
  (*menu).*field = std::move(subject);
  return menu;
}

}  // namespace

// The window keeps the address of the chip and no copy, so the chip must outlive it. The same
// holds for the other factories that pass an address.
Shared<SubForm> SubForm::CreateMapChipInfo(MapChip& chip) {
  return About(TYPE_CHIP_INFO, &SubForm::chip_, &chip);
}

Shared<SubForm> SubForm::CreateLiftInfo(MapChip& chip) {
  return About(TYPE_LIFT_INFO, &SubForm::chip_, &chip);
}

Shared<SubForm> SubForm::CreateChipAddResource(MapChip& chip) {
  return About(TYPE_CHIP_ADD_RESOURCE, &SubForm::chip_, &chip);
}

Shared<SubForm> SubForm::CreateSpotDictionary(int id) {
  return About(TYPE_SPOT_DICTIONARY, &SubForm::spotID_, id);
}

Shared<SubForm> SubForm::CreateFindInvention(Invention& invention, int eventFlag, int eventID) {
  Shared<SubForm> menu = About(TYPE_FIND_INVENTION, &SubForm::invention_, &invention);
  menu->value1_ = INVENTION_TALK_FIND;
  menu->value2_ = eventFlag;
  menu->value3_ = eventID;
  return menu;
}

Shared<SubForm> SubForm::CreateMultiFindInvention(int find1, int find2) {
  return About(TYPE_MULTI_FIND_INVENTION, &SubForm::list1_, Array<int>{find1, find2});
}

Shared<SubForm> SubForm::CreateInventionEnd(Invention& invention) {
  return About(TYPE_INVENTION_END, &SubForm::invention_, &invention);
}

// value1_ holds a harvest ID here but an InventionTalk in a TYPE_FIND_INVENTION window; its
// meaning depends on the type.
Shared<SubForm> SubForm::CreateFindProcessSkill(int harvestID) {
  return About(TYPE_FIND_PROCESS_SKILL, &SubForm::value1_, harvestID);
}

Shared<SubForm> SubForm::CreateAddFan(Array<Array<int>> fansByAgeAndGender) {
  return About(TYPE_ADVERT_EFFECT, &SubForm::qlist1_, std::move(fansByAgeAndGender));
}

// Same kind as CreateAddFan, but qlist1_ stays empty.
Shared<SubForm> SubForm::CreateLookFanList() {
  return MakeShared<SubForm>(TYPE_ADVERT_EFFECT);
}

Shared<SubForm> SubForm::CreateFindCustoemr(Array<Ptr<Customer>> list, std::string arg) {
  // Has to come before the list is moved into the window below. With no text and no customers, arg
  // stays empty.
  if (arg.empty() && !list.empty()) arg = list[0]->name_;

  Shared<SubForm> menu = About(TYPE_FIND_CUSTOMER, &SubForm::findCustomer_, std::move(list));
  menu->evMessage_ = App().evMessageList_[MESSAGE_CUSTOMER];
  // The filled-in text goes to eventText_, while the message that evMessage_ points to keeps its
  // placeholder.
  menu->eventText_ = AppData::Replace(menu->evMessage_->text_, arg);
  return menu;
}

Shared<SubForm> SubForm::CreateCustomerDetail(Shared<HumanCustomer> guest) {
  return About(TYPE_CUSTOMER_DETAIL, &SubForm::human_, std::move(guest));
}

Shared<SubForm> SubForm::CreateContractEndSort(Array<Ptr<Sponsor>> sponsors) {
  return About(TYPE_CONTRACT_END_SORT, &SubForm::sponsors_, std::move(sponsors));
}

Shared<SubForm> SubForm::CreateAchieve(Achieve& achieve) {
  return About(TYPE_ACHIEVE, &SubForm::achieve_, &achieve);
}

// The rally is held by address, while the racers are shared and stay alive with the window. The
// order of ranks is kept.
Shared<SubForm> SubForm::CreateRallyCeremony(RallyData& rally, Array<Shared<Racer>> ranks) {
  Shared<SubForm> menu = About(TYPE_RALLY_CEREMONY, &SubForm::rally_, &rally);
  menu->racer_ = std::move(ranks);
  return menu;
}

}  // namespace game
