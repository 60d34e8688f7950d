#pragma once

#include "DatabaseDiProva.h"

// The company schema and the demo company on a fresh database, on both engines.
class ProvaDittaDemo : public ProvaSuDatabase {
protected:
    void SetUp() override;
};
