/*
 * Binds the quote header's columns to the window's controls by walking constant tables, so a field
 * is changed by editing its row. RegistraCampiTestata works out the stock year, then passes the
 * rows to Registra, which finds the control through Controllo, takes the default from Default and
 * calls the page controller. The free fields, captioned from parameters, are registered in code
 * between the two tables. DatiRegistrazione carries the VAT default and the PdcDicIntenti switch
 * in, and the year and the twin table out. The year must be set before the first row, because a
 * default reads it.
 */
#include "RegistrazioneTestata.h"

#include <QLabel>
#include <QWidget>

#include "ControlliTestata.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaScheda.h"
#include "Globali.h"
#include "ParametriDitta.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace quote_header {

namespace {

// Where a field's default comes from.
enum class Predefinito { Nessuno, Testo, AnnoMag, DataLavoro, DocPrev, CodIvaDef, MonetaDitta, Trasporto };

// One registered field, in registration order. `controllo` is "txt" or "lab".
struct Campo {
    // Handed to the controller unchanged, including the customer row, where bars join several
    // names in one string. The table rows fill these members by position, so their order here must
    // match the rows.
    const char* nome;
    // Joined to `indice` with an underscore to give the control's object name: "lab" and 140 give
    // "lab_140".
    const char* controllo;
    // Also the number of the caption label beside the box, "label1_N", which is looked up under
    // the same index.
    int indice;
    // Null makes Registra use the label "label1_N" as the caption, or an empty caption when the
    // form has no such label.
    const char* didascalia;
    // 1 on Anno and NumRif, the year and number that identify a quote, and 0 on the other rows.
    int chiave;
    Predefinito predefinito;
    // Read only when `predefinito` is Testo; the other rows leave it null.
    const char* testoPredefinito;
    double dimensione; // 0: not passed; whole numbers as digits, decimals as -digits.decimals
    int flag;          // 0: not passed; 1, -1, or 2 for the boolean true
    // Null is passed on as an empty mask.
    const char* maschera;
    // Chooses the search operator given to the controller: "like*" when true, "=" when false.
    bool like;
};

constexpr Predefinito N = Predefinito::Nessuno;
constexpr Predefinito T = Predefinito::Testo;
// Shared by the rows of size -14.3 and by PercRitAcc, which passes no size. Cambio, sized -14.6,
// writes a longer mask of its own.
constexpr const char* M3 = "#,###.^^^";

// Fields 1 to 70 of the header.
const Campo kPrimi[] = {
    {"Anno", "txt", 20, "Anno Riferimento", 1, Predefinito::AnnoMag, nullptr, 4, 0, nullptr, false},
    {"NumRif", "txt", 10, "Numero Riferimento", 1, N, nullptr, 6, 1, "0", false},
    {"DataRif", "txt", 30, "Data Riferimento", 0, Predefinito::DataLavoro, nullptr, 0, 2, nullptr, false},
    {"PrevAperto", "txt", 190, nullptr, 0, T, "N", 0, -1, nullptr, false},
    {"FattDocumento", "txt", 40, "Tipo Documento Preventivo", 0, Predefinito::DocPrev, nullptr, 0, 2, nullptr, false},
    {"NumDoc", "txt", 60, "Numero Documento", 0, N, nullptr, 6, 0, "#,###", false},
    {"DataDoc", "txt", 65, "Data Documento", 0, N, nullptr, 0, 0, nullptr, false},
    {"Stato", "txt", 110, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"|-|GruppoCli|MastroCli|ContoCli", "txt", 69, "Intestatario", 0, N, nullptr, 0, 0, nullptr, false},
    {"Tipo", "txt", 86, "Cliente/Fornitore", 0, T, "3", 0, 0, nullptr, false},
    {"RagSocCli", "txt", 80, "Rag.Soc. Cliente", 0, N, nullptr, 0, 0, nullptr, true},
    {"RagSocCli2", "txt", 81, "Rag.Soc.2 Cliente", 0, N, nullptr, 0, 0, nullptr, true},
    {"Indirizzo", "txt", 82, "Indirizzo Cliente", 0, N, nullptr, 0, 0, nullptr, true},
    {"Localita", "txt", 83, "Località Cliente", 0, N, nullptr, 0, 0, nullptr, true},
    {"PartIva", "txt", 84, "Part.Iva Cliente", 0, N, nullptr, 0, 0, nullptr, false},
    {"Telefono", "txt", 85, "Telefono Cliente", 0, N, nullptr, 0, 0, nullptr, true},
    {"Descrizione", "txt", 95, "Descrizione", 0, N, nullptr, 0, 0, nullptr, false},
    {"RifCli", "txt", 90, "Rif.al prev.del cliente", 0, N, nullptr, 0, 0, nullptr, false},
    {"Iva", "txt", 270, nullptr, 0, Predefinito::CodIvaDef, nullptr, 0, 0, nullptr, false},
    {"IvaSosp", "txt", 280, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"Listino", "txt", 200, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"PrezziIvati", "txt", 210, nullptr, 0, T, "N", 0, 0, nullptr, false},
    {"Moneta", "txt", 400, nullptr, 0, Predefinito::MonetaDitta, nullptr, 0, -1, nullptr, false},
    {"Cambio", "txt", 410, nullptr, 0, N, nullptr, -14.6, -1, "#,###.^^^^^^", false},
    {"Pagamento", "txt", 220, "Condizione di Pagamento", 0, N, nullptr, 0, 0, nullptr, false},
    {"RagOrd", "txt", 450, "Raggruppo Ordini", 0, N, nullptr, 0, 0, nullptr, false},
    {"Banca", "txt", 250, "Banca", 0, N, nullptr, 0, 0, nullptr, false},
    {"Acconto", "txt", 420, "Acconto", 0, N, nullptr, -14.3, 0, M3, false},
    {"ScontoCli", "txt", 240, "Sconto cliente", 0, N, nullptr, 0, 0, nullptr, false},
    {"ScontoPag", "txt", 230, "Sconto pagamento", 0, N, nullptr, 0, 0, nullptr, false},
    {"ScoPagSuDett", "txt", 235, "Sconto Pagamento Su Dettagli", 0, N, nullptr, 0, 0, nullptr, false},
    {"PrezzoOrd", "txt", 440, "Tipo Prezzo in Preventivo", 0, N, nullptr, 0, 0, nullptr, false},
    {"MagazzProv", "txt", 290, "Magazzino di scarico", 0, N, nullptr, 0, -1, nullptr, false},
    {"ValOfferta", "txt", 300, "Validità Offerta", 0, N, nullptr, 0, 0, nullptr, false},
    {"ConsTotale", "txt", 100, nullptr, 0, T, "N", 0, -1, nullptr, false},
    {"DataCons", "txt", 105, "Data Prevista Consegna", 0, N, nullptr, 0, 0, nullptr, false},
    {"MagazzDest", "txt", 88, "Magazzino di carico (solo per doc. interni)", 0, N, nullptr, 0, 0, nullptr, false},
    {"TipoProvv", "txt", 470, "Tipo Prelievo % Provv.", 0, N, nullptr, 0, 0, nullptr, false},
    {"TipoProvv2", "txt", 515, "Tipo Prelievo % Provv. secondo agente", 0, N, nullptr, 0, 0, nullptr, false},
    {"Agente1", "txt", 480, "Agente principale", 0, N, nullptr, 0, 0, nullptr, false},
    {"PercProvv1", "txt", 490, "% prov. agente princ.", 0, N, nullptr, -14.3, 0, M3, false},
    {"Agente2", "txt", 500, "Secondo Agente", 0, N, nullptr, 0, 0, nullptr, false},
    {"PercProvv2", "txt", 510, "% prov. secondo agente", 0, N, nullptr, -14.3, 0, M3, false},
    {"Lingua", "txt", 560, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"NumNota1", "txt", 530, "Nota fissa 1", 0, N, nullptr, 0, 0, nullptr, false},
    {"NumNota2", "txt", 540, "Nota fissa 2", 0, N, nullptr, 0, 0, nullptr, false},
    {"NumNota3", "txt", 550, "Nota fissa 3", 0, N, nullptr, 0, 0, nullptr, false},
    {"IndSped", "txt", 800, "Codice Indirizzo Spedizione", 0, N, nullptr, 0, 0, nullptr, true},
    {"RagSoc", "txt", 830, "Rag.Soc. Spedizione", 0, N, nullptr, 0, 0, nullptr, true},
    {"RagSoc2", "txt", 840, "Rag.Soc2.  Spedizione", 0, N, nullptr, 0, 0, nullptr, true},
    {"IndirizzoSped", "txt", 900, "Indirizzo Spedizione", 0, N, nullptr, 0, 0, nullptr, true},
    {"CAPSped", "txt", 910, "CAP Spedizione", 0, N, nullptr, 0, 0, nullptr, false},
    {"LocalitaSped", "txt", 920, "Località Spedizione", 0, N, nullptr, 0, 0, nullptr, true},
    {"PrSped", "txt", 930, "Prov. Spedizione", 0, N, nullptr, 0, 0, nullptr, false},
    {"StatoSped", "txt", 940, "Stato Spedizione", 0, N, nullptr, 0, 0, nullptr, false},
    {"Resa", "txt", 1120, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"DescResa", "txt", 1140, "Descr. Resa", 0, N, nullptr, 0, 0, nullptr, true},
    {"Trasporto", "txt", 1150, nullptr, 0, Predefinito::Trasporto, nullptr, 0, 0, nullptr, false},
    {"DescTrasporto", "txt", 1170, "Descr. Trasporto", 0, N, nullptr, 0, 0, nullptr, true},
    {"Vettore", "txt", 950, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"RagSocVett", "txt", 970, "Rag.Soc. Vettore", 0, N, nullptr, 0, 0, nullptr, true},
    {"IndirizzoVett", "txt", 1020, "Indirizzo Vettore", 0, N, nullptr, 0, 0, nullptr, true},
    {"CAPVett", "txt", 1030, "CAP Vettore", 0, N, nullptr, 0, 0, nullptr, false},
    {"LocalitaVett", "txt", 1040, "Localita Vettore", 0, N, nullptr, 0, 0, nullptr, true},
    {"PrVett", "txt", 1050, "Prov. Vettore", 0, N, nullptr, 0, 0, nullptr, false},
    {"Nota", "txt", 610, "Nota di Testata", 0, N, nullptr, 0, 0, nullptr, false},
    {"StampoNota", "txt", 600, nullptr, 0, T, "N", 0, 0, nullptr, false},
    {"EvasioneNota", "txt", 620, nullptr, 0, T, "N", 0, 0, nullptr, false},
    {"Interno", "txt", 120, nullptr, 0, T, "N", 0, 0, nullptr, false},
    {"Provenienza", "txt", 126, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
};

// Fields 75 to 87, after the four free fields.
const Campo kUltimi[] = {
    {"PercRitAcc", "txt", 275, "Percentuale ritenuta d'acconto", 0, N, nullptr, 0, 0, M3, false},
    {"ImponRitAcc", "txt", 278, "Imponibile Ritenuta d'Acconto", 0, N, nullptr, -14.3, 0, M3, false},
    {"TotMerce", "lab", 140, "Totale Merce", 0, N, nullptr, -14.3, 0, M3, false},
    {"TotSpese", "lab", 130, "Totale Spese", 0, N, nullptr, -14.3, 0, M3, false},
    {"TotIva", "lab", 160, "Totale Iva", 0, N, nullptr, -14.3, 0, M3, false},
    {"TotDocum", "lab", 170, "Totale Documento", 0, N, nullptr, -14.3, 0, M3, false},
    {"TotImpon", "lab", 150, "Totale Imponibile", 0, N, nullptr, -14.3, 0, M3, false},
    {"DescPers1", "txt", 570, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"DescPers2", "txt", 580, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"DescPers3", "txt", 590, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"Contratto", "txt", 1400, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"CIG", "txt", 1410, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
    {"CUP", "txt", 1420, nullptr, 0, N, nullptr, 0, 0, nullptr, false},
};

// Kept out of the tables because its column may be absent from the database table: it is
// registered only when mbPdcDicIntenti says the column is there.
const Campo kDicIntenti = {"PdcDicIntenti", "txt", 310, "Dic. Intenti", 0, N, nullptr, 0, 0, nullptr, false};

// Visible text box -> hidden registered twin.
const std::pair<int, int> kGemelli[] = {
    {CampoTestata::RagSocCliVista, CampoTestata::RagSocCli},
    {CampoTestata::RagSocCli2Vista, CampoTestata::RagSocCli2},
    {CampoTestata::IndirizzoVista, CampoTestata::Indirizzo},
    {CampoTestata::LocalitaVista, CampoTestata::Localita},
    {CampoTestata::PartIvaVista, CampoTestata::PartIva},
    {CampoTestata::TelefonoVista, CampoTestata::Telefono},
    {CampoTestata::RagSocSpedVista, CampoTestata::RagSocSped},
    {CampoTestata::RagSoc2SpedVista, CampoTestata::RagSoc2Sped},
    {CampoTestata::IndirizzoSpedVista, CampoTestata::IndirizzoSped},
    {CampoTestata::CAPSpedVista, CampoTestata::CAPSped},
    {CampoTestata::LocalitaSpedVista, CampoTestata::LocalitaSped},
    {CampoTestata::PrSpedVista, CampoTestata::PrSped},
    {CampoTestata::StatoSpedVista, CampoTestata::StatoSped},
    {CampoTestata::RagSocVettVista, CampoTestata::RagSocVett},
    {CampoTestata::IndirizzoVettVista, CampoTestata::IndirizzoVett},
    {CampoTestata::CAPVettVista, CampoTestata::CAPVett},
    {CampoTestata::LocalitaVettVista, CampoTestata::LocalitaVett},
    {CampoTestata::PrVettVista, CampoTestata::PrVett},
    {CampoTestata::DescResaVista, CampoTestata::DescResa},
    {CampoTestata::DescTrasportoVista, CampoTestata::DescTrasporto},
};

// Finds a control by its object name, at any depth below the window: "txt" and 20 look for
// "txt_20". It never returns null, so callers use the result unchecked; a wrong index in a table
// stops the load with an error that names the control.
QWidget* Controllo(QWidget& finestra, const QString& matrice, int indice) {
    const QString nome = matrice + QLatin1Char('_') + QString::number(indice);
    auto* w = finestra.findChild<QWidget*>(nome);
    if (!w)
        throw ErroreEsecuzione(340, QStringLiteral("L'elemento %1 della matrice di controlli non esiste").arg(nome),
                               QStringLiteral("RegistraCampiTestata"));
    return w;
}

// Turns a row's kind of default into the value for a new quote. Some kinds come from the row
// itself, others from the globals, the menu parameters or `dati`, so they are read at registration
// time and not when the tables are built.
QVariant Default(const Campo& c, const DatiRegistrazione& dati) {
    const auto& g = shell::globali();
    switch (c.predefinito) {
    case Predefinito::Testo:
        return QString::fromUtf8(c.testoPredefinito);
    case Predefinito::AnnoMag:
        // Needs miAnnoMag already worked out by RegistraCampiTestata; before that it would still
        // hold its initial value.
        return static_cast<qint16>(dati.miAnnoMag);
    case Predefinito::DataLavoro:
        // The working date goes in as text, day first, for example 05/03/2024, and not as a QDate.
        return g.gdDataLavoro.toString(QStringLiteral("dd/MM/yyyy"));
    case Predefinito::DocPrev:
        return shell::LeggiParMenu(QStringLiteral("Fat.DocPrev"));
    case Predefinito::CodIvaDef:
        return dati.msCodIvaDef;
    case Predefinito::MonetaDitta:
        return g.gsMonetaDitta;
    case Predefinito::Trasporto:
        return shell::LeggiParMenu(QStringLiteral("Fat.Trasporto"));
    case Predefinito::Nessuno:
        break;
    }
    // Reached by rows of kind Nessuno: an invalid QVariant stands for no default, which is not the
    // same as an empty text.
    return QVariant();
}

// Translates one table row into one RegistraCampo call. The compact codes of the row become
// variants here, and an invalid variant means the argument is not given. Controllo throws before
// the controller is called, so a row without its control is never half registered.
void Registra(GestPaginaScheda& ctrl, QWidget& finestra, const Campo& c, const DatiRegistrazione& dati) {
    QVariant dimensione;
    // The sign selects the type passed: 6 becomes the 16-bit integer 6, -14.3 stays a double with
    // its sign, and 0 leaves the variant invalid.
    if (c.dimensione > 0)
        dimensione = static_cast<qint16>(c.dimensione);
    else if (c.dimensione < 0)
        dimensione = c.dimensione;
    QVariant flag;
    // The value 2 is tested first because it stands for a boolean: DataRif passes true, while
    // NumRif passes the integer 1 and Moneta the integer -1. Without this order 2 would reach the
    // controller as a number.
    if (c.flag == 2)
        flag = true;
    else if (c.flag != 0)
        flag = static_cast<qint16>(c.flag);
    QWidget* controllo = Controllo(finestra, QString::fromLatin1(c.controllo), c.indice);
    const QString maschera = c.maschera ? QString::fromLatin1(c.maschera) : QString();
    const QString ricerca = c.like ? QStringLiteral("like*") : QStringLiteral("=");
    // a field given no caption goes by the label beside its box, as the user reads it
    auto* etichetta = finestra.findChild<QLabel*>(QStringLiteral("label1_%1").arg(c.indice));
    // The label is searched with findChild and not with Controllo, because a missing label is
    // allowed here. A row's own caption wins even when a label exists; with neither, the other
    // branch passes an empty string.
    if (!c.didascalia && etichetta)
        ctrl.RegistraCampo(QString::fromUtf8(c.nome), controllo, static_cast<QWidget*>(etichetta), c.chiave,
                           Default(c, dati), dimensione, flag, maschera, ricerca);
    else
        ctrl.RegistraCampo(QString::fromUtf8(c.nome), controllo,
                           c.didascalia ? QString::fromUtf8(c.didascalia) : QString(), c.chiave, Default(c, dati),
                           dimensione, flag, maschera, ricerca);
}

} // namespace

// The steps run in registration order: first table, four free fields, second table, then the
// optional column. The captions of the personal descriptions and the twin table come last, so an
// exception on the way leaves miTxtNascosto as the caller gave it, with part of the fields already
// registered.
void RegistraCampiTestata(GestPaginaScheda& ogCtrlSch, QWidget& finestra, DatiRegistrazione& dati) {
    const auto& g = shell::globali();
    int anno = 0;
    QString messaggio;
    shell::AnnoMagDaData(g.gdDataLavoro, anno, messaggio); // its result and message are not needed here
    // Stored before the first loop because the Anno row takes its default from it.
    dati.miAnnoMag = anno;

    for (const Campo& c : kPrimi)
        Registra(ogCtrlSch, finestra, c, dati);

    // the free fields: shown only with a caption from the company's parameters, registered always
    for (int n = 1; n <= 4; ++n) {
        // The four free fields sit at 1660, 1670, 1680 and 1690: n = 1 gives 1650 + 10.
        const int indice = 1650 + 10 * n;
        // The cast gives null when the control exists but is not a QLabel. The caption is then not
        // written, yet the field is still shown or hidden and registered.
        auto* etichetta = qobject_cast<QLabel*>(Controllo(finestra, QStringLiteral("label1"), indice));
        QWidget* box = Controllo(finestra, QStringLiteral("txt"), indice);
        // The colon is added whatever the parameter holds, so an empty parameter gives exactly
        // ":".
        const QString didascalia =
            shell::LeggiParMenu(QStringLiteral("Fat.DescLibTest") + QString::number(n)).toString() + QLatin1Char(':');
        if (etichetta)
            etichetta->setText(didascalia);
        // A lone colon therefore means that the company gave this field no caption. Label and box
        // are hidden together; nothing here shows them again when there is a caption.
        if (didascalia == QLatin1String(":")) {
            // Looked up again as a plain widget, since `etichetta` may be null.
            Controllo(finestra, QStringLiteral("label1"), indice)->setVisible(false);
            box->setVisible(false);
        }
        // Runs for hidden fields too. Unlike Registra, it passes no key, default, size, flag or
        // mask, and gives the label widget as the caption.
        ogCtrlSch.RegistraCampo(QStringLiteral("LiberoTest") + QString::number(n), box,
                                Controllo(finestra, QStringLiteral("label1"), indice));
    }

    for (const Campo& c : kUltimi)
        Registra(ogCtrlSch, finestra, c, dati);
    if (dati.mbPdcDicIntenti)
        Registra(ogCtrlSch, finestra, kDicIntenti, dati);

    // The order matters: position i is paired with index 570 + 10 * i below, which is where
    // DescPers1, DescPers2 and DescPers3 are registered.
    const QString* personali[] = {&g.gsDescPersTest1, &g.gsDescPersTest2, &g.gsDescPersTest3};
    for (int i = 0; i < 3; ++i) {
        // A blank description skips only the caption and the showing. The field was registered
        // with the second table, and its controls keep the visibility the form gave them.
        if (ggUtil().EVuoto(*personali[i]))
            continue;
        // i = 0 gives 570 and i = 2 gives 590.
        const int indice = 570 + 10 * i;
        if (auto* etichetta = qobject_cast<QLabel*>(Controllo(finestra, QStringLiteral("label1"), indice)))
            etichetta->setText(*personali[i]);
        // These controls are only ever shown here, the reverse of the free fields, which are only
        // hidden.
        Controllo(finestra, QStringLiteral("label1"), indice)->setVisible(true);
        Controllo(finestra, QStringLiteral("txt"), indice)->setVisible(true);
    }

    // Valid positions run from 0 to 1690, the index of the last free field. The table is built
    // anew, and the zeros left by the loop mean no twin.
    dati.miTxtNascosto = QVector<qint16>(1691, 0);
    // The visible index is used directly as a position, so a pair added with a visible box above
    // 1690 needs a larger table. The hidden index is stored in 16 bits.
    for (const auto& [visibile, nascosto] : kGemelli)
        dati.miTxtNascosto[visibile] = static_cast<qint16>(nascosto);
}

} // namespace quote_header
