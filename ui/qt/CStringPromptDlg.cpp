/*
 * Asks the user for one string in a modal dialog built from the prompt's control template.
 * AskStringWithPrompt makes the dialog on the stack and runs it with DoModal. The constructor
 * makes the controls, wires the buttons and fills in the texts; OnOK then copies the edit text
 * into m_strValue, from where it is returned as UTF-8 bytes.
 */
#include "ui/qt/CStringPromptDlg.h"
#include "dialog/PromptDialogTemplate.h"
#include "dialog/resource.h"
#include "ui/qt/DialogTemplate.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/MessageBox.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

CStringPromptDlg::CStringPromptDlg(const QString& strCaption, const QString& strPrompt, const QString& strLabel,
                                   QWidget* pParent)
    : QDialog(pParent), m_strCaption(strCaption), m_strPrompt(strPrompt), m_strLabel(strLabel)
{
    setObjectName(QStringLiteral("CStringPromptDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    createControls(*this, kPromptDialogControls);
    setFixedSize(DialogUnits(font()).toPixels(kPromptDialogSize));
    // DlgItem looks the controls up by id, so createControls has to come before this and before
    // OnInitDialog; a missing control would end the program in ControlAs.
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
    return findControl(*this, kPromptDialogControls, nID);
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
    // Cancel, Escape and the close box do not come through here, so m_strValue then stays empty.
    m_strValue = DlgItem<QLineEdit>(IDC_STRING)->text();
    accept();
}

std::optional<std::string> AskStringWithPrompt(QWidget* parent, const std::string& promptText)
{
    CStringPromptDlg dlg(QString::fromUtf8(kPromptDialogCaption),
                         QString::fromUtf8(promptText.data(), static_cast<qsizetype>(promptText.size())),
                         QString::fromUtf8(kPromptDialogLabel), parent);
    // Cancelling gives nullopt, while OK on an empty edit box gives an empty string, so the caller
    // can tell the two apart.
    if (dlg.DoModal() != DialogResult::Ok)
        return std::nullopt;
    return dlg.m_strValue.toStdString();
}
