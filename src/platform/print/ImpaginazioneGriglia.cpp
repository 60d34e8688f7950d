#include "ImpaginazioneGriglia.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPaintDevice>
#include <QPainter>
#include <QTableView>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "UtilGenerali.h"

namespace {

constexpr double PuntiPerPixelSchermo = 72.0 / 96.0;
constexpr double Interlinea = 1.25; // row height as a multiple of the font's height
constexpr double CorpoMinimo = 6.5; // the smallest font size a printed list is still read at
constexpr double SpazioCella = 2;   // points of air inside each cell
constexpr int RigheCampione = 100;  // rows read to size the columns of numbers, dates and codes
constexpr int LunghezzaCodice = 20; // the longest single word a column of codes holds

// A code (a customer's code, a state, a reference) is one word of a few characters; a description has blanks
// or runs longer.
bool Codice(const QString& testo) {
    static const QRegularExpression spazio(QStringLiteral("\\s"));
    return testo.size() <= LunghezzaCodice && !testo.contains(spazio);
}

// Measures of a font in points: on a 72 dpi device a pixel is a point.
QFontMetricsF Metriche(const QFont& font) {
    static const QImage a72 = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(qRound(72 / 0.0254));
        i.setDotsPerMeterY(qRound(72 / 0.0254));
        return i;
    }();
    return QFontMetricsF(font, &a72);
}

} // namespace

QString TestoCellaStampa(const QAbstractItemModel& modello, const QModelIndex& indice) {
    QVariant numero = modello.data(indice, RuoloNumeroGrezzo);
    const QVariant mostrato = modello.data(indice, Qt::DisplayRole);
    if (!numero.isValid() && (mostrato.typeId() == QMetaType::Double || mostrato.typeId() == QMetaType::Float))
        numero = mostrato;
    QString testo = numero.isValid() ? QString::number(numero.toDouble(), 'f', QLocale::FloatingPointShortest)
                                           .replace(QLatin1Char('.'), QLatin1Char(','))
                                     : mostrato.toString();
    // A cell prints on one line: the breaks of a note become blanks.
    testo.replace(QLatin1String("\r\n"), QLatin1String(" "));
    testo.replace(QLatin1Char('\n'), QLatin1Char(' '));
    testo.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return testo;
}

GenereColonna GenereCella(const QAbstractItemModel& modello, const QModelIndex& indice) {
    bool dichiarato = false;
    const int genere = modello.headerData(indice.column(), Qt::Horizontal, RuoloGenereColonna).toInt(&dichiarato);
    if (dichiarato && genere >= int(GenereColonna::Testo) && genere <= int(GenereColonna::Data))
        return GenereColonna(genere);
    switch (modello.data(indice, Qt::EditRole).typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return GenereColonna::Numero;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return GenereColonna::Data;
    default:
        break;
    }
    return modello.data(indice, RuoloNumeroGrezzo).isValid() ? GenereColonna::Numero : GenereColonna::Testo;
}

bool ValoreNonTagliabile(const QAbstractItemModel& modello, const QModelIndex& indice) {
    return GenereCella(modello, indice) != GenereColonna::Testo;
}

QList<ColonnaStampa> ColonneDaTabella(const QTableView& tabella, bool soloVisibili) {
    QList<ColonnaStampa> colonne;
    const QAbstractItemModel* modello = tabella.model();
    if (!modello)
        return colonne;
    const QHeaderView* testata = tabella.horizontalHeader();
    for (int visuale = 0; visuale < testata->count(); ++visuale) {
        const int logica = testata->logicalIndex(visuale);
        if (soloVisibili && testata->isSectionHidden(logica))
            continue;
        ColonnaStampa c;
        c.colonna = logica;
        c.intestazione = modello->headerData(logica, Qt::Horizontal, Qt::DisplayRole).toString();
        c.larghezza = testata->isSectionHidden(logica) || testata->sectionSize(logica) <= 0
                          ? testata->defaultSectionSize()
                          : testata->sectionSize(logica);
        if (modello->rowCount() > 0) {
            const QVariant a = modello->data(modello->index(0, logica), Qt::TextAlignmentRole);
            if (a.isValid())
                c.allineamento = Qt::Alignment(a.toInt());
        }
        colonne << c;
    }
    return colonne;
}

