// The server's own authority, which clients are told to trust, and the certificate that it signs for the server.
#pragma once

#include <string>

#include "framework/records/enum_names.h"

namespace zandrel::devserver {

struct CertificateFiles {
  std::string Authority;     // DIR/ca.pem, which vouches for the server's address alone
  std::string AuthorityKey;  // DIR/ca-key.pem, readable by its owner only
  std::string Certificate;   // DIR/cert.pem, what the server shows, signed by the authority
  std::string Key;           // DIR/key.pem, the certificate's, readable by its owner only
};

// Whether the dates of the certificate that the server shows cover now. A device whose clock is years off sees a
// current one as expired or not yet valid, and so refuses it.
enum class CertificateDates { Valid, Expired, NotYetValid };
ENUM_NAMES(CertificateDates, Valid, Expired, NotYetValid)

// Keeps the files found in `dataDir` while they are valid for the address `host`; otherwise makes new ones.
CertificateFiles EnsureCertificate(const std::string& dataDir, const std::string& host);

// The files of a certificate of the same authority, address and key with those dates, made beside the valid one.
CertificateFiles CertificateOfDates(const CertificateFiles& valid, const std::string& host, CertificateDates dates);

}  // namespace zandrel::devserver
