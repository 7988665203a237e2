/*
 * Makes room for a failed record write by disposing the resource sets in turn and retrying after
 * each, then reloads the disposed ones whether or not a retry succeeded. The order of the list
 * decides which set is given up first, and sets that are not loaded are passed over without a
 * retry.
 */
#include "game/screens/startup/record_store_resume.h"

#include "framework/base/log.h"
#include "framework/io/jar_inflater.h"
#include "framework/media/resource_manager.h"
#include "game/core/app_data.h"

namespace game {
namespace {

struct ResourceSet {
  ResourceRecord record;
  Shared<ResourceManager> manager;
};

bool Succeeds(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Info(error);
    return false;
  }
}

}  // namespace

bool RecordStoreResume::OnWriteRecordError(const std::function<void()>& retry) {
  const Array<ResourceSet> sets{{RSRES_COM, App().resCom_},
                                {RSRES_GAME, App().resGame_},
                                {RSRES_WINDOW, App().resWindow_},
                                {RSRES_EFFECT, App().resEffect_}};
  Array<ResourceSet> released;
  // Declared after `released`, so it runs on the way out while that list still exists. Each load
  // is tried by itself: one that fails is logged and the others still get their turn.
  ScopeExit reload([&] {
    for (const ResourceSet& set : released) {
      Succeeds([&] { set.manager->Load(JarInflater::OpenRecord(RS_RESOURCE, set.record)); });
    }
  });

  for (int step = 0; step < sets.Length(); ++step) {
    Log::Info(fmt::format("書き込み失敗:step-{}", step));
    if (!sets[step].manager) continue;

    // Noted before Dispose, so the set is reloaded even if disposing or collecting throws.
    released.push_back(sets[step]);
    sets[step].manager->Dispose();
    AppData::Gc();
    if (Succeeds(retry)) return true;
  }
  return false;
}

}  // namespace game
