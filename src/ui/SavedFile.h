#pragma once

#include <QByteArray>
#include <QString>

namespace rastrel::ui {

// `path` with `suffix` (".png") added when its file name has no suffix.
QString WithSuffix(const QString& path, const QString& suffix);

}  // namespace rastrel::ui
