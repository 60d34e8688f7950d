// RAEE companion rows: made after a new article row, carried along when the article row's quantity
// changes, replaced or dropped when its RAEE article changes, deleted with it, relinked by a copy; never an
// unrelated row. The article loading is another part's work: the tests set the state it leaves.
#include <QLineEdit>
#include <QMetaObject>

#include "Dialoghi.h"
#include "RigheParticolariDiProva.h"
#include "Schermate.h"

using quote_rows::frmPrvDett;

namespace {

const QString kAvvisoMancante =
    QStringLiteral("Attenzione: record corrispondente per importo RAEE non aggiornato correttamente");

class RigheRaee : public ProvaRigheParticolari {
protected:
    void SetUp() override {
        ProvaRigheParticolari::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        primo.menu.ImpostaParametro("Mag.ListinoPrincipale", "01");
        // two articles with a RAEE article each, and the two RAEE articles priced in the base list
        const struct {
            const char *codice, *raee;
            double prezzo;
        } articoli[] = {{"PROVA-RAEE", "PROVA-ECO", 120.0},
                        {"PROVA-RAEE2", "PROVA-ECO2", 80.0},
                        {"PROVA-ECO", "", 2.5},
                        {"PROVA-ECO2", "", 4.0}};
        for (const auto& a : articoli) {
            Inserisci(QStringLiteral("Articoli"), {{"Articolo", a.codice},
                                                   {"Descrizione", QStringLiteral("Articolo %1").arg(a.codice)},
                                                   {"ArtUM", "PZ"},
                                                   {"ArtUMVen", "PZ"},
                                                   {"FatConVen", 1.0},
                                                   {"ArtUMAcq", "PZ"},
                                                   {"FatConAcq", 1.0},
                                                   {"IvaVendite", "22"},
                                                   {"LivGruppo1", ""},
                                                   {"LivGruppo2", ""},
                                                   {"ArtRAEE", a.raee}});
            Inserisci(QStringLiteral("ArtListini"), {{"Articolo", a.codice},
                                                     {"Listino", "01"},
                                                     {"Livello1", "~ç~"},
                                                     {"Livello2", "~ç~"},
                                                     {"DataInizio", QDate(2024, 1, 1)},
                                                     {"Prezzo", a.prezzo},
                                                     {"ScoSomSost", "S"},
                                                     {"Sconto", ""}});
        }
    }
    // What the article loading leaves when a RAEE article is typed into the article field: its unit, VAT
    // and description (the window's own article loading is not under test here).
    void CaricamentoArticoliRaee(frmPrvDett* f) {
        QObject::connect(f->txt(Campo::Articolo), &QLineEdit::textChanged, f, [f](const QString& testo) {
            if (!testo.startsWith(QLatin1String("PROVA-ECO")))
                return;
            f->txt(Campo::DescrizioneModificata)->setText(QStringLiteral("Contributo RAEE"));
            f->txt(Campo::Descrizione)->setText(QStringLiteral("Contributo RAEE"));
            f->txt(Campo::Iva)->setText(QStringLiteral("22"));
            f->txt(Campo::Um)->setText(QStringLiteral("PZ"));
            f->txt(Campo::FatCon)->setText(QStringLiteral("1"));
        });
    }
    // "RigDet:RigLiv:Articolo:Qta:ValTotale:RigLivRAEE" of each working row.
    QStringList Righe_() {
        return Leggi(QStringLiteral("SELECT RigDet, RigLiv, Articolo, Qta, ValTotale, RigLivRAEE FROM QuotixDettApp "
                                    "WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet"));
    }
    // The stored row `riga` (1-based) shown, with the RAEE article the article loading found for it.
    void MostraConRaee(int riga, const char* artRAEE) {
        Vai(riga);
        righe->Ricordato().raee = QString::fromLatin1(artRAEE);
        righe->OperazioniPagina().RicordaRaeeMostrato(righe->Ricordato().raee);
    }
    double Numero(const QString& sql) {
        QSqlQuery q(Db());
        q.exec(sql);
        return q.next() ? q.value(0).toDouble() : -1;
    }
};

// A new article row with a RAEE article: after its save the next row is its companion, same quantity,
// priced from the base list, no discounts or commissions, and the article row names it.
TEST_P(RigheRaee, UnaNuovaRigaArticoloCreaLaSuaRigaRaee) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    CaricamentoArticoliRaee(f);
    Comando("Nuovo");
    Scrivi(Campo::Articolo, QStringLiteral("PROVA-RAEE"));
    Scrivi(Campo::Descrizione, QStringLiteral("Forno a microonde"));
    Scrivi(Campo::Quantita, QStringLiteral("5"));
    Scrivi(Campo::ScontoCli, QStringLiteral("10"));
    Scrivi(Campo::PercProvv1, QStringLiteral("3"));
    Completa();
    f->Ricordato().raee = QStringLiteral("PROVA-ECO");
    ASSERT_EQ(Comando("Salva").toString(), QString());
    Scatta(f);
    PilotaFinestra::Attendi();
    EXPECT_FALSE(f->mbRAEEDaCreare());
    // the demo rows carry RigLiv 1 to 3: the article row takes 4 and its companion row 5
    const QStringList r = Leggi(QStringLiteral("SELECT RigDet, RigLiv, Articolo, Qta, RigLivRAEE FROM QuotixDettApp "
                                               "WHERE Anno = 2024 AND NumRif = 1 AND RigDet > 3 ORDER BY RigDet"));
    EXPECT_EQ(r, (QStringList{"4:4:PROVA-RAEE:5:5", "5:5:PROVA-ECO:5:0"}));
    EXPECT_EQ(Leggi(QStringLiteral("SELECT ValUnitario, ValTotale, ValEuro, ScontoCli, COALESCE(PercProvv1, 0) "
                                   "FROM QuotixDettApp WHERE Articolo = 'PROVA-ECO'")),
              QStringList{QStringLiteral("2.5:12.5:12.5::0")});
    // the window goes on with its next new row
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    Comando("Annulla");
    Vai(5);
    SalvaSchermata(*f, QStringLiteral("frmPrvDett_raee"));
}

