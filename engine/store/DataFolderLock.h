#pragma once
// One copy of the game per data folder. Two copies on one folder would each pay coins into
// the same preferences and save files; the second one to start is told so and stops.
// The lock is the kernel's (flock on "<folder>/lock"): it goes when the process ends,
// however it ends, so a crash or a kill never leaves the folder locked.
#include <filesystem>
#include <optional>
#include <string>

namespace ocels {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "lock";

    // Takes the lock of `folder` (created when missing). Nothing, with `error` saying why,
    // when another process holds it or the lock file cannot be made.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder, std::string& error);

    ~DataFolderLock();
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace ocels
