// The criteria of the quote list: the boxes, their registration with the search-list engine, their lookups,
// checks and decoding, the conditions the window builds itself and the statement of the search.
#include "frmPrvTestLis.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "CodiciTasti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Decodifica.h"
#include "Descrizione.h"
#include "Didascalie.h"
#include "ErroreCorrente.h"
#include "ErroreEsecuzione.h"
#include "LarghezzaTesti.h"
#include "Globali.h"
#include "ListeRicerca.h"
#include "ParametriMenu.h"
#include "TastiFinestra.h"
#include "Twips.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace lists {

namespace {

// Both the registration in registraCriteri and the test in PersListaVarie use this text. If the
// two ever differed, the client condition would not be recognised and an empty value would come
// back.
const QString kCliente = QStringLiteral("|-|GruppoCli|MastroCli|ContoCli");

} // namespace

// The criteria's grid: label and box pairs, two to a row, each box registered in the window by its index.
class frmPrvTestLis::GrigliaCriteri {
public:
    // The layout installs itself on `area`, which must not have a layout yet. Widgets made here
    // are children of `area`, so they outlive this helper, which exists just while
    // costruisciCriteri runs.
    GrigliaCriteri(frmPrvTestLis& finestra, QWidget* area)
        : m_finestra(finestra), m_area(area), m_griglia(new QGridLayout(area)) {
        m_griglia->setContentsMargins(0, 0, 0, 0);
        m_griglia->setHorizontalSpacing(Twips::InPixel(90));
        m_griglia->setVerticalSpacing(Twips::InPixel(45));
    }

    QGridLayout* Griglia() const { return m_griglia; }

    // A box of the designed width, never narrower than what it holds (`campione`: a year's four digits).
    QLineEdit* Casella(int indice, int larghezza, const QString& campione = QString()) {
        auto* t = new QLineEdit(m_area);
        t->setObjectName(QStringLiteral("txt_%1").arg(indice));
        // A width of 0 leaves the size to the layout, as Testo wants for its boxes and as the
        // hidden state box needs no width at all.
        if (larghezza > 0)
            LarghezzaTesti::Mantieni(t, Twips::InPixel(larghezza), LarghezzaTesti::Modo::Fissa, campione);
        t->installEventFilter(&m_finestra);
        // From here on txt(indice) finds the box; for an index never inserted it gives null. An
        // index used twice would replace the first box in the map while leaving it on the screen,
        // so each index must be built once.
        m_finestra.m_txt.insert(indice, t);
        return t;
    }

    QLabel* Etichetta(const char* testo) { return new QLabel(QString::fromUtf8(testo), m_area); }

    // The caption a box is named by in messages: its label without the colon.
    void Titolo(int indice, const QString& testo) {
        m_finestra.m_titoliCriteri.insert(indice, DidascaliaDiTesto(testo));
    }

    // A range: label, lower box, "a:", upper box. The upper box is named by the range's label with "a" for "da".
    void Intervallo(int riga, int colonna, const char* testo, int da, int a, int larghezza, const QString& campione) {
        Titolo(da, QString::fromUtf8(testo));
        // "Data Inserimento da:" becomes "Data Inserimento a:" for the upper box. The blank before
        // "da:" is part of the match; a label without " da:" would give both bounds the same name
        // in the messages.
        Titolo(a, QString::fromUtf8(testo).replace(QStringLiteral(" da:"), QStringLiteral(" a:")));
        m_griglia->addWidget(Etichetta(testo), riga, colonna);
        auto* coppia = new QHBoxLayout;
        coppia->addWidget(Casella(da, larghezza, campione));
        coppia->addWidget(Etichetta("a:"));
        coppia->addWidget(Casella(a, larghezza, campione));
        // The stretch takes the spare width, so the two boxes stay together at the left of their
        // cell.
        coppia->addStretch();
        m_griglia->addLayout(coppia, riga, colonna + 1);
    }

    // A code: label, box, "..", description.
    void Codice(int riga, int colonna, const char* testo, int indice, int larghezza) {
        Titolo(indice, QString::fromUtf8(testo));
        m_griglia->addWidget(Etichetta(testo), riga, colonna);
        auto* insieme = new QHBoxLayout;
        insieme->addWidget(Casella(indice, larghezza));
        // Box, button and description label share one index, by which the decoding and the lookup
        // find all three.
        auto [b, l] = decodifica(indice);
        insieme->addWidget(b);
        insieme->addWidget(l, 1);
        m_griglia->addLayout(insieme, riga, colonna + 1);
    }

