#pragma once

// What every file of the game starts from.

#include "framework/base/prelude.h"

namespace orvo {

class Graphics;
class Image;
class ResourceManager;
class Seb;

}  // namespace orvo

namespace game {

using namespace orvo;

}  // namespace game
