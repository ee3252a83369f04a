#pragma once

#include <stop_token>

#include "framework/singleton.h"

namespace tarnwick {

// A source of cancellation that is replaced once it has been used, so that new work always gets a live token.
class RenewingStopSource {
 public:
  explicit RenewingStopSource(std::stop_source source = std::stop_source(std::nostopstate))
      : _source(std::move(source)) {}

  std::stop_source Current() {
    if (!_source.stop_possible() || _source.stop_requested()) _source = std::stop_source();
    return _source;
  }

 private:
  std::stop_source _source;
};

// A singleton that can cancel all the work that it has started.
template <class T>
class BaseCancelTokenSingleton : public BaseSingleton<T> {
 public:
  std::stop_source CancelSource() { return _cancelSource.Current(); }
  std::stop_token Token() { return CancelSource().get_token(); }

 private:
  RenewingStopSource _cancelSource;
};

}  // namespace tarnwick
