/*
 * Prepares the shared lookup component for a search, from a text box or a grid cell, runs the
 * search and then restores the focus colour it had changed. For a box, the key is checked first,
 * then account kind, personal field list, colour, margins and image options are set before the
 * search opens; for a grid cell only the colour changes. The component and the image options live
 * in the program's globals, so settings left by one lookup are met by the next. A small adapter
 * sends plain value decoding to the same component.
 */
#include "Confronti.h"
#include "ListeRicerca.h"

#include <QApplication>
#include <QSize>
#include <memory>

#include "AiutiDecodifiche.h"
#include "CodiciTasti.h"
#include "DecodificaValori.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "Ini.h"
#include "ParametriMenu.h"
#include "Schermo.h"
#include "Twips.h"
#include "UtilGenerali.h"

namespace util {
namespace {

QString Personale(const QString& sezione, const QString& chiave, const QString& predefinito = QString()) {
    return shell::LeggiParPers(sezione, chiave, predefinito).toString();
}

// The kind a first letter stands for: g general "1", c customer "3", f supplier "2"; empty for any other.
QString TipoDaLettera(const QString& testo) {
    const QString lettera = testo.left(1).toLower();
    if (lettera == QLatin1String("g"))
        return QStringLiteral("1");
    if (lettera == QLatin1String("c"))
        return QStringLiteral("3");
    if (lettera == QLatin1String("f"))
        return QStringLiteral("2");
    return QString();
}

// The kind from the typed text's first letter, which it then loses; "0" when it is none of g, c, f.
QString TipoDaDigitato(QString& digitato) {
    const QString tipo = TipoDaLettera(digitato);
    if (tipo.isEmpty())
        return QStringLiteral("0");
    digitato.remove(0, 1);
    return tipo;
}

// Image options of the article lookup, read once per run.
void LeggiOpzioniImmagini() {
    auto& g = shell::globali();
    // A blank value marks the option as not yet read. The default "N" is not blank, so later
    // article lookups reuse it and a setting changed meanwhile goes unnoticed.
    if (g.gsImmaginiArt.trimmed().isEmpty()) {
        g.gsImmaginiArt = Personale("Articoli", "Immagini", "N");
        if (StessoNome(g.gsImmaginiArt, "S")) {
            QString cartella;
            // The answer "0" makes the general image folder stand in for the article one;
            // whichever is found is then completed against DriveDB.
            if (shell::LeggiIni("Base", "DirImgArt", QString(), cartella) == QLatin1String("0"))
                shell::LeggiIni("Base", "DirImmagini", QString(), cartella);
            QString radice;
            shell::LeggiIni("Base", "DriveDB", QString(), radice);
            g.gsDirImgArt = ggUtil().PercorsoCompleto(cartella, radice);
        }
    }
    if (g.gsImgDove.trimmed().isEmpty()) {
        g.gdImgRapVertOriz = ggUtil().ValoreDouble(Personale("Articoli", "ImgRapVertOriz", "0"));
        g.gbImgDimReali = StessoNome(Personale("Articoli", "ImgDimReali", "S"), "S");
        g.gsImgDove = Personale("Articoli", "ImgDove", "D");
        const QSize schermo = shell::schermo().Dimensioni();
        // With "A" or "B" the image takes space from the screen height, otherwise from its width,
        // so both the measure and the default space depend on this choice.
        const bool sopraSotto = StessoNome(g.gsImgDove, "A") || StessoNome(g.gsImgDove, "B");
        const double meta = Twips::DaPixel(sopraSotto ? schermo.height() : schermo.width()) / 2;
        const long spazio = ggUtil().ValoreLong(Personale("Articoli", "ImgSpazio", sopraSotto ? "2000" : "5000"));
        // Caps the space at half the screen on that axis: if half is 4500 twips, a setting of 5000
        // becomes 4500 while 2000 stays.
        g.glImgSpazio = ggUtil().MinimoValori({meta, static_cast<double>(spazio)}).toLongLong();
    }
}

void ImpostaImmagini(AiutiDecodifiche& aiuto, bool articolo) {
    auto* risultato = aiuto.OggettoRicerca();
    const auto& g = shell::globali();
    if (!articolo || !StessoNome(g.gsImmaginiArt, "S")) {
        // The switch is held by both the component's options and its search object, so the two are
        // written together here and below.
        aiuto.ImpostaOpzioneAiuto("MostraImg", false);
        risultato->ovScriviPar("MostraImg", false);
        return;
    }
    aiuto.ImpostaOpzioneAiuto("MostraImg", true);
    risultato->ovScriviPar("MostraImg", true);
    aiuto.ImpostaOpzioneAiuto("DoveMostraImg", g.gsImgDove);
    // A value other than A, B or S, the default D included, falls to the right margin. Just one
    // margin is written, so the caller zeroes all four beforehand.
    const QString margine = StessoNome(g.gsImgDove, "A")   ? "MargSopra"
                            : StessoNome(g.gsImgDove, "B") ? "MargSotto"
                            : StessoNome(g.gsImgDove, "S") ? "MargSin"
                                                           : "MargDestra";
    risultato->ogCtrlEle.ovScriviPar(margine, static_cast<qlonglong>(g.glImgSpazio));
    aiuto.ImpostaOpzioneAiuto("NomeColImg", "Immagine");
    aiuto.ImpostaOpzioneAiuto("DirImgArt", g.gsDirImgArt);
    aiuto.ImpostaOpzioneAiuto("ImgRapVertOriz", g.gdImgRapVertOriz);
    aiuto.ImpostaOpzioneAiuto("ImgDimReali", g.gbImgDimReali);
}

// Runs one set-up step; a step that fails leaves its setting as it was.
template <typename F> void Passo(F&& passo) {
    // Only ErroreEsecuzione is absorbed; other exceptions still reach the caller. Assignments a
    // step made before failing stay in force.
    try {
        passo();
    } catch (const ErroreEsecuzione&) {
        // A lookup option the component refuses keeps its default: the list still opens.
    }
}

} // namespace

AiutiDecodifiche& ComponenteRicerca() {
    AiutiDecodifiche* aiuto = shell::globali().ggAiutoDecod;
    if (!aiuto)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonImpostato,
                               QStringLiteral("Componente di ricerca non disponibile"), QStringLiteral("util"));
    return *aiuto;
}

