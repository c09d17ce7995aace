#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace rastrel::trace {

// A file that cannot be read, and why ("cannot be read: ...").
struct InputError {
    std::string problem;
};

// How long the tool waits for a pipe's writer to send the whole file.
inline constexpr std::chrono::milliseconds kInputWait{3000};

// The bytes of the file at `path`, at most `limit` of them: a file that
// holds more gives its first `limit` bytes, for the caller to refuse.
//
// A regular file is read whole. A pipe or a device (a named pipe, /dev/stdin,
// the <(command) of a shell) is read as its writer sends it, but the tool
// never waits without a bound: a pipe that nothing writes to, or whose writer
// sends nothing or stops before the end, throws an InputError once `wait`
// has passed since it was opened. Opening never blocks either.
std::string ReadInputFile(const std::string& path, std::size_t limit,
                          std::chrono::milliseconds wait = kInputWait);

}  // namespace rastrel::trace
