/*
 * Binds a shader to an image under a key and turns the pair into a draw state. A request goes to
 * the image's table, or to a shared one for shapes, which returns the matching material or makes
 * one. Geometry may hold a material longer than its table lives, so the table marks its materials
 * as disposed when it goes.
 */
#include "framework/graphics/render/material.h"

#include "framework/graphics/render/shader_builder.h"

namespace orvo {
namespace {

// A fading tint asks for a new material in every frame.
constexpr size_t MATERIALS_BEFORE_SWEEP = 32;

}  // namespace

Material::Material(const Key& key, Ptr<Image> image)
    : key_(key),
      shader_(ShaderManager::Find(key.nameBits)),
      image_(image),
      renderQueue_(ShaderBuilder::GetRenderQueue(key.nameBits) + key.renderQueueOffset) {}

std::optional<engine::gpu::DrawState> Material::GetDrawState(
    const std::optional<engine::gpu::ClipBox>& clip) const {
  if (disposed_) return std::nullopt;

  engine::gpu::DrawState state;
  state.shader = &shader_;
  if (key_.nameBits & ShaderBuilder::NAMEBIT_USECLIP) state.clip = clip;
  if (key_.nameBits & ShaderBuilder::NAMEBIT_BLEND) {
    state.blendColor = Graphics::ArgbToColor(key_.blendColor);
  }
  if (!image_) return state;

  // Static geometry outlives the release of its image.
  Graphics::ImageCheckUse(*image_);
  state.texture = image_->GetImage();
  if (!state.texture) return std::nullopt;
  return state;
}

void Material::Dispose() {
  image_ = nullptr;
  disposed_ = true;
}

MaterialTable::~MaterialTable() {
  for (const Shared<Material>& material : materials_) material->Dispose();
}

const Shared<Material>& MaterialTable::Find(const Material::Key& key) {
  for (const Shared<Material>& material : materials_) {
    if (material->GetKey() == key) return material;
  }

  if (materials_.size() >= MATERIALS_BEFORE_SWEEP) {
    // A count of one means that the table is the last holder. With 32 or more still in use,
    // nothing goes and the table grows.
    std::erase_if(materials_, [](const auto& material) { return material.use_count() == 1; });
  }
  // The reference points into the vector, so it holds only until the next addition or sweep.
  return materials_.emplace_back(MakeShared<Material>(key, image_));
}

const Shared<Material>& MaterialManager::GetMaterial(const ShaderBuilder& state, Ptr<Image> image,
                                                     int renderQueue) {
  static MaterialTable shapeMaterials(nullptr);

  const int nameBits = state.GetNameId();
  // Without a tint the key's colour is zero, so draws that differ only in an unused colour share a
  // material.
  const bool tintsImage = image && (nameBits & ShaderBuilder::NAMEBIT_BLEND);
  MaterialTable& table = image ? image->GetMaterials() : shapeMaterials;
  return table.Find({nameBits, tintsImage ? state.pass.blend.color : 0, renderQueue});
}

}  // namespace orvo
