/*
 * Decodes codes into descriptions and runs the window in which the user picks one, both driven by
 * definitions that name a table and its code and description columns. Decodings shown in a label
 * end in DecodificaInEtichetta, which asks ClsPrepDecod first and then reads through m_codici;
 * DecodificaValore passes the same question on as a callback. Both searches go through Scegli,
 * which builds the query, runs the window and leaves the chosen row in m_risultato, where it stays
 * until the next choice. The database has to be set before either is used, and the options and
 * parameters before the search they should affect.
 */
#include "AiutiDecodifiche.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QWidget>

#include "CodiciTasti.h"
#include "Dialoghi.h"
#include "ContestoSuite.h"
#include "ErroreEsecuzione.h"
#include "FinestraRicerca.h"
#include "GestConnessioni.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace {

const QString origine = QStringLiteral("AiutiDecodifiche");

// Table and column names become part of the SQL text, where a placeholder cannot stand for them,
// so their form is checked here: "Voci_2" passes, "2Voci", "a.b" and an empty name do not.
bool Identificatore(const QString& nome) {
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return valido.match(nome).hasMatch();
}

// When two columns of the record share a name the later one wins, because insert replaces the
// value.
QMap<QString, QVariant> Mappa(const QSqlRecord& record) {
    QMap<QString, QVariant> mappa;
    for (int i = 0; i < record.count(); ++i)
        mappa.insert(record.fieldName(i), record.value(i));
    return mappa;
}

} // namespace

AiutiDecodifiche::AiutiDecodifiche(QObject* parent) : QObject(parent) {}

AiutiDecodifiche::~AiutiDecodifiche() = default;

void AiutiDecodifiche::InizializzaAiuti(QWidget*&, MenuClient*&, QObject*& contesto, GestConnessioni*& gestConn,
                                        QString& connPrimaria, QSqlDatabase& dbDao, long&, long& coloreErrore, QString&,
                                        QString&) {
    // The cast gives nullptr for a missing object or one of another class, and Contesto() then
    // answers nullptr.
    m_contesto = qobject_cast<ContestoSuite*>(contesto);
    // A named connection goes before dbDao; with neither, a database set earlier through
    // ImpostaDatabase stays in use.
    if (gestConn && !connPrimaria.isEmpty()) {
        // Both parameters are references to the caller's variables, so the lambda keeps copies and
        // can run after this call ends. It asks for the connection when it runs, not now, so the
        // manager must still exist then.
        GestConnessioni* gc = gestConn;
        const QString nome = connPrimaria;
        m_codici.ImpostaDatabase([gc, nome] { return gc->DatabaseConnessione(nome); });
    } else if (dbDao.isValid()) {
        ImpostaDatabase(dbDao);
    }
    // QVariant has no constructor for long, hence the cast.
    m_parametri.ovScriviPar(QStringLiteral("ColoreErrore"), static_cast<qlonglong>(coloreErrore));
}

void AiutiDecodifiche::ImpostaDatabase(const QSqlDatabase& db) {
    m_codici.ImpostaDatabase(db);
}

// A maker given after the window exists changes nothing, since FinestraRicerca() looks at it only
// while m_finestra is empty.
void AiutiDecodifiche::ImpostaFabbricaFinestra(std::function<::FinestraRicerca*()> fabbrica) {
    m_fabbrica = std::move(fabbrica);
}

::FinestraRicerca* AiutiDecodifiche::FinestraRicerca() {
    if (!m_finestra) {
        // The unique_ptr takes ownership, so the maker must return a new object that nobody else
        // deletes. The signal is connected in the same branch to be linked once; a connection at
        // each call would repeat ClsMainMenuFrm.
        m_finestra.reset(m_fabbrica ? m_fabbrica() : new ::FinestraRicerca);
        connect(m_finestra.get(), &::FinestraRicerca::MenuRichiesto, this, &AiutiDecodifiche::ClsMainMenuFrm);
    }
    return m_finestra.get();
}

