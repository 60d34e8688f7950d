/*
 * Loads a reader file of article codes into a quote's working rows table. A parameter set must
 * first be taken by ImpLetDaFile, because LeggiDaFileBarCode does nothing while mbLetFileAbil is
 * false. The data then goes one way: whole file into memory, line into fields by the layout, code
 * into article, article into a priced row model, model into table columns, and those through the
 * window before any write. One transaction spans all the lines, so the first one that fails ends
 * the load. m_inCorso and m_fileAperto are set together once the file is open, and both ways of
 * ending a load clear them.
 */
#include "LetturaDaFile.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "CampiLetFile.h"
#include "Confronti.h"
#include "CrvCodBar.h"
#include "DivisioneConto.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "Ini.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

constexpr long kErroreAccessoFile = 75; // path/file access error

QString LeggiChiave(const QString& sezione, const QString& chiave, const QString& predefinito = QString()) {
    QString valore;
    shell::LeggiIni(sezione, chiave, predefinito, valore);
    return valore;
}

// A value too large for its kind throws ErroreEsecuzione, so ImpLetDaFile reads its numbers inside
// a try.
int LeggiIntero(const QString& sezione, const QString& chiave) {
    return ggUtil().ValoreInteger(LeggiChiave(sezione, chiave));
}

QString Testo(const QSqlQuery& q, const char* campo) {
    return q.value(QString::fromLatin1(campo)).toString();
}

// The separator of layout S: a number from 1 to 255 is the character of that code, anything else the text.
QString Separatore(const QString& valore) {
    // "9" gives the tab and "59" the semicolon, while "300" stays a separator of three characters.
    // A digit cannot stand for itself: "1" is the character of code 1, and the digit 1 has to be
    // given as "49".
    const double numero = ggUtil().ValoreDouble(valore);
    if (numero > 0 && numero < 256) {
        const int codice = qRound(numero);
        // Rounding can leave the range just tested: 0.4 becomes 0 and 255.7 becomes 256. Both then
        // count as plain text.
        if (codice > 0 && codice < 256)
            return QString(QChar(codice));
    }
    return valore;
}

} // namespace

LetturaDaFile::LetturaDaFile(FinestraLetturaFile& finestra) : m_finestra(finestra) {}

void LetturaDaFile::ErroreFile(const QString& testo) {
    util::MessaggioServizio m;
    m.tipo = util::MessaggioServizio::Tipo::RiquadroErrore;
    m.testo = testo;
    m.numero = kErroreAccessoFile;
    m_finestra.MostraMessaggi({m});
}

