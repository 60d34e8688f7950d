// Figures show whole, as large as their fields hold them, on screens of 1600 x 1000, 1366 x 768 and 1280 x 800:
// the header's footer totals up to thirteen integer digits, the rows window's boxes and strip of totals, the accrual
// dialog, a zero total with the currency's decimals, the level
// matrix's cells widened to their quantities. A blank the user leaves in the level matrix is stored as Null.
// Pictures: cifre_<window>_<size>_<engine>.png.
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>

#include "ControlliDialoghiRighe.h"
#include "ControlliLivelli.h"
#include "FrmCompetenza.h"
#include "FinestraRigheDiProva.h"
#include "SchermoDiProva.h"
#include "TestiInteri.h"
#include "frmGestLivelli.h"

namespace {

namespace CampoLivelli = levels::CampoLivelli;

QString Misura(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

class CifreIntere : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        shell::finestre().ImpostaFabbrica(QStringLiteral("frmGestLivelli"), [] { return new levels::frmGestLivelli; });
        // the demo company keeps sizes: its polo shirt's row has level rows
        primo.menu.ImpostaParametro(QStringLiteral("Mag.GesTaglie"), QStringLiteral("S"));
        shell::globali().gsGesTaglie = QStringLiteral("S");
    }
    void TearDown() override {
        ProvaFinestraRighe::TearDown();
        shell::ImpostaSchermo(nullptr);
    }

    QLabel* Piede(int indice) const { return testata->findChild<QLabel*>(QStringLiteral("lab_%1").arg(indice)); }
    // The footer's captions and figures shown cut.
    QStringList PiedeTagliato() const {
        QStringList tagliati;
        for (QLabel* l : testata->findChild<QWidget*>(QStringLiteral("picTotPrz"))->findChildren<QLabel*>())
            if (l->isVisible())
                if (const QString t = TestoTagliato(l); !t.isEmpty())
                    tagliati << t;
        return tagliati;
    }
    void Fotografa(QWidget& finestra, const QString& nome, const QSize& schermo) {
        const QString file = CartellaSchermate() +
                             QStringLiteral("/cifre_%1_%2_%3.png").arg(nome, Misura(schermo), NomeMotore(GetParam()));
        EXPECT_TRUE(finestra.grab().save(file)) << file.toStdString();
    }
    // The header on quote 6, F10, the polo shirt's row and "LivelliCrea": the level matrix it opened.
    levels::frmGestLivelli* MatriceDellaPolo() {
        if (!ApriConF10(6))
            return nullptr;
        Comando("Successiva");
        Scatta(righe);
        EXPECT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("MAG-POLO"));
        Comando("LivelliCrea");
        const int posizione = shell::finestre().IndiceForm(QStringLiteral("frmGestLivelli"));
        EXPECT_GE(posizione, 0) << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
        return posizione < 0 ? nullptr : qobject_cast<levels::frmGestLivelli*>(shell::finestre().Finestra(posizione));
    }
    // Types `testo` over a box of the matrix (nothing: its text deleted) and leaves it with Tab.
    static void Batti(QWidget* w, const QString& testo) {
        auto* box = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        PilotaFinestra::Attendi();
        box->selectAll();
        if (testo.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, testo);
        QTest::keyClick(box, Qt::Key_Tab);
        PilotaFinestra::Attendi();
    }
    void PiedeAlloSchermo(QSize schermo);
    void MatriceAlloSchermo(QSize schermo);
    static void Clicca(QWidget* finestra, const char* pulsante) {
        auto* p = finestra->findChild<QPushButton*>(QString::fromLatin1(pulsante));
        ASSERT_NE(p, nullptr) << pulsante;
        QTest::mouseClick(p, Qt::LeftButton);
        PilotaFinestra::Attendi();
    }
};

// ---- the header's footer ---------------------------------------------------------------------------------------

