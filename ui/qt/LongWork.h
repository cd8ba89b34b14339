#pragma once
#include "dialog/ToolkitLongWork.h"
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <string_view>

class QWidget;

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

    // The timing of the long work that starts in window from now on; work that runs keeps
    // its own. With both at 0 the progress window shows at the first item and the events
    // are served after each one, so whoever watches the count sees every item.
    static void setTiming(QWidget* window, LongWorkTiming timing);
    static LongWorkTiming timing(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool progressShown() const override { return !m_progress.isNull(); }
    void showProgress() override;
    void updateProgress(std::string_view current) override;
    void serveEvents() override;

private:
    QWidget* m_window;
    Kind m_kind;
    int m_total;
    bool m_closeWhenEnded = false;
    QPointer<QProgressDialog> m_progress;
    QList<QPointer<QLineEdit>> m_madeReadOnly; // the window's line edits, read-only while the work runs
};
