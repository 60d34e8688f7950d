// Articles, their price lists, costs, stock progressives, discount tables and size/colour levels.
#include "Descrizione.h"

namespace schema {

namespace {

// The key columns of the two discount tables; a key a row does not use holds a placeholder.
QList<Colonna> chiaviSconto() {
    // Returns the eight columns that say what a discount row applies to: article, account, type,
    // category and article group. ScoQua and Sconti both start with them and append their own
    // value columns, so a change here alters both tables. All eight are part of the key, which is
    // why an unused one carries a placeholder.
    return {Cod("Articolo", 30), Cod("Gruppo", 2),     Cod("Mastro", 2),     Cod("Conto", 10),
            Cod("Tipo", 1),      Cod("Categoria", 10), Cod("ArtGruppo", 10), Cod("ArtsottoGru", 10)};
}

// The same eight names as chiaviSconto(), in the same order, used as the key list. The two must be
// edited together: a name present only here would make a key on a column the table lacks. Being a
// namespace-level object, it is built during start-up, so TabelleArticoli() must not be called
// from another source file's static initialiser.
const QStringList nomiChiaviSconto{"Articolo", "Gruppo",    "Mastro",    "Conto",
                                   "Tipo",     "Categoria", "ArtGruppo", "ArtsottoGru"};

} // namespace

// Returns the article tables by value, built on each call. Livello1 and Livello2 are in the keys
// of the price, promotion, supplier, cost and stock tables, so each size/colour combination has
// its own row there. ArticoliCosti is kept by year, while ArticoliProg adds Magazzino and so
// splits the year's quantities by warehouse as well.
QList<Tabella> TabelleArticoli() {
    // ScoQua adds DaQuantita to the shared key, so the same article and customer can have one row
    // from quantity 1 and another from 10; Sconti allows a single row for that combination.
    // Likewise DataInizio in the ArtListini key lets prices with different start dates stand side
    // by side. Inattivo is the one column here with a default, "N".
    return {
        {"Articoli",
         {Cod("Articolo", 30),        Txt("Descrizione", 200),
          Cod("BarCode", 30),         Cod("ArtUM", 10),
          Cod("ArtUMAcq", 10),        Dbl("FatConAcq"),
          Cod("ArtUMVen", 10),        Dbl("FatConVen"),
          Cod("LivGruppo1", 10),      Cod("LivGruppo2", 10),
          Cod("IvaVendite", 10),      Cod("IvaAcquisti", 10),
          I16("FlagLivLis"),          Cod("Sconto", 40),
          Dbl("Provvigione"),         Dbl("PezziPerConf"),
          Cod("ArtGruppo", 10),       Cod("ArtSottoGru", 10),
          Memo("DesLunga"),           Txt("Segnalazione", 100),
          Cod("Settore", 10),         Txt("TempoConsegna", 100),
          Cod("ArtClasseAttr1", 10),  Cod("ArtClasseAttr2", 10),
          Cod("ArtClasseAttr3", 10),  Cod("ArtClasseAttr4", 10),
          Cod("ArtRAEE", 30),         Cod("Cauzione", 1),
          Cod("GruppoMerVen", 2),     Cod("MastroMerVen", 2),
          Cod("ContoMerVen", 10),     Cod("Inattivo", 1).conPredefinito("N"),
          Cod("GruppoMerVenSoci", 2), Cod("MastroMerVenSoci", 2),
          Cod("ContoMerVenSoci", 10), Cod("GruppoMerAcq", 2),
          Cod("MastroMerAcq", 2),     Cod("ContoMerAcq", 10)},
         {"Articolo"}},
        {"Listini",
         {Cod("Listino", 10), Txt("Descrizione", 100), Cod("Moneta", 10), Cod("Ivato", 1), Cod("ScoSomSost", 1),
          Cod("Sconto", 40)},
         {"Listino"}},
        {"ArtListini",
         {Cod("Articolo", 30), Cod("Listino", 10), Cod("Livello1", 20), Cod("Livello2", 20), Dat("DataInizio"),
          Imp("Prezzo"), Imp("PrezzoLire"), Cod("ScoSomSost", 1), Cod("Sconto", 40)},
         {"Articolo", "Listino", "Livello1", "Livello2", "DataInizio"}},
        {"ArtLisPromozioni",
         {Cod("Articolo", 30), Cod("Listino", 10), Cod("Livello1", 20), Cod("Livello2", 20), Dat("DataInizioProm"),
          Dat("DataFineProm"), Cod("ScontoClie", 1), Imp("PrezzoProm"), Imp("PrezzoLireProm"), Txt("MessProm", 200),
          Txt("Descrizione", 100)},
         {"Articolo", "Listino", "Livello1", "Livello2", "DataInizioProm"}},
        {"ArticoliFor",
         {Cod("Articolo", 30), Cod("Livello1", 20), Cod("Livello2", 20), Cod("GruppoFor", 2), Cod("MastroFor", 2),
          Cod("ContoFor", 10), Cod("UltUM", 10), Cod("Moneta", 10), Imp("CostoUltimo")},
         {"Articolo", "Livello1", "Livello2", "GruppoFor", "MastroFor", "ContoFor"}},
        {"ArticoliCosti",
         {I16("Anno"), Cod("Articolo", 30), Cod("Livello1", 20), Cod("Livello2", 20), Imp("CostoUltimo"),
          Imp("CostoUltimoLire"), Imp("MedioPonderale"), Imp("MedioPonderaleLire")},
         {"Anno", "Articolo", "Livello1", "Livello2"}},
        {"ArticoliProg",
         {I16("Anno"), Cod("Articolo", 30), Cod("Magazzino", 10), Cod("Livello1", 20), Cod("Livello2", 20),
          Dbl("QtaIniziale"), Dbl("QtaCarico"), Dbl("QtaSCarico"), Dbl("QtaOrdFor"), Dbl("QtaImpCli")},
         {"Anno", "Articolo", "Magazzino", "Livello1", "Livello2"}},
        {"ScoQua",
         chiaviSconto() + QList<Colonna>{Dbl("DaQuantita"), Cod("Sconto", 40), Imp("Prezzo"), Imp("PrezzoLire"),
                                         Cod("ScoTabSost", 1), Cod("ScoCliSost", 1), Dbl("PercRidProvv")},
         nomiChiaviSconto + QStringList{"DaQuantita"}},
        {"Sconti",
         chiaviSconto() + QList<Colonna>{Cod("Sconto", 40), Imp("Prezzo"), Imp("PrezzoLire"), Cod("SommaSost", 1),
                                         Dbl("PercRidProvv")},
         nomiChiaviSconto},
        {"ScontiProvv", {Dbl("APartireDa"), Dbl("PercRidProvv")}, {"APartireDa"}},
        // LunCodBarre: characters of the group's segment in a composite barcode; LivBarCode: the level's segment.
        {"LivGruppi", {Cod("LivGruppo", 10), Txt("Descrizione", 100), I16("LunCodBarre")}, {"LivGruppo"}},
        {"Livelli", {Cod("Livello", 20), Txt("Descrizione", 100), Cod("LivBarCode", 20)}, {"Livello"}},
        {"LivComp", {Cod("LivGruppo", 10), Cod("Livello", 20), I16("Ordine")}, {"LivGruppo", "Livello"}},
        // The article's long description in another language.
        {"ArtLingue", {Cod("Articolo", 30), Cod("Lingua", 10), Memo("DesLunga")}, {"Articolo", "Lingua"}},
        {"ArtUm", {Cod("ArtUm", 10), Txt("Descrizione", 100)}, {"ArtUm"}},
        {"ArtClasseAttr", {Cod("ArtClasseAttr", 10), Txt("Descrizione", 100)}, {"ArtClasseAttr"}},
    };
}

} // namespace schema