    // A text: label, box as wide as its column.
    void Testo(int riga, int colonna, const char* didascalia, int indice) {
        Titolo(indice, QString::fromUtf8(didascalia));
        m_griglia->addWidget(Etichetta(didascalia), riga, colonna);
        m_griglia->addWidget(Casella(indice, 0), riga, colonna + 1);
    }

private:
    // A code's lookup button and the label of its description.
    std::pair<QPushButton*, QLabel*> decodifica(int indice) {
        auto* b = new QPushButton(QStringLiteral(".."), m_area);
        b->setObjectName(QStringLiteral("comHlp_%1").arg(indice));
        LarghezzaTesti::Mantieni(b, Twips::InPixel(330), LarghezzaTesti::Modo::Fissa);
        // Without a focus policy the button never takes the keyboard focus, so a click leaves it
        // in the box being edited.
        b->setFocusPolicy(Qt::NoFocus);
        // The click comes long after this helper is gone, so the lambda holds the window's pointer
        // and not `this` or the reference member, which would dangle.
        frmPrvTestLis* finestra = &m_finestra;
        // The click is handed on as F2 for the box of the same index, instead of starting a lookup
        // of its own. The window is also the context object, so the connection ends with it.
        QObject::connect(b, &QPushButton::clicked, finestra,
                         [finestra, indice] { shell::RichiamaKeyUp(*finestra, indice, CodiciTasti::F2); });
        m_finestra.m_comHlp.insert(indice, b);
        auto* l = new QLabel(m_area);
        l->setObjectName(QStringLiteral("Lab_%1").arg(indice));
        l->setStyleSheet(QStringLiteral("color: #000080;"));
        LarghezzaTesti::Mantieni(l, Twips::InPixel(2400), LarghezzaTesti::Modo::Minima);
        // txt_LostFocus and txt_KeyUp fetch this label through Lab(indice). An index they decode
        // must therefore be built with Codice, which is the way here.
        m_finestra.m_lab.insert(indice, l);
        return {b, l};
    }

    frmPrvTestLis& m_finestra;
    QWidget* m_area;
    QGridLayout* m_griglia;
};

// Has to run before registraCriteri and cob_Click, which take the boxes from the map by index.
// Labels go in columns 0 and 2, their boxes in 1 and 3.
void frmPrvTestLis::costruisciCriteri(QWidget* area) {
    GrigliaCriteri g(*this, area);
    g.Intervallo(0, 0, "Anno da:", CriterioLista::AnnoDa, CriterioLista::AnnoA, 700, QStringLiteral("0000"));
    g.Intervallo(0, 2, "Numero Riferimento da:", CriterioLista::NumRifDa, CriterioLista::NumRifA, 1100,
                 QStringLiteral("0000000"));
    g.Intervallo(1, 0, "Data Inserimento da:", CriterioLista::DataRifDa, CriterioLista::DataRifA, 1200,
                 QStringLiteral("00/00/0000"));
    g.Codice(1, 2, "Tipo Doc.:", CriterioLista::FattDocumento, 1100);
    g.Codice(2, 0, "Cliente:", CriterioLista::Cliente, 1400);
    g.Testo(2, 2, "RagSoc Cliente Manuale:", CriterioLista::RagSocCli);
    g.Testo(3, 0, "In Descrizione Preventivo:", CriterioLista::Descrizione);
    g.Testo(3, 2, "In Rifer. Cliente:", CriterioLista::RifCli);
    g.Griglia()->addWidget(g.Etichetta("Stato preventivo:"), 4, 0);
    g.Griglia()->addWidget(costruisciStato(area), 4, 1);
    // The chosen state's number, kept for the search.
    g.Casella(CriterioLista::StatoSel, 0)->hide();
    g.Codice(4, 2, "Stato del cliente:", CriterioLista::StatoCliente, 900);
    g.Codice(5, 0, "Articolo:", CriterioLista::Articolo, 1800);
    // Only the box columns grow with the window; the label columns keep their natural width.
    g.Griglia()->setColumnStretch(1, 1);
    g.Griglia()->setColumnStretch(3, 1);
}

