/*
 * Carries a quote's header between the window's text boxes and a TestataPreventivo, and colours a
 * box by the validity of its field. Two tables tie fields to box indices: texts and codes also
 * name their model member, while figures, dates and flags are converted one by one. Reading fills
 * the texts, then the converted values, then the validity of both tables. Writing compares two
 * models and touches just the boxes whose value differs. No state is kept here: boxes are looked
 * up by name at each call.
 */
#include "LegameTestata.h"

#include <QLineEdit>

#include "Confronti.h"
#include "ControlliTestata.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

namespace quote_header {

namespace {

using Campo = CampoTestataPreventivo;

// The header's texts and codes, each with the box that shows it.
const std::tuple<Campo, int, QString TestataPreventivo::*> kTestiTestata[] = {
    {Campo::Stato, CampoTestata::Stato, &TestataPreventivo::stato},
    {Campo::FattDocumento, CampoTestata::FattDocumento, &TestataPreventivo::fattDocumento},
    {Campo::NumDoc, CampoTestata::NumDoc, &TestataPreventivo::numDoc},
    {Campo::Intestatario, CampoTestata::Intestatario, &TestataPreventivo::intestatario},
    {Campo::Tipo, CampoTestata::Tipo, &TestataPreventivo::tipoConto},
    {Campo::MagazzDest, CampoTestata::MagazzDest, &TestataPreventivo::magazzDest},
    {Campo::Listino, CampoTestata::Listino, &TestataPreventivo::listino},
    {Campo::Pagamento, CampoTestata::Pagamento, &TestataPreventivo::pagamento},
    {Campo::ScontoPag, CampoTestata::ScontoPag, &TestataPreventivo::scontoPag},
    {Campo::ScontoCli, CampoTestata::ScontoCli, &TestataPreventivo::scontoCli},
    {Campo::Banca, CampoTestata::Banca, &TestataPreventivo::banca},
    {Campo::Iva, CampoTestata::Iva, &TestataPreventivo::iva},
    {Campo::MagazzProv, CampoTestata::MagazzProv, &TestataPreventivo::magazzProv},
    {Campo::PdcDicIntenti, CampoTestata::PdcDicIntenti, &TestataPreventivo::pdcDicIntenti},
    {Campo::Moneta, CampoTestata::Moneta, &TestataPreventivo::moneta},
    {Campo::TipoProvv, CampoTestata::TipoProvv, &TestataPreventivo::tipoProvv1},
    {Campo::Agente1, CampoTestata::Agente1, &TestataPreventivo::agente1},
    {Campo::PercProvv1, CampoTestata::PercProvv1, &TestataPreventivo::percProvv1},
    {Campo::TipoProvv2, CampoTestata::TipoProvv2, &TestataPreventivo::tipoProvv2},
    {Campo::Agente2, CampoTestata::Agente2, &TestataPreventivo::agente2},
    {Campo::PercProvv2, CampoTestata::PercProvv2, &TestataPreventivo::percProvv2},
    {Campo::Lingua, CampoTestata::Lingua, &TestataPreventivo::lingua},
    {Campo::DescPers1, CampoTestata::DescPers1, &TestataPreventivo::descPers1},
    {Campo::IndSped, CampoTestata::IndSped, &TestataPreventivo::indSped},
    {Campo::Vettore, CampoTestata::Vettore, &TestataPreventivo::vettore},
    {Campo::Resa, CampoTestata::Resa, &TestataPreventivo::resa},
    {Campo::Trasporto, CampoTestata::Trasporto, &TestataPreventivo::trasporto},
    {Campo::Contratto, CampoTestata::Contratto, &TestataPreventivo::contratto},
    {Campo::CIG, CampoTestata::CIG, &TestataPreventivo::cig},
    {Campo::CUP, CampoTestata::CUP, &TestataPreventivo::cup},
};

// The header's figures, dates and flags, each with its box: the window formats and ticks them itself.
const std::pair<Campo, int> kValoriTestata[] = {
    {Campo::NumRif, CampoTestata::NumRif},
    {Campo::Anno, CampoTestata::Anno},
    {Campo::DataRif, CampoTestata::DataRif},
    {Campo::DataDoc, CampoTestata::DataDoc},
    {Campo::DataCons, CampoTestata::DataCons},
    {Campo::PrezziIvati, CampoTestata::PrezziIvati},
    {Campo::ScoPagSuDett, CampoTestata::ScoPagSuDett},
    {Campo::PercRitAcc, CampoTestata::PercRitAcc},
    {Campo::IvaSosp, CampoTestata::IvaSosp},
    {Campo::Cambio, CampoTestata::Cambio},
};

// The box is found by its object name, so index 7 looks for "txt_7". findChild searches nested
// children too, which reaches boxes placed inside pages or frames; the result is null when no
// QLineEdit has that name.
QLineEdit* Casella(const QWidget& finestra, int indice) {
    return finestra.findChild<QLineEdit*>(QStringLiteral("txt_%1").arg(indice));
}

// A missing box reads the same as an empty one; callers cannot tell the two apart.
QString Testo(const QWidget& finestra, int indice) {
    const QLineEdit* box = Casella(finestra, indice);
    return box ? box->text() : QString();
}

// Skips a missing box. setText emits textChanged when the text differs but does not emit
// textEdited, so handlers on textEdited do not take this for typing.
void ImpostaTesto(QWidget& finestra, int indice, const QString& testo) {
    if (QLineEdit* box = Casella(finestra, indice))
        box->setText(testo);
}

// The texts and codes, and the customer's lines as registered.
void LeggiTesti(const QWidget& finestra, TestataPreventivo& t) {
    // The member pointer lets one loop fill all these fields: a row added to kTestiTestata is
    // read, written back and checked for validity with no further code.
    for (const auto& [campo, indice, membro] : kTestiTestata)
        t.*membro = Testo(finestra, indice);
    for (int i = 0; i < kRigheTestataCliente; ++i)
        t.righeCliente[static_cast<size_t>(i)] = Testo(finestra, CampoTestata::RagSocCli + i);
}

// The figures, dates and flags as the window reads them.
void LeggiValori(const QWidget& finestra, TestataPreventivo& t) {
    const UtilGenerali& u = ggUtil();
    // Number and year are read as doubles and then cast, which cuts a fraction instead of rounding
    // it: 12.9 would become 12.
    t.numero = static_cast<long>(u.ValoreDouble(Casella(finestra, CampoTestata::NumRif), true));
    t.anno = static_cast<int>(u.ValoreDouble(Casella(finestra, CampoTestata::Anno), true));
    t.data = u.ValoreData(Casella(finestra, CampoTestata::DataRif));
    t.dataDoc = u.ValoreData(Casella(finestra, CampoTestata::DataDoc));
    t.dataCons = u.ValoreData(Casella(finestra, CampoTestata::DataCons));
    // A flag is kept as text in its box, and FlagSi decides which texts count as ticked.
    const auto spuntato = [&finestra](int indice) { return util::FlagSi(Testo(finestra, indice)); };
    t.prezziIvati = spuntato(CampoTestata::PrezziIvati);
    t.scontoPagSuRighe = spuntato(CampoTestata::ScoPagSuDett);
    t.ivaSospesa = spuntato(CampoTestata::IvaSosp);
    t.percRitAcc = u.ValoreDouble(Casella(finestra, CampoTestata::PercRitAcc), true);
    t.cambio = u.ValoreDouble(Casella(finestra, CampoTestata::Cambio), true);
}

} // namespace

TestataPreventivo LeggiTestata(const QWidget& finestra) {
    TestataPreventivo t;
    LeggiTesti(finestra, t);
    LeggiValori(finestra, t);
    // Validity is taken from the mark each box already carries, not worked out again from the
    // values just read.
    for (const auto& [campo, indice, membro] : kTestiTestata)
        t.validita.Imposta(campo, ValiditaCampi::InErrore(Casella(finestra, indice)));
    for (const auto& [campo, indice] : kValoriTestata)
        t.validita.Imposta(campo, ValiditaCampi::InErrore(Casella(finestra, indice)));
    return t;
}

// `prima` is the model as it stood before the change. The comparison is between the two models,
// not with the boxes: if only pagamento went from "A" to "B", that one box is set, and whatever
// the others hold by now stays, without needless change signals.
void ScriviTestata(QWidget& finestra, const TestataPreventivo& testata, const TestataPreventivo& prima) {
    for (const auto& [campo, indice, membro] : kTestiTestata)
        if (testata.*membro != prima.*membro)
            ImpostaTesto(finestra, indice, testata.*membro);
    for (int i = 0; i < kRigheTestataCliente; ++i)
        if (testata.righeCliente[static_cast<size_t>(i)] != prima.righeCliente[static_cast<size_t>(i)])
            ImpostaTesto(finestra, CampoTestata::RagSocCli + i, testata.righeCliente[static_cast<size_t>(i)]);
    // The year is the one field of kValoriTestata written back; it goes out as plain digits
    // without a group separator, 2024 as "2024".
    if (testata.anno != prima.anno)
        ImpostaTesto(finestra, CampoTestata::Anno, QString::number(testata.anno));
}

// A field found in neither table gives index -1, no box bears the name "txt_-1", and the call ends
// without effect.
void MostraValiditaTestata(QWidget& finestra, const ValiditaTestata& validita, CampoTestataPreventivo campo) {
    MostraValiditaCasella(Casella(finestra, IndiceCampoTestata(campo)), validita.InErrore(campo));
}

void MostraValiditaCasella(QWidget* box, bool inErrore) {
    if (!box)
        return;
    // The background is read from the globals at each call, so a box made valid takes the colour
    // in force at that moment.
    if (inErrore)
        ValiditaCampi::SegnaErrore(box);
    else
        ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
}

// Searches the texts first, then the figures, dates and flags. The first match wins, so a field
// belongs in one table only.
int IndiceCampoTestata(CampoTestataPreventivo campo) {
    for (const auto& [c, indice, membro] : kTestiTestata)
        if (c == campo)
            return indice;
    for (const auto& [c, indice] : kValoriTestata)
        if (c == campo)
            return indice;
    // -1 means that neither table has the field; it must not be used as a box index.
    return -1;
}

} // namespace quote_header
