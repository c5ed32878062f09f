#include "app/model/downloaded_sprites.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/app/background.h"
#include "engine/base/data_folder.h"
#include "engine/base/log.h"
#include "engine/base/plain_file.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "framework/text/strings.h"
#include "net/lanes.h"

namespace zandrel {

namespace {

constexpr std::size_t kMaxFileNameBytes = 200;

std::string CacheFolder() { return AccountDataPath("DownloadSprites"); }
std::string PathOf(const std::string& fileName) { return CacheFolder() + "/" + fileName; }

// The cache's folder, reached from the data folder a folder at a time and never through a link, since a link at
// AccountData or at DownloadSprites may lead anywhere; made where it is missing and `missing` says so. Where a folder
// on the way is a link or no folder, none, and no picture is read, kept or removed there: each is downloaded and shown,
// and downloaded again at the next start. That is logged once each time the cache turns off. Any other fault is in
// `error`.
Descriptor OpenCache(Missing missing, std::error_code& error) {
  static bool isToldOff = false;
  Descriptor folder = OpenFolder(CacheFolder(), missing, Links::Refused, error);
  if (folder) {
    isToldOff = false;
  } else if (error == std::errc::not_a_directory) {
    if (!std::exchange(isToldOff, true))
      LogWarn("Downloaded pictures are not kept: " + CacheFolder() +
              ", or a folder that holds it, is a link or no folder");
    error.clear();
  }
  return folder;
}

Descriptor OpenCache() {
  std::error_code error;
  return OpenCache(Missing::Fails, error);
}

// No download is larger, and no search for a file that can't be read goes further. A picture that can't be read safely,
// a larger one too, throws: the reading answers no picture, and the file goes, to be downloaded again. One that stands
// there but can't be read now is answered as such. Run away from the frames, it tells nothing.
static_assert(ProtocolLanes::kMaxImageBytes <= kMostPlayerFileBytes);
GetSpriteProtocolModel::ReadPicture ReadCached(const std::string& fileName) {
  std::error_code error;
  const Descriptor folder = OpenFolder(CacheFolder(), Missing::Fails, Links::Refused, error);
  if (!folder) return {};
  try {
    return {.Picture = Sprite::FromOutside(
                ReadWholeFileAt(folder.Get(), fileName, PathOf(fileName), ProtocolLanes::kMaxImageBytes))};
  } catch (const UnreadableFileError& failure) {
    return {.Unreadable = failure};
  }
}

// Another user's file, which the game never wrote, is no picture of the cache's.
bool IsInCache(const std::string& fileName) {
  const Descriptor folder = OpenCache();
  return folder && LookAtFileInPlace(folder.Get(), fileName.c_str()).Is != FileInPlace::Kind::Others &&
         FileExistsAt(folder.Get(), fileName, Links::Followed);
}

void RemoveDamaged(const std::string& fileName) {
  const Descriptor folder = OpenCache();
  if (!folder) return;
  LogWarn("A damaged picture is removed from the cache: " + fileName);
  DeleteFileIfExistAt(folder.Get(), fileName, PathOf(fileName));
}

}  // namespace

std::string GetSpriteProtocolModel::FileNameOf(std::string_view url) {
  return Replace(Split(url, '/').back(), "\\", "_");
}

bool GetSpriteProtocolModel::IsSafeFileName(std::string_view fileName) {
  const auto isUnsafe = [](unsigned char byte) { return byte < ' ' || byte == '/'; };
  return !fileName.empty() && fileName != "." && fileName != ".." && fileName.size() <= kMaxFileNameBytes &&
         std::ranges::none_of(fileName, isUnsafe);
}

SpriteData GetSpriteProtocolModel::LoadByUrl(std::string_view url) {
  const Sprite sprite = TryLoadByUrl(url);
  if (!sprite) LogWarn(url.empty() ? "url is null" : "load sprite by url failed, url: " + std::string(url));
  return {static_cast<bool>(sprite), sprite};
}

Sprite GetSpriteProtocolModel::TryLoadByFileName(const std::string& fileName, Callback<const Sprite&> onArrived) {
  Name_(fileName);
  if (const Sprite found = FindInMemory(fileName)) return found;
  LoadAway(fileName, [onArrived = std::move(onArrived)](const Sprite& sprite) {
    if (sprite) onArrived(sprite);
  });
  return {};
}

Sprite GetSpriteProtocolModel::FindInMemory(const std::string& fileName) const {
  const auto found = dictionary_.find(fileName);
  if (found == dictionary_.end()) return {};
  found->second.LastUse = ++uses_;
  return found->second.Picture;
}

bool GetSpriteProtocolModel::IsKept(const std::string& fileName) const {
  Name_(fileName);
  return FindInMemory(fileName) || (IsSafeFileName(fileName) && IsInCache(fileName));
}

void GetSpriteProtocolModel::LoadAway(const std::string& fileName, Callback<const Sprite&> then,
                                      ErrorCallback onCleared) {
  Name_(fileName);
  if (const Sprite found = FindInMemory(fileName)) return then(found);
  if (!IsSafeFileName(fileName) || !IsInCache(fileName)) return then({});
  std::shared_ptr<Reading>& reading = readings_[fileName];
  const bool isBeingRead = reading != nullptr;
  if (!isBeingRead) reading = std::make_shared<Reading>();
  reading->Waiters.push_back({std::move(then), std::move(onCleared)});
  if (isBeingRead) return;
  Background::Run<ReadPicture>([fileName] { return ReadCached(fileName); },
                               [self = Handle(this), fileName, reading](const ReadPicture& read) {
                                 if (self) self->Answer_(fileName, *reading, read);
                               });
}

// Each waiter is guarded, so that one that throws leaves the others their answer.
void GetSpriteProtocolModel::Answer_(const std::string& fileName, const Reading& reading, const ReadPicture& read) {
  const auto fail = [&](const FileError& failure) {
    for (const Reading::Waiter& waiter : reading.Waiters) Guarded([&] { waiter.OnCleared(failure); });
  };
  if (reading.IsCleared) return fail(FileError("The pictures were deleted while this one was read: " + fileName));
  readings_.erase(fileName);
  Sprite sprite = read.Picture;
  if (read.Unreadable && !FindInMemory(fileName)) {
    // Kept as it stands, as the player's other files are, and told; neither removed nor downloaded again over it.
    TellFailure(*read.Unreadable);
    return fail(*read.Unreadable);
  }
  if (const Sprite saved = FindInMemory(fileName)) {
    sprite = saved;  // Downloaded meanwhile: that one is the file now.
  } else if (sprite) {
    Keep_(fileName, sprite);
  } else {
    Guarded([&] { RemoveDamaged(fileName); });
  }
  for (const Reading::Waiter& waiter : reading.Waiters) Guarded([&] { waiter.Then(sprite); });
}

void GetSpriteProtocolModel::Save(const std::string& fileName, const DownloadedSprite& downloaded) {
  if (!IsSafeFileName(fileName)) throw FileError("The picture's address doesn't end in a usable file name");
  Name_(fileName);
  std::error_code error;
  if (const Descriptor folder = OpenCache(Missing::Made, error)) {
    // Whatever else stands in the picture's place, a folder say, is set aside, or the picture could never be kept; a
    // link there is looked at as the player's other files are. Another user's file stays whole, told by its name and
    // whose it is, and the picture is shown, kept in memory alone.
    if (const FileInPlace found = LookAtFileInPlace(folder.Get(), fileName.c_str());
        found.Is == FileInPlace::Kind::Others) {
      TellFailure(SaveError::OfAnotherUser(PathOf(fileName), found.Owner, SaveError::Change::Replace));
    } else {
      if (!FileExistsAt(folder.Get(), fileName, Links::Refused)) LocalFile("DownloadSprites/" + fileName).DeleteFile();
      WriteWholeFileAt(folder.Get(), fileName, PathOf(fileName), downloaded.Bytes);
    }
  } else if (error) {
    FailToSave(CacheFolder(), FileError(CacheFolder() + ": " + error.message(), error));
  }
  Keep_(fileName, downloaded.Picture);
}

void GetSpriteProtocolModel::Keep_(const std::string& fileName, const Sprite& sprite) {
  dictionary_[fileName] = {sprite, ++uses_};
  const auto bytesOf = [](const Kept& kept) {
    const Vec2 size = kept.Picture.Size();
    return static_cast<std::uint64_t>(size.x) * static_cast<std::uint64_t>(size.y) * 4;
  };
  std::uint64_t bytes = 0;
  for (const auto& [name, kept] : dictionary_) bytes += bytesOf(kept);
  while (bytes > kMostKeptBytes && dictionary_.size() > 1) {
    const auto oldest =
        std::ranges::min_element(dictionary_, {}, [](const auto& entry) { return entry.second.LastUse; });
    bytes -= bytesOf(oldest->second);
    dictionary_.erase(oldest);
  }
}

void GetSpriteProtocolModel::DeleteFiles() {
  // The pictures lie at its top, each under the name that its address gives; the game makes no folder in it. Another
  // user's file is the game's where it bears the name of a picture that a server named, and is told; at any other
  // name it is one that the game never wrote.
  EmptyOwnFolder(
      CacheFolder(),
      {.IsFile = [](std::string_view within, std::string_view name) { return within.empty() && IsSafeFileName(name); },
       .IsOthersFileForeign = [this](std::string_view, std::string_view name) { return !named_.contains(name); }});
  dictionary_.clear();
  for (const auto& [fileName, reading] : readings_) reading->IsCleared = true;
  readings_.clear();
}

void GetSpriteQueueCommand::RegisterRequest(std::string url, Callback<const Sprite&> onGetSprite,
                                            ErrorCallback onReceiveError) {
  requestQueue_.push_back({std::move(url), std::move(onGetSprite), std::move(onReceiveError)});
}

void GetSpriteQueueCommand::RegisterDownload(std::string url, Callback<> onKept, ErrorCallback onReceiveError) {
  requestQueue_.push_back({.Url = std::move(url),
                           .OnGetSprite = [onKept = std::move(onKept)](const Sprite&) { onKept(); },
                           .OnReceiveError = std::move(onReceiveError),
                           .IsFileEnough = true});
}

void GetSpriteQueueCommand::Execute() {
  if (!std::exchange(isExecuting_, true)) Serve_();
}

// The callers' callbacks are guarded throughout: one that throws must not stall everyone else's pictures. A picture
// in memory is answered at once, and so is a kept file that is enough; one read from its file, or downloaded, on a
// later frame.
void GetSpriteQueueCommand::Serve_() {
  while (!requestQueue_.empty()) {
    const GetSpriteRequest request = std::move(requestQueue_.front());
    requestQueue_.pop_front();
    const std::string fileName = GetSpriteProtocolModel::FileNameOf(request.Url);
    if (const Sprite inMemory = model_->FindInMemory(fileName)) {
      Guarded([&] { request.OnGetSprite(inMemory); });
      continue;
    }
    if (request.IsFileEnough && model_->IsKept(fileName)) {
      Guarded([&] { request.OnGetSprite({}); });
      continue;
    }
    const auto onCleared = [self = Handle(this), request](const std::exception& error) {
      if (!self) return;
      Guarded([&] { request.OnReceiveError(error); });
      self->Serve_();
    };
    return model_->LoadAway(
        fileName,
        [self = Handle(this), request](const Sprite& cached) {
          if (!self) return;
          if (!cached) return self->Download_(request);
          Guarded([&] { request.OnGetSprite(cached); });
          self->Serve_();
        },
        onCleared);
  }
  isExecuting_ = false;
}

void GetSpriteQueueCommand::Download_(const GetSpriteRequest& request) {
  const auto onSprite = [self = Handle(this), request](const DownloadedSprite& downloaded) {
    if (!self) return;
    Guarded([&] { self->Keep_(request, downloaded); });
    self->Serve_();
  };
  const auto onError = [self = Handle(this), request](const std::exception& error) {
    if (!self) return;
    Guarded([&] { request.OnReceiveError(error); });
    self->Serve_();
  };
  command_->SendIconUrl(request.Url, onSprite, onError);
}

void GetSpriteQueueCommand::Keep_(const GetSpriteRequest& request, const DownloadedSprite& downloaded) {
  try {
    model_->Save(GetSpriteProtocolModel::FileNameOf(request.Url), downloaded);
  } catch (const std::exception& error) {
    return request.OnReceiveError(error);
  }
  request.OnGetSprite(downloaded.Picture);
}

}  // namespace zandrel
