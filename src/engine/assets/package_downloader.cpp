/*
 * Downloads a list of bundles, several at a time, by polling the running requests once a frame.
 * Run starts transfers through Try and hands each to Settle, which stores a finished file, tries
 * again or gives up. Giving up sets _failed: nothing new is begun, but Run still waits for the
 * transfers under way before it returns false.
 */
#include "engine/assets/package_downloader.h"

#include <list>

#include "engine/core/routine.h"
#include "engine/platform/http_request.h"
#include "engine/storage/replace_file.h"

namespace engine {

struct PackageDownloader::Transfer {
  const Bundle* bundle = nullptr;
  int tries = 0;
  std::optional<HttpRequest> request;
};

PackageDownloader::PackageDownloader(std::vector<Bundle> bundles, std::filesystem::path folder,
                                     PackageParameters source, DownloadLimits limits)
    : _bundles(std::move(bundles)), _folder(std::move(folder)), _source(std::move(source)), _limits(limits) {
  _progress.totalCount = static_cast<int>(_bundles.size());
  for (const Bundle& bundle : _bundles) _progress.totalBytes += static_cast<int64_t>(bundle.size);
}

Task<bool> PackageDownloader::Run() {
  // A list, because its elements stay where they are while others come and go.
  std::list<Transfer> running;
  auto next = _bundles.begin();
  DownloadProgress reported;
  do {
    while (!_failed && next != _bundles.end() && std::ssize(running) < _limits.atOnce) {
      running.emplace_back().bundle = &*next++;
      Try(running.back());
    }
    co_await NextFrame();
    running.remove_if([this](Transfer& transfer) { return Settle(transfer); });
    // Bytes still under way are added to a copy, so a finished bundle is not counted twice and
    // those of a failed try drop out again.
    DownloadProgress now = _progress;
    for (const Transfer& transfer : running) {
      if (transfer.request) now.doneBytes += transfer.request->BytesReceived();
    }
    if (std::exchange(reported, now) != now) onProgress(now);
  } while (!running.empty() || (!_failed && next != _bundles.end()));
  co_return !_failed;
}

// The two hosts take turns.
void PackageDownloader::Try(Transfer& transfer) const {
  if (!_source.remote) throw PackageError("there is no server to download from");
  const std::string fileName = transfer.bundle->FileName();
  const RemoteServices& remote = *_source.remote;
  // Tries 0 and 2 go to the main host, try 1 to the fallback. The count goes up here, so it tells
  // how many tries were begun.
  const std::string url =
      transfer.tries++ % 2 == 0 ? remote.GetRemoteMainURL(fileName) : remote.GetRemoteFallbackURL(fileName);
  transfer.request.emplace(url, _limits.timeoutSeconds,
                           transfer.bundle->size + _source.decryption->GetFileOffset());
}

// Whether the transfer is over, one way or the other.
bool PackageDownloader::Settle(Transfer& transfer) {
  if (!transfer.request || !transfer.request->IsDone()) return false;
  try {
    Store(*transfer.bundle, transfer.request->TakeBody());
    ++_progress.doneCount;
    _progress.doneBytes += static_cast<int64_t>(transfer.bundle->size);
  } catch (const std::runtime_error& error) {
    if (transfer.tries < _limits.tries) {
      Try(transfer);
      return false;
    }
    // Nothing clears this again, so another attempt needs a new downloader.
    _failed = true;
    onError(transfer.bundle->FileName(), error.what());
  }
  return true;
}

void PackageDownloader::Store(const Bundle& bundle, const std::string& bytes) const {
  // A body shorter than the offset gives an empty string here. Without the min, substr would throw
  // an out_of_range, which is no runtime_error and would escape the retry in Settle.
  std::string plain = bytes.substr(std::min(_source.decryption->GetFileOffset(), bytes.size()));
  _source.decryption->Decrypt(plain);
  if (plain.size() != bundle.size || ContentHash(plain) != bundle.hash) {
    throw PackageError(bundle.FileName() + " arrived damaged");
  }
  // The hash is that of the plain bundle, but the file is kept as it arrived, since Package skips
  // the offset and decrypts when it reads.
  ReplaceFile(_folder / bundle.FileName(), bytes);
}

}  // namespace engine
