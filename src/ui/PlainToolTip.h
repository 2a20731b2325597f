#pragma once

#include <QString>

class QHeaderView;

namespace vd {

// Qt shows a tooltip whose text looks like markup as rich text, so a name typed "<font size=7>"
// would draw large. The tooltip's text as Qt shows it to the letter: escaped and wrapped, its
// line breaks kept; empty stays empty (no tooltip).
QString PlainToolTip(const QString& text);

// Shows the header's tooltips (its model's ToolTipRole) as plain text.
void ShowPlainToolTips(QHeaderView* header);

}  // namespace vd
