/*
 * Gathers triangles in main memory and sends them to GL in as few draw calls as their states
 * allow. All functions share one renderer, which holds the target, the limit and the waiting
 * batch. Whatever changes the target, the limit or the draw state, clears, or draws a mesh calls
 * Flush first, so that earlier triangles are drawn under the settings they were given with. Flush
 * and DrawMesh then share the same path: apply the state, bind buffers, draw.
 */
#include "engine/gpu/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/checked.h"
#include "engine/gpu/gl_objects.h"
#include "engine/gpu/window_framebuffer.h"

namespace engine::gpu {
namespace {

struct Renderer {
  // Null stands for the window's framebuffer.
  std::shared_ptr<Texture> target;
  std::optional<ClipBox> limit;

  // The triangles that wait for their draw call.
  DrawState state;
  // The indices count from the start of this whole list, not from the call that added them.
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  int64_t drawCalls = 0;
};

Renderer renderer;

void SetCapability(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

GLenum ToGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: break;
  }
  return GL_ONE_MINUS_SRC_ALPHA;
}

// Boxes that do not meet give a negative size: x 0 and x 20, both 10 wide, give a width of 10 - 20
// = -10. ApplyClip turns that into an empty box.
ClipBox Intersect(const ClipBox& a, const ClipBox& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  return {left, top, std::min(a.x + a.width, b.x + b.width) - left,
          std::min(a.y + a.height, b.y + b.height) - top};
}

void ApplyClip(std::optional<ClipBox> clip) {
  // Without a clip of its own, a draw gets the limit itself. With neither, the scissor test goes
  // off.
  if (renderer.limit) clip = Intersect(clip.value_or(*renderer.limit), *renderer.limit);

  SetCapability(GL_SCISSOR_TEST, clip.has_value());
  if (clip) glScissor(clip->x, clip->y, std::max(clip->width, 0), std::max(clip->height, 0));
}

void ApplyRenderState(const RenderState& state) {
  SetCapability(GL_BLEND, state.blending.has_value());
  if (const auto& blending = state.blending) {
    // The reverse form takes the weighted source away from the weighted target.
    glBlendEquation(blending->subtractSource ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    glBlendFuncSeparate(ToGl(blending->sourceColor), ToGl(blending->targetColor),
                        ToGl(blending->sourceAlpha), ToGl(blending->targetAlpha));
  }

  SetCapability(GL_DEPTH_TEST, state.depthTest);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(state.depthWrite);
}

void ApplyDrawState(const DrawState& state, const Transform& transform) {
  // Maps pixels to GL's range of -1 to 1. In a target 800 wide a pixel is 0.0025, so x 0 lands at
  // -1, 400 at 0 and 800 at 1. The y axis is not flipped, so the top row is GL's row 0.
  const float pixelWidth = 2.0f / Deref(renderer.target).Width();
  const float pixelHeight = 2.0f / renderer.target->Height();
  state.shader->Use({transform.scaleX * pixelWidth, transform.scaleY * pixelHeight,
                     transform.x * pixelWidth - 1, transform.y * pixelHeight - 1},
                    transform.z, state.blendColor);

  if (state.texture) state.texture->Bind();
  ApplyRenderState(state.shader->State());
  ApplyClip(state.clip);
}

// `vertices` and `indices` are addresses in main memory, or offsets into the bound buffers.
void DrawElements(uintptr_t vertices, const void* indices, int indexCount) {
  const auto setAttribute = [&](GLuint slot, int size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(slot);
    // GL takes an offset into the bound buffer in the place of an address.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    const void* start = reinterpret_cast<const void*>(vertices + offset);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(slot, size, type, type != GL_FLOAT, sizeof(Vertex), start);
  };
  setAttribute(0, 3, GL_FLOAT, offsetof(Vertex, x));
  setAttribute(1, 2, GL_FLOAT, offsetof(Vertex, u));
  setAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, indices);
  renderer.drawCalls++;
}

void BindBuffers(GLuint vertexBuffer, GLuint indexBuffer) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
}

}  // namespace

