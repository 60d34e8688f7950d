/*
 * Loads the level rows of one quote row into a matrix of cells and stores them back. PrepVetLiv
 * reads the levels of both axes, sizes the vectors and places each stored row in its cell, setting
 * aside rows that fit none. SalvaDati checks the matrix, turns the filled cells into rows, then
 * deletes the stored rows and inserts the new ones together with those set aside, in one
 * transaction. Vectors are indexed [column][row] from 1. ImpostaChiave must come first, and a
 * failed load blocks saving.
 */
#include "MatriceLivelli.h"

#include <algorithm>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliLivelli.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "Varianti.h"
#include "frmMsgCom.h"

namespace levels {

// Coordinates start at 1 and moves past an edge wrap round. Up, down, column start and column end
// answer nothing when the second axis has no levels, so the caller can tell "no move" from a move
// to the same cell.
std::optional<std::pair<int, int>> MuoviCella(MossaCella mossa, int c, int c2, int colonne, int righe,
                                              bool asse2ConLivelli) {
    switch (mossa) {
    case MossaCella::Precedente:
        // Leaving the first column goes to the end of the row above, and from the first row to the
        // last: with 3 columns and 2 rows, (1,2) gives (3,1) and (1,1) gives (3,2).
        if (--c < 1) {
            c = colonne;
            if (--c2 < 1)
                c2 = righe;
        }
        break;
    case MossaCella::Successiva:
        if (++c > colonne) {
            c = 1;
            // With 3 columns and 2 rows, (3,1) goes to (1,2) and (3,2) back to (1,1). Without
            // levels on the second axis the row stays 1.
            c2 = asse2ConLivelli && c2 < righe ? c2 + 1 : 1;
        }
        break;
    case MossaCella::Su:
        if (!asse2ConLivelli)
            return std::nullopt;
        // Vertical moves run through the columns: with 3 columns and 2 rows, up from (2,1) gives
        // (1,2), and up from (1,1) gives (3,2).
        if (--c2 < 1) {
            c2 = righe;
            if (--c < 1)
                c = colonne;
        }
        break;
    case MossaCella::Giu:
        if (!asse2ConLivelli)
            return std::nullopt;
        // The reverse of moving up: with 3 columns and 2 rows, (1,2) goes to (2,1) and (3,2) to
        // (1,1).
        if (++c2 > righe) {
            c2 = 1;
            if (++c > colonne)
                c = 1;
        }
        break;
    case MossaCella::Prima:
        c = 1;
        c2 = 1;
        break;
    case MossaCella::Ultima:
        c = colonne;
        c2 = righe;
        break;
    case MossaCella::InizioRiga:
        c = 1;
        break;
    case MossaCella::FineRiga:
        c = colonne;
        break;
    case MossaCella::InizioColonna:
        if (!asse2ConLivelli)
            return std::nullopt;
        c2 = 1;
        break;
    case MossaCella::FineColonna:
        if (!asse2ConLivelli)
            return std::nullopt;
        c2 = righe;
        break;
    }
    return std::make_pair(c, c2);
}

MatriceLivelli::MatriceLivelli(FinestraRigheLivelli& righe, MembriLivelli& membri, ControlliLivelli& controlli)
    : PrezziLivelliMatrice(righe, membri, controlli) {}

// Must be called before PrepVetLiv, NoDatiMem or SalvaDati: Filtro selects the rows by this key
// and Inserimento writes it. Changing it between load and save would delete and write the rows of
// another quote row.
void MatriceLivelli::ImpostaChiave(const QString& anno, const QString& numRif, const QString& rigLiv) {
    m_anno = anno;
    m_numRif = numRif;
    m_rigLiv = rigLiv;
}

QString MatriceLivelli::Tabella() const {
    return Membri().osFileDocLiv;
}

QString MatriceLivelli::Filtro() const {
    // The load, the count and the delete share this filter, so a save removes the same set of rows
    // that the load looked at.
    return FiltroRigaPreventivo(m_anno, m_numRif, m_rigLiv);
}

void MatriceLivelli::Messaggio(const QString& testo) const {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1, QVariant(), false);
}

