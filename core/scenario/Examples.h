#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scenario/Scenario.h"

namespace rastrel::scenario {

// A named case of the gallery: a scenario to draw and one line on what to
// look at in the picture.
struct Example {
    std::string group;  // the cases that belong together, such as one algorithm's octants
    std::string name;
    std::string note;
    Scenario scenario;
};

inline constexpr const char* kExamplesFormat = "rastrel-examples";
// How messages name the gallery built into the program.
inline constexpr const char* kBuiltInExamples = "examples.json";

// The program's gallery, in its order.
std::vector<Example> LoadExamples();

// The text of the gallery built into the program (data/examples.json).
std::string_view BuiltInExamplesText();

// A gallery: {"format": "rastrel-examples", "version": 1, "examples": [...]},
// each example {"group", "name", "note", "scenario"}, the scenario an object
// in the format of a scenario file. Throws a ScenarioError naming the source
// and the example at fault.
std::vector<Example> ExamplesFromText(std::string_view text, const std::string& source);
std::vector<Example> ReadExamples(const std::string& path);

}  // namespace rastrel::scenario
