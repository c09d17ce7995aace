#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <cstddef>

#include "inspect/Recording.h"

class QLabel;
class QPushButton;
class QSlider;
class QTableView;

namespace rastrel::ui {

class LiveLabel;

// The step table: one row per step of a recording, with the columns of the
// trace's step table for its algorithm and the pixels plotted.
class StepTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    using QAbstractTableModel::QAbstractTableModel;
    // The recording shown, or none; it must outlive its use here.
    void SetRecording(const inspect::Recording* recording);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    const inspect::Recording* recording_ = nullptr;
    std::vector<std::string> columns_;
};

// The contents of the steps panel: the step controls, the speed of play,
// "step k of n", the current step's text and the step table.
class StepsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit StepsPanel(QWidget* parent = nullptr);

    void SetRecording(const inspect::Recording* recording);
    // Shows step k: its number, its text (the failure's message on a failing
    // step) and its row, selected and in sight, without a rowChosen.
    void ShowStep(std::size_t k, std::size_t count, const QString& text);
    void SetPlaying(bool playing);
    int Speed() const;  // steps a second, 1 to 60
    // Puts a row of further controls below the step buttons.
    void AddRow(QWidget* row);
    QSize sizeHint() const override;

  signals:
    void firstClicked();
    void previousClicked();
    void playClicked();
    void nextClicked();
    void lastClicked();
    // "Export Steps..." was clicked, to write the step table to a file.
    void exportClicked();
    void speedChanged(int stepsPerSecond);
    // The user selected a row of the table.
    void rowChosen(int row);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The columns fit their header and rows in sight; the pixels take the rest.
    void FitColumns();

    QPushButton* play_ = nullptr;
    QSlider* speed_ = nullptr;
    QLabel* speedText_ = nullptr;
    LiveLabel* position_ = nullptr;
    LiveLabel* text_ = nullptr;
    QTableView* table_ = nullptr;
    QPushButton* export_ = nullptr;
    StepTableModel model_;
    bool showing_ = false;  // a row selected from code, not by the user
};

}  // namespace rastrel::ui