QComboBox* frmPrvTestLis::costruisciStato(QWidget* area) {
    m_cobStato = new QComboBox(area);
    m_cobStato->setObjectName(QStringLiteral("Cob_150"));
    // The initials carry meaning: PersListaVarie chooses its condition by the first letter (N, P,
    // E, with T meaning no restriction) and AzzAltro looks for N. A new state needs an initial of
    // its own and a branch there.
    const char* stati[] = {"Normale", "Parzialmente Evasa", "Evasa", "Tutti"};
    for (int i = 0; i < 4; ++i)
        m_cobStato->addItem(QString::fromUtf8(stati[i]), i + 1);
    // No state is chosen at first, which PersListaVarie treats like "Tutti".
    m_cobStato->setCurrentIndex(-1);
    LarghezzaTesti::Mantieni(m_cobStato, Twips::InPixel(2200), LarghezzaTesti::Modo::Fissa);
    m_cobStato->installEventFilter(this);
    // `activated` is emitted for a choice by the user and not for setCurrentIndex, so code that
    // changes the state must call cob_Click itself, as AzzAltro does.
    connect(m_cobStato, &QComboBox::activated, this, &frmPrvTestLis::cob_Click);
    return m_cobStato;
}

// Plain criteria give the engine an operator and a column. Those marked "pers" get their condition
// from PersListaVarie, so a new one needs a branch there too.
void frmPrvTestLis::registraCriteri() {
    PaginaListaLista* l = ogLisPag();
    const QString& t = shell::globali().gsTabTesta;
    const QVariant nessuno;
    // The numbers 3, 4 and 8 given as type come back in CriterioNonValido, which picks its message
    // by them: 3 and 4 for a number, 8 for a date.
    l->RegistraCriterio(QStringLiteral("Anno"), txt(CriterioLista::AnnoDa), QStringLiteral(">="), nessuno, 3, nessuno,
                        nessuno, nessuno);
    // Both bounds filter the same column, so "A" tells the upper one apart; it is addressed as
    // "AnnoA" below.
    l->RegistraCriterio(QStringLiteral("Anno"), txt(CriterioLista::AnnoA), QStringLiteral("<="), nessuno, 3, nessuno,
                        "A", nessuno);
    // Both bounds get the same value, so the list opens on a single year: with 2024 the conditions
    // are Anno >= 2024 and Anno <= 2024. The criteria are addressed by name, so this follows their
    // registration.
    const QVariant anno = shell::LeggiParMenu(QStringLiteral("Mag.AnnoCorr"));
    l->ValoreCriterio(QStringLiteral("Anno"), anno);
    l->ValoreCriterio(QStringLiteral("AnnoA"), anno);
    l->RegistraCriterio(QStringLiteral("NumRif"), txt(CriterioLista::NumRifDa), QStringLiteral(">="), nessuno, 4,
                        nessuno, nessuno, nessuno);
    l->RegistraCriterio(QStringLiteral("NumRif"), txt(CriterioLista::NumRifA), QStringLiteral("<="), nessuno, 4,
                        nessuno, "A", nessuno);
    l->RegistraCriterio(QStringLiteral("DataRif"), txt(CriterioLista::DataRifDa), QStringLiteral(">="), nessuno, 8,
                        nessuno, nessuno, nessuno);
    l->RegistraCriterio(QStringLiteral("DataRif"), txt(CriterioLista::DataRifA), QStringLiteral("<="), nessuno, 8,
                        nessuno, "A", nessuno);
    l->RegistraCriterio(QStringLiteral("FattDocumento"), txt(CriterioLista::FattDocumento), QStringLiteral("="));
    l->RegistraCriterio(kCliente, txt(CriterioLista::Cliente), QStringLiteral("pers"));
    l->RegistraCriterio(QStringLiteral("RagSocCli"), txt(CriterioLista::RagSocCli), QStringLiteral("like*"));
    l->RegistraCriterio(t + QStringLiteral(".Descrizione"), txt(CriterioLista::Descrizione), QStringLiteral("like*"));
    l->RegistraCriterio(QStringLiteral("RifCli"), txt(CriterioLista::RifCli), QStringLiteral("like*"));
    l->RegistraCriterio(QStringLiteral("Articolo"), txt(CriterioLista::Articolo), QStringLiteral("pers"));
    l->RegistraCriterio(QStringLiteral("StatoSel"), txt(CriterioLista::StatoSel), QStringLiteral("pers"));
    l->RegistraCriterio(QStringLiteral("StatoCliente"), txt(CriterioLista::StatoCliente), QStringLiteral("pers"));
}

