#pragma once

// GL objects may lose their owner on any thread, or after the context has gone, so they are
// collected here and deleted between frames.
namespace engine::gpu {

enum class GlObject { Texture, Framebuffer, Renderbuffer, Buffer };

// The name 0 is ignored.
void Discard(GlObject kind, unsigned name);
void DeleteDiscarded();

}  // namespace engine::gpu
