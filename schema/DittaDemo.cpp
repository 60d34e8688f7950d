// The demo company: a small office-furniture dealer in Milan with a handful of customers and articles.
#include "Dati.h"
#include "Schema.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QtMath>

#include "ErroreEsecuzione.h"

#include "GuardiaTransazione.h"

namespace schema {

namespace {

// Stands in the level columns of rows that have no level, and in key columns that a discount row
// leaves unused. Rows written with a different text would no longer match the others on those
// columns.
const QString nessunLivello = QStringLiteral("~ç~");
// Lire for one Euro, the fixed official conversion rate. The Lira's row in Monete and both Lire
// conversions here use this constant, so they cannot drift apart.
constexpr double cambioLire = 1936.27;

// Rounds to whole Lire: 25.00 Euro is 48,406.75 and becomes 48,407. Prices, costs and expenses of
// the masters use this; the rows of a quote keep two decimals through valoreLire instead.
double inLire(double euro) {
    return qRound64(euro * cambioLire);
}

// The code "Euro" written here is the one that expenses, price lists, supplier data and quote
// headers carry in their Moneta column, so renaming it means changing those rows too.
void valute(QSqlDatabase& db) {
    Inserisci(db, "Monete",
              {{"Moneta", "Euro"},
               {"Descrizione", "Euro"},
               {"NumDec", 2},
               {"NumDecGest", 4},
               {"Operatore", "/"},
               {"Cee", "S"},
               {"Cambio", 1.0}});
    Inserisci(db, "Monete",
              {{"Moneta", "L."},
               {"Descrizione", "Lira italiana"},
               {"NumDec", 0},
               {"NumDecGest", 2},
               {"Operatore", "/"},
               {"Cee", "S"},
               {"Cambio", cambioLire}});
    Inserisci(db, "Monete",
              {{"Moneta", "USD"},
               {"Descrizione", "Dollaro statunitense"},
               {"NumDec", 2},
               {"NumDecGest", 4},
               {"Operatore", "*"},
               {"Cee", "N"},
               {"Cambio", 1.0850}});
    // One bracket per currency, with a limit far above the demo amounts. The values 1 and 0.01
    // agree with the 0 and 2 decimals that NumDec gives to the Lira and the Euro above.
    Inserisci(db, "ArrotLire", {{"FinoA", 999999999999.0}, {"ValArrot", 1.0}, {"TipoArrot", "A"}});
    Inserisci(db, "ArrotEuro", {{"FinoA", 999999999999.0}, {"ValArrot", 0.01}, {"TipoArrot", "A"}});
    Inserisci(db, "Stati", {{"Stato", "IT"}, {"Descrizione", "Italia"}, {"Cee", "S"}, {"Iso", "IT"}});
    Inserisci(db, "Stati", {{"Stato", "FR"}, {"Descrizione", "Francia"}, {"Cee", "S"}, {"Iso", "FR"}});
    Inserisci(db, "Stati", {{"Stato", "CH"}, {"Descrizione", "Svizzera"}, {"Cee", "N"}, {"Iso", "CH"}});
}

// The kind decides where an amount ends up in totaliPreventivi: codes of kind "1" go into the
// taxable total and bear VAT, while E15, of kind "3", goes into the exempt sum. Articles and
// expenses refer to these codes, and primo throws if a quote uses one that is not here.
void iva(QSqlDatabase& db) {
    struct {
        const char *codice, *breve, *descrizione;
        double aliquota;
        const char* tipo;
    } const codici[] = {
        {"22", "Iva 22%", "Imponibile con aliquota ordinaria 22%", 22, "1"},
        {"10", "Iva 10%", "Imponibile con aliquota ridotta 10%", 10, "1"},
        {"4", "Iva 4%", "Imponibile con aliquota minima 4%", 4, "1"},
        {"E15", "Escl. art.15", "Escluso art. 15 D.P.R. 633/72 (N1)", 0, "3"},
    };
    // ApplBolloEse follows from the kind, so E15 alone gets "S". The kind is wrapped in a QString
    // so that the text is compared and not two char pointers.
    for (const auto& c : codici)
        Inserisci(db, "TabIva",
                  {{"Iva", c.codice},
                   {"DescrizioneBreve", c.breve},
                   {"Descrizione", c.descrizione},
                   {"DescrMemo", c.descrizione},
                   {"Aliquota", c.aliquota},
                   {"TipoIva", c.tipo},
                   {"ApplBolloEse", QString::fromLatin1(c.tipo) == "3" ? "S" : "N"}});
}

// The payment kinds go in first, as the PagTipo of each payment below names one of them. The
// payment codes RD, RB3060 and BB30 are in turn used by the customers, and RD by the quote
// document type in reteVendita.
void pagamenti(QSqlDatabase& db) {
    Inserisci(db, "PagTipi",
              {{"PagTipo", "RD"}, {"Descrizione", "Rimessa diretta"}, {"TipoEffetto", "0"}, {"AddBolli", "N"}});
    Inserisci(db, "PagTipi",
              {{"PagTipo", "RB"}, {"Descrizione", "Ricevuta bancaria"}, {"TipoEffetto", "1"}, {"AddBolli", "S"}});
    Inserisci(db, "PagTipi",
              {{"PagTipo", "BB"}, {"Descrizione", "Bonifico bancario"}, {"TipoEffetto", "0"}, {"AddBolli", "N"}});
    Inserisci(db, "Pagamenti",
              {{"Pagamento", "RD"},
               {"Descrizione", "Rimessa diretta"},
               {"PagTipo", "RD"},
               {"Decorrenza", "D"},
               {"Periodicita", "M"},
               {"NumScad", 1},
               {"TrattamIva", "N"},
               {"GiornoFisso", 0},
               {"NumGGMM", 0}});
    // NumScad and the numbered columns go together: two instalments here, so Periodo and
    // Percentuale are filled for 1 and 2. The columns of further instalments are left out of the
    // INSERT.
    Inserisci(db, "Pagamenti",
              {{"Pagamento", "RB3060"},
               {"Descrizione", "Ricevuta bancaria 30/60 gg f.m."},
               {"PagTipo", "RB"},
               {"Decorrenza", "F"},
               {"Periodicita", "T"},
               {"NumScad", 2},
               {"TrattamIva", "N"},
               {"GiornoFisso", 0},
               {"NumGGMM", 0},
               {"Periodo1", 1},
               {"Percentuale1", 0.0},
               {"Periodo2", 1},
               {"Percentuale2", 0.0}});
    Inserisci(db, "Pagamenti",
              {{"Pagamento", "BB30"},
               {"Descrizione", "Bonifico bancario 30 gg d.f."},
               {"PagTipo", "BB"},
               {"Decorrenza", "D"},
               {"Periodicita", "A"},
               {"NumScad", 1},
               {"TrattamIva", "N"},
               {"GiornoFisso", 0},
               {"NumGGMM", 0},
               {"Periodo1", 30},
               {"Percentuale1", 100.0}});
}

// TipoAddebito decides how spesePreventivi charges an expense: "I" takes the fixed Importo, "P"
// takes Percentuale of the goods within ImportoMin and ImportoMax. The Iva code decides whether
// the charge is taxed.
void speseEBolli(QSqlDatabase& db) {
    Inserisci(db, "Spese",
              {{"Spesa", "TRA"},
               {"Descrizione", "Spese di trasporto"},
               {"Iva", "22"},
               {"Percentuale", 0.0},
               {"Importo", 25.0},
               {"ImportoLire", inLire(25.0)},
               {"Moneta", "Euro"},
               {"Standard", "N"},
               {"CassaPrev", "N"},
               {"SoggRitAcc", "N"},
               {"SoggScontoPagam", "N"},
               {"TipoAddebito", "I"},
               {"RifStampa", 1}});
    // Two per cent of the goods, held between 5 and 150 Euro: goods of 100.00 give 2.00, raised to
    // 5.00, and goods of 10,000.00 give 200.00, cut to 150.00. Importo stays 0 because a "P"
    // expense does not use it.
    Inserisci(db, "Spese",
              {{"Spesa", "IMB"},
               {"Descrizione", "Spese di imballo"},
               {"Iva", "22"},
               {"Percentuale", 2.0},
               {"Importo", 0.0},
               {"ImportoMin", 5.0},
               {"ImportoMax", 150.0},
               {"ImportoLire", 0.0},
               {"ImportoMinLire", inLire(5.0)},
               {"ImportoMaxLire", inLire(150.0)},
               {"Moneta", "Euro"},
               {"Standard", "S"},
               {"CassaPrev", "N"},
               {"SoggRitAcc", "N"},
               {"SoggScontoPagam", "S"},
               {"TipoAddebito", "P"},
               {"RifStampa", 2}});
    // With the code E15 this charge stays out of the taxable total: on demo quote 1 its 2.50 is
    // added to the document's total without VAT.
    Inserisci(db, "Spese",
              {{"Spesa", "INC"},
               {"Descrizione", "Spese di incasso"},
               {"Iva", "E15"},
               {"Percentuale", 0.0},
               {"Importo", 2.5},
               {"ImportoLire", inLire(2.5)},
               {"Moneta", "Euro"},
               {"Standard", "N"},
               {"CassaPrev", "N"},
               {"SoggRitAcc", "N"},
               {"SoggScontoPagam", "N"},
               {"TipoAddebito", "I"},
               {"RifStampa", 3}});
    // The row is built as a list because the bracket columns are appended by the loop below. The
    // Lire figures here are set by hand and are not conversions: 77.47 Euro would convert to
    // 150,003 Lire, not 150,000. The account 60/05/0010 is the one that pianoDeiConti adds for
    // stamp duty.
    ValoriRiga bolli{{"Codice", "1"},      {"CodEseBollo", "E15"},    {"GruppoBol", "60"},   {"MastroBol", "05"},
                     {"ContoBol", "0010"}, {"PercBolloTratte", 12.0}, {"MaxNoBollo", 77.47}, {"MaxNoBolloLire", 150000},
                     {"BolloEsente", 2.0}, {"BolloEsenteLire", 3900}, {"Arrotond", 0.1},     {"ArrotondLire", 100},
                     {"Bollo", 2.0}};
    // Bank-receipt brackets: upper limit and stamp; the last bracket is open.
    const double limiti[] = {129.11, 258.23, 516.46, 1032.91};
    const double bolli5[] = {1.29, 1.81, 2.58, 4.13, 6.20};
    // Five stamps but four limits, so the last pass writes Bollo5RB and its Lire twin and no Sca
    // column. The first pass writes Sca1BolRB = 129.11 with 249,992 Lire, then Bollo1RB = 1.29.
    for (int i = 0; i < 5; ++i) {
        if (i < 4) {
            bolli << qMakePair(QStringLiteral("Sca%1BolRB").arg(i + 1), QVariant(limiti[i]));
            bolli << qMakePair(QStringLiteral("Sca%1BolRBLire").arg(i + 1), QVariant(inLire(limiti[i])));
        }
        bolli << qMakePair(QStringLiteral("Bollo%1RB").arg(i + 1), QVariant(bolli5[i]));
        bolli << qMakePair(QStringLiteral("Bollo%1RBLire").arg(i + 1), QVariant(inLire(bolli5[i])));
    }
    Inserisci(db, "TaBolli", bolli);
}

// Small masters whose codes other demo rows repeat: agents, zones, bank, carrier, delivery terms
// and language appear on the customers, warehouse 01 in the stock rows. A code changed here has to
// be changed there as well.
void reteVendita(QSqlDatabase& db) {
    Inserisci(db, "Agenti", {{"Agente", "A01"}, {"RagSoc", "Marco Galli"}, {"Provv", 5.0}, {"TipoProvv", "N"}});
    Inserisci(db, "Agenti", {{"Agente", "A02"}, {"RagSoc", "Laura Ferri"}, {"Provv", 3.5}, {"TipoProvv", "N"}});
    struct {
        const char *codice, *descrizione;
    } const zone[] = {{"NO", "Nord Ovest"}, {"NE", "Nord Est"}, {"CE", "Centro"}, {"SU", "Sud e Isole"}};
    for (const auto& z : zone)
        Inserisci(db, "Zona",
                  {{"Zona", z.codice}, {"Descrizione", z.descrizione}, {"Sconto", 0.0}, {"ScontoLire", 0.0}});
    Inserisci(db, "Banche", {{"Banca", "BI01"}, {"Descrizione", "Banca Intesa - Filiale di Milano Centro"}});
    Inserisci(db, "Banche", {{"Banca", "UC02"}, {"Descrizione", "UniCredit - Agenzia Torino Crocetta"}});
    Inserisci(db, "Vettori",
              {{"Vettore", "V01"},
               {"RagSoc", "Trasporti Lombardi S.r.l."},
               {"Indirizzo", "Via dell'Industria 4"},
               {"CAP", "20090"},
               {"Localita", "Segrate"},
               {"Pr", "MI"}});
    Inserisci(db, "Trasporti", {{"Trasporto", "MIT"}, {"Descrizione", "A mezzo mittente"}});
    Inserisci(db, "Trasporti", {{"Trasporto", "DES"}, {"Descrizione", "A mezzo destinatario"}});
    Inserisci(db, "Trasporti", {{"Trasporto", "VET"}, {"Descrizione", "A mezzo vettore"}});
    Inserisci(db, "Rese", {{"Resa", "FF"}, {"Descrizione", "Franco fabbrica"}});
    Inserisci(db, "Rese", {{"Resa", "FD"}, {"Descrizione", "Franco destino"}});
    Inserisci(db, "Lingue", {{"Lingua", "IT"}, {"Descrizione", "Italiano"}});
    Inserisci(db, "Lingue", {{"Lingua", "EN"}, {"Descrizione", "Inglese"}});
    Inserisci(db, "Magazzini", {{"Magazzino", "01"}, {"Descrizione", "Magazzino centrale di Milano"}});
    Inserisci(db, "MagCausali", {{"MagCausale", "VEN"}, {"Descrizione", "Vendita a clienti"}, {"QualeImporto", "L"}});
    // Each quote header in preventivi carries the type "PRE". Its defaults point to rows added
    // elsewhere: price list 01 in articoli, payment RD in pagamenti, and the cause VEN just above.
    Inserisci(db, "FattDocumenti",
              {{"FattDocumento", "PRE"},
               {"Descrizione", "Preventivo"},
               {"Segno", "+"},
               {"RegimeMargine", "N"},
               {"TabSconti", "1"},
               {"Listino", "01"},
               {"Pagamento", "RD"},
               {"MagCausale", "VEN"},
               {"PrezzoDDT", "N"},
               {"GgScadCli", 30},
               {"DoveStampoDesLung", 0},
               {"AFornitore", "3"},
               {"Interno", "N"},
               {"Tipo", "P"}});
}

// General accounts and customers share this table: the accounts have Tipo "1", the customers Tipo
// "3" under group 06, master 01. Account 40/01/0001 is the sales account that inserisciArticolo
// gives to the articles, and 60/05/0010 is the one named in the stamp duty settings.
void pianoDeiConti(QSqlDatabase& db) {
    Inserisci(db, "PianoConti",
              {{"Gruppo", "40"},
               {"Mastro", "01"},
               {"Conto", "0001"},
               {"Tipo", "1"},
               {"Descrizione", "Ricavi vendita merci"}});
    Inserisci(
        db, "PianoConti",
        {{"Gruppo", "60"}, {"Mastro", "05"}, {"Conto", "0010"}, {"Tipo", "1"}, {"Descrizione", "Imposta di bollo"}});
    // The customers of category RIV, 0002 and 0005, are also those on price list 02, the dealers'
    // list, and the category is what the row in Sconti selects. The account codes 0001, 0002, 0003
    // and 0005 are used again by the quotes, the due date or the delivery address.
    struct {
        const char *conto, *ragSoc, *indirizzo, *cap, *localita, *pr, *partIva, *telefono, *listino, *pagamento, *zona,
            *agente, *sconto, *categoria;
    } const clienti[] = {
        {"0001", "Rossi Arredamenti S.r.l.", "Via Roma 12", "20121", "Milano", "MI", "03912450165", "02 8051234", "01",
         "RB3060", "NO", "A01", "5", "DIR"},
        {"0002", "Bianchi & Figli S.n.c.", "Corso Vittorio Emanuele II 45", "10123", "Torino", "TO", "07431280011",
         "011 5623410", "02", "BB30", "NO", "A01", "", "RIV"},
        {"0003", "Ferramenta Esposito di Esposito Gennaro", "Via Toledo 210", "80134", "Napoli", "NA", "05218930632",
         "081 5512987", "01", "RD", "SU", "A02", "", "DIR"},
        {"0004", "Studio Tecnico Conti", "Via dell'Indipendenza 8", "40121", "Bologna", "BO", "02987610374",
         "051 234876", "01", "BB30", "CE", "A02", "3+2", "DIR"},
        {"0005", "Verdi Costruzioni S.p.A.", "Viale Europa 77", "00144", "Roma", "RM", "09123470583", "06 5923311",
         "02", "RB3060", "CE", "A02", "10", "RIV"},
    };
    // Main, administration, sales and shipping addresses (blank: none).
    struct {
        // Matched to clienti by position alone: both arrays need the same number of entries in the
        // same order, so a new customer needs a line here too, blank strings included.
        const char *principale, *amministrazione, *commerciale, *spedizioni;
    } const email[] = {
        {"info@rossiarredamenti.it", "amministrazione@rossiarredamenti.it", "ordini@rossiarredamenti.it",
         "magazzino@rossiarredamenti.it"},
        {"bianchiefigli@bianchifigli.it", "contabilita@bianchifigli.it", "", ""},
        {"ferramenta.esposito@esposito-napoli.it", "", "", ""},
        {"studio@studiotecnicoconti.it", "", "preventivi@studiotecnicoconti.it", ""},
        {"segreteria@verdicostruzioni.it", "fornitori@verdicostruzioni.it", "acquisti@verdicostruzioni.it",
         "cantieri@verdicostruzioni.it"},
    };
    int numero = 0;
    for (const auto& c : clienti) {
        // Takes the addresses at the customer's own position, then steps on; the first customer
        // gets email[0].
        const auto& e = email[numero++];
        Inserisci(db, "PianoConti",
                  {{"Gruppo", "06"},
                   {"Mastro", "01"},
                   {"Conto", c.conto},
                   {"Tipo", "3"},
                   {"Descrizione", c.ragSoc},
                   {"RagSoc", c.ragSoc},
                   {"Indirizzo", c.indirizzo},
                   {"CAP", c.cap},
                   {"Localita", c.localita},
                   {"Pr", c.pr},
                   {"Stato", "IT"},
                   {"PartIva", c.partIva},
                   {"CodFisc", c.partIva},
                   {"Telefono", c.telefono},
                   {"Categoria", c.categoria},
                   {"Listino", c.listino},
                   {"Pagamento", c.pagamento},
                   {"Zona", c.zona},
                   {"Agente1", c.agente},
                   {"Provv1", 0.0},
                   {"Sconto", c.sconto},
                   {"Iva", "22"},
                   {"IvaSosp", "N"},
                   {"Lingua", "IT"},
                   {"Resa", "FD"},
                   {"Vettore", "V01"},
                   {"CassaPrev", "N"},
                   {"DicIntenti", ""}, // no exemption text of their own
                   {"RagOrd", "N"},
                   {"AbilCliente", "S"},
                   {"Fido", 20000.0},
                   {"MeseNoEf1", 8},
                   {"GioMesSucc1", 10},
                   {"MeseNoEf2", 0},
                   {"GioMesSucc2", 0},
                   {"PercRitAcc", 0.0},
                   {"Bolli", "S"},
                   {"Banca", "BI01"},
                   {"Email", e.principale},
                   {"Email2", e.amministrazione},
                   {"Email3", e.commerciale},
                   {"Email4", e.spedizioni}});
    }
}

// One article of the demo with its prices on both price lists and its cost of the year.
struct ArticoloDemo {
    // The codes must match other masters: um one of the units in tabelleAusiliarie, iva a code of
    // TabIva. An unknown VAT code would surface once a quote row uses the article, when the totals
    // look it up.
    const char *codice, *descrizione, *um, *iva, *gruppo;
    double prezzo;
    // Zero means that no cost is known, and no ArticoliCosti row is then written; the assembly
    // service POS-OP is the case in the demo.
    double costo;
    const char* raee;
};

// livGruppo1 names the level group of an article sold by size; flagLivLis says how its level rows share a price.
void inserisciArticolo(QSqlDatabase& db, const ArticoloDemo& a, const QDate& oggi, const QString& livGruppo1 = {},
                       int flagLivLis = -1) {
    // Stock, purchase and sale use the same unit, so both conversion factors are 1. An ordinary
    // article leaves the level arguments at their defaults and gets FlagLivLis -1; the polo shirt
    // passes its size group and 0.
    Inserisci(db, "Articoli", {{"Articolo", a.codice}, {"Descrizione", a.descrizione},
                               {"ArtUM", a.um},        {"ArtUMAcq", a.um},
                               {"FatConAcq", 1.0},     {"ArtUMVen", a.um},
                               {"FatConVen", 1.0},     {"LivGruppo1", livGruppo1},
                               {"LivGruppo2", ""},     {"IvaVendite", a.iva},
                               {"IvaAcquisti", a.iva}, {"FlagLivLis", flagLivLis},
                               {"Sconto", ""},         {"Provvigione", 0.0},
                               {"PezziPerConf", 1.0},  {"ArtGruppo", a.gruppo},
                               {"ArtSottoGru", ""},    {"ArtRAEE", a.raee},
                               {"Cauzione", "N"},      {"GruppoMerVen", "40"},
                               {"MastroMerVen", "01"}, {"ContoMerVen", "0001"}});
    // Price list 02 is the dealers' list: the base price less 15 %, rounded to the cent.
    const QDate inizioAnno(oggi.year(), 1, 1);
    // Multiplying by 85 gives the reduced price in cents, which is rounded and brought back to
    // Euro: 129.50 * 85 = 11,007.5 becomes 11,008, so 110.08.
    const double prezzoRivenditori = qRound64(a.prezzo * 85.0) / 100.0;
    // Writes one price row per list, starting on 1 January of the current year so that the price
    // already holds on the day the demo is made. The level columns take the placeholder, so an
    // article sold by size gets a single price row too.
    for (const auto& [listino, prezzo] : {qMakePair("01", a.prezzo), qMakePair("02", prezzoRivenditori)})
        Inserisci(db, "ArtListini",
                  {{"Articolo", a.codice},
                   {"Listino", listino},
                   {"Livello1", nessunLivello},
                   {"Livello2", nessunLivello},
                   {"DataInizio", inizioAnno},
                   {"Prezzo", prezzo},
                   {"PrezzoLire", inLire(prezzo)},
                   {"ScoSomSost", "S"},
                   {"Sconto", ""}});
    // The last cost and the weighted average start out equal, for the year of oggi.
    if (a.costo > 0)
        Inserisci(db, "ArticoliCosti",
                  {{"Anno", oggi.year()},
                   {"Articolo", a.codice},
                   {"Livello1", nessunLivello},
                   {"Livello2", nessunLivello},
                   {"CostoUltimo", a.costo},
                   {"CostoUltimoLire", inLire(a.costo)},
                   {"MedioPonderale", a.costo},
                   {"MedioPonderaleLire", inLire(a.costo)}});
}

// Adds the articles with their prices and costs, the two price lists, a promotion, a supplier and
// opening stock. Dates and years come from oggi, so the data looks current whenever it is created.
void articoli(QSqlDatabase& db, const QDate& oggi) {
    // righePreventivi picks articles out of this list by code and reads their unit, VAT code and
    // price back from the database, so a price changed here changes the totals of the quotes. The
    // descriptions are repeated there by hand.
    const ArticoloDemo elenco[] = {
        {"SCR-160", "Scrivania operativa 160x80 rovere", "PZ", "22", "ARR", 289.00, 168.50, ""},
        {"SED-ERG", "Sedia ergonomica con braccioli", "PZ", "22", "ARR", 199.90, 112.00, ""},
        {"ARM-200", "Armadio alto con serratura 200 cm", "PZ", "22", "ARR", 415.00, 251.30, ""},
        {"CAS-3C", "Cassettiera su ruote 3 cassetti", "PZ", "22", "ARR", 129.50, 71.80, ""},
        {"LAM-LED", "Lampada LED da scrivania dimmerabile", "PZ", "22", "ELE", 49.90, 23.40, ""},
        {"MON-27", "Monitor 27 pollici IPS", "PZ", "22", "ELE", 239.00, 176.00, ""},
        {"CAR-A4", "Carta per fotocopie A4 80 g (risma 500 fogli)", "RS", "22", "CAN", 4.90, 3.10, ""},
        {"RAC-100", "Raccoglitore ad anelli dorso 8 cm", "PZ", "22", "CAN", 3.20, 1.45, ""},
        {"CAF-1KG", "Caffè in grani miscela bar 1 kg", "KG", "10", "ALI", 18.50, 11.20, ""},
        {"ACQ-6", "Acqua minerale naturale 6 x 1,5 l", "CF", "10", "ALI", 2.40, 1.30, ""},
        {"MAN-SIC", "Manuale della sicurezza in ufficio (volume)", "PZ", "4", "LIB", 24.00, 15.00, ""},
        {"POS-OP", "Posa in opera e montaggio arredi (ora)", "H", "22", "SER", 38.00, 0.0, ""},
    };
    Inserisci(db, "Listini",
              {{"Listino", "01"},
               {"Descrizione", "Listino base"},
               {"Moneta", "Euro"},
               {"Ivato", "N"},
               {"ScoSomSost", "S"},
               {"Sconto", ""}});
    // The discount of 10 is a field of the list itself, separate from the 15 % that
    // inserisciArticolo has already taken off its prices.
    Inserisci(db, "Listini",
              {{"Listino", "02"},
               {"Descrizione", "Listino rivenditori"},
               {"Moneta", "Euro"},
               {"Ivato", "N"},
               {"ScoSomSost", "S"},
               {"Sconto", "10"}});
    for (const auto& a : elenco)
        inserisciArticolo(db, a, oggi);
    // Runs from a week before oggi to 30 days after it, so it is in force on the day the demo is
    // made. The demo quotes do not use it: rigaArticolo reads ArtListini, so their chairs cost
    // 199.90 and not 169.00.
    Inserisci(db, "ArtLisPromozioni",
              {{"Articolo", "SED-ERG"},
               {"Listino", "01"},
               {"Livello1", nessunLivello},
               {"Livello2", nessunLivello},
               {"DataInizioProm", oggi.addDays(-7)},
               {"DataFineProm", oggi.addDays(30)},
               {"ScontoClie", "N"},
               {"PrezzoProm", 169.00},
               {"PrezzoLireProm", inLire(169.00)},
               {"MessProm", "Promozione sedie ergonomiche: prezzo speciale fino a esaurimento scorte"},
               {"Descrizione", "Promo sedie"}});
    // The cost repeats the 176.00 of MON-27 in the list above; the two are separate literals, so
    // change them together.
    Inserisci(db, "ArticoliFor",
              {{"Articolo", "MON-27"},
               {"Livello1", nessunLivello},
               {"Livello2", nessunLivello},
               {"GruppoFor", "08"},
               {"MastroFor", "01"},
               {"ContoFor", "0001"},
               {"UltUM", "PZ"},
               {"Moneta", "Euro"},
               {"CostoUltimo", 176.00}});
    // Just these four articles get a stock row. The movement and order quantities start at zero,
    // so the year opens with the initial quantity alone.
    for (const auto& [articolo, qta] :
         {qMakePair("SCR-160", 12.0), qMakePair("SED-ERG", 40.0), qMakePair("CAR-A4", 350.0), qMakePair("MON-27", 8.0)})
        Inserisci(db, "ArticoliProg",
                  {{"Anno", oggi.year()},
                   {"Articolo", articolo},
                   {"Magazzino", "01"},
                   {"Livello1", nessunLivello},
                   {"Livello2", nessunLivello},
                   {"QtaIniziale", qta},
                   {"QtaCarico", 0.0},
                   {"QtaSCarico", 0.0},
                   {"QtaOrdFor", 0.0},
                   {"QtaImpCli", 0.0}});
}

// Adds a quantity discount, a category discount, the commission reductions, the size levels and
// the long descriptions. The quotes made later do not apply these discounts: their rows are priced
// from the base list and ScontoTot stays blank.
void scontiELivelli(QSqlDatabase& db) {
    // Key columns that a discount row does not use hold the placeholder.
    Inserisci(db, "ScoQua",
              {{"Articolo", "CAR-A4"},
               {"Gruppo", "~ç"},
               {"Mastro", "~ç"},
               {"Conto", nessunLivello},
               {"Tipo", "~"},
               {"Categoria", nessunLivello},
               {"ArtGruppo", nessunLivello},
               {"ArtsottoGru", nessunLivello},
               {"DaQuantita", 50.0},
               {"Sconto", "5"},
               {"Prezzo", 0.0},
               {"PrezzoLire", 0.0},
               {"ScoTabSost", "N"},
               {"ScoCliSost", "N"},
               {"PercRidProvv", 0.0}});
    // Two keys are set and the others hold the placeholder, so the row pairs customers of category
    // RIV with articles of group ARR, such as the desk and the chair. It names no single customer
    // or article.
    Inserisci(db, "Sconti",
              {{"Articolo", nessunLivello},
               {"Gruppo", "~ç"},
               {"Mastro", "~ç"},
               {"Conto", nessunLivello},
               {"Tipo", "~"},
               {"Categoria", "RIV"},
               {"ArtGruppo", "ARR"},
               {"ArtsottoGru", nessunLivello},
               {"Sconto", "10"},
               {"Prezzo", 0.0},
               {"PrezzoLire", 0.0},
               {"SommaSost", "S"},
               {"PercRidProvv", 20.0}});
    // Three steps: a discount starting from 10 goes with a commission reduction of 20, one from 20
    // with 50, and one from 30 with 100.
    for (const auto& [da, riduzione] : {qMakePair(10.0, 20.0), qMakePair(20.0, 50.0), qMakePair(30.0, 100.0)})
        Inserisci(db, "ScontiProvv", {{"APartireDa", da}, {"PercRidProvv", riduzione}});
    Inserisci(db, "LivGruppi", {{"LivGruppo", "TAG"}, {"Descrizione", "Taglie"}});
    // Numbers the sizes from 1 in the order of the loop: S 1, M 2, L 3, XL 4. Sorting by code
    // would give L, M, S, XL, so the order has to be stored.
    int ordine = 0;
    for (const char* taglia : {"S", "M", "L", "XL"}) {
        Inserisci(db, "Livelli", {{"Livello", taglia}, {"Descrizione", QStringLiteral("Taglia %1").arg(taglia)}});
        Inserisci(db, "LivComp", {{"LivGruppo", "TAG"}, {"Livello", taglia}, {"Ordine", ++ordine}});
    }
    // Long descriptions in other languages, offered for the notes of a quote row.
    Inserisci(db, "ArtLingue",
              {{"Articolo", "MON-27"},
               {"Lingua", "EN"},
               {"DesLunga", "27-inch IPS monitor, 2560 x 1440, height-adjustable stand"}});
    Inserisci(db, "ArtLingue",
              {{"Articolo", "MON-27"},
               {"Lingua", "IT"},
               {"DesLunga", "Monitor IPS da 27 pollici, 2560 x 1440, supporto regolabile in altezza"}});
    Inserisci(db, "ArtLingue", {{"Articolo", "LAM-LED"}, {"Lingua", "EN"}, {"DesLunga", "Dimmable LED desk lamp"}});
}

// A polo shirt with the company logo, sold by size: the demo's article with levels, one price for every size.
void articoloConLivelli(QSqlDatabase& db, const QDate& oggi) {
    const ArticoloDemo polo = {"MAG-POLO", "Polo in cotone con logo aziendale ricamato", "PZ", "22", "ABB", 12.50, 6.80,
                               ""};
    // "TAG" is the size group added by scontiELivelli, whose members are the sizes that
    // righeLivello writes. The shirt gets its prices in the same way as the other articles.
    inserisciArticolo(db, polo, oggi, QStringLiteral("TAG"), 0);
}

// A query with bound values that must succeed; a refusal throws ErroreEsecuzione (Italian message).
QSqlQuery esegui(QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    // Values are bound as they come, in the order of the '?' marks, and do not pass through
    // ValoreLegato as in Inserisci. The callers bind text and numbers; a date for SQLite would
    // have to be turned into text first.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool riuscita = q.prepare(sql);
    if (riuscita) {
        for (const QVariant& v : valori)
            q.addBindValue(v);
        // exec runs only after a successful prepare, so one check below covers both steps and
        // lastError still belongs to the one that failed.
        riuscita = q.exec();
    }
    if (!riuscita)
        throw ErroreEsecuzione(
            q.lastError().nativeErrorCode().toLong(),
            QStringLiteral("Impossibile preparare i preventivi dimostrativi: %1").arg(q.lastError().text()),
            QStringLiteral("CreaDittaDemo"));
    return q;
}

// The first record of a query that must find one.
QSqlQuery primo(QSqlDatabase& db, const QString& sql, const QVariantList& valori) {
    // Hands back the query already placed on its first record, so callers read value(n) without
    // calling next(). An empty result throws, and the message quotes the first bound value, the
    // code that was looked up.
    QSqlQuery q = esegui(db, sql, valori);
    if (!q.next())
        throw ErroreEsecuzione(
            NumeriErrore::NessunRecordCorrente,
            QStringLiteral("Dati mancanti per i preventivi dimostrativi: %1").arg(valori.value(0).toString()),
            QStringLiteral("CreaDittaDemo"));
    return q;
}

// Amounts are added up as whole cents, so sums do not collect binary rounding errors: 12 lamps at
// 49.90 give 598.80, kept as 59,880. The result is rounded to the nearest cent, and euro() turns
// it back for storing.
qint64 centesimi(double euro) {
    return qRound64(euro * 100.0);
}

double euro(qint64 centesimi) {
    return double(centesimi) / 100.0;
}

// The Lire value of a row as the program keeps it: to the Lira's two management decimals.
double valoreLire(double euro) {
    // Keeps two decimals where inLire keeps none: 598.80 Euro is 1,159,438.476 Lire, stored as
    // 1,159,438.48, while inLire would give 1,159,438.
    return qRound64(euro * cambioLire * 100.0) / 100.0;
}

// The footer of a demo quote in cents: goods, expenses and the taxable amount of each VAT code.
struct PiedeDemo {
    // The amounts under imponibile together equal merce plus spese, because each amount added to
    // one of the two is also added under its VAT code. Exempt codes are included too;
    // totaliPreventivi separates them. A footer is found by its quote number alone, as all the
    // priced quotes belong to the same year.
    qint64 merce = 0;
    qint64 spese = 0;
    QMap<QString, qint64> imponibile;
};
using PiediDemo = QMap<int, PiedeDemo>;

// A row priced as the rows window prices it: the base list's price, no discount, the total rounded to the cent,
// its Lire and Euro values, and the defaults of a new row.
ValoriRiga rigaArticolo(QSqlDatabase& db, int anno, int numero, int riga, const QString& articolo,
                        const QString& descrizione, double qta, PiedeDemo& piede) {
    // Reads the article together with its price on list 01. inserisciArticolo writes one such row
    // per article, so the join finds a single record; an article missing from either table makes
    // primo throw.
    QSqlQuery a = primo(db,
                        QStringLiteral("SELECT a.ArtUMVen, a.FatConVen, a.IvaVendite, a.GruppoMerVen, a.MastroMerVen, "
                                       "a.ContoMerVen, l.Prezzo FROM Articoli a JOIN ArtListini l ON l.Articolo = "
                                       "a.Articolo WHERE a.Articolo = ? AND l.Listino = '01'"),
                        {articolo});
    const QString iva = a.value(2).toString();
    const double prezzo = a.value(6).toDouble();
    // The price times the quantity is rounded once for the whole row: 6 desks at 289.00 make
    // 1,734.00, or 173,400 cents.
    const qint64 totale = centesimi(prezzo * qta);
    // Building the row already adds it to the footer, before it is written. The function must
    // therefore be called once for each row, or the totals would count it twice.
    piede.merce += totale;
    piede.imponibile[iva] += totale;
    // The row is returned and not written, because the caller inserts it and may then pass it to
    // righeLivello, which reads the year, number, unit and price out of these same values.
    return {{"Anno", anno},
            {"NumRif", numero},
            {"RigDet", riga},
            // the row's permanent number, which its level rows carry
            {"RigLiv", riga},
            {"Articolo", articolo},
            {"TipoRiga", "A"},
            {"Descrizione", descrizione},
            {"Qta", qta},
            {"ValUnitario", prezzo},
            {"ValTotale", euro(totale)},
            {"ValLire", valoreLire(euro(totale))},
            {"ValEuro", euro(totale)},
            {"FlScontoPag", "S"},
            {"ScontoTot", ""},
            {"Iva", iva},
            {"UM", a.value(0).toString()},
            {"FatCon", a.value(1).toDouble()},
            {"GruppoVen", a.value(3).toString()},
            {"MastroVen", a.value(4).toString()},
            {"ContoVen", a.value(5).toString()},
            {"Omaggio", "N"},
            {"Promozione", "N"},
            {"DoveStampoDesLung", 0},
            {"NotaSopraStamp", "N"},
            {"NotaSottoStamp", "N"},
            {"SoggRitAcc", "S"}};
}

// The level rows of a row sold by size: each size with its quantity, at the row's price.
void righeLivello(QSqlDatabase& db, const ValoriRiga& riga, const QList<QPair<QString, double>>& taglie) {
    // Looks a value up in the parent row by its exact column name, case included. A name that is
    // not there gives an invalid QVariant, which would be written as NULL without an error.
    const auto valore = [&](const char* colonna) {
        for (const auto& [nome, v] : riga)
            if (nome == QLatin1String(colonna))
                return v;
        return QVariant();
    };
    const double prezzo = valore("ValUnitario").toDouble();
    for (const auto& [taglia, qta] : taglie) {
        // Each size is rounded on its own. The shirts at 12.50 make 62.50, 125.00, 125.00 and
        // 62.50, which add up to the 375.00 of their row.
        const double totale = euro(centesimi(prezzo * qta));
        // Year, quote number and RigLiv tie the size to its row. The footer is not touched here,
        // as the parent row has already been counted in it.
        Inserisci(db, "QuotixLiv",
                  {{"Anno", valore("Anno")},
                   {"NumRif", valore("NumRif")},
                   {"RigLiv", valore("RigLiv")},
                   {"Livello1", taglia},
                   {"Livello2", nessunLivello},
                   {"RigLivOrig", 0},
                   {"UM", valore("UM")},
                   {"FatCon", valore("FatCon")},
                   {"Qta", qta},
                   {"ValUnitario", prezzo},
                   {"ValTotale", totale},
                   {"ScontoTot", ""},
                   {"ValLire", valoreLire(totale)},
                   {"ValEuro", totale}});
    }
}

// The rows of the demo quotes, priced; the polo shirts of quote 6 broken down by size.
void righePreventivi(QSqlDatabase& db, int anno, PiediDemo& piedi) {
    // Quotes 2 and 4 have no rows here, so they get no footer and no stored totals. The articles
    // must exist by now, and numero must be a quote of the current year.
    struct {
        int numero, riga;
        const char *articolo, *descrizione;
        double qta;
    } const righe[] = {
        {1, 1, "SCR-160", "Scrivania operativa 160x80 rovere", 6},
        {1, 2, "SED-ERG", "Sedia ergonomica con braccioli", 6},
        {1, 3, "SED-ERG", "Sedia ergonomica con braccioli (ospiti)", 2},
        {3, 1, "LAM-LED", "Lampada LED da scrivania dimmerabile", 12},
        {5, 1, "MON-27", "Monitor 27 pollici IPS", 8},
        {6, 1, "ARM-200", "Armadio alto con serratura 200 cm", 3},
        {6, 2, "MAG-POLO", "Polo con logo aziendale per il personale", 30},
    };
    // The sizes have to add up to the quantity of the shirt row: 5 + 10 + 10 + 5 = 30.
    const QList<QPair<QString, double>> taglie = {{"S", 5}, {"M", 10}, {"L", 10}, {"XL", 5}};
    for (const auto& r : righe) {
        // piedi[r.numero] creates a footer of zeros at the first row of a quote; later rows of
        // that quote add to it.
        const ValoriRiga riga = rigaArticolo(db, anno, r.numero, r.riga, QString::fromUtf8(r.articolo),
                                             QString::fromUtf8(r.descrizione), r.qta, piedi[r.numero]);
        Inserisci(db, "QuotixDett", riga);
        // The one article sold by size is recognised by its code; its level rows follow the row
        // they belong to.
        if (QLatin1String(r.articolo) == QLatin1String("MAG-POLO"))
            righeLivello(db, riga, taglie);
    }
}

// Transport, packing and collection on quote 1, transport and packing on quote 6, as the master gives them. The
// amount charged follows the master's kind: a percentage of the goods within its bounds, or the fixed amount.
void spesePreventivi(QSqlDatabase& db, int anno, PiediDemo& piedi) {
    // The goods of each quote must be complete before this runs, since the packing charge is a
    // percentage of them. Quote 1 shows all three expenses, one of them exempt.
    const QPair<int, const char*> spese[] = {{1, "TRA"}, {1, "IMB"}, {1, "INC"}, {6, "TRA"}, {6, "IMB"}};
    // Holds the last row number given in each quote. A missing entry starts at 0, so the first ++
    // gives 1: quote 1 gets rows 1 to 3, and quote 6 starts again with 1 and 2.
    QMap<int, int> ultima;
    for (const auto& [numero, spesa] : spese) {
        QSqlQuery m = primo(db,
                            QStringLiteral("SELECT Descrizione, Iva, Percentuale, Importo, ImportoMin, ImportoMax, "
                                           "SoggRitAcc, SoggScontoPagam, TipoAddebito FROM Spese WHERE Spesa = ?"),
                            {QString::fromLatin1(spesa)});
        const QString iva = m.value(1).toString();
        const double percentuale = m.value(2).toDouble();
        const double importo = m.value(3).toDouble();
        // The transport and collection expenses have no bounds stored; the NULL reads as 0, which
        // below means no limit.
        const double minimo = m.value(4).toDouble();
        const double massimo = m.value(5).toDouble();
        PiedeDemo& piede = piedi[numero];
        // Starts from the fixed amount, which stands unless the kind is "P".
        qint64 addebito = centesimi(importo);
        if (m.value(8).toString() == QLatin1String("P")) {
            // Quote 1 has goods of 3,333.20: two per cent is 66.664, rounded to 66.66, which lies
            // between 5 and 150 and is charged as it is.
            addebito = centesimi(percentuale * euro(piede.merce) / 100.0);
            if (massimo > 0)
                addebito = qMin(addebito, centesimi(massimo));
            if (minimo > 0)
                addebito = qMax(addebito, centesimi(minimo));
        }
        piede.spese += addebito;
        // The charge goes under the expense's own VAT code, not the one of the goods: transport
        // and packing join the 22 % amount, while collection opens an entry for E15.
        piede.imponibile[iva] += addebito;
        // The row keeps the terms of the master and not the amount charged: packing is stored with
        // Percentuale 2 and Importo 0, and its 66.66 appears only within the header's totals.
        Inserisci(db, "QuotixSpese",
                  {{"Anno", anno},
                   {"NumRif", numero},
                   {"Riga", ++ultima[numero]},
                   {"Spesa", spesa},
                   {"Descrizione", m.value(0)},
                   {"Iva", iva},
                   {"Percentuale", percentuale},
                   {"Importo", importo},
                   {"ImportoMax", massimo},
                   {"ImportoMin", minimo},
                   {"SoggRitAcc", m.value(6)},
                   {"SoggScontoPagam", m.value(7)}});
    }
}

// The header's totals as the footer stores them: VAT rounded to the cent on each code, exempt amounts (kinds 2 to
// 5) outside the taxable total but inside the document's; no withholding tax on the demo quotes.
void totaliPreventivi(QSqlDatabase& db, int anno, const PiediDemo& piedi) {
    // Visits just the quotes that have a footer. Quote 1 ends with 3,424.86 taxable at 22 %, VAT
    // of 753.4692 rounded to 753.47, and 2.50 exempt: 4,180.83 for the document.
    for (auto p = piedi.cbegin(); p != piedi.cend(); ++p) {
        qint64 imponibile = 0, esente = 0, imposta = 0;
        for (auto i = p->imponibile.cbegin(); i != p->imponibile.cend(); ++i) {
            QSqlQuery c = primo(db, QStringLiteral("SELECT Aliquota, TipoIva FROM TabIva WHERE Iva = ?"), {i.key()});
            const QString tipo = c.value(1).toString().trimmed();
            // Exempt amounts skip the VAT sum altogether, but they come back in TotDocum below.
            if (QStringList{"2", "3", "4", "5"}.contains(tipo)) {
                esente += i.value();
                continue;
            }
            imponibile += i.value();
            // Rounding happens on the total of the code and not on each row, so a quote with many
            // small rows carries a single rounding per code.
            imposta += centesimi(euro(i.value()) * c.value(0).toDouble() / 100.0);
        }
        // Both Anno and NumRif are needed, as last year's quote also has number 1. An UPDATE that
        // matches no row is not an error, so a missing header would go unnoticed; preventivi
        // writes the headers first.
        esegui(db,
               QStringLiteral("UPDATE QuotixTest SET TotMerce = ?, TotSpese = ?, TotImpon = ?, TotIva = ?, "
                              "TotDocum = ?, ImponRitAcc = ? WHERE Anno = ? AND NumRif = ?"),
               {euro(p->merce), euro(p->spese), euro(imponibile), euro(imposta), euro(imponibile + imposta + esente),
                0.0, anno, p.key()});
    }
}

// A few quotes of this year (and one of last year) for the quote list, with some rows.
void preventivi(QSqlDatabase& db, const QDate& oggi) {
    // The rows, expenses and totals below are made for this year alone; last year's quote is a
    // bare header.
    const int anno = oggi.year();
    // A null stato is stored as NULL and an empty one as blank text, so the list holds both forms
    // beside the letters. A blank conto marks a quote for someone who is not a customer, named by
    // ragSocManuale.
    struct {
        int anno, numero, mese, giorno;
        const char *conto, *ragSocManuale, *descrizione, *rifCli, *stato, *nota;
    } const testate[] = {
        {anno - 1, 1, 11, 20, "0001", "", "Scrivanie direzionali", "Rif. dott. Rossi", "E", ""},
        {anno, 1, 1, 15, "0001", "", "Arredo uffici sede di Milano", "Ordine quadro", nullptr,
         "Consegna al piano terra"},
        {anno, 2, 2, 3, "0002", "", "Sedute sala riunioni", "Sig.ra Bianchi", "P", ""},
        {anno, 3, 3, 10, "0003", "", "Lampade LED magazzino", "", "E", "Posa compresa"},
        {anno, 4, 3, 28, "", "Studio Legale Marini", "Forniture di cancelleria", "Avv. Marini", "", ""},
        {anno, 5, 4, 12, "0005", "", "Monitor e postazioni operative", "Cantiere Roma Eur", nullptr, ""},
        {anno, 6, 5, 6, "0001", "", "Armadi archivio ufficio tecnico", "", nullptr, ""},
    };
    for (const auto& t : testate) {
        // Without an account all three customer columns become NULL together, so no half-filled
        // key points into PianoConti.
        const bool cliente = *t.conto != '\0';
        // No quote is dated after oggi: a demo made on 10 February keeps quotes 1 and 2 on 15
        // January and 3 February, while quotes 3 to 6 all get 10 February.
        Inserisci(db, "QuotixTest",
                  {{"Anno", t.anno},
                   {"NumRif", t.numero},
                   {"DataRif", qMin(QDate(t.anno, t.mese, t.giorno), oggi)},
                   {"FattDocumento", "PRE"},
                   {"Stato", t.stato ? QVariant(QString::fromUtf8(t.stato)) : QVariant()},
                   {"GruppoCli", cliente ? QVariant("06") : QVariant()},
                   {"MastroCli", cliente ? QVariant("01") : QVariant()},
                   {"ContoCli", cliente ? QVariant(t.conto) : QVariant()},
                   {"RagSocCli", QString::fromUtf8(t.ragSocManuale)},
                   {"Descrizione", QString::fromUtf8(t.descrizione)},
                   {"RifCli", QString::fromUtf8(t.rifCli)},
                   {"Nota", QString::fromUtf8(t.nota)},
                   {"Moneta", "Euro"},
                   {"Iva", "22"},
                   // every flag stored, as the window stores a quote's
                   {"PrevAperto", "N"},
                   {"PrezziIvati", "N"},
                   {"IvaSosp", "N"},
                   {"ScoPagSuDett", "N"},
                   {"ConsTotale", "N"},
                   {"StampoNota", "N"}});
    }
    // The three steps share piedi and depend on their order: rows fill in the goods, expenses take
    // their percentage of them, and the totals read the finished footers.
    PiediDemo piedi;
    righePreventivi(db, anno, piedi);
    spesePreventivi(db, anno, piedi);
    totaliPreventivi(db, anno, piedi);
}

void numerazioneEScadenze(QSqlDatabase& db, const QDate& oggi) {
    // Numero 6 is the highest number that preventivi gives to a quote of this year; add a quote
    // there and this must follow.
    Inserisci(db, "NumerPrev", {{"Anno", oggi.year()}, {"Numero", 6}, {"Data", QDate(oggi.year(), 1, 1)}});
    // One instalment of Ferramenta Esposito fell due 45 days ago and is still unpaid.
    Inserisci(db, "Scadenze",
              {{"GruppoScad", "06"},
               {"MastroScad", "01"},
               {"ContoScad", "0003"},
               {"Tipo", "3"},
               {"DataScad", oggi.addDays(-45)},
               {"NumRegPag", 0},
               {"EntrataUscita", "E"},
               {"ImportoScadLire", inLire(732.00)},
               {"ImportoScadEuro", 732.00}});
}

// Units, article classes, cost centres, contracts, fixed notes, a delivery address and the dollar's rates.
void tabelleAusiliarie(QSqlDatabase& db) {
    // Each entry names its table and key column, so one loop fills tables of the same shape.
    // Inserisci checks both names against the description and throws if one is misspelt.
    struct {
        const char *tabella, *colonna, *codice, *descrizione;
    } const codici[] = {
        {"ArtUm", "ArtUm", "PZ", "Pezzi"},
        {"ArtUm", "ArtUm", "KG", "Chilogrammi"},
        {"ArtUm", "ArtUm", "MT", "Metri"},
        {"ArtUm", "ArtUm", "CF", "Confezioni"},
        {"ArtUm", "ArtUm", "RS", "Risme"},
        {"ArtUm", "ArtUm", "H", "Ore"},
        {"ArtClasseAttr", "ArtClasseAttr", "LEG", "Legno massello"},
        {"ArtClasseAttr", "ArtClasseAttr", "MET", "Metallo verniciato"},
        {"CentriDiCosto", "CentroDiCosto", "COMM", "Area commerciale"},
        {"CentriDiCosto", "CentroDiCosto", "LOG", "Logistica e magazzino"},
    };
    for (const auto& c : codici)
        Inserisci(db, c.tabella, {{c.colonna, c.codice}, {"Descrizione", c.descrizione}});
    Inserisci(db, "Contratti",
              {{"Contratto", "CQ-2024-01"},
               {"Descrizione", "Convenzione arredi uffici comunali"},
               {"CIG", "Z1A3B5C7D9"},
               {"CUP", "B41H22000150004"}});
    Inserisci(db, "NoteFisse",
              {{"NotaFissa", "GAR"},
               {"Descrizione", "Garanzia"},
               {"TestoNota", "Garanzia di 24 mesi dalla data di consegna."}});
    // A second address for customer 0001: group, master and account repeat the key of its
    // PianoConti row.
    Inserisci(db, "IndSped",
              {{"Gruppo", "06"},
               {"Mastro", "01"},
               {"Conto", "0001"},
               {"IndSped", "D01"},
               {"RagSoc", "Rossi Arredamenti S.r.l. - Deposito"},
               {"RagSoc2", "c/o Logistica Nord"},
               {"Indirizzo", "Via Milanese 140"},
               {"CAP", "20099"},
               {"Localita", "Sesto San Giovanni"},
               {"Pr", "MI"},
               {"Stato", "IT"}});
    // Two dated rates, besides the single 1.0850 that valute stores with the currency. Their dates
    // are fixed and do not move with oggi.
    Inserisci(db, "Cambi", {{"Moneta", "USD"}, {"Data", QDate(2024, 1, 2)}, {"Cambio", 1.1050}});
    Inserisci(db, "Cambi", {{"Moneta", "USD"}, {"Data", QDate(2024, 7, 1)}, {"Cambio", 1.0712}});
}

} // namespace

// The order matters for the quotes: preventivi reads back VAT codes, expenses, articles and
// prices, the polo shirt included, so iva, speseEBolli, articoli and articoloConLivelli must come
// before it. The date is passed in, so the same oggi gives the same company.
void CreaDittaDemo(QSqlDatabase& db, const QDate& oggi) {
    GuardiaTransazione transazione(db);
    valute(db);
    iva(db);
    pagamenti(db);
    speseEBolli(db);
    reteVendita(db);
    pianoDeiConti(db);
    articoli(db, oggi);
    scontiELivelli(db);
    articoloConLivelli(db, oggi);
    preventivi(db, oggi);
    numerazioneEScadenze(db, oggi);
    tabelleAusiliarie(db);
    // Reached only if no step has thrown, so a refused row leaves the function before anything is
    // confirmed.
    transazione.Conferma();
}

} // namespace schema
