#include "ui/FailureText.h"

#include <string>

#include "model/ComputationError.h"
#include "ui/ShownText.h"

namespace rastrel::ui {

QString FailureReason(const rastrel::ComputationError& error) {
    const std::string message = error.what();
    const std::string& value = error.Value();
    // The value stands quoted where it is no number, bare otherwise; the
    // words around it are the program's own.
    std::size_t at = message.find("'" + value + "'");
    at = at == std::string::npos ? message.find(value) : at + 1;
    QString reason;
    if (at == std::string::npos) {
        reason = QString::fromStdString(message);
    } else {
        reason = QString::fromStdString(message.substr(0, at)) +
                 ShownValue(QString::fromStdString(value)) +
                 QString::fromStdString(message.substr(at + value.size()));
    }
    if (!reason.isEmpty()) reason[0] = reason[0].toUpper();
    return reason;
}

}  // namespace rastrel::ui
