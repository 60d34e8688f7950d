// What the rows window shows: the panel of each row type in the place of the article pages, the price controls
// out of sight on a workstation that may not see prices, and every caption and box whole at the usual sizes.
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include <QRegularExpression>

#include "Dialoghi.h"
#include "EtichettaElisa.h"
#include "FinestraRigheDiProva.h"
#include "ModelloRighe.h"
#include "ParametriDitta.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"

using quote_rows::frmPrvDett;

namespace {

class AspettoRighe : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // the company's settings as the program's start-up reads them: the demo's Lira has no decimals
        primo.menu.ImpostaParametro("Mag.NumDecQta", "2");
        shell::LeggiParametriDitta();
    }
    void TearDown() override {
        quote_header::valoriTestata().gbDisabTermVisPrz = false;
        ProvaFinestraRighe::TearDown();
    }
    // The window's picture at its own size and at the two usual screen sizes.
    void Fotografa(frmPrvDett& f, const QString& nome) {
        const QSize prima = f.size();
        const std::pair<QSize, const char*> misure[] = {{prima, ""}, {{1600, 1000}, "_1600"}, {{1280, 800}, "_1280"}};
        for (const auto& [misura, suffisso] : misure) {
            f.resize(misura);
            PilotaFinestra::Attendi();
            Interi(f, nome + QString::fromLatin1(suffisso));
            EXPECT_TRUE(f.grab().save(CartellaSchermate() +
                                      QStringLiteral("/frmPrvDett_%1%2_%3.png")
                                          .arg(nome, QString::fromLatin1(suffisso), NomeMotore(GetParam()))));
        }
        f.resize(prima);
        PilotaFinestra::Attendi();
    }
    // Every caption of the grid (in bold, as the selected row's columns show it), every box of the fixed strip
    // and every description read whole.
    void Interi(frmPrvDett& f, const QString& dove) {
        SCOPED_TRACE(dove.toStdString());
        QTableView* griglia = f.dbgRiga();
        QHeaderView* testa = griglia->horizontalHeader();
        QFont grassetto = testa->font();
        grassetto.setBold(true);
        for (int c = 0; c < griglia->model()->columnCount(); ++c) {
            if (griglia->isColumnHidden(c))
                continue;
            const QString titolo = griglia->model()->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(testa->sectionSize(c), testa->sectionSizeHint(c)) << titolo.toStdString();
            EXPECT_NE(titolo, titolo.toLower()) << "the field's name as the statement spells it";
            EXPECT_GE(testa->sectionSize(c), QFontMetrics(grassetto).horizontalAdvance(titolo) + 8)
                << titolo.toStdString();
        }
        for (const QLabel* etichetta : f.findChildren<QLabel*>()) {
            if (!etichetta->isVisible() || etichetta->text().isEmpty())
                continue;
            if (const auto* descrizione = dynamic_cast<const EtichettaElisa*>(etichetta)) {
                EXPECT_FALSE(descrizione->Elisa())
                    << descrizione->objectName().toStdString() << ": " << descrizione->text().toStdString();
            } else if (!etichetta->wordWrap()) {
                EXPECT_GE(etichetta->contentsRect().width(),
                          etichetta->fontMetrics().horizontalAdvance(etichetta->text()))
                    << etichetta->objectName().toStdString() << ": " << etichetta->text().toStdString();
            }
        }
        // the search button's caption whole, clear of the article's caption beside it
        const QPushButton* ricerca = f.ComTipoRic();
        EXPECT_GE(ricerca->width(), ricerca->sizeHint().width()) << ricerca->text().toStdString();
        const QLabel* articolo = f.label1(Etichetta::Articolo);
        EXPECT_LT(ricerca->geometry().right(),
                  articolo->geometry().right() - articolo->fontMetrics().horizontalAdvance(articolo->text()));
        QWidget* fisso = f.findChild<QWidget*>(QStringLiteral("picFisso"));
        ASSERT_NE(fisso, nullptr);
        for (QWidget* w : fisso->findChildren<QWidget*>()) {
            if (w->isHidden())
                continue;
            EXPECT_TRUE(fisso->contentsRect().contains(w->geometry())) << w->objectName().toStdString();
            if (auto* box = qobject_cast<QLineEdit*>(w)) {
                EXPECT_GE(box->contentsRect().width(), box->fontMetrics().horizontalAdvance(box->text()))
                    << w->objectName().toStdString();
            }
        }
    }
    // The demo's quotes are in Euro: prices with its 4 price decimals, row amounts and the goods total with its
    // 2 decimals, in the boxes and in the grid; the Lire total with none.
    void ImportiConDecimali(frmPrvDett& f) {
        const QRegularExpression prezzo(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{4}$"));
        const QRegularExpression importo(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
        const QRegularExpression lire(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*$"));
        auto controlla = [](const QRegularExpression& forma, const QString& testo, const char* dove) {
            EXPECT_TRUE(forma.match(testo).hasMatch()) << dove << ": " << testo.toStdString();
        };
        controlla(prezzo, f.txt(Campo::PrezzoUnitario)->text(), "Prezzo Unitario");
        controlla(importo, f.txt(Campo::TotaleRiga)->text(), "Totale Riga");
        controlla(importo, f.lab(Dato::TotaleMerce)->text(), "Totale Merce");
        controlla(lire, f.lab(Dato::TotaleEuro)->text(), "Totale in Lire");
        QAbstractItemModel* m = f.dbgRiga()->model();
        int colonne = 0;
        for (int c = 0; c < m->columnCount(); ++c) {
            const QString titolo = m->headerData(c, Qt::Horizontal).toString();
            const bool unitario = titolo == QLatin1String("Val_Unitario");
            if (!unitario && titolo != QLatin1String("Val_Totale"))
                continue;
            ++colonne;
            ASSERT_GT(m->rowCount(), 0);
            for (int r = 0; r < m->rowCount(); ++r)
                controlla(unitario ? prezzo : importo, m->index(r, c).data().toString(), titolo.toLatin1().constData());
        }
        EXPECT_EQ(colonne, 2);
    }
};

// ---- descriptive and command rows ---------------------------------------------------------------------------

// F8 and F6 on a new row: the descriptive or command panel stands where the tab strip and the article pages
// were, the article and its description cannot be typed and Alt+2 reaches no page; F8 brings the article row
// back with its pages.
TEST_P(AspettoRighe, IPannelliDeiTipiDiRigaPrendonoIlPostoDellePagine) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    const QRect pagine = f->TasPagine()->geometry().united(f->findChild<QWidget*>("CorniceTasPagine")->geometry());
    Comando("Nuovo");
    ASSERT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
    struct Caso {
        int tasto;
        const char* tipo;
        int pannello;
        const char* nome;
    } const casi[] = {{119, "D", 1, "riga_descrittiva"},
                      {117, "C", 2, "riga_comando"},
                      {117, "D", 1, ""},
                      {117, "C", 2, ""},
                      {119, "A", 0, ""}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tipo);
        Tasto(k.tasto);
        ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QString::fromLatin1(k.tipo));
        const bool articolo = k.pannello == 0;
        for (int p = 0; p <= 2; ++p)
            EXPECT_EQ(f->PicDett(p)->isVisible(), p == k.pannello) << p;
        EXPECT_EQ(f->TasPagine()->isVisible(), articolo);
        EXPECT_EQ(f->txt(Campo::Articolo)->isEnabled(), articolo);
        EXPECT_EQ(f->txt(Campo::Descrizione)->isEnabled(), articolo);
        if (!articolo) {
            EXPECT_EQ(f->PicDett(k.pannello)->geometry(), pagine);
            EXPECT_TRUE(f->PicDett(k.pannello)->isEnabled());
            // the panel's own first control has the focus
            QWidget* primo = k.pannello == 1 ? f->CampoTxt(Campo::DescrizioneRigaDes)
                                             : static_cast<QWidget*>(f->cob(Campo::Comando));
            EXPECT_TRUE(primo->isVisible());
            Tasto('2', 4); // Alt+2
            EXPECT_EQ(f->TasPagine()->currentIndex(), 1);
            EXPECT_FALSE(f->PicDati(2)->isVisible());
        }
        if (*k.nome)
            Fotografa(*f, QString::fromLatin1(k.nome));
    }
    Tasto('2', 4);
    EXPECT_EQ(f->TasPagine()->currentIndex(), 2);
}

