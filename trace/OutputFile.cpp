#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace rastrel::trace {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// Writes all of `bytes`; gives the reason of a failure.
std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Reason(n < 0 ? errno : ENOSPC);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

// Closes `fd`, which may be where a file system reports a failed write.
std::optional<std::string> CloseChecked(int fd) {
    if (::close(fd) != 0 && errno != EINTR) return Reason(errno);
    return std::nullopt;
}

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
    if (fd < 0) return errno == ENXIO ? "nothing reads from it" : Reason(errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);  // then at the reader's pace
    const std::optional<std::string> failed = WriteAll(fd, bytes);
    const std::optional<std::string> closed = CloseChecked(fd);
    return failed ? failed : closed;
}

// Writes a temporary file beside `target` and renames it over the target.
std::optional<std::string> Replace(const std::string& target, std::string_view bytes,
                                   mode_t mode) {
    const std::size_t slash = target.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::string pattern = folder + "." + name + ".XXXXXX";
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Reason(errno);
    std::optional<std::string> failed;
    if (::fchmod(fd, mode) != 0) failed = Reason(errno);
    if (!failed) failed = WriteAll(fd, bytes);
    if (!failed && ::fsync(fd) != 0 && errno != EINVAL) failed = Reason(errno);
    const std::optional<std::string> closed = CloseChecked(fd);
    if (!failed) failed = closed;
    if (!failed && ::rename(temporary.data(), target.c_str()) != 0) failed = Reason(errno);
    if (failed) ::unlink(temporary.data());
    return failed;
}

// The mode a new file gets: readable and writable by all but what the
// umask takes away.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes) {
    if (NamesADescriptor(path)) return WriteThrough(path, bytes);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) return Reason(errno);
        return Replace(path, bytes, NewFileMode());
    }
    // A device or a pipe named in /dev/ (/dev/null, /dev/full) is one to write through.
    const bool special = !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    if (special && StartsWith(path, "/dev/")) return WriteThrough(path, bytes);
    if (S_ISDIR(st.st_mode)) return std::string("it is a folder");
    if (!S_ISREG(st.st_mode))
        return std::string("it is ") + KindOf(st.st_mode) +
               ", not a regular file, and is left as it is (a device or a pipe is written "
               "through when named in /dev/)";
    // Through a link, the file it names is replaced and the link stays.
    std::string target = path;
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        target = real;
        std::free(real);
    }
    return Replace(target, bytes, st.st_mode & 07777);
}

}  // namespace rastrel::trace
