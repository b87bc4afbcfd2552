#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/field.h"

namespace tuppence::mosk {

// The value of an analytics parameter: an integer, a real number or a text, which may be null.
class MoskParam {
 public:
  using Value = services::Field::Value;

  MoskParam(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  MoskParam(std::floating_point auto number) : value_(static_cast<double>(number)) {}
  MoskParam(std::string text) : value_(std::move(text)) {}
  MoskParam(std::string_view text) : value_(std::string(text)) {}
  MoskParam(const char* text) : value_(text ? Value(std::string(text)) : Value(nullptr)) {}

  const Value& value() const { return value_; }
  // Each is null unless the value is of its kind.
  const std::int64_t* longVal() const { return std::get_if<std::int64_t>(&value_); }
  const double* doubleVal() const { return std::get_if<double>(&value_); }
  const std::string* stringVal() const { return std::get_if<std::string>(&value_); }

  bool operator==(const MoskParam&) const = default;

 private:
  Value value_;
};

// An event's parameters by name, in the order they were first set: {{"level", 3}, {"reason", "success"}}.
class MoskParams {
 public:
  using Entry = std::pair<std::string, MoskParam>;

  MoskParams() = default;
  MoskParams(std::initializer_list<Entry> entries);

  void Set(std::string_view name, MoskParam value);
  const MoskParam* Find(std::string_view name) const;
  services::Fields ToFields() const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const MoskParams&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace tuppence::mosk
