#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace test {

// Serves a folder over HTTP on the loopback address, and can be made to misbehave.
class WebServer {
 public:
  enum class Fault { None, NotFound, Cut, Corrupt };

  // It refuses every connection until it is started.
  explicit WebServer(std::filesystem::path folder);
  ~WebServer();

  // Takes connections but never answers.
  void Listen();
  void Start();
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

  // What happens to requests for bundles, and how many there have been.
  std::atomic<Fault> fault = Fault::None;
  std::atomic<int> bundleRequests = 0;

 private:
  std::string Answer(const std::string& request);

  std::filesystem::path _folder;
  int _socket;
  int _port = 0;
  std::thread _thread;
};

}  // namespace test