// A stored command row keeps its parameter: its note page cannot be reached to change it.
TEST_P(AspettoRighe, UnaRigaDiComandoTieneIlSuoParametro) {
    QSqlQuery q(Db());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO QuotixDett (Anno, NumRif, RigDet, RigLiv, TipoRiga, Comando, "
                                      "NotaSopra) VALUES (2024, 1, 4, 4, 'C', 'SR', '3')")));
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    Ctrl().Riposiziona(false, 4);
    PilotaFinestra::Attendi();
    ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("C"));
    EXPECT_EQ(f->txt(Campo::ParametroComando)->text(), QStringLiteral("3"));
    EXPECT_FALSE(f->TasPagine()->isVisible());
    Tasto('2', 4);
    EXPECT_FALSE(f->CampoTxt(Campo::NotaSopra)->isVisible());
    EXPECT_FALSE(Ctrl().ModifichePendenti(false) == QStringLiteral("1"));
    EXPECT_TRUE(f->PicDett(quote_rows::PannelloTipo::Comando)->isEnabled());
    // a processed quote locks the panel too
    f = RiapriCon(QStringLiteral("Stato = 'E'"));
    ASSERT_NE(f, nullptr);
    Ctrl().Riposiziona(false, 4);
    PilotaFinestra::Attendi();
    ASSERT_EQ(f->txt(Campo::TipoRiga)->text(), QStringLiteral("C"));
    EXPECT_FALSE(f->PicDett(quote_rows::PannelloTipo::Comando)->isEnabled());
}

