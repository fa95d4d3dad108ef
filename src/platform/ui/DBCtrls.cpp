#include "platform/ui/DBCtrls.h"

#include "platform/ui/Forms.h"
#include "platform/ui/UiPrivate.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ui {

using data::TDataEvent;

// ---------------------------------------------------------------- link

TFieldDataLink::~TFieldDataLink() {
    if (source_ && linkId_) source_->RemoveDataLink(linkId_);
}

void TFieldDataLink::SetDataSource(data::TDataSource *ds) {
    if (ds == source_) return;
    if (source_ && linkId_) source_->RemoveDataLink(linkId_);
    source_ = ds;
    linkId_ = 0;
    if (source_)
        linkId_ = source_->AddDataLink(
            [this](data::TDataSource *, TDataEvent e, data::TField *f) { event(e, f); });
    modified_ = false;
    if (OnActiveChange) OnActiveChange();
    if (OnDataChange) OnDataChange();
}

void TFieldDataLink::SetFieldName(const QString &name) {
    fieldName_ = name;
    modified_ = false;
    if (OnDataChange) OnDataChange();
}

data::TField *TFieldDataLink::Field() const {
    data::TDataSet *ds = DataSet();
    if (!ds || !ds->Active() || fieldName_.isEmpty()) return nullptr;
    return ds->FindField(fieldName_);
}

bool TFieldDataLink::Active() const {
    data::TDataSet *ds = DataSet();
    return ds && ds->Active();
}

bool TFieldDataLink::Editing() const {
    data::TDataSet *ds = DataSet();
    return ds && (ds->State() == data::TDataSetState::dsEdit || ds->State() == data::TDataSetState::dsInsert);
}

bool TFieldDataLink::CanModify() const {
    data::TField *f = Field();
    return !ReadOnly && source_ && source_->Enabled && f && !f->ReadOnly;
}

bool TFieldDataLink::Edit() {
    if (Editing()) return true;
    if (!CanModify()) return false;
    DataSet()->Edit();
    return Editing();
}

void TFieldDataLink::UpdateRecord() {
    if (!modified_ || updating_) return;
    updating_ = true;
    try {
        if (OnUpdateData) OnUpdateData();
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
    modified_ = false;
}

void TFieldDataLink::event(TDataEvent e, data::TField *f) {
    switch (e) {
    case TDataEvent::deUpdateRecord:
        UpdateRecord();
        return;
    case TDataEvent::deRowsAdded:   // the current record is the same
        return;
    case TDataEvent::deFieldChange:
        if (updating_ || (f && f != Field())) return;
        modified_ = false;
        break;
    case TDataEvent::deStateChange:
        if (OnActiveChange) OnActiveChange();
        // Entering edit keeps what the user is typing.
        if (Editing() && modified_) return;
        break;
    case TDataEvent::deDestroy:
        source_ = nullptr;
        linkId_ = 0;
        modified_ = false;
        break;
    default:
        modified_ = false;
        break;
    }
    if (OnDataChange) OnDataChange();
}

// ---------------------------------------------------------------- TDBEdit

namespace {
// The text an edit shows for its field: the edit text while focused (or
// editing), the display text otherwise.
QString fieldText(data::TField *f, bool editing) {
    if (!f) return {};
    return editing ? f->AsString() : f->DisplayText();
}
void setLineText(QLineEdit *le, const QString &t) {
    if (!le || le->text() == t) return;
    QSignalBlocker b(le);
    le->setText(t);
    // a long text shown, not typed (a read-only description), reads from its start
    auto *c = dynamic_cast<TCustomEdit *>(TControl::FromWidget(le));
    if (c && (c->ReadOnly() || !c->Enabled())) le->setCursorPosition(0);
}
} // namespace

TDBEdit::TDBEdit(TComponent *AOwner) : TCustomMaskEdit(AOwner, new QLineEdit) {
    link_.OnDataChange = [this] { dataChange(); };
    link_.OnUpdateData = [this] {
        if (data::TField *f = link_.Field()) f->SetAsString(Text());
    };
}

void TDBEdit::dataChange() {
    data::TField *f = link_.Field();
    // Setting the limit sets the text again (a layout of it): only when it changes.
    if (f && f->Size() > 0 && MaxLength() == 0 && LineEdit() && LineEdit()->maxLength() != f->Size())
        LineEdit()->setMaxLength(f->Size());
    setLineText(LineEdit(), fieldText(f, Focused() || link_.Editing()));
}

void TDBEdit::UserEdited() {
    if (!link_.Editing()) {
        QString typed = Text();
        if (!link_.Edit()) {
            dataChange();
            return;
        }
        setLineText(LineEdit(), typed);
    }
    link_.Modified();
    TCustomMaskEdit::UserEdited();
}

namespace {
// A key that changes the text puts the dataset into edit first; when it
// cannot be edited the key is refused.
void editKey(TFieldDataLink &link, char &Key) {
    if (!Key || !link.DataSource()) return;
    const uchar k = uchar(Key);
    if (k >= 32 || k == 8 || k == 22 || k == 24 || k == 13) {
        if (k == 13) return;
        if (!link.Edit()) Key = 0;
    }
}
} // namespace

void TDBEdit::DoEnter() {
    dataChange();   // the edit text in place of the display text
    TCustomMaskEdit::DoEnter();
}

void TDBEdit::KeyPress(char &Key) {
    TCustomMaskEdit::KeyPress(Key);
    editKey(link_, Key);
}

void TDBMemo::KeyPress(char &Key) {
    TCustomMemo::KeyPress(Key);
    editKey(link_, Key);
}

void TDBEdit::KeyDown(Word &Key, TShiftState Shift) {
    TCustomMaskEdit::KeyDown(Key, Shift);
    if (Key == VK_ESCAPE && link_.IsModified()) {
        // Esc gives back the field's value.
        link_.Reset();
        dataChange();
        SelectAll();
    } else if (Key == VK_DELETE && !ReadOnly() && !link_.Edit()) {
        Key = 0;
    }
}

void TDBEdit::DoExit() {
    try {
        link_.UpdateRecord();
    } catch (...) {
        SelectAll();
        throw;
    }
    if (!link_.Editing()) setLineText(LineEdit(), fieldText(link_.Field(), false));
    TCustomMaskEdit::DoExit();
}

// ---------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(TComponent *AOwner) : TCustomMemo(AOwner) {
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        QString t = f ? f->AsString() : QString();
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        if (TextEdit()->toPlainText() == t) return;
        syncing_ = true;
        TextEdit()->setPlainText(t);
        syncLines();
        syncing_ = false;
    };
    link_.OnUpdateData = [this] {
        if (data::TField *f = link_.Field()) f->SetAsString(Text());
    };
}

