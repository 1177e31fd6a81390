#include "engine/store/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace ocels {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / kFileName;
    int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = "cannot lock the data folder " + folder.string() + " (" + file.string() + ": " + std::strerror(errno) +
                ")";
        return std::nullopt;
    }
    int rc;
    while ((rc = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int why = errno;
        // The holder wrote its process number in the file.
        char buf[32] = {};
        ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
        std::string holder = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
        while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
        close(fd);
        if (why == EWOULDBLOCK)
            error = "another copy of the game" + (holder.empty() ? std::string() : " (process " + holder + ")") +
                    " is using the data folder " + folder.string() +
                    "; close it first, or give this one another folder with --data-dir";
        else
            error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(why);
        return std::nullopt;
    }
    const std::string pid = std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message of a second copy needs it.
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace ocels