bool frmPrvTestLis::VerSelez() {
    if (ogLisPag()->CriteriVuoti())
        return false;
    const UtilGenerali& u = ggUtil();
    // These type numbers are those of ControllaIntervallo and differ from the ones given to
    // RegistraCriterio: the year is 2 here and 3 there.
    const struct {
        int da, a, tipo;
    } intervalli[] = {{CriterioLista::AnnoDa, CriterioLista::AnnoA, 2},
                      {CriterioLista::NumRifDa, CriterioLista::NumRifA, 3},
                      {CriterioLista::DataRifDa, CriterioLista::DataRifA, 7}};
    // The check stops at the first reversed range, so with two of them only the earlier is
    // coloured and named.
    for (const auto& i : intervalli)
        if (u.ControllaIntervallo(txt(i.da), txt(i.a), i.tipo) == 1) {
            IntervalloRovesciato(i.da, i.a);
            return false;
        }
    return true;
}

// A range whose lower bound lies above its upper one finds nothing: the rows of the search before are not what it
// asks for, so the list empties, both bounds turn red and the message names the range.
void frmPrvTestLis::IntervalloRovesciato(int da, int a) {
    // osSql() gives this text to the grid engine, so it is cleared together with the rows.
    m_sql.clear();
    ogCtrlEle()->SvuotaElenco();
    for (int indice : {da, a})
        UtilGenerali::ImpostaColoreSfondo(txt(indice), shell::globali().glColoreErrore);
    // With the years 2024 and 2023 it reads: "Anno da" (2024) è oltre "Anno a" (2023). All four
    // texts go in through one arg call, so a "%1" typed in a box is not taken for a placeholder.
    m_messaggio->setText(QStringLiteral("Intervallo non valido: \"%1\" (%2) è oltre \"%3\" (%4) (ricerca non eseguita)")
                             .arg(m_titoliCriteri.value(da), txt(da)->text().trimmed(), m_titoliCriteri.value(a),
                                  txt(a)->text().trimmed()));
}

// Returns the SQL condition for one "pers" criterion, led by the text in `prima`. Typed values
// never enter the SQL: they are appended to valoriLegati, in the order of the question marks. An
// empty result means that nothing was built.
QVariant frmPrvTestLis::PersListaVarie(int piTipoPers, const CampoLista& pgLisCampo, ParametriPers& pvParam) {
    if (piTipoPers != 1)
        return QVariant();
    const QString& t = shell::globali().gsTabTesta;
    const QString& d = shell::globali().gsTabDett;
    const QString& p = pvParam.prima;
    const QString nome = pgLisCampo.NomeCampoLista();
    if (nome.compare(kCliente, Qt::CaseInsensitive) == 0) {
        QString gruppo, mastro, conto;
        // One typed account becomes three bound values, and their order must match GruppoCli,
        // MastroCli, ContoCli in the condition.
        util::DividiConto(pvParam.valore, gruppo, mastro, conto);
        pvParam.valoriLegati << gruppo << mastro << conto;
        return p + QStringLiteral(" %1.GruppoCli = ? AND %1.MastroCli = ? AND %1.ContoCli = ?").arg(t);
    }
    if (util::StessoNome(nome, "StatoSel")) {
        // The state is read from the combo and not from the criterion's value: "Parzialmente
        // Evasa" gives P, no choice gives an empty letter.
        const QString lettera =
            m_cobStato->currentIndex() < 0 ? QString() : m_cobStato->currentText().left(1).toUpper();
        if (lettera == QLatin1String("N"))
            return p + QStringLiteral("(%1.Stato IS NULL OR %1.Stato = '')").arg(t); // open: no state, or a blank one
        if (lettera == QLatin1String("E") || lettera == QLatin1String("P")) {
            pvParam.valoriLegati << lettera;
            return p + t + QStringLiteral(".Stato = ?");
        }
        // "Tutti" or no choice: a condition that holds for any row, so that the leading text still
        // has something to follow it.
        return p + QStringLiteral("1 = 1");
    }
    if (util::StessoNome(nome, "Articolo")) {
        // EXISTS keeps a quote to one row even when several of its lines carry the article; a join
        // would repeat it. Anno and NumRif tie the lines to their header.
        pvParam.valoriLegati << pvParam.valore;
        return p + QStringLiteral("EXISTS (Select Articolo From %2 Where %1.Anno = %2.Anno AND %1.NumRif = %2.NumRif "
                                  "AND %2.Articolo = ?)")
                       .arg(t, d);
    }
    if (util::StessoNome(nome, "StatoCliente")) {
        // This state belongs to the client's account in PianoConti, not to the quote, so the row
        // is reached through the three parts of the account.
        pvParam.valoriLegati << pvParam.valore;
        return p + QStringLiteral("EXISTS (Select Stato From PianoConti Where %1.GruppoCli = PianoConti.Gruppo AND "
                                  "%1.MastroCli = PianoConti.Mastro AND %1.ContoCli = PianoConti.Conto AND "
                                  "PianoConti.Stato = ?)")
                       .arg(t);
    }
    return QVariant();
}

