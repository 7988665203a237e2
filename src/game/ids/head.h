#pragma once

// The "head" archive. A head picture is one row of 20 x 24 cells, one per view, with the neck at
// (10, 20) of each. Views that look to one side look right; mirror them for the left.

namespace game {

// Sprite sets.
enum HeadSeb {
  RESHEAD_SEB_LIST = 0,  // a head on its own, centred on the origin
};

// Pictures: one per guest kind, instructor and rival.
enum HeadImage {
  RESHEAD_IMG_SCHOOLBOY = 0,       // boy: bowl cut
  RESHEAD_IMG_RASCAL = 1,          // boy: spiky hair
  RESHEAD_IMG_WHIZ_KID = 2,        // boy: round glasses
  RESHEAD_IMG_SCHOOLGIRL = 3,      // girl: bunches
  RESHEAD_IMG_TOMBOY = 4,          // girl: ginger ponytail
  RESHEAD_IMG_LITTLE_LADY = 5,     // girl: fair curls and a ribbon
  RESHEAD_IMG_STUDENT = 6,         // man: untidy brown hair
  RESHEAD_IMG_OFFICE_MAN = 7,      // man: neat parting, suit
  RESHEAD_IMG_SURFER = 8,          // man: tanned and bleached
  RESHEAD_IMG_ROCKER = 9,          // man: red crest
  RESHEAD_IMG_ATHLETE = 10,        // man: crew cut, track suit
  RESHEAD_IMG_FILM_STAR = 11,      // man: quiff and sunglasses
  RESHEAD_IMG_COLLEGE_GIRL = 12,   // woman: brown bob
  RESHEAD_IMG_OFFICE_WOMAN = 13,   // woman: black bun, suit
  RESHEAD_IMG_NURSE = 14,          // woman: short chestnut hair
  RESHEAD_IMG_PAINTER = 15,        // woman: big curls
  RESHEAD_IMG_IDOL = 16,           // woman: pink bunches
  RESHEAD_IMG_CHAMPION = 17,       // woman: fair ponytail, track suit
  RESHEAD_IMG_DAD = 18,            // middle-aged man: glasses, jumper
  RESHEAD_IMG_MANAGER = 19,        // middle-aged man: balding, suit
  RESHEAD_IMG_MOUNTAINEER = 20,    // middle-aged man: full beard
  RESHEAD_IMG_TYCOON = 21,         // middle-aged man: moustache, white suit
  RESHEAD_IMG_MUM = 22,            // middle-aged woman: soft perm
  RESHEAD_IMG_TEACHER = 23,        // middle-aged woman: bun and glasses
  RESHEAD_IMG_NOVELIST = 24,       // middle-aged woman: long black hair
  RESHEAD_IMG_MADAME = 25,         // middle-aged woman: purple hair, fur
  RESHEAD_IMG_GRANDPA = 26,        // old man: bald, white moustache
  RESHEAD_IMG_PROFESSOR = 27,      // old man: wild white hair
  RESHEAD_IMG_OLD_MASTER = 28,     // old man: topknot and long beard
  RESHEAD_IMG_GRANDMA = 29,        // old woman: grey bun
  RESHEAD_IMG_GARDENER = 30,       // old woman: white bob
  RESHEAD_IMG_DUCHESS = 31,        // old woman: silver curls, pearls
  RESHEAD_IMG_COACH = 40,          // instructor, man: tanned, dark crop
  RESHEAD_IMG_COACH_WOMAN = 41,    // instructor, woman: auburn ponytail
  RESHEAD_IMG_COACH_VETERAN = 42,  // instructor, man: grey beard
  RESHEAD_IMG_RIVAL_ACE = 43,      // racer, man: blue spikes
  RESHEAD_IMG_RIVAL_QUEEN = 44,    // racer, woman: long silver hair
  RESHEAD_IMG_RIVAL_BRUISER = 45,  // racer, man: shaved, black beard
  RESHEAD_IMG_RIVAL_PRODIGY = 46,  // racer, girl: green bunches
};

// Columns of a head picture, and of the hats, goggles and earmuffs drawn over it.
enum HeadColumn {
  HEAD_COLUMN_FRONT = 0,         // facing the viewer
  HEAD_COLUMN_GLANCE = 1,        // turned slightly
  HEAD_COLUMN_QUARTER = 2,       // facing down and right
  HEAD_COLUMN_PROFILE = 3,       // facing right
  HEAD_COLUMN_BACK = 4,          // facing away
  HEAD_COLUMN_BACK_QUARTER = 5,  // facing up and right
  HEAD_COLUMN_CONTENT = 6,       // down and right, eyes closed with pleasure
  HEAD_COLUMN_ASLEEP = 7,        // on a pillow
  HEAD_COLUMN_SERIOUS = 8,       // down and right, not smiling
  HEAD_COLUMN_STARTLED = 9,      // down and right, mouth open
  HEAD_COLUMN_CHEERING = 10,     // facing the viewer, laughing
  HEAD_COLUMN_DAZED = 11,        // facing the viewer after a fall
};

}  // namespace game
