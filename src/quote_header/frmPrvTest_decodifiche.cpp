// The decoders of one header code at a time: description and dependent boxes of each code.
#include <QLabel>
#include <QLineEdit>

#include "Decodifica.h"
#include "DecodificheTestata.h"
#include "Globali.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::costruisciEtichetteProvv() {
    // the agent's own commission stands at the end of the agent's name
    for (int agente : {CampoTestata::Agente1, CampoTestata::Agente2}) {
        QLabel* nome = lab(agente);
        if (!nome)
            continue;
        const QRect r = nome->geometry();
        const int larghezza = Twips::InPixel(700);
        nome->setGeometry(r.x(), r.y(), r.width() - larghezza, r.height());
        auto* provv = new QLabel(nome->parentWidget());
        provv->setObjectName(QStringLiteral("lab_%1").arg(agente + 1));
        provv->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        provv->setToolTip(QStringLiteral("Provvigione dell'agente"));
        provv->setGeometry(r.right() + 1 - larghezza, r.y(), larghezza, r.height());
    }
}

void frmPrvTest::impostaTesto(int indice, const QString& testo) {
    if (QLineEdit* box = txt(indice))
        box->setText(testo);
}

bool frmPrvTest::decodifica(int indice, const QString& campo, QWidget* descrizione, const QVariant& contesto,
                            QVariant* colonne, const QString& filtro) {
    QLineEdit* box = txt(indice);
    const auto& g = shell::globali();
    const QVariant esito = util::DecodCodice(campo, box, descrizione, contesto, 0, 0, QString(), colonne, filtro, 0, 0);
    if (ggUtil().EVuoto(box) || esito.toInt() == -1) {
        m_codiciInesistenti.Dimentica(indice);
        if (ValiditaCampi::InErrore(box))
            ValiditaCampi::TogliErrore(box, g.glColoreSfondo);
        return true;
    }
    m_codiciInesistenti.Ricorda(indice, box->text());
    ValiditaCampi::SegnaErrore(box);
    return false;
}

void frmPrvTest::MostraPagamento(bool pbModif) {
    QVariant colonne = QStringLiteral("Sconto");
    decodifica(CampoTestata::Pagamento, QStringLiteral("Pagamento"), lab(EtichettaTestata::DescPagamento), QVariant(),
               &colonne);
    if (pbModif)
        impostaTesto(CampoTestata::ScontoPag, TestoColonnaTestata(colonne));
}

void frmPrvTest::MostraBanca(bool pbModif) {
    (void)pbModif;
    decodifica(CampoTestata::Banca, QStringLiteral("Banca"), lab(EtichettaTestata::DescBanca));
}

void frmPrvTest::MostraIva(bool pbModif) {
    (void)pbModif;
    decodifica(CampoTestata::Iva, QStringLiteral("Iva"), lab(EtichettaTestata::DescIva));
}

void frmPrvTest::MostraLingua(bool pbModif) {
    (void)pbModif;
    decodifica(CampoTestata::Lingua, QStringLiteral("Lingua"), lab(EtichettaTestata::DescLingua));
}

void frmPrvTest::MostraMagazzino(int piIndex, bool pbModif) {
    (void)pbModif;
    decodifica(piIndex, QStringLiteral("Magazzino"), lab(piIndex));
}

void frmPrvTest::MostraContratto(bool pbModif) {
    QVariant colonne = QStringList{QStringLiteral("CIG"), QStringLiteral("CUP")};
    decodifica(CampoTestata::Contratto, QStringLiteral("Contratti"), lab(EtichettaTestata::DescContratto), QVariant(),
               &colonne);
    if (!pbModif)
        return;
    const QVariantList valori = colonne.toList();
    // a blank value leaves the box as it was
    for (int i = 0; i < 2; ++i) {
        const QString valore = TestoColonnaTestata(valori.value(i));
        if (!valore.trimmed().isEmpty())
            impostaTesto(i == 0 ? CampoTestata::CIG : CampoTestata::CUP, valore);
    }
}

void frmPrvTest::MostraAgente(int piIndex, int piProvv, int piTxtProvv, bool pbModif) {
    const bool primo = piTxtProvv == CampoTestata::PercProvv1;
    const QString tipo = txt(primo ? CampoTestata::TipoProvv : CampoTestata::TipoProvv2)->text();
    const QString provvCliente = primo ? msProvv1Cli : msProvv2Cli;
    QVariant colonne = QStringLiteral("Provv");
    decodifica(piIndex, QStringLiteral("Agente"), lab(piIndex), QVariant(), &colonne);
    QLabel* provv = lab(piProvv);
    if (provv)
        provv->setText(TestoColonnaTestata(colonne));
    if (pbModif)
        impostaTesto(piTxtProvv,
                     ProvvigioneAgente(tipo, txt(piIndex)->text(), provvCliente, provv ? provv->text() : QString()));
}

