// Pictures from a server or a player's folder: damaged or hostile ones are refused in bounded time, and every other
// one reads as SDL_image reads it.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "engine/app/app.h"
#include "engine/base/paths.h"
#include "engine/render/bitmap.h"
#include "engine/sprites/picture.h"
#include "engine/sprites/sprite.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string Fixture(const std::string& name) { return ReadFile(ContentFolder() + "/../test-pictures/" + name); }

// 0 if the bytes are refused, 1 if they are drawn at `pixels` a side.
int RefusedOrDrawn(const std::string& bytes, float pixels) {
  const App app;
  const Sprite sprite = Sprite::FromBytes(bytes);
  if (sprite) sprite.GetPicture()->RegionFor({pixels, pixels}, Picture::Look::Plain);
  return sprite ? 1 : 0;
}

// In a process of its own, so that a crash, or a hang past `seconds`, fails the test rather than ending or stalling
// the program.
#define EXPECT_ENDS_IN(seconds, expression, code) \
  EXPECT_EXIT(                                    \
      {                                           \
        alarm(seconds);                           \
        std::_Exit(expression);                   \
      },                                          \
      testing::ExitedWithCode(code), "")

class UntrustedPictureTest : public testing::Test {
 protected:
  UntrustedPictureTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

// A header chunk, then the header of a gamma chunk that the file ends in; and a radial gradient over a path that
// reaches 1e26.
TEST_F(UntrustedPictureTest, APngCutInAChunkAndAFarCoordinateAreRefusedInTime) {
  EXPECT_EQ(Fixture("cut-chunk.png").size(), 41u);
  EXPECT_ENDS_IN(10, RefusedOrDrawn(Fixture("cut-chunk.png"), 64), 0);
  EXPECT_ENDS_IN(10, RefusedOrDrawn(Fixture("radial-far.svg"), 64), 0);
}

Bitmap ReadBySdlImage(const std::string& bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* read = IMG_Load_RW(source, 1);
  if (!read) return {};
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  Bitmap bitmap(pixels->w, pixels->h);
  for (int y = 0; y < pixels->h; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch,
                static_cast<std::size_t>(pixels->w) * sizeof(Pixel));
  }
  SDL_FreeSurface(pixels);
  return bitmap;
}

// Palettes with and without clear entries, grey of 1 to 16 bits, a transparent colour, 16-bit channels, interlacing,
// and chunks of gamma, text and colour profile that change nothing here.
TEST(PngDecodingTest, EveryKindReadsAsSdlImageReadsIt) {
  int kinds = 0;
  for (const auto& entry : fs::directory_iterator(ContentFolder() + "/../test-pictures")) {
    const std::string name = entry.path().filename();
    if (entry.path().extension() != ".png" || name == "cut-chunk.png" || name == "grey-key.png") continue;
    const std::string bytes = ReadFile(entry.path());
    const Bitmap expected = ReadBySdlImage(bytes);
    const Bitmap read = DecodePng(bytes, 1 << 20);
    ASSERT_GT(expected.Width, 0) << entry.path();
    EXPECT_EQ(read.Width, expected.Width) << entry.path();
    EXPECT_EQ(read.Height, expected.Height) << entry.path();
    EXPECT_TRUE(read.Pixels == expected.Pixels) << entry.path();
    ++kinds;
  }
  EXPECT_GE(kinds, 10);
}

// SDL_image gives this one colours of its own.
TEST(PngDecodingTest, GreyWithATransparentShadeIsGreyAndClearThere) {
  const Bitmap read = DecodePng(Fixture("grey-key.png"), 1 << 20);
  ASSERT_EQ(read.Width, 6);
  EXPECT_EQ(read.At(0, 0), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(read.At(1, 0), (Pixel{40, 40, 40, 0}));
  EXPECT_EQ(read.At(2, 1), (Pixel{100, 100, 100, 255}));
}

TEST(PngDecodingTest, AFileDamagedBeforeItsPixelsEndIsRefused) {
  const std::string whole = Fixture("rgb-key-notes.png");
  const std::size_t pixelsEnd = whole.rfind("IEND") - 4;
  ASSERT_EQ(DecodePng(whole, 1 << 20).Width, 5);
  for (std::size_t length = 0; length < pixelsEnd; ++length) {
    EXPECT_EQ(DecodePng(whole.substr(0, length), 1 << 20).Width, 0) << "cut at " << length;
  }
  std::string damaged = whole;
  damaged[pixelsEnd - 6] ^= 1;  // In the compressed pixels, which their chunk's checksum covers.
  EXPECT_EQ(DecodePng(damaged, 1 << 20).Width, 0);
  EXPECT_EQ(DecodePng(whole, 14).Width, 0) << "more pixels than allowed";
}

std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(i));
  return value;
}

