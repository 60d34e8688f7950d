// Leaving a box of the rows window as the user does, from the header on the demo company: a text typed and Tab.
// An invalid value keeps its text, shows in the error colour with its reason as the hint; a changed figure
// reprices the row; packs move the quantity; a stored row's quantity may not fall to what was processed; codes are
// decoded beside their boxes; the article, its description, the notes and the barcode save follow the text left.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "Schermate.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::CampoRigaPreventivo;
using quote_rows::frmPrvDett;

namespace {

const QString kNumerico = QStringLiteral("Campo numerico: valore non valido");
const QString kSottoEvasa = QString::fromUtf8("Quantità preventivo inferiore o uguale a quella evasa");

class UscitaCampoRiga : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        shell::globali().gsDecodHelpAbil = QStringLiteral("N"); // a code that does not exist opens no list
        // quote 1 on the base list and without a VAT code of its own, so that the row's VAT box takes input
        Esegui("UPDATE QuotixTest SET Iva = NULL, Listino = '01' WHERE Anno = 2024 AND NumRif = 1");
    }
    bool InErrore(int indice) {
        return UtilGenerali::ColoreSfondo(righe->CampoTxt(indice)) == shell::globali().glColoreErrore;
    }
    // The reason the row under edit keeps for a field in error.
    QString Motivo(CampoRigaPreventivo campo) { return righe->Legame().Riga().Validita().Motivo(campo); }
    QString Testo(int indice) { return righe->txt(indice)->text(); }
    double Cifra(int indice) { return ggUtil().ValoreDouble(righe->txt(indice)); }
    // A new row with article `articolo`, typed as the user does; the changes of the row shown are dropped.
    void NuovaRiga(const char* articolo) {
        if (Ctrl().StatoRighe() != GestPaginaRighe::Inserimento) {
            pilota->Dialoghi().Rispondi(Msg::No);
            Premi("Nuovo");
            pilota->Dialoghi().Azzera();
        }
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        Digita(Campo::Articolo, QString::fromLatin1(articolo));
    }
    // The page that shows box `indice`, chosen on its tab as the user does.
    void MostraPaginaDi(int indice) {
        const QWidget* box = righe->CampoTxt(indice);
        QTabBar* schede = righe->TasPagine();
        for (int i = 0; i < schede->count() && !box->isVisible(); ++i) {
            schede->setCurrentIndex(i);
            PilotaFinestra::Attendi();
        }
        ASSERT_TRUE(box->isVisible());
    }
    // A note typed into its text area on its page, then the focus to the grid.
    void DigitaNota(int indice, const QString& testo) {
        MostraPaginaDi(indice);
        auto* nota = qobject_cast<QPlainTextEdit*>(righe->CampoTxt(indice));
        ASSERT_NE(nota, nullptr);
        nota->setFocus(Qt::TabFocusReason);
        PilotaFinestra::Attendi();
        ASSERT_EQ(QApplication::focusWidget(), nota);
        nota->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(nota, Qt::Key_Delete);
        else
            QTest::keyClicks(nota, testo);
        righe->dbgRiga()->setFocus();
        PilotaFinestra::Attendi();
    }
    // The window's picture, as it is and at the two screen sizes.
    void Fotografa(const QString& nome) {
        const QString motore = NomeMotore(GetParam());
        EXPECT_TRUE(SalvaSchermata(*righe, nome + QLatin1Char('_') + motore));
        for (const QSize dimensione : {QSize(1600, 1000), QSize(1280, 800)}) {
            righe->resize(dimensione);
            PilotaFinestra::Attendi();
            EXPECT_TRUE(SalvaSchermata(
                *righe,
                QStringLiteral("%1_%2x%3_%4").arg(nome).arg(dimensione.width()).arg(dimensione.height()).arg(motore)));
        }
    }
};

