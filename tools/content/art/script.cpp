/*
 * Turns indented text into a tree of lines, and a block of that tree into a flat list of
 * statements with its loops and conditions carried out. Parsing leaves the text raw: variables and
 * braces are filled in when a statement's arguments are asked for, from the copy of the variables
 * that the statement carries. Nested blocks are handled by Unroll and UnrollLoop calling each
 * other. A statement only points at its line, so the tree must outlive it.
 */
#include "content/art/script.h"

#include "content/art/arithmetic.h"
#include "content/core/files.h"

namespace content {
namespace {

constexpr size_t INDENT = 2;
constexpr auto NONE = std::string::npos;

std::string FillVariables(std::string text, const Variables& variables, const Where& where) {
  // Works from the last `$` back to the first. A name ends at the first character that is not a
  // lowercase letter, so `$a2` is the variable a followed by a 2.
  for (size_t start = text.rfind('$'); start != NONE; start = text.rfind('$')) {
    const size_t end = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start + 1);
    const std::string name = text.substr(start + 1, end == NONE ? NONE : end - start - 1);
    const auto found = variables.find(name);
    Require(found != variables.end(), where, "${} is not set here", name);
    text.replace(start, name.size() + 1, found->second);
  }
  return text;
}

std::string WorkOut(const std::string& braced, const Where& where) {
  const size_t colon = braced.find(':');
  const int number = Evaluate(braced.substr(0, colon), where);
  if (colon == NONE) return std::to_string(number);

  const std::vector<std::string> choices = SplitOutside(braced.substr(colon + 1), '|');
  const int count = static_cast<int>(choices.size());
  // Choices wrap round in both directions: of three, 4 picks index 1 and -1 picks index 2. Adding
  // count is needed because % keeps the sign of a negative number.
  return choices[(number % count + count) % count];
}

// "0..3" stands for its numbers; any other word for itself.
std::vector<std::string> LoopValues(const std::string& word, const Where& where) {
  const size_t dots = word.find("..");
  if (dots == NONE) return {word};

  std::vector<std::string> values;
  const int last = Evaluate(word.substr(dots + 2), where);
  // Both ends belong to the range: 2..4 gives 2, 3 and 4, while 3..2 gives nothing.
  for (int i = Evaluate(word.substr(0, dots), where); i <= last; ++i) {
    values.push_back(std::to_string(i));
  }
  return values;
}

void Append(std::vector<Statement>& statements, std::vector<Statement> more) {
  std::ranges::move(more, std::back_inserter(statements));
}

std::vector<Statement> UnrollLoop(Statement loop) {
  const std::vector<std::string> words = loop.Arguments(3);
  Require(words[1] == "in", loop.GetWhere(), "a loop reads \"for NAMES in VALUES\"");
  const std::vector<std::string> names = SplitOutside(words[0], ',');

  std::vector<Statement> statements;
  for (size_t word = 2; word < words.size(); ++word) {
    for (const std::string& tuple : LoopValues(words[word], loop.GetWhere())) {
      const std::vector<std::string> values = SplitOutside(tuple, ',');
      Require(values.size() == names.size(), loop.GetWhere(), "\"{}\" does not match \"{}\"", tuple,
              words[0]);
      // Overwrites the names in the loop's own copy of the variables, then unrolls the body with
      // them. `for x,y in 1,2 3,4` runs it with x=1, y=2 and then with x=3, y=4.
      for (size_t i = 0; i < names.size(); ++i) loop.variables[names[i]] = values[i];
      Append(statements, Unroll(loop.line->children, loop.variables));
    }
  }
  return statements;
}

}  // namespace

std::vector<ScriptLine> ParseScript(const std::string& path, std::string_view text) {
  std::vector<ScriptLine> top;
  Where where{path};
  for (std::string line : SplitLines(text)) {
    ++where.line;
    line = line.substr(0, line.find("//"));
    const size_t indent = line.find_first_not_of(' ');
    if (indent == NONE) continue;

    std::vector<ScriptLine>* block = &top;
    // Follows the last line of each level downwards. The path is walked afresh for every line,
    // because push_back may move the lines an older pointer led to.
    for (size_t depth = 0; depth < indent / INDENT; ++depth) {
      Require(!block->empty(), where, "the line is indented too far");
      block = &block->back().children;
    }
    block->push_back({line.substr(indent), where, {}});
  }
  return top;
}

std::string Expand(std::string text, const Variables& variables, const Where& where) {
  text = FillVariables(std::move(text), variables, where);
  // The last opening brace has no other after it, so the next closing brace is its partner. Inner
  // braces therefore go first: {1:a|{2+3}} becomes {1:a|5} and then 5.
  for (size_t open = text.rfind('{'); open != NONE; open = text.rfind('{')) {
    const size_t close = text.find('}', open);
    Require(close != NONE, where, "a brace is not closed");
    text.replace(open, close - open + 1, WorkOut(text.substr(open + 1, close - open - 1), where));
  }
  return text;
}

std::vector<std::string> Statement::Arguments(size_t least) const {
  std::vector<std::string> words = SplitWords(Expand(line->text, variables, line->where));
  words.erase(words.begin());
  Require(words.size() >= least, line->where, "{} needs {} arguments", Keyword(), least);
  return words;
}

std::vector<Statement> Unroll(const std::vector<ScriptLine>& block, Variables variables) {
  std::vector<Statement> statements;
  for (const ScriptLine& line : block) {
    Statement statement{&line, variables};
    const std::string keyword = statement.Keyword();
    if (keyword == "let") {
      const std::vector<std::string> words = statement.Arguments(2);
      // Seen by later lines of this block and the blocks under them. Statements already made keep
      // their own copies, and the caller's variables do not change.
      variables[words[0]] = words[1];
    } else if (keyword == "for") {
      Append(statements, UnrollLoop(std::move(statement)));
    } else if (keyword != "if") {
      statements.push_back(std::move(statement));
    } else if (Evaluate(statement.Arguments(1)[0], line.where) != 0) {
      Append(statements, Unroll(line.children, variables));
    }
  }
  return statements;
}

std::vector<std::string> SplitOutside(std::string_view text, char separator) {
  // Starting with one piece means that empty text gives one empty piece, so `f()` is a call with
  // one empty argument.
  std::vector<std::string> pieces(1);
  int depth = 0;
  for (const char letter : text) {
    depth += (letter == '(') - (letter == ')');
    if (letter == separator && depth == 0) {
      pieces.emplace_back();
    } else {
      pieces.back() += letter;
    }
  }
  return pieces;
}

Call ParseCall(std::string_view text) {
  const size_t open = text.find('(');
  if (open == NONE || !text.ends_with(')')) return {std::string(text), {}};
  return {std::string(text.substr(0, open)),
          SplitOutside(text.substr(open + 1, text.size() - open - 2), ',')};
}

}  // namespace content
