#pragma once

#include "engine/gpu/frame.h"
#include "engine/gpu/renderer.h"
#include "framework/base/prelude.h"
#include "framework/graphics/image.h"

namespace orvo {

class Graphics;
class Material;
class MeshManager;

// A layer: a picture that is rendered once a frame, before the screen, and drawn like any image.
// Its static part is gathered once and then only moved; its dynamic part is gathered every frame.
// The layer renders until it is disposed or its last owner lets go of it.
class Offscreen {
 public:
  using Transform = engine::gpu::Transform;

  struct Layout {
    int width = 0;
    int height = 0;
    Image::Format format = Image::Format::Default;
    Image::Filter filter = Image::Filter::Default;
  };

  // The dynamic callback returns false to keep the previous picture; other results are ignored.
  using RenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen)>;
  using MultiRenderMethod = std::function<bool(Graphics& g, Offscreen& offscreen, int id)>;
  using GetLayoutMethod = std::function<Layout()>;

  // Layers of a lower order render first. Either render callback may be empty.
  static Shared<Offscreen> CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender,
                                           GetLayoutMethod layout, int order);
  // Renders once into an ordinary image. Refused while the application is drawing.
  static void Render(const Shared<Image>& image, const RenderMethod& render);

  ~Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  void Dispose();
  static void DisposeAll();

  // Replaced by every real resize, so fetch it each time.
  const Shared<Image>& GetImage() const { return image_; }
  // The layout's size rounded up to a power of two.
  int GetWidth() const { return image_->GetWidth(); }
  int GetHeight() const { return image_->GetHeight(); }
  // True when a new texture was made.
  bool Resize(int width, int height, Image::Format format, Image::Filter filterMode, bool force);
  // Promises that only this part of the picture will be looked at, which saves rendering the rest.
  void SetVisibleArea(const Rect& area);

  void SetStaticsTransform(int x, int y, int depth, float scaleX, float scaleY);
  void SetStaticsTransform(const Transform& transform);
  void SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY);
  void SetMultiStaticsTransform(int id, const Transform& transform);
  const Transform& GetStaticsTransform(int id) const;
  void SetDynamicsTransform(int x, int y, int depth, float scaleX, float scaleY);
  void SetDynamicsTransform(const Transform& transform) { dynamicTransform_ = transform; }
  const Transform& GetDynamicsTransform() const { return dynamicTransform_; }

  // Gathers every static mesh again with the static callback.
  void RenderStatics();
  // Gathers static mesh `id` again.
  void RenderMultiStatics(int id, const MultiRenderMethod& method);
  // Adds to the static meshes.
  void RenderAlterStatics(const RenderMethod& method);

  // For render callbacks: these act on the target at once.
  void Clear(int r, int g, int b, int a);
  void Clear(int color);
  void Flush();

  static int GetDepthBits() { return DepthBits; }
  static bool IsRendering() { return rendering_; }
  static void SetLowDepthScaling(float scale) { lowDepthScaling_ = scale; }
  static float GetLowDepthScaling() { return lowDepthScaling_; }

  // Bits of the layers' depth buffers, set by the canvas at start-up.
  static inline int DepthBits = 0;

 private:
  // A mesh manager's place in the merged drawing order.
  struct MeshList {
    const MeshManager* manager;
    const Transform* transform;
    size_t next;
  };

  Offscreen(RenderMethod dynamicRender, const Layout& layout);
  void ReplaceTexture(int width, int height, Image::Format format, Image::Filter filterMode);
  void ReleaseResources();

  // The render pass (offscreen_pass.cpp).
  void RenderFrame();
  void RenderPass();
  void RepairStatics();
  bool GatherDynamics();
  void DrawMeshes();
  MeshList* FindNextMeshList();
  void MoveDeferredTasks();

  static inline bool rendering_ = false;
  static inline float lowDepthScaling_ = 1;

  RenderMethod dynamicRender_;
  RenderMethod staticRender_;
  GetLayoutMethod getLayout_;
  std::optional<engine::gpu::Camera> camera_;
  Shared<Image> image_;
  std::unique_ptr<Graphics> graDynamics_;
  std::unique_ptr<Graphics> graStatics_;
  std::optional<engine::gpu::ClipBox> visibleArea_;

  Array<Transform> staticTransform_;  // by static mesh id
  Transform staticTransformGen_;      // for the ids beyond
  Transform dynamicTransform_;

  bool clear_ = true;  // the next pass starts with a transparent target
  bool dispose_ = false;
  bool staticRenderd_ = false;
  bool inPass_ = false;

  std::vector<MeshList> meshLists_;
  std::vector<Shared<Material>> lastRenderMaterials_;  // what the picture shows
  std::unique_ptr<DeferredTasks> keptTasks_;           // the last frame's, during a pass
};

}  // namespace orvo