// The figures of stored row 1 (6 desks at 289,00): a text that is no number keeps its text, is in error with its
// reason and reprices nothing; a changed figure reprices the row; one left as it shows is only written in its form.
TEST_P(UscitaCampoRiga, UnaCifraNonNumericaSiSegnalaUnaCambiataRiprezza) {
    struct Caso {
        int casella;
        CampoRigaPreventivo campo;
        const char* testo;
        double prezzo, totale;  // the row's afterwards
        const char* ripristino; // what mends a text in error; nullptr for a valid one
    } const casi[] = {
        {Campo::Quantita, CampoRigaPreventivo::Quantita, "12x", 289, 1734, "6"},
        {Campo::Quantita, CampoRigaPreventivo::Quantita, "10", 289, 2890, nullptr},
        {Campo::PrezzoUnitario, CampoRigaPreventivo::PrezzoUnitario, "abc", 289, 2890, "289"},
        {Campo::PrezzoUnitario, CampoRigaPreventivo::PrezzoUnitario, "300", 300, 3000, nullptr},
        {Campo::TotaleRiga, CampoRigaPreventivo::Importo, "20y", 300, 0, "3000"},
        {Campo::TotaleRiga, CampoRigaPreventivo::Importo, "2500", 250, 2500, nullptr},
        {Campo::PercProvv1, CampoRigaPreventivo::Provvigione1, "3x", 250, 2500, "3"},
        {Campo::PercProvv2, CampoRigaPreventivo::Provvigione2, "2,5", 250, 2500, nullptr},
    };
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Testo(Campo::TotaleRiga), QStringLiteral("1.734,00"));
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        const bool inErrore = k.ripristino != nullptr;
        f->Messaggio(QString());
        Digita(k.casella, QString::fromLatin1(k.testo));
        EXPECT_EQ(InErrore(k.casella), inErrore);
        EXPECT_EQ(Motivo(k.campo), inErrore ? kNumerico : QString());
        EXPECT_EQ(f->Messaggio(), inErrore ? kNumerico : QString());
        if (!inErrore || k.casella != Campo::PrezzoUnitario) {
            EXPECT_EQ(Cifra(Campo::PrezzoUnitario), k.prezzo);
        }
        if (inErrore) {
            EXPECT_EQ(Testo(k.casella), QString::fromLatin1(k.testo)); // the text typed stays
            if (k.casella == Campo::TotaleRiga)
                continue;
        }
        EXPECT_EQ(Cifra(Campo::TotaleRiga), k.totale);
        if (inErrore) {
            Digita(k.casella, QString::fromLatin1(k.ripristino));
            EXPECT_FALSE(InErrore(k.casella));
        }
    }
    EXPECT_EQ(Cifra(Campo::PercProvv2), 2.5);
    // the price left as it shows is only written in its form: the total stays as it shows
    Batti(Campo::PrezzoUnitario, QString());
    Digita(Campo::TotaleRiga, QStringLiteral("2.499,999"), false);
    righe->dbgRiga()->setFocus();
    PilotaFinestra::Attendi();
    const QString totale = Testo(Campo::TotaleRiga);
    Fuoco(Campo::PrezzoUnitario);
    righe->dbgRiga()->setFocus();
    PilotaFinestra::Attendi();
    EXPECT_EQ(Testo(Campo::TotaleRiga), totale);
    EXPECT_EQ(Cifra(Campo::PrezzoUnitario), 250.0);
    Fotografa(QStringLiteral("frmPrvDett_uscita_cifre"));
}

// A stored row's quantity may not fall to what was processed of it (6 of row 1): at or under it, it is flagged
// at once with its reason and the row is not repriced, even when the box is only entered and left; above it, the
// row reprices. A new row has nothing processed.
TEST_P(UscitaCampoRiga, LaQuantitaNonScendeAllEvaso) {
    Esegui("UPDATE QuotixDett SET QtaEvasa = 6 WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 1");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Cifra(Campo::Quantita), 6.0);
    struct Caso {
        const char* qta;
        bool rifiutata;
        double totale;
    } const casi[] = {{"6", true, 1734}, {"4", true, 1734}, {"5,5", true, 1734}, {"7", false, 2023}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.qta);
        f->Messaggio(QString());
        Digita(Campo::Quantita, QString::fromLatin1(k.qta));
        EXPECT_EQ(InErrore(Campo::Quantita), k.rifiutata);
        EXPECT_EQ(f->Messaggio(), k.rifiutata ? kSottoEvasa : QString());
        EXPECT_EQ(Motivo(CampoRigaPreventivo::Quantita), k.rifiutata ? kSottoEvasa : QString());
        EXPECT_EQ(Cifra(Campo::TotaleRiga), k.totale);
    }

    NuovaRiga("SCR-160");
    f->Messaggio(QString());
    Digita(Campo::Quantita, QStringLiteral("4"));
    EXPECT_FALSE(InErrore(Campo::Quantita));
    EXPECT_EQ(f->Messaggio(), QString());
    EXPECT_EQ(Cifra(Campo::TotaleRiga), 1156.0);
}