// From outside, only a PNG is taken: a drawing, a JPEG, a GIF, a BMP or nothing at all is refused whatever its name.
TEST(PngDecodingTest, FromOutsideOnlyAPngIsTaken) {
  using namespace std::string_literals;
  const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect/></svg>)";
  ASSERT_TRUE(Sprite::FromBytes(drawing));
  for (const std::string& bytes : {drawing, "\xff\xd8\xff\xe0\0\x10JFIF\0"s, "GIF89a\4\0\4\0"s, "BM\0\0"s, ""s}) {
    EXPECT_FALSE(Sprite::FromOutside(bytes)) << bytes;
  }
  EXPECT_EQ(Sprite::FromOutside(Fixture("rgba.png")).Size(), Sprite::FromBytes(Fixture("rgba.png")).Size());
}

// Its header's size is checked before any pixel is read: a file that is complete and valid but a pixel too large on
// either side, which would unpack to little, is refused; one at the bound is taken.
TEST(PngDecodingTest, FromOutsideAHeaderOverTheCapIsRefused) {
  constexpr int kSide = Picture::kMostOutsideSide;
  for (const auto& [width, height, isTaken] :
       {std::tuple{kSide + 1, 1, false}, {1, kSide + 1, false}, {kSide, 1, true}}) {
    const std::string bytes = EncodePng(Bitmap(width, height));
    ASSERT_EQ(BigEndianAt(bytes, 16), static_cast<std::uint32_t>(width));
    EXPECT_EQ(static_cast<bool>(Sprite::FromOutside(bytes)), isTaken) << width << "x" << height;
  }
}

