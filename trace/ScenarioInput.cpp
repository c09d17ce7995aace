#include "ScenarioInput.h"

#include <sys/stat.h>

#include "InputFile.h"
#include "scenario/ScenarioFile.h"

namespace rastrel::trace {

using scenario::ScenarioError;
using Kind = ScenarioError::Kind;

scenario::TraceStart ReadScenarioStart(const std::string& path) {
    // A regular file, a folder or a name that is not there: the core's own
    // reader, which reads only regular files and never waits.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
        return scenario::LoadTraceStart(path);
    // A pipe or a device: read here, with a bounded wait, and handed over as
    // text. One byte more than a scenario holds tells a file that holds more.
    const auto limit = static_cast<std::size_t>(scenario::kMaxFileBytes);
    std::string text;
    try {
        text = ReadInputFile(path, limit + 1);
    } catch (const InputError& e) {
        throw ScenarioError(Kind::CannotRead, path, e.problem);
    }
    if (text.size() > limit)
        throw ScenarioError(Kind::TooLarge, path,
                            "is over " + std::to_string(limit) +
                                " bytes (1 MB), the most a scenario file holds");
    return scenario::TraceStartOf(scenario::ScenarioFromText(text, path));
}

}  // namespace rastrel::trace
