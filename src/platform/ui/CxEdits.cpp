#include "platform/ui/CxEdits.h"

#include "platform/ui/Forms.h"
#include "platform/ui/UiPrivate.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace ui {

// ---------------------------------------------------------------- base

void TcxEditProperties::SetReadOnly(bool r) {
    readOnly_ = r;
    e_->applyReadOnly(r);
    e_->ApplyStyle();
}

void TcxEditStyle::SetColor(TColor c) {
    color_ = c;
    e_->SetColor(c);
}

TcxCustomEdit::TcxCustomEdit(TComponent *AOwner, QWidget *w) : TCustomControl(AOwner, w) {
    SetColor(clWindow);
}

void TcxCustomEdit::ApplyStyle() { TCustomControl::ApplyStyle(); }

bool TcxCustomEdit::ShowsReadOnly() const { return properties_.ReadOnly(); }

QVariant TcxCustomEdit::EditValue() const {
    QString t = GetText();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

namespace {
QVariant fieldValue(data::TField *f) {
    if (!f || f->IsNull()) return {};
    switch (f->DataType()) {
    case data::TFieldType::ftDate: case data::TFieldType::ftDateTime: return f->AsDateTime().date();
    case data::TFieldType::ftInteger: case data::TFieldType::ftLargeint: case data::TFieldType::ftFloat:
    case data::TFieldType::ftCurrency: case data::TFieldType::ftBCD: return f->AsFloat();
    default: return f->AsString();
    }
}

// Two values, or a value and a typed text, that mean the same number
// compare as numbers; other texts without regard to case.
bool sameValue(const QVariant &a, const QVariant &b) {
    if (!a.isValid() || a.isNull() || !b.isValid() || b.isNull()) return false;
    QString x, y;
    if (data::ParseNumberText(a.toString(), x) && data::ParseNumberText(b.toString(), y))
        return x.toDouble() == y.toDouble();
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) == 0;
}

// "1.234,56" -> 1234.56; empty -> null; ok false for text that is no number.
QVariant parseNumber(const QString &t, bool *ok = nullptr) {
    if (ok) *ok = true;
    if (t.trimmed().isEmpty()) return {};
    QString plain;
    if (!data::ParseNumberText(t, plain)) {
        if (ok) *ok = false;
        return {};
    }
    return plain.toDouble();
}
} // namespace

void TcxCustomEdit::showField() {
    TFieldDataLink *l = DataBindingLink();
    if (!l) return;
    showing_ = true;
    SetEditValue(fieldValue(l->Field()));
    showing_ = false;
}

void TcxCustomEdit::writeField() {
    TFieldDataLink *l = DataBindingLink();
    data::TField *f = l ? l->Field() : nullptr;
    if (!f) return;
    QVariant v = EditValue();
    if (!v.isValid() || v.isNull())
        f->Clear();
    else if (v.typeId() == QMetaType::QDate)
        f->SetAsDateTime(QDateTime(v.toDate(), QTime(0, 0)));
    else
        f->SetValue(v);
}

void TcxCustomEdit::userChanged() {
    if (showing_) return;
    if (TFieldDataLink *l = DataBindingLink(); l && l->DataSource()) {
        if (!l->Editing()) {
            QVariant chosen = rawState();
            if (!l->Edit()) {
                showField();
                return;
            }
            showing_ = true;
            setRawState(chosen);
            showing_ = false;
        }
        l->Modified();
        if (properties_.ImmediatePost) l->UpdateRecord();
    }
    if (OnChange) OnChange(this);
    if (properties_.OnChange) properties_.OnChange(this);
    if (OnEditValueChanged) OnEditValueChanged(this);
    if (properties_.OnEditValueChanged) properties_.OnEditValueChanged(this);
}

void TcxCustomEdit::KeyPress(char &Key) {
    TCustomControl::KeyPress(Key);
    TFieldDataLink *l = DataBindingLink();
    if (!Key || !l || !l->DataSource()) return;
    const uchar k = uchar(Key);
    if ((k >= 32 || k == 8 || k == 22 || k == 24) && !l->Edit()) Key = 0;
}

