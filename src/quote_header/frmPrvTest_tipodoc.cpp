// The quote's document type: the stock causal and how it prices, the holder's account kind, the warehouse, the
// fixed notes, the price list and payment rules and the flags handed to the rows window.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "Confronti.h"
#include "ParametriMenu.h"
#include "Decodifica.h"
#include "Globali.h"
#include "MenuClient.h"
#include "ParametriDitta.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

enum Colonna {
    MagCausale,
    AFornitore,
    Listino,
    MagProposto,
    NumNota1,
    NumNota2,
    NumNota3,
    TabSconti,
    DoveStampoDesLung,
    GgScadCli,
    PrezzoDDT,
    Segno,
    RegimeMargine,
    Pagamento
};

// Only quote types that are not internal.
const QString kFiltroTipo = QStringLiteral(" Interno = 'N' and Tipo = 'P'");

} // namespace

void frmPrvTest::MostraFattDoc(bool pbModif) {
    const QString tipoPrima = txt(CampoTestata::Tipo)->text();
    QVariant colonne =
        QStringList{QStringLiteral("MagCausale"),    QStringLiteral("AFornitore"), QStringLiteral("Listino"),
                    QStringLiteral("MagProposto"),   QStringLiteral("NumNota1"),   QStringLiteral("NumNota2"),
                    QStringLiteral("NumNota3"),      QStringLiteral("TabSconti"),  QStringLiteral("DoveStampoDesLung"),
                    QStringLiteral("GgScadCli"),     QStringLiteral("PrezzoDDT"),  QStringLiteral("Segno"),
                    QStringLiteral("RegimeMargine"), QStringLiteral("Pagamento")};
    QVariant nessuna;
    const bool trovato = decodifica(CampoTestata::FattDocumento, QStringLiteral("FattDocumento"),
                                    lab(EtichettaTestata::DescFattDocumento), nessuna, &colonne, kFiltroTipo);
    if (!trovato || ggUtil().EVuoto(txt(CampoTestata::FattDocumento)))
        return;
    if (Scheda()->StatoPagina() == StatoScheda::Ricerca || !pbModif)
        return;
    const QVariantList v = colonne.toList();
    auto c = [&v](Colonna n) { return v.value(n).toString().trimmed(); };

    msMagCausale = c(MagCausale);
    msPrezzoDDT = c(PrezzoDDT);
    impostaTesto(CampoTestata::PrezzoOrd, c(PrezzoDDT));
    msTabSconti = c(TabSconti);
    mlGgScadCli = static_cast<long>(ggUtil().ValoreDouble(v.value(GgScadCli), true));
    msSegno = c(Segno);
    QVariant quale;
    util::DecodCodiceValore(QStringLiteral("MagCausale"), msMagCausale, quale, QVariant(), 0, 8,
                            QStringLiteral("QualeImporto"));
    msQualeImporto = quale.toString().trimmed().isEmpty() ? QStringLiteral("L") : quale.toString().trimmed();
    msPagamentoDoc = c(Pagamento);

    const bool scontoSuRighe =
        shell::ScontoPagInRighe(txt(CampoTestata::FattDocumento)->text(), QStringLiteral("Preventivi"));
    if (che(CasellaTestata::ScoPagSuDett))
        che(CasellaTestata::ScoPagSuDett)->setCheckState(scontoSuRighe ? Qt::Checked : Qt::Unchecked);
    impostaTesto(CampoTestata::ScoPagSuDett, scontoSuRighe ? QStringLiteral("S") : QStringLiteral("N"));

    impostaTesto(CampoTestata::Tipo, c(AFornitore));
    if (!ClienteVuoto()) {
        if (!util::StessoCodice(txt(CampoTestata::Tipo)->text(), tipoPrima)) {
            // another kind of holder: its code is decoded again, now or when it is next left
            if (inErrore(CampoTestata::Intestatario))
                MostraCliente(true, false);
            else {
                ValiditaCampi::SegnaErrore(txt(CampoTestata::Intestatario));
                m_codiciInesistenti.Ricorda(CampoTestata::Intestatario,
                                            txt(CampoTestata::Intestatario)->text()); // not to be saved undecoded
            }
        } else {
            QualePagam();
        }
    }
    msListinoDoc = c(Listino);
    const QString listino = QualeListino();
    if (!util::StessoCodice(txt(CampoTestata::Listino)->text(), listino)) {
        impostaTesto(CampoTestata::Listino, listino);
        MostraListino(true);
    }
    AbilListino(pbModif, ggUtil().EVuoto(txt(CampoTestata::Stato)));
    impostaTesto(CampoTestata::MagazzProv, c(MagProposto).isEmpty()
                                               ? shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.MagPrincipale"))
                                               : c(MagProposto));
    MostraMagazzino(CampoTestata::MagazzProv, true);
    impostaTesto(CampoTestata::NumNota1, c(NumNota1));
    impostaTesto(CampoTestata::NumNota2, c(NumNota2));
    impostaTesto(CampoTestata::NumNota3, c(NumNota3));
    msDoveStampoDesLung = c(DoveStampoDesLung);
    msRegimeMargine = c(RegimeMargine);
    ImpTilToopIntest();
    AggNonText();
    MostraScad(true);
}

void frmPrvTest::ImpTilToopIntest() {
    const QString tipo = txt(CampoTestata::Tipo)->text().trimmed();
    QString chi = QStringLiteral("Destinatario");
    if (tipo == QLatin1String("3"))
        chi = QStringLiteral("Cliente");
    else if (tipo == QLatin1String("2"))
        chi = QStringLiteral("Fornitore");
    txt(CampoTestata::Intestatario)->setToolTip(QStringLiteral("Inserire il ") + chi);
}

} // namespace quote_header
