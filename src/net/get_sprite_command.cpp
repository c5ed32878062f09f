#include "net/get_sprite_command.h"

#include <memory>

#include "engine/app/background.h"
#include "engine/base/log.h"
#include "net/lanes.h"

namespace zandrel {

GetSpriteCommand::GetSpriteCommand() = default;

// The transfer is the lane's; the decoding is done away from the frames once the lane has moved on. A file that is
// no picture is no failure of the connection: its caller hears of it, and the player isn't told.
void GetSpriteCommand::SendIconUrl(const std::string& url, Callback<const DownloadedSprite&> onSprite,
                                   ErrorCallback onError) {
  const auto read = [self = Handle(this), url, onSprite, onError](const std::string& answer) {
    const auto bytes = std::make_shared<const std::string>(answer);
    return Callback<>([self, url, onSprite, onError, bytes] {
      Background::Run<Sprite>([bytes] { return Sprite::FromOutside(*bytes); },
                              [self, url, onSprite, onError, bytes](const Sprite& picture) {
                                if (!self) return;
                                if (picture) return onSprite({picture, *bytes});
                                LogWarn(url + " OnRecvTextureError_: the file is no PNG that can be shown");
                                onError(std::runtime_error("The file is no picture"));
                              });
    });
  };
  lanes_->AddSendCmd(Lane::Sprite, {{.Url = url}, read, std::move(onError)});
}

}  // namespace zandrel
