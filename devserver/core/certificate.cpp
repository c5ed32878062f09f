/*
 * Makes and checks the TLS files of the local server: an authority of its own and a certificate
 * which that authority signs for one host address. EnsureCertificate keeps the files on disk while
 * they pass a full verification for the host, and otherwise replaces all four together.
 * CertificateOfDates uses the same authority and key to sign a variant that has expired or is not
 * valid yet. OpenSSL objects sit in owning pointers, and a failed Require ends the work with an
 * exception.
 */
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
// About ten years: 3650 * 86,400 = 315,360,000 seconds, which fits even a 32-bit long, the type
// that X509_gmtime_adj takes.
constexpr long kValidSeconds = 3650 * kDaySeconds;
constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
constexpr mode_t kPublic = kOwnerOnly | S_IRGRP | S_IROTH;

// The free function is a template argument, so the deleter holds no state and the owning pointers
// need no function pointer of their own.
template <auto Free>
struct Freeing {
  void operator()(auto* object) const { Free(object); }
};
using Bio = std::unique_ptr<BIO, Freeing<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Freeing<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Freeing<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Freeing<X509_EXTENSION_free>>;
using Store = std::unique_ptr<X509_STORE, Freeing<X509_STORE_free>>;
using StoreContext = std::unique_ptr<X509_STORE_CTX, Freeing<X509_STORE_CTX_free>>;

void Require(bool succeeded, const std::string& what) {
  if (!succeeded) throw std::runtime_error("Cannot " + what);
}

// Null if the file can't be opened or parsed; the callers decide whether that means new files or
// an error.
Certificate ReadCertificate(const std::string& path) {
  const Bio file(BIO_new_file(path.c_str(), "r"));
  return Certificate(file ? PEM_read_bio_X509(file.get(), nullptr, nullptr, nullptr) : nullptr);
}

Key ReadKey(const std::string& path) {
  const Bio file(BIO_new_file(path.c_str(), "r"));
  return Key(file ? PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, nullptr) : nullptr);
}

// Whether a client that trusts `authority` would take `certificate` for `host` now.
bool IsTrustedFor(X509& authority, X509& certificate, const std::string& host) {
  const Store store(X509_STORE_new());
  const StoreContext context(X509_STORE_CTX_new());
  if (!store || !context || X509_STORE_add_cert(store.get(), &authority) != 1 ||
      X509_STORE_CTX_init(context.get(), store.get(), &certificate, nullptr) != 1) {
    return false;
  }
  // Makes the address part of the verification, so a correctly signed certificate for another host
  // fails too and a changed host leads to new files.
  X509_VERIFY_PARAM_set1_ip_asc(X509_STORE_CTX_get0_param(context.get()), host.c_str());
  // Covers the signature, the dates at this moment and the authority's name constraints in one go.
  // An expired pair therefore counts as unusable.
  return X509_verify_cert(context.get()) == 1;
}

bool IsUsable(const CertificateFiles& files, const std::string& host) {
  for (const std::string* path : {&files.Authority, &files.AuthorityKey, &files.Certificate, &files.Key}) {
    if (!std::filesystem::exists(*path)) return false;
  }
  const Certificate authority = ReadCertificate(files.Authority);
  const Certificate certificate = ReadCertificate(files.Certificate);
  const Key authorityKey = ReadKey(files.AuthorityKey);
  const Key key = ReadKey(files.Key);
  // The null checks must stay in front, as the calls after them use the objects. Each key has to
  // match its own certificate, or signing and the TLS handshake would fail later.
  return authority && certificate && authorityKey && key &&
         X509_check_private_key(authority.get(), authorityKey.get()) == 1 &&
         X509_check_private_key(certificate.get(), key.get()) == 1 && IsTrustedFor(*authority, *certificate, host);
}

void AddExtension(X509& certificate, X509& issuer, int id, const std::string& value) {
  X509V3_CTX context{};
  // Values such as "hash" and "keyid" are worked out from the two certificates given here, so the
  // subject's public key and the issuer's key identifier must be set before the extension that
  // needs them.
  X509V3_set_ctx(&context, &issuer, &certificate, nullptr, nullptr, 0);
  const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
  // X509_add_ext stores a copy, so the owning pointer still frees its own extension. The -1
  // appends it at the end.
  Require(extension && X509_add_ext(&certificate, extension.get(), -1) == 1, "add " + value + " to the certificate");
}

void SetName(X509_NAME* name, const char* commonName) {
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
}

// Valid from `from` seconds from now to `to` seconds from now.
Certificate NewCertificate(EVP_PKEY& key, long serial, long from, long to) {
  Certificate certificate(X509_new());
  Require(certificate != nullptr, "make a certificate");
  // Extensions exist only in version 3.
  X509_set_version(certificate.get(), X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), from);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), to);
  X509_set_pubkey(certificate.get(), &key);
  return certificate;
}

// Decides on the name localhost for both the authority's constraint and the certificate's
// alternative names. The two must agree, since a name outside the constraint makes verification
// fail.
bool HasLocalhost(const std::string& host) { return host == "127.0.0.1"; }

