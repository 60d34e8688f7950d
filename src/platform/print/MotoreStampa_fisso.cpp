// The fixed-length print: the grid as lines of text of a set number of characters, pages of a set number of
// lines with blank lines at the top and bottom, for continuous forms. It goes to a file or, raw, to a printer.
#include "MotoreStampa.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringConverter>
#include <algorithm>
#include <functional>

#include "Dialoghi.h"

namespace {

const QString TitoloFissa = QStringLiteral("Stampa");

void RifiutoFissa(const QString& testo) {
    dialoghi().MsgBox(testo, Msg::OkSolo | Msg::Esclamativo, TitoloFissa);
}

// A printer's control sequence as the user types it: character codes separated by commas or blanks
// ("27,15"), since control characters cannot be typed; any other text is sent as it stands.
QByteArray Sequenza(const QString& testo) {
    static const QRegularExpression codici(QStringLiteral("^\\s*\\d{1,3}(\\s*[,; ]\\s*\\d{1,3})*\\s*$"));
    if (!codici.match(testo).hasMatch())
        return testo.toLatin1();
    QByteArray sequenza;
    for (const QString& parte : testo.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts)) {
        const int codice = parte.toInt();
        if (codice >= 0 && codice < 256)
            sequenza.append(static_cast<char>(codice));
    }
    return sequenza;
}

// The text cut or padded to `larghezza` characters, on the side the column aligns to.
QString Cella(const QString& testo, int larghezza, bool destra) {
    const QString t = testo.simplified().left(larghezza);
    return destra ? t.rightJustified(larghezza) : t.leftJustified(larghezza);
}

// The measures of a fixed-length page: characters per line, blank lines at the top and bottom, the lines between.
struct FormatoFisso {
    int caratteri;
    int alto;
    int basso;
    int corpo; // the column headings and the rows

    // Every page is a whole form: the next print starts at the top of the next one.
    QByteArray Pagina(const QString& intestazione, const QList<QString>& righe) const {
        const QByteArray aCapo("\r\n");
        QByteArray testo = aCapo.repeated(alto);
        testo += intestazione.toLatin1() + aCapo;
        for (const QString& r : righe)
            testo += r.toLatin1() + aCapo;
        testo += aCapo.repeated(corpo - 1 - static_cast<int>(righe.size()) + basso);
        return testo;
    }
};

// Reads on until the model holds row `riga` or has nothing more to give.
void CaricaFinoA(const QAbstractItemModel& modello, int riga) {
    while (riga >= modello.rowCount() && modello.canFetchMore(QModelIndex()))
        const_cast<QAbstractItemModel&>(modello).fetchMore(QModelIndex());
}

// The grid's rows as lines of the fixed-length print, each cell cut or padded to its column's width.
struct RigheFisse {
    const QAbstractItemModel& modello;
    const QList<ColonnaStampa>& colonne;
    QList<int> larghezze;
    int caratteri;

    QString Linea(const std::function<QString(int)>& testo) const {
        QStringList celle;
        for (qsizetype i = 0; i < colonne.size(); ++i)
            celle << Cella(testo(static_cast<int>(i)), larghezze.at(i),
                           (colonne.at(i).allineamento & Qt::AlignRight) != 0);
        return celle.join(QLatin1Char(' ')).leftJustified(caratteri, QLatin1Char(' '), true);
    }

    QString Intestazione() const {
        return Linea([&](int i) { return colonne.at(i).intestazione; });
    }

    // Up to `quante` lines from row `riga` on, `riga` moving past them. On a page that is printed (`controlla`)
    // a number or date wider than its field gives `troppoLarga` its message and ends the page.
    QList<QString> Pagina(int& riga, int quante, bool controlla, QString& troppoLarga) const {
        QList<QString> righe;
        while (righe.size() < quante && troppoLarga.isEmpty()) {
            CaricaFinoA(modello, riga);
            if (riga >= modello.rowCount())
                break;
            righe << Linea([&](int i) {
                const QModelIndex indice = modello.index(riga, colonne.at(i).colonna);
                const QString testo = TestoCellaStampa(modello, indice).simplified();
                // A cut number or date would print another value: the print stops instead.
                if (troppoLarga.isEmpty() && controlla && testo.size() > larghezze.at(i) &&
                    ValoreNonTagliabile(modello, indice))
                    troppoLarga = QStringLiteral("Il valore %1 della colonna \"%2\" alla riga %3 non entra nei %4 "
                                                 "caratteri del suo campo.\r\nAumentare i caratteri per riga o "
                                                 "stampare meno colonne: la stampa è stata annullata.")
                                      .arg(testo, colonne.at(i).intestazione)
                                      .arg(riga + 1)
                                      .arg(larghezze.at(i));
                return testo;
            });
            ++riga;
        }
        return righe;
    }
};

