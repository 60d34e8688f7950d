#pragma once

// Puts the program-wide state back as a fresh start finds it: every loaded window deleted (without its close
// handlers), then every part of the program's context reset (the window registry with its makers, the shell's
// globals, the window keys' state, the rounding tables, the document locks, the print session...). Run after
// each test that touched them (ProvaProgramma and PilotaFinestra do).
void AzzeraStatoProgramma();
