#include "dialog/CExDlg.h"
#include "core/format/FormatTokens.h"
#include "dialog/CExDlgTables.h"
#include "dialog/MainDialogTemplate.h"
#include "dialog/resource.h"

namespace {
// Which handler each control's notification runs, in the order the dialog hears of them.
// The size, tracking-size, drop and end messages reach OnSize, OnGetMinMaxInfo,
// OnDropFiles and OnDialogEnd from the toolkit's window; Cancel, Escape and the close
// box end the dialog through the toolkit's cancel.
constexpr EventEntry kEvents[] = {
    {IDC_ADD, Notification::Clicked, &CExDlg::OnAdd},
    {IDC_REMOVE, Notification::Clicked, &CExDlg::OnRemove},
    {IDC_CLEAR, Notification::Clicked, &CExDlg::OnClear},
    {IDC_MOVE_UP, Notification::Clicked, &CExDlg::OnMoveUp},
    {IDC_MOVE_DOWN, Notification::Clicked, &CExDlg::OnMoveDown},
    {IDC_RENAME, Notification::Clicked, &CExDlg::OnRename},
    {IDC_RESTORE, Notification::Clicked, &CExDlg::OnRestore},
    {IDC_FORMAT, Notification::Changed, &CExDlg::OnChangeFormat},
    {IDC_FORMAT_HELP, Notification::Clicked, &CExDlg::OnFormatHelp},
};

// The thirteen controls registered after the list, in registration order.
constexpr std::pair<int, std::uint8_t> kAnchoredControls[] = {
    {IDC_FILES_GROUP, ANCHOR_SIZEX | ANCHOR_SIZEY},
    {IDC_ADD, ANCHOR_MOVEX},
    {IDC_REMOVE, ANCHOR_MOVEX},
    {IDC_CLEAR, ANCHOR_MOVEX},
    {IDC_MOVE_UP, ANCHOR_MOVEX},
    {IDC_MOVE_DOWN, ANCHOR_MOVEX},
    {IDC_FORMAT_LABEL, ANCHOR_MOVEY},
    {IDC_FORMAT, ANCHOR_MOVEY | ANCHOR_SIZEX},
    {IDC_FORMAT_HELP, ANCHOR_MOVEX | ANCHOR_MOVEY},
    {IDC_STATUS, ANCHOR_MOVEY | ANCHOR_SIZEX},
    {IDC_RENAME, ANCHOR_MOVEX | ANCHOR_MOVEY},
    {IDC_RESTORE, ANCHOR_MOVEX | ANCHOR_MOVEY},
    {IDCANCEL_BUTTON, ANCHOR_MOVEX | ANCHOR_MOVEY},
};

constexpr int kColumnWidth = 174;

// The format help tells of each token as the format's table does, in its order.
std::string FormatHelp()
{
    std::string text = "The format string must consist of at least one string identifier (";
    text += EntryOf(FormatToken::String).shownAs;
    text += ") or one counter identifier (";
    text += EntryOf(FormatToken::Counter).shownAs;
    text += ") (without the parenthesis).\n\n"
            "Consider the format string: \"File %counter7.3 %s\"\n\n"
            "Your files will be named as follows: File 007 string1, File 008 string2, File 009 string3, ...\n";
    for (const FormatTokenEntry& entry : kFormatTokens) {
        text += "\nIn ";
        text += entry.shownAs;
        text += ": ";
        text += entry.meaning;
    }
    return text;
}
} // namespace

const std::span<const EventEntry> kEventTable = kEvents;

CExDlg::CExDlg(CWindowMemory* pMemory) : m_pWindowMemory(pMemory)
{
    m_Port.CreateFromTemplate(kMainDialogCaption, kMainDialogSize, kMainDialogControls, m_List);
    OnInitDialog();
}

CExDlg::~CExDlg() = default;

DialogResult CExDlg::DoModal()
{
    return m_Port.RunModal();
}

void CExDlg::DoDataExchange()
{
    AddControl(IDC_FILE_LIST, ANCHOR_SIZEX | ANCHOR_SIZEY);
}

bool CExDlg::OnInitDialog()
{
    DoDataExchange();
    m_Port.SetIcon(IDI_MAIN);
    const DLGSIZE client = m_Port.GetClientSize();
    m_nWidth = client.cx;
    m_nHeight = client.cy;
    for (const auto& [nID, nAnchor] : kAnchoredControls)
        AddControl(nID, nAnchor);
    m_List.InsertColumn(0, "File Name", kColumnWidth);
    m_List.InsertColumn(1, "Format", kColumnWidth);
    m_List.InsertColumn(2, "Original Name", kColumnWidth);
    m_Port.ConnectEvents(kEventTable);
    m_Port.ConnectShortcuts(kShortcutTable);
    m_Port.InitAccessibility();
    InitPlacement();
    m_List.SetFocus();
    return true;
}

void CExDlg::AddControl(int nID, std::uint8_t nAnchor)
{
    m_Controls.push_back(CONTROL{m_Port.HasItem(nID) ? nID : 0, nAnchor});
}

void CExDlg::OnFormatHelp()
{
    m_Port.ShowMessage(FormatHelp(), MessageIcon::Information, MessageButtons::Ok);
}
