// The first page of a printed list costs the same whatever the list's length: the grid's rows are read only as
// far as the pages drawn need them (a model that hands out rows in steps, as a database model does).
#include <QAbstractTableModel>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "ImpaginazioneGriglia.h"

namespace {

// Rows made up on demand, handed out 256 at a time.
class ModelloLungo : public QAbstractTableModel {
public:
    explicit ModelloLungo(int totale) : m_totale(totale) {}
    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_caricate; }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 5; }
    QVariant data(const QModelIndex& i, int ruolo) const override {
        if (ruolo != Qt::DisplayRole)
            return QVariant();
        switch (i.column()) {
        case 0:
            return QString::number(i.row() + 1);
        case 1:
            return QStringLiteral("14/12/2026");
        case 2:
            return QStringLiteral("01-02-%1").arg(i.row() % 9999, 4, 10, QLatin1Char('0'));
        case 3:
            return QStringLiteral("Cliente di prova numero %1").arg(i.row());
        default:
            return QStringLiteral("1.234,56");
        }
    }
    bool canFetchMore(const QModelIndex&) const override { return m_caricate < m_totale; }
    void fetchMore(const QModelIndex&) override {
        const int nuove = std::min(256, m_totale - m_caricate);
        beginInsertRows(QModelIndex(), m_caricate, m_caricate + nuove - 1);
        m_caricate += nuove;
        endInsertRows();
    }

private:
    int m_totale;
    int m_caricate = 0;
};

void BM_PrimaPaginaInAnteprima(benchmark::State& stato) {
    const QList<ColonnaStampa> colonne = {{0, QStringLiteral("Numero"), 60},
                                          {1, QStringLiteral("Data"), 80},
                                          {2, QStringLiteral("Cliente"), 90},
                                          {3, QStringLiteral("Ragione sociale"), 250},
                                          {4, QStringLiteral("Totale"), 90, Qt::AlignRight}};
    const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                             QPageLayout::Millimeter);
    for (auto _ : stato) {
        ModelloLungo modello(static_cast<int>(stato.range(0)));
        ImpaginazioneGriglia pagine(modello, colonne, QFont(QStringLiteral("Arial"), 10), pagina,
                                    QStringLiteral("Elenco preventivi"));
        QImage immagine(pagina.fullRectPixels(96).size(), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter pittore(&immagine);
        pagine.DisegnaPagina(pittore, immagine, 1);
        benchmark::DoNotOptimize(pagine.EsistePagina(2));
    }
}
BENCHMARK(BM_PrimaPaginaInAnteprima)->Arg(1000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
