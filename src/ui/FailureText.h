#pragma once

#include <QString>

namespace rastrel {
class ComputationError;
}

namespace rastrel::ui {

// Why a drawing stopped, as the failure message says it: the error's text
// with a capital first letter, its value shown as messages show values
// (shortened and escaped).
QString FailureReason(const rastrel::ComputationError& error);

}  // namespace rastrel::ui
