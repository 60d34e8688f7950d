// The quote tables of the program and the suite's document tables it reads and writes.
#include "Descrizione.h"

namespace schema {

namespace {

QList<Colonna> colonneTestata() {
    return {
        I16("Anno"),
        I32("NumRif"),
        Dat("DataRif"),
        Cod("PrevAperto", 1),
        Cod("FattDocumento", 10),
        I32("NumDoc"),
        Dat("DataDoc"),
        Cod("Stato", 1),
        Cod("GruppoCli", 2),
        Cod("MastroCli", 2),
        Cod("ContoCli", 10),
        Cod("Tipo", 1),
        Txt("RagSocCli", 100),
        Txt("RagSocCli2", 100),
        Txt("Indirizzo", 100),
        Txt("Localita", 100),
        Cod("PartIva", 20),
        Txt("Telefono", 40),
        Txt("Descrizione", 100),
        Txt("RifCli", 100),
        Cod("Iva", 10),
        Cod("IvaSosp", 1),
        Cod("Listino", 10),
        Cod("PrezziIvati", 1),
        Cod("Moneta", 10),
        Dbl("Cambio"),
        Cod("Pagamento", 10),
        Cod("RagOrd", 1),
        Cod("Banca", 10),
        Imp("Acconto"),
        Cod("ScontoCli", 40),
        Cod("ScontoPag", 40),
        Cod("ScoPagSuDett", 1),
        Cod("PrezzoOrd", 1),
        Cod("MagazzProv", 10),
        Txt("ValOfferta", 100),
        Cod("ConsTotale", 1),
        Dat("DataCons"),
        Cod("MagazzDest", 20),
        Cod("TipoProvv", 1),
        Cod("TipoProvv2", 1),
        Cod("Agente1", 10),
        Dbl("PercProvv1"),
        Cod("Agente2", 10),
        Dbl("PercProvv2"),
        Cod("Lingua", 10),
        Cod("NumNota1", 10),
        Cod("NumNota2", 10),
        Cod("NumNota3", 10),
        Cod("IndSped", 10),
        Txt("RagSoc", 100),
        Txt("RagSoc2", 100),
        Txt("IndirizzoSped", 100),
        Txt("CAPSped", 10),
        Txt("LocalitaSped", 100),
        Txt("PrSped", 10),
        Txt("StatoSped", 40),
        Cod("Resa", 10),
        Txt("DescResa", 100),
        Cod("Trasporto", 10),
        Txt("DescTrasporto", 100),
        Cod("Vettore", 10),
        Txt("RagSocVett", 100),
        Txt("IndirizzoVett", 100),
        Txt("CAPVett", 10),
        Txt("LocalitaVett", 100),
        Txt("PrVett", 10),
        Memo("Nota"),
        Cod("StampoNota", 1),
        Cod("EvasioneNota", 1),
        Cod("Interno", 1),
        Txt("Provenienza", 100),
        Txt("LiberoTest1", 100),
        Txt("LiberoTest2", 100),
        Txt("LiberoTest3", 100),
        Txt("LiberoTest4", 100),
        Dbl("PercRitAcc"),
        Imp("ImponRitAcc"),
        Imp("TotMerce"),
        Imp("TotSpese"),
        Imp("TotIva"),
        Imp("TotDocum"),
        Imp("TotImpon"),
        Txt("DescPers1", 100),
        Txt("DescPers2", 100),
        Txt("DescPers3", 100),
        Cod("Contratto", 20),
        Cod("CIG", 20),
        Cod("CUP", 20),
        Cod("PdcDicIntenti", 20),
    };
}

// Rows of a quote; the working copy has the same shape.
Tabella righe(const QString& nome) {
    return {nome,
            {
                I16("Anno"),
                I32("NumRif"),
                I32("RigDet"),
                I32("RigLiv"),
                Cod("Articolo", 30),
                Cod("TipoRiga", 1),
                Txt("Descrizione", 200),
                Cod("Comando", 20),
                Dbl("Qta"),
                I32("Colli"),
                Dbl("ValUnitario"),
                Dbl("ValTotale"),
                Dbl("ValLire"),
                Dbl("ValEuro"),
                Cod("FlScontoPag", 1),
                Cod("ScontoTot", 40),
                Cod("ScontoTab", 40),
                Cod("ScontoCli", 40),
                Cod("ScontoArt", 40),
                Cod("ScontoQuant", 40),
                Cod("Iva", 10),
                Cod("UM", 10),
                Dbl("FatCon"),
                Cod("GruppoVen", 2),
                Cod("MastroVen", 2),
                Cod("ContoVen", 10),
                Cod("CentroDiCosto", 20),
                Cod("Omaggio", 1),
                Cod("Promozione", 1),
                Dbl("PercProvv1"),
                Dbl("PercProvv2"),
                Cod("BeneUsato", 20),
                I16("DoveStampoDesLung"),
                Cod("NotaSopraStamp", 1),
                Txt("NotaSopra", 1000),
                Cod("NotaSottoStamp", 1),
                Memo("NotaSotto"),
                Cod("FattDocumentoProv", 10),
                I16("AnnoRifProv"),
                I32("NumRifProv"),
                I32("RigaRifProv"),
                Dbl("QtaEvasa"),
                Dat("DataCons"),
                Cod("StatoRiga", 1),
                Cod("CompGiornMens", 1),
                Dat("DataCompDa"),
                Dat("DataCompA"),
                Cod("SoggRitAcc", 1),
                I32("RigLivRAEE"),
                Txt("DescPers1", 100),
                Txt("DescPers2", 100),
                Txt("DescPers3", 100),
                Txt("DescPers4", 100),
                // a row made from another document names the kind of its source ("P" quote, "O" order, "D"
                // delivery note)
                Cod("TipoProv", 1),
            },
            {"Anno", "NumRif", "RigDet"}};
}

// The rows working copy: the rows' shape and the cut/copy mark of the rows window (0 none, 1 copy, 2 cut,
// above 100000 a source row during a paste).
Tabella righeDiLavoro() {
    Tabella t = righe(QStringLiteral("QuotixDettApp"));
    t.colonne << I32("CopiaTaglia").conPredefinito(QStringLiteral("0"));
    return t;
}

// Level rows of a quote row; the working copy has the same shape.
Tabella righeLivello(const QString& nome) {
    return {nome,
            {
                I16("Anno"),
                I32("NumRif"),
                I32("RigLiv"),
                Cod("Livello1", 20),
                Cod("Livello2", 20),
                I32("RigLivOrig"),
                Cod("UM", 10),
                Dbl("FatCon"),
                Dbl("Qta"),
                Dbl("QtaEvasa"),
                Dbl("ValUnitario"),
                Dbl("ValTotale"),
                Cod("ScontoTot", 40),
                Cod("FlagStato", 1),
                Dbl("ValLire"),
                Dbl("ValEuro"),
                Cod("StatoRiga", 1),
            },
            {"Anno", "NumRif", "RigLiv", "Livello1", "Livello2"}};
}

// Expense rows of a document.
Tabella righeSpese(const QString& nome) {
    return {nome,
            {I16("Anno"), I32("NumRif"), I32("Riga"), Cod("Spesa", 10), Txt("Descrizione", 100), Cod("Iva", 10),
             Dbl("Percentuale"), Imp("Importo"), Imp("ImportoMax"), Imp("ImportoMin"), Cod("SoggRitAcc", 1),
             Cod("SoggScontoPagam", 1), Cod("GruppoVen", 2), Cod("MastroVen", 2), Cod("ContoVen", 10),
             Cod("CentroDiCosto", 20)},
            {"Anno", "NumRif", "Riga"}};
}

// Header of an invoice, delivery note or sales order: the quote header's columns, the declaration of intent
// cited by its number.
Tabella testataVendita(const QString& nome) {
    QList<Colonna> colonne = colonneTestata();
    for (Colonna& c : colonne)
        if (c.nome == QLatin1String("PdcDicIntenti"))
            c = I32("PdcDicIntenti");
    colonne << Cod("PreDoc", 10); // the document number's prefix
    return {nome, colonne, {"Anno", "NumRif"}};
}

// The suite's sales documents (read only): header, rows, level rows and expenses of each kind.
QList<Tabella> tabelleVendite() {
    QList<Tabella> t;
    for (const QString& radice : {QStringLiteral("Fat"), QStringLiteral("Ddt"), QStringLiteral("OrdVen")}) {
        t += {testataVendita(radice + QLatin1String("Test")), righe(radice + QLatin1String("Dett")),
              righeLivello(radice + QLatin1String("Liv")), righeSpese(radice + QLatin1String("Spese"))};
    }
    return t;
}

} // namespace

QList<Tabella> TabelleDocumenti() {
    QList<Tabella> tabelle = {
        {"QuotixTest", colonneTestata(), {"Anno", "NumRif"}},
        righe("QuotixDett"),
        righeDiLavoro(),
        righeLivello("QuotixLiv"),
        righeLivello("QuotixLivApp"),
        righeSpese("QuotixSpese"),
        {"LockGest",
         {Cod("Tipo", 2), I16("Anno"), I32("NumReg"), Cod("Utente", 50), Cod("Stato", 1), DatOra("Ora"),
          Cod("Gestione", 1), Txt("Varie", 255), Cod("PadreTipo", 2), I16("PadreAnno"), I32("PadreNumReg")},
         {"Tipo", "Anno", "NumReg"}},
        // Quotix's own record of who holds each of its LockGest rows (the workstation, its process, and the machine,
        // machine start, process namespace and process start that tell that process from any other), so that a lock
        // whose holder is gone can be recognised; LockGest itself keeps the suite's layout.
        {"QuotixBlocchi",
         {Cod("Tipo", 2), I16("Anno"), I32("NumReg"), DatOra("Ora"), Txt("Postazione", 255), I32("Processo"),
          Txt("AvvioProcesso", 120)},
         {"Tipo", "Anno", "NumReg"}},
        {"DocDaElab",
         {Cont("Id"), Cod("Utente", 50), Cod("Programma", 100), I16("Anno"), I32("NumReg"), DatOra("DataOraEvas"),
          Cod("Comando", 1)},
         {"Id"}},
        {"NumerPrev", {I16("Anno"), I32("Numero"), Dat("Data")}, {"Anno"}},
        {"FatAccum",
         {I16("FatAnno"), I32("FatNumRif"), I32("Riga"), I16("AnnoAcc"), I32("NumRifAcc"), Imp("Importo")},
         {"FatAnno", "FatNumRif", "Riga"}},
        {"FattDocumenti",
         {Cod("FattDocumento", 10), Txt("Descrizione", 100), Cod("Segno", 1), Cod("RegimeMargine", 1),
          Cod("TabSconti", 1), Cod("Listino", 10), Cod("Pagamento", 10), Cod("MagCausale", 10), Cod("PrezzoDDT", 1),
          I16("GgScadCli"), I16("DoveStampoDesLung"), Cod("AFornitore", 1), Cod("MagProposto", 10), Cod("NumNota1", 10),
          Cod("NumNota2", 10), Cod("NumNota3", 10), Cod("Interno", 1), Cod("Tipo", 1)},
         {"FattDocumento"}},
        {"MagCausali", {Cod("MagCausale", 10), Txt("Descrizione", 100), Cod("QualeImporto", 1)}, {"MagCausale"}},
        {"Scadenze",
         {Cont("Id"), Cod("GruppoScad", 2), Cod("MastroScad", 2), Cod("ContoScad", 10), Cod("Tipo", 1), Dat("DataScad"),
          I32("NumRegPag"), Dat("DataRegPag"), Cod("EntrataUscita", 1), Imp("ImportoScadLire"), Imp("ImportoScadEuro")},
         {"Id"}},
        // A customer's declarations of intent, numbered within the customer.
        {"PdcDicIntenti",
         {Cod("Gruppo", 2), Cod("Mastro", 2), Cod("Conto", 10), I32("PdcDicIntenti"), Cod("Attivo", 1),
          Txt("Descrizione", 100), Txt("ProtRicezione", 50), Dat("DataRicAE"), I32("NrPrgIntenti"),
          Dat("DataRicComIntenti"), I32("NrDichIntenti"), Dat("DataDichIntenti"), Imp("ImportoDichIntenti"),
          Dat("DataDAIntenti"), Dat("DataAIntenti"), I16("RifComunicIntenti")},
         {"Gruppo", "Mastro", "Conto", "PdcDicIntenti"}},
    };
    tabelle += tabelleVendite();
    return tabelle;
}

// The quote list searches by customer and date range and shows the quotes by date and number. Deleting a
// working row looks for the RAEE row linked to it: without an index that reads the whole quote each time.
QList<Indice> Indici() {
    return {
        {"IX_QuotixTest_Cliente", "QuotixTest", {"GruppoCli", "MastroCli", "ContoCli", "DataRif"}},
        {"IX_QuotixTest_Data", "QuotixTest", {"DataRif", "NumRif"}},
        {"IX_QuotixDettApp_RAEE", "QuotixDettApp", {"Anno", "NumRif", "RigLivRAEE"}},
    };
}

} // namespace schema
