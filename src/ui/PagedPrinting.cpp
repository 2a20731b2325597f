#include "ui/PagedPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <stdexcept>

namespace vd {

namespace {

// The head and the foot each take a line and half a line of room from the body.
constexpr qreal kMarkLines = 1.5;

qreal MarkHeight(QPagedPaintDevice& printer, const TPageMarks& marks) {
  return QFontMetricsF(marks.Font, &printer).height() * kMarkLines;
}

// The printable part of the page in device pixels, as QPrinter::pageRect(DevicePixel) has it.
QSizeF PageSize(QPagedPaintDevice& printer) {
  return printer.pageLayout().paintRectPixels(printer.logicalDpiX()).size();
}

void DrawMarks(QPainter& painter, QPagedPaintDevice& printer, const TPageMarks& marks, int page,
               int pages) {
  const QRectF area(QPointF(0, 0), PageSize(printer));
  const QFontMetricsF metrics(marks.Font, &printer);
  const qreal line = metrics.height();
  painter.setFont(marks.Font);
  painter.setPen(Qt::black);
  const QRectF head(area.left(), area.top(), area.width(), line);
  const qreal rightWidth =
      metrics.horizontalAdvance(marks.HeadRight) + metrics.averageCharWidth() * 2;
  painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, marks.HeadRight);
  painter.drawText(head.adjusted(0, 0, -rightWidth, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   metrics.elidedText(marks.HeadLeft, Qt::ElideMiddle, head.width() - rightWidth));
  const QRectF foot(area.left(), area.bottom() - line, area.width(), line);
  painter.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter, PageNumberText(page, pages));
}

void DrawBand(QPainter& painter, QTextDocument& document, const TBand& band, qreal y) {
  painter.save();
  const QRectF shown(0, band.Top, document.textWidth(), band.Height());
  painter.translate(0, y - band.Top);
  painter.setClipRect(shown);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = shown;
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

}  // namespace

QString PageNumberText(int page, int pages) {
  return QStringLiteral("%1 из %2").arg(page).arg(pages);
}

void LayOutForBands(QPagedPaintDevice& printer, QTextDocument& document, const TPageMarks&) {
  document.documentLayout()->setPaintDevice(&printer);
  document.setTextWidth(PageSize(printer).width());
}

qreal BodyHeight(QPagedPaintDevice& printer, const TPageMarks& marks) {
  return PageSize(printer).height() - 2 * MarkHeight(printer, marks);
}

TPageBands DealBands(const std::vector<TBand>& bands, const TBand& headings, qreal height) {
  TPageBands pages;
  qreal used = height;  // no page yet
  const auto newPage = [&](bool underHeadings) {
    pages.emplace_back();
    used = 0;
    if (underHeadings && headings.Height() < height) {
      pages.back().push_back(headings);
      used = headings.Height();
    }
  };
  for (const TBand& whole : bands) {
    TBand band = whole;
    const bool fitsAPage = band.Height() <= height - headings.Height();
    if (!pages.empty() && used + band.Height() > height && band.UnderHeadings && fitsAPage &&
        pages.back().size() > 1 && pages.back().back().Top == headings.Top) {
      // Headings with no row under them go with their first row.
      pages.back().pop_back();
    }
    // A band taller than a page starts where it stands; another goes whole to the next page.
    if (pages.empty() || (used + band.Height() > height && (fitsAPage || used >= height))) {
      newPage(band.UnderHeadings);
    }
    // Taller than a page: the part that fits here, the rest on the next pages.
    while (used + band.Height() > height) {
      const qreal room = std::max(height - used, qreal{1});
      pages.back().push_back({band.Top, band.Top + room, band.UnderHeadings});
      band.Top += room;
      newPage(band.UnderHeadings);
    }
    pages.back().push_back(band);
    used += band.Height();
  }
  return pages;
}

void PrintBands(QPagedPaintDevice& printer, QTextDocument& document, const TPageMarks& marks,
                const TPageBands& pages) {
  const qreal bodyTop = MarkHeight(printer, marks);
  const int count = static_cast<int>(pages.size());
  QPainter painter;
  if (!painter.begin(&printer)) throw std::runtime_error("Не удалось начать печать");
  for (int page = 0; page < count; ++page) {
    if (page > 0) printer.newPage();
    DrawMarks(painter, printer, marks, page + 1, count);
    qreal y = bodyTop;
    for (const TBand& band : pages[static_cast<std::size_t>(page)]) {
      DrawBand(painter, document, band, y);
      y += band.Height();
    }
  }
  painter.end();
}

}  // namespace vd
