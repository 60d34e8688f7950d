#pragma once

#include <gtest/gtest.h>

// Watches the running test: one that outlives its time (QUOTIX_LIMITE_PROVA seconds, 300 when unset) prints
// where every thread of the process stands and what the PostgreSQL sessions of the run are waiting for, then
// ends the process, so that a test that hangs says why instead of being killed silently by the test driver.
void AvviaSorvegliante(::testing::TestEventListeners& ascoltatori);
