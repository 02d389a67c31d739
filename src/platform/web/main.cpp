/*
 * Hands the command line to `runPageHost`, whose result becomes the exit status.
 */
#include "platform/web/PageHost.h"

int main(int argc, char** argv) {
    return rummy::platform::runPageHost(argc, argv);
}