void TcxCustomEdit::DoExit() {
    if (TFieldDataLink *l = DataBindingLink()) l->UpdateRecord();
    TCustomControl::DoExit();
}

// ---------------------------------------------------------------- text

TcxTextEdit::TcxTextEdit(TComponent *AOwner) : TcxCustomEdit(AOwner, new QLineEdit) {
    auto *le = static_cast<QLineEdit *>(widget_.data());
    le->resize(121, 21);
    QObject::connect(le, &QLineEdit::textEdited, le, [this] { Dispatcher::Run(this, [this] { userChanged(); }); });
}

QString TcxTextEdit::GetText() const { return static_cast<QLineEdit *>(widget_.data())->text(); }

void TcxTextEdit::SetTextValue(const QString &t) {
    auto *le = static_cast<QLineEdit *>(widget_.data());
    if (le->text() == t) return;
    QSignalBlocker b(le);
    le->setText(t);
    userChanged();
}

void TcxTextEdit::SetEditValue(const QVariant &v) {
    auto *le = static_cast<QLineEdit *>(widget_.data());
    const QString t = v.isNull() ? QString() : v.toString();
    if (le->text() == t) return;   // keeps the user's selection
    QSignalBlocker b(le);
    le->setText(t);
}

void TcxTextEdit::setRawState(const QVariant &v) {
    auto *le = static_cast<QLineEdit *>(widget_.data());
    int pos = le->cursorPosition();
    QSignalBlocker b(le);
    le->setText(v.toString());
    le->setCursorPosition(pos);
}

void TcxTextEdit::applyReadOnly(bool r) { static_cast<QLineEdit *>(widget_.data())->setReadOnly(r); }

// ---------------------------------------------------------------- dates

TcxDateEdit::TcxDateEdit(TComponent *AOwner) : TcxTextEdit(AOwner) {
    static_cast<QLineEdit *>(widget_.data())->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
}

QDate TcxDateEdit::Date() const { return QDate::fromString(GetText().trimmed(), QStringLiteral("dd/MM/yyyy")); }

void TcxDateEdit::SetDate(const QDate &d) { SetEditValue(d.isValid() ? QVariant(d) : QVariant()); }

QVariant TcxDateEdit::EditValue() const {
    QDate d = Date();
    return d.isValid() ? QVariant(d) : QVariant();
}

void TcxDateEdit::SetEditValue(const QVariant &v) {
    QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
    TcxTextEdit::SetEditValue(d.isValid() ? QVariant(d.toString(QStringLiteral("dd/MM/yyyy"))) : QVariant());
}

void TcxDateEdit::DoExit() {
    const QString t = GetText().trimmed();
    // a date mask left blank reads as its slashes alone: no date
    if (!QString(t).remove(QLatin1Char('/')).trimmed().isEmpty() && !Date().isValid())
        throw data::Exception(QStringLiteral("'%1' não é uma data válida").arg(t));
    TcxTextEdit::DoExit();
}

// ---------------------------------------------------------------- numbers

TcxCurrencyEdit::TcxCurrencyEdit(TComponent *AOwner) : TcxTextEdit(AOwner) {
    Properties()->DisplayFormat = QStringLiteral("#,##0.00");
    auto *le = static_cast<QLineEdit *>(widget_.data());
    le->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QObject::disconnect(le, &QLineEdit::textEdited, le, nullptr);
    QObject::connect(le, &QLineEdit::textEdited, le, [this, le] {
        Dispatcher::Run(this, [this, le] {
            // Text that is no number keeps the value (refused on leaving).
            bool ok = false;
            const QVariant v = parseNumber(le->text(), &ok);
            bad_ = !ok;
            if (ok) value_ = v;
            userChanged();
        });
    });
}

double TcxCurrencyEdit::Value() const { return value_.toDouble(); }
void TcxCurrencyEdit::SetValue(double v) {
    bad_ = false;
    value_ = v;
    show();
}
QVariant TcxCurrencyEdit::EditValue() const {
    checkText();   // a post never writes over the value with a bad text
    return value_;
}
void TcxCurrencyEdit::SetEditValue(const QVariant &v) {
    bad_ = false;
    if (v.isNull() || !v.isValid()) value_ = QVariant();
    else if (v.typeId() == QMetaType::QString) value_ = parseNumber(v.toString());
    else value_ = v.toDouble();
    show();
}

