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
    return MenoScontoZona(prezzo, ScontoZona());
}

double frmPrvDett::ScontoZona() const {
    const FinestraTestataRighe* t = testata();
    return t ? t->ScontoZona(util::UgualeA(m_c.osMoneta, shell::globali().gsCodLira)) : 0;
}

void frmPrvDett::txt_GotFocus(int Index) {
    if (m_mbInUscita || Index < 0)
        return;
    QWidget* box = CampoTxt(Index);
    if (!box)
        return;
    switch (Index) {
    case Campo::Articolo:
        // while the article is being typed the level-driven fields stay open
        DisCampiLiv(true, false);
        break;
    case Campo::Quantita:
    case Campo::Colli:
    case Campo::PrezzoUnitario:
    case Campo::TotaleRiga:
    case Campo::FatCon:
    case Campo::PercProvv1:
    case Campo::PercProvv2:
        if (GestPaginaRighe* ctrl = m_ctrl.get())
            ctrl->CampoPresoFuoco(masNomeCampo(Index));
        if (Index == Campo::PrezzoUnitario)
            Messaggio(QStringLiteral("F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario"));
        break;
    case Campo::ContoRicavo:
        txt(Campo::ContoRicavo)->setText(ggUtil().FormattaControllo(txt(Campo::ContoRicavo), QStringLiteral("Conto")));
        break;
    case Campo::NotaSopra:
    case Campo::NotaSotto:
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
    if (KeyCode < kF2 || KeyCode > kF7 || (Shift != 0 && Index != Campo::Articolo) || m_mbInUscita)
        return;
    int scelto = 0;
    switch (Index) {
    case Campo::Articolo:
        cercaArticolo(KeyCode, Shift);
        break;
    case Campo::Livello1:
    case Campo::Livello2:
        util::PreparaHelpRicerca(QStringLiteral("Livello"), txt(Index), lab(Index), KeyCode,
                                 QVariantList{txt(Campo::Articolo)->text(), Index == Campo::Livello1 ? 1 : 2}, scelto,
                                 QString(), 0, QString());
        break;
    case Campo::PrezzoUnitario:
        tastoPrezzo(KeyCode);
        break;
    case Campo::ScontoTot:
        if (KeyCode == kF2) {
            AzzRicSconto();
            ElaboraSconti(true, true, true, false);
        }
        break;
    case Campo::Iva:
        util::PreparaHelpRicerca(QStringLiteral("Iva"), txt(Campo::Iva), lab(Dato::DescIva), KeyCode, QVariant(),
                                 scelto);
        break;
    case Campo::Um:
        util::PreparaHelpRicerca(QStringLiteral("ArtUm"), txt(Campo::Um), lab(Dato::DescUm), KeyCode, QVariant(),
                                 scelto, QString(), -1);
        break;
    case Campo::ContoRicavo:
        util::PreparaHelpRicerca(QStringLiteral("Conto"), txt(Campo::ContoRicavo), lab(Dato::DescContoRicavo), KeyCode,
                                 QStringLiteral("1"), scelto, QString(), -1);
        break;
    case Campo::CentroDiCosto:
        util::PreparaHelpRicerca(QStringLiteral("CentroDiCosto"), txt(Campo::CentroDiCosto),
                                 lab(Dato::DescCentroDiCosto), KeyCode, QVariant(), scelto);
        break;
    case Campo::BeneUsato:
        util::PreparaHelpRicerca(QStringLiteral("BeniUsati:BeneUsato"), txt(Campo::BeneUsato), lab(Dato::DescBeneUsato),
                                 KeyCode, QVariant(), scelto, QStringLiteral(",DescLib1 as Chiuso"));
        break;
    case Campo::NotaSopra:
    case Campo::NotaSotto:
        if (KeyCode == kF7)
            InserisciNelTesto(CampoTxt(Index), m_ricordato.desLunga.toString());
        break;
    case Campo::DescrizioneRigaDes:
        if (KeyCode == kF7)
            inserisciNotaFissa(KeyCode);
        break;
    default:
        break;
    }
}

// F2 to F4 on the article: its lookup (a barcode search puts the barcode chosen); with Shift, the lookup with the
// customer and the price list, without pictures.
void frmPrvDett::cercaArticolo(int KeyCode, int Shift) {
    auto& g = shell::globali();
    int scelto = 0;
    const Durante lookup(miHelpArtAttivo, -1);
    if (Shift != 0) {
        const QString immagini = g.gsImmaginiArt;
        g.gsImmaginiArt = QStringLiteral("N");
        QString extra = txt(Campo::Intest)->text() + QStringLiteral("^|") + txt(Campo::Listino)->text();
        const QVariant abilitato =
            g.ggMenuClient ? g.ggMenuClient->LeggiParametro(QStringLiteral("HlpAbil:PN:X"), QString()) : QVariant();
        if (!Acceso(abilitato))
            extra.prepend(QLatin1Char('-'));
        try {
            util::PreparaHelpRicerca(QStringLiteral("Articolo"), txt(Campo::Articolo), txt(Campo::Descrizione),
                                     KeyCode + 3, QVariant(), scelto, extra, 0, QString());
        } catch (...) {
            g.gsImmaginiArt = immagini;
            throw;
        }
        g.gsImmaginiArt = immagini;
    } else if (KeyCode <= kF4) {
        util::PreparaHelpRicerca(QStringLiteral("Articolo"), txt(Campo::Articolo), txt(Campo::Descrizione), KeyCode,
                                 QVariant(), scelto, QString(), 0, QString());
        if (g.giRicCodBar == 1 && scelto != 0)
            txt(Campo::Articolo)
                ->setText(util::ComponenteRicerca().OggettoRicerca()->RetVal(QStringLiteral("BarCode")).toString());
    }
}

// On the unit price: F2 the price looked up again, F3 a price chosen from the article's lists, F7 the price with
// VAT put in or taken out.
void frmPrvDett::tastoPrezzo(int KeyCode) {
    if (KeyCode == kF2) {
        txt(Campo::TotaleRiga)->clear();
        AzzRicSconto();
        CercaListino();
        ElaboraSconti(true, true, true, false);
    } else if (KeyCode == kF3) {
        prezzoDaListino(KeyCode);
    } else if (KeyCode == kF7) {
        const double valore = ggUtil().ValoreDouble(txt(Campo::PrezzoUnitario));
        const double nuovo = util::UgualeA(m_c.osPrzIvato, "S")
                                 ? util::AggiungiIva(valore, odPercIva, m_c.oiNumDecMonGes)
                                 : util::ScorporaIva(valore, odPercIva, m_c.oiNumDecMonGes);
        txt(Campo::PrezzoUnitario)->setText(TestoPrezzo(nuovo, m_c.oiNumDecMonGes));
        CalcPrezzo(1);
    }
}

// The price chosen among the article's lists, less the zone discount, with VAT as the quote's prices have it.
void frmPrvDett::prezzoDaListino(int KeyCode) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    int scelto = 0;
    util::PreparaHelpRicerca(QStringLiteral("ArtListino"), txt(Campo::Articolo), txt(Campo::PrezzoUnitario), KeyCode,
                             QVariantList{QVariant(), QVariant(), QVariant(), m_c.osDataRif}, scelto, QString(), 0,
                             QString());
    if (scelto == 0)
        return;
    const RisultatoRicerca* scelta = util::ComponenteRicerca().OggettoRicerca();
    const bool lire = util::UgualeA(m_c.osMoneta, g.gsCodLira);
    double prezzo = u.ValoreDouble(scelta->RetVal(lire ? QStringLiteral("PrezzoLire") : QStringLiteral("Prezzo")));
    if (!util::UgualeA(m_ricordato.settore, QStringLiteral("N")))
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
    txt(Campo::PrezzoUnitario)->setText(testo);
    CalcPrezzo(1);
}

// F7 in the descriptive row's text: a fixed note chosen from its list goes in at the cursor.
void frmPrvDett::inserisciNotaFissa(int KeyCode) {
    QVariant codice = QString();
    QString nota;
    const QVariant esito = util::HelpRicercaGriglia(QStringLiteral("NotaFissa"), QStringLiteral("NotaFissa"), codice,
                                                    nota, KeyCode, QStringLiteral("TestoNota"), -1, -1, QString());
    if (esito.isValid() && esito.toInt() == 0)
        InserisciNelTesto(CampoTxt(Campo::DescrizioneRigaDes), nota);
}

void frmPrvDett::ComHlp_Click(int Index) {
    // a button put out of sight with the prices reads no price again
    if (QToolButton* pulsante = ComHlp(Index); pulsante && pulsante->isHidden())
        return;
    shell::RichiamaKeyUp(*this, Index, kF2);
    // the price or the discounts just read again are the field's text on entry
    if (Index == Campo::PrezzoUnitario || Index == Campo::ScontoTot)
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