bool LetturaDaFile::ImpLetDaFile(const QString& psLettArtDafile, bool pbDisTool) {
    // On the window's load the name is kept even if the set then fails. A set from the chooser
    // changes it only once accepted, so the refusal below can still name the set in force.
    if (pbDisTool)
        msLettArtDafile = psLettArtDafile;
    // A failed window load leaves this flag false, so a set chosen later is turned down here
    // without a message until the flag is raised again.
    if (!mbLetFileAbil) {
        if (pbDisTool)
            m_finestra.MostraComandoLettura(false);
        return false;
    }
    const QString& s = psLettArtDafile;
    bool valido = true;
    try {
        const QString fileOrigine = LeggiChiave(s, QStringLiteral("FileOrigine"));
        const int codInizio = LeggiIntero(s, QStringLiteral("CodInizio"));
        // A missing file name is refused only on the window's load. A chosen set without one is
        // accepted, and LeggiDaFileBarCode then reports the file as not found.
        if (codInizio < 1 || (pbDisTool && ggUtil().EVuoto(fileOrigine)))
            valido = false;
        int qtaInizio = 0, impUniInizio = 0, impTotInizio = 0;
        // These start from the values in force because each layout reads only its own keys: an S
        // or A set leaves the lengths as they were, an F or A set the separator.
        int codLung = miCodLung, qtaLung = miQtaLung, impUniLung = miImpUniLung, impTotLung = miImpTotLung;
        QString fissoSep, separatore = msSeparatore;
        if (valido) {
            qtaInizio = LeggiIntero(s, QStringLiteral("QtaInizio"));
            impUniInizio = LeggiIntero(s, QStringLiteral("ImpUniInizio"));
            impTotInizio = LeggiIntero(s, QStringLiteral("ImpTotInizio"));
            fissoSep = LeggiChiave(s, QStringLiteral("FissoSep"), QStringLiteral("F"));
            const QString layout = fissoSep.trimmed().toUpper();
            if (layout == QLatin1String("F")) {
                codLung = LeggiIntero(s, QStringLiteral("CodLung"));
                qtaLung = LeggiIntero(s, QStringLiteral("QtaLung"));
                impUniLung = LeggiIntero(s, QStringLiteral("ImpUniLung"));
                impTotLung = LeggiIntero(s, QStringLiteral("ImpTotLung"));
                // A fixed line always reads its quantity from columns: column 0 is none.
                if (qtaInizio < 1)
                    valido = false;
                // An amount needs a length only when it has a start column: ImpUniInizio 20 with
                // ImpUniLung 0 is refused, ImpUniInizio 0 with ImpUniLung 0 passes.
                if (pbDisTool && (codLung == 0 || (qtaLung == 0) || (impUniInizio > 0 && impUniLung == 0) ||
                                  (impTotInizio > 0 && impTotLung == 0)))
                    valido = false;
            } else if (layout == QLatin1String("S")) {
                const QString letto = LeggiChiave(s, QStringLiteral("Separatore"));
                if (letto.isEmpty() && pbDisTool)
                    valido = false;
                else
                    separatore = Separatore(letto);
            } else if (layout != QLatin1String("A")) {
                // No layout of ours would take such lines apart.
                valido = false;
            }
        }
        // The members change only here, after the checks and the number conversions are over.
        // Assigning them earlier would leave a mixture of two sets in force after a refusal.
        if (valido) {
            msFileOrigine = fileOrigine;
            miCodInizio = codInizio;
            miQtaInizio = qtaInizio;
            miImpUniInizio = impUniInizio;
            miImpTotInizio = impTotInizio;
            msFissoSep = fissoSep;
            miCodLung = codLung;
            miQtaLung = qtaLung;
            miImpUniLung = impUniLung;
            miImpTotLung = impTotLung;
            msSeparatore = separatore;
            msExePrima = LeggiChiave(s, QStringLiteral("ExePrima"));
            msCancFile = LeggiChiave(s, QStringLiteral("CancFile"));
            msCodArtSeqRic = LeggiChiave(s, QStringLiteral("CodArtSeqRic")).trimmed();
            msAddArtPrima = LeggiChiave(s, QStringLiteral("AddArtPrima"));
            msAddArtDopo = LeggiChiave(s, QStringLiteral("AddArtDopo"));
            msCodArtInizIdent = LeggiChiave(s, QStringLiteral("CodArtInizIdent"));
            msLettArtDafile = psLettArtDafile;
        }
    } catch (const ErroreEsecuzione&) {
        // A key that is no number of its kind (an overflow): the set cannot be used.
        m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
        valido = false;
    }
    if (pbDisTool) {
        // Only the window's load switches the loading on or off. A refused choice leaves the flag
        // alone, since the earlier set can still be used.
        mbLetFileAbil = valido;
        m_finestra.MostraComandoLettura(valido);
    } else if (!valido) {
        m_finestra.MostraMessaggi(
            {util::Comunicazione(QStringLiteral("Parametri di caricamento da file non validi (") + psLettArtDafile +
                                 QStringLiteral("): restano in uso quelli di ") + msLettArtDafile)});
    }
    return valido;
}

QString LetturaDaFile::LeggiCampo(const QString& psRiga, int piNumCampo) const {
    if (msFissoSep.trimmed().compare(QLatin1String("A"), Qt::CaseInsensitive) == 0)
        return LeggiCampoApici(psRiga, piNumCampo);
    return LeggiCampoSeparato(psRiga, msSeparatore, piNumCampo);
}