// Packs typed move the quantity by the article's pieces per pack, once the quantity is what the packs before gave;
// packs that are no number are refused as typed; on a stored row, packs that bring the quantity to what was
// processed are flagged on the quantity at once.
TEST_P(UscitaCampoRiga, IColliMuovonoLaQuantita) {
    Esegui("UPDATE Articoli SET PezziPerConf = 6 WHERE Articolo IN ('CAR-A4', 'SCR-160')");
    Esegui("UPDATE QuotixDett SET QtaEvasa = 20 WHERE Anno = 2024 AND NumRif = 1 AND RigDet = 1");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->lab(Dato::PezziConf)->text(), QStringLiteral("6"));
    struct Caso {
        const char* colli;
        double qta;
        bool colliInErrore, qtaInErrore;
        const QString& messaggio;
    } const memorizzata[] = {
        {"1", 6, false, false, QString()},
        {"3", 18, false, true, kSottoEvasa},
        {"4", 24, false, false, QString()},
        {"3x", 24, true, false, kNumerico},
    };
    for (const Caso& k : memorizzata) {
        SCOPED_TRACE(k.colli);
        f->Messaggio(QString());
        Digita(Campo::Colli, QString::fromLatin1(k.colli));
        EXPECT_EQ(Cifra(Campo::Quantita), k.qta);
        EXPECT_EQ(InErrore(Campo::Colli), k.colliInErrore);
        EXPECT_EQ(InErrore(Campo::Quantita), k.qtaInErrore);
        EXPECT_EQ(f->Messaggio(), k.messaggio);
    }

    NuovaRiga("CAR-A4");
    f->Messaggio(QString());
    Digita(Campo::Colli, QStringLiteral("3"));
    EXPECT_EQ(Cifra(Campo::Quantita), 18.0);
    EXPECT_FALSE(InErrore(Campo::Quantita));
    EXPECT_EQ(f->Messaggio(), QString());
    Fotografa(QStringLiteral("frmPrvDett_uscita_colli"));
}

