/*
 * Reads an article and turns it into the values of a quote row: unit, factor, VAT, discounts,
 * notes, commissions and revenue account. Leggi runs the query on the names given by Colonne, and
 * DaColonne picks the answers by position into an ArticoloLetto. Ricorda keeps what later steps
 * need, RiempiPrimaDelPrezzo fills what the price depends on, and RiempiDopoIlPrezzo must wait for
 * the total discount, which reduces the commissions. A row without an article goes through
 * RicordaManuale and RiempiRigaManuale instead. The header data in m_testata steers the choices,
 * such as purchase or sales columns and whose VAT or account wins.
 */
#include "ArticoloRiga.h"

#include <QSqlError>
#include <QSqlQuery>

#include "CifreNeiCampi.h"
#include "Confronti.h"
#include "DecodificaValori.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RitenuteProvvigioni.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

bool Vuoto(const QVariant& valore) {
    return ggUtil().EVuoto(valore);
}

// A value of the article as the row's boxes show it: numbers with the decimal comma, Null as "".
QString Testo(const QVariant& valore) {
    if (valore.isNull())
        return QString();
    // Fifteen significant digits hide the binary tail of a double: 0.1 + 0.2 shows as "0,3". Whole
    // numbers and texts skip this branch and keep their own form.
    if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Float)
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return valore.toString();
}

// Positions of the article's columns in the list handed to the decoder.
enum ColonnaArticolo {
    // The order must be that of the names in Colonne(), as nothing else ties a value to its
    // meaning. A column added in one place only would shift all those after it.
    cArtUM,
    cArtUMAcq,
    cFatConAcq,
    cArtUMVen,
    cFatConVen,
    cLivGruppo1,
    cLivGruppo2,
    cIva,
    cArticolo,
    cFlagLivLis,
    cSconto,
    cProvvigione,
    cPezziPerConf,
    cGruppoConto,
    cMastroConto,
    cContoConto,
    cArtGruppo,
    cArtSottoGru,
    cDesLunga,
    cSegnalazione,
    cSettore,
    cTempoConsegna,
    cArtClasseAttr1,
    cArtClasseAttr2,
    cArtClasseAttr4,
    cArtRAEE,
    cCauzione,
    cGruppoMerVen,
    cMastroMerVen,
    cContoMerVen,
    // Not a column: being last, it is the number of columns, 30.
    cNumeroColonne
};

// The decoder's answer as a list of exactly the asked length.
QVariantList Valori(const QVariant& risposta) {
    QVariantList valori = risposta.toList();
    // Missing values are filled with nulls, so DaColonne can use at() on every position without
    // leaving the list; Testo shows them as "".
    while (valori.size() < cNumeroColonne)
        valori << QVariant();
    return valori;
}

// The three parts of an account joined into its display form; "" when the group is blank.
QString ContoFormattato(const QString& gruppo, const QString& mastro, const QString& conto) {
    // Only the group decides whether there is an account; the other two parts are joined as they
    // are.
    if (Vuoto(gruppo))
        return QString();
    return ggUtil().FormattaValore(QVariant(gruppo + mastro + conto), QStringLiteral("Conto"));
}

// The article's long description in the document's language, its own when that language has none.
QVariant DescrizioneLunga(const QString& articolo, const QString& lingua, const QVariant& propria) {
    // With a blank language the article's own text is the answer and no query is made.
    if (Vuoto(lingua))
        return propria;
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    GestRecordset rs;
    const QString handle =
        rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                         QStringLiteral("Select deslunga from ArtLingue") + QStringLiteral(" Where Articolo = ") +
                             u.LetteraleSql(QVariant(articolo), TipoLetterale::Testo) +
                             QStringLiteral(" And Lingua = ") + u.LetteraleSql(QVariant(lingua), TipoLetterale::Testo),
                         false, 4);
    // Starts from the article's own text, which stays the result when ArtLingue has no row for
    // this article and language.
    QVariant esito = propria;
    try {
        if (!rs.RecordsetVuoto(handle))
            esito = rs.ValoreCampo(handle, QStringLiteral("DesLunga"), TipoValore::Testo);
    } catch (...) {
        // The recordset is closed on this path too before the error travels on; otherwise a failed
        // read would leave it open.
        rs.ChiudiRecordset(handle);
        throw;
    }
    rs.ChiudiRecordset(handle);
    return esito;
}

