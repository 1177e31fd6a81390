// ocels-bundle: makes the signing key of level bundles and packs levels into bundles.
//
//   ocels-bundle keygen SEEDFILE              a new secret signing key (kept if the file exists)
//   ocels-bundle public SEEDFILE OUT.cpp      the matching public key as C++ for the program
//   ocels-bundle pack LEVELFILE OUTDIR [--version N] --seed SEEDFILE
//                                             OUTDIR/NAME.bundle from the level and its includes
//
// The secret key never enters the repository: the build makes one in its own tree, and a
// content server's packer passes its own with --seed (scripts/pack-level).
#include "engine/bundle/BundleArchive.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using namespace ocels;

namespace {

int Usage() {
    std::cerr << "usage: ocels-bundle keygen SEEDFILE\n"
                 "       ocels-bundle public SEEDFILE OUT.cpp\n"
                 "       ocels-bundle pack LEVELFILE OUTDIR [--version N] --seed SEEDFILE\n";
    return 2;
}

bool ReadFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

bool WriteFileAtomically(const fs::path& p, const std::string& bytes) {
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    return !ec;
}

std::optional<BundleSigner> LoadSigner(const fs::path& seedFile) {
    std::string hex, error;
    if (!ReadFile(seedFile, hex)) {
        std::cerr << "ocels-bundle: cannot read the signing key " << seedFile << "\n";
        return std::nullopt;
    }
    auto signer = BundleSigner::FromSeedHex(hex, error);
    if (!signer) std::cerr << "ocels-bundle: " << seedFile.string() << ": " << error << "\n";
    return signer;
}

int Keygen(const fs::path& seedFile) {
    if (fs::exists(seedFile)) return 0;
    std::string hex = BundleSigner::NewSeedHex();
    fs::create_directories(seedFile.parent_path());
    const fs::path tmp = seedFile.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << hex << "\n";
    }
    fs::permissions(tmp, fs::perms::owner_read | fs::perms::owner_write);
    fs::rename(tmp, seedFile);
    std::cout << "ocels-bundle: made a new signing key in " << seedFile.string() << "\n";
    return 0;
}

int Public(const fs::path& seedFile, const fs::path& out) {
    auto signer = LoadSigner(seedFile);
    if (!signer) return 1;
    std::ostringstream s;
    s << "// Made by ocels-bundle from the build's signing key; do not edit.\n"
         "#include \"engine/bundle/BundleSigner.h\"\n\nnamespace ocels {\n"
         "BundlePublicKey BuiltInBundleKey() {\n    return {";
    const auto key = signer->PublicKey();
    for (size_t i = 0; i < key.size(); ++i) s << (i ? ", " : "") << static_cast<int>(key[i]);
    s << "};\n}\n}  // namespace ocels\n";
    std::string old;
    // Unchanged output keeps its time stamp, so nothing relinks for nothing.
    if (ReadFile(out, old) && old == s.str()) return 0;
    fs::create_directories(out.parent_path());
    return WriteFileAtomically(out, s.str()) ? 0 : 1;
}

// The level's own name, from its "level NAME" line.
std::string LevelName(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kw, name;
        if (words >> kw && kw == "level" && words >> name) return name;
    }
    return {};
}

// The level file and everything it includes, by the names the level uses (includes are
// resolved beside the level, and a bundle unpacks them beside it again).
bool Collect(const fs::path& dir, const std::string& name, std::map<std::string, std::string>& files) {
    if (files.count(name)) return true;
    std::string text;
    if (!ReadFile(dir / name, text)) {
        std::cerr << "ocels-bundle: cannot read " << (dir / name).string() << "\n";
        return false;
    }
    files[name] = text;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kw, inc;
        if (!(words >> kw)) continue;
        if (kw == "include" && words >> inc && !Collect(dir, inc, files)) return false;
        // A terrain's height picture travels with the level, read as it is.
        if (kw == "terrain")
            for (std::string w; words >> w && w[0] != '#';)
                if (w == "image" && words >> inc && !files.count(inc)) {
                    if (!ReadFile(dir / inc, files[inc])) {
                        std::cerr << "ocels-bundle: cannot read " << (dir / inc).string() << "\n";
                        return false;
                    }
                }
    }
    return true;
}

int Pack(const fs::path& levelFile, const fs::path& outDir, int version, const fs::path& seedFile) {
    auto signer = LoadSigner(seedFile);
    if (!signer) return 1;
    std::map<std::string, std::string> files;
    if (!Collect(levelFile.parent_path(), levelFile.filename().string(), files)) return 1;
    const std::string level = LevelName(files[levelFile.filename().string()]);
    if (level.empty() || level + ".level" != levelFile.filename().string()) {
        std::cerr << "ocels-bundle: " << levelFile.string()
                  << ": a packed level's file is named after its 'level NAME' line (NAME.level)\n";
        return 1;
    }
    std::string error;
    auto bytes = BundleArchive::Pack(level, version, files, *signer, error);
    if (!bytes) {
        std::cerr << "ocels-bundle: " << levelFile.string() << ": " << error << "\n";
        return 1;
    }
    fs::create_directories(outDir);
    const fs::path out = outDir / (level + ".bundle");
    if (!WriteFileAtomically(out, *bytes)) {
        std::cerr << "ocels-bundle: cannot write " << out.string() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> a(argv + 1, argv + argc);
    try {
        if (a.size() == 2 && a[0] == "keygen") return Keygen(a[1]);
        if (a.size() == 3 && a[0] == "public") return Public(a[1], a[2]);
        if (a.size() >= 3 && a[0] == "pack") {
            int version = 1;
            fs::path seed;
            for (size_t i = 3; i + 1 < a.size(); i += 2) {
                if (a[i] == "--version") version = std::stoi(a[i + 1]);
                else if (a[i] == "--seed") seed = a[i + 1];
                else return Usage();
            }
            if (seed.empty() || version < 0 || (a.size() - 3) % 2) return Usage();
            return Pack(a[1], a[2], version, seed);
        }
    } catch (const std::exception& e) {
        std::cerr << "ocels-bundle: " << e.what() << "\n";
        return 1;
    }
    return Usage();
}
