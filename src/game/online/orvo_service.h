#pragma once

#include "framework/platform/service/lineup.h"
#include "framework/platform/service/orvo_base.h"
#include "game/prelude.h"

namespace game {

// The game's client of the online service. It has no data of its own: it keeps the blocks of the
// friend, lineup and install-bonus managers in the service's part of the saves.
class OrvoService : public OrvoBase {
 public:
  // Set once the system save, or the game save, holds an install-bonus block.
  static constexpr int FLAG_INSTALL_BONUS_SYSTEM_SAVE_DATA = 1;
  static constexpr int FLAG_INSTALL_BONUS_GAME_SAVE_DATA = 1 << 21;

  // Also makes it the one that OrvoBase::GetInstance gives.
  static OrvoService& GetInstance();

  // Counts play time while the map is on top.
  void Update() override;
  void Save() override;
  // Both slots of the running game, if there is one, and then the system save.
  void SaveAll() override;
  // Whether a newer version has been published. Blocks on the network.
  bool CheckAppliVersion();

 protected:
  void OnInit() override;
  void OnLoad(InputStream& is) override;
  void OnWrite(OutputStream& os) override;
  void OnNewGame(bool take) override;
  void OnLoadGame(InputStream& is) override;
  void OnWriteGame(OutputStream& os) override;

 private:
  OrvoService();
};

class MyLineup : public LineupManager {
 public:
  static MyLineup& GetInstance();

  void Start() { LineupManager::Start(1); }
};

}  // namespace game
