/*
 * Builds the list of fields that make up a quote row and registers each with the rows controller.
 * DelPreventivo fills one list through four helpers in a fixed order, then Didascalie gives a
 * description to the entries that have none. Registra walks the list in the same order and asks
 * its callback for the control of each entry, so building the list touches no widget. Defaults,
 * masks and sizes are read from the header context and the globals while the list is built, so
 * those must be loaded first.
 */
#include "CampiRegistratiRighe.h"

#include "Confronti.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "CifreEsatte.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"

namespace quote_rows {

namespace {

// "10" and 3 give 10.3; "-14" and 2 give -14.2: digits and decimals of a number field.
double Dimensione(int cifre, int decimali) {
    return QStringLiteral("%1.%2").arg(cifre).arg(qMax(0, decimali)).toDouble();
}

// The masks of a number with up to three decimals, in its box and in the grid.
const QString kMillesimi = QStringLiteral("#,###.^^^");
// FatCon and the two commission percentages pass the first mask as maschera and this one as
// formato. The three decimals match the 3 they give to Dimensione, so a change to one has to be
// made in the others.
const QString kMillesimiGriglia = QStringLiteral("#,###.000");

// The quote's revenue account, in its display form, that a new row proposes.
QString ContoDelPreventivo(const ContestoDettaglio& c) {
    // The three parts are joined without separators and tested for emptiness as a whole, not one
    // by one.
    const QString conto = c.osGruppoMer + c.osMastroMer + c.osContoMer;
    // An empty account gives a null QString, so the new row proposes none; otherwise the text is
    // formatted as a Conto before it becomes the default.
    return ggUtil().EVuoto(QVariant(conto)) ? QString()
                                            : ggUtil().FormattaValore(QVariant(conto), QStringLiteral("Conto"));
}

// The key of the row, its article, type, description, command, quantity and packs.
void CampiDellaRiga(QList<CampoRigaRegistrato>& campi, const ContestoDettaglio& c) {
    // The quantity takes its size and first mask from the globals, its second mask from the
    // quote's context and its default from the header values. With giNumDecQta at 2 its size is
    // 10.2, while Colli has a plain 6 and no mask.
    const auto& g = shell::globali();
    const QVariant si(true);
    // Members not named keep the defaults of CampoRigaRegistrato, and C++ wants the designators in
    // its declaration order. Anno, NumRif and RigDet are the entries that set chiave. Entries with
    // a Dato index set etichetta and those with a Campo index do not; a new field has to follow
    // that pairing, since the callback in Registra gets just the entry to choose a control from.
    campi << CampoRigaRegistrato{.indice = Campo::Anno,
                                 .nome = QStringLiteral("Anno"),
                                 .chiave = 1,
                                 .padre = 2,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::NumRif,
                                 .nome = QStringLiteral("NumRif"),
                                 .chiave = 1,
                                 .padre = 2,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::RigDet,
                                 .nome = QStringLiteral("RigDet"),
                                 .chiave = 1,
                                 .obbligatorio = si,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Dato::RigLiv,
                                 .etichetta = true,
                                 .nome = QStringLiteral("RigLiv"),
                                 .obbligatorio = si,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::Articolo, .nome = QStringLiteral("Articolo"), .dimensione = -1}
          << CampoRigaRegistrato{.indice = Campo::TipoRiga,
                                 .nome = QStringLiteral("TipoRiga"),
                                 .predefinito = QStringLiteral("A"),
                                 .obbligatorio = si,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::DescrizioneModificata,
                                 .nome = QStringLiteral("Descrizione"),
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::Comando, .nome = QStringLiteral("Comando"), .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::Quantita,
                                 .nome = QStringLiteral("Qta"),
                                 .titolo = QStringLiteral("Quantità"),
                                 .tipo = 7,
                                 .predefinito = quote_header::valoriTestata().gsQtaDef,
                                 .dimensione = Dimensione(10, g.giNumDecQta),
                                 .obbligatorio = si,
                                 .maschera = g.gsMascQta,
                                 .formato = c.osNumDecQta}
          << CampoRigaRegistrato{.indice = Campo::Colli, .nome = QStringLiteral("Colli"), .tipo = 3, .dimensione = 6};
}

// The prices, amounts, discounts, VAT, unit and conversion factor. Prices and amounts always show all the
// decimals of the currency ("415,00", never "415" or "12,5"): the fixed-decimals masks of the currency, not the
// ones that drop trailing zeros. A price or total holds the integer digits that stay exact with its decimals.
void CampiDegliImporti(QList<CampoRigaRegistrato>& campi, const ContestoDettaglio& c) {
    // The unit price follows oiNumDecMonGes and the row total oiNumDecMon, each with the masks of
    // its own precision, so the two may show a different number of decimals.
    const auto& g = shell::globali();
    // Iva, UM and FatCon are required but get no default here, so their value has to come from
    // elsewhere. FlScontoPag starts at S and ScontoCli at the context's customer discount.
    const QVariant si(true);
    // The digits go in with a minus sign: if Intere returned 13 for 2 decimals, Dimensione(-13, 2)
    // would give -13.2. Intere must get the same decimals as the second argument, or the size
    // would allow digits that do not stay exact. The lire and euro amounts use a fixed 20 instead,
    // so two decimals give -20.2.
    campi << CampoRigaRegistrato{.indice = Campo::PrezzoUnitario,
                                 .nome = QStringLiteral("ValUnitario"),
                                 .titolo = QStringLiteral("Val_Unitario"),
                                 .tipo = 7,
                                 .dimensione = Dimensione(-CifreEsatte::Intere(c.oiNumDecMonGes), c.oiNumDecMonGes),
                                 .maschera = c.osNumDecMonGesPers,
                                 .formato = c.osNumDecMonGesPers}
          << CampoRigaRegistrato{.indice = Campo::TotaleRiga,
                                 .nome = QStringLiteral("ValTotale"),
                                 .titolo = QStringLiteral("Val_Totale"),
                                 .tipo = 7,
                                 .dimensione = Dimensione(-CifreEsatte::Intere(c.oiNumDecMon), c.oiNumDecMon),
                                 .maschera = c.osNumDecMonPers,
                                 .formato = c.osNumDecMonPers}
          << CampoRigaRegistrato{.indice = Dato::ValLire,
                                 .etichetta = true,
                                 .nome = QStringLiteral("ValLire"),
                                 .tipo = 7,
                                 .dimensione = Dimensione(-20, g.giNumDecLire),
                                 .maschera = g.gsMascLire,
                                 .formato = g.gsMascLireIns,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Dato::ValEuro,
                                 .etichetta = true,
                                 .nome = QStringLiteral("ValEuro"),
                                 .tipo = 7,
                                 .dimensione = Dimensione(-20, g.giNumDecEuro),
                                 .maschera = g.gsMascEuro,
                                 .formato = g.gsMascEuroIns,
                                 .nascosto = -1}
          << CampoRigaRegistrato{.indice = Campo::SoggScontoPag,
                                 .nome = QStringLiteral("FlScontoPag"),
                                 .predefinito = QStringLiteral("S")}
          << CampoRigaRegistrato{.indice = Campo::ScontoTot, .nome = QStringLiteral("ScontoTot")}
          << CampoRigaRegistrato{.indice = Campo::ScontoTab, .nome = QStringLiteral("ScontoTab")}
          << CampoRigaRegistrato{.indice = Campo::ScontoCli,
                                 .nome = QStringLiteral("ScontoCli"),
                                 .predefinito = c.osScontoClie}
          << CampoRigaRegistrato{.indice = Campo::ScontoArt, .nome = QStringLiteral("ScontoArt")}
          << CampoRigaRegistrato{.indice = Campo::ScontoQuant, .nome = QStringLiteral("ScontoQuant")}
          << CampoRigaRegistrato{.indice = Campo::Iva, .nome = QStringLiteral("Iva"), .obbligatorio = si}
          << CampoRigaRegistrato{.indice = Campo::Um, .nome = QStringLiteral("UM"), .obbligatorio = si}
          << CampoRigaRegistrato{.indice = Campo::FatCon,
                                 .nome = QStringLiteral("FatCon"),
                                 .tipo = 7,
                                 .dimensione = Dimensione(10, 3),
                                 .obbligatorio = si,
                                 .maschera = kMillesimi,
                                 .formato = kMillesimiGriglia,
                                 .nascosto = -1};
}

// The revenue account, cost centre, gift and promotion, commissions and used goods.
void CampiDeiConti(QList<CampoRigaRegistrato>& campi, const ContestoDettaglio& c) {
    // ContoRicavo stands for three names, GruppoVen, MastroVen and ContoVen, held in one nome, so
    // it gets a titolo and a colonna of its own. It and the two percentages bring their
    // description along because kDidascalie has no entry for them; without it they would pass
    // through Didascalie and still come out empty. The percentages are sized -14.3.
    campi << CampoRigaRegistrato{.indice = Campo::ContoRicavo,
                                 .nome = QStringLiteral("|-|GruppoVen|MastroVen|ContoVen"),
                                 .titolo = QStringLiteral("ContoRicavo"),
                                 .colonna = QStringLiteral("ContoRicavo"),
                                 .descrizione = QStringLiteral("Conto Ricavo"),
                                 .predefinito = ContoDelPreventivo(c)}
          << CampoRigaRegistrato{.indice = Campo::CentroDiCosto, .nome = QStringLiteral("CentroDiCosto")}
          << CampoRigaRegistrato{.indice = Campo::Omaggio,
                                 .nome = QStringLiteral("Omaggio"),
                                 .predefinito = QStringLiteral("N")}
          << CampoRigaRegistrato{.indice = Campo::Promozione,
                                 .nome = QStringLiteral("Promozione"),
                                 .predefinito = QStringLiteral("N")}
          << CampoRigaRegistrato{.indice = Campo::PercProvv1,
                                 .nome = QStringLiteral("PercProvv1"),
                                 .descrizione = QStringLiteral("% prov. agente princ."),
                                 .dimensione = Dimensione(-14, 3),
                                 .maschera = kMillesimi,
                                 .formato = kMillesimiGriglia}
          << CampoRigaRegistrato{.indice = Campo::PercProvv2,
                                 .nome = QStringLiteral("PercProvv2"),
                                 .descrizione = QStringLiteral("% prov. secondo agente"),
                                 .dimensione = Dimensione(-14, 3),
                                 .maschera = kMillesimi,
                                 .formato = kMillesimiGriglia};
    // When the quote is not under the margin scheme the field is missing from the list altogether,
    // so code that uses BeneUsato must not assume it is registered.
    if (CampiRegistratiRighe::ConBeniUsati(c))
        campi << CampoRigaRegistrato{.indice = Campo::BeneUsato, .nome = QStringLiteral("BeneUsato")};
}

// The notes, the source document, the delivery and accrual dates, the RAEE link and the custom descriptions.
void CampiDelleNote(QList<CampoRigaRegistrato>& campi, const ContestoDettaglio& c) {
    const auto& g = shell::globali();
    // The place where the long description prints starts from the context, while the print flags
    // of both notes start at N, so a new row does not ask for its notes to be printed.
    campi << CampoRigaRegistrato{.indice = Campo::DoveStampoDesLung,
                                 .nome = QStringLiteral("DoveStampoDesLung"),
                                 .predefinito = c.osDoveStampoDesLung}
          << CampoRigaRegistrato{.indice = Campo::NotaSopraStamp,
                                 .nome = QStringLiteral("NotaSopraStamp"),
                                 .predefinito = QStringLiteral("N")}
          << CampoRigaRegistrato{.indice = Campo::NotaSopra, .nome = QStringLiteral("NotaSopra"), .dimensione = 1000}
          << CampoRigaRegistrato{.indice = Campo::NotaSottoStamp,
                                 .nome = QStringLiteral("NotaSottoStamp"),
                                 .predefinito = QStringLiteral("N")}
          << CampoRigaRegistrato{.indice = Campo::NotaSotto, .nome = QStringLiteral("NotaSotto")};
    // These four differ only in index and name; a field that needs a size, a mask or a default has
    // to be added outside the loop. std::pair deduces const char* for each literal, so names of
    // different lengths fit in one list.
    for (const auto& [indice, nome] :
         {std::pair{Dato::FattDocumentoProv, "FattDocumentoProv"}, std::pair{Dato::AnnoRifProv, "AnnoRifProv"},
          std::pair{Dato::NumRifProv, "NumRifProv"}, std::pair{Dato::RigaRifProv, "RigaRifProv"}})
        campi << CampoRigaRegistrato{.indice = indice, .etichetta = true, .nome = QString::fromLatin1(nome)};
    // QtaEvasa repeats the size and both masks of Qta in CampiDellaRiga, so the two quantities
    // read alike; keep them in step. It is the one entry that sets stato, and unlike Qta it is
    // neither required nor given a default. DataCons has its own description because kDidascalie
    // does not list it.
    campi << CampoRigaRegistrato{.indice = Dato::QtaEvasa,
                                 .etichetta = true,
                                 .nome = QStringLiteral("QtaEvasa"),
                                 .titolo = QStringLiteral("Qta_Evasa"),
                                 .tipo = 7,
                                 .stato = 2,
                                 .dimensione = Dimensione(10, g.giNumDecQta),
                                 .maschera = g.gsMascQta,
                                 .formato = c.osNumDecQta}
          << CampoRigaRegistrato{.indice = Campo::DataCons,
                                 .nome = QStringLiteral("DataCons"),
                                 .descrizione = QStringLiteral("Data Consegna")};
    // These names are plain ASCII, so fromLatin1 is enough, unlike the captions, which need
    // fromUtf8.
    for (const auto& [indice, nome] :
         {std::pair{Campo::StatoRiga, "StatoRiga"}, std::pair{Campo::CompGiornMens, "CompGiornMens"},
          std::pair{Campo::DataCompDa, "DataCompDa"}, std::pair{Campo::DataCompA, "DataCompA"}})
        campi << CampoRigaRegistrato{.indice = indice, .nome = QString::fromLatin1(nome)};
    // Stands apart from the loops around it because it has a default. The split changes nothing
    // for the controller, as the entries still follow one another in the list.
    campi << CampoRigaRegistrato{
        .indice = Campo::SoggRitAcc, .nome = QStringLiteral("SoggRitAcc"), .predefinito = QStringLiteral("S")};
    // The DescPers names must match those in DidascaliaPersonale exactly and end in their digit,
    // because the fallback caption takes its number from the last character.
    for (const auto& [indice, nome] :
         {std::pair{Campo::RigLivRaee, "RigLivRAEE"}, std::pair{Campo::DescPers1, "DescPers1"},
          std::pair{Campo::DescPers2, "DescPers2"}, std::pair{Campo::DescPers3, "DescPers3"},
          std::pair{Campo::DescPers4, "DescPers4"}})
        campi << CampoRigaRegistrato{.indice = indice, .nome = QString::fromLatin1(nome)};
}

// What messages call each field: the caption the user reads beside its box, or for a field the window fills itself
// the name of what it holds. The fields registered with a description keep it.
const std::pair<const char*, const char*> kDidascalie[] = {
    {"Anno", "Anno"},
    {"NumRif", "Numero Preventivo"},
    {"RigDet", "Riga"},
    {"RigLiv", "Numero Riga"},
    {"Articolo", "Articolo"},
    {"TipoRiga", "Tipo Riga"},
    {"Descrizione", "Descrizione"},
    {"Comando", "Comando"},
    {"Qta", "Quantità"},
    {"Colli", "Colli"},
    {"ValUnitario", "Prezzo Unitario"},
    {"ValTotale", "Totale Riga"},
    {"ValLire", "Totale in Lire"},
    {"ValEuro", "Totale in Euro"},
    {"FlScontoPag", "Sogg. Sconto Pagamento"},
    {"ScontoTot", "Sconto Totale"},
    {"ScontoTab", "Sconto Tabella"},
    {"ScontoCli", "Sconto Cliente"},
    {"ScontoArt", "Sconto Articolo"},
    {"ScontoQuant", "Sconto Quantità"},
    {"Iva", "Codice Iva"},
    {"UM", "U.M."},
    {"FatCon", "Fatt. Conv."},
    {"CentroDiCosto", "Centro di Costo"},
    {"Omaggio", "Omaggio"},
    {"Promozione", "Promozione"},
    {"BeneUsato", "Bene Usato"},
    {"DoveStampoDesLung", "Dove Stampo Descrizione Lunga"},
    {"NotaSopraStamp", "Stampa Nota Sopra"},
    {"NotaSopra", "Nota Sopra"},
    {"NotaSottoStamp", "Stampa Nota Sotto"},
    {"NotaSotto", "Nota Sotto"},
    {"FattDocumentoProv", "Documento di Provenienza"},
    {"AnnoRifProv", "Anno di Provenienza"},
    {"NumRifProv", "Numero di Provenienza"},
    {"RigaRifProv", "Riga di Provenienza"},
    {"QtaEvasa", "Qta Evasa"},
    {"StatoRiga", "Stato Riga"},
    {"CompGiornMens", "Tipo Competenza"},
    {"DataCompDa", "Competenza Dal"},
    {"DataCompA", "Competenza Al"},
    {"SoggRitAcc", "Sogg. Rit. Acconto"},
    {"RigLivRAEE", "Riga RAEE"},
};

// The custom descriptions go by the captions the company gave them.
QString DidascaliaPersonale(const QString& nome) {
    const auto& g = shell::globali();
    // The table holds the addresses of the globals' strings, so no caption is copied until one
    // matches.
    const std::pair<const char*, const QString*> personali[] = {{"DescPers1", &g.gsDescPersDet1},
                                                                {"DescPers2", &g.gsDescPersDet2},
                                                                {"DescPers3", &g.gsDescPersDet3},
                                                                {"DescPers4", &g.gsDescPersDet4}};
    // A caption of blanks counts as none: DescPers3 with "  " gives "Descrizione Personalizzata
    // 3", while " Colore " gives "Colore".
    for (const auto& [campo, didascalia] : personali)
        if (nome == QLatin1String(campo))
            return didascalia->trimmed().isEmpty() ? QStringLiteral("Descrizione Personalizzata %1").arg(nome.right(1))
                                                   : didascalia->trimmed();
    // The empty result tells Didascalie that the field is not a custom description, and the entry
    // is left as it is.
    return QString();
}

// Fills the empty descriptions from three sources in turn: one set by the helpers wins, then the
// kDidascalie entry of the same name, then the company's caption for a custom description. A field
// found in none of them keeps an empty description, so a new field needs a caption in one of these
// places.
void Didascalie(QList<CampoRigaRegistrato>& campi) {
    for (CampoRigaRegistrato& c : campi) {
        if (!c.descrizione.toString().isEmpty())
            continue;
        // The search goes on after a match, so of two entries with one name the later would win;
        // names in the table should stay unique. The comparison is case-sensitive: "UM" matches,
        // "Um" would not. Captions such as "Quantità" hold accented letters, hence fromUtf8.
        for (const auto& [nome, didascalia] : kDidascalie)
            if (c.nome == QLatin1String(nome))
                c.descrizione = QString::fromUtf8(didascalia);
        // Reached with an empty description by the four DescPers fields, which the table leaves
        // out because their captions are known only at run time.
        if (c.descrizione.toString().isEmpty())
            if (const QString personale = DidascaliaPersonale(c.nome); !personale.isEmpty())
                c.descrizione = personale;
    }
}

} // namespace

// True when the quote's osRegimeMargine is S. CampiDeiConti adds BeneUsato on this test, so code
// that shows or reads that field can ask here and agree with the list.
bool CampiRegistratiRighe::ConBeniUsati(const ContestoDettaglio& contesto) {
    return util::StessoCodice(contesto.osRegimeMargine, QStringLiteral("S"));
}

// Returns a new list on each call, filled from the context as it stands at that moment. After a
// change to the header's currency, discount or account, a list built earlier has to be built again
// to pick up the new defaults and masks.
QList<CampoRigaRegistrato> CampiRegistratiRighe::DelPreventivo(const ContestoDettaglio& contesto) {
    QList<CampoRigaRegistrato> campi;
    CampiDellaRiga(campi, contesto);
    CampiDegliImporti(campi, contesto);
    CampiDeiConti(campi, contesto);
    CampiDelleNote(campi, contesto);
    // Comes last because it sees only the entries already in the list; fields added after it would
    // miss their captions.
    Didascalie(campi);
    return campi;
}

// Registers the fields in list order, calling controllo once for each and handing its result
// straight to the controller. indice and etichetta are not passed on: here they matter only to
// that callback, and the controller receives the field under its nome.
void CampiRegistratiRighe::Registra(GestPaginaRighe& controller, const QList<CampoRigaRegistrato>& campi,
                                    const ControlloDelCampo& controllo) {
    // The arguments go by position, and chiave, tipo, padre and stato are all small numbers, so
    // swapping two of them could still compile. maschera goes before formato: FatCon sends
    // "#,###.^^^" and then "#,###.000". The literals 0 and 2 are the same for every field.
    for (const CampoRigaRegistrato& c : campi)
        controller.RegistraCampoRiga(c.nome, controllo(c), c.titolo, c.colonna, c.descrizione, c.chiave, c.tipo,
                                     c.padre, c.stato, 0, c.predefinito, c.dimensione, c.obbligatorio, c.maschera,
                                     c.formato, 2, c.nascosto);
}

} // namespace quote_rows
