#pragma once

// zelmora-calc: the command line read with Qt's parser, the work done by the Qt-free
// calc code. Returns the exit code: 0 all done, 1 a case failed or a file could not be
// read, 2 wrong usage.
int RunCalcCommand(int argc, char** argv);
