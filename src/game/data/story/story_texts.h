// The small text tables of the story.
#pragma once

#include "game/data/base_data.h"
#include "game/ids/event_ids.h"

namespace game {

// An item of the resort's newspaper.
class News : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;
  void NewGame() override;
  void Save(OutputStream& os) const override;
  void Load(InputStream& is) override;

  // Publishes the item under the current game date.
  void SaveLog();
  std::string GetDate() const;
  // Orders items by their date; 0 when unpublished.
  int DateWeight() const;

  int effect_ = 0;  // indexes EvMessage::NEWS_LIST
  std::string headLine_;
  std::string text_;

  int year_ = -1;
  int month_ = -1;
  int hour_ = -1;
  std::string reprace_;

 private:
  bool HasDate() const { return year_ != -1 && month_ != -1 && hour_ != -1; }
};

// An announcement with an animated scene and a jingle.
class EvMessage : public BaseData {
 public:
  enum Type {
    TYPE_SINGLE,
    TYPE_DOUBLE,
    TYPE_ALL,
    TYPE_IDEA,
    TYPE_HEART,
    TYPE_CONTRACT,
    TYPE_SKI_JOY,
    TYPE_SKI_SAD,
    TYPE_PRESENT,
    TYPE_DOCUMENT,
    TYPE_CUSTOMER,
    TYPE_SKI_SEASON,
    TYPE_CREATION,
    TYPE_NEWS_1,
    TYPE_NEWS_2,
    TYPE_NEWS_3,
    TYPE_FIND_RALLY,
    TYPE_HARVEST_PROCESS = 18,
    TYPE_FIND_PROCESS_SKILL,
    TYPE_NEWS_4,
    TYPE_NEWS_5,
    TYPE_NEWS_6,
    TYPE_NEWS_7,
  };
  static constexpr FixedArray<int, 7> NEWS_LIST{TYPE_NEWS_1, TYPE_NEWS_2, TYPE_NEWS_3, TYPE_NEWS_4,
                                                TYPE_NEWS_5, TYPE_NEWS_6, TYPE_NEWS_7};

  void DataLoad(StringArrayStream& row) override;

  // Loads the scene afresh; the caller disposes of it.
  static Shared<ResourceManager> GetResource(int type);
  Shared<ResourceManager> GetResource() const { return GetResource(type_); }
  int GetJingleSe() const;
  bool Loops() const { return noLoop_ != 0; }

  int type_ = TYPE_SINGLE;
  std::string text_;
  int8_t noLoop_ = 0;
};

// A topic of the help menu.
class Help : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;

  std::string headLine_;
  Array<std::string> text_;  // one for each page
};

class Name : public BaseData {
 public:
  void DataLoad(StringArrayStream& row) override;

  std::string name_;
  int gender_ = 0;
  int type_ = 0;
};

}  // namespace game
