// A row field while it holds the focus: its hint, the snapshot of its text on entry, and the lookups and actions
// of the keys F2 to F7 (and of the ".." buttons).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

#include "AiutiDecodifiche.h"
#include "AperturaFinestre.h"
#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "MenuClient.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmPrvDett.h"

namespace quote_rows {

const QString frmPrvDett::kValPrecErrore = QStringLiteral("~ç§@*+");

namespace {

constexpr int kF2 = 113, kF3 = 114, kF4 = 115, kF7 = 118;

bool InErrore(const QWidget* box) {
    return ValiditaCampi::InErrore(box);
}

// A unit price as the row shows it: the decimals of the quote's unit prices, thousands points.
QString TestoPrezzo(double valore, int decimali) {
    return ggUtil().MascheraNumero(QVariant(valore), decimali, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                   QStringLiteral("0"));
}

// A menu switch read as a flag: a blank value, "0", "N" and "False" are off.
bool Acceso(const QVariant& valore) {
    const QString testo = valore.toString().trimmed();
    return !testo.isEmpty() && testo != QLatin1String("0") && !util::UgualeA(testo, "N") &&
           !util::UgualeA(testo, "False") && !util::UgualeA(testo, "Falso");
}

// Replaces the selection of a note (or inserts at its cursor) with `testo`.
void InserisciNelTesto(QWidget* nota, const QString& testo) {
    if (auto* area = qobject_cast<QPlainTextEdit*>(nota))
        area->textCursor().insertText(testo);
    else if (auto* riga = qobject_cast<QLineEdit*>(nota))
        riga->insert(testo);
}

// Keeps a flag set for the length of a scope, whatever leaves it.
class Durante {
public:
    Durante(int& flag, int valore) : m_flag(flag) { m_flag = valore; }
    ~Durante() { m_flag = 0; }
    Durante(const Durante&) = delete;
    Durante& operator=(const Durante&) = delete;

private:
    int& m_flag;
};

} // namespace

QString frmPrvDett::Messaggio() const {
    const auto* pannello = findChild<QLabel*>(QStringLiteral("Messaggio"));
    return pannello ? pannello->text() : QString();
}

void frmPrvDett::Messaggio(const QString& testo) {
    shell::MostraMessaggioStato(*this, testo);
}

double frmPrvDett::PrezzoMenoZona(double prezzo) const {
    double zona = 0;
    if (const FinestraTestataRighe* t = testata())
        zona = t->ScontoZona(util::UgualeA(m_c.osMoneta, shell::globali().gsCodLira));
    const double netto = prezzo - zona;
    // a credit article's negative price keeps the plain difference
    return prezzo >= 0 ? std::max(0.0, netto) : netto;
}

void frmPrvDett::txt_GotFocus(int Index) {
    if (m_mbInUscita || Index < 0)
        return;
    QWidget* box = CampoTxt(Index);
    if (!box)
        return;
    switch (Index) {
    case 20:
        // while the article is being typed the level-driven fields stay open
        DisCampiLiv(true, false);
        break;
    case 30:
    case 40:
    case 60:
    case 70:
    case 150:
    case 180:
    case 190:
        if (GestPaginaRighe* ctrl = m_ctrl.get())
            ctrl->CampoPresoFuoco(masNomeCampo(Index));
        if (Index == 60)
            Messaggio(QStringLiteral("F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario"));
        break;
    case 160:
        txt(160)->setText(ggUtil().FormattaControllo(txt(160), QStringLiteral("Conto")));
        break;
    case 420:
    case 440:
        Messaggio(QStringLiteral("F7=Inserisce nella nota la descrizione lunga"));
        break;
    default:
        break;
    }
    msValPrec[Index] = InErrore(box) ? kValPrecErrore : UtilGenerali::TestoControllo(box);
    if (QApplication::focusWidget() == box)
        shell::SelezionaTesto();
    util::EvidenziaCampo(box, false);
}

void frmPrvDett::txt_KeyUp(int Index, int& KeyCode, int Shift) {
    if (KeyCode < kF2 || KeyCode > kF7 || (Shift != 0 && Index != 20) || m_mbInUscita)
        return;
    auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    int scelto = 0;
    switch (Index) {
    case 20: {
        const Durante lookup(miHelpArtAttivo, -1);
        if (Shift != 0) {
            // the customer and the price list go with the lookup; no pictures in these lists
            const QString immagini = g.gsImmaginiArt;
            g.gsImmaginiArt = QStringLiteral("N");
            QString extra = txt(670)->text() + QStringLiteral("^|") + txt(700)->text();
            const QVariant abilitato =
                g.ggMenuClient ? g.ggMenuClient->LeggiParametro(QStringLiteral("HlpAbil:PN:X"), QString()) : QVariant();
            if (!Acceso(abilitato))
                extra.prepend(QLatin1Char('-'));
            try {
                util::PreparaHelpRicerca(QStringLiteral("Articolo"), txt(20), txt(26), KeyCode + 3, QVariant(), scelto,
                                         extra, 0, QString());
            } catch (...) {
                g.gsImmaginiArt = immagini;
                throw;
            }
            g.gsImmaginiArt = immagini;
        } else if (KeyCode <= kF4) {
            util::PreparaHelpRicerca(QStringLiteral("Articolo"), txt(20), txt(26), KeyCode, QVariant(), scelto,
                                     QString(), 0, QString());
            if (g.giRicCodBar == 1 && scelto != 0)
                txt(20)->setText(
                    util::ComponenteRicerca().OggettoRicerca()->RetVal(QStringLiteral("BarCode")).toString());
        }
        break;
    }
    case 21:
    case 22:
        util::PreparaHelpRicerca(QStringLiteral("Livello"), txt(Index), lab(Index), KeyCode,
                                 QVariantList{txt(20)->text(), Index == 21 ? 1 : 2}, scelto, QString(), 0, QString());
        break;
    case 60:
        if (KeyCode == kF2) {
            txt(70)->clear();
            AzzRicSconto();
            CercaListino();
            ElaboraSconti(true, true, true, false);
        } else if (KeyCode == kF3) {
            util::PreparaHelpRicerca(QStringLiteral("ArtListino"), txt(20), txt(60), KeyCode,
                                     QVariantList{QVariant(), QVariant(), QVariant(), m_c.osDataRif}, scelto, QString(),
                                     0, QString());
            if (scelto == 0)
                return;
            const RisultatoRicerca* scelta = util::ComponenteRicerca().OggettoRicerca();
            const bool lire = util::UgualeA(m_c.osMoneta, g.gsCodLira);
            double prezzo =
                u.ValoreDouble(scelta->RetVal(lire ? QStringLiteral("PrezzoLire") : QStringLiteral("Prezzo")));
            if (!util::UgualeA(msArtSettore, QStringLiteral("N")))
                prezzo = PrezzoMenoZona(prezzo);
            QString testo = TestoPrezzo(prezzo, m_c.oiNumDecMonGes);
            // the list's and the quote's VAT treatment compared as flags: only "S" includes VAT
            const bool listinoIvato = util::UgualeA(scelta->RetVal(QStringLiteral("Listino.Ivato")).toString(), "S");
            const bool documentoIvato = util::UgualeA(m_c.osPrzIvato, "S");
            if (listinoIvato != documentoIvato) {
                const double valore = u.ValoreDouble(QVariant(testo));
                testo = TestoPrezzo(documentoIvato ? util::AggiungiIva(valore, odPercIva, m_c.oiNumDecMonGes)
                                                   : util::ScorporaIva(valore, odPercIva, m_c.oiNumDecMonGes),
                                    m_c.oiNumDecMonGes);
            }
            txt(60)->setText(testo);
            CalcPrezzo(1);
        } else if (KeyCode == kF7) {
            const double valore = u.ValoreDouble(txt(60));
            const double nuovo = util::UgualeA(m_c.osPrzIvato, "S")
                                     ? util::AggiungiIva(valore, odPercIva, m_c.oiNumDecMonGes)
                                     : util::ScorporaIva(valore, odPercIva, m_c.oiNumDecMonGes);
            txt(60)->setText(TestoPrezzo(nuovo, m_c.oiNumDecMonGes));
            CalcPrezzo(1);
        }
        break;
    case 80:
        if (KeyCode == kF2) {
            AzzRicSconto();
            ElaboraSconti(true, true, true, false);
        }
        break;
    case 130:
        util::PreparaHelpRicerca(QStringLiteral("Iva"), txt(130), lab(130), KeyCode, QVariant(), scelto);
        break;
    case 140:
        util::PreparaHelpRicerca(QStringLiteral("ArtUm"), txt(140), lab(140), KeyCode, QVariant(), scelto, QString(),
                                 -1);
        break;
    case 160:
        util::PreparaHelpRicerca(QStringLiteral("Conto"), txt(160), lab(160), KeyCode, QStringLiteral("1"), scelto,
                                 QString(), -1);
        break;
    case 165:
        util::PreparaHelpRicerca(QStringLiteral("CentroDiCosto"), txt(165), lab(165), KeyCode, QVariant(), scelto);
        break;
    case 195:
        util::PreparaHelpRicerca(QStringLiteral("BeniUsati:BeneUsato"), txt(195), lab(195), KeyCode, QVariant(), scelto,
                                 QStringLiteral(",DescLib1 as Chiuso"));
        break;
    case 420:
    case 440:
        if (KeyCode == kF7)
            InserisciNelTesto(CampoTxt(Index), mvDesLunga.toString());
        break;
    case 425:
        if (KeyCode == kF7) {
            QVariant codice = QString();
            QString nota;
            const QVariant esito =
                util::HelpRicercaGriglia(QStringLiteral("NotaFissa"), QStringLiteral("NotaFissa"), codice, nota,
                                         KeyCode, QStringLiteral("TestoNota"), -1, -1, QString());
            if (esito.isValid() && esito.toInt() == 0)
                InserisciNelTesto(CampoTxt(425), nota);
        }
        break;
    default:
        break;
    }
}

void frmPrvDett::ComHlp_Click(int Index) {
    // a button put out of sight with the prices reads no price again
    if (QToolButton* pulsante = ComHlp(Index); pulsante && pulsante->isHidden())
        return;
    shell::RichiamaKeyUp(*this, Index, kF2);
    // the price or the discounts just read again are the field's text on entry
    if (Index == 60 || Index == 80)
        txt_GotFocus(Index);
}

void frmPrvDett::txtRiga_GotFocus() {
    if (QApplication::focusWidget() != m_txtRiga)
        return;
    try {
        shell::SpostaFocus(1);
    } catch (const ErroreEsecuzione&) {
        // no active window: the counter keeps the focus it was given
    }
}

int frmPrvDett::segnaCampoAttivo() {
    QWidget* attivo = QApplication::focusWidget();
    if (!attivo || attivo->window() != this)
        attivo = focusWidget();
    m_msCtrlAttivo = util::ECampoTxt(attivo) ? QStringLiteral("txt") : (attivo ? attivo->objectName() : QString());
    return m_msCtrlAttivo == QLatin1String("txt") ? util::IndiceTxt(attivo) : -1;
}

void frmPrvDett::GotTxtActive() {
    try {
        const int indice = segnaCampoAttivo();
        if (indice >= 0)
            txt_GotFocus(indice);
    } catch (const ErroreEsecuzione&) {
        // a field step that fails here is not the caller's concern: the grid or the timer goes on
    }
}

void frmPrvDett::LostTxtActive() {
    try {
        const int indice = segnaCampoAttivo();
        if (indice >= 0)
            txt_LostFocus(indice);
    } catch (const ErroreEsecuzione&) {
        // a field step that fails here is not the caller's concern: the grid or the timer goes on
    }
}

} // namespace quote_rows
