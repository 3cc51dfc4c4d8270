#pragma once
// The program's own accessible interfaces, in place of the toolkit's for the widgets they cover.

// Call once, after the application object exists and before the first window is made: an object
// keeps the interface it was first given.
void InstallAccessibleInterfaces();
