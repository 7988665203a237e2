/*
 * Runs one layer's render pass. RenderFrame brings the target to the present layout, then
 * RenderPass repairs the static meshes, gathers the dynamic ones and, unless the callback kept the
 * old picture, draws both sets merged by queue and places the deferred texts and balloons. Flush
 * lets a callback draw its dynamic triangles earlier. Standard exceptions in a pass are logged,
 * and its flags are reset in either case.
 */
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/offscreen.h"
#include "framework/graphics/render/deferred_tasks.h"
#include "framework/graphics/render/material.h"
#include "framework/graphics/render/mesh_builder.h"

namespace orvo {

void Offscreen::RenderFrame() {
  if (dispose_) return;

  const Layout layout = getLayout_();
  Resize(layout.width, layout.height, layout.format, layout.filter, false);
  RenderPass();
}

void Offscreen::RenderPass() {
  rendering_ = inPass_ = true;
  // Runs after the catch block too, and carries out a Dispose that a callback asked for during the
  // pass.
  const ScopeExit endPass([this] {
    rendering_ = inPass_ = false;
    if (dispose_) ReleaseResources();
  });

  try {
    const engine::gpu::TargetScope target(image_->GetImage());
    // Cleared just once per new texture; otherwise the old picture must survive for a callback
    // that returns false.
    if (std::exchange(clear_, false)) Clear(0);
    RepairStatics();

    if (GatherDynamics()) {
      DrawMeshes();
      MoveDeferredTasks();
    }
    // Nothing that the picture shows may expire, even when it was not drawn again.
    for (const Shared<Material>& material : lastRenderMaterials_) {
      if (const Ptr<Image> image = material->GetImage()) image->MarkDrawn();
    }
  } catch (const std::exception& error) {
    Log::Error("Offscreen", error);
  }
}

void Offscreen::RepairStatics() {
  for (const auto& manager : graStatics_->meshManList_) {
    if (manager && manager->CheckBrokenMesh()) staticRenderd_ = false;
  }
  if (!staticRenderd_) RenderStatics();
}

// Merges the dynamic and the static meshes by render queue.
void Offscreen::DrawMeshes() {
  meshLists_.clear();
  meshLists_.push_back({&graDynamics_->GetMeshManager(), &dynamicTransform_, 0});
  for (int id = 0; id < graStatics_->meshManList_.Length(); id++) {
    const MeshManager* manager = graStatics_->meshManList_[id].get();
    if (manager) meshLists_.push_back({manager, &GetStaticsTransform(id), 0});
  }

  engine::gpu::LimitDrawing(visibleArea_);
  lastRenderMaterials_.clear();
  // Empty at first, so the first mesh clears the depth as well: layer numbers 1, 1, 2, 1 clear it
  // three times.
  std::optional<int> layerNumber;
  while (MeshList* list = FindNextMeshList()) {
    const MeshManager::LayerMesh& entry = list->manager->GetLayerMeshes()[list->next++];
    if (layerNumber != entry.layer->GetNumber()) engine::gpu::ClearDepth();
    layerNumber = entry.layer->GetNumber();

    list->manager->Draw(entry, *list->transform);
    lastRenderMaterials_.push_back(entry.material->shared_from_this());
  }
}

// Among equal queues the earlier list wins.
Offscreen::MeshList* Offscreen::FindNextMeshList() {
  MeshList* best = nullptr;
  int bestQueue = 0;
  // Takes the lowest queue among the heads of the lists, which relies on each list being in queue
  // order. Dynamic 10, 30 and static 10, 20 are drawn as dynamic 10, static 10, static 20, dynamic
  // 30.
  for (MeshList& list : meshLists_) {
    const auto& entries = list.manager->GetLayerMeshes();
    if (list.next == entries.size() || (best && entries[list.next].queue >= bestQueue)) continue;

    best = &list;
    bestQueue = entries[list.next].queue;
  }
  return best;
}

// Runs only for a newly drawn frame, because kept tasks were moved in their own pass and would
// shift twice. With scale 2 and offset 10, position 5 becomes 20.
void Offscreen::MoveDeferredTasks() {
  const auto move = [this](PointF& position) {
    position = {position.x * dynamicTransform_.scaleX + dynamicTransform_.x,
                position.y * dynamicTransform_.scaleY + dynamicTransform_.y};
  };

  DeferredTasks& tasks = image_->GetTasks();
  for (DeferredTasks::TextRenderTask& task : tasks.texts) move(task.position);
  for (DeferredTasks::BalloonRenderTask& task : tasks.balloons) {
    move(task.position);
    task.transform = dynamicTransform_;
  }
}

void Offscreen::Flush() {
  if (dispose_ || !inPass_) return;
  MeshManager& manager = graDynamics_->GetMeshManager();
  if (!manager.HasTriangles()) return;

  manager.EndMesh();
  engine::gpu::LimitDrawing(visibleArea_);
  engine::gpu::ClearDepth();
  manager.RenderMesh(dynamicTransform_);
  manager.BeginMesh();
}

}  // namespace orvo
