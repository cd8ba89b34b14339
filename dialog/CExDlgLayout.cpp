#include "dialog/CExDlg.h"
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

namespace {
constexpr int kMinWindowWidth = 404;
constexpr int kMinWindowHeight = 317;
} // namespace

// Moves every control of the layout table by the change of the client size, as its
// anchors say. No initial placement is stored: each resize moves the controls from where
// they stand, so a resize and its opposite put everything back exactly.
void CExDlg::OnSize(SizeType nType, int cx, int cy)
{
    if (nType == SizeType::Minimized)
        return;
    const int dx = cx - m_nWidth;
    const int dy = cy - m_nHeight;
    m_nWidth = cx;
    m_nHeight = cy;
    if (dx == 0 && dy == 0)
        return;
    const std::size_t n = m_Controls.size();
    for (std::size_t i = 0; i < n; ++i) {
        const CONTROL& control = m_Controls[i];
        if (!control.hWnd)
            continue;
        const QRect r = control.hWnd->geometry();
        const int x = r.left() + (control.nAnchor & ANCHOR_MOVEX ? dx : 0);
        const int y = r.top() + (control.nAnchor & ANCHOR_MOVEY ? dy : 0);
        const int w = r.width() + (control.nAnchor & ANCHOR_SIZEX ? dx : 0);
        const int h = r.height() + (control.nAnchor & ANCHOR_SIZEY ? dy : 0);
        control.hWnd->setGeometry(x, y, w, h);
    }
}

void CExDlg::OnGetMinMaxInfo(TRACKINGSIZES* lpMMI)
{
    lpMMI->ptMinTrackSize = QPoint(kMinWindowWidth, kMinWindowHeight);
}

void CExDlg::resizeEvent(QResizeEvent* event)
{
    SizeType nType = SizeType::Restored;
    if (isMinimized())
        nType = SizeType::Minimized;
    else if (isMaximized())
        nType = SizeType::Maximized;
    OnSize(nType, event->size().width(), event->size().height());
    ApplyMinimumTrackingSize();
}

void CExDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ApplyMinimumTrackingSize();
}

void CExDlg::done(int result)
{
    KeepPlacement();
    QDialog::done(result);
}

// Qt's minimum size is the client's; the tracking size counts the frame too, which is
// known only once the window manager has framed the window. Where the screen's available
// area is smaller than the tracking size (a small screen, a large scale factor), the area
// wins: a window that cannot be made small enough would hang off the screen.
void CExDlg::ApplyMinimumTrackingSize()
{
    TRACKINGSIZES mmi;
    OnGetMinMaxInfo(&mmi);
    QSize tracking(mmi.ptMinTrackSize.x(), mmi.ptMinTrackSize.y());
    if (const QScreen* pScreen = screen())
        tracking = tracking.boundedTo(pScreen->availableGeometry().size());
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize minimum = tracking - frame;
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
}
