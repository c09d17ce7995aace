// Scenario files: the written text, round trips, every kind of bad file, and
// saves that fail.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "DrawingRig.h"
#include "TempFolder.h"
#include "scenario/ScenarioFile.h"
#include "scenario/TraceScenario.h"

namespace rastrel::scenario {
namespace {

// Gives every test a folder of its own in which scenario files are written, by hand or through
// WriteScenario, and read back. The tests then look at the scenario returned, at the ScenarioError
// thrown, or at what is left on disk. A bad file is judged by the kind of error, the file it names
// and the wording of the problem. For round trips, equal fields are not enough: both scenarios are
// also applied to parameters and drawn, and their pixels, colours and errors compared.
class ScenarioFile : public ::testing::Test {
  protected:
    std::string Path(const std::string& name) const { return dir_.Path(name); }
    std::string Write(const std::string& name, const std::string& content) const {
        return dir_.Write(name, content);
    }
    static std::string Contents(const std::string& path) { return test::TempFolder::Contents(path); }
    // The names of the folder's files.
    std::vector<std::string> Files() const {
        // The order of a directory listing is not specified, so sort the names before comparing
        // more than one.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
    // The kind of error reading the file throws; none when it reads.
    static std::optional<ScenarioError> ReadError(const std::string& path) {
        // Only ScenarioError is turned into a value. Any other exception passes through and fails
        // the test, so a reader that lets a foreign exception out is noticed.
        try {
            ReadScenario(path);
        } catch (const ScenarioError& e) {
            return e;
        }
        return std::nullopt;
    }

    test::TempFolder dir_;
};

// Sets values that differ from the start-up ones and mixes the forms a coordinate can take: texts,
// one with blanks around it, next to a plain number. The even thickness of 4 matters too, as
// drawing changes it to 5.
Scenario LineScenario() {
    Scenario s = StartupScenario();
    s.shape = Shape::Line;
    s.x0 = std::string("-12.5");
    s.y0 = std::string(" 3 ");
    s.x1 = std::string("40");
    s.y1 = 17;
    s.thickness = 4;
    s.algorithm = choice::kDDA;
    s.background = {10, 20, 30};
    s.drawing = {255, 255, 0};
    return s;
}

TEST_F(ScenarioFile, TheStartupScenarioIsWrittenOneFieldALineInTheDocumentedOrder) {
    // Compares the whole text, so order, indentation, the missing comma after the last field and
    // the final line break all count. The coordinates have no quotes because nobody has typed
    // them: they are numbers until then.
    EXPECT_EQ(ScenarioText(StartupScenario()),
              "{\n"
              "  \"format\": \"rastrel-scenario\",\n"
              "  \"version\": 1,\n"
              "  \"shape\": \"circle\",\n"
              "  \"x0\": 0,\n"
              "  \"y0\": 0,\n"
              "  \"x1\": 100,\n"
              "  \"y1\": 100,\n"
              "  \"radius\": 50,\n"
              "  \"algorithm\": \"Bresenhams Algorithm\",\n"
              "  \"pen\": \"Rectangular Pen\",\n"
              "  \"thickness\": 1,\n"
              "  \"background\": \"#e0e0e0\",\n"
              "  \"drawing\": \"#000000\"\n"
              "}\n");
}

// Draws the scenario as the program would on a canvas of its own.
struct Drawn {
    test::Drawing drawing;
    std::vector<Rgb> picture;
    int thicknessAfter;
};
// Sets the colours before drawing, since the picture is read back from the surface pixel by pixel,
// row by row from the top left corner.
Drawn Draw(const Scenario& s) {
    test::DrawingRig rig(120, 90);
    ApplyTo(s, rig.params);
    rig.surface.SetBackColour(s.background);
    rig.surface.SetDrawColour(s.drawing);
    Drawn d{s.shape == Shape::Line ? rig.Line() : rig.Circle(), {}, 0};
    for (int y = 0; y < rig.surface.Height(); ++y)
        for (int x = 0; x < rig.surface.Width(); ++x)
            d.picture.push_back(rig.surface.PixelAt(x, y));
    // Filled in last: the 0 given above only holds the place until the pen has finished with
    // Thickness.
    d.thicknessAfter = rig.params.Thickness;
    return d;
}

TEST_F(ScenarioFile, SaveThenOpenGivesTheSameTextsAndTheSamePicture) {
    Scenario circle = StartupScenario();
    // An unusual spelling of 10. The spelling itself must survive, so a reader that turned it into
    // a number and back would fail.
    circle.x0 = std::string("+1e1");
    circle.y0 = std::int16_t{-20};
    circle.radius = 30;
    circle.thickness = 3;
    circle.pen = choice::kPixelReplication;
    Scenario odd = LineScenario();
    odd.x1 = std::string("\"quoted\" \\ tab\t \u00e9\u4e2d");  // no number: the drawing stops on it
    // An empty text is a value of its own and must not come back as the start-up number.
    odd.y0 = std::string();

    for (const Scenario& s : {LineScenario(), circle, odd}) {
        // All three scenarios go to the same path, so the second and third save also replace an
        // existing file.
        const std::string path = Path("round.rastrel.json");
        WriteScenario(s, path);
        const Scenario back = ReadScenario(path);
        EXPECT_EQ(back, s) << ScenarioText(s);

        DrawingParams written, read;
        ApplyTo(s, written);
        ApplyTo(back, read);
        EXPECT_EQ(ToText(read.X0), ToText(written.X0));
        // The texts alone cannot tell the number -20 from the typed text "-20"; the kind does.
        EXPECT_EQ(read.X0.Kind(), written.X0.Kind());
        EXPECT_EQ(ToText(read.Y0), ToText(written.Y0));
        EXPECT_EQ(ToText(read.X1), ToText(written.X1));

        const Drawn a = Draw(s), b = Draw(back);
        EXPECT_EQ(b.drawing.pixels, a.drawing.pixels);
        // The odd scenario stops with an error, and the error too must be the same after the round
        // trip.
        EXPECT_EQ(b.drawing.error, a.drawing.error);
        EXPECT_EQ(b.picture, a.picture);
        EXPECT_EQ(b.thicknessAfter, a.thicknessAfter);
    }
    // The line's picture is a real one: drawn in yellow on its own background.
    const Drawn line = Draw(LineScenario());
    // Two drawings that both failed or stayed blank would also be equal. These lines make sure
    // that at least one comparison was of a real picture.
    EXPECT_EQ(line.drawing.error, "");
    EXPECT_EQ(line.thicknessAfter, 5);
    EXPECT_EQ(line.picture.front(), (Rgb{10, 20, 30}));
    EXPECT_NE(std::find(line.picture.begin(), line.picture.end(), Rgb{255, 255, 0}),
              line.picture.end());
}

TEST_F(ScenarioFile, UnknownFieldsAreIgnoredAndLeftOutFieldsTakeTheirStartupValues) {
    // The unknown fields include a nested list and object, and "format" comes near the end, so
    // neither what surrounds the known fields nor their order may matter.
    const std::string path =
        Write("partial.rastrel.json", R"({"version": 1, "comment": "from a newer program",
        "x1": "7", "layers": [1, 2, {"a": null}], "format": "rastrel-scenario", "shape": "line"})");
    Scenario want = StartupScenario();
    want.shape = Shape::Line;
    want.x1 = std::string("7");
    EXPECT_EQ(ReadScenario(path), want);

