// Downloads a picture from any http(s) address, on the sprite lane. It needs no binding.
#pragma once

#include <string>

#include "engine/base/handle.h"
#include "engine/sprites/sprite.h"
#include "net/command.h"

namespace zandrel {

// The picture lives for as long as someone holds the sprite.
struct DownloadedSprite {
  Sprite Picture;
  std::string Bytes;  // The file as it came, for a cache; `Sprite::FromOutside` reads it again.
};

class GetSpriteCommand : public Trackable {
 public:
  static constexpr bool kAutoBind = true;

  GetSpriteCommand();

  // Tries three times to download it. A file that is too large is a failed download; one that is no PNG within
  // `Picture`'s bounds fails at once, with no connection panel. Both callbacks come on a later frame, and not at all
  // once the scene has gone.
  void SendIconUrl(const std::string& url, Callback<const DownloadedSprite&> onSprite, ErrorCallback onError = {});

 private:
  Inject<ProtocolLanes> lanes_;
};

}  // namespace zandrel
