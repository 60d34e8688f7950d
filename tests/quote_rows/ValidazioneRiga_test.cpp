// The checks of a row's fields that need only the values, without a window: numbers typed, the quantity against
// what was processed, and the conversion factor of the unit typed.
#include "ValidazioneRiga.h"

#include <gtest/gtest.h>

using namespace quote_rows;

namespace {

TEST(ValidazioneRiga, UnNumeroDigitatoEValidoOVuoto) {
    struct Caso {
        const char* testo;
        bool nonValido;
    } const casi[] = {
        {"", false},   {"   ", false}, {"12", false}, {"1.234,50", false},
        {"-0", false}, {"12a", true},  {"abc", true}, {"1,2,3", true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(NumeroNonValido(QString::fromLatin1(k.testo)), k.nonValido) << k.testo;
}

TEST(ValidazioneRiga, LaQuantitaSiConfrontaConLEvasoSoloQuandoCeNe) {
    struct Caso {
        double quantita, evasa;
        bool sotto;
    } const casi[] = {
        {5, 0, false}, {0, 0, false}, {-1, 0, false}, {5, 3, false}, {3, 3, true}, {2, 3, true}, {0, 3, true},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(QuantitaSottoEvasa(k.quantita, k.evasa), k.sotto) << k.quantita << " / " << k.evasa;
}

TEST(ValidazioneRiga, IlFattoreSegueLUnitaDigitata) {
    const UnitaArticolo articolo{QStringLiteral("PZ"), QStringLiteral("CF"), QStringLiteral("6"), QStringLiteral("SC"),
                                 QStringLiteral("2,5")};
    struct Caso {
        const char *unita, *fattore;
    } const casi[] = {
        {"SC", "2,5"}, {"sc", "2,5"}, {"CF", "6"}, {"PZ", "1"}, {"pz", "1"}, {"KG", ""}, {"", ""},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(FattorePerUnita(QString::fromLatin1(k.unita), articolo), QString::fromLatin1(k.fattore)) << k.unita;
    // the sales unit wins where the article's units coincide
    const UnitaArticolo uguali{QStringLiteral("PZ"), QStringLiteral("PZ"), QStringLiteral("6"), QStringLiteral("PZ"),
                               QStringLiteral("1")};
    EXPECT_EQ(FattorePerUnita(QStringLiteral("PZ"), uguali), QStringLiteral("1"));
}

// What leaving a field records in the row's validity: the hint it gets, and what a valid value leaves as it was.
TEST(ValidazioneRiga, UnaCifraCheNonENumeroVaInErroreUnNumeroNonCancellaUnErrorePrecedente) {
    struct Caso {
        const char* testo;
        bool giaInErrore;
        bool valida, inErrore;
    } const casi[] = {
        {"12,5", false, true, false}, {"", false, true, false},   {"12x", false, false, true},
        {"12x", true, false, true},   {"12,5", true, true, true}, {"", true, true, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        ValiditaRiga validita;
        if (k.giaInErrore)
            validita.Segna(CampoRigaPreventivo::Quantita,
                           QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa"));
        EXPECT_EQ(ControllaNumero(validita, CampoRigaPreventivo::Quantita, QString::fromLatin1(k.testo)), k.valida);
        EXPECT_EQ(validita.InErrore(CampoRigaPreventivo::Quantita), k.inErrore);
        if (!k.valida) {
            EXPECT_EQ(validita.Motivo(CampoRigaPreventivo::Quantita),
                      QStringLiteral("Campo numerico: valore non valido"));
        }
        // only the field checked is touched
        EXPECT_FALSE(validita.InErrore(CampoRigaPreventivo::Colli));
    }
    // the display format's verdict judges the field both ways
    ValiditaRiga validita;
    RegistraFormato(validita, CampoRigaPreventivo::Colli, false);
    EXPECT_EQ(validita.Motivo(CampoRigaPreventivo::Colli), QStringLiteral("Campo numerico: valore non valido"));
    RegistraFormato(validita, CampoRigaPreventivo::Colli, true);
    EXPECT_TRUE(validita.Valida());
}

TEST(ValidazioneRiga, UnaQuantitaNonOltreLEvasoERifiutataConIlSuoMotivo) {
    const QString motivo = QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa");
    struct Caso {
        double quantita, evasa;
        bool rifiutata;
    } const casi[] = {{5, 5, true}, {3, 5, true}, {6, 5, false}, {0, 0, false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.quantita);
        RigaPreventivo riga;
        riga.quantita = k.quantita;
        riga.quantitaEvasa = k.evasa;
        riga.validita.Segna(CampoRigaPreventivo::Colli, MessaggioCampoNumerico());
        EXPECT_EQ(RifiutaQuantitaEvasa(riga, motivo), k.rifiutata);
        EXPECT_EQ(riga.validita.InErrore(CampoRigaPreventivo::Quantita), k.rifiutata);
        EXPECT_EQ(riga.validita.Motivo(CampoRigaPreventivo::Quantita), k.rifiutata ? motivo : QString());
        EXPECT_TRUE(riga.validita.InErrore(CampoRigaPreventivo::Colli));
    }
    // a quantity accepted keeps an error it had
    RigaPreventivo riga;
    riga.quantita = 8;
    riga.quantitaEvasa = 5;
    riga.validita.Segna(CampoRigaPreventivo::Quantita, MessaggioCampoNumerico());
    EXPECT_FALSE(RifiutaQuantitaEvasa(riga, motivo));
    EXPECT_EQ(riga.validita.Motivo(CampoRigaPreventivo::Quantita), MessaggioCampoNumerico());
}

// Each coded field is judged on its own code: a code that does not exist is in error, a blank one never.
TEST(ValidazioneRiga, UnCodiceDecodificatoEInErroreSoloSeNonEsiste) {
    const QString inesistente = QStringLiteral("** INESISTENTE **");
    struct Caso {
        CampoRigaPreventivo campo;
        QString RigaPreventivo::*codice;
    } const campi[] = {
        {CampoRigaPreventivo::Livello1, &RigaPreventivo::livello1},
        {CampoRigaPreventivo::Livello2, &RigaPreventivo::livello2},
        {CampoRigaPreventivo::UnitaMisura, &RigaPreventivo::unitaMisura},
        {CampoRigaPreventivo::CodiceIva, &RigaPreventivo::codiceIva},
        {CampoRigaPreventivo::ContoRicavi, &RigaPreventivo::contoRicavi},
        {CampoRigaPreventivo::CentroDiCosto, &RigaPreventivo::centroDiCosto},
        {CampoRigaPreventivo::BeneUsato, &RigaPreventivo::beneUsato},
    };
    for (const Caso& k : campi) {
        SCOPED_TRACE(static_cast<int>(k.campo));
        RigaPreventivo riga;
        riga.unitaMisura.clear();
        // a blank code is valid whatever its description says, and clears an earlier error
        riga.*k.codice = QStringLiteral("  ");
        riga.validita.Segna(k.campo, QString());
        ControllaCodice(riga, k.campo, inesistente, QStringLiteral("Codice non valido"));
        EXPECT_FALSE(riga.validita.InErrore(k.campo));
        // the code of this field, not another one's, is looked at
        riga.*k.codice = QStringLiteral("ZZ");
        EXPECT_TRUE(CodiceInesistente(riga, k.campo, inesistente));
        ControllaCodice(riga, k.campo, inesistente, QStringLiteral("Codice non valido"));
        EXPECT_EQ(riga.validita.Motivo(k.campo), QStringLiteral("Codice non valido"));
        ControllaCodice(riga, k.campo, QStringLiteral("Descrizione trovata"));
        EXPECT_TRUE(riga.validita.Valida());
    }
    // a field that is no code is never judged as one
    RigaPreventivo riga;
    riga.articolo = QStringLiteral("ZZ");
    EXPECT_FALSE(CodiceInesistente(riga, CampoRigaPreventivo::Quantita, inesistente));
    // an error without a hint is still an error
    riga.livello1 = QStringLiteral("ZZ");
    ControllaCodice(riga, CampoRigaPreventivo::Livello1, inesistente);
    EXPECT_TRUE(riga.validita.InErrore(CampoRigaPreventivo::Livello1));
    EXPECT_EQ(riga.validita.Motivo(CampoRigaPreventivo::Livello1), QString());
}

TEST(ValidazioneRiga, UnTrattinoNelContoRestaInErroreAncheSeIlContoEsiste) {
    struct Caso {
        const char* digitato;
        bool errore;
    } const casi[] = {{"40-01-0001", true}, {"40010001", false}, {"-", true}, {"", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.digitato);
        RigaPreventivo riga;
        riga.contoRicavi = QStringLiteral("40-01-0001");
        ControllaCodice(riga, CampoRigaPreventivo::ContoRicavi, QStringLiteral("Ricavi vendite"));
        EXPECT_EQ(ControllaTrattinoConto(riga.validita, QString::fromLatin1(k.digitato)), k.errore);
        EXPECT_EQ(riga.validita.Motivo(CampoRigaPreventivo::ContoRicavi),
                  k.errore ? QStringLiteral("Non usare - nel campo conto") : QString());
    }
}

} // namespace
