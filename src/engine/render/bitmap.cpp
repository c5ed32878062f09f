#include "engine/render/bitmap.h"

#include <png.h>

#include <algorithm>
#include <cmath>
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

// Once the last row is read, libpng unpacks whatever compressed data is left to find the end of its stream: a few
// bytes in any file that an encoder wrote, but a file of a few megabytes that holds gigabytes more would keep it busy
// for a minute. No more than this is read past the pixels.
constexpr std::size_t kMostBytesAfterPixels = 16 << 10;

struct Source {
  std::string_view Bytes;
  std::size_t At = 0;
  png_uint_32 Height = 0;  // Once the header is read.
  std::size_t AfterPixels = 0;
};

// Past the last row of a plain picture, or the last pass of an interlaced one.
bool ArePixelsRead(png_structp reader, const Source& source) {
  return source.Height != 0 &&
         (png_get_current_pass_number(reader) >= 7 || png_get_current_row_number(reader) >= source.Height);
}

// A short read is an error: a reader that went on past the end would meet the last chunk's header again and again.
void ReadFromSource(png_structp reader, png_bytep data, png_size_t size) {
  Source& source = *static_cast<Source*>(png_get_io_ptr(reader));
  if (size > source.Bytes.size() - source.At) png_error(reader, "the file ends early");
  if (ArePixelsRead(reader, source) && (source.AfterPixels += size) > kMostBytesAfterPixels) {
    png_error(reader, "the pixels' data goes on far past them");
  }
  std::memcpy(data, source.Bytes.data() + source.At, size);
  source.At += size;
}