// The decoded codes of stored row 1: one that does not exist is flagged and keeps its reason, shown as the hint
// only for the unit (a VAT code, revenue account or cost centre has its lookup list instead); one that exists is
// valid with its description beside its box.
TEST_P(UscitaCampoRiga, UnCodiceInesistenteSiSegnalaConIlSuoMotivo) {
    struct Caso {
        int casella, descrizione;
        CampoRigaPreventivo campo;
        const char* codice;
        bool inErrore;
        const char *motivo, *messaggio, *testoDescrizione;
    } const casi[] = {
        {Campo::Um, Dato::DescUm, CampoRigaPreventivo::UnitaMisura, "ZZ", true, "Codice Unità di Misura non valido",
         "Codice Unità di Misura non valido", "** INESISTENTE **"},
        {Campo::Um, Dato::DescUm, CampoRigaPreventivo::UnitaMisura, "KG", false, "", "", "Chilogrammi"},
        {Campo::Iva, Dato::DescIva, CampoRigaPreventivo::CodiceIva, "ZZ", true, "Codice Iva non valido", "",
         "** INESISTENTE **"},
        {Campo::Iva, Dato::DescIva, CampoRigaPreventivo::CodiceIva, "10", false, "", "",
         "Imponibile con aliquota ridotta 10%"},
        {Campo::CentroDiCosto, Dato::DescCentroDiCosto, CampoRigaPreventivo::CentroDiCosto, "ZZ", true,
         "Centro di costo non valido", "", "** INESISTENTE **"},
        {Campo::CentroDiCosto, Dato::DescCentroDiCosto, CampoRigaPreventivo::CentroDiCosto, "LOG", false, "", "",
         "Logistica e magazzino"},
        {Campo::ContoRicavo, Dato::DescContoRicavo, CampoRigaPreventivo::ContoRicavi, "99999999", true,
         "Conto ricavi non valido", "", "** INESISTENTE **"},
        {Campo::ContoRicavo, Dato::DescContoRicavo, CampoRigaPreventivo::ContoRicavi, "04-01", true,
         "Non usare - nel campo conto", "Non usare - nel campo conto", nullptr},
        {Campo::ContoRicavo, Dato::DescContoRicavo, CampoRigaPreventivo::ContoRicavi, "40010001", false, "", "",
         "Ricavi vendita merci"},
    };
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        f->Messaggio(QString());
        Digita(k.casella, QString::fromLatin1(k.codice));
        EXPECT_EQ(InErrore(k.casella), k.inErrore);
        EXPECT_EQ(Motivo(k.campo), QString::fromUtf8(k.motivo));
        EXPECT_EQ(f->Messaggio(), QString::fromUtf8(k.messaggio));
        if (k.testoDescrizione) {
            EXPECT_EQ(f->lab(k.descrizione)->text(), QString::fromUtf8(k.testoDescrizione));
        }
    }
    // the account entered and left as it shows is only written in its form
    EXPECT_EQ(Testo(Campo::ContoRicavo), QStringLiteral("40-01-0001"));
    Fuoco(Campo::ContoRicavo);
    EXPECT_EQ(Testo(Campo::ContoRicavo), QStringLiteral("40010001"));
    righe->dbgRiga()->setFocus();
    PilotaFinestra::Attendi();
    EXPECT_EQ(Testo(Campo::ContoRicavo), QStringLiteral("40-01-0001"));
    Fotografa(QStringLiteral("frmPrvDett_uscita_codici"));
}

// The used goods of a quote under the margin scheme: a code that does not exist is flagged, one that exists shows
// its description.
TEST_P(UscitaCampoRiga, IlBeneUsato) {
    Esegui("UPDATE FattDocumenti SET RegimeMargine = 'S' WHERE FattDocumento = 'PRE'");
    Esegui("UPDATE TabIva SET IvaMargine = 22 WHERE Iva = '22'");
    Esegui("INSERT INTO BeniUsati (BeneUsato, Descrizione, DescLib1) VALUES ('PROVA-BU1', 'Furgone usato', '')");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(f->PicBeneUsato()->isHidden());
    struct Caso {
        const char *codice, *descrizione;
        bool inErrore;
    } const casi[] = {{"ZZ", "** INESISTENTE **", true}, {"PROVA-BU1", "Furgone usato", false}, {"", "", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        f->Messaggio(QString());
        Digita(Campo::BeneUsato, QString::fromLatin1(k.codice));
        EXPECT_EQ(InErrore(Campo::BeneUsato), k.inErrore);
        EXPECT_EQ(f->lab(Dato::DescBeneUsato)->text(), QString::fromLatin1(k.descrizione));
        EXPECT_EQ(f->Messaggio(), QString());
    }
}

// A level article priced by its first level: a changed level reprices the row (once both levels are there) before
// its code is decoded; a level that does not exist is flagged and finds no price, with a hint only on the second
// level.
TEST_P(UscitaCampoRiga, UnLivelloCambiatoRiprezzaLaRiga) {
    // size levels in use, before the window loads
    shell::globali().gsGesTaglie = QStringLiteral("S");
    primo.menu.ImpostaParametro("Mag.GesTaglie", "S");
    Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, LivGruppo1, LivGruppo2, FlagLivLis, IvaVendite) "
           "VALUES ('PROVA-TAGLIE', 'Maglia da lavoro', 'PZ', 'TAG', 'TAG', '1', '22')");
    // priced by the first level
    const char* const prezzi[][3] = {{"~ç~", "~ç~", "10"}, {"M", "~ç~", "12"}, {"L", "~ç~", "14"}};
    for (const auto& p : prezzi)
        Esegui(QStringLiteral("INSERT INTO ArtListini (Articolo, Listino, Livello1, Livello2, DataInizio, Prezzo, "
                              "PrezzoLire) VALUES ('PROVA-TAGLIE', '01', '%1', '%2', '2024-01-01', %3, %3)")
                   .arg(QString::fromUtf8(p[0]), QString::fromUtf8(p[1]), QLatin1String(p[2]))
                   .toUtf8()
                   .constData());
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    NuovaRiga("PROVA-TAGLIE");
    // the quantity and the second level first: the row is priced once both levels are there
    Digita(Campo::Quantita, QStringLiteral("2"));
    struct Caso {
        int casella;
        const char *codice, *descrizione;
        bool inErrore;
        const char* messaggio;
        double prezzo;
    } const casi[] = {
        {Campo::Livello2, "S", "Taglia S", false, "", 0},
        {Campo::Livello1, "M", "Taglia M", false, "", 12},
        {Campo::Livello1, "L", "Taglia L", false, "", 14},
        {Campo::Livello1, "ZZ", "** INESISTENTE **", true, "", 14},
        {Campo::Livello1, "M", "Taglia M", false, "", 12},
        {Campo::Livello2, "ZZ", "** INESISTENTE **", true, "Codice Livello non valido", 12},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        f->Messaggio(QString());
        Digita(k.casella, QString::fromLatin1(k.codice));
        EXPECT_EQ(f->lab(k.casella)->text(), QString::fromUtf8(k.descrizione));
        EXPECT_EQ(InErrore(k.casella), k.inErrore);
        EXPECT_EQ(f->Messaggio(), QString::fromUtf8(k.messaggio));
        EXPECT_EQ(Cifra(Campo::PrezzoUnitario), k.prezzo);
        EXPECT_EQ(Cifra(Campo::TotaleRiga), 2 * k.prezzo);
    }
    Fotografa(QStringLiteral("frmPrvDett_uscita_livelli"));
}

