/*
 * Reads a customer's account from a list of column values and carries it into the quote header.
 * ColonneCliente names the columns, and their values must come back in that order to
 * ClienteDaColonne, which fills a ClienteTestata. From there PrendiPredefinitiCliente copies the
 * defaults into the header model and Ricorda keeps what later steps need, while
 * SvuotaPredefinitiCliente undoes the defaults. The remaining functions choose the price list,
 * format the VAT number, look up declarations of intent and decide on the customer's note.
 */
#include "ClienteTestata.h"

#include <QSqlQuery>

#include "Confronti.h"
#include "DecodificaValori.h"
#include "DivisioneConto.h"
#include "RegoleDecodificheTestata.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "ImpostazioniTestata.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace quote_header {

namespace {

// The customer's columns asked for, read back by position.
enum Colonna {
    // The enumerators count from 0 and must keep the order of the names in ColonneCliente: Ragsoc
    // is 0, Listino 10, CassaPrev 46. A column added or moved in one list alone shifts every later
    // field without an error, so new columns are simplest at the end of both.
    Ragsoc,
    Ragsoc2,
    Indirizzo,
    CAP,
    Localita,
    Pr,
    Stato,
    Partiva,
    CodFisc,
    Telefono,
    Listino,
    Pagamento,
    Sconto,
    Banca,
    Iva,
    Bolli,
    Spesa,
    SpeseBan,
    Agente1,
    Provv1,
    Agente2,
    Provv2,
    TipoProvv,
    RagOrd,
    DicIntenti,
    Rischio,
    IndSped,
    RagRb,
    Descrizione,
    IvaSosp,
    Resa,
    Vettore,
    Categoria,
    GruppoContr,
    MastroContr,
    ContoContr,
    DataChiu,
    Fido,
    Lingua,
    NoteCF,
    Zona,
    Tipo,
    PercRitAcc,
    ClasseAttr,
    TipoProvv2,
    Pagamento2,
    CassaPrev,
};

// The name lines and the identity of the account.
void LeggiIdentita(ClienteTestata& c, const QVariantList& v) {
    // QList::value gives an invalid QVariant for a position past the end, so a list that is too
    // short does not read out of bounds.
    auto t = [&v](Colonna n) { return TestoColonnaTestata(v.value(n)).trimmed(); };
    c.ragSoc = t(Ragsoc);
    c.ragSoc2 = t(Ragsoc2);
    c.descrizione = t(Descrizione);
    c.indirizzo = t(Indirizzo);
    c.cap = t(CAP);
    c.localita = t(Localita);
    c.pr = t(Pr);
    c.stato = t(Stato);
    c.partIva = t(Partiva);
    c.codFisc = t(CodFisc);
    c.telefono = t(Telefono);
    // Not trimmed, unlike the other texts: AvvisoCliente compares the very start of the note, so a
    // leading space matters there.
    c.nota = TestoColonnaTestata(v.value(NoteCF));
    c.tipo = t(Tipo);
    c.gruppoContr = t(GruppoContr);
    c.mastroContr = t(MastroContr);
    c.contoContr = t(ContoContr);
    // Kept as QVariant, not text, so that an empty date stays distinguishable in ContoChiuso and
    // the window can format the amounts.
    c.rischio = v.value(Rischio);
    c.fido = v.value(Fido);
    c.dataChiu = v.value(DataChiu);
    c.classeAttr = t(ClasseAttr);
}

// What the account gives a quote: codes, flags and commissions.
void LeggiCondizioni(ClienteTestata& c, const QVariantList& v) {
    auto t = [&v](Colonna n) { return TestoColonnaTestata(v.value(n)).trimmed(); };
    c.listino = t(Listino);
    c.pagamento = t(Pagamento);
    c.pagamento2 = t(Pagamento2);
    c.sconto = t(Sconto);
    c.banca = t(Banca);
    c.iva = t(Iva);
    c.ivaSosp = t(IvaSosp);
    c.lingua = t(Lingua);
    c.spesa = t(Spesa);
    c.tipoProvv = t(TipoProvv);
    c.agente1 = t(Agente1);
    c.provv1 = t(Provv1);
    c.tipoProvv2 = t(TipoProvv2);
    c.agente2 = t(Agente2);
    c.provv2 = t(Provv2);
    c.ragOrd = t(RagOrd);
    c.ragRb = t(RagRb);
    c.bolli = t(Bolli);
    c.speseBan = t(SpeseBan);
    c.dicIntenti = t(DicIntenti);
    c.indSped = t(IndSped);
    c.vettore = t(Vettore);
    c.resa = t(Resa);
    c.categoria = t(Categoria);
    c.zona = t(Zona);
    c.cassaPrev = t(CassaPrev);
    // Stored raw here and turned into a number only in PrendiPredefinitiCliente.
    c.percRitAcc = v.value(PercRitAcc);
}

} // namespace