// ---- levels and stored rows ---------------------------------------------------------------------------------

void MatriceLivelli::SqlEleLiv(const QString& psLivello, int piNumLiv) {
    // Reads one group's levels into axis piNumLiv, from position 1; position 0 stays blank. The
    // first level's axis must be read before the second's, because reading it recreates the lists
    // of both.
    const UtilGenerali& u = ggUtil();
    // The left join keeps a level of the group that has no entry in Livelli. The ordering by code
    // fixes the order of the cells along the axis.
    const QString sql = QStringLiteral("Select LivComp.Livello, Livelli.Descrizione FROM LivComp Left Join Livelli"
                                       " On LivComp.Livello = Livelli.Livello WHERE LivComp.livgruppo = ") +
                        u.LetteraleSql(QVariant(psLivello), TipoLetterale::Testo) +
                        QStringLiteral(" Order by LivComp.Livello");
    GestRecordset rs;
    const QString handle =
        rs.ApriRecordset(documents::Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 4);
    QStringList codici, descrizioni;
    try {
        for (rs.PrimoRecord(handle); !rs.FineRecordset(handle); rs.RecordSuccessivo(handle)) {
            codici << rs.ValoreCampo(handle, QStringLiteral("Livello"), TipoValore::Testo).toString();
            descrizioni << rs.ValoreCampo(handle, QStringLiteral("Descrizione"), TipoValore::Testo).toString();
        }
    } catch (...) {
        // The record-set is closed here before the error goes on, since the caller has no handle
        // to it.
        rs.ChiudiRecordset(handle);
        throw;
    }
    rs.ChiudiRecordset(handle);
    // The real number of levels; the lists can be longer because the three are kept equally long.
    miTotLiv[piNumLiv] = int(codici.size());
    // The longer of the new axis and what is already there: 3 levels followed by 5 give 5
    // positions, so lists of 6 entries; 5 followed by 3 also stay at 6.
    const int posizioni = std::max<int>(int(codici.size()), msLivello.value(0).size() - 1);
    if (piNumLiv == miIndLiv1 || msLivello.size() != 3) {
        msLivello = QVector<QStringList>(3, QStringList(int(codici.size()) + 1));
        msDescLivello = QVector<QStringList>(3, QStringList(int(codici.size()) + 1));
    } else {
        // The first axis is already filled, so the lists are lengthened with blanks instead of
        // being created again.
        for (int a = 0; a < 3; ++a) {
            while (msLivello[a].size() < posizioni + 1)
                msLivello[a].append(QString());
            while (msDescLivello[a].size() < posizioni + 1)
                msDescLivello[a].append(QString());
        }
    }
    for (int p = 0; p < codici.size(); ++p) {
        msLivello[piNumLiv][p + 1] = codici[p];
        msDescLivello[piNumLiv][p + 1] = descrizioni[p];
    }
}