CampiLetti LetturaDaFile::LeggiRiga(const QString& psRiga) const {
    const bool fisso = msFissoSep.trimmed().compare(QLatin1String("F"), Qt::CaseInsensitive) == 0;
    // The start numbers of the set mean a character column in layout F and a field number in the
    // others, where the length is ignored.
    auto campo = [&](int inizio, int lunghezza) {
        return fisso ? LeggiColonne(psRiga, inizio, lunghezza) : LeggiCampo(psRiga, inizio);
    };
    const UtilGenerali& u = ggUtil();
    CampiLetti letti;
    letti.codice = campo(miCodInizio, miCodLung);
    letti.qta = u.ValoreDouble(campo(miQtaInizio, miQtaLung), true);
    // The total wins over the unit price, and a zero counts as no amount. Total 25 with unit price
    // 12.50 gives importo 25 and qualeImp 1; total 0 with unit price 12.50 gives importo 12.50 and
    // qualeImp 2; both 0 leave qualeImp 0.
    if (miImpTotInizio > 0) {
        const double totale = u.ValoreDouble(campo(miImpTotInizio, miImpTotLung), true);
        if (totale != 0) {
            letti.importo = totale;
            letti.qualeImp = 1;
        }
    }
    if (letti.qualeImp == 0 && miImpUniInizio > 0) {
        const double unitario = u.ValoreDouble(campo(miImpUniInizio, miImpUniLung), true);
        if (unitario != 0) {
            letti.importo = unitario;
            letti.qualeImp = 2;
        }
    }
    return letti;
}

// Only the first row returned is used, and the query sets no order among several matches. When
// nothing matches, `articolo` keeps what it held.
bool LetturaDaFile::DecArtDaCodBar(const QString& psArticolo, bool pbCercaCodBarre, ArticoloTrovato* articolo) {
    const auto& g = shell::globali();
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT * FROM Articoli WHERE ") +
                        (pbCercaCodBarre ? QStringLiteral("BarCode = ?") : QStringLiteral("Articolo = ?"));
    if (!q.prepare(sql))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("DecArtDaCodBar"));
    q.addBindValue(psArticolo);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("DecArtDaCodBar"));
    if (!q.next())
        return false;
    if (articolo) {
        articolo->articolo = Testo(q, "Articolo");
        articolo->livGruppo1 = Testo(q, "LivGruppo1");
        articolo->livGruppo2 = Testo(q, "LivGruppo2");
    }
    return true;
}

// Tries the searches in the order set by msCodArtSeqRic and stops at the first hit. A code that
// starts with msCodArtInizIdent skips that order altogether.
bool LetturaDaFile::DecodificaCodice(const QString& psArticolo, RigaDaFile& riga, ArticoloTrovato& articolo) const {
    const UtilGenerali& u = ggUtil();
    QString codice = psArticolo;
    // The added texts surround the code only in the article search: with msAddArtPrima "A-" and
    // the code 123 it looks for the article A-123, while the barcode search looks for 123.
    auto perCodice = [&](const QString& c) {
        return DecArtDaCodBar(msAddArtPrima + c + msAddArtDopo, false, &articolo);
    };
    // The row takes the article code as the table holds it, not as it was searched. perCodiceBarre
    // later tells CompletaDallaFinestra how the window has to search.
    auto trovato = [&](bool perBarre) {
        riga.articolo = articolo.articolo;
        riga.perCodiceBarre = perBarre;
        return true;
    };
    if (!u.EVuoto(msCodArtInizIdent) && codice.startsWith(msCodArtInizIdent, Qt::CaseInsensitive)) {
        // The prefix marks an article code: no barcode search, and without an article the bare code.
        codice = codice.mid(msCodArtInizIdent.size());
        if (perCodice(codice))
            return trovato(false);
        riga.articolo = codice;
        return false;
    }
    const QString sequenza = msCodArtSeqRic.trimmed().toUpper();
    // "B" searches barcodes only, "C" articles only, "BC" and "CB" both in that order, and a blank
    // sequence works as "BC". Any first letter other than B starts with the article search.
    const bool primaBarre = sequenza.isEmpty() || sequenza.startsWith(QLatin1Char('B'));
    if (primaBarre ? DecArtDaCodBar(codice, true, &articolo) : perCodice(codice))
        return trovato(primaBarre);
    if (sequenza.isEmpty() || sequenza.size() > 1) {
        const QChar seconda = sequenza.isEmpty() ? QLatin1Char('C') : sequenza.at(1);
        if (seconda == QLatin1Char('C') && perCodice(codice))
            return trovato(false);
        if (seconda == QLatin1Char('B') && DecArtDaCodBar(codice, true, &articolo))
            return trovato(true);
    }
    riga.articolo = codice;
    return false;
}

