#pragma once

#include <string_view>
#include <vector>

// The evaluator stands on the standard library alone, so it keeps its own few text helpers.
namespace Orrin::Expressions::Text {

using Parts = std::vector<std::string_view>;

inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

std::string_view Trimmed(std::string_view text);
// Every part as it stands, empty ones too.
Parts SplitAt(std::string_view text, std::string_view separator);
// The parts that hold more than blanks.
Parts FilledParts(std::string_view text, std::string_view separator);
Parts FilledParts(Parts parts);
// Split at each `sign` that stands as an operator. One that opens a literal's exponent, as in "2.5e-3",
// belongs to the literal. Every part as it stands.
Parts SplitAtSign(std::string_view text, char sign);

}  // namespace Orrin::Expressions::Text
