/*
 * Sorts an OpenSSL verification code into two faults: expired or not yet valid means the dates,
 * anything else a refusal.
 */
#include "engine/net/connection_fault.h"

#include <openssl/x509_vfy.h>

namespace zandrel {

ConnectionFault FaultOfCertificateCheck(long verifyResult) {
  const bool isOutOfDate = verifyResult == X509_V_ERR_CERT_HAS_EXPIRED || verifyResult == X509_V_ERR_CERT_NOT_YET_VALID;
  return isOutOfDate ? ConnectionFault::CertificateDates : ConnectionFault::CertificateRefused;
}

}  // namespace zandrel
