/*
 * Downloads one address with curl on a worker thread while the owner polls for progress. The
 * worker alone writes the body and the error, and the done flag is set after both, so they may be
 * read only once it is true. No lock guards them.
 */
#include "engine/platform/http_request.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kPollMilliseconds = 20;

// Runs the transfer to its end, unless it is stopped.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
  curl_multi_add_handle(multi.get(), transfer);
  int left = 0;
  // A stop request is noticed between polls, so within about 20 ms when the network is quiet.
  while (curl_multi_perform(multi.get(), &left) == CURLM_OK && left > 0 && !stop.stop_requested()) {
    curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  // A transfer that was stopped has no message, so the aborted result stands for it. The result is
  // copied before the handle is removed, because removal invalidates the message.
  const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
  const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
  curl_multi_remove_handle(multi.get(), transfer);
  return result;
}

}  // namespace

HttpRequest::HttpRequest(std::string url, int timeoutSeconds, uint64_t largestBody)
    : _url(std::move(url)), _largestBody(largestBody) {
  // A static initialiser runs once per process, and here before the first worker starts.
  [[maybe_unused]] static const CURLcode kLibraryReady = curl_global_init(CURL_GLOBAL_DEFAULT);
  _thread = std::jthread([this, timeoutSeconds](const std::stop_token& stop) {
    Transfer(stop, timeoutSeconds);
    _done = true;
  });
}

void HttpRequest::Transfer(const std::stop_token& stop, int timeoutSeconds) {
  // Declared before the transfer so that it outlives it, as curl keeps the pointer. It stays empty
  // when curl has no details to give, and the general text for the code is used then.
  char details[CURL_ERROR_SIZE] = "";
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
  set(CURLOPT_URL, _url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMostRedirects);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT, long{timeoutSeconds});
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, long{timeoutSeconds});
  set(CURLOPT_ERRORBUFFER, details);
  set(CURLOPT_WRITEFUNCTION, &HttpRequest::Receive);
  set(CURLOPT_WRITEDATA, this);
  const CURLcode result = Perform(transfer.get(), stop);
  if (result != CURLE_OK) _error = *details ? details : curl_easy_strerror(result);
}

size_t HttpRequest::Receive(char* bytes, size_t, size_t count, void* request) {
  auto& self = *static_cast<HttpRequest*>(request);
  // Returning less than was offered makes curl fail the transfer. With a limit of 10 bytes and 8
  // held, a piece of 3 is refused whole.
  if (self._body.size() + count > self._largestBody) return 0;
  self._received = std::ssize(self._body.append(bytes, count));
  return count;
}

// Moves the body out, so it can be taken only once.
std::string HttpRequest::TakeBody() {
  if (!_error.empty()) throw std::runtime_error(_url + ": " + _error);
  return std::move(_body);
}

}  // namespace engine
