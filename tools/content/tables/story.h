#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "content/tables/campaign.h"

namespace content {

// The tables of talks, news, messages and party names. Their texts are written where they are
// used, so rows are added as other tables are compiled; no save refers to them.
class Story {
 public:
  explicit Story(const Campaign& campaign);

  // Each returns the new row's number.
  int AddTalk(std::string_view speaker, const Text& text, const Where& where);
  int AddTalk(const toml::node& speech, const Where& where);  // [speaker, Chinese, English]
  int AddNews(const Row& article);
  int AddMessage(const Row& message);
  int AddPartyName(const Text& name);

  const Table& Talks() const { return talks_; }
  const Table& News() const { return news_; }
  Table Messages() const;
  const std::vector<Text>& PartyNames() const { return partyNames_; }

 private:
  Numbers Speaker(std::string_view name, const Where& where) const;
  void SetMessage(int id, const Row& message);

  const Campaign& campaign_;
  Table talks_;
  Table news_;
  std::map<int, Line> messages_;
  std::vector<Text> partyNames_;
};

}  // namespace content
