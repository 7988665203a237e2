#pragma once

#include <string>
#include <string_view>

#include "content/core/error.h"

namespace content {

// Something that the player reads.
struct Text {
  std::string chinese;
  std::string english;
};

// A text box of the game: its width in characters of the full-width script, and its lines.
struct TextBox {
  std::string_view name;
  double width;
  int lines;
};

constexpr TextBox TALK_BOX{"talk", 184.0 / 12, 4};
constexpr TextBox MESSAGE_BOX{"message", 209.0 / 12, 3};
constexpr TextBox HELP_BOX{"help", 146.0 / 12, 7};

// Both languages are there, with the same placeholders and nothing that a table cannot hold.
void CheckText(const Text& text, const Where& where);

// Judged by typical letter widths, since the compiler has no font.
void CheckFits(const Text& text, const TextBox& box, const Where& where);

bool HasChinese(std::string_view text);

// Whether the two name the same of "<0>" to "<9>".
bool SamePlaceholders(std::string_view first, std::string_view second);

}  // namespace content
