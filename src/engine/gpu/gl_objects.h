#pragma once

#include <optional>

// GL objects may lose their owner on any thread, or after the context has gone, so they are
// collected here and deleted between frames.
namespace engine::gpu {

enum class GlObject { Texture, Framebuffer, Renderbuffer, Buffer };

// The name 0 is ignored.
void Discard(GlObject kind, unsigned name);
void DeleteDiscarded();

// The GL objects of a render target: a texture, its framebuffer and its depth buffer.
struct TargetObjects {
  int width = 0;
  int height = 0;
  unsigned storage = 0;  // the texture's internal format
  unsigned texture = 0;
  unsigned framebuffer = 0;
  unsigned depthBuffer = 0;
};

// A render target that loses its owner is kept for some frames, so that a new one of the same size
// and format, as when the map's layer is made again after a race or a load, takes its objects over
// instead of holding twice the memory while the rasteriser frees the old ones.
void DiscardTarget(const TargetObjects& target);
std::optional<TargetObjects> ReuseTarget(int width, int height, unsigned storage);

}  // namespace engine::gpu
