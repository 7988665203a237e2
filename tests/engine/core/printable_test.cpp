/*
 * Checks how text is made fit to be shown. Printable escapes control bytes, invalid UTF-8 and
 * characters that turn the direction of a line, and ends a text that is too long with a count of
 * what it left out; Quoted adds quotation marks and marks a cut with dots. The rows of one table
 * each become a test of Printable, while Quoted is checked around its own limit.
 */
#include "engine/core/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using namespace std::string_literals;

struct Message {
  const char* name;
  std::string text;
  std::string printed;
};

// GoogleTest finds this overload through the namespace of Message and so names the row in its
// output instead of dumping the bytes of the struct.
void PrintTo(const Message& message, std::ostream* out) {
  *out << message.name;
}

std::string Times(int count, const std::string& text) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// The suffix s in ControlBytes keeps the text after its zero byte, where a plain literal would end
// at "x". The count of bytes left out is of the source, not of what is shown: 200 escape bytes
// show as four bytes each, 128 of them fill 512, and 72 are left.
const Message MESSAGES[] = {
    {"Plain", "--size: expected WIDTHxHEIGHT, not \"10x10\"",
     "--size: expected WIDTHxHEIGHT, not \"10x10\""},
    {"Chinese", "设置文件无法使用：/home/雪/设置.sqlite", "设置文件无法使用：/home/雪/设置.sqlite"},
    {"Empty", "", ""},
    {"ControlBytes", "x\0y\x07z\x7fw\x08"s, "x\\x00y\\x07z\\x7fw\\x08"},
    {"LineBreaksAndTabs", "one\ntwo\r\tthree", "one\\ntwo\\r\\tthree"},
    {"TerminalEscapes", "\x1b]0;title\x07\x1b[2J\x1b[31mred",
     "\\x1b]0;title\\x07\\x1b[2J\\x1b[31mred"},
    {"EscapeOfEightBits", "a\xc2\x9bKb", "a\\u{9b}Kb"},
    {"TurnedLine", "file\u202etxt.exe\u2066", "file\\u{202e}txt.exe\\u{2066}"},
    {"InvalidUtf8", ",\xff\xfe\xc0\x80 is not a number", ",\\xff\\xfe\\xc0\\x80 is not a number"},
    {"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"CutCharacterAtTheEnd", "雪\xe9\x9b", "雪\\xe9\\x9b"},
    {"CutCharacterInTheMiddle", "\xe9\x9bz雪", "\\xe9\\x9bz雪"},
    {"ReplacementCharacterItself", "\xef\xbf\xbd", "\xef\xbf\xbd"},
    {"AsLongAsAllowed", std::string(PRINTABLE_LENGTH, 'a'), std::string(PRINTABLE_LENGTH, 'a')},
    {"VeryLong", std::string(600, 'a'), std::string(512, 'a') + "... (88 more bytes left out)"},
    // 170 characters of three bytes fill 510 bytes; the 171st would not fit whole.
    {"VeryLongChinese", Times(300, "雪"), Times(170, "雪") + "... (390 more bytes left out)"},
    {"VeryLongEscapes", std::string(200, '\x1b'),
     Times(128, "\\x1b") + "... (72 more bytes left out)"},
};

class Printed : public testing::TestWithParam<Message> {};

TEST_P(Printed, KeepsWhatIsPrintableAndEscapesTheRest) {
  EXPECT_EQ(Printable(GetParam().text), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Messages, Printed, testing::ValuesIn(MESSAGES),
                         [](const testing::TestParamInfo<Message>& info) {
                           // GoogleTest accepts just letters, digits and underscores here, and no
                           // name twice.
                           return std::string(info.param.name);
                         });

// A quote holds as much of its text as shows in QUOTE_LENGTH bytes, and no piece of a character or
// of an escape.
TEST(Quoted, IsCutWhereItWouldShowLongerThanAllowed) {
  EXPECT_EQ(Quoted(""), "\"\"");
  EXPECT_EQ(Quoted(std::string(QUOTE_LENGTH, 'a')), "\"" + std::string(QUOTE_LENGTH, 'a') + "\"");
  EXPECT_EQ(Quoted(std::string(QUOTE_LENGTH + 1, 'a')),
            "\"" + std::string(QUOTE_LENGTH, 'a') + "...\"");
  // The character takes three bytes where two are left, so it is dropped whole.
  EXPECT_EQ(Quoted(std::string(QUOTE_LENGTH - 2, 'a') + "雪"),
            "\"" + std::string(QUOTE_LENGTH - 2, 'a') + "...\"");
  // Each shown as "\x1b", four bytes: after "xx", as many whole escapes as fit.
  EXPECT_EQ(Printable(Quoted("xx" + std::string(100, '\x1b'))),
            "\"xx" + Times((QUOTE_LENGTH - 2) / 4, "\\x1b") + "...\"");
}

}  // namespace
}  // namespace engine
