/*
 * Joins the tables of the three areas into one list, finds tables and columns in it by linear
 * search, and flattens it into field metadata.
 */
#include "Descrizione.h"

namespace schema {

const Colonna* Tabella::colonna(const QString& nomeColonna) const {
    for (const Colonna& c : colonne)
        if (c.nome.compare(nomeColonna, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const QList<Tabella>& Tabelle() {
    // Filled once, on the first call, and constant afterwards, so the pointers that TrovaTabella
    // returns stay valid.
    static const QList<Tabella> tutte = [] {
        QList<Tabella> t = TabelleAnagrafiche();
        t += TabelleArticoli();
        t += TabelleDocumenti();
        return t;
    }();
    return tutte;
}

const Tabella* TrovaTabella(const QString& nome) {
    for (const Tabella& t : Tabelle())
        if (t.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void RegistraCampi() {
    QList<CampoSchema> campi;
    for (const Tabella& t : Tabelle())
        for (const Colonna& c : t.colonne)
            campi.append(CampoSchema{t.nome, c.nome, c.tipo, c.dimensione});
    CampiSchema::Registra(campi);
}

} // namespace schema
