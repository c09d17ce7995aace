#include "background/LongAction.h"

#include <QProgressDialog>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>

namespace rastrel::ui {

namespace {

// A call the work waits on, run on the GUI thread.
struct Request {
    std::function<void()> call;
    bool done = false;
};

}  // namespace

struct LongAction::Job {
    std::mutex mutex;
    std::condition_variable changed;
    // The action the results go to; null once it let go of the job, after
    // which nothing is posted to it any more.
    LongAction* owner = nullptr;
    bool finished = false;
    std::optional<QString> error;
    std::deque<std::shared_ptr<Request>> requests;
    std::function<void(Worker&)> work;  // the work's own data; dropped once it ran
    std::function<void()> deliver;      // only touched on the GUI thread

    // Runs the calls the work waits on, on the GUI thread.
    void RunRequests() {
        for (;;) {
            std::shared_ptr<Request> r;
            {
                const std::lock_guard lock(mutex);
                if (requests.empty() || !owner) return;
                r = requests.front();
                requests.pop_front();
            }
            r->call();
            {
                const std::lock_guard lock(mutex);
                r->done = true;
            }
            changed.notify_all();
        }
    }
};

LongAction::Timing& LongAction::Timings() {
    static Timing timing;
    return timing;
}

std::function<void()>& LongAction::BeforeWork() {
    static std::function<void()> hold;
    return hold;
}

bool LongAction::Worker::OnGuiThread(const std::function<void()>& f) {
    Job& job = *job_;
    auto request = std::make_shared<Request>(Request{f});
    std::unique_lock lock(job.mutex);
    if (!job.owner) return false;
    job.requests.push_back(request);
    QMetaObject::invokeMethod(
        job.owner, [job = job_] { job->RunRequests(); }, Qt::QueuedConnection);
    job.changed.notify_all();
    job.changed.wait(lock, [&] { return request->done || !job.owner; });
    return request->done;
}

LongAction::LongAction(QWidget& window, QString label, QObject* parent)
    : QObject(parent ? parent : &window), window_(window), label_(std::move(label)) {}

LongAction::~LongAction() { Cancel(); }

void LongAction::StartWork(std::function<void(Worker&)> work, std::function<void()> deliver) {
    Cancel();
    auto job = std::make_shared<Job>();
    job->owner = this;
    job->work = std::move(work);
    job->deliver = std::move(deliver);
    job_ = job;
    QThreadPool::globalInstance()->start([job, hold = BeforeWork()] {
        if (hold) hold();
        Worker worker(job);
        std::optional<QString> error;
        try {
            job->work(worker);
        } catch (const std::bad_alloc&) {
            error = QStringLiteral("there is not enough memory for it");
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        }
        job->work = nullptr;
        const std::lock_guard lock(job->mutex);
        job->finished = true;
        job->error = error;
        if (job->owner)
            QMetaObject::invokeMethod(
                job->owner, [job] { job->owner ? job->owner->Finish(job) : void(); },
                Qt::QueuedConnection);
        job->changed.notify_all();
    });

    // A moment's wait: short work ends here, as if it had run on this thread.
    using Clock = std::chrono::steady_clock;
    const auto wait = std::chrono::milliseconds(Timings().waitMs);
    auto until = Clock::now() + wait;
    std::unique_lock lock(job->mutex);
    while (!job->finished) {
        if (!job->requests.empty()) {
            lock.unlock();
            job->RunRequests();  // may show a dialog, during which anything may happen
            if (job_ != job) return;
            until = Clock::now() + wait;
            lock.lock();
            continue;
        }
        if (job->changed.wait_until(lock, until) == std::cv_status::timeout) break;
    }
    const bool finished = job->finished;
    lock.unlock();
    if (finished)
        Finish(job);
    else
        ShowProgress();
}

void LongAction::Finish(const std::shared_ptr<Job>& job) {
    if (job_ != job) return;  // dropped, or already handed over
    job_.reset();
    CloseProgress();
    {
        const std::lock_guard lock(job->mutex);
        job->owner = nullptr;
    }
    if (job->error)
        emit failed(*job->error);
    else
        job->deliver();
}

void LongAction::Cancel() {
    if (!job_) return;
    {
        const std::lock_guard lock(job_->mutex);
        job_->owner = nullptr;
    }
    job_->changed.notify_all();  // a work waiting on the GUI thread goes on
    job_.reset();
    CloseProgress();
}

void LongAction::ShowProgress() {
    auto* dialog = new QProgressDialog(label_, QStringLiteral("Cancel"), 0, 0, &window_);
    dialog->setObjectName("dlgProgress");
    dialog->setAccessibleName(label_);
    dialog->setWindowTitle(window_.window()->windowTitle());
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(std::max(0, Timings().showAfterMs - Timings().waitMs));
    // Cancel, Escape and the close box all drop the work.
    const auto cancel = [this] {
        Cancel();
        emit cancelled();
    };
    connect(dialog, &QProgressDialog::canceled, this, cancel);
    connect(dialog, &QDialog::rejected, this, cancel);
    dialog->setValue(0);  // starts the clock of the minimum duration
    progress_ = dialog;
}

void LongAction::CloseProgress() {
    if (!progress_) return;
    QProgressDialog* dialog = progress_;
    progress_ = nullptr;
    dialog->disconnect(this);
    dialog->hide();
    dialog->deleteLater();
}

}  // namespace rastrel::ui
