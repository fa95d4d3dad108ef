// Data-aware controls: each shows one field of the current record of its data
// source and writes the user's edit back to it (when the focus leaves and
// before the record is posted).
#pragma once

#include "platform/data/Data.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

// The link of a control to one field of a data source.
class TFieldDataLink {
public:
    TFieldDataLink() = default;
    ~TFieldDataLink();
    TFieldDataLink(const TFieldDataLink &) = delete;
    TFieldDataLink &operator=(const TFieldDataLink &) = delete;

    data::TDataSource *DataSource() const { return source_; }
    void SetDataSource(data::TDataSource *ds);
    QString FieldName() const { return fieldName_; }
    void SetFieldName(const QString &name);
    data::TDataSet *DataSet() const { return source_ ? source_->DataSet() : nullptr; }
    data::TField *Field() const;   // nullptr when closed or missing
    bool Active() const;
    bool Editing() const;          // the dataset is in edit or insert state
    bool CanModify() const;        // active, field present and not read-only
    // Puts the dataset into edit state when it browses (the user starts
    // typing); false when it cannot be edited.
    bool Edit();
    // The control's text differs from the field's.
    void Modified() { modified_ = true; }
    bool IsModified() const { return modified_; }
    // Writes the control's value to the field when modified (exit, post).
    void UpdateRecord();
    void Reset() { modified_ = false; }
    bool ReadOnly = false;

    std::function<void()> OnDataChange;     // show the field's value
    std::function<void()> OnUpdateData;     // write the control's value
    std::function<void()> OnActiveChange;   // opened/closed/state changed

private:
    void event(data::TDataEvent e, data::TField *f);
    data::TDataSource *source_ = nullptr;
    int linkId_ = 0;
    QString fieldName_;
    bool modified_ = false;
    bool updating_ = false;
};

// Shared surface of the data-aware controls.
#define UI_DATA_LINK_MEMBERS                                                            \
public:                                                                                 \
    data::TDataSource *DataSource() const { return link_.DataSource(); }               \
    void SetDataSource(data::TDataSource *ds) { link_.SetDataSource(ds); }             \
    QString DataField() const { return link_.FieldName(); }                            \
    void SetDataField(const QString &f) { link_.SetFieldName(f); }                     \
    data::TField *Field() const { return link_.Field(); }                              \
    TFieldDataLink *DataLink() { return &link_; }                                      \
                                                                                        \
protected:                                                                              \
    TFieldDataLink link_;                                                               \
                                                                                        \
private:

class TDBEdit : public TCustomMaskEdit {
    UI_CLASS(TDBEdit, TCustomMaskEdit)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBEdit(TComponent *AOwner);
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(char &Key) override;
    void KeyDown(Word &Key, TShiftState Shift) override;

protected:
    void UserEdited() override;
    void dataChange();
};

class TDBMemo : public TCustomMemo {
    UI_CLASS(TDBMemo, TCustomMemo)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBMemo(TComponent *AOwner);
    void DoExit() override;
    void KeyPress(char &Key) override;

protected:
    void UserEdited() override;
};

class TDBText : public TCustomLabel {
    UI_CLASS(TDBText, TCustomLabel)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBText(TComponent *AOwner);
};

// Checked when the field holds ValueChecked (text compare; "1"/"0" by
// default, numbers compare as numbers).
class TDBCheckBox : public TCustomCheckBox {
    UI_CLASS(TDBCheckBox, TCustomCheckBox)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBCheckBox(TComponent *AOwner);
    // Whether the field holds that value as the box compares it (a box bound
    // to the field shows checked exactly when it holds ValueChecked).
    static bool Holds(const data::TField *f, const QString &value);
    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");

protected:
    void Toggled() override;
};

// The field holds the chosen item's text.
class TDBComboBox : public TCustomComboBox {
    UI_CLASS(TDBComboBox, TCustomComboBox)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBComboBox(TComponent *AOwner);
    void DoExit() override;

protected:
    void UserSelected() override;
    void UserTyped() override;
};

// The field holds Values[ItemIndex] (or the item's text when Values is empty).
class TDBRadioGroup : public TCustomRadioGroup {
    UI_CLASS(TDBRadioGroup, TCustomRadioGroup)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBRadioGroup(TComponent *AOwner);
    TStrings *Values() { return &values_; }
    QString Value() const;

protected:
    void UserPicked(int i) override;

private:
    TStringList values_;
};

// A drop-down of the rows of a list source: shows ListField of the row whose
// KeyField equals the data field; choosing writes the key to the data field.
// Without a data source KeyValue is the chosen key.
class TDBLookupComboBox : public TWinControl {
    UI_CLASS(TDBLookupComboBox, TWinControl)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBLookupComboBox(TComponent *AOwner);
    ~TDBLookupComboBox() override;
    data::TDataSource *ListSource() const { return listSource_; }
    void SetListSource(data::TDataSource *ds);
    QString KeyField, ListField;
    int DropDownRows = 7;
    QVariant KeyValue() const { return keyValue_; }
    void SetKeyValue(const QVariant &v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool r);
    QString DisplayText() const;
    // Reloads the items from the list source (also on its open/close).
    void ReloadList();
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnChange;   // not a platform event here; runs with OnCloseUp

protected:
    QString GetText() const override { return DisplayText(); }
    void ApplyStyle() override;

private:
    friend class LookupGlue;
    void userChose(int index);
    void showKey();
    data::TDataSource *listSource_ = nullptr;
    int listLink_ = 0;
    QVariant keyValue_;
    QVariantList keys_;
    bool readOnly_ = false;
    bool syncing_ = false;
};

// A date edit ("dd/mm/yyyy") bound to a date field.
class TDBDateEdit : public TCustomMaskEdit {
    UI_CLASS(TDBDateEdit, TCustomMaskEdit)
    UI_DATA_LINK_MEMBERS
public:
    explicit TDBDateEdit(TComponent *AOwner);
    QDate Date() const;            // invalid when empty or not a date
    void SetDate(const QDate &d);
    void DoExit() override;
    void KeyPress(char &Key) override;

protected:
    void UserEdited() override;
};

} // namespace ui
