// Searches over linked lines. Links follow from where the stations stand and may run in circles,
// so every search remembers where it has been.

#include "game/map/lifts/lift_set.h"
#include "game/map/map_chip.h"

namespace game {
namespace {

using Lines = Array<Ptr<LiftSet>>;
using GetLinks = const Lines& (LiftSet::*)() const;

// Adds the lines that the links lead to from `line`, depth first.
void Collect(const LiftSet& line, GetLinks getLinks, Lines& found) {
  for (LiftSet* next : (line.*getLinks)()) {
    if (found.Contains(next)) continue;
    found.push_back(next);
    Collect(*next, getLinks, found);
  }
}

// The first of the lines below whose start station lies lowest.
LiftSet& GetMinLink(LiftSet& line) {
  Lines below{&line};
  Collect(line, &LiftSet::GetDownLink, below);
  return **std::ranges::min_element(
      below, {}, [](const LiftSet* each) { return each->GetParent()->GetElevation(); });
}

// Whether `goal` can be reached from `start` without the lines in `avoid`.
bool IsConnectLink(LiftSet& start, LiftSet& goal, Lines avoid) {
  avoid.push_back(&start);
  Collect(start, &LiftSet::GetRiseLink, avoid);
  return avoid.Contains(&goal);
}

// One way up: always the first line that leads on to the goal. Empty when there is none.
Lines FindWayUp(LiftSet& start, LiftSet& goal) {
  Lines way{&start};
  while (way.back() != &goal) {
    const Lines& links = way.back()->GetRiseLink();
    const auto next = std::ranges::find_if(links, [&](LiftSet* link) {
      return !way.Contains(link) && IsConnectLink(*link, goal, way);
    });
    if (next == links.end()) return {};
    way.push_back(*next);
  }
  return way;
}

// Rides the lines of `way`, and may skip some where a station serves several of them: each list
// of links is scanned from just past the place where the last line was found.
Lines RideWay(const Lines& way) {
  Lines chain{way.front()};
  int place = -1;

  while (chain.back() != way.back()) {
    const Lines& links = chain.back()->GetRiseLink();
    const int first = place + 1 < links.Length() ? place + 1 : 0;

    place = -1;
    for (int i = 0; i < links.Length() && place == -1; i++) {
      const int index = (first + i) % links.Length();
      if (way.Contains(links[index]) && !chain.Contains(links[index])) place = index;
    }
    if (place == -1) return way;
    chain.push_back(links[place]);
  }
  return chain;
}

}  // namespace

bool LiftSet::ColRank(int rank, int target) {
  return std::abs(rank - target) <= 1;
}

// The lines directly above do not count themselves, only what lies above them.
bool LiftSet::CheckRank(int rank) const {
  const auto endsNear = [rank](const LiftSet* line) {
    return ColRank(line->GetGetOffNode()->parent_->GetElevationRank(), rank);
  };
  if (endsNear(this)) return true;

  Lines above;
  for (const LiftSet* next : GetRiseLink()) Collect(*next, &LiftSet::GetRiseLink, above);
  return std::ranges::any_of(above, endsNear);
}

Array<Ptr<LiftSet>> LiftSet::GetLink() {
  const Lines way = FindWayUp(GetMinLink(*this), *this);
  return way.empty() ? Lines{this} : RideWay(way);
}

}  // namespace game
