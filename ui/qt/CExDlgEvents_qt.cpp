#include "dialog/CExDlg.h"
#include "ui/qt/CExDlgWindow.h"
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

// The window's own events reach the dialog's handlers: a new size goes to OnSize with its
// size type, and the tracking size that OnGetMinMaxInfo gives becomes Qt's minimum size.
void CExDlgWindow::resizeEvent(QResizeEvent* event)
{
    SizeType nType = SizeType::Restored;
    if (isMinimized())
        nType = SizeType::Minimized;
    else if (isMaximized())
        nType = SizeType::Maximized;
    m_dlg.OnSize(nType, event->size().width(), event->size().height());
    applyMinimumTrackingSize();
}

void CExDlgWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    applyMinimumTrackingSize();
}

void CExDlgWindow::done(int result)
{
    m_dlg.OnDialogEnd();
    QDialog::done(result);
}

// Qt's minimum size is the client's; the tracking size counts the frame too, which is
// known only once the window manager has framed the window. Where the screen's available
// area is smaller than the tracking size (a small screen, a large scale factor), the area
// wins: a window that cannot be made small enough would hang off the screen.
void CExDlgWindow::applyMinimumTrackingSize()
{
    TRACKINGSIZES mmi;
    m_dlg.OnGetMinMaxInfo(&mmi);
    QSize tracking(mmi.ptMinTrackSize.x, mmi.ptMinTrackSize.y);
    if (const QScreen* pScreen = screen())
        tracking = tracking.boundedTo(pScreen->availableGeometry().size());
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize minimum = tracking - frame;
    if (minimumSize() != minimum)
        setMinimumSize(minimum);
}