bool Uguale(const QString& testo, const char* valore) {
    return util::UgualeA(testo, QString::fromLatin1(valore));
}

} // namespace

// One of the two groups is enough.
bool ArticoloLetto::ConGruppiLivelli() const {
    return !Vuoto(livGruppo1) || !Vuoto(livGruppo2);
}

// The same question as ArticoloRiga::ConLivelli, but put to the remembered article and to the
// global setting, so it needs no header data.
bool ArticoloConLivelli(const ArticoloRicordato& articolo) {
    return util::UgualeA(shell::globali().gsGesTaglie, "S") &&
           (!Vuoto(articolo.livGruppo1) || !Vuoto(articolo.livGruppo2));
}

QString ArticoloRiga::TestoValore(const QVariant& valore) {
    return Testo(valore);
}

bool ArticoloRiga::Fornitore() const {
    return Uguale(m_testata.tipoIntestatario, "2");
}

// Not the opposite of Fornitore: a type other than "2" and "3" makes both false, and the caller's
// else branch decides.
bool ArticoloRiga::Cliente() const {
    return Uguale(m_testata.tipoIntestatario, "3");
}

// The names are in the order of ColonnaArticolo. Leggi joins them into its SELECT, so each must be
// a real column of Articoli.
QStringList ArticoloRiga::Colonne() const {
    // A supplier's purchase VAT and accounts, else the sales ones (the members' accounts for a member customer
    // when the company keeps them apart).
    const bool soci = m_testata.socio && m_testata.ricavoSoci;
    QStringList c{
        QStringLiteral("ArtUM"),       QStringLiteral("ArtUMAcq"),
        QStringLiteral("FatConAcq"),   QStringLiteral("ArtUMVen"),
        QStringLiteral("FatConVen"),   QStringLiteral("LivGruppo1"),
        QStringLiteral("LivGruppo2"),  Fornitore() ? QStringLiteral("IvaAcquisti") : QStringLiteral("IvaVendite"),
        QStringLiteral("Articolo"),    QStringLiteral("FlagLivLis"),
        QStringLiteral("Sconto"),      QStringLiteral("Provvigione"),
        QStringLiteral("PezziPerConf")};
    // Each branch adds exactly three names. The 13 before them fill positions 0 to 12, the account
    // takes 13 to 15, and ArtGruppo falls on 16 in all cases.
    if (Fornitore())
        c << QStringLiteral("GruppoMerAcq") << QStringLiteral("MastroMerAcq") << QStringLiteral("ContoMerAcq");
    else if (soci)
        c << QStringLiteral("GruppoMerVenSoci") << QStringLiteral("MastroMerVenSoci")
          << QStringLiteral("ContoMerVenSoci");
    else
        c << QStringLiteral("GruppoMerVen") << QStringLiteral("MastroMerVen") << QStringLiteral("ContoMerVen");
    // The ordinary sales account is asked for again at positions 27 to 29, whatever the branch
    // above chose, because ContoDaArticolo falls back on it for members. A column may thus appear
    // twice in the query, which does no harm as values are read by position.
    c << QStringList{
        QStringLiteral("ArtGruppo"),      QStringLiteral("ArtSottoGru"),    QStringLiteral("DesLunga"),
        QStringLiteral("Segnalazione"),   QStringLiteral("Settore"),        QStringLiteral("TempoConsegna"),
        QStringLiteral("ArtClasseAttr1"), QStringLiteral("ArtClasseAttr2"), QStringLiteral("ArtClasseAttr4"),
        QStringLiteral("ArtRAEE"),        QStringLiteral("Cauzione"),       QStringLiteral("GruppoMerVen"),
        QStringLiteral("MastroMerVen"),   QStringLiteral("ContoMerVen")};
    return c;
}