// A VAT code that does not exist opens its lookup where the company wants it, without a hint. One changed only in
// letter case, not in error, is not decoded again.
TEST_P(UscitaCampoRiga, UnaIvaInesistenteApreLaSuaRicerca) {
    shell::globali().gsDecodHelpAbil = QStringLiteral("S");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    QString titolo;
    pilota->Dialoghi().RispondiCon([&titolo](QDialog& d) {
        titolo = d.windowTitle();
        return 0;
    });
    f->Messaggio(QString());
    Batti(Campo::Iva, QStringLiteral("ZZ"));
    EXPECT_TRUE(pilota->Dialoghi().codaVuota());
    EXPECT_EQ(titolo, QStringLiteral("Ricerca Iva"));
    EXPECT_TRUE(InErrore(Campo::Iva));
    EXPECT_EQ(f->Messaggio(), QString());
    Batti(Campo::Iva, QStringLiteral("10"));
    EXPECT_FALSE(InErrore(Campo::Iva));
    f->lab(Dato::DescIva)->setText(QStringLiteral("vecchia"));
    const int mostrati = pilota->Dialoghi().mostrati().size();
    Batti(Campo::Iva, QStringLiteral("10"));
    EXPECT_EQ(f->lab(Dato::DescIva)->text(), QStringLiteral("vecchia"));
    EXPECT_EQ(pilota->Dialoghi().mostrati().size(), mostrati);
}

// A changed unit brings the article's factor for it, and the factor counts as changed from the one its box had; a
// unit that brings no factor leaves the factor's box and its text on entry as they were.
TEST_P(UscitaCampoRiga, IlFattoreDiUnaUnitaCambiata) {
    Esegui("UPDATE Articoli SET ArtUMAcq = 'CF', FatConAcq = 12, ArtUMVen = 'KG', FatConVen = 0.5 WHERE Articolo = "
           "'SCR-160'");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    NuovaRiga("SCR-160");
    // the factor's box not entered yet: its text on entry is none
    const QString fattore = Testo(Campo::FatCon);
    ASSERT_NE(f->msValPrec.value(Campo::FatCon), fattore);
    Batti(Campo::Um, QStringLiteral("KG"));
    EXPECT_EQ(Cifra(Campo::FatCon), 0.5);
    EXPECT_EQ(f->msValPrec.value(Campo::FatCon), fattore);
    EXPECT_FALSE(InErrore(Campo::Um));
    // a unit that brings no factor leaves the factor's box and its text on entry as they were
    f->msValPrec.remove(Campo::FatCon);
    Batti(Campo::Um, QStringLiteral("XX"));
    EXPECT_EQ(Cifra(Campo::FatCon), 0.5);
    EXPECT_FALSE(f->msValPrec.contains(Campo::FatCon));
    EXPECT_TRUE(InErrore(Campo::Um));
}