namespace {

class DecodificaNelComponente final : public DecodificatoreValori {
public:
    QVariant DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore, const QVariant& contesto,
                              int intero5, int intero6, const QString& colonna, int intero8, QVariant& colonne,
                              const QString& filtro) override {
        // The literal 0 fills a component argument that the interface does not carry, and the
        // filter goes through FiltroInattivi on the way.
        return ComponenteRicerca().DecodificaValore(campo, codice, valore, contesto, 0, intero5, intero6, colonna,
                                                    intero8, colonne, FiltroInattivi(campo, filtro, false));
    }
};

} // namespace

void UsaComponenteRicerca() {
    ImpostaDecodificatoreValori(std::make_unique<DecodificaNelComponente>());
}

void InterpretaTipoConto(const QVariant& tipoTesto, QString& digitato, const QVariant& codiceTasto, QVariant& tipoConto,
                         int& flagX, QString& resto) {
    flagX = -1;
    const QString testo = tipoTesto.toString().trimmed();
    const bool tastoF2 = codiceTasto.toInt() == CodiciTasti::F2;
    const std::optional<double> numero = UtilGenerali::LeggiNumero(testo);
    if (numero) {
        // Zero or more is taken as it stands. A negative kind leaves the choice to the typed text:
        // "-3" with "c120" gives "3" and leaves "120". F2 ignores the typed text and drops the
        // sign, "-2" giving "2", except that "-4" gives "0". On this path `resto` is not written.
        if (*numero >= 0)
            tipoConto = testo;
        else if (tastoF2)
            tipoConto = testo == QLatin1String("-4") ? QStringLiteral("0") : QString::number(-*numero);
        else
            tipoConto = TipoDaDigitato(digitato);
        return;
    }
    QString rimasto = testo;
    if (rimasto.left(1).compare(QLatin1String("x"), Qt::CaseInsensitive) == 0) {
        flagX = 0;
        rimasto.remove(0, 1);
    }
    // Splits the kind letter from what follows it: "c3" gives "3" and leaves "3", while "x1" gives
    // "0" and leaves "1", a digit being no kind letter.
    QString provvisorio = rimasto.isEmpty() ? QStringLiteral("0") : TipoDaLettera(rimasto);
    if (provvisorio.isEmpty())
        provvisorio = QStringLiteral("0");
    else if (!rimasto.isEmpty())
        rimasto.remove(0, 1);
    if (flagX == 0)
        resto = rimasto;
    // F2 decides without the typed text: "c3" gives the part after the letter, "3", and a kind
    // text begun with x gives "0".
    if (tastoF2) {
        tipoConto = flagX == -1 ? rimasto : QStringLiteral("0");
        return;
    }
    // Here the kind text wins and the typed text stays whole. Either the remainder repeats the
    // letter's kind, as in "c3", or an x text's remainder equals the first typed character: "x1"
    // with "1200" gives "0" and leaves "1200".
    if ((provvisorio != QLatin1String("0") && provvisorio == rimasto) || (rimasto == digitato.left(1) && flagX == 0)) {
        tipoConto = provvisorio;
        return;
    }
    // Otherwise a typed letter overrides the kind text: "xg" with "f45" gives "2" and leaves "45",
    // whereas "xg" with "45" gives "1".
    const QString daLettera = TipoDaLettera(digitato);
    if (daLettera.isEmpty()) {
        tipoConto = provvisorio;
    } else {
        digitato.remove(0, 1);
        tipoConto = daLettera;
    }
}

