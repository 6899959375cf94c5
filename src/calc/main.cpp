#include "calc/command_line.h"

int main(int argc, char** argv) {
    return RunCalcCommand(argc, argv);
}
