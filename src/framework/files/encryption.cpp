/*
 * Enciphers text with a key from the environment and carries the result as Base64; decryption runs
 * the same steps backwards. Request codes are cut from such a result. The text hash at the end
 * uses no key and stands apart from the rest.
 */
#include "framework/files/encryption.h"

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

constexpr size_t kBlockSize = 8;
constexpr size_t kRequestCodeLength = 8;

enum class Direction { Decipher, Encipher };

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Empty unless the setting is eight digits.
std::string Key() {
  const char* setting = std::getenv(EncryptionTool::kKeyVariable);
  const std::string key = setting ? setting : "";
  return key.size() == kBlockSize && key.find_first_not_of("0123456789") == std::string::npos ? key : "";
}

std::string Cipher(std::string_view input, Direction direction) {
  // Read afresh on each call, so a changed setting takes effect at once.
  const std::string key = Key();
  if (key.empty()) throw std::runtime_error(Format("{0} is not set to eight digits", EncryptionTool::kKeyVariable));
  // Triple DES with one key three times is plain DES, and needs no legacy provider.
  const std::string tripleKey = key + key + key;
  // The context is freed on every way out, including the throw below.
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes when enciphering, so 16 bytes of input become 24. The spare block
  // leaves room for that, and the resize below cuts off what was not used.
  std::string output(input.size() + kBlockSize, '\0');
  int written = 0;
  int tail = 0;
  // The first step that fails skips the rest. The final step writes its block directly behind the
  // bytes already written.
  const bool succeeded = context &&
                         EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, In(tripleKey), In(key),
                                           direction == Direction::Encipher) &&
                         EVP_CipherUpdate(context.get(), Out(output), &written, In(input), Count(input)) &&
                         EVP_CipherFinal_ex(context.get(), Out(output) + written, &tail);
  if (!succeeded) throw std::runtime_error("the cipher rejects the data");
  output.resize(static_cast<size_t>(written + tail));
  return output;
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or part of them, become 4 characters, and EVP_EncodeBlock also writes a closing
  // zero: 8 bytes need 13, of which the resize keeps 12.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), Count(bytes))));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // EVP_DecodeBlock counts padding as bytes: 12 characters ending in one = give 9, of which 8 are
  // real. Its error result of -1 stays negative after the subtraction.
  const int length = EVP_DecodeBlock(Out(bytes), In(text), Count(text)) - padding;
  if (length < 0) throw std::runtime_error("the data is not Base64");
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

}  // namespace

bool EncryptionTool::HasKey() { return !Key().empty(); }
std::string EncryptionTool::Encrypt(std::string_view text) { return ToBase64(Cipher(text, Direction::Encipher)); }

std::string EncryptionTool::Decrypt(std::string_view encrypted) {
  // Trimmed first, since a line break at the end would hide the = signs from the padding count.
  return Cipher(FromBase64(TrimView(encrypted)), Direction::Decipher);
}

std::string MakeRequestCode(DateTime serverTime, std::string_view playerId, AuthCodeSystemType system,
                            std::string_view id) {
  const std::string encrypted =
      EncryptionTool::Encrypt(Format("[{0:yyyy-MM-dd HH:mm:ss}][{1}]{2:D}#{3}", serverTime, playerId, system, id));
  // Even the shortest cipher text is one block, or 12 characters, so there are always 8 to take.
  // Chaining makes the last block depend on all the text before it, so the end is the part that
  // varies with every field.
  return encrypted.substr(encrypted.size() - kRequestCodeLength);
}

std::uint64_t HashOfText(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // XOR comes before the multiplication, as in FNV-1a, and the product wraps at 64 bits. Bytes are
  // taken as unsigned, so that those above 127 hash alike on every platform.
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

// Padded with zeros, so the check is always 16 hex digits long.
std::string CheckOfText(std::string_view text) { return Format("{0:x16}", HashOfText(text)); }

}  // namespace zandrel
