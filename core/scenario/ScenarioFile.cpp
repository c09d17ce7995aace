#include "scenario/ScenarioFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "model/ShownText.h"
#include "pens/Pens.h"

namespace rastrel::scenario {

namespace {

using Kind = ScenarioError::Kind;

[[noreturn]] void Fail(Kind kind, const QString& source, const QString& problem) {
    throw ScenarioError(kind, source.toStdString(), problem.toStdString());
}

// A text as a message quotes it: shortened when long, control characters
// escaped, as messages show values.
QString Quoted(const QString& text) {
    return "\"" + QString::fromStdString(ShortenForMessage(text.toStdString())) + "\"";
}

// What a JSON value is, for a message that says it is the wrong one.
QString Describe(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::Null:
            return "null";
        case QJsonValue::Bool:
            return v.toBool() ? "true" : "false";
        case QJsonValue::Double:
            return QString::number(v.toDouble(), 'g', 17);
        case QJsonValue::String:
            return "the text " + Quoted(v.toString());
        case QJsonValue::Array:
            return "a list";
        case QJsonValue::Object:
            return "an object";
        default:
            return "nothing";
    }
}

std::optional<std::int16_t> AsInt16(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < INT16_MIN || d > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(d);
}

// Reads the fields of one scenario object, each into the start-up scenario.
class FieldReader {
  public:
    FieldReader(const QJsonObject& object, QString source)
        : o_(object), source_(std::move(source)) {}

    void RequireFormat() const {
        const QJsonValue format = o_.value("format");
        if (format.isUndefined())
            Fail(Kind::NotAScenario, source_,
                 QString("has no \"format\": \"%1\"; it is not a scenario file")
                     .arg(kScenarioFormat));
        if (format.toString() != kScenarioFormat)
            Fail(Kind::NotAScenario, source_,
                 QString("\"format\" is %1, not \"%2\"").arg(Describe(format), kScenarioFormat));
        const QJsonValue version = o_.value("version");
        const QString reads = QString("this program reads version %1").arg(kScenarioVersion);
        if (version.isUndefined())
            Fail(Kind::WrongVersion, source_, "has no \"version\"; " + reads);
        if (!version.isDouble())
            Fail(Kind::WrongVersion, source_,
                 QString("\"version\" is %1, not a number; %2").arg(Describe(version), reads));
        if (version.toDouble() != kScenarioVersion)
            Fail(Kind::WrongVersion, source_,
                 QString("is version %1; %2").arg(Describe(version), reads));
    }

    void Coordinate(const char* name, scenario::Coordinate& out) const {
        const QJsonValue v = o_.value(name);
        if (v.isUndefined()) return;
        if (v.isString()) {
            out = CheckedText(name, v).toStdString();
            return;
        }
        const auto n = AsInt16(v);
        if (!n)
            Fail(Kind::WrongType, source_,
                 QString("\"%1\" must be a text or a whole number from -32768 to 32767, not %2")
                     .arg(name, Describe(v)));
        out = *n;
    }

    void Int16(const char* name, std::int16_t& out) const {
        const QJsonValue v = o_.value(name);
        if (v.isUndefined()) return;
        const auto n = AsInt16(v);
        if (!n)
            Fail(Kind::WrongType, source_,
                 QString("\"%1\" must be a whole number from -32768 to 32767, not %2")
                     .arg(name, Describe(v)));
        out = *n;
    }

    // A text field whose value must pass `valid`; `values` says what it may be.
    template <class Valid>
    std::optional<std::string> Choice(const char* name, Valid valid, const char* values) const {
        const QJsonValue v = o_.value(name);
        if (v.isUndefined()) return std::nullopt;
        if (!v.isString())
            Fail(Kind::WrongType, source_,
                 QString("\"%1\" must be a text, not %2").arg(name, Describe(v)));
        const std::string text = CheckedText(name, v).toStdString();
        if (!valid(text))
            Fail(Kind::BadValue, source_,
                 QString("\"%1\" is %2; it must be %3").arg(name, Quoted(v.toString()), values));
        return text;
    }

  private:
    QString CheckedText(const char* name, const QJsonValue& v) const {
        QString text = v.toString();
        if (text.size() > kMaxTextLength)
            Fail(Kind::TextTooLong, source_,
                 QString("\"%1\" is %2 characters long; a typed value holds at most %3")
                     .arg(name)
                     .arg(text.size())
                     .arg(kMaxTextLength));
        return text;
    }

    const QJsonObject& o_;
    QString source_;
};

// One JSON value as the file writes it.
QByteArray JsonText(const QJsonValue& v) {
    const QByteArray list = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
    return list.mid(1, list.size() - 2);
}

QJsonValue CoordinateJson(const Coordinate& c) {
    if (const auto* text = std::get_if<std::string>(&c)) return QString::fromStdString(*text);
    return std::get<std::int16_t>(c);
}

}  // namespace

