#pragma once

#include "framework/io/property.h"
#include "game/prelude.h"

namespace game {

// Bonuses for installing the maker's other games, granted by its companion application.
class InstallManager {
 public:
  enum State { STATE_NONE = -1, STATE_RECEIVE = 0, STATE_PROVISION = 1 };
  enum Answer : int8_t { YES = 0, NO = 1 };

  // When the bonus for a game was received.
  struct InstallDataInfo {
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    int gid_ = 0;
    int64_t gottenTime_ = 0;
  };

  struct GameAppliState {
    static constexpr int FLAG_INSTALL_ORV_RECEIVED = 1;

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    int gid_ = 0;
    int flag_ = 0;
  };

  virtual ~InstallManager() = default;

  // Saves (install_save.cpp). A game's own block is empty.
  virtual void Init();
  void Load(ByteView data);
  Bytes Write();
  Bytes WriteGame();

  int8_t hasReceivedToday_ = NO;
  int64_t lastReceivedTimeMillis_ = 0;
  int state_ = STATE_NONE;
  Array<InstallDataInfo> installList_;
  Array<GameAppliState> gameAppliStateList_;

 private:
  enum SaveInt { INSTALLSAVEI_FALG, INSTALLSAVEI_END };
  enum SaveBlock {
    INSTALLSAVEB_INSTALL_BONUS,
    INSTALLSAVEB_GAME_APPLI_STATE_LIST,
    INSTALLSAVEB_END
  };

  static Property DefaultSave();
  void WriteInstallList(OutputStream& os) const;

  Property installSave_ = DefaultSave();
};

class MyInstall : public InstallManager {
 public:
  static MyInstall& GetInstance();
};

}  // namespace game
