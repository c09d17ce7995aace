#pragma once

#include <QString>
#include <vector>

#include "scenario/Scenario.h"

namespace rastrel::scenario {

// A named case of the gallery: a scenario to draw and one line on what to
// look at in the picture.
struct Example {
    QString group;  // the cases that belong together, such as one algorithm's octants
    QString name;
    QString note;
    Scenario scenario;
};

inline constexpr const char* kExamplesFormat = "rastrel-examples";
// The gallery compiled into the program.
inline constexpr const char* kExamplesResource = ":/rastrel/examples.json";

// The program's gallery, in its order.
std::vector<Example> LoadExamples();

// A gallery file: {"format": "rastrel-examples", "version": 1, "examples": [...]},
// each example {"group", "name", "note", "scenario"}, the scenario an object
// in the format of a scenario file. Throws a ScenarioError naming the file
// and the example at fault.
std::vector<Example> ReadExamples(const QString& path);

}  // namespace rastrel::scenario
