// Downloads a picture from any http(s) address, on the sprite lane. It needs no binding.
#pragma once

#include <string>

#include "engine/sprites/sprite.h"
#include "net/command.h"

namespace zandrel {

// The picture lives for as long as someone holds the sprite.
struct DownloadedSprite {
  Sprite Picture;
  std::string Bytes;  // The file as it came, for a cache; `Sprite::FromBytes` reads it again.
};

class GetSpriteCommand {
 public:
  static constexpr bool kAutoBind = true;

  GetSpriteCommand();

  // Tries three times. A file that is too large, or is no picture, is a failure.
  void SendIconUrl(const std::string& url, Callback<const DownloadedSprite&> onSprite, ErrorCallback onError = {});

 private:
  Inject<ProtocolLanes> lanes_;
};

}  // namespace zandrel