// A large picture is decoded down, row by row or pass by pass, to the largest of its shape within the bound, each
// pixel kept the average of those it covers; interlaced or not, the same.
TEST(PngDecodingTest, ALargePictureIsDecodedDownToTheCap) {
  Bitmap halves(4096, 2048);
  for (int y = 0; y < halves.Height; ++y) {
    for (int x = 0; x < halves.Width; ++x) halves.At(x, y) = x < 2048 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 128};
  }
  const auto picture = Picture::DecodeFromOutside(EncodePng(halves));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Size(), (Vec2{1247, 623}));
  EXPECT_LE(picture->Size().x * picture->Size().y, Picture::kMostOutsidePixels);
  const Bitmap kept = DecodePng(EncodePng(halves), {.MostKeptPixels = 64 * 32});
  ASSERT_EQ(kept.Width, 64);
  ASSERT_EQ(kept.Height, 32);
  EXPECT_EQ(kept.At(0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(kept.At(63, 31), (Pixel{0, 0, 255, 128}));

  const std::string interlaced = Fixture("interlaced.png");
  const Bitmap whole = DecodePng(interlaced, 1 << 20);
  ASSERT_GT(whole.Width, 8);
  const PngLimits quarter{.MostKeptPixels = static_cast<std::uint64_t>(whole.Width * whole.Height / 4)};
  const Bitmap interlacedDown = DecodePng(interlaced, quarter);
  const Bitmap plainDown = DecodePng(EncodePng(whole), quarter);
  EXPECT_LT(interlacedDown.Width, whole.Width);
  EXPECT_EQ(interlacedDown.Width, plainDown.Width);
  EXPECT_EQ(interlacedDown.Height, plainDown.Height);
  EXPECT_TRUE(interlacedDown.Pixels == plainDown.Pixels);
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xffffffff;
  for (const unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
  }
  return ~crc;
}

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string Chunk(const std::string& kind, const std::string& data) {
  return BigEndian(static_cast<std::uint32_t>(data.size())) + kind + data + BigEndian(Crc32(kind + data));
}

// A 4×4 picture whose compressed pixels, a complete and valid stream of stored blocks, go on with `extra` bytes of
// zeros after the last row: what a compressed stream of gigabytes costs libpng to unpack, in few bytes.
std::string PixelsFollowedBy(std::size_t extra) {
  using namespace std::string_literals;
  std::string raw;
  for (int row = 0; row < 4; ++row) raw += '\0' + std::string(16, '\x7f');
  raw += std::string(extra, '\0');
  std::string stream = "\x78\x01";
  for (std::size_t at = 0; at < raw.size(); at += 65535) {
    const std::string block = raw.substr(at, 65535);
    const auto length = static_cast<std::uint16_t>(block.size());
    stream += static_cast<char>(at + 65535 >= raw.size() ? 1 : 0);
    stream += {static_cast<char>(length), static_cast<char>(length >> 8), static_cast<char>(~length),
               static_cast<char>(~length >> 8)};
    stream += block;
  }
  std::uint32_t low = 1;
  std::uint32_t high = 0;
  for (const unsigned char byte : raw) {
    low = (low + byte) % 65521;
    high = (high + low) % 65521;
  }
  stream += BigEndian(high << 16 | low);
  return "\x89PNG\r\n\x1a\n"s + Chunk("IHDR", BigEndian(4) + BigEndian(4) + "\x08\x06\0\0\0"s) + Chunk("IDAT", stream) +
         Chunk("IEND", "");
}

// libpng unpacks all that the stream holds past the last row: it is refused once that is more than any encoder
// leaves there.
TEST(PngDecodingTest, PixelsWhoseDataGoesOnFarPastThemAreRefused) {
  EXPECT_EQ(DecodePng(PixelsFollowedBy(0), 1 << 20).At(3, 3), (Pixel{0x7f, 0x7f, 0x7f, 0x7f}));
  EXPECT_EQ(DecodePng(PixelsFollowedBy(100), 1 << 20).Width, 4);
  EXPECT_EQ(DecodePng(PixelsFollowedBy(1 << 20), 1 << 20).Width, 0);
  EXPECT_FALSE(Sprite::FromOutside(PixelsFollowedBy(1 << 20)));
}

std::string Repeat(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

std::string Svg(const std::string& body, const std::string& size = R"~(width="64" height="64")~") {
  return R"~(<svg xmlns="http://www.w3.org/2000/svg" )~" + size + ">" + body + "</svg>";
}

const std::string kRadial = R"~(<radialGradient id="g"><stop/><stop offset="1" stop-color="#fff"/></radialGradient>)~";

TEST(SvgBoundsTest, FarReachesFineDashesAndUnclearMarkupAreRefused) {
  struct Case {
    const char* Name;
    std::string Svg;
  };
  const Case refused[] = {
      {"a far corner", Svg(kRadial + R"~(<path fill="url(#g)" d="M0 0H1e26V64z"/>)~")},
      {"out of a double's range", Svg(R"~(<path d="M0 0H1e400V64z"/>)~")},
      {"reached step by step", Svg(R"~(<path d="M0 0)~" + Repeat("h1e6", 200) + R"~(V64z"/>)~")},
      {"a huge scale", Svg(R"~(<g transform="scale(1e9)"><rect width="64" height="64"/></g>)~")},
      {"scales that multiply", Svg(R"~(<g transform="scale(1e4)"><g transform="scale(1e4)"><circle r="9"/></g></g>)~")},
      {"a tiny view box",
       Svg(R"~(<rect width="64" height="64"/>)~", R"~(width="64" height="64" viewBox="0 0 1e-6 1e-6")~")},
      {"a gradient stretched far",
       Svg(R"~(<linearGradient id="g" x2="1e9"><stop/></linearGradient><rect fill="url(#g)" )~"
           R"~(width="64" height="64"/>)~")},
      {"an unreadable transform", Svg(R"~(<g transform="scale(2"><rect width="9" height="9"/></g>)~")},
      {"a stroke far wider than the picture", Svg(R"~(<g stroke-width="1e5"><path stroke="red" d="M0 0H64"/></g>)~")},
      {"too many edges for the rows",
       Svg(R"~(<path stroke="red" stroke-linejoin="round" d="M0 0)~" + Repeat("L64 64L0 64L64 0", 2000) + R"~("/>)~")},
      {"fine dashes on a long line", Svg(R"~(<path stroke="red" stroke-dasharray="0.01" d="M0 0H6400"/>)~")},
      {"fine dashes from a style", Svg(R"~(<path stroke="red" style="stroke-dasharray:0.01" d="M0 0H6400"/>)~")},
      {"fine dashes from a style sheet", Svg(R"~(<style>.a{stroke-dasharray:0.01}</style>)~"
                                             R"~(<path class="a" stroke="red" d="M0 0H6400"/>)~")},
      {"a path in a comment", Svg(R"~(<!-- > <path d="M0 0H1e26V64z"/> -->)~")},
      {"an escape in a value", Svg(R"~(<path d="M0 0H1&#101;26V64z"/>)~")},
      {"a second picture", Svg("") + Svg(R"~(<path d="M0 0H1e26V64z"/>)~")},
      {"too deep", Svg(Repeat("<g>", 200) + Repeat("</g>", 200))},
      {"nearly a megabyte deep", Svg(Repeat("<g>", 140000) + Repeat("</g>", 140000))},
      {"no size", Svg(R"~(<rect width="9" height="9"/>)~", "")},
  };
  for (const Case& c : refused) EXPECT_FALSE(Sprite::FromBytes(c.Svg)) << c.Name;

  const Case drawn[] = {
      {"arcs of a huge radius",
       Svg(R"~(<path d="M10 10a142416 142416 0 0 1 40 20z"/>)~", R"~(viewBox="0 0 512 512")~")},
      {"a gradient in percent", Svg(R"~(<linearGradient id="g" x1="0%" x2="100%"><stop/><stop offset="1"/>)~"
                                    R"~(</linearGradient>)~"
                                    R"~(<circle fill="url(#g)" cx="32" cy="32" r="30"/>)~")},
      {"dashes on a frame", Svg(R"~(<rect stroke="red" stroke-dasharray="12 7" width="60" height="60"/>)~")},
      {"transforms", Svg(R"~(<g transform="translate(32 32) rotate(45) scale(2, 0.5) skewX(10)"><rect width="9" )~"
                         R"~(height="9" transform="matrix(1 0 0 1 -4 -4)"/></g>)~")},
      {"curves", Svg(R"~(<path d="M2 2C10 60 50 60 62 2S10 10 32 32Q40 40 50 50T60 60z"/>)~")},
      {"units", Svg(R"~(<rect x="1mm" width="50%" height="2em"/>)~", R"~(width="1in" height="1in")~")},
  };
  for (const Case& c : drawn) EXPECT_TRUE(Sprite::FromBytes(c.Svg)) << c.Name;
}

// A gradient with one stop makes the rasteriser read past them, and one whose transform can't place them (singular,
// nearly so, or stretching far) crashes it. As it gives a stop to the gradient opened last before it, stops stand only
// in their own gradient.
TEST(SvgBoundsTest, GradientsWhoseStopsCantBePlacedAreRefused) {
  const auto filled = [](const std::string& gradients) {
    return Svg(gradients + R"~(<rect fill="url(#g)" width="64" height="64"/>)~");
  };
  const auto radial = [&](const std::string& transform) {
    return filled(R"~(<radialGradient id="g" gradientTransform=")~" + transform +
                  R"~("><stop/><stop offset="1" stop-color="#fff"/></radialGradient>)~");
  };
  const std::pair<const char*, std::string> refused[] = {
      {"one stop", filled(R"~(<linearGradient id="g"><stop stop-color="#f00"/></linearGradient>)~")},
      {"no stop", filled(R"~(<radialGradient id="g"/>)~")},
      {"one stop before another gradient",
       filled(R"~(<linearGradient id="g"><stop/></linearGradient><linearGradient id="h"><stop/><stop/>)~"
              R"~(</linearGradient>)~")},
      {"one stop left to a gradient nested in another",
       filled(R"~(<linearGradient id="g"><stop/><stop/><radialGradient id="h"><stop/></radialGradient>)~"
              R"~(</linearGradient>)~")},
      {"one stop in a gradient that nothing fills",
       Svg(R"~(<defs><linearGradient id="g"><stop/></linearGradient></defs>)~")},
      {"a stop after its gradient closes",
       filled(R"~(<linearGradient id="g"><stop/></linearGradient><stop offset="1"/>)~")},
      {"stops in a group", filled(R"~(<linearGradient id="g"><g><stop/><stop offset="1"/></g></linearGradient>)~")},
      {"a huge scale that its positions overflow", radial("matrix(1e38 0 0 1e38 0 0)")},
      {"a scale of zero", radial("scale(0)")},
      {"a singular matrix", radial("matrix(1 1 1 1 0 0)")},
      {"a nearly singular skew", radial("skewX(89.99999)")},
      {"a tiny scale", radial("scale(1e-7)")},
      {"out of a double's range", radial("scale(1e400)")},
      {"a far translation", radial("translate(1e30)")},
      {"an unreadable one", radial("scale(")},
      {"in a style", filled(R"~(<linearGradient id="g" style="gradientTransform:scale(0)"><stop/><stop/>)~"
                            R"~(</linearGradient>)~")},
  };
  for (const auto& [name, svg] : refused) EXPECT_FALSE(Sprite::FromBytes(svg)) << name;
  const std::pair<const char*, std::string> drawn[] = {
      {"turned and stretched", radial("rotate(30 0.5 0.5) scale(2 0.5) skewX(20)")},
      {"moved", radial("translate(0.25 -0.25)")},
      {"in definitions", Svg(R"~(<defs><linearGradient id="g"><stop/><stop offset="1"/></linearGradient></defs>)~"
                             R"~(<circle fill="url(#g)" cx="32" cy="32" r="30"/>)~")},
      {"three stops",
       filled(R"~(<linearGradient id="g"><stop/><stop offset=".5"/><stop offset="1"/></linearGradient>)~")},
  };
  for (const auto& [name, svg] : drawn) EXPECT_TRUE(Sprite::FromBytes(svg)) << name;
}

// As far as the bounds let a coordinate, a gradient and dashes go, rasterised at the largest size.
TEST_F(UntrustedPictureTest, PicturesAtTheBoundsDrawInTime) {
  const std::string atTheBounds[] = {
      Svg(kRadial + R"~(<path fill="url(#g)" d="M0 0H2.7e6V64z"/>)~"),
      Svg(R"~(<linearGradient id="g" x2="25"><stop/><stop offset="1"/></linearGradient><path fill="url(#g)" )~"
          R"~(d="M0 0H1e5V64z"/>)~"),
      Svg(R"~(<path stroke="red" stroke-dasharray="1" d="M0 0H4000"/>)~"),
      Svg(R"~(<path stroke="red" stroke-width="300" stroke-linejoin="round" d="M0 0)~" +
          Repeat("L64 64L0 64L64 0", 1500) + R"~("/>)~"),
  };
  for (const std::string& svg : atTheBounds) EXPECT_ENDS_IN(20, RefusedOrDrawn(svg, 1536), 1) << svg;
}

// Every shipped picture keeps within the bounds.
TEST(SvgBoundsTest, EveryShippedPictureIsDrawn) {
  int pictures = 0;
  for (const std::string folder : {"/art", "/icon", "/server"}) {
    for (const auto& entry : fs::recursive_directory_iterator(ContentFolder() + folder)) {
      if (entry.path().extension() != ".svg") continue;
      EXPECT_TRUE(Sprite::FromBytes(ReadFile(entry.path()))) << entry.path();
      ++pictures;
    }
  }
  EXPECT_GT(pictures, 4000);
}

}  // namespace
}  // namespace zandrel
