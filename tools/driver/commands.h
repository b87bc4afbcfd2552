#pragma once

#include <string>
#include <string_view>

#include "driver/driver.h"

namespace tuppence {

// Carries out one line and answers with one line of JSON: {"ok":true,...} or {"ok":false,"error":"..."}.
std::string Execute(Driver& driver, std::string_view line);

// One line for each command.
std::string DescribeCommands();

}  // namespace tuppence
