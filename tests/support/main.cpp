/*
 * Runs the tests while a local variable keeps the toolkit alive.
 */
#include "support/qt/Toolkit.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const auto toolkit = rummy::test::startToolkit();
    return RUN_ALL_TESTS();
}
