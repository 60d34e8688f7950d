#include "LivelliRiga.h"

#include <QVariant>

#include "Confronti.h"
#include "ErroreCorrente.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

// "where <t>.Anno = … AND <t>.NumRif = … AND <t>.RigLiv = …" of the row's level rows in table `t`.
QString FiltroLivelli(const QString& t, const ChiaveLivelliRiga& chiave) {
    const UtilGenerali& u = ggUtil();
    return QStringLiteral(" where ") + t + QStringLiteral(".Anno = ") +
           u.LetteraleSql(QVariant(chiave.anno), TipoLetterale::Intero) + QStringLiteral(" AND ") + t +
           QStringLiteral(".NumRif = ") + u.LetteraleSql(QVariant(chiave.numRif), TipoLetterale::Lungo) +
           QStringLiteral(" AND ") + t + QStringLiteral(".RigLiv = ") +
           u.LetteraleSql(QVariant(chiave.rigLiv), TipoLetterale::Lungo);
}

// The level rows of one row of the quote, with their codes' descriptions.
QString SqlLivelloRiga(const ChiaveLivelliRiga& chiave) {
    const QString t = shell::globali().gsTabLivApp;
    return QStringLiteral("Select ") + t + QStringLiteral(".Livello1, Livelli1.Descrizione AS DescrLiv1, ") + t +
           QStringLiteral(".Livello2, Livelli2.Descrizione AS DescrLiv2") + QStringLiteral(" FROM (") + t +
           QStringLiteral(" LEFT JOIN Livelli as Livelli1") + QStringLiteral(" ON Livelli1.Livello = ") + t +
           QStringLiteral(".Livello1)") + QStringLiteral(" LEFT JOIN Livelli as Livelli2") +
           QStringLiteral(" ON Livelli2.Livello = ") + t + QStringLiteral(".Livello2") + FiltroLivelli(t, chiave);
}

} // namespace

const QString LivelliRiga::kNessunSecondoLivello = QStringLiteral("~ç~");

QString LivelliRiga::MotivoSenzaLivelli() const {
    if (!m_finestra.ArticoloConLivelli())
        return QStringLiteral("Articolo senza gestione livelli");
    if (m_finestra.RigaDaSalvare())
        return QStringLiteral("Salvare i dati prima di andare nella gestione livelli");
    return QString();
}

ValoriRigheLivelli LivelliRiga::ValoriPerLivelli(const ContestoDettaglio& c, const ArticoloPerLivelli& a) {
    ValoriRigheLivelli v;
    v.osAnno = c.osAnno;
    v.osNumRif = c.osNumRif;
    v.osDataRif = c.osDataRif;
    v.osFattDocum = c.osFattDocum;
    v.osLabFattDocum = c.osLabFattDocum;
    v.osNumDoc = c.osNumDoc;
    v.osDataDoc = c.osDataDoc;
    v.osIntest = c.osIntest;
    v.osIntRagSoc = c.osIntRagSoc;
    v.osIntRagSoc2 = c.osIntRagSoc2;
    v.osIntTipo = c.osIntTipo;
    v.osRiferimClie = c.osRiferimClie;
    v.osListino = c.osListino;
    v.osMoneta = c.osMoneta;
    v.osCambio = c.osCambio;
    v.osMonOper = c.osMonOper;
    v.osIva = a.iva;
    v.osStato = c.osStato;
    v.oiAbilRW = a.abilRW;
    v.osKeySec = a.keySec;
    v.osParam = a.param;
    v.osLivGruppo1 = a.livGruppo1;
    v.osLivGruppo2 = a.livGruppo2;
    v.osFlagLivLis = TestoVuoto(a.flagLivLis) ? QStringLiteral("0") : a.flagLivLis.trimmed();
    v.oiLivelliCrea = a.livelliCrea;
    v.obLivGestTab = c.obLivGestTab;
    v.osLiv1VertOriz = c.osLiv1VertOriz;
    v.osNumDecQta = c.osNumDecQta;
    v.oiNumDecMon = c.oiNumDecMon;
    v.osNumDecMon = c.osNumDecMon;
    v.osNumDecMonPers = c.osNumDecMonPers;
    v.oiNumDecMonGes = c.oiNumDecMonGes;
    v.osNumDecMonGes = c.osNumDecMonGes;
    v.osNumDecMonGesPers = c.osNumDecMonGesPers;
    v.osQualeImporto = c.osQualeImporto;
    v.osPrzIvato = c.osPrzIvato;
    v.osListIvato = c.osListIvato;
    v.osListBase = c.osListBase;
    v.osListBaseIvato = c.osListBaseIvato;
    v.obCercaListBase = c.obCercaListBase;
    v.osListSconto = c.osListSconto;
    v.osListModSconto = c.osListModSconto;
    v.osTabSconti = c.osTabSconti;
    v.osCategoria = c.osCategoria;
    v.osArtGruppo = a.artGruppo;
    v.osArtSottoGru = a.artSottoGru;
    v.osMagazzino = c.osMagazzino;
    v.osSegnalGiac = a.segnalGiac;
    return v;
}

