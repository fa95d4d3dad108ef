// The grid component's editors (cx...): a read-only switch in their
// Properties, the colour in their Style, the value in EditValue; the DB
// variants bind through DataBinding to one field.
#pragma once

#include "platform/ui/DBCtrls.h"

#include <QDate>

namespace ui {

class TcxCustomEdit;

class TcxEditProperties {
public:
    explicit TcxEditProperties(TcxCustomEdit *e) : e_(e) {}
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    QString DisplayFormat;   // numbers: "##,###,##0.00"
    QString EditFormat;
    int DecimalPlaces = 2;
    bool ImmediatePost = false;
    TNotifyEvent OnChange;
    TNotifyEvent OnEditValueChanged;
    TStrings *Items() { return &items_; }   // radio group items
    TStrings *Values() { return &values_; }

private:
    TcxCustomEdit *e_;
    bool readOnly_ = false;
    TStringList items_, values_;
};

class TcxEditStyle {
public:
    explicit TcxEditStyle(TcxCustomEdit *e) : e_(e) {}
    TColor Color() const { return color_; }
    void SetColor(TColor c);

private:
    TcxCustomEdit *e_;
    TColor color_ = clWindow;
};

class TcxCustomEdit : public TCustomControl {
    UI_CLASS(TcxCustomEdit, TCustomControl)
public:
    TcxEditProperties *Properties() { return &properties_; }
    TcxEditStyle *Style() { return &style_; }
    // The value: text, date (QDate, null when empty), number, boolean. The
    // text editors' value is their text, null when empty.
    virtual QVariant EditValue() const;
    virtual void SetEditValue(const QVariant &v) = 0;
    QString Text() const { return GetText(); }
    TNotifyEvent OnChange;   // also Properties()->OnChange
    TNotifyEvent OnEditValueChanged;

