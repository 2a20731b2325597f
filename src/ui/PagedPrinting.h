#pragma once

#include <QFont>
#include <QString>
#include <vector>

class QPagedPaintDevice;
class QTextDocument;

namespace vd {

// A document printed in bands: it is laid out once as one long page at the printer's resolution,
// cut into bands that must not be split (a table's rows), and the bands are dealt out to pages,
// a table's headings repeated above its rows on every page. Qt's own pagination breaks a table
// row between its lines wherever one of its cells has a line left on the page; this one never
// does.

// What stands on every page beside the bands: a running head (a text on the left, one on the
// right, on one line) and the page's number "2 из 29" at its foot.
struct TPageMarks {
  QString HeadLeft;
  QString HeadRight;
  QFont Font;
};

// [Top, Bottom) of the laid-out document.
struct TBand {
  qreal Top = 0;
  qreal Bottom = 0;
  // A band under the headings: a page that begins with it shows the headings first.
  bool UnderHeadings = false;

  qreal Height() const { return Bottom - Top; }
};

using TPageBands = std::vector<std::vector<TBand>>;

// The document measured on the printer, as wide as the printer's page, in one long page.
void LayOutForBands(QPagedPaintDevice& printer, QTextDocument& document, const TPageMarks& marks);

// The height that the bands of one page may take.
qreal BodyHeight(QPagedPaintDevice& printer, const TPageMarks& marks);

// Deals the bands, in order, to pages of the height: each band whole on one page but one taller
// than a page, which is cut at the pages' feet; the headings above the first band of a page that
// is under them, and never at a page's foot with no band under them.
TPageBands DealBands(const std::vector<TBand>& bands, const TBand& headings, qreal height);

// Prints the pages, each with the marks.
void PrintBands(QPagedPaintDevice& printer, QTextDocument& document, const TPageMarks& marks,
                const TPageBands& pages);

// "2 из 29"
QString PageNumberText(int page, int pages);

}  // namespace vd