ArticoloLetto ArticoloRiga::DaColonne(const QVariant& colonne) const {
    const QVariantList v = Valori(colonne);
    auto t = [&v](ColonnaArticolo i) { return Testo(v.at(i)); };
    ArticoloLetto a;
    a.articolo = t(cArticolo);
    a.settore = t(cSettore);
    a.um = t(cArtUM);
    a.umAcquisti = t(cArtUMAcq);
    a.fattoreAcquisti = t(cFatConAcq);
    a.umVendite = t(cArtUMVen);
    a.fattoreVendite = t(cFatConVen);
    a.livGruppo1 = t(cLivGruppo1);
    a.livGruppo2 = t(cLivGruppo2);
    a.iva = t(cIva);
    a.flagLivLis = t(cFlagLivLis);
    a.sconto = t(cSconto);
    a.gruppo = t(cArtGruppo);
    a.sottoGruppo = t(cArtSottoGru);
    a.pezziPerConf = t(cPezziPerConf);
    a.raee = t(cArtRAEE);
    a.cauzione = t(cCauzione);
    a.segnalazione = t(cSegnalazione);
    a.tempoConsegna = t(cTempoConsegna);
    // This value and the commission stay variants, since they are passed on as they are to the
    // decoder and to the commission calculation.
    a.classeAttr1 = v.at(cArtClasseAttr1);
    a.classeAttr2 = t(cArtClasseAttr2);
    a.classeAttr4 = t(cArtClasseAttr4);
    a.provvigione = v.at(cProvvigione);
    // Needs a.articolo, set above, as the key of the translated text, and may run a second query.
    a.desLunga = DescrizioneLunga(a.articolo, m_testata.lingua, v.at(cDesLunga));
    a.gruppoConto = t(cGruppoConto);
    a.mastroConto = t(cMastroConto);
    a.contoConto = t(cContoConto);
    a.gruppoMerVen = t(cGruppoMerVen);
    a.mastroMerVen = t(cMastroMerVen);
    a.contoMerVen = t(cContoMerVen);
    return a;
}

// Returns false when no article has this code, leaving both output arguments as they were.
// Database errors are raised, so false never stands for a failed query.
bool ArticoloRiga::Leggi(const QString& codice, ArticoloLetto& articolo, QString& descrizione) const {
    const auto& g = shell::globali();
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.setForwardOnly(true);
    // the column names are the program's own; the code reaches the database only as a bound value
    if (!q.prepare(QStringLiteral("SELECT Descrizione, ") + Colonne().join(QStringLiteral(", ")) +
                   QStringLiteral(" FROM Articoli WHERE Articolo = ?")))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("ArticoloRiga"));
    q.addBindValue(codice);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("ArticoloRiga"));
    if (!q.next())
        return false;
    descrizione = Testo(q.value(0));
    QVariantList colonne;
    // Value 0 is Descrizione, so each column sits one place after its enum position: cIva is 7 and
    // is read from value 8. The loop must reach cNumeroColonne itself.
    for (int i = 1; i <= cNumeroColonne; ++i)
        colonne << q.value(i);
    // The values are already copied into the list. The query is released before DaColonne, which
    // may open a recordset on the same connection.
    q.finish();
    articolo = DaColonne(colonne);
    return true;
}

// With the setting on, "Vite", a first class decoded as "ROSSO SCURO" and a fourth class "ABCD"
// give "Vite-ROSSO-ABC". The dashes stay when a class is empty: "Vite--ABC".
QString ArticoloRiga::DescrizioneConClassi(const QString& descrizione, const ArticoloLetto& articolo) const {
    if (!m_testata.classiInDescrizione)
        return descrizione;
    QVariant classe;
    util::DecodCodiceValore(QStringLiteral("ArtClasseAttr"), articolo.classeAttr1, classe);
    return descrizione + QStringLiteral("-") + Testo(classe).left(5) + QStringLiteral("-") +
           articolo.classeAttr4.left(3);
}

// Filled by position: table reduction, quantity reduction, quantity mode.
RiduzioniProvvigione RiduzioniProvvigione::DellaRiga(const RigaPreventivo& riga) {
    return {riga.memoriaSconti.ridProvvTab, riga.memoriaSconti.ridProvvQta, riga.memoriaSconti.modoQta};
}

