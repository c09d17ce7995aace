#include "ui/FailureText.h"

#include "model/ComputationError.h"

namespace rastrel::ui {

QString FailureReason(const rastrel::ComputationError& error) {
    // The error's text already shows its value shortened and escaped.
    QString reason = QString::fromStdString(error.what());
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return reason;
}

}  // namespace rastrel::ui
