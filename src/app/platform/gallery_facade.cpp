/*
 * Writes a picture into the player's pictures folder and reports the result to a listener, or
 * writes it into the data folder and puts its path on the clipboard.
 */
#include "app/platform/gallery_facade.h"

#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/scene/world.h"
#include "framework/files/files.h"
#include "framework/text/strings.h"

namespace zandrel {

void NativeGalleryAdapter::SaveImage(std::string_view png, std::string_view fileName) {
  // A slash would point into another folder: "a/b" is saved as "a_b.png".
  std::string path = IDevice::Current().PicturesFolder() + "/" + Replace(fileName, "/", "_");
  if (!path.ends_with(".png")) path += ".png";
  const bool isSaved = Guarded([&] { WriteWholeFile(path, png); });
  // A failed write reaches the listener as false with an empty path.
  onImageSaved_.RunOnce(isSaved, isSaved ? path : "");
}

NativeGalleryAdapter& NativeGalleryManager::GetInstance() { return World::Current().Service<NativeGalleryAdapter>(); }

void NativeShareManager::ShareImage(std::string_view png) {
  const std::string path = DataFolder() + "/Share/Image.png";
  WriteWholeFile(path, png);
  ShareText(path);
}

void NativeShareManager::ShareText(const std::string& text) { IDevice::Current().SetClipboardText(text); }

}  // namespace zandrel
