#pragma once
// Ed25519 signatures over a bundle's manifest. The program carries only the public key;
// the secret key is a file the build (or a content server's packer) is given.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ocels {

using BundlePublicKey = std::array<std::uint8_t, 32>;

class BundleSigner {
public:
    // A signer from a 32-byte seed written as 64 hex digits (whitespace around it ignored).
    static std::optional<BundleSigner> FromSeedHex(std::string_view hex, std::string& error);
    // A fresh random key, for tests.
    static BundleSigner Generate();
    // A fresh random seed as 64 hex digits, for a new signing key file.
    static std::string NewSeedHex();

    BundlePublicKey PublicKey() const { return public_; }
    // The 64-byte detached signature of `message`.
    std::string Sign(std::string_view message) const;

    static bool Verify(const BundlePublicKey& key, std::string_view message, std::string_view signature);
    static std::string ToHex(const BundlePublicKey& key);

private:
    BundleSigner() = default;
    std::array<std::uint8_t, 64> secret_{};
    BundlePublicKey public_{};
};

}  // namespace ocels
