/*
 * Sets up the Modify Data dialog, which keeps a reference to params.
 */
#include "ui/frmInput.h"

frmInput::frmInput(rastrel::DrawingParams& params, QWidget* parent) : QDialog(parent), params_(params) {
    setWindowTitle("Modify Data");
}
