// A quote kept whole, walked as the user does on the demo company: a year or number typed over a stored quote
// looks for another quote and never renames this one; "Varia campi chiave" moves the header with its rows, level
// rows and expenses, or refuses a key already taken or a quote in use; a save that fails leaves the page showing
// the footer that is stored, and the next save stores nothing of what was undone.
#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "Dialoghi.h"
#include "DialoghiScriptati.h"
#include "TestataDiProva.h"

namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;

namespace {

// Quote 2024/6 of the demo company: two rows, four level rows (the polo shirts by size), two expenses.
constexpr int kRighe = 2, kLivelli = 4, kSpese = 2;

class ChiaveTestata : public TestataDiProva {
protected:
    static QString Casella(int indice) { return QStringLiteral("txt_%1").arg(indice); }
    // `testo` typed into box `indice`, then Tab.
    void Digita(int indice, const QString& testo) {
        pilota->Scrivi(Casella(indice), testo);
        PilotaFinestra::AttendiTimer(testata);
    }
    void AltS() {
        pilota->Tasto(Qt::Key_S, Qt::AltModifier);
        PilotaFinestra::AttendiTimer(testata);
    }
    // The rows, level rows and expenses stored under a key, and whether its header is there.
    QString Preventivo(int anno, int numero) {
        const QString dove = QStringLiteral(" WHERE Anno = %1 AND NumRif = %2").arg(anno).arg(numero);
        return QStringLiteral("%1 testata, %2 righe, %3 livelli, %4 spese")
            .arg(Conta("SELECT COUNT(*) FROM QuotixTest" + dove))
            .arg(Conta("SELECT COUNT(*) FROM QuotixDett" + dove))
            .arg(Conta("SELECT COUNT(*) FROM QuotixLiv" + dove))
            .arg(Conta("SELECT COUNT(*) FROM QuotixSpese" + dove));
    }
    static QString Intero() {
        return QStringLiteral("1 testata, %1 righe, %2 livelli, %3 spese").arg(kRighe).arg(kLivelli).arg(kSpese);
    }
    static QString Nessuno() { return QStringLiteral("0 testata, 0 righe, 0 livelli, 0 spese"); }
    QString Chiave(frmPrvTest& f) {
        return f.txt(CampoTestata::Anno)->text() + QLatin1Char('/') + f.txt(CampoTestata::NumRif)->text();
    }
    void TogliGuasto(const QString& tabella, const QString& evento) {
        dbProva->Esegui(
            QStringLiteral("DROP TRIGGER guasto_%1_%2%3")
                .arg(tabella, evento, GetParam() == Motore::PostgreSQL ? QStringLiteral(" ON ") + tabella : QString()));
    }
    void Fotografa(frmPrvTest& f, const QString& nome) {
        FotografaAlleMisure(f, nome, NomeMotore(GetParam()), {f.size(), QSize(1600, 1000), QSize(1280, 800)});
    }
};

// A year or number typed over a stored quote, then Tab: the page goes back to the search with the key typed, and
// the quote stays whole under its own key; Alt+S finds nothing to save, and the key typed is searched as any other.
TEST_P(ChiaveTestata, UnaChiaveDigitataSuUnPreventivoNonLoRinomina) {
    struct Caso {
        const char* nome;
        int casella;
        const char* testo;
        const char* chiave; // the key the search page keeps
    } const casi[] = {
        {"numero", CampoTestata::NumRif, "8", "2024/8"},
        {"anno", CampoTestata::Anno, "2023", "2023/6"},
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Mostra(*f, 6);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
        Digita(k.casella, QString::fromLatin1(k.testo));
        EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
        EXPECT_EQ(Chiave(*f), QString::fromLatin1(k.chiave));
        EXPECT_TRUE(f->txt(CampoTestata::Descrizione)->text().isEmpty());
        AltS();
        EXPECT_EQ(Preventivo(2024, 6), Intero());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest"), 7);
        // the key typed is another quote's, which does not exist
        pilota->Dialoghi().Rispondi(Msg::Ok);
        pilota->Premi(QStringLiteral("Ricerca"));
        PilotaFinestra::AttendiTimer(f);
        ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
        EXPECT_EQ(pilota->Dialoghi().testi().first(), QStringLiteral("Nessun record trovato"));
        pilota->Dialoghi().Azzera();
    }
    // quote 6 searched again is shown whole, its rows in the grid
    Mostra(*f, 6);
    EXPECT_EQ(f->dbgDett()->model()->rowCount(), kRighe);
    // a number typed and Alt+S straight away: the save refuses it and names the word that changes a key
    pilota->Scrivi(Casella(CampoTestata::NumRif), QStringLiteral("8"), false);
    pilota->Dialoghi().Rispondi(Msg::Ok);
    AltS();
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_EQ(pilota->Dialoghi().testi().first(),
              QStringLiteral("Campi chiave modificati (Numero Riferimento): per cambiarli usare "
                             "\"Varia campi chiave\""));
    EXPECT_EQ(Preventivo(2024, 6), Intero());
    EXPECT_EQ(Preventivo(2024, 8), Nessuno());
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
    // F10 saves the header before the rows: refused the same way, no rows window opens on the number typed
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(Msg::Ok);
    pilota->Tasto(Qt::Key_F10);
    PilotaFinestra::AttendiTimer(f);
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_EQ(f->FinestraDettaglio(), nullptr);
    EXPECT_EQ(Preventivo(2024, 8), Nessuno());
}

// The key typed over a quote with other changes pending: the user is asked; "No" keeps the quote and its changes
// and gives the key back, "Sì" drops them for the search.
TEST_P(ChiaveTestata, UnaChiaveDigitataSuModificheInSospesoChiedePrimaDiPerderle) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    Digita(CampoTestata::Descrizione, QStringLiteral("Armadi rivisti"));
    pilota->Dialoghi().Rispondi(Msg::No);
    Digita(CampoTestata::NumRif, QStringLiteral("8"));
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_EQ(pilota->Dialoghi().testi().first(),
              QStringLiteral("Le modifiche non salvate andranno perse. Continuare?"));
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(Chiave(*f), QStringLiteral("2024/6"));
    EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QStringLiteral("Armadi rivisti"));
    // the change kept is saved under the quote's own key
    AltS();
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              QStringLiteral("Armadi rivisti"));
    EXPECT_EQ(Preventivo(2024, 6), Intero());

    Digita(CampoTestata::Descrizione, QStringLiteral("Armadi di nuovo"));
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(Msg::Si);
    Digita(CampoTestata::NumRif, QStringLiteral("8"));
    EXPECT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
    EXPECT_EQ(Chiave(*f), QStringLiteral("2024/8"));
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              QStringLiteral("Armadi rivisti"));
}