    const Scenario minimal = ReadScenario(
        Write("minimal.rastrel.json", R"({"format": "rastrel-scenario", "version": 1})"));
    EXPECT_EQ(minimal, StartupScenario());
    // std::get throws if the coordinate holds a text, so this checks the type along with the
    // value.
    EXPECT_EQ(std::get<std::int16_t>(minimal.x1), 100);  // a number, as never typed
}

TEST_F(ScenarioFile, NumbersAndTextsAtTheEdgesOfTheirRanges) {
    // The longest text allowed; the next test refuses one character more. The number fields
    // likewise sit on both ends of the 16-bit range, and the version is written 1.0, which counts
    // as 1.
    const std::string longest(kMaxTextLength, '1');
    const Scenario s = ReadScenario(
        Write("edges.rastrel.json", std::string(R"({"format": "rastrel-scenario", "version": 1.0,
        "x0": -32768, "y0": 32767, "y1": -32768, "radius": 32767, "thickness": 0, "x1": ")") +
                                        longest + "\"}"));
    EXPECT_EQ(s.x0, Coordinate(std::int16_t{-32768}));
    EXPECT_EQ(s.y0, Coordinate(std::int16_t{32767}));
    EXPECT_EQ(s.y1, -32768);
    EXPECT_EQ(s.radius, 32767);
    EXPECT_EQ(s.thickness, 0);
    EXPECT_EQ(s.x1, Coordinate(longest));
    // 15 is the widest pen accepted; 16 is refused in the next test.
    const std::string widest = R"({"format": "rastrel-scenario", "version": 1, "thickness": 15})";
    EXPECT_EQ(ReadScenario(Write("widest.rastrel.json", widest)).thickness, 15);
}

TEST_F(ScenarioFile, BadFilesAreRefusedWithTheFileAndTheFault) {
    using K = ScenarioError::Kind;
    // Ends in a comma, so each case adds just one field and the closing brace. The header is
    // valid, which leaves that field as the only possible fault.
    const std::string head = R"({"format": "rastrel-scenario", "version": 1, )";
    const std::string tooLong = "\"" + std::string(kMaxTextLength + 1, 'x') + "\"";
    const struct {
        const char* name;
        std::string content;
        K kind;
        // Only a part of the message, so wording around it may change without breaking the case.
        const char* says;
    } cases[] = {
        {"empty", "", K::NotJson, "is not JSON"},
        {"truncated", R"({"format": "rastrel-scenario", "version": 1)", K::NotJson, "is not JSON"},
        {"a list", R"([{"format": "rastrel-scenario", "version": 1}])", K::NotAScenario,
         "not one object"},
        {"no format", R"({"version": 1})", K::NotAScenario, "has no \"format\""},
        {"other format", R"({"format": "rastrel-examples", "version": 1})", K::NotAScenario,
         "\"format\" is the text \"rastrel-examples\""},
        {"no version", R"({"format": "rastrel-scenario"})", K::WrongVersion, "has no \"version\""},
        {"version 2", R"({"format": "rastrel-scenario", "version": 2})", K::WrongVersion,
         "is version 2; this program reads version 1"},
        {"version as text", R"({"format": "rastrel-scenario", "version": "1"})", K::WrongVersion,
         "the text \"1\""},
        {"x0 true", head + R"("x0": true})", K::WrongType,
         "\"x0\" must be a text or a whole number from -32768 to 32767, not true"},
        {"x1 a fraction", head + R"("x1": 12.5})", K::WrongType,
         "\"x1\" must be a text or a whole number"},
        {"y0 past 16 bits", head + R"("y0": 32768})", K::WrongType, "not 32768"},
        {"y1 a text", head + R"("y1": "12"})", K::WrongType,
         "\"y1\" must be a whole number from -32768 to 32767, not the text \"12\""},
        {"radius below 16 bits", head + R"("radius": -32769})", K::WrongType, "not -32769"},
        {"thickness null", head + R"("thickness": null})", K::WrongType, "not null"},
        {"thickness past the widest pen", head + R"("thickness": 16})", K::BadValue,
         "\"thickness\" is 16; a pen is at most 15 pixels wide"},
        {"algorithm a number", head + R"("algorithm": 2})", K::WrongType,
         "\"algorithm\" must be a text, not 2"},
        {"algorithm lower case", head + R"("algorithm": "bresenhams algorithm"})", K::BadValue,
         "\"algorithm\" is \"bresenhams algorithm\"; it must be \"Simple Algorithm\""},
        {"pen unknown", head + R"("pen": "Brush"})", K::BadValue, "\"pen\" is \"Brush\""},
        {"shape unknown", head + R"("shape": "Line"})", K::BadValue,
         "\"shape\" is \"Line\"; it must be \"line\" or \"circle\""},
        {"colour by name", head + R"("background": "red"})", K::BadValue,
         "\"background\" is \"red\"; it must be a colour written #rrggbb"},
        {"colour as list", head + R"("drawing": [0, 0, 0]})", K::WrongType,
         "\"drawing\" must be a text, not a list"},
        {"text too long", head + "\"x0\": " + tooLong + "}", K::TextTooLong,
         "\"x0\" is 32768 characters long; a typed value holds at most 32767"},
    };
    for (const auto& c : cases) {
        const std::string path = Write("bad.rastrel.json", c.content);
        const auto error = ReadError(path);
        // An assertion, not an expectation: the error is dereferenced in the lines that follow.
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->ErrorKind(), c.kind) << c.name;
        EXPECT_EQ(error->File(), path) << c.name;
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the message begins with the path and a colon.
        EXPECT_EQ(std::string(error->what()).rfind(path + ": ", 0), 0u) << c.name;
        EXPECT_NE(error->Problem().find(c.says), std::string::npos)
            << c.name << ": " << error->what();
    }
}

// Covers faults found while the JSON itself is parsed. They count as NotJson even where the rest
// of the file is a proper scenario, and even in a field that would be ignored, such as "layers":
// 20 lists inside the object make 21 levels.
TEST_F(ScenarioFile, TextThatCannotBeHeldAndDeepNestingAreRefused) {
    using K = ScenarioError::Kind;
    const std::string head = R"({"format": "rastrel-scenario", "version": 1, )";
    const struct {
        const char* name;
        std::string content;
        K kind;
        const char* says;
    } cases[] = {
        {"a lone high surrogate", head + R"("x1": "\ud800"})", K::NotJson, "surrogate"},
        {"a lone low surrogate", head + R"("x0": "7\udc00abc"})", K::NotJson, "surrogate"},
        {"bytes that are not UTF-8", head + "\"x0\": \"7\xff\"}", K::NotJson, "UTF-8"},
        // A megabyte of openings is refused where the limit is met, not recursed into.
        {"a megabyte of lists", std::string(1024 * 1024, '['), K::NotJson,
         "is nested more than 16 levels deep"},
        {"deep in a field", head + "\"layers\": " + std::string(20, '[') + std::string(20, ']') + "}",
         K::NotJson, "nested more than 16 levels"},
    };
    for (const auto& c : cases) {
        const auto error = ReadError(Write("bad.rastrel.json", c.content));
        ASSERT_TRUE(error) << c.name;
        EXPECT_EQ(error->ErrorKind(), c.kind) << c.name;
        EXPECT_NE(error->Problem().find(c.says), std::string::npos) << c.name << ": " << error->what();
    }
    // A pair of surrogates is one character, and fifteen levels of nesting are fine.
    const Scenario paired =
        ReadScenario(Write("ok.rastrel.json", head + R"("x0": "\ud83d\ude00", "deep": )" +
                                                  std::string(14, '[') + std::string(14, ']') + "}"));
    // The pair d83d and de00 stands for U+1F600, which is these four bytes in UTF-8. The object
    // and its 14 lists make up the fifteen levels.
    EXPECT_EQ(paired.x0, Coordinate(std::string("\xF0\x9F\x98\x80")));
}

TEST_F(ScenarioFile, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
    // A pipe with no writer would block a read for good: it is refused at once.
    const std::string pipe = Path("pipe.rastrel.json");
    // Created without a reader or writer at the other end, so opening it in the ordinary blocking
    // way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto error = ReadError(pipe);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorKind(), ScenarioError::Kind::CannotRead);
    EXPECT_EQ(error->Problem(), "cannot be read: it is not a regular file");
    EXPECT_EQ(ReadError(dir_.Path())->Problem(), "cannot be read: it is a folder");

    // Saving onto the pipe leaves it a pipe.
    try {
        WriteScenario(StartupScenario(), pipe);
        // Reached only when the save reports success, which would mean the pipe had been replaced
        // or written to.
        FAIL() << "the save replaced the pipe";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.ErrorKind(), ScenarioError::Kind::CannotWrite);
        EXPECT_EQ(e.Problem(), "cannot be written: it is not a regular file, and is left as it is");
    }
    struct stat info{};
    // Checks the kind of file on disk and not just the error: a save that first replaced the pipe
    // and then complained would fail here.
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // A link is followed: the file it names is replaced, the link stays a link.
    const std::string target = Write("target.rastrel.json", "old");
    const std::string link = Path("link.rastrel.json");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // A save that renamed a new file over the link's own path would turn the link into a regular
    // file and leave "old" in the target. The checks below rule out both.
    WriteScenario(StartupScenario(), link);
    EXPECT_EQ(Contents(target), ScenarioText(StartupScenario()));
    // lstat looks at the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
}

