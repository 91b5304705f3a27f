#pragma once
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace test {

using Json = nlohmann::json;

/// The first object of the dump, at any depth, with that name, or null.
inline const Json* FindObject(const Json& objects, const std::string& name) {
  for (const Json& object : objects) {
    if (object["name"] == name) return &object;
    if (const Json* found = FindObject(object["children"], name)) return found;
  }
  return nullptr;
}

inline const Json* FieldsOf(const Json& object, const std::string& type) {
  for (const Json& component : object["components"])
    if (component["type"] == type) return &component["fields"];
  return nullptr;
}

/// Whether any object of the dump carries a component of that type.
inline bool HasComponent(const Json& objects, const std::string& type) {
  for (const Json& object : objects)
    if (FieldsOf(object, type) || HasComponent(object["children"], type)) return true;
  return false;
}

/// The lines a --dump-every run wrote.
inline std::vector<Json> DumpLines(const std::string& file) {
  std::vector<Json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(Json::parse(line));
  return lines;
}

}  // namespace test
