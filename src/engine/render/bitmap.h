// A picture in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

struct Pixel {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  bool operator==(const Pixel&) const = default;
};

// Rows run from the top down. Alpha is straight, except in the atlas's own pages.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {})
      : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height, fill) {}

  Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  int Width = 0;
  int Height = 0;
  std::vector<Pixel> Pixels;
};

// What a PNG may announce in its header, and what it is decoded down to.
struct PngLimits {
  int MostSide = 1 << 20;
  std::uint64_t MostPixels = std::uint64_t{1} << 40;
  // A larger picture is decoded down, keeping its shape, to the largest size of whole pixels within both.
  std::uint64_t MostKeptPixels = std::uint64_t{1} << 40;
  int LongestKeptSide = 1 << 20;
};

std::string EncodePng(const Bitmap& bitmap);
// Whether the bytes start with a PNG's signature.
bool IsPng(std::string_view bytes);
// Any kind of PNG, as straight RGBA. Empty for a file that is damaged anywhere before the end of its pixels, or whose
// header is beyond the limits, which is known before any pixel is read. A picture decoded down is read row by row, so
// that it is never whole in memory: downloaded and cached files come here.
Bitmap DecodePng(std::string_view bytes, const PngLimits& limits);
inline Bitmap DecodePng(std::string_view bytes, std::uint64_t mostPixels) {
  return DecodePng(bytes, {.MostPixels = mostPixels, .MostKeptPixels = mostPixels});
}
// Throws if the file can't be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace zandrel