// Only composes and remembers the statement; SettaRecordset opens it.
QString frmPrvTestLis::PrepSql(const QString& psWhere) {
    const QString& t = shell::globali().gsTabTesta;
    m_sql = SqlRicerca(t, m_aggiunte, psWhere, OrdinamentoPersonale(osListaOrdin, t));
    return m_sql;
}

QVariant frmPrvTestLis::SettaRecordset(const QString& psSql, const QVariant& pvFaiSql) {
    (void)pvFaiSql;
    // Stored before the opening, so that osSql() already answers with the new statement if the
    // grid engine asks meanwhile.
    m_sql = psSql;
    ogCtrlEle()->ApriElenco(psSql);
    QString corrente, totale;
    // The counter is read after the opening, since it describes the rows just loaded, for example
    // "1 / 25".
    ogCtrlEle()->TestiContatore(corrente, totale);
    m_contatore->setText(corrente + QStringLiteral(" / ") + totale);
    return QVariant();
}

QVariant frmPrvTestLis::ListaKey() {
    (void)ogLisPag()->ChiaviLista();
    return QVariant();
}

void frmPrvTestLis::CriterioNonValido(const CampoLista& pgLisCampo) {
    // The list shows nothing now: its statement is no longer the one shown.
    m_sql.clear();
    // If the box is not one of the window's, the criterion's own name stands in for the caption.
    const QString titolo = m_titoliCriteri.value(indiceTxt(pgLisCampo.Casella()), pgLisCampo.NomeCriterio());
    QString motivo;
    switch (pgLisCampo.Tipo()) {
    case 8:
        motivo = QStringLiteral("Data non valida");
        break;
    case 3:
    case 4:
        motivo = QStringLiteral("Numero non valido");
        break;
    default:
        motivo = QStringLiteral("Valore non valido");
        break;
    }
    // Gives for instance: Data non valida in "Data Inserimento da": 31/02/2024 (ricerca non
    // eseguita).
    m_messaggio->setText(motivo + QStringLiteral(" in \"") + titolo + QStringLiteral("\": ") + pgLisCampo.Valore() +
                         QStringLiteral(" (ricerca non eseguita)"));
}

// Puts the state back to the first entry starting with N, "Normale", so a reset leaves the open
// quotes selected rather than all of them.
void frmPrvTestLis::AzzAltro() {
    for (int i = 0; i < m_cobStato->count(); ++i)
        if (m_cobStato->itemText(i).startsWith(QLatin1Char('N'), Qt::CaseInsensitive)) {
            m_cobStato->setCurrentIndex(i);
            cob_Click();
            return;
        }
}

bool frmPrvTestLis::ListaAvanti() {
    return ogLisPag()->PaginaAvanti();
}

bool frmPrvTestLis::ListaIndietro() {
    return ogLisPag()->PaginaIndietro();
}

