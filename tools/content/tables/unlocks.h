#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/core/error.h"

namespace content {

// Anything that a player can come to have: "facilities/cafe", "events/finale", "feature/ranks".
using Thing = std::string;
using Things = std::vector<Thing>;

Thing ThingOf(std::string_view kind, std::string_view key);
inline Thing Feature(std::string_view name) {
  return ThingOf("feature", name);
}

// What leads to what, for the proof that a new game can reach every row. It follows the chain of
// unlocks; whether the money and the numbers work out is for a played game to show.
class Unlocks {
 public:
  // One way to come by `thing`: having all of `given`. Without any, a new game has it.
  void Offer(const Thing& thing, Things given = {});

  // `thing` is of no use without `other`, whichever way it came.
  void Need(const Thing& thing, const Thing& other);

  void Expect(const Thing& thing, const Where& where);

  // Fails at an expected thing that cannot be reached, preferring one that holds up the others.
  void CheckAllReachable() const;

 private:
  struct Node {
    std::vector<Things> offers;
    Things needs;
  };

  std::set<Thing> Reach() const;
  std::string Obstacle(const Thing& thing, const std::set<Thing>& reached) const;

  std::map<Thing, Node> nodes_;
  std::map<Thing, Where> expected_;
};

}  // namespace content
