#pragma once

#include <optional>

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace rastrel::ui {

// A file chosen in a file dialog: its path, and which of the dialog's name
// filters (by its index) it was chosen under.
struct ChosenFile {
    QString path;
    int filter = 0;
};

enum class FileAction { Open, Save };

// The modal interactions of the main window, behind one interface so
// that tests can answer them without a dialog on the screen.
class Interaction {
public:
    virtual ~Interaction() = default;

    // The warning for a line whose slope lies outside [0, 1]; returns once the
    // user has dismissed it.
    virtual void WarnSlope(QWidget* parent) = 0;
    // The colour chooser, opened with `initial` preselected: the colour
    // chosen, or nothing when the user cancelled.
    virtual std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) = 0;
    // Tells the user that a drawing stopped, and why.
    virtual void ShowFailure(QWidget* parent, const QString& message) = 0;
    // The file dialog, titled `title`, offering `filters` (name filters such
    // as "Scenarios (*.rastrel.json)") and opened on `suggested` (a file to
    // propose, or a folder to open in): the file
    // chosen, or nothing when the user cancelled. Saving asks before it
    // replaces a file; opening takes only a file that exists.
    virtual std::optional<ChosenFile> ChooseFile(QWidget* parent, FileAction action,
                                                 const QString& title, const QStringList& filters,
                                                 const QString& suggested) = 0;
};

// The real thing: QMessageBox, a QColorDialog and a QFileDialog, each modal, titled with the
// application's name.
class DialogInteraction final : public Interaction {
public:
    void WarnSlope(QWidget* parent) override;
    std::optional<QColor> ChooseColour(QWidget* parent, const QColor& initial) override;
    void ShowFailure(QWidget* parent, const QString& message) override;
    std::optional<ChosenFile> ChooseFile(QWidget* parent, FileAction action, const QString& title,
                                         const QStringList& filters,
                                         const QString& suggested) override;
};

// The warning's text: its two lines, joined by a newline.
QString SlopeWarningText();

}  // namespace rastrel::ui
