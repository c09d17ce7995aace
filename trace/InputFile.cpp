#include "InputFile.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rastrel::trace {
namespace {

[[noreturn]] void Fail(const std::string& why) { throw InputError{"cannot be read: " + why}; }

// Closes the file however the reading ends.
struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

std::string Seconds(std::chrono::milliseconds wait) {
    const auto ms = wait.count();
    if (ms % 1000 != 0) return std::to_string(ms) + " ms";
    return std::to_string(ms / 1000) + (ms == 1000 ? " second" : " seconds");
}

}  // namespace

std::string ReadInputFile(const std::string& path, std::size_t limit,
                          std::chrono::milliseconds wait) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + wait;
    // Not blocking: opening a named pipe would otherwise wait for a writer.
    const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) Fail(std::strerror(errno));
    std::string bytes;
    char chunk[1 << 16];
    while (bytes.size() < limit) {
        // A pipe with no writer yet is not ready: wait for one, within the bound.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{file.fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) Fail(std::strerror(errno));
        if (polled == 0)
            Fail(bytes.empty() ? "nothing came through it within " + Seconds(wait)
                               : "its end did not come within " + Seconds(wait));
        const std::size_t want = std::min(sizeof chunk, limit - bytes.size());
        const ssize_t n = ::read(file.fd, chunk, want);
        if (n == 0) break;  // the end, or the writer closed it
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n < 0) Fail(std::strerror(errno));
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace rastrel::trace
