#pragma once

#include <unordered_map>

#include "engine/gpu/renderer.h"
#include "framework/base/prelude.h"

namespace orvo {

class Graphics;
class Material;
class MeshBuilder;
class MeshLayer;

// Gathers the triangles of one render target by material. Each primitive lies a step nearer than
// the one before it, so the depth buffer restores the drawing order that the gathering loses.
//
// A frame is BeginMesh, additions, EndMesh and RenderMesh.
class MeshManager {
 public:
  static constexpr int DEPTH_MAX = 1'500'000;  // the back; 0 is the front
  static constexpr int DEPTH_START = DEPTH_MAX - 1024;

  // What one material holds in one depth layer.
  struct LayerMesh {
    Material* material;
    const MeshLayer* layer;
    int queue;  // entries are drawn in ascending order of this
  };

  MeshManager(Graphics& g, bool offscreen, bool dynamic);
  ~MeshManager();
  // An empty manager for the same target.
  std::unique_ptr<MeshManager> CreateSibling() const;

  Graphics& GetGraphics() const { return graphics_; }
  bool IsDynamic() const { return dynamic_; }
  bool IsOffscreen() const { return offscreen_; }
  bool IsLowDepth() const;

  // Places the following primitives explicitly: a larger depth is nearer, and `back` moves it
  // behind all ordinary drawing.
  void SetDepth(int depth, bool back = false);
  // Goes on in front of everything drawn before the last SetDepth, in wider steps: what is drawn
  // over the scene, such as an icon in a balloon, has the room for them.
  void SetDepthFront();
  // How much nearer each primitive lies than the one before, in steps of the builder.
  int GetStepMultiple() const { return inFront_ ? FRONT_STEP_MULTIPLE : 1; }
  int GetDepthBack() const;
  static constexpr int GetDepthMax() { return DEPTH_MAX / 2; }

  MeshBuilder& GetMeshBuilder(const Shared<Material>& material);
  void BeginMesh();
  void EndMesh();
  // Ends additions that were made on top of the last frame, without BeginMesh.
  void EndAlterRender();
  void RenderMesh(const engine::gpu::Transform& transform);
  // Draws one entry under the manager's clip.
  void Draw(const LayerMesh& entry, const engine::gpu::Transform& transform) const;
  const std::vector<LayerMesh>& GetLayerMeshes() const { return layerMeshes_; }
  bool HasTriangles() const;

  // True when some geometry belongs to an image that has been disposed.
  bool CheckBrokenMesh() const;
  void RemoveInvalidMeshes();
  void Clear();

  float CurrentDepth = DEPTH_START;           // of the latest primitive
  int CurrentDepthLayer = 0;                  // the depth buffer is cleared between layers
  std::optional<engine::gpu::ClipBox> clip_;  // for the materials that obey the clip

 private:
  struct Entry {
    Shared<Material> material;
    std::unique_ptr<MeshBuilder> builder;
  };

  void DropIdleBuilders();
  void UpdateLayerMeshes();

  Graphics& graphics_;
  bool offscreen_;
  bool dynamic_;
  // Steps of a tenth of a unit lie closer than a 24-bit buffer reliably tells apart, so that a
  // primitive can hide behind the one drawn before it when their materials go out in the other
  // order.
  static constexpr int FRONT_STEP_MULTIPLE = 3;

  float frontDepth_ = DEPTH_START;
  bool inFront_ = false;
  std::vector<Entry> sortedMeshList_;  // by render queue, the newest first among equals
  std::unordered_map<const Material*, MeshBuilder*> meshList_;
  std::vector<LayerMesh> layerMeshes_;
};

}  // namespace orvo
