// The codes of a window that did not decode, kept until mended or cleared, and the message that holds back a save.
#include "CodiciInesistenti.h"

#include <gtest/gtest.h>

namespace {

using util::CodiceInesistente;
using util::CodiciInesistenti;

// A code still standing holds back the save, whatever its letter case or blanks; one mended or cleared is forgotten
// for good, even if typed again later; the first standing in box order is the one told.
TEST(CodiciInesistenti, UnCodiceRestaFinoAQuandoNonECorrettoOCancellato) {
    CodiciInesistenti codici;
    codici.Ricorda(40, QStringLiteral(" XX "));
    codici.Ricorda(160, QStringLiteral("ZZ"));
    codici.Ricorda(190, QStringLiteral("BB"));
    QMap<int, QString> testi{{40, QStringLiteral("PRE")}, {160, QStringLiteral(" zz")}, {190, QStringLiteral("BB")}};
    auto testo = [&testi](int i) { return testi.value(i); };

    auto errato = codici.DaCorreggere(testo);
    ASSERT_TRUE(errato);
    EXPECT_EQ(errato->indice, 160);
    EXPECT_EQ(errato->codice, QStringLiteral("zz")); // as it stands in the box now
    EXPECT_FALSE(codici.Ricordato(40));              // mended: forgotten
    testi[40] = QStringLiteral("XX");
    EXPECT_EQ(codici.DaCorreggere(testo)->indice, 160); // typed again later: not remembered any more

    testi[160].clear();
    errato = codici.DaCorreggere(testo);
    ASSERT_TRUE(errato);
    EXPECT_EQ(errato->indice, 190);
    EXPECT_FALSE(codici.Ricordato(160));

    codici.Dimentica(190);
    EXPECT_FALSE(codici.DaCorreggere(testo));
    // a box the window no longer has reads as cleared
    codici.Ricorda(500, QStringLiteral("QQ"));
    EXPECT_FALSE(codici.DaCorreggere([](int) { return QString(); }));
    EXPECT_FALSE(codici.Ricordato(500));
}

TEST(CodiciInesistenti, IlMessaggioNominaIlCodiceEIlCampo) {
    const CodiceInesistente c{160, QStringLiteral("ZZ")};
    const QString fine = QStringLiteral(": correggerlo o cancellarlo prima di salvare");
    EXPECT_EQ(CodiciInesistenti::Messaggio(c, QStringLiteral("Pagamento:")),
              QStringLiteral("Codice ZZ inesistente nel campo Pagamento") + fine);
    EXPECT_EQ(CodiciInesistenti::Messaggio(c, QStringLiteral(" Banca ")),
              QStringLiteral("Codice ZZ inesistente nel campo Banca") + fine);
    EXPECT_EQ(CodiciInesistenti::Messaggio(c, QString()), QStringLiteral("Codice ZZ inesistente nel campo ") + fine);
}

} // namespace
