#pragma once

#include "content/tables/source/row.h"

// The words of the sources for the game's small codes, each list in the order of the numbers.

namespace content {

inline const Vocabulary SEASONS{"spring", "summer", "autumn", "winter"};
inline const Vocabulary WEATHERS{"sun", "cloud", "rain", "snow", "storm", "snow_storm"};

inline const Vocabulary AGES{"child", "adult", "middle", "aged"};
inline const Vocabulary GENDERS{"male", "female"};

// Age by age, male before female: also the order of every list of eight interests or shares.
inline const Vocabulary GUEST_GROUPS{"boy",    "girl",   "man",         "woman",
                                     "father", "mother", "grandfather", "grandmother"};

inline const Vocabulary HOTEL_KINDS{"lobby",   "ticket", "rental",     "locker",        "tuneup",
                                    "bedroom", "shop",   "decoration", "atm",           "school",
                                    "heating", "bath",   "restaurant", "entertainment", "gym",
                                    "goods",   "table",  "planter",    "waiting"};
inline const Vocabulary PISTE_KINDS{"light",      "jump",    "pipe", "moguls", "farm",
                                    "attraction", "scenery", "net",  "rest"};

inline const Vocabulary EQUIPMENT_KINDS{"ski",  "board", "sled",    "scooter",
                                        "wear", "hat",   "glasses", "earmuffs"};
inline const Vocabulary STYLES{"ski", "board", "sled"};

inline const Vocabulary LIFT_KINDS{"chair", "gondola", "bowl"};
inline const Vocabulary RACE_ITEM_KINDS{"boost", "heal", "aura", "tension", "charge"};
inline const Vocabulary RACE_SKILL_KINDS{"long_dash",    "dash_up",    "good_landing", "appeal",
                                         "high_tension", "cold_guard", "ski",          "board",
                                         "sled",         "high_jump"};

}  // namespace content
