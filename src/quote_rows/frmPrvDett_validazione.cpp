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
#include "ValiditaCampi.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

bool InErrore(const QWidget* box) {
    return ValiditaCampi::InErrore(box);
}

void Colora(QWidget* box, bool errore) {
    if (errore)
        ValiditaCampi::SegnaErrore(box);
    else
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
}

// A decoded code: red when it is not blank and its label says it does not exist.
void ColoraDecodifica(QWidget* box, const QLabel* descrizione) {
    Colora(box, !ggUtil().EVuoto(box) && descrizione && descrizione->text() == TestoInesistente());
}

const QString kCampoNumerico = QStringLiteral("Campo numerico: valore non valido");

} // namespace

// The quantity is checked against what was evaded only when something was: a row with nothing evaded may hold
// any quantity, 0 included.
static bool SottoEvasa(const QLineEdit* quantita, const QLabel* evasa) {
    const UtilGenerali& u = ggUtil();
    const double qtaEvasa = u.ValoreDouble(evasa);
    return qtaEvasa > 0 && u.ValoreDouble(quantita) <= qtaEvasa;
}

void frmPrvDett::txt_LostFocus(int Index) {
    // 1. - 4.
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
    const UtilGenerali& u = ggUtil();
    const auto& g = shell::globali();
    util::TogliEvidenzaCampo(box, false);
    Messaggio(QString());
    GestPaginaRighe* ctrl = m_ctrl.get();
    const bool inserisce = ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
    const QString nome = masNomeCampo(Index);
    const auto riformatta = [&](int indice) {
        if (ctrl)
            ctrl->CampoPersoFuoco(masNomeCampo(indice), ctrl->MascheraCampo(masNomeCampo(indice)));
    };
    const auto mascheraQta = [&] { return ctrl ? ctrl->MascheraCampo(masNomeCampo(30)) : QString(); };
    // 5.
    if (Index == Campo::Quantita && !util::UgualeA(txt(Campo::TipoRiga)->text(), "C") &&
        !util::UgualeA(txt(Campo::TipoRiga)->text(), "D") && !inserisce &&
        SottoEvasa(txt(Campo::Quantita), lab(Dato::QtaEvasa))) {
        Colora(txt(Campo::Quantita), true);
        Messaggio(QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa"));
        return;
    }
    // 6.
    const QString testo = UtilGenerali::TestoControllo(box);
    const QString prec = msValPrec.value(Index);
    if (testo == prec && !InErrore(txt(Campo::Articolo)) && Index != Campo::Articolo && Index != Campo::Colli) {
        if (Index == Campo::Quantita || Index == Campo::PrezzoUnitario || Index == Campo::TotaleRiga ||
            Index == Campo::PercProvv1 || Index == Campo::PercProvv2)
            riformatta(Index);
        else if (Index == Campo::ContoRicavo)
            txt(Campo::ContoRicavo)->setText(u.FormattaValore(txt(Campo::ContoRicavo), QStringLiteral("Conto")));
        return;
    }
    const bool cambiato = !util::StessoNome(testo, prec);

    switch (Index) {
    case Campo::Articolo: {
        if (cambiato || InErrore(txt(Campo::Articolo)) || m_miArtMostrato != 1 ||
            (testo.trimmed().isEmpty() && !txt(Campo::Descrizione)->isEnabled() && isEnabled()))
            MostraArticolo(true, miHelpArtAttivo != 0, cambiato);
        else
            DisabSeLivelli(true, true);
        // leaving a new code for its description goes on past it
        QWidget* attivo = QApplication::focusWidget();
        if (attivo && attivo == txt(Campo::Descrizione) && !u.EVuoto(txt(Campo::Articolo)) &&
            !util::StessoNome(txt(Campo::Articolo)->text(), prec))
            shell::SetFocusSicuro(m_picLivelli->isVisible() ? txt(Campo::Livello1) : txt(Campo::Quantita));
        if (InErrore(txt(Campo::Articolo)) &&
            Messaggio().left(8).compare(QLatin1String("Articolo"), Qt::CaseInsensitive) != 0)
            Messaggio(QStringLiteral("Codice Articolo non valido"));
        // a barcode read into a new row with its price found saves the row once; an article without a price
        // shows 0 there, and its row waits for the price to be typed
        if (inserisce && g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva && !m_mbSalvaCodBar &&
            !InErrore(txt(Campo::Articolo)) && !u.EVuoto(txt(Campo::PrezzoUnitario), 7) &&
            u.ValoreDouble(txt(Campo::PrezzoUnitario)) != 0) {
            m_mbSalvaCodBar = true;
            ButtonComando(QStringLiteral("Salva"));
        }
        return;
    }
    case Campo::Livello1:
    case Campo::Livello2: {
        if (cambiato) {
            MostraDispGiac();
            CercaListino();
            ElaboraSconti(true, true, true, false);
            LivQtaDef();
            CalcPrezzo(1);
        }
        int aperta = 0;
        util::DecodCodiceForm(QStringLiteral("Livello"), txt(Index), lab(Index),
                              QVariantList{txt(Campo::Articolo)->text(), Index == Campo::Livello1 ? 1 : 2}, 0, 0,
                              QString(), nullptr, QString(), QString(), 0, QVariant(), -1, -1, QString(), aperta, 0,
                              nullptr, 0);
        ColoraDecodifica(txt(Index), lab(Index));
        if (Index == Campo::Livello2 && InErrore(txt(Campo::Livello2)))
            Messaggio(QStringLiteral("Codice Livello non valido"));
        return;
    }
    case Campo::Descrizione:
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
        return;
    case Campo::Quantita:
    case Campo::PrezzoUnitario:
    case Campo::TotaleRiga:
        // a text that is no number works nothing out: it is only flagged
        if (!testo.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(testo)) {
            Colora(box, true);
            Messaggio(kCampoNumerico);
            return;
        }
        if (cambiato) {
            if (Index == Campo::Quantita) {
                const double qta = u.ValoreDouble(txt(Campo::Quantita));
                // a.
                if (u.EVuoto(txt(Campo::StatoRiga)) && !u.EVuoto(txt(Campo::Articolo)) &&
                    !util::UgualeA(txt(Campo::Promozione)->text(), "S")) {
                    double ridProvvQta = m_mdPercRidProvvQta;
                    util::MessaggiServizio messaggi;
                    const bool trovato = documents::CercaScontoQta(
                        txt(Campo::Articolo)->text(), QVariant(txt(Campo::Quantita)->text()), m_c.osMoneta,
                        odQtaPrezzo, osModScontoQta, osScontoQta, txt(Campo::ScontoQuant)->text(), m_c.osIntTipo,
                        m_c.osIntest, m_c.osCategoria, osArtGruppo, osArtSottoGru, m_c.osTabSconti, ridProvvQta,
                        messaggi);
                    util::MostraMessaggi(messaggi);
                    if (trovato) {
                        m_mdPercRidProvvQta = ridProvvQta;
                        ElaboraSconti(true, false, false, false);
                    }
                }
                // b. a quantity of nothing ("0", "-0") leaves no amount to a row priced by the unit
                if (qta != 0) {
                    CalcPrezzo(0);
                } else if (u.ValoreDouble(txt(Campo::PrezzoUnitario)) != 0) {
                    const QString maschera = ctrl ? ctrl->MascheraCampo(masNomeCampo(70)) : QString();
                    txt(Campo::Quantita)->setText(u.FormattaValore(QVariant(0), mascheraQta()));
                    txt(Campo::TotaleRiga)->setText(u.FormattaValore(QVariant(0), maschera));
                    CalcPrezzo(1);
                }
                // c. packs from the quantity; no pieces per pack, no packs
                const double pezzi = lab(Dato::PezziConf) ? u.ValoreDouble(lab(Dato::PezziConf)) : 0;
                if (u.EVuoto(txt(Campo::Colli)) && pezzi > 0) {
                    const double colli = u.Arrotonda(qta / pezzi, QStringLiteral("S"), 1);
                    txt(Campo::Colli)
                        ->setText(u.FormattaValore(QVariant(colli),
                                                   ctrl ? ctrl->MascheraCampo(masNomeCampo(40)) : QString()));
                }
                // d.
                if (!inserisce && SottoEvasa(txt(Campo::Quantita), lab(Dato::QtaEvasa))) {
                    Colora(txt(Campo::Quantita), true);
                    Messaggio(QStringLiteral("Quantità in preventivo inferiore o uguale a quella evasa"));
                }
            } else {
                CalcPrezzo(Index == Campo::PrezzoUnitario ? 1 : 2);
            }
        }
        if (InErrore(box))
            return;
        riformatta(Index);
        if (InErrore(box))
            Messaggio(kCampoNumerico);
        return;
    case Campo::Colli: {
        riformatta(40);
        if (InErrore(txt(Campo::Colli))) {
            Messaggio(kCampoNumerico);
            return;
        }
        const double pezzi = lab(Dato::PezziConf) ? u.ValoreDouble(lab(Dato::PezziConf)) : 0;
        const double qtaDaColli =
            u.ValoreDouble(QVariant(u.FormattaValore(QVariant(u.ValoreDouble(QVariant(prec)) * pezzi), mascheraQta())));
        const double qta = u.ValoreDouble(txt(Campo::Quantita));
        if (pezzi > 0 && (qta == qtaDaColli || qta == 0)) {
            msValPrec[30] = txt(Campo::Quantita)->text();
            Colora(txt(Campo::Quantita), false);
            txt(Campo::Quantita)
                ->setText(u.FormattaValore(QVariant(u.ValoreDouble(txt(Campo::Colli)) * pezzi), mascheraQta()));
            txt_LostFocus(30);
        }
        return;
    }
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
        if (cambiato || InErrore(txt(Campo::Iva))) {
            Colora(txt(Campo::Iva), false);
            MostraIva();
            if (lab(Dato::DescIva)->text() == TestoInesistente() && !u.EVuoto(txt(Campo::Iva)))
                Colora(txt(Campo::Iva), true);
        }
        return;
    case Campo::Um: {
        MostraUM();
        ColoraDecodifica(txt(Campo::Um), lab(Dato::DescUm));
        if (InErrore(txt(Campo::Um))) {
            Messaggio(QStringLiteral("Codice Unità di Misura non valido"));
            return;
        }
        if (testo.toUpper() == prec.toUpper())
            return;
        msValPrec[150] = txt(Campo::FatCon)->text();
        const QString unita = testo.toUpper();
        QString fattore;
        if (unita == msArtUMVen.toUpper())
            fattore = msFatConVen;
        else if (unita == msArtUMAcq.toUpper())
            fattore = msFatConAcq;
        else if (unita == msArtUM.toUpper())
            fattore = QStringLiteral("1");
        txt(Campo::FatCon)->setText(fattore);
        return;
    }
    case Campo::ContoRicavo: {
        const bool trattino = testo.contains(QLatin1Char('-'));
        txt(Campo::ContoRicavo)->setText(u.FormattaValore(txt(Campo::ContoRicavo), QStringLiteral("Conto")));
        MostraCRicavi(true);
        ColoraDecodifica(txt(Campo::ContoRicavo), lab(Dato::DescContoRicavo));
        // the dash typed stays flagged, whatever the decoding found
        if (trattino) {
            Colora(txt(Campo::ContoRicavo), true);
            Messaggio(QStringLiteral("Non usare - nel campo conto"));
        }
        return;
    }
    case Campo::CentroDiCosto:
        MostraCentroDiCosto();
        ColoraDecodifica(txt(Campo::CentroDiCosto), lab(Dato::DescCentroDiCosto));
        return;
    case Campo::PercProvv1:
    case Campo::PercProvv2:
        if (!testo.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(testo)) {
            Colora(box, true);
            Messaggio(kCampoNumerico);
            return;
        }
        riformatta(Index);
        if (InErrore(box))
            Messaggio(kCampoNumerico);
        return;
    case Campo::BeneUsato:
        MostraBeneUsato();
        return;
    case Campo::DataCons: {
        QString messaggio;
        shell::ControllaCampo(*txt(Campo::DataCons), -2, shell::ModoControllo::Colore, std::nullopt, &messaggio, false);
        if (!messaggio.isEmpty())
            Messaggio(messaggio);
        return;
    }
    case Campo::NotaSopra:
    case Campo::NotaSotto: {
        const int stampa = Index == Campo::NotaSopra ? 410 : 430;
        const QString predefinita = Index == Campo::NotaSopra ? m_msDoveStampoSopra : m_msDoveStampoSotto;
        if (util::UgualeA(txt(stampa)->text(), "N") && !u.EVuoto(box) && !u.EVuoto(QVariant(predefinita))) {
            txt(stampa)->setText(predefinita);
            QVariantList codici;
            for (const QString& codice : m_masCodStampa)
                codici << codice;
            shell::PosizionaCombo(*cob(stampa), predefinita, codici, true, true);
        }
        return;
    }
    case Campo::DescrizioneRigaDes:
    case Campo::ParametroComando:
        UtilGenerali::ImpostaTestoControllo(CampoTxt(Campo::NotaSopra), testo);
        return;
    default:
        return;
    }
}

void frmPrvDett::MostraBeneUsato() {
    util::DecodCodiceRecord(QStringLiteral("BeniUsati"), QStringLiteral("BeneUsato"), txt(Campo::BeneUsato),
                            lab(Dato::DescBeneUsato), 0, 0, 8, QStringLiteral("Descrizione"), nullptr, QVariant(),
                            QString());
    ColoraDecodifica(txt(Campo::BeneUsato), lab(Dato::DescBeneUsato));
}

bool frmPrvDett::ArtDescrToApp() const {
    return ggUtil().EVuoto(txt(Campo::Articolo)) || !util::StessoNome(txt(Campo::Descrizione)->text(), msDescArtDecod);
}

} // namespace quote_rows