void LivelliRiga::MostraLivelliRiga(bool fuoco, bool articoloCambiato) {
    const bool articoloInErrore = m_finestra.ArticoloInErrore();
    const bool abilitatiPrima = m_vista.CampiLivelliAbilitati();
    auto fuocoSuQuantita = [&] {
        if (fuoco && !abilitatiPrima)
            m_vista.FuocoSuQuantita();
    };
    // a level article, or an article in error
    if (m_finestra.ArticoloConLivelli() || articoloInErrore) {
        // a changed article shows its one level row in the panel; several are the level windows' work
        if (articoloCambiato) {
            if (LivelloUnico()) {
                m_vista.MostraPannelloLivelli();
                m_vista.DisCampiLiv(true, true);
                fuocoSuQuantita();
            } else {
                m_vista.DisCampiLiv(false, true);
                m_vista.NascondiPicLiv();
            }
        }
        m_vista.MostraSegnoLivelli(!articoloInErrore);
        return;
    }
    // an article without levels: no panel, no level codes, the fields free
    m_vista.NascondiPicLiv();
    m_vista.MostraLivelli(LivelloRiga{});
    m_vista.MostraSegnoLivelli(false);
    m_vista.DisCampiLiv(true, true);
    fuocoSuQuantita();
}

bool LivelliRiga::LivelloUnico() {
    try {
        // an article in error, or a window without the level panel, shows no level
        if (m_finestra.ArticoloInErrore() || !m_finestra.ConPannelloLivelli()) {
            m_vista.MostraLivelli(LivelloRiga{});
            m_finestra.RicordaLivelliMostrati();
            return false;
        }
        // A stored row with its article unchanged shows its level row; a new row or a new article none.
        LivelloRiga livello;
        if (m_finestra.ArticoloMemorizzato()) {
            // Several level rows are the level windows' work; none is a row still to be given its level.
            if (Leggi(m_vista.ChiaveLivelli(), livello) > 1) {
                m_vista.MostraLivelli(LivelloRiga{}); // no level of another row stays on show
                return false;
            }
        }
        m_vista.MostraLivelli(livello);
        // An article with one group has no second level: the row stores the marker in its place.
        const bool secondo = m_vista.MostraGruppiLivelli();
        m_vista.MostraSecondoLivello(secondo);
        m_finestra.RicordaLivelliMostrati();
        return true;
    } catch (const std::exception&) {
        // the levels stay unknown: leaving the row compares with nothing
        m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
        m_finestra.DimenticaLivelliMostrati();
        return false;
    }
}

