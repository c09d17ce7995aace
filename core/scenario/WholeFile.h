#pragma once

#include <string>
#include <string_view>

// Whole files read and written for the program: scenario files, the gallery,
// pictures and tables. Plain POSIX, so every front end reads and writes them
// alike.
namespace rastrel::scenario {

// The bytes of a regular file of at most `limit` bytes. Anything else (a
// folder, a pipe, a device) is refused without being opened for reading, so
// that no read can wait on a writer. Throws a ScenarioError naming the file:
// CannotRead, or TooLarge (with the file's size when it is known).
std::string ReadWholeFile(const std::string& path, long long limit);

// Refuses a file of more than `limit` bytes, before it is read: a ScenarioError
// (TooLarge) naming the file and its size. For bytes that come from elsewhere
// (a browser's file picker) as for a file read here.
void CheckFileSize(const std::string& path, long long size, long long limit);

// Writes `bytes` to `path` through a temporary file in the same folder that
// replaces the old file only once it is complete, so that a failed save
// leaves the old file as it was. A link is followed to the file it names;
// anything but a regular file there (a folder, a device, a pipe) is refused,
// not replaced. Throws a ScenarioError (CannotWrite) naming the file.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace rastrel::scenario
