// The tests run with a home folder of their own: the toolkit's settings (the file
// dialog's history among them) and the program's never reach the user's.
#include <QSettings>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

TEST(OwnSettings, TestsKeepOutOfTheUsersSettings)
{
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const QString userHome = QString::fromLocal8Bit(user->pw_dir);
    EXPECT_FALSE(QSettings().fileName().startsWith(userHome + QLatin1Char('/')));
    EXPECT_FALSE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillfold"),
                           QStringLiteral("Quillfold"))
                     .fileName()
                     .startsWith(userHome + QLatin1Char('/')));
}

} // namespace