namespace {

// The stored level row the record-set stands on.
RigaLivello LeggiRigaLivello(GestRecordset& rs, const QString& handle) {
    RigaLivello riga;
    // These three key values are not written back: Inserimento takes the key from ImpostaChiave.
    riga.Anno = qint16(rs.ValoreCampo(handle, QStringLiteral("Anno"), TipoValore::Intero).toInt());
    riga.NumRif = rs.ValoreCampo(handle, QStringLiteral("NumRif"), TipoValore::Lungo).toInt();
    riga.RigLiv = rs.ValoreCampo(handle, QStringLiteral("RigLiv"), TipoValore::Lungo).toInt();
    riga.Livello1 = rs.ValoreCampo(handle, QStringLiteral("Livello1"), TipoValore::Testo).toString();
    riga.Livello2 = rs.ValoreCampo(handle, QStringLiteral("Livello2"), TipoValore::Testo).toString();
    riga.RigLivOrig = rs.ValoreCampo(handle, QStringLiteral("RigLivOrig"), TipoValore::Lungo).toInt();
    riga.UM = rs.ValoreCampo(handle, QStringLiteral("UM"), TipoValore::Testo).toString();
    riga.FatCon = rs.ValoreCampo(handle, QStringLiteral("FatCon"), TipoValore::Doppio).toDouble();
    riga.Qta = rs.ValoreCampo(handle, QStringLiteral("Qta"), TipoValore::Doppio);
    // Read raw to tell Null from zero. A Null leaves the cell's text empty in CollocaRiga and is
    // stored as Null again at the next save.
    riga.QtaEvasa = rs.ValoreCampoGrezzo(handle, QStringLiteral("QtaEvasa"));
    riga.ValUnitario = rs.ValoreCampo(handle, QStringLiteral("ValUnitario"), TipoValore::Doppio).toDouble();
    riga.ValTotale = rs.ValoreCampo(handle, QStringLiteral("ValTotale"), TipoValore::Doppio).toDouble();
    riga.ScontoTot = rs.ValoreCampo(handle, QStringLiteral("ScontoTot"), TipoValore::Testo).toString();
    riga.FlagStato = rs.ValoreCampo(handle, QStringLiteral("FlagStato"), TipoValore::Testo).toString();
    riga.ValLire = rs.ValoreCampo(handle, QStringLiteral("ValLire"), TipoValore::Doppio).toDouble();
    riga.ValEuro = rs.ValoreCampo(handle, QStringLiteral("ValEuro"), TipoValore::Doppio).toDouble();
    riga.StatoRiga = rs.ValoreCampo(handle, QStringLiteral("StatoRiga"), TipoValore::Testo).toString();
    return riga;
}

} // namespace

