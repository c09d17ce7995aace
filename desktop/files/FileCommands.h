#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "inspect/Recording.h"
#include "model/DrawingParams.h"
#include "widgets/Interaction.h"

class QMenu;
class frmDraw;

namespace rastrel::ui {

class CanvasView;

// The commands that take things away and bring them in, on the Frame menu:
// scenario files opened and saved, the picture saved as PNG (the canvas at
// one pixel per pixel, or the view as shown) or as SVG (the magnified view),
// the view copied to the clipboard; and the steps panel's export of the step
// table as CSV. Failures are told through the window's interaction and
// change nothing.
class FileCommands : public QObject {
    Q_OBJECT
  public:
    // Adds the items to `menu`, at its end.
    FileCommands(frmDraw& window, QMenu& menu, DrawingParams& params, CanvasView& view,
                 Interaction& interaction);

    // What the picture is saved as; the index of its name filter in the dialog.
    enum class PictureKind { CanvasPng, ViewPng, ViewSvg };
    static QStringList PictureFilters();
    static QStringList ScenarioFilters();

    void OpenScenario();
    void SaveScenarioAs();
    void SavePicture();
    void CopyView();
    void ExportSteps(const inspect::Recording& recording);
    // Writes the picture of that kind to `path`; false after telling the user why not.
    bool SavePictureAs(PictureKind kind, const QString& path);
    // Writes the current set-up as a scenario file; false after telling the user why not.
    bool SaveScenarioTo(const QString& path);

    // The folder the next file dialog opens in: the one last chosen in.
    QString Folder() const { return folder_; }

  private:
    std::optional<ChosenFile> Choose(FileAction action, const QString& title,
                                     const QStringList& filters, const QString& name);
    // Saves the bytes of `what` ("The picture") to a file, telling the user
    // when that fails.
    bool SaveChosen(const QString& what, const QString& path, const QByteArray& bytes);

    frmDraw& window_;
    DrawingParams& params_;
    CanvasView& view_;
    Interaction& interaction_;
    QString folder_;
};

}  // namespace rastrel::ui
