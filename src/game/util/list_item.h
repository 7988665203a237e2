#pragma once

#include "game/prelude.h"

namespace game {

class BaseData;
class Building;

// The base of a row that exists only in a menu: a ranking entry, a line of the score sheet.
struct MenuRow {
  virtual ~MenuRow() = default;
};

// One entry of a menu's list: nothing (an empty cell), a table row, a building, a menu's own row,
// a number, a text or an array of numbers.
//
//   if (const Ptr<Advert> advert = item.As<Advert>()) ...
class ListItem {
 public:
  ListItem() = default;
  ListItem(std::nullptr_t) {}
  template <std::derived_from<BaseData> Row>
  ListItem(Row* row) {
    if (row) value_ = static_cast<BaseData*>(row);
  }
  template <std::derived_from<BaseData> Row>
  ListItem(Ptr<Row> row) : ListItem(row.get()) {}
  ListItem(Shared<Building> building) {
    if (building) value_ = std::move(building);
  }
  template <std::derived_from<MenuRow> Row>
  ListItem(const std::shared_ptr<Row>& row) {
    if (row) value_ = Shared<MenuRow>(row);
  }
  ListItem(int number) : value_(number) {}
  ListItem(std::string text) : value_(std::move(text)) {}
  ListItem(Array<int> numbers) : value_(std::move(numbers)) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  explicit operator bool() const { return !IsNull(); }

  // The table row, building or menu row, or null when the item is not a T.
  template <class T>
  Ptr<T> As() const {
    if constexpr (std::is_same_v<T, Building>) {
      return GetBuilding().get();
    } else if constexpr (std::is_base_of_v<MenuRow, T>) {
      const auto* row = std::get_if<Shared<MenuRow>>(&value_);
      return row ? dynamic_cast<T*>(row->get()) : nullptr;
    } else {
      const auto* row = std::get_if<BaseData*>(&value_);
      return row ? dynamic_cast<T*>(*row) : nullptr;
    }
  }

  Shared<Building> GetBuilding() const {
    const auto* building = std::get_if<Shared<Building>>(&value_);
    return building ? *building : nullptr;
  }

  // The int, std::string or Array<int>, or null when the item is not a T.
  template <class T>
  Ptr<const T> Value() const {
    return std::get_if<T>(&value_);
  }

  bool operator==(const ListItem&) const = default;

 private:
  std::variant<std::monostate, BaseData*, Shared<Building>, Shared<MenuRow>, int, std::string,
               Array<int>>
      value_;
};

using ItemList = Array<ListItem>;

// Copies any list of things that can be items.
template <class List>
ItemList ToItemList(const List& list) {
  return ItemList(list.begin(), list.end());
}

}  // namespace game
