#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Reads what a local service has written: analytics.jsonl, social.jsonl or attribution.jsonl.
namespace tuppence {

inline std::vector<nlohmann::json> Records(const std::filesystem::path& journal, std::string_view type) {
  std::vector<nlohmann::json> records;
  std::ifstream file(journal);
  // A last line without its end is one that a worker thread is still writing.
  for (std::string line; std::getline(file, line) && !file.eof();) {
    auto record = nlohmann::json::parse(line);
    if (record["type"] == type) records.push_back(std::move(record));
  }
  return records;
}

inline std::vector<std::string> EventNames(const std::filesystem::path& journal) {
  std::vector<std::string> names;
  for (const auto& record : Records(journal, "event")) names.push_back(record["name"]);
  return names;
}

// Of each event of that name.
inline std::vector<nlohmann::json> EventParameters(const std::filesystem::path& journal,
                                                   std::string_view name) {
  std::vector<nlohmann::json> parameters;
  for (auto& record : Records(journal, "event")) {
    if (record["name"] == name) parameters.push_back(record["parameters"]);
  }
  return parameters;
}

// Every value that it was given, in order.
inline std::vector<std::string> UserProperty(const std::filesystem::path& journal, std::string_view name) {
  std::vector<std::string> values;
  for (const auto& record : Records(journal, "user_property")) {
    if (record["name"] == name) values.push_back(record["value"]);
  }
  return values;
}

}  // namespace tuppence
