// Leaving a row field: the check of its value and what a change brings along (the article, prices, discounts,
// packs, decoded codes). An invalid value keeps its text, turns red and gets a hint in the panel "Messaggio";
// the focus is never held back.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "AiutiDecodifiche.h"
#include "Confronti.h"
#include "AperturaFinestre.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"
#include "ValidazioneRiga.h"
#include "frmPrvDett.h"

namespace quote_rows {

void frmPrvDett::txt_LostFocus(int Index) {
    if (m_mbInUscita || Index < 0)
        return;
    QWidget* box = CampoTxt(Index);
    if (!box)
        return;
    // what leaving a box the user did not change fills in by itself (a blank article's defaults) is no change
    // of a row the user has not touched
    std::optional<GestPaginaRighe::PassoSenzaModifiche> senzaModifiche;
    if (UtilGenerali::TestoControllo(box) == msValPrec.value(Index))
        senzaModifiche.emplace(m_ctrl.get());
    util::TogliEvidenzaCampo(box, false);
    Messaggio(QString());
    // a stored row's quantity may not fall to what was processed, whatever else changed
    if (Index == Campo::Quantita && !util::UgualeA(txt(Campo::TipoRiga)->text(), "C") &&
        !util::UgualeA(txt(Campo::TipoRiga)->text(), "D") &&
        QuantitaRifiutata(QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa")))
        return;
    const QString testo = UtilGenerali::TestoControllo(box);
    const QString prec = msValPrec.value(Index);
    if (testo == prec && !ArticoloInErrore() && Index != Campo::Articolo && Index != Campo::Colli) {
        RiformattaInvariato(Index);
        return;
    }
    const bool cambiato = !util::StessoNome(testo, prec);
    LasciaCampo(Index, testo, prec, cambiato);
}

void frmPrvDett::LasciaCampo(int Index, const QString& testo, const QString& prec, bool cambiato) {
    switch (Index) {
    case Campo::Articolo:
        LasciaArticolo(testo, prec, cambiato);
        return;
    case Campo::Livello1:
    case Campo::Livello2:
        LasciaLivello(Index, cambiato);
        return;
    case Campo::Descrizione:
        LasciaDescrizione();
        return;
    case Campo::Quantita:
    case Campo::PrezzoUnitario:
    case Campo::TotaleRiga:
        LasciaCifra(Index, testo, cambiato);
        return;
    case Campo::Colli:
        LasciaColli(prec);
        return;
    case Campo::ScontoTot:
        MostraScontoTot(true, true);
        return;
    case Campo::ScontoTab:
    case Campo::ScontoCli:
    case Campo::ScontoArt:
    case Campo::ScontoQuant:
        CalcScontoTot(true);
        return;
    case Campo::Iva:
        LasciaIva(cambiato);
        return;
    case Campo::Um:
        LasciaUnitaMisura(testo, prec);
        return;
    case Campo::ContoRicavo:
        LasciaContoRicavo(testo);
        return;
    case Campo::CentroDiCosto:
        MostraCentroDiCosto();
        MostraDecodifica(CampoRigaPreventivo::CentroDiCosto, lab(Dato::DescCentroDiCosto));
        return;
    case Campo::PercProvv1:
    case Campo::PercProvv2:
        LasciaProvvigione(Index, testo);
        return;
    case Campo::BeneUsato:
        MostraBeneUsato();
        return;
    case Campo::DataCons:
        LasciaDataConsegna();
        return;
    case Campo::NotaSopra:
    case Campo::NotaSotto:
        LasciaNota(Index);
        return;
    case Campo::DescrizioneRigaDes:
    case Campo::ParametroComando:
        UtilGenerali::ImpostaTestoControllo(CampoTxt(Campo::NotaSopra), testo);
        return;
    default:
        return;
    }
}

bool frmPrvDett::QuantitaRifiutata(const QString& messaggio) {
    const GestPaginaRighe* ctrl = m_ctrl.get();
    if (ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        return false;
    RigaPreventivo riga = RigaDaiCampi();
    if (!RifiutaQuantitaEvasa(riga, messaggio))
        return false;
    MostraValidita(riga.validita, CampoRigaPreventivo::Quantita);
    MostraMotivo(riga.validita, CampoRigaPreventivo::Quantita);
    return true;
}

bool frmPrvDett::RiformattaCampo(int indice) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    ValiditaRiga validita = ValiditaDaiCampi();
    GestPaginaRighe* ctrl = m_ctrl.get();
    if (!ctrl)
        return validita.InErrore(campo);
    const std::optional<bool> valido =
        ctrl->FormattaCampo(masNomeCampo(indice), ctrl->MascheraCampo(masNomeCampo(indice)));
    if (valido) {
        RegistraFormato(validita, campo, *valido);
        MostraValidita(validita, campo);
    }
    return validita.InErrore(campo);
}

void frmPrvDett::MostraMotivo(const ValiditaRiga& validita, CampoRigaPreventivo campo) {
    if (validita.InErrore(campo) && !validita.Motivo(campo).isEmpty())
        Messaggio(validita.Motivo(campo));
}

void frmPrvDett::MostraDecodifica(CampoRigaPreventivo campo, const QLabel* descrizione, const QString& motivo) {
    RigaPreventivo riga = RigaDaiCampi();
    ControllaCodice(riga, campo, descrizione ? descrizione->text() : QString(), motivo);
    MostraValidita(riga.validita, campo);
    MostraMotivo(riga.validita, campo);
}

QString frmPrvDett::MascheraQuantita() const {
    const GestPaginaRighe* ctrl = m_ctrl.get();
    return ctrl ? ctrl->MascheraCampo(masNomeCampo(Campo::Quantita)) : QString();
}

void frmPrvDett::RiformattaInvariato(int Index) {
    if (Index == Campo::Quantita || Index == Campo::PrezzoUnitario || Index == Campo::TotaleRiga ||
        Index == Campo::PercProvv1 || Index == Campo::PercProvv2)
        RiformattaCampo(Index);
    else if (Index == Campo::ContoRicavo)
        txt(Campo::ContoRicavo)->setText(ggUtil().FormattaValore(txt(Campo::ContoRicavo), QStringLiteral("Conto")));
}

void frmPrvDett::LasciaArticolo(const QString& testo, const QString& prec, bool cambiato) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const GestPaginaRighe* ctrl = m_ctrl.get();
    const bool inserisce = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    if (cambiato || ArticoloInErrore() || m_miArtMostrato != 1 ||
        (testo.trimmed().isEmpty() && !txt(Campo::Descrizione)->isEnabled() && isEnabled()))
        MostraArticolo(true, miHelpArtAttivo != 0, cambiato);
    else
        DisabSeLivelli(true, true);
    // leaving a new code for its description goes on past it
    QWidget* attivo = QApplication::focusWidget();
    if (attivo && attivo == txt(Campo::Descrizione) && !u.EVuoto(txt(Campo::Articolo)) &&
        !util::StessoNome(txt(Campo::Articolo)->text(), prec))
        shell::SetFocusSicuro(m_picLivelli->isVisible() ? txt(Campo::Livello1) : txt(Campo::Quantita));
    if (ArticoloInErrore() && Messaggio().left(8).compare(QLatin1String("Articolo"), Qt::CaseInsensitive) != 0)
        Messaggio(QStringLiteral("Codice Articolo non valido"));
    // a barcode read into a new row with its price found saves the row once; an article without a price
    // shows 0 there, and its row waits for the price to be typed
    if (inserisce && g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva && !m_mbSalvaCodBar && !ArticoloInErrore() &&
        !u.EVuoto(txt(Campo::PrezzoUnitario), 7) && u.ValoreDouble(txt(Campo::PrezzoUnitario)) != 0) {
        m_mbSalvaCodBar = true;
        ButtonComando(QStringLiteral("Salva"));
    }
}

void frmPrvDett::LasciaLivello(int Index, bool cambiato) {
    if (cambiato) {
        MostraDispGiac();
        CercaListino();
        ElaboraSconti(true, true, true, false);
        LivQtaDef();
        CalcPrezzo(1);
    }
    int aperta = 0;
    util::DecodCodiceForm(QStringLiteral("Livello"), txt(Index), lab(Index),
                          QVariantList{txt(Campo::Articolo)->text(), Index == Campo::Livello1 ? 1 : 2}, 0, 0, QString(),
                          nullptr, QString(), QString(), 0, QVariant(), -1, -1, QString(), aperta, 0, nullptr, 0);
    // only the second level's code says why it is refused
    MostraDecodifica(ValiditaRigaSuiCampi::CampoDelBox(Index), lab(Index),
                     Index == Campo::Livello2 ? QStringLiteral("Codice Livello non valido") : QString());
}

void frmPrvDett::LasciaDescrizione() {
    const UtilGenerali& u = ggUtil();
    if (!u.EVuoto(txt(Campo::Articolo)))
        AbilDescArt(false);
    label1(Etichetta::DescrizioneModificata)->hide();
    if (ArtDescrToApp()) {
        txt(Campo::DescrizioneModificata)->setText(txt(Campo::Descrizione)->text());
        if (!u.EVuoto(txt(Campo::Articolo)))
            label1(Etichetta::DescrizioneModificata)->show();
    } else {
        txt(Campo::DescrizioneModificata)->clear();
    }
}

void frmPrvDett::LasciaCifra(int Index, const QString& testo, bool cambiato) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(Index);
    // a text that is no number works nothing out: it is only flagged
    if (ValiditaRiga validita = ValiditaDaiCampi(); !ControllaNumero(validita, campo, testo)) {
        MostraValidita(validita, campo);
        MostraMotivo(validita, campo);
        return;
    }
    if (cambiato) {
        if (Index == Campo::Quantita)
            QuantitaCambiata();
        else
            CalcPrezzo(Index == Campo::PrezzoUnitario ? 1 : 2);
    }
    if (ValiditaDaiCampi().InErrore(campo))
        return;
    if (RiformattaCampo(Index))
        Messaggio(MessaggioCampoNumerico());
}

void frmPrvDett::QuantitaCambiata() {
    const UtilGenerali& u = ggUtil();
    const double qta = u.ValoreDouble(txt(Campo::Quantita));
    // the quantity bracket's discount of an open row of an article not in promotion
    if (u.EVuoto(txt(Campo::StatoRiga)) && !u.EVuoto(txt(Campo::Articolo)) &&
        !util::UgualeA(txt(Campo::Promozione)->text(), "S")) {
        double ridProvvQta = m_memoriaSconti.ridProvvQta;
        util::MessaggiServizio messaggi;
        const bool trovato = documents::CercaScontoQta(
            txt(Campo::Articolo)->text(), QVariant(txt(Campo::Quantita)->text()), m_c.osMoneta,
            m_memoriaSconti.prezzoQta, m_memoriaSconti.modoQta, m_memoriaSconti.scontoQta,
            txt(Campo::ScontoQuant)->text(), m_c.osIntTipo, m_c.osIntest, m_c.osCategoria, m_ricordato.gruppo,
            m_ricordato.sottoGruppo, m_c.osTabSconti, ridProvvQta, messaggi);
        util::MostraMessaggi(messaggi);
        if (trovato) {
            m_memoriaSconti.ridProvvQta = ridProvvQta;
            ElaboraSconti(true, false, false, false);
        }
    }
    // a quantity of nothing ("0", "-0") leaves no amount to a row priced by the unit
    if (qta != 0) {
        CalcPrezzo(0);
    } else if (u.ValoreDouble(txt(Campo::PrezzoUnitario)) != 0) {
        const GestPaginaRighe* ctrl = m_ctrl.get();
        const QString maschera = ctrl ? ctrl->MascheraCampo(masNomeCampo(Campo::TotaleRiga)) : QString();
        txt(Campo::Quantita)->setText(u.FormattaValore(QVariant(0), MascheraQuantita()));
        txt(Campo::TotaleRiga)->setText(u.FormattaValore(QVariant(0), maschera));
        CalcPrezzo(1);
    }
    // packs from the quantity; no pieces per pack, no packs
    const double pezzi = lab(Dato::PezziConf) ? u.ValoreDouble(lab(Dato::PezziConf)) : 0;
    if (u.EVuoto(txt(Campo::Colli)) && pezzi > 0) {
        const GestPaginaRighe* ctrl = m_ctrl.get();
        const double colli = u.Arrotonda(qta / pezzi, QStringLiteral("S"), 1);
        txt(Campo::Colli)
            ->setText(
                u.FormattaValore(QVariant(colli), ctrl ? ctrl->MascheraCampo(masNomeCampo(Campo::Colli)) : QString()));
    }
    QuantitaRifiutata(QStringLiteral("Quantità in preventivo inferiore o uguale a quella evasa"));
}

void frmPrvDett::LasciaColli(const QString& prec) {
    const UtilGenerali& u = ggUtil();
    if (RiformattaCampo(Campo::Colli)) {
        Messaggio(MessaggioCampoNumerico());
        return;
    }
    // the quantity follows the packs while it is still what the packs gave, or nothing
    const double pezzi = lab(Dato::PezziConf) ? u.ValoreDouble(lab(Dato::PezziConf)) : 0;
    const double qtaDaColli = u.ValoreDouble(
        QVariant(u.FormattaValore(QVariant(u.ValoreDouble(QVariant(prec)) * pezzi), MascheraQuantita())));
    const double qta = u.ValoreDouble(txt(Campo::Quantita));
    if (pezzi > 0 && (qta == qtaDaColli || qta == 0)) {
        msValPrec[Campo::Quantita] = txt(Campo::Quantita)->text();
        RegistraValidita(CampoRigaPreventivo::Quantita, true);
        txt(Campo::Quantita)
            ->setText(u.FormattaValore(QVariant(u.ValoreDouble(txt(Campo::Colli)) * pezzi), MascheraQuantita()));
        txt_LostFocus(Campo::Quantita);
    }
}

void frmPrvDett::LasciaIva(bool cambiato) {
    if (!cambiato && !ValiditaDaiCampi().InErrore(CampoRigaPreventivo::CodiceIva))
        return;
    RegistraValidita(CampoRigaPreventivo::CodiceIva, true);
    MostraIva();
    // the decoding may have flagged the code itself (a margin rule): a code that exists leaves that as it is
    if (CodiceInesistente(RigaDaiCampi(), CampoRigaPreventivo::CodiceIva, lab(Dato::DescIva)->text()))
        RegistraValidita(CampoRigaPreventivo::CodiceIva, false);
}

void frmPrvDett::LasciaUnitaMisura(const QString& testo, const QString& prec) {
    MostraUM();
    MostraDecodifica(CampoRigaPreventivo::UnitaMisura, lab(Dato::DescUm),
                     QStringLiteral("Codice Unità di Misura non valido"));
    if (ValiditaDaiCampi().InErrore(CampoRigaPreventivo::UnitaMisura))
        return;
    if (testo.toUpper() == prec.toUpper())
        return;
    msValPrec[Campo::FatCon] = txt(Campo::FatCon)->text();
    txt(Campo::FatCon)
        ->setText(FattorePerUnita(testo, {m_ricordato.um, m_ricordato.umAcquisti, m_ricordato.fattoreAcquisti,
                                          m_ricordato.umVendite, m_ricordato.fattoreVendite}));
}

void frmPrvDett::LasciaContoRicavo(const QString& testo) {
    txt(Campo::ContoRicavo)->setText(ggUtil().FormattaValore(txt(Campo::ContoRicavo), QStringLiteral("Conto")));
    MostraCRicavi(true);
    RigaPreventivo riga = RigaDaiCampi();
    ControllaCodice(riga, CampoRigaPreventivo::ContoRicavi, lab(Dato::DescContoRicavo)->text());
    // the dash typed stays flagged, whatever the decoding found
    const bool trattino = ControllaTrattinoConto(riga.validita, testo);
    MostraValidita(riga.validita, CampoRigaPreventivo::ContoRicavi);
    if (trattino)
        MostraMotivo(riga.validita, CampoRigaPreventivo::ContoRicavi);
}

void frmPrvDett::LasciaProvvigione(int Index, const QString& testo) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(Index);
    if (ValiditaRiga validita = ValiditaDaiCampi(); !ControllaNumero(validita, campo, testo)) {
        MostraValidita(validita, campo);
        MostraMotivo(validita, campo);
        return;
    }
    if (RiformattaCampo(Index))
        Messaggio(MessaggioCampoNumerico());
}

