/*
 * Edits one collection instruction of a client, keeping the description and the complement in step
 * with the instruction's code. Typed and searched codes both go through dbeInstrucaoExit, which
 * looks up the description and then has HabilitaComplemento decide whether the complement can be
 * typed. Opening the form makes the same decision for the code already in the row. The handlers
 * reach the row through the data source kept in ds_, whose dataset must be a TQuery because its
 * database connection runs the lookups.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/client/PreferenciasCliente.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(TComponent *AOwner,
                                                                                             data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_instrucao_cliente")), ds_(ds) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Itens_Instrucao_Cobranca"));
    SetCaption(QStringLiteral("Itens das Instruções de Cobrança"));
    SetBounds(0, 0, 520, 200);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Instrução"), 8, 48, 80);
    dbeInstrucao =
        k.Edit(this, QStringLiteral("dbeInstrucao"), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), 8, 64, 80);
    sbPesquisaInstrucao = k.Pesquisa(this, QStringLiteral("sbPesquisaInstrucao"), dbeInstrucao, 90, 64,
                                     [this] { sbPesquisaInstrucaoClick(sbPesquisaInstrucao); });
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 116, 64, 384);
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    dbeDescricao->SetColor(clBtnFace);
    k.Rotulo(this, QStringLiteral("Complemento"), 8, 96, 120);
    dbeComplemento =
        k.Edit(this, QStringLiteral("dbeComplemento"), QStringLiteral("COMPLEMENTO"), 8, 112, 492);
    dbeInstrucao->OnExit = [this](TObject *s) { dbeInstrucaoExit(s); };
    FirstTabField = dbeInstrucao;
}

QString TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::TextoGravar() const {
    return QStringLiteral("Deseja gravar os dados?");
}

// The complement is set after the base class has shown the form, so the state chosen here is the
// one that stays.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::FormShow(TObject *Sender) {
    TF_DialogoFornecedor::FormShow(Sender);
    HabilitaComplemento();
}

// Reads the instruction's TIPO_COMPLEMENTO and lets ComplementoDigitavel judge it. Without a
// dataset or with a blank code the kind stays an invalid variant and no query runs; a null dataset
// gives a null code, so the cast below is not reached.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::HabilitaComplemento() {
    data::TDataSet *d = ds_->DataSet();
    const QVariant codigo = d ? d->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value() : QVariant();
    QVariant tipo;
    if (!codigo.isNull() && !codigo.toString().trimmed().isEmpty())
        tipo = static_cast<data::TQuery *>(d)->Database()->ExecuteScalar(
            QStringLiteral("SELECT TIPO_COMPLEMENTO FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE "
                           "CODIGO_INSTRUCAO_COBRANCA = $1"),
            {codigo});
    // a complement already stored stays in the row
    const bool digitavel = cliente::ComplementoDigitavel(tipo);
    dbeComplemento->SetEnabled(digitavel);
    dbeComplemento->SetColor(digitavel ? clWindow : clBtnFace);
}

void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::dbeInstrucaoExit(TObject *) {
    data::TDataSet *d = ds_->DataSet();
    if (!d) return;
    // The description is a field of the row and can be set just while the row is edited. The
    // complement's state belongs to the screen, so it is refreshed outside this block as well.
    if (basecomum::EmEdicao(d)) {
        const QVariant codigo = d->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
        QVariant descricao;
        if (!codigo.isNull() && !codigo.toString().trimmed().isEmpty())
            descricao = static_cast<data::TQuery *>(d)->Database()->ExecuteScalar(
                QStringLiteral("SELECT DESCRICAO FROM VORNA_FIN.INSTRUCAO_COBRANCA WHERE "
                               "CODIGO_INSTRUCAO_COBRANCA = $1"),
                {codigo});
        // A blank code leaves `descricao` invalid, and the description of the earlier instruction
        // is cleared.
        d->FieldByName(QStringLiteral("DESCRICAO")).SetValue(descricao.isValid() ? descricao : QVariant());
    }
    HabilitaComplemento();
}

// The exit handler goes along as the callback, so a code picked from the list gets the same
// description and complement update as a typed one.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::sbPesquisaInstrucaoClick(TObject *) {
    cliente::PesquisaCodigoDialogo(dbeInstrucao, ds_->DataSet(), QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"),
                                   QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_INSTRUCAO_COBRANCA AS \"Código\" FROM "
                                                  "VORNA_FIN.INSTRUCAO_COBRANCA ORDER BY DESCRICAO"),
                                   [this] { dbeInstrucaoExit(dbeInstrucao); });
}
