#include "shell/AnalyticsController.h"

#include <exception>

#include "platform/Log.h"
#include "platform/Services.h"

namespace tb {

namespace {

// Runs one call of the service; a failure is written to the debug log and goes no further.
template <class Call>
void Caught(pf::Engine& engine, Call call) {
  try {
    call(engine.services().analytics());
  } catch (const std::exception& failure) {
    engine.log().Write(failure.what());
  }
}

}  // namespace

void AnalyticsController::Start() {
  pf::Log* log = &engine().log();
  // The answer reaches the main loop through the platform, whatever thread the service
  // answers on; it touches nothing but the debug log.
  engine().services().analytics().CheckDependencies([log](pf::DependencyStatus status) {
    if (status == pf::DependencyStatus::Available) return;
    log->Write(std::string("Could not resolve all Vintrel dependencies: ") +
               pf::DependencyStatusName(status));
  });
  Caught(engine(), [](pf::Analytics& analytics) { analytics.LogLogin(); });
}

void AnalyticsController::LogEvent(pf::Engine& engine, const std::string& name) {
  Caught(engine, [&](pf::Analytics& analytics) { analytics.LogEvent(name); });
}

void AnalyticsController::LogEvent(pf::Engine& engine, const std::string& name,
                                   const std::string& parameter, float value) {
  Caught(engine, [&](pf::Analytics& analytics) {
    analytics.LogEvent(name, parameter, static_cast<double>(value));
  });
}

void AnalyticsController::LogEvent(pf::Engine& engine, const std::string& name,
                                   const std::string& parameter, const std::string& value) {
  Caught(engine, [&](pf::Analytics& analytics) { analytics.LogEvent(name, parameter, value); });
}

void AnalyticsController::FBLogEvent(pf::Engine&, const std::string&, const std::string&, float) {}

}  // namespace tb
