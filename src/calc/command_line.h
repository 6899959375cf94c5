#pragma once

// zelmora-calc: reads the command line and does the work without Qt, but for the
// calculation sheet in zelmora-calc-sheet. Returns the exit code: 0 all done, 1 a case
// failed or a file could not be read, 2 wrong usage.
int RunCalcCommand(int argc, char** argv);