void TDBMemo::UserEdited() {
    if (!link_.Editing()) {
        QString typed = TextEdit()->toPlainText();
        if (!link_.Edit()) {
            link_.OnDataChange();
            return;
        }
        if (TextEdit()->toPlainText() != typed) {
            syncing_ = true;
            TextEdit()->setPlainText(typed);
            syncing_ = false;
        }
    }
    link_.Modified();
    TCustomMemo::UserEdited();
}

void TDBMemo::DoExit() {
    link_.UpdateRecord();
    TCustomMemo::DoExit();
}

// ---------------------------------------------------------------- TDBText

TDBText::TDBText(TComponent *AOwner) : TCustomLabel(AOwner) {
    AutoSize = false;
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        SetCaption(f ? f->DisplayText() : QString());
    };
}

// ---------------------------------------------------------------- TDBCheckBox

bool TDBCheckBox::Holds(const data::TField *f, const QString &v) {
    if (!f || f->IsNull()) return false;
    const QString s = f->AsString();
    if (s.compare(v, Qt::CaseInsensitive) == 0) return true;
    QString x, y;
    return data::ParseNumberText(s, x) && data::ParseNumberText(v, y) && x.toDouble() == y.toDouble();
}

TDBCheckBox::TDBCheckBox(TComponent *AOwner) : TCustomCheckBox(AOwner) {
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        TCheckBoxState s = cbUnchecked;
        if (f) {
            if (Holds(f, ValueChecked))
                s = cbChecked;
            else if (Holds(f, ValueUnchecked))
                s = cbUnchecked;
            else if (f->IsNull() && AllowGrayed) s = cbGrayed;
        }
        state_ = s;
        showState();
    };
    link_.OnUpdateData = [this] {
        if (data::TField *f = link_.Field()) {
            if (state_ == cbGrayed) f->Clear();
            else f->SetAsString(state_ == cbChecked ? ValueChecked : ValueUnchecked);
        }
    };
}

void TDBCheckBox::Toggled() {
    TCheckBoxState chosen = state_;
    if (!link_.Edit()) {
        link_.OnDataChange();
        return;
    }
    state_ = chosen;   // entering edit showed the field's value again
    showState();
    link_.Modified();
    // The box writes at once, so the record holds what the user sees.
    link_.UpdateRecord();
    TCustomCheckBox::Toggled();
}