void TcxCurrencyEdit::show() {
    auto *le = static_cast<QLineEdit *>(widget_.data());
    QSignalBlocker b(le);
    if (value_.isNull() || !value_.isValid()) {
        if (!le->text().isEmpty()) le->setText(QString());
        return;
    }
    double v = value_.toDouble();
    QString t;
    if (Focused()) {
        t = QString::number(v, 'f', Properties()->DecimalPlaces).replace(QLatin1Char('.'), QLatin1Char(','));
        // What the user typed stays as typed while it means the same number.
        if (parseNumber(le->text()) == value_) return;
    } else {
        const QString fmt = Properties()->DisplayFormat;
        t = data::FormatFloat(fmt.isEmpty() ? QStringLiteral("#,##0.00") : fmt, v);
    }
    if (le->text() != t) le->setText(t);
}

void TcxCurrencyEdit::DoEnter() {
    show();
    TcxTextEdit::DoEnter();
}

void TcxCurrencyEdit::checkText() const {
    if (bad_)
        throw data::Exception(QStringLiteral("'%1' não é um valor numérico válido")
                                  .arg(static_cast<QLineEdit *>(widget_.data())->text().trimmed()));
}

void TcxCurrencyEdit::DoExit() {
    checkText();
    TcxTextEdit::DoExit();
    // Shown formatted once the focus has gone.
    auto *le = static_cast<QLineEdit *>(widget_.data());
    QSignalBlocker b(le);
    if (!value_.isNull() && value_.isValid()) {
        const QString fmt = Properties()->DisplayFormat;
        le->setText(data::FormatFloat(fmt.isEmpty() ? QStringLiteral("#,##0.00") : fmt, value_.toDouble()));
    }
}

// ---------------------------------------------------------------- memo

TcxMemo::TcxMemo(TComponent *AOwner) : TcxCustomEdit(AOwner, new QPlainTextEdit) {
    auto *te = static_cast<QPlainTextEdit *>(widget_.data());
    te->resize(185, 89);
    te->setTabChangesFocus(true);
    QObject::connect(te, &QPlainTextEdit::textChanged, te, [this] {
        if (showing_) return;
        Dispatcher::Run(this, [this] { userChanged(); });
    });
}

QString TcxMemo::GetText() const {
    return static_cast<QPlainTextEdit *>(widget_.data())->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void TcxMemo::SetTextValue(const QString &t) { SetEditValue(t); }

void TcxMemo::SetEditValue(const QVariant &v) {
    auto *te = static_cast<QPlainTextEdit *>(widget_.data());
    QString t = v.isNull() ? QString() : v.toString();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (te->toPlainText() == t) return;
    bool was = showing_;
    showing_ = true;
    te->setPlainText(t);
    showing_ = was;
}

void TcxMemo::applyReadOnly(bool r) { static_cast<QPlainTextEdit *>(widget_.data())->setReadOnly(r); }

// ---------------------------------------------------------------- check box

TcxCheckBox::TcxCheckBox(TComponent *AOwner) : TcxCustomEdit(AOwner, new QCheckBox) {
    auto *cb = static_cast<QCheckBox *>(widget_.data());
    cb->resize(121, 21);
    ParentColor = true;
    QObject::connect(cb, &QCheckBox::clicked, cb, [this, cb](bool on) {
        if (readOnly_) {
            QSignalBlocker b(cb);
            cb->setChecked(!on);
            return;
        }
        Dispatcher::Run(this, [this] {
            userChanged();
            if (TFieldDataLink *l = DataBindingLink()) l->UpdateRecord();
            Click();
        });
    });
}

bool TcxCheckBox::Checked() const { return static_cast<QCheckBox *>(widget_.data())->isChecked(); }
void TcxCheckBox::SetChecked(bool c) {
    auto *cb = static_cast<QCheckBox *>(widget_.data());
    QSignalBlocker b(cb);
    cb->setChecked(c);
}
QVariant TcxCheckBox::EditValue() const { return Checked() ? ValueChecked : ValueUnchecked; }
void TcxCheckBox::SetEditValue(const QVariant &v) { SetChecked(sameValue(v, ValueChecked)); }
void TcxCheckBox::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    detail::SetMnemonicText(static_cast<QCheckBox *>(widget_.data()), c);
}
void TcxCheckBox::applyReadOnly(bool r) { readOnly_ = r; }

