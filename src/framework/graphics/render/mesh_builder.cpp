/*
 * Stores primitives as vertex and index arrays, split by depth layer and then into groups.
 * ReadyAddition must come first: it picks the group, notes where the primitive's vertices begin
 * and moves the shared depth nearer, and the vertices and indices that follow rely on this. Deques
 * keep the addresses of layers and groups stable while more are added.
 */
#include "framework/graphics/render/mesh_builder.h"

#include "framework/graphics/render/mesh_manager.h"

namespace orvo {
namespace {

constexpr size_t GROUP_VERTICES = 60000;
constexpr size_t GROUP_INDICES = 55000;

// Steps must be this much larger for a 16-bit depth buffer to tell them apart.
constexpr float COARSE_DEPTH_SCALE = 1024;

}  // namespace

int MeshLayer::GetIndexCount() const {
  int count = 0;
  for (const Group& group : groups_) count += Count(group.indicies);
  return count;
}

MeshLayer::Group& MeshLayer::NextGroup() {
  const Group& current = groups_[currentGroup_];
  // The limits are tested before a primitive is added, so the last one may run past them: a group
  // of 59999 vertices still takes a whole primitive.
  if (current.verticies.size() >= GROUP_VERTICES || current.indicies.size() >= GROUP_INDICES) {
    if (++currentGroup_ == groups_.size()) groups_.emplace_back();
  }

  Group& group = groups_[currentGroup_];
  group.change = true;
  return group;
}

void MeshLayer::ConvertMeshes() {
  for (Group& group : groups_) {
    // Clearing the flag here spares an unchanged group a second load.
    if (std::exchange(group.change, false)) group.mesh.Load(group.verticies, group.indicies);
  }
}

void MeshLayer::Reset() {
  for (Group& group : groups_) {
    group.verticies.clear();
    group.indicies.clear();
  }
  currentGroup_ = 0;
}

// The step follows the scale: 1024 gives 102.4 per primitive, and 1 gives 0.1.
MeshBuilder::MeshBuilder(MeshManager& meshMan)
    : meshMan_(meshMan),
      depthScale_(!meshMan.IsOffscreen() || meshMan.IsLowDepth() ? COARSE_DEPTH_SCALE : 1),
      depthStep_(depthScale_ * 0.1f) {}

void MeshBuilder::ReadyAddition() {
  group_ = &FindLayer(meshMan_.CurrentDepthLayer).NextGroup();
  head_ = group_->verticies.size();
  meshMan_.CurrentDepth -= depthStep_ * static_cast<float>(meshMan_.GetStepMultiple());
}

void MeshBuilder::AddVertex(engine::gpu::Vertex vertex) {
  vertex.z = depthScale_ * vertex.z + meshMan_.CurrentDepth;
  group_->verticies.push_back(vertex);
}

void MeshBuilder::AddIndicies(std::span<const uint32_t> indices) {
  // Indices are local to the primitive: with its first vertex at 120, index 2 becomes 122.
  for (const uint32_t index : indices) group_->indicies.push_back(head_ + index);
}

void MeshBuilder::AddPrimitive(std::span<const engine::gpu::Vertex> vertices,
                               std::span<const uint32_t> indices) {
  ReadyAddition();
  for (const engine::gpu::Vertex& vertex : vertices) AddVertex(vertex);
  AddIndicies(indices);
}

int MeshBuilder::GetTriangleCount() const {
  int indices = 0;
  for (const MeshLayer& layer : layers_) indices += layer.GetIndexCount();
  return indices / 3;
}

void MeshBuilder::Reset() {
  for (MeshLayer& layer : layers_) layer.Reset();
}

MeshLayer& MeshBuilder::FindLayer(int number) {
  for (MeshLayer& layer : layers_) {
    if (layer.GetNumber() == number) return layer;
  }
  return layers_.emplace_back(number);
}

}  // namespace orvo