// ---------------------------------------------------------------- TDBComboBox

TDBComboBox::TDBComboBox(TComponent *AOwner) : TCustomComboBox(AOwner) {
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        auto *cb = static_cast<QComboBox *>(widget_.data());
        QSignalBlocker b(cb);
        QString t = f ? f->AsString() : QString();
        int i = cb->findText(t, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        cb->setCurrentIndex(i);
        if (cb->isEditable()) cb->setEditText(t);
    };
    link_.OnUpdateData = [this] {
        if (data::TField *f = link_.Field()) f->SetAsString(Text());
    };
}

void TDBComboBox::UserSelected() {
    QString chosen = Text();
    if (!link_.Edit()) {
        link_.OnDataChange();
        return;
    }
    SetTextValue(chosen);
    link_.Modified();
    link_.UpdateRecord();
    TCustomComboBox::UserSelected();
}

void TDBComboBox::UserTyped() {
    QString typed = Text();
    if (!link_.Editing()) {
        if (!link_.Edit()) {
            link_.OnDataChange();
            return;
        }
        SetTextValue(typed);
    }
    link_.Modified();
    TCustomComboBox::UserTyped();
}

void TDBComboBox::DoExit() {
    link_.UpdateRecord();
    TCustomComboBox::DoExit();
}

// ---------------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent *AOwner) : TCustomRadioGroup(AOwner) {
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        int idx = -1;
        if (f && !f->IsNull()) {
            const QString v = f->AsString();
            const TStrings &keys = values_.Count() ? values_ : items_;
            for (int i = 0; i < keys.Count() && i < items_.Count(); ++i)
                if (keys[i] == v) idx = i;
        }
        itemIndex_ = idx;
        for (size_t k = 0; k < buttons_.size(); ++k) {
            QSignalBlocker b(buttons_[k]);
            static_cast<QAbstractButton *>(buttons_[k])->setChecked(int(k) == idx);
        }
    };
    link_.OnUpdateData = [this] {
        if (data::TField *f = link_.Field()) {
            QString v = Value();
            if (itemIndex_ < 0) f->Clear(); else f->SetAsString(v);
        }
    };
}

QString TDBRadioGroup::Value() const {
    if (itemIndex_ < 0) return {};
    if (values_.Count() > itemIndex_) return values_[itemIndex_];
    return items_.Count() > itemIndex_ ? items_[itemIndex_] : QString();
}

void TDBRadioGroup::UserPicked(int i) {
    if (!link_.Edit()) {
        link_.OnDataChange();
        return;
    }
    TCustomRadioGroup::UserPicked(i);
    link_.Modified();
    link_.UpdateRecord();
}

// ---------------------------------------------------------------- lookup combo

TDBLookupComboBox::TDBLookupComboBox(TComponent *AOwner) : TWinControl(AOwner, new QComboBox) {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    cb->setEditable(false);
    cb->resize(145, 21);
    SetColor(clWindow);
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        keyValue_ = f ? f->Value() : QVariant();
        showKey();
    };
    link_.OnUpdateData = [this] {
        if (data::TField *f = link_.Field()) f->SetValue(keyValue_);
    };
    QObject::connect(cb, QOverload<int>::of(&QComboBox::activated), cb, [this](int i) {
        Dispatcher::Run(this, [this, i] { userChose(i); });
    });
}

TDBLookupComboBox::~TDBLookupComboBox() {
    if (listSource_ && listLink_) listSource_->RemoveDataLink(listLink_);
}

void TDBLookupComboBox::SetListSource(data::TDataSource *ds) {
    if (listSource_ && listLink_) listSource_->RemoveDataLink(listLink_);
    listSource_ = ds;
    listLink_ = 0;
    if (ds)
        listLink_ = ds->AddDataLink([this](data::TDataSource *, TDataEvent e, data::TField *) {
            if (e == TDataEvent::deDestroy) {
                listSource_ = nullptr;
                listLink_ = 0;
                ReloadList();
            } else if (e == TDataEvent::deDataSetChange || e == TDataEvent::deClose ||
                       e == TDataEvent::deRecordChange) {
                ReloadList();
            } else if (e == TDataEvent::deStateChange) {
                data::TDataSet *l = listSource_ ? listSource_->DataSet() : nullptr;
                if (!l || !l->Active() || l->State() == data::TDataSetState::dsBrowse) ReloadList();
            }
        });
    ReloadList();
}