bool ArticoloRiga::ConLivelli(const ArticoloLetto& articolo) const {
    return m_testata.gestioneLivelli && articolo.ConGruppiLivelli();
}

// Copies into the row's memory what later steps need from the article without reading it again.
// The flag digitato tells a code typed now from an article loaded with its row: only the latter
// can have the price-list mode set to "0" here.
void ArticoloRiga::Ricorda(RigaPreventivo& riga, const ArticoloLetto& articolo, bool digitato) const {
    ArticoloRicordato& r = riga.ricordato;
    r.settore = articolo.settore;
    r.um = articolo.um;
    r.umAcquisti = articolo.umAcquisti;
    r.fattoreAcquisti = articolo.fattoreAcquisti;
    r.umVendite = articolo.umVendite;
    r.fattoreVendite = articolo.fattoreVendite;
    r.livGruppo1 = articolo.livGruppo1;
    r.livGruppo2 = articolo.livGruppo2;
    r.flagLivLis = articolo.flagLivLis;
    r.sconto = articolo.sconto;
    r.gruppo = articolo.gruppo;
    r.sottoGruppo = articolo.sottoGruppo;
    r.desLunga = articolo.desLunga;
    r.raee = articolo.raee;
    if (!digitato && !m_testata.conListino)
        riga.memoriaSconti.modoListino = QStringLiteral("0");
    // Comes after the "0" above so that levels win: an article with levels ends with mode "L" even
    // when the header has no price list. The list discount held until now is dropped with the old
    // mode.
    if (ConLivelli(articolo)) {
        riga.memoriaSconti.modoListino = QStringLiteral("L");
        riga.memoriaSconti.scontoListino.clear();
    }
    // Only an agent of kind "A" takes the article's percentage as base. For the other kinds the
    // base is written by ProvvigioniBase and must not be touched here.
    if (Uguale(m_testata.estrProv1, "A"))
        r.provvBase1 = Testo(articolo.provvigione);
    if (Uguale(m_testata.estrProv2, "A"))
        r.provvBase2 = Testo(articolo.provvigione);
    r.cauzione = articolo.cauzione;
}

// Removes from the row's memory what belonged to an earlier article, so a manual row does not
// inherit its levels, group or long description. The remembered units are not reset here:
// RiempiRigaManuale sets them.
void ArticoloRiga::RicordaManuale(RigaPreventivo& riga) {
    ArticoloRicordato& r = riga.ricordato;
    r.descrizione.clear();
    r.flagLivLis = QStringLiteral("0");
    r.livGruppo1.clear();
    r.livGruppo2.clear();
    // A factor of 1 leaves quantities unchanged by conversion; an empty one would give no figure
    // to work with.
    r.fattoreAcquisti = QStringLiteral("1");
    r.fattoreVendite = QStringLiteral("1");
    r.desLunga = QString();
    r.raee.clear();
    r.gruppo.clear();
    r.sottoGruppo.clear();
    riga.fattoreConv = 1.0;
    riga.memoriaSconti.modoListino = QStringLiteral("0");
    riga.memoriaSconti.modoQta = QStringLiteral("T");
    riga.memoriaSconti.modoTab = QStringLiteral("T");
}

void ArticoloRiga::RiempiRigaManuale(RigaPreventivo& riga, const QString& scontoCliente,
                                     RicalcolatiRiga& ricalcolati) const {
    riga.tipoRiga = QStringLiteral("M");
    riga.promozione = false;
    ricalcolati.promozione = true;
    // Without an article the unit in the row is the only one, so it serves as base, purchase and
    // sales unit alike.
    riga.ricordato.um = riga.unitaMisura;
    riga.ricordato.umAcquisti = riga.unitaMisura;
    riga.ricordato.umVendite = riga.unitaMisura;
    // Without a header VAT code the row keeps the one it has, since no article can supply it.
    if (!Vuoto(m_testata.ivaTestata))
        riga.codiceIva = m_testata.ivaTestata;
    riga.ricordato.cauzione.clear();
    riga.contoRicavi = ContoSenzaArticolo();
    // Of the four discounts only the customer's can apply without an article; the other three are
    // cleared so that old values do not enter the total.
    riga.sconti.cliente = scontoCliente;
    riga.sconti.articolo.clear();
    riga.sconti.tabella.clear();
    riga.sconti.quantita.clear();
}