// Loads the matrix from the stored rows and answers false when that fails, after showing a
// message. The axes come first, because the size of the vectors and the cell of each row depend on
// them.
bool MatriceLivelli::PrepVetLiv() {
    mRigheEscluse.clear();
    mbCaricamentoFallito = false;
    mdQtaSalvata = 0;
    mdImportoSalvato = 0;
    GestRecordset rs;
    QString handle;
    try {
        PreparaAssi();
        DimensionaVettori();
        // Too many cells: PreparaAssi has shown the message, and the flag stays set so that
        // SalvaDati refuses too.
        if (mbCaricamentoFallito)
            return false;

        const QString sql = QStringLiteral("Select * from ") + Tabella() + Filtro();
        handle = rs.ApriRecordset(documents::Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 4);
        const bool vuoto = rs.RecordsetVuoto(handle);
        const int regola = Regola();
        // One more in both directions, because cells count from 1. It marks the cells already
        // taken, so a second row for the same cell is noticed.
        QVector<QVector<bool>> occupata(NumColonne() + 1, QVector<bool>(NumRighe() + 1, false));
        for (rs.PrimoRecord(handle); !rs.FineRecordset(handle); rs.RecordSuccessivo(handle)) {
            const RigaLivello riga = LeggiRigaLivello(rs, handle);
            // Summed before the row is placed, so the stored totals include rows that find no
            // cell.
            mdQtaSalvata += riga.Qta.toDouble();
            mdImportoSalvato += riga.ValTotale;
            CollocaRiga(riga, regola, occupata);
        }
        rs.ChiudiRecordset(handle);
        // Emptied so that a later error in this block does not close the same record-set again.
        handle.clear();
        miQtaTotAbil = 0;
        AzzMemSconti(vuoto);
        miQtaTotAbil = 1;
        SbiancaSconti();
        const long sfondo = shell::globali().glColoreSfondo;
        // MatriceSalvabile refuses a cell shown in the error colour, so a fresh load starts with
        // the background colour everywhere.
        for (int c = 1; c <= NumColonne(); ++c)
            for (int c2 = 1; c2 <= NumRighe(); ++c2) {
                mlColPrezzo[c][c2] = sfondo;
                mlColImporto[c][c2] = sfondo;
            }
        return true;
    } catch (...) {
        rs.ChiudiRecordset(handle);
        // Blocks SalvaDati: it would delete the stored rows and write back an incomplete matrix.
        mbCaricamentoFallito = true;
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
}

void MatriceLivelli::PreparaAssi() {
    const auto& r = PrezziLivelli::Righe();
    // "O", in either case and with blanks around it, puts the first level across the columns;
    // other values, blank included, put it down the rows. Axis 1 is the columns and axis 2 the
    // rows.
    const bool orizzontale = Membri().osLiv1VertOriz.trimmed().compare(QStringLiteral("O"), Qt::CaseInsensitive) == 0;
    miIndLiv1 = orizzontale ? 1 : 2;
    miIndLiv2 = orizzontale ? 2 : 1;
    const bool gruppo2 = !r.osLivGruppo2.trimmed().isEmpty();
    SqlEleLiv(r.osLivGruppo1, miIndLiv1);
    if (gruppo2)
        SqlEleLiv(r.osLivGruppo2, miIndLiv2);
    // Takes positions 1 to the real count, leaving out the blank position 0 and the padding at the
    // end.
    const QStringList livelli1 = msLivello[miIndLiv1].mid(1, miTotLiv[miIndLiv1]);
    const QStringList livelli2 = gruppo2 ? msLivello[miIndLiv2].mid(1, miTotLiv[miIndLiv2]) : QStringList();
    // An axis without levels counts as one, so 12 levels and no second group make 12 cells. The
    // product is computed in 64 bits so that large groups cannot overflow before the check against
    // the limit.
    const qint64 celle = qint64(std::max<qsizetype>(livelli1.size(), 1)) * std::max<qsizetype>(livelli2.size(), 1);
    if (celle > MassimoCelle) {
        mbCaricamentoFallito = true;
        // The axes are emptied, so the rest of the window does not work on the oversized lists
        // just read.
        PreparaCelle({}, {});
        msDescLivello = QVector<QStringList>(3, QStringList(2));
        Messaggio(QStringLiteral("L'articolo ha %1 combinazioni di livelli: la matrice ne può mostrare al massimo "
                                 "%2. Impossibile gestire i livelli da questa finestra.")
                      .arg(celle)
                      .arg(MassimoCelle));
        return;
    }
    // Copied before PreparaCelle and put back after it, so the descriptions read by SqlEleLiv
    // survive whatever that call does to them.
    const auto descrizioni = msDescLivello;
    PreparaCelle(livelli1, livelli2); // the pricing's vectors, the current cell (1, 1)
    msDescLivello = descrizioni;
    while (msDescLivello.size() < 3)
        msDescLivello.append(QStringList());
    // Lengthened to match the code lists, so that a position valid for a code is valid for its
    // description.
    for (QStringList& d : msDescLivello)
        while (d.size() < msLivello[0].size())
            d.append(QString());
}

// Needs the axes ready, since it takes the numbers of columns and rows from them. Index 0 is left
// spare in both directions.
void MatriceLivelli::DimensionaVettori() {
    const int colonne = NumColonne();
    const int righe = NumRighe();
    const auto testi = [&] { return QVector<QStringList>(colonne + 1, QStringList(righe + 1)); };
    msQta = testi();
    msFlagStato = testi();
    msStatoRiga = testi();
    msQtaProv = testi();
    msQtaEvasa = testi();
    mlRigLivOrig = QVector<QVector<qint32>>(colonne + 1, QVector<qint32>(righe + 1, 0));
}

// Finds the cell of a stored row by its level codes and copies the row's values there. A row
// without a free cell goes to mRigheEscluse unchanged.
void MatriceLivelli::CollocaRiga(const RigaLivello& riga, int regola, QVector<QVector<bool>>& occupata) {
    const UtilGenerali& u = ggUtil();
    const auto& r = PrezziLivelli::Righe();
    const bool orizzontale = miIndLiv1 == 1;
    // With one group the stored second level is ignored, whatever it holds.
    const QString livello2 = r.osLivGruppo2.trimmed().isEmpty() ? QString() : riga.Livello2;
    int i = 0;
    // The search stops at the first match, ignoring case; i stays 0 when the level is no longer in
    // the group.
    for (int p = 1; p <= NumTotLiv(miIndLiv1, true) && i == 0; ++p)
        if (msLivello[miIndLiv1][p].compare(riga.Livello1, Qt::CaseInsensitive) == 0)
            i = p;
    int j = 0;
    // An axis without levels accepts its first position, so the rows of an article with one group
    // all get j = 1.
    for (int p = 1; p <= NumTotLiv(miIndLiv2, true) && j == 0; ++p)
        if (NumTotLiv(miIndLiv2, false) == 0 || msLivello[miIndLiv2][p].compare(livello2, Qt::CaseInsensitive) == 0)
            j = p;
    // i is the first level's position and j the second's. With i = 2 and j = 3 the cell is (2,3)
    // when the first level runs across the columns, otherwise (3,2).
    const int c = orizzontale ? i : j;
    const int c2 = orizzontale ? j : i;
    // The level is unknown or another row already has the cell. The row is kept aside because
    // SalvaDati deletes the stored rows and must be able to write this one back.
    if (i == 0 || j == 0 || occupata[c][c2]) {
        mRigheEscluse.append(riga);
        return;
    }
    occupata[c][c2] = true;
    msPrezzo[c][c2] = u.MascheraNumero(riga.ValUnitario, r.oiNumDecMonGes, QString(), false, QStringLiteral("#,##0"), 0,
                                       QString(), QStringLiteral("0"));
    if (regola == RegolaPrezzo::Unico) {
        // The first row placed supplies the single price. Later rows find it filled and leave it,
        // though each has already put its own stored price in its cell.
        if (msPrezzoUnico == PrezzoMancante) {
            msPrezzoUnico = msPrezzo[c][c2];
            MettiPrezzi(-1, msPrezzoUnico);
        }
    } else if (regola == RegolaPrezzo::PerLivello1) {
        // Index 0 holds the price of a whole first level: [c][0] for a column, [0][c2] for a row.
        // The first row found for that level fills it.
        QString& slot = orizzontale ? msPrezzo[c][0] : msPrezzo[0][c2];
        if (slot == PrezzoMancante) {
            slot = msPrezzo[c][c2];
            MettiPrezzi(orizzontale ? c : c2, slot);
        }
    }
    msImporto[c][c2] = u.MascheraNumero(riga.ValTotale, r.oiNumDecMon, QString(), false, QStringLiteral("#,##0"), 0,
                                        QString(), QStringLiteral("0"));
    msQta[c][c2] = u.FormattaValore(riga.Qta, r.osNumDecQta);
    mlRigLivOrig[c][c2] = riga.RigLivOrig;
    msFlagStato[c][c2] = riga.FlagStato;
    msStatoRiga[c][c2] = riga.StatoRiga;
    if (!EUnNull(riga.QtaEvasa) && riga.QtaEvasa.isValid())
        msQtaEvasa[c][c2] = u.FormattaValore(riga.QtaEvasa, r.osNumDecQta);
}

// ---- cells ----------------------------------------------------------------------------------------------------

int MatriceLivelli::EleDaInd(int piIndex, int piCosa) const {
    // Turns a cell number, counted from 1 along the rows, into its column (piCosa 1) or its row.
    // With 4 columns, cell 6 is column 1 + 5 % 4 = 2 and row 1 + 5 / 4 = 2. There must be at least
    // one column.
    const int colonne = NumColonne();
    return piCosa == 1 ? 1 + (piIndex - 1) % colonne : 1 + (piIndex - 1) / colonne;
}

// The reverse of the placing in CollocaRiga: gives the first and second level codes of a cell
// whichever way the axes lie, with the marker of no level when there is no second axis.
std::pair<QString, QString> MatriceLivelli::CodiciCella(int c, int c2) const {
    const bool orizzontale = miIndLiv1 == 1;
    const auto codice = [&](int asse, int p) { return msLivello.value(asse).value(p); };
    QString livello1 = orizzontale ? codice(1, c) : codice(2, c2);
    QString livello2;
    if (NumTotLiv(miIndLiv2, false) > 0)
        livello2 = orizzontale ? codice(2, c2) : codice(1, c);
    else
        livello2 = SenzaLivello2();
    return {livello1, livello2};
}

// Read from the box and not from msQta, so the checks and the save work on what the box shows at
// that moment.
double MatriceLivelli::QtaCella(int c, int c2) {
    return ggUtil().ValoreDouble(Controlli().txtLiv(IndDaEle(c, c2)));
}

// Quantity first, then amount. Rows set aside are not counted here, while the totals SalvaDati
// keeps do include them.
std::pair<double, double> MatriceLivelli::TotaliCelle() {
    const UtilGenerali& u = ggUtil();
    double qta = 0;
    double importo = 0;
    for (int c = 1; c <= NumColonne(); ++c)
        for (int c2 = 1; c2 <= NumRighe(); ++c2) {
            importo += u.ValoreDouble(msImporto.value(c).value(c2));
            qta += QtaCella(c, c2);
        }
    return {qta, importo};
}

// Either sign is enough: a state that is not blank, or a processed quantity other than zero.
bool MatriceLivelli::Processata(int c, int c2) {
    return !msStatoRiga[c][c2].trimmed().isEmpty() || ggUtil().ValoreDouble(msQtaEvasa[c][c2]) != 0;
}

// ---- save -----------------------------------------------------------------------------------------------------

QString MatriceLivelli::Inserimento(const RigaLivello& riga) const {
    // The values must follow the order of the column list below. The key comes from the window, so
    // a row set aside is stored under the current key as well.
    const UtilGenerali& u = ggUtil();
    const QString sep = QStringLiteral(", ");
    // a blank cell is stored as Null, as the rows window stores a blank box
    auto testo = [&u](const QString& valore) {
        return valore.trimmed().isEmpty() ? QStringLiteral("Null") : u.LetteraleSql(valore, TipoLetterale::Testo);
    };
    QString sql = QStringLiteral("Insert into ") + Tabella() +
                  QStringLiteral(" (Anno, Numrif, RigLiv, Livello1, Livello2, RigLivOrig, UM, FatCon, Qta, "
                                 "ValUnitario, ValTotale, ScontoTot, FlagStato, ValLire, ValEuro, QtaEvasa, "
                                 "StatoRiga) Values ( ");
    sql += u.LetteraleSql(m_anno, TipoLetterale::Intero) + sep + u.LetteraleSql(m_numRif, TipoLetterale::Lungo) + sep +
           u.LetteraleSql(m_rigLiv, TipoLetterale::Lungo) + sep;
    sql += u.LetteraleSql(riga.Livello1, TipoLetterale::Testo) + sep +
           u.LetteraleSql(riga.Livello2, TipoLetterale::Testo) + sep;
    sql += u.LetteraleSql(riga.RigLivOrig, TipoLetterale::Lungo) + sep + testo(riga.UM) + sep;
    sql += u.LetteraleSql(riga.FatCon, TipoLetterale::Doppio) + sep +
           u.LetteraleSql(riga.Qta.toDouble(), TipoLetterale::Doppio) + sep;
    sql += u.LetteraleSql(riga.ValUnitario, TipoLetterale::Doppio) + sep +
           u.LetteraleSql(riga.ValTotale, TipoLetterale::Doppio) + sep;
    sql += testo(riga.ScontoTot) + sep + testo(riga.FlagStato) + sep;
    sql +=
        u.LetteraleSql(riga.ValLire, TipoLetterale::Doppio) + sep + u.LetteraleSql(riga.ValEuro, TipoLetterale::Doppio);
    // Keeps "no processed quantity" apart from a processed quantity of zero.
    if (!riga.QtaEvasa.isValid() || EUnNull(riga.QtaEvasa))
        sql += QStringLiteral(", Null");
    else
        sql += sep + u.LetteraleSql(riga.QtaEvasa.toDouble(), TipoLetterale::Doppio);
    sql += sep + testo(riga.StatoRiga) + QStringLiteral(")");
    return sql;
}

// Replaces the stored rows with the matrix. False means nothing was stored and the matrix must not
// be taken as saved; SalvaDati shows an error it catches itself.
bool MatriceLivelli::SalvaDati() {
    const auto& g = shell::globali();
    if (miAbilRw == 0) {
        Messaggio(QStringLiteral("Livelli non modificabili: impossibile salvare"));
        return false;
    }
    if (mbCaricamentoFallito) {
        Messaggio(QStringLiteral("I livelli non sono stati letti correttamente: impossibile salvare"));
        return false;
    }
    try {
        if (!MatriceSalvabile())
            return false;
        // Built before the transaction opens, so an error while reading or converting the cells
        // leaves the stored rows untouched.
        const QList<RigaLivello> nuove = RigheDelleCelle();

        // One transaction: either the whole matrix is stored or the rows stay as they were.
        GuardiaTransazione guardia(0);
        GestConnessioni& gc = documents::Gestore();
        gc.EseguiSql(g.gsConnPrimaria, QStringLiteral("Delete from ") + Tabella() + Filtro());
        // Runs between the delete and the inserts, so an error thrown here skips the confirmation.
        DopoCancellazione();
        double qta = 0;
        double importo = 0;
        // The rows set aside go back with the new ones; without them the delete above would lose
        // rows that the matrix cannot show.
        for (const RigaLivello& riga : nuove + mRigheEscluse) {
            gc.EseguiSql(g.gsConnPrimaria, Inserimento(riga));
            qta += riga.Qta.toDouble();
            importo += riga.ValTotale;
        }
        guardia.Conferma();

        // The remembered state changes only once the transaction is confirmed, so a failed save
        // leaves the totals of the last load or save.
        mbDatiSalvati = !nuove.isEmpty() || !mRigheEscluse.isEmpty();
        mdQtaSalvata = qta;
        mdImportoSalvato = importo;
        MembriLivelli& m = Membri();
        // The discounts are handed over at this point too, so a refused save does not alter the
        // shared members.
        m.osDetScontoArt = Testo(CampoLivelli::ScontoArt);
        m.osDetScontoClie = Testo(CampoLivelli::ScontoCli);
        m.osDetScontoQta = Testo(CampoLivelli::ScontoQta);
        m.osDetScontoTab = Testo(CampoLivelli::ScontoTab);
        m.osDetScontoTot = Testo(CampoLivelli::ScontoTot);
        return true;
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
}

// Checks run from the whole matrix down to single cells and stop at the first failure. SalvaDati
// relies on them before it deletes anything.
bool MatriceLivelli::MatriceSalvabile() {
    const auto& g = shell::globali();
    const int colonne = NumColonne();
    const int righe = NumRighe();
    // Just the cells count: a quote row whose only quantities are in rows set aside cannot be
    // saved from here.
    if (shell::ConfrontaValori(TotaliCelle().first, 0, -8) == 0) {
        Messaggio(QStringLiteral("Impossibile salvare senza inserire delle quantità"));
        return false;
    }
    if (CampoErrato())
        return false;
    for (int c = 1; c <= colonne; ++c)
        for (int c2 = 1; c2 <= righe; ++c2)
            if (mlColPrezzo[c][c2] == g.glColoreErrore || mlColImporto[c][c2] == g.glColoreErrore) {
                Messaggio(QStringLiteral("ci sono dei dati non validi"));
                MostraCellaErrata(c, c2);
                return false;
            }
    // A processed level row is never removed by emptying its cell.
    for (int c = 1; c <= colonne; ++c)
        for (int c2 = 1; c2 <= righe; ++c2)
            if (Processata(c, c2) && QtaCella(c, c2) <= 0) {
                const auto [l1, l2] = CodiciCella(c, c2);
                Messaggio(QStringLiteral("Il livello %1 è già evaso: impossibile togliere la sua quantità")
                              .arg(l2 == SenzaLivello2() ? l1 : l1 + QStringLiteral(" / ") + l2));
                MostraCellaErrata(c, c2);
                return false;
            }
    return true;
}

// Makes one row for each cell with a positive quantity, joining what the load kept for the cell
// with the current prices and discount.
QList<RigaLivello> MatriceLivelli::RigheDelleCelle() {
    const UtilGenerali& u = ggUtil();
    const auto& r = PrezziLivelli::Righe();
    const QString sconto = Testo(CampoLivelli::ScontoTot);
    QList<RigaLivello> nuove;
    for (int c = 1; c <= NumColonne(); ++c)
        for (int c2 = 1; c2 <= NumRighe(); ++c2) {
            const double q = QtaCella(c, c2);
            // A cell skipped here has no row after the save, which is how emptying a cell deletes
            // its level row.
            if (q <= 0)
                continue;
            RigaLivello riga;
            std::tie(riga.Livello1, riga.Livello2) = CodiciCella(c, c2);
            riga.RigLivOrig = mlRigLivOrig[c][c2];
            // Unit and factor come from the shared members, so a save gives the rows of the cells
            // the same ones, even where the stored rows differed.
            riga.UM = Membri().osUm;
            riga.FatCon = Membri().odFatCon;
            riga.Qta = q;
            riga.ValUnitario = u.ValoreDouble(msPrezzo[c][c2]);
            riga.ValTotale = u.ValoreDouble(msImporto[c][c2]);
            riga.ScontoTot = sconto;
            riga.FlagStato = msFlagStato[c][c2];
            util::ValoriValuta valori;
            // Derives the lire and euro amounts again from the cell's amount and the current
            // exchange rate; those stored before are not reused.
            util::ConvertiValuta(msImporto[c][c2], r.osCambio, r.osMonOper, r.osMoneta, valori, true, true, true,
                                 QVariant(), QVariant(), QVariant(), false, false, QStringLiteral("E"),
                                 QStringLiteral("E"), false);
            riga.ValLire = valori.lire;
            riga.ValEuro = valori.euro;
            // An empty text leaves the value unset, which Inserimento writes as Null.
            if (!u.EVuoto(QVariant(msQtaEvasa[c][c2])))
                riga.QtaEvasa = u.ValoreDouble(msQtaEvasa[c][c2]);
            riga.StatoRiga = msStatoRiga[c][c2];
            nuove.append(riga);
        }
    return nuove;
}

// True when the quote row has no stored level rows. A failed count is shown and answers false, so
// an error is not mistaken for an empty quote row.
bool MatriceLivelli::NoDatiMem() {
    GestRecordset rs;
    QString handle;
    try {
        const QString sql = QStringLiteral("SELECT count(*) as quanti FROM ") + Tabella() + Filtro();
        handle = rs.ApriRecordset(documents::Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 4);
        // A count without grouping returns exactly one row, even for an empty table, so the value
        // is read without a test for the end.
        const bool nessuno = rs.ValoreCampo(handle, QStringLiteral("Quanti"), TipoValore::Doppio).toDouble() <= 0;
        rs.ChiudiRecordset(handle);
        return nessuno;
    } catch (...) {
        rs.ChiudiRecordset(handle);
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
}

} // namespace levels
