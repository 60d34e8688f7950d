#pragma once

#include <functional>

// Puts the program-wide state back as a fresh start finds it: every loaded window deleted (without its close
// handlers), then every part of the program's context reset (the window registry with its makers, the shell's
// globals, the window keys' state, the rounding tables, the document locks, the print session...). Run after
// each test that touched them (ProvaProgramma and PilotaFinestra do).
void AzzeraStatoProgramma();

// The step AzzeraStatoProgramma runs first, given by the tests' main: the main of the tests that drive windows
// deletes every loaded window there; the tests of the libraries that show nothing have none.
void PrimaDiAzzerareLoStato(std::function<void()> passo);