// With 12 pieces a divisor of 5 gives "2,4" and a divisor of 0 gives "12". The pieces are read as
// a whole number before the division.
QString ArticoloRiga::PezziConfezione(const ArticoloLetto& articolo, double divisore) {
    // A divisor of 0 would show no figure at all: the pieces stay as the article gives them.
    const double pezzi = ggUtil().ValoreLong(QVariant(articolo.pezziPerConf));
    return Testo(QVariant(divisore == 0 ? pezzi : pezzi / divisore));
}

void ArticoloRiga::RiempiRigaDigitata(RigaPreventivo& riga, const ArticoloLetto& articolo) const {
    RiempiPrimaDelPrezzo(riga, articolo);
    // For an article with levels, quantity, unit price, amount and packages are emptied, not set
    // to 0: an optional without a value differs from a typed zero.
    if (ConLivelli(articolo)) {
        for (std::optional<double>* cifra : {&riga.quantita, &riga.prezzoUnitario, &riga.importo})
            cifra->reset();
        riga.colli.reset();
    }
    // RiempiPrimaDelPrezzo has just replaced these two values, so the marks kept for the old ones
    // go as well.
    riga.validita.Pulisci(CampoRigaPreventivo::UnitaMisura);
    riga.validita.Pulisci(CampoRigaPreventivo::FattoreConv);
}

// Levels and marks change together: a mark left from the previous code would be taken as referring
// to the new level.
void ArticoloRiga::LivelliDelCodice(RigaPreventivo& riga, const QString& livello1, const QString& livello2) {
    riga.livello1 = livello1;
    riga.livello2 = livello2;
    riga.validita.Pulisci(CampoRigaPreventivo::Livello1);
    riga.validita.Pulisci(CampoRigaPreventivo::Livello2);
}

void ArticoloRiga::RiempiPrimaDelPrezzo(RigaPreventivo& riga, const ArticoloLetto& articolo) const {
    // Only when the header keeps deposits out of discounts is the flag decided here: "S" gives
    // false, another value true. Otherwise the row's flag is not touched.
    if (m_testata.cauzioniSenzaSconti)
        riga.sconti.conScontoPagamento = !Uguale(articolo.cauzione, "S");
    riga.tipoRiga = QStringLiteral("A");
    // The header's VAT code wins over the article's, which Colonne has already chosen between
    // purchase and sales.
    riga.codiceIva = Vuoto(m_testata.ivaTestata) ? articolo.iva : m_testata.ivaTestata;
    // Unit and factor follow the same test and must stay a pair: a sales unit with a purchase
    // factor would convert quantities wrongly.
    riga.unitaMisura = Cliente() ? articolo.umVendite : articolo.umAcquisti;
    riga.fattoreConv = CifraDelValore(Cliente() ? articolo.fattoreVendite : articolo.fattoreAcquisti);
}

// Shared by article and header percentages, so both undergo the same reductions for the discount,
// the table and the quantity.
std::optional<double> ArticoloRiga::Provvigione(const QString& sconto, const QVariant& base,
                                                const RiduzioniProvvigione& riduzioni) const {
    return CifraDelValore(util::RiduzioneProvvigione(sconto, base, m_testata.ridPercAgenti, riduzioni.tabella,
                                                     riduzioni.quantita, riduzioni.modoQuantita));
}

