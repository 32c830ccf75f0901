#include "foundation/TemporaryFileCleanup.h"
#include "ui/console/ConsoleApplication.h"

#include <memory>

int main(int argc, char** argv) {
    // A run that is interrupted leaves no temporary file behind.
    vpg::RemoveTemporaryFilesOnSignals();
    // The application holds five policy sets and the context, some 150 KB:
    // kept off the stack, so that a conversion needs little of it.
    auto application = std::make_unique<vpg::ConsoleApplication>();
    return application->Run(argc, argv);
}
