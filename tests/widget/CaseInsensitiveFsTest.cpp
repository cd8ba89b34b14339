// Renames on a file system that ignores letter case: a small FAT image mounted with
// fusefat (this kernel has neither vfat nor case folding for ext4 or tmpfs). use_ino makes
// every spelling of a name report the inode of its directory entry, as the kernel's vfat
// does. Where mounting is not possible the tests skip and say why.
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "support/TempDir.h"
#include "support/qt/MessageBoxes.h"
#include "ui/qt/ListCtrl.h"
#include "ui/qt/WindowOf.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

constexpr long kFuseMagic = 0x65735546;

bool Shell(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

class CaseInsensitiveFs : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
            if (!Shell(std::string("command -v ") + tool))
                GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh installs it)";
        }
        const std::string image = m_dir / "fat.img";
        ASSERT_TRUE(Shell("truncate -s 8M '" + image + "' && mkfs.vfat '" + image + "'"));
        ASSERT_EQ(mkdir(Mount().c_str(), 0700), 0);
        struct statfs fs {};
        if (!Shell("fusefat -o rw+,use_ino '" + image + "' '" + Mount() + "'") || statfs(Mount().c_str(), &fs) != 0
            || fs.f_type != kFuseMagic)
            GTEST_SKIP() << "this machine does not let the tests mount a FAT image with fusefat";
        m_mounted = true;
    }
    void TearDown() override
    {
        if (m_mounted)
            Shell("fusermount -u '" + Mount() + "'");
    }

    std::string Mount() const { return m_dir / "fat"; }
    std::map<std::string, std::string> Folder() const { return ReadFolder(Mount()); }

    // Drops the files, sets the format and presses Rename, answering every message box
    // with No; returns the texts of the boxes.
    std::vector<QString> Rename(CExDlg& dlg, const std::vector<std::string>& names, const QString& format)
    {
        std::vector<std::string> paths;
        for (const std::string& name : names)
            paths.push_back(Mount() + "/" + name);
        dlg.OnDropFiles(paths);
        DlgItem<QLineEdit>(dlg, IDC_FORMAT)->setText(format);
        return Press(dlg, IDC_RENAME);
    }

    std::vector<QString> Press(CExDlg& dlg, int button)
    {
        return MessagesDuring([&] { DlgItem<QAbstractButton>(dlg, button)->click(); }, {QMessageBox::No});
    }

    TempDir m_dir;
    bool m_mounted = false;
};

TEST_F(CaseInsensitiveFs, ChangingOnlyTheLetterCaseRenames)
{
    WriteFile(Mount() + "/photo.jpg", "P");
    CExDlg dlg;
    EXPECT_TRUE(Rename(dlg, {"photo.jpg"}, QStringLiteral("PHOTO")).empty());
    EXPECT_EQ(Folder(), (std::map<std::string, std::string>{{"PHOTO.jpg", "P"}}));
    const auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    EXPECT_EQ(list->itemText(0, 0), "PHOTO.jpg");

    EXPECT_TRUE(Press(dlg, IDC_RESTORE).empty());
    EXPECT_EQ(Folder(), (std::map<std::string, std::string>{{"photo.jpg", "P"}}));
}

