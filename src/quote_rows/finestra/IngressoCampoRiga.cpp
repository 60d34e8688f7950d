#include "IngressoCampoRiga.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolButton>

#include "AiutiDecodifiche.h"
#include "AritmeticaImporti.h"
#include "CodiciTasti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "MenuClient.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

namespace quote_rows {

namespace {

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
    explicit Durante(bool& flag) : m_flag(flag) { m_flag = true; }
    ~Durante() { m_flag = false; }
    Durante(const Durante&) = delete;
    Durante& operator=(const Durante&) = delete;

private:
    bool& m_flag;
};

// The coded fields' lookups: the lookup's name, the label of the description, the account kind, the fields put
// first and the pass-through number.
struct VoceRicerca {
    int campo;
    RicercaCampoRiga ricerca;
};

const VoceRicerca kRicerche[] = {
    {Campo::Livello1, {QStringLiteral("Livello"), Dato::DescLivello1, QVariant(), QString(), 0, 1}},
    {Campo::Livello2, {QStringLiteral("Livello"), Dato::DescLivello2, QVariant(), QString(), 0, 2}},
    {Campo::Iva, {QStringLiteral("Iva"), Dato::DescIva, QVariant(), QString(), 0, 0}},
    {Campo::Um, {QStringLiteral("ArtUm"), Dato::DescUm, QVariant(), QString(), -1, 0}},
    {Campo::ContoRicavo,
     {QStringLiteral("Conto"), Dato::DescContoRicavo, QVariant(QStringLiteral("1")), QString(), -1, 0}},
    {Campo::CentroDiCosto, {QStringLiteral("CentroDiCosto"), Dato::DescCentroDiCosto, QVariant(), QString(), 0, 0}},
    {Campo::BeneUsato,
     {QStringLiteral("BeniUsati:BeneUsato"), Dato::DescBeneUsato, QVariant(), QStringLiteral(",DescLib1 as Chiuso"), 0,
      0}},
};

} // namespace

QString IngressoCampoRiga::Suggerimento(int campo) {
    switch (campo) {
    case Campo::PrezzoUnitario:
        return QStringLiteral("F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario");
    case Campo::NotaSopra:
    case Campo::NotaSotto:
        return QStringLiteral("F7=Inserisce nella nota la descrizione lunga");
    default:
        return QString();
    }
}

bool IngressoCampoRiga::ControllerAvvisato(int campo) {
    switch (campo) {
    case Campo::Quantita:
    case Campo::Colli:
    case Campo::PrezzoUnitario:
    case Campo::TotaleRiga:
    case Campo::FatCon:
    case Campo::PercProvv1:
    case Campo::PercProvv2:
        return true;
    default:
        return false;
    }
}

AzioneTasto IngressoCampoRiga::Azione(int campo, int tasto, int shift) {
    if (tasto < CodiciTasti::F2 || tasto > CodiciTasti::F7 || (shift != 0 && campo != Campo::Articolo))
        return AzioneTasto::Nessuna;
    if (Ricerca(campo))
        return AzioneTasto::Ricerca;
    switch (campo) {
    case Campo::Articolo:
        return shift != 0                 ? AzioneTasto::RicercaArticoloCliente
               : tasto <= CodiciTasti::F4 ? AzioneTasto::RicercaArticolo
                                          : AzioneTasto::Nessuna;
    case Campo::PrezzoUnitario:
        return tasto == CodiciTasti::F2   ? AzioneTasto::RileggiPrezzo
               : tasto == CodiciTasti::F3 ? AzioneTasto::PrezzoDaListino
               : tasto == CodiciTasti::F7 ? AzioneTasto::IvaNelPrezzo
                                          : AzioneTasto::Nessuna;
    case Campo::ScontoTot:
        return tasto == CodiciTasti::F2 ? AzioneTasto::RileggiSconti : AzioneTasto::Nessuna;
    case Campo::NotaSopra:
    case Campo::NotaSotto:
        return tasto == CodiciTasti::F7 ? AzioneTasto::DescrizioneLunga : AzioneTasto::Nessuna;
    case Campo::DescrizioneRigaDes:
        return tasto == CodiciTasti::F7 ? AzioneTasto::NotaFissa : AzioneTasto::Nessuna;
    default:
        return AzioneTasto::Nessuna;
    }
}

std::optional<RicercaCampoRiga> IngressoCampoRiga::Ricerca(int campo) {
    for (const VoceRicerca& voce : kRicerche)
        if (voce.campo == campo)
            return voce.ricerca;
    return std::nullopt;
}

