// Test entry point: a QApplication on the offscreen platform, with a desktop of a usual size, so widget
// tests never need a display.
#include "platform/widgets/OffscreenDesktop.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    const zelta::widgets::OffscreenDesktop desktop;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
