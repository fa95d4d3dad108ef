/*
 * Finds a field's caption by walking the control tree twice: once for the first control bound to
 * the field, once to gather the labels. An explicit FocusControl link decides first; otherwise
 * widget geometry does, so the controls must already have widgets and their final positions.
 */
#include "platform/ui/Labels.h"

#include "platform/ui/CxEdits.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/UiPrivate.h"

#include <QWidget>

#include <climits>

namespace ui {

namespace {

// Returns true on a type match even if the field name is empty, which ends the chain in fieldOf.
template <class T> bool bound(TControl *c, QString &name) {
    auto *x = dynamic_cast<T *>(c);
    if (x) name = x->DataField();
    return x != nullptr;
}

QString fieldOf(TControl *c) {
    QString name;
    if (bound<TDBEdit>(c, name) || bound<TDBMemo>(c, name) || bound<TDBCheckBox>(c, name) ||
        bound<TDBComboBox>(c, name) || bound<TDBRadioGroup>(c, name) || bound<TDBLookupComboBox>(c, name) ||
        bound<TDBDateEdit>(c, name))
        return name;
    if (auto *cx = dynamic_cast<TcxCustomEdit *>(c))
        if (TFieldDataLink *l = cx->DataBindingLink()) name = l->FieldName();
    return name;
}

// Depth-first, in control order: the first match wins. Unbound controls yield an empty name, so
// fieldName must not be empty.
TControl *findBound(const TWinControl *root, const QString &fieldName) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl *c = root->Controls(i);
        if (fieldOf(c).compare(fieldName, Qt::CaseInsensitive) == 0) return c;
        if (auto *w = dynamic_cast<TWinControl *>(c))
            if (TControl *found = findBound(w, fieldName)) return found;
    }
    return nullptr;
}

void labelsOf(const TWinControl *root, std::vector<TCustomLabel *> &out) {
    for (int i = 0; i < root->ControlCount(); ++i) {
        TControl *c = root->Controls(i);
        // A TDBText shows field data, not a title.
        if (auto *l = dynamic_cast<TCustomLabel *>(c); l && !dynamic_cast<TDBText *>(c)) out.push_back(l);
        if (auto *w = dynamic_cast<TWinControl *>(c)) labelsOf(w, out);
    }
}

// The second trim handles a space before the colon: "Name : " becomes "Name".
QString clean(QString s) {
    s = detail::StripAmpersand(s).trimmed();
    while (s.endsWith(QLatin1Char(':'))) s.chop(1);
    return s.trimmed();
}

} // namespace

QString LabelOfField(const TWinControl *root, const QString &fieldName) {
    if (!root || fieldName.isEmpty()) return {};
    TControl *bound = findBound(root, fieldName);
    if (!bound || !bound->Widget()) return {};
    std::vector<TCustomLabel *> labels;
    labelsOf(root, labels);
    for (TCustomLabel *l : labels)
        if (l->FocusControl == bound && !clean(l->Caption()).isEmpty()) return clean(l->Caption());
    // By place, on the bound control's container.
    const QRect r = bound->Widget()->geometry();
    TCustomLabel *best = nullptr;
    int bestDistance = INT_MAX;
    for (TCustomLabel *l : labels) {
        // Geometry is relative to the parent, so only siblings compare.
        if (l->Parent() != bound->Parent() || !l->Widget() || clean(l->Caption()).isEmpty()) continue;
        const QRect g = l->Widget()->geometry();
        // Stays INT_MAX for a label in neither place, which is then never chosen. A label ending
        // at x 67 beside a field at 72 scores 5; one ending 4 pixels above scores 1004, so the
        // left one wins.
        int distance = INT_MAX;
        if (g.right() <= r.left() + 2 && g.bottom() >= r.top() && g.top() <= r.bottom())
            distance = r.left() - g.right();                                  // on its left, same line
        else if (g.bottom() <= r.top() + 2 && g.right() >= r.left() && g.left() <= r.right())
            distance = 1000 + r.top() - g.bottom();                           // above it
        // On a tie the earlier label stays.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = l;
        }
    }
    return best ? clean(best->Caption()) : QString();
}

} // namespace ui
