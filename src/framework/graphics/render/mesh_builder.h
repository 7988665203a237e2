#pragma once

#include <deque>

#include "engine/gpu/renderer.h"
#include "framework/base/prelude.h"

namespace orvo {

class MeshManager;

// The triangles of one material in one depth layer, in groups of bounded size.
class MeshLayer {
 public:
  struct Group {
    std::vector<engine::gpu::Vertex> verticies;
    std::vector<uint32_t> indicies;
    engine::gpu::Mesh mesh;
    bool change = false;  // the mesh is behind the arrays
  };

  explicit MeshLayer(int number) : number_(number), groups_(1) {}

  int GetNumber() const { return number_; }
  const std::deque<Group>& GetGroups() const { return groups_; }
  int GetIndexCount() const;

  // The group that takes the next primitive, which is never split.
  Group& NextGroup();
  // Loads the changed groups into their meshes.
  void ConvertMeshes();
  // Keeps all storage.
  void Reset();

 private:
  int number_;
  std::deque<Group> groups_;
  size_t currentGroup_ = 0;
};

// Collects the triangles of one material. A primitive is ReadyAddition, its vertices, its indices.
class MeshBuilder {
 public:
  explicit MeshBuilder(MeshManager& meshMan);

  // Takes the manager's next depth.
  void ReadyAddition();
  void AddVertex(engine::gpu::Vertex vertex);
  // Counted from the primitive's first vertex.
  void AddIndicies(std::span<const uint32_t> indices);
  void AddPrimitive(std::span<const engine::gpu::Vertex> vertices,
                    std::span<const uint32_t> indices);

  int GetTriangleCount() const;
  std::deque<MeshLayer>& GetLayers() { return layers_; }
  void Reset();

  int emptyFrames = 0;  // in a row; kept by the manager

 private:
  MeshLayer& FindLayer(int number);

  MeshManager& meshMan_;
  float depthScale_;  // of a vertex's own z
  float depthStep_;
  std::deque<MeshLayer> layers_;
  Ptr<MeshLayer::Group> group_;  // of the primitive in progress
  uint32_t head_ = 0;            // its first vertex
};

}  // namespace orvo
