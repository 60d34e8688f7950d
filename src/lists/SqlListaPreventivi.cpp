#include "SqlListaPreventivi.h"

#include <QStringList>

#include "Descrizione.h"
#include "SqlElenco.h"
#include "UtilGenerali.h"

namespace lists {

namespace {

const QString kPianoConti = QStringLiteral("PianoConti");

struct Standard {
    const char* titolo;
    int larghezza;
};

const Standard kStandard[kColonneStandard] = {
    {"Anno", 0},           {"Numero", 800},
    {"Data_Ins.", 950},    {"Tipo_Doc.", 300},
    {"Documento", 1000},   {"DataDocum.", 950},
    {"Cliente", 1200},     {"Rag.Soc.Cliente", 3000},
    {"Stato Prev.", 900},  {"Descriz.Preventivo", 3000},
    {"Rif.Cliente", 1500}, {"Note", 5000},
    {"StatoSel", 0},       {"Stato Cli", 900},
};

bool haColonna(const QString& tabella, const QString& colonna) {
    const schema::Tabella* t = schema::TrovaTabella(tabella);
    return t && t->colonna(colonna);
}

// "Table.Column" with the table and column written as the schema has them; empty when it is no existing column
// of the header table or of the chart of accounts. A bare name is looked for in the header table first.
QString colonnaEsistente(const QString& nome, const QString& tabTesta) {
    if (!SqlElenco::NomeColonnaValido(nome))
        return QString();
    QString tabella = nome.section(QLatin1Char('.'), 0, 0);
    QString colonna = nome.section(QLatin1Char('.'), 1, 1);
    if (!nome.contains(QLatin1Char('.'))) {
        colonna = nome;
        tabella = haColonna(tabTesta, colonna) ? tabTesta : kPianoConti;
    }
    for (const QString& ammessa : {tabTesta, kPianoConti})
        if (tabella.compare(ammessa, Qt::CaseInsensitive) == 0 && haColonna(ammessa, colonna))
            return ammessa + QLatin1Char('.') + schema::TrovaTabella(ammessa)->colonna(colonna)->nome;
    return QString();
}

QString itemStandard(int numero, const QString& t) {
    switch (numero) {
    case 1:
        return t + QStringLiteral(".Anno");
    case 2:
        return t + QStringLiteral(".NumRif");
    case 3:
        return t + QStringLiteral(".DataRif");
    case 4:
        return t + QStringLiteral(".FattDocumento");
    case 5:
        return t + QStringLiteral(".NumDoc");
    case 6:
        return t + QStringLiteral(".DataDoc");
    case 7:
        // Named, so that the list can sort on it; a quote without customer code shows nothing.
        return QStringLiteral("CASE WHEN COALESCE(%1.GruppoCli, '') = '' THEN '' ELSE %1.GruppoCli || '-' || "
                              "%1.MastroCli || '-' || %1.ContoCli END AS Cliente")
            .arg(t);
    case 8:
        // A blank customer code counts as none: the manual name is shown.
        return QStringLiteral("CASE WHEN COALESCE(%1.GruppoCli, '') <> '' THEN PianoConti.Descrizione ELSE "
                              "%1.RagSocCli END")
            .arg(t);
    case 9:
        return QStringLiteral(
                   "CASE WHEN %1.Stato = 'P' THEN 'Parz.Evaso' WHEN %1.Stato = 'E' THEN 'Evaso' ELSE ' ' END")
            .arg(t);
    case 10:
        return t + QStringLiteral(".Descrizione");
    case 11:
        return t + QStringLiteral(".RifCli");
    case 12:
        return t + QStringLiteral(".Nota");
    case 13:
        return t + QStringLiteral(".Stato as StatoSel");
    case 14:
        return QStringLiteral("PianoConti.Stato");
    default:
        return QString();
    }
}

} // namespace

QList<ColonnaAggiunta> LeggiColonneAggiunte(const QString& testo, const QString& tabTesta) {
    QList<ColonnaAggiunta> aggiunte;
    if (testo.trimmed().isEmpty())
        return aggiunte;
    auto intero = [](const QString& t) {
        const auto n = UtilGenerali::LeggiNumero(t);
        return n && *n >= -32768 && *n <= 32767 ? int(qRound(*n)) : 0;
    };
    for (const QString& voce : testo.split(QChar(0x00A7))) {
        const QStringList campi = voce.split(QLatin1Char(','));
        ColonnaAggiunta c;
        c.espressione = campi.value(0).trimmed();
        c.posizione = campi.size() > 1 ? intero(campi[1]) : 0;
        c.larghezza = campi.size() > 2 ? intero(campi[2]) : 0;
        c.titolo = campi.size() > 3 ? campi[3] : QString();
        const QString colonna = colonnaEsistente(c.espressione, tabTesta);
        if (!colonna.isEmpty())
            c.sql =
                c.espressione.contains(QLatin1Char('.')) ? colonna : colonna + QStringLiteral(" as _") + c.espressione;
        aggiunte << c;
    }
    return aggiunte;
}

QList<int> LeggiColonneNascoste(const QString& testo) {
    QList<int> nascoste;
    if (testo.trimmed().isEmpty())
        return nascoste;
    for (const QString& voce : testo.split(QLatin1Char(','))) {
        const auto n = UtilGenerali::LeggiNumero(voce);
        nascoste << (n && *n >= -32768 && *n <= 32767 ? int(qRound(*n)) : 0);
    }
    return nascoste;
}

QList<VoceColonna> OrdineColonne(const QList<ColonnaAggiunta>& aggiunte) {
    const int limite = kColonneStandard + aggiunte.size();
    // Extras in order of place; those sharing a place keep the setting's order.
    QList<int> inAttesa;
    for (int p = 1; p <= limite; ++p)
        for (int i = 0; i < aggiunte.size(); ++i)
            if (aggiunte[i].posizione == p && !aggiunte[i].sql.isEmpty())
                inAttesa << i;
    QList<VoceColonna> ordine;
    int standard = 1;
    const int totale = kColonneStandard + inAttesa.size();
    for (int p = 1; p <= totale; ++p) {
        if (!inAttesa.isEmpty() && (aggiunte[inAttesa.first()].posizione <= p || standard > kColonneStandard))
            ordine << VoceColonna{true, inAttesa.takeFirst()};
        else
            ordine << VoceColonna{false, standard++};
    }
    return ordine;
}

QString TitoloStandard(int numero) {
    return numero >= 1 && numero <= kColonneStandard ? QString::fromUtf8(kStandard[numero - 1].titolo) : QString();
}

int LarghezzaStandard(int numero) {
    return numero >= 1 && numero <= kColonneStandard ? kStandard[numero - 1].larghezza : 0;
}

QString OrdinamentoPersonale(const QString& testo, const QString& tabTesta) {
    QStringList chiavi = SqlElenco::ChiaviOrdinamento(testo);
    for (QString& chiave : chiavi) {
        const QString colonna = colonnaEsistente(chiave.section(QLatin1Char(' '), 0, 0), tabTesta);
        if (colonna.isEmpty())
            return QString();
        const QString verso = chiave.section(QLatin1Char(' '), 1, 1);
        chiave = verso.isEmpty() ? colonna : colonna + QLatin1Char(' ') + verso;
    }
    return chiavi.join(QStringLiteral(", "));
}

QString SqlRicerca(const QString& tabTesta, const QList<ColonnaAggiunta>& aggiunte, const QString& where,
                   const QString& ordine) {
    const QString& t = tabTesta;
    QStringList voci;
    for (const VoceColonna& v : OrdineColonne(aggiunte))
        voci << (v.aggiunta ? aggiunte[v.numero].sql : itemStandard(v.numero, t));
    QString sql = QStringLiteral("Select ") + voci.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + t +
                  QStringLiteral(" LEFT JOIN PianoConti ON %1.GruppoCli = PianoConti.Gruppo AND %1.MastroCli = "
                                 "PianoConti.Mastro AND %1.ContoCli = PianoConti.Conto")
                      .arg(t);
    if (!where.isEmpty())
        sql += QStringLiteral(" where ") + where;
    sql += QStringLiteral(" Order by ") +
           (ordine.trimmed().isEmpty() ? t + QStringLiteral(".DataRif, ") + t + QStringLiteral(".NumRif") : ordine);
    return sql;
}

} // namespace lists
