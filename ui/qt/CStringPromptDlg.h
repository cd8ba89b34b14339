#pragma once
#include "ui/qt/DialogTemplate.h"
#include <QDialog>
#include <QString>
#include <optional>
#include <string>

enum class DialogResult;

// The modal prompt that asks for the string that replaces one "%s" token.
class CStringPromptDlg : public QDialog {
    Q_OBJECT
public:
    CStringPromptDlg(const QString& strCaption, const QString& strPrompt, const QString& strLabel, QWidget* pParent);

    // Ok after OK; Cancel after Cancel, Escape or the close box.
    DialogResult DoModal();
    QWidget* GetDlgItem(int nID) const;
    // The control with this id, as the type the template makes it.
    template <typename T>
    T* DlgItem(int nID) const
    {
        return ControlAs<T>(GetDlgItem(nID), nID);
    }

    QString m_strValue;
    QString m_strCaption;
    QString m_strPrompt;
    QString m_strLabel;

protected:
    bool OnInitDialog();
    void OnOK();
};

// Shows one prompt owned by parent; returns the answer as bytes, or nothing when cancelled.
std::optional<std::string> AskStringWithPrompt(QWidget* parent, const std::string& promptText);