ImpaginazioneGriglia::ImpaginazioneGriglia(const QAbstractItemModel& modello, QList<ColonnaStampa> colonne,
                                           const QFont& font, const QPageLayout& pagina, const QString& titolo)
    : m_modello(modello), m_colonne(std::move(colonne)), m_font(font), m_pagina(pagina), m_titolo(titolo) {
    const QRectF area = m_pagina.paintRect(QPageLayout::Point);
    AdattaColonne(area.width());
    const QFontMetricsF fm = Metriche(m_font);
    m_altezzaRiga = fm.height() * Interlinea;
    QFont titoloFont(m_font);
    titoloFont.setBold(true);
    titoloFont.setPointSizeF(m_font.pointSizeF() * 1.3);
    const double altezzaTitolo = Metriche(titoloFont).height() * 1.6;
    m_inizioRighe = area.top() + altezzaTitolo + m_altezzaRiga * 1.2; // title, headings, a little air
    m_righePerPagina = std::max(1, static_cast<int>((area.bottom() - m_inizioRighe) / m_altezzaRiga));
}

void ImpaginazioneGriglia::AdattaColonne(double larghezzaPagina) {
    // Widths keep the screen's proportions and shrink to the paper's width when wider; the font shrinks with
    // them, down to a readable size.
    double totale = 0;
    for (const ColonnaStampa& c : m_colonne)
        totale += std::max(1, c.larghezza) * PuntiPerPixelSchermo;
    const double scala = totale > larghezzaPagina ? larghezzaPagina / totale : 1.0;
    const double corpo = m_font.pointSizeF() > 0 ? m_font.pointSizeF() : 10;
    const double minimo = std::min(corpo, CorpoMinimo);
    m_larghezze.clear();
    for (const ColonnaStampa& c : m_colonne)
        m_larghezze << std::max(1, c.larghezza) * PuntiPerPixelSchermo * scala;

    // Numbers, dates and codes are never cut: the first rows tell which columns hold them and how wide they
    // get. A text column is one of codes when every text of those rows is a code; descriptions give way.
    const int campione = std::min(RigheCaricate(RigheCampione), RigheCampione);
    QList<QStringList> testi(m_colonne.size());
    QList<bool> interi(m_colonne.size(), false);
    for (int i = 0; i < m_colonne.size(); ++i) {
        QStringList codici;
        bool soloCodici = true;
        for (int r = 0; r < campione; ++r) {
            const QModelIndex indice = m_modello.index(r, m_colonne[i].colonna);
            const QString testo = TestoCellaStampa(m_modello, indice).trimmed();
            if (ValoreNonTagliabile(m_modello, indice)) {
                interi[i] = true;
                testi[i] << testo;
            } else if (!testo.isEmpty()) {
                soloCodici = soloCodici && Codice(testo);
                codici << testo;
            }
        }
        if (soloCodici && !codici.isEmpty()) {
            interi[i] = true;
            testi[i] << codici;
        }
    }
    m_interi = interi;
    // The widest text of each such column at a font size, with the air of the cell and one figure to spare for
    // the rows further on.
    auto serve = [&](int i, double punti) {
        QFont f(m_font);
        f.setPointSizeF(punti);
        const QFontMetricsF fm = Metriche(f);
        double massimo = 0;
        for (const QString& t : testi[i])
            massimo = std::max(massimo, fm.horizontalAdvance(t));
        return massimo + fm.horizontalAdvance(QLatin1Char('0')) + 2 * SpazioCella;
    };
    // From the scaled size down to the minimum: the first size at which the text columns can give the numbers
    // and dates their room, each text column keeping at least a few letters.
    double punti = std::max(minimo, corpo * scala);
    for (;; punti = std::max(minimo, punti - 0.5)) {
        QFont f(m_font);
        f.setPointSizeF(punti);
        const double minimoTesto = Metriche(f).horizontalAdvance(QStringLiteral("MMM")) + 2 * SpazioCella;
        double manca = 0, cedibile = 0;
        for (int i = 0; i < m_colonne.size(); ++i) {
            if (interi[i])
                manca += std::max(0.0, serve(i, punti) - m_larghezze[i]);
            else
                cedibile += std::max(0.0, m_larghezze[i] - minimoTesto);
        }
        if (manca <= cedibile || punti <= minimo) {
            // The room goes from the text columns in proportion to what each can give.
            const double quota = cedibile > 0 ? std::min(1.0, manca / cedibile) : 0;
            for (int i = 0; i < m_colonne.size(); ++i) {
                if (interi[i])
                    m_larghezze[i] = std::max(m_larghezze[i], serve(i, punti));
                else
                    m_larghezze[i] -= std::max(0.0, m_larghezze[i] - minimoTesto) * quota;
            }
            break;
        }
    }
    if (punti < corpo)
        m_font.setPointSizeF(punti);
}

int ImpaginazioneGriglia::RigheCaricate(int almeno) {
    auto& modello = const_cast<QAbstractItemModel&>(m_modello);
    while (modello.rowCount() < almeno && modello.canFetchMore(QModelIndex()))
        modello.fetchMore(QModelIndex());
    return modello.rowCount();
}

