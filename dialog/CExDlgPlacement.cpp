#include "dialog/CExDlg.h"
#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// Puts the window's frame in the middle of its screen's available area (the screen less
// its panels). A window larger than that area keeps its top-left corner, and with it the
// caption bar, on the screen.
void CentreFrame(QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(available.center());
    window.move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

bool HasFrame(const QWidget& window)
{
    return window.frameGeometry() != window.geometry();
}

// Centres the window when it is first shown, and again once its frame is known. Qt's own
// placement of a dialog guesses a frame of 10 by 40 pixels and sets the window that much
// up and left of the centre. Before the window manager has framed a new window nobody
// knows its frame (on X11 its size arrives only after the window is mapped), so the first
// centring centres the bare window, and the first event after it that finds a frame
// centres the frame. Which event that is depends on the window manager: the platform
// window's move as the frame is put around it, its first exposure, or the activation;
// the widget itself sees no move when the frame leaves the client where it was.
// A window whose frame is never told is one nobody can drag (X11 without a window
// manager; a Wayland client is never told its place), so waiting for it costs none.
class CCentring : public QObject {
public:
    explicit CCentring(QWidget& window) : QObject(&window), m_pWindow(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == m_pWindow && type == QEvent::Show && !m_bShown) {
            m_bShown = true;
            m_bFramePending = true;
            if (QWindow* handle = m_pWindow->windowHandle())
                handle->installEventFilter(this);
            // Moved before QDialog's show event, which then leaves the place alone.
            CentreFrame(*m_pWindow);
        } else if (m_bFramePending && (type == QEvent::Expose || type == QEvent::Move || type == QEvent::WindowActivate)
                   && HasFrame(*m_pWindow)) {
            m_bFramePending = false;
            CentreFrame(*m_pWindow);
        }
        return false;
    }

private:
    QWidget* m_pWindow;
    bool m_bShown = false;
    bool m_bFramePending = false;
};

} // namespace

void CExDlg::InitPlacement()
{
    new CCentring(*this);
}
