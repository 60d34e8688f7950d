// A quote kept whole, walked as the user does on the demo company: a year or number typed over a stored quote
// looks for another quote and never renames this one; "Varia campi chiave" moves the header with its rows, level
// rows and expenses, or refuses a key already taken or a quote in use; a save that fails leaves the page showing
// the footer that is stored, and the next save stores nothing of what was undone.
#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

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
        int casella;
        const char* testo;
        int anno, numero;
    } const casi[] = {
        {"numero", CampoTestata::NumRif, "8", 2024, 8},
        {"anno", CampoTestata::Anno, "2025", 2025, 6},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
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
        Esegui(QStringLiteral("UPDATE QuotixTest SET Anno = 2024, NumRif = 6 WHERE Anno = %1 AND NumRif = %2")
                   .arg(k.anno)
                   .arg(k.numero));
        for (const char* t : {"QuotixDett", "QuotixLiv", "QuotixSpese"})
            Esegui(QStringLiteral("UPDATE %1 SET Anno = 2024, NumRif = 6 WHERE Anno = %2 AND NumRif = %3")
                       .arg(QString::fromLatin1(t))
                       .arg(k.anno)
                       .arg(k.numero));
    }
}

// "Varia campi chiave" towards a key that cannot be taken: another quote's, one with rows left under it, or the
// quote in use on a workstation. The save is refused with the reason, nothing moves, the page stays on the quote
// with the key typed, to be changed or undone.
TEST_P(ChiaveTestata, VariaCampiChiaveRifiutaUnaChiavePresaOUnPreventivoInUso) {
    struct Caso {
        const char* nome;
        const char* prima; // prepared by another workstation
        const char* numero;
        QString messaggio;
    } const casi[] = {
        {"preventivo esistente", "", "5", QStringLiteral("Il preventivo 5/2024 esiste già: scegliere un altro numero")},
        {"righe rimaste", "INSERT INTO QuotixSpese (Anno, NumRif, Riga, Spesa) VALUES (2024, 9, 1, 'TRA')", "9",
         QStringLiteral("Sotto il numero 9/2024 restano righe di un altro preventivo: scegliere un altro numero")},
        {"in uso", "INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato) VALUES ('P', 2024, 6, 'mario', 'S')", "8",
         QString::fromUtf8("Il preventivo 6/2024 è in uso da mario: anno e numero non si possono cambiare ora")},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        if (*k.prima)
            Esegui(QString::fromLatin1(k.prima));
        const int numero = QString::fromLatin1(k.numero).toInt();
        const QString sottoNumero = Preventivo(2024, numero);
        frmPrvTest* f = Apri();
        ASSERT_NE(f, nullptr);
        Mostra(*f, 6);
        ASSERT_TRUE(pilota->Premi(QStringLiteral("VarKey")));
        Digita(CampoTestata::NumRif, QString::fromLatin1(k.numero));
        pilota->Dialoghi().Rispondi(1);
        AltS();
        ASSERT_EQ(pilota->Dialoghi().testi().size(), 1);
        EXPECT_EQ(pilota->Dialoghi().testi().first(), k.messaggio);
        EXPECT_EQ(Preventivo(2024, 6), Intero());
        EXPECT_EQ(Preventivo(2024, numero), sottoNumero);
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
        EXPECT_EQ(Chiave(*f), QStringLiteral("2024/%1").arg(numero));
        EXPECT_EQ(f->focusWidget(), f->txt(CampoTestata::NumRif));
        if (numero == 5)
            Fotografa(*f, QStringLiteral("frmPrvTest_chiave_presa"));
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

QUOTIX_SU_ENTRAMBI_I_MOTORI(ChiaveTestata);

} // namespace
