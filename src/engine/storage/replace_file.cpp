/*
 * Writes the bytes to a draft beside the file and renames it over the file only once they are
 * flushed to disk.
 */
#include "engine/storage/replace_file.h"

#include <unistd.h>

#include <cstdio>
#include <memory>

namespace engine {

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::string draft = file.string() + ".part";
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(draft.c_str(), "wb"), std::fclose);
  // Empty contents pass, as zero bytes written equals zero asked; a failed open skips the later
  // calls.
  const bool written = stream && std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size() &&
                       std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (!written) throw std::system_error(errno, std::generic_category(), draft);
  std::filesystem::rename(draft, file);
}

}  // namespace engine