bool AiutiDecodifiche::DecodificaAmmessa(const QString& campo, const QString& codice) {
    QVariant valore = codice, soloDecod = VERO, noFiltro, ritorno;
    // The variants travel by reference and the answer is read on the next line, so a receiver has
    // to be connected directly, not through a queue.
    emit ClsPrepDecod(campo, campo, campo, valore, soloDecod, noFiltro, ritorno);
    // With no receiver, or one that sets nothing, ritorno stays invalid and the decoding goes
    // ahead. A receiver that sets 0 stops it, one that sets -1 lets it pass.
    return !ritorno.isValid() || ritorno.toInt() == -1;
}

int AiutiDecodifiche::DecodificaInEtichetta(const DefinizioneRicerca& def, QWidget* casella, QWidget* etichetta,
                                            const QVariant& contesto, QVariant& colonne, const QString& filtro) {
    const QString codice = UtilGenerali::TestoControllo(casella).trimmed();
    // A blank code is settled before DecodificaAmmessa, so the program is not asked about it and
    // no query runs.
    if (codice.isEmpty()) {
        UtilGenerali::ImpostaTestoControllo(etichetta, QString());
        SvuotaColonne(colonne);
        return 0;
    }
    // A refusal leaves the label and colonne as they were, unlike a blank or unknown code, which
    // rewrites both.
    if (!DecodificaAmmessa(def.nome, codice))
        return 0;
    QSqlRecord record;
    if (!m_codici.LeggiRecord(def, codice, contesto, filtro, record)) {
        UtilGenerali::ImpostaTestoControllo(etichetta, TestoInesistente());
        SvuotaColonne(colonne);
        return 0;
    }
    UtilGenerali::ImpostaTestoControllo(etichetta, DecodificaCodici::Descrizione(def, record));
    RiempiColonne(record, colonne);
    return VERO;
}

int AiutiDecodifiche::DecodificaControllo(const QString& campo, QWidget* casella, QWidget* etichetta,
                                          const QVariant& contesto, int, const QString&, int, QVariant& colonne,
                                          const QString& filtro) {
    const DefinizioneRicerca& def = DecodificaCodici::Definizione(campo);
    // The barcode definition, when there is one, is tried first and without the context. If it
    // finds nothing the ordinary definition runs and normally overwrites the label, so a non-blank
    // code that is no barcode raises ClsPrepDecod twice.
    if (const std::optional<DefinizioneRicerca> perCodiceBarre =
            DecodificaCodici::PerCodiceBarre(campo, contesto, def)) {
        // The attempt works on a copy because colonne carries the requested column names in and a
        // miss clears them; the second decoding still needs those names.
        QVariant copia = colonne;
        if (DecodificaInEtichetta(*perCodiceBarre, casella, etichetta, QVariant(), copia, filtro) == VERO) {
            colonne = copia;
            return VERO;
        }
    }
    return DecodificaInEtichetta(def, casella, etichetta, contesto, colonne, filtro);
}

QVariant AiutiDecodifiche::DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore,
                                            const QVariant& contesto, int, int, int, const QString& colonna, int,
                                            QVariant& colonne, const QString& filtro) {
    // The question to the program goes along as a callback, because the signal belongs to this
    // class.
    return m_codici.DecodificaValore(
        campo, codice, valore, contesto, colonna, colonne, filtro,
        [this](const QString& nome, const QString& testo) { return DecodificaAmmessa(nome, testo); });
}

QVariant AiutiDecodifiche::DecodificaInRecord(const QString& tabella, const QString& campo, QWidget* casella,
                                              QWidget* etichetta, int, int, int, const QString& colonnaDescrizione,
                                              QVariant& colonne, const QVariant&, const QString& filtro) {
    // The names come from the program, but they still name a real table and real columns, or nothing runs.
    const QStringList esistenti =
        Identificatore(tabella) ? DefinizioniRicerca::ColonneTabella(m_codici.Database(), tabella) : QStringList();
    // Letter case is ignored because a database may report names in another case than the program
    // writes: "Descrizione" matches "descrizione".
    auto esiste = [&esistenti](const QString& c) { return esistenti.contains(c, Qt::CaseInsensitive); };
    // An empty list stands both for a malformed table name and for a table with no columns found,
    // so one error covers the two.
    if (esistenti.isEmpty() || !Identificatore(campo) || !esiste(campo))
        throw ErroreEsecuzione(5, QStringLiteral("Tabella o campo inesistente: ") + tabella + '.' + campo, origine);
    // The default name is checked like a given one, so a table without a "Descrizione" column
    // throws when the caller names no other.
    const QString descrizione =
        colonnaDescrizione.trimmed().isEmpty() ? QStringLiteral("Descrizione") : colonnaDescrizione.trimmed();
    if (!Identificatore(descrizione) || !esiste(descrizione))
        throw ErroreEsecuzione(5, QStringLiteral("Campo inesistente: ") + descrizione, origine);
    // The definition puts the names straight into the query, so it must stay below both checks.
    const DefinizioneRicerca def{campo, tabella, {campo}, descrizione, QString()};
    return DecodificaInEtichetta(def, casella, etichetta, QVariant(), colonne, filtro);
}

