/*
 * Proves that a new game can come to have every expected thing, and names the cause when it
 * cannot. Offer, Need and Expect build a graph of things; once that is complete, CheckAllReachable
 * grows the set of what can be had and, for the first expected thing outside it, follows the
 * obstacles back to their root.
 */
#include "content/tables/unlocks.h"

#include <algorithm>

namespace content {
namespace {

const Thing* FirstMissing(const Things& things, const std::set<Thing>& reached) {
  const auto found =
      std::ranges::find_if(things, [&](const Thing& thing) { return !reached.contains(thing); });
  return found == things.end() ? nullptr : &*found;
}

// A thing without offers is not open, while one empty offer is open from the start.
bool AnyOpen(const std::vector<Things>& offers, const std::set<Thing>& reached) {
  return std::ranges::any_of(offers,
                             [&](const Things& given) { return !FirstMissing(given, reached); });
}

}  // namespace

Thing ThingOf(std::string_view kind, std::string_view key) {
  return fmt::format("{}/{}", kind, key);
}

void Unlocks::Offer(const Thing& thing, Things given) {
  nodes_[thing].offers.push_back(std::move(given));
}

void Unlocks::Need(const Thing& thing, const Thing& other) {
  nodes_[thing].needs.push_back(other);
}

void Unlocks::Expect(const Thing& thing, const Where& where) {
  nodes_.try_emplace(thing);
  expected_.emplace(thing, where);
}

// Repeats until a round adds nothing, because a thing may come before what it waits for in key
// order: if "events/finale" waits for "facilities/cafe", round one adds the cafe, round two the
// finale, and round three ends it.
std::set<Thing> Unlocks::Reach() const {
  std::set<Thing> reached;
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [thing, node] : nodes_) {
      if (!AnyOpen(node.offers, reached) || FirstMissing(node.needs, reached)) continue;
      grew |= reached.insert(thing).second;
    }
  }
  return reached;
}

// What `thing` waits for; empty when nothing offers it at all.
std::string Unlocks::Obstacle(const Thing& thing, const std::set<Thing>& reached) const {
  const auto node = nodes_.find(thing);
  if (node == nodes_.end() || node->second.offers.empty()) return {};
  if (const Thing* need = FirstMissing(node->second.needs, reached)) return *need;
  // Holds only for a thing that Reach left out: its needs are met here, so each of its offers must
  // lack something and the pointer cannot be null.
  return *FirstMissing(node->second.offers.front(), reached);
}

void Unlocks::CheckAllReachable() const {
  const std::set<Thing> reached = Reach();
  for (const auto& [expected, place] : expected_) {
    if (reached.contains(expected)) continue;

    // Walk back to where the chain starts, or bites its own tail.
    Things chain{expected};
    Thing next = Obstacle(expected, reached);
    while (!next.empty() && std::ranges::find(chain, next) == chain.end()) {
      chain.push_back(next);
      next = Obstacle(next, reached);
    }

    const auto cause = expected_.find(chain.back());
    const Where& where = cause == expected_.end() ? place : cause->second;
    // An empty next means that the last link has no offers. Otherwise the chain is a ring: if a
    // waits for b, b for c and c for b, the chain is a, b, c and next is b, which is then the one
    // reported.
    Require(!next.empty(), where, "a new game cannot reach {}: nothing gives it", chain.back());
    Fail(where, "a new game cannot reach {}: {} waits for {}", next,
         fmt::join(chain, " waits for "), next);
  }
}

}  // namespace content
