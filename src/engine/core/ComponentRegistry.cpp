/*
 * Looks up component classes and retired type names in one shared registry, giving null for an
 * unknown name.
 */
#include "engine/core/ComponentRegistry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use: registrars are static objects in several .cpp files, whose initialisation
  // order is not fixed.
  static ComponentRegistry registry;
  return registry;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* ComponentRegistry::Successors(const std::string& name) const {
  auto it = retired_.find(name);
  return it == retired_.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace eng
