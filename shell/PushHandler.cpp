/*
 * Drives the notification service through the component's life: wake-up clears old notifications,
 * enabling subscribes the opened handlers, and start schedules anew. Both handlers pass through
 * Opened, which stores a key and then logs an event. The subscription flag and number pair each
 * subscribing with one unsubscribing.
 */
#include "shell/PushHandler.h"

#include <string>

#include "platform/Log.h"
#include "platform/Store.h"
#include "shell/AnalyticsController.h"

namespace tb {

namespace {

// Each text is both the store key and the analytics event name, so changing one abandons the value
// already saved under it.
constexpr const char* kLocalOpened = "LocalPushOpenned";
constexpr const char* kRemoteOpened = "RemotePushOpenned";

}  // namespace

// The member is const and keeps this answer even after Start has initialised the service.
PushHandler::PushHandler(pf::Engine& engine)
    : isInitialized(engine.services().notifications().IsInitialized()) {}

pf::Notifications& PushHandler::Service() { return engine().services().notifications(); }

void PushHandler::Awake() {
  // Clearing belongs here, ahead of Start; done after the scheduling, it would cancel the new
  // notification as well.
  Service().ClearDelivered();
  Service().CancelPending();
  struct Op {
    const char* name;
    void (PushHandler::*fn)();
  };
  static constexpr Op kOps[] = {
      {"ScheduleLocalNotification", &PushHandler::ScheduleLocalNotification},
      {"LocalPushReward", &PushHandler::LocalPushReward},
      {"RemotePushReward", &PushHandler::RemotePushReward},
      {"GetPendingLocalNotifications", &PushHandler::GetPendingLocalNotifications},
  };
  for (const Op& op : kOps) {
    auto fn = op.fn;
    Expose(std::string("PushHandler.") + op.name, [this, fn] { (this->*fn)(); });
  }
}

void PushHandler::OnEnable() {
  // A second subscription would overwrite the number of the first, which could then no longer be
  // ended.
  if (subscribed_) return;
  // The handlers hold `this`, so they must be unsubscribed before the component goes.
  subscription_ = Service().Subscribe(
      [this](const pf::OpenedNotification& o) { OnLocalNotificationOpened(o); },
      [this](const pf::OpenedNotification& o) { OnRemoteNotificationOpened(o); });
  subscribed_ = true;
}

void PushHandler::OnDisable() {
  if (!subscribed_) return;
  Service().Unsubscribe(subscription_);
  subscribed_ = false;
}

void PushHandler::Start() {
  // The service is initialised before anything is scheduled with it.
  if (!isInitialized) Service().Initialize();
  ScheduleLocalNotification();
  pf::ReviewPrompt& review = engine().services().review();
  if (review.MayShow()) review.Show();
}

void PushHandler::ScheduleLocalNotification() { Service().Schedule(PrepareNotificationContent()); }

pf::Notification PushHandler::PrepareNotificationContent() const {
  return {.title = "Your hero now stronger! Get back to training",
          .body = "Get your reward, level up your heroes now!",
          .delaySeconds = kFirstDeliverySeconds,
          .repeatDaily = true};
}

void PushHandler::OnLocalNotificationOpened(const pf::OpenedNotification& opened) {
  Opened(opened, kLocalOpened);
}

void PushHandler::OnRemoteNotificationOpened(const pf::OpenedNotification& opened) {
  Opened(opened, kRemoteOpened);
  // Runs after Opened, so the key it reads is already 1.
  RemotePushReward();
}

// The key is saved before the event is logged, so a failing event loses nothing.
void PushHandler::Opened(const pf::OpenedNotification& opened, const char* key) {
  pf::Log& log = engine().log();
  if (!opened.actionId.empty()) log.Write("Action ID: " + opened.actionId);
  log.Write(std::string("Is app in foreground: ") + (opened.inForeground ? "True" : "False"));
  pf::Store& store = engine().store();
  store.SetInt(store.Intern(key), 1);
  store.Save();
  AnalyticsController::LogEvent(engine(), key);
}

void PushHandler::LocalPushReward() {
  pf::Store& store = engine().store();
  store.GetInt(store.Intern(kLocalOpened), 0);
}

void PushHandler::RemotePushReward() {
  pf::Store& store = engine().store();
  store.GetInt(store.Intern(kRemoteOpened), 0);
}

void PushHandler::GetPendingLocalNotifications() {
  // The answer may come later, so the callback using `this` is bound to the component's lifetime.
  Service().GetPending(pf::WhileAlive(*this, [this](std::vector<pf::PendingNotification> pending) {
    GetPendingLocalNotificationsCallback(pending);
  }));
}

void PushHandler::GetPendingLocalNotificationsCallback(
    const std::vector<pf::PendingNotification>& pending) {
  pf::Log& log = engine().log();
  // An empty list writes nothing.
  for (const pf::PendingNotification& request : pending) {
    log.Write("Notification request ID: " + request.id);
    log.Write("Notification title: " + request.content.title);
    log.Write("Notification body: " + request.content.body);
  }
}

}  // namespace tb
