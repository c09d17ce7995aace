/*
 * Carries out the Frame menu's file and clipboard commands and the export of steps. The
 * interactive commands get a path through Choose, which also remembers the folder for the next
 * dialog, complete the file name and pass it to a writing method. Those methods can be called with
 * a path directly, and they report a ScenarioError to the user and return false. Pictures and step
 * tables are built in memory first and share one routine for writing the bytes.
 */
#include "files/FileCommands.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <algorithm>
#include <sstream>

#include "inspect/StepTable.h"
#include "scenario/ScenarioFile.h"
#include "scenario/WholeFile.h"
#include "view/CanvasView.h"
#include "widgets/MenuTable.h"
#include "files/PictureFiles.h"
#include "window/frmDraw.h"

namespace rastrel::ui {

namespace {

// `path` with `suffix` (".png") added when its file name has no suffix.
QString WithSuffix(const QString& path, const QString& suffix) {
    // Only the file name is looked at, so a dot in a folder's name does not count: "a.b/steps"
    // becomes "a.b/steps.csv". Any dot in the name itself leaves the path as it is.
    return QFileInfo(path).fileName().contains('.') ? path : path + suffix;
}

// A picture file's name for its kind: the kind's suffix added to a name
// without one, and put in place of the other picture suffix (the proposed
// "picture.png" saved as SVG becomes "picture.svg").
QString PictureName(const QString& path, const QString& suffix) {
    const QFileInfo file(path);
    const QString now = file.suffix().toLower();
    // The cut leaves the dot in place, so the new suffix goes in without its own: "picture.png"
    // loses 3 characters and gains "svg". The comparison ignores case, so "photo.PNG" saved as PNG
    // keeps its name, as does a name with some other suffix.
    if ((now == "png" || now == "svg") && "." + now != suffix)
        return path.left(path.size() - now.size()) + suffix.mid(1);
    return WithSuffix(path, suffix);
}

}  // namespace

FileCommands::FileCommands(frmDraw& window, QMenu& menu, DrawingParams& params, CanvasView& view,
                           Interaction& interaction)
    : QObject(&window),
      window_(window),
      params_(params),
      view_(view),
      interaction_(interaction),
      folder_(QDir::currentPath()) {
    menu.addSeparator();
    AddMenuItems(&menu, {
                            {"mnuOpenScenario",
                             "&Open Scenario...",
                             {QKeySequence::Open},
                             [this] { OpenScenario(); }},
                            {"mnuSaveScenario",
                             "Save Scenario &As...",
                             {QKeySequence("Ctrl+Shift+S")},
                             [this] { SaveScenarioAs(); }},
                        });
    menu.addSeparator();
    // Copy View shares its keys with the copying of selected cells and label text; a widget set up
    // by CopySelectionOnCopyKey takes the key first while it has a selection.
    AddMenuItems(
        &menu, {
                   {"mnuSavePicture",
                    "&Save Picture...",
                    {QKeySequence("Ctrl+S")},
                    [this] { SavePicture(); }},
                   {"mnuCopyView", "Cop&y View", {QKeySequence("Ctrl+C")}, [this] { CopyView(); }},
               });
}

QStringList FileCommands::PictureFilters() {
    // The order must match PictureKind, since SavePicture turns the index of the chosen filter
    // into a kind.
    return {"PNG, the canvas picture at one pixel per pixel (*.png)",
            "PNG, the view as shown (*.png)",
            "SVG, the magnified view, one square per pixel (*.svg)"};
}

QStringList FileCommands::ScenarioFilters() {
    return {QStringLiteral("Scenarios (*%1)").arg(scenario::kScenarioSuffix), "All files (*)"};
}

std::optional<ChosenFile> FileCommands::Choose(FileAction action, const QString& title,
                                               const QStringList& filters, const QString& name) {
    std::optional<ChosenFile> chosen =
        interaction_.ChooseFile(&window_, action, title, filters, QDir(folder_).filePath(name));
    // Remembered as soon as a file is chosen, even if reading or writing it then fails. Without a
    // choice the folder stays as it was.
    if (chosen) folder_ = QFileInfo(chosen->path).absolutePath();
    return chosen;
}

void FileCommands::OpenScenario() {
    if (const std::optional<ChosenFile> chosen =
            Choose(FileAction::Open, "Open Scenario", ScenarioFilters(), QString()))
        window_.OpenScenarioFile(chosen->path);
}

void FileCommands::SaveScenarioAs() {
    const QString suffix = scenario::kScenarioSuffix;
    // Only the first filter is offered for saving; "All files" is for opening.
    if (const std::optional<ChosenFile> chosen = Choose(
            FileAction::Save, "Save Scenario As", ScenarioFilters().mid(0, 1), "scenario" + suffix))
        SaveScenarioTo(WithSuffix(chosen->path, suffix));
}

bool FileCommands::SaveScenarioTo(const QString& path) {
    // The colours are taken from the canvas being shown, while the shape and the rest come from
    // the parameters.
    const QImageSurface& canvas = view_.Surface();
    const Shape shape = ShapeOf(params_);
    try {
        scenario::WriteScenario(
            scenario::ScenarioOf(params_, shape, canvas.BackColour(), canvas.DrawColour()),
            QFile::encodeName(path).toStdString());
    } catch (const scenario::ScenarioError& e) {
        interaction_.ShowFailure(
            &window_, "The scenario cannot be saved.\n" + QString::fromStdString(ShownMessage(e)));
        return false;
    }
    return true;
}

void FileCommands::SavePicture() {
    const std::optional<ChosenFile> chosen =
        Choose(FileAction::Save, "Save Picture", PictureFilters(), "picture.png");
    if (!chosen) return;
    // The clamp keeps the cast within the three kinds whatever index the dialog reports: -1
    // becomes CanvasPng and 5 becomes ViewSvg. A value outside them would match no case in
    // SavePictureAs and leave the bytes empty.
    const auto kind = static_cast<PictureKind>(std::clamp(chosen->filter, 0, 2));
    SavePictureAs(kind, PictureName(chosen->path, kind == PictureKind::ViewSvg ? ".svg" : ".png"));
}

bool FileCommands::SavePictureAs(PictureKind kind, const QString& path) {
    QByteArray bytes;
    // The picture is made at this point, after the dialog has returned, so it shows the view as it
    // is now and not as it was when the command was picked.
    switch (kind) {
        case PictureKind::CanvasPng:
            bytes = PngBytes(view_.Surface().Image());
            break;
        case PictureKind::ViewPng:
            bytes = PngBytes(ViewImage(view_));
            break;
        case PictureKind::ViewSvg:
            bytes = ViewSvg(view_);
            break;
    }
    return SaveChosen("The picture", path, bytes);
}

bool FileCommands::SaveChosen(const QString& what, const QString& path, const QByteArray& bytes) {
    try {
        // The view of the bytes carries their length, so zero bytes inside a PNG do not cut it
        // short. It only borrows them, which is enough for the length of the call.
        scenario::WriteWholeFile(QFile::encodeName(path).toStdString(),
                                 std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const scenario::ScenarioError& e) {
        interaction_.ShowFailure(
            &window_, what + " cannot be saved.\n" + QString::fromStdString(ShownMessage(e)));
        return false;
    }
    return true;
}

void FileCommands::ExportSteps(const inspect::Recording& recording) {
    const std::optional<ChosenFile> chosen =
        Choose(FileAction::Save, "Export Steps", {"CSV files (*.csv)"}, "steps.csv");
    if (!chosen) return;
    // The whole table is gathered as text before the file is touched, so it can be saved by the
    // same routine as the pictures. The result of that is not needed here, as the user has already
    // been told of a failure.
    std::ostringstream csv;
    inspect::WriteStepsCsv(csv, recording);
    SaveChosen("The step table", WithSuffix(chosen->path, ".csv"),
               QByteArray::fromStdString(csv.str()));
}

// Uses the same image as the "view as shown" PNG, so the clipboard and that file agree.
void FileCommands::CopyView() { QGuiApplication::clipboard()->setImage(ViewImage(view_)); }

}  // namespace rastrel::ui
