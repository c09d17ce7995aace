/*
 * Completes save paths; any dot in the file name, even a trailing one, counts as a suffix.
 */
#include "ui/SavedFile.h"

#include <QFileInfo>

namespace rastrel::ui {

QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).fileName().contains('.') ? path : path + suffix;
}

}  // namespace rastrel::ui
