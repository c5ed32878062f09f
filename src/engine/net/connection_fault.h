// Why a connection failed, where the player can put the cause right, and whether the call reached the server at all.
#pragma once

namespace zandrel {

enum class ConnectionFault {
  // The call may have reached the server: a time-out, a connection lost on its way, an error status.
  Other,
  // The server's certificate was refused for its dates: the device's clock is most likely far from the true time.
  CertificateDates,
  // Refused for anything else: the connection never got as far as the request.
  CertificateRefused,
  // Nothing listens at the server's address, or the way there is closed.
  ConnectionRefused,
  // The server's name does not resolve.
  HostUnknown,
  // Failed in any other way before the request was sent.
  NotSent,
};

// Whether a call so failed never reached the server: a write that did can't have been done.
constexpr bool NeverReachedServer(ConnectionFault fault) { return fault != ConnectionFault::Other; }

// What the TLS layer's verdict on the server's certificate, one of its verification codes, says of the connection.
ConnectionFault FaultOfCertificateCheck(long verifyResult);

}  // namespace zandrel
