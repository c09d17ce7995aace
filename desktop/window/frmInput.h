#pragma once

#include <array>

#include <QDialog>

#include "model/DrawingParams.h"

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;

// The Modify Data dialog: edits the drawing parameters in place, every edit
// stored as it is made. Created afresh for each opening; its Load runs in
// the constructor and fills and enables the group of the current shape.
//
// Every control carries its design name as its object name. The members of
// the two option arrays are named with their index in parentheses,
// "optAlgo(0)".."optAlgo(2)" and "optPrimitive(0)", "optPrimitive(1)"; the
// QButtonGroup of each array is named "optAlgo" and "optPrimitive", with the
// index as the button id.
//
// A box whose text is not used as it stands (Y1 not a 16-bit number; X0, Y0,
// X1 not a number at all) carries the dynamic property "textUnused" = true,
// a red frame and a tooltip that says what it needs.
class frmInput : public QDialog {
    Q_OBJECT
public:
    explicit frmInput(rastrel::DrawingParams& params, QWidget* parent = nullptr);

    // There is nothing to cancel: the close box (and Escape) close the
    // dialog as "OK" does, every edit kept.
    void reject() override;

private:
    void Build();
    void SetTabOrder();
    void Load();

    // The event handlers, one per control and event; an array shares one.
    void txtX0_Change();
    void txtY0_Change();
    void txtX1_Change();
    void txtY1_Change();
    void txtX_Change();
    void txtY_Change();
    void optAlgo_Click(int index);
    void optPrimitive_Click(int index);
    void sliderRadius_Click();
    void sliderWidth_Click();

    rastrel::DrawingParams& params_;

    QFrame* frameLine_ = nullptr;
    QGroupBox* frameAlgorithm_ = nullptr;
    std::array<QRadioButton*, 3> optAlgo_{};
    QButtonGroup* optAlgoGroup_ = nullptr;
    QLineEdit* txtX0_ = nullptr;
    QLineEdit* txtY0_ = nullptr;
    QLineEdit* txtX1_ = nullptr;
    QLineEdit* txtY1_ = nullptr;

    QGroupBox* frameCircle_ = nullptr;
    QFrame* Frame1_ = nullptr;
    QLineEdit* txtX_ = nullptr;
    QLineEdit* txtY_ = nullptr;
    QSlider* sliderRadius_ = nullptr;

    QFrame* frameThickness_ = nullptr;
    QGroupBox* framePrimitive_ = nullptr;
    std::array<QRadioButton*, 2> optPrimitive_{};
    QButtonGroup* optPrimitiveGroup_ = nullptr;
    QSlider* sliderWidth_ = nullptr;

    QPushButton* cmdDone_ = nullptr;
};
