// The trace tool's files as a user meets them: standard output and --png on
// a full disk or a device, and --scenario on a pipe.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <cerrno>
#include <functional>
#include <string>
#include <thread>

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

// How the tool is started: where its standard output goes, what it reads on
// standard input, what else is set in the child before it starts.
struct Start {
    QString folder;
    QString stdoutFile;  // standard output into this file instead of a pipe
    QByteArray stdinText;
    std::function<void()> inChild;

    Start& In(const QString& f) { return folder = f, *this; }
    Start& OutTo(const QString& f) { return stdoutFile = f, *this; }
    Start& Feed(const QByteArray& t) { return stdinText = t, *this; }
    Start& Before(std::function<void()> f) { return inChild = std::move(f), *this; }
};

Outcome Trace(const QStringList& args, const Start& how = {}) {
    QProcess process;
    if (!how.folder.isEmpty()) process.setWorkingDirectory(how.folder);
    if (!how.stdoutFile.isEmpty()) process.setStandardOutputFile(how.stdoutFile);
    if (how.inChild) process.setChildProcessModifier(how.inChild);
    process.start(RASTREL_TRACE_PATH, args);
    if (!how.stdinText.isNull()) process.write(how.stdinText);
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000)) << "rastrel-trace did not finish";
    Outcome run;
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QByteArray Bytes(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What the tool prints, by kind: the pixels fill several of its buffers,
// the steps and the CSV fit in one, so the failure comes at the last write.
struct Printed {
    const char* what;
    QStringList args;
};
const Printed kPrinted[] = {
    {"pixels", {"line", "--x0=-32000", "--x1=32000", "--y1=0", "--thickness=3", "--algo=simple"}},
    {"a few pixels", {"circle", "--radius=3"}},
    {"steps", {"line", "--x1=40", "--y1=7", "--steps"}},
    {"CSV", {"line", "--x1=40", "--y1=7", "--steps", "--csv"}},
    {"help", {"--help"}},
    {"version", {"--version"}},
};

TEST(TraceFiles, PrintingToAFullDeviceFailsAndSaysSo) {
    for (const Printed& p : kPrinted) {
        SCOPED_TRACE(p.what);
        const Outcome run = Trace(p.args, Start().OutTo("/dev/full"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "error: standard output (/dev/full): cannot be written: No space left "
                           "on device\n");
        const Outcome whole = Trace(p.args);  // the same, where it fits
        EXPECT_EQ(whole.status, 0) << whole.err;
        EXPECT_EQ(whole.err, "");
    }
    const Outcome png = Trace({"circle", "--png=/dev/full"});
    EXPECT_EQ(png.status, 1);
    EXPECT_EQ(png.err, "error: /dev/full: cannot be written: No space left on device\n");
    EXPECT_EQ(png.out, Trace({"circle"}).out);  // the pixels still printed
}

// A folder where files can take only a little room, made one way or another.
class SmallRoom {
  public:
    virtual ~SmallRoom() = default;
    virtual QString Folder() const = 0;
    virtual std::function<void()> InChild() const { return {}; }
};

// No file may grow past its first byte: what the tool writes beyond fails
// with "File too large", as it would on a full disk.
class FileSizeLimit final : public SmallRoom {
  public:
    QString Folder() const override { return dir_.path(); }
    std::function<void()> InChild() const override {
        return [] {
            ::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
            const rlimit limit{1, 1};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
    }

  private:
    QTemporaryDir dir_;
};

// A file system of 64 KiB filled to the last block, in a mount namespace of
// this test's own; nothing when mounting is not allowed here.
class FullFileSystem final : public SmallRoom {
  public:
    static std::unique_ptr<FullFileSystem> Make() {
        if (::unshare(CLONE_NEWNS) != 0) return nullptr;
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return nullptr;
        auto room = std::unique_ptr<FullFileSystem>(new FullFileSystem);
        const std::string at = room->dir_.path().toStdString();
        if (::mount("rastrel-test", at.c_str(), "tmpfs", 0, "size=64k") != 0) return nullptr;
        room->mounted_ = true;
        return room;
    }
    ~FullFileSystem() override {
        if (mounted_) ::umount(dir_.path().toStdString().c_str());
    }
    QString Folder() const override { return dir_.path(); }

    // Fills the room but for the files already in it.
    void Fill() const {
        QFile filler(dir_.filePath(".filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(512, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

  private:
    FullFileSystem() = default;
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// In a folder with no room: the pixels and the CSV fail and say so, and an
// old PNG stays as it was, with no temporary file left beside it.
void ExpectNoRoomIsReported(const SmallRoom& room, const std::function<void()>& fill,
                            const std::string& reason) {
    const QDir folder(room.Folder());
    // The old picture, small enough to fit.
    ASSERT_EQ(Trace({"circle", "--radius=3", "--canvas=9x9", "--png=old.png"},
                    Start().In(folder.path()))
                  .status,
              0);
    const QByteArray old = Bytes(folder.filePath("old.png"));
    ASSERT_FALSE(old.isEmpty());
    fill();

    const Outcome png = Trace({"circle", "--radius=200", "--canvas=1200x900", "--png=old.png"},
                          Start().In(folder.path()).Before(room.InChild()));
    EXPECT_EQ(png.status, 1);
    // How much of the picture went before the room ran out, and why.
    const std::string start = "error: old.png: cannot be written: ";
    EXPECT_EQ(png.err.substr(0, start.size()), start) << png.err;
    EXPECT_NE(png.err.find(" bytes were written (" + reason + ")\n"), std::string::npos) << png.err;
    EXPECT_EQ(Bytes(folder.filePath("old.png")), old);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).filter("old.png"),
              QStringList{"old.png"});

    const QString printed = folder.filePath("printed.txt");
    // A path too long to show is shown by the file's own name.
    const std::string shown = printed.size() > 40 ? "printed.txt" : printed.toStdString();
    for (const Printed& p : kPrinted) {
        SCOPED_TRACE(p.what);
        const Outcome run =
            Trace(p.args, Start().In(folder.path()).OutTo(printed).Before(room.InChild()));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err,
                  "error: standard output (" + shown + "): cannot be written: " + reason + "\n");
    }
}

TEST(TraceFiles, AFileThatMayNotGrowKeepsTheOldPngAndFailsThePrinting) {
    const FileSizeLimit room;
    ExpectNoRoomIsReported(room, [] {}, "File too large");
}

TEST(TraceFiles, AFullFileSystemKeepsTheOldPngAndFailsThePrinting) {
    const auto room = FullFileSystem::Make();
    if (!room) GTEST_SKIP() << "a file system cannot be mounted here: " << std::strerror(errno);
    ExpectNoRoomIsReported(*room, [&] { room->Fill(); }, "No space left on device");
}

TEST(TraceFiles, PngOntoWhatIsNotARegularFileLeavesItAsItIs) {
    const QTemporaryDir dir;
    const std::string fifo = dir.filePath("pipe.png").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    const bool device =  // a character device: only root may make one
        ::mknod(dir.filePath("full").toStdString().c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    struct Row {
        const char* file;
        std::string err;
    };
    const std::string left = ", not a regular file, and is left as it is (a device or a pipe is "
                             "written through when named in /dev/)\n";
    const Row rows[] = {
        {"pipe.png", "error: pipe.png: cannot be written: it is a pipe" + left},
        {"folder.png", "error: folder.png: cannot be written: it is a folder\n"},
        {"full", "error: full: cannot be written: it is a character device" + left},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        if (std::string(r.file) == "full" && !device) continue;
        struct stat before {};
        ASSERT_EQ(::lstat(dir.filePath(r.file).toStdString().c_str(), &before), 0);
        const Outcome run = Trace({"circle", QString("--png=") + r.file}, Start().In(dir.path()));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, r.err);
        struct stat after {};
        ASSERT_EQ(::lstat(dir.filePath(r.file).toStdString().c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              device ? 3 : 2);  // no temporary file left
}

TEST(TraceFiles, PngIsWrittenThroughADeviceOrStreamNamedInDev) {
    const Outcome null = Trace({"circle", "--png=/dev/null"});
    EXPECT_EQ(null.status, 0) << null.err;

    const Outcome csvThenPng = Trace({"circle", "--radius=2", "--steps", "--csv", "--canvas=5x5",
                                  "--png=/dev/stdout"});
    EXPECT_EQ(csvThenPng.status, 0) << csvThenPng.err;
    const std::size_t png = csvThenPng.out.find("\x89PNG");
    ASSERT_NE(png, std::string::npos);
    EXPECT_EQ(csvThenPng.out.substr(0, png), Trace({"circle", "--radius=2", "--steps", "--csv"}).out);
    const QImage image = QImage::fromData(QByteArray::fromStdString(csvThenPng.out.substr(png)));
    EXPECT_EQ(image.size(), QSize(5, 5));
}

TEST(TraceFiles, PngThroughALinkReplacesTheFileItNamesAndKeepsTheLink) {
    const QTemporaryDir dir;
    const QDir folder(dir.path());
    ASSERT_TRUE(folder.mkdir("pictures"));
    ASSERT_TRUE(QFile(folder.filePath("pictures/real.png")).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link("pictures/real.png", folder.filePath("link.png")));
    const Outcome run = Trace({"circle", "--canvas=120x110", "--png=link.png"}, Start().In(dir.path()));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(QFileInfo(folder.filePath("link.png")).isSymLink());
    EXPECT_EQ(QImage(folder.filePath("pictures/real.png")).size(), QSize(120, 110));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{"link.png"});
    EXPECT_EQ(QDir(folder.filePath("pictures")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"real.png"});
}

const QByteArray kScenario =
    R"({"format": "rastrel-scenario", "version": 1, "shape": "line", "x1": 9, "y1": 4})";

TEST(TraceFiles, ScenarioFromAPipeWithAWriterDraws) {
    const Outcome direct = Trace({"line", "--x1=9", "--y1=4"});
    ASSERT_EQ(direct.status, 0);
    const Outcome fromStdin = Trace({"--scenario=/dev/stdin"}, Start().Feed(kScenario));
    EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
    EXPECT_EQ(fromStdin.out, direct.out);

    // A named pipe whose writer comes a little after the tool has opened it.
    const QTemporaryDir dir;
    const std::string fifo = dir.filePath("p.rastrel.json").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::thread writer([&] {
        // Open once the tool reads: without a reader, a non-blocking open fails.
        for (int tries = 0; tries < 1000; ++tries) {
            const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                EXPECT_EQ(::write(fd, kScenario.constData(), static_cast<std::size_t>(kScenario.size())),
                          kScenario.size());
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the tool never opened the pipe";
    });
    const Outcome fromFifo = Trace({"--scenario=p.rastrel.json"}, Start().In(dir.path()));
    writer.join();
    EXPECT_EQ(fromFifo.status, 0) << fromFifo.err;
    EXPECT_EQ(fromFifo.out, direct.out);
}

TEST(TraceFiles, ScenarioFromAPipeThatSendsNothingFailsWithinItsBound) {
    const QTemporaryDir dir;
    const std::string fifo = dir.filePath("p.rastrel.json").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string err =
        "error: p.rastrel.json: cannot be read: nothing came through it within 3 seconds\n";
    // No writer at all.
    const Outcome alone = Trace({"--scenario=p.rastrel.json", "--png=p.png"}, Start().In(dir.path()));
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.err, err);
    EXPECT_EQ(alone.out, "");
    EXPECT_FALSE(QFile::exists(dir.filePath("p.png")));
    // A writer that holds it open and writes nothing.
    const int silent = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(silent, 0);
    const Outcome held = Trace({"--scenario=p.rastrel.json"}, Start().In(dir.path()));
    EXPECT_EQ(held.status, 2);
    EXPECT_EQ(held.err, err);
    // A writer that sends the start of the file and stops there.
    ASSERT_EQ(::write(silent, kScenario.constData(), 10), 10);
    const Outcome cut = Trace({"--scenario=p.rastrel.json"}, Start().In(dir.path()));
    ::close(silent);
    EXPECT_EQ(cut.status, 2);
    EXPECT_EQ(cut.err,
              "error: p.rastrel.json: cannot be read: its end did not come within 3 seconds\n");
}

}  // namespace