TEST_F(CaseInsensitiveFs, RenameOntoAnotherFileInOtherCaseIsRefused)
{
    WriteFile(Mount() + "/a.jpg", "A");
    WriteFile(Mount() + "/b.jpg", "B");
    const std::map<std::string, std::string> before = Folder();
    CExDlg dlg;
    const std::vector<QString> texts = Rename(dlg, {"a.jpg"}, QStringLiteral("B"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              "Error renaming file. Make sure the file name doesn't already exist\n\nWould you like to try again?");
    EXPECT_EQ(Folder(), before);
}

TEST_F(CaseInsensitiveFs, TwoRowsOntoOneNameInTwoCasesKeepBothFiles)
{
    WriteFile(Mount() + "/one.txt", "1");
    WriteFile(Mount() + "/two.TXT", "2");
    CExDlg dlg;
    // "same" and "SAME" differ as strings, so no conflict is seen; the disk must refuse
    // the second.
    dlg.OnDropFiles({Mount() + "/one.txt", Mount() + "/two.TXT"});
    DlgItem<QLineEdit>(dlg, IDC_FORMAT)->setText(QStringLiteral("same"));
    const std::vector<QString> texts = Press(dlg, IDC_RENAME);
    EXPECT_EQ(texts.size(), 1u);
    EXPECT_EQ(Folder(), (std::map<std::string, std::string>{{"same.txt", "1"}, {"two.TXT", "2"}}));
}

// A name that reaches a file under another letter case is the folder's own entry: one
// row, shown as the folder spells it, however the file was given.
TEST_F(CaseInsensitiveFs, CaseVariantsOfOneFileAreOneRow)
{
    WriteFile(Mount() + "/Photo.jpg", "P");
    CExDlg dlg;
    dlg.OnDropFiles({Mount() + "/PHOTO.JPG"});
    dlg.OnDropFiles({Mount(), Mount() + "/photo.jpg", Mount() + "/Photo.jpg"});
    const auto* list = DlgItem<ListCtrl>(dlg, IDC_FILE_LIST);
    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_EQ(list->itemText(0, 0), "Photo.jpg");
    DlgItem<QLineEdit>(dlg, IDC_FORMAT)->setText(QStringLiteral("x"));
    EXPECT_TRUE(Press(dlg, IDC_RENAME).empty());
    EXPECT_TRUE(Press(dlg, IDC_RESTORE).empty());
    EXPECT_EQ(Folder(), (std::map<std::string, std::string>{{"Photo.jpg", "P"}}));
}

// Here every empty file reports inode 0, so an inode never tells that a name in other
// letter case is the file itself.
TEST_F(CaseInsensitiveFs, EmptyFilesAreNeverTakenForOneAnother)
{
    WriteFile(Mount() + "/a.txt", "");
    WriteFile(Mount() + "/b.txt", "");
    WriteFile(Mount() + "/c.txt", "");
    struct stat st {};
    ASSERT_EQ(lstat((Mount() + "/a.txt").c_str(), &st), 0);
    if (st.st_ino != 0)
        GTEST_SKIP() << "this fusefat gives empty files an inode number";
    CExDlg dlg;
    const std::vector<QString> texts = Rename(dlg, {"a.txt"}, QStringLiteral("B"));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0],
              "Error renaming file. Make sure the file name doesn't already exist\n\nWould you like to try again?");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        EXPECT_EQ(lstat((Mount() + "/" + name).c_str(), &st), 0) << name;

    // A change of letter case alone goes through a name of its own, and keeps the others.
    CExDlg other;
    const std::vector<QString> caseOnly = Rename(other, {"c.txt"}, QStringLiteral("C"));
    EXPECT_TRUE(caseOnly.empty()) << caseOnly.front().toStdString();
    for (const char* name : {"a.txt", "b.txt", "C.txt"})
        EXPECT_EQ(lstat((Mount() + "/" + name).c_str(), &st), 0) << name;
}

// Asked to rename a file to a name that FAT cannot hold (too long, a reserved character,
// letters it cannot encode), fusefat deletes the file; such a name fails before anything
// moves.
TEST_F(CaseInsensitiveFs, ANameTheDiskCannotHoldKeepsTheFile)
{
    WriteFile(Mount() + "/a.txt", "A");
    for (const QString& format : {QString(252, QLatin1Char('n')), QStringLiteral("a:b"), QStringLiteral("caf\u00e9")}) {
        CExDlg dlg;
        const std::vector<QString> texts = Rename(dlg, {"a.txt"}, format);
        ASSERT_EQ(texts.size(), 1u) << format.toStdString();
        EXPECT_EQ(Folder(), (std::map<std::string, std::string>{{"a.txt", "A"}})) << format.toStdString();
    }
}

} // namespace
