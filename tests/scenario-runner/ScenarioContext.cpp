/*
 * Helpers that word failures, check script arguments and find the dialog's controls. A check hands
 * back a Problem, empty on success, and RunState::Fail turns the first one into the script's
 * result.
 */
#include "ScenarioContext.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <charconv>

void RunState::Fail(const std::string& message)
{
    // The message is paired with the line as it stands now, so line must be set before the command
    // runs.
    if (!failure)
        failure = ScriptError{line, message};
}

Problem Mismatch(const std::string& expected, const std::string& found)
{
    return "expected " + expected + ", found " + found;
}

std::string Quoted(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return QuoteArgument(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString FromBytes(const std::string& bytes)
{
    // The explicit length keeps bytes after an embedded zero.
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string QuotedList(const std::vector<std::string>& words)
{
    if (words.empty())
        return "nothing";
    std::string list;
    // Each word is quoted by itself, so the words a and b c give "a" "b c" and stay
    // distinguishable.
    for (const std::string& word : words)
        list += (list.empty() ? "" : " ") + QuoteArgument(word);
    return list;
}

Problem CheckScriptPath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return Mismatch("a path relative to the sandbox", QuoteArgument(path));
    return std::nullopt;
}

Problem ParseIndex(const std::string& word, int& value)
{
    const char* end = word.data() + word.size();
    // from_chars accepts a minus sign, hence the separate test, and reports overflow through ec.
    // For 12x it stops at the x, so ptr != end refuses the word, although value already holds 12.
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || word.front() == '-' || ec != std::errc() || ptr != end)
        return Mismatch("a number", QuoteArgument(word));
    return std::nullopt;
}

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
    // An unnamed widget is described by its class, as in "a QLabel".
    return name.isEmpty() ? std::string("a ") + widget->metaObject()->className() : name.toStdString();
}
