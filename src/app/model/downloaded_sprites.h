// Pictures that the servers name by address: each is downloaded once, then kept on the device and in memory.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "net/get_sprite_command.h"

namespace zandrel {

struct SpriteData {
  bool isFindSuccess = false;
  Sprite sprite;
};

class GetSpriteProtocolModel : public Trackable {
 public:
  static constexpr bool kAutoBind = true;

  // The address's last segment, so two addresses that end alike share a picture.
  static std::string FileNameOf(std::string_view url);
  // Whether a file of this name would be a plain file of the cache's folder.
  static bool IsSafeFileName(std::string_view fileName);

  // Never downloads; a miss is logged.
  SpriteData LoadByUrl(std::string_view url);
  // No picture for a miss.
  Sprite TryLoadByUrl(std::string_view url) { return TryLoadByFileName(FileNameOf(url)); }
  // A file that can't be read as a picture is removed.
  Sprite TryLoadByFileName(const std::string& fileName);
  // The same without reading a file: what the queue answers at once.
  Sprite FindInMemory(const std::string& fileName) const;
  // As TryLoadByFileName, but the file is read and decoded away from the frames, and `then` hears on a later one. It
  // is not called once this model has gone with its scene.
  void LoadAway(const std::string& fileName, Callback<const Sprite&> then);
  // Throws a FileError for an unsafe name or a failed write.
  void Save(const std::string& fileName, const DownloadedSprite& downloaded);

  void DeleteFiles();
  void ForceUpdate() { DeleteFiles(); }

 private:
  std::map<std::string, Sprite> dictionary_;
  int deletions_ = 0;  // A picture read before the files were deleted is not kept.
};

// Answers requests in their order, from the cache or with one download at a time.
class GetSpriteQueueCommand : public Trackable {
 public:
  static constexpr bool kAutoBind = true;

  // Nothing is fetched before Execute.
  void RegisterRequest(std::string url, Callback<const Sprite&> onGetSprite, ErrorCallback onReceiveError = {});
  void Execute();

 private:
  struct GetSpriteRequest {
    std::string Url;
    Callback<const Sprite&> OnGetSprite;
    ErrorCallback OnReceiveError;
  };

  void Serve_();
  void Download_(const GetSpriteRequest& request);
  void Keep_(const GetSpriteRequest& request, const DownloadedSprite& downloaded);

  Inject<GetSpriteCommand> command_;
  Inject<GetSpriteProtocolModel> model_;
  std::deque<GetSpriteRequest> requestQueue_;
  bool isExecuting_ = false;
};

}  // namespace zandrel
