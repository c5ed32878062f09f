// A second player, who speaks to the match server over a socket of its own, beside the game under test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "battle/model/records/frame.h"
#include "devserver/core/realm.h"
#include "driver/driver.h"
#include "engine/net/web_socket_client.h"
#include "net/host.h"

namespace zandrel {

class Rival {
 public:
  explicit Rival(devserver::Account& account) : Id(account.Id()) {
    socket_.OnMessage = [this](const std::string& frame) {
      if (std::optional<RawPacket> packet = RawPacket::FromBytes(frame)) frames_.push_back(std::move(*packet));
    };
    socket_.Connect();
  }

  bool IsOpen() const { return socket_.GetState() == WebSocketClient::State::Open; }

  template <class Packet>
  void Send(const Packet& packet) {
    socket_.Send(RawPacket::Of(packet).ToBytes());
  }

  // Takes the oldest frame of this kind, if one has come.
  template <class Packet>
  std::optional<Packet> Take() {
    const auto frame = std::ranges::find(frames_, Packet::kHeader, &RawPacket::Header);
    if (frame == frames_.end()) return std::nullopt;
    const Packet packet = frame->template As<Packet>();
    frames_.erase(frame);
    return packet;
  }

  // Waits for a frame of this kind while the game plays on; an empty one, and a failure, if none comes.
  template <class Packet>
  Packet WaitFor(Driver& driver) {
    std::optional<Packet> packet;
    EXPECT_TRUE(driver.WaitUntil([&] { return (packet = Take<Packet>()).has_value(); }))
        << "No frame " << int{Packet::kHeader};
    return packet.value_or(Packet{});
  }

  const std::string Id;

 private:
  WebSocketClient socket_{HostDefine::MatchServerHostWs(), HostDefine::Settings().CaFile};
  std::vector<RawPacket> frames_;
};

}  // namespace zandrel
