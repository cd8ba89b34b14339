#pragma once
#include "dialog/ToolkitLongWork.h"
#include <QElapsedTimer>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <chrono>
#include <functional>
#include <string_view>

class QWidget;

// How soon long work in a window shows its progress window, and how often it serves the
// events while it runs.
struct LongWorkTiming {
    std::chrono::milliseconds showAfter{400};
    std::chrono::milliseconds serveEvery{30}; // 0: after every item
};

// Work that runs inside the handler that started it (a walk of dropped folders, a rename
// pass) and may take long. While it lives: the busy cursor shows; input to the window is
// refused, so nothing can change the list or wait in the queue for later, but its close
// box and Escape stop the work and close the window once the work has ended; and every
// ~30 ms the events are served, so the window repaints and the window manager sees a
// live program. Once the work has run for 400 ms a progress window, modal to the window
// and centred over it, shows how far it has got and offers Stop. Shorter work shows
// nothing but the cursor. A window can be given other timings (setTiming).
class LongWork : public QObject, public ToolkitLongWork {
    Q_OBJECT
public:
    enum class Kind {
        Walk, // counts files found; no end is known
        Pass, // counts rows of a known number
    };

    LongWork(QWidget* window, Kind kind, int total = 0);
    ~LongWork() override;

    // Runs before the events are served, so that what the work changed can be shown.
    void setBeforeServe(std::function<void()> beforeServe) override { m_beforeServe = std::move(beforeServe); }

    // Tells that `done` items are handled and `current` (the folder being read, or the
    // file in hand) is where the work is; serves the events when they are due. False once
    // Stop was pressed: the caller ends after the item in hand.
    bool step(int done, std::string_view current) override;
    bool stopped() const { return m_stopped; }
    int handled() const override { return m_done; }

    // The timing of the long work that starts in window from now on; work that runs keeps
    // its own. With both at 0 the progress window shows at the first item and the events
    // are served after each one, so whoever watches the count sees every item.
    static void setTiming(QWidget* window, LongWorkTiming timing);
    static LongWorkTiming timing(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void serve(std::string_view current);
    void showProgress();
    void updateProgress(std::string_view current);

    QWidget* m_window;
    Kind m_kind;
    int m_total;
    LongWorkTiming m_timing;
    int m_done = 0;
    unsigned m_steps = 0;
    bool m_stopped = false;
    bool m_closeWhenEnded = false;
    QElapsedTimer m_sinceStart;
    qint64 m_lastServed = 0;
    QPointer<QProgressDialog> m_progress;
    std::function<void()> m_beforeServe;
    QList<QPointer<QLineEdit>> m_madeReadOnly; // the window's line edits, read-only while the work runs
};