// The article: a code that does not exist is flagged with its hint; a new code goes on past the description to the
// quantity; a description typed that differs from the article's is stored and marked as changed.
TEST_P(UscitaCampoRiga, LArticoloELaSuaDescrizione) {
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    NuovaRiga("NON-ESISTE");
    EXPECT_TRUE(InErrore(Campo::Articolo));
    EXPECT_EQ(f->Messaggio(), QStringLiteral("Codice Articolo non valido"));

    Digita(Campo::Articolo, QStringLiteral("MON-27"));
    EXPECT_FALSE(InErrore(Campo::Articolo));
    EXPECT_EQ(Testo(Campo::Descrizione), QStringLiteral("Monitor 27 pollici IPS"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::Quantita));

    struct Caso {
        const char *descrizione, *salvata;
        bool segno;
    } const casi[] = {
        {"Monitor 27 pollici IPS opaco", "Monitor 27 pollici IPS opaco", true},
        {"monitor 27 POLLICI ips", "", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        f->txt(Campo::Descrizione)->setEnabled(true);
        Digita(Campo::Descrizione, QString::fromLatin1(k.descrizione));
        EXPECT_EQ(Testo(Campo::DescrizioneModificata), QString::fromLatin1(k.salvata));
        EXPECT_EQ(f->label1(Etichetta::DescrizioneModificata)->isVisibleTo(f), k.segno);
        EXPECT_EQ(f->ArtDescrToApp(), *k.salvata != '\0');
    }
    Fotografa(QStringLiteral("frmPrvDett_uscita_articolo"));
}

// A barcode read into a new row with its price found saves the row once, and the next row starts; a barcode whose
// article has no price waits for the price.
TEST_P(UscitaCampoRiga, UnCodiceABarreConPrezzoSalvaLaRigaUnaVolta) {
    Esegui("UPDATE Articoli SET BarCode = '8001234567897' WHERE Articolo = 'MON-27'");
    Esegui("INSERT INTO Articoli (Articolo, Descrizione, ArtUM, IvaVendite, BarCode) VALUES ('PROVA-SENZA', "
           "'Articolo senza prezzo', 'PZ', '22', '8001234567880')");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    f->ComTipoRic()->click();
    ASSERT_EQ(f->ComTipoRic()->text(), QStringLiteral("Ricerca per Codice a Barre (F9)"));
    SalvaAllUscita(true);
    const qsizetype prima = Righe(QStringLiteral("QuotixDettApp")).size();
    Premi("Nuovo");
    Digita(Campo::Quantita, QStringLiteral("1"));
    Digita(Campo::Articolo, QStringLiteral("8001234567880"));
    EXPECT_EQ(Cifra(Campo::PrezzoUnitario), 0.0);
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")).size(), prima);

    Digita(Campo::Articolo, QStringLiteral("8001234567897"));
    const QStringList dopo = Righe(QStringLiteral("QuotixDettApp"));
    ASSERT_EQ(dopo.size(), prima + 1) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_TRUE(dopo.last().contains(QStringLiteral("MON-27")));
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    f->ComTipoRic()->click();
}

// A barcode whose row is refused on its save (its revenue account wants a cost centre the row has not) is saved
// once: leaving the code again, unchanged, tries no second save and tells no second refusal.
TEST_P(UscitaCampoRiga, UnCodiceABarreRifiutatoNonSiSalvaDiNuovo) {
    Esegui("UPDATE Articoli SET BarCode = '8001234567897' WHERE Articolo = 'MON-27'");
    Esegui("UPDATE PianoConti SET CdcObblig = 'S', CDC = NULL WHERE Gruppo = '40' AND Mastro = '01' AND "
           "Conto = '0001'");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    f->ComTipoRic()->click();
    SalvaAllUscita(true);
    const QStringList prima = Righe(QStringLiteral("QuotixDettApp"));
    Premi("Nuovo");
    Digita(Campo::Quantita, QStringLiteral("1"));
    pilota->Dialoghi().Azzera();
    Digita(Campo::Articolo, QStringLiteral("8001234567897"));
    const QStringList rifiuto = pilota->Dialoghi().testi();
    EXPECT_FALSE(rifiuto.isEmpty()); // the save was tried and refused
    EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    Fuoco(Campo::Articolo);
    QTest::keyClick(f->txt(Campo::Articolo), Qt::Key_Tab);
    PilotaFinestra::Attendi();
    EXPECT_EQ(pilota->Dialoghi().testi(), rifiuto);
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")), prima);
    f->ComTipoRic()->click();
}

// A code left on a new row saves nothing outside that rule: with the search by code chosen on the search button, or
// with the save on leaving off; the article is loaded all the same.
TEST_P(UscitaCampoRiga, UnCodiceNonSalvaFuoriDallaRicercaPerCodiceABarre) {
    Esegui("UPDATE Articoli SET BarCode = '8001234567897' WHERE Articolo = 'MON-27'");
    struct Caso {
        const char* nome;
        bool perCodiceABarre, salvaAllUscita;
        const char* codice;
    } const casi[] = {
        {"ricerca per codice", false, true, "MON-27"},
        {"nessun salvataggio all'uscita", true, false, "8001234567897"},
    };
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        if (Ctrl().StatoRighe() != GestPaginaRighe::Inserimento) {
            pilota->Dialoghi().Rispondi(Msg::No);
            Premi("Nuovo");
            pilota->Dialoghi().Azzera();
        }
        ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        if ((shell::globali().giRicCodBar == 1) != k.perCodiceABarre)
            f->ComTipoRic()->click();
        EXPECT_EQ(f->ComTipoRic()->text(), k.perCodiceABarre ? QStringLiteral("Ricerca per Codice a Barre (F9)")
                                                             : QStringLiteral("Ricerca per Codice (F9)"));
        SalvaAllUscita(k.salvaAllUscita);
        const QStringList prima = Righe(QStringLiteral("QuotixDettApp"));
        Digita(Campo::Quantita, QStringLiteral("1"));
        Digita(Campo::Articolo, QString::fromLatin1(k.codice));
        EXPECT_EQ(Testo(Campo::Descrizione), QStringLiteral("Monitor 27 pollici IPS"));
        EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")), prima);
    }
    if (shell::globali().giRicCodBar == 1)
        f->ComTipoRic()->click();
}

