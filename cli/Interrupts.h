#pragma once
// Ctrl+C (and the system's stop request) ends a watch and stops a restore between two writes: the
// handler only notes it, the command looks at the note between steps.

// Installs the handler.
void WatchInterrupts();
// True once an interrupt came.
bool Interrupted();