// The article row's quantity goes to its companion row: total = quantity x unit price, rounded to the
// currency's decimals, with its Euro value; a companion row without a price takes only the quantity.
TEST_P(RigheRaee, LaQuantitaPassaAllaRigaRaee) {
    const struct {
        double unitario;
        const char* qta;
        double totale;
    } casi[] = {{2.5, "5", 12.5}, {1.333, "3", 4.0}, {0.0, "7", 0.0}};
    ASSERT_NE(Apri(1), nullptr);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.unitario);
        Prepara({{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}, {3, 3, "PROVA-ECO", 1, c.unitario}});
        MostraConRaee(2, "PROVA-ECO");
        Scrivi(Campo::Quantita, QString::fromLatin1(c.qta));
        ASSERT_EQ(Comando("Salva").toString(), QString());
        EXPECT_EQ(Leggi(QStringLiteral("SELECT Qta, ValTotale, ValEuro FROM QuotixDettApp WHERE RigLiv = 3")),
                  QStringList{QStringLiteral("%1:%2:%2").arg(QString::fromLatin1(c.qta)).arg(c.totale)});
        EXPECT_EQ(Numero(QStringLiteral("SELECT Qta FROM QuotixDettApp WHERE RigLiv = 2")),
                  QString::fromLatin1(c.qta).toDouble());
    }
}

// A companion row that is no longer there (deleted by the user, or the link naming a row of another article)
// gets a warning; the article row is saved and the unrelated row is left alone.
TEST_P(RigheRaee, SenzaRigaRaeeUnAvvisoENessunaRigaEstranea) {
    ASSERT_NE(Apri(1), nullptr);
    struct {
        const char* nome;
        std::vector<RigaDiLavoro> righe;
    } const casi[] = {
        {"riga RAEE cancellata", {{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}}},
        {"collegamento a una riga di un altro articolo",
         {{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}, {3, 3, "MON-27", 1, 239}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(c.righe);
        MostraConRaee(2, "PROVA-ECO");
        Scrivi(Campo::Quantita, QStringLiteral("4"));
        pilota->Dialoghi().Azzera();
        ASSERT_EQ(Comando("Salva").toString(), QString());
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{kAvvisoMancante});
        EXPECT_EQ(Numero(QStringLiteral("SELECT Qta FROM QuotixDettApp WHERE RigLiv = 2")), 4.0);
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixDettApp WHERE Articolo = 'MON-27' AND Qta = 1")),
                  c.righe.size() == 3 ? 1 : 0);
    }
}

// The companion row's update and the article row's save go together: when the article row cannot be
// written, the companion row keeps its quantity.
TEST_P(RigheRaee, UnSalvataggioFallitoNonCambiaLaRigaRaee) {
    ASSERT_NE(Apri(1), nullptr);
    Prepara({{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}, {3, 3, "PROVA-ECO", 1, 2.5}});
    MostraConRaee(2, "PROVA-ECO");
    Scrivi(Campo::Quantita, QStringLiteral("6"));
    Guasto("UPDATE", "NEW.Articolo = 'PROVA-RAEE'");
    EXPECT_NE(Comando("Salva").toString(), QString());
    SenzaGuasto();
    EXPECT_EQ(Leggi(QStringLiteral("SELECT Qta, ValTotale FROM QuotixDettApp WHERE RigLiv IN (2, 3) ORDER BY RigLiv")),
              (QStringList{"1:120", "1:2.5"}));
}

