// Pictures that the servers name by address: each is downloaded once, then kept on the device, and in memory up to a
// bound.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/sprites/sprite.h"
#include "framework/files/files.h"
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

  // Answer from memory alone, as TryLoadByUrl; a miss is logged.
  SpriteData LoadByUrl(std::string_view url);
  // From memory alone, so that no frame waits on a file: a picture that is only in its file is a miss now, and is read
  // away from the frames; `onArrived` hears once it is in memory. No picture for a miss.
  Sprite TryLoadByUrl(std::string_view url, Callback<const Sprite&> onArrived = {}) {
    return TryLoadByFileName(FileNameOf(url), std::move(onArrived));
  }
  Sprite TryLoadByFileName(const std::string& fileName, Callback<const Sprite&> onArrived = {});
  Sprite FindInMemory(const std::string& fileName) const;
  // Whether the picture is in memory or in its file, read or not.
  bool IsKept(const std::string& fileName) const;
  // The file is read and decoded away from the frames, and `then` hears on a later frame: with none for a file that is
  // missing or can't be read as a picture, which is removed. When the files are deleted meanwhile, `onCleared` hears
  // instead, as what was read belongs to them; and so it does, of an UnreadableFileError told to the player, for a
  // file that stands there but can't be read now, which is kept. Neither is called once this model has gone with its
  // scene. Two loads of one file at once share one reading.
  void LoadAway(const std::string& fileName, Callback<const Sprite&> then, ErrorCallback onCleared = {});
  // Throws a FileError for an unsafe name or a failed write.
  void Save(const std::string& fileName, const DownloadedSprite& downloaded);

  void DeleteFiles();
  void ForceUpdate() { DeleteFiles(); }

  // What the reading of a kept file answers: its picture, none, or why the file can't be read now.
  struct ReadPicture {
    Sprite Picture;
    std::optional<UnreadableFileError> Unreadable;
  };

 private:
  struct Reading {
    struct Waiter {
      Callback<const Sprite&> Then;
      ErrorCallback OnCleared;
    };
    std::vector<Waiter> Waiters;
    bool IsCleared = false;  // The files were deleted while it was read: it is neither kept nor shown.
  };

  struct Kept {
    Sprite Picture;
    mutable std::uint64_t LastUse = 0;
  };

  // The picture of this name is one that a server named.
  void Name_(const std::string& fileName) const { named_.insert(fileName); }
  void Answer_(const std::string& fileName, const Reading& reading, const ReadPicture& read);
  // Keeps the picture in memory, and lets go of those used longest ago past `kMostKeptBytes`: what a screen still
  // shows stays with it, and one asked for again is read from its file.
  void Keep_(const std::string& fileName, const Sprite& sprite);

  // Every picture that the servers name, decoded, is under 20 MB; a cache of large pictures may hold many times that.
  static constexpr std::uint64_t kMostKeptBytes = 32 << 20;

  std::map<std::string, Kept> dictionary_;
  mutable std::uint64_t uses_ = 0;
  std::map<std::string, std::shared_ptr<Reading>> readings_;
  // The names of the pictures asked for since the scene began, which are the game's in its folder, whoever's files
  // stand there.
  mutable std::set<std::string, std::less<>> named_;
};

// Answers requests in their order, from the cache or with one download at a time.
class GetSpriteQueueCommand : public Trackable {
 public:
  static constexpr bool kAutoBind = true;

  // Nothing is fetched before Execute.
  void RegisterRequest(std::string url, Callback<const Sprite&> onGetSprite, ErrorCallback onReceiveError = {});
  // Only that the picture be kept, downloaded if it isn't, for a caller that shows it later, if ever, through the
  // model: a kept file is not read here. One found damaged once it is read is removed then, and downloaded again by
  // the next request.
  void RegisterDownload(std::string url, Callback<> onKept, ErrorCallback onReceiveError = {});
  void Execute();

 private:
  struct GetSpriteRequest {
    std::string Url;
    Callback<const Sprite&> OnGetSprite;
    ErrorCallback OnReceiveError;
    bool IsFileEnough = false;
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