// Rows that cannot be changed stop the load without a message from here; a row still pending is
// stopped with one.
bool LetturaDaFile::ControllaPrima() {
    if (!m_finestra.RigheModificabili())
        return false;
    if (m_finestra.RigaInSospeso()) {
        m_finestra.MostraMessaggi(
            {util::Comunicazione(QStringLiteral("Salvare i dati prima di caricare i dati caricati dal lettore"))});
        return false;
    }
    return true;
}

bool LetturaDaFile::EseguiPrima() {
    // Without a program to run there is nothing to wait for, and the load goes straight on to the
    // file.
    if (ggUtil().EVuoto(msExePrima))
        return true;
    // A program with its arguments, never a command line for a shell.
    QStringList argomenti = QProcess::splitCommand(msExePrima);
    const QString programma = argomenti.isEmpty() ? QString() : argomenti.takeFirst();
    const QFileInfo info(programma);
    // A bare program name is refused rather than looked up on the search path. A path with spaces
    // must be quoted in ExePrima, because splitCommand would otherwise cut it at the first space
    // and the shortened path would fail here.
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) {
        m_finestra.MostraMessaggi(
            {util::Comunicazione(QStringLiteral("Programma (") + programma +
                                 QStringLiteral(") da eseguire prima del caricamento non trovato o non eseguibile"))});
        return false;
    }
    const QString percorso = info.absoluteFilePath();
    if (m_finestra.Chiedi({QStringLiteral("Eseguire il programma di scaricamento dati") + QStringLiteral("\r\n") +
                               percorso + QStringLiteral(" ?"),
                           {QStringLiteral("&Sì"), QStringLiteral("&No")},
                           QString()}) != 1)
        return false;
    if (!QProcess::startDetached(percorso, argomenti)) {
        m_finestra.MostraMessaggi({util::Comunicazione(QStringLiteral("Impossibile avviare il programma (") + percorso +
                                                       QStringLiteral(")"))});
        return false;
    }
    // startDetached returns as soon as the program has started, so only the user can tell when its
    // file is complete. Any answer but Ok ends the load before the file is opened.
    return m_finestra.Chiedi({QStringLiteral("Premere Ok dopo che lo scaricamento dei dati è stato completato"),
                              {QStringLiteral("&Ok"), QStringLiteral("&Annulla")},
                              QString()}) == 1;
}

void LetturaDaFile::LeggiDaFileBarCode() {
    if (m_inCorso || !mbLetFileAbil)
        return;
    // The window is checked first, so that no download program starts for rows that could not be
    // loaded anyway.
    if (!ControllaPrima() || !EseguiPrima())
        return;

    // The path is examined only after the program has run, since that program may be what creates
    // the file.
    const QFileInfo info(msFileOrigine);
    if (ggUtil().EVuoto(msFileOrigine) || !info.isFile()) {
        m_finestra.MostraMessaggi({util::Comunicazione(QStringLiteral("File (") + msFileOrigine +
                                                       QStringLiteral(") da caricare non trovato"))});
        return;
    }
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        ErroreFile(file.errorString());
        return;
    }
    // Only what was opened here may be deleted at the end, whatever the path names by then.
    m_fileAperto = info.canonicalFilePath();
    // Raised only once the file is open, so the returns above have nothing to undo. From here on
    // each way out must go through ChiudiSenzaCancellare or FineLetCodBar, or later loads would be
    // refused.
    m_inCorso = true;
    const QByteArray contenuto = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ErroreFile(file.errorString());
        ChiudiSenzaCancellare();
        return;
    }
    // Closed before FineLetCodBar may delete it: on Windows the open handle would block the
    // removal.
    file.close();

    QList<RigaDaFile> scritte;
    // Stays false both when ScriviRighe answers false and when it throws, so the two failures
    // share one way out. `scritte` may then list rows that were rolled back and must not reach the
    // window.
    bool scritto = false;
    try {
        scritto = ScriviRighe(DividiRighe(DecodificaWindows1252(contenuto)), scritte);
    } catch (const std::exception&) {
        // Database faults and those of the window's own decoding alike: the guard has rolled the file back.
        m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
    }
    if (!scritto) {
        ChiudiSenzaCancellare();
        m_finestra.LetturaFileAnnullata();
        return;
    }
    // The file is settled and the loading flag lowered before the window receives the rows. A file
    // of blank lines ends normally too, but DopoLetturaFile is not called for it.
    FineLetCodBar();
    if (!scritte.isEmpty())
        m_finestra.DopoLetturaFile(scritte);
}

