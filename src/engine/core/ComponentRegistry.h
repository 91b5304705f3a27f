#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

/// Component classes by name, so data can create them.
class ComponentRegistry {
 public:
  struct Entry {
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component*)> isA;  // the class or one derived from it
  };

  static ComponentRegistry& Instance();
  void Add(const std::string& name, Entry entry) { entries_[name] = std::move(entry); }
  const Entry* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Entry> entries_;
};

template <class T>
struct ComponentRegistrar {
  explicit ComponentRegistrar(const char* name) {
    ComponentRegistry::Instance().Add(name, {[] { return std::make_unique<T>(); },
                                             [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }});
  }
};

/// Makes a component class creatable from data; put in the class's .cpp file.
#define TB_REGISTER_COMPONENT(Type) static const ::eng::ComponentRegistrar<Type> tbComponentRegistrar##Type(#Type)

}  // namespace eng