TEST_F(ScenarioFile, AFileOverOneMegabyteIsRefusedBeforeItIsRead) {
    // Valid JSON padded with blanks to exactly the limit reads; one byte more does not.
    std::string content = R"({"format": "rastrel-scenario", "version": 1, "radius": 7})";
    // Blanks after the closing brace are valid JSON, so the size is the only thing that differs
    // between the two files.
    content += std::string(static_cast<std::size_t>(kMaxFileBytes) - content.size(), ' ');
    EXPECT_EQ(ReadScenario(Write("limit.rastrel.json", content)).radius, 7);
    const auto error = ReadError(Write("over.rastrel.json", content + " "));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorKind(), ScenarioError::Kind::TooLarge);
    // The limit is 1048576 bytes, and the message gives the actual size, one more than that.
    EXPECT_NE(error->Problem().find("1048577 bytes"), std::string::npos) << error->what();
}

TEST_F(ScenarioFile, AMissingFileCannotBeRead) {
    const auto error = ReadError(Path("nowhere.rastrel.json"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorKind(), ScenarioError::Kind::CannotRead);
    EXPECT_NE(std::string(error->what()).find("nowhere.rastrel.json: cannot be read"),
              std::string::npos);
}

TEST_F(ScenarioFile, ASaveIntoAFolderThatCannotBeWrittenFails) {
    // A regular file in place of the folder stops the save for every user, root too.
    Write("not-a-folder", "keep");
    // Treats a regular file as if it were a folder, so nothing can be created at this path
    // whatever the permissions.
    const std::string path = Path("not-a-folder/saved.rastrel.json");
    try {
        WriteScenario(StartupScenario(), path);
        FAIL() << "the save succeeded";
    } catch (const ScenarioError& e) {
        EXPECT_EQ(e.ErrorKind(), ScenarioError::Kind::CannotWrite);
        EXPECT_EQ(e.File(), path);
        EXPECT_EQ(e.Problem().rfind("cannot be written: ", 0), 0u) << e.what();
    }
    // The file in the way must not be removed or overwritten to make room for a folder.
    EXPECT_EQ(Contents(Path("not-a-folder")), "keep");
}

// Forces a write to break off half way and checks that the earlier file is intact. The limit and
// the signal handling belong to the whole process, so both are put back before anything is
// asserted.
TEST_F(ScenarioFile, AFailedSaveLeavesTheOldFileAsItWas) {
    const std::string path = Path("kept.rastrel.json");
    WriteScenario(StartupScenario(), path);
    const std::string old = Contents(path);

    // Writing stops after a few bytes: a file size limit binds root as well.
    Scenario big = LineScenario();
    // Long enough that the text cannot fit into the 256 bytes allowed below.
    big.x0 = std::string(4000, '5');
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers only the soft limit. The hard one stays as it was, so the old value can be restored
    // without special rights.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::optional<ScenarioError> error;
    try {
        WriteScenario(big, path);
    } catch (const ScenarioError& e) {
        error = e;
    }
    // Comes before the assertions, because an ASSERT that fails leaves the test at once and later
    // tests would then inherit the 256-byte limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(error->ErrorKind(), ScenarioError::Kind::CannotWrite);
    EXPECT_EQ(Contents(path), old);
    // The folder must hold the old file and nothing else, so a partly written file under another
    // name would show.
    EXPECT_EQ(Files(), std::vector<std::string>{"kept.rastrel.json"});  // no temporary left

    // A text that could not be read back is not written either.
    big.x0 = std::string(kMaxTextLength + 1, '5');
    // One character past the limit that reading enforces. Writing has to refuse it as well, or a
    // save would replace a good file with one that cannot be opened.
    EXPECT_THROW(WriteScenario(big, path), ScenarioError);
    EXPECT_EQ(Contents(path), old);
}

// Checks that the trace tool gets the values of the file where it has them and the start-up values
// elsewhere, with typed texts still texts.
TEST_F(ScenarioFile, TheTraceToolStartsFromTheFileWithItsShapeAndColours) {
    const std::string path = Write("trace.rastrel.json", R"({"format": "rastrel-scenario", "version": 1,
        "shape": "line", "x0": "2.5", "y1": 9, "pen": "Pixel Replication", "drawing": "#ff0000"})");
    const TraceStart start = LoadTraceStart(path);
    EXPECT_TRUE(start.line);
    EXPECT_EQ(start.params.ShapeMode, choice::kLine);
    EXPECT_EQ(ToText(start.params.X0), "2.5");
    EXPECT_EQ(start.params.X0.Kind(), ValueKind::Text);
    EXPECT_EQ(start.params.X1.Kind(), ValueKind::Int16);  // left out: the start-up 100
    EXPECT_EQ(ToText(start.params.X1), "100");
    EXPECT_EQ(start.params.Y1, 9);
    EXPECT_EQ(start.params.Radius, 50);
    EXPECT_EQ(start.params.PenPrimitive, choice::kPixelReplication);
    EXPECT_EQ(start.params.LineAlgo, choice::kBresenham);
    // A scenario holds no origin, so it is still empty after loading.
    EXPECT_TRUE(start.params.OriginX.IsEmpty());
    // The file sets only the drawing colour, so the background is the start-up one.
    EXPECT_EQ(start.background, kCanvasGrey);
    EXPECT_EQ(start.drawing, (Rgb{255, 0, 0}));
    // Without a "shape" the start-up circle applies, so this is not a line.
    EXPECT_FALSE(
        LoadTraceStart(Write("c.rastrel.json", R"({"format": "rastrel-scenario", "version": 1})"))
            .line);
    // A file that cannot be read must raise the error here too, not quietly start from the
    // defaults.
    EXPECT_THROW(LoadTraceStart(Path("none.rastrel.json")), ScenarioError);
}

}  // namespace
}  // namespace rastrel::scenario
