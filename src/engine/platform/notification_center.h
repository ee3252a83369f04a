#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/core/runtime.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  int id = 0;
  std::string title;
  std::string text;
  std::string data;
  int badge = 0;
  DateTime fireTime;  // local
};

// Whatever puts notifications before the player.
class Notifier {
 public:
  virtual ~Notifier() = default;

  virtual void Show(const NotificationChannel& channel, const Notification& notification) = 0;
  // Does nothing for one that is not shown.
  virtual void Withdraw(int id) = 0;
};

enum class NotificationPermission { NotAsked, Allowed, Denied };
ENUM_NAMES(NotificationPermission, NotAsked, Allowed, Denied)

// Keeps notifications until their time, and delivers those that fall due while the application is paused, if
// the player has allowed it. They end with the run.
class NotificationCenter : public Object {
 public:
  // Set by a host that can show notifications.
  std::unique_ptr<Notifier> notifier;

  void Initialize(NotificationChannel channel);

  // Remembered from run to run.
  NotificationPermission Permission() const;
  void SetPermission(NotificationPermission permission);

  // Replaces a scheduled one of the same id.
  void Schedule(Notification notification);
  void CancelScheduled(int id) { _scheduled.erase(id); }
  void CancelDelivered(int id);
  const std::map<int, Notification>& Scheduled() const { return _scheduled; }

 private:
  void DeliverDue();

  NotificationChannel _channel;
  std::map<int, Notification> _scheduled;
};

inline NotificationCenter& Notifications() { return Service<NotificationCenter>(); }

}  // namespace engine
