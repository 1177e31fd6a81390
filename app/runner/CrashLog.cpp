#include "app/runner/CrashLog.h"

#include "engine/platform/Application.h"

#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace ocels {

namespace {

// Everything the handler needs, prepared before any crash: it may only make system calls.
char g_folder[4096];
char g_version[64];

void Put(int fd, const char* text) {
    if (write(fd, text, std::strlen(text)) < 0) return;
}

// Digits of `value` into `out` (at least 21 bytes), without the C library's formatting.
void Digits(unsigned long long value, char* out) {
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = char('0' + value % 10);
        value /= 10;
    } while (value && n < 23);
    for (int i = 0; i < n; ++i) out[i] = tmp[n - 1 - i];
    out[n] = '\0';
}

const char* SignalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (bad memory access)";
        case SIGABRT: return "SIGABRT (aborted)";
        case SIGBUS: return "SIGBUS (bad memory access)";
        case SIGILL: return "SIGILL (bad instruction)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        default: return "a fatal signal";
    }
}

void OnCrash(int signal) {
    char path[4200];
    char stamp[24];
    Digits(static_cast<unsigned long long>(std::time(nullptr)), stamp);
    std::strcpy(path, g_folder);
    std::strcat(path, "/crash-");
    std::strcat(path, stamp);
    std::strcat(path, ".log");
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        Put(fd, "ocels ");
        Put(fd, g_version);
        Put(fd, " crashed: ");
        Put(fd, SignalName(signal));
        Put(fd, "\nthe run's log: ");
        Put(fd, g_folder);
        Put(fd, "/ocels.log\ncall stack:\n");
        void* frames[64];
        int n = backtrace(frames, 64);
        backtrace_symbols_fd(frames, n, fd);
        close(fd);
    }
    Put(STDERR_FILENO, "ocels: crashed; the report is in ");
    Put(STDERR_FILENO, path);
    Put(STDERR_FILENO, "\n");
    // Die of the same signal, as without the handler (a core file, the same exit status).
    std::signal(signal, SIG_DFL);
    raise(signal);
}

}  // namespace

void CrashLog::Install(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::strncpy(g_folder, folder.string().c_str(), sizeof g_folder - 1);
    std::strncpy(g_version, std::string(Application::version()).c_str(), sizeof g_version - 1);
    // backtrace loads its unwinder on first use: now, not inside the handler.
    void* warm[1];
    backtrace(warm, 1);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGILL, SIGFPE}) {
        struct sigaction action {};
        action.sa_handler = OnCrash;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace ocels
