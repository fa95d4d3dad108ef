#include "platform/ui/Layout.h"

#include "platform/ui/CxEdits.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "platform/ui/UiPrivate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// The faces of Debian's fonts-wine that are not in the system's font folders
// (its Tahoma keeps Tahoma's widths); fonts-liberation2 gives Arial's,
// Times New Roman's and Courier New's widths under fontconfig's own names.
const char *const kFaceFiles[] = {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"};

struct Substitute {
    const char *design;
    const char *faces;   // in order of preference, ';' between them
};
const Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Tahoma;Liberation Sans;DejaVu Sans"},
    {"Microsoft Sans Serif", "Tahoma;Liberation Sans;DejaVu Sans"},
    {"MS Shell Dlg", "Tahoma;Liberation Sans;DejaVu Sans"},
    {"MS Shell Dlg 2", "Tahoma;Liberation Sans;DejaVu Sans"},
    {"Tahoma", "Liberation Sans;DejaVu Sans"},
    {"Arial", "Liberation Sans;DejaVu Sans"},
    {"Times New Roman", "Liberation Serif;DejaVu Serif"},
    {"Courier New", "Liberation Mono;DejaVu Sans Mono"},
    {"Courier", "Liberation Mono;DejaVu Sans Mono"},
    {"Verdana", "DejaVu Sans"},
};

bool installFaces() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return false;
    static const bool done = [] {
        const QStringList known = QFontDatabase::families();
        if (!known.contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
            for (const char *file : kFaceFiles)
                if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        for (const Substitute &s : kSubstitutes)
            QFont::insertSubstitutions(QString::fromLatin1(s.design),
                                       QString::fromLatin1(s.faces).split(QLatin1Char(';')));
        return true;
    }();
    return done;
}

// Controls drawn under others by design: a bevel framing a group of fields,
// a picture behind them.
bool isBackdrop(const TControl *c) { return c->InheritsFrom(QStringLiteral("TBevel")) || c->InheritsFrom(QStringLiteral("TImage")); }

} // namespace

int TextWidth(const QFont &font, const QString &text) {
    static WidthTable table;
    return RememberedWidth(table, font, text, [&] { return QFontMetrics(font).horizontalAdvance(text); });
}

namespace {
// A caption's width in its widget's font (forms fit their captions on every show).
int textWidth(const QWidget *w, const QString &text) { return TextWidth(w->font(), text); }
} // namespace

int CaptionWidth(const TControl *c) {
    QWidget *w = c ? c->Widget() : nullptr;
    if (!w) return 0;
    if (auto *b = qobject_cast<QCheckBox *>(w); b && !b->text().isEmpty()) return b->sizeHint().width();
    if (auto *b = qobject_cast<QRadioButton *>(w); b && !b->text().isEmpty()) return b->sizeHint().width();
    if (auto *b = qobject_cast<QToolButton *>(w); b && !b->text().isEmpty()) {
        // A flat button: its text and a little air, beside or over its glyph.
        const int text = textWidth(b, b->text().remove(QLatin1Char('&'))) + 6;
        if (b->icon().isNull() || b->toolButtonStyle() == Qt::ToolButtonTextOnly) return text;
        if (b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) return std::max(text, b->iconSize().width() + 6);
        return text + b->iconSize().width() + 4;
    }
    if (auto *b = qobject_cast<QPushButton *>(w); b && !b->text().isEmpty()) {
        int need = textWidth(b, b->text().remove(QLatin1Char('&'))) + 12;
        if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        return need;
    }
    return 0;
}

namespace {

void fitControl(TControl *c) {
    TWinControl *p = c->Parent();
    QWidget *w = c->Widget();
    if (!p || !w || !c->Visible() || c->Align() != alNone) return;
    const int need = CaptionWidth(c);
    if (need <= w->width()) return;
    const QRect r = w->geometry();
    int limit = p->ClientWidget() ? p->ClientWidget()->width() - 2 : r.right() + 1;
    for (int i = 0; i < p->ControlCount(); ++i) {
        TControl *s = p->Controls(i);
        QWidget *sw = s->Widget();
        if (s == c || !sw || !s->Visible() || isBackdrop(s)) continue;
        const QRect g = sw->geometry();
        if (g.isEmpty() || g.bottom() < r.top() || g.top() > r.bottom() || g.left() <= r.left()) continue;
        limit = std::min(limit, g.left());
    }
    const int width = std::min(need, limit - r.left());
    if (width > r.width()) c->SetWidth(width);
}

// A toolbar places its controls side by side in their order, as the
// platform's toolbar does, whatever left they were given.
void arrangeToolBar(TToolBar *bar) {
    int x = 0;
    for (int i = 0; i < bar->ControlCount(); ++i) {
        TControl *c = bar->Controls(i);
        if (!c->Visible() || c->Align() != alNone || !c->Widget()) continue;
        if (c->Left() != x) c->SetLeft(x);
        x += c->Width();
    }
}

} // namespace

int DesignPixels(int points) { return int(std::lround(points * 96.0 / 72.0)); }

QFont ScreenFont() {
    installFaces();
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(DesignPixels(8));
    return f;
}

void FitCaptions(TWinControl *root) {
    if (!root) return;
    if (auto *bar = dynamic_cast<TToolBar *>(root)) {
        // Each control as wide as its caption first, then side by side.
        for (int i = 0; i < bar->ControlCount(); ++i) {
            TControl *c = bar->Controls(i);
            if (c->Visible() && c->Widget() && CaptionWidth(c) > c->Width()) c->SetWidth(CaptionWidth(c));
        }
        arrangeToolBar(bar);
    }
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl *c = root->Controls(i);
        fitControl(c);
        if (auto *g = dynamic_cast<TCustomRadioGroup *>(c)) g->ArrangeButtons();
        // The grid component's radio group stacks its buttons in one column:
        // they span the group as it is now.
        if (dynamic_cast<TcxRadioGroup *>(c) && c->Widget())
            for (QRadioButton *b : c->Widget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                b->setGeometry(b->x(), b->y(), std::max(20, c->Widget()->width() - 16), b->height());
        if (auto *w = dynamic_cast<TWinControl *>(c)) FitCaptions(w);
    }
}

} // namespace ui
