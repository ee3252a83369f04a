/*
 * Checks that a downloader facing a server that never answers gives up, and starts no further
 * bundles after the first failures.
 */
#include "engine/assets/package_downloader.h"

#include "engine/core/routine.h"
#include "engine/platform/folders.h"
#include "support/engine_test.h"
#include "support/web_server.h"

namespace engine {
namespace {

using SlowDownloads = test::EngineTest;

// Holds only pointers, so the downloader and the result must outlive the routine.
Routine Download(PackageDownloader* downloader, std::optional<bool>* succeeded) {
  *succeeded = co_await downloader->Run();
}

TEST_F(SlowDownloads, GiveUpOnASilentServerWithNoMoreBegunThanAllowed) {
  const TemporaryFolder folder;
  test::WebServer server(folder.Path());
  server.Listen();
  PackageParameters source;
  source.remote = RemoteServices{server.Url(), server.Url()};
  PackageDownloader downloader(std::vector<Bundle>(5, {.hash = "a", .size = 1}), folder.Path(), source,
                               {.atOnce = 2, .tries = 1, .timeoutSeconds = 1});
  int failures = 0;
  downloader.onError = {this, [&](const std::string&, const std::string&) { ++failures; }};

  std::optional<bool> succeeded;
  const RoutineHandle download = StartRoutine(this, Download(&downloader, &succeeded));
  // The timeout runs in real time, so the loop sleeps between frames. It ends after about 20 s at
  // most.
  for (int wait = 0; wait < 2000 && download.IsRunning(); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
  }
  EXPECT_EQ(succeeded, false);
  // Of five bundles, only the two begun together fail.
  EXPECT_EQ(failures, 2);
}

}  // namespace
}  // namespace engine
