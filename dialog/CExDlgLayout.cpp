#include "dialog/CExDlg.h"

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
        if (control.nID == 0)
            continue;
        DLGRECT r = m_Port.GetItemRect(control.nID);
        r.x += control.nAnchor & ANCHOR_MOVEX ? dx : 0;
        r.y += control.nAnchor & ANCHOR_MOVEY ? dy : 0;
        r.cx += control.nAnchor & ANCHOR_SIZEX ? dx : 0;
        r.cy += control.nAnchor & ANCHOR_SIZEY ? dy : 0;
        m_Port.MoveItem(control.nID, r);
    }
}

void CExDlg::OnGetMinMaxInfo(TRACKINGSIZES* lpMMI)
{
    lpMMI->ptMinTrackSize = {kMinWindowWidth, kMinWindowHeight};
}
