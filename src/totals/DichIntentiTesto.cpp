/*
 * Builds the exemption wording of a document from the customer's declarations, or from the
 * account's own fields when no declaration row is found, and totals the declared amounts on the
 * way. TestoDichIntenti picks the source and the template, settles the sections that depend on the
 * number of declarations, then riempiBlocchi cuts the template into blocks and
 * SostituisciCampiDich writes each block once per row. These steps share one open record-set,
 * which each pass rewinds. The amount travels by reference and is summed in the first pass alone,
 * so a template with several blocks does not count a declaration twice.
 */
#include "DichIntentiTesto.h"

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "Transazioni.h"
#include "UtilGenerali.h"

#include <QDate>

namespace totals {

namespace {

const QString kRigIni = QStringLiteral("§RigIni§");
const QString kRigFin = QStringLiteral("§RigFin§");
const QString kSezioneFatture = QStringLiteral("Fatture");

// A number as "####": its integer digits without grouping; blank, and 0, give an empty text.
QString FormatoNumeroDich(const QVariant& valore) {
    if (ggUtil().EVuoto(valore))
        return QString();
    // The test for 0 comes after rounding, so 12.6 gives "13" while 0.4 gives an empty text.
    const double numero = ggUtil().Arrotonda(ggUtil().ValoreDouble(valore), QStringLiteral("A"), 1, 0);
    return numero == 0 ? QString() : QString::number(static_cast<qint64>(numero));
}

// A date as "dd/mm/yyyy"; blank gives an empty text.
QString FormatoDataDich(const QVariant& valore) {
    const QDate data = ggUtil().ValoreData(valore);
    return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// An amount with the Euro's display decimals, thousands grouped, trailing zero decimals dropped.
QString FormatoImportoDich(const QVariant& valore) {
    if (ggUtil().EVuoto(valore))
        return QString();
    return ggUtil().MascheraNumero(valore, shell::globali().giNumDecEuro, QString(), false, QStringLiteral("#,##0"), 0,
                                   QString(), QStringLiteral("^"));
}

// A text of at least two characters that begins and ends with `marca`.
bool racchiuso(const QString& testo, QChar marca) {
    // The length test comes first: it keeps front() and back() off an empty text, and stops a lone
    // mark from counting as both opening and closing.
    return testo.size() >= 2 && testo.front() == marca && testo.back() == marca;
}

QString sostituisci(const QString& testo, const QString& segnaposto, const QString& valore) {
    return ggUtil().SostituisciTesto({1, testo, segnaposto, valore, 1});
}

// The built-in template: the first declaration's receipt protocol decides its second part.
QString modelloPredefinito(const QString& protRicezione) {
    QString modello = QStringLiteral("Oper. non imponib.ai sensi ART.8/C DPR 633/72 e succ.mod.");
    if (!ggUtil().EVuoto(protRicezione))
        return modello + QStringLiteral("\r\nProtocollo ricezione agenzia delle entrate: §ProtRicez§");
    // The line break sits inside the "M-UL" section, which is dropped on the last row: two
    // declarations give two lines with a single break between them.
    return modello + QStringLiteral("\r\n§RigIni§Vostra dich. nr.§NrDich§ del  §DtDich§ - Nostra Reg. §NrRic§ del "
                                    "§DtRic§§M-UL§\r\n§/M-UL§§RigFin§");
}

// The "£" insert: the customer's words between the template's first two "£", or the "£" removed.
QString applicaInserto(const QString& modello, const QString& inserto) {
    const qsizetype primo = modello.indexOf(QChar(u'£'));
    const qsizetype secondo = primo < 0 ? -1 : modello.indexOf(QChar(u'£'), primo + 1);
    // With fewer than two "£" the template has no place for the words, so it stays as it is and
    // the insert is not used. With two, "Ab£xx£cd" and the insert "ZZ" give primo 2, secondo 5 and
    // the text "AbZZcd".
    if (secondo < 0)
        return modello;
    if (ggUtil().EVuoto(inserto))
        return ggUtil().SostituisciTesto({modello, QStringLiteral("£"), QString()});
    return modello.left(primo) + inserto + modello.mid(secondo + 1);
}

// The template filled block by block: text between "§RigIni§" and "§RigFin§" once per declaration.
QString riempiBlocchi(QString testo, GestRecordset& rs, const QString& handle, double& importo) {
    // Without an opening marker the whole template acts as one block, so all of it is repeated for
    // each declaration, fixed words included.
    if (!testo.contains(kRigIni, Qt::CaseInsensitive))
        return SostituisciCampiDich(testo, rs, handle, true, importo, 0);
    QString uscita;
    bool prima = true;
    while (true) {
        const qsizetype ini = testo.indexOf(kRigIni, 0, Qt::CaseInsensitive);
        if (ini < 0)
            break;
        // The search starts at the beginning of what is left, not at the opening marker, so a
        // stray closing marker is found first and raises error 5 below.
        const qsizetype fin = testo.indexOf(kRigFin, 0, Qt::CaseInsensitive);
        if (fin < 0) {
            // A block left open: the rest of the template is the block, without its opening marker.
            testo.remove(ini, kRigIni.size());
            uscita += SostituisciCampiDich(testo, rs, handle, prima, importo, 0);
            testo.clear();
            break;
        }
        if (fin < ini)
            throw ErroreEsecuzione(5, QStringLiteral("Chiamata di routine o argomento non validi"),
                                   QStringLiteral("TestoDichIntenti"));
        const qsizetype dentro = ini + kRigIni.size();
        // Only the stretch between the markers is filled; the text before a block, and what
        // follows the last one, is copied with its placeholders untouched.
        uscita +=
            testo.left(ini) + SostituisciCampiDich(testo.mid(dentro, fin - dentro), rs, handle, prima, importo, 0);
        testo = testo.mid(fin + kRigFin.size());
        // Later blocks run over the same rows again, so they must not restart or add to the
        // amount.
        prima = false;
    }
    return uscita + testo;
}

// The text of the customer-account path: the declaration fields of the customer's PianoConti row.
QString testoDaConto(GestRecordset& rs, const QString& condizioneCliente, double& importo) {
    auto& g = shell::globali();
    const QString handle = rs.ApriRecordset(
        g.ggGestConn, g.gsConnPrimaria, QString(),
        QStringLiteral("SELECT DicIntenti, NrPrgIntenti, DataRicComIntenti, NrDichIntenti, DataDichIntenti, "
                       "ImportoDichIntenti FROM PianoConti WHERE ") +
            condizioneCliente,
        false, 4);
    // This answer stands when the account has no row, or when its DicIntenti is empty and its
    // NrPrgIntenti is not above 0.
    QString risultato = QStringLiteral("NO");
    if (!rs.RecordsetVuoto(handle)) {
        const QString dicIntenti = rs.ValoreCampo(handle, QStringLiteral("DicIntenti"), TipoValore::Testo).toString();
        if (!dicIntenti.isEmpty()) {
            // The account's own wording wins over the numbered declaration and is framed by two
            // parameters. The declared amount is not read on this branch, so the caller keeps the
            // 0 it started with.
            const QString prima =
                g.ggMenuClient
                    ? g.ggMenuClient->LeggiParametro(QStringLiteral("Fat.MessDichIntenti"), QString()).toString()
                    : QString();
            const QString dopo =
                shell::LeggiParPers(kSezioneFatture, QStringLiteral("DichIntentiDopo"), QString()).toString();
            risultato = prima + QLatin1Char(' ') + dicIntenti + QLatin1Char(' ') + dopo;
        } else if (ggUtil().ValoreDouble(rs.ValoreCampo(handle, QStringLiteral("NrPrgIntenti"))) > 0) {
            // The parameter's text gets four placeholders here; sections and row blocks are not
            // interpreted on this path.
            QString testo =
                shell::LeggiParPers(kSezioneFatture, QStringLiteral("DichIntentiTesto"), QString()).toString();
            testo = sostituisci(testo, QStringLiteral("§NrRic§"),
                                FormatoNumeroDich(rs.ValoreCampo(handle, QStringLiteral("NrPrgIntenti"))));
            testo = sostituisci(
                testo, QStringLiteral("§DtRic§"),
                FormatoDataDich(rs.ValoreCampo(handle, QStringLiteral("DataRicComIntenti"), TipoValore::Data)));
            testo = sostituisci(testo, QStringLiteral("§NrDich§"),
                                FormatoNumeroDich(rs.ValoreCampo(handle, QStringLiteral("NrDichIntenti"))));
            testo = sostituisci(
                testo, QStringLiteral("§DtDich§"),
                FormatoDataDich(rs.ValoreCampo(handle, QStringLiteral("DataDichIntenti"), TipoValore::Data)));
            importo = rs.ValoreCampo(handle, QStringLiteral("ImportoDichIntenti"), TipoValore::Doppio).toDouble();
            risultato = testo;
        }
    }
    rs.ChiudiRecordset(handle);
    return risultato;
}

} // namespace

// Each pass takes out one pair of markers, so the text shrinks until no opening marker is left.
// With tag "M1", "x§M1§a§/M1§b" becomes "xab" when the content is kept and "xb" when it is not.
// The slash keeps the opening marker from matching inside its own closing one.
QString TrattaSezioneTesto(const QString& psTesto, const QString& psTag, bool pbMantieni) {
    const QString apertura = QChar(u'§') + psTag + QChar(u'§');
    const QString chiusura = QStringLiteral("§/") + psTag + QChar(u'§');
    QString testo = psTesto;
    while (true) {
        const qsizetype ini = testo.indexOf(apertura, 0, Qt::CaseInsensitive);
        if (ini < 0)
            break;
        const qsizetype fin = testo.indexOf(chiusura, 0, Qt::CaseInsensitive);
        // A closing marker before its opening one is no section: handling it would never end.
        if (fin < 0 || fin < ini)
            break;
        const qsizetype dentro = ini + apertura.size();
        QString nuovo = testo.left(ini);
        if (pbMantieni)
            nuovo += testo.mid(dentro, fin - dentro);
        nuovo += testo.mid(fin + chiusura.size());
        testo = nuovo;
    }
    return testo;
}

QString SostituisciCampiDich(const QString& psBlocco, GestRecordset& rs, const QString& handle, bool pbPrimaChiamata,
                             double& pdImportoDich, double pdImportoIniziale) {
    const int righe = rs.NumeroRecord(handle);
    // A single row makes this false, which drops the four position sections below whatever the
    // row's place.
    const bool diverse = righe != 1;
    // An earlier block leaves the record-set past its last row, so without this step the next
    // block would come out empty.
    rs.PrimoRecord(handle);
    if (pbPrimaChiamata)
        pdImportoDich = pdImportoIniziale;
    QString uscita;
    while (!rs.FineRecordset(handle)) {
        const int p = rs.PosizioneRecord(handle);
        const auto campo = [&](const char* nome, int tipo = -1) {
            return rs.ValoreCampo(handle, QLatin1String(nome), tipo);
        };
        QString t = psBlocco;
        // The position p counts from 0. With three rows, the first keeps "M1" and "M-UL", the
        // second "M2" and "M-UL", the third "M2" and "MUL". Sections are settled before the
        // placeholders are filled, so a marker that happens to be in a field's text is not taken
        // for a section.
        t = TrattaSezioneTesto(t, QStringLiteral("M1"), p == 0 && diverse);
        t = TrattaSezioneTesto(t, QStringLiteral("MUL"), p + 1 == righe && diverse);
        t = TrattaSezioneTesto(t, QStringLiteral("M2"), p + 1 > 1 && diverse);
        t = TrattaSezioneTesto(t, QStringLiteral("M-UL"), p + 1 < righe && diverse);
        const int rif = static_cast<int>(ggUtil().ValoreDouble(campo("RifComunicIntenti")));
        // At most one of the three sections survives; a reference outside 1 to 3 drops them all.
        for (int k = 1; k <= 3; ++k)
            t = TrattaSezioneTesto(t, QStringLiteral("Rif%1").arg(k), rif == k);

        const QDate dataRicAE = campo("DataRicAE", 7).toDate();
        t = sostituisci(t, QStringLiteral("§Codice§"), FormatoNumeroDich(campo("PdcDicIntenti")));
        t = sostituisci(t, QStringLiteral("§Descr§"), campo("Descrizione", 8).toString());
        t = sostituisci(t, QStringLiteral("§ProtRicez§"), campo("ProtRicezione", 8).toString());
        t = sostituisci(t, QStringLiteral("§AnnoRicAgEn§"),
                        dataRicAE.isValid() ? FormatoNumeroDich(dataRicAE.year()) : QString());
        t = sostituisci(t, QStringLiteral("§DtRicAgEn§"), FormatoDataDich(dataRicAE));
        t = sostituisci(t, QStringLiteral("§NrRic§"), FormatoNumeroDich(campo("NrPrgIntenti")));
        t = sostituisci(t, QStringLiteral("§DtRic§"), FormatoDataDich(campo("DataRicComIntenti", 7)));
        t = sostituisci(t, QStringLiteral("§NrDich§"), FormatoNumeroDich(campo("NrDichIntenti")));
        t = sostituisci(t, QStringLiteral("§DtDich§"), FormatoDataDich(campo("DataDichIntenti", 7)));
        t = sostituisci(t, QStringLiteral("§Importo§"), FormatoImportoDich(campo("ImportoDichIntenti")));
        t = sostituisci(t, QStringLiteral("§DataDa§"), FormatoDataDich(campo("DataDAIntenti", 7)));
        t = sostituisci(t, QStringLiteral("§DataA§"), FormatoDataDich(campo("DataAIntenti", 7)));
        uscita += t;
        if (pbPrimaChiamata)
            pdImportoDich += campo("ImportoDichIntenti", 5).toDouble();
        rs.RecordSuccessivo(handle);
    }
    return uscita;
}

QString TestoDichIntenti(const QString& psGruppo, const QString& psMastro, const QString& psConto,
                         const QString& psDicIntenti, const QString& psChiaveModello, const QString& psModelloRiserva,
                         double& pdImportoDich, bool /*pbNonUsato*/, const QVariant& pvNumDich, double& pdRis1,
                         double& pdRis2, double& pdRis3, util::MessaggiServizio& messaggi, double /*pdNonUsato*/) {
    // The outputs are set before anything can fail, so the caller finds defined values even when
    // an error ends the routine.
    pdImportoDich = 0;
    pdRis1 = pdRis2 = pdRis3 = -999;
    GestRecordset rs; // closes whatever is still open when the routine ends
    try {
        const auto& u = ggUtil();
        auto& g = shell::globali();
        // The column names carry no table prefix because the same condition serves both
        // PdcDicIntenti and PianoConti. The three literals go in with one arg call, so a "%2"
        // inside a code is not taken for a placeholder.
        const QString cliente =
            QStringLiteral("Gruppo = %1 AND Mastro = %2 AND Conto = %3")
                .arg(u.LetteraleSql(psGruppo, TipoLetterale::Testo), u.LetteraleSql(psMastro, TipoLetterale::Testo),
                     u.LetteraleSql(psConto, TipoLetterale::Testo));
        const bool numeroScelto = u.ValoreDouble(pvNumDich) != 0;
        QString sql = QStringLiteral("SELECT * FROM PdcDicIntenti WHERE ") + cliente;
        if (numeroScelto)
            sql += QStringLiteral(" AND PdcDicIntenti = ") + u.LetteraleSql(pvNumDich, TipoLetterale::Intero);

        bool daDichiarazioni = false;
        // The table is checked before it is queried, so a database without it takes the account
        // path instead of ending in an error. The probe leaves Attivo out on purpose of the choice
        // below: a customer whose declarations are all inactive gets "NO" and does not fall back
        // on the account's fields.
        if (shell::EsisteTabella(QStringLiteral("PdcDicIntenti"))) {
            const QString prova = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
            daDichiarazioni = !rs.RecordsetVuoto(prova);
            rs.ChiudiRecordset(prova);
        }
        if (!daDichiarazioni)
            return testoDaConto(rs, cliente, pdImportoDich);

        // A declaration chosen by number is used even when it is not active.
        if (!numeroScelto)
            sql += QStringLiteral(" AND Attivo = 'S'");
        // The order fixes more than the sequence of the lines: the first row also supplies the
        // receipt protocol that selects the built-in template.
        sql += QStringLiteral(" ORDER BY PdcDicIntenti");
        const QString handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
        if (rs.RecordsetVuoto(handle)) {
            rs.ChiudiRecordset(handle);
            return QStringLiteral("NO");
        }

        QString modello;
        // A template passed between "§" is taken whole, without the parameter, the reserve or the
        // "£" insert. Stripping one character at each end means that a template starting with a
        // placeholder needs a "§" of its own in addition.
        if (racchiuso(psDicIntenti, QChar(u'§'))) {
            modello = psDicIntenti.mid(1, psDicIntenti.size() - 2);
        } else {
            modello = shell::LeggiParPers(kSezioneFatture, psChiaveModello, QString()).toString();
            if (u.EVuoto(modello))
                modello = psModelloRiserva;
            if (u.EVuoto(modello))
                modello = modelloPredefinito(
                    rs.ValoreCampo(handle, QStringLiteral("ProtRicezione"), TipoValore::Testo).toString());
            // A psDicIntenti in neither form gives an empty insert, so its words do not enter the
            // text.
            const QString inserto =
                racchiuso(psDicIntenti, QChar(u'£')) ? psDicIntenti.mid(1, psDicIntenti.size() - 2) : QString();
            modello = applicaInserto(modello, inserto);
        }

        const int righe = rs.NumeroRecord(handle);
        // These two sections depend on the number of rows and not on the position, so they are
        // settled on the whole template; they may therefore enclose complete row blocks.
        modello = TrattaSezioneTesto(modello, QStringLiteral("M0"), righe == 1);
        modello = TrattaSezioneTesto(modello, QStringLiteral("Mn"), righe > 1);
        const QString testo = riempiBlocchi(modello, rs, handle, pdImportoDich);
        rs.ChiudiRecordset(handle);
        return testo;
    } catch (...) {
        messaggi.append(util::RiquadroErroreCorrente());
        return QString();
    }
}

} // namespace totals