// Red takes the lowest byte, so that on a little-endian machine the bytes lie in the order that
// the colour attribute reads. The 0.5 rounds to nearest: a channel of 0.5 gives 128.
uint32_t PackColor(const ColorF& color) {
  const auto toByte = [](float channel) {
    return uint32_t(std::clamp(ToInt(channel * 255 + 0.5f), 0, 255));
  };
  return toByte(color.r) | toByte(color.g) << 8 | toByte(color.b) << 16 | toByte(color.a) << 24;
}

Mesh::~Mesh() {
  Discard(GlObject::Buffer, vertexBuffer_);
  Discard(GlObject::Buffer, indexBuffer_);
}

void Mesh::Load(std::span<const Vertex> vertices, std::span<const uint32_t> indices) {
  // The buffers are made on the first load, so a mesh can be constructed before there is a GL
  // context. Later loads replace the contents and keep the names.
  if (vertexBuffer_ == 0) {
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
  }

  BindBuffers(vertexBuffer_, indexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
  indexCount_ = Count(indices);
}

void DrawTriangles(const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) {
  // Flush also resets the state, so the new one must be stored after it.
  if (state != renderer.state) {
    Flush();
    renderer.state = state;
  }

  // With four vertices waiting, a quad's indices 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
  const uint32_t first = renderer.vertices.size();
  renderer.vertices.insert(renderer.vertices.end(), vertices.begin(), vertices.end());
  for (const uint32_t index : indices) renderer.indices.push_back(first + index);
}

void DrawMesh(const DrawState& state, const Mesh& mesh, const Transform& transform) {
  if (mesh.indexCount_ == 0) return;

  // Keeps the call order: triangles gathered before the mesh must be drawn before it.
  Flush();
  ApplyDrawState(state, transform);
  BindBuffers(mesh.vertexBuffer_, mesh.indexBuffer_);
  DrawElements(0, nullptr, mesh.indexCount_);
}

void Flush() {
  // Taking the state out lets go of its texture once this returns, even if no triangles were
  // waiting.
  const DrawState state = std::exchange(renderer.state, {});
  if (!renderer.indices.empty()) {
    ApplyDrawState(state, {});
    // With no buffer bound, GL takes the pointers as addresses in main memory. It has read them
    // when the draw call returns, so the lists can be cleared at once.
    BindBuffers(0, 0);
    DrawElements(reinterpret_cast<uintptr_t>(renderer.vertices.data()), renderer.indices.data(),
                 Count(renderer.indices));
  }
  renderer.vertices.clear();
  renderer.indices.clear();
}

void ClearColor(const ColorF& color) {
  Flush();
  // glClear obeys the scissor box, so the last draw's clip must go; only the limit still applies.
  ApplyClip(std::nullopt);
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  Flush();
  ApplyClip(std::nullopt);
  // glClear also obeys the depth mask, which the last draw may have switched off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void SetTarget(std::shared_ptr<Texture> target) {
  // Must come first: it flushes while the old target is still bound.
  LimitDrawing(std::nullopt);
  renderer.target = std::move(target);
  if (!renderer.target) {
    glBindFramebuffer(GL_FRAMEBUFFER, WindowFramebuffer());
    return;
  }

  renderer.target->BindAsTarget();
  glViewport(0, 0, renderer.target->Width(), renderer.target->Height());
}

void LimitDrawing(const std::optional<ClipBox>& area) {
  // The waiting triangles still belong under the old limit.
  Flush();
  renderer.limit = area;
}

TargetScope::TargetScope(std::shared_ptr<Texture> target) : previous_(renderer.target) {
  SetTarget(std::move(target));
}

TargetScope::~TargetScope() {
  // Setting a target drops the limit, so one that was set before the scope does not come back.
  SetTarget(std::move(previous_));
}

int64_t DrawCallCount() {
  return renderer.drawCalls;
}

}  // namespace engine::gpu
