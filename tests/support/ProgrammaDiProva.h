#pragma once

#include "AiutiDecodifiche.h"
#include "DittaDemoServizi.h"

// The demo company of ProvaDittaDemoServizi with the lookup component on its database, as the window tests
// decode: the component behind the seam (the tests' main puts it there) reads the company database.
class ProvaDittaDemo : public ProvaDittaDemoServizi {
protected:
    void TearDown() override;
    void DecodificaSulDatabase(const QSqlDatabase& db) override;

    AiutiDecodifiche aiuto;
};
