#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rastrel::trace {

// Writes `bytes` as the file at `path` (--png). Gives why it failed
// ("cannot be written: ..."), or nothing when the file was written whole.
//
// A regular file, or one that is not there yet, is written as the core
// writes every file (scenario::WriteWholeFile): through a temporary file in
// the same folder that replaces it only once it is complete, so a failed
// write leaves the old file as it was; a symbolic link keeps pointing at the
// file it names, which is the one replaced. What is not
// a regular file is never replaced: a device or a pipe is written through
// when it is named in /dev/ (/dev/null, /dev/full), as is whatever one of the
// tool's descriptors leads to (/dev/stdout, /dev/fd/3, /proc/self/fd/3): the
// names a user gives to write through one. Anything else that is not a
// regular file, a folder included, is refused and left as it is.
std::optional<std::string> WriteOutputFile(const std::string& path, std::string_view bytes);

}  // namespace rastrel::trace
