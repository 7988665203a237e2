#pragma once

#include "game/prelude.h"

namespace game {

class Customer;

// Guests who come together on the tour bus.
class GroupCustomer {
 public:
  // From the event line that declares the group: {opcode, name text, kinds...}.
  explicit GroupCustomer(const Array<int>& scr);

  // Its first member's kind has been found.
  bool IsActive() const;

  std::string name_;
  Array<Ptr<Customer>> list_;
};

}  // namespace game
