#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "scenario/Scenario.h"
#include "scenario/WholeFile.h"

namespace rastrel::trace {
namespace {

std::string CannotWrite(const std::string& why) { return "cannot be written: " + why; }

bool StartsWith(const std::string& s, const char* start) { return s.rfind(start, 0) == 0; }

// A name for one of the tool's own open descriptors (/dev/stdout, /dev/fd/3):
// the user asks to write into that descriptor's file, whatever it is.
bool NamesADescriptor(const std::string& path) {
    return path == "/dev/stdout" || path == "/dev/stderr" || StartsWith(path, "/dev/fd/") ||
           (StartsWith(path, "/proc/") && path.find("/fd/") != std::string::npos);
}

const char* KindOf(mode_t mode) {
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Writes into what the path names as it is: nothing created, nothing cut.
std::optional<std::string> WriteThrough(const std::string& path, std::string_view bytes) {
    // Not blocking: a pipe that no one reads from fails at once.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return CannotWrite(errno == ENXIO ? "nothing reads from it" : std::strerror(errno));
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // then at the reader's pace
    std::optional<std::string> failed;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed = CannotWrite(std::strerror(n < 0 ? errno : ENOSPC));
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::close(fd) != 0 && errno != EINTR && !failed) failed = CannotWrite(std::strerror(errno));
    return failed;
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (NamesADescriptor(path)) return WriteThrough(path, bytes);
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    const bool special = exists && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    // A device or a pipe named in /dev/ (/dev/null, /dev/full) is one to write through.
    if (special && StartsWith(path, "/dev/")) return WriteThrough(path, bytes);
    if (special)
        return CannotWrite(std::string("it is ") + KindOf(st.st_mode) +
                           ", not a regular file, and is left as it is (a device or a pipe is "
                           "written through when named in /dev/)");
    try {
        scenario::WriteWholeFile(path, bytes);
    } catch (const scenario::ScenarioError& e) {
        return e.Problem();
    }
    return std::nullopt;
}

}  // namespace rastrel::trace
