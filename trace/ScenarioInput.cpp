#include "ScenarioInput.h"

#include <QFile>
#include <QTemporaryFile>
#include <sys/stat.h>

#include "InputFile.h"

namespace rastrel::trace {
namespace {

using scenario::ScenarioError;
using Kind = ScenarioError::Kind;

// The scenario in `text`, read from the file `path`.
//
// The seam for the core's reader of scenario text: once it reads text
// (ScenarioFromText(text, source)), this function is that one call. Until
// then the core reads only files by their path, so a regular file is handed
// over by its path, which reads the same bytes again and cannot hang, and
// the text of a pipe, which cannot be read twice, by a temporary copy whose
// messages are given back under the pipe's name.
scenario::TraceStart StartFromText(const std::string& text, const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return scenario::LoadTraceStart(QString::fromStdString(path));
    const auto limit = static_cast<std::size_t>(scenario::kMaxFileBytes);
    if (text.size() > limit)
        throw ScenarioError(Kind::TooLarge, path,
                            "is over " + std::to_string(limit) +
                                " bytes (1 MB), the most a scenario file holds");
    QTemporaryFile copy;
    if (!copy.open() ||
        copy.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size()) ||
        !copy.flush())
        throw ScenarioError(Kind::CannotRead, path,
                            "cannot be read: no room for a copy of it: " +
                                copy.errorString().toStdString());
    try {
        return scenario::LoadTraceStart(copy.fileName());
    } catch (const ScenarioError& e) {
        throw ScenarioError(e.ErrorKind(), path, e.Problem());
    }
}

}  // namespace

scenario::TraceStart ReadScenarioStart(const std::string& path) {
    // One byte more than a scenario holds tells a file that holds more.
    const auto limit = static_cast<std::size_t>(scenario::kMaxFileBytes);
    std::string text;
    try {
        text = ReadInputFile(path, limit + 1);
    } catch (const InputError& e) {
        throw ScenarioError(Kind::CannotRead, path, e.problem);
    }
    return StartFromText(text, path);
}

}  // namespace rastrel::trace
