#include "engine/gpu/gl_objects.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::gpu {
namespace {

// Two seconds at the game's usual rate, and room for the map's two layers and a race's. A window
// that is being resized lets go of a screen in each frame, and keeps only the last few.
constexpr int KEPT_TARGET_FRAMES = 40;
constexpr size_t KEPT_TARGETS = 3;

struct KeptTarget {
  TargetObjects objects;
  int deletions = 0;  // how many times DeleteDiscarded has passed it by
};

struct Discarded {
  std::mutex mutex;
  std::vector<std::pair<GlObject, unsigned>> objects;
  std::vector<KeptTarget> targets;
};

void Delete(GlObject kind, unsigned name) {
  switch (kind) {
    case GlObject::Texture: glDeleteTextures(1, &name); break;
    case GlObject::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case GlObject::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case GlObject::Buffer: glDeleteBuffers(1, &name); break;
  }
}

void Delete(const TargetObjects& target) {
  Delete(GlObject::Framebuffer, target.framebuffer);
  Delete(GlObject::Renderbuffer, target.depthBuffer);
  Delete(GlObject::Texture, target.texture);
}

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
  for (const auto& [kind, name] : discarded.objects) Delete(kind, name);
  discarded.objects.clear();

  std::erase_if(discarded.targets, [](KeptTarget& kept) {
    const bool old = ++kept.deletions > KEPT_TARGET_FRAMES;
    if (old) Delete(kept.objects);
    return old;
  });
}

// Oldest first, off any thread: what no longer fits goes with the other discarded objects.
void DiscardTarget(const TargetObjects& target) {
  Discarded& discarded = GetDiscarded();
  const std::lock_guard lock(discarded.mutex);
  discarded.targets.push_back({target});

  while (discarded.targets.size() > KEPT_TARGETS) {
    const TargetObjects oldest = discarded.targets.front().objects;
    discarded.targets.erase(discarded.targets.begin());
    discarded.objects.emplace_back(GlObject::Framebuffer, oldest.framebuffer);
    discarded.objects.emplace_back(GlObject::Renderbuffer, oldest.depthBuffer);
    discarded.objects.emplace_back(GlObject::Texture, oldest.texture);
  }
}

std::optional<TargetObjects> ReuseTarget(int width, int height, unsigned storage) {
  Discarded& discarded = GetDiscarded();
  const std::lock_guard lock(discarded.mutex);
  const auto found = std::ranges::find_if(discarded.targets, [&](const KeptTarget& kept) {
    const TargetObjects& objects = kept.objects;
    return objects.width == width && objects.height == height && objects.storage == storage;
  });
  if (found == discarded.targets.end()) return std::nullopt;

  const TargetObjects objects = found->objects;
  discarded.targets.erase(found);
  return objects;
}

}  // namespace engine::gpu
