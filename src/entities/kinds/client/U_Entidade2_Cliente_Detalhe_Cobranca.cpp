/*
 * Builds the dialog that ties a kind of charge to the client. The user types a code or picks one
 * in the search; both ways end in dbeEspecieExit, which reads the kind's description and type and
 * writes them into the dataset behind ds_. The two read-only edits show those fields, so they
 * follow the code without being typed.
 */
#include "entities/kinds/client/U_Entidade2_Cliente_Detalhe_Cobranca.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/client/PreferenciasCliente.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TComponent *AOwner,
                                                                                             data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_especie_cobranca_cliente")), ds_(ds) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Detalhe_Especie_Cobranca"));
    SetCaption(QStringLiteral("Detalhes Espécie Cobrança "));
    SetBounds(0, 0, 520, 190);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Espécie"), 8, 48, 80);
    dbeEspecie = k.Edit(this, QStringLiteral("dbeEspecie"), QStringLiteral("ID_ESPECIE_COBRANCA"), 8, 64, 80);
    sbPesquisaEspecie = k.Pesquisa(this, QStringLiteral("sbPesquisaEspecie"), dbeEspecie, 90, 64,
                                   [this] { sbPesquisaEspecieClick(sbPesquisaEspecie); });
    dbeDescricao =
        k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), 116, 64, 270);
    dbeTipo = k.Edit(this, QStringLiteral("dbeTipo"), QStringLiteral("TIPO_COBRANCA"), 390, 64, 110);
    // These two are derived from the code, so they cannot be typed in and the Tab key skips them.
    for (TDBEdit *e : {dbeDescricao, dbeTipo}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
    }
    chkPadrao = k.Caixa(this, QStringLiteral("chkPadrao"), QStringLiteral("Padrão"), QStringLiteral("PADRAO"), 8,
                        100, 120);
    dbeEspecie->OnExit = [this](TObject *s) { dbeEspecieExit(s); };
    FirstTabField = dbeEspecie;
}

QString TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::TextoGravar() const {
    return QStringLiteral("Deseja gravar os dados?");
}

// Copies the description and type of the typed code into the row being edited. Both start as null
// and are filled when the code exists, so a blank or unknown code clears them.
void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::dbeEspecieExit(TObject *) {
    data::TDataSet *d = ds_->DataSet();
    // Fields can be written just while the row is being inserted or edited; leaving the edit at
    // another time must change nothing.
    if (!d || !basecomum::EmEdicao(d)) return;
    const QVariant id = d->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
    QVariant descricao, tipo;
    if (!id.isNull() && !id.toString().trimmed().isEmpty()) {
        data::TQuery q;
        // The type is selected through the expression from TipoCobrancaSql, under the name
        // TIPO_COBRANCA that the dataset's field also has.
        q.SQL() << QStringLiteral("SELECT DESCRICAO, ") + cliente::TipoCobrancaSql(QStringLiteral("TIPO")) +
                       QStringLiteral(" AS TIPO_COBRANCA FROM VORNA_FIN.ESPECIE_COBRANCA WHERE "
                                      "ID_ESPECIE_COBRANCA = :ID");
        q.ParamByName(QStringLiteral("ID")).SetValue(id);
        q.Open();
        if (!q.IsEmpty()) {
            descricao = q.FieldByName(QStringLiteral("DESCRICAO")).Value();
            tipo = q.FieldByName(QStringLiteral("TIPO_COBRANCA")).Value();
        }
    }
    // Written also when nothing was found; otherwise the previous kind's description would stay
    // beside the new code.
    d->FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA")).SetValue(descricao);
    d->FieldByName(QStringLiteral("TIPO_COBRANCA")).SetValue(tipo);
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::sbPesquisaEspecieClick(TObject *) {
    // The last argument runs the same lookup as leaving the edit, so a picked code gets its
    // description and type without the user leaving the field.
    cliente::PesquisaCodigoDialogo(dbeEspecie, ds_->DataSet(), QStringLiteral("ID_ESPECIE_COBRANCA"),
                                   QStringLiteral("SELECT DESCRICAO AS \"Descrição\", ID_ESPECIE_COBRANCA AS \"Código\" FROM "
                                                  "VORNA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO"),
                                   [this] { dbeEspecieExit(dbeEspecie); });
}