// An authority that can sign for this one address and for no other, so that trusting it risks nothing else.
Certificate MakeAuthority(EVP_PKEY& key, const std::string& host) {
  // Starting a day back lets a client whose clock runs somewhat slow accept it.
  Certificate authority = NewCertificate(key, 1, -kDaySeconds, kValidSeconds);
  SetName(X509_get_subject_name(authority.get()), "Zandrel local server authority");
  // Subject and issuer are the same, as the authority signs itself.
  X509_set_issuer_name(authority.get(), X509_get_subject_name(authority.get()));
  // With pathlen:0 it can sign server certificates, but no further authority below it.
  AddExtension(*authority, *authority, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
  AddExtension(*authority, *authority, NID_key_usage, "critical,keyCertSign");
  AddExtension(*authority, *authority, NID_subject_key_identifier, "hash");
  AddExtension(
      *authority, *authority, NID_name_constraints,
      "critical,permitted;IP:" + host + "/255.255.255.255" + (HasLocalhost(host) ? ",permitted;DNS:localhost" : ""));
  // Comes last because the signature covers all that was set above. X509_sign returns the
  // signature's size, hence > 0 and not == 1.
  Require(X509_sign(authority.get(), &key, EVP_sha256()) > 0, "sign the authority");
  return authority;
}

Certificate MakeCertificate(X509& authority, EVP_PKEY& authorityKey, EVP_PKEY& key, const std::string& host,
                            long serial, long from, long to) {
  Certificate certificate = NewCertificate(key, serial, from, to);
  SetName(X509_get_subject_name(certificate.get()), "Zandrel local server");
  // Must equal the authority's subject, by which verification finds the issuer.
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(&authority));
  AddExtension(*certificate, authority, NID_basic_constraints, "critical,CA:FALSE");
  AddExtension(*certificate, authority, NID_authority_key_identifier, "keyid");
  AddExtension(*certificate, authority, NID_subject_alt_name,
               "IP:" + host + (HasLocalhost(host) ? ",DNS:localhost" : ""));
  Require(X509_sign(certificate.get(), &authorityKey, EVP_sha256()) > 0, "sign the certificate");
  return certificate;
}

Bio CreateFile(const std::string& path, mode_t mode) {
  // The mode applies only to a file that open creates, so an old file would keep its own
  // permissions. O_EXCL then makes the call fail if something has appeared at the path in between.
  std::filesystem::remove(path);
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  Require(descriptor >= 0, "write " + path);
  // BIO_CLOSE hands the descriptor to the Bio, which closes it when freed.
  return Bio(BIO_new_fd(descriptor, BIO_CLOSE));
}

void WriteKey(const std::string& path, EVP_PKEY& key) {
  // No cipher is given, so the key is stored unencrypted and the file mode alone limits who can
  // read it. The temporary Bio closes the file at the end of the statement.
  Require(
      PEM_write_bio_PrivateKey(CreateFile(path, kOwnerOnly).get(), &key, nullptr, nullptr, 0, nullptr, nullptr) == 1,
      "write " + path);
}

void WriteCertificate(const std::string& path, X509& certificate) {
  Require(PEM_write_bio_X509(CreateFile(path, kPublic).get(), &certificate) == 1, "write " + path);
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  Require(key != nullptr, "make a key");
  return key;
}

}  // namespace

CertificateFiles EnsureCertificate(const std::string& dataDir, const std::string& host) {
  CertificateFiles files{dataDir + "/ca.pem", dataDir + "/ca-key.pem", dataDir + "/cert.pem", dataDir + "/key.pem"};
  if (IsUsable(files, host)) return files;

  // The authority is new as well, so clients that trusted the old ca.pem have to trust the new
  // one.
  const Key authorityKey = NewKey();
  const Key key = NewKey();
  const Certificate authority = MakeAuthority(*authorityKey, host);
  const Certificate certificate =
      MakeCertificate(*authority, *authorityKey, *key, host, 2, -kDaySeconds, kValidSeconds);
  // If a write fails partway, a file is absent or a key no longer matches its certificate, so the
  // next call finds the set unusable and starts over.
  WriteKey(files.AuthorityKey, *authorityKey);
  WriteKey(files.Key, *key);
  WriteCertificate(files.Certificate, *certificate);
  WriteCertificate(files.Authority, *authority);
  return files;
}

CertificateFiles CertificateOfDates(const CertificateFiles& valid, const std::string& host, CertificateDates dates) {
  if (dates == CertificateDates::Valid) return valid;
  const Certificate authority = ReadCertificate(valid.Authority);
  const Key authorityKey = ReadKey(valid.AuthorityKey);
  const Key key = ReadKey(valid.Key);
  Require(authority && authorityKey && key, "read the certificate of " + valid.Authority);
  const bool isExpired = dates == CertificateDates::Expired;
  // An expired one ran from 30 days ago until yesterday; the other starts tomorrow.
  const long from = isExpired ? -30 * kDaySeconds : kDaySeconds;
  const long to = isExpired ? -kDaySeconds : kValidSeconds;
  // The authority has serial 1 and the regular certificate 2, so 3 and 4 keep the variants
  // distinct under one issuer.
  const Certificate certificate = MakeCertificate(*authority, *authorityKey, *key, host, isExpired ? 3 : 4, from, to);
  CertificateFiles files = valid;
  // Only the certificate's path changes. Authority and key stay those of the valid set, so the
  // dates are what a client has to object to.
  files.Certificate = std::filesystem::path(valid.Certificate)
                          .replace_filename(isExpired ? "cert-expired.pem" : "cert-not-yet-valid.pem");
  WriteCertificate(files.Certificate, *certificate);
  return files;
}

}  // namespace zandrel::devserver
