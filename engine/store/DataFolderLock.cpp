#include "engine/store/DataFolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ocels {

namespace {
constexpr std::size_t kPidWidth = 24;
}  // namespace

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
    // The process number, padded to one width so it overwrites the last holder's in place.
    // Truncating first cost a start up to 100 ms on a busy disk: shrinking a file the last
    // run wrote waits for the journal to commit that write.
    std::string pid = std::to_string(getpid());
    pid.resize(kPidWidth - 1, ' ');
    pid += '\n';
    struct stat st {};
    const bool longer = fstat(fd, &st) == 0 && st.st_size > static_cast<off_t>(pid.size());
    if ((!longer || ftruncate(fd, 0) == 0) && pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // Only the message of a second copy needs it.
    }
    return DataFolderLock(fd);
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) close(fd_);
}

}  // namespace ocels