// ---------------------------------------------------------------- radio group

TcxRadioGroup::TcxRadioGroup(TComponent *AOwner) : TcxCustomEdit(AOwner, new QGroupBox) {
    widget_->resize(185, 105);
    ParentColor = true;
    Properties()->Items()->OnChange = [this] { rebuild(); };
}

void TcxRadioGroup::rebuild() {
    for (QWidget *b : buttons_) delete b;
    buttons_.clear();
    auto *g = static_cast<QGroupBox *>(widget_.data());
    TStrings *items = Properties()->Items();
    for (int i = 0; i < items->Count(); ++i) {
        auto *b = new QRadioButton(detail::StripAmpersand(items->Strings(i)), g);
        b->setAutoExclusive(false);
        b->setGeometry(8, 18 + i * 20, std::max(20, g->width() - 16), 17);
        b->setChecked(i == itemIndex_);
        b->show();
        QObject::connect(b, &QRadioButton::clicked, b, [this, i] {
            if (readOnly_) {
                SetEditValue(EditValue());
                return;
            }
            Dispatcher::Run(this, [this, i] {
                SetItemIndex(i);
                userChanged();
                if (TFieldDataLink *l = DataBindingLink()) l->UpdateRecord();
                Click();
            });
        });
        buttons_.push_back(b);
    }
}

void TcxRadioGroup::SetItemIndex(int i) {
    itemIndex_ = i;
    for (size_t k = 0; k < buttons_.size(); ++k) {
        QSignalBlocker b(buttons_[k]);
        static_cast<QRadioButton *>(buttons_[k])->setChecked(int(k) == i);
    }
}

QVariant TcxRadioGroup::EditValue() const {
    if (itemIndex_ < 0) return {};
    auto *p = const_cast<TcxRadioGroup *>(this)->Properties();
    if (p->Values()->Count() > itemIndex_) return p->Values()->Strings(itemIndex_);
    return itemIndex_;
}

void TcxRadioGroup::SetEditValue(const QVariant &v) {
    int idx = -1;
    TStrings *values = Properties()->Values();
    if (values->Count()) {
        for (int i = 0; i < values->Count(); ++i)
            if (sameValue(values->Strings(i), v)) idx = i;
    } else if (v.isValid() && !v.isNull()) {
        idx = v.toInt();
    }
    SetItemIndex(idx);
}

void TcxRadioGroup::SetCaption(const QString &c) {
    TControl::SetCaption(c);
    static_cast<QGroupBox *>(widget_.data())->setTitle(detail::StripAmpersand(c));
}

void TcxRadioGroup::applyReadOnly(bool r) { readOnly_ = r; }

// ---------------------------------------------------------------- DB variants

#define UI_CX_DB_IMPL(Cls, Base)                              \
    Cls::Cls(TComponent *AOwner) : Base(AOwner) {             \
        link_.OnDataChange = [this] { showField(); };         \
        link_.OnUpdateData = [this] { writeField(); };        \
    }

UI_CX_DB_IMPL(TcxDBTextEdit, TcxTextEdit)
UI_CX_DB_IMPL(TcxDBDateEdit, TcxDateEdit)
UI_CX_DB_IMPL(TcxDBCurrencyEdit, TcxCurrencyEdit)
UI_CX_DB_IMPL(TcxDBCalcEdit, TcxCalcEdit)
UI_CX_DB_IMPL(TcxDBMemo, TcxMemo)
UI_CX_DB_IMPL(TcxDBCheckBox, TcxCheckBox)
UI_CX_DB_IMPL(TcxDBRadioGroup, TcxRadioGroup)

} // namespace ui
