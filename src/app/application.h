#pragma once

// Starts the application: the main window, the hidden about dialog, the message loop.
// Returns the process's exit code, 0 also after an error that escaped start-up.
int RunApplication(int argc, char** argv);
