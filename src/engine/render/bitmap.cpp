#include "engine/render/bitmap.h"

#include <png.h>

#include <csetjmp>
#include <fstream>
#include <stdexcept>

namespace zandrel {
namespace {

void AppendToString(png_structp writer, png_bytep data, png_size_t size) {
  static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
}

void Flush(png_structp) {}

// False if libpng gave up; it then jumps back here past every frame of its own.
bool Write(png_structp writer, png_infop info, const Bitmap& bitmap) {
  if (setjmp(png_jmpbuf(writer))) return false;
  png_set_IHDR(writer, info, static_cast<png_uint_32>(bitmap.Width), static_cast<png_uint_32>(bitmap.Height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Pictures of the screen, written as quickly as zlib can: a fifth of the default's time, for a third more bytes.
  png_set_compression_level(writer, 2);
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(writer, info);
  for (int y = 0; y < bitmap.Height; ++y) {
    png_write_row(writer,
                  reinterpret_cast<png_const_bytep>(&bitmap.Pixels[static_cast<std::size_t>(y) * bitmap.Width]));
  }
  png_write_end(writer, info);
  return true;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap) {
  static_assert(sizeof(Pixel) == 4, "a pixel is its four bytes, in the order R, G, B, A");
  std::string bytes;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer ? png_create_info_struct(writer) : nullptr;
  bool isWritten = false;
  if (info) {
    png_set_write_fn(writer, &bytes, AppendToString, Flush);
    isWritten = bitmap.Width > 0 && bitmap.Height > 0 && Write(writer, info, bitmap);
  }
  png_destroy_write_struct(&writer, &info);
  if (!isWritten) {
    throw std::runtime_error("Cannot encode a picture of " + std::to_string(bitmap.Width) + "x" +
                             std::to_string(bitmap.Height) + " pixels");
  }
  return bytes;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << EncodePng(bitmap) << std::flush)) throw std::runtime_error("Cannot write " + path);
}

}  // namespace zandrel
