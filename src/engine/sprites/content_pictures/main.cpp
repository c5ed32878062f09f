// The content build's pictures: every shipped drawing is checked as the game checks it before it is drawn, so that one
// the game would refuse, or one that could harm the rasteriser, fails the build; and the local server's drawings are
// made into the PNG files that it serves. The README's pictures are made from the journeys' shots here too, so that
// whether one still shows what its shots show is known to the pixel.
//
//   zandrel-pictures check                          the drawings named on standard input, one path a line
//   zandrel-pictures draw SVG WIDTH PNG             the drawing at WIDTH pixels wide, its height in proportion
//   zandrel-pictures shrink FACTOR PNG SHOT...      the shots, each FACTOR times smaller, side by side
//   zandrel-pictures is-shrunk FACTOR PNG SHOT...   fails unless PNG holds what shrink would make of them
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/sprites/picture.h"

namespace {

using zandrel::Picture;

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": error: can't be read");
  return {std::istreambuf_iterator<char>(file), {}};
}

std::shared_ptr<const Picture> CheckedDrawing(const std::string& path) {
  auto picture = Picture::Decode(ReadFile(path));
  if (!picture) {
    throw std::runtime_error(path + ": error: the game refuses this drawing");
  }
  return picture;
}

int Check() {
  int refused = 0;
  for (std::string path; std::getline(std::cin, path);) {
    if (path.empty()) continue;
    try {
      CheckedDrawing(path);
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
      ++refused;
    }
  }
  return refused == 0 ? 0 : 1;
}

int Draw(const std::string& svg, const std::string& widthText, const std::string& png) {
  const auto picture = CheckedDrawing(svg);
  const int width = std::stoi(widthText);
  const int height = std::max(1, static_cast<int>(std::lround(width * picture->Size().y / picture->Size().x)));
  const zandrel::Bitmap drawn = picture->Rasterise(width, height);
  // The rasteriser keeps the drawing's proportions, and its rounding may add a row or a column.
  const bool isRoundedUp = drawn.Width - width <= 1 && drawn.Height - height <= 1;
  if (drawn.Width < width || drawn.Height < height || !isRoundedUp) {
    throw std::runtime_error(svg + ": error: can't be rasterised");
  }
  zandrel::Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(&drawn.At(0, y), width, &bitmap.At(0, y));
  }
  zandrel::SavePng(bitmap, png);
  return 0;
}

// Each pixel the mean of a square of FACTOR×FACTOR of the shot's, rounded; a last part row or column is left out.
zandrel::Bitmap Shrunk(const zandrel::Bitmap& shot, int factor) {
  zandrel::Bitmap small(shot.Width / factor, shot.Height / factor);
  const int count = factor * factor;
  for (int y = 0; y < small.Height; ++y) {
    for (int x = 0; x < small.Width; ++x) {
      int sums[4] = {};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const zandrel::Pixel& pixel = shot.At(x * factor + dx, y * factor + dy);
          sums[0] += pixel.R;
          sums[1] += pixel.G;
          sums[2] += pixel.B;
          sums[3] += pixel.A;
        }
      }
      const auto mean = [count](int sum) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
      small.At(x, y) = {mean(sums[0]), mean(sums[1]), mean(sums[2]), mean(sums[3])};
    }
  }
  return small;
}

zandrel::Bitmap ReadPng(const std::string& path) {
  zandrel::Bitmap bitmap = zandrel::DecodePng(ReadFile(path), zandrel::PngLimits{});
  if (bitmap.Pixels.empty()) throw std::runtime_error(path + ": error: not a picture that can be read");
  return bitmap;
}

// The shots named from `first`, each shrunk, side by side; all must be of one height.
zandrel::Bitmap ShrunkSideBySide(const std::string& factorText, char** first, char** last) {
  const int factor = std::stoi(factorText);
  if (factor < 1) throw std::runtime_error("the factor must be a whole number from 1 on");
  std::vector<zandrel::Bitmap> shrunk;
  for (char** path = first; path != last; ++path) {
    shrunk.push_back(Shrunk(ReadPng(*path), factor));
    if (shrunk.back().Height != shrunk.front().Height || shrunk.back().Width == 0) {
      throw std::runtime_error(std::string(*path) + ": error: not of the first shot's height, or too small");
    }
  }
  int width = 0;
  for (const zandrel::Bitmap& part : shrunk) width += part.Width;
  zandrel::Bitmap whole(width, shrunk.front().Height);
  int left = 0;
  for (const zandrel::Bitmap& part : shrunk) {
    for (int y = 0; y < part.Height; ++y) std::copy_n(&part.At(0, y), part.Width, &whole.At(left, y));
    left += part.Width;
  }
  return whole;
}

int IsShrunk(const std::string& png, const zandrel::Bitmap& expected) {
  const zandrel::Bitmap kept = ReadPng(png);
  if (kept.Width == expected.Width && kept.Height == expected.Height && kept.Pixels == expected.Pixels) return 0;
  std::size_t differing = 0;
  if (kept.Width == expected.Width && kept.Height == expected.Height) {
    for (std::size_t i = 0; i < kept.Pixels.size(); ++i) differing += kept.Pixels[i] == expected.Pixels[i] ? 0 : 1;
  }
  std::cerr << png << ": is no longer what its shots show ("
            << (differing ? std::to_string(differing) + " pixels differ"
                          : std::to_string(kept.Width) + "x" + std::to_string(kept.Height) + " where they make " +
                                std::to_string(expected.Width) + "x" + std::to_string(expected.Height))
            << ")\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc == 2) return Check();
    if (command == "draw" && argc == 5) return Draw(argv[2], argv[3], argv[4]);
    if (command == "shrink" && argc >= 5) {
      zandrel::SavePng(ShrunkSideBySide(argv[2], argv + 4, argv + argc), argv[3]);
      return 0;
    }
    if (command == "is-shrunk" && argc >= 5) return IsShrunk(argv[3], ShrunkSideBySide(argv[2], argv + 4, argv + argc));
    std::cerr << "usage: zandrel-pictures check < PATHS | zandrel-pictures draw SVG WIDTH PNG\n"
                 "       zandrel-pictures shrink|is-shrunk FACTOR PNG SHOT...\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return 1;
}
