/*
 * Edits one collection instruction of a title through controls bound to the title form's
 * instruction data source. FormShow opens or locks the controls by the state of the instruction
 * row and of the title itself. A code, whether typed or picked from the lookup, ends in
 * DBEdit1Exit, which checks it in the database, sets up the complement field and fills in the
 * description. A refused code stops there through data::Abort.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "receivables/titles/RegrasInstrucao.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"

using namespace ui;

TF_Titulo_Receber_Novo_Detalhe_Instrucao *F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

// Registro is dereferenced here, so it must not be null and its DSQ_Instrucao_Titulo must already
// exist.
TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TComponent *AOwner,
                                                                                   TF_Titulo_Receber_Novo_Detalhe *Registro)
    : TF_DetailGrid2(AOwner), Registro(Registro) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    SetCaption(QStringLiteral("Detalhes Instrução"));
    SetBounds(0, 0, 560, 330);
    data::TDataSource *ds = Registro->DSQ_Instrucao_Titulo;
    auto rotulo = [this](const char *nome, const char *texto, int x, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), this);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(x, y, 120, 13);
    };
    rotulo("Label1", "Data", 8, 44);
    AdrockDBDateTimeEdit1 = Make<TDBDateEdit>(this, QStringLiteral("AdrockDBDateTimeEdit1"), this);
    AdrockDBDateTimeEdit1->SetDataSource(ds);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->SetBounds(8, 60, 110, 21);
    rotulo("Label2", "Instrução", 130, 44);
    DBEdit1 = Make<TDBEdit>(this, QStringLiteral("DBEdit1"), this);
    DBEdit1->SetDataSource(ds);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    DBEdit1->SetBounds(130, 60, 60, 21);
    b_instrucao = Make<TSpeedButton>(this, QStringLiteral("b_instrucao"), this);
    b_instrucao->SetCaption(QStringLiteral("..."));
    b_instrucao->SetBounds(192, 60, 22, 21);
    DBText3 = Make<TDBText>(this, QStringLiteral("DBText3"), this);
    DBText3->SetDataSource(ds);
    DBText3->SetDataField(QStringLiteral("DESCRICAO"));
    DBText3->SetBounds(220, 64, 320, 17);
    rotulo("Label3", "Complemento", 8, 88);
    DBEdit2 = Make<TDBEdit>(this, QStringLiteral("DBEdit2"), this);
    DBEdit2->SetDataSource(ds);
    DBEdit2->SetDataField(QStringLiteral("COMPLEMENTO"));
    DBEdit2->SetBounds(8, 104, 200, 21);
    rotulo("Label4", "Observação", 8, 132);
    DBMemo1 = Make<TDBMemo>(this, QStringLiteral("DBMemo1"), this);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);
    DBMemo1->SetBounds(8, 148, 540, 140);
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    // F3 goes through the button's Click, so key and mouse share one path, and a locked button
    // blocks both.
    DBEdit1->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
    };
    b_instrucao->OnClick = [this](TObject *s) { b_instrucaoClick(s); };
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(TObject *Sender) {
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // False also when there is no MainTable, which locks the controls below and keeps the date
    // assignment from touching a null pointer.
    const bool novo = MainTable && MainTable->State() == data::TDataSetState::dsInsert;
    // Date, code and complement can be entered only while the instruction row is being inserted.
    // The remark, DBMemo1, is not in this list, so its state is left alone.
    for (TControl *c : std::initializer_list<TControl *>{AdrockDBDateTimeEdit1, DBEdit1, DBEdit2, DBText3, b_instrucao})
        c->SetEnabled(novo);
    data::TQuery *titulo = Registro->Lista->Q_Titulo_Receber;
    if (titulo->State() == data::TDataSetState::dsInsert) {
        // The date comes from the database server, not the workstation, with the time cut off:
        // 14:35 there is stored as 00:00 of the same day. While the title is being inserted or
        // edited the user can't change it.
        if (novo) MainTable->FieldByName("DATA").SetValue(QDateTime(DataServidor().date(), QTime(0, 0)));
        AdrockDBDateTimeEdit1->SetEnabled(false);
    } else if (titulo->State() == data::TDataSetState::dsEdit) {
        AdrockDBDateTimeEdit1->SetEnabled(false);
    }
    if (DBEdit1->Enabled() && DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(TObject *Sender) {
    // The focus moves before the base class handles the new row, so the control being left
    // finishes with the row that is still current.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Runs on leaving the code field and is also called directly by b_instrucaoClick. Outside insert
// or edit it does nothing, so merely passing through the field neither queries nor changes the
// row.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    data::TField &codigo = MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    // A blank code is accepted without a message, so the user can leave the field; a complement
    // without its instruction is dropped.
    if (codigo.IsNull() || codigo.AsString().trimmed().isEmpty()) {
        MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).Clear();
        return;
    }
    data::TQuery q;
    // The permission is selected as a column, not used as a filter, so that an unknown or hidden
    // code (no row) and a forbidden one (PERMISSAO = 0) get different messages. A null COMPLEMENTO
    // counts as 0.
    q.SQL() << QStringLiteral("SELECT TIPO_COMPLEMENTO, DESCRICAO, COALESCE(COMPLEMENTO, 0) AS COMPLEMENTO, "
                              "PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) AS PERMISSAO "
                              "FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo AND "
                              "VISIVEL_TITULO_RECEBER = 1");
    q.ParamByName(QStringLiteral("codigo")).SetValue(codigo.AsLargeInt());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), mtError, {mbOK});
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        // Abort leaves by exception: nothing below runs, and neither does the rest of a calling
        // handler.
        data::Abort();
    }
    if (q.FieldByName("PERMISSAO").AsInteger() == 0) {
        MessageDlg(receber::MensagemPermissao(UsuarioBanco(), q.FieldByName("DESCRICAO").AsString()), mtInformation,
                   {mbOK});
        data::Abort();
    }
    const receber::PreparoComplemento p =
        receber::PreparaComplemento(q.FieldByName("COMPLEMENTO").AsInteger(), q.FieldByName("TIPO_COMPLEMENTO").AsString());
    // The mask left by the previous code goes first, and the new one is in place before a value is
    // written to the field.
    DBEdit2->SetEditMask(QString());
    DBEdit2->SetEnabled(p.habilitado);
    DBEdit2->SetReadOnly(p.somenteLeitura);
    DBEdit2->SetColor(p.habilitado ? clWindow : clMenu);
    DBEdit2->SetEditMask(p.mascara);
    // The value is optional: without one, the complement already in the row is kept.
    if (p.valor) MainTable->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(*p.valor);
    // DBText3 is bound to this field, so the description shows without reopening the instruction
    // query.
    MainTable->FieldByName(QStringLiteral("DESCRICAO")).SetAsString(q.FieldByName("DESCRICAO").AsString());
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(TObject *) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!F_PesquisaGlobal5 || !MainTable || !basecomum::EmEdicao(MainTable)) return;
    // Lists just the visible instructions this user may use, the same two conditions DBEdit1Exit
    // checks.
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM "
                       "VORNA_FIN.INSTRUCAO_COBRANCA WHERE VISIVEL_TITULO_RECEBER = 1 AND "
                       "PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1"),
        2, 1, 1, pgWordSearch, QString());
    // Closing the lookup without a choice leaves the row as it was.
    if (!v.isValid() || v.isNull()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(v);
    // Setting the field from code does not fire the edit's OnExit, so the check and the complement
    // setup are called here.
    DBEdit1Exit(DBEdit1);
}
