#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it
// when the object goes. Header-only so benchmarks can use it too.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace ocels::test {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "ocels") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace ocels::test
