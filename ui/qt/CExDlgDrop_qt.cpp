#include "dialog/CExDlg.h"
#include "ui/qt/CExDlgWindow.h"
#include "ui/qt/DropData.h"
#include <QDragEnterEvent>
#include <QDropEvent>

// A drag that carries files may be dropped anywhere on the window; the drop goes to
// OnDropFiles with the dropped paths as bytes, in the order of the drop.
void CExDlgWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (CarriesFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void CExDlgWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (CarriesFiles(*event->mimeData()))
        event->acceptProposedAction();
}

void CExDlgWindow::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    m_dlg.Dispatch(&CExDlg::OnDropFiles, DroppedPaths(*event->mimeData()));
}
