#pragma once

#include "engine/gpu/renderer.h"
#include "framework/graphics/render/render_pass.h"

namespace orvo {

// Turns the state of one draw into a set of name bits, and those into a shader.
struct ShaderBuilder {
  enum NameBit {
    NAMEBIT_GUI = 1 << 0,      // drawn in call order, without depth
    NAMEBIT_USECLIP = 1 << 2,  // obeys the clip
    NAMEBIT_TEXTURE = 1 << 4,
    NAMEBIT_BLEND = 1 << 5,  // tinted with the blend colour
    NAMEBIT_ADD = 1 << 6,
    NAMEBIT_SUB = 1 << 7,
    NAMEBIT_OPAQUE = 1 << 8,
    NAMEBIT_TRANSPARENT = 1 << 9,
    NAMEBIT_ALPHATEST = 1 << 10,
    NAMEBIT_OPATRANS1 = 1 << 11,  // only the opaque pixels
    NAMEBIT_OPATRANS2 = 1 << 12,  // only the others
    NAMEBIT_INDEX0 = 1 << 13,     // ratios that add up to 255
    NAMEBIT_INDEX1 = 1 << 14,     // the source over an undimmed destination
    NAMEBIT_INDEX2 = 1 << 15,     // the dimming of the destination
    NAMEBIT_UNTICOLOR = 1 << 16,  // ignores vertex colours
  };

  static constexpr int QUEUE_GEOMETRY = 2000;
  static constexpr int QUEUE_ALPHA_TEST = 2450;
  static constexpr int QUEUE_TRANSPARENT = 3000;

  int GetNameId() const;

  // Such as "Orvo/Unc/Texture-Opaque".
  static std::string GetName(int nameBits);
  static std::string GetCode(int nameBits);
  static engine::gpu::RenderState GetRenderState(int nameBits);
  static int GetRenderQueue(int nameBits);

  const RenderPass& pass;
  bool isGUI = false;
  bool useClip = false;
  bool useTexture = false;
  int alphaType = Image::ALPHATYPE_UNKNOWN;  // of the image
  float alpha = 1;                           // of the vertices
  bool whiteVertices = true;
};

// Builds each shader once.
class ShaderManager {
 public:
  static const engine::gpu::Shader& Find(int nameBits);
};

}  // namespace orvo
