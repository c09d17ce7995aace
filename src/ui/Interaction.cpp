/*
 * Shows the modal dialogs for the slope warning, the colour choice and a failed drawing. Each
 * dialog lives on the stack, and exec() blocks until the user closes it, so the caller goes on
 * only after the answer.
 */
#include "ui/Interaction.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>

#include "raster/LineDraw.h"

namespace rastrel::ui {

QString SlopeWarningText() {
    return QString::fromUtf8(kSlopeWarningFirst) + '\n' + QString::fromUtf8(kSlopeWarningSecond);
}

void DialogInteraction::WarnSlope(QWidget* parent) {
    QMessageBox box(parent);
    box.setObjectName("slopeWarning");
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::NoIcon);
    box.setText(SlopeWarningText());
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

std::optional<QColor> DialogInteraction::ChooseColour(QWidget* parent, const QColor& initial) {
    QColorDialog chooser(parent);
    chooser.setObjectName("cdInput");
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    chooser.setCurrentColor(initial);
    // Cancelling gives no colour, which the caller can tell apart from accepting the initial one.
    if (chooser.exec() != QDialog::Accepted) return std::nullopt;
    const QColor chosen = chooser.selectedColor();
    if (!chosen.isValid()) return std::nullopt;
    // Rebuilding from the red, green and blue channels drops any alpha and turns a colour held as
    // HSV into RGB.
    return QColor(chosen.red(), chosen.green(), chosen.blue());  // 24-bit RGB, opaque
}

void DialogInteraction::ShowFailure(QWidget* parent, const QString& message) {
    QMessageBox box(parent);
    box.setObjectName("drawingFailure");
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace rastrel::ui
