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
  RESHEAD_IMG_SCOUT = 1,           // boy: spiky hair, neckerchief
  RESHEAD_IMG_LITTLE_RACER = 2,    // boy: headband, track suit
  RESHEAD_IMG_BEAR_CUB = 3,        // boy: bear-ear hood
  RESHEAD_IMG_SCHOOLGIRL = 4,      // girl: bunches
  RESHEAD_IMG_BALLERINA = 5,       // girl: bun, tutu
  RESHEAD_IMG_LITTLE_HEIRESS = 6,  // girl: fair curls and a ribbon
  RESHEAD_IMG_STUDENT = 7,         // man: untidy brown hair
  RESHEAD_IMG_OFFICE_WORKER = 8,   // man: neat parting, suit
  RESHEAD_IMG_BOARDER = 9,         // man: tanned and bleached
  RESHEAD_IMG_PHOTOGRAPHER = 10,   // man: glasses, camera
  RESHEAD_IMG_FIREFIGHTER = 11,    // man: crew cut, orange kit
  RESHEAD_IMG_PRO_SKIER = 12,      // man: quiff and sunglasses
  RESHEAD_IMG_COLLEGE_GIRL = 13,   // woman: brown bob
  RESHEAD_IMG_NURSE = 14,          // woman: white cap
  RESHEAD_IMG_FLORIST = 15,        // woman: long hair with a flower
  RESHEAD_IMG_POP_IDOL = 16,       // woman: pink bunches
  RESHEAD_IMG_PRO_BOARDER = 17,    // woman: fair ponytail
  RESHEAD_IMG_DAD = 18,            // middle-aged man: glasses, jumper
  RESHEAD_IMG_CHEF = 19,           // middle-aged man: moustache, whites
  RESHEAD_IMG_COMPANY_BOSS = 20,   // middle-aged man: balding, suit
  RESHEAD_IMG_MUM = 21,            // middle-aged woman: soft perm
  RESHEAD_IMG_NOVELIST = 22,       // middle-aged woman: long black hair, glasses
  RESHEAD_IMG_ACTRESS = 23,        // middle-aged woman: red waves, fur
  RESHEAD_IMG_GRANDPA = 24,        // old man: bald, white moustache
  RESHEAD_IMG_PROFESSOR = 25,      // old man: wild white hair
  RESHEAD_IMG_SANTA = 26,          // old man: white beard, red coat
  RESHEAD_IMG_GRANDMA = 27,        // old woman: grey bun
  RESHEAD_IMG_TEA_MASTER = 28,     // old woman: hairpin, kimono
  RESHEAD_IMG_YETI = 29,           // shaggy and white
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
