#include "ui/console/ConsoleApplication.h"

int main(int argc, char** argv) {
    vpg::ConsoleApplication application;
    return application.Run(argc, argv);
}
