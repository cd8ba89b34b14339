#include "support/OwnHome.h"
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const OwnHome home;
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as CTest does to find them, opens no window: it needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