// A row typed with the largest amount whose document total still has thirteen integer digits, then a credit as
// large the other way, on a screen of that size: each footer total shows whole, sign and decimals included, and in
// the rows window so do the row's boxes (a pack count as large as its column holds too) and the strip of totals
// under the grid (the goods, and their value in Lire, four digits longer).
void CifreIntere::PiedeAlloSchermo(QSize schermo) {
    struct Caso {
        const char* nome;
        const char* quantita;
        const char* totaleRiga;
        const char* totaleDocumento;
    } const casi[] = {
        {"vendita", "1000", "8000000000000", "9.760.000.000.671,00"},
        {"accredito", "-1000", "-8000000000000", "-9.759.999.999.505,90"},
    };
    ImpostaSchermoDiProva(schermo);
    ASSERT_NE(Testata(6), nullptr);
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ASSERT_NE(RigheConF10(), nullptr);
        ASSERT_EQ(righe->txt(Campo::Articolo)->text(), QStringLiteral("ARM-200"));
        Digita(Campo::Quantita, QString::fromLatin1(k.quantita));
        Digita(Campo::Colli, QStringLiteral("2147483647"));
        Digita(Campo::TotaleRiga, QString::fromLatin1(k.totaleRiga));
        EXPECT_EQ(Comando("Salva").toString(), QString()) << pilota->Dialoghi().testi().join('|').toStdString();
        QStringList tagliati;
        for (int i : {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga})
            tagliati << TestoTagliato(righe->txt(i));
        for (int i : {Dato::TotaleQta, Dato::TotaleMerce, Dato::TotaleEuro})
            tagliati << TestoTagliato(righe->lab(i));
        tagliati.removeAll(QString());
        EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(", ").toStdString();
        // the goods' total has its thirteen integer digits
        const QString merce = righe->lab(Dato::TotaleMerce)->text();
        EXPECT_EQ(merce.section(QLatin1Char(','), 0, 0).count(QRegularExpression(QStringLiteral("\\d"))), 13)
            << merce.toStdString();
        Fotografa(*righe, QStringLiteral("frmPrvDett_%1").arg(QString::fromLatin1(k.nome)), schermo);
        ChiudiRighe();
        EXPECT_EQ(Piede(EtichettaTestata::TotDocum)->text(), QString::fromLatin1(k.totaleDocumento));
        EXPECT_TRUE(PiedeTagliato().isEmpty()) << PiedeTagliato().join(", ").toStdString();
        Fotografa(*testata, QStringLiteral("frmPrvTest_%1").arg(QString::fromLatin1(k.nome)), schermo);
    }
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

TEST_P(CifreIntere, A1600x1000IlPiedeELaStrisciaDelleRigheMostranoInteriITotaliFinoATrediciCifre) {
    PiedeAlloSchermo(QSize(1600, 1000));
}

TEST_P(CifreIntere, A1366x768IlPiedeELaStrisciaDelleRigheMostranoInteriITotaliFinoATrediciCifre) {
    PiedeAlloSchermo(QSize(1366, 768));
}

TEST_P(CifreIntere, A1280x800IlPiedeELaStrisciaDelleRigheMostranoInteriITotaliFinoATrediciCifre) {
    PiedeAlloSchermo(QSize(1280, 800));
}

// The accrual dialog of a row of the largest amount: the amount and its yearly shares show whole.
TEST_P(CifreIntere, IlQuadroCompetenzaMostraInteriImportoEQuote) {
    ASSERT_NE(ApriConF10(6), nullptr);
    Digita(Campo::Quantita, QStringLiteral("1000"));
    Digita(Campo::TotaleRiga, QStringLiteral("9999999999999,99"));
    auto* bottone = righe->findChild<QPushButton*>(QStringLiteral("com_117"));
    ASSERT_NE(bottone, nullptr);
    bottone->click();
    PilotaFinestra::Attendi();
    quote_rows::FrmCompetenza* quadro = righe->DialogoCompetenza();
    ASSERT_NE(quadro, nullptr);
    EXPECT_EQ(quadro->txt.value(quote_rows::CampoCompetenza::Imponibile)->text(),
              QStringLiteral("9.999.999.999.999,99"));
    // a daily accrual over three years shares the amount out in three
    quadro->Opt.value(1)->click();
    PilotaFinestra::Attendi();
    for (const auto& [casella, data] : {std::pair{quote_rows::CampoCompetenza::DataDa, "01/07/2023"},
                                        std::pair{quote_rows::CampoCompetenza::DataA, "30/06/2025"}}) {
        QLineEdit* box = quadro->txt.value(casella);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(data));
        QTest::keyClick(box, Qt::Key_Tab);
        PilotaFinestra::Attendi();
    }
    QStringList tagliati{TestoTagliato(quadro->txt.value(quote_rows::CampoCompetenza::Imponibile))};
    for (int quota : {quote_rows::DatoCompetenza::QuotaPrecedenti, quote_rows::DatoCompetenza::QuotaCorrente,
                      quote_rows::DatoCompetenza::QuotaSuccessivi})
        tagliati << TestoTagliato(quadro->lab.value(quota));
    tagliati.removeAll(QString());
    EXPECT_TRUE(tagliati.isEmpty()) << tagliati.join(", ").toStdString();
    EXPECT_FALSE(quadro->lab.value(quote_rows::DatoCompetenza::QuotaCorrente)->text().isEmpty());
    EXPECT_TRUE(quadro->grab().save(CartellaSchermate() +
                                    QStringLiteral("/cifre_FrmCompetenza_%1.png").arg(NomeMotore(GetParam()))));
    pilota->Dialoghi().Rispondi(1);
    quadro->ComAnnulla_Click();
    PilotaFinestra::Attendi();
}

