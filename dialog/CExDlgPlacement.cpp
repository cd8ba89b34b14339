#include "dialog/CExDlg.h"

// Opens the window as it was last closed: its size, its column widths, maximised or not,
// and its place where the platform lets a program choose one. The first time, the
// template's size, in the middle of the screen.
void CExDlg::InitPlacement()
{
    std::optional<DLGPOINT> ptKept;
    if (m_pWindowMemory) {
        m_Kept = m_pWindowMemory->Recall();
        if (m_Kept.sizeClient.cx > 0 && m_Kept.sizeClient.cy > 0)
            m_Port.SetClientSize(m_Kept.sizeClient);
        for (std::size_t i = 0; i < m_Kept.nColumnWidths.size() && i < std::size_t(m_List.GetColumnCount()); ++i) {
            if (m_Kept.nColumnWidths[i] > 0)
                m_List.SetColumnWidth(static_cast<int>(i), m_Kept.nColumnWidths[i]);
        }
        if (m_Kept.bMaximized)
            m_Port.OpenMaximized();
        ptKept = m_Kept.ptFrame;
    }
    m_Port.PlaceWindow(ptKept);
}

// Hands the window's size, place and column widths to its memory as it closes. A maximised
// window keeps the size and place it had before.
void CExDlg::KeepPlacement()
{
    if (!m_pWindowMemory)
        return;
    const WINDOWPLACE place = m_Port.GetWindowPlace();
    m_Kept.bMaximized = place.bMaximized;
    if (!place.bMaximized && !place.bMinimized) {
        m_Kept.sizeClient = place.sizeClient;
        m_Kept.ptFrame = place.ptFrame;
    }
    m_Kept.nColumnWidths.clear();
    for (int column = 0; column < m_List.GetColumnCount(); ++column)
        m_Kept.nColumnWidths.push_back(m_List.GetColumnWidth(column));
    m_pWindowMemory->Keep(m_Kept);
}

void CExDlg::OnDialogEnd()
{
    KeepPlacement();
}