[[noreturn]] void StopReading(png_structp reader, png_const_charp) { png_longjmp(reader, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Chunks that change nothing of what is drawn here, skipped rather than unpacked: iCCP and the texts are compressed.
constexpr char kSkippedChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt";
constexpr int kSkippedChunkCount = sizeof kSkippedChunks / 5;

// A pixel of a picture decoded down: the sums of the file's pixels that fall in it, colours weighted by alpha.
struct Sum {
  std::uint32_t Red = 0;
  std::uint32_t Green = 0;
  std::uint32_t Blue = 0;
  std::uint32_t Alpha = 0;
  std::uint32_t Count = 0;
};

// What a decoding holds, outside the frames that libpng may jump over.
struct Decoding {
  Bitmap Kept;
  std::vector<Pixel> Row;
  std::vector<Sum> Sums;  // Only for a picture decoded down.
};

// The picture's own size, or the largest of its shape within the limits. A pixel kept then sums at most
// (1 + 4096 / 1536)² or so of the file's, far from what 32 bits hold.
std::pair<int, int> KeptSize(png_uint_32 width, png_uint_32 height, const PngLimits& limits) {
  const double pixels = static_cast<double>(width) * height;
  double scale = std::min(1.0, static_cast<double>(limits.LongestKeptSide) / std::max(width, height));
  if (pixels > static_cast<double>(limits.MostKeptPixels)) {
    scale = std::min(scale, std::sqrt(static_cast<double>(limits.MostKeptPixels) / pixels));
  }
  if (scale >= 1) return {static_cast<int>(width), static_cast<int>(height)};
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

Pixel AverageOf(const Sum& sum) {
  if (sum.Alpha == 0) return {};
  const auto share = [&sum](std::uint32_t part) { return static_cast<std::uint8_t>(part / sum.Alpha); };
  return {share(sum.Red), share(sum.Green), share(sum.Blue), static_cast<std::uint8_t>(sum.Alpha / sum.Count)};
}

// False if libpng gave up, as for Write. The pixels are 8-bit RGBA whatever the file holds, as SDL_image gives them.
// An interlaced file's passes are read as they come, each pixel put where it belongs.
bool Read(png_structp reader, png_infop info, const PngLimits& limits, Decoding& decoding) {
  if (setjmp(png_jmpbuf(reader))) return false;
  png_set_keep_unknown_chunks(reader, PNG_HANDLE_CHUNK_NEVER, reinterpret_cast<png_const_bytep>(kSkippedChunks),
                              kSkippedChunkCount);
  const auto mostSide = static_cast<png_uint_32>(std::clamp(limits.MostSide, 1, 0x7fffffff));
  png_set_user_limits(reader, mostSide, mostSide);
  png_read_info(reader, info);
  const png_uint_32 width = png_get_image_width(reader, info);
  const png_uint_32 height = png_get_image_height(reader, info);
  if (width > mostSide || height > mostSide || static_cast<std::uint64_t>(width) * height > limits.MostPixels) {
    return false;
  }
  static_cast<Source*>(png_get_io_ptr(reader))->Height = height;
  png_set_strip_16(reader);
  png_set_packing(reader);
  png_set_expand(reader);  // A palette to RGB, grey to 8 bits, a transparent colour to alpha.
  png_set_gray_to_rgb(reader);
  png_set_add_alpha(reader, 0xff, PNG_FILLER_AFTER);
  png_read_update_info(reader, info);
  if (png_get_rowbytes(reader, info) != width * sizeof(Pixel)) return false;
  const auto [keptWidth, keptHeight] = KeptSize(width, height, limits);
  const bool isShrunk = keptWidth != static_cast<int>(width) || keptHeight != static_cast<int>(height);
  decoding.Kept = Bitmap(keptWidth, keptHeight);
  decoding.Row.resize(width);
  decoding.Sums.resize(isShrunk ? decoding.Kept.Pixels.size() : 0);
  const bool isInterlaced = png_get_interlace_type(reader, info) == PNG_INTERLACE_ADAM7;
  for (int pass = 0; pass < (isInterlaced ? 7 : 1); ++pass) {
    const png_uint_32 columns = isInterlaced ? PNG_PASS_COLS(width, pass) : width;
    const png_uint_32 rows = isInterlaced ? PNG_PASS_ROWS(height, pass) : height;
    if (columns == 0 || rows == 0) continue;  // libpng skips an empty pass too.
    for (png_uint_32 row = 0; row < rows; ++row) {
      png_read_row(reader, reinterpret_cast<png_bytep>(decoding.Row.data()), nullptr);
      const png_uint_32 y = isInterlaced ? PNG_ROW_FROM_PASS_ROW(row, pass) : row;
      for (png_uint_32 column = 0; column < columns; ++column) {
        const png_uint_32 x = isInterlaced ? PNG_COL_FROM_PASS_COL(column, pass) : column;
        const Pixel pixel = decoding.Row[column];
        if (!isShrunk) {
          decoding.Kept.At(static_cast<int>(x), static_cast<int>(y)) = pixel;
          continue;
        }
        Sum& sum = decoding.Sums[static_cast<std::size_t>(std::uint64_t{y} * keptHeight / height) * keptWidth +
                                 static_cast<std::size_t>(std::uint64_t{x} * keptWidth / width)];
        sum.Red += pixel.R * pixel.A;
        sum.Green += pixel.G * pixel.A;
        sum.Blue += pixel.B * pixel.A;
        sum.Alpha += pixel.A;
        ++sum.Count;
      }
    }
  }
  for (std::size_t i = 0; i < decoding.Sums.size(); ++i) decoding.Kept.Pixels[i] = AverageOf(decoding.Sums[i]);
  return true;
}

}  // namespace

bool IsPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

Bitmap DecodePng(std::string_view bytes, const PngLimits& limits) {
  if (!IsPng(bytes)) return {};
  Source source{bytes};
  png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, StopReading, IgnoreWarning);
  png_infop info = reader ? png_create_info_struct(reader) : nullptr;
  Decoding decoding;
  bool isRead = false;
  if (info) {
    png_set_read_fn(reader, &source, ReadFromSource);
    isRead = Read(reader, info, limits, decoding);
  }
  png_destroy_read_struct(&reader, &info, nullptr);
  return isRead ? std::move(decoding.Kept) : Bitmap();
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
