// A file name that is not valid UTF-8 is listed, previewed, renamed and restored by its
// true bytes, from a drop of a file manager's URI list to the rename on disk.
#include "core/UriList.h"
#include "dialog/CExDlg.h"
#include "dialog/resource.h"
#include "platform/ListCtrl.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool Exists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}
} // namespace

TEST(ByteNames, NameThatIsNotUtf8RenamesAndRestores)
{
    char pattern[] = "/tmp/quillfold-bytes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string name = "caf\xe9 \xff.txt"; // Latin-1 bytes
    const std::string original = dir + "/" + name;
    const int fd = open(original.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "data", 4), 4);
    close(fd);

    CExDlg dlg;
    auto* list = dlg.DlgItem<ListCtrl>(IDC_FILE_LIST);
    QMimeData mime;
    const std::string uris = FileUriFromPath(original) + "\r\n";
    mime.setData(QStringLiteral("text/uri-list"), QByteArray(uris.data(), static_cast<qsizetype>(uris.size())));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&dlg, &drop);

    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_EQ(list->itemText(0, 0), "caf\xe9 \xff.txt");
    EXPECT_EQ(list->itemText(0, 2), "caf\xe9 \xff.txt");

    dlg.DlgItem<QLineEdit>(IDC_FORMAT)->setText(QStringLiteral("n%counter1"));
    dlg.DlgItem<QAbstractButton>(IDC_RENAME)->click();
    EXPECT_TRUE(Exists(dir + "/n1.txt"));
    EXPECT_FALSE(Exists(original));

    dlg.DlgItem<QAbstractButton>(IDC_RESTORE)->click();
    EXPECT_TRUE(Exists(original));
    EXPECT_FALSE(Exists(dir + "/n1.txt"));
    EXPECT_EQ(list->itemText(0, 0), name);

    unlink(original.c_str());
    rmdir(dir.c_str());
}
