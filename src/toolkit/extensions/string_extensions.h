#pragma once

#include <string>
#include <string_view>

// Numbers are written the same way whatever the machine's locale.
namespace tuppence::StringExtensions {

// "1,234,567"
std::string ToCommaSeparatedText(int value);
// "999", "1.5K", "1.23M", "1B"
std::string ToAbbreviatedString(int num);
// Multiplies the first number in the text, to two decimals at most, keeping a decimal comma if it had one.
// A text whose first number cannot be read comes back as it is.
std::string ScaleFloat(std::string_view text, float factor);

}  // namespace tuppence::StringExtensions
