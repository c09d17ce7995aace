#pragma once

// What the main-window tests share: a stand-in for the modal interactions,
// a window built on its own parameters, pixel look-ups in Cartesian
// coordinates, and a closer for modal dialogs opened from inside a handler.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "view/CanvasView.h"
#include "view/QImageSurface.h"
#include "model/DrawingParams.h"
#include "widgets/Interaction.h"
#include "window/frmDraw.h"

namespace rastrel::ui::testing {

inline constexpr Rgb kGrey = kCanvasGrey;

// Answers the interactions from a script and records what was asked.
class FakeInteraction : public Interaction {
public:
    void WarnSlope(QWidget*) override {
        ++warnings;
        if (onWarn) onWarn();
    }
    std::optional<QColor> ChooseColour(QWidget*, const QColor& initial) override {
        initials.push_back(initial);
        if (answers.empty()) return std::nullopt;  // the user cancels
        std::optional<QColor> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowFailure(QWidget*, const QString& message) override {
        failures.push_back(message);
        if (onFailure) onFailure();
    }

    std::optional<ChosenFile> ChooseFile(QWidget*, FileAction action, const QString& title,
                                         const QStringList& filters, const QString& suggested) override {
        fileRequests.push_back({action, title, filters, suggested});
        if (files.empty()) return std::nullopt;  // the user cancels
        const ChosenFile answer = files.front();
        files.pop_front();
        if (answer.path.isEmpty()) return std::nullopt;
        return answer;
    }

    int warnings = 0;
    std::function<void()> onWarn;
    struct FileRequest {
        FileAction action;
        QString title;
        QStringList filters;
        QString suggested;
    };
    std::deque<ChosenFile> files;  // an empty path (or none left) is a cancel
    std::vector<FileRequest> fileRequests;
    std::deque<std::optional<QColor>> answers;  // nullopt (or none left) is a cancel
    std::vector<QColor> initials;               // the colour each chooser opened with
    std::vector<QString> failures;
    std::function<void()> onFailure;
};

// A main window on its own parameters, shown at a known size (or through
// `ShowMaximised`), with the modal interactions answered by a FakeInteraction
// unless real dialogs are asked for.
struct TestWindow {
    explicit TestWindow(bool realDialogs = false, QSize size = QSize(1000, 700)) {
        std::unique_ptr<Interaction> interaction;
        if (!realDialogs) {
            auto f = std::make_unique<FakeInteraction>();
            fake = f.get();
            interaction = std::move(f);
        }
        window = std::make_unique<frmDraw>(params, std::move(interaction));
        if (!size.isEmpty()) {
            window->resize(size);
            window->show();
            exposed = QTest::qWaitForWindowExposed(window.get());
        }
    }

    template <class T = QWidget>
    T* Find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name), Qt::FindChildrenRecursively);
    }
    QAction* Action(const char* name) const {
        for (QAction* a : window->findChildren<QAction*>(QString::fromLatin1(name)))
            if (!a->menu()) return a;
        return nullptr;
    }

    const QImageSurface& Canvas() const { return window->Canvas(); }
    // The canvas pixel where the axes cross, where PutPixel(0, 0) lands.
    QPoint AxesCross() const { return {Canvas().Width() / 2, Canvas().Height() / 2}; }
    // The colour at a Cartesian point (y upwards from where the axes cross).
    Rgb At(int x, int y) const {
        const QPoint o = AxesCross();
        return Canvas().PixelAt(o.x() + x, o.y() - y);
    }
    QImage Picture() const { return Canvas().Snapshot(); }

    // True when the canvas shows only the black axes on the background.
    bool OnlyAxes(Rgb background) const {
        const QPoint o = AxesCross();
        for (int y = 0; y < Canvas().Height(); ++y)
            for (int x = 0; x < Canvas().Width(); ++x) {
                const Rgb want = (x == o.x() || y == o.y()) ? kBlack : background;
                if (Canvas().PixelAt(x, y) != want) return false;
            }
        return true;
    }

    void Click(const char* name, QPoint at = QPoint()) {
        QWidget* w = Find(name);
        ASSERT_NE(w, nullptr) << name;
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at.isNull() ? w->rect().center() : at);
    }
    void Trigger(const char* name) {
        QAction* a = Action(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    // A key as the user presses it: through the window system to the
    // window, so that shortcuts, menus and focus all take part.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void LineMode() { Click("optLine"); }
    // The line's end points in the parameter record.
    void LineEnds(std::int16_t x0, std::int16_t y0, std::int16_t x1, std::int16_t y1) {
        params.X0 = VariantValue::Int16(x0);
        params.Y0 = VariantValue::Int16(y0);
        params.X1 = VariantValue::Int16(x1);
        params.Y1 = y1;
    }

    DrawingParams params;
    FakeInteraction* fake = nullptr;
    std::unique_ptr<frmDraw> window;
    bool exposed = false;
};

// The view as the screen shows it, with the rulers beside it while
// magnified: the part of the canvas widget from its top-left corner to the
// view's bottom-right one (the scroll bars left out).
inline QImage ViewAsShown(CanvasView& view) {
    const QRect shown = view.viewport()->geometry();
    return view.grab(QRect(QPoint(0, 0), shown.bottomRight()))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Watches for modal dialogs while a handler runs and deals with each one it
// finds: `act` gets the dialog (and should close it); by default it is
// closed at once. Records the object names of the dialogs it met.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void(QWidget*)> act = nullptr) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    std::vector<QString> seen;

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_) return;
        last_ = modal;
        seen.push_back(modal->objectName());
        if (act_)
            act_(modal);
        else
            modal->close();
    }

    std::function<void(QWidget*)> act_;
    QTimer timer_;
    QPointer<QWidget> last_;
};

}  // namespace rastrel::ui::testing

// Readable QStrings in test messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
