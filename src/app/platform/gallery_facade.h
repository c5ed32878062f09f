// Keeping and sharing a picture.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace zandrel {

// The album is a folder among the player's pictures.
class NativeGalleryAdapter {
 public:
  // For the next save only. Hears whether it worked, and the file's path.
  void RegisterOnImageSaved(Callback<bool, const std::string&> action) { onImageSaved_ = std::move(action); }
  void SaveImage(std::string_view png, std::string_view fileName);

 private:
  Callback<bool, const std::string&> onImageSaved_;
};

struct NativeGalleryManager {
  static NativeGalleryAdapter& GetInstance();
};

struct NativeShareManager {
  // A desktop has no share sheet: the picture is saved as "Image.png", and its path is put on the clipboard.
  static void ShareImage(std::string_view png);
  static void ShareText(const std::string& text);
};

}  // namespace zandrel
