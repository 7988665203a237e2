/*
 * Gathers the rows of talks, news, messages and party names, and numbers them as they come. The
 * constructor first puts the campaign's own messages at their fixed ids; after that the Add
 * methods each store a row and hand back its number. Talks, news and party names are numbered by
 * position, while messages sit in a map by id, because their numbers can have gaps, which Messages
 * closes when it builds the table.
 */
#include "content/tables/story.h"

namespace content {
namespace {

enum SpeakerKind {
  SPEAKER_SECRETARY,
  SPEAKER_GUEST,
  SPEAKER_CHARACTER,
  SPEAKER_CLERK,
  SPEAKER_MUBBO
};

const Vocabulary EXPRESSIONS{"", "smile", "surprised", "worried", "delighted"};

// The pictures of a message. The gaps are the newspapers, and one number that the game skips.
const Vocabulary SCENES{"single",
                        "double",
                        "all",
                        "idea",
                        "heart",
                        "contract",
                        "ski_joy",
                        "ski_sad",
                        "present",
                        "document",
                        "customer",
                        "ski_season",
                        "creation",
                        "",
                        "",
                        "",
                        "find_rally",
                        "",
                        "harvest_process",
                        "find_process_skill"};

constexpr int LAST_NEWSPAPER = 6;
constexpr int UNUSED_COLUMN = 0;

}  // namespace

Story::Story(const Campaign& campaign) : campaign_(campaign) {
  for (const Row& row : campaign.Rows("messages")) SetMessage(row.Id(), row);
}

// "akemi", "akemi.smile", "mubbo", "guest.dad", "clerk.cafe", a character, or "caller".
Numbers Story::Speaker(std::string_view name, const Where& where) const {
  const size_t dot = name.find('.');
  const std::string_view who = name.substr(0, dot);
  // Without a dot, npos + 1 wraps round to 0 and the substring would be the whole name, so that
  // case is answered apart.
  const std::string_view which = dot == name.npos ? "" : name.substr(dot + 1);

  if (who == "caller") return {NONE};
  if (who == "akemi") return {SPEAKER_SECRETARY, Choose(EXPRESSIONS, which, where)};
  if (who == "mubbo") return {SPEAKER_MUBBO, 0};
  if (who == "guest") return {SPEAKER_GUEST, campaign_.IdOf("guests", which, where)};
  if (who == "clerk") return {SPEAKER_CLERK, campaign_.IdOf("clerks", which, where)};
  // "sponsor.bank" looks up "bank", while a name with no known prefix is looked up whole, dot and
  // all.
  return {SPEAKER_CHARACTER, campaign_.IdOf("characters", who == "sponsor" ? which : name, where)};
}

int Story::AddTalk(std::string_view speaker, const Text& text, const Where& where) {
  CheckFits(text, TALK_BOX, where);
  const bool shouted = speaker.ends_with('!');
  // Speaker must not see the mark: "akemi.smile!" would ask for the expression "smile!".
  if (shouted) speaker.remove_suffix(1);

  const int id = static_cast<int>(talks_.size());
  talks_.emplace_back() << id << UNUSED_COLUMN << Speaker(speaker, where) << std::vector{text}
                        << Numbers{ZeroIf(shouted)};
  return id;
}

int Story::AddTalk(const toml::node& speech, const Where& where) {
  const toml::array& parts = AsList(speech, where);
  // Comes before the indexing below, which would run past the end of a shorter list.
  Require(parts.size() == 3, where, "a speech needs both languages: [speaker, Chinese, English]");
  const Text text{AsWord(parts[1], where), AsWord(parts[2], where)};
  CheckText(text, where);
  return AddTalk(AsWord(parts[0], where), text, where);
}

int Story::AddNews(const Row& article) {
  const int id = static_cast<int>(news_.size());
  news_.emplace_back() << id << article.InRange("paper", 0, LAST_NEWSPAPER)
                       << article.GetText("headline") << article.GetText("text");
  return id;
}

int Story::AddMessage(const Row& message) {
  // Takes the lowest free number: with messages 0, 1 and 3 in place, the next two get 2 and 4.
  int id = 0;
  while (messages_.contains(id)) ++id;
  SetMessage(id, message);
  return id;
}

// The id must be new, since the row is appended to whatever line messages_ already holds there.
void Story::SetMessage(int id, const Row& message) {
  Require(!message.Word("scene").empty(), message.Place(), "a message needs a scene");
  CheckFits(message.GetText("text"), MESSAGE_BOX, message.Place());
  messages_[id] << id << message.Choice("scene", SCENES) << message.GetText("text")
                << OneIf(!message.Flag("still"));
}

int Story::AddPartyName(const Text& name) {
  partyNames_.push_back(name);
  return static_cast<int>(partyNames_.size()) - 1;
}

Table Story::Messages() const {
  Table table;
  // Ids come in rising order, so resize never cuts rows off: with messages 0 and 3 the table grows
  // to 1 row and then to 4, and rows 1 and 2 are copies of message 3, its id included.
  for (const auto& [id, line] : messages_) {
    // The game finds a message by its line, so a gap is filled with the row that follows it.
    table.resize(id + 1, line);
  }
  return table;
}

}  // namespace content
