// The content build's pictures: every shipped drawing is checked as the game checks it before it is drawn, so that one
// the game would refuse, or one that could harm the rasteriser, fails the build; and the local server's drawings are
// made into the PNG files that it serves.
//
//   zandrel-pictures check              the drawings named on standard input, one path a line
//   zandrel-pictures draw SVG WIDTH PNG  the drawing at WIDTH pixels wide, its height in proportion
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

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

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "check" && argc == 2) return Check();
    if (command == "draw" && argc == 5) return Draw(argv[2], argv[3], argv[4]);
    std::cerr << "usage: zandrel-pictures check < PATHS | zandrel-pictures draw SVG WIDTH PNG\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
  }
  return 1;
}
