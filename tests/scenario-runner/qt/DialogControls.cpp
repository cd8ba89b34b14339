/*
 * Looks up the main dialog's controls by resource id, as the widget type the callers work with,
 * and converts text between QString and UTF-8 bytes for scripts and failure messages.
 */
#include "DialogControls.h"
#include "ScriptParser.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

ListCtrl* FileList(const CExDlg& dlg)
{
    return DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
}

QLineEdit* FormatBox(const CExDlg& dlg)
{
    return DlgItem<QLineEdit>(dlg, IDC_FORMAT);
}

QLabel* StatusLine(const CExDlg& dlg)
{
    return DlgItem<QLabel>(dlg, IDC_STATUS);
}

QAbstractButton* DialogButton(const CExDlg& dlg, int nID)
{
    return DlgItem<QAbstractButton>(dlg, nID);
}

std::string DescribeWidget(const QWidget* widget)
{
    if (widget == nullptr)
        return "no widget";
    const QString name = widget->objectName();
    return name.isEmpty() ? std::string("a ") + widget->metaObject()->className() : name.toStdString();
}

std::string Quoted(const QString& text)
{
    return QuoteArgument(ToBytes(text));
}

QString FromBytes(const std::string& bytes)
{
    // The size is passed so that a zero byte inside the argument does not end the text. Bytes that
    // are not valid UTF-8 become replacement characters, so ToBytes does not give those back.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string ToBytes(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
