#pragma once

#include <charconv>
#include <cstddef>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace rastrel::trace {

// Everything the tool prints on one file descriptor, gathered in a large
// buffer and written one buffer at a time, so that printing costs little
// more than the writes themselves. Every write is checked: the first failure
// is kept, and what comes after it is dropped, for the tool to report at the
// end and exit with a failure instead of leaving a cut output looking whole.
class StandardOutput {
  public:
    static constexpr std::size_t kBufferBytes = 1 << 20;
    // The longest line AppendPixel makes: two ints, a space and a line end.
    static constexpr std::size_t kPixelBytes = 2 * 11 + 2;

    // Writes to `fd`, named `name` in messages ("standard output").
    explicit StandardOutput(int fd, std::string name = "standard output");
    StandardOutput(const StandardOutput&) = delete;
    StandardOutput& operator=(const StandardOutput&) = delete;
    ~StandardOutput();

    void Append(std::string_view text);
    void AppendLine(std::string_view text) {
        Append(text);
        Append("\n");
    }
    // "x y\n" for a pixel: the trace's pixel line.
    void AppendPixel(int x, int y) {
        if (kBufferBytes - used_ < kPixelBytes) Flush();
        char* at = buffer_.get() + used_;
        char* const end = buffer_.get() + kBufferBytes;
        at = std::to_chars(at, end, x).ptr;
        *at++ = ' ';
        at = std::to_chars(at, end, y).ptr;
        *at++ = '\n';
        used_ = static_cast<std::size_t>(at - buffer_.get());
    }

    // Writes what is gathered; a failure is kept for Failure().
    void Flush();
    // Flushes and closes the descriptor, checking both.
    void Close();

    // The first failure, as "<name>: cannot be written: <reason>".
    const std::optional<std::string>& Failure() const { return failure_; }

  private:
    void WriteAll(const char* data, std::size_t size);
    void Fail(int error);

    int fd_;
    std::string name_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool closed_ = false;
    std::optional<std::string> failure_;
};

// A stream buffer over the output, for text written through an std::ostream.
class StandardOutputBuffer final : public std::streambuf {
  public:
    explicit StandardOutputBuffer(StandardOutput& out) : out_(out) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char one = traits_type::to_char_type(c);
        out_.Append(std::string_view(&one, 1));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        out_.Append(std::string_view(s, static_cast<std::size_t>(n)));
        return n;
    }

  private:
    StandardOutput& out_;
};

// How a message names the file behind a descriptor: `fallback`, with the
// file's path when it has one ("standard output (/mnt/full/out.txt)").
std::string DescriptorName(int fd, const std::string& fallback);

// A path as messages show it: shortened and escaped like any value, and by
// the file's own name when the whole path is too long to show.
std::string ShownPath(std::string_view path);

}  // namespace rastrel::trace
