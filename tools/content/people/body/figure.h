#pragma once

#include "content/people/body/head.h"

namespace content::people {

enum class Age { Child, Adult, Aged };
Age ReadAge(const Entry& entry);

// Clothes; guests.toml explains each field. A paint that is not set means the garment is absent.
struct Outfit {
  Paint skin;
  Paint top;
  Paint sleeves;
  Paint gloves;
  Paint legs;
  Paint shoes;
  Paint skirt;
  Paint front;
  Paint hoops;
  Paint band;
  Paint belt;
  Paint collar;
  bool shortSleeves = false;
  bool shorts = false;
  float hem = 0;
  float bulk = 0;

  // Lays the fields of `entry` over these clothes.
  Outfit With(const Entry& entry) const;
};

// A body without its head. The game moves the heads of children and of the old by a few pixels;
// their bodies are bent to meet them.
struct Figure {
  Outfit outfit;
  Age age = Age::Adult;
  Paint poles = {};  // ski poles, when set

  Sprite Render(const Stance& stance) const;
  void Draw(Canvas& canvas, const Stance& stance, const Frame& root) const;
};

// Dark, translucent and centred on the origin.
Sprite GroundShadow(int width, int height);

}  // namespace content::people
