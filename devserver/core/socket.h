// One client's battle connection, as the match server sees it. Keep it with `shared_from_this()`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/records/json.h"

namespace zandrel::devserver {

class Socket : public std::enable_shared_from_this<Socket> {
 public:
  virtual ~Socket() = default;

  // One frame: the header byte, below 128, then the record's JSON. Dropped once the socket is closed.
  void Send(int header, ValueRef record) { SendJson(header, ToJson(record)); }
  virtual void SendJson(int header, const std::string& json) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  std::string PlayerId;  // For the handler that learns who is there.
};

}  // namespace zandrel::devserver