// "Varia campi chiave", a new number or year typed and Alt+S: the header, its rows, level rows and expenses are
// all under the new key, nothing under the old one; the page and its rows grid show the quote under its new key.
TEST_P(ChiaveTestata, VariaCampiChiaveSpostaIlPreventivoIntero) {
    struct Caso {
        const char* nome;
        const char* prima; // the data the case starts from
        int casella;
        const char* testo;
        int anno, numero;
    } const casi[] = {
        // an invoice row made from delivery note 6/2024 names that note, not the quote
        {"numero",
         "INSERT INTO FatDett (Anno, NumRif, RigDet, TipoProv, AnnoRifProv, NumRifProv, RigaRifProv) VALUES "
         "(2024, 3, 1, 'D', 2024, 6, 1)",
         CampoTestata::NumRif, "8", 2024, 8},
        // a quote stored under a year that is not its date's takes the date's
        {"anno", "UPDATE QuotixTest SET DataRif = '2025-01-15' WHERE Anno = 2024 AND NumRif = 6", CampoTestata::Anno,
         "2025", 2025, 6},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Esegui(QString::fromLatin1(k.prima));
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Mostra(*f, 6);
        const QString totale = f->lab(EtichettaTestata::TotDocum)->text();
        ASSERT_TRUE(pilota->Premi(QStringLiteral("VarKey")));
        Digita(k.casella, QString::fromLatin1(k.testo));
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
        AltS();
        EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
        EXPECT_EQ(Preventivo(k.anno, k.numero), Intero());
        EXPECT_EQ(Preventivo(2024, 6), Nessuno());
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
        EXPECT_EQ(Chiave(*f), QStringLiteral("%1/%2").arg(k.anno).arg(k.numero));
        EXPECT_EQ(f->lab(EtichettaTestata::TotDocum)->text(), totale);
        EXPECT_EQ(f->dbgDett()->model()->rowCount(), kRighe);
        EXPECT_TRUE(f->Scheda()->TestoModifiche().isEmpty());
        // the change of key is over: a number typed now looks for another quote again
        Digita(CampoTestata::NumRif, QStringLiteral("3"));
        EXPECT_EQ(Stato(*f), StatoScheda::Ricerca);
        if (k.numero == 8)
            Fotografa(*f, QStringLiteral("frmPrvTest_chiave_variata"));
        // back as it was for the next case
        Esegui(QStringLiteral("UPDATE QuotixTest SET Anno = 2024, NumRif = 6, DataRif = '2024-05-06' WHERE Anno = %1 "
                              "AND NumRif = %2")
                   .arg(k.anno)
                   .arg(k.numero));
        for (const char* t : {"QuotixDett", "QuotixLiv", "QuotixSpese"})
            Esegui(QStringLiteral("UPDATE %1 SET Anno = 2024, NumRif = 6 WHERE Anno = %2 AND NumRif = %3")
                       .arg(QString::fromLatin1(t))
                       .arg(k.anno)
                       .arg(k.numero));
    }
}

