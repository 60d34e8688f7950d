// The suite's master tables that the program reads: accounts, currencies, VAT, payments, expenses, stamps.
#include "Descrizione.h"

namespace schema {

namespace {

// Builds one rounding table; TabelleAnagrafiche calls it twice, for ArrotLire and ArrotEuro, so a
// column added here appears in both and the two stay identical apart from their names.
Tabella arrotondamenti(const QString& nome) {
    // The three braced parts are table name, columns and key. With FinoA alone as key, a table
    // holds one row per limit; two rounding rules for the same limit cannot coexist.
    return {nome, {Dbl("FinoA"), Dbl("ValArrot"), Cod("TipoArrot", 10)}, {"FinoA"}};
}

// Describes the payment terms in two steps: ten fixed columns first, then a loop that appends the
// numbered instalment columns. The names are generated, so code that reads them must build the
// same strings, with no zero padding: Periodo1, not Periodo01.
Tabella pagamenti() {
    // The key can be given before the loop runs because Pagamento is already among the fixed
    // columns; the loop adds no key column.
    Tabella t{"Pagamenti",
              {Cod("Pagamento", 10), Txt("Descrizione", 100), Cod("PagTipo", 10), Cod("Decorrenza", 1),
               Cod("Periodicita", 1), I16("NumScad"), Cod("TrattamIva", 1), I16("GiornoFisso"), I16("NumGGMM"),
               Cod("Sconto", 40)},
              {"Pagamento"}};
    // One interval and one share per instalment, "Periodo1"/"Percentuale1" onwards.
    for (int n = 1; n <= 12; ++n)
        t.colonne += {I16(QStringLiteral("Periodo%1").arg(n)), Dbl(QStringLiteral("Percentuale%1").arg(n))};
    // Twelve passes add two columns each, so the table ends with 10 + 24 = 34 columns, in the
    // order Periodo1, Percentuale1, Periodo2 and so on. A thirteenth instalment has no column to
    // go in unless the loop bound is raised.
    return t;
}

// Describes the stamp duty table, again as fixed columns plus a loop. Most amounts come as a pair,
// the plain name for Euro and the same name with Lire at the end, so a new amount normally needs
// both columns.
Tabella tabellaBolli() {
    Tabella t{"TaBolli",
              {Cod("Codice", 10), Cod("CodEseBollo", 10), Cod("GruppoBol", 2), Cod("MastroBol", 2), Cod("ContoBol", 10),
               Dbl("PercBolloTratte"), Imp("MaxNoBollo"), Imp("MaxNoBolloLire"), Imp("BolloEsente"),
               Imp("BolloEsenteLire"), Imp("Arrotond"), Imp("ArrotondLire"), Imp("Bollo")},
              {"Codice"}};
    // Five bank-receipt brackets: upper limit and stamp, in Euro and in Lire.
    for (int i = 1; i <= 5; ++i)
        t.colonne += {Imp(QStringLiteral("Sca%1BolRB").arg(i)), Imp(QStringLiteral("Bollo%1RB").arg(i)),
                      Imp(QStringLiteral("Sca%1BolRBLire").arg(i)), Imp(QStringLiteral("Bollo%1RBLire").arg(i))};
    // Each pass adds four columns with the number inside the name: for i = 2 they are Sca2BolRB,
    // Bollo2RB, Sca2BolRBLire and Bollo2RBLire. Five passes bring the 13 fixed columns to 33.
    return t;
}

// Shape shared by the plain lookup tables. The code column's name is passed once and used both as
// column and as key, so the two cannot drift apart: ("Banche", "Banca") gives Banca and
// Descrizione, keyed on Banca.
Tabella codiceDescrizione(const QString& nome, const QString& codice) {
    // The code width is fixed at 10, matching columns such as Banca, Resa and Lingua in
    // PianoConti. CentriDiCosto has a 20-wide code and is therefore written out in full below.
    return {nome, {Cod(codice, 10), Txt("Descrizione", 100)}, {codice}};
}

} // namespace

// Returns the descriptions by value, built anew on each call; nothing here touches a database.
// Columns that refer to another table, such as Pagamento in PianoConti, do so by name and width
// alone, since the entries state no foreign key. When a code is widened in its own table, the
// columns that hold it elsewhere must be widened too.
QList<Tabella> TabelleAnagrafiche() {
    // An account is identified by Gruppo, Mastro and Conto together, with widths 2, 2 and 10, and
    // the same three widths recur wherever an account is cited. IndSped puts them in front of its
    // own code, so two customers may both have an address with the same code. Cambi allows one
    // rate per currency and date.
    return {
        {"Monete",
         {Cod("Moneta", 10), Txt("Descrizione", 100), I16("NumDec"), I16("NumDecGest"), Cod("Operatore", 1),
          Cod("Cee", 1), Dbl("Cambio")},
         {"Moneta"}},
        arrotondamenti("ArrotLire"),
        arrotondamenti("ArrotEuro"),
        {"TabIva",
         {Cod("Iva", 10), Txt("Descrizione", 200), Txt("DescrizioneBreve", 40), Memo("DescrMemo"), Dbl("Aliquota"),
          Cod("TipoIva", 1), Cod("ApplBolloEse", 1), Dbl("IvaMargine")},
         {"Iva"}},
        {"PagTipi",
         {Cod("PagTipo", 10), Txt("Descrizione", 100), Cod("TipoEffetto", 1), Cod("AddBolli", 1)},
         {"PagTipo"}},
        pagamenti(),
        {"Spese",
         {Cod("Spesa", 10),      Txt("Descrizione", 100), Cod("SoggRitAcc", 1),
          Cod("Iva", 10),        Dbl("Percentuale"),      Imp("Importo"),
          Imp("ImportoMax"),     Imp("ImportoMin"),       Imp("ImportoLire"),
          Imp("ImportoMaxLire"), Imp("ImportoMinLire"),   Cod("Moneta", 10),
          Cod("Standard", 1),    Cod("CassaPrev", 1),     Cod("TipoAddebito", 1),
          I16("RifStampa"),      Cod("AddebitoIva", 1),   Cod("SoggScontoPagam", 1),
          Cod("GruppoVen", 2),   Cod("MastroVen", 2),     Cod("ContoVen", 10),
          Cod("Gruppo", 2),      Cod("Mastro", 2),        Cod("Conto", 10)},
         {"Spesa"}},
        tabellaBolli(),
        {"Stati", {Cod("Stato", 10), Txt("Descrizione", 100), Cod("Cee", 1), Cod("Iso", 2)}, {"Stato"}},
        {"Zona", {Cod("Zona", 10), Txt("Descrizione", 100), Imp("Sconto"), Imp("ScontoLire")}, {"Zona"}},
        {"Agenti", {Cod("Agente", 10), Txt("RagSoc", 100), Dbl("Provv"), Cod("TipoProvv", 1)}, {"Agente"}},
        {"PianoConti",
         {Cod("Gruppo", 2), Cod("Mastro", 2), Cod("Conto", 10), Cod("Tipo", 1), Txt("Descrizione", 100),
          Cod("CompGiornMens", 1), Cod("CdcObblig", 1), Cod("CDC", 10), Txt("RagSoc", 100), Txt("Ragsoc2", 100),
          Txt("Indirizzo", 100), Txt("CAP", 10), Txt("Localita", 100), Txt("Pr", 10), Cod("Stato", 10),
          Cod("PartIva", 20), Cod("CodFisc", 20), Txt("Telefono", 40), Cod("Categoria", 10), Cod("Listino", 10),
          Cod("Pagamento", 10), Cod("Pagamento2", 10), Cod("Banca", 10), Cod("Zona", 10), Cod("Agente1", 10),
          Cod("Agente2", 10), Dbl("Provv1"), Dbl("Provv2"), Cod("TipoProvv", 1), Cod("TipoProvv2", 1),
          Cod("Sconto", 40), Cod("Spesa", 10), Cod("CassaPrev", 1), Txt("DicIntenti", 255), I32("NrPrgIntenti"),
          Dat("DataRicComIntenti"), I32("NrDichIntenti"), Dat("DataDichIntenti"), Imp("ImportoDichIntenti"),
          Cod("PdcClasseAttr", 10), Cod("RagOrd", 1), Cod("Iva", 10), Cod("IvaSosp", 1), Cod("Lingua", 10),
          Cod("Resa", 10), Cod("Vettore", 10), Cod("IndSped", 10), Memo("NoteCF"), Imp("Fido"), Imp("Rischio"),
          Cod("AbilCliente", 1), Dat("DataChiu"), Cod("GruppoContr", 2), Cod("MastroContr", 2), Cod("ContoContr", 10),
          I16("MeseNoEf1"), I16("MeseNoEf2"), I16("GioMesSucc1"), I16("GioMesSucc2"), Dbl("PercRitAcc"),
          Cod("Bolli", 1), Cod("RagRb", 1), Cod("SpeseBan", 1),
          // The account's e-mail addresses: main, administration, sales, shipping.
          Txt("Email", 100), Txt("Email2", 100), Txt("Email3", 100), Txt("Email4", 100)},
         {"Gruppo", "Mastro", "Conto"}},
        codiceDescrizione("Banche", "Banca"),
        {"Vettori",
         {Cod("Vettore", 10), Txt("RagSoc", 100), Txt("Indirizzo", 100), Txt("CAP", 10), Txt("Localita", 100),
          Txt("Pr", 10)},
         {"Vettore"}},
        codiceDescrizione("Trasporti", "Trasporto"),
        codiceDescrizione("Rese", "Resa"),
        codiceDescrizione("Lingue", "Lingua"),
        codiceDescrizione("Magazzini", "Magazzino"),
        // A currency's exchange rates, each valid from its date until the next one.
        {"Cambi", {Cod("Moneta", 10), Dat("Data"), Dbl("Cambio")}, {"Moneta", "Data"}},
        // A customer's delivery addresses, coded within the customer's account.
        {"IndSped",
         {Cod("Gruppo", 2), Cod("Mastro", 2), Cod("Conto", 10), Cod("IndSped", 10), Txt("RagSoc", 100),
          Txt("RagSoc2", 100), Txt("Indirizzo", 100), Txt("CAP", 10), Txt("Localita", 100), Txt("Pr", 10),
          Cod("Stato", 10)},
         {"Gruppo", "Mastro", "Conto", "IndSped"}},
        {"Contratti", {Cod("Contratto", 20), Txt("Descrizione", 100), Txt("CIG", 20), Txt("CUP", 20)}, {"Contratto"}},
        {"CentriDiCosto", {Cod("CentroDiCosto", 20), Txt("Descrizione", 100)}, {"CentroDiCosto"}},
        {"NoteFisse", {Cod("NotaFissa", 10), Txt("Descrizione", 100), Memo("TestoNota")}, {"NotaFissa"}},
        // Used goods sold under the margin scheme; DescLib1 marks one already sold ("Chiuso").
        {"BeniUsati", {Cod("BeneUsato", 20), Txt("Descrizione", 100), Txt("DescLib1", 100)}, {"BeneUsato"}},
    };
}

} // namespace schema
