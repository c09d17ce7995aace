#pragma once

#include <QByteArray>
#include <QString>

namespace rastrel::ui {

// Writes `bytes` to `path` through a temporary file that replaces the old
// file only once it is complete, so that a failed save leaves the old file as
// it was. Throws a scenario::ScenarioError (CannotWrite) naming the file.
void SaveFile(const QString& path, const QByteArray& bytes);

// `path` with `suffix` (".png") added when its file name has no suffix.
QString WithSuffix(const QString& path, const QString& suffix);

}  // namespace rastrel::ui
