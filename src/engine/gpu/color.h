#pragma once

namespace engine::gpu {

// A colour of four channels from 0 to 1, not premultiplied.
struct ColorF {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const ColorF&) const = default;
};

}  // namespace engine::gpu
