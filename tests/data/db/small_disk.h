#pragma once

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// A disk of a few megabytes over a folder, for as long as this lives. Mounting one takes a system that lets
// the tests do so, such as the root user's; where it cannot, the test skips with Reason.
class SmallDisk {
 public:
  SmallDisk(std::filesystem::path folder, const std::string& size) : _folder(std::move(folder)) {
    if (mount("tmpfs", _folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0) {
      _isMounted = true;
    } else {
      _reason = "no small disk can be mounted here: " + std::string(std::strerror(errno));
    }
  }
  ~SmallDisk() {
    if (_isMounted) umount2(_folder.c_str(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool IsMounted() const { return _isMounted; }
  const std::string& Reason() const { return _reason; }

  // Takes all the space that is left.
  void Fill() {
    std::ofstream filler(Filler(), std::ios::binary);
    const std::string page(4096, 'x');
    while (filler.write(page.data(), std::ssize(page)) && filler.flush()) {
    }
  }
  void Free() { std::filesystem::remove(Filler()); }
  // Gives back that much of what Fill took.
  void Free(uintmax_t bytes) {
    const uintmax_t taken = std::filesystem::file_size(Filler());
    std::filesystem::resize_file(Filler(), taken - std::min(taken, bytes));
  }

 private:
  std::filesystem::path Filler() const { return _folder / "filler"; }

  std::filesystem::path _folder;
  bool _isMounted = false;
  std::string _reason;
};

}  // namespace test
