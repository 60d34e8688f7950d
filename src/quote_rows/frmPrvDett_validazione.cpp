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
    if (Index == 30 && !util::UgualeA(txt(18)->text(), "C") && !util::UgualeA(txt(18)->text(), "D") && !inserisce &&
        SottoEvasa(txt(30), lab(220))) {
        Colora(txt(30), true);
        Messaggio(QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa"));
        return;
    }
    // 6.
    const QString testo = UtilGenerali::TestoControllo(box);
    const QString prec = msValPrec.value(Index);
    if (testo == prec && !InErrore(txt(20)) && Index != 20 && Index != 40) {
        if (Index == 30 || Index == 60 || Index == 70 || Index == 180 || Index == 190)
            riformatta(Index);
        else if (Index == 160)
            txt(160)->setText(u.FormattaValore(txt(160), QStringLiteral("Conto")));
        return;
    }
    const bool cambiato = !util::StessoNome(testo, prec);

    switch (Index) {
    case 20: {
        if (cambiato || InErrore(txt(20)) || m_miArtMostrato != 1 ||
            (testo.trimmed().isEmpty() && !txt(26)->isEnabled() && isEnabled()))
            MostraArticolo(true, miHelpArtAttivo != 0, cambiato);
        else
            DisabSeLivelli(true, true);
        // leaving a new code for its description goes on past it
        QWidget* attivo = QApplication::focusWidget();
        if (attivo && attivo == txt(26) && !u.EVuoto(txt(20)) && !util::StessoNome(txt(20)->text(), prec))
            shell::SetFocusSicuro(m_picLivelli->isVisible() ? txt(21) : txt(30));
        if (InErrore(txt(20)) && Messaggio().left(8).compare(QLatin1String("Articolo"), Qt::CaseInsensitive) != 0)
            Messaggio(QStringLiteral("Codice Articolo non valido"));
        // a barcode read into a new row with its price found saves the row once; an article without a price
        // shows 0 there, and its row waits for the price to be typed
        if (inserisce && g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva && !m_mbSalvaCodBar && !InErrore(txt(20)) &&
            !u.EVuoto(txt(60), 7) && u.ValoreDouble(txt(60)) != 0) {
            m_mbSalvaCodBar = true;
            ButtonComando(QStringLiteral("Salva"));
        }
        return;
    }
    case 21:
    case 22: {
        if (cambiato) {
            MostraDispGiac();
            CercaListino();
            ElaboraSconti(true, true, true, false);
            LivQtaDef();
            CalcPrezzo(1);
        }
        int aperta = 0;
        util::DecodCodiceForm(QStringLiteral("Livello"), txt(Index), lab(Index),
                              QVariantList{txt(20)->text(), Index == 21 ? 1 : 2}, 0, 0, QString(), nullptr, QString(),
                              QString(), 0, QVariant(), -1, -1, QString(), aperta, 0, nullptr, 0);
        ColoraDecodifica(txt(Index), lab(Index));
        if (Index == 22 && InErrore(txt(22)))
            Messaggio(QStringLiteral("Codice Livello non valido"));
        return;
    }
    case 26:
        if (!u.EVuoto(txt(20)))
            AbilDescArt(false);
        label1(23)->hide();
        if (ArtDescrToApp()) {
            txt(23)->setText(txt(26)->text());
            if (!u.EVuoto(txt(20)))
                label1(23)->show();
        } else {
            txt(23)->clear();
        }
        return;
    case 30:
    case 60:
    case 70:
        // a text that is no number works nothing out: it is only flagged
        if (!testo.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(testo)) {
            Colora(box, true);
            Messaggio(kCampoNumerico);
            return;
        }
        if (cambiato) {
            if (Index == 30) {
                const double qta = u.ValoreDouble(txt(30));
                // a.
                if (u.EVuoto(txt(240)) && !u.EVuoto(txt(20)) && !util::UgualeA(txt(175)->text(), "S")) {
                    double ridProvvQta = m_mdPercRidProvvQta;
                    if (documents::CercaScontoQta(txt(20)->text(), QVariant(txt(30)->text()), m_c.osMoneta, odQtaPrezzo,
                                                  osModScontoQta, osScontoQta, txt(120)->text(), m_c.osIntTipo,
                                                  m_c.osIntest, m_c.osCategoria, osArtGruppo, osArtSottoGru,
                                                  m_c.osTabSconti, ridProvvQta)) {
                        m_mdPercRidProvvQta = ridProvvQta;
                        ElaboraSconti(true, false, false, false);
                    }
                }
                // b. a quantity of nothing ("0", "-0") leaves no amount to a row priced by the unit
                if (qta != 0) {
                    CalcPrezzo(0);
                } else if (u.ValoreDouble(txt(60)) != 0) {
                    const QString maschera = ctrl ? ctrl->MascheraCampo(masNomeCampo(70)) : QString();
                    txt(30)->setText(u.FormattaValore(QVariant(0), mascheraQta()));
                    txt(70)->setText(u.FormattaValore(QVariant(0), maschera));
                    CalcPrezzo(1);
                }
                // c. packs from the quantity; no pieces per pack, no packs
                const double pezzi = lab(50) ? u.ValoreDouble(lab(50)) : 0;
                if (u.EVuoto(txt(40)) && pezzi > 0) {
                    const double colli = u.Arrotonda(qta / pezzi, QStringLiteral("S"), 1);
                    txt(40)->setText(
                        u.FormattaValore(QVariant(colli), ctrl ? ctrl->MascheraCampo(masNomeCampo(40)) : QString()));
                }
                // d.
                if (!inserisce && SottoEvasa(txt(30), lab(220))) {
                    Colora(txt(30), true);
                    Messaggio(QStringLiteral("Quantità in preventivo inferiore o uguale a quella evasa"));
                }
            } else {
                CalcPrezzo(Index == 60 ? 1 : 2);
            }
        }
        if (InErrore(box))
            return;
        riformatta(Index);
        if (InErrore(box))
            Messaggio(kCampoNumerico);
        return;
    case 40: {
        riformatta(40);
        if (InErrore(txt(40))) {
            Messaggio(kCampoNumerico);
            return;
        }
        const double pezzi = lab(50) ? u.ValoreDouble(lab(50)) : 0;
        const double qtaDaColli =
            u.ValoreDouble(QVariant(u.FormattaValore(QVariant(u.ValoreDouble(QVariant(prec)) * pezzi), mascheraQta())));
        const double qta = u.ValoreDouble(txt(30));
        if (pezzi > 0 && (qta == qtaDaColli || qta == 0)) {
            msValPrec[30] = txt(30)->text();
            Colora(txt(30), false);
            txt(30)->setText(u.FormattaValore(QVariant(u.ValoreDouble(txt(40)) * pezzi), mascheraQta()));
            txt_LostFocus(30);
        }
        return;
    }
    case 80:
        MostraScontoTot(true, true);
        return;
    case 90:
    case 100:
    case 110:
    case 120:
        CalcScontoTot(true);
        return;
    case 130:
        if (cambiato || InErrore(txt(130))) {
            Colora(txt(130), false);
            MostraIva();
            if (lab(130)->text() == TestoInesistente() && !u.EVuoto(txt(130)))
                Colora(txt(130), true);
        }
        return;
    case 140: {
        MostraUM();
        ColoraDecodifica(txt(140), lab(140));
        if (InErrore(txt(140))) {
            Messaggio(QStringLiteral("Codice Unità di Misura non valido"));
            return;
        }
        if (testo.toUpper() == prec.toUpper())
            return;
        msValPrec[150] = txt(150)->text();
        const QString unita = testo.toUpper();
        QString fattore;
        if (unita == msArtUMVen.toUpper())
            fattore = msFatConVen;
        else if (unita == msArtUMAcq.toUpper())
            fattore = msFatConAcq;
        else if (unita == msArtUM.toUpper())
            fattore = QStringLiteral("1");
        txt(150)->setText(fattore);
        return;
    }
    case 160: {
        const bool trattino = testo.contains(QLatin1Char('-'));
        txt(160)->setText(u.FormattaValore(txt(160), QStringLiteral("Conto")));
        MostraCRicavi(true);
        ColoraDecodifica(txt(160), lab(160));
        // the dash typed stays flagged, whatever the decoding found
        if (trattino) {
            Colora(txt(160), true);
            Messaggio(QStringLiteral("Non usare - nel campo conto"));
        }
        return;
    }
    case 165:
        MostraCentroDiCosto();
        ColoraDecodifica(txt(165), lab(165));
        return;
    case 180:
    case 190:
        if (!testo.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(testo)) {
            Colora(box, true);
            Messaggio(kCampoNumerico);
            return;
        }
        riformatta(Index);
        if (InErrore(box))
            Messaggio(kCampoNumerico);
        return;
    case 195:
        MostraBeneUsato();
        return;
    case 230: {
        QString messaggio;
        shell::ControllaCampo(*txt(230), -2, shell::ModoControllo::Colore, std::nullopt, &messaggio, false);
        if (!messaggio.isEmpty())
            Messaggio(messaggio);
        return;
    }
    case 420:
    case 440: {
        const int stampa = Index == 420 ? 410 : 430;
        const QString predefinita = Index == 420 ? m_msDoveStampoSopra : m_msDoveStampoSotto;
        if (util::UgualeA(txt(stampa)->text(), "N") && !u.EVuoto(box) && !u.EVuoto(QVariant(predefinita))) {
            txt(stampa)->setText(predefinita);
            QVariantList codici;
            for (const QString& codice : m_masCodStampa)
                codici << codice;
            shell::PosizionaCombo(*cob(stampa), predefinita, codici, true, true);
        }
        return;
    }
    case 425:
    case 910:
        UtilGenerali::ImpostaTestoControllo(CampoTxt(420), testo);
        return;
    default:
        return;
    }
}

void frmPrvDett::MostraBeneUsato() {
    util::DecodCodiceRecord(QStringLiteral("BeniUsati"), QStringLiteral("BeneUsato"), txt(195), lab(195), 0, 0, 8,
                            QStringLiteral("Descrizione"), nullptr, QVariant(), QString());
    ColoraDecodifica(txt(195), lab(195));
}

bool frmPrvDett::ArtDescrToApp() const {
    return ggUtil().EVuoto(txt(20)) || !util::StessoNome(txt(26)->text(), msDescArtDecod);
}

} // namespace quote_rows
