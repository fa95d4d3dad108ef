// The client screen's "Contabilidade" tab: the client's ledger account per
// sales-order category (and company), kept through the category dialog and
// written into the entity record's transaction, the client row stored first.
#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/kinds/client/U_Entidade2ClienteContaCategoria.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/U_Rotinas_Banco.h"

#include <QScopeGuard>

using namespace ui;

void TF_Entidade2_Cliente::MontaContabilidade() {
    Q_CategoriaSaida = std::make_unique<data::TQuery>();
    upd_CategoriaSaida = std::make_unique<data::TUpdateSQL>();
    dsCategoriaSaida = std::make_unique<data::TDataSource>();
    data::TQuery *q = Q_CategoriaSaida.get();
    q->Name = QStringLiteral("Q_CategoriaSaida");
    q->CachedUpdates = true;
    q->SQL() << QStringLiteral("SELECT CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC.CODIGO_CLIENTE,")
             << QStringLiteral("       CC.CODIGO_CONTA_CONTABIL, CC.ID_HISTORICO, CC.CODIGO_EMPRESA,")
             << QStringLiteral("       C.DESCRICAO AS DESC_CONTA_CONTABIL, C.CONTA AS NUMERO_CONTA,")
             << QStringLiteral("       CP.DESCRICAO AS DESC_CATEGORIA, H.CODIGO_HISTORICO, H.DESCRICAO AS DESC_HISTORICO,")
             << QStringLiteral("       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA")
             << QStringLiteral("  FROM VORNA_VEN.CONTA_CATEGORIA CC")
             << QStringLiteral("  JOIN VORNA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
                               "CC.SEQUENCIAL_CATEGORIA_PEDIDO")
             << QStringLiteral("  LEFT JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                               "CC.CODIGO_CONTA_CONTABIL")
             << QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO")
             << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = CC.CODIGO_EMPRESA")
             << QStringLiteral(" WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA");
    entidade::ComandosPorChave(upd_CategoriaSaida.get(), QStringLiteral("VORNA_VEN.CONTA_CATEGORIA"),
                               QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"),
                               QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO CODIGO_CLIENTE CODIGO_CONTA_CONTABIL "
                                              "ID_HISTORICO CODIGO_EMPRESA")
                                   .split(QLatin1Char(' ')));
    q->UpdateObject = upd_CategoriaSaida.get();
    dsCategoriaSaida->SetDataSet(q);
    q->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_CONTA_CATEGORIA"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    };
    // "Excluir" while the grid has rows
    auto botoes = [this](data::TDataSet *d) { B_ExcluiCategoria->SetEnabled(editavel_ && !d->IsEmpty()); };
    q->AfterOpen = botoes;
    q->AfterScroll = botoes;
    auto *rotulo = Make<TLabel>(this, QStringLiteral("lblCategoriaSaida"), tsContabilidade);
    rotulo->SetCaption(QStringLiteral("Por Categoria de Saída"));
    rotulo->SetBounds(0, 318, 300, 15);
    grdCategoriaSaida = Make<TDBGrid>(this, QStringLiteral("grdCategoriaSaida"), tsContabilidade);
    grdCategoriaSaida->SetBounds(0, 334, 670, 220);
    grdCategoriaSaida->SetReadOnly(true);
    grdCategoriaSaida->SetDataSource(dsCategoriaSaida.get());
    const std::pair<const char *, const char *> colunas[] = {
        {"CODIGO_EMPRESA", "Empresa"},      {"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria Pedido"},
        {"DESC_CATEGORIA", "Descrição"},    {"NUMERO_CONTA", "Conta Contábil"},
        {"DESC_CONTA_CONTABIL", "Descrição"}, {"DESC_HISTORICO", "Histórico"}};
    for (const auto &[campo, titulo] : colunas)
        entidade::Coluna(grdCategoriaSaida, QLatin1String(campo), QString::fromUtf8(titulo), 105);
    B_AdicionaCategoria = BotaoAba(tsContabilidade, QStringLiteral("B_AdicionaCategoria"), QStringLiteral("Adiciona"),
                                   334, [this] { CategoriaClick(0); });
    B_ModificaCategoria = BotaoAba(tsContabilidade, QStringLiteral("B_ModificaCategoria"), QStringLiteral("Modifica"),
                                   364, [this] { CategoriaClick(1); });
    B_ExcluiCategoria = BotaoAba(tsContabilidade, QStringLiteral("B_ExcluiCategoria"), QStringLiteral("Excluir"), 394,
                                 [this] { CategoriaClick(2); });
    grdCategoriaSaida->OnDblClick = [this](TObject *) { CategoriaClick(1); };
    MenuDosBotoes(grdCategoriaSaida, QStringLiteral("pmCategoriaSaida"),
                  {{"Adiciona", "Ins", B_AdicionaCategoria}, {"Excluir", "Ctrl+Del", B_ExcluiCategoria}});
}

void TF_Entidade2_Cliente::AbreCategorias() {
    Q_CategoriaSaida->Close();
    Q_CategoriaSaida->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    Q_CategoriaSaida->Open();
}

void TF_Entidade2_Cliente::CategoriaClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_CategoriaSaida.get();
    // "Modifica" follows "Adiciona"
    TButton *b = acao == 2 ? B_ExcluiCategoria : B_AdicionaCategoria;
    if (!b->Enabled() || (acao != 0 && q->IsEmpty())) return;
    if (acao != 2) {
        // the row needs the client's code stored
        const bool editando = Editando();
        if (!GaranteCliente()) return;
        if (editando && !Editando()) qryCliente->Edit();
        if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
            AbreCategorias();
    }
    auto *d = CreateForm<TF_Entidade2ClienteContaCategoria>(this, dsCategoriaSaida.get());
    q->BeforePost = [d](data::TDataSet *ds) { d->Confere(ds); };
    auto libera = qScopeGuard([this, d, q] {
        q->BeforePost = nullptr;
        d->Free();
        AbreCategorias();
    });
    if (acao == 0)
        d->NovoRegistro(q);
    else if (acao == 1)
        d->AlteraRegistro(q);
    else
        d->Exclui(q);
}
