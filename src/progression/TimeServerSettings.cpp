/*
 * Turns the configured host and port into a TimeServer whose port is in range. Current returns a
 * copy, so a later change of the settings does not alter a server already handed out.
 */
#include "progression/TimeServerSettings.h"

#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"

TB_REGISTER_COMPONENT(TimeServerSettings);

TimeServer TimeServerSettings::Current() {
  const TimeServerSettings& settings = eng::Service<TimeServerSettings>::Get();
  TimeServer server{settings.host, TimeServer::DEFAULT_PORT};
  // Checked on the int, before the cast: 65536 would wrap to 0 in 16 bits.
  if (settings.port > 0 && settings.port <= std::numeric_limits<std::uint16_t>::max()) {
    server.port = static_cast<std::uint16_t>(settings.port);
  } else {
    eng::LogWarning("The time server port " + std::to_string(settings.port) + " is not a UDP port; using " +
                    std::to_string(TimeServer::DEFAULT_PORT));
  }
  return server;
}

void TimeServerSettings::Reflect(eng::Fields& f) {
  f("host", host);
  f("port", port);
}

void TimeServerSettings::Awake() { eng::ClaimService(*this, true); }

void TimeServerSettings::Start() { SetEnabled(false); }
