#include "devserver/core/certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace zandrel::devserver {
namespace {

constexpr long kDaySeconds = 24 * 60 * 60;
constexpr long kValidSeconds = 3650 * kDaySeconds;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kPublic = kOwnerOnly | S_IRGRP | S_IROTH;

template <auto Free>
struct Freeing {
  void operator()(auto* object) const { Free(object); }
};
using Bio = std::unique_ptr<BIO, Freeing<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freeing<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freeing<X509_EXTENSION_free>>;

void Require(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error("Cannot " + what);
}

bool IsUsable(const CertificateFiles& files, const std::string& host) {
  if (!std::filesystem::exists(files.Certificate) || !std::filesystem::exists(files.Key)) return false;
  const Bio certificateFile(BIO_new_file(files.Certificate.c_str(), "r"));
  const Bio keyFile(BIO_new_file(files.Key.c_str(), "r"));
  if (!certificateFile || !keyFile) return false;
  const Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
  const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
  return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
         X509_check_ip_asc(certificate.get(), host.c_str(), 0) == 1 &&
         X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

void AddExtension(X509& certificate, int id, const std::string& value) {
  X509V3_CTX context{};
  X509V3_set_ctx(&context, &certificate, &certificate, nullptr, nullptr, 0);
  const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
  Require(extension && X509_add_ext(&certificate, extension.get(), -1) == 1, "add " + value + " to the certificate");
}

// Not an authority: trusting it vouches for this one address and can sign for no other.
Certificate MakeCertificate(EVP_PKEY& key, const std::string& host) {
  Certificate certificate(X509_new());
  Require(certificate != nullptr, "make a certificate");
  X509_set_version(certificate.get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
  X509_set_pubkey(certificate.get(), &key);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zandrel local server"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  AddExtension(*certificate, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(*certificate, NID_subject_alt_name, "IP:" + host + (host == "127.0.0.1" ? ",DNS:localhost" : ""));
  Require(X509_sign(certificate.get(), &key, EVP_sha256()) > 0, "sign the certificate");
  return certificate;
}

Bio CreateFile(const std::string& path, mode_t mode) {
  std::filesystem::remove(path);
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  Require(descriptor >= 0, "write " + path);
  return Bio(BIO_new_fd(descriptor, BIO_CLOSE));
}

}  // namespace

CertificateFiles EnsureCertificate(const std::string& dataDir, const std::string& host) {
  CertificateFiles files{dataDir + "/ca.pem", dataDir + "/key.pem"};
  if (IsUsable(files, host)) return files;

  const Key key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "make a key");
  const Certificate certificate = MakeCertificate(*key, host);
  const Bio keyFile = CreateFile(files.Key, kOwnerOnly);
  Require(PEM_write_bio_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "write " + files.Key);
  Require(PEM_write_bio_X509(CreateFile(files.Certificate, kPublic).get(), certificate.get()) == 1,
          "write " + files.Certificate);
  return files;
}

}  // namespace zandrel::devserver