void TDBLookupComboBox::ReloadList() {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    QSignalBlocker b(cb);
    cb->clear();
    keys_.clear();
    data::TDataSet *l = listSource_ ? listSource_->DataSet() : nullptr;
    if (l && l->Active()) {
        data::TField *kf = l->FindField(KeyField);
        QString lf = ListField.section(QLatin1Char(';'), 0, 0);
        data::TField *tf = l->FindField(lf);
        if (kf && tf) {
            int n = l->RecordCount();
            for (int r = 0; r < n; ++r) {
                keys_ << kf->ValueAt(r);
                cb->addItem(tf->DisplayTextAt(r));
            }
        }
    }
    showKey();
}

namespace {
bool sameKey(const QVariant &a, const QVariant &b) {
    if (a.isNull() || b.isNull() || !a.isValid() || !b.isValid()) return false;
    bool x = false, y = false;
    double da = a.toDouble(&x), db = b.toDouble(&y);
    if (x && y) return da == db;
    return a.toString() == b.toString();
}
} // namespace

void TDBLookupComboBox::showKey() {
    auto *cb = static_cast<QComboBox *>(widget_.data());
    QSignalBlocker b(cb);
    int idx = -1;
    for (int i = 0; i < keys_.size(); ++i)
        if (sameKey(keys_[i], keyValue_)) {
            idx = i;
            break;
        }
    cb->setCurrentIndex(idx);
}

void TDBLookupComboBox::SetKeyValue(const QVariant &v) {
    keyValue_ = v;
    showKey();
}

void TDBLookupComboBox::SetReadOnly(bool r) {
    readOnly_ = r;
    widget_->setEnabled(Enabled() && !r);
}

QString TDBLookupComboBox::DisplayText() const {
    return static_cast<QComboBox *>(widget_.data())->currentText();
}

void TDBLookupComboBox::userChose(int index) {
    if (readOnly_ || index < 0 || index >= keys_.size()) {
        showKey();
        return;
    }
    QVariant key = keys_[index];
    if (link_.DataSource()) {
        if (!link_.Edit()) {
            link_.OnDataChange();
            return;
        }
        keyValue_ = key;
        link_.Modified();
        link_.UpdateRecord();
    } else {
        keyValue_ = key;
    }
    showKey();
    if (OnCloseUp) OnCloseUp(this);
    if (OnChange) OnChange(this);
}

void TDBLookupComboBox::ApplyStyle() { TWinControl::ApplyStyle(); }

// ---------------------------------------------------------------- TDBDateEdit

TDBDateEdit::TDBDateEdit(TComponent *AOwner) : TCustomMaskEdit(AOwner, new QLineEdit) {
    SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    link_.OnDataChange = [this] {
        data::TField *f = link_.Field();
        QDate d = f && !f->IsNull() ? f->AsDateTime().date() : QDate();
        setLineText(LineEdit(), d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    };
    link_.OnUpdateData = [this] {
        data::TField *f = link_.Field();
        if (!f) return;
        QDate d = Date();
        QString digits = Text();
        digits.remove(QLatin1Char('/')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
        if (digits.isEmpty()) {
            f->Clear();
            return;
        }
        if (!d.isValid())
            throw data::Exception(QStringLiteral("'%1' não é uma data válida").arg(Text()));
        f->SetAsDateTime(QDateTime(d, QTime(0, 0)));
    };
}

QDate TDBDateEdit::Date() const {
    return QDate::fromString(Text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void TDBDateEdit::SetDate(const QDate &d) {
    SetText(d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

void TDBDateEdit::KeyPress(char &Key) {
    TCustomMaskEdit::KeyPress(Key);
    if (Key && uchar(Key) >= 32 && !link_.Edit() && link_.DataSource()) Key = 0;
}

void TDBDateEdit::UserEdited() {
    if (link_.DataSource()) {
        if (!link_.Editing()) {
            QString typed = Text();
            if (!link_.Edit()) {
                link_.OnDataChange();
                return;
            }
            setLineText(LineEdit(), typed);
        }
        link_.Modified();
    }
    TCustomMaskEdit::UserEdited();
}

void TDBDateEdit::DoExit() {
    try {
        link_.UpdateRecord();
    } catch (...) {
        SelectAll();
        throw;
    }
    TCustomMaskEdit::DoExit();
}

} // namespace ui
