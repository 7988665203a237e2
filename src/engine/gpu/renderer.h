#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/gpu/color.h"
#include "engine/gpu/texture.h"

// Draws triangles into the current render target. Positions are pixels from its top left corner;
// z is a depth from 0 (nearest) to DEPTH_RANGE.
namespace engine::gpu {

// A power of two, so that depths an eighth apart stay apart in a 24-bit buffer.
inline constexpr float DEPTH_RANGE = 2097152;

struct Vertex {
  float x = 0;
  float y = 0;
  float z = 0;
  float u = 0;
  float v = 0;
  uint32_t color = 0xFFFFFFFF;  // from PackColor
};

// Top left, top right, bottom right, bottom left.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<uint32_t, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

uint32_t PackColor(const ColorF& color);

// Scales a mesh about the origin and then moves it.
struct Transform {
  float x = 0;
  float y = 0;
  float z = 0;
  float scaleX = 1;
  float scaleY = 1;

  bool operator==(const Transform&) const = default;
};

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

struct Blending {
  BlendFactor sourceColor = BlendFactor::SourceAlpha;
  BlendFactor targetColor = BlendFactor::OneMinusSourceAlpha;
  BlendFactor sourceAlpha = BlendFactor::One;
  BlendFactor targetAlpha = BlendFactor::OneMinusSourceAlpha;
  bool subtractSource = false;
};

struct RenderState {
  std::optional<Blending> blending;
  bool depthTest = false;  // passes what is nearer or equally near
  bool depthWrite = false;
};

// A fragment program and the fixed state that goes with it. The source is GLSL ES 3.00 and may
// read `texCoord`, `vertexColor`, the sampler `mainTexture` and the uniform `blendColor`. It is
// compiled when first drawn with.
class Shader {
 public:
  Shader(std::string name, std::string fragmentSource, const RenderState& state);

  const std::string& Name() const { return name_; }
  const RenderState& State() const { return state_; }

  // For the renderer.
  void Use(const std::array<float, 4>& projection, float depthOffset,
           const ColorF& blendColor) const;

 private:
  struct Program;
  static Program& FindProgram(const std::string& fragmentSource);

  std::string name_;
  std::string fragmentSource_;
  RenderState state_;
  mutable Program* program_ = nullptr;  // shared by all shaders of the same source
};

struct ClipBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const ClipBox&) const = default;
};

// Everything that triangles must share to go out in one draw call.
struct DrawState {
  const Shader* shader = nullptr;
  std::shared_ptr<Texture> texture;
  ColorF blendColor;
  std::optional<ClipBox> clip;

  bool operator==(const DrawState&) const = default;
};

// Triangles kept on the GPU.
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  void Load(std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  int IndexCount() const { return indexCount_; }

 private:
  friend void DrawMesh(const DrawState& state, const Mesh& mesh, const Transform& transform);

  unsigned vertexBuffer_ = 0;
  unsigned indexBuffer_ = 0;
  int indexCount_ = 0;
};

// Draws in call order. Successive calls with an equal state are gathered into one draw call.
void DrawTriangles(const DrawState& state, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices);
void DrawMesh(const DrawState& state, const Mesh& mesh, const Transform& transform);

void ClearColor(const ColorF& color);
void ClearDepth();

// Sends the gathered triangles to the GPU.
void Flush();

// Makes a texture the render target for the life of the object.
class TargetScope {
 public:
  explicit TargetScope(std::shared_ptr<Texture> target);
  ~TargetScope();
  TargetScope(const TargetScope&) = delete;
  TargetScope& operator=(const TargetScope&) = delete;

 private:
  std::shared_ptr<Texture> previous_;
};

void SetTarget(std::shared_ptr<Texture> target);
// Keeps all drawing and clearing inside a box until the target changes.
void LimitDrawing(const std::optional<ClipBox>& area);

// Draw calls since the start of the process.
int64_t DrawCallCount();

}  // namespace engine::gpu