bool LivelliRiga::SalvaLivelloUnico() {
    try {
        Scrivi(m_vista.DatiLivello());
        m_finestra.RicordaLivelliMostrati();
        return true;
    } catch (const std::exception&) {
        // The row itself stays saved; the warning stands before the error line in the program's error box.
        m_finestra.MostraMessaggi({util::Comunicazione(shell::TestoErrore(
            QVariant(), QVariant(), QStringLiteral("Attenzione livello non creato correttamente\n"), QString()))});
        return false;
    }
}

int LivelliRiga::Leggi(const ChiaveLivelliRiga& chiave, LivelloRiga& primo) {
    const auto& g = shell::globali();
    GestRecordset rs;
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), SqlLivelloRiga(chiave), false, 4);
    const int quante = rs.NumeroRecord(h);
    if (quante >= 1) {
        primo.livello1 = rs.ValoreCampo(h, QStringLiteral("Livello1"), TipoValore::Testo).toString();
        primo.descrizione1 = rs.ValoreCampo(h, QStringLiteral("DescrLiv1"), TipoValore::Testo).toString();
        primo.livello2 = rs.ValoreCampo(h, QStringLiteral("Livello2"), TipoValore::Testo).toString();
        primo.descrizione2 = rs.ValoreCampo(h, QStringLiteral("DescrLiv2"), TipoValore::Testo).toString();
    }
    return quante;
}

void LivelliRiga::Scrivi(const DatiLivelloUnico& d) {
    const auto& g = shell::globali();
    const QString t = g.gsTabLivApp;
    GestRecordset rs;
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                                       QStringLiteral("Select * from ") + t + FiltroLivelli(t, d.chiave), false, 2);
    // The row's one level row is changed in place, codes included.
    if (rs.RecordsetVuoto(h)) {
        rs.NuovoRecord(h);
        rs.ImpostaCampo(h, QStringLiteral("Anno"), d.chiave.anno);
        rs.ImpostaCampo(h, QStringLiteral("NumRif"), d.chiave.numRif);
        rs.ImpostaCampo(h, QStringLiteral("RigLiv"), d.chiave.rigLiv);
    } else {
        rs.ModificaRecord(h);
    }
    // its codes, unit, quantity, price, total and discount as the row has them
    rs.ImpostaCampo(h, QStringLiteral("Livello1"), d.livello1);
    rs.ImpostaCampo(h, QStringLiteral("Livello2"), d.livello2);
    rs.ImpostaCampo(h, QStringLiteral("UM"), d.um);
    rs.ImpostaCampo(h, QStringLiteral("FatCon"), d.fatCon);
    rs.ImpostaCampo(h, QStringLiteral("Qta"), d.qta);
    rs.ImpostaCampo(h, QStringLiteral("ValUnitario"), d.valUnitario);
    rs.ImpostaCampo(h, QStringLiteral("ValTotale"), d.valTotale);
    rs.ImpostaCampo(h, QStringLiteral("ScontoTot"), d.scontoTot);
    rs.ImpostaCampo(h, QStringLiteral("ValLire"), d.valLire);
    rs.ImpostaCampo(h, QStringLiteral("ValEuro"), d.valEuro);
    rs.AggiornaRecord(h);
    rs.ChiudiRecordset(h);
}

std::optional<QString> LivelliRiga::QuantitaProposta(const QString& qta, const QString& livello1,
                                                     const QString& livello2, const QString& predefinita) {
    if (!TestoVuoto(qta) || TestoVuoto(livello1) || TestoVuoto(livello2))
        return std::nullopt;
    return TestoVuoto(predefinita) ? QStringLiteral("1") : predefinita;
}

bool LivelliRiga::CreaLivelliDaAbilitare(bool matrice, const QString& statoRiga, bool inserimento,
                                         const QString& statoPreventivo) {
    return matrice || (!util::UgualeA(statoRiga, "E") && (inserimento || TestoVuoto(statoPreventivo)));
}

} // namespace quote_rows
