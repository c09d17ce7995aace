#pragma once

#include <QDialog>

#include "model/DrawingParams.h"

// The Modify Data dialog: edits the drawing parameters in place, every edit
// stored as it is made. Created afresh for each opening.
class frmInput : public QDialog {
    Q_OBJECT
public:
    explicit frmInput(rastrel::DrawingParams& params, QWidget* parent = nullptr);

private:
    rastrel::DrawingParams& params_;
};
