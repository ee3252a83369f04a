/*
 * Puts notifications on the desktop through libnotify and keeps a handle to each shown one under
 * its id, so that it can be closed later. The library is initialised and shut down with the one
 * object that the factory makes.
 */
#include "engine/platform/desktop_notifier.h"

#include <libnotify/notify.h>

namespace engine {
namespace {

class DesktopNotifier : public Notifier {
 public:
  explicit DesktopNotifier(const std::string& applicationName) { notify_init(applicationName.c_str()); }
  // Closes what is still shown while the library is up. Each Withdraw takes its entry out of the
  // map, so the loop ends.
  ~DesktopNotifier() override {
    while (!_shown.empty()) DesktopNotifier::Withdraw(_shown.begin()->first);
    notify_uninit();
  }

  void Show(const NotificationChannel& channel, const Notification& notification) override {
    // Frees the id first, since emplace would drop the new handle if the id were still in the map.
    Withdraw(notification.id);
    Shown shown(notify_notification_new(notification.title.c_str(), notification.text.c_str(), nullptr),
                g_object_unref);
    notify_notification_set_category(shown.get(), ("x-" + channel.id).c_str());
    GError* error = nullptr;
    if (notify_notification_show(shown.get(), &error)) {
      _shown.emplace(notification.id, std::move(shown));
    } else {
      LogWarning(std::string("cannot show a notification: ") + (error ? error->message : "no service"));
      g_clear_error(&error);
    }
  }

  void Withdraw(int id) override {
    // An unknown id extracts an empty node, which skips the close.
    if (const auto shown = _shown.extract(id)) notify_notification_close(shown.mapped().get(), nullptr);
  }

 private:
  using Shown = std::unique_ptr<NotifyNotification, void (*)(void*)>;

  std::map<int, Shown> _shown;
};

}  // namespace

std::unique_ptr<Notifier> MakeDesktopNotifier(const std::string& applicationName) {
  return std::make_unique<DesktopNotifier>(applicationName);
}

}  // namespace engine
