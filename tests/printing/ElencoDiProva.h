#pragma once

#include <QDate>
#include <QDir>
#include <QFont>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>

#include "FinestreStampa.h"
#include "ImpaginazioneGriglia.h"
#include "MotoreStampa.h"

// Quote-like rows as a list window shows them: year, number, date, customer code and name, total (right
// aligned, Italian figures) and the state, a column the grid hides.
inline void RiempiPreventivi(QStandardItemModel& modello, int righe) {
    modello.clear();
    modello.setHorizontalHeaderLabels({QStringLiteral("Anno"), QStringLiteral("Numero"), QStringLiteral("Data"),
                                       QStringLiteral("Cliente"), QStringLiteral("Ragione sociale"),
                                       QStringLiteral("Totale"), QStringLiteral("Stato")});
    // The kinds a database list gives its columns.
    const GenereColonna generi[] = {GenereColonna::Numero, GenereColonna::Numero, GenereColonna::Data,
                                    GenereColonna::Testo,  GenereColonna::Testo,  GenereColonna::Numero,
                                    GenereColonna::Testo};
    for (int c = 0; c < 7; ++c)
        modello.setHeaderData(c, Qt::Horizontal, int(generi[c]), RuoloGenereColonna);
    const QDate inizio(2026, 1, 2);
    for (int i = 0; i < righe; ++i) {
        QList<QStandardItem*> riga;
        riga << new QStandardItem(QStringLiteral("2026")) << new QStandardItem(QString::number(i + 1))
             << new QStandardItem(inizio.addDays(i % 300).toString(QStringLiteral("dd/MM/yyyy")))
             << new QStandardItem(QStringLiteral("01-02-%1").arg(i % 50 + 1, 4, 10, QLatin1Char('0')))
             << new QStandardItem(QStringLiteral("Ferramenta Rossi & Figli n. %1").arg(i + 1));
        auto* totale = new QStandardItem(QLocale(QLocale::Italian).toString(1234.5 + i, 'f', 2));
        totale->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        riga << totale << new QStandardItem(i % 3 == 0 ? QStringLiteral("E") : QStringLiteral("A"));
        modello.appendRow(riga);
    }
}

// A list engine standing in for the grid list engine: its grid shows the quote rows with the state column
// hidden, and AvviaStampa prints the grid through its print object as a list engine does, marking the list
// print as running meanwhile.
class ElencoDiProva : public ElencoStampabile {
public:
    explicit ElencoDiProva(int righe) {
        vista.setModel(&modello);
        vista.resize(900, 400);
        Righe(righe);
    }
    // The grid filled anew with `righe` rows (the state column hidden again).
    void Righe(int righe) {
        RiempiPreventivi(modello, righe);
        vista.setColumnHidden(6, true);
        vista.setColumnWidth(4, 260);
    }

    MotoreStampa* ogSta() override { return &motore; }
    void AvviaStampa(QFont& font, int orientamento, const QString& tipo) override {
        ++avvii;
        ultimoOrientamento = orientamento;
        ultimoTipo = tipo;
        ultimoFont = font;
        if (primaDellaStampa)
            primaDellaStampa();
        giStampaAttiva() = 1;
        esito = motore.StampaGriglia(modello, ColonneDaTabella(vista, tipo == QLatin1String("V")), font, orientamento);
        giStampaAttiva() = 0;
    }

    QStandardItemModel modello;
    QTableView vista;
    MotoreStampa motore;
    int avvii = 0;
    int ultimoOrientamento = 0;
    QString ultimoTipo;
    QFont ultimoFont;
    MotoreStampa::Esito esito = MotoreStampa::Esito::Rifiutata;
    std::function<void()> primaDellaStampa;
};

// Saves a window's picture under build/schermate/.
inline void SalvaSchermata(QWidget& finestra, const QString& nome) {
    QDir().mkpath(QStringLiteral(QUOTIX_SCHERMATE));
    finestra.grab().save(QDir(QStringLiteral(QUOTIX_SCHERMATE)).filePath(nome + QStringLiteral(".png")));
}