QVariant PreparaHelpRicerca(const QString& campo, QWidget* casella, QWidget* etichetta, int codiceTasto,
                            const QVariant& contesto, int& scelto, const QString& prefissoCampi, int interoPassante,
                            const QString& filtro) {
    // Tested before the component is requested, so an ordinary keystroke cannot raise the error
    // for a missing component.
    if (!(codiceTasto < 0 || (codiceTasto >= CodiciTasti::F2 && codiceTasto <= CodiciTasti::F12)))
        return QVariant();
    AiutiDecodifiche& aiuto = ComponenteRicerca();
    const bool conto = StessoNome(campo, "Conto");
    QString chiave = campo + QStringLiteral("Campi");
    QString lista;
    // An account lookup lists the kind the kind text means ("x1": every kind, "3": customers), never the text.
    QVariant contestoRicerca = contesto;
    Passo([&] {
        if (!conto)
            return;
        QVariant tipo;
        int flagX = -1;
        QString resto;
        // A local copy: the kind letter that InterpretaTipoConto may strip stays in the box.
        QString digitato = UtilGenerali::TestoControllo(casella);
        InterpretaTipoConto(contesto.toString(), digitato, codiceTasto, tipo, flagX, resto);
        // Kind and list key are set before the parameters below are written, so a refused
        // parameter does not lose them.
        contestoRicerca = tipo;
        if (tipo.toString() != QLatin1String("0"))
            chiave = QStringLiteral("ContoCampi") + tipo.toString();
        for (const char* nome : {"CFHelpRic11", "CFHelpRic12"})
            aiuto.ParametriRicerca()->ovScriviPar(nome, Personale("Tutti", nome));
    });
    Passo([&] {
        // Kind "3" reads ContoCampi3, then ContoCampi if that is blank. A list starting with
        // ",No," is not blank, so it blocks the fallback and is then emptied, leaving only
        // `prefissoCampi`.
        lista = Personale("Help", chiave);
        if (lista.trimmed().isEmpty() && conto)
            lista = Personale("Help", "ContoCampi");
        if (lista.left(4).compare(QLatin1String(",No,"), Qt::CaseInsensitive) == 0)
            lista.clear();
    });
    auto* risultato = aiuto.OggettoRicerca();
    Passo([&] {
        risultato->ogCtrlEle.ovScriviPar("ForzaPassThrough", StessoNome(Personale("Help", campo + "SQLPass"), "S"));
    });
    const long coloreTenuto = aiuto.ParametriRicerca()->olColBackOk;
    aiuto.ParametriRicerca()->olColBackOk = shell::globali().glColoreFocus;
    // An earlier article lookup may have left space for its image on one side; without this reset
    // the next list would keep that gap.
    for (const char* margine : {"MargSopra", "MargSotto", "MargSin", "MargDestra"})
        risultato->ogCtrlEle.ovScriviPar(margine, 0);
    const bool articolo = StessoNome(campo, "Articolo");
    Passo([&] {
        if (articolo)
            LeggiOpzioniImmagini();
        ImpostaImmagini(aiuto, articolo);
    });
    Passo([] { shell::NascondiAiuti(); });

    // The destructor runs after ApriRicerca has produced its answer, and also when it throws, so
    // the colour and the image switch do not carry over to later lookups.
    struct Ripristino {
        AiutiDecodifiche& aiuto;
        long colore;
        ~Ripristino() {
            aiuto.ParametriRicerca()->olColBackOk = colore;
            aiuto.ImpostaOpzioneAiuto("MostraImg", false);
            aiuto.OggettoRicerca()->ovScriviPar("MostraImg", false);
        }
    } ripristino{aiuto, coloreTenuto};
    return aiuto.ApriRicerca(campo, casella, etichetta, codiceTasto, QApplication::activeWindow(), contestoRicerca,
                             scelto, interoPassante, prefissoCampi + lista, filtro);
}

QVariant HelpRicercaGriglia(const QString& campo, const QString& campo2, QVariant& valore, QString& testo,
                            int codiceTasto, const QString& colonnaTesto, int intero1, int intero2,
                            const QVariant& passante, const QVariant& opz1, const QVariant& opz2,
                            const QString& filtro) {
    // Stricter than PreparaHelpRicerca: a negative key code opens nothing here.
    if (codiceTasto < CodiciTasti::F2 || codiceTasto > CodiciTasti::F12)
        return QVariant();
    AiutiDecodifiche& aiuto = ComponenteRicerca();
    const long coloreTenuto = aiuto.ParametriRicerca()->olColBackOk;
    aiuto.ParametriRicerca()->olColBackOk = shell::globali().glColoreFocus;
    Passo([] { shell::NascondiAiuti(); });
    // Only the colour needs restoring, as this path changes neither margins nor image options.
    struct Ripristino {
        AiutiDecodifiche& aiuto;
        long colore;
        ~Ripristino() { aiuto.ParametriRicerca()->olColBackOk = colore; }
    } ripristino{aiuto, coloreTenuto};
    // A missing first optional value passes both on as missing.
    return aiuto.RicercaPerGriglia(campo, campo2, valore, testo, codiceTasto, colonnaTesto, intero1, intero2, passante,
                                   opz1, opz1.isValid() ? opz2 : QVariant(), filtro);
}

} // namespace util
