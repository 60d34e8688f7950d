/*
 * Creates, prices, links, updates and deletes the companion row that follows a quote row whose
 * article names a RAEE article. Rows are entered and saved through the window's own commands,
 * while links, deletions and quantity changes go straight to the working table. For a new article
 * row, RigaNuova notes what is needed, and CreaRiga fills, saves and links the companion in one
 * pass. For a stored row, RigaMemorizzata sets the step to DaIniziare, and the work then advances
 * through InsVarRiga, CreaRiga and DopoInsVarRiga as commands finish. These steps communicate
 * through members, so the order of calls and of assignments before each command matters.
 */
#include "RigheRaee.h"

#include <QSqlError>
#include <QSqlQuery>
#include <utility>

#include "Confronti.h"
#include "ControlliRighe.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "TabelleDiLavoro.h"
#include "TestoVuoto.h"
#include "UtilGenerali.h"
#include "Valute.h"

namespace quote_rows {

namespace {

// Puts a value back when the scope ends, however it ends.
class Ripristina {
public:
    // Keeps a reference, so the variable must outlive this object. Copying is disabled because a
    // second copy would write the old value back again at its own scope end.
    explicit Ripristina(int& valore) : m_valore(valore), m_prima(valore) {}
    ~Ripristina() { m_valore = m_prima; }
    Ripristina(const Ripristina&) = delete;
    Ripristina& operator=(const Ripristina&) = delete;

private:
    int& m_valore;
    int m_prima;
};

QString Lungo(qint32 valore) {
    return ggUtil().LetteraleSql(QVariant(valore), TipoLetterale::Lungo);
}

QString Testo(const QString& valore) {
    return ggUtil().LetteraleSql(QVariant(valore), TipoLetterale::Testo);
}

// "Anno = … AND NumRif = …" of the window's quote, with the columns' prefix `alias` ("" or "C.").
QString FiltroPreventivo(const FinestraRaee& f, const QString& alias = QString()) {
    // The alias brings its own dot, giving "C.Anno = … AND C.NumRif = …". No space or AND is put
    // around the result, so callers add their own.
    return alias + QStringLiteral("Anno = ") + ggUtil().LetteraleSql(QVariant(f.Anno()), TipoLetterale::Intero) +
           QStringLiteral(" AND ") + alias + QStringLiteral("NumRif = ") + Lungo(f.NumRif());
}

// The error being handled, as the program's error report shows it: its text with `aggiunta` after it, button "&Ok".
util::MessaggiServizio ErroreInCorso(const QString& aggiunta = QString()) {
    return {util::Comunicazione(shell::TestoErrore(QVariant(), QVariant(), QString(), aggiunta))};
}

} // namespace

// Clears just the progress flags. m_variate is left alone, so a renumbering not yet collected
// through PrendiRigheVariate is still reported.
void RigheRaee::Azzera() {
    m_daCreare = false;
    m_passo = Nessuno;
    m_inserendo = false;
}

bool RigheRaee::PrimaDelSalvataggio(bool daLivelli, double qta) {
    // Both conditions are needed: a save from the level windows with no companion awaited is
    // treated like any other save and resets the leftovers below.
    if (daLivelli && m_daCreare) {
        m_qta = qta;
        return true;
    }
    m_qta = 0;
    m_daCreare = false;
    m_rigLivCompagna = 0;
    m_articoloNuovo.clear();
    return false;
}

void RigheRaee::RigaNuova(const QString& artRAEE, const QString& articolo, double qta, qint32 rigLiv) {
    // the link is written once the companion row exists
    m_finestra.ScollegaRigaMostrata();
    // The self-reference test applies only while a companion is being saved. If article R1 names
    // r1 as its RAEE article, typing R1 by hand gets a companion, but saving that companion does
    // not start another, which would otherwise repeat without end.
    if (!TestoVuoto(artRAEE) && !(m_creando && artRAEE.compare(articolo, Qt::CaseInsensitive) == 0)) {
        m_daCreare = true;
        m_qta = qta;
        m_rigLivArticolo = rigLiv;
        m_articoloNuovo = artRAEE;
    }
}

bool RigheRaee::RigaMemorizzata(const QString& artRAEE, const QString& artRAEERiga) {
    // Codes differing only in case count as unchanged. From R1 to R2 the old companion is deleted
    // and a new one scheduled; from R1 to nothing it is only deleted; from nothing to R1 it is
    // only scheduled.
    if (artRAEE.compare(artRAEERiga, Qt::CaseInsensitive) != 0) {
        if (!TestoVuoto(artRAEERiga)) {
            // Must come before ScollegaRigaMostrata, because the deletion reads the companion's
            // number from the row shown. If it throws, the link and the step stay as they were.
            CancellaCompagna(artRAEERiga);
            m_variate = true;
        }
        m_finestra.ScollegaRigaMostrata(); // the old companion row is gone: no stale link stays
        if (!TestoVuoto(artRAEE))
            m_passo = DaIniziare;
        return true;
    }
    return TestoVuoto(artRAEE) || AggiornaCompagna(artRAEE);
}

void RigheRaee::DopoInserimento(qint32 rigLiv) {
    // InCorso and Salvata cover the companion of a stored row. For a new article row the step
    // stays Nessuno, so m_creando is what identifies the insert. Other inserts leave the number
    // untouched.
    if (m_passo >= InCorso || m_creando)
        m_rigLivCompagna = rigLiv;
}

bool RigheRaee::PrendiRigheVariate() {
    const bool variate = m_variate;
    m_variate = false;
    return variate;
}

void RigheRaee::ComandoRifiutato(bool letturaFile) {
    // Only a companion not yet started is dropped here; the steps InCorso and Salvata are kept.
    if (m_passo == DaIniziare)
        m_passo = Nessuno;
    if (!letturaFile)
        m_daCreare = false;
}

void RigheRaee::DopoComando() {
    // Nothing happens at InCorso, so commands issued while the companion is being entered do not
    // start it twice. The next move comes once CreaRiga has set Salvata.
    if (m_passo == DaIniziare)
        InsVarRiga();
    else if (m_passo == Salvata)
        DopoInsVarRiga();
}

bool RigheRaee::InserisciAlPostoDellaCompagna() {
    if (m_passo != DaIniziare)
        return false;
    // Set before InsVarRiga because that method may itself issue "Inserisci", and the window can
    // then tell through Inserendo that a companion is under way.
    m_inserendo = true;
    InsVarRiga();
    return true;
}

void RigheRaee::CreaRiga() {
    auto& g = shell::globali();
    // These values are copied first because the nested save can change the members:
    // PrimaDelSalvataggio clears m_articoloNuovo and RigaNuova can overwrite m_rigLivArticolo.
    // m_articoloCollega keeps the code for DopoInsVarRiga.
    const QString articoloRAEE = m_articoloNuovo;
    m_articoloCollega = articoloRAEE;
    const qint32 rigLivArticolo = m_rigLivArticolo;
    // Read before the step changes. With Nessuno this method writes the link itself after the
    // save; with InCorso the link is left to DopoInsVarRiga.
    const bool nuovaRiga = m_passo == Nessuno;
    // article codes are searched as such, not as barcodes
    Ripristina ricCodBar(g.giRicCodBar);
    // Stays at zero through the nested save too, and is restored on every exit, including the
    // early return after an error.
    g.giRicCodBar = 0;

    try {
        m_articoloNuovo.clear();
        m_finestra.DigitaCampo(Campo::Articolo, articoloRAEE, false);
        m_finestra.DigitaCampo(Campo::Quantita,
                               ggUtil().MascheraNumero(m_qta, g.giNumDecQta, QString(), false, QStringLiteral("#,###"),
                                                       0, QString(), QStringLiteral("^")),
                               false);
        m_finestra.TogliScontiEProvvigioni();
        // Asked for after the article and quantity are typed, since the search keys are taken from
        // the row as it stands now.
        const double prezzo = PrezzoBase();
        m_finestra.DigitaCampo(Campo::PrezzoUnitario,
                               ggUtil().MascheraNumero(prezzo, m_finestra.Contesto().oiNumDecMonGes, QString(), false,
                                                       QStringLiteral("#,##0"), 0, QString(), QStringLiteral("0")),
                               true);
        // the total and its Lire and Euro values follow the price, whatever the field's own leave step did
        m_finestra.RicalcolaImporti();
    } catch (const ErroreEsecuzione&) {
        // An error while filling the row leaves before "Salva", so no half-filled companion is
        // saved from here.
        m_finestra.MostraMessaggi(ErroreInCorso());
        return;
    }
    // Advanced before "Salva" so that a DopoComando call following that command finds Salvata and
    // goes on to link the rows.
    if (m_passo == InCorso)
        m_passo = Salvata;
    m_finestra.SospendiContatore(true);
    m_creando = true;
    // Zeroed so that a positive value after the command proves a row was inserted: DopoInserimento
    // fills it during the save, and a refused save leaves it at 0 and no link is attempted.
    m_rigLivCompagna = 0;
    m_finestra.Comando(QStringLiteral("Salva"));
    m_creando = false;
    m_finestra.SospendiContatore(false);
    // a new article row: its link is written now that the companion row was saved under its own RigLiv
    if (nuovaRiga && m_rigLivCompagna > 0 && rigLivArticolo > 0) {
        try {
            Collega(rigLivArticolo, m_rigLivCompagna, articoloRAEE);
        } catch (const ErroreEsecuzione&) {
            m_finestra.MostraMessaggi(ErroreInCorso());
        }
    }
}

double RigheRaee::PrezzoBase() {
    const auto& g = shell::globali();
    const ContestoDettaglio& c = m_finestra.Contesto();
    // The keys, addressee and stock year come from the row shown; the list, currency and reference
    // date below come from the quote's header.
    const RigaPrezzoRaee riga = m_finestra.PrezzoDaCercare();
    // the base list alone, as a price list, with no zone discount
    TestataPrezzoRiga testata;
    testata.tipoImporto = QStringLiteral("L");
    testata.tipoConto = c.osIntTipo;
    testata.conto = riga.conto;
    testata.annoMag = riga.annoMag;
    testata.listino = c.osListBase;
    testata.listinoIvato = c.osListBaseIvato;
    testata.documentoIvato = c.osPrzIvato;
    testata.dataRif = QVariant(c.osDataRif);
    testata.moneta = c.osMoneta;
    testata.decimali = c.oiNumDecMonGes;
    const EsitoPrezzoListino trovato = CercaPrezzoListino(riga.chiavi, testata);
    util::MostraMessaggi(trovato.messaggi);
    double prezzo = trovato.prezzo;
    if (trovato.conSconto)
        m_finestra.ScontoListinoTrovato(trovato.scontoListino, trovato.modoSconto);
    // When the firm and the quote use the same currency the price found is returned as it is;
    // otherwise it is converted at the quote's exchange rate.
    if (!util::StessoCodice(g.gsMonetaDitta, c.osMoneta)) {
        util::ValoriValuta valori;
        prezzo = util::ConvertiValuta(QVariant(prezzo), QVariant(c.osCambio), c.osMonOper, QVariant(c.osMoneta), valori,
                                      true, true, true, QVariant(), QVariant(), QVariant(), false, false,
                                      QStringLiteral("M"), QStringLiteral("E"), false);
    }
    return prezzo;
}

void RigheRaee::InsVarRiga() {
    PaginaRigheRaee* ctrl = m_finestra.RigheDelController();
    if (!ctrl)
        return;
    try {
        // Everything needed from the article row is copied now, because the commands below move
        // the window to another row. The state is also set before them, so the window's handlers
        // already see InCorso and DaCreare.
        const RigaMostrataRaee riga = m_finestra.RigaMostrata();
        m_passo = InCorso;
        m_daCreare = true;
        m_rigDetArticolo = riga.rigDet;
        m_rigLivArticolo = riga.rigLiv;
        m_qta = riga.qta;
        // Stands for no companion saved yet; DopoInsVarRiga links only when the number is above
        // zero.
        m_rigLivCompagna = -1;
        m_articoloNuovo = riga.artRAEE;
        const int righe = ctrl->Righe();
        // RigaCorrente counts from 0. With 5 rows and current row 4, 5 <= 5 holds and the
        // companion is appended with "Nuovo"; the same happens when no row is current.
        if (ctrl->RigaCorrente() < 0 || righe <= ctrl->RigaCorrente() + 1) {
            m_finestra.Comando(QStringLiteral("Nuovo"));
        } else {
            // the new row goes before the next row, right after the article row
            ctrl->Riposiziona(false, ctrl->RigaCorrente() + 2);
            m_finestra.Comando(QStringLiteral("Inserisci"));
        }
    } catch (const ErroreEsecuzione&) {
        m_finestra.MostraMessaggi(ErroreInCorso());
    }
}

void RigheRaee::DopoInsVarRiga() {
    PaginaRigheRaee* ctrl = m_finestra.RigheDelController();
    const QString artRAEE = m_articoloCollega;
    // Reset before any command runs, so a DopoComando call during "Annulla" does not enter this
    // method again.
    m_passo = Nessuno;
    m_daCreare = false;
    QVariant msgAnn;
    try {
        // matched by the article row's permanent number: its position may have moved since
        if (m_rigLivCompagna > 0)
            Collega(m_rigLivArticolo, m_rigLivCompagna, artRAEE);
        if (ctrl) {
            // The current setting is kept so it can be written back after "Annulla"; "N" applies
            // while the unwanted new row is dropped.
            msgAnn = std::as_const(*ctrl).ovLeggiPar(QStringLiteral("MsgAnn"));
            ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
        }
    } catch (const ErroreEsecuzione&) {
        m_finestra.MostraMessaggi(ErroreInCorso());
        return;
    }
    try {
        // after the companion's save the window started its next new row: it is dropped
        m_finestra.Comando(QStringLiteral("Annulla"));
        if (ctrl)
            ctrl->ovScriviPar(QStringLiteral("MsgAnn"), msgAnn);
        m_finestra.SospendiContatore(false);
        // Reads the rows again so the new link and companion appear, and returns to the article
        // row's position noted by InsVarRiga.
        m_finestra.MostraRighe(m_rigDetArticolo);
    } catch (const ErroreEsecuzione&) {
        // the rows are shown as they stand
    }
}

bool RigheRaee::Collega(qint32 rigLivArticolo, qint32 rigLivCompagna, const QString& artRAEE) {
    const auto& g = shell::globali();
    const QString d = g.gsTabDettApp;
    // The EXISTS clause makes the update conditional on the companion being there. To link row 12
    // to companion 15 with article R1, the quote must hold a row with RigLiv 15 and Articolo R1;
    // otherwise no row is changed and the result is false.
    return g.ggGestConn->EseguiSql(
               g.gsConnPrimaria, QStringLiteral("Update ") + d + QStringLiteral(" Set RigLivRAEE = ") +
                                     Lungo(rigLivCompagna) + QStringLiteral(" where ") + FiltroPreventivo(m_finestra) +
                                     QStringLiteral(" AND RigLiv = ") + Lungo(rigLivArticolo) +
                                     QStringLiteral(" AND EXISTS (Select C.RigLiv From ") + d +
                                     QStringLiteral(" C where ") + FiltroPreventivo(m_finestra, QStringLiteral("C.")) +
                                     QStringLiteral(" AND C.RigLiv = ") + Lungo(rigLivCompagna) +
                                     QStringLiteral(" AND C.Articolo = ") + Testo(artRAEE) + QStringLiteral(")")) > 0;
}

bool RigheRaee::AggiornaCompagna(const QString& artRAEE) {
    const auto& g = shell::globali();
    const ContestoDettaglio& c = m_finestra.Contesto();
    const RigaMostrataRaee riga = m_finestra.RigaMostrata();
    try {
        GestRecordset rs;
        const QString h =
            rs.ApriRecordset(*g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("Select * from ") + g.gsTabDettApp + QStringLiteral(" where ") +
                                 FiltroPreventivo(m_finestra) + QStringLiteral(" AND RigLiv = ") +
                                 Lungo(riga.rigLivCompagna) + QStringLiteral(" AND Articolo = ") + Testo(artRAEE),
                             false, 2);
        // A row without a link or with a vanished companion gives a warning only, and the method
        // still returns true so the save goes on.
        if (riga.rigLivCompagna <= 0 || rs.RecordsetVuoto(h)) {
            m_finestra.MostraMessaggi({util::Comunicazione(
                QStringLiteral("Attenzione: record corrispondente per importo RAEE non aggiornato correttamente"))});
        } else {
            rs.ModificaRecord(h);
            rs.ImpostaCampo(h, QStringLiteral("Qta"), riga.qta);
            const double unitario = rs.ValoreCampo(h, QStringLiteral("ValUnitario"), TipoValore::Doppio).toDouble();
            // With a zero unit price only the quantity changes and the stored total and currency
            // values stay. Otherwise a quantity of 3 at 0.25 gives 0.75, which is rounded before
            // it is stored and converted.
            if (unitario != 0) {
                const double totale = ggUtil().Arrotonda(riga.qta * unitario, QStringLiteral("A"), 1, -c.oiNumDecMon);
                rs.ImpostaCampo(h, QStringLiteral("ValTotale"), totale);
                util::ValoriValuta valori;
                // Called for the Lire and Euro amounts it puts in valori; the returned value is
                // not used.
                util::ConvertiValuta(QVariant(totale), QVariant(c.osCambio), c.osMonOper, QVariant(c.osMoneta), valori,
                                     true, true, true, QVariant(), QVariant(), QVariant(), false, false,
                                     QStringLiteral("E"), QStringLiteral("E"), false);
                rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
                rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
            }
            rs.AggiornaRecord(h);
        }
        rs.ChiudiRecordset(h);
    } catch (const ErroreEsecuzione&) {
        m_finestra.MostraMessaggi(ErroreInCorso(QStringLiteral(" Riga articolo RAEE non aggiornata")));
        return false;
    }
    // Reached after the warning as well as after an update, so PrendiRigheVariate reports a change
    // in both cases.
    m_variate = true;
    return true;
}

void RigheRaee::CancellaCompagna(const QString& artRAEE) {
    const auto& g = shell::globali();
    // Set before the statement runs, so it stays set even if the deletion throws.
    m_variate = true;
    g.ggGestConn->EseguiSql(g.gsConnPrimaria, QStringLiteral("Delete from ") + g.gsTabDettApp +
                                                  QStringLiteral(" where ") + FiltroPreventivo(m_finestra) +
                                                  QStringLiteral(" AND RigLiv = ") +
                                                  Lungo(m_finestra.RigaMostrata().rigLivCompagna) +
                                                  QStringLiteral(" AND Articolo = ") + Testo(artRAEE));
}

void RigheRaee::Sgancia(qint32 rigLiv) {
    const auto& g = shell::globali();
    // Zero means no companion in RigLivRAEE, so without this check a call with 0 would match every
    // unlinked row of the quote.
    if (rigLiv <= 0)
        return;
    g.ggGestConn->EseguiSql(g.gsConnPrimaria,
                            QStringLiteral("Update ") + g.gsTabDettApp + QStringLiteral(" Set RigLivRAEE = 0 where ") +
                                FiltroPreventivo(m_finestra) + QStringLiteral(" AND RigLivRAEE = ") + Lungo(rigLiv));
}

// Returns model row indexes, not RigLiv numbers. An index can appear twice if two chosen rows
// share a link, and it can also be one already present in the choice.
QList<int> RigheRaee::Compagne(const PaginaRigheRaee& modello, const QList<int>& scelte) const {
    const QString colTipo = QStringLiteral("TipoRiga");
    const QString colLink = QStringLiteral("RigLivRAEE");
    const QString colRigLiv = QStringLiteral("RigLiv");
    const QString colArticolo = QStringLiteral("Articolo");
    QList<int> compagne;
    QSqlQuery q(DbPrimario());
    // Prepared once and run again for each chosen row with a new article code.
    q.prepare(QStringLiteral("Select ArtRAEE from Articoli where Articolo = ?"));
    for (int riga : scelte) {
        const qint32 link = modello.Valore(riga, colLink).toInt();
        if (link <= 0 || !util::StessoCodice(modello.Valore(riga, colTipo).toString(), QStringLiteral("A")))
            continue;
        q.bindValue(0, modello.Valore(riga, colArticolo).toString());
        if (!q.exec())
            ErroriDatabase::Solleva(q.lastError(), QStringLiteral("AggSelRAEE"));
        // The RAEE article is read from the article master as it is now. An article missing there,
        // or one that no longer names a RAEE article, brings no companion even if the row still
        // has a link.
        const QString artRAEE = q.next() ? q.value(0).toString() : QString();
        if (ggUtil().EVuoto(QVariant(artRAEE)))
            continue;
        // Searches all stored rows, since the companion need not be next to its article row. A
        // link of 15 with RAEE article R1 needs both RigLiv 15 and Articolo R1, and the first
        // match ends the search.
        for (int compagna = 0; compagna < modello.Righe(); ++compagna)
            if (modello.Valore(compagna, colRigLiv).toInt() == link &&
                util::StessoCodice(modello.Valore(compagna, colArticolo).toString(), artRAEE)) {
                compagne << compagna;
                break;
            }
    }
    return compagne;
}

bool RigheRaee::AggiungiCompagneAllaScelta() {
    PaginaRigheRaee* ctrl = m_finestra.RigheDelController();
    if (!ctrl)
        return false;
    // The choice is read before anything is selected, because SelezionaRiga changes the selection
    // this list comes from. With no companions found, the grid is left untouched.
    const QList<int> scelte = ctrl->RigheSelezionate();
    const QList<int> compagne = Compagne(*ctrl, scelte);
    if (compagne.isEmpty())
        return false;
    for (int riga : compagne)
        m_finestra.SelezionaRiga(riga);
    // the rows chosen stay chosen when the grid had no selection of its own (the current row)
    for (int riga : scelte)
        m_finestra.SelezionaRiga(riga);
    return true;
}

} // namespace quote_rows
