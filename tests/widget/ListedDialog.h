#pragma once
// The main dialog listing the files r0 to rN-1 of a folder of its own, with the view of its
// list: what the tests of the list's view work, now that the rows are the dialog's.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

class ListedDialog {
    TempDir m_dir{"quillfold-list"};

public:
    explicit ListedDialog(int rows)
    {
        std::vector<std::string> paths;
        for (int i = 0; i < rows; ++i) {
            paths.push_back(m_dir / ("r" + std::to_string(i)));
            EXPECT_TRUE(WriteFile(paths.back(), ""));
        }
        dlg.OnDropFiles(paths);
    }
    // Shows the window, makes it active and gives the list the focus.
    void Show()
    {
        WindowOf(dlg).show();
        QApplication::setActiveWindow(&WindowOf(dlg));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&WindowOf(dlg)));
        list.setFocus();
    }

    CExDlg dlg;
    ListCtrl& list = *DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
};
