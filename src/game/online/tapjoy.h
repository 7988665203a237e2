/*
 * A balance that callers raise and lower, with requests to show offers that end in
 * OfferState::Failed. Both changes go through StoreBalance, so memory and preference stay equal.
 * The object made last is reached through a static pointer that does not own it.
 */
#pragma once

#include "framework/platform/service/orvo_base.h"
#include "game/prelude.h"

namespace game {

// The offerwall's balance, kept in a preference. No offerwall is connected, so showing one fails.
class Tapjoy : public ITapjoy {
 public:
  enum class OfferState { None, Start, Failed, Disp };

  struct Options {
    std::string key;
    // An absent name is logged as "null".
    std::optional<std::string> offerwallName;
    std::optional<std::string> movieName;
    // When false, Print writes nothing.
    bool log = false;
  };

  explicit Tapjoy(Options options);
  ~Tapjoy() override;
  // The one made last, or null.
  static Ptr<Tapjoy> GetInstance() { return instance_; }

  void Init();
  void Quit() const;
  void CallBalance() override { Print("[Tapjoy] CallBalance"); }
  bool ShowOffers() { return FailToShow(); }
  bool ShowMovie() { return FailToShow(); }
  OfferState GetOfferState() const { return offerState_; }

  int GetBalance() const { return balance_; }
  void AddBalance(int add) { StoreBalance("AddBalance", balance_ + add); }
  // Stops at zero: taking 50 from 30 leaves 0, and the caller is not told of the shortfall.
  void SubBalance(int sub) { StoreBalance("SubBalance", std::max(balance_ - sub, 0)); }
  void Print(const std::string& text) const;

 private:
  bool FailToShow();
  void StoreBalance(const char* operation, int balance);

  static inline Ptr<Tapjoy> instance_;

  Options options_;
  // Set by the first Init. Quit leaves it set, so a later Init does nothing.
  bool initialize_ = false;
  int balance_ = 0;
  OfferState offerState_ = OfferState::None;
};

struct MyTapjoy {
  static constexpr const char* SDK_KEY = "";
  static constexpr const char* OFFEREALL_NAME = "GetFreeTicket";

  static Tapjoy& GetInstance();
};

}  // namespace game
