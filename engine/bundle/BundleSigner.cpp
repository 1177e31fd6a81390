#include "engine/bundle/BundleSigner.h"

#include <sodium.h>

#include <cctype>
#include <stdexcept>

namespace ocels {

namespace {
void InitSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}
}  // namespace

std::optional<BundleSigner> BundleSigner::FromSeedHex(std::string_view hex, std::string& error) {
    InitSodium();
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.front()))) hex.remove_prefix(1);
    while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) hex.remove_suffix(1);
    unsigned char seed[crypto_sign_SEEDBYTES];
    size_t len = 0;
    if (hex.size() != 2 * crypto_sign_SEEDBYTES ||
        sodium_hex2bin(seed, sizeof seed, hex.data(), hex.size(), nullptr, &len, nullptr) != 0 ||
        len != sizeof seed) {
        error = "a signing key is 64 hex digits (a 32-byte Ed25519 seed)";
        return std::nullopt;
    }
    BundleSigner s;
    crypto_sign_seed_keypair(s.public_.data(), s.secret_.data(), seed);
    sodium_memzero(seed, sizeof seed);
    return s;
}

BundleSigner BundleSigner::Generate() {
    InitSodium();
    BundleSigner s;
    crypto_sign_keypair(s.public_.data(), s.secret_.data());
    return s;
}

std::string BundleSigner::NewSeedHex() {
    InitSodium();
    unsigned char seed[crypto_sign_SEEDBYTES];
    randombytes_buf(seed, sizeof seed);
    char hex[2 * crypto_sign_SEEDBYTES + 1];
    sodium_bin2hex(hex, sizeof hex, seed, sizeof seed);
    sodium_memzero(seed, sizeof seed);
    std::string out(hex);
    sodium_memzero(hex, sizeof hex);
    return out;
}

std::string BundleSigner::Sign(std::string_view message) const {
    std::string sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                         reinterpret_cast<const unsigned char*>(message.data()), message.size(), secret_.data());
    return sig;
}

bool BundleSigner::Verify(const BundlePublicKey& key, std::string_view message, std::string_view signature) {
    InitSodium();
    if (signature.size() != crypto_sign_BYTES) return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                                       key.data()) == 0;
}

std::string BundleSigner::ToHex(const BundlePublicKey& key) {
    char hex[65];
    sodium_bin2hex(hex, sizeof hex, key.data(), key.size());
    return hex;
}

}  // namespace ocels