// The search-list engine was given the hidden box and not the combo, so the choice has to be
// copied there to count as a criterion.
void frmPrvTestLis::cob_Click() {
    txt(CriterioLista::StatoSel)->setText(ggFinestre().CodiceComboDue(m_cobStato));
}

void frmPrvTestLis::txt_GotFocus(int indice) {
    // The client's text is reformatted before the selection below, because setText drops any
    // selection already made.
    if (indice == CriterioLista::Cliente) {
        txt(CriterioLista::Cliente)
            ->setText(ggUtil().FormattaControllo(txt(CriterioLista::Cliente), QStringLiteral("Conto")));
        UtilGenerali::ImpostaColoreSfondo(txt(CriterioLista::Cliente), shell::globali().glColoreSfondo);
    }
    shell::SelezionaTesto();
    util::EvidenziaCampo(txt(indice), 0);
}

void frmPrvTestLis::txt_LostFocus(int indice) {
    QLineEdit* t = txt(indice);
    if (!t)
        return;
    // The highlight goes first; taken off after the date check, it could wipe the colour that the
    // check sets.
    util::TogliEvidenzaCampo(t, 0);
    // Errors are shown here because Qt does not support exceptions passing through its event
    // handling.
    try {
        switch (indice) {
        case CriterioLista::DataRifDa:
        case CriterioLista::DataRifA:
            shell::ControllaCampo(*t, TipoValore::Data, shell::ModoControllo::Colore);
            break;
        case CriterioLista::FattDocumento:
            util::DecodCodice(QStringLiteral("FattDocumento"), t, Lab(CriterioLista::FattDocumento));
            break;
        case CriterioLista::Cliente:
            // The client is decoded in two steps on the same box and label, so their order
            // matters. The "3" matches the context that txt_KeyUp passes, which keeps decoding and
            // lookup on the same kind of account.
            util::DecodContoLista(t, Lab(CriterioLista::Cliente), 0, 3);
            util::DecodCodice(QStringLiteral("Conto"), t, Lab(CriterioLista::Cliente), QStringLiteral("3"));
            break;
        case CriterioLista::StatoCliente:
            util::DecodCodice(QStringLiteral("Stato"), t, Lab(CriterioLista::StatoCliente));
            break;
        case CriterioLista::Articolo:
            util::DecodCodice(QStringLiteral("Articolo"), t, Lab(CriterioLista::Articolo));
            break;
        default:
            break;
        }
    } catch (const ErroreEsecuzione&) {
        shell::MostraErrore();
    }
}

void frmPrvTestLis::txt_KeyUp(int indice, int& codiceTasto, int stato) {
    // Other keys leave at once, since this is called for ordinary typing too.
    if (!util::TastoDiRicerca(codiceTasto, stato))
        return;
    QString campo, filtro;
    QVariant contesto;
    switch (indice) {
    case CriterioLista::FattDocumento: {
        campo = QStringLiteral("FattDocumento");
        // The filter needs the kind columns of the document types; a table without them is looked up whole.
        const schema::Tabella* tipi = schema::TrovaTabella(QStringLiteral("FattDocumenti"));
        // `tipi` is tested first because the table may not be found. Without the filter the text
        // stays empty.
        if (tipi && tipi->colonna(QStringLiteral("Interno")) && tipi->colonna(QStringLiteral("Tipo")))
            filtro = QStringLiteral(" Interno = 'N' and Tipo = '") + QStringLiteral("P") + QStringLiteral("'");
        break;
    }
    case CriterioLista::Cliente:
        campo = QStringLiteral("Conto");
        contesto = QStringLiteral("3");
        break;
    case CriterioLista::StatoCliente:
        campo = QStringLiteral("Stato");
        break;
    case CriterioLista::Articolo:
        campo = QStringLiteral("Articolo");
        break;
    // Years, numbers, dates and free texts have no lookup, so the key is left untouched.
    default:
        return;
    }
    int scelto = 0;
    try {
        util::PreparaHelpRicerca(campo, txt(indice), Lab(indice), codiceTasto, contesto, scelto, QString(), 0, filtro);
    } catch (const ErroreEsecuzione&) {
        shell::MostraErrore();
    }
}

} // namespace lists
