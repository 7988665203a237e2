#pragma once

#include <string>
#include <string_view>

namespace engine {

// The longest text that Printable() gives, but for the note of what it left out. Enough for the
// game's own words with two long paths in them; more than that is most likely the bytes of a file.
constexpr size_t PRINTABLE_LENGTH = 512;

// A text that may hold words from outside the game (a damaged file, a setting, a reply), made safe
// for a terminal: well-formed printable UTF-8 stays as it is; control characters, the marks that
// turn the direction of a line, and bytes that are not UTF-8 become escapes such as "\x1b" or
// "\u{202e}"; and a text longer than PRINTABLE_LENGTH is cut, with a note of how many of its bytes
// were left out.
std::string Printable(std::string_view text);

// The most of a text from outside that a message quotes, as Printable() shows it.
constexpr size_t QUOTE_LENGTH = 40;

// A text from outside (a field of a file, a setting) as a message quotes it: in double quotes, and
// no longer than QUOTE_LENGTH bytes as Printable() shows it, cut at a whole character or escape and
// ended with "..." where it was cut. The bytes are its own: the message is made printable when it
// is shown. So a reason names a field of a damaged file by its start, not by a whole file's noise.
std::string Quoted(std::string_view text);

}  // namespace engine
