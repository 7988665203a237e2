#pragma once

// The "vehicle" archive. The origin is the road under the middle of the vehicle.

namespace game {

enum VehicleSeb : int {
  RESVEHICLE_SEB_BUS_LEFT = 0,   // the bus driving up and left
  RESVEHICLE_SEB_BUS_RIGHT = 1,  // the bus driving down and right
};

}  // namespace game
