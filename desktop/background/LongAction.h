#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

namespace rastrel::ui {

// An action that may take long (a large comparison, a recording, an SVG
// file): its work runs on a thread of the pool, on data of its own, while
// the window keeps answering. The caller first waits a moment for it: work
// that ends within Timings().waitMs hands over its result before Start
// returns, just as if it had run on the GUI thread. Longer work goes on
// behind a progress dialog, modal to the window, whose Cancel (or Escape)
// drops it: the owner's state stays as it was before the action, and the
// work runs out on its own data with its result thrown away.
class LongAction : public QObject {
    Q_OBJECT
  public:
    struct Timing {
        int waitMs = 200;       // how long Start waits for the work
        int showAfterMs = 500;  // when the progress dialog shows, from the start
    };
    // The timings every action takes; tests set them.
    static Timing& Timings();
    // Called on the work's thread before any work, when set: tests hold the
    // work back with it.
    static std::function<void()>& BeforeWork();

    struct Job;
    // What the work may ask of the GUI thread.
    class Worker {
      public:
        explicit Worker(std::shared_ptr<Job> job) : job_(std::move(job)) {}
        // Runs f on the GUI thread and waits until it returned; false,
        // without running it, once the action was cancelled.
        bool OnGuiThread(const std::function<void()>& f);

      private:
        std::shared_ptr<Job> job_;
    };

    // `window`: the window the progress dialog is modal to; `label`: what it
    // says is being done; `parent`: the owner (the window when none).
    LongAction(QWidget& window, QString label, QObject* parent = nullptr);
    ~LongAction() override;

    // Runs `work` on the pool (dropping whatever work ran before), then
    // `done` on the GUI thread with its result, unless cancelled first.
    template <class R>
    void Start(std::function<R(Worker&)> work, std::function<void(R)> done) {
        auto result = std::make_shared<std::optional<R>>();
        StartWork([work = std::move(work), result](Worker& w) { result->emplace(work(w)); },
                  [done = std::move(done), result] { done(std::move(**result)); });
    }

    bool Running() const { return job_ != nullptr; }
    // Drops the running work: its `done` is never called. Nothing when none runs.
    void Cancel();
    // The progress dialog, while it exists.
    QProgressDialog* Progress() const { return progress_; }

  signals:
    // The user cancelled the action from its progress dialog.
    void cancelled();
    // The work stopped with an exception (no memory for it, say), named by `what`.
    void failed(const QString& what);

  private:
    void StartWork(std::function<void(Worker&)> work, std::function<void()> deliver);
    void Finish(const std::shared_ptr<Job>& job);
    void ShowProgress();
    void CloseProgress();

    QWidget& window_;
    QString label_;
    std::shared_ptr<Job> job_;
    QPointer<QProgressDialog> progress_;
};

}  // namespace rastrel::ui