// "Varia campi chiave" towards a key that cannot be taken: another quote's, one with rows left under it, a year that
// is not the stock year of the quote's date, a quote that orders, delivery notes or invoices were made from (their
// rows name it by year and number), or the quote in use on a workstation. The save is refused with the reason,
// nothing moves, the page stays on the quote with the key typed, the user on the box to correct.
TEST_P(ChiaveTestata, VariaCampiChiaveRifiutaUnaChiavePresaOUnPreventivoInUso) {
    const QString documenti = QString::fromUtf8(
        "Dal preventivo 6/2024 sono stati fatti %1 che lo richiamano per anno e numero: anno e numero non si "
        "possono cambiare");
    struct Caso {
        const char* nome;
        const char* prima; // prepared by another workstation, or by the suite's other programs
        int casella;
        const char* testo;
        int anno, numero; // the key typed
        QString messaggio;
    } const casi[] = {
        {"preventivo esistente", "", CampoTestata::NumRif, "5", 2024, 5,
         QStringLiteral("Il preventivo 5/2024 esiste già: scegliere un altro numero")},
        {"righe rimaste", "INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa) VALUES (2024, 9, 1, 'TRA')",
         CampoTestata::NumRif, "9", 2024, 9,
         QStringLiteral("Sotto il numero 9/2024 restano righe di un altro preventivo: scegliere un altro numero")},
        {"anno non della data", "", CampoTestata::Anno, "2025", 2025, 6,
         QString::fromUtf8("L'anno 2025 non è l'esercizio di magazzino della data del preventivo (06/05/2024, "
                           "esercizio 2024): l'anno resta quello della data")},
        {"anno fuori dagli esercizi", "UPDATE QuotixTest SET DataRif = '2021-05-06' WHERE Anno = 2024 AND NumRif = 6",
         CampoTestata::Anno, "2021", 2021, 6,
         QString::fromUtf8("La data del preventivo (06/05/2021) non cade in un esercizio di magazzino: l'anno non si "
                           "può cambiare in 2021")},
        {"ordine fatto dal preventivo",
         "UPDATE QuotixTest SET DataRif = '2024-05-06' WHERE Anno = 2024 AND NumRif = 6; "
         "INSERT INTO OrdVenDett (Anno, NumRif, RigDet, TipoProv, AnnoRifProv, NumRifProv, RigaRifProv) VALUES "
         "(2024, 1, 1, 'P', 2024, 6, 1)",
         CampoTestata::NumRif, "8", 2024, 8, documenti.arg(QStringLiteral("ordini"))},
        {"e un DDT",
         "INSERT INTO DdtDett (Anno, NumRif, RigDet, TipoProv, AnnoRifProv, NumRifProv, RigaRifProv) VALUES "
         "(2024, 1, 1, 'P', 2024, 6, 2)",
         CampoTestata::NumRif, "8", 2024, 8, documenti.arg(QStringLiteral("ordini, DDT"))},
        {"solo una fattura",
         "DELETE FROM OrdVenDett; DELETE FROM DdtDett; "
         "INSERT INTO FatDett (Anno, NumRif, RigDet, TipoProv, AnnoRifProv, NumRifProv, RigaRifProv) VALUES "
         "(2024, 1, 1, 'P', 2024, 6, 1)",
         CampoTestata::NumRif, "8", 2024, 8, documenti.arg(QStringLiteral("fatture"))},
        {"in uso",
         "DELETE FROM FatDett; "
         "INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato) VALUES ('P', 2024, 6, 'mario', 'S')",
         CampoTestata::NumRif, "8", 2024, 8,
         QString::fromUtf8("Il preventivo 6/2024 è in uso da mario: anno e numero non si possono cambiare ora")},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        for (const QString& istruzione : QString::fromLatin1(k.prima).split(QStringLiteral("; "), Qt::SkipEmptyParts))
            Esegui(istruzione);
        const QString sottoLaChiave = Preventivo(k.anno, k.numero);
        const QString data = Valore("SELECT DataRif FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString();
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Mostra(*f, 6);
        ASSERT_TRUE(pilota->Premi(QStringLiteral("VarKey")));
        Digita(k.casella, QString::fromLatin1(k.testo));
        pilota->Dialoghi().Rispondi(1);
        AltS();
        ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
        EXPECT_EQ(pilota->Dialoghi().testi().first(), k.messaggio);
        EXPECT_EQ(Preventivo(2024, 6), Intero());
        EXPECT_EQ(Preventivo(k.anno, k.numero), sottoLaChiave);
        EXPECT_EQ(Valore("SELECT DataRif FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), data);
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
        EXPECT_EQ(Chiave(*f), QStringLiteral("%1/%2").arg(k.anno).arg(k.numero));
        EXPECT_EQ(f->focusWidget(), f->txt(k.casella));
        if (k.numero == 5)
            Fotografa(*f, QStringLiteral("frmPrvTest_chiave_presa"));
        if (k.anno == 2025)
            Fotografa(*f, QStringLiteral("frmPrvTest_chiave_anno_della_data"));
        pilota->Dialoghi().Azzera();
    }
}

// A database failure in the middle of the move (the expenses refused): the whole save is rolled back, the quote is
// under its old key, and the same save goes through once the fault is gone.
TEST_P(ChiaveTestata, UnGuastoNelloSpostamentoNonLasciaNullaAMeta) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    IniettaGuasto(*dbProva, QStringLiteral("QuotixSpese"), QStringLiteral("UPDATE"));
    ASSERT_TRUE(pilota->Premi(QStringLiteral("VarKey")));
    Digita(CampoTestata::NumRif, QStringLiteral("8"));
    pilota->Dialoghi().Rispondi(1);
    AltS();
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_TRUE(pilota->Dialoghi().testi().first().contains(QStringLiteral("guasto iniettato")))
        << pilota->Dialoghi().testi().first().toStdString();
    EXPECT_EQ(Preventivo(2024, 6), Intero());
    EXPECT_EQ(Preventivo(2024, 8), Nessuno());
    EXPECT_EQ(Chiave(*f), QStringLiteral("2024/8"));
    EXPECT_TRUE(f->Scheda()->TransInterna());

    TogliGuasto(QStringLiteral("QuotixSpese"), QStringLiteral("UPDATE"));
    pilota->Dialoghi().Azzera();
    AltS();
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(Preventivo(2024, 8), Intero());
    EXPECT_EQ(Preventivo(2024, 6), Nessuno());
}

// A save rolled back late (the footer's write refused) after a VAT code change confirmed: the database is as before
// and so is the footer on the page; the next save, answered "No", stores the header's code and a footer that is
// still the totals of the stored rows and expenses.
TEST_P(ChiaveTestata, UnSalvataggioAnnullatoLasciaIlPiedeMemorizzato) {
    const QString totali = QStringLiteral("SELECT TotIva, TotDocum, TotImpon FROM QuotixTest WHERE Anno = 2024 AND "
                                          "NumRif = 6");
    auto Memorizzati = [&] {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(totali) && q.next());
        return QStringLiteral("%1|%2|%3")
            .arg(q.value(0).toDouble(), 0, 'f', 2)
            .arg(q.value(1).toDouble(), 0, 'f', 2)
            .arg(q.value(2).toDouble(), 0, 'f', 2);
    };
    const QString prima = Memorizzati();
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    auto Piede = [&] {
        return f->lab(EtichettaTestata::TotIva)->text() + QLatin1Char('|') +
               f->lab(EtichettaTestata::TotDocum)->text() + QLatin1Char('|') +
               f->lab(EtichettaTestata::TotImpon)->text();
    };
    const QString piedeMostrato = Piede();
    IniettaGuasto(*dbProva, QStringLiteral("QuotixTest"), QStringLiteral("UPDATE"),
                  GetParam() == Motore::PostgreSQL ? QStringLiteral("NEW.TotIva IS DISTINCT FROM OLD.TotIva")
                                                   : QStringLiteral("NEW.TotIva IS NOT OLD.TotIva"));
    Digita(CampoTestata::Iva, QStringLiteral("10"));
    pilota->Dialoghi().Rispondi(1); // "Modificato codice Iva": &Si
    pilota->Dialoghi().Rispondi(1); // the error report
    AltS();
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 2);
    EXPECT_TRUE(pilota->Dialoghi().testi().first().startsWith(QStringLiteral("Modificato codice Iva")));
    EXPECT_EQ(Memorizzati(), prima);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6 AND Iva = '22'"), kRighe);
    EXPECT_EQ(Piede(), piedeMostrato);
    // the change typed is still there, to be saved again
    EXPECT_EQ(f->txt(CampoTestata::Iva)->text(), QStringLiteral("10"));
    Fotografa(*f, QStringLiteral("frmPrvTest_salvataggio_annullato"));

    TogliGuasto(QStringLiteral("QuotixTest"), QStringLiteral("UPDATE"));
    pilota->Dialoghi().Azzera();
    pilota->Dialoghi().Rispondi(2); // "Modificato codice Iva": &No
    AltS();
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
    EXPECT_EQ(Valore("SELECT Iva FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), QStringLiteral("10"));
    EXPECT_EQ(Memorizzati(), prima);
    EXPECT_EQ(Piede(), piedeMostrato);
}

// A key typed over quote 6 (no Tab), then "Cancella" or "Duplica" by its Alt key: refused as the save is, naming
// the box; nothing is deleted or copied, neither quote 6 nor the quote the key typed names, and no lock stays.
TEST_P(ChiaveTestata, CancellaEDuplicaNonAgisconoSuUnaChiaveDigitata) {
    struct Chiave {
        const char* nome;
        int casella;
        const char* testo;
        const char* didascalia;
    } const chiavi[] = {
        {"numero di un altro preventivo", CampoTestata::NumRif, "5", "Numero Riferimento"},
        {"numero di nessun preventivo", CampoTestata::NumRif, "99", "Numero Riferimento"},
        {"anno", CampoTestata::Anno, "2023", "Anno Riferimento"},
    };
    struct Comando {
        Qt::Key tasto;
        const char* azione;
    } const comandi[] = {{Qt::Key_C, "cancellare"}, {Qt::Key_D, "duplicare"}};
    const QString quinto = Preventivo(2024, 5);
    for (const Comando& c : comandi) {
        for (const Chiave& k : chiavi) {
            SCOPED_TRACE(
                QStringLiteral("%1, %2").arg(QString::fromLatin1(c.azione), QString::fromLatin1(k.nome)).toStdString());
            frmPrvTest* f = Apri();
            ASSERT_NE(f, nullptr);
            Mostra(*f, 6);
            pilota->Scrivi(Casella(k.casella), QString::fromLatin1(k.testo), false);
            pilota->Dialoghi().Rispondi(Msg::Ok);
            pilota->Tasto(c.tasto, Qt::AltModifier);
            PilotaFinestra::AttendiTimer(f);
            ASSERT_EQ(pilota->Dialoghi().testi().size(), 1) << pilota->Dialoghi().testi().join('|').toStdString();
            EXPECT_EQ(
                pilota->Dialoghi().testi().first(),
                QStringLiteral("Campi chiave modificati (%1): prima di %2 riportare la chiave del record mostrato, "
                               "o cercare quello della chiave digitata")
                    .arg(QString::fromLatin1(k.didascalia), QString::fromLatin1(c.azione)));
            EXPECT_EQ(Preventivo(2024, 6), Intero());
            EXPECT_EQ(Preventivo(2024, 5), quinto);
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest"), 7);
            EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest"), 0);
            EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
            EXPECT_EQ(f->FinestraDettaglio(), nullptr);
            if (c.tasto == Qt::Key_C && k.casella == CampoTestata::NumRif && QLatin1String(k.testo) == "5")
                Fotografa(*f, QStringLiteral("frmPrvTest_cancella_chiave_digitata"));
        }
    }
}

// Rows, level rows and expenses left under numbers 7, 8 and 9 with no header (a past failure): a new quote takes
// number 10, a number typed onto the rows left is refused, and a duplication is numbered after them; no quote
// adopts what it did not make.
TEST_P(ChiaveTestata, UnNuovoPreventivoNonPrendeLeRigheRimasteSottoUnNumero) {
    Esegui("INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, TipoRiga, Descrizione) VALUES (2024, 7, 1, 1, 'D', "
           "'Riga rimasta')");
    Esegui("INSERT INTO QuotixLiv (Anno, NumRif, RigLiv, Livello1, Livello2, Qta) VALUES (2024, 8, 1, 'M', 'NERO', 2)");
    Esegui("INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa) VALUES (2024, 9, 1, 'TRA')");
    const QString rimaste[] = {QStringLiteral("0 testata, 1 righe, 0 livelli, 0 spese"),
                               QStringLiteral("0 testata, 0 righe, 1 livelli, 0 spese"),
                               QStringLiteral("0 testata, 0 righe, 0 livelli, 1 spese")};
    auto RimasteIntatte = [&] {
        for (int numero : {7, 8, 9})
            EXPECT_EQ(Preventivo(2024, numero), rimaste[numero - 7]) << numero;
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);

    // a number typed onto the rows left
    Nuovo(*f);
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Bar Centrale"));
    pilota->Scrivi(Casella(CampoTestata::NumRif), QStringLiteral("8"), false);
    pilota->Dialoghi().Rispondi(Msg::Ok);
    AltS();
    ASSERT_EQ(pilota->Dialoghi().testi().size(), 1) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(pilota->Dialoghi().testi().first(),
              QStringLiteral("Sotto il numero 8/2024 restano righe di un altro preventivo: scegliere un altro numero"));
    EXPECT_EQ(Stato(*f), StatoScheda::Inserimento);
    EXPECT_EQ(f->focusWidget(), f->txt(CampoTestata::NumRif));
    RimasteIntatte();
    Fotografa(*f, QStringLiteral("frmPrvTest_nuovo_su_righe_rimaste"));

    // the number asked for again: the one after the rows left
    pilota->Dialoghi().Azzera();
    pilota->Scrivi(Casella(CampoTestata::NumRif), QStringLiteral("0"), false);
    AltS();
    EXPECT_EQ(pilota->Dialoghi().senzaRisposta(), 0) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
    EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("10"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 10 AND RagSocCli = 'Bar Centrale'"),
              1);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 10"), 0);
    RimasteIntatte();
    delete f->FinestraDettaglio(); // the first save of a new quote opens its rows

    // a duplication of quote 6 takes the number after the new quote, with quote 6's rows alone
    pilota->Dialoghi().Azzera();
    Mostra(*f, 6);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Duplica"));
    PilotaFinestra::AttendiTimer(f);
    EXPECT_EQ(Preventivo(2024, 11), Intero()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(Preventivo(2024, 6), Intero());
    RimasteIntatte();
}

// A key typed over a quote with changes pending, then Tab: the question's box takes the focus from the year box
// the Tab went to, as a real box does, and still the user is asked once. "No" keeps the quote, its changes and
// its key; "Sì" drops them for the search of the key typed. The program goes on either way.
TEST_P(ChiaveTestata, UnaChiaveDigitataChiedeUnaVoltaSola) {
    struct Caso {
        const char* nome;
        int risposta;
        int stato;
        const char* chiave;
        const char* descrizione;
    } const casi[] = {
        {"No", Msg::No, StatoScheda::Memorizzato, "2024/6", "Armadi rivisti"},
        {"Sì", Msg::Si, StatoScheda::Ricerca, "2024/9", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Mostra(*f, 6);
        Digita(CampoTestata::Descrizione, QStringLiteral("Armadi rivisti"));
        pilota->Dialoghi().RispondiDopo(k.risposta, [f] {
            // a box of its own becomes the active window, then gives the activation back
            QWidget finestraDomanda;
            finestraDomanda.show();
            finestraDomanda.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&finestraDomanda, 2000));
            finestraDomanda.hide();
            f->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(f, 2000));
        });
        pilota->Dialoghi().Rispondi(k.risposta == Msg::No ? Msg::Si : Msg::No); // a second question's answer
        Digita(CampoTestata::NumRif, QStringLiteral("9"));
        EXPECT_EQ(pilota->Dialoghi().testi(),
                  QStringList{QStringLiteral("Le modifiche non salvate andranno perse. Continuare?")});
        EXPECT_EQ(Stato(*f), k.stato);
        EXPECT_EQ(Chiave(*f), QString::fromLatin1(k.chiave));
        EXPECT_EQ(f->txt(CampoTestata::Descrizione)->text(), QString::fromUtf8(k.descrizione));
        EXPECT_EQ(Preventivo(2024, 6), Intero());
        EXPECT_TRUE(f->isVisible());
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ChiaveTestata);

} // namespace
