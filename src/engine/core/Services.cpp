/*
 * Logs the readable name of a service type that nothing provides, then aborts the program.
 */
#include "engine/core/Services.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace eng {

void ServiceMissing(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string shown = status == 0 && name ? name.get() : type.name();
  // The type arrives as a pointer, so "eng::Content*" is shown as "eng::Content".
  if (shown.ends_with('*')) shown.pop_back();
  LogError("no " + shown + " is provided: the engine and the boot scene make them before anything runs");
  std::abort();
}

}  // namespace eng