void frmPrvDett::LasciaDataConsegna() {
    QString messaggio;
    // the date's check only judges here (mode 0 paints no error): its verdict is recorded in the row
    const long esito = shell::ControllaCampo(*txt(Campo::DataCons), -2, 0, std::nullopt, &messaggio, false);
    RegistraValidita(CampoRigaPreventivo::DataConsegna,
                     esito != shell::CampoNonValido && esito != shell::CampoNonValidoBreve, messaggio);
    if (!messaggio.isEmpty())
        Messaggio(messaggio);
}

void frmPrvDett::LasciaNota(int Index) {
    // a note written where none printed prints where the company's default says
    const int stampa = Index == Campo::NotaSopra ? Campo::NotaSopraStamp : Campo::NotaSottoStamp;
    const QString predefinita = Index == Campo::NotaSopra ? m_msDoveStampoSopra : m_msDoveStampoSotto;
    const UtilGenerali& u = ggUtil();
    if (util::UgualeA(txt(stampa)->text(), "N") && !u.EVuoto(CampoTxt(Index)) && !u.EVuoto(QVariant(predefinita))) {
        txt(stampa)->setText(predefinita);
        QVariantList codici;
        for (const QString& codice : m_masCodStampa)
            codici << codice;
        shell::PosizionaCombo(*cob(stampa), predefinita, codici, true, true);
    }
}

void frmPrvDett::MostraBeneUsato() {
    util::DecodCodiceRecord(QStringLiteral("BeniUsati"), QStringLiteral("BeneUsato"), txt(Campo::BeneUsato),
                            lab(Dato::DescBeneUsato), 0, 0, 8, QStringLiteral("Descrizione"), nullptr, QVariant(),
                            QString());
    MostraDecodifica(CampoRigaPreventivo::BeneUsato, lab(Dato::DescBeneUsato));
}

bool frmPrvDett::ArtDescrToApp() const {
    return ggUtil().EVuoto(txt(Campo::Articolo)) ||
           !util::StessoNome(txt(Campo::Descrizione)->text(), m_ricordato.descrizione);
}

} // namespace quote_rows