void frmPrvTest::testoLibero(int indiceCodice, const QString& campo, const QVariant& contesto,
                             const QStringList& colonne, const QList<int>& visibili, const QList<int>& memorizzati,
                             bool pbModif, bool pbFocus, void (frmPrvTest::*abilita)(bool)) {
    QLineEdit* codice = txt(indiceCodice);
    if (ggUtil().EVuoto(codice)) {
        m_codiciInesistenti.Dimentica(indiceCodice);
        ValiditaCampi::TogliErrore(codice, shell::globali().glColoreSfondo);
        (this->*abilita)(true);
        if (pbModif) {
            for (int i = 0; i < visibili.size(); ++i)
                impostaTesto(visibili[i], txt(memorizzati[i])->text());
            if (pbFocus)
                ggUtil().MettiFuoco(txt(visibili.first()));
        }
        return;
    }
    QVariant valori = colonne.isEmpty() ? QVariant() : QVariant(colonne);
    decodifica(indiceCodice, campo, txt(visibili.first()), contesto, colonne.isEmpty() ? nullptr : &valori);
    if (!colonne.isEmpty()) {
        // the columns fill the last visible boxes: the first one may hold the description
        const QVariantList letti = valori.toList();
        const int primo = static_cast<int>(visibili.size() - colonne.size());
        for (int i = 0; i < colonne.size(); ++i)
            impostaTesto(visibili[primo + i], TestoColonnaTestata(letti.value(i)));
    }
    // A coded address keeps no free text; only a code the user changed clears it, so a quote that is merely shown
    // stays unchanged.
    if (pbModif)
        for (int i : memorizzati)
            impostaTesto(i, QString());
    (this->*abilita)(false);
}

void frmPrvTest::MostraDestinazione(bool pbModif, bool pbFocus) {
    // the addresses of the quote's customer
    const QVariant contesto =
        ggUtil().EVuoto(txt(CampoTestata::Tipo))
            ? QVariant(txt(CampoTestata::Intestatario)->text())
            : QVariant(QVariantList{txt(CampoTestata::Tipo)->text(), txt(CampoTestata::Intestatario)->text()});
    testoLibero(CampoTestata::IndSped, QStringLiteral("IndSped"), contesto,
                {QStringLiteral("Ragsoc"), QStringLiteral("RagSoc2"), QStringLiteral("Indirizzo"),
                 QStringLiteral("CAP"), QStringLiteral("Localita"), QStringLiteral("Pr"), QStringLiteral("Stato")},
                {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::IndirizzoSpedVista,
                 CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
                 CampoTestata::StatoSpedVista},
                {CampoTestata::RagSocSped, CampoTestata::RagSoc2Sped, CampoTestata::IndirizzoSped,
                 CampoTestata::CAPSped, CampoTestata::LocalitaSped, CampoTestata::PrSped, CampoTestata::StatoSped},
                pbModif, pbFocus, &frmPrvTest::AbilDestin);
}

void frmPrvTest::MostraVettore(bool pbModif, bool pbFocus) {
    // the carrier's name is its description; its address comes in the columns
    testoLibero(CampoTestata::Vettore, QStringLiteral("Vettore"), QVariant(),
                {QStringLiteral("Indirizzo"), QStringLiteral("CAP"), QStringLiteral("Localita"), QStringLiteral("Pr")},
                {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
                 CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista},
                {CampoTestata::RagSocVett, CampoTestata::IndirizzoVett, CampoTestata::CAPVett,
                 CampoTestata::LocalitaVett, CampoTestata::PrVett},
                pbModif, pbFocus, &frmPrvTest::AbilVettore);
}

void frmPrvTest::MostraTrasporto(bool pbModif, bool pbFocus) {
    testoLibero(CampoTestata::Trasporto, QStringLiteral("Trasporto"), QVariant(), {},
                {CampoTestata::DescTrasportoVista}, {CampoTestata::DescTrasporto}, pbModif, pbFocus,
                &frmPrvTest::AbilTrasporto);
}

void frmPrvTest::MostraResa(bool pbModif, bool pbFocus) {
    testoLibero(CampoTestata::Resa, QStringLiteral("Resa"), QVariant(), {}, {CampoTestata::DescResaVista},
                {CampoTestata::DescResa}, pbModif, pbFocus, &frmPrvTest::AbilResi);
}

// Used goods have no header code of their own.
void frmPrvTest::MostraBeneUsato(bool pbModif) {
    (void)pbModif;
}

} // namespace quote_header
