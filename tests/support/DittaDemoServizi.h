#pragma once

#include <QSqlDatabase>
#include <memory>

#include "DecodificaValori.h"
#include "ProvaProgramma.h"

// The demo company of 20 May 2024 (six quotes of 2024, one of 2023) on the program's database, the working
// date and the stock year set, and the decoding of code values on that database. Nothing here shows a window:
// the tests of the libraries that show nothing build on it, the window tests on ProvaDittaDemo.
class ProvaDittaDemoServizi : public ProvaProgramma {
protected:
    void SetUp() override;
    void TearDown() override;
    // The settings the quote windows read: stock year 2024, quote document "PRE", default transport "MIT".
    void ImpostaParametriPreventivi();
    // Where code values are decoded on the company database: here the widget-free decoder behind the seam (put
    // back as it was after the test); the window tests put the lookup component there instead.
    virtual void DecodificaSulDatabase(const QSqlDatabase& db);

private:
    std::unique_ptr<util::DecodificatoreValori> m_decodificatorePrima;
    bool m_decodificatoreMesso = false;
};
