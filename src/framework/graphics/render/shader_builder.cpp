/*
 * Packs drawing options into an integer, from which a shader's name, source text, render state and
 * queue are derived. GetNameId settles the effective transparency and then sets the bits, and the
 * static methods work from those bits alone. ShaderManager builds a shader on the first request
 * for a value and returns the stored one afterwards, so options that need different shaders must
 * differ in a bit.
 */
#include "framework/graphics/render/shader_builder.h"

#include <map>

#include "framework/base/config.h"
#include "framework/base/log.h"

namespace orvo {
namespace {

using engine::gpu::BlendFactor;
using engine::gpu::Blending;
using enum ShaderBuilder::NameBit;

constexpr float INVISIBLE = 0.01f;
constexpr float SOLID = 0.99f;

// The order of the tests matters: an operator other than replacement, or a partial alpha,
// outweighs what the image itself is. An opaque image at alpha 0.5 counts as transparent.
int GetEffectiveAlphaType(const ShaderBuilder& builder) {
  if (builder.pass.mode.op != Graphics::OP_REPL) return Image::ALPHATYPE_TRANSPARENT;
  if (builder.alpha >= INVISIBLE && builder.alpha <= SOLID) return Image::ALPHATYPE_TRANSPARENT;
  if (builder.pass.order == RenderPass::TRANSLUCENT_PIXELS) return Image::ALPHATYPE_TRANSPARENT;
  if (builder.pass.order == RenderPass::OPAQUE_PIXELS) return Image::ALPHATYPE_ALPHATEST;

  // Backdrops cover the whole screen, and are much cheaper to fill without blending.
  if (builder.isGUI && !builder.useTexture && builder.alpha >= 1) return Image::ALPHATYPE_OPAQUE;

  // An opaque image that is all but invisible becomes alpha-tested, so that outside the GUI its
  // faint pixels are discarded and do not cover what lies behind.
  const bool hidden = builder.alpha < INVISIBLE && builder.alphaType == Image::ALPHATYPE_OPAQUE;
  return hidden ? Image::ALPHATYPE_ALPHATEST : builder.alphaType;
}

// Adding with ratios 255 and 128 arrives as two passes: 0 and 128 get INDEX2 for dimming, 255 and
// 255 get INDEX1 for adding. A balanced pair such as 100 and 155 takes one pass with INDEX0.
int GetOperatorBits(const Graphics::RenderMode& mode, int alphaType) {
  const bool balanced = mode.srcRatio + mode.dstRatio == 255;
  if (mode.op == Graphics::OP_SUB) {
    if (balanced) return NAMEBIT_SUB | NAMEBIT_INDEX0;
    return NAMEBIT_SUB | (mode.srcRatio < 1 ? NAMEBIT_INDEX2 : NAMEBIT_INDEX1);
  }
  if (mode.op == Graphics::OP_ADD) {
    if (balanced) return NAMEBIT_ADD | NAMEBIT_INDEX0;
    return NAMEBIT_ADD | (mode.dstRatio == 255 ? NAMEBIT_INDEX1 : NAMEBIT_INDEX2);
  }
  return alphaType == Image::ALPHATYPE_OPAQUE ? NAMEBIT_OPAQUE : 0;
}

std::optional<Blending> GetBlending(int bits) {
  using enum BlendFactor;
  const bool subtract = bits & NAMEBIT_SUB;

  // The source colour counts for nothing here, and its alpha decides how much of the destination
  // goes. This is tested before subtraction because dimming is the same for both operators.
  if (bits & NAMEBIT_INDEX2) return Blending{Zero, OneMinusSourceAlpha, One, OneMinusSourceAlpha};
  if (bits & NAMEBIT_INDEX1) return Blending{SourceAlpha, One, SourceAlpha, One, subtract};
  if (subtract) return Blending{SourceAlpha, One, One, OneMinusSourceAlpha, true};
  if (bits & NAMEBIT_OPAQUE) return std::nullopt;
  return Blending();
}

}  // namespace

int ShaderBuilder::GetNameId() const {
  const int type = GetEffectiveAlphaType(*this);
  const bool plain = pass.mode.IsReplace() && pass.blend.mode == Graphics::BLEND_NONE;

  int bits = GetOperatorBits(pass.mode, type);
  if (useTexture) bits |= NAMEBIT_TEXTURE;
  if (useClip) bits |= NAMEBIT_USECLIP;
  if (pass.blend.mode == Graphics::BLEND_COLOR) bits |= NAMEBIT_BLEND;
  // The shader then leaves out the vertex colour, which is right only when multiplying by it would
  // change next to nothing.
  if (useTexture && plain && whiteVertices && alpha >= SOLID) bits |= NAMEBIT_UNTICOLOR;
  // Without the bits below, the code of a GUI shader contains no discard.
  if (isGUI) return bits | NAMEBIT_GUI;

  if (type == Image::ALPHATYPE_TRANSPARENT) bits |= NAMEBIT_TRANSPARENT;
  if (type == Image::ALPHATYPE_ALPHATEST) bits |= NAMEBIT_ALPHATEST;
  if (pass.order == RenderPass::OPAQUE_PIXELS) bits |= NAMEBIT_OPATRANS1;
  if (pass.order == RenderPass::TRANSLUCENT_PIXELS) bits |= NAMEBIT_OPATRANS2;
  return bits;
}

std::string ShaderBuilder::GetName(int nameBits) {
  std::string name = "Orvo/";
  const auto add = [&](NameBit bit, const char* part) {
    if (nameBits & bit) name += part;
  };

  add(NAMEBIT_GUI, "GUI/");
  add(NAMEBIT_UNTICOLOR, "Unc/");
  add(NAMEBIT_USECLIP, "Clipped");
  name += (nameBits & NAMEBIT_TEXTURE) ? "Texture" : "Shape";
  add(NAMEBIT_BLEND, "Blend");
  add(NAMEBIT_ADD, "-Add");
  add(NAMEBIT_SUB, "-Sub");
  add(NAMEBIT_INDEX0, "0");
  add(NAMEBIT_INDEX1, "1");
  add(NAMEBIT_INDEX2, "2");
  add(NAMEBIT_OPAQUE, "-Opaque");
  add(NAMEBIT_TRANSPARENT, "-Trans");
  add(NAMEBIT_ALPHATEST, "-Alpha");
  add(NAMEBIT_OPATRANS1, "OT1");
  add(NAMEBIT_OPATRANS2, "OT2");
  return name;
}

std::string ShaderBuilder::GetCode(int nameBits) {
  std::string code = "void main() {\n";
  if (nameBits & NAMEBIT_TEXTURE) {
    code += "  vec4 color = texture(mainTexture, texCoord);\n";
    if (nameBits & NAMEBIT_BLEND) {
      // The tint is scaled by the pixel's alpha and so fades at soft edges: full white over alpha
      // 0.5 gives 0.5 in each channel.
      code += "  color.rgb = mix(color.rgb, blendColor.rgb * color.a, blendColor.a);\n";
    }
    if (!(nameBits & NAMEBIT_UNTICOLOR)) code += "  color *= vertexColor;\n";
  } else {
    code += "  vec4 color = vertexColor;\n";
  }

  // The first two tests are exact opposites, so a pair of passes draws each pixel once. They come
  // after the vertex colour, whose alpha therefore counts too.
  if (nameBits & NAMEBIT_OPATRANS1) {
    code += "  if (color.a <= 0.99) discard;\n";
  } else if (nameBits & NAMEBIT_OPATRANS2) {
    code += "  if (color.a > 0.99) discard;\n";
  } else if (nameBits & NAMEBIT_ALPHATEST) {
    code += "  if (color.a < 0.01) discard;\n";
  }
  return code + "  fragmentColor = color;\n}\n";
}

// Transparent shaders test depth but do not write it, so they cannot hide what is drawn later
// behind them. GUI shaders do neither and depend on drawing order.
engine::gpu::RenderState ShaderBuilder::GetRenderState(int nameBits) {
  return {.blending = GetBlending(nameBits),
          .depthTest = !(nameBits & NAMEBIT_GUI),
          .depthWrite = !(nameBits & (NAMEBIT_GUI | NAMEBIT_TRANSPARENT))};
}

int ShaderBuilder::GetRenderQueue(int nameBits) {
  if (nameBits & NAMEBIT_GUI) return QUEUE_GEOMETRY;

  int queue = QUEUE_GEOMETRY;
  if (nameBits & NAMEBIT_ALPHATEST) queue = QUEUE_ALPHA_TEST;
  if (nameBits & NAMEBIT_TRANSPARENT) queue = QUEUE_TRANSPARENT;
  // The destination is dimmed before anything is added to it.
  return (nameBits & NAMEBIT_INDEX2) ? queue - 1 : queue;
}

const engine::gpu::Shader& ShaderManager::Find(int nameBits) {
  // Materials keep references to these shaders, which hold because a std::map does not move its
  // elements when others are added. Nothing locks the map, so calls must not overlap.
  static std::map<int, engine::gpu::Shader> shaders;
  if (const auto found = shaders.find(nameBits); found != shaders.end()) return found->second;

  const std::string name = ShaderBuilder::GetName(nameBits);
  if (Config::PRINT) Log::Info("ｼｪｰﾀﾞｰのﾗﾝﾀｲﾑ生成:" + name);
  return shaders
      .try_emplace(nameBits, name, ShaderBuilder::GetCode(nameBits),
                   ShaderBuilder::GetRenderState(nameBits))
      .first->second;
}

}  // namespace orvo