// Overwrites only the fields listed; the zone and its discounts keep their earlier values until
// whoever sets them does so again.
void ClienteRicordato::Ricorda(const ClienteTestata& c) {
    msListinoCli = c.listino;
    msSpesa = c.spesa;
    msProvv1Cli = c.provv1;
    msProvv2Cli = c.provv2;
    msRagOrd = c.ragOrd;
    msDicIntentiCli = c.dicIntenti;
    msCategoria = c.categoria;
    msConaseSocio = c.classeAttr;
    mbCassaPrevCli = c.CassaPrevidenza();
}

ClienteTestata ClienteTestata::Nessuno(const QString& listinoPrincipale) {
    ClienteTestata c;
    c.listino = listinoPrincipale;
    c.ragOrd = QStringLiteral("N");
    return c;
}

QString ClienteTestata::RagioneSocialeVista() const {
    return ragSoc.isEmpty() ? descrizione : ragSoc;
}

QString ClienteTestata::LocalitaVista() const {
    // The three spaces are added even around blank parts: "20121", "Milano", "MI" and no state
    // give "20121 Milano MI " with a space at the end, and an empty account gives three spaces, so
    // isEmpty() on the result is never true.
    return cap + QLatin1Char(' ') + localita + QLatin1Char(' ') + pr + QLatin1Char(' ') + stato;
}

QString ClienteTestata::PartitaIvaVista() const {
    return partIva.isEmpty() ? codFisc : partIva;
}

bool ClienteTestata::RaggruppaRicevute() const {
    return util::FlagSi(ragRb);
}

bool ClienteTestata::AddebitaBolli() const {
    return util::FlagSi(bolli);
}

bool ClienteTestata::AddebitaSpese() const {
    return util::FlagSi(speseBan);
}

bool ClienteTestata::CassaPrevidenza() const {
    return util::FlagSi(cassaPrev);
}

bool ClienteTestata::ContoChiuso() const {
    // Any date counts as closed; it is not compared with today or with the quote's date.
    return !ggUtil().EVuoto(dataChiu, TipoValore::Data);
}

// The class attribute is the one name built at run time: class "1" asks for PdcClasseAttr1, still
// at position 43, so the positions don't depend on the class.
QStringList ColonneCliente(const QString& classe) {
    return {QStringLiteral("Ragsoc"),      QStringLiteral("Ragsoc2"),
            QStringLiteral("Indirizzo"),   QStringLiteral("CAP"),
            QStringLiteral("Localita"),    QStringLiteral("Pr"),
            QStringLiteral("Stato"),       QStringLiteral("Partiva"),
            QStringLiteral("CodFisc"),     QStringLiteral("Telefono"),
            QStringLiteral("Listino"),     QStringLiteral("Pagamento"),
            QStringLiteral("Sconto"),      QStringLiteral("Banca"),
            QStringLiteral("Iva"),         QStringLiteral("Bolli"),
            QStringLiteral("Spesa"),       QStringLiteral("SpeseBan"),
            QStringLiteral("Agente1"),     QStringLiteral("Provv1"),
            QStringLiteral("Agente2"),     QStringLiteral("Provv2"),
            QStringLiteral("TipoProvv"),   QStringLiteral("RagOrd"),
            QStringLiteral("DicIntenti"),  QStringLiteral("Rischio"),
            QStringLiteral("IndSped"),     QStringLiteral("RagRb"),
            QStringLiteral("Descrizione"), QStringLiteral("IvaSosp"),
            QStringLiteral("Resa"),        QStringLiteral("Vettore"),
            QStringLiteral("Categoria"),   QStringLiteral("GruppoContr"),
            QStringLiteral("MastroContr"), QStringLiteral("ContoContr"),
            QStringLiteral("DataChiu"),    QStringLiteral("Fido"),
            QStringLiteral("Lingua"),      QStringLiteral("NoteCF"),
            QStringLiteral("Zona"),        QStringLiteral("Tipo"),
            QStringLiteral("PercRitAcc"),  QStringLiteral("PdcClasseAttr") + classe.trimmed(),
            QStringLiteral("TipoProvv2"),  QStringLiteral("Pagamento2"),
            QStringLiteral("CassaPrev")};
}

ClienteTestata ClienteDaColonne(const QVariantList& valori) {
    ClienteTestata c;
    LeggiIdentita(c, valori);
    LeggiCondizioni(c, valori);
    return c;
}

