#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// Named parameters read and written by name, letter case ignored: the `ovLeggiPar` of the lookup component's
// objects. A name never set reads as Empty.
class ParametriNominati {
public:
    QVariant ovLeggiPar(const QString& nome) const { return m_valori.value(nome.toLower()); }
    void ovLeggiPar(const QString& nome, const QVariant& valore) { m_valori.insert(nome.toLower(), valore); }

private:
    QMap<QString, QVariant> m_valori;
};

// The lookup's result object: the record chosen in the last lookup and the named parameters of the lookup
// ("RetZeroRec", "MostraImg", "RetField", "Text"), with the list engine's parameters in `ogCtrlEle`
// ("ForzaPassThrough", "MargSopra", "MargSotto", "MargSin", "MargDestra").
class RisultatoRicerca : public ParametriNominati {
public:
    // A field of the chosen record; "Table.Col" names the column Col. Empty when nothing was chosen or the
    // record has no such field.
    QVariant RetVal(const QString& campo) const;
    // Replaces the chosen record (field names as the database gives them); an empty map clears it.
    void ImpostaRecord(const QMap<QString, QVariant>& record);

    ParametriNominati ogCtrlEle;

private:
    QMap<QString, QVariant> m_record; // by lower-case field name
};

// The lookup's parameter object: the colour of a chosen row and the named parameters ("CFHelpRic11",
// "CFHelpRic12", "NomeCol1".."NomeCol4", "DescCol1".."DescCol4").
class ParametriRicerca : public ParametriNominati {
public:
    long olColBackOk = 0xFFFF80; // background of the lookup's selected row (Windows colour number)
};
