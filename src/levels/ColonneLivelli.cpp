/*
 * Describes the level-row grid as plain data for its window to apply. Campi builds the field
 * records from the global formats, the row values and the current members; Passi builds the
 * ordered steps that caption, size, format and hide the columns; Attributo answers a schema
 * question about one column without needing an object. The number of level groups and the price
 * permission, both fixed at construction, decide which columns disappear. Passi depends on its own
 * order: the captions are set first because later steps find the level columns by those captions.
 */
#include "ColonneLivelli.h"

#include "AttributiColonna.h"
#include "CampiSchema.h"
#include "CifreEsatte.h"
#include "ControlliLivelli.h"
#include "FinestraLivelli.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "ParametriMenu.h"
#include "RigaLivello.h"
#include "UtilGenerali.h"

namespace levels {

// Both structures are held by reference, so they must outlive this object. Campi reads them when
// it is called and therefore sees changes made since construction.
ColonneLivelli::ColonneLivelli(const ValoriRigheLivelli& valori, const MembriLivelli& membri, bool dueGruppi,
                               bool prezziNascosti)
    : m_valori(valori), m_membri(membri), m_dueGruppi(dueGruppi), m_prezziNascosti(prezziNascosti) {}

// The number is written as text and parsed back, so the decimals become its fractional part: -14
// and 2 give "-14.2", then -14.2. A negative count of decimals is raised to 0, since "10.-1" would
// not parse and would give 0.
double ColonneLivelli::Dimensione(int cifre, int decimali) {
    return QStringLiteral("%1.%2").arg(cifre).arg(qMax(0, decimali)).toDouble();
}

QList<CampoLivello> ColonneLivelli::Campi() const {
    const auto& g = shell::globali();
    const ValoriRigheLivelli& v = m_valori;
    // The size of Qta follows this menu parameter, while the size of QtaEvasa follows the global
    // giNumDecQta; the two can differ.
    const int decimaliQta = ggUtil().ValoreInteger(shell::LeggiParMenu(QStringLiteral("Mag.NumDecQta")));
    const QVariant no;
    // The quote row's key fields get no caption, default or size, and nascosto -1 keeps them out
    // of the grid. The values are positional, so a member inserted in CampoLivello shifts them
    // here and in the other initializers.
    const auto chiave = [&](int indice, const char* nome) {
        return CampoLivello{indice, false, QString::fromLatin1(nome), no, 1, -1, 2, -1, {}, 0, false, {}, no, -1};
    };
    // A number outside the key: type 7 and no default. The box's mask and the grid's format are
    // passed separately because some fields use different ones.
    const auto numero = [&](int indice, bool etichetta, const char* nome, const QVariant& titolo, int stato,
                            double dimensione, bool obbligatorio, const QString& maschera, const QVariant& formato,
                            int nascosto) {
        return CampoLivello{indice,
                            etichetta,
                            QString::fromLatin1(nome),
                            titolo,
                            0,
                            7,
                            0,
                            stato,
                            {},
                            dimensione,
                            obbligatorio,
                            maschera,
                            formato,
                            nascosto};
    };
    // A text outside the key. Without a caption the grid shows the field's own name, and size 0
    // sets no digits.
    const auto testo = [&](int indice, const char* nome, int stato, const QString& predefinito, bool obbligatorio,
                           int nascosto) {
        return CampoLivello{
            indice, false,   QString::fromLatin1(nome), no, 0, -1, 0, stato, predefinito, 0, obbligatorio, {},
            no,     nascosto};
    };
    // The second level is part of the row key but not of the quote row's key (padre 0), because it
    // differs from one level row to the next.
    CampoLivello livello2{
        CampoLivelli::Livello2, false, QStringLiteral("Livello2"), no, 1, -1, 0, -1, {}, 0, true, {}, no, 0};
    // With one group nobody types a second level, yet the field stays mandatory and in the key;
    // the marker as default gives it a value.
    if (!m_dueGruppi) {
        livello2.predefinito = SenzaLivello2();
        livello2.nascosto = -1;
    }
    // The same pattern formats the default conversion factor and masks its box, so the two agree;
    // the grid column has its own format.
    const QString fattore = QStringLiteral("#,###.^^^");
    return {
        chiave(CampoLivelli::Anno, "Anno"),
        chiave(CampoLivelli::NumRif, "NumRif"),
        chiave(CampoLivelli::RigLiv, "RigLiv"),
        {CampoLivelli::Livello1, false, QStringLiteral("Livello1"), no, 1, -1, 0, -1, {}, 0, true, {}, no, 0},
        livello2,
        numero(CampoLivelli::Quantita, false, "Qta", QStringLiteral("Quantità"), -1, Dimensione(10, decimaliQta), true,
               g.gsMascQta, v.osNumDecQta, 0),
        numero(CampoLivelli::PrezzoUnitario, false, "ValUnitario", QStringLiteral("Val_Unitario"), -1,
               Dimensione(-CifreEsatte::Intere(v.oiNumDecMonGes), v.oiNumDecMonGes), false, v.osNumDecMonGesPers,
               v.osNumDecMonGesPers, 0),
        numero(CampoLivelli::Importo, false, "ValTotale", QStringLiteral("Val_Totale"), -1,
               Dimensione(-CifreEsatte::Intere(v.oiNumDecMon), v.oiNumDecMon), false, v.osNumDecMonPers,
               v.osNumDecMonPers, 0),
        numero(DatoLivelli::ValLire, true, "ValLire", no, -1, Dimensione(-20, g.giNumDecLire), false, g.gsMascLire,
               g.gsMascLireIns, -1),
        numero(DatoLivelli::ValEuro, true, "ValEuro", no, -1, Dimensione(-20, g.giNumDecEuro), false, g.gsMascEuro,
               g.gsMascEuroIns, -1),
        testo(CampoLivelli::ScontoTot, "ScontoTot", -1, m_membri.osDetScontoTot, false, 0),
        testo(CampoLivelli::Um, "UM", -1, m_membri.osUm, true, -1),
        {CampoLivelli::FatCon, false, QStringLiteral("FatCon"), no, 0, 7, 0, -1,
         ggUtil().FormattaValore(QVariant(FattoreConversioneLivelli(m_membri.odFatCon)), fattore), Dimensione(10, 3),
         false, fattore, QStringLiteral("#,###.000"), -1},
        numero(DatoLivelli::QtaEvasa, true, "QtaEvasa", QStringLiteral("Qta_Evasa"), 2, Dimensione(10, g.giNumDecQta),
               false, g.gsMascQta, v.osNumDecQta, 0),
        testo(CampoLivelli::StatoRiga, "StatoRiga", 2, {}, false, 0),
    };
}

// The first four steps name columns by field, the level steps after them by caption. With titolo1
// "Taglia", "Descr_1" is captioned "Descr_Taglia", and the 1900 width is then addressed to
// "Descr_Taglia". Moving the captions later would leave those names without a column.
QList<PassoColonna> ColonneLivelli::Passi(const QString& titolo1, const QString& titolo2) const {
    const QString descr = QStringLiteral("Descr_");
    QList<PassoColonna> passi = {
        {PassoColonna::Titolo, QStringLiteral("Livello1"), titolo1, 0},
        {PassoColonna::Titolo, descr + QStringLiteral("1"), descr + titolo1, 0},
        {PassoColonna::Titolo, QStringLiteral("Livello2"), titolo2, 0},
        {PassoColonna::Titolo, descr + QStringLiteral("2"), descr + titolo2, 0},
        {PassoColonna::Larghezza, titolo1, {}, 900},
        {PassoColonna::Larghezza, descr + titolo1, {}, 1900},
    };
    // The second level is captioned in both cases, so its two columns can be found by titolo2 even
    // when they are only to be hidden.
    if (m_dueGruppi)
        passi << PassoColonna{PassoColonna::Larghezza, titolo2, {}, 900}
              << PassoColonna{PassoColonna::Larghezza, descr + titolo2, {}, 1900};
    else
        passi << PassoColonna{PassoColonna::Nascondi, titolo2, {}, 0}
              << PassoColonna{PassoColonna::Nascondi, descr + titolo2, {}, 0};
    // These columns are named by field even where Campi gives them a caption, as with Qta, shown
    // as "Quantità". ValAggMag is not one of the fields of Campi but is laid out here all the
    // same.
    const std::pair<const char*, double> larghezze[] = {{"Qta", 1100},         {"QtaEvasa", 1100},  {"StatoRiga", 1000},
                                                        {"ValUnitario", 1200}, {"ValTotale", 1100}, {"ScontoTot", 1000},
                                                        {"ValAggMag", 1100}};
    for (const auto& [colonna, larghezza] : larghezze)
        passi << PassoColonna{PassoColonna::Larghezza, QString::fromLatin1(colonna), {}, larghezza};
    // the company currency's amount with all its decimals, as the prices and amounts of the quote's currency
    const int decimaliDitta = shell::globali().giNumDecMonDitta;
    passi << PassoColonna{PassoColonna::Formato, QStringLiteral("ValAggMag"),
                          ggUtil().MascheraNumero(0, decimaliDitta, QString(), true, QStringLiteral("#,##0"), 0,
                                                  QString(), QStringLiteral("0")),
                          0};
    // Added after the widths and the format, so the last step for each price column is the one
    // that hides it.
    if (m_prezziNascosti)
        for (const char* colonna : {"ValUnitario", "ValTotale", "ScontoTot", "ValAggMag"})
            passi << PassoColonna{PassoColonna::Nascondi, QString::fromLatin1(colonna), {}, 0};
    return passi;
}

QVariant ColonneLivelli::Attributo(const QString& colonna, const QVariant& attributo) {
    return AttributoColonnaSchema(colonna, attributo, [](const QString& nome) {
        // The prefix alone marks a description, whatever level caption follows it, so "Descr_1"
        // and "descr_Taglia" both lead to Livelli.Descrizione.
        const bool descrizione = nome.startsWith(QStringLiteral("Descr_"), Qt::CaseInsensitive);
        const CampoSchema* campo = descrizione
                                       ? CampiSchema::Trova(QStringLiteral("Livelli"), QStringLiteral("Descrizione"))
                                       : CampiSchema::Trova(TabellaLivelliApp, nome);
        // The schema may not know the column, so campo is tested before use. A description keeps
        // its grid name as source and is reported as not updatable, because it belongs to the
        // levels table and not to the level row.
        return ColonnaSchema{campo, campo && !descrizione ? campo->colonna : nome,
                             campo && !descrizione && campo->Aggiornabile()};
    });
}

} // namespace levels
