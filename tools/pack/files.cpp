/*
 * Reads, writes and lists whole files for the rest of the packer, turning failed reads and writes
 * into an Error that names the file.
 */
#include "pack/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "pack/error.h"

namespace pack {

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Error(DisplayName(file), "cannot be opened");
  std::string bytes(fs::file_size(file), '\0');
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw Error(DisplayName(file), "cannot be read");
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The draft lies beside its target, so the rename stays within one file system, and the thread's
  // id keeps two writers of one file from sharing a draft.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
  std::ofstream stream(draft, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so the check below also sees a late failure, before
  // the old file is replaced.
  stream.close();
  if (!stream) throw Error(DisplayName(file), "cannot be written");
  fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (entry.is_regular_file() && !name.starts_with('.') && name.ends_with(extension))
      files.push_back(entry);
  }
  // Directory iteration has no fixed order.
  std::ranges::sort(files);
  return files;
}

std::string DisplayName(const fs::path& file) {
  const std::string relative = fs::absolute(file).lexically_relative(fs::current_path());
  return relative.starts_with("..") ? file.string() : relative;
}

}  // namespace pack