QVariant AiutiDecodifiche::DecodificaSpesa(const QString& tabella, const QString& campo, const QString& codice,
                                           QString& descrizione, int intero1, int intero2, const QString&, int intero3,
                                           QVariant& colonne) {
    // A value, not a box: decode through a throw-away pair of labels.
    QLabel codiceTesto(codice);
    // The label starts empty, so a decoding that ClsPrepDecod refuses gives an empty descrizione,
    // not the caller's old text. If DecodificaInRecord throws, descrizione is not touched.
    QLabel etichetta;
    const QVariant esito = DecodificaInRecord(tabella, campo, &codiceTesto, &etichetta, intero1, intero2, intero3,
                                              QStringLiteral("Descrizione"), colonne, QVariant(), QString());
    descrizione = etichetta.text();
    return esito;
}

QVariant AiutiDecodifiche::DescrizioneCodice(const QString& codice, const QVariant& data, QWidget* casella,
                                             QVariant& dataCambio, const QString& maschera, int, int) {
    // Set before the checks, so that each return of 0 leaves this date and not one from an earlier
    // call.
    dataCambio = QDate(100, 1, 1);
    const QString moneta = codice.trimmed();
    const QDate giorno = data.typeId() == QMetaType::QDate ? data.toDate() : ggUtil().ValoreData(data);
    if (moneta.isEmpty() || !giorno.isValid())
        return 0;
    QSqlQuery q(m_codici.Database());
    // Descending order with one row gives the nearest earlier rate. With rates of 1 and 10 March,
    // 5 March gets the one of 1 March, 10 March gets its own, and 28 February gets none.
    DecodificaRicerca::Esegui(
        q, QStringLiteral("SELECT Data, Cambio FROM Cambi WHERE Moneta = ? AND Data <= ? ORDER BY Data DESC LIMIT 1"),
        {moneta, giorno});
    if (!q.next())
        return 0;
    dataCambio = q.value(0).toDate();
    UtilGenerali::ImpostaTestoControllo(casella, ggUtil().FormattaValore(q.value(1), maschera));
    return VERO;
}

