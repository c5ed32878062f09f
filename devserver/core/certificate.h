// The server's own key and self-signed certificate, which clients are told to trust.
#pragma once

#include <string>

namespace zandrel::devserver {

struct CertificateFiles {
  std::string Certificate;  // DIR/ca.pem
  std::string Key;          // DIR/key.pem, readable by its owner only
};

// Keeps the pair found in `dataDir` while it is valid for the address `host`; otherwise makes a new one.
CertificateFiles EnsureCertificate(const std::string& dataDir, const std::string& host);

}  // namespace zandrel::devserver
