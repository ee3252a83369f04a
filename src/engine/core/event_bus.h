#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/runtime.h"

namespace engine {

// Delivers a message to the listeners of its exact class before it returns, newest listener first. Listeners
// may send, listen and leave meanwhile, by the rules of a CallbackList. A message that nobody hears is
// dropped.
class EventBus {
 public:
  template <class M>
  static void Send(const M& message) {
    if (const auto* channel = FindService<Channel<M>>()) channel->listeners.CallNewestFirst(message);
  }

 private:
  friend class EventGroup;

  template <class M>
  struct Channel {
    CallbackList<const M&> listeners;
  };
};

// Gives a message its sender. List the types of its fields after its own name:
//   struct PassLevel : Message<PassLevel, int, int> { int Level; int Node; };
template <class Self, class... Fields>
struct Message {
  static void SendEventMessage(Fields... fields) { EventBus::Send(Self{{}, std::move(fields)...}); }
};

// The registrations of one listening object, which end together: when it says so, or with the group.
class EventGroup {
 public:
  // Registers a method or lambda for one or more classes of message. It takes the message or nothing:
  //   _events.Listen<CurrencyChanged, PassLevel>(this, &ShopView::Refresh);
  // A method that is already registered for a class is refused with a warning.
  template <class... Messages, class Owner, class Handler>
  void Listen(Owner* owner, Handler handler) {
    static_assert(sizeof...(Messages) > 0, "name the classes of message to listen to");
    (ListenTo<Messages>(owner, handler), ...);
  }

  void RemoveAllListeners() { _registrations.clear(); }

 private:
  struct Registration {
    virtual ~Registration() = default;
  };

  template <class M, class Handler>
  struct RegistrationOf final : Registration {
    explicit RegistrationOf(Handler handler) : handler(handler), listener(ListenerFor<M>(handler)) {
      Service<EventBus::Channel<M>>().listeners.Add(listener);
    }
    ~RegistrationOf() override {
      if (auto* channel = FindService<EventBus::Channel<M>>()) channel->listeners.Remove(listener);
    }

    Handler handler;
    Callback<void(const M&)> listener;
  };

  template <class M>
  static Callback<void(const M&)> ListenerFor(const Callback<void(const M&)>& handler) {
    return handler;
  }
  template <class M>
  static Callback<void(const M&)> ListenerFor(const Action& handler) {
    return {handler.Owner(), [handler](const M&) { handler(); }};
  }

  template <class M, class Owner, class Handler>
  void ListenTo(Owner* owner, Handler handler) {
    if constexpr (std::invocable<Handler, const M&> || std::invocable<Handler, Owner*, const M&>) {
      Register<M>(Callback<void(const M&)>(owner, handler));
    } else {
      Register<M>(Action(owner, handler));
    }
  }

  template <class M, class Handler>
  void Register(const Handler& handler) {
    for (const auto& registration : _registrations) {
      const auto* alike = dynamic_cast<const RegistrationOf<M, Handler>*>(registration.get());
      if (alike && alike->handler == handler) return WarnOfRepeat(typeid(M));
    }
    _registrations.push_back(std::make_unique<RegistrationOf<M, Handler>>(handler));
  }

  static void WarnOfRepeat(const std::type_info& message);

  std::vector<std::unique_ptr<Registration>> _registrations;
};

}  // namespace engine
