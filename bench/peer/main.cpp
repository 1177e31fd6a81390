// ocels-bench: engine benchmarks that print one JSON line each.
//   ocels-bench peer-scene [path] [--frames N] [--warmup N] [--ray-calls N] [--path-calls N] [--seed N]
#include "bench/peer/PeerBenchmark.h"
#include "engine/core/Log.h"

#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

using namespace ocels;
using namespace ocels::peer;

namespace {

constexpr const char* kUsage =
    "usage: ocels-bench peer-scene [path] [--frames N] [--warmup N] [--ray-calls N] [--path-calls N] [--seed N]\n"
    "  path defaults to bench/data/peer-scene.json in the source tree\n";

template <class T>
bool ParseCount(std::string_view text, T& out) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}

int Usage(const std::string& problem) {
    std::cerr << "ocels-bench: " << problem << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "peer-scene") return Usage("expected the benchmark name peer-scene");
    std::string path = OCELS_SOURCE_DIR "/bench/data/peer-scene.json";
    PeerOptions options;
    bool havePath = false;
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto count = [&](auto& out) {
            if (i + 1 >= argc) return false;
            return ParseCount(argv[++i], out);
        };
        bool good = true;
        if (arg == "--frames") good = count(options.frames);
        else if (arg == "--warmup") good = count(options.warmupFrames);
        else if (arg == "--ray-calls") good = count(options.rayCalls);
        else if (arg == "--path-calls") good = count(options.pathCalls);
        else if (arg == "--seed") good = count(options.seed);
        else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (!arg.starts_with("--") && !havePath) {
            path = arg;
            havePath = true;
        } else {
            return Usage("unknown argument " + std::string(arg));
        }
        if (!good) return Usage(std::string(arg) + " needs a count (0 or more)");
    }

    // Stdout carries the JSON line only; engine warnings go to stderr.
    Log::SetConsoleLevel(Log::Level::Warn);
    std::string error;
    auto data = PeerSceneData::Load(path, error);
    if (!data) {
        std::cerr << "ocels-bench: " << error << "\n";
        return 1;
    }
    PeerResult result = PeerBenchmark(std::move(*data), options).Run();
    std::cout << result.ToJson() << std::endl;
    if (!result.ok) std::cerr << "ocels-bench: " << result.error << "\n";
    return result.ok ? 0 : 1;
}
