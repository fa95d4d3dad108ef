/*
 * Sets up a window base that previews keys, so Enter reaches FormKeyPress before the focused
 * control, and adjusts the update flags of dataset fields. SetFlagField overwrites all flags of a
 * field, so for a field in both lists it has to run before SetFlagKey.
 */
#include "frame/forms/C_Global_Form7.h"

using namespace ui;

TCF_Global_Form7::TCF_Global_Form7(TComponent *AOwner) : TForm(AOwner) {
    Build(this, QStringLiteral("<Inserir um Título>"), bsSingle, poScreenCenter, true);
    OnKeyPress = [this](TObject *s, char &k) { FormKeyPress(s, k); };
}

void TCF_Global_Form7::FormKeyPress(TObject *Sender, char &Key) { HandleEnterKey(this, Key, false); }

void TCF_Global_Form7::SetFlagField(data::TDataSet *DataSet, const QStringList &Fields, unsigned Flags) {
    for (const QString &name : Fields) {
        data::TField &f = DataSet->FieldByName(name.trimmed());
        f.ProviderFlags = Flags;
        f.Required = false;
    }
}

void TCF_Global_Form7::SetFlagKey(data::TDataSet *DataSet, const QStringList &Keys) {
    // Only the listed name is trimmed, and case is ignored: " id " matches the field ID.
    auto isKey = [&](const QString &name) {
        for (const QString &k : Keys)
            if (k.trimmed().compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    // Walks the dataset's fields, not Keys, so a listed name without a field has no effect.
    for (int i = 0; i < DataSet->FieldCount(); ++i) {
        data::TField *f = DataSet->Fields(i);
        if (isKey(f->FieldName()))
            f->ProviderFlags = data::pfInUpdate | data::pfInWhere | data::pfInKey;
        else
            f->ProviderFlags &= ~unsigned(data::pfInWhere);
    }
}
