// Why a connection failed, where the player can put the cause right.
#pragma once

namespace zandrel {

enum class ConnectionFault {
  Other,
  // The server's certificate was refused for its dates: the device's clock is most likely far from the true time.
  CertificateDates,
};

// What the TLS layer's verdict on the server's certificate, one of its verification codes, says of the connection.
ConnectionFault FaultOfCertificateCheck(long verifyResult);

}  // namespace zandrel
