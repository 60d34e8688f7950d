// The first page of a printed list, from the grid's model to the drawn page, on lists of 1,000 and 1,000,000 rows:
// it costs the same whatever the list's length, the rows being read only as far as the page needs them (a model
// that hands out rows in steps, as a database model does). The reference lays the same page out by hand on the
// same paper: title, date and page number, the column headings and their line, then as many rows as fit, each
// cell read from the model and drawn in its column cut to its width; no fitting of the columns to their contents.
// The counter "rapporto" is the print's best time over the reference's best time in the same run.
#include <QAbstractTableModel>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "DittaBench.h"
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

const QList<ColonnaStampa> kColonne = {{0, QStringLiteral("Numero"), 60},
                                       {1, QStringLiteral("Data"), 80},
                                       {2, QStringLiteral("Cliente"), 90},
                                       {3, QStringLiteral("Ragione sociale"), 250},
                                       {4, QStringLiteral("Totale"), 90, Qt::AlignRight}};
const QString kTitolo = QStringLiteral("Elenco preventivi");

QFont carattere() {
    return QFont(QStringLiteral("Arial"), 10);
}

const QPageLayout& foglio() {
    static const QPageLayout pagina(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter);
    return pagina;
}

QImage foglioBianco() {
    QImage immagine(foglio().fullRectPixels(96).size(), QImage::Format_RGB32);
    immagine.fill(Qt::white);
    return immagine;
}

void paginaStampata(QAbstractItemModel& modello) {
    ImpaginazioneGriglia pagine(modello, kColonne, carattere(), foglio(), kTitolo);
    QImage immagine = foglioBianco();
    QPainter pittore(&immagine);
    pagine.DisegnaPagina(pittore, immagine, 1);
    benchmark::DoNotOptimize(pagine.EsistePagina(2));
}

void paginaAMano(QAbstractItemModel& modello) {
    QImage immagine = foglioBianco();
    QPainter pittore(&immagine);
    const double k = immagine.logicalDpiY() / 72.0;
    const QRectF area = foglio().paintRect(QPageLayout::Point);
    const QRectF utile(area.left() * k, area.top() * k, area.width() * k, area.height() * k);
    QFont grassetto(carattere(), &immagine);
    grassetto.setBold(true);
    const QFont normale(carattere(), &immagine);
    const double alto = QFontMetricsF(normale).height() * 1.25;
    double totale = 0;
    for (const ColonnaStampa& c : kColonne)
        totale += c.larghezza;
    const double scala = utile.width() / totale;
    auto allineamento = [](const ColonnaStampa& c) {
        return (c.allineamento & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    };

    pittore.setFont(grassetto);
    QRectF riga(utile.left(), utile.top(), utile.width(), alto);
    pittore.drawText(riga, Qt::AlignLeft | Qt::AlignVCenter, kTitolo);
    pittore.setFont(normale);
    pittore.drawText(riga, Qt::AlignRight | Qt::AlignVCenter,
                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("   Pag. 1"));
    riga.translate(0, alto * 1.6);
    pittore.setFont(grassetto);
    double x = utile.left();
    for (const ColonnaStampa& c : kColonne) {
        pittore.drawText(QRectF(x, riga.top(), c.larghezza * scala, alto), allineamento(c), c.intestazione);
        x += c.larghezza * scala;
    }
    pittore.drawLine(QPointF(utile.left(), riga.bottom()), QPointF(x, riga.bottom()));
    pittore.setFont(normale);
    const QFontMetricsF fm(normale);
    for (int r = 0; riga.translate(0, alto), riga.bottom() <= utile.bottom(); ++r) {
        while (modello.rowCount() <= r && modello.canFetchMore(QModelIndex()))
            modello.fetchMore(QModelIndex());
        if (r >= modello.rowCount())
            break;
        x = utile.left();
        for (const ColonnaStampa& c : kColonne) {
            const double larghezza = c.larghezza * scala;
            const QString testo = modello.data(modello.index(r, c.colonna), Qt::DisplayRole).toString();
            pittore.drawText(QRectF(x, riga.top(), larghezza, alto), allineamento(c),
                             fm.elidedText(testo, Qt::ElideRight, larghezza));
            x += larghezza;
        }
    }
}

void BM_PrimaPaginaInAnteprima(benchmark::State& stato) {
    Confronto confronto;
    for (auto _ : stato) {
        ModelloLungo modello(static_cast<int>(stato.range(0)));
        confronto.Misura([&] { paginaStampata(modello); });
        stato.PauseTiming();
        ModelloLungo altro(static_cast<int>(stato.range(0)));
        confronto.Riferimento([&] { paginaAMano(altro); });
        stato.ResumeTiming();
    }
    confronto.Pubblica(stato);
}

} // namespace

void RegistraBenchmark() {
    benchmark::RegisterBenchmark("BM_PrimaPaginaInAnteprima", BM_PrimaPaginaInAnteprima)
        ->Arg(1000)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}
