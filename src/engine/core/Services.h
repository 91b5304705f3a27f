#pragma once
#include <memory>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace eng {

/// Stops the program with a message naming the service nobody provided (given as a pointer type).
[[noreturn]] void ServiceMissing(const std::type_info& type);

/// The running engine's services and the game's shared pieces, found by their type. The runtime
/// that builds a service provides it here and withdraws it before the service goes, so the base
/// and the services reach each other without knowing the runtime. A game piece is provided for as
/// long as the object that carries it lives. Get() before a service is provided is a programming
/// error, as a call into an engine that does not run: it stops with a message.
template <class T>
class Service {
 public:
  static T& Get() {
    T* service = Find();
    if (service == nullptr) ServiceMissing(typeid(T*));  // a pointer names a type not yet defined here
    return *service;
  }
  /// Null while nothing provides the service.
  static T* Find() { return carried_ && carrierAlive_.expired() ? nullptr : current_; }
  static void Provide(T* service) {
    current_ = service;
    carried_ = false;
  }
  /// Provides a piece until its carrier is removed.
  static void Provide(T* piece, const Object& carrier) {
    current_ = piece;
    carried_ = true;
    carrierAlive_ = carrier.AliveToken();
  }
  /// Withdraws the service when it is still the one provided.
  static void Withdraw(const T* service) {
    if (current_ == service) current_ = nullptr;
  }

 private:
  static inline T* current_ = nullptr;
  static inline bool carried_ = false;
  static inline std::weak_ptr<char> carrierAlive_;
};

}  // namespace eng