// A stored row whose RAEE article changes loses its companion row and gets a new one right after it; the
// article row names the new one. An article without a RAEE article only loses the old one, and its link.
TEST_P(RigheRaee, CambioDelArticoloRaeeSostituisceLaRigaRaee) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    CaricamentoArticoliRaee(f);
    Prepara({{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 2, 120, 3}, {3, 3, "PROVA-ECO", 2, 2.5}, {4, 4, "MON-27"}});
    MostraConRaee(2, "PROVA-ECO");
    Scrivi(Campo::Articolo, QStringLiteral("PROVA-RAEE2"));
    f->Ricordato().raee = QStringLiteral("PROVA-ECO2");
    ASSERT_EQ(Comando("Salva").toString(), QString());
    Scatta(f);
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->miPassoRAEE(), 0);
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Consultazione);
    // the new article is priced from the quote's list, which this quote has not: its total is 0
    EXPECT_EQ(Righe_(), (QStringList{"1:1:SCR-160:1:10:0", "2:2:PROVA-RAEE2:2:0:5", "3:5:PROVA-ECO2:2:8:0",
                                     "4:4:MON-27:1:10:0"}));

    // to an article without a RAEE article: the companion row goes, and so does the link
    MostraConRaee(2, "PROVA-ECO2");
    Scrivi(Campo::Articolo, QStringLiteral("SED-ERG"));
    f->Ricordato().raee.clear();
    ASSERT_EQ(Comando("Salva").toString(), QString());
    PilotaFinestra::Attendi();
    EXPECT_EQ(Posizioni(), (QStringList{"1:1:SCR-160", "2:2:SED-ERG", "3:4:MON-27"}));
    EXPECT_EQ(Numero(QStringLiteral("SELECT RigLivRAEE FROM QuotixDettApp WHERE RigLiv = 2")), 0.0);
}

// Deleting an article row deletes its companion row and renumbers; a link to a row of another article,
// or to a row gone, deletes only the article row; deleting a companion row alone clears the link to it.
TEST_P(RigheRaee, LaCancellazioneSegueIlCollegamento) {
    struct {
        const char* nome;
        std::vector<RigaDiLavoro> prima;
        std::vector<int> scelte;
        QStringList dopo;
        double linkRiga2;
    } const casi[] = {
        {"riga articolo con la sua riga RAEE",
         {{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}, {3, 3, "PROVA-ECO"}, {4, 4, "MON-27"}},
         {2},
         {"1:1:SCR-160", "2:4:MON-27"},
         -1},
        {"collegamento a una riga di un altro articolo",
         {{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}, {3, 3, "MON-27"}},
         {2},
         {"1:1:SCR-160", "2:3:MON-27"},
         -1},
        {"riga RAEE da sola",
         {{1, 1, "SCR-160"}, {2, 2, "PROVA-RAEE", 1, 120, 3}, {3, 3, "PROVA-ECO"}, {4, 4, "MON-27"}},
         {3},
         {"1:1:SCR-160", "2:2:PROVA-RAEE", "3:4:MON-27"},
         0},
        {"più righe articolo",
         {{1, 1, "PROVA-RAEE", 1, 120, 2},
          {2, 2, "PROVA-ECO"},
          {3, 3, "SCR-160"},
          {4, 4, "PROVA-RAEE2", 1, 80, 5},
          {5, 5, "PROVA-ECO2"}},
         {1, 4},
         {"1:3:SCR-160"},
         -1},
    };
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prepara(c.prima);
        if (c.scelte.size() == 1) {
            Vai(c.scelte.front());
            f->dbgRiga()->selectionModel()->clearSelection();
        } else {
            Seleziona(c.scelte);
        }
        pilota->Dialoghi().Rispondi(Msg::Si);
        ASSERT_EQ(Comando("Cancella").toString(), QString());
        EXPECT_EQ(Posizioni(), c.dopo);
        EXPECT_EQ(Numero(QStringLiteral("SELECT RigLivRAEE FROM QuotixDettApp WHERE RigLiv = 2")), c.linkRiga2);
    }
}

// A copied article row names the copy of its companion row when both were copied, and no companion row
// when only the article row was: the source's companion row is never its to change or delete.
TEST_P(RigheRaee, LaCopiaRicollegaLaRigaRaee) {
    ASSERT_NE(Apri(1), nullptr);
    Prepara({{1, 1, "PROVA-RAEE", 1, 120, 2}, {2, 2, "PROVA-ECO"}, {3, 3, "SCR-160"}});
    Seleziona({1, 2});
    Comando("Copia");
    Vai(3);
    Comando("Incolla");
    EXPECT_EQ(Righe_(), (QStringList{"1:1:PROVA-RAEE:1:120:2", "2:2:PROVA-ECO:1:10:0", "3:4:PROVA-RAEE:1:120:5",
                                     "4:5:PROVA-ECO:1:10:0", "5:3:SCR-160:1:10:0"}));
    Vai(1);
    Comando("Copia");
    Vai(5);
    pilota->Dialoghi().Rispondi(2);
    Comando("Incolla");
    EXPECT_EQ(Righe_().last(), QStringLiteral("6:6:PROVA-RAEE:1:120:0"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(RigheRaee);

} // namespace