QString IngressoCampoRiga::PrezzoIvaInvertita(double prezzo, bool documentoIvato, double percIva, int decimali) {
    const double nuovo =
        documentoIvato ? util::AggiungiIva(prezzo, percIva, decimali) : util::ScorporaIva(prezzo, percIva, decimali);
    return TestoPrezzo(nuovo, decimali);
}

QString IngressoCampoRiga::PrezzoDelListino(double prezzo, bool listinoIvato, bool documentoIvato, double percIva,
                                            int decimali) {
    const QString testo = TestoPrezzo(prezzo, decimali);
    if (listinoIvato == documentoIvato)
        return testo;
    // the VAT goes in or out of the price as the row shows it
    return PrezzoIvaInvertita(ggUtil().ValoreDouble(QVariant(testo)), documentoIvato, percIva, decimali);
}

void IngressoCampoRiga::Entra(int indice) {
    if (m_f.InChiusura() || indice < 0)
        return;
    QWidget* box = m_f.Casella(indice);
    if (!box)
        return;
    if (ControllerAvvisato(indice))
        if (GestPaginaRighe* ctrl = m_f.ControllerRighe())
            ctrl->CampoPresoFuoco(m_f.NomeCampoRegistrato(indice));
    if (const QString suggerimento = Suggerimento(indice); !suggerimento.isEmpty())
        m_f.Messaggio(suggerimento);
    if (indice == Campo::ContoRicavo) {
        QLineEdit* conto = m_f.CasellaTesto(Campo::ContoRicavo);
        conto->setText(ggUtil().FormattaControllo(conto, QStringLiteral("Conto")));
    }
    m_f.ImpostaValorePrecedente(indice,
                                ValiditaCampi::InErrore(box) ? kValPrecErrore : UtilGenerali::TestoControllo(box));
    if (QApplication::focusWidget() == box)
        shell::SelezionaTesto();
    util::EvidenziaCampo(box, false);
}

void IngressoCampoRiga::Tasto(int indice, int tasto, int shift) {
    if (m_f.InChiusura())
        return;
    switch (Azione(indice, tasto, shift)) {
    case AzioneTasto::Nessuna:
        break;
    case AzioneTasto::RicercaArticolo:
    case AzioneTasto::RicercaArticoloCliente:
        cercaArticolo(tasto, shift);
        break;
    case AzioneTasto::Ricerca:
        apriRicerca(indice, tasto);
        break;
    case AzioneTasto::RileggiPrezzo:
        m_f.RileggiPrezzo();
        break;
    case AzioneTasto::PrezzoDaListino:
        prezzoDaListino(tasto);
        break;
    case AzioneTasto::IvaNelPrezzo:
        ivaNelPrezzo();
        break;
    case AzioneTasto::RileggiSconti:
        m_f.RileggiSconti();
        break;
    case AzioneTasto::DescrizioneLunga:
        InserisciNelTesto(m_f.Casella(indice), m_f.Ricordato().desLunga.toString());
        break;
    case AzioneTasto::NotaFissa:
        inserisciNotaFissa(tasto);
        break;
    }
}

void IngressoCampoRiga::PulsanteAiuto(int indice) {
    // a button put out of sight with the prices reads no price again
    if (QToolButton* pulsante = m_f.PulsanteAiuto(indice); pulsante && pulsante->isHidden())
        return;
    m_f.PremiTasto(indice, CodiciTasti::F2);
    // the price or the discounts just read again are the field's text on entry
    if (indice == Campo::PrezzoUnitario || indice == Campo::ScontoTot)
        Entra(indice);
}

// F2 to F4 on the article: its lookup (a barcode search puts the barcode chosen); with Shift, the lookup with the
// customer and the price list, without pictures.
void IngressoCampoRiga::cercaArticolo(int tasto, int shift) {
    const Durante lookup(m_aiutoArticolo);
    if (shift != 0) {
        cercaArticoloCliente(tasto);
        return;
    }
    int scelto = 0;
    util::PreparaHelpRicerca(QStringLiteral("Articolo"), m_f.CasellaTesto(Campo::Articolo),
                             m_f.CasellaTesto(Campo::Descrizione), tasto, QVariant(), scelto, QString(), 0, QString());
    if (shell::globali().giRicCodBar == 1 && scelto != 0)
        m_f.CasellaTesto(Campo::Articolo)
            ->setText(util::ComponenteRicerca().OggettoRicerca()->RetVal(QStringLiteral("BarCode")).toString());
}

