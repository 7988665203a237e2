/*
 * Splits a render mode into at most four passes and works out the vertex colour for each. The
 * mode's ratios become a pass's brightness or alpha, which the Shade methods multiply into the
 * colour.
 */
#include "framework/graphics/render/render_pass.h"

namespace orvo {

ColorF RenderPass::ShadeImage(ColorF color) const {
  const float brightness = colorRatio / 255.0f;
  color = {color.r * brightness, color.g * brightness, color.b * brightness,
           color.a * (alphaRatio / 255.0f)};
  if (blend.mode != Graphics::BLEND_LIGHT) return color;

  const ColorF light = Graphics::ArgbToColor(blend.color);
  return {color.r * light.r * light.a, color.g * light.g * light.a, color.b * light.b * light.a,
          color.a};
}

ColorF RenderPass::ShadeShape(ColorF color) const {
  if (blend.mode == Graphics::BLEND_COLOR) {
    const ColorF tint = Graphics::ArgbToColor(blend.color);
    color = {std::lerp(color.r, tint.r, tint.a), std::lerp(color.g, tint.g, tint.a),
             std::lerp(color.b, tint.b, tint.a), color.a};
  }
  // The tint comes first, so that the pass scales the tinted colour.
  return ShadeImage(color);
}

RenderPasses::RenderPasses(const Graphics::RenderMode& mode, const Graphics::BlendMode& blend,
                           bool splitByOpacity) {
  const auto [op, source, destination] = mode;

  if (mode.IsReplace() || (op != Graphics::OP_ADD && op != Graphics::OP_SUB)) {
    Add({{Graphics::OP_REPL, source, 0}, blend, source, 255});
  } else if (source + destination == 255) {
    Add({mode, blend, 255, source});
  } else {
    // The dimming pass shows nothing of the source, so it needs no tint.
    const auto untinted = blend.mode == Graphics::BLEND_COLOR ? Graphics::BlendMode() : blend;
    // Source 255 and destination 128 give a dimming pass of alpha 127, which leaves 128/255 of the
    // destination, and then one that adds the source in full.
    if (destination < 255) Add({{op, 0, destination}, untinted, 255, 255 - destination});
    if (source > 0) Add({{op, source, 255}, blend, 255, source});
  }
  if (!splitByOpacity) return;

  // The count is taken before copies are added, so no copy is doubled again. The first passes
  // become the opaque half, ahead of the translucent one.
  for (int i = 0, count = count_; i < count; i++) {
    passes_[i].order = RenderPass::TRANSLUCENT_PIXELS;
    Add(passes_[i]);
    passes_[i].order = RenderPass::OPAQUE_PIXELS;
  }
}

}  // namespace orvo