    // The bound field (DB variants); nullptr for the plain editors.
    virtual TFieldDataLink *DataBindingLink() { return nullptr; }
    void DoExit() override;
    // A typed key puts the bound dataset into edit first (refused when it
    // cannot be edited).
    void KeyPress(char &Key) override;

protected:
    TcxCustomEdit(TComponent *AOwner, QWidget *w);
    friend class TcxEditProperties;
    friend class TcxEditStyle;
    virtual void applyReadOnly(bool r) = 0;
    bool ShowsReadOnly() const override;
    // What the user has entered, kept across the dataset's switch to edit.
    virtual QVariant rawState() const { return EditValue(); }
    virtual void setRawState(const QVariant &v) { SetEditValue(v); }
    void ApplyStyle() override;
    // The user changed the value.
    void userChanged();
    void showField();
    void writeField();
    bool showing_ = false;

private:
    TcxEditProperties properties_{this};
    TcxEditStyle style_{this};
};

class TcxTextEdit : public TcxCustomEdit {
    UI_CLASS(TcxTextEdit, TcxCustomEdit)
public:
    explicit TcxTextEdit(TComponent *AOwner);
    void SetEditValue(const QVariant &v) override;

protected:
    QString GetText() const override;
    void SetTextValue(const QString &t) override;
    void applyReadOnly(bool r) override;
    QVariant rawState() const override { return GetText(); }
    void setRawState(const QVariant &v) override;
};

// A date typed as "dd/mm/yyyy"; empty is a null value.
class TcxDateEdit : public TcxTextEdit {
    UI_CLASS(TcxDateEdit, TcxTextEdit)
public:
    explicit TcxDateEdit(TComponent *AOwner);
    QDate Date() const;
    void SetDate(const QDate &d);
    QVariant EditValue() const override;
    void SetEditValue(const QVariant &v) override;
    void DoExit() override;
};

// A number shown with Properties()->DisplayFormat when not focused.
class TcxCurrencyEdit : public TcxTextEdit {
    UI_CLASS(TcxCurrencyEdit, TcxTextEdit)
public:
    explicit TcxCurrencyEdit(TComponent *AOwner);
    double Value() const;
    void SetValue(double v);
    QVariant EditValue() const override;
    void SetEditValue(const QVariant &v) override;
    void DoEnter() override;
    void DoExit() override;

private:
    void show();
    void checkText() const;   // raises while the text typed is no number
    QVariant value_;
    bool bad_ = false;
};

class TcxCalcEdit : public TcxCurrencyEdit {
    UI_CLASS(TcxCalcEdit, TcxCurrencyEdit)
public:
    explicit TcxCalcEdit(TComponent *AOwner) : TcxCurrencyEdit(AOwner) {}
};

class TcxMemo : public TcxCustomEdit {
    UI_CLASS(TcxMemo, TcxCustomEdit)
public:
    explicit TcxMemo(TComponent *AOwner);
    void SetEditValue(const QVariant &v) override;

protected:
    QString GetText() const override;
    void SetTextValue(const QString &t) override;
    void applyReadOnly(bool r) override;
};

class TcxCheckBox : public TcxCustomEdit {
    UI_CLASS(TcxCheckBox, TcxCustomEdit)
public:
    explicit TcxCheckBox(TComponent *AOwner);
    bool Checked() const;
    void SetChecked(bool c);
    QVariant ValueChecked = QStringLiteral("1");
    QVariant ValueUnchecked = QStringLiteral("0");
    QVariant EditValue() const override;
    void SetEditValue(const QVariant &v) override;
    void SetCaption(const QString &c) override;

protected:
    void applyReadOnly(bool r) override;

private:
    bool readOnly_ = false;
};

// Items in Properties()->Items; the value is Properties()->Values[i] (or the
// index when there are no values).
class TcxRadioGroup : public TcxCustomEdit {
    UI_CLASS(TcxRadioGroup, TcxCustomEdit)
public:
    explicit TcxRadioGroup(TComponent *AOwner);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    QVariant EditValue() const override;
    void SetEditValue(const QVariant &v) override;
    void SetCaption(const QString &c) override;

protected:
    void applyReadOnly(bool r) override;

private:
    void rebuild();
    std::vector<QWidget *> buttons_;
    int itemIndex_ = -1;
    bool readOnly_ = false;
};

// DataBinding of the DB editors.
class TcxDBDataBinding {
public:
    explicit TcxDBDataBinding(TFieldDataLink *l) : l_(l) {}
    data::TDataSource *DataSource() const { return l_->DataSource(); }
    void SetDataSource(data::TDataSource *ds) { l_->SetDataSource(ds); }
    QString DataField() const { return l_->FieldName(); }
    void SetDataField(const QString &f) { l_->SetFieldName(f); }
    data::TField *Field() const { return l_->Field(); }

private:
    TFieldDataLink *l_;
};

#define UI_CX_DB(Cls, Base)                                                     \
    class Cls : public Base {                                                   \
        UI_CLASS(Cls, Base)                                                     \
    public:                                                                     \
        explicit Cls(TComponent *AOwner);                                       \
        TcxDBDataBinding *DataBinding() { return &binding_; }                   \
        TFieldDataLink *DataBindingLink() override { return &link_; }           \
                                                                                \
    private:                                                                    \
        TFieldDataLink link_;                                                   \
        TcxDBDataBinding binding_{&link_};                                      \
    };

UI_CX_DB(TcxDBTextEdit, TcxTextEdit)
UI_CX_DB(TcxDBDateEdit, TcxDateEdit)
UI_CX_DB(TcxDBCurrencyEdit, TcxCurrencyEdit)
UI_CX_DB(TcxDBCalcEdit, TcxCalcEdit)
UI_CX_DB(TcxDBMemo, TcxMemo)
UI_CX_DB(TcxDBCheckBox, TcxCheckBox)
UI_CX_DB(TcxDBRadioGroup, TcxRadioGroup)

#undef UI_CX_DB

} // namespace ui
