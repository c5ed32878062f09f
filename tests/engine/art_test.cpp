/*
 * Checks pictures by what reaches the screen: sprites are looked up or decoded, drawn by a widget,
 * and compared as pixels or particle counts. Most tests put an image, box or emitter on the single
 * object of ArtTest, call Shoot to capture a frame, and read it with At in coordinates measured
 * from the centre. Since At reads the last capture, a change shows up only after another Shoot.
 * Other tests work without the screen, on sprite keys, rejected files and the PNG writer.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/app/app.h"
#include "engine/base/paths.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"
#include "engine/widgets/particle_emitter.h"

namespace zandrel {
namespace {

// Colours to draw with have channels from 0 to 1; the pixels read back have bytes from 0 to 255.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

// Red on the left, blue on the right.
constexpr std::string_view kFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
  <rect width="20" height="20" fill="#f00"/><rect x="20" width="20" height="20" fill="#00f"/></svg>)";

// One 200x200 widget in the middle of a black screen.
class ArtTest : public testing::Test {
 protected:
  ArtTest() {
    Object& root = Object::Create("root");
    root.Add<Canvas>();
    Object& ground = root.CreateChild("ground");
    ground.Rect().SetSize({720, 1280});
    // Wherever the widget leaves a gap, the capture shows this black, which the tests read as
    // kBlackPixel.
    ground.Add<Box>().SetColors({0, 0, 0, 1});
    object_ = &root.CreateChild("widget");
    object_->Rect().SetSize({200, 200});
  }

  // Adds another Image on each call, so a test calls it once and changes the returned one. The
  // flag is 40 by 20; fitted into the 200 by 200 widget it becomes 200 by 100, with red meeting
  // blue at x 0.
  Image& AddFlag(const ImageStyle& style) {
    Image& image = object_->Add<Image>();
    image.SetSprite(Sprite::FromBytes(kFlag));
    image.SetStyle(style);
    return image;
  }

  void Shoot() { shot_ = app_.Capture(); }
  // x grows to the right and y upwards, while bitmap rows count downwards, hence the minus.
  Pixel At(int x, int y) const { return shot_.At(shot_.Width / 2 + x, shot_.Height / 2 - y); }

  App app_;
  Object* object_;
  Bitmap shot_;
};

TEST(SpriteTest, KeysNameGlyphsArtPaintsAndAliases) {
  EXPECT_EQ(Sprite("icon/crown").Size(), (Vec2{512, 512}));
  EXPECT_EQ(Sprite("ui/ring").Size(), (Vec2{64, 64}));
  EXPECT_EQ(Sprite("icon/crown").GetPaint(), nullptr);

  const Sprite coin("common/coin");
  EXPECT_EQ(coin, Sprite("common/coin"));
  // The coin is an alias: it shares the glyph's picture and adds a paint of its own, whose top and
  // bottom colours differ.
  EXPECT_EQ(coin.GetPicture(), Sprite("icon/two-coins").GetPicture());
  ASSERT_NE(coin.GetPaint(), nullptr);
  EXPECT_NE(coin.GetPaint()->Top, coin.GetPaint()->Bottom);
}

TEST(SpriteTest, UnknownKeysAreMissingAndBadBytesAreNoPicture) {
  // An unknown paint makes a known glyph missing too, and a path with dots in it is refused even
  // though it leads back to a ring that exists.
  for (const char* key : {"icon/no-such-glyph", "icon/crown:no-such-paint", "ui", "ui/../ui/ring"}) {
    EXPECT_TRUE(Sprite(key).IsMissing()) << key;
  }
  EXPECT_FALSE(Sprite("").IsMissing());
  for (const char* bytes : {"", "<html/>", "\x89PNG\r\n\x1a\n cut short", "<svg width='0' height='0'/>"}) {
    EXPECT_FALSE(Sprite::FromBytes(bytes)) << bytes;
  }
}

// A grey square, every block of which is two zero bits.
std::string JpegSquare(int side) {
  using namespace std::string_literals;
  // Two bytes, the high one first: 300 becomes 1 and 44.
  const std::string size = {static_cast<char>(side >> 8), static_cast<char>(side)};
  const std::string oneCode = "\1" + std::string(16, '\0');
  // Rounded up to whole blocks of 8 pixels: 300 needs 38 a side, 1444 in all. At two bits each,
  // four fit in a byte, so the data below takes 361 bytes and one spare.
  const int blocks = (side + 7) / 8;
  // The s suffix is needed because the literals contain zero bytes; a plain literal would be cut
  // at the first one.
  return "\xff\xd8\xff\xdb\0\x43\0"s + std::string(64, '\1') + "\xff\xc4\0\x14\0"s + oneCode + "\xff\xc4\0\x14\x10"s +
         oneCode + "\xff\xc0\0\x0b\x08"s + size + size + "\1\1\x11\0\xff\xda\0\x08\1\1\0\0\x3f\0"s +
         std::string(blocks * blocks / 4 + 1, '\0') + "\xff\xd9";
}

// No JPEG is read at all, even a small one.
TEST_F(ArtTest, ASmallFileThatUnpacksToAHugePictureIsRefused) {
  EXPECT_FALSE(Sprite::FromBytes(JpegSquare(300)));
  EXPECT_FALSE(Sprite::FromOutside(JpegSquare(300)));

  // One column wider than 4096 by 4096. Unpacked, that is over 67 million bytes at four a pixel.
  SavePng(Bitmap(4097, 4096), DataFolder() + "/huge.png");
  std::ifstream file(DataFolder() + "/huge.png", std::ios::binary);
  EXPECT_FALSE(Sprite::FromBytes(std::string(std::istreambuf_iterator<char>(file), {})));
}

TEST_F(ArtTest, ALargeVectorPictureIsKeptAsRasterisedAndADamagedCopyIsRedrawn) {
  namespace fs = std::filesystem;
  object_->Rect().SetSize({400, 400});
  Image& image = AddFlag({});
  Shoot();
  EXPECT_EQ(At(-50, 0), kRedPixel);
  const fs::path folder = DataFolder() + "/cache/pictures";
  ASSERT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
  const fs::path kept = fs::directory_iterator(folder)->path();
  const auto size = static_cast<std::streamoff>(fs::file_size(kept));

  // The flag is kept at 400 by 200 pixels; green ones in their place show that the next start reads them.
  const auto drawnAgain = [&] {
    // Without this the picture could come from memory and the file would not be read again.
    Atlas::Shared().Clear();
    image.SetSprite(Sprite::FromBytes(kFlag));
    Shoot();
    return At(-50, 0);
  };
  constexpr std::streamoff kPixelBytes = 400 * 200 * 4;
  std::string green;
  // The braces list four characters, so each round adds one opaque green pixel, zero bytes
  // included.
  for (int i = 0; i < kPixelBytes / 4; ++i) green += std::string{0, '\xff', 0, '\xff'};
  // Opening for both reading and writing keeps the existing contents, which writing alone would
  // truncate. The pixels are the last part of the file, so seeking back by their size leaves what
  // precedes them intact. The temporary stream closes at the end of the statement, before the file
  // is read.
  std::fstream(kept, std::ios::in | std::ios::out | std::ios::binary)
      .seekp(size - kPixelBytes)
      .write(green.data(), kPixelBytes);
  EXPECT_EQ(drawnAgain(), (Pixel{0, 255, 0, 255}));

  // One byte short is enough for the copy to be rejected; the flag is drawn from its source again
  // and the file written back at full length.
  fs::resize_file(kept, static_cast<std::uintmax_t>(size - 1));
  EXPECT_EQ(drawnAgain(), kRedPixel);
  EXPECT_EQ(fs::file_size(kept), static_cast<std::uintmax_t>(size));
}

TEST_F(ArtTest, ImageModesAndFills) {
  struct Case {
    const char* Name;
    ImageStyle Style;
    float Amount;
    int X;
    int Y;
    Pixel Expected;
  };
  // Cover scales the flag by 10 to 400 by 200 and cuts it at x -100 and 100. Tiles keep the 40 by
  // 20 size, so x -70 is 30 into the first tile, in its blue half. A fill of 0.75 ends at x 50,
  // between the probes at 40 and 60. A round fill starts at the top: a quarter clockwise covers
  // the upper right, a quarter anticlockwise the upper left.
  const Case cases[] = {
      {"fit keeps proportions", {}, 1, -50, 60, kBlackPixel},
      {"fit", {}, 1, -50, 40, kRedPixel},
      {"stretch", {.Mode = ImageMode::Stretch}, 1, 50, 90, kBluePixel},
      {"cover", {.Mode = ImageMode::Cover}, 1, -90, 90, kRedPixel},
      {"cover is cut off", {.Mode = ImageMode::Cover}, 1, -110, 0, kBlackPixel},
      {"tiled", {.Mode = ImageMode::Tiled}, 1, -70, 0, kBluePixel},
      {"sliced", {.Mode = ImageMode::Sliced, .Slice = {5, 5}}, 1, 97, 97, kBluePixel},
      {"filled part", {}, 0.75f, 40, 0, kBluePixel},
      {"unfilled part", {}, 0.75f, 60, 0, kBlackPixel},
      {"first quarter", {.Direction = FillDirection::Clockwise}, 0.25f, 60, 10, kBluePixel},
      {"second quarter", {.Direction = FillDirection::Clockwise}, 0.25f, 60, -10, kBlackPixel},
      {"anticlockwise", {.Direction = FillDirection::Anticlockwise}, 0.25f, -60, 10, kRedPixel},
  };
  Image& image = AddFlag({});
  for (const Case& c : cases) {
    image.SetStyle(c.Style);
    // Set for every case, since the image is shared and would otherwise keep the amount of the
    // case before.
    image.SetFillAmount(c.Amount);
    Shoot();
    EXPECT_EQ(At(c.X, c.Y), c.Expected) << c.Name;
  }
}

TEST(PngTest, APictureReadsBackAsItWasWritten) {
  Bitmap picture(37, 5);
  for (std::size_t i = 0; i < picture.Pixels.size(); ++i) {
    // The salt sets the channels apart, so swapped ones are noticed: the first pixel is 101, 202,
    // 47, 148.
    const auto byte = [i](std::size_t salt) { return static_cast<std::uint8_t>((i * 37 + salt * 101) % 256); };
    picture.Pixels[i] = {byte(1), byte(2), byte(3), byte(4)};
  }
  const std::string bytes = EncodePng(picture);
  // SDL reads straight from this memory without copying it, so bytes has to outlive the source.
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* read = IMG_LoadPNG_RW(source);  // Leaves the source open.
  SDL_RWclose(source);
  ASSERT_NE(read, nullptr) << IMG_GetError();
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, as in Pixel.
  SDL_Surface* pixels = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->w, 37);
  EXPECT_EQ(pixels->h, 5);
  Bitmap back(pixels->w, pixels->h);
  for (int y = 0; y < pixels->h; ++y) {
    // Copied row by row because a surface's pitch may be larger than its width in bytes.
    std::memcpy(&back.At(0, y), static_cast<const std::uint8_t*>(pixels->pixels) + y * pixels->pitch,
                static_cast<std::size_t>(pixels->w) * sizeof(Pixel));
  }
  SDL_FreeSurface(pixels);
  EXPECT_TRUE(back.Pixels == picture.Pixels);
  EXPECT_THROW(EncodePng(Bitmap()), std::runtime_error);
}

TEST_F(ArtTest, ADownloadedPngIsShrunkByAveraging) {
  Bitmap stripes(400, 400, kRedPixel);
  // The width is even, so every other index makes upright stripes one pixel wide. Shrunk from 400
  // to 200, each pixel covers a red and a blue column, about 127 of each; picking a single column
  // would give a pure colour.
  for (std::size_t i = 0; i < stripes.Pixels.size(); i += 2) stripes.Pixels[i] = kBluePixel;
  SavePng(stripes, DataFolder() + "/stripes.png");
  std::ifstream file(DataFolder() + "/stripes.png", std::ios::binary);
  object_->Add<Image>().SetSprite(Sprite::FromBytes(std::string(std::istreambuf_iterator<char>(file), {})));
  Shoot();
  EXPECT_NEAR(At(0, 0).R, 127, 2);
  EXPECT_NEAR(At(0, 0).B, 127, 2);
}

TEST_F(ArtTest, AScrollingImageWrapsRound) {
  AddFlag({.Scroll = {1, 0}});
  // A quarter second at one width a second moves the picture 50 to the right. So x -75 shows what
  // was at -125, wrapped round to the blue at 75, and x 25 shows the red from -25.
  app_.Step(0.25f);
  Shoot();
  EXPECT_EQ(At(-75, 0), kBluePixel);
  EXPECT_EQ(At(25, 0), kRedPixel);
}

// The plain picture drawn after the grey one is rasterised for both: the look goes on a copy.
TEST_F(ArtTest, AGreyedImageLosesThePicturesOwnColoursAndGetsThemBack) {
  AddFlag({});
  object_->SetGreyed(true);
  Shoot();
  EXPECT_GT(At(-50, 0).R, 0);
  EXPECT_EQ(At(-50, 0).R, At(-50, 0).B);
  object_->SetGreyed(false);
  Shoot();
  EXPECT_EQ(At(-50, 0), kRedPixel);
  EXPECT_EQ(At(50, 0), kBluePixel);
}

TEST_F(ArtTest, ABoxHasRoundCornersABorderAndShrinksAsABar) {
  Box& box = object_->Add<Box>();
  box.SetStyle({.Color = kRed, .Radius = 40, .Border = 6, .BorderColor = kBlue});
  Shoot();
  EXPECT_EQ(At(0, 0), kRedPixel);
  EXPECT_EQ(At(97, 0), kBluePixel);
  // The corner's circle is centred on (60, 60) with radius 40, and this point is about 52 away, so
  // it lies outside the box.
  EXPECT_EQ(At(97, 97), kBlackPixel);

  box.SetFillAmount(0.5f);
  Shoot();
  EXPECT_EQ(At(-50, 0), kRedPixel);
  EXPECT_EQ(At(10, 0), kBlackPixel);
}

TEST_F(ArtTest, ABurstFliesFadesAndEnds) {
  ParticleEmitter& emitter = object_->Add<ParticleEmitter>();
  // Both ends of the life range are equal, so all the sparks die together: alive at 0.2 s, gone at
  // 0.4 s.
  emitter.SetStyle({.Sprite = Sprite("ui/sparkle"), .Burst = 12, .LifeRange = {0.3f, 0.3f}});
  emitter.Play();
  app_.Step(0.2f);
  EXPECT_EQ(emitter.MeshFor({}).Quads().size(), 12u);
  app_.Step(0.2f);
  EXPECT_FALSE(emitter.IsPlaying());
  EXPECT_TRUE(emitter.MeshFor({}).Quads().empty());
}

TEST_F(ArtTest, ASteadyEmitterKeepsItsRateAndIsClearedWhenSwitchedOff) {
  ParticleEmitter& emitter = object_->Add<ParticleEmitter>();
  // With a life of 5 s no particle dies during the run, so the count is the number emitted.
  emitter.SetStyle({.Rate = 10, .LifeRange = {5, 5}});
  emitter.Play();
  for (int frame = 0; frame < 63; ++frame) app_.Step();
  EXPECT_EQ(emitter.ParticleCount(), 10);
  object_->SetActive(false);
  // The particles go as soon as the object is switched off, without waiting for a step.
  EXPECT_EQ(emitter.ParticleCount(), 0);
}

}  // namespace
}  // namespace zandrel
