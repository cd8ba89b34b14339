// A walk whose calls fail lists fewer files, never a folder: a folder taken for a file
// would be renamed with everything beneath it, files that were never listed.
#include "../unit/TempDir.h"
#include "FaultInjection.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "platform/ListCtrl.h"
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(WalkFaults, FailedCallsNeverListAFolder)
{
    TempDir dir;
    ASSERT_EQ(mkdir((dir / "top").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((dir / "top/sub").c_str(), 0700), 0);
    WriteFile(dir / "top/a.txt", "A");
    WriteFile(dir / "top/sub/b.txt", "B");
    ASSERT_EQ(symlink("sub", (dir / "top/link").c_str()), 0);

    for (FsCall call : {FsCall::Stat, FsCall::Opendir, FsCall::Readdir}) {
        for (int skip = 0; skip < 6; ++skip) {
            SCOPED_TRACE(std::string(FsCallName(call)) + " after " + std::to_string(skip));
            FaultInjection faults;
            faults.Inject(call, EIO, skip);
            CExDlg dlg;
            dlg.OnDropFiles({dir / "top"});
            const auto* list = dlg.DlgItem<ListCtrl>(IDC_FILE_LIST);
            // The link is a file of its own when where it leads cannot be seen.
            for (int row = 0; row < list->itemCount(); ++row) {
                const std::string name = list->itemText(row, 0);
                EXPECT_TRUE(name == "a.txt" || name == "b.txt" || name == "link.") << name;
            }
        }
    }
}

} // namespace
