// What the screens inherit from the layer about how they look: the screen
// font and captions that fit their controls.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>

namespace ui {

class TWinControl;

// The font the screens are drawn in: the designs' "MS Sans Serif" 8 as a
// free face of the same widths (Tahoma's metrics), sized in pixels as the
// designs measure their controls. The designs' other font names (Arial,
// Times New Roman, Courier New, Verdana) are answered by their
// metric-compatible faces.
QFont ScreenFont();
// Pixels of a design's point size (96 pixels an inch).
int DesignPixels(int points);

class TControl;

// Widths measured once per font and text: a text is laid out anew on each
// measure, and screens measure the same captions and cells on every show.
// A font's table is emptied past some thousands of texts.
using WidthTable = QHash<QFont, QHash<QString, int>>;
template <class Measure> int RememberedWidth(WidthTable &table, const QFont &font, const QString &text, Measure measure) {
    QHash<QString, int> &widths = table[font];
    if (widths.size() > 20000) widths.clear();
    const auto it = widths.constFind(text);
    if (it != widths.cend()) return *it;
    const int width = measure();
    widths.insert(text, width);
    return width;
}
// The advance of a text in a font, measured once.
int TextWidth(const QFont &font, const QString &text);

// The width the caption of a button, check box or radio button needs on it
// (0 for other controls and empty captions).
int CaptionWidth(const TControl *c);

// Widens buttons, check boxes and radio buttons whose caption would be cut
// into the free room on their right (up to the next control beside them or
// the edge of their container), and lays the buttons of radio groups out
// again; showing a form does it for the whole form.
void FitCaptions(TWinControl *root);

} // namespace ui
