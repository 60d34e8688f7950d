// The rules of an expense row: the check of a cell, the decoding of an expense code with the fill of the row from
// the expense master, the lookup of a cell, the check of the whole row and the customer's expense.
#include <QCoreApplication>
#include <QLineEdit>

#include "AiutiDecodifiche.h"
#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "Varianti.h"
#include "frmMsgCom.h"
#include "frmSpeseDoc.h"

namespace lists {

namespace {

bool inPercentuale(const QString& tipo) {
    return util::StessoNome(tipo, QStringLiteral("P")) || util::StessoNome(tipo, QStringLiteral("T"));
}

QVariant nullaSeVuoto(const QString& testo) {
    return testo.trimmed().isEmpty() ? QVariant() : QVariant(testo);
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
    // 1. A check called from inside another (the grid's events while a row is filled) passes.
    if (m_miInControllo == 1)
        return true;
    m_miInControllo = 1;
    bool valida = false;
    const UtilGenerali& u = ggUtil();
    const auto& g = shell::globali();
    ElencoLista* e = ogCtrlEle();
    try {
        const QString nome = ovField(piColIndex, QStringLiteral("name")).toString();
        const QString tipoRiga = e->ValoreCella(QStringLiteral("TipoAddebito")).toString().trimmed();
        valida = true;
        if (util::StessoNome(nome, QStringLiteral("Spesa"))) {
            const bool cambiata = e->CellaCambiata(piColIndex);
            const QString codice = e->ValoreCella(piColIndex).toString().trimmed();
            // 2. A blank code of a row not typed in (a new row being entered) has nothing to decode.
            if (cambiata || (!pbAggDati && m_mbCassaPrevNoImpon && !codice.isEmpty())) {
                valida = false;
                QString descrizione;
                QVariant campi = QStringList{QStringLiteral("TipoAddebito"),   QStringLiteral("Moneta"),
                                             QStringLiteral("TipoAddebito"),   QStringLiteral("Iva"),
                                             QStringLiteral("Percentuale"),    QStringLiteral("Importo"),
                                             QStringLiteral("ImportoMax"),     QStringLiteral("ImportoMin"),
                                             QStringLiteral("ImportoLire"),    QStringLiteral("ImportoMaxLire"),
                                             QStringLiteral("ImportoMinLire"), QStringLiteral("SoggRitAcc"),
                                             QStringLiteral("CassaPrev")};
                const bool trovata = g.ggAiutoDecod && g.ggAiutoDecod->DecodificaSpesa(
                                                           QStringLiteral("Spese"), QStringLiteral("Spesa"), codice,
                                                           descrizione, 0, 8, QString(), 0, campi) == QVariant(VERO);
                const QVariantList v = campi.toList();
                auto campo = [&v](int i) { return v.value(i); };
                const QString tipo = campo(0).toString().trimmed();
                const QString monetaSpesa = campo(1).toString().trimmed();
                const QString moneta = osMoneta.trimmed();
                auto liraOEuro = [&g](const QString& m) {
                    return util::StessoNome(m, g.gsCodLira) || util::StessoNome(m, g.gsCodEuro);
                };
                if (!trovata) {
                    messaggio(QStringLiteral("Codice Spesa non valido"));
                } else if (!util::StessoNome(monetaSpesa, moneta) &&
                           (!liraOEuro(moneta) || (!monetaSpesa.isEmpty() && !liraOEuro(monetaSpesa)))) {
                    messaggio(QStringLiteral("Codice Spesa con moneta non valida"));
                } else {
                    valida = true;
                    m_msCassaPrev = campo(12).toString().trimmed();
                    if (cambiata) {
                        // Shown only: the master's description and kind are never written with the row.
                        e->ImpostaCella(QStringLiteral("Descrizione"), nullaSeVuoto(descrizione));
                        e->ImpostaCella(QStringLiteral("TipoAddebito"), nullaSeVuoto(tipo));
                        if (pbAggDati) {
                            if (!(util::StessoNome(m_msCassaPrev, QStringLiteral("S")) && m_mbCassaPrevNoImpon))
                                e->ImpostaCella(QStringLiteral("Iva"),
                                                u.EVuoto(osIvaTest, 8) ? campo(3) : QVariant(osIvaTest));
                            if (!util::StessoNome(tipo, QStringLiteral("I")))
                                e->ImpostaCella(QStringLiteral("Percentuale"), campo(4));
                            const bool lire = util::StessoNome(moneta, g.gsCodLira);
                            e->ImpostaCella(QStringLiteral("Importo"), lire ? campo(8) : campo(5));
                            e->ImpostaCella(QStringLiteral("ImportoMax"), lire ? campo(9) : campo(6));
                            e->ImpostaCella(QStringLiteral("ImportoMin"), lire ? campo(10) : campo(7));
                            e->ImpostaCella(QStringLiteral("SoggRitAcc"),
                                            util::StessoNome(campo(11).toString().trimmed(), QStringLiteral("S"))
                                                ? QStringLiteral("S")
                                                : QStringLiteral("N"));
                        }
                    }
                }
            } else if (codice.isEmpty() && !cambiata) {
                m_msCassaPrev.clear();
            }
        } else if (util::StessoNome(nome, QStringLiteral("Iva"))) {
            // 3.
            if (e->CellaCambiata(piColIndex)) {
                const QString codice = e->ValoreCella(piColIndex).toString().trimmed();
                const bool esente =
                    m_mbCassaPrevNoImpon && util::StessoNome(m_msCassaPrev, QStringLiteral("S")) && codice.isEmpty();
                if (!esente) {
                    QString descrizione;
                    QVariant nessuno;
                    if (!g.ggAiutoDecod ||
                        g.ggAiutoDecod->DecodificaSpesa(QStringLiteral("Tabiva"), QStringLiteral("Iva"), codice,
                                                        descrizione, 0, 8, QString(), 0, nessuno) != QVariant(VERO)) {
                        messaggio(QStringLiteral("Codice Iva non valido"));
                        valida = false;
                    }
                }
            }
        } else if (util::StessoNome(nome, QStringLiteral("Importo"))) {
            // 4.
            if (inPercentuale(tipoRiga) && u.ValoreDouble(e->ValoreCella(piColIndex)) > 0) {
                messaggio(QStringLiteral("Addebito in percentuale: impossibile inserire importo spesa"));
                valida = false;
            }
        } else if (util::StessoNome(nome, QStringLiteral("Percentuale"))) {
            // 5.
            if (!inPercentuale(tipoRiga) && u.ValoreDouble(e->ValoreCella(piColIndex)) > 0) {
                messaggio(QStringLiteral("Addebito NON in percentuale: inserire soltanto l'importo spesa"));
                valida = false;
            } else if (u.EVuoto(e->ValoreCella(piColIndex), 8)) {
                e->ImpostaCella(piColIndex, 0.0);
            }
        } else if (util::StessoNome(nome, QStringLiteral("SoggRitAcc"))) {
            // 6.
            const QString valore = e->ValoreCella(piColIndex).toString().toUpper();
            if (valore != e->ValoreCella(piColIndex).toString())
                e->ImpostaCella(piColIndex, valore);
            if (valore != QLatin1String("S") && valore != QLatin1String("N")) {
                messaggio(QStringLiteral("Soggetto a ritenuto d'acconto non valido: inserire S o N"));
                valida = false;
            }
        }
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        m_miInControllo = 0;
        return false;
    }
    // 8.
    m_miInControllo = 0;
    return valida || pbSoloDecod;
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
    // 1. and 2.
    if (u.EVuoto(e->ValoreCella(QStringLiteral("Spesa")), 8))
        return rifiuta(QStringLiteral("Codice Spesa obbligatoria"), "Spesa");
    if (u.EVuoto(e->ValoreCella(QStringLiteral("Iva")), 8) && !cassaEsente)
        return rifiuta(QStringLiteral("Codice IVA obbligatoria"), "Iva");
    // 3.
    for (int c = 0; c < e->NumeroColonne(); ++c) {
        if (e->RecordsetElenco()->ColonnaBloccata(c))
            continue;
        if (!DatiValidi(c, false, false)) {
            e->ImpostaColonnaCorrente(c);
            return false;
        }
    }
    // 4.
    const QString tipo = e->ValoreCella(QStringLiteral("TipoAddebito")).toString().trimmed();
    if (inPercentuale(tipo)) {
        if (u.ValoreDouble(e->ValoreCella(QStringLiteral("Percentuale"))) == 0)
            return rifiuta(QStringLiteral("Percentuale obbligatoria per questo tipo spesa"), "Percentuale");
    } else if (u.ValoreDouble(e->ValoreCella(QStringLiteral("Importo"))) == 0) {
        return rifiuta(QStringLiteral("Importo obbligatorio per questo tipo spesa"), "Importo");
    }
    // 5.
    if (inPercentuale(tipo) || util::StessoNome(tipo, QStringLiteral("S"))) {
        const double massimo = u.ValoreDouble(e->ValoreCella(QStringLiteral("ImportoMax")));
        if (massimo > 0 && u.ValoreDouble(e->ValoreCella(QStringLiteral("ImportoMin"))) > massimo)
            return rifiuta(QStringLiteral("Importo Minimo maggiore dell'Importo Massimo"), "ImportoMin");
    }
    return true;
}

void frmSpeseDoc::AggSpesaClie() {
    if (ggUtil().EVuoto(osSpesa, 8)) {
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
