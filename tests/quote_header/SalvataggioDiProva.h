#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "OperazioniScheda.h"
#include "SalvataggioTestata.h"

// The header window as a save reaches it, without a window: the header and the stored row the test sets, every
// step it is asked for recorded in order ("numero 58", "piede", "annulla", ...), the messages it is to show and
// the questions it is asked, answered in turn from `risposte` (1 when none is left).
class SalvataggioFinto : public quote_header::FinestraSalvataggio {
public:
    // a header that names its document type, as every stored quote does
    SalvataggioFinto() { testata.testata.fattDocumento = QStringLiteral("PRE"); }
    int StatoPagina() override { return stato; }
    std::optional<quote_header::TestataMemorizzata> Memorizzata() override { return memorizzata; }
    quote_header::TestataInSalvataggio Testata() const override { return testata; }
    bool AggModCambio(bool&) override { return true; }
    void MostraNumero(long numero) override {
        testata.testata.numero = numero;
        testata.testi.numRif = QString::number(numero);
        eventi << QStringLiteral("numero %1").arg(numero);
    }
    void PiedeDovuto(bool dovuto) override {
        if (dovuto)
            eventi << QStringLiteral("piede dovuto");
    }
    bool AggPiede(bool) override {
        eventi << QStringLiteral("piede");
        return piedeCalcolato;
    }
    bool ScriviPiede() override {
        eventi << QStringLiteral("piede scritto");
        return piedeScritto;
    }
    void MostraRitAcc() override { eventi << QStringLiteral("ritenuta"); }
    void MostraDett() override { eventi << QStringLiteral("griglia"); }
    void AnnullaSenzaDomanda() override { eventi << QStringLiteral("annulla"); }
    std::optional<QVariant> ErroreDiScrittura() override { return erroreDiScrittura; }
    QString DescrizioneStato() const override { return QStringLiteral("Evaso"); }
    void MostraRifiuto(const QString& testo) override { eventi << testo; }
    void PortaSulCliente() override { eventi << QStringLiteral("cliente"); }
    QString NomeCasella(quote_header::CampoTestataPreventivo campo) const override {
        return campo == quote_header::CampoTestataPreventivo::DataRif ? QStringLiteral("Data Rif.")
                                                                      : QStringLiteral("Tipo Doc.");
    }
    void MostraMessaggi(const util::MessaggiServizio& m) override {
        for (const util::MessaggioServizio& messaggio : m)
            messaggi << messaggio.testo;
    }
    int Chiedi(const util::DomandaServizio& domanda) override {
        domande << domanda.testo + QLatin1Char('|') + domanda.pulsanti.join(QLatin1Char('|'));
        return risposte.isEmpty() ? 1 : risposte.takeFirst();
    }

    int stato = StatoScheda::Memorizzato;
    std::optional<quote_header::TestataMemorizzata> memorizzata = quote_header::TestataMemorizzata{};
    quote_header::TestataInSalvataggio testata;
    std::optional<QVariant> erroreDiScrittura;
    bool piedeCalcolato = true, piedeScritto = true;
    QStringList eventi, messaggi, domande;
    QList<int> risposte;

    class : public quote_header::TestataCambiata {
    public:
        quote_header::ValoriCambiTestata ValoriCambi() const override { return {}; }
        std::pair<qint16, qint32> ChiaveCambi() const override { return {2024, 1}; }
    } cambi;
    quote_header::PropagazioneCambi propagazione{cambi};
};