// A quote without expenses or withholding: its zero expenses show with the currency's decimals, the withholding
// tax, which it has none of, shows nothing.
TEST_P(CifreIntere, UnTotaleZeroMostraIDecimaliDellaValuta) {
    ASSERT_NE(Testata(5), nullptr);
    EXPECT_EQ(Piede(EtichettaTestata::TotSpese)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(Piede(EtichettaTestata::RitAcc)->text(), QString());
    EXPECT_FALSE(Piede(EtichettaTestata::TotDocum)->text().isEmpty());
}

// ---- the level matrix --------------------------------------------------------------------------------------------

// A quantity far wider than a cell as designed, on a screen of that size: every cell and its column header widen
// together and the quantity shows whole; small quantities showed whole at the designed width before.
void CifreIntere::MatriceAlloSchermo(QSize schermo) {
    ImpostaSchermoDiProva(schermo);
    levels::frmGestLivelli* matrice = MatriceDellaPolo();
    ASSERT_NE(matrice, nullptr);
    auto* cella = qobject_cast<QLineEdit*>(matrice->txtLiv(1));
    const int progettata = cella->width();
    EXPECT_TRUE(TestoTagliato(matrice->txtLiv(2)).isEmpty());
    Batti(cella, QStringLiteral("100000000000"));
    EXPECT_EQ(cella->text(), QStringLiteral("100.000.000.000"));
    EXPECT_GT(cella->width(), progettata);
    for (int k = 1; k <= matrice->Matrice().NumColonne(); ++k) {
        QWidget* box = matrice->txtLiv(k);
        EXPECT_TRUE(TestoTagliato(box).isEmpty()) << TestoTagliato(box).toStdString();
        EXPECT_EQ(box->width(), cella->width());
        auto* testa = matrice->findChild<QLabel*>(QStringLiteral("labLivOriz_%1").arg(k));
        ASSERT_NE(testa, nullptr);
        EXPECT_EQ(testa->width(), box->width());
        EXPECT_EQ(testa->mapTo(matrice, QPoint()).x(), box->mapTo(matrice, QPoint()).x());
    }
    for (int totale : {levels::DatoLivelli::QtaTotale, levels::DatoLivelli::TotaleArticolo})
        EXPECT_TRUE(TestoTagliato(matrice->lab(totale)).isEmpty()) << TestoTagliato(matrice->lab(totale)).toStdString();
    Fotografa(*matrice, QStringLiteral("frmGestLivelli"), schermo);
    pilota->Dialoghi().Rispondi(1);
    Clicca(matrice, "ComAnnulla");
    ChiudiRighe();
}

TEST_P(CifreIntere, A1600x1000LeCelleDellaMatriceSiAllarganoPerLaQuantitaIntera) {
    MatriceAlloSchermo(QSize(1600, 1000));
}

TEST_P(CifreIntere, A1366x768LeCelleDellaMatriceSiAllarganoPerLaQuantitaIntera) {
    MatriceAlloSchermo(QSize(1366, 768));
}

TEST_P(CifreIntere, A1280x800LeCelleDellaMatriceSiAllarganoPerLaQuantitaIntera) {
    MatriceAlloSchermo(QSize(1280, 800));
}

// A blank box or cell of the matrix saved stores Null, never an empty text: the total discount emptied by the user
// after a save that stored it, and the state and flag of the level rows, which no one filled; an emptied quantity
// cell stores no row at all.
TEST_P(CifreIntere, UnaCasellaSvuotataNellaMatriceSiMemorizzaNull) {
    levels::frmGestLivelli* matrice = MatriceDellaPolo();
    ASSERT_NE(matrice, nullptr);
    const QString livelli = QStringLiteral(
        "SELECT Livello1, ScontoTot, StatoRiga, FlagStato FROM QuotixLivApp WHERE Anno = 2024 AND NumRif = 6 "
        "AND RigLiv = 2 ORDER BY Livello1");
    // "size: discount state flag", a Null written as "<null>"
    auto memorizzati = [this, &livelli] {
        QSqlQuery q(Db());
        EXPECT_TRUE(q.exec(livelli)) << q.lastError().text().toStdString();
        QStringList r;
        while (q.next()) {
            QStringList campi;
            for (int i = 1; i <= 3; ++i)
                campi << (q.isNull(i) ? QStringLiteral("<null>") : QLatin1Char('\'') + q.value(i).toString() + '\'');
            r << q.value(0).toString() + QStringLiteral(": ") + campi.join(QLatin1Char(' '));
        }
        return r;
    };
    Batti(matrice->txt(CampoLivelli::ScontoTot), QStringLiteral("10"));
    Clicca(matrice, "comSalva");
    ASSERT_TRUE(matrice->isVisible()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(memorizzati(), (QStringList{"L: '10' <null> <null>", "M: '10' <null> <null>", "S: '10' <null> <null>",
                                          "XL: '10' <null> <null>"}));

    Batti(matrice->txt(CampoLivelli::ScontoTot), QString());
    Batti(matrice->txtLiv(matrice->Matrice().NumColonne()), QString());
    Clicca(matrice, "comOk");
    EXPECT_EQ(memorizzati(),
              (QStringList{"L: <null> <null> <null>", "M: <null> <null> <null>", "S: <null> <null> <null>"}));
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CifreIntere);

} // namespace
