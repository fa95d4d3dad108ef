/*
 * Lays out a follow-up window in code and binds its date text, next-date edit and comment memo to
 * the data source passed to the constructor, so the controls work on that source's current record.
 * On show, the tick box is set from the record, and the click handler then applies that tick to
 * the date edit. The tick itself is not stored in a field.
 */
#include "receivables/titles/U_Acompanhamento_Titulo_Receber.h"

using namespace ui;

TF_Acompanhamento_Titulo_Receber *F_Acompanhamento_Titulo_Receber = nullptr;

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(TComponent *AOwner, data::TDataSource *Fonte)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    SetCaption(QStringLiteral("Acompanhamento de Cobrança"));
    SetBounds(0, 0, 560, 330);
    auto rotulo = [this](const char *nome, const char *texto, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), this);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(x, y, 160, 13);
    };
    rotulo("Label1", "Data", 8, 44);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), this);
    DBText1->SetDataSource(Fonte);
    DBText1->SetDataField(QStringLiteral("DATA_OCORRENCIA"));
    DBText1->SetBounds(8, 60, 140, 17);
    CheckBox1 = Make<TCheckBox>(this, QStringLiteral("CheckBox1"), this);
    CheckBox1->SetCaption(QStringLiteral("Próximo Acompanhamento em"));
    CheckBox1->SetBounds(160, 42, 200, 17);
    CheckBox1->OnClick = [this](TObject *s) { CheckBox1Click(s); };
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), this);
    AdrockDBDateTimeEdit1->SetDataSource(Fonte);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    AdrockDBDateTimeEdit1->SetBounds(160, 60, 110, 21);
    rotulo("Label3", "Comentários", 8, 88);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(Fonte);
    DBMemo1->SetDataField(QStringLiteral("COMENTARIO"));
    DBMemo1->SetMaxLength(4000);
    DBMemo1->SetBounds(8, 104, 540, 180);
}

// The memo is named as first field before the base FormShow runs, so the base already finds it
// set. A missing source, a missing or closed dataset, or a null next date all leave the box
// unticked.
void TF_Acompanhamento_Titulo_Receber::FormShow(TObject *Sender) {
    FirstTabField = DBMemo1;
    TF_DetailGrid5::FormShow(Sender);
    const data::TDataSet *d = AdrockDBDateTimeEdit1->DataSource() ? AdrockDBDateTimeEdit1->DataSource()->DataSet() : nullptr;
    CheckBox1->SetChecked(d && d->Active() && !d->FieldByName(QStringLiteral("DATA_PROX_OCORRENCIA")).IsNull());
    // Called directly so that the date edit's state and colour match the record even if setting
    // the tick raises no click.
    CheckBox1Click(CheckBox1);
}

void TF_Acompanhamento_Titulo_Receber::CheckBox1Click(TObject *) {
    const bool marcado = CheckBox1->Checked();
    AdrockDBDateTimeEdit1->SetEnabled(marcado);
    AdrockDBDateTimeEdit1->SetColor(marcado ? clWhite : clBtnFace);
}
