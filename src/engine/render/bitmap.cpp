#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace zandrel {
namespace {

size_t AppendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                         8 * sizeof(Pixel), bitmap.Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  std::string bytes;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &bytes;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
    throw std::runtime_error(std::string("Cannot encode a picture: ") + SDL_GetError());
  }
  return bytes;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << EncodePng(bitmap) << std::flush)) throw std::runtime_error("Cannot write " + path);
}

}  // namespace zandrel
