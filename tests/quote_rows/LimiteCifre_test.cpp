// Figures past the digits that stay exact, met as the user meets them: a row's price or total typed in the rows
// window opened with F10 is refused naming its box; a footer whose totals would pass them is not computed, so
// nothing with wrong cents is shown or stored, while the largest footer below them is stored exact to the cent.
#include <QLabel>
#include <QSqlQuery>

#include "CifreEsatte.h"
#include "FinestraRigheDiProva.h"
#include "Importo.h"
#include "TestiInteri.h"

namespace {

class LimiteCifre : public ProvaFinestraRighe {
protected:
    QLabel* Piede(int indice) const { return testata->findChild<QLabel*>(QStringLiteral("lab_%1").arg(indice)); }
    // The stored footer of quote 2024/6, each total as the header shows it: "TotMerce TotImpon TotIva TotDocum".
    QString PiedeMemorizzato() {
        QSqlQuery q(Db());
        EXPECT_TRUE(q.exec(QStringLiteral(
            "SELECT TotMerce, TotImpon, TotIva, TotDocum FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6")));
        if (!q.next())
            return QStringLiteral("?");
        QStringList totali;
        for (int i = 0; i < 4; ++i)
            totali << Importo::daDouble(q.value(i).toDouble()).testo(2);
        return totali.join(QLatin1Char(' '));
    }
    // The footer on the header: "TotMerce TotImpon TotIva TotDocum".
    QString PiedeMostrato() const {
        QStringList totali;
        for (int i : {EtichettaTestata::TotMerce, EtichettaTestata::TotImpon, EtichettaTestata::TotIva,
                      EtichettaTestata::TotDocum})
            totali << Piede(i)->text();
        return totali.join(QLatin1Char(' '));
    }
    // The rows window closed with "Chiudi" after a row saved: the rows written back and the footer worked out,
    // `messaggi` messages answered "&Ok" on the way.
    void ChiudiDopoIlSalvataggio(int messaggi) {
        pilota->Dialoghi().Azzera();
        for (int i = 0; i < messaggi; ++i)
            pilota->Dialoghi().Rispondi(1);
        Premi("Chiudi");
        EXPECT_TRUE(righe.isNull()) << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
    }
};

// A row's price or total past the digits kept exact, typed or worked out from a quantity, is refused by the save
// naming the box the user typed; the largest total accepted is saved and shows whole in its box.
TEST_P(LimiteCifre, UnaCifraOltreQuelleEsatteSiRifiutaNominandoLaCasella) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, const char*>> digitati;
        const char* messaggio; // empty: the row is saved
        const char* totale;    // the row total then shown, when the box is left
    } const casi[] = {
        {"totale di quattordici cifre",
         {{Campo::Quantita, "1000"}, {Campo::TotaleRiga, "10000000000000"}},
         "Il valore del campo Totale Riga è troppo grande",
         "10.000.000.000.000,00"},
        {"totale che viene da quantità e prezzo",
         {{Campo::Quantita, "1000"}, {Campo::PrezzoUnitario, "10000000000"}},
         "Il valore del campo Totale Riga è troppo grande",
         nullptr},
        {"prezzo oltre le cifre dei suoi decimali",
         {{Campo::Quantita, "1"}, {Campo::PrezzoUnitario, "999999999999"}},
         "Il valore del campo Prezzo Unitario è troppo grande",
         nullptr},
        {"accredito di quattordici cifre",
         {{Campo::Quantita, "-1000"}, {Campo::TotaleRiga, "-10000000000000"}},
         "Il valore del campo Totale Riga è troppo grande",
         "-10.000.000.000.000,00"},
        {"il totale più grande",
         {{Campo::Quantita, "1000"}, {Campo::TotaleRiga, "9999999999999,99"}},
         "",
         "9.999.999.999.999,99"},
    };
    ASSERT_NE(ApriConF10(6), nullptr);
    const QStringList prima = Righe(QStringLiteral("QuotixDettApp"), 6);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
        pilota->Dialoghi().Azzera();
        if (*c.messaggio)
            pilota->Dialoghi().Rispondi(1);
        for (const auto& [casella, testo] : c.digitati)
            Digita(casella, QString::fromUtf8(testo));
        if (c.totale) {
            EXPECT_EQ(righe->txt(Campo::TotaleRiga)->text(), QString::fromUtf8(c.totale));
        }
        // the figures show whole, never only their end, even past what the boxes accept
        EXPECT_EQ(TestoTagliato(righe->txt(Campo::TotaleRiga)), QString());
        EXPECT_EQ(TestoTagliato(righe->txt(Campo::PrezzoUnitario)), QString());
        Comando("Salva");
        EXPECT_EQ(pilota->Dialoghi().testi(),
                  *c.messaggio ? QStringList{QString::fromUtf8(c.messaggio)} : QStringList());
        if (*c.messaggio) {
            EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp"), 6), prima);
            Comando("Annulla");
        }
    }
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0);
}

// The largest footer below the exact digits is shown and stored to the cent on both engines; a row more that takes
// the document total past them leaves the footer and the stored totals as they were, naming the total.
TEST_P(LimiteCifre, IlPiedeOltreLeCifreEsatteNonSiMostraNeSiMemorizza) {
    ASSERT_NE(ApriConF10(6), nullptr);
    ASSERT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
    Digita(Campo::Quantita, QStringLiteral("1000"));
    Digita(Campo::TotaleRiga, QStringLiteral("8000000000000,37"));
    EXPECT_EQ(Comando("Salva").toString(), QString()) << pilota->Dialoghi().testi().join('|').toStdString();
    ChiudiDopoIlSalvataggio(0);
    const QString mostrato = PiedeMostrato();
    EXPECT_TRUE(mostrato.startsWith(QStringLiteral("8.000.000.000.")))
        << mostrato.toStdString() << " " << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(PiedeMemorizzato(), mostrato);
    // the document total is its taxable amount and its VAT to the cent
    const QStringList totali = mostrato.split(QLatin1Char(' '));
    ASSERT_EQ(totali.size(), 4);
    const auto importo = [&totali](int i) { return Importo::daTesto(totali.at(i)).value_or(Importo()); };
    EXPECT_EQ(importo(1) + importo(2), importo(3)) << mostrato.toStdString();

    // the row grows: the goods stay within the digits, their VAT takes the document total past them
    ASSERT_NE(RigheConF10(), nullptr);
    ASSERT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
    Digita(Campo::TotaleRiga, QStringLiteral("9000000000000"));
    EXPECT_EQ(Comando("Salva").toString(), QString()) << pilota->Dialoghi().testi().join('|').toStdString();
    ChiudiDopoIlSalvataggio(1);
    EXPECT_EQ(pilota->Dialoghi().testi(),
              QStringList{QStringLiteral("Il valore del campo Totale Documento è troppo grande: le cifre restano "
                                         "esatte fino a 9.999.999.999.999,99\r\nTotali non aggiornati")});
    EXPECT_EQ(PiedeMostrato(), mostrato);
    EXPECT_EQ(PiedeMemorizzato(), mostrato);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LimiteCifre);

} // namespace
