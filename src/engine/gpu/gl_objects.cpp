#include "engine/gpu/gl_objects.h"

#include <GLES3/gl3.h>

#include <mutex>
#include <utility>
#include <vector>

namespace engine::gpu {
namespace {

struct Discarded {
  std::mutex mutex;
  std::vector<std::pair<GlObject, unsigned>> objects;
};

// Never destroyed, because static owners discard their objects at exit.
Discarded& GetDiscarded() {
  static auto& discarded = *new Discarded;
  return discarded;
}

}  // namespace

void Discard(GlObject kind, unsigned name) {
  if (name == 0) return;

  Discarded& discarded = GetDiscarded();
  const std::lock_guard lock(discarded.mutex);
  discarded.objects.emplace_back(kind, name);
}

void DeleteDiscarded() {
  Discarded& discarded = GetDiscarded();
  const std::lock_guard lock(discarded.mutex);
  for (const auto& [kind, name] : discarded.objects) {
    switch (kind) {
      case GlObject::Texture: glDeleteTextures(1, &name); break;
      case GlObject::Framebuffer: glDeleteFramebuffers(1, &name); break;
      case GlObject::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
      case GlObject::Buffer: glDeleteBuffers(1, &name); break;
    }
  }
  discarded.objects.clear();
}

}  // namespace engine::gpu
