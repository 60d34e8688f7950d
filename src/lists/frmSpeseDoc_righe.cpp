// The rules of an expense row: the check of a cell, the decoding of an expense code with the fill of the row from
// the expense master, the lookup of a cell, the check of the whole row and the customer's expense.
#include <QCoreApplication>
#include <QLineEdit>

#include "AiutiDecodifiche.h"
#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "CifreEsatte.h"
#include "LetturaNumeri.h"
#include "UtilGenerali.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "frmSpeseDoc.h"

namespace lists {

namespace {

// The grid shows a percentage as "###.##": it is kept with no more decimals.
constexpr int kDecimaliPercentuale = 2;

// A figure kept as the grid shows it: rounded half away from zero to `decimali`, as the quote's rows are; a blank
// stays blank.
QVariant arrotondato(const QVariant& valore, int decimali) {
    const UtilGenerali& u = ggUtil();
    if (valore.isNull() || u.EVuoto(valore))
        return valore;
    return util::ArrotondaDecimali(u.ValoreDouble(valore), QStringLiteral("A"), decimali);
}

// The amount column `nome` names, spelled as its heading shows it; empty for any other column.
QString ColonnaImporto(const QString& nome) {
    for (const char* colonna : {"Importo", "ImportoMin", "ImportoMax"})
        if (util::StessoNome(nome, QString::fromLatin1(colonna)))
            return QString::fromLatin1(colonna);
    return QString();
}

bool inPercentuale(const QString& tipo) {
    return util::StessoNome(tipo, QStringLiteral("P")) || util::StessoNome(tipo, QStringLiteral("T"));
}

QVariant nullaSeVuoto(const QString& testo) {
    return testo.trimmed().isEmpty() ? QVariant() : QVariant(testo);
}

// The fields read from the expense master, in the order DecodificaSpesa is asked for them.
enum CampoSpesa : int {
    SpesaTipoAddebito = 0,
    SpesaMoneta = 1,
    SpesaIva = 3,
    SpesaPercentuale = 4,
    SpesaImporto = 5,
    SpesaImportoMax = 6,
    SpesaImportoMin = 7,
    SpesaImportoLire = 8, // the three amounts again, for a quote in Lire
    SpesaImportoMaxLire = 9,
    SpesaImportoMinLire = 10,
    SpesaSoggRitAcc = 11,
    SpesaCassaPrev = 12,
};

// An expense in a currency other than the quote's serves only between Lire and Euro (a blank one serves both).
bool monetaAmmessa(const QString& monetaSpesa, const QString& moneta) {
    const auto& g = shell::globali();
    const auto liraOEuro = [&g](const QString& m) {
        return util::StessoNome(m, g.gsCodLira) || util::StessoNome(m, g.gsCodEuro);
    };
    return util::StessoNome(monetaSpesa, moneta) ||
           (liraOEuro(moneta) && (monetaSpesa.isEmpty() || liraOEuro(monetaSpesa)));
}

} // namespace

void frmSpeseDoc::messaggio(const QString& testo) {
    shell::frmMsgCom::msgCom(testo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                             QVariant(), 1);
}

// Shows the refusal and makes its column the current one.
bool frmSpeseDoc::rifiuta(const QString& testo, const char* colonna) {
    if (!testo.isEmpty())
        messaggio(testo);
    ogCtrlEle()->ImpostaColonnaCorrente(IndiceColonna(QString::fromLatin1(colonna)));
    return false;
}

bool frmSpeseDoc::DatiValidi(int piColIndex, bool pbSoloDecod, bool pbAggDati) {
    // A check called from inside another (the grid's events while a row is filled) passes.
    if (m_miInControllo == 1)
        return true;
    m_miInControllo = 1;
    bool valida = false;
    try {
        valida = controllaCella(piColIndex, pbAggDati);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        m_miInControllo = 0;
        return false;
    }
    m_miInControllo = 0;
    return valida || pbSoloDecod;
}

bool frmSpeseDoc::controllaCella(int colonna, bool aggDati) {
    const UtilGenerali& u = ggUtil();
    ElencoLista* e = ogCtrlEle();
    const QString nome = ovField(colonna, QStringLiteral("name")).toString();
    const QString tipoRiga = e->ValoreCella(QStringLiteral("TipoAddebito")).toString().trimmed();
    if (util::StessoNome(nome, QStringLiteral("Spesa")))
        return controllaSpesa(colonna, aggDati);
    if (util::StessoNome(nome, QStringLiteral("Iva")))
        return controllaIva(colonna);
    // An amount keeps the decimals it shows, before any rule reads it.
    const QString colonnaImporto = ColonnaImporto(nome);
    if (!colonnaImporto.isEmpty()) {
        const QVariant importo = e->ValoreCella(colonna);
        if (const QVariant tenuto = importoDellaMoneta(importo); tenuto != importo)
            e->ImpostaCella(colonna, tenuto);
        // past the digits the footer keeps exact: refused as the rows window refuses it, before any write
        if (CifreEsatte::Oltre(u.ValoreDouble(e->ValoreCella(colonna)))) {
            messaggio(QStringLiteral("Il valore del campo %1 è troppo grande").arg(colonnaImporto));
            return false;
        }
    }
    if (util::StessoNome(nome, QStringLiteral("Importo"))) {
        if (inPercentuale(tipoRiga) && u.ValoreDouble(e->ValoreCella(colonna)) > 0) {
            messaggio(QStringLiteral("Addebito in percentuale: impossibile inserire importo spesa"));
            return false;
        }
    } else if (util::StessoNome(nome, QStringLiteral("Percentuale"))) {
        if (!inPercentuale(tipoRiga) && u.ValoreDouble(e->ValoreCella(colonna)) > 0) {
            messaggio(QStringLiteral("Addebito NON in percentuale: inserire soltanto l'importo spesa"));
            return false;
        }
        const QVariant percentuale = e->ValoreCella(colonna);
        if (u.EVuoto(percentuale))
            e->ImpostaCella(colonna, 0.0);
        else if (const QVariant tenuta = arrotondato(percentuale, kDecimaliPercentuale); tenuta != percentuale)
            e->ImpostaCella(colonna, tenuta);
    } else if (util::StessoNome(nome, QStringLiteral("SoggRitAcc"))) {
        // Typed in either case, kept in capitals.
        const QString valore = e->ValoreCella(colonna).toString().toUpper();
        if (valore != e->ValoreCella(colonna).toString())
            e->ImpostaCella(colonna, valore);
        if (valore != QLatin1String("S") && valore != QLatin1String("N")) {
            messaggio(QStringLiteral("Soggetto a ritenuto d'acconto non valido: inserire S o N"));
            return false;
        }
    }
    return true;
}

bool frmSpeseDoc::controllaSpesa(int colonna, bool aggDati) {
    ElencoLista* e = ogCtrlEle();
    const bool cambiata = e->CellaCambiata(colonna);
    const QString codice = e->ValoreCella(colonna).toString().trimmed();
    // A blank code of a row not typed in (a new row being entered) has nothing to decode.
    if (!cambiata && (aggDati || !m_mbCassaPrevNoImpon || codice.isEmpty())) {
        if (codice.isEmpty())
            m_msCassaPrev.clear();
        return true;
    }
    const auto& g = shell::globali();
    QString descrizione;
    QVariant campi = QStringList{QStringLiteral("TipoAddebito"),   QStringLiteral("Moneta"),
                                 QStringLiteral("TipoAddebito"),   QStringLiteral("Iva"),
                                 QStringLiteral("Percentuale"),    QStringLiteral("Importo"),
                                 QStringLiteral("ImportoMax"),     QStringLiteral("ImportoMin"),
                                 QStringLiteral("ImportoLire"),    QStringLiteral("ImportoMaxLire"),
                                 QStringLiteral("ImportoMinLire"), QStringLiteral("SoggRitAcc"),
                                 QStringLiteral("CassaPrev")};
    const bool trovata =
        g.ggAiutoDecod && g.ggAiutoDecod->DecodificaSpesa(QStringLiteral("Spese"), QStringLiteral("Spesa"), codice,
                                                          descrizione, 0, 8, QString(), 0, campi) == QVariant(VERO);
    const QVariantList spesa = campi.toList();
    if (!trovata) {
        messaggio(QStringLiteral("Codice Spesa non valido"));
        return false;
    }
    if (!monetaAmmessa(spesa.value(SpesaMoneta).toString().trimmed(), osMoneta.trimmed())) {
        messaggio(QStringLiteral("Codice Spesa con moneta non valida"));
        return false;
    }
    m_msCassaPrev = spesa.value(SpesaCassaPrev).toString().trimmed();
    if (cambiata)
        riempiDaSpesa(spesa, descrizione, aggDati);
    return true;
}

void frmSpeseDoc::riempiDaSpesa(const QVariantList& spesa, const QString& descrizione, bool aggDati) {
    const auto& g = shell::globali();
    ElencoLista* e = ogCtrlEle();
    const QString tipo = spesa.value(SpesaTipoAddebito).toString().trimmed();
    // Shown only: the master's description and kind are never written with the row.
    e->ImpostaCella(QStringLiteral("Descrizione"), nullaSeVuoto(descrizione));
    e->ImpostaCella(QStringLiteral("TipoAddebito"), nullaSeVuoto(tipo));
    if (!aggDati)
        return;
    if (!(util::StessoNome(m_msCassaPrev, QStringLiteral("S")) && m_mbCassaPrevNoImpon))
        e->ImpostaCella(QStringLiteral("Iva"),
                        ggUtil().EVuoto(osIvaTest) ? spesa.value(SpesaIva) : QVariant(osIvaTest));
    if (!util::StessoNome(tipo, QStringLiteral("I")))
        e->ImpostaCella(QStringLiteral("Percentuale"),
                        arrotondato(spesa.value(SpesaPercentuale), kDecimaliPercentuale));
    const bool lire = util::StessoNome(osMoneta.trimmed(), g.gsCodLira);
    e->ImpostaCella(QStringLiteral("Importo"), importoDellaMoneta(spesa.value(lire ? SpesaImportoLire : SpesaImporto)));
    e->ImpostaCella(QStringLiteral("ImportoMax"),
                    importoDellaMoneta(spesa.value(lire ? SpesaImportoMaxLire : SpesaImportoMax)));
    e->ImpostaCella(QStringLiteral("ImportoMin"),
                    importoDellaMoneta(spesa.value(lire ? SpesaImportoMinLire : SpesaImportoMin)));
    e->ImpostaCella(QStringLiteral("SoggRitAcc"),
                    util::StessoNome(spesa.value(SpesaSoggRitAcc).toString().trimmed(), QStringLiteral("S"))
                        ? QStringLiteral("S")
                        : QStringLiteral("N"));
}

bool frmSpeseDoc::controllaIva(int colonna) {
    ElencoLista* e = ogCtrlEle();
    if (!e->CellaCambiata(colonna))
        return true;
    const QString codice = e->ValoreCella(colonna).toString().trimmed();
    // A pension-fund expense outside the taxable may have no VAT code.
    if (m_mbCassaPrevNoImpon && util::StessoNome(m_msCassaPrev, QStringLiteral("S")) && codice.isEmpty())
        return true;
    const auto& g = shell::globali();
    QString descrizione;
    QVariant nessuno;
    if (!g.ggAiutoDecod ||
        g.ggAiutoDecod->DecodificaSpesa(QStringLiteral("Tabiva"), QStringLiteral("Iva"), codice, descrizione, 0, 8,
                                        QString(), 0, nessuno) != QVariant(VERO)) {
        messaggio(QStringLiteral("Codice Iva non valido"));
        return false;
    }
    return true;
}

QVariant frmSpeseDoc::importoDellaMoneta(const QVariant& valore) const {
    return arrotondato(valore, oiNumDecMon);
}

void frmSpeseDoc::DecodHelp(int piColIndex, int piKeyCode) {
    const auto& g = shell::globali();
    if (!g.ggAiutoDecod)
        return;
    const bool spesa = piColIndex == IndiceColonna(QStringLiteral("Spesa"));
    if (!spesa && piColIndex != IndiceColonna(QStringLiteral("Iva")))
        return;
    ElencoLista* e = ogCtrlEle();
    const UtilGenerali& u = ggUtil();
    QString filtro;
    if (spesa) {
        // Only expenses in the quote's currency (or, for Lire and Euro, in either of the two) are offered.
        filtro = QStringLiteral(" (Spese.moneta = ") + u.LetteraleSql(osMoneta, TipoLetterale::Testo);
        if (util::StessoNome(osMoneta, g.gsCodLira))
            filtro += QStringLiteral(" or Spese.moneta = ") + u.LetteraleSql(g.gsCodEuro, TipoLetterale::Testo);
        else if (util::StessoNome(osMoneta, g.gsCodEuro))
            filtro += QStringLiteral(" or Spese.moneta = ") + u.LetteraleSql(g.gsCodLira, TipoLetterale::Testo);
        filtro += QStringLiteral(")");
    }
    QLineEdit* editor = e->ColonnaCorrente() == piColIndex ? e->EditorCella() : nullptr;
    QVariant valore = editor ? QVariant(editor->text()) : e->ValoreCella(piColIndex);
    QString descrizione;
    const QVariant esito =
        g.ggAiutoDecod->RicercaPerGriglia(spesa ? QStringLiteral("Spesa") : QStringLiteral("Iva"),
                                          spesa ? QStringLiteral("Spesa") : QStringLiteral("Iva"), valore, descrizione,
                                          piKeyCode, QString(), 0, 0, QString(), QVariant(), QVariant(), filtro);
    if (esito.toInt() != 0)
        return;
    // The chosen code goes into the cell (through the open editor, so that the grid takes it).
    if (editor) {
        editor->setText(valore.toString());
        e->ChiudiEditorCella();
    }
    if (!e->CellaCambiata(piColIndex) || e->ValoreCella(piColIndex).toString() != valore.toString())
        e->ImpostaCella(piColIndex, valore);
    if (spesa)
        DatiValidi(piColIndex, false, true);
}

bool frmSpeseDoc::VerifUpdate() {
    ElencoLista* e = ogCtrlEle();
    const UtilGenerali& u = ggUtil();
    const bool cassaEsente = util::StessoNome(m_msCassaPrev, QStringLiteral("S")) && m_mbCassaPrevNoImpon;
    // The expense code, and the VAT code unless the pension fund is outside the taxable, are required.
    if (u.EVuoto(e->ValoreCella(QStringLiteral("Spesa"))))
        return rifiuta(QStringLiteral("Codice Spesa obbligatoria"), "Spesa");
    if (u.EVuoto(e->ValoreCella(QStringLiteral("Iva"))) && !cassaEsente)
        return rifiuta(QStringLiteral("Codice IVA obbligatoria"), "Iva");
    // Every column that may be typed in passes its own check.
    for (int c = 0; c < e->NumeroColonne(); ++c) {
        if (e->RecordsetElenco()->ColonnaBloccata(c))
            continue;
        if (!DatiValidi(c, false, false)) {
            e->ImpostaColonnaCorrente(c);
            return false;
        }
    }
    // A percentage charge needs its percentage, any other its amount.
    const QString tipo = e->ValoreCella(QStringLiteral("TipoAddebito")).toString().trimmed();
    if (inPercentuale(tipo)) {
        if (u.ValoreDouble(e->ValoreCella(QStringLiteral("Percentuale"))) == 0)
            return rifiuta(QStringLiteral("Percentuale obbligatoria per questo tipo spesa"), "Percentuale");
    } else if (u.ValoreDouble(e->ValoreCella(QStringLiteral("Importo"))) == 0) {
        return rifiuta(QStringLiteral("Importo obbligatorio per questo tipo spesa"), "Importo");
    }
    // Where the charge has bounds, the lower one may not pass the upper one.
    if (inPercentuale(tipo) || util::StessoNome(tipo, QStringLiteral("S"))) {
        const double massimo = u.ValoreDouble(e->ValoreCella(QStringLiteral("ImportoMax")));
        if (massimo > 0 && u.ValoreDouble(e->ValoreCella(QStringLiteral("ImportoMin"))) > massimo)
            return rifiuta(QStringLiteral("Importo Minimo maggiore dell'Importo Massimo"), "ImportoMin");
    }
    return true;
}

void frmSpeseDoc::AggSpesaClie() {
    if (ggUtil().EVuoto(osSpesa)) {
        messaggio(QStringLiteral("Non c'è nessuna spesa associata al cliente"));
        return;
    }
    // A list that may not be written takes no row.
    if (m_oiAbilRW == 0)
        return;
    try {
        ElencoLista* e = ogCtrlEle();
        // A refused "Nuovo" leaves the current row as it is: the code must not go into it.
        ButtonComando(QStringLiteral("Nuovo"));
        if (m_esitoComando != 0)
            return;
        QCoreApplication::processEvents();
        if (!e->RecordsetElenco()->RigaNuova())
            return;
        e->ImpostaCella(QStringLiteral("Spesa"), osSpesa);
        if (DatiValidi(IndiceColonna(QStringLiteral("Spesa")), false, true))
            ButtonComando(QStringLiteral("Salva"));
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
    }
}

} // namespace lists
