#include "ui/qt/CExDlgWindow.h"
#include "ui/qt/WindowPlacement.h"
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// A platform that places every window itself and tells no program where its windows are.
bool PlatformPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The frame's extra size around the client, once the window manager has told it.
QSize FrameExtra(const QWidget& window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

// The available area (the screen less its panels) of the screen that holds the point, or
// of the window's own screen when no screen does.
QRect AvailableAreaAt(const QWidget& window, const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return (screen ? screen : window.screen())->availableGeometry();
}

// Puts the window where `frame` says, first made to fit the available area: never larger
// than it, and moved inside it where it sticks out.
void PlaceFrame(QWidget& window, const QRect& frame, const QRect& available)
{
    const QRect fitted = FitFrameWithin(frame, available);
    window.resize(fitted.size() - FrameExtra(window));
    window.move(fitted.topLeft());
}

// Places the window when it is first shown, and again once its frame is known: in the
// middle of the available area, or where it was last time when the platform lets a program
// say so, and in both cases no larger than that area. Qt's own placement of a dialog
// guesses a frame of 10 by 40 pixels and sets the window that much up and left of the
// centre. Before the window manager has framed a new window nobody knows its frame (on
// X11 its size arrives only after the window is mapped), so the first placement places
// the bare window, and the first event after it that finds a frame places the frame.
// Which event that is depends on the window manager: the platform window's move as the
// frame is put around it, its first exposure, or the activation; the widget itself sees
// no move when the frame leaves the client where it was. A window whose frame is never
// told is one nobody can drag (X11 without a window manager; a Wayland client is never
// told its place), so waiting for it costs none.
class CPlacement : public QObject {
public:
    CPlacement(QWidget& dlg, std::optional<QPoint> ptKept) : QObject(&dlg), m_pDlg(&dlg), m_ptKept(ptKept)
    {
        dlg.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_pDlg && type == QEvent::Show && !m_bShown) {
            m_bShown = true;
            m_bFramePending = true;
            if (QWindow* handle = m_pDlg->windowHandle())
                handle->installEventFilter(this);
            // Placed before QDialog's show event, which then leaves the place alone.
            Place();
        } else if (m_bFramePending && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::WindowActivate)
                   && FrameExtra(*m_pDlg) != QSize(0, 0)) {
            m_bFramePending = false;
            Place();
        }
        return false;
    }

private:
    void Place()
    {
        if (m_pDlg->isMaximized())
            return;
        QRect frame(QPoint(), m_pDlg->size() + FrameExtra(*m_pDlg));
        if (m_ptKept) {
            frame.moveTopLeft(*m_ptKept);
            PlaceFrame(*m_pDlg, frame, AvailableAreaAt(*m_pDlg, frame.center()));
            return;
        }
        const QRect available = m_pDlg->screen()->availableGeometry();
        frame.moveCenter(available.center());
        PlaceFrame(*m_pDlg, frame, available);
    }

    QWidget* m_pDlg;
    std::optional<QPoint> m_ptKept;
    bool m_bShown = false;
    bool m_bFramePending = false;
};

} // namespace

QRect FitFrameWithin(const QRect& frame, const QRect& available)
{
    QRect fitted(frame.topLeft(), frame.size().boundedTo(available.size()));
    fitted.moveLeft(std::clamp(fitted.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

void CExDlgWindow::place(std::optional<QPoint> kept)
{
    new CPlacement(*this, PlatformPlacesWindows() ? std::nullopt : kept);
}
