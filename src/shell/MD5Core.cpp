/*
 * Computes MD5 digests through OpenSSL. The in-memory overloads all end in the span version, while
 * GetFileHash feeds a file through block by block. Failures differ: the in-memory overloads throw,
 * and GetFileHash returns nothing.
 */
#include "shell/MD5Core.h"

#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

// Ignores ASCII letter case but not spelling: "UTF-8" matches, while "utf8" fails on its length.
// Checking the size first keeps the index inside kUtf8.
bool IsUtf8Name(std::string_view name) {
  constexpr std::string_view kUtf8 = "utf-8";
  if (name.size() != kUtf8.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = name[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kUtf8[i]) return false;
  }
  return true;
}

}  // namespace

MD5Core::Digest MD5Core::GetHash(std::span<const std::uint8_t> input) {
  static constexpr std::uint8_t kNothing = 0;
  Digest digest{};
  unsigned int length = 0;
  // An empty span may carry a null pointer; give the digest a valid one.
  const void* data = input.empty() ? &kNothing : input.data();
  // The length check makes sure that all 16 bytes of the digest were written.
  if (EVP_Digest(data, input.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 || length != digest.size()) {
    throw std::runtime_error("MD5 digest is not available");
  }
  return digest;
}

MD5Core::Digest MD5Core::GetHash(const std::uint8_t* input, std::size_t size) {
  // A null pointer with size 0 passes and is hashed as empty input.
  if (input == nullptr && size != 0) throw std::invalid_argument("Unable to calculate hash over null input data");
  return GetHash(std::span<const std::uint8_t>(input, size));
}

MD5Core::Digest MD5Core::GetHash(std::string_view input) {
  return GetHash(std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size()));
}

MD5Core::Digest MD5Core::GetHash(std::string_view input, const char* encoding) {
  if (encoding == nullptr) {
    throw std::invalid_argument(
        "Unable to calculate hash over a string without a default encoding. Consider using the GetHash(string) "
        "overload to use UTF8 Encoding");
  }
  // The text is taken to be UTF-8 already, so an accepted name needs no conversion.
  if (!IsUtf8Name(encoding)) throw std::invalid_argument(std::string("Unsupported text encoding: ") + encoding);
  return GetHash(input);
}

std::optional<MD5Core::Digest> MD5Core::GetFileHash(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The context is freed on every return path.
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1) return std::nullopt;
  std::vector<char> block(64 * 1024);
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    // The last read usually comes up short and fails the stream, yet gcount still holds its bytes.
    // A file of 204807 bytes gives three full blocks of 65536 and a last one of 8199.
    if (in.gcount() > 0) EVP_DigestUpdate(ctx.get(), block.data(), static_cast<std::size_t>(in.gcount()));
  }
  // Reaching the end also sets the fail state, so bad() is what tells a real read error apart.
  if (in.bad()) return std::nullopt;
  Digest digest{};
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest.data(), &length) != 1 || length != digest.size()) return std::nullopt;
  return digest;
}

}  // namespace game
