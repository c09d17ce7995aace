#include "widgets/Interaction.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "inspect/Messages.h"

namespace rastrel::ui {

QString SlopeWarningText() { return QString::fromStdString(inspect::SlopeWarningMessage()); }

namespace {

// A message box titled with the application's name, its text shown as plain
// text, with one OK button that has no icon (some styles give the standard
// buttons one).
void ShowBox(QWidget* parent, const char* name, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(parent);
    box.setObjectName(name);
    box.setAttribute(Qt::WA_WindowPropagation);  // the font of the window it is for
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace

void DialogInteraction::WarnSlope(QWidget* parent) {
    ShowBox(parent, "slopeWarning", QMessageBox::NoIcon, SlopeWarningText());
}

std::optional<QColor> DialogInteraction::ChooseColour(QWidget* parent, const QColor& initial) {
    QColorDialog chooser(parent);
    chooser.setObjectName("cdInput");
    chooser.setAttribute(Qt::WA_WindowPropagation);  // the font of the window it is for
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    chooser.setCurrentColor(initial);
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = chooser.selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    return QColor(chosen.red(), chosen.green(), chosen.blue());  // 24-bit RGB, opaque
}

void DialogInteraction::ShowFailure(QWidget* parent, const QString& message) {
    ShowBox(parent, "drawingFailure", QMessageBox::Warning, message);
}

std::optional<ChosenFile> DialogInteraction::ChooseFile(QWidget* parent, FileAction action,
                                                        const QString& title,
                                                        const QStringList& filters,
                                                        const QString& suggested) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName("cdFile");
    dialog.setAttribute(Qt::WA_WindowPropagation);  // the font of the window it is for
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const bool save = action == FileAction::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (QFileInfo(suggested).isDir())
        dialog.setDirectory(suggested);
    else
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return ChosenFile{
        dialog.selectedFiles().front(),
        static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

}  // namespace rastrel::ui
