#include "scenario/Examples.h"

#include <QJsonArray>
#include <QJsonValue>

#include "scenario/ScenarioFile.h"

namespace rastrel::scenario {

namespace {

using Kind = ScenarioError::Kind;

[[noreturn]] void Fail(Kind kind, const QString& source, const QString& problem) {
    throw ScenarioError(kind, source.toStdString(), problem.toStdString());
}

QString RequiredText(const QJsonObject& o, const char* name, const QString& source) {
    const QJsonValue v = o.value(name);
    if (!v.isString() || v.toString().isEmpty())
        Fail(Kind::WrongType, source, QString("needs a text \"%1\"").arg(name));
    return v.toString();
}

}  // namespace

std::vector<Example> ReadExamples(const QString& path) {
    const QJsonObject root = ReadJsonObject(path);
    if (root.value("format").toString() != kExamplesFormat)
        Fail(Kind::NotAScenario, path,
             QString("is not a gallery of examples (\"format\": \"%1\")").arg(kExamplesFormat));
    if (root.value("version").toDouble() != kScenarioVersion)
        Fail(Kind::WrongVersion, path,
             QString("is not version %1 of a gallery").arg(kScenarioVersion));
    const QJsonValue list = root.value("examples");
    if (!list.isArray()) Fail(Kind::WrongType, path, "needs a list \"examples\"");

    std::vector<Example> examples;
    for (const QJsonValue& entry : list.toArray()) {
        const QString source = QString("%1, example %2").arg(path).arg(examples.size() + 1);
        if (!entry.isObject()) Fail(Kind::WrongType, source, "is not an object");
        const QJsonObject o = entry.toObject();
        Example e;
        e.group = RequiredText(o, "group", source);
        e.name = RequiredText(o, "name", source);
        e.note = RequiredText(o, "note", source);
        if (!o.value("scenario").isObject())
            Fail(Kind::WrongType, source, "needs an object \"scenario\"");
        e.scenario = ScenarioFromJson(o.value("scenario").toObject(), source + " (" + e.name + ")");
        examples.push_back(std::move(e));
    }
    return examples;
}

std::vector<Example> LoadExamples() { return ReadExamples(kExamplesResource); }

}  // namespace rastrel::scenario