// Runs one search in either of two modes. Normally the box's text starts the search and the chosen
// code replaces it; when the definition has colonnaCasella, the box's code fixes which rows are
// listed and the chosen row itself is the result. Answers false when nothing was chosen.
bool AiutiDecodifiche::Scegli(const DefinizioneRicerca& def, int codiceTasto, QWidget* servita, const QString& testo,
                              const QVariant& contesto, const QString& listaCampi, const QString& filtro) {
    const QSqlDatabase db = m_codici.Database();
    const bool perDescrizione = codiceTasto == CodiciTasti::F3;
    // The two aliases are fixed names that the ORDER BY, the captions and the ValoreScelto calls
    // below rely on, whatever expression the definition uses.
    QStringList colonne{DefinizioniRicerca::EspressioneCodice(def) + QStringLiteral(" AS Codice"),
                        DefinizioniRicerca::EspressioneDescrizione(def) + QStringLiteral(" AS Descrizione")};
    ::FinestraRicerca::Aspetto aspetto = AspettoRicerca();
    // PostgreSQL gives the names back in lower case: the two columns of every lookup keep their written names.
    aspetto.didascalie.append({QStringLiteral("Codice"), QStringLiteral("Codice")});
    aspetto.didascalie.append({QStringLiteral("Descrizione"), QStringLiteral("Descrizione")});
    const bool righeDelCodice = !def.colonnaCasella.isEmpty();
    colonne << def.colonneAggiunte;
    // The user's extra columns are plain names: over joined tables a bare name may belong to both.
    if (def.colonneAggiunte.isEmpty()) {
        QStringList richieste = listaCampi.split(QLatin1Char(','));
        if (aspetto.immagini)
            richieste << aspetto.colonnaImmagine; // taken only when the lookup's table has it
        for (const QString& c : DefinizioniRicerca::ColonneAmmesse(db, def.tabella, richieste.join(QLatin1Char(','))))
            colonne << c;
    }
    const CondizioneSql condContesto = DefinizioniRicerca::CondizioneContesto(def, contesto);
    // The code in the box names the rows shown; the search box then looks among them.
    const CondizioneSql condCasella =
        righeDelCodice ? CondizioneSql{def.colonnaCasella + QStringLiteral(" = ?"), {testo}} : CondizioneSql{};
    const QString condFiltro = DecodificaRicerca::FiltroSql(filtro);
    // Codice breaks ties between equal descriptions. The definition's ordineAggiunto is appended
    // as it stands, so it must bring its own leading comma.
    const QString ordine =
        (perDescrizione ? QStringLiteral(" ORDER BY Descrizione, Codice") : QStringLiteral(" ORDER BY Codice")) +
        def.ordineAggiunto;
    // Everything is captured by copy, def included although it is a reference here, because the
    // window is kept after this method returns and may still hold the function.
    auto interroga = [=](const QString& cercato) {
        QVariantList valori;
        const QString dove =
            DecodificaRicerca::Dove({{condFiltro, {}},
                                     condCasella,
                                     condContesto,
                                     DefinizioniRicerca::CondizioneRicerca(def, cercato, perDescrizione)},
                                    valori);
        QSqlQuery q(db);
        const QString sql = QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                            def.tabella + dove + ordine;
        // A failure shows in the window's status line; it never runs a half-built statement.
        if (q.prepare(sql)) {
            // Positional placeholders take the values in the order they are added, so valori must
            // follow the order of the conditions in the text.
            for (const QVariant& v : valori)
                q.addBindValue(v);
            q.exec();
        }
        return q;
    };
    ::FinestraRicerca* finestra = FinestraRicerca();
    const QString titolo = QStringLiteral("Ricerca ") + def.nome;
    finestra->ImpostaAspetto(aspetto);
    // In the mode of the box's code the search starts blank, since that code is already a
    // condition and would otherwise be searched for a second time.
    finestra->Prepara(titolo, servita, righeDelCodice ? QString() : testo, interroga);
    dialoghi().EseguiModale(*finestra, titolo);
    // Without a choice m_risultato is left alone and still holds the record of the previous one.
    if (!finestra->Scelta())
        return false;
    const QString codice = finestra->ValoreScelto(QStringLiteral("Codice")).toString();
    // The list selects only some columns, so the normal mode reads the record again by its code.
    // The filter is left out there because the chosen row has already passed it. If that reading
    // finds nothing the record becomes empty, while Text and Descrizione are still filled from the
    // list.
    QSqlRecord record;
    if (righeDelCodice)
        m_risultato.ImpostaRecord(Mappa(finestra->RecordScelto()));
    else
        m_risultato.ImpostaRecord(
            m_codici.LeggiRecord(def, codice, contesto, QString(), record) ? Mappa(record) : QMap<QString, QVariant>());
    m_risultato.ovScriviPar(QStringLiteral("RetField"), QStringLiteral("Codice"));
    m_risultato.ovScriviPar(QStringLiteral("Text"), codice);
    m_risultato.ovScriviPar(QStringLiteral("Descrizione"), finestra->ValoreScelto(QStringLiteral("Descrizione")));
    return true;
}