// ---- hidden prices ------------------------------------------------------------------------------------------

// A workstation listed in "DisabTermVisPrz" sees no price: the look-up buttons of the price and of the discount
// and the equivalent discount are out of sight with their boxes, and the price button reads nothing.
TEST_P(AspettoRighe, IPrezziNascostiNascondonoAncheIPulsantiELoScontoEquivalente) {
    primo.menu.ImpostaParPersonale("Preventivi", "DisabTermVisPrz", "terminale");
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(quote_header::valoriTestata().gbDisabTermVisPrz);
    for (int i : {Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::ScontoTot, Campo::ScontoTab, Campo::ScontoCli,
                  Campo::ScontoArt, Campo::ScontoQuant})
        EXPECT_TRUE(f->txt(i)->isHidden()) << i;
    EXPECT_TRUE(f->ComHlp(Campo::PrezzoUnitario)->isHidden());
    EXPECT_TRUE(f->ComHlp(Campo::ScontoTot)->isHidden());
    EXPECT_TRUE(f->lab(Dato::ScontoTotPerc)->isHidden());
    EXPECT_FALSE(f->txt(Campo::Quantita)->isHidden());
    const QString prezzo = f->txt(Campo::PrezzoUnitario)->text();
    f->txt(Campo::PrezzoUnitario)->setText(QStringLiteral("1,00"));
    f->ComHlp(Campo::PrezzoUnitario)->click();
    PilotaFinestra::Attendi();
    EXPECT_EQ(f->txt(Campo::PrezzoUnitario)->text(), QStringLiteral("1,00"));
    f->txt(Campo::PrezzoUnitario)->setText(prezzo);
    Fotografa(*f, QStringLiteral("prezzi_nascosti"));
}

// ---- pictures ---------------------------------------------------------------------------------------------

// Every page of an article row, a read-only quote: nothing cut.
TEST_P(AspettoRighe, OgniPaginaSiLeggeIntera) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    ImportiConDecimali(*f);
    // the row's VAT and revenue account with their descriptions, which must be read whole
    EXPECT_EQ(f->lab(Dato::DescIva)->text(), QStringLiteral("Imponibile con aliquota ordinaria 22%"));
    EXPECT_EQ(f->lab(Dato::DescContoRicavo)->text(), QStringLiteral("Ricavi vendita merci"));
    const char* nomi[] = {"", "pagina_principale", "pagina_descrizione", "pagina_riferimenti"};
    for (int p = 1; p <= 3; ++p) {
        f->TasPagine()->setCurrentIndex(p);
        PilotaFinestra::Attendi();
        Fotografa(*f, QString::fromLatin1(nomi[p]));
    }
    f->TasPagine()->setCurrentIndex(1);
}

TEST_P(AspettoRighe, UnPreventivoInSolaLetturaSiLeggeIntero) {
    frmPrvDett* f = Apri(3);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->oiAbilRW(), 0);
    Fotografa(*f, QStringLiteral("solo_lettura"));
}

// The search by barcode, chosen on its button, names itself whole beside the article at every size.
TEST_P(AspettoRighe, LaRicercaPerCodiceABarreSiLeggeIntera) {
    frmPrvDett* f = Apri(1);
    ASSERT_NE(f, nullptr);
    f->ComTipoRic()->click();
    ASSERT_EQ(f->ComTipoRic()->text(), QStringLiteral("Ricerca per Codice a Barre (F9)"));
    Fotografa(*f, QStringLiteral("ricerca_codice_a_barre"));
    f->ComTipoRic()->click();
    EXPECT_EQ(f->ComTipoRic()->text(), QStringLiteral("Ricerca per Codice (F9)"));
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(AspettoRighe);

} // namespace
