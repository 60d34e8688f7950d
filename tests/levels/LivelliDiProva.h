#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "ControlliLivelli.h"
#include "ErroreEsecuzione.h"
#include "FinestraLivelli.h"
#include "PrezziLivelliElenco.h"
#include "UtilGenerali.h"

// A rows window that only holds its values and records the calls a level window makes back.
class RigheDiProva : public FinestraRigheLivelli {
public:
    ValoriRigheLivelli valori;
    QStringList chiamate;
    std::function<void()> guastoAgg; // run inside AggQtaPrzLivelli (to make it fail)

    const ValoriRigheLivelli& ValoriLivelli() const override { return valori; }
    QVariant AggQtaPrzLivelli(double pdQta, double pdPrezzo, FinestraLivelli& pfrm) override {
        chiamate
            << QStringLiteral("AggQtaPrzLivelli %1 %2 %3").arg(pdQta).arg(pdPrezzo).arg(pfrm.Membri().osDetScontoTot);
        if (guastoAgg)
            guastoAgg();
        return QString();
    }
    void DopoGestLivelli() override { chiamate << QStringLiteral("DopoGestLivelli"); }
};

// The controls of a level window, made on first use: txt and txtLiv text boxes, lab and label1 labels.
class ControlliDiProva : public levels::ControlliLivelli {
public:
    QWidget finestra;
    QStringList messaggi;

    QWidget* txt(int indice) override { return casella(m_txt, indice); }
    QWidget* lab(int indice) override { return etichetta(m_lab, indice); }
    QWidget* label1(int indice) override { return etichetta(m_label1, indice); }
    QWidget* txtLiv(int indice) override { return casella(m_txtLiv, indice); }
    void MostraMessaggio(const QString& testo) override { messaggi << testo; }

    QString T(int indice) { return UtilGenerali::TestoControllo(txt(indice)); }
    QString L(int indice) { return UtilGenerali::TestoControllo(lab(indice)); }
    QString Q(int indice) { return UtilGenerali::TestoControllo(txtLiv(indice)); }
    void T(int indice, const QString& testo) { UtilGenerali::ImpostaTestoControllo(txt(indice), testo); }
    void L(int indice, const QString& testo) { UtilGenerali::ImpostaTestoControllo(lab(indice), testo); }
    void Q(int indice, const QString& testo) { UtilGenerali::ImpostaTestoControllo(txtLiv(indice), testo); }

private:
    QWidget* casella(QMap<int, QLineEdit*>& mappa, int indice) {
        if (!mappa.contains(indice))
            mappa[indice] = new QLineEdit(&finestra);
        return mappa[indice];
    }
    QWidget* etichetta(QMap<int, QLabel*>& mappa, int indice) {
        if (!mappa.contains(indice))
            mappa[indice] = new QLabel(&finestra);
        return mappa[indice];
    }
    QMap<int, QLineEdit*> m_txt, m_txtLiv;
    QMap<int, QLabel*> m_lab, m_label1;
};

// The list window's rows controller: its state and the stored quantity of the current level row.
class ElencoDiProva : public levels::RigheElencoLivelli {
public:
    int stato = 2;
    QVariant qtaMemorizzata;
    bool senzaRigaCorrente = false;
    bool vuoto = true;
    int riposizionamenti = 0;

    int StatoRighe() const override { return stato; }
    QVariant ValoreCampoCorrente(const QString&) const override {
        if (senzaRigaCorrente)
            throw ErroreEsecuzione(NumeriErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente"));
        return qtaMemorizzata;
    }
    bool RecordsetVuoto() const override { return vuoto; }
    void Riposiziona() override { ++riposizionamenti; }
};

// A quote in euro with two decimals for amounts and prices, as the rows window hands it over.
inline void ValoriPreventivo(ValoriRigheLivelli& v) {
    v.osAnno = QStringLiteral("2024");
    v.osNumRif = QStringLiteral("1");
    v.osDataRif = QStringLiteral("20/05/2024");
    v.osIntest = QStringLiteral("01-02-000001");
    v.osIntTipo = QStringLiteral("1");
    v.osListino = QStringLiteral("01");
    v.osListIvato = QStringLiteral("N");
    v.osPrzIvato = QStringLiteral("N");
    v.osMoneta = QStringLiteral("Euro");
    v.osCambio = QStringLiteral("1");
    v.osMonOper = QStringLiteral("/");
    v.osQualeImporto = QStringLiteral("L");
    v.osListModSconto = QStringLiteral("S");
    v.osListSconto = QString();
    v.oiNumDecMon = 2;
    v.oiNumDecMonGes = 2;
    v.osNumDecQta = QStringLiteral("#,##0.^^");
}

// A quantity-discount bracket of `articolo` for every customer: `sconto` from `daQuantita` pieces on.
inline QList<QPair<QString, QVariant>> ScaglioneScontoQuantita(const char* articolo, double daQuantita,
                                                               const char* sconto) {
    const QString nessuno = QString::fromUtf8("~ç~");
    return {{"Articolo", articolo},
            {"Gruppo", QString::fromUtf8("~ç")},
            {"Mastro", QString::fromUtf8("~ç")},
            {"Conto", nessuno},
            {"Tipo", "~"},
            {"Categoria", nessuno},
            {"ArtGruppo", nessuno},
            {"ArtsottoGru", nessuno},
            {"DaQuantita", daQuantita},
            {"Sconto", sconto},
            {"Prezzo", 0.0},
            {"PrezzoLire", 0.0},
            {"ScoTabSost", "N"},
            {"ScoCliSost", "N"}};
}
