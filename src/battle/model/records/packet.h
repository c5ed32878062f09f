// A battle message is a record with a number. The two directions are numbered independently.
#pragma once

#include <cstdint>

#include "framework/records/record.h"

// In place of a RECORD line: the message's number, then its fields.
#define PACKET(number, ...)                  \
  static constexpr uint8_t kHeader = number; \
  uint8_t Header = kHeader;                  \
  RECORD(Header, __VA_ARGS__)

#define BARE_PACKET(number)                  \
  static constexpr uint8_t kHeader = number; \
  uint8_t Header = kHeader;                  \
  RECORD(Header)
