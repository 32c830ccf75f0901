#include "tests/ui/gui/GuiTestSupport.h"
#include "ui/platform/wx/WxToolkit.h"

#include <gtest/gtest.h>

#include <cstdio>

// The window tests run on a real display (Xvfb in the test suite): the
// toolkit starts once for all of them.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!vpg::StartToolkit(argc, argv)) {
        std::fprintf(stderr, "gui_tests: no display (run them under xvfb-run)\n");
        return 1;
    }
    vpg::RecordToolkitAssertions();
    const int result = RUN_ALL_TESTS();
    vpg::StopToolkit();
    return result;
}
