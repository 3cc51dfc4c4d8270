#pragma once
// The whole of tolvane-cli: arguments, Ctrl+C, the question on the terminal, the run. Returns the
// exit code.

int CliMain(int argc, char* argv[]);
