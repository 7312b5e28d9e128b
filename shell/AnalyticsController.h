#pragma once
// The analytics component: starts the analytics service when its scene starts, and logs named
// events through static operations, without an instance. The game logs three events in all:
// the service's standard login event at each start of the scene, and "LocalPushOpenned" and
// "RemotePushOpenned" when a notification is opened (shell/PushHandler.h).
//
// The static operations take the engine, through which the service is reached. None of them
// lets a failure of the service reach its caller: the failure's text goes to the debug log.
#include <string>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace tb {

class AnalyticsController : public pf::Component {
 public:
  // Starts the service's dependency check, whose answer other than available writes
  // "Could not resolve all Vintrel dependencies: <status>" to the debug log, and logs the
  // standard login event at once, without waiting for the check.
  void Start() override;

  static void LogEvent(pf::Engine& engine, const std::string& name);
  // One numeric parameter, widened to double precision for the service.
  static void LogEvent(pf::Engine& engine, const std::string& name, const std::string& parameter,
                       float value);
  static void LogEvent(pf::Engine& engine, const std::string& name, const std::string& parameter,
                       const std::string& value);
  // Does nothing.
  static void FBLogEvent(pf::Engine& engine, const std::string& name,
                         const std::string& parameter, float value);
};

}  // namespace tb
