#include "ui/qt/LongWork.h"
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QSignalBlocker>
#include <QWidget>

namespace {
// The window's own timing, kept with the window so that it goes with it.
constexpr const char* kShowAfterProperty = "longWorkShowAfter";
constexpr const char* kServeEveryProperty = "longWorkServeEvery";

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::InputMethod: // what an input method commits: typing itself, for many
        return true;
    default:
        return false;
    }
}

bool IsEscape(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

QString Text(std::string_view bytes)
{
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
} // namespace

LongWork::LongWork(QWidget* window, Kind kind, int total)
    : QObject(window), ToolkitLongWork(timing(window)), m_window(window), m_kind(kind), m_total(total)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
    // Read-only keeps typing out; text set without typing (an accessibility action) is
    // put back at once.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->window() == window && !edit->isReadOnly()) {
            edit->setReadOnly(true);
            m_madeReadOnly.append(edit);
            connect(edit, &QLineEdit::textChanged, this, [edit, text = edit->text()] {
                const QSignalBlocker quiet(edit);
                edit->setText(text);
            });
        }
    }
}

LongWork::~LongWork()
{
    for (const QPointer<QLineEdit>& edit : m_madeReadOnly) {
        if (edit)
            edit->setReadOnly(false);
    }
    qApp->removeEventFilter(this);
    delete m_progress;
    QApplication::restoreOverrideCursor();
    // After the handler that ran the work has returned, as if asked only now.
    if (m_closeWhenEnded)
        QMetaObject::invokeMethod(m_window, &QWidget::close, Qt::QueuedConnection);
}

void LongWork::setTiming(QWidget* window, LongWorkTiming timing)
{
    window->setProperty(kShowAfterProperty, static_cast<qint64>(timing.showAfter.count()));
    window->setProperty(kServeEveryProperty, static_cast<qint64>(timing.serveEvery.count()));
}

LongWorkTiming LongWork::timing(const QWidget* window)
{
    LongWorkTiming timing;
    if (const QVariant showAfter = window->property(kShowAfterProperty); showAfter.isValid())
        timing.showAfter = std::chrono::milliseconds(showAfter.toLongLong());
    if (const QVariant serveEvery = window->property(kServeEveryProperty); serveEvery.isValid())
        timing.serveEvery = std::chrono::milliseconds(serveEvery.toLongLong());
    return timing;
}

void LongWork::serveEvents()
{
    QCoreApplication::processEvents();
}

void LongWork::showProgress()
{
    m_progress = new QProgressDialog(m_window);
    m_progress->setWindowTitle(m_window->windowTitle());
    m_progress->setCancelButtonText(QStringLiteral("Stop"));
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(0);
    m_progress->setMinimumWidth(m_window->width() * 2 / 3);
    m_progress->setRange(0, m_kind == Kind::Pass ? m_total : 0);
    connect(m_progress, &QProgressDialog::canceled, this, [this] { stop(); });
    m_progress->adjustSize();
    const QRect frame = m_window->frameGeometry();
    m_progress->move(frame.center() - m_progress->rect().center());
    m_progress->show();
}

void LongWork::updateProgress(std::string_view current)
{
    if (m_kind == Kind::Walk) {
        m_progress->setLabelText(QStringLiteral("%1 files found\nReading %2").arg(handled()).arg(Text(current)));
        return;
    }
    m_progress->setLabelText(QStringLiteral("Row %1 of %2\n%3").arg(handled()).arg(m_total).arg(Text(current)));
    m_progress->setValue(handled());
}

// Input meant for the window is dropped, not queued; the progress window and the prompts
// and messages of the work stay usable. The close box and Escape, which end the program,
// stop the work as Stop does, and the window closes once the work has ended.
bool LongWork::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    const QWidget* widget = static_cast<QWidget*>(watched);
    const bool closeBox = event->type() == QEvent::Close && widget == m_window;
    if (closeBox || (IsEscape(event) && widget->window() == m_window)) {
        stop();
        m_closeWhenEnded = true;
        event->ignore();
        return true;
    }
    return IsInput(event->type()) && widget->window() == m_window;
}