// Overwrites the header's values even with blanks, so nothing of a previous customer is left in
// these fields. The VAT code is the exception, as a blank one falls back to the rule's default.
void PrendiPredefinitiCliente(TestataPreventivo& testata, const ClienteTestata& cliente,
                              const RegolePredefinitiCliente& regole) {
    testata.pagamento = PagamentoPerRegola(regole.pagamentoDocumento, cliente.pagamento, cliente.pagamento2);
    testata.scontoCli = cliente.sconto;
    testata.banca = cliente.banca;
    testata.iva = cliente.iva.isEmpty() ? regole.ivaPredefinita : cliente.iva;
    testata.ivaSospesa = util::FlagSi(cliente.ivaSosp);
    testata.lingua = cliente.lingua;
    testata.tipoProvv1 = cliente.tipoProvv;
    testata.agente1 = cliente.agente1;
    testata.agente2 = cliente.agente2;
    // The commission kind follows the agent: without a second agent it is "N" whatever the account
    // holds.
    testata.tipoProvv2 = cliente.agente2.isEmpty() ? QStringLiteral("N") : cliente.tipoProvv2;
    // When the codes match, the header keeps its own spelling of the address code.
    if (!util::StessoCodice(cliente.indSped, testata.indSped))
        testata.indSped = cliente.indSped;
    testata.vettore = cliente.vettore;
    testata.resa = cliente.resa;
    // With the rule off the field is cleared, which also drops a text that was already in it.
    testata.descPers1 = regole.zonaInDescPers1 ? cliente.zona : QString();
    testata.percRitAcc = cliente.percRitAcc.toDouble();
}

// Covers the same fields PrendiPredefinitiCliente sets; a default added there needs its reset
// here, or it would survive the customer's removal.
void SvuotaPredefinitiCliente(TestataPreventivo& testata) {
    for (QString* codice :
         {&testata.pagamento, &testata.scontoCli, &testata.banca, &testata.iva, &testata.lingua, &testata.agente1,
          &testata.agente2, &testata.indSped, &testata.vettore, &testata.resa, &testata.descPers1})
        codice->clear();
    testata.tipoProvv1 = QStringLiteral("N");
    testata.tipoProvv2 = QStringLiteral("N");
    testata.ivaSospesa = false;
    testata.percRitAcc = 0;
}

QString ListinoTestata(const QString& qualeImporto, const QString& listinoDocumento, const QString& listinoCliente,
                       const QString& listinoPrincipale) {
    if (!util::StessoCodice(qualeImporto, QStringLiteral("L")))
        return QString();
    // The order of the list is the priority. A list of spaces only is passed over: document " ",
    // customer "02 " and main "01" give "02".
    for (const QString& listino : {listinoDocumento, listinoCliente, listinoPrincipale})
        if (!listino.trimmed().isEmpty())
            return listino.trimmed();
    return QString();
}

QString PartitaIvaConIso(const QString& iso, const QString& numero) {
    // The trim removes the separator when there is no ISO code: "IT" and "123" give "IT 123", an
    // empty code and "123" give "123".
    return (iso + QLatin1Char(' ') + numero).trimmed();
}

QString CodiceIsoStato(const QString& stato) {
    if (stato.trimmed().isEmpty())
        return QString();
    QVariant valore;
    // The decoder's -1 means the code was found; another result is treated as an unknown country.
    if (util::DecodCodiceValore(QStringLiteral("Stato"), stato, valore, QVariant(), 0, 8, QStringLiteral("Iso"))
            .toInt() != -1)
        return QString();
    return valore.toString().trimmed();
}

// Only asks whether a row exists, hence LIMIT 1. No connection, a failed prepare and a failed
// query all give false, the same answer as an account without declarations.
bool HaDichiarazioniIntenti(const QString& conto) {
    const auto& g = shell::globali();
    if (!g.ggGestConn)
        return false;
    QString gruppo, mastro, numero;
    // The table is keyed by the three parts of the account, so the single code has to be split
    // before it can be bound.
    util::DividiConto(conto.trimmed(), gruppo, mastro, numero);
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT PdcDicIntenti FROM PdcDicIntenti WHERE Gruppo = ? AND Mastro = ? AND "
                                  "Conto = ? LIMIT 1")))
        return false;
    q.addBindValue(gruppo);
    q.addBindValue(mastro);
    q.addBindValue(numero);
    return q.exec() && q.next();
}

bool DichiarazioniDaProporre(const ImpostazioniTestata& impostazioni, const QString& intestatario) {
    // A header model is made just to apply its own SenzaCliente rule to this holder.
    TestataPreventivo testata;
    testata.intestatario = intestatario;
    // The order spares the database: the query runs only when both settings are on and the holder
    // is a customer.
    return impostazioni.mbPdcDicIntenti && impostazioni.mbDicIntentiValDef && !testata.SenzaCliente() &&
           HaDichiarazioniIntenti(intestatario);
}

std::optional<bool> AvvisoCliente(const QString& nota, const QString& inizio) {
    if (inizio.trimmed().isEmpty())
        return std::nullopt;
    // "Tutti" is tried as a keyword and, below, as an ordinary prefix too. With it, a note of
    // spaces only does not show.
    const bool tutti = util::StessoCodice(inizio, QStringLiteral("Tutti")) && !nota.trimmed().isEmpty();
    // With the text "ATT" the note "Attenzione" matches, as its first three letters are equal
    // apart from case, while " ATT" does not because of the leading space. A note shorter than the
    // text can't match.
    const bool prefisso = nota.left(inizio.size()).compare(inizio, Qt::CaseInsensitive) == 0;
    return tutti || prefisso;
}

} // namespace quote_header
