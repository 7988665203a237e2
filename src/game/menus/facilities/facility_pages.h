// The pages of the facility information window.
#pragma once

#include "game/menus/kit/page_layout.h"
#include "game/menus/sub_form.h"

namespace game {

// What a page draws.
struct FacilityPage {
  Building& building;
  ChipModel& model;
  Rect box;
  Ptr<ScrollList> list;  // null on a page without one
};

// overview_pages.cpp
void DrawModelView(Graphics& g, const ChipModel& model);
void DrawOverviewPage(Graphics& g, const FacilityPage& page);
void DrawTicketPage(Graphics& g, const FacilityPage& page);

// guest_pages.cpp
// A bar chart of a table by age and gender.
void DrawFunBox(Graphics& g, const std::string& title, const Array<Array<int>>& fan, int fanMax);
void DrawCustomerPage(Graphics& g, const FacilityPage& page);
ItemList ListInfluences(const Building& building);
void DrawComboPage(Graphics& g, const FacilityPage& page);

// stock_pages.cpp
void DrawGoodsPage(Graphics& g, const FacilityPage& page);
void DrawEquipmentPage(Graphics& g, const FacilityPage& page);
void DrawHarvestPage(Graphics& g, const FacilityPage& page);

// The lists of all pages (facility_info.cpp).
inline constexpr Size PAGE_ROW{193, 16};
void DrawPageScrollBar(Graphics& g, const FacilityPage& page);
// The highlight begins `top` below the row's y.
void DrawPageRowHighlight(Graphics& g, int x, int y, int top = 2);
Size EndPageRow(Graphics& g, int x, int y);

}  // namespace game
