#pragma once
#include "ScenarioContext.h"
#include <QStringList>

class QFileDialog;

// Makes the widget-based file dialog confirm exactly these absolute paths, in this order,
// through its own file name box and Open button, starting from directory.
Problem ConfirmFiles(QFileDialog& dialog, const QString& directory, const QStringList& paths);

// Presses the file dialog's Cancel button.
void CancelFileDialog(QFileDialog& dialog);