bool LetturaDaFile::ScriviRighe(const QStringList& righe, QList<RigaDaFile>& scritte) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    // Leaving this method without Conferma, by an early return or an exception, undoes the rows of
    // all earlier lines.
    GuardiaTransazione guardia(0);
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    if (!q.prepare(QStringLiteral("SELECT MAX(RigDet), MAX(RigLiv) FROM ") + g.gsTabDettApp +
                   QStringLiteral(" WHERE Anno = ? AND NumRif = ?")))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("LeggiDaFileBarCode"));
    q.addBindValue(m_finestra.Anno());
    q.addBindValue(m_finestra.NumRif());
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("LeggiDaFileBarCode"));
    // MAX over no rows still returns one record, with nulls that toInt turns into 0. A quote
    // without rows therefore gives its first row RigLiv 1.
    qint32 rigDet = 0, rigLiv = 0;
    if (q.next()) {
        rigDet = q.value(0).toInt();
        rigLiv = q.value(1).toInt();
    }
    q.finish();

    GestRecordset rs;
    // The condition matches no row: the record-set is opened only to add new ones.
    const QString handle =
        rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                         QStringLiteral("SELECT * FROM ") + g.gsTabDettApp + QStringLiteral(" WHERE 1 = 0"), false, 2);
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (u.EVuoto(righe.at(i)))
            continue;
        rigDet = m_finestra.ProssimaRiga(rigDet);
        ++rigLiv;
        RigaDaFile riga;
        riga.rigaFile = static_cast<int>(i + 1);
        if (!AggDettArt(LeggiRiga(righe.at(i)), riga, rigDet, rigLiv, rs, handle))
            return false;
        scritte += riga;
    }
    rs.ChiudiRecordset(handle);
    guardia.Conferma();
    return true;
}

bool LetturaDaFile::AggDettArt(const CampiLetti& campi, RigaDaFile& riga, qint32 rigDet, qint32 rigLiv,
                               GestRecordset& rs, const QString& handle) {
    riga.codiceLetto = campi.codice;
    riga.qta = campi.qta;
    riga.importo = campi.importo;
    riga.qualeImp = campi.qualeImp;
    ArticoloTrovato articolo;
    RigaPreventivo modello;
    // The order matters: RigaDelModello loads the article that CercaArticolo has put in
    // riga.articolo. A failure of either gives the same message.
    if (!CercaArticolo(campi, riga, articolo) || !RigaDelModello(riga, modello)) {
        m_finestra.MostraMessaggi({util::Comunicazione(
            QStringLiteral("Articolo (") + riga.articolo + QStringLiteral(") non trovato alla riga ") +
            QString::number(riga.rigaFile) + QStringLiteral(" del file ") + msFileOrigine +
            QStringLiteral("\r\nNessuna riga è stata caricata"))});
        return false;
    }
    // Only the model loses its figures for such an article: the table columns get 0, while
    // riga.qta and riga.importo keep what the line said.
    riga.conLivelli = util::UgualeA(shell::globali().gsGesTaglie, QStringLiteral("S")) &&
                      (!ggUtil().EVuoto(articolo.livGruppo1) || !ggUtil().EVuoto(articolo.livGruppo2));
    if (riga.conLivelli) {
        // an article with levels takes its quantities and amounts from the level windows
        modello.quantita.reset();
        modello.prezzoUnitario.reset();
        modello.importo.reset();
    }
    CampiDelModello(modello, rigDet, rigLiv, riga);
    // Salvata ends the line without a write here, since a second one would duplicate the row.
    // Rifiutata drops the whole file, not just this line.
    switch (CompletaDallaFinestra(riga)) {
    case EsitoRigaDaFile::Salvata:
        return true;
    case EsitoRigaDaFile::Rifiutata:
        m_finestra.MostraMessaggi({util::Comunicazione(QStringLiteral("La riga ") + QString::number(riga.rigaFile) +
                                                       QStringLiteral(" del file ") + msFileOrigine +
                                                       QStringLiteral(" non è stata salvata: ") + riga.rifiuto +
                                                       QStringLiteral("\r\nNessuna riga è stata caricata"))});
        return false;
    case EsitoRigaDaFile::DaScrivere:
        break;
    }
    rs.NuovoRecord(handle);
    for (auto it = riga.campi.cbegin(); it != riga.campi.cend(); ++it)
        rs.ImpostaCampo(handle, it.key(), it.value());
    rs.AggiornaRecord(handle);
    return true;
}