bool ImpaginazioneGriglia::EsistePagina(int pagina) {
    if (pagina < 1)
        return false;
    if (pagina == 1)
        return true;
    const int prima = (pagina - 1) * m_righePerPagina;
    return RigheCaricate(prima + 1) > prima;
}

int ImpaginazioneGriglia::Pagine() {
    int righe = RigheCaricate(std::numeric_limits<int>::max());
    return std::max(1, (righe + m_righePerPagina - 1) / m_righePerPagina);
}

QString ImpaginazioneGriglia::Testo(int riga, const ColonnaStampa& colonna) const {
    return TestoCellaStampa(m_modello, m_modello.index(riga, colonna.colonna));
}

void ImpaginazioneGriglia::DisegnaPagina(QPainter& pittore, const QPaintDevice& dispositivo, int pagina) {
    const double k = dispositivo.logicalDpiY() / 72.0; // device pixels in a point
    const QRectF area = m_pagina.paintRect(QPageLayout::Point);
    auto px = [k](double punti) { return punti * k; };

    pittore.save();
    pittore.setPen(Qt::black);

    // Heading: title on the left, date and page on the right.
    QFont titoloFont(m_font);
    titoloFont.setBold(true);
    titoloFont.setPointSizeF(m_font.pointSizeF() * 1.3);
    pittore.setFont(QFont(titoloFont, &dispositivo));
    const double altezzaTitolo = Metriche(titoloFont).height();
    const QRectF rigaTitolo(px(area.left()), px(area.top()), px(area.width()), px(altezzaTitolo));
    pittore.drawText(rigaTitolo, Qt::AlignLeft | Qt::AlignVCenter, m_titolo);
    pittore.setFont(QFont(m_font, &dispositivo));
    pittore.drawText(rigaTitolo, Qt::AlignRight | Qt::AlignVCenter,
                     QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")) +
                         QStringLiteral("   Pag. %1").arg(pagina));

    // Column headings, underlined.
    const double altoIntestazioni = m_inizioRighe - m_altezzaRiga * 1.2;
    QFont intestazioniFont(m_font);
    intestazioniFont.setBold(true);
    pittore.setFont(QFont(intestazioniFont, &dispositivo));
    const double spazio = SpazioCella;
    double x = area.left();
    for (int i = 0; i < m_colonne.size(); ++i) {
        const QRectF cella(px(x + spazio), px(altoIntestazioni), px(m_larghezze[i] - 2 * spazio), px(m_altezzaRiga));
        const Qt::Alignment oriz = m_colonne[i].allineamento & Qt::AlignHorizontal_Mask;
        pittore.drawText(cella, (oriz ? oriz : Qt::AlignLeft) | Qt::AlignVCenter,
                         pittore.fontMetrics().elidedText(m_colonne[i].intestazione, Qt::ElideRight,
                                                          static_cast<int>(cella.width())));
        x += m_larghezze[i];
    }
    QPen linea(Qt::black);
    linea.setWidthF(px(0.5));
    pittore.setPen(linea);
    const double yLinea = px(altoIntestazioni + m_altezzaRiga + 1);
    pittore.drawLine(QPointF(px(area.left()), yLinea), QPointF(px(x), yLinea));
    pittore.setPen(Qt::black);

    // Rows.
    pittore.setFont(QFont(m_font, &dispositivo));
    const int prima = (pagina - 1) * m_righePerPagina;
    const int righe = RigheCaricate(prima + m_righePerPagina);
    const int ultima = std::min(righe, prima + m_righePerPagina);
    for (int r = prima; r < ultima; ++r) {
        const double y = m_inizioRighe + (r - prima) * m_altezzaRiga;
        double xc = area.left();
        for (int i = 0; i < m_colonne.size(); ++i) {
            const QRectF cella(px(xc + spazio), px(y), px(m_larghezze[i] - 2 * spazio), px(m_altezzaRiga));
            const Qt::Alignment oriz = m_colonne[i].allineamento & Qt::AlignHorizontal_Mask;
            const QString testo = Testo(r, m_colonne[i]);
            // A number or a date further down that is wider than its column still prints whole.
            if (m_interi.value(i))
                pittore.drawText(cella, (oriz ? oriz : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextDontClip, testo);
            else
                pittore.drawText(
                    cella, (oriz ? oriz : Qt::AlignLeft) | Qt::AlignVCenter,
                    pittore.fontMetrics().elidedText(testo, Qt::ElideRight, static_cast<int>(cella.width())));
            xc += m_larghezze[i];
        }
    }
    pittore.restore();
}
