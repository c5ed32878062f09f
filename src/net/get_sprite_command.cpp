#include "net/get_sprite_command.h"

#include "net/lanes.h"

namespace zandrel {

GetSpriteCommand::GetSpriteCommand() = default;

void GetSpriteCommand::SendIconUrl(const std::string& url, Callback<const DownloadedSprite&> onSprite,
                                   ErrorCallback onError) {
  const auto read = [onSprite](const std::string& bytes) {
    const DownloadedSprite download{Sprite::FromBytes(bytes), bytes};
    if (!download.Picture) throw std::runtime_error("The file is no picture");
    return Callback<>([onSprite, download] { onSprite(download); });
  };
  lanes_->AddSendCmd(Lane::Sprite, {{.Url = url}, read, std::move(onError)});
}

}  // namespace zandrel