bool LetturaDaFile::CercaArticolo(const CampiLetti& campi, RigaDaFile& riga, ArticoloTrovato& articolo) const {
    const auto& g = shell::globali();
    if (DecodificaCodice(campi.codice, riga, articolo))
        return true;
    const bool conPrefisso =
        !ggUtil().EVuoto(msCodArtInizIdent) && campi.codice.startsWith(msCodArtInizIdent, Qt::CaseInsensitive);
    // The composite barcode is the last resort after the plain searches. A code marked by the
    // prefix is an article code and is never taken apart.
    if (conPrefisso || !util::UgualeA(g.gsGesTaglie, QStringLiteral("S")) || g.giRicCodBar != 1)
        return false;
    // A composite barcode: the article followed by its level codes.
    QString codice = campi.codice, descrizione, desLivello1, desLivello2;
    // The decoding works on a copy of the code, and its article part is then searched in Articolo
    // as it is, without the added texts.
    if (!DecodCodBarLiv(m_finestra.CodBarLunArt(), codice, descrizione, riga.livello1, desLivello1, riga.livello2,
                        desLivello2) ||
        !DecArtDaCodBar(codice, false, &articolo))
        return false;
    riga.articolo = articolo.articolo;
    riga.perCodiceBarre = true;
    return true;
}

bool LetturaDaFile::RigaDelModello(const RigaDaFile& riga, RigaPreventivo& modello) const {
    const ArticoloRiga articolo(m_finestra.TestataArticolo());
    ArticoloLetto letto;
    if (!articolo.Leggi(riga.articolo, letto, modello.descrizione))
        return false;
    modello.articolo = letto.articolo;
    articolo.RiempiPrimaDelPrezzo(modello, letto);
    articolo.RiempiDopoIlPrezzo(modello, letto, {});
    // The amount read decides which figure is worked out: the unit price from a total, the total from a price.
    const PrezziScontiRiga prezzi(m_finestra.RegolePrezzi());
    // With quantity 4 and no discounts, a total of 50 leads to a unit price of 12.50, and a unit
    // price of 12.50 to a total of 50.
    modello.quantita = riga.qta;
    if (riga.qualeImp == 1)
        modello.importo = riga.importo;
    else if (riga.qualeImp == 2)
        modello.prezzoUnitario = riga.importo;
    prezzi.ScontoTotale(modello);
    // Without an amount in the file nothing is worked out, and the price fields stay as the
    // article's loading left them.
    if (riga.qualeImp == 0)
        return true;
    // the figure worked out is kept as the row shows it
    switch (prezzi.CalcolaImporti(modello,
                                  riga.qualeImp == 1 ? util::BaseCalcolo::Totale : util::BaseCalcolo::PrezzoUnitario)) {
    // Only the figure worked out is rounded; the one read from the file is kept as it came.
    case ImportoCalcolato::Importo:
        modello.importo = prezzi.Arrotondata(CampoRigaPreventivo::Importo, modello.importo);
        break;
    case ImportoCalcolato::PrezzoUnitario:
        modello.prezzoUnitario = prezzi.Arrotondata(CampoRigaPreventivo::PrezzoUnitario, modello.prezzoUnitario);
        break;
    case ImportoCalcolato::Quantita:
    case ImportoCalcolato::Nessuno:
        break;
    }
    return true;
}

