// A battle message on the wire: one byte with its number, which may be NUL, then the JSON of its record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/records/json.h"

namespace zandrel {

struct RawPacket {
  uint8_t Header = 0;
  std::string Json;

  template <class Packet>
  static RawPacket Of(const Packet& packet) {
    return {Packet::kHeader, ToJson(packet)};
  }

  // Nothing for an empty frame.
  static std::optional<RawPacket> FromBytes(std::string_view frame) {
    if (frame.empty()) return std::nullopt;
    return RawPacket{static_cast<uint8_t>(frame.front()), std::string(frame.substr(1))};
  }

  std::string ToBytes() const { return static_cast<char>(Header) + Json; }

  // Throws JsonError.
  template <class Packet>
  Packet As() const {
    Packet packet = FromJson<Packet>(Json);
    packet.Header = Header;
    return packet;
  }
};

}  // namespace zandrel
