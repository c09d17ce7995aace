#include "ui/SavedFile.h"

#include <QFileInfo>
#include <QSaveFile>

#include "scenario/Scenario.h"

namespace rastrel::ui {

namespace {

[[noreturn]] void Fail(const QString& path, const QString& problem) {
    throw scenario::ScenarioError(scenario::ScenarioError::Kind::CannotWrite, path.toStdString(),
                                  problem.toStdString());
}

}  // namespace

void SaveFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) Fail(path, "cannot be written: " + file.errorString());
    // A write cut short is not always reported as an error: the temporary
    // file's size tells, before it replaces the old one.
    const qint64 written = file.write(bytes);
    if (written != bytes.size() || !file.flush() || file.size() != bytes.size()) {
        const QString problem = QString("cannot be written: %1 of %2 bytes were written (%3)")
                                    .arg(file.size())
                                    .arg(bytes.size())
                                    .arg(file.errorString());
        file.cancelWriting();
        Fail(path, problem);
    }
    if (!file.commit()) Fail(path, "cannot be written: " + file.errorString());
}

QString WithSuffix(const QString& path, const QString& suffix) {
    return QFileInfo(path).fileName().contains('.') ? path : path + suffix;
}

}  // namespace rastrel::ui
