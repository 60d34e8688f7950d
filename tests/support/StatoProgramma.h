#pragma once

// Puts the program-wide state back as a fresh start finds it: every loaded window deleted (without its close
// handlers), the window registry emptied (windows and makers), the shell's globals, the window keys' state and
// the rounding tables reset, the document locks' record-sets closed. Run after each test that touched them
// (ProvaProgramma and PilotaFinestra do).
void AzzeraStatoProgramma();