// Hands the lines raw to a printer's queue ("cups:" ports name it); false, told, when it cannot. The name goes
// as one argument, never through a shell.
bool StampaGrezza(const QString& nome, const QByteArray& dati) {
    QString coda = nome;
    if (coda.startsWith(QLatin1String("cups:"), Qt::CaseInsensitive))
        coda = coda.mid(5);
    QProcess lp;
    lp.start(QStringLiteral("lp"), {QStringLiteral("-d"), coda, QStringLiteral("-o"), QStringLiteral("raw")});
    bool inviata = lp.waitForStarted();
    if (inviata) {
        lp.write(dati);
        lp.closeWriteChannel();
        inviata = lp.waitForFinished() && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
    }
    if (!inviata)
        RifiutoFissa(QStringLiteral("Impossibile inviare la stampa alla stampante %1").arg(coda));
    return inviata;
}

// Writes the print to its file, replaced only once the whole print is written; false, told, when it cannot.
bool ScriviFileFisso(const QString& percorso, const QByteArray& dati) {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly) || file.write(dati) != dati.size() || !file.commit()) {
        dialoghi().MsgBox(QStringLiteral("Impossibile scrivere il file %1").arg(percorso), Msg::OkSolo | Msg::Critico,
                          TitoloFissa);
        return false;
    }
    return true;
}

} // namespace

QList<int> MotoreStampa::LarghezzeFisse(const QList<ColonnaStampa>& colonne, int caratteri) {
    QList<int> larghezze;
    if (colonne.isEmpty())
        return larghezze;
    // One blank between columns; the rest shared by the columns' widths on the screen.
    const int disponibili =
        std::max(static_cast<int>(colonne.size()), caratteri - static_cast<int>(colonne.size()) + 1);
    long long totale = 0;
    for (const ColonnaStampa& c : colonne)
        totale += std::max(1, c.larghezza);
    int usati = 0;
    for (const ColonnaStampa& c : colonne) {
        larghezze << std::max(1, static_cast<int>(std::max(1, c.larghezza) * disponibili / totale));
        usati += larghezze.constLast();
    }
    // What the rounding leaves goes to the last column, so that every line is exactly as long as asked.
    if (usati < disponibili)
        larghezze.last() += disponibili - usati;
    return larghezze;
}

MotoreStampa::Esito MotoreStampa::SuFisso(const QAbstractItemModel& modello, const QList<ColonnaStampa>& colonne) {
    const QString nome = m_opzioni->FissoNomeFile().trimmed();
    if (nome.isEmpty()) {
        RifiutoFissa(QStringLiteral("In caso di stampa su file è obbligatorio specificare il nome file."));
        return Esito::Rifiutata;
    }
    const int caratteri = m_opzioni->FissoColonne() > 0 ? m_opzioni->FissoColonne() : 80;
    const int righePagina = m_opzioni->FissoRighe() > 0 ? m_opzioni->FissoRighe() : 66;
    const int alto = std::max(0, m_opzioni->FissoMargineAlto());
    const int basso = std::max(0, m_opzioni->FissoMargineBasso());
    const FormatoFisso formato{caratteri, alto, basso, righePagina - alto - basso};
    // A page holds the column headings and at least one row.
    if (formato.corpo < 2) {
        RifiutoFissa(QStringLiteral("Le righe per pagina non bastano per le righe vuote in alto e in basso."));
        return Esito::Rifiutata;
    }
    const RigheFisse righe{modello, colonne, LarghezzeFisse(colonne, caratteri), caratteri};
    const QString intestazione = righe.Intestazione();

    QByteArray dati;
    const bool compresso = m_opzioni->FissoUsaCompresso() != 0;
    if (compresso)
        dati += Sequenza(m_opzioni->FissoCodiceInizioCompr());
    const int prima = PrimaPagina();
    const int ultima = UltimaPaginaRichiesta();
    ApriAvanzamento();
    int riga = 0;
    int pagina = 0;
    QString troppoLarga; // the message of a number or date wider than its field
    for (bool altre = true; altre && !m_ferma && troppoLarga.isEmpty();) {
        ++pagina;
        const QList<QString> corpo = righe.Pagina(riga, formato.corpo - 1, pagina >= prima, troppoLarga);
        CaricaFinoA(modello, riga);
        altre = riga < modello.rowCount() && pagina < ultima;
        if (pagina < prima)
            continue;
        dati += formato.Pagina(intestazione, corpo);
        ++m_pagineStampate;
        AvanzaPagina(pagina);
    }
    ChiudiAvanzamento();
    if (!troppoLarga.isEmpty()) {
        m_pagineStampate = 0;
        RifiutoFissa(troppoLarga);
        return Esito::Rifiutata;
    }
    if (m_ferma)
        return Esito::Interrotta;
    if (compresso)
        dati += Sequenza(m_opzioni->FissoCodiceFineCompr());

    if (m_opzioni->FissoStampante() != 0) {
        if (!StampaGrezza(nome, dati))
            return Esito::Rifiutata;
        m_fileProdotto.clear();
        return Esito::Completata;
    }
    const QString percorso = QDir(m_opzioni->CartellaPredefinita()).filePath(nome);
    if (!ScriviFileFisso(percorso, dati))
        return Esito::Rifiutata;
    m_fileProdotto = percorso;
    return Esito::Completata;
}
