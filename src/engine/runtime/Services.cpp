/*
 * Reports a lookup that found no live piece, then aborts.
 */
#include "engine/runtime/Services.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

void Services::Missing(std::type_index type) {
  int status = 0;
  // The demangler allocates its result with malloc, so free must release it; on failure the raw
  // type name is logged.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  LogError(std::string("no ") + (status == 0 && name ? name.get() : type.name()) +
           " lives: the boot scene makes it, and nothing may run before the boot scene");
  std::abort();
}

}  // namespace eng
