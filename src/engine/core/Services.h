#pragma once

namespace eng {

/// The running engine's services, found by their type. The runtime that builds a service
/// provides it here and withdraws it before the service goes, so the base and the services
/// reach each other without knowing the runtime. Get() before a service is provided is a
/// programming error, as a call into an engine that does not run.
template <class T>
class Service {
 public:
  static T& Get() { return *current_; }
  /// Null while no engine provides the service.
  static T* Find() { return current_; }
  static void Provide(T* service) { current_ = service; }
  /// Withdraws the service when it is still the one provided.
  static void Withdraw(const T* service) {
    if (current_ == service) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
};

}  // namespace eng