void IngressoCampoRiga::cercaArticoloCliente(int tasto) {
    auto& g = shell::globali();
    int scelto = 0;
    const QString immagini = g.gsImmaginiArt;
    g.gsImmaginiArt = QStringLiteral("N");
    QString extra =
        m_f.CasellaTesto(Campo::Intest)->text() + QStringLiteral("^|") + m_f.CasellaTesto(Campo::Listino)->text();
    const QVariant abilitato =
        g.ggMenuClient ? g.ggMenuClient->LeggiParametro(QStringLiteral("HlpAbil:PN:X"), QString()) : QVariant();
    if (!Acceso(abilitato))
        extra.prepend(QLatin1Char('-'));
    try {
        util::PreparaHelpRicerca(QStringLiteral("Articolo"), m_f.CasellaTesto(Campo::Articolo),
                                 m_f.CasellaTesto(Campo::Descrizione), tasto + 3, QVariant(), scelto, extra, 0,
                                 QString());
    } catch (...) {
        g.gsImmaginiArt = immagini;
        throw;
    }
    g.gsImmaginiArt = immagini;
}

// A coded field's lookup; a level's is given the article and the level.
void IngressoCampoRiga::apriRicerca(int indice, int tasto) {
    const RicercaCampoRiga ricerca = *Ricerca(indice);
    const QVariant contesto = ricerca.livello != 0
                                  ? QVariant(QVariantList{m_f.CasellaTesto(Campo::Articolo)->text(), ricerca.livello})
                                  : ricerca.contesto;
    int scelto = 0;
    util::PreparaHelpRicerca(ricerca.ricerca, m_f.CasellaTesto(indice), m_f.EtichettaDato(ricerca.descrizione), tasto,
                             contesto, scelto, ricerca.prefissoCampi, ricerca.interoPassante);
}

// F7 on the unit price: the price with VAT put in or taken out.
void IngressoCampoRiga::ivaNelPrezzo() {
    const ContestoDettaglio& c = m_f.Contesto();
    m_f.ScriviTesto(Campo::PrezzoUnitario,
                    PrezzoIvaInvertita(ggUtil().ValoreDouble(m_f.CasellaTesto(Campo::PrezzoUnitario)),
                                       util::FlagSi(c.osPrzIvato), m_f.PercentualeIvaRiga(), c.oiNumDecMonGes));
    m_f.CalcolaImporti(util::BaseCalcolo::PrezzoUnitario);
}

// The price chosen among the article's lists, less the zone discount, with VAT as the quote's prices have it.
void IngressoCampoRiga::prezzoDaListino(int tasto) {
    const ContestoDettaglio& c = m_f.Contesto();
    int scelto = 0;
    util::PreparaHelpRicerca(
        QStringLiteral("ArtListino"), m_f.CasellaTesto(Campo::Articolo), m_f.CasellaTesto(Campo::PrezzoUnitario), tasto,
        QVariantList{QVariant(), QVariant(), QVariant(), c.osDataRif}, scelto, QString(), 0, QString());
    if (scelto == 0)
        return;
    const RisultatoRicerca* scelta = util::ComponenteRicerca().OggettoRicerca();
    const bool lire = util::UgualeA(c.osMoneta, shell::globali().gsCodLira);
    double prezzo =
        ggUtil().ValoreDouble(scelta->RetVal(lire ? QStringLiteral("PrezzoLire") : QStringLiteral("Prezzo")));
    if (!util::UgualeA(m_f.Ricordato().settore, QStringLiteral("N")))
        prezzo = m_f.PrezzoMenoZona(prezzo);
    // the list's and the quote's VAT treatment compared as flags: only "S" includes VAT
    const bool listinoIvato = util::FlagSi(scelta->RetVal(QStringLiteral("Listino.Ivato")));
    m_f.ScriviTesto(Campo::PrezzoUnitario, PrezzoDelListino(prezzo, listinoIvato, util::FlagSi(c.osPrzIvato),
                                                            m_f.PercentualeIvaRiga(), c.oiNumDecMonGes));
    m_f.CalcolaImporti(util::BaseCalcolo::PrezzoUnitario);
}

// F7 in the descriptive row's text: a fixed note chosen from its list goes in at the cursor.
void IngressoCampoRiga::inserisciNotaFissa(int tasto) {
    QVariant codice = QString();
    QString nota;
    const QVariant esito = util::HelpRicercaGriglia(QStringLiteral("NotaFissa"), QStringLiteral("NotaFissa"), codice,
                                                    nota, tasto, QStringLiteral("TestoNota"), -1, -1, QString());
    if (esito.isValid() && esito.toInt() == 0)
        InserisciNelTesto(m_f.Casella(Campo::DescrizioneRigaDes), nota);
}

} // namespace quote_rows
