#include "engine/render/bitmap.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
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

struct Source {
  std::string_view Bytes;
  std::size_t At = 0;
};

// A short read is an error: a reader that went on past the end would meet the last chunk's header again and again.
void ReadFromSource(png_structp reader, png_bytep data, png_size_t size) {
  Source& source = *static_cast<Source*>(png_get_io_ptr(reader));
  if (size > source.Bytes.size() - source.At) png_error(reader, "the file ends early");
  std::memcpy(data, source.Bytes.data() + source.At, size);
  source.At += size;
}

[[noreturn]] void StopReading(png_structp reader, png_const_charp) { png_longjmp(reader, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Chunks that change nothing of what is drawn here, skipped rather than unpacked: iCCP and the texts are compressed.
constexpr char kSkippedChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt";
constexpr int kSkippedChunkCount = sizeof kSkippedChunks / 5;

// False if libpng gave up, as for Write. The pixels are 8-bit RGBA whatever the file holds, as SDL_image gives them.
bool Read(png_structp reader, png_infop info, std::uint64_t mostPixels, Bitmap& bitmap, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(reader))) return false;
  png_set_keep_unknown_chunks(reader, PNG_HANDLE_CHUNK_NEVER, reinterpret_cast<png_const_bytep>(kSkippedChunks),
                              kSkippedChunkCount);
  png_read_info(reader, info);
  const png_uint_32 width = png_get_image_width(reader, info);
  const png_uint_32 height = png_get_image_height(reader, info);
  if (static_cast<std::uint64_t>(width) * height > mostPixels) return false;
  png_set_strip_16(reader);
  png_set_packing(reader);
  png_set_expand(reader);  // A palette to RGB, grey to 8 bits, a transparent colour to alpha.
  png_set_gray_to_rgb(reader);
  png_set_add_alpha(reader, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(reader);
  png_read_update_info(reader, info);
  if (png_get_rowbytes(reader, info) != width * sizeof(Pixel)) return false;
  bitmap = Bitmap(static_cast<int>(width), static_cast<int>(height));
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = reinterpret_cast<png_bytep>(&bitmap.At(0, static_cast<int>(y)));
  png_read_image(reader, rows.data());
  return true;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes, std::uint64_t mostPixels) {
  Source source{bytes};
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
  png_infop info = reader ? png_create_info_struct(reader) : nullptr;
  Bitmap bitmap;
  std::vector<png_bytep> rows;
  bool isRead = false;
  if (info) {
    png_set_read_fn(reader, &source, ReadFromSource);
    isRead = Read(reader, info, mostPixels, bitmap, rows);
  }
  png_destroy_read_struct(&reader, &info, nullptr);
  return isRead ? bitmap : Bitmap();
}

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
