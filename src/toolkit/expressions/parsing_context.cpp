#include "toolkit/expressions/parsing_context.h"

#include <charconv>

#include "toolkit/expressions/parse_exception.h"
#include "toolkit/expressions/text.h"

namespace Orrin::Expressions {
namespace {

struct Pair {
  char open;
  char close;
  char tokenType;
};
constexpr Pair kBrackets{'(', ')', 'B'};
constexpr Pair kBraces{'{', '}', 'C'};

// What lies between the pair that opens at `start`.
std::string_view Inside(std::string_view text, int start, Pair pair) {
  const int end = ParsingContext::FindClosingBracket(text, start, pair.open, pair.close);
  if (end <= start + 1) throw ParseException("Bracket not closed!");
  return text.substr(start + 1, end - start - 1);
}

std::string Token(Pair pair, std::size_t index) {
  return std::string{'$', pair.tokenType} + std::to_string(index) + ';';
}

// Each pair is cut out and replaced on its own, so that the time taken stays in line with the text's length.
void SubstituteAll(std::string& text, Pair pair, const std::function<void(std::string&)>& substitute) {
  std::string done;
  std::string_view rest = text;
  for (auto start = rest.find(pair.open); start != rest.npos; start = rest.find(pair.open)) {
    done += rest.substr(0, start);
    rest.remove_prefix(start);
    std::string piece(rest.substr(0, Inside(rest, 0, pair).size() + 2));
    rest.remove_prefix(piece.size());
    substitute(piece);
    done += piece;
  }
  text = done.append(rest);
}

template <class Stored>
const Stored* LookUp(std::string_view expression, Pair pair, const std::vector<Stored>& store) {
  char type = 0;
  int index = -1;
  const bool found = ParsingContext::ParseToken(expression, type, index);
  return found && type == pair.tokenType && index < std::ssize(store) ? &store[index] : nullptr;
}

}  // namespace

ParsingContext::ParsingContext(bool addMathMethods) {
  if (addMathMethods) AddMathFunctions();
}

void ParsingContext::AddFunction(std::string name, Function function) {
  functions_.insert_or_assign(std::move(name), std::move(function));
}

const Function* ParsingContext::GetFunction(std::string_view name) const {
  const auto found = functions_.find(name);
  return found == functions_.end() ? nullptr : &found->second;
}

std::shared_ptr<ValueProvider> ParsingContext::ParseCommand(Parser& parser, std::string_view command) {
  for (const auto& commandParser : commandParsers) {
    std::shared_ptr<ValueProvider> result;
    if (commandParser->Parse(parser, command, result)) return result;
  }
  return std::make_shared<ValueProvider>();
}

void ParsingContext::Preprocess(Parser& parser, std::string& expression) {
  expression = std::string(Text::Trimmed(expression));
  SubstituteAll(expression, kBraces, [&](std::string& piece) { SubstitudeCommand(parser, piece, 0); });
  SubstituteAll(expression, kBrackets, [&](std::string& piece) { SubstitudeBracket(piece, 0); });
}

void ParsingContext::SubstitudeBracket(std::string& expression, int index) {
  const std::string& inside = bracketHeap_.emplace_back(Inside(expression, index, kBrackets));
  expression.replace(index, inside.size() + 2, Token(kBrackets, bracketHeap_.size() - 1));
}

void ParsingContext::SubstitudeCommand(Parser& parser, std::string& expression, int index) {
  const std::string_view inside = Inside(expression, index, kBraces);
  commands_.push_back(ParseCommand(parser, Text::Trimmed(inside)));
  expression.replace(index, inside.size() + 2, Token(kBraces, commands_.size() - 1));
}

int ParsingContext::FindClosingBracket(std::string_view text, int start, char open, char close) {
  int depth = 0;
  for (int i = start; i >= 0 && i < std::ssize(text); ++i) {
    if (text[i] == open) ++depth;
    if (text[i] == close && --depth == 0) return i;
  }
  return -1;
}

bool ParsingContext::ParseToken(std::string_view expression, char& tokenType, int& index) {
  constexpr std::size_t kEarliestEnd = 3;  // as in "$B0;"
  tokenType = 0;
  index = -1;
  const auto start = expression.find('$');
  const auto end = expression.find(';');
  if (start == expression.npos || end == expression.npos || end < kEarliestEnd) return false;

  const auto digits = Text::Trimmed(end > start + 2 ? expression.substr(start + 2, end - start - 2) : "");
  const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || stop != digits.data() + digits.size() || index < 0)
    throw ParseException("Can't parse bracket substitution token");
  tokenType = expression[start + 1];
  return true;
}

std::optional<std::string> ParsingContext::GetBracket(std::string_view expression) const {
  const std::string* text = LookUp(expression, kBrackets, bracketHeap_);
  return text ? std::optional(*text) : std::nullopt;
}

std::shared_ptr<ValueProvider> ParsingContext::GetCommand(std::string_view expression) const {
  const auto* command = LookUp(expression, kBraces, commands_);
  return command ? *command : nullptr;
}

}  // namespace Orrin::Expressions
