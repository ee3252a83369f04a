#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace engine {

// One GET over HTTP or HTTPS, on a thread of its own. Destroying it breaks it off.
class HttpRequest {
 public:
  // It fails when nothing has arrived for that long, or more than `largestBody` bytes have.
  HttpRequest(std::string url, int timeoutSeconds, uint64_t largestBody);

  bool IsDone() const { return _done; }
  int64_t BytesReceived() const { return _received; }
  // Once it is done. Throws a std::runtime_error that names the address if it failed.
  std::string TakeBody();

 private:
  void Transfer(const std::stop_token& stop, int timeoutSeconds);
  static size_t Receive(char* bytes, size_t, size_t count, void* request);

  std::string _url;
  uint64_t _largestBody;
  std::string _body;
  std::string _error;
  std::atomic<int64_t> _received = 0;
  std::atomic<bool> _done = false;
  std::jthread _thread;  // last, so that it ends before what it writes to
};

}  // namespace engine
