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

  /// A type name data may still use after its fields moved to other components: its successors,
  /// in the order a field is looked for among them.
  void AddRetired(const std::string& name, std::vector<std::string> successors) {
    retired_[name] = std::move(successors);
  }
  /// Null when the name is not a retired type.
  const std::vector<std::string>* Successors(const std::string& name) const;

 private:
  std::map<std::string, Entry> entries_;
  std::map<std::string, std::vector<std::string>> retired_;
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

struct RetiredComponentRegistrar {
  RetiredComponentRegistrar(const char* name, std::vector<std::string> successors) {
    ComponentRegistry::Instance().AddRetired(name, std::move(successors));
  }
};

/// Keeps a retired type name readable: a scene entry of that type makes every successor, each
/// taking the fields it has, and "Name.field=value" reaches the successor with the field.
#define TB_REGISTER_RETIRED_COMPONENT(Name, ...) \
  static const ::eng::RetiredComponentRegistrar tbRetiredComponent##Name(#Name, {__VA_ARGS__})

}  // namespace eng
