#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class CampoLista;

// The members a list window gives its grid list engine (GestElenco), which calls them back.
class FinestraElenco {
public:
    virtual ~FinestraElenco() = default;
    // Attribute `psProprieta` ("type", "name", "sourcefield", "sourcetable", "dataupdatable", "size",
    // "fieldsize"; any case) of the field under grid column `piColIndex`; never throws.
    virtual QVariant ovField(int piColIndex, const QString& psProprieta) = 0;
    virtual QString ovfrmBookmark() const = 0;
    // Stores the bookmark; the toolbar button "VaiA" is enabled exactly when it is not empty.
    virtual void ovfrmBookmark(const QString& psBookmark) = 0;
    // The engine has refreshed the list.
    virtual void DatRefresh() = 0;
    // The engine's word "Chiudi": the window closes.
    virtual void ChiudiFrm() = 0;
    // The engine's word "Menu": the menu program comes forward.
    virtual void MenuFrm() = 0;
    // The program-wide list-print-running word.
    virtual int oiStaAtt() const = 0;
    virtual void oiStaAtt(int piStaAtt) = 0;
    // The SQL of the list shown.
    virtual QString osSql() const = 0;
    // Lays out the grid's columns through the engine; the same result every time.
    virtual void PersColonne() = 0;
    // The sort key of a grid column: a column name, or names separated by commas; a column that the statement
    // computes by an expression is sorted by its 1-based position in the select list.
    virtual QVariant ColToSourceField(int piColIndex) = 0;
    // The one entry of every command word.
    virtual void ButtonComando(const QString& psKey) = 0;
};

// What a "pers" criterion's condition is asked with, and where the window puts the values it binds.
struct ParametriPers {
    QString prima;             // the text the engine places before the condition
    QString valore;            // the criterion's value (the text of its box)
    QVariantList valoriLegati; // the window appends the value of each "?" of its condition, in order
};

// The members a search-list window gives its search-list engine (GestPaginaLista).
class FinestraPaginaLista {
public:
    virtual ~FinestraPaginaLista() = default;
    // True when a search may run.
    virtual bool VerSelez() = 0;
    // The condition of a "pers" criterion (with `piTipoPers` 1): the text with "?" for every value, whose values
    // the window appends to `pvParam.valoriLegati`; Empty for a criterion it does not know.
    virtual QVariant PersListaVarie(int piTipoPers, const CampoLista& pgLisCampo, ParametriPers& pvParam) = 0;
    // The SQL statement of the search for that WHERE text.
    virtual QString PrepSql(const QString& psWhere) = 0;
    // Makes `psSql` the window's SQL text and opens it in the grid.
    virtual QVariant SettaRecordset(const QString& psSql, const QVariant& pvFaiSql = QVariant()) = 0;
    virtual QVariant ListaKey() { return QVariant(); }
    virtual bool PersListaKey(QVariant& pvRit) {
        pvRit = QString();
        return true;
    }
    virtual void CompilaKey() {}
    // After the criteria were cleared.
    virtual void AzzAltro() {}
    // A search refused because the box of `pgLisCampo` holds a value not of its kind (painted in the error
    // colour, the list emptied): the window tells the user which criterion it is.
    virtual void CriterioNonValido(const CampoLista& pgLisCampo) { (void)pgLisCampo; }
};

// A search-list window whose order the record window sets before the load ("ListaOrdin").
class FinestraOrdineLista {
public:
    virtual ~FinestraOrdineLista() = default;
    virtual void ImpostaOrdineLista(const QString& ordine) = 0;
};

// The header window's page controller as the search list reaches it: the list hands it the key of the record
// chosen, tells it to show its page again and that the list closes.
class PaginaSchedaLista {
public:
    virtual ~PaginaSchedaLista() = default;
    // Shows the record of that key (the values of the list's key columns, in order).
    virtual void ApriChiaveDaLista(const QVariantList& chiave) = 0;
    // "Torna": back to the page without choosing.
    virtual void TornaDaLista() {}
    // The list window closes.
    virtual void AvvisoChiusuraLista(int piModo) { (void)piModo; }
};
