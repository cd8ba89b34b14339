#include "ui/qt/CStringPromptDlg.h"
#include "dialog/resource.h"
#include "ui/qt/DialogTemplate.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/MessageBox.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <array>

namespace {
constexpr DLGSIZE kPromptSize{245, 71};

// Template order is tab order: the two texts take no focus, so the edit box comes first.
const std::array<ControlTemplate, 5> kPromptControls = {{
    {IDC_PROMPT, "IDC_PROMPT", ControlTemplate::WrappingLabel, "", {7, 7, 231, 16}},
    {IDC_STRING_LABEL, "IDC_STRING_LABEL", ControlTemplate::Label, "", {7, 30, 41, 8}},
    {IDC_STRING, "IDC_STRING", ControlTemplate::Edit, "", {53, 27, 185, 14}},
    {IDOK_BUTTON, "IDOK", ControlTemplate::DefPushButton, "OK", {134, 50, 50, 14}},
    {IDCANCEL_BUTTON, "IDCANCEL", ControlTemplate::PushButton, "Cancel", {188, 50, 50, 14}},
}};
} // namespace

CStringPromptDlg::CStringPromptDlg(const QString& strCaption, const QString& strPrompt, const QString& strLabel,
                                   QWidget* pParent)
    : QDialog(pParent), m_strCaption(strCaption), m_strPrompt(strPrompt), m_strLabel(strLabel)
{
    setObjectName(QStringLiteral("CStringPromptDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    createControls(*this, kPromptControls);
    setFixedSize(DialogUnits(font()).toPixels(kPromptSize));
    connect(DlgItem<QAbstractButton>(IDOK_BUTTON), &QAbstractButton::clicked, this, &CStringPromptDlg::OnOK);
    connect(DlgItem<QAbstractButton>(IDCANCEL_BUTTON), &QAbstractButton::clicked, this, &QDialog::reject);
    OnInitDialog();
}

DialogResult CStringPromptDlg::DoModal()
{
    return exec() == QDialog::Accepted ? DialogResult::Ok : DialogResult::Cancel;
}

QWidget* CStringPromptDlg::GetDlgItem(int nID) const
{
    return findControl(*this, kPromptControls, nID);
}

bool CStringPromptDlg::OnInitDialog()
{
    setWindowTitle(m_strCaption);
    DlgItem<QLabel>(IDC_PROMPT)->setText(m_strPrompt);
    DlgItem<QLabel>(IDC_STRING_LABEL)->setText(m_strLabel);
    // The edit box is never written: every prompt starts empty, and it takes the focus
    // as the first tab stop.
    DlgItem<QLineEdit>(IDC_STRING)->setFocus();
    return false;
}

void CStringPromptDlg::OnOK()
{
    m_strValue = DlgItem<QLineEdit>(IDC_STRING)->text();
    accept();
}

std::optional<std::string> AskStringWithPrompt(QWidget* parent, const std::string& promptText)
{
    CStringPromptDlg dlg(QStringLiteral("Enter String"),
                         QString::fromUtf8(promptText.data(), static_cast<qsizetype>(promptText.size())),
                         QStringLiteral("String:"), parent);
    if (dlg.DoModal() != DialogResult::Ok)
        return std::nullopt;
    return dlg.m_strValue.toStdString();
}
