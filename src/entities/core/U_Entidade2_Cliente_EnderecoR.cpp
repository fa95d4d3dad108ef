/*
 * Builds the warning dialog shown when other clients already have the address an entity is about
 * to use as a client, and hands back the user's answer. The grid shows rows the entity record has
 * already queried, through that record's data source, so the record must open its query before
 * showing this form. The answer travels back in the record's cadastraEnderecoCliente flag.
 */
#include "entities/core/U_Entidade2_Cliente_EnderecoR.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"

using namespace ui;

TF_Entidade2_Cliente_EnderecoR *F_Entidade2_Cliente_EnderecoR = nullptr;

TF_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(TComponent *AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Cliente_EnderecoR"));
    SetCaption(QStringLiteral("Entidade - Clientes com mesmo endereço"));
    Position = poScreenCenter;
    SetBounds(0, 0, 760, 320);
    lblAtencao = Make<TLabel>(this, QStringLiteral("lblAtencao"), this);
    lblAtencao->SetCaption(QStringLiteral("Atenção, clientes cadastrados com o mesmo endereço!"));
    lblAtencao->SetBounds(8, 8, 740, 20);
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(8, 32, 740, 220);
    Grid->SetReadOnly(true);
    // The link to the rows is made only here, so the global must already point to the open record
    // when this form is built; without it the grid has no data source.
    if (F_Entidade2_Detalhe) Grid->SetDataSource(F_Entidade2_Detalhe->dsLocalizaEnderecoClientes);
    using entidade::Coluna;
    Coluna(Grid, QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    Coluna(Grid, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 200);
    Coluna(Grid, QStringLiteral("CGC"), QStringLiteral("CNPJ"), 120);
    Coluna(Grid, QStringLiteral("CEP"), QStringLiteral("CEP"), 70);
    Coluna(Grid, QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 150);
    Coluna(Grid, QStringLiteral("NUMERO"), QStringLiteral("Número"), 50);
    Coluna(Grid, QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 100);
    Coluna(Grid, QStringLiteral("DATA_CADASTRO"), QStringLiteral("Data Cadastro"), 90);
    btnConfirmar = Make<TButton>(this, QStringLiteral("btnConfirmar"), this);
    btnConfirmar->SetCaption(QStringLiteral("&Confirmar"));
    btnConfirmar->SetBounds(560, 262, 90, 28);
    btnCancelar = Make<TButton>(this, QStringLiteral("btnCancelar"), this);
    btnCancelar->SetCaption(QStringLiteral("&Cancelar"));
    btnCancelar->SetBounds(656, 262, 90, 28);
    // The button sets the flag before closing; the record reads it once the dialog ends and opens
    // the client screen only if it is true.
    btnConfirmar->OnClick = [this](TObject *) {
        if (F_Entidade2_Detalhe) F_Entidade2_Detalhe->cadastraEnderecoCliente = true;
        Close();
    };
    btnCancelar->OnClick = [this](TObject *) {
        if (F_Entidade2_Detalhe) F_Entidade2_Detalhe->cadastraEnderecoCliente = false;
        Close();
    };
}
