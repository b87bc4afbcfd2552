#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tuppence::fuzz {

// One kind of text from outside, and the code that must put up with any such text.
class Target {
 public:
  virtual ~Target() = default;
  // Sound texts to start from.
  virtual std::vector<std::string> seeds() const = 0;
  // Throws at a finding.
  virtual void Run(const std::string& input) = 0;
};

// "level", "draft", "remote", "prefs", "shop" or "expression". Only one can live at a time.
std::unique_ptr<Target> MakeTarget(std::string_view name);

}  // namespace tuppence::fuzz
