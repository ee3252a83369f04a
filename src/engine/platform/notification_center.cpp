/*
 * Holds scheduled notifications by id and, on each idle call, hands those that have fallen due to
 * the notifier. The player's permission lives in the stored settings and is read afresh for each
 * delivery.
 */
#include "engine/platform/notification_center.h"

#include "engine/core/application.h"
#include "engine/storage/stored_settings.h"

namespace engine {
namespace {

constexpr const char* kPermissionKey = "NotificationPermission";

}  // namespace

void NotificationCenter::Initialize(NotificationChannel channel) {
  _channel = std::move(channel);
  App().idling.AddUnique({this, &NotificationCenter::DeliverDue});
}

NotificationPermission NotificationCenter::Permission() const {
  const std::string stored = Service<StoredSettings>().GetString(kPermissionKey);
  // A stored text that names none of the values counts as not asked yet.
  return ParseEnum<NotificationPermission>(stored).value_or(NotificationPermission::NotAsked);
}

void NotificationCenter::SetPermission(NotificationPermission permission) {
  Service<StoredSettings>().SetString(kPermissionKey, EnumName(permission));
}

void NotificationCenter::Schedule(Notification notification) {
  const int id = notification.id;
  _scheduled[id] = std::move(notification);
}

void NotificationCenter::CancelDelivered(int id) {
  if (notifier) notifier->Withdraw(id);
}

// A due notification leaves the schedule even when there is no notifier or no permission, so it is
// not shown late once permission is given. Show runs inside the erase, so a notifier must not
// change the schedule from there.
void NotificationCenter::DeliverDue() {
  const DateTime now = DateTime::Now();
  std::erase_if(_scheduled, [&](const auto& entry) {
    if (entry.second.fireTime > now) return false;
    if (notifier && Permission() == NotificationPermission::Allowed) notifier->Show(_channel, entry.second);
    return true;
  });
}

}  // namespace engine
