/*
 * Sorts a frame's triangles into one builder per material and draws them by layer and render
 * queue. BeginMesh empties the builders and resets the depth, callers fetch builders and add
 * primitives, EndMesh lists the filled layers, and RenderMesh draws that list. The list holds
 * plain pointers to materials and layers, so whoever drops a builder must also remove its entries
 * or rebuild the list.
 */
#include "framework/graphics/render/mesh_manager.h"

#include "framework/app/application.h"
#include "framework/app/screens/form_base.h"
#include "framework/app/screens/form_manager_base.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/render/material.h"
#include "framework/graphics/render/mesh_builder.h"

namespace orvo {
namespace {

constexpr int LOW_DEPTH_BITS = 16;
constexpr int QUEUES_PER_LAYER = 100000;
constexpr int IDLE_FRAMES = 100;

// While a menu covers a screen, that screen's builders are only resting.
bool IsMainWindowOnTop() {
  const Ptr<IApplication> app = IApplication::GetCurrentApp();
  const Ptr<FormManagerBase> forms = app ? app->GetFormManager() : nullptr;
  const Shared<FormBase> top = forms ? forms->GetTopForm() : nullptr;
  return top && top->CheckMainWindow();
}

}  // namespace

MeshManager::MeshManager(Graphics& g, bool offscreen, bool dynamic)
    : graphics_(g), offscreen_(offscreen), dynamic_(dynamic) {}

MeshManager::~MeshManager() = default;

std::unique_ptr<MeshManager> MeshManager::CreateSibling() const {
  return std::make_unique<MeshManager>(graphics_, offscreen_, dynamic_);
}

// Before the canvas has tested it, the depth buffer is taken to be what was asked for.
bool MeshManager::IsLowDepth() const {
  const int bits = graphics_.GetDepthBits();
  return bits > 0 && bits <= LOW_DEPTH_BITS;
}

void MeshManager::SetDepth(int depth, bool back) {
  if (back) depth += GetDepthBack();
  if (IsLowDepth()) depth = ToInt(depth * Offscreen::GetLowDepthScaling());

  // Remembers the nearest depth reached before the jump, which SetDepthFront returns to.
  frontDepth_ = std::min(frontDepth_, CurrentDepth);
  // Without low-depth scaling, 100 becomes 749900, and with `back` 1499900, which lies behind
  // DEPTH_START.
  CurrentDepth = GetDepthMax() - depth;
  inFront_ = false;
}

void MeshManager::SetDepthFront() {
  CurrentDepth = std::min(CurrentDepth, frontDepth_);
  inFront_ = true;
}

int MeshManager::GetDepthBack() const {
  // The division cancels the scaling that SetDepth applies afterwards, so the shift is half the
  // range in both cases, apart from rounding.
  return IsLowDepth() ? ToInt(-GetDepthMax() / Offscreen::GetLowDepthScaling()) : -GetDepthMax();
}

MeshBuilder& MeshManager::GetMeshBuilder(const Shared<Material>& material) {
  // The slot is null for a new material and is filled below. It can point at the builder because
  // the sorted vector moves only the owning pointers, not the builders.
  MeshBuilder*& builder = meshList_[material.get()];
  if (builder) return *builder;

  const auto place =
      std::ranges::lower_bound(sortedMeshList_, material->GetRenderQueue(), {},
                               [](const Entry& entry) { return entry.material->GetRenderQueue(); });
  builder = sortedMeshList_.insert(place, {material, std::make_unique<MeshBuilder>(*this)})
                ->builder.get();
  return *builder;
}

void MeshManager::BeginMesh() {
  layerMeshes_.clear();
  RemoveInvalidMeshes();
  for (const Entry& entry : sortedMeshList_) entry.builder->Reset();

  frontDepth_ = CurrentDepth = DEPTH_START;
  CurrentDepthLayer = 0;
  inFront_ = false;
}

void MeshManager::EndMesh() {
  // Dropping comes before the listing, so that the new list cannot name a builder that has just
  // gone.
  if (IsMainWindowOnTop()) DropIdleBuilders();
  UpdateLayerMeshes();
}

// Idle frames are not counted here, since additions on top of a frame do not make a new one.
void MeshManager::EndAlterRender() {
  UpdateLayerMeshes();
}

void MeshManager::DropIdleBuilders() {
  std::erase_if(sortedMeshList_, [this](const Entry& entry) {
    int& emptyFrames = entry.builder->emptyFrames;
    emptyFrames = entry.builder->GetTriangleCount() > 0 ? 0 : emptyFrames + 1;
    // Erasing from the map returns 1, so the condition also forgets the builder there. The
    // hundredth empty frame in a row is the last.
    return emptyFrames >= IDLE_FRAMES && meshList_.erase(entry.material.get());
  });
}

void MeshManager::UpdateLayerMeshes() {
  layerMeshes_.clear();
  for (const auto& [material, builder] : sortedMeshList_) {
    for (MeshLayer& layer : builder->GetLayers()) {
      if (layer.GetIndexCount() == 0) continue;

      if (offscreen_) layer.ConvertMeshes();
      // The layer outweighs the material as long as render queues stay below 100000: queue 3000 in
      // layer 2 becomes 203000. The upper bound then keeps equal entries in the builders' order.
      const int queue = material->GetRenderQueue() + layer.GetNumber() * QUEUES_PER_LAYER;
      const auto place = std::ranges::upper_bound(layerMeshes_, queue, {}, &LayerMesh::queue);
      layerMeshes_.insert(place, {material.get(), &layer, queue});
    }
  }
}

void MeshManager::RenderMesh(const engine::gpu::Transform& transform) {
  std::optional<int> layerNumber;
  for (const LayerMesh& entry : layerMeshes_) {
    // Entries of one layer are adjacent, so the depth is cleared once between layers and not
    // before the first.
    if (layerNumber && *layerNumber != entry.layer->GetNumber()) engine::gpu::ClearDepth();
    layerNumber = entry.layer->GetNumber();
    Draw(entry, transform);
  }
}

void MeshManager::Draw(const LayerMesh& entry, const engine::gpu::Transform& transform) const {
  const std::optional<engine::gpu::DrawState> state = entry.material->GetDrawState(clip_);
  if (!state) return;

  for (const MeshLayer::Group& group : entry.layer->GetGroups()) {
    // Groups left over from a busier frame keep their storage but hold no indices.
    if (group.indicies.empty()) continue;

    // UpdateLayerMeshes loads meshes only for an offscreen manager; otherwise the arrays are drawn
    // directly.
    if (offscreen_) {
      engine::gpu::DrawMesh(*state, group.mesh, transform);
    } else {
      engine::gpu::DrawTriangles(*state, group.verticies, group.indicies);
    }
  }
}

bool MeshManager::HasTriangles() const {
  // The builders are asked, not the layer list, so additions count even before EndMesh.
  return std::ranges::any_of(
      sortedMeshList_, [](const Entry& entry) { return entry.builder->GetTriangleCount() > 0; });
}

bool MeshManager::CheckBrokenMesh() const {
  return std::ranges::any_of(sortedMeshList_,
                             [](const Entry& entry) { return entry.material->IsDisposed(); });
}

void MeshManager::RemoveInvalidMeshes() {
  std::erase_if(layerMeshes_, [](const LayerMesh& entry) { return entry.material->IsDisposed(); });
  std::erase_if(sortedMeshList_, [this](const Entry& entry) {
    return entry.material->IsDisposed() && meshList_.erase(entry.material.get());
  });
}

void MeshManager::Clear() {
  layerMeshes_.clear();
  meshList_.clear();
  sortedMeshList_.clear();
}

}  // namespace orvo
