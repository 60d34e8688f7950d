#pragma once

#include "AiutiDecodifiche.h"
#include "ProvaProgramma.h"

// The demo company of 20 May 2024 (six quotes of 2024, one of 2023) on the program's database, the working
// date and the stock year set, and the lookup component on that database.
class ProvaDittaDemo : public ProvaProgramma {
protected:
    void SetUp() override;
    void TearDown() override;
    // The settings the quote windows read: stock year 2024, quote document "PRE", default transport "MIT".
    void ImpostaParametriPreventivi();

    AiutiDecodifiche aiuto;
};