// On a new row: a note written where none printed prints where the user's setting says; the delivery date is
// checked.
TEST_P(UscitaCampoRiga, NoteEDataDiConsegna) {
    primo.menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoSopra"),
                                   QStringLiteral("A"));
    primo.menu.ImpostaParPersonale(QStringLiteral("Preventivi"), QStringLiteral("DoveStampoSotto"), QString());
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    NuovaRiga("MON-27");
    DigitaNota(Campo::NotaSopra, QStringLiteral("Consegna al piano"));
    EXPECT_EQ(Testo(Campo::NotaSopraStamp), QStringLiteral("A"));
    EXPECT_EQ(f->cob(Campo::NotaSopraStamp)->currentText(), QStringLiteral("Solo su doc. Attuale"));
    DigitaNota(Campo::NotaSotto, QStringLiteral("Grazie"));
    EXPECT_EQ(Testo(Campo::NotaSottoStamp), QStringLiteral("N"));
    Fotografa(QStringLiteral("frmPrvDett_uscita_note"));

    MostraPaginaDi(Campo::DataCons);
    f->Messaggio(QString());
    Digita(Campo::DataCons, QStringLiteral("31/02/2024"));
    EXPECT_TRUE(InErrore(Campo::DataCons));
    EXPECT_FALSE(f->Messaggio().isEmpty());
    Digita(Campo::DataCons, QStringLiteral("28/02/2024"));
    EXPECT_FALSE(InErrore(Campo::DataCons));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(UscitaCampoRiga);

} // namespace
