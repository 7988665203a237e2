#pragma once

#include <map>
#include <string_view>

#include "content/core/error.h"

namespace content {

// Single letters that an expression may use, such as W and H for a picture's size.
using Sizes = std::map<char, int>;

// Whole-number arithmetic without spaces: + - * / %, the comparisons < and > (1 or 0), brackets,
// min(a,b), max(a,b), sin(degrees,radius), cos(degrees,radius) and rand(seed,count).
int Evaluate(std::string_view text, const Where& where, const Sizes& sizes = {});

}  // namespace content
