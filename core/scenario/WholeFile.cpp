#include "scenario/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "scenario/Scenario.h"

namespace rastrel::scenario {

namespace {

using Kind = ScenarioError::Kind;

std::string Reason(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// Writes all of `bytes`, as far as the file takes them; gives how many went.
std::size_t WriteAll(int fd, std::string_view bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

// The file a save replaces: the path itself, or the file a link names.
std::string SaveTarget(const std::string& path) {
    struct stat link{};
    if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : path;
}

}  // namespace

void CheckFileSize(const std::string& path, long long size, long long limit) {
    if (size > limit)
        throw ScenarioError(Kind::TooLarge, path,
                            "is " + std::to_string(size) + " bytes; a scenario file holds at most " +
                                std::to_string(limit) + " bytes (1 MB)");
}

std::string ReadWholeFile(const std::string& path, long long limit) {
    const auto fail = [&](Kind kind, const std::string& problem) {
        throw ScenarioError(kind, path, problem);
    };
    struct stat info{};
    if (::stat(path.c_str(), &info) != 0) fail(Kind::CannotRead, "cannot be read: " + Reason(errno));
    if (S_ISDIR(info.st_mode)) fail(Kind::CannotRead, "cannot be read: it is a folder");
    if (!S_ISREG(info.st_mode)) fail(Kind::CannotRead, "cannot be read: it is not a regular file");
    CheckFileSize(path, static_cast<long long>(info.st_size), limit);
    // Opened without waiting, in case the file was swapped for a pipe meanwhile.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd < 0) fail(Kind::CannotRead, "cannot be read: " + Reason(errno));
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        fail(Kind::CannotRead, "cannot be read: it is not a regular file");
    // One byte more than allowed, for a file that grew since its size was taken.
    std::string bytes(static_cast<std::size_t>(limit) + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(Kind::CannotRead, "cannot be read: " + Reason(errno));
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (static_cast<long long>(got) > limit)
        fail(Kind::TooLarge, "is over " + std::to_string(limit) +
                                 " bytes (1 MB), the most a scenario file holds");
    bytes.resize(got);
    return bytes;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    const auto fail = [&](const std::string& problem) {
        throw ScenarioError(Kind::CannotWrite, path, "cannot be written: " + problem);
    };
    const std::string target = SaveTarget(path);
    struct stat old{};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) fail("it is a folder");
    if (exists && !S_ISREG(old.st_mode)) fail("it is not a regular file, and is left as it is");

    std::string temporary = target + ".XXXXXX";
    Descriptor file(::mkstemp(temporary.data()));
    if (file.fd < 0) fail(Reason(errno));
    const auto discard = [&](const std::string& problem) {
        ::unlink(temporary.c_str());
        fail(problem);
    };
    // The new file keeps the old one's permissions, or takes the usual ones.
    mode_t mode = old.st_mode & 07777;
    if (!exists) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(file.fd, mode) != 0) discard(Reason(errno));

    int error = 0;
    const std::size_t written = WriteAll(file.fd, bytes, error);
    // A write cut short (a full disk, a size limit) is not always reported as
    // an error: what reached the file tells, before it replaces the old one.
    if (written != bytes.size())
        discard(std::to_string(written) + " of " + std::to_string(bytes.size()) +
                " bytes were written (" + Reason(error) + ")");
    if (::fsync(file.fd) != 0) discard(Reason(errno));
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) discard(Reason(errno));
    if (::rename(temporary.c_str(), target.c_str()) != 0) discard(Reason(errno));
}

}  // namespace rastrel::scenario
