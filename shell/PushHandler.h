#pragma once
// The notification component: keeps one local notification armed, due 8 h 8 min 8 s after the
// latest start of its scene and then every day; records an opened notification in the store
// and in the analytics; and offers the store's review prompt when the review service allows.
//
// Its wake-up clears the game's delivered notifications and cancels the pending ones, and its
// start schedules the one notification anew, so each start replaces what was armed. The two
// opened keys are written straight to the store (not through the game state, which another
// scene may not have) and saved at once; nothing in the game acts on them.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Services.h"

namespace tb {

class PushHandler : public pf::Component {
 public:
  // The delay before the first delivery, in seconds: 8 h 8 min 8 s.
  static constexpr std::int64_t kFirstDeliverySeconds = 8 * 3600 + 8 * 60 + 8;

  // Whether the notification service was initialised when the component was made.
  explicit PushHandler(pf::Engine& engine);
  const bool isInitialized;

  void Awake() override;      // clears delivered and pending notifications; the operations
  void OnEnable() override;   // subscribes the two opened handlers
  void OnDisable() override;  // unsubscribes them
  // Initialises the service unless it was, schedules the notification, and asks for the review
  // prompt when the review service allows it.
  void Start() override;

  // One local notification with the content below, first due kFirstDeliverySeconds from now,
  // then every day.
  void ScheduleLocalNotification();
  // Title and body, in English whatever the language setting says.
  pf::Notification PrepareNotificationContent() const;

  // The debug lines "Action ID: <id>" (when it has one) and "Is app in foreground: True" or
  // "False"; "LocalPushOpenned" (or "RemotePushOpenned") set to 1 in the store, which is saved;
  // then the analytics event of the same name. The remote one then runs RemotePushReward.
  void OnLocalNotificationOpened(const pf::OpenedNotification& opened);
  void OnRemoteNotificationOpened(const pf::OpenedNotification& opened);
  // Read their key and do nothing else.
  void LocalPushReward();
  void RemotePushReward();

  // Asks the service for the pending notifications; the callback writes three debug lines for
  // each, in the order given: its id, title and body.
  void GetPendingLocalNotifications();
  void GetPendingLocalNotificationsCallback(const std::vector<pf::PendingNotification>& pending);

 private:
  void Opened(const pf::OpenedNotification& opened, const char* key);
  pf::Notifications& Service();

  int subscription_ = 0;
  bool subscribed_ = false;
};

}  // namespace tb
