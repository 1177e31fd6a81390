// The bundle reader on arbitrary bytes: the archive walk with its entry, size and ratio
// limits, and the manifest parser on the same bytes as text. Nothing here is signed with
// the key the reader checks against, so every input must end in a clean refusal.
#include "engine/bundle/BundleArchive.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ocels;
    static const BundlePublicKey key = BundleSigner::Generate().PublicKey();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    BundleLimits limits;
    limits.maxTotalBytes = 8u << 20;  // a bomb is refused early, and the fuzzer stays fast
    std::string error;
    if (BundleArchive::Read(bytes, key, limits, error)) __builtin_trap();
    BundleManifest::Parse(bytes, error);
    return 0;
}
