#pragma once

#include <string>

namespace engine {

// Where a package's files are served.
struct RemoteServices {
  std::string GetRemoteMainURL(const std::string& fileName) const { return mainHost + '/' + fileName; }
  std::string GetRemoteFallbackURL(const std::string& fileName) const {
    return fallbackHost + '/' + fileName;
  }

  std::string mainHost;
  std::string fallbackHost;
};

}  // namespace engine
