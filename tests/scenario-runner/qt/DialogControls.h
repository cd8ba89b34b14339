#pragma once
#include <QString>
#include <string>

class CExDlg;
class ListCtrl;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

// The main dialog's controls that the driver (and the property test) work.
ListCtrl* FileList(const CExDlg& dlg);
QLineEdit* FormatBox(const CExDlg& dlg);
QLabel* StatusLine(const CExDlg& dlg);
QAbstractButton* DialogButton(const CExDlg& dlg, int nID);
// Names the widget for a message: its object name, or its class when it has none.
std::string DescribeWidget(const QWidget* widget);

std::string Quoted(const QString& text);
// Script arguments are UTF-8 bytes.
QString FromBytes(const std::string& bytes);
std::string ToBytes(const QString& text);