::FinestraRicerca::Aspetto AiutiDecodifiche::AspettoRicerca() const {
    ::FinestraRicerca::Aspetto a;
    a.coloreSelezione = m_parametri.olColBackOk;
    // The margins are stored in twips. One that was never set reads as an invalid variant, which
    // converts to 0.
    const auto margine = [this](const char* nome) {
        return Twips::InPixel(m_risultato.ogCtrlEle.ovLeggiPar(QLatin1String(nome)).toDouble());
    };
    a.margineSopra = margine("MargSopra");
    a.margineSotto = margine("MargSotto");
    a.margineSinistra = margine("MargSin");
    a.margineDestra = margine("MargDestra");
    // Both the option and the result object's parameter must be on; either one left unset reads as
    // false and hides the images.
    a.immagini = m_opzioni.ovLeggiPar(QStringLiteral("MostraImg")).toBool() &&
                 m_risultato.ovLeggiPar(QStringLiteral("MostraImg")).toBool();
    a.dove = m_opzioni.ovLeggiPar(QStringLiteral("DoveMostraImg")).toString();
    a.colonnaImmagine = m_opzioni.ovLeggiPar(QStringLiteral("NomeColImg")).toString();
    a.cartellaImmagini = m_opzioni.ovLeggiPar(QStringLiteral("DirImgArt")).toString();
    // The extra columns named by the caller ("NomeCol1".."NomeCol4") show the captions it gave ("DescCol1"..).
    for (int i = 1; i <= 4; ++i) {
        // Blank names are skipped one by one, so NomeCol1 and NomeCol3 may be set without
        // NomeCol2.
        const QString nome = m_parametri.ovLeggiPar(QStringLiteral("NomeCol%1").arg(i)).toString().trimmed();
        if (!nome.isEmpty())
            a.didascalie.append({nome, m_parametri.ovLeggiPar(QStringLiteral("DescCol%1").arg(i)).toString()});
    }
    // Real size is the default when the option is unset. Text is compared with "S" because
    // QVariant's own conversion would turn "N" into true.
    const QVariant reali = m_opzioni.ovLeggiPar(QStringLiteral("ImgDimReali"));
    a.dimensioniReali =
        !reali.isValid() || (reali.typeId() == QMetaType::QString
                                 ? reali.toString().trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0
                                 : reali.toBool());
    return a;
}

QVariant AiutiDecodifiche::ApriRicerca(const QString& campo, QWidget* casella, QWidget* etichetta, int codiceTasto,
                                       QWidget* finestraAttiva, const QVariant& contesto, int& scelto, int,
                                       const QString& listaCampi, const QString& filtro) {
    const DefinizioneRicerca& def = DecodificaCodici::Definizione(campo);
    // Cleared before the search, so a window closed without a choice, or an exception from Scegli,
    // leaves 0.
    scelto = 0;
    if (!Scegli(def, codiceTasto, finestraAttiva, UtilGenerali::TestoControllo(casella).trimmed(), contesto, listaCampi,
                filtro))
        return 1;
    // A row of the box's code leaves the box as it is: the caller reads the row from OggettoRicerca().
    if (def.colonnaCasella.isEmpty()) {
        UtilGenerali::ImpostaTestoControllo(casella, m_risultato.ovLeggiPar(QStringLiteral("Text")).toString());
        UtilGenerali::ImpostaTestoControllo(etichetta,
                                            m_risultato.ovLeggiPar(QStringLiteral("Descrizione")).toString());
    }
    scelto = VERO;
    return 0;
}

QVariant AiutiDecodifiche::RicercaPerGriglia(const QString& campo, const QString&, QVariant& valore, QString& testo,
                                             int codiceTasto, const QString& colonnaTesto, int, int, const QVariant&,
                                             const QVariant& opz1, const QVariant&, const QString& filtro) {
    const DefinizioneRicerca& def = DecodificaCodici::Definizione(campo);
    // No widget is passed in for a grid cell, so the active window is the one served; opz1 plays
    // the part of the context.
    if (!Scegli(def, codiceTasto, QApplication::activeWindow(), valore.toString().trimmed(), opz1, QString(), filtro))
        return 1;
    valore = m_risultato.ovLeggiPar(QStringLiteral("Text"));
    // A colonnaTesto that the record lacks gives an empty testo, not the description.
    testo = colonnaTesto.trimmed().isEmpty() ? m_risultato.ovLeggiPar(QStringLiteral("Descrizione")).toString()
                                             : m_risultato.RetVal(colonnaTesto).toString();
    return 0;
}

// Nothing clears an option after a search, so it also applies to later ones until it is
// overwritten.
void AiutiDecodifiche::ImpostaOpzioneAiuto(const QString& nome, const QVariant& valore) {
    m_opzioni.ovScriviPar(nome, valore);
}
