#pragma once

#include <QFont>
#include <QString>

namespace vd {

// The font of a control by its face name and character height in pixels. Faces that are not
// installed here map to look-alikes: "MS Sans Serif" to DejaVu Sans, "Palatino Linotype" to P052
// (or DejaVu Serif without it). The character height is the em height, which is what a Qt pixel
// size means, so it is used as given.
QFont UiFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false);

// The installed face that stands in for a face name.
QString UiFontFamily(const QString& family);

}  // namespace vd
