#pragma once
// The per-installation key that signs protected preferences. It lives in a file only
// the user can read; a copy of the preference database without it cannot be re-signed.
#include <array>
#include <filesystem>
#include <string_view>

namespace ocels {

class InstallationSecret {
public:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kMacSize = 32;
    using Mac = std::array<unsigned char, kMacSize>;

    // Reads the key at `file`, creating it (mode 0600) when missing. A damaged key file is
    // logged and moved aside; an unwritable folder gives a key for this run only.
    static InstallationSecret LoadOrCreate(const std::filesystem::path& file);
    // A fresh random key that is never written anywhere.
    static InstallationSecret Ephemeral();

    ~InstallationSecret();
    InstallationSecret(InstallationSecret&&) noexcept;
    InstallationSecret& operator=(InstallationSecret&&) noexcept;

    // HMAC-SHA-256 of `message` under the key.
    Mac Sign(std::string_view message) const;
    // Whether `mac` is the signature of `message` (constant time).
    bool Verify(std::string_view message, const unsigned char* mac, size_t macSize) const;
    // False when the key could not be stored and lasts only for this run.
    bool persistent() const { return persistent_; }

private:
    InstallationSecret();
    std::array<unsigned char, kKeySize> key_{};
    bool persistent_ = false;
};

}  // namespace ocels
