#include "StandardOutput.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "model/ShownText.h"

namespace rastrel::trace {

StandardOutput::StandardOutput(int fd, std::string name)
    : fd_(fd), name_(std::move(name)), buffer_(new char[kBufferBytes]) {}

StandardOutput::~StandardOutput() { Flush(); }

void StandardOutput::Append(std::string_view text) {
    while (!text.empty()) {
        if (used_ == kBufferBytes) Flush();
        const std::size_t n = std::min(text.size(), kBufferBytes - used_);
        std::memcpy(buffer_.get() + used_, text.data(), n);
        used_ += n;
        text.remove_prefix(n);
    }
}

void StandardOutput::Flush() {
    if (used_ > 0 && !failure_ && !closed_) WriteAll(buffer_.get(), used_);
    used_ = 0;
}

void StandardOutput::Close() {
    Flush();
    if (closed_) return;
    closed_ = true;
    // A file system may report a failed write only when the file is closed.
    if (::close(fd_) != 0 && errno != EINTR && !failure_) Fail(errno);
}

void StandardOutput::WriteAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking by whoever started the tool:
            // wait for the reader, at its pace.
            pollfd ready{fd_, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else {
            Fail(n < 0 ? errno : ENOSPC);  // a write of nothing: the device is full
            return;
        }
    }
}

void StandardOutput::Fail(int error) {
    failure_ = name_ + ": cannot be written: " + std::strerror(error);
}

std::string DescriptorName(int fd, const std::string& fallback) {
    char link[4096];
    const std::string proc = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(proc.c_str(), link, sizeof link);
    // Pipes and sockets read "pipe:[1234]": only a path tells more.
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof link || link[0] != '/') return fallback;
    return fallback + " (" + ShownPath(std::string_view(link, static_cast<std::size_t>(n))) + ")";
}

std::string ShownPath(std::string_view path) {
    // Characters as the shown-text rule counts them, for well-formed text.
    std::size_t characters = 0;
    for (const char c : path) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    const std::size_t slash = path.find_last_of('/');
    if (characters > kShownTextLimit && slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    return ShortenForMessage(path);
}

}  // namespace rastrel::trace