// Call it only when riga.sconti.totale is final: the commissions are computed from it and are not
// corrected here if it changes later.
void ArticoloRiga::RiempiDopoIlPrezzo(RigaPreventivo& riga, const ArticoloLetto& articolo,
                                      const RiduzioniProvvigione& riduzioni) const {
    if (Uguale(m_testata.estrProv1, "A"))
        riga.provvigione1 = Provvigione(riga.sconti.totale, articolo.provvigione, riduzioni);
    if (Uguale(m_testata.estrProv2, "A"))
        riga.provvigione2 = Provvigione(riga.sconti.totale, articolo.provvigione, riduzioni);
    riga.contoRicavi = ContoDaArticolo(articolo);
    // The note below is emptied first, so a text from the previous article does not survive; case
    // "4" then writes the new one. The note above is replaced only in case "3".
    riga.notaSotto.clear();
    if (Uguale(m_testata.doveStampoDesLunga, "3")) {
        riga.notaSopra = Testo(articolo.desLunga);
        riga.stampaNotaSopra = QStringLiteral("S");
    } else if (Uguale(m_testata.doveStampoDesLunga, "4")) {
        riga.notaSotto = Testo(articolo.desLunga);
        riga.stampaNotaSotto = QStringLiteral("S");
    }
    if (m_testata.classiInDescrizione) {
        riga.descPers1 = articolo.tempoConsegna;
        riga.descPers2 = articolo.classeAttr2;
    }
}

// Sets the commissions that depend on the header: kind "N" has none, kind "A" is left to
// RiempiDopoIlPrezzo, and another kind takes the header's percentage with its reductions.
void ArticoloRiga::ProvvigioniDaTestata(RigaPreventivo& riga, const RiduzioniProvvigione& riduzioni) const {
    // The tuples hold references, so assigning through them in the loop writes into the row
    // itself. Plain values here would lose the result.
    const std::tuple<const QString&, double, std::optional<double>&> agenti[] = {
        {m_testata.estrProv1, m_testata.percProvv1, riga.provvigione1},
        {m_testata.estrProv2, m_testata.percProvv2, riga.provvigione2}};
    for (const auto& [tipo, percentuale, provvigione] : agenti) {
        if (Uguale(tipo, "N"))
            provvigione.reset();
        else if (!Uguale(tipo, "A"))
            provvigione = Provvigione(riga.sconti.totale, QVariant(percentuale), riduzioni);
    }
}

// The same choice by kind as in ProvvigioniDaTestata, but the percentage is stored as text and
// without reductions, as the base for later calculations. For kind "A" it keeps what Ricorda
// wrote.
void ArticoloRiga::ProvvigioniBase(ArticoloRicordato& ricordato) const {
    const std::tuple<const QString&, double, QString&> agenti[] = {
        {m_testata.estrProv1, m_testata.percProvv1, ricordato.provvBase1},
        {m_testata.estrProv2, m_testata.percProvv2, ricordato.provvBase2}};
    for (const auto& [tipo, percentuale, base] : agenti) {
        if (Uguale(tipo, "N"))
            base.clear();
        else if (!Uguale(tipo, "A"))
            base = Testo(QVariant(percentuale));
    }
}

// The header's account comes first, then the default one for purchases or sales.
QString ArticoloRiga::ContoSenzaArticolo() const {
    if (!Vuoto(m_testata.gruppoMer))
        return ContoFormattato(m_testata.gruppoMer, m_testata.mastroMer, m_testata.contoMer);
    return Fornitore() ? m_testata.contoAcquistiPredefinito : m_testata.contoVenditePredefinito;
}

// Tries the accounts in order: the header's, the one in the columns chosen by Colonne, the sales
// account for a member, and at last the default. A blank group is what sends the search on.
QString ArticoloRiga::ContoDaArticolo(const ArticoloLetto& articolo) const {
    if (!Vuoto(m_testata.gruppoMer))
        return ContoSenzaArticolo();
    // a member customer without a members' account takes the article's sales account
    QString gruppo = articolo.gruppoConto, mastro = articolo.mastroConto, conto = articolo.contoConto;
    // All three parts are replaced together, so the account never mixes a members' part with a
    // sales part.
    if (m_testata.ricavoSoci && m_testata.socio && Vuoto(gruppo)) {
        gruppo = articolo.gruppoMerVen;
        mastro = articolo.mastroMerVen;
        conto = articolo.contoMerVen;
    }
    if (!Vuoto(gruppo))
        return ContoFormattato(gruppo, mastro, conto);
    // The header's group is known to be blank at this point, so this call gives the default
    // account.
    return ContoSenzaArticolo();
}

} // namespace quote_rows
