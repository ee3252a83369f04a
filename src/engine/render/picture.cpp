/*
 * Looks up single pixels of a picture and saves it as a PNG.
 */
#include "engine/render/picture.h"

#include <stb/stb_image_write.h>

namespace engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

Color Picture::At(int x, int y) const {
  // Rows are stored from the top, so in a picture 10 high, y 0 reads row 9.
  const uint8_t* pixel = &rgba.at(((height - 1 - y) * width + x) * kChannels);
  return Color::FromBytes(pixel[0], pixel[1], pixel[2]);
}

void Picture::WritePng(const std::filesystem::path& file) const {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!stbi_write_png(file.c_str(), width, height, kChannels, rgba.data(), width * kChannels)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace engine
