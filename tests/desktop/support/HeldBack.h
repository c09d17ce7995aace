#pragma once

// Makes every long action of the program take long, for the tests of what
// the windows do meanwhile: while a HeldBack lives, the work of every
// LongAction waits until Release, and its progress dialog shows at once.

#include <QSemaphore>
#include <QThreadPool>

#include "background/LongAction.h"

namespace rastrel::ui::testing {

class HeldBack {
  public:
    HeldBack() {
        LongAction::Timings() = {0, 0};
        LongAction::BeforeWork() = [] { Gate().acquire(); };
    }
    // Lets every work go and waits until it ended, dropped or not.
    ~HeldBack() {
        Release();
        QThreadPool::globalInstance()->waitForDone();
        Gate().tryAcquire(Gate().available());
        LongAction::Timings() = {};
        LongAction::BeforeWork() = nullptr;
    }
    HeldBack(const HeldBack&) = delete;
    HeldBack& operator=(const HeldBack&) = delete;

    void Release() const { Gate().release(100); }  // more than any test starts

  private:
    // Outlives every work that waits on it.
    static QSemaphore& Gate() {
        static QSemaphore gate;
        return gate;
    }
};

}  // namespace rastrel::ui::testing
