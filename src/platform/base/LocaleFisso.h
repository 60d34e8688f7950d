#pragma once

// Makes Qt's default locale the C one, whatever locale the desktop runs under: a number or a date that a
// control or a grid writes without a format of the program's own reads the same on every workstation, and no
// text the program converts changes with LANG. The program's Italian figures come from its own masks.
// Call once, right after the application object is made.
void FissaLocaleQt();
