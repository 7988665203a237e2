#pragma once

#include "game/prelude.h"

namespace game {

class MyFormBase;

// A page of the debug menu that shows or edits the live game.
class DebugViewer {
 public:
  virtual ~DebugViewer() = default;
  virtual void Update(MyFormBase& form) = 0;
  virtual void Draw(Graphics& g) const = 0;
};

using ViewerPtr = std::unique_ptr<DebugViewer>;

// Which rows of a table have been found (list_viewers.cpp).
ViewerPtr ViewTournaments();
ViewerPtr ViewInventions();
ViewerPtr ViewEquipment();
ViewerPtr ViewSponsors();
ViewerPtr ViewLiftModels();
ViewerPtr ViewGuestKinds();
ViewerPtr ViewSingleGuestKinds();
ViewerPtr ViewAdverts();
ViewerPtr ViewSpots();
ViewerPtr ViewMerchantLineups();
ViewerPtr ViewSecretaries();
ViewerPtr ViewWallDoorStyles();

// Other lists (list_viewers.cpp).
ViewerPtr ViewRecipes();
ViewerPtr ViewEventFlags();
ViewerPtr ViewOwnedFacilities();
ViewerPtr ViewEvents();
ViewerPtr ViewFirstWallDoors();
ViewerPtr ViewBuildEventTimes();
ViewerPtr ViewBuildTotalTimes();
ViewerPtr ViewBoxIcons();
ViewerPtr ViewNews();
ViewerPtr ViewRanks();

// The pictures of facilities (model_viewers.cpp).
ViewerPtr ViewLighting();
ViewerPtr ViewWalkingNodes();
ViewerPtr ViewModelBounds();
ViewerPtr ViewPisteMarkers();

// The pictures of guests (body_viewers.cpp).
ViewerPtr ViewEverydayClothes();
ViewerPtr ViewSkiWear();

// The rows of a table that exist and pass a test.
template <class Row, class Test>
Array<Ptr<Row>> SelectRows(const Array<Shared<Row>>& table, Test test) {
  Array<Ptr<Row>> rows;
  for (const Shared<Row>& row : table) {
    if (row && std::invoke(test, *row)) rows.push_back(row);
  }
  return rows;
}

template <class Row>
Array<Ptr<Row>> SelectRows(const Array<Shared<Row>>& table) {
  return SelectRows(table, [](const Row&) { return true; });
}

}  // namespace game