void LetturaDaFile::CampiDelModello(const RigaPreventivo& modello, qint32 rigDet, qint32 rigLiv,
                                    RigaDaFile& riga) const {
    QString gruppo, mastro, conto;
    util::DividiConto(modello.contoRicavi, gruppo, mastro, conto);
    // A blank or zero conversion factor is stored as 1, which leaves a quantity unchanged.
    const double fattore = ValoreCifra(modello.fattoreConv);
    QVariantMap& c = riga.campi;
    c.insert(QStringLiteral("Anno"), m_finestra.Anno());
    c.insert(QStringLiteral("NumRif"), m_finestra.NumRif());
    c.insert(QStringLiteral("RigDet"), rigDet);
    c.insert(QStringLiteral("RigLiv"), rigLiv);
    c.insert(QStringLiteral("TipoRiga"), modello.tipoRiga);
    c.insert(QStringLiteral("Articolo"), modello.articolo);
    c.insert(QStringLiteral("Descrizione"), modello.descrizione);
    c.insert(QStringLiteral("UM"), modello.unitaMisura);
    c.insert(QStringLiteral("FatCon"), fattore != 0 ? fattore : 1);
    c.insert(QStringLiteral("Iva"), modello.codiceIva);
    c.insert(QStringLiteral("GruppoVen"), gruppo);
    c.insert(QStringLiteral("MastroVen"), mastro);
    c.insert(QStringLiteral("ContoVen"), conto);
    c.insert(QStringLiteral("Omaggio"), QStringLiteral("N"));
    c.insert(QStringLiteral("NotaSopraStamp"), QStringLiteral("N"));
    c.insert(QStringLiteral("NotaSottoStamp"), QStringLiteral("N"));
    // a blank figure is stored as 0
    c.insert(QStringLiteral("Qta"), ValoreCifra(modello.quantita));
    c.insert(QStringLiteral("ValUnitario"), ValoreCifra(modello.prezzoUnitario));
    c.insert(QStringLiteral("ValTotale"), ValoreCifra(modello.importo));
}

// Gives the window its turn with the row while giRicCodBar says how the article was found: 1 by
// barcode, 0 by article code.
EsitoRigaDaFile LetturaDaFile::CompletaDallaFinestra(RigaDaFile& riga) {
    auto& g = shell::globali();
    const int ricCodBar = g.giRicCodBar;
    g.giRicCodBar = riga.perCodiceBarre ? 1 : 0;
    EsitoRigaDaFile esito = EsitoRigaDaFile::DaScrivere;
    try {
        esito = m_finestra.CompletaRiga(riga);
    } catch (...) {
        // Put the program-wide switch back whatever the window's decoding threw.
        g.giRicCodBar = ricCodBar;
        throw;
    }
    // CercaArticolo reads the same switch for the next line. Left at 0 after an article code, it
    // would stop composite barcodes from being tried for the rest of the file.
    g.giRicCodBar = ricCodBar;
    return esito;
}

TestataArticoloRiga FinestraLetturaFile::TestataArticolo() const {
    TestataArticoloRiga t;
    t.tipoIntestatario = QStringLiteral("3");
    t.estrProv1 = QStringLiteral("N");
    t.estrProv2 = QStringLiteral("N");
    return t;
}

// Unit price and row total share the currency's decimals; quantities have their own.
RegolePrezziRiga FinestraLetturaFile::RegolePrezzi() const {
    const auto& g = shell::globali();
    RegolePrezziRiga r;
    r.decimaliPrezzo = g.giNumDecMonDitta;
    r.decimaliImporto = g.giNumDecMonDitta;
    r.decimaliQuantita = g.giNumDecQta;
    r.arrotondaUnitario = g.gbArrUnitIntermedio;
    return r;
}

// The way out of a failed load. With the path cleared, a later call of FineLetCodBar finds nothing
// to delete.
void LetturaDaFile::ChiudiSenzaCancellare() {
    m_inCorso = false;
    m_fileAperto.clear();
}

void LetturaDaFile::FineLetCodBar() {
    m_inCorso = false;
    // The path is taken over and the member cleared before the question is asked, so a second call
    // in the meantime finds no file and returns.
    const QString file = m_fileAperto;
    m_fileAperto.clear();
    if (file.isEmpty())
        return;
    const QString modo = msCancFile.trimmed().toUpper();
    if (modo == QLatin1String("N"))
        return;
    if (modo != QLatin1String("S") &&
        m_finestra.Chiedi(
            {QStringLiteral("Cancello file caricato"), {QStringLiteral("&Sì"), QStringLiteral("&No")}, QString()}) != 1)
        return;
    // Only the regular file that was opened: a path that has become something else is left alone.
    const QFileInfo info(file);
    // A file that is already gone needs no deletion and is not reported as a fault.
    if (!info.exists())
        return;
    QFile daCancellare(file);
    // isFile is also true for a link to a file, hence the separate isSymLink test. The removal is
    // tried only when both tests pass.
    if (!info.isFile() || info.isSymLink() || !daCancellare.remove())
        ErroreFile(
            QStringLiteral("Impossibile cancellare il file ") + file +
            (daCancellare.errorString().isEmpty() ? QString() : QStringLiteral(" - ") + daCancellare.errorString()));
}

} // namespace quote_rows
