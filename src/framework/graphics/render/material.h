#pragma once

#include "engine/gpu/renderer.h"
#include "framework/base/prelude.h"

namespace orvo {

class Image;

// A shader bound to an image, or to none for shapes.
class Material : public std::enable_shared_from_this<Material> {
 public:
  struct Key {
    int nameBits = 0;    // of ShaderBuilder
    int blendColor = 0;  // for a shader that tints
    int renderQueueOffset = 0;

    bool operator==(const Key&) const = default;
  };

  Material(const Key& key, Ptr<Image> image);

  const Key& GetKey() const { return key_; }
  const engine::gpu::Shader& GetShader() const { return shader_; }
  Ptr<Image> GetImage() const { return image_; }
  int GetRenderQueue() const { return renderQueue_; }

  // What to draw with, under the given clip if the shader obeys one. None when there are no pixels.
  std::optional<engine::gpu::DrawState> GetDrawState(
      const std::optional<engine::gpu::ClipBox>& clip) const;

  // Called when the image goes. Geometry that was gathered with it is never drawn again.
  void Dispose();
  bool IsDisposed() const { return disposed_; }

 private:
  Key key_;
  const engine::gpu::Shader& shader_;
  Ptr<Image> image_;
  int renderQueue_;
  bool disposed_ = false;
};

// The materials of one image. They live and die with it, so that a change of season leaks nothing.
class MaterialTable {
 public:
  explicit MaterialTable(Ptr<Image> image) : image_(image) {}
  ~MaterialTable();
  MaterialTable(const MaterialTable&) = delete;
  MaterialTable& operator=(const MaterialTable&) = delete;

  // The same material for the same key, for as long as any geometry uses it.
  const Shared<Material>& Find(const Material::Key& key);

 private:
  Ptr<Image> image_;
  std::vector<Shared<Material>> materials_;
};

struct ShaderBuilder;

class MaterialManager {
 public:
  static const Shared<Material>& GetMaterial(const ShaderBuilder& state, Ptr<Image> image,
                                             int renderQueue);
};

}  // namespace orvo
