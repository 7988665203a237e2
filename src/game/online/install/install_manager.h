#pragma once

#include "framework/io/property.h"
#include "game/prelude.h"

namespace game {

struct BonusItem;

// Bonuses for installing the maker's other games, granted by its companion application.
class InstallManager {
 public:
  enum State { STATE_NONE = -1, STATE_RECEIVE = 0, STATE_PROVISION = 1 };
  enum Answer : int8_t { YES = 0, NO = 1 };
  // How the companion application presents the bonus.
  enum Layout {
    LAYOUT_PIRATE_TASTE,
    LAYOUT_SOCIAL_TASTE_FOR_CARD_CHANGE,
    LAYOUT_SOCIAL_TASTE_FOR_SOCIAL,
    LAYOUT_CARD_CHANGE_TASTE,
    LAYOUT_SOCIAL_TASTE_DAY_OF_WEEK,
    LAYOUT_ORVO_POINT_TASTE,
  };
  using RateTable = Array<Array<int>>;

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

  // The exchange (install_exchange.cpp). It blocks, and throws when it is declined or fails.
  void LaunchBonusFlow();
  Bytes WriteSendData() const;
  virtual RateTable GetBonusItemRateTable() const;
  virtual bool ExecuteApplyBonus(BonusItem& item);
  // Books a bonus and saves.
  void Provisioning(const BonusItem& item);
  Ptr<InstallDataInfo> SearchInstallDataInfo(int gid);

  // Saves (install_save.cpp). A game's own block is empty.
  virtual void Init();
  void Load(ByteView data);
  Bytes Write();
  Bytes WriteGame();

  Layout LAYOUT_ID = LAYOUT_PIRATE_TASTE;
  std::string BONUS_NAME = "奖励";
  int BONUS_MAX = 100;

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
  void Exchange();
  void WriteInstallList(OutputStream& os) const;

  Property installSave_ = DefaultSave();
};

// This game accepts every bonus and grants nothing.
class MyInstall : public InstallManager {
 public:
  static MyInstall& GetInstance();
  MyInstall();

  RateTable GetBonusItemRateTable() const override;
  bool ExecuteApplyBonus(BonusItem& /*item*/) override { return true; }
};

}  // namespace game
