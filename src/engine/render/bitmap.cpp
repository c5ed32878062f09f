#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace zandrel {

void SavePng(const Bitmap& bitmap, const std::string& path) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                         8 * sizeof(Pixel), bitmap.Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error("Cannot write " + path + ": " + SDL_GetError());
  }
}

}  // namespace zandrel
