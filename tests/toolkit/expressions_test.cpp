/*
 * Checks the expression parser from text to value: numbers, logic, error messages, limits on
 * hostile nesting, variable contexts and functions or commands added by the host. Most tests are
 * tables of texts run through the fixture's parser, whose context holds a few variables. Parsing
 * yields an expression that reads its variables when evaluated, so tests can set a value after the
 * parse.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "toolkit/expressions/parser.h"

namespace Orrin::Expressions {
namespace {

constexpr const char* kUnexpected = "Unexpected end / expression";

class ExpressionsTest : public testing::Test {
 protected:
  // The four variables cover an int, a double, a function and a bool, so the tables mix the kinds
  // of value.
  ExpressionsTest() {
    ExpressionContext& variables = *parser.expressionContext();
    variables["a"].Set(1);
    variables["b"].Set(2.0);
    variables["c"].Set([] { return 3; });
    variables["yes"].Set(true);
  }

  // The whole message has to match, and the exception has to be a ParseException.
  static auto Fails(const std::string& message) {
    return testing::ThrowsMessage<ParseException>(testing::StrEq(message));
  }

  Parser parser;
};

TEST_F(ExpressionsTest, EvaluatesNumbers) {
  constexpr double kPi = std::numbers::pi;
  // Powers group from the right, so 2^3^2 is 2^9, and a leading minus applies after the power.
  // Division and subtraction group from the left. Unknown names count as 0, which is why inf and
  // NaN add nothing and "unset1e-3" is the variable unset1e minus 3. An unknown function yields
  // its argument, halves round to the even neighbour, and lerp goes past its end: 1 + 2 * 2 is 5.
  const std::pair<const char*, double> cases[] = {
      {"a + b * c", 7},
      {"(a + b) * c", 9},
      {"2^3^2", 512},
      {"8 / 2 / 4", 1},
      {"10 - 3 - 2", 5},
      {"-3 + 5", 2},
      {"2 - -3", 5},
      {"2 - - -3", -1},
      {"--3", 3},
      {"1 --2 - 4", -1},
      {"2 * (-3)", -6},
      {"-2^2", -4},
      {"1.5e2 + .5", 150.5},
      {"2.5e-3 - 1", -0.9975},
      {"unset1e-3", -3},
      {"+", 0},
      {"4, 5", 4},
      {"unset", 0},
      {"inf + Infinity + NaN", 0},
      {"true + 1", 1},
      {"(1 < 2) + yes", 2},
      {"foo(3)", 3},
      {"{unknown} + 1", 1},
      {"180 * d2r", kPi},
      {"pi * r2d", 180},
      {"ln(e)", 1},
      {"max(1, min(7, 5))", 5},
      {"min(4)", 0},
      {"clamp(5, 0, 3)", 3},
      {"clamp(-1, 0, 3)", 0},
      {"clamp(2, 0, 3)", 2},
      {"clamp01(7)", 1},
      {"round(2.5)", 2},
      {"round(3.5)", 4},
      {"round(-2.5)", -2},
      {"atan2(1, 0)", kPi / 2},
      {"lerp(a, c, 2)", 5},
      {"pow(2, 3) + sqrt(abs(-16))", 12},
      {"floor(1.5) * 10 + ceil(1.5)", 12},
      {"sin(pi / 6) + cos(0) + tan(pi / 4)", 2.5},
      {"asin(1) + acos(1) + atan(1)", 0.75 * kPi},
      {"log10(1000) + exp(0)", 4},
      {"floor(rand(5, 6))", 5},
      {"ceil(rand(0.5))", 1},
  };
  for (const auto& [text, value] : cases)
    EXPECT_NEAR(parser.ParseNumber(text).GetNumber(), value, 1e-9) << text;
  // Checked apart from the table, since the distance between two infinities is not a number and
  // EXPECT_NEAR could not accept it.
  EXPECT_TRUE(std::isinf(parser.ParseNumber("1 / 0").GetNumber()));
}

TEST_F(ExpressionsTest, ALiteralBeyondADoublesRangeIsInfinityOrZero) {
  // This is 1e-401, far below the smallest double; even with e10 after it, it stays too small and
  // becomes 0.
  const std::string tiny = "0." + std::string(400, '0') + "1";
  const std::pair<std::string, double> cases[] = {
      {"1e400", INFINITY},
      {"0.0001e99999999999999999999", INFINITY},
      {"1" + std::string(400, '0'), INFINITY},
      {"2 * (1e400)", INFINITY},
      {tiny, 0},
      {tiny + "e10", 0},
      {"-" + tiny, 0},
      {"1e-400", 0},
      {"1e+400", INFINITY},
  };
  // Exact equality works for infinity, and it also accepts a negative zero as 0.
  for (const auto& [text, value] : cases) EXPECT_EQ(parser.ParseNumber(text).GetNumber(), value) << text;
  EXPECT_TRUE(parser.Parse("1e400 > 1e308").GetResult());
}

TEST_F(ExpressionsTest, EvaluatesLogic) {
  // "and" binds tighter than "or", so "yes or yes and false" is true here, while the bracketed
  // form below is false. A bare number can be a condition: "c - 2" is 1 and holds, "1 - 2" is -1
  // and does not.
  for (const char* text :
       {"2^3 > 5", "(2^3) > 5", "yes or yes and false", "true xor true xor true", "a + 1 == b",
        "a != b && b >= 2 && b <= 2", "not unset", "!(a > b) || false", "c - 2", "sqrt(-1) != 0"})
    EXPECT_TRUE(parser.Parse(text).GetResult()) << text;
  // Between conditions ^ is an exclusive or, as "yes ^ yes" shows: read as a power it would be 1
  // and true. The last text is false because NaN does not equal itself.
  for (const char* text : {"(2^3) < 5", "x and y", "(yes or yes) and false", "yes ^ yes", "a > 1", "a < 1",
                           "!yes", "1 - 2", "{unknown}", "sqrt(-1) == sqrt(-1)"})
    EXPECT_FALSE(parser.Parse(text).GetResult()) << text;
}

TEST_F(ExpressionsTest, SaysWhyATextCannotBeParsed) {
  // Brackets are swapped for tokens such as $B0; during the parse, so a stray $ in the text is
  // read as a broken token. Empty brackets get the same message as open ones, a comparison takes
  // exactly two sides, and a minus right after * is refused although "2 * (-3)" is fine.
  const std::pair<const char*, const char*> cases[] = {
      {"(1 + 2", "Bracket not closed!"},
      {"rand()", "Bracket not closed!"},
      {"{open", "Bracket not closed!"},
      {"$Bx;", "Can't parse bracket substitution token"},
      {"abc;$", "Can't parse bracket substitution token"},
      {"a == b == c", "== operator needs an expression on either side"},
      {"a >=", ">= operator needs an expression on either side"},
      {"2 * -3", kUnexpected},
      {"1 2", kUnexpected},
      {"", kUnexpected},
  };
  for (const auto& [text, message] : cases) {
    const auto parse = [this, text = text] { parser.Parse(text); };
    EXPECT_THAT(parse, Fails(message)) << text;
  }
}

TEST_F(ExpressionsTest, RefusesTextThatWouldNeverFinish) {
  const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
  // Each added bracket names the one before it twice through its token. Unfolding the last of the
  // 60 would therefore reach the first 2^60 times, though the text itself stays short.
  std::string doubling = "0 < (1+1)";
  for (int i = 0; i < 60; ++i) doubling += "+($B" + std::to_string(i) + ";+$B" + std::to_string(i) + ";)";

  // The first text is a bracket that contains itself; the next two nest 5000 deep, by brackets and
  // by negation.
  for (const std::string& text :
       {std::string("($B0;)"), nested(5000), std::string(5000, '!') + "x", doubling}) {
    Parser fresh;
    EXPECT_THAT([&] { fresh.Parse(text); }, Fails(kUnexpected)) << text.substr(0, 20);
    // Uses the same parser again after the refusal, so no depth count may be left over from the
    // failed parse; 100 levels must still be allowed.
    EXPECT_EQ(fresh.ParseNumber(nested(100)).GetNumber(), 1) << "the parser is still of use";
  }
}

TEST_F(ExpressionsTest, RandomTextGivesAValueOrAParseException) {
  const char* pieces[] = {
      "(",   ")",     "(",    ")", "{",  "}",   "$",    "$B0;", "$B1;",        "$C0;",     ";",  ",", "+",
      "-",   "*",     "/",    "^", "==", "<",   ">=",   "!",    "not ",        " or ",     "&&", " ", "1",
      "2.5", "1e999", "2e-4", "a", "b",  "max", "rand", "true", "99999999999", "\xC3\xA9", "\t"};
  // A fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(7);
  int parsed = 0;
  for (int i = 0; i < 10000; ++i) {
    std::string text;
    // Takes 0 to 11 pieces, so the empty text occurs too.
    for (auto count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
    Parser fresh;
    try {
      // Odd rounds parse logic and even rounds numbers. An exception of another type is not caught
      // below and fails the test.
      i % 2 ? fresh.Parse(text).GetResult() : fresh.ParseNumber(text).GetNumber();
      ++parsed;
    } catch (const ParseException&) {
    }
  }
  EXPECT_GT(parsed, 1000) << "the texts should reach beyond the first checks";
}

TEST_F(ExpressionsTest, ReadsVariablesOfItsContextWhenEvaluated) {
  const auto context = std::make_shared<ExpressionContext>();
  // The temporary parser is gone after this line, so the expression must live without it.
  const NumberExpression doubled = Parser().ParseNumber("x * 2", context);
  doubled["x"].Set(4);
  EXPECT_EQ(doubled.GetNumber(), 8);
  (*context)["x"].Set([] { return true; });
  // The variable was replaced through the context, not through the expression, and both reach the
  // same one: true counts as 1, so the result is 2.
  EXPECT_EQ(doubled.GetNumber(), 2);
  doubled["x"].Set(false);
  EXPECT_EQ(doubled.GetNumber(), 0);

  // The parse fails while the passed context is in use. "yes" is set in the parser's own context
  // alone, so the next line would be false if the other one had stayed.
  EXPECT_THROW(parser.Parse("z and (", context), ParseException);
  EXPECT_TRUE(parser.Parse("yes").GetResult()) << "the parser has its own context back";
}

TEST_F(ExpressionsTest, OnlyExclusiveOrEvaluatesEveryInput) {
  int calls = 0;
  (*parser.expressionContext())["counted"].Set([&calls] { return ++calls > 0; });
  // Both inputs to "counted" are decided by the left side, so it is not called.
  parser.Parse("(true or counted) and (false and counted)").GetResult();
  EXPECT_EQ(calls, 0);
  // An exclusive or depends on each input, so both calls have to happen.
  parser.Parse("true xor counted xor counted").GetResult();
  EXPECT_EQ(calls, 2);
}

TEST_F(ExpressionsTest, TheHostMayAddFunctionsAndCommands) {
  struct Twice : ICommandParser {
    bool Parse(Parser& parser, std::string_view command, std::shared_ptr<ValueProvider>& result) override {
      if (!command.starts_with("twice ")) return false;
      result = std::make_shared<ValueProvider>();
      // The inner text is parsed once, here, and the closure evaluates it each time the value is
      // read. This calls the parser again from within its own parse, which lets commands nest.
      result->Set([inner = parser.ParseNumber(command.substr(6))] { return 2 * inner.GetNumber(); });
      return true;
    }
  };
  parser.parsingContext()->commandParsers.push_back(std::make_shared<Twice>());
  // Takes the place of the built-in max: three arguments give the third, fewer give -1.
  parser.parsingContext()->AddFunction("max", [](const ParameterList& p) { return p.Exists(2) ? p[2] : -1; });

  // The inner command gives 4, a makes it 5 and the outer one 10. No command parser accepts
  // "other", so it adds 0.
  EXPECT_EQ(parser.ParseNumber("{ twice (a + {twice b}) } + {other}").GetNumber(), 10);
  // 7 from the third argument and -1 from the single one make 6.
  EXPECT_EQ(parser.ParseNumber("max(9, 8, 7) + max(9)").GetNumber(), 6);
}

}  // namespace
}  // namespace Orrin::Expressions