QJsonObject ReadJsonObject(const QString& path) {
    const QFileInfo info(path);
    const QString tooLarge = QString("is %1 bytes; a scenario file holds at most %2 bytes (1 MB)");
    if (info.isFile() && info.size() > kMaxFileBytes)
        Fail(Kind::TooLarge, path, tooLarge.arg(info.size()).arg(kMaxFileBytes));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(Kind::CannotRead, path, "cannot be read: " + file.errorString());
    // Read one byte more than allowed, for a file whose size was not known.
    const QByteArray data = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        Fail(Kind::CannotRead, path, "cannot be read: " + file.errorString());
    if (data.size() > kMaxFileBytes)
        Fail(Kind::TooLarge, path,
             QString("is over %1 bytes (1 MB), the most a scenario file holds").arg(kMaxFileBytes));

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        Fail(Kind::NotJson, path,
             QString("is not JSON: %1 at character %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject())
        Fail(Kind::NotAScenario, path, "is JSON but not one object in braces { }");
    return document.object();
}

Scenario ScenarioFromJson(const QJsonObject& object, const QString& source) {
    const FieldReader read(object, source);
    read.RequireFormat();
    Scenario s = StartupScenario();
    if (const auto shape = read.Choice(
            "shape", [](const std::string& t) { return ShapeNamed(t).has_value(); },
            "\"line\" or \"circle\""))
        s.shape = *ShapeNamed(*shape);
    read.Coordinate("x0", s.x0);
    read.Coordinate("y0", s.y0);
    read.Coordinate("x1", s.x1);
    read.Int16("y1", s.y1);
    read.Int16("radius", s.radius);
    if (auto algorithm = read.Choice(
            "algorithm", [](const std::string& t) { return IsLineAlgorithm(t); },
            "\"Simple Algorithm\", \"DDA Algorithm\" or \"Bresenhams Algorithm\""))
        s.algorithm = std::move(*algorithm);
    if (auto pen = read.Choice(
            "pen", [](const std::string& t) { return IsPen(t); },
            "\"Pixel Replication\" or \"Rectangular Pen\""))
        s.pen = std::move(*pen);
    read.Int16("thickness", s.thickness);
    // A wider pen is more than the program can hold, and would take ages.
    if (s.thickness > kWidestPen)
        Fail(Kind::BadValue, source,
             QString("\"thickness\" is %1; a pen is at most %2 pixels wide")
                 .arg(s.thickness)
                 .arg(kWidestPen));
    const auto isColour = [](const std::string& t) { return ColourNamed(t).has_value(); };
    if (const auto colour = read.Choice("background", isColour, "a colour written #rrggbb"))
        s.background = *ColourNamed(*colour);
    if (const auto colour = read.Choice("drawing", isColour, "a colour written #rrggbb"))
        s.drawing = *ColourNamed(*colour);
    return s;
}

Scenario ReadScenario(const QString& path) { return ScenarioFromJson(ReadJsonObject(path), path); }

QByteArray ScenarioText(const Scenario& s) {
    const std::initializer_list<std::pair<const char*, QJsonValue>> fields = {
        {"format", kScenarioFormat},
        {"version", kScenarioVersion},
        {"shape", ShapeName(s.shape)},
        {"x0", CoordinateJson(s.x0)},
        {"y0", CoordinateJson(s.y0)},
        {"x1", CoordinateJson(s.x1)},
        {"y1", s.y1},
        {"radius", s.radius},
        {"algorithm", QString::fromStdString(s.algorithm)},
        {"pen", QString::fromStdString(s.pen)},
        {"thickness", s.thickness},
        {"background", QString::fromStdString(ColourText(s.background))},
        {"drawing", QString::fromStdString(ColourText(s.drawing))},
    };
    QByteArray text = "{\n";
    for (const auto& [name, value] : fields) {
        if (text.size() > 2) text += ",\n";
        text += "  \"" + QByteArray(name) + "\": " + JsonText(value);
    }
    return text + "\n}\n";
}

void WriteScenario(const Scenario& scenario, const QString& path) {
    // A text the reader would refuse is refused here, so that every saved file opens.
    for (const auto& [name, c] : {std::pair{"x0", &scenario.x0}, std::pair{"y0", &scenario.y0},
                                  std::pair{"x1", &scenario.x1}}) {
        const auto* text = std::get_if<std::string>(c);
        if (text && QString::fromStdString(*text).size() > kMaxTextLength)
            Fail(Kind::TextTooLong, path,
                 QString("cannot be written: \"%1\" is longer than the %2 characters a typed value "
                         "holds")
                     .arg(name)
                     .arg(kMaxTextLength));
    }
    WriteWholeFile(path, ScenarioText(scenario));
}

void WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(Kind::CannotWrite, path, "cannot be written: " + file.errorString());
    // A write cut short (a full disk, a size limit) is not always reported as
    // an error: the temporary file's size tells, before it replaces the old one.
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString problem = QString("cannot be written: %1 of %2 bytes were written (%3)")
                                    .arg(file.size())
                                    .arg(bytes.size())
                                    .arg(file.errorString());
        file.cancelWriting();
        Fail(Kind::CannotWrite, path, problem);
    }
    if (!file.commit()) Fail(Kind::CannotWrite, path, "cannot be written: " + file.errorString());
}

}  // namespace rastrel::scenario
