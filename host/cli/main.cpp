#include "cli/command_run.h"

// The command-line program `corvella`; everything it does lives in the controller library.
int main(int argc, char **argv) {
    return cli::main(argc, argv);
}
