#pragma once
#include <string>

#include "engine/core/Component.h"
#include "progression/TimeServer.h"

/// The time server setting of the boot scene. Read on the main thread; a worker gets a copy.
class TimeServerSettings : public eng::Component {
  TB_COMPONENT(TimeServerSettings)

 public:
  std::string host = TimeServer::DEFAULT_HOST;  ///< the NTP server's host name
  int port = TimeServer::DEFAULT_PORT;          ///< its UDP port, 1 to 65535

  /// The configured server. A port outside 1..65535 falls back to the default with a warning.
  static TimeServer Current();

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;

 private:
};
