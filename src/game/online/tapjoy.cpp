/*
 * Keeps a balance in memory and writes each change through to a preference. The latest object
 * registers itself as the shared instance, and MyTapjoy makes one if none exists. Init must run
 * before the balance is used, since it loads the stored value.
 */
#include "game/online/tapjoy.h"

#include "engine/system/preferences.h"
#include "framework/base/log.h"

namespace game {
namespace {

constexpr const char* PREFS_KEY = "_Tapjoy";

}  // namespace

Tapjoy::Tapjoy(Options options) : options_(std::move(options)) {
  instance_ = this;
  const bool movieOnly = !options_.offerwallName && options_.movieName;
  Print(fmt::format("[Tapjoy] Create({},{})    movieOnly_:{}",
                    options_.offerwallName.value_or("null"), options_.movieName.value_or("null"),
                    movieOnly ? "True" : "False"));
}

Tapjoy::~Tapjoy() {
  // A newer object may have taken the place, and it must stay registered.
  if (instance_ == this) instance_ = nullptr;
}

void Tapjoy::Init() {
  // A second call returns here and does not read the preference again.
  if (std::exchange(initialize_, true)) return;

  Print("[Tapjoy] Init");
  balance_ = engine::Preferences::GetInt(PREFS_KEY);
  Print(fmt::format("[Tapjoy] Init_balance:{}", balance_));
}

void Tapjoy::Quit() const {
  if (initialize_) Print("[Tapjoy] Quit");
}

bool Tapjoy::FailToShow() {
  offerState_ = OfferState::Failed;
  return false;
}

void Tapjoy::StoreBalance(const char* operation, int balance) {
  balance_ = balance;
  Print(fmt::format("[Tapjoy] {}:{}", operation, balance_));
  engine::Preferences::SetInt(PREFS_KEY, balance_);
}

void Tapjoy::Print(const std::string& text) const {
  if (options_.log) Log::Info(text);
}

Tapjoy& MyTapjoy::GetInstance() {
  if (const Ptr<Tapjoy> existing = Tapjoy::GetInstance()) return *existing;
  // Made on the first call that finds no instance. Its constructor registers it, so later calls
  // return it above.
  static Tapjoy own({.key = SDK_KEY, .offerwallName = OFFEREALL_NAME, .log = true});
  return own;
}

}  // namespace game
