// The client screen's commercial preferences: the price-table type, billing
// type and file, credit analysis form, receiving hours and flags of the
// "Preferências" tab, and its sub-tabs of order categories, price tables,
// freight and CNAE. Each list writes at once into the entity record's
// transaction; the client is saved first wherever a new row needs it, and a
// failed save stops there. The client's activities decide its stored
// final-consumer flag.
#include "entities/core/ComandosTabela.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Tipo_Tabela.h"
#include "entities/kinds/client/ComercialCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "entities/kinds/client/U_Entidade2_ClienteCateg.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// Passed to F_PesquisaGlobal5->Open just before pgWordSearch: the price table and CNAE searches
// use kIniciado, the lists of billing files and credit analysis forms kFinalizado.
constexpr int kIniciado = 1, kFinalizado = 2;

// The description lookups of the preference codes: table, key column,
// whether an empty code leaves the description alone.
struct Preferencia {
    // campo and descricao are fields of the client record, tabela and chave the place where the
    // description is looked up. The code's field and the key may differ: FORMA_ANALISE_CREDITO is
    // looked up by ID_TIPO_ANALISE_CREDITO.
    const char *campo, *descricao, *tabela, *chave;
    bool vazioMantem;
};
const Preferencia kPreferencias[] = {
    {"ID_TIPO_TABELA", "DESCRICAO_TIPO_TABELA", "VORNA_VEN.TIPO_TABELA", "ID_TIPO_TABELA", true},
    {"ID_TIPO_FATURAMENTO", "DESCRICAO_TIPO_FATURAMENTO", "VORNA_VEN.TIPO_FATURAMENTO", "ID_TIPO_FATURAMENTO", true},
    {"ID_ARQUIVO_FATURAMENTO", "DESCRICAO_ARQUIVO_FATURAMENTO", "VORNA_VEN.ARQUIVO_FATURAMENTO",
     "ID_ARQUIVO_FATURAMENTO", false},
    {"FORMA_ANALISE_CREDITO", "DESC_FORMA_ANALISE_CREDITO", "VORNA_FIN.TIPO_ANALISE_CREDITO",
     "ID_TIPO_ANALISE_CREDITO", false},
};
// Finds the lookup for a field name without regard to case. The result points into the constant
// table and is not to be freed; it is null for a field with no lookup, which the caller has to
// test.
const Preferencia *PreferenciaDe(const QString &campo) {
    for (const Preferencia &p : kPreferencias)
        if (campo.compare(QLatin1String(p.campo), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// Every list starts read-only. Only the price table grid is opened for typing later, by
// AplicaAparenciaComercial and by the tab change handler.
TDBGrid *Grade(TComponent *dono, TWinControl *aba, const QString &nome, data::TDataSource *ds) {
    auto *g = Make<TDBGrid>(dono, nome, aba);
    g->SetBounds(0, 0, 670, 320);
    g->SetReadOnly(true);
    g->SetDataSource(ds);
    g->OnTitleClick = [g](TColumn *c) { CliqueTituloGrid(g, c); };
    return g;
}

// The parameter is changed while the query is closed, and the rows are then read afresh. The
// callers also use this after a write, to get the stored rows in the order of the SELECT.
void Reabre(data::TQuery *q, const QVariant &cliente) {
    q->Close();
    q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente);
    q->Open();
}

} // namespace

// Builds the controls and wires the four lists without reading any data; AbreComercial does the
// reading. The page control must already have its pages up to index 8, because the sub-tabs are
// taken by position from 5 to 8.
void TF_Entidade2_Cliente::MontaPreferenciasComerciais() {
    const entidade::Construtor k{this, dsCliente.get()};
    TWinControl *p = tsPreferencias;
    // the settings above the sub-tabs
    pcPreferencias->SetBounds(0, 214, 1280, 356);
    // The member pointers given here are filled in with the new controls.
    // PesquisaPreferenciaComercial later compares its edit with them to choose the search, and the
    // data field of each edit must match a row of kPreferencias for its description to be looked
    // up.
    MontaCodigos(p,
                 {{"Tipo Tabela", "ID_TIPO_TABELA", "DESCRICAO_TIPO_TABELA", &dbeTipoTabela, &dbeDescricaoTipoTabela,
                   &sbTipoTabela},
                  {"Tipo Faturamento", "ID_TIPO_FATURAMENTO", "DESCRICAO_TIPO_FATURAMENTO", &dbeTipoFaturamento,
                   &dbeDescricaoTipoFaturamento, &sbTipoFaturamento},
                  {"Arquivo Exportar Faturamento", "ID_ARQUIVO_FATURAMENTO", "DESCRICAO_ARQUIVO_FATURAMENTO",
                   &dbeArquivoFaturamento, &dbeDescricaoArquivoFaturamento, &sbArquivoFaturamento},
                  {"Forma de Análise Crédito", "FORMA_ANALISE_CREDITO", "DESC_FORMA_ANALISE_CREDITO",
                   &dbeFormaAnaliseCredito, &dbeDescricaoFormaAnalise, &sbFormaAnaliseCredito}},
                 4, 42, 280, [this](TDBEdit *e) { PesquisaPreferenciaComercial(e); });
    // The exits can be set only now that MontaCodigos has created the edits. Each handler captures
    // its own edit pointer by value.
    for (TDBEdit *e : {dbeTipoTabela, dbeTipoFaturamento, dbeArquivoFaturamento, dbeFormaAnaliseCredito})
        e->OnExit = [this, e](TObject *) { PreferenciaComercialExit(e); };
    sbCadastraTipoTabela = Make<TSpeedButton>(this, QStringLiteral("sbCadastraTipoTabela"), p);
    sbCadastraTipoTabela->SetBounds(390, 20, 23, 22);
    sbCadastraTipoTabela->SetCaption(QStringLiteral("+"));
    sbCadastraTipoTabela->SetHint(QStringLiteral("Cadastrar Tipo de Tabela"));
    sbCadastraTipoTabela->ShowHint = true;
    sbCadastraTipoTabela->OnClick = [this](TObject *s) { sbCadastraTipoTabelaClick(s); };
    k.Rotulo(p, QStringLiteral("Horário Recebimento"), 8, 172, 200);
    cbHorarioRecebimento = Make<TDBComboBox>(this, QStringLiteral("cbHorarioRecebimento"), p);
    cbHorarioRecebimento->SetDataSource(dsCliente.get());
    cbHorarioRecebimento->SetDataField(QStringLiteral("HORARIO_RECEBIMENTO"));
    cbHorarioRecebimento->CharCase = ecUpperCase;
    cbHorarioRecebimento->SetMaxLength(50);
    cbHorarioRecebimento->SetBounds(8, 188, 300, 21);
    // The eleven boxes start at 4 and step by 18, so the last one sits at 184, above the sub-tabs
    // that begin at 214. A twelfth would start at 202 and leave only 12 pixels.
    int y = 4;
    const std::pair<const char *, const char *> caixas[] = {
        {"PERMITIR_DESCONTO_ESPECIAL", "Permite Desconto Especial"},
        {"REGIME_RICMS_DECRETO_49113", "Regime RCMS - Decreto 49113"},
        {"INCLUIR_TELEMARKETING", "Incluir no Telemarketing"},
        {"ISENTA_PEPS", "Isentar Controle de PEPS na Expedição"},
        {"PERMITE_EXPEDIR_PROD_VENCIDO", "Expedir Produtos vencidos para Pedidos Liberados"},
        {"CONSUMIDOR_FINAL", "Consumidor Final"},
        {"ISENTO_SUBSTITUICAO_TRIBUTARIA", "Isenção de Substituição Tributária"},
        {"EXIGE_INF_PEDIDO_COMPRA_XML",
         "Exige informações do Pedido de Compra no XML das Notas Fiscais de Venda"},
        {"CALCULA_ICMSST_ANTECIPADO", "Não calcula Antecipação do ICMS ST"},
        {"LIMINAR_EXCLUIR_ICMS_BASE_PIS",
         "Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\""},
        {"IMPRIMIR_PESO_PADRAO_DANFE", "Imprimir Produto de Peso Padrão em Caixa no Danfe"},
    };
    for (const auto &[campo, caption] : caixas) {
        TDBCheckBox *cb = k.Caixa(p, QStringLiteral("chk") + QLatin1String(campo), QString::fromUtf8(caption),
                                  QLatin1String(campo), 430, y, 520);
        // These two boxes are kept in members because other code enables or hooks them. The
        // comparison is with the field name in the table above, so renaming a field there without
        // changing it here would leave the member unset.
        if (QLatin1String(campo) == QLatin1String("CONSUMIDOR_FINAL")) chkConsumidorFinal = cb;
        if (QLatin1String(campo) == QLatin1String("CALCULA_ICMSST_ANTECIPADO")) chkCalculaICMSSTAntecipado = cb;
        y += 18;
    }
    // The field stores 0 for "Possui Liminar" and 1 for "Envia Guia Paga".
    rgMotivoICMSST = k.Radios(p, QStringLiteral("rgMotivoICMSST"), QStringLiteral("Motivo"),
                              QStringLiteral("MOTIVO_ICMSST_ANTECIPADO"),
                              {QStringLiteral("Possui Liminar"), QStringLiteral("Envia Guia Paga")},
                              {QStringLiteral("0"), QStringLiteral("1")}, 960, 4, 300, 44, 2);
    // The stored values run against the order of the buttons here: the first choice writes 1 and
    // the second 0.
    rgUtilizaParametroExportacao =
        k.Radios(p, QStringLiteral("rgUtilizaParametroExportacao"), QStringLiteral("Título a receber de exportação"),
                 QStringLiteral("UTILIZA_PARAMETRO_EXPORTACAO"),
                 {QStringLiteral("Usar moeda do parâmetro exportação"), QStringLiteral("Gerar na moeda nacional")},
                 {QStringLiteral("1"), QStringLiteral("0")}, 960, 52, 300, 64, 1);
    // The caption reads "Não calcula", so a tick means that the anticipation is not calculated,
    // and only then is a reason asked for. Removing the tick disables the group and sets a stored
    // reason back to 0.
    chkCalculaICMSSTAntecipado->OnClick = [this](TObject *) {
        const bool marcado = chkCalculaICMSSTAntecipado->Checked();
        HabilitaMotivoICMSST(marcado);
        // The order of the tests matters: the field is read only once the query is known to be
        // active. A null reason stays null, and a record that needs no change is not put into
        // editing.
        if (marcado || !Editavel() || !qryCliente->Active() ||
            Campo(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO")).IsNull())
            return;
        if (!Editando()) qryCliente->Edit();
        Campo(QStringLiteral("MOTIVO_ICMSST_ANTECIPADO")).SetAsInteger(0);
    };

    auto Botao = [this](TWinControl *aba, const QString &nome, const QString &caption, int y,
                        std::function<void()> clique) { return BotaoAba(aba, nome, caption, y, std::move(clique)); };

    // ---- order categories
    TTabSheet *abaCategoria = pcPreferencias->Pages(5);
    Q_Categoria_Pedido_Cliente = std::make_unique<data::TQuery>();
    upd_Categoria_Pedido_Cliente = std::make_unique<data::TUpdateSQL>();
    dsCategoria_Pedido_Cliente = std::make_unique<data::TDataSource>();
    data::TQuery *c = Q_Categoria_Pedido_Cliente.get();
    c->Name = QStringLiteral("Q_Categoria_Pedido_Cliente");
    c->CachedUpdates = true;
    // The column name is a reserved word, hence the quotes. DESCRICAO_DEFAULT is null for a row
    // that is not the default, and the left join keeps a link whose category is not found.
    c->SQL() << QStringLiteral("SELECT X.ID_CATEGORIA_PEDIDO_CLIENTE, X.CODIGO_CLIENTE, X.SEQUENCIAL_CATEGORIA_PEDIDO, "
                               "X.\"default\", CASE WHEN X.\"default\" = 1 THEN 'Sim' END AS DESCRICAO_DEFAULT, "
                               "C.DESCRICAO")
             << QStringLiteral("  FROM VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE X LEFT JOIN VORNA_VEN.CATEGORIA_PEDIDO C ON "
                               "C.SEQUENCIAL_CATEGORIA_PEDIDO = X.SEQUENCIAL_CATEGORIA_PEDIDO")
             << QStringLiteral(" WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE");
    // The quoted name is needed in the column list, but it also ends up in the parameter's name,
    // which the loop below puts right.
    entidade::ComandosPorChave(upd_Categoria_Pedido_Cliente.get(), QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO_CLIENTE"),
                               QStringLiteral("ID_CATEGORIA_PEDIDO_CLIENTE"),
                               {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                                QStringLiteral("\"default\"")});
    // the parameter of the quoted column is named without its quotes
    for (QStringList *l : {&upd_Categoria_Pedido_Cliente->InsertSQL, &upd_Categoria_Pedido_Cliente->ModifySQL})
        for (QString &t : *l)
            t.replace(QStringLiteral(":\"default\""), QStringLiteral(":DEFAULT"));
    c->UpdateObject = upd_Categoria_Pedido_Cliente.get();
    dsCategoria_Pedido_Cliente->SetDataSet(c);
    // The row gets its key and the client's code on insertion, so the dialog has only the category
    // and the default flag left to fill.
    c->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CATEGORIA_PEDIDO_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_CATEGORIA_PEDIDO_CLIENTE"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        // The column is selected as lower-case default and asked for here in capitals, so this
        // relies on field names being matched without regard to case.
        d->FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(0);
    };
    // Unlike the collection kinds and the price tables, this handler does not look for a second
    // default; it checks the category and fills the shown texts.
    c->BeforePost = [this](data::TDataSet *d) { CategoriaPedidoAntesDeGravar(d); };
    grdCategoriaPedido = Grade(this, abaCategoria, QStringLiteral("grdCategoriaPedido"), dsCategoria_Pedido_Cliente.get());
    entidade::Coluna(grdCategoriaPedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("Código"), 80);
    entidade::Coluna(grdCategoriaPedido, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 360);
    entidade::Coluna(grdCategoriaPedido, QStringLiteral("DESCRICAO_DEFAULT"), QStringLiteral("Padrão"), 80);
    // The index is the action number that CategoriaPedidoClick expects: 0 adds, 1 changes and 2
    // deletes. The next array must keep the same order, or a member would point to the wrong
    // button.
    const char *const acoes[] = {"Adiciona", "Modifica", "Exclui"};
    TButton **botoes[] = {&B_AdicionaCategoriaPedido, &B_ModificaCategoriaPedido, &B_ExcluiCategoriaPedido};
    for (int a = 0; a < 3; ++a)
        *botoes[a] = Botao(abaCategoria, QStringLiteral("B_%1CategoriaPedido").arg(QLatin1String(acoes[a])),
                           QLatin1String(acoes[a]), 30 * a, [this, a] { CategoriaPedidoClick(a); });
    grdCategoriaPedido->OnDblClick = [this](TObject *) {
        if (B_ModificaCategoriaPedido->Enabled()) B_ModificaCategoriaPedido->Click();
    };
    // The menu offers adding and deleting only; a change is reached through its button or the
    // double click.
    MenuDosBotoes(grdCategoriaPedido, QStringLiteral("pmCategoriaPedido"),
                  {{"Adiciona", "Ins", B_AdicionaCategoriaPedido}, {"Exclui", "Ctrl+Del", B_ExcluiCategoriaPedido}});

    // ---- price tables
    TTabSheet *abaTabela = pcPreferencias->Pages(6);
    Q_TabelaPreco = std::make_unique<data::TQuery>();
    upd_TabelaPreco = std::make_unique<data::TUpdateSQL>();
    dsTabelaPreco = std::make_unique<data::TDataSource>();
    data::TQuery *t = Q_TabelaPreco.get();
    t->Name = QStringLiteral("Q_TabelaPreco");
    t->CachedUpdates = true;
    // The key closes the ORDER BY, so tables that share a number still come in a fixed order.
    t->SQL() << QStringLiteral("SELECT X.ID_CLIENTE_TABELA_PRECO, X.CODIGO_CLIENTE, X.SEQUENCIAL_TABELA_PRECO, X.PADRAO, "
                               "T.NUMERO_TABELA, T.DESCRICAO")
             << QStringLiteral("  FROM VORNA_FIN.CLIENTE_TABELA_PRECO X LEFT JOIN VORNA_VEN.TABELA_PRECO T ON "
                               "T.SEQUENCIAL_TABELA_PRECO = X.SEQUENCIAL_TABELA_PRECO")
             << QStringLiteral(" WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY T.NUMERO_TABELA, "
                               "X.ID_CLIENTE_TABELA_PRECO");
    entidade::ComandosPorChave(upd_TabelaPreco.get(), QStringLiteral("VORNA_FIN.CLIENTE_TABELA_PRECO"),
                               QStringLiteral("ID_CLIENTE_TABELA_PRECO"),
                               {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("SEQUENCIAL_TABELA_PRECO"),
                                QStringLiteral("PADRAO")});
    t->UpdateObject = upd_TabelaPreco.get();
    dsTabelaPreco->SetDataSet(t);
    // PADRAO starts at 0 here; TabelaPrecoClick raises it to 1 afterwards for a client's first
    // table.
    t->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CLIENTE_TABELA_PRECO"))));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("PADRAO")).SetAsInteger(0);
    };
    // This runs for a tick in the grid as well as for a row added by the button, so the rule of a
    // single default holds on both paths.
    t->BeforePost = [this](data::TDataSet *d) { TabelaPrecoAntesDeGravar(d); };
    // every post is written at once, a tick in the grid too
    t->AfterPost = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("grava_tabela_preco_cliente"));
    };
    grdTabelaPreco = Grade(this, abaTabela, QStringLiteral("grdTabelaPreco"), dsTabelaPreco.get());
    // Number and description come from the price table itself and are locked column by column, so
    // that PADRAO is the only cell that can change when the grid is opened for typing.
    entidade::Coluna(grdTabelaPreco, QStringLiteral("NUMERO_TABELA"), QStringLiteral("Número"), 80)->SetReadOnly(true);
    entidade::Coluna(grdTabelaPreco, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 360)->SetReadOnly(true);
    entidade::Coluna(grdTabelaPreco, QStringLiteral("PADRAO"), QStringLiteral("Padrão"), 60);
    B_AdicionaTabelaPreco = Botao(abaTabela, QStringLiteral("B_AdicionaTabelaPreco"), QStringLiteral("Adiciona"), 0,
                                  [this] { TabelaPrecoClick(true); });
    B_ExcluiTabelaPreco = Botao(abaTabela, QStringLiteral("B_ExcluiTabelaPreco"), QStringLiteral("Exclui"), 30,
                                [this] { TabelaPrecoClick(false); });
    // the grid is edited only while the type does not keep the tables
    const TNotifyEvent antes = pcPreferencias->OnChange;
    pcPreferencias->OnChange = [this, antes, abaTabela](TObject *s) {
        if (antes) antes(s);
        // The state is worked out again each time the tab is entered, since the flag of the
        // client's type can change while the screen is open.
        if (pcPreferencias->ActivePage() == abaTabela)
            grdTabelaPreco->SetReadOnly(!Editavel() || V_UtilizaTabelaPrecoPadrao);
    };

    // ---- freight
    TTabSheet *abaFrete = pcPreferencias->Pages(7);
    // This query only feeds the drop-down list and so has no update object; the choice itself is
    // stored in the client's CODIGO_MODALIDADE_FRETE.
    Q_ModalidadeFrete = std::make_unique<data::TQuery>();
    dsModalidadeFrete = std::make_unique<data::TDataSource>();
    Q_ModalidadeFrete->Name = QStringLiteral("Q_ModalidadeFrete");
    // Codes made of digits are sorted by value and the others after them, because their sort key
    // is null and PostgreSQL puts nulls last. Codes 10, 2 and A are listed as 2, 10, A, where a
    // plain text sort would put 10 before 2.
    Q_ModalidadeFrete->SQL() << QStringLiteral(
        "SELECT CODIGO, left(CODIGO, 100) || ' - ' || DESCRICAO AS DESCRICAO, CASE TIPO_TRANSPORTE WHEN 'P' THEN "
        "'Próprio' WHEN 'T' THEN 'Terceiro' WHEN 'X' THEN '-' END AS TIPO_TRANSPORTE FROM "
        "VORNA_FIS.MODALIDADE_FRETE_NFE ORDER BY CASE WHEN CODIGO ~ '^[0-9]+$' THEN CODIGO::numeric END, CODIGO");
    dsModalidadeFrete->SetDataSet(Q_ModalidadeFrete.get());
    k.Rotulo(abaFrete, QStringLiteral("Modalidade Frete"), 8, 8, 200);
    cbModalidadeFrete = k.Lista(abaFrete, QStringLiteral("cbModalidadeFrete"), QStringLiteral("CODIGO_MODALIDADE_FRETE"),
                                dsModalidadeFrete.get(), 8, 24, 400);
    chkCobrarFreteVenda = k.Caixa(abaFrete, QStringLiteral("chkCobrarFreteVenda"), QStringLiteral("Cobrar Frete Venda"),
                                  QStringLiteral("COBRAR_FRETE_VENDA"), 8, 56, 200);

    // ---- CNAE
    TTabSheet *abaCNAE = pcPreferencias->Pages(8);
    Q_CNAECliente = std::make_unique<data::TQuery>();
    upd_CNAECliente = std::make_unique<data::TUpdateSQL>();
    dsCNAECliente = std::make_unique<data::TDataSource>();
    data::TQuery *n = Q_CNAECliente.get();
    n->Name = QStringLiteral("Q_CNAECliente");
    n->CachedUpdates = true;
    n->SQL() << QStringLiteral("SELECT X.ID_CNAE_CLIENTE, X.CODIGO_CLIENTE, X.ID_CNAE, C.CODIGO_CNAE, C.DESCRICAO, "
                               "C.REVENDA FROM VORNA_VEN.CNAE_CLIENTE X JOIN VORNA_VEN.CNAE C ON C.ID_CNAE = X.ID_CNAE "
                               "WHERE X.CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY C.CODIGO_CNAE");
    // Only insert and delete commands exist: an activity is linked or unlinked but never changed,
    // which is also why this tab has no "Modifica" button.
    upd_CNAECliente->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_VEN.CNAE_CLIENTE (ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE) VALUES (:ID_CNAE_CLIENTE, "
        ":CODIGO_CLIENTE, :ID_CNAE)");
    // The OLD_ parameter takes the key as it was when the row was read, which is still known after
    // the row has left the list.
    upd_CNAECliente->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_VEN.CNAE_CLIENTE WHERE ID_CNAE_CLIENTE = :OLD_ID_CNAE_CLIENTE");
    n->UpdateObject = upd_CNAECliente.get();
    dsCNAECliente->SetDataSet(n);
    grdCNAE = Grade(this, abaCNAE, QStringLiteral("grdCNAE"), dsCNAECliente.get());
    entidade::Coluna(grdCNAE, QStringLiteral("CODIGO_CNAE"), QStringLiteral("Código"), 100);
    entidade::Coluna(grdCNAE, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 420);
    entidade::Coluna(grdCNAE, QStringLiteral("REVENDA"), QStringLiteral("Revenda"), 60);
    B_AdicionaCNAE = Botao(abaCNAE, QStringLiteral("B_AdicionaCNAE"), QStringLiteral("Adiciona"), 0,
                           [this] { CNAEClick(true); });
    B_ExcluiCNAE = Botao(abaCNAE, QStringLiteral("B_ExcluiCNAE"), QStringLiteral("Exclui"), 30,
                         [this] { CNAEClick(false); });
}

// Reads the lists of the current client and the flags that the handlers work with. The client
// record has to be open on the right row before this is called, because the last values are taken
// from its fields.
void TF_Entidade2_Cliente::AbreComercial() {
    const QVariant codigo = CodigoCliente();
    for (data::TQuery *q : {Q_Categoria_Pedido_Cliente.get(), Q_TabelaPreco.get(), Q_CNAECliente.get()})
        Reabre(q, codigo);
    // The freight list has no client parameter, so it is opened once and stays open when the
    // client changes.
    if (!Q_ModalidadeFrete->Active()) Q_ModalidadeFrete->Open();
    // A company with no row in PARAMETROS gives an empty result, which counts as 0 and leaves the
    // flag false. TabelaPrecoClick then offers the tables of all companies.
    V_TabelaPrecoDescentralizada =
        qryCliente->Database()
            ->ExecuteScalar(QStringLiteral("SELECT COALESCE(TABELA_PRECO_DESCENTRALIZADA, 0) FROM VORNA_VEN.PARAMETROS "
                                           "WHERE CODIGO_EMPRESA = $1"),
                            {EmpresaAtual()})
            .toInt() == 1;
    // the state the exits compare with, from the record as loaded
    const bool tem = qryCliente->Active() && !qryCliente->IsEmpty();
    // Without a record, or with an empty field, the value kept is 0.
    vCodigoTipoClienteOld = tem ? Campo(QStringLiteral("CODIGO_TIPO_CLIENTE")).AsString().toLongLong() : 0;
    vIdTipoAtendimentoOld = tem ? Campo(QStringLiteral("ID_TIPO_ATENDIMENTO")).AsString().toLongLong() : 0;
    // Kept as a variant so that a client without a type stays null; the query on the type below is
    // then skipped and its flag is false.
    V_SequencialTipoCliente_OLD = tem ? Campo(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).Value() : QVariant();
    // whether the client's type keeps default price tables, as the type says
    // now (the client row's copy of the flag may be older)
    V_UtilizaTabelaPrecoPadrao =
        tem && !V_SequencialTipoCliente_OLD.isNull() &&
        qryCliente->Database()
                ->ExecuteScalar(QStringLiteral("SELECT COALESCE(UTILIZA_TABELA_PRECO_PADRAO, 0) FROM "
                                               "VORNA_FIN.TIPO_CLIENTE WHERE SEQUENCIAL_TIPO_CLIENTE = $1"),
                                {V_SequencialTipoCliente_OLD})
                .toInt() == 1;
}

// Carries the screen's state over to the commercial controls. It reads V_UtilizaTabelaPrecoPadrao
// and a field of the client record, so AbreComercial has to come first for the flag to match the
// client shown.
void TF_Entidade2_Cliente::AplicaAparenciaComercial(const cliente::Aparencia &v) {
    tsInformacoesComerciais->SetEnabled(true);
    // The pages stay enabled on a read-only screen too, so the lists can still be looked at; what
    // blocks a change is the state of the buttons and grids below. The second test keeps the loop
    // within the pages that exist.
    for (int i = 5; i <= 8 && i < pcPreferencias->PageCount(); ++i)
        pcPreferencias->Pages(i)->SetEnabled(true);
    for (TButton *b : {B_AdicionaCategoriaPedido, B_ModificaCategoriaPedido, B_ExcluiCategoriaPedido,
                       B_AdicionaTabelaPreco, B_ExcluiTabelaPreco, B_AdicionaCNAE, B_ExcluiCNAE})
        b->SetEnabled(editavel_);
    // Typing is allowed only when the screen can be edited and the client's type does not keep the
    // price tables itself.
    grdTabelaPreco->SetReadOnly(!editavel_ || V_UtilizaTabelaPrecoPadrao);
    // The edit and its search button change together, so the code cannot be reached through one
    // while the other is locked.
    for (TControl *c : std::initializer_list<TControl *>{dbeFormaAnaliseCredito, sbFormaAnaliseCredito})
        c->SetEnabled(v.editavel && v.formaAnalise);
    chkConsumidorFinal->SetEnabled(v.editavel && v.consumidorFinal);
    // The same rule as in the click of the box, applied here to the stored value: the reason is
    // open only while the field is 1.
    HabilitaMotivoICMSST(v.editavel && Campo(QStringLiteral("CALCULA_ICMSST_ANTECIPADO")).AsInteger() == 1);
}

// The editing state is tested here again because the click of the box passes only whether it is
// ticked. A group that has not been created is passed over.
void TF_Entidade2_Cliente::HabilitaMotivoICMSST(bool habilita) {
    if (rgMotivoICMSST) rgMotivoICMSST->SetEnabled(habilita && editavel_);
}

// Serves the four code fields. The price table type and the billing type use the search by typed
// text, the other two a list given as a whole; both ways end in the same assignment and
// description lookup.
void TF_Entidade2_Cliente::PesquisaPreferenciaComercial(TDBEdit *edit) {
    if (!Editavel()) return;
    // Moving the focus makes the control being left run its exit before the search opens.
    if (edit->CanFocus()) edit->SetFocus();
    QVariant v;
    if (edit == dbeTipoTabela || edit == dbeTipoFaturamento) {
        if (!F_PesquisaGlobal) return;
        F_PesquisaGlobal->Query->SetSQLText(
            edit == dbeTipoTabela
                ? QStringLiteral("SELECT DESCRICAO AS \"Descrição\", ID_TIPO_TABELA AS \"Código\" FROM "
                                 "VORNA_VEN.TIPO_TABELA WHERE DESCRICAO LIKE :WordSearch ORDER BY 1")
                : QStringLiteral("SELECT DESCRICAO AS \"Descrição\", ID_TIPO_FATURAMENTO AS \"Código\" FROM "
                                 "VORNA_VEN.TIPO_FATURAMENTO WHERE DESCRICAO LIKE :WordSearch ORDER BY 1"));
        // The second column of both SELECTs is the code, so the form hands back the code and not
        // the description. The form is shared, so its settings are made anew before each Open.
        F_PesquisaGlobal->ResultField = 2;
        F_PesquisaGlobal->WordSearch = true;
        v = F_PesquisaGlobal->Open();
    } else {
        // Here the code is the first column, and the first 1 in the call asks for it.
        if (!F_PesquisaGlobal5) return;
        v = F_PesquisaGlobal5->Open(
            edit == dbeArquivoFaturamento
                ? QStringLiteral("SELECT ID_ARQUIVO_FATURAMENTO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                                 "VORNA_VEN.ARQUIVO_FATURAMENTO ORDER BY DESCRICAO")
                : QStringLiteral("SELECT ID_TIPO_ANALISE_CREDITO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                                 "VORNA_FIN.TIPO_ANALISE_CREDITO ORDER BY 1"),
            1, 1, kFinalizado, pgWordSearch, QString());
    }
    // A search closed without a choice leaves the field as it was and does not put the record into
    // editing.
    if (!v.isValid() || v.isNull()) return;
    if (!Editando()) qryCliente->Edit();
    // The edit's own data field says where the value goes. Setting it from code fires no exit, so
    // the description is brought up to date by the direct call that follows.
    Campo(edit->DataField()).SetValue(v);
    PreferenciaComercialExit(edit);
}

// Fills the description that belongs to a code, both when the user leaves the field and after a
// search.
void TF_Entidade2_Cliente::PreferenciaComercialExit(TDBEdit *edit) {
    const Preferencia *p = PreferenciaDe(edit->DataField());
    // Outside editing nothing is touched, so merely passing through the field does not change the
    // record.
    if (!p || !Editando()) return;
    const data::TField &codigo = Campo(QLatin1String(p->campo));
    const QString texto = codigo.AsString().trimmed();
    if (texto.isEmpty()) {
        // Emptying ID_ARQUIVO_FATURAMENTO clears its description, while emptying ID_TIPO_TABELA
        // leaves the old text standing, as the table at the top lays down.
        if (!p->vazioMantem) Campo(QLatin1String(p->descricao)).Clear();
        return;
    }
    bool numero = false;
    // A text that is not a whole number, such as "12A", is not sent to the database; it is treated
    // like a code that was not found.
    const qint64 id = texto.toLongLong(&numero);
    // The table and column names put into the statement come from the constant table only, while
    // the code typed by the user is bound as $1.
    const QVariant d =
        numero ? qryCliente->Database()->ExecuteScalar(
                     QStringLiteral("SELECT DESCRICAO FROM %1 WHERE %2 = $1").arg(QLatin1String(p->tabela), QLatin1String(p->chave)),
                     {id})
               : QVariant();
    // A code that is not found loses its description but stays in its own field; no message is
    // shown and the user may leave.
    Campo(QLatin1String(p->descricao)).SetValue(d.isValid() ? d : QVariant());
}

// The form is held in its global pointer while it is shown. The guard frees it and sets the
// pointer back to null, also when ShowModal throws.
void TF_Entidade2_Cliente::sbCadastraTipoTabelaClick(TObject *) {
    F_Tipo_Tabela = CreateForm<TF_Tipo_Tabela>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Tipo_Tabela); });
    F_Tipo_Tabela->ShowModal();
}

// ---------------------------------------------------------------- order categories

void TF_Entidade2_Cliente::CategoriaPedidoAntesDeGravar(data::TDataSet *d) {
    data::TField &categoria = d->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // The category is checked on a new row or when it has changed. A row whose category was
    // switched off later can therefore still have its default flag edited.
    const bool mudou = d->State() == data::TDataSetState::dsInsert ||
                       categoria.AsString() != categoria.OldValue().toString();
    if (mudou && !CategoriaPedidoAtiva(categoria.AsFloat())) {
        // The dialog pointer is set only while CategoriaPedidoClick has its form open, hence the
        // test. The focus goes back to the code so that the user can correct it before the post is
        // tried again.
        if (F_Entidade2_ClienteCateg && F_Entidade2_ClienteCateg->dbSequencialCateg->CanFocus())
            F_Entidade2_ClienteCateg->dbSequencialCateg->SetFocus();
        data::Abort();
    }
    // This text comes from the joined table in the SELECT, so it is fetched here for the grid to
    // show the new category without being reopened.
    d->FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {}, categoria.AsString().toLongLong()));
    // Follows the CASE of the SELECT: "Sim" for 1 and null for anything else, so a row looks the
    // same before and after the list is read again.
    if (d->FieldByName(QStringLiteral("DEFAULT")).AsInteger() == 1)
        d->FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).SetAsString(QStringLiteral("Sim"));
    else
        d->FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).Clear();
}

void TF_Entidade2_Cliente::CategoriaPedidoClick(int acao) {
    if (!editavel_) return;
    // The test is on the button of this action alone, so a disabled "Exclui" blocks deletion even
    // while "Adiciona" is enabled.
    TButton *botao = acao == 0 ? B_AdicionaCategoriaPedido : acao == 1 ? B_ModificaCategoriaPedido
                                                                       : B_ExcluiCategoriaPedido;
    if (!botao->Enabled()) return;
    data::TQuery *q = Q_Categoria_Pedido_Cliente.get();
    // Deleting from an empty list is answered with a message, whereas a change on an empty list
    // simply ends further down.
    if (acao == 2 && q->IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    // Deleting skips the save, because a listed row already belongs to a stored client.
    if (acao != 2) {
        // a new row needs the client stored: a failed save stops here
        const bool gravou = GaranteCliente();
        if (!Editando()) qryCliente->Edit();
        if (!gravou) return;
        // The save can give the client another code than the one the list was opened with. The
        // list must follow before the dialog inserts into it.
        if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
            Reabre(q, CodigoCliente());
        // Tested only after the reload, since the list of the right client may be empty where the
        // earlier one was not.
        if (acao == 1 && q->IsEmpty()) return;
    }
    // The form goes into the global pointer because CategoriaPedidoAntesDeGravar reaches the
    // dialog's edit through it while posting.
    F_Entidade2_ClienteCateg = CreateForm<TF_Entidade2_ClienteCateg>(this, dsCategoria_Pedido_Cliente.get());
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_ClienteCateg); });
    if (acao == 0)
        F_Entidade2_ClienteCateg->NovoRegistro(q);
    else if (acao == 1)
        F_Entidade2_ClienteCateg->AlteraRegistro(q);
    else
        F_Entidade2_ClienteCateg->Exclui(q);
}

// ---------------------------------------------------------------- price tables

void TF_Entidade2_Cliente::TabelaPrecoAntesDeGravar(data::TDataSet *d) {
    // A tick in the grid may arrive as some other value; what is stored is 1 or 0, so a -1 would
    // be kept as 0.
    const int padrao = d->FieldByName(QStringLiteral("PADRAO")).AsInteger() == 1 ? 1 : 0;
    d->FieldByName(QStringLiteral("PADRAO")).SetAsInteger(padrao);
    // Clearing the default needs no check, so a client may end up with no default table at all.
    if (padrao != 1) return;
    // the other rows are written as soon as they are kept
    const QVariant outra = Q_TabelaPreco->Database()->ExecuteScalar(
        QStringLiteral("SELECT 1 FROM VORNA_FIN.CLIENTE_TABELA_PRECO WHERE CODIGO_CLIENTE = $1 AND PADRAO = 1 AND "
                       "ID_CLIENTE_TABELA_PRECO <> $2 LIMIT 1"),
        {d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(),
         d->FieldByName(QStringLiteral("ID_CLIENTE_TABELA_PRECO")).Value()});
    // No row found gives an invalid variant. If table 5 is the stored default and the user ticks
    // table 3, the query finds 5 and the post is refused; 5 has to be unticked first.
    if (!outra.isValid()) return;
    MessageDlg(cliente::AvisoSegundaTabelaPadrao(), mtWarning, {mbOK});
    // Abort leaves before the post is made, so the AfterPost that writes the row does not run.
    data::Abort();
}

void TF_Entidade2_Cliente::TabelaPrecoClick(bool adiciona) {
    if (!editavel_) return;
    data::TQuery *q = Q_TabelaPreco.get();
    // While the type keeps the tables, adding and deleting are both refused, with a message that
    // names the type.
    if (V_UtilizaTabelaPrecoPadrao) {
        MessageDlg(cliente::AvisoTabelaDoTipo(Texto("CODIGO_TIPO_CLIENTE"), Texto("DESCRICAO_TIPO_CLIENTE")),
                   mtWarning, {mbOK});
        return;
    }
    // Deletion works on a row that is already stored and therefore does not save the client first.
    if (!adiciona) {
        if (!q->IsEmpty() && MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) == mrYes) {
            q->Delete();
            // The query caches its changes, so the deletion reaches the database only through this
            // call.
            entidade::AplicaEmSavepoint(q, QStringLiteral("exclui_tabela_preco_cliente"));
        }
        // The list is read again whether or not the user confirmed, and the grid then shows what
        // is stored.
        Reabre(q, CodigoCliente());
        return;
    }
    const bool gravou = GaranteCliente();
    if (!Editando()) qryCliente->Edit();
    // The record is put back into editing before any of these exits is taken, so a failed save
    // does not leave the screen in browse state.
    if (!gravou || !F_PesquisaGlobal5) return;
    if (!q->Active() || q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
        Reabre(q, CodigoCliente());
    const bool descentralizada = V_TabelaPrecoDescentralizada;
    QList<QPair<QString, QVariant>> valores{{QStringLiteral("CODIGO_CLIENTE"), CodigoCliente().toLongLong()}};
    // Cancelled tables and those the client already has are left out, so the same table cannot be
    // chosen twice. A null CANCELADO counts as not cancelled.
    QString sql = QStringLiteral(
        "SELECT T.NUMERO_TABELA AS \"Código\", T.DESCRICAO AS \"Descrição\", T.SEQUENCIAL_TABELA_PRECO AS "
        "\"Sequencial Tabela\" FROM VORNA_VEN.TABELA_PRECO T WHERE COALESCE(T.CANCELADO, 0) <> 1 AND NOT EXISTS "
        "(SELECT 1 FROM VORNA_FIN.CLIENTE_TABELA_PRECO X WHERE X.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO "
        "AND X.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    // The condition and its value are added together: a parameter in the text without a value, or
    // the reverse, would no longer match. Only decentralised price tables are limited to the
    // current company.
    if (descentralizada) {
        valores.append({QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual().toLongLong()});
        sql += QStringLiteral(" AND T.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    }
    // the chosen row's own key: two companies' tables may share a number
    const QVariant v = F_PesquisaGlobal5->Open(sql + QStringLiteral(" ORDER BY 1"), valores, 3, 2, kIniciado,
                                               pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    // The search gives back only the key, so number and description are read here for the new row.
    // A table that is no longer found ends the action before anything is inserted.
    data::TQuery tabela;
    tabela.SQL() << QStringLiteral("SELECT NUMERO_TABELA, DESCRICAO FROM VORNA_VEN.TABELA_PRECO WHERE "
                                   "SEQUENCIAL_TABELA_PRECO = :SEQ");
    tabela.ParamByName(QStringLiteral("SEQ")).SetValue(v);
    tabela.Open();
    if (tabela.IsEmpty()) return;
    // Taken before Append, because afterwards the list holds the new row and would no longer be
    // empty. The client's first table thus becomes the default with 1, and a second one starts
    // with 0.
    const bool primeira = q->IsEmpty();
    // Append fires AfterInsert, which sets the key, the client's code and PADRAO to 0. The default
    // flag below must therefore be set after it, or it would be overwritten.
    q->Append();
    q->FieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).SetValue(v);
    q->FieldByName(QStringLiteral("NUMERO_TABELA")).SetValue(tabela.FieldByName(QStringLiteral("NUMERO_TABELA")).Value());
    q->FieldByName(QStringLiteral("DESCRICAO")).SetValue(tabela.FieldByName(QStringLiteral("DESCRICAO")).Value());
    q->FieldByName(QStringLiteral("PADRAO")).SetAsInteger(primeira ? 1 : 0);
    // Post runs the check for a second default and then writes the row. If either fails, Cancel
    // takes the unfinished row out of the list and the exception goes on to the caller.
    try {
        q->Post();
    } catch (...) {
        q->Cancel();
        throw;
    }
    Reabre(q, CodigoCliente());
}

// ---------------------------------------------------------------- CNAE

void TF_Entidade2_Cliente::CNAEClick(bool adiciona) {
    // Adding and deleting share one path: save the client, change the list, apply the change,
    // recompute the final-consumer flag, then read the client and its lists again.
    if (!editavel_) return;
    data::TQuery *q = Q_CNAECliente.get();
    // the record is read again below: what the user typed is saved first
    const bool gravou = GaranteCliente();
    if (!Editando()) qryCliente->Edit();
    if (!gravou) return;
    if (q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != CodigoCliente().toString())
        Reabre(q, CodigoCliente());
    if (adiciona) {
        if (!F_PesquisaGlobal5) return;
        // The search leaves out activities already linked to the client and returns the first
        // column, the CNAE code and not its key; the key is looked up next.
        const QVariant v = F_PesquisaGlobal5->Open(
            QStringLiteral("SELECT C.CODIGO_CNAE AS \"Código\", left(C.DESCRICAO, 250) AS \"Descrição\", CASE "
                           "C.REVENDA WHEN 1 THEN 'Sim' ELSE 'Não' END AS \"Revenda\" FROM VORNA_VEN.CNAE C WHERE NOT "
                           "EXISTS (SELECT 1 FROM VORNA_VEN.CNAE_CLIENTE X WHERE X.ID_CNAE = C.ID_CNAE AND "
                           "X.CODIGO_CLIENTE = :CODIGO_CLIENTE) ORDER BY C.ID_CNAE"),
            {{QStringLiteral("CODIGO_CLIENTE"), CodigoCliente().toLongLong()}}, 1, 2, kIniciado, pgWordSearch,
            QString());
        if (!v.isValid() || v.isNull()) return;
        const QVariant id = q->Database()->ExecuteScalar(
            QStringLiteral("SELECT ID_CNAE FROM VORNA_VEN.CNAE WHERE CODIGO_CNAE = $1 ORDER BY ID_CNAE LIMIT 1"),
            {v.toString()});
        if (!id.isValid()) {
            MessageDlg(QStringLiteral("Código CNAE não encontrado! Por favor, verifique."), mtError, {mbOK});
            return;
        }
        // This query has no AfterInsert, so the key and the client's code are set here by hand.
        q->Append();
        q->FieldByName(QStringLiteral("ID_CNAE_CLIENTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_CNAE_CLIENTE"))));
        q->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        q->FieldByName(QStringLiteral("ID_CNAE")).SetValue(id);
        q->Post();
    } else {
        if (q->IsEmpty() || MessageDlg(QStringLiteral("Deseja excluir o registro?"), mtConfirmation, mbYesNo) != mrYes)
            return;
        q->Delete();
    }
    // Both branches meet here, as up to now the change exists only in the query's cache. If it
    // cannot be written, the list is read again so that the grid does not show a change that was
    // not stored, and the error goes on.
    try {
        entidade::AplicaEmSavepoint(q, QStringLiteral("grava_cnae_cliente"));
    } catch (...) {
        Reabre(q, CodigoCliente());
        throw;
    }
    Reabre(q, CodigoCliente());
    // Called only after the change has been applied, because the flag is worked out from the rows
    // in the database and not from the grid.
    AtualizaConsumidorFinal();
    // the record read again by the entity's key shows the flag as stored
    // (what the user had typed was saved above)
    const QVariant entidade = F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade
                                  ? F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value()
                                  : Campo(QStringLiteral("ID_ENTIDADE")).Value();
    // The entity's key is read above while the record is still open, since its fields are gone
    // after Close. A pending edit is cancelled first, as the record is about to be replaced by the
    // stored one.
    if (Editando()) qryCliente->Cancel();
    qryCliente->Close();
    qryCliente->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
    qryCliente->Open();
    // The flags and comparison values are taken from the reopened record, so this has to follow
    // Open.
    AbreComercial();
    // The screen was in editing before the click and is left so again.
    qryCliente->Edit();
}

// Derives the final-consumer flag from the client's stored activities and writes it to the
// client's row directly, past qryCliente. A caller that shows the flag has to read the record
// again, as CNAEClick does.
void TF_Entidade2_Cliente::AtualizaConsumidorFinal() {
    if (!editavel_) return;
    data::TDatabase *db = qryCliente->Database();
    data::TQuery a;
    // Three activities of which one is resale give ATIVIDADES 3 and REVENDAS 1. A client without
    // activities still gives one row, with 0 and 0, so the fields can be read without testing for
    // an empty result.
    a.SQL() << QStringLiteral("SELECT count(*) AS ATIVIDADES, count(*) FILTER (WHERE C.REVENDA = 1) AS REVENDAS FROM "
                              "VORNA_VEN.CNAE_CLIENTE X JOIN VORNA_VEN.CNAE C ON C.ID_CNAE = X.ID_CNAE WHERE "
                              "X.CODIGO_CLIENTE = :CLIENTE");
    a.ParamByName(QStringLiteral("CLIENTE")).SetValue(CodigoCliente());
    a.Open();
    const std::optional<int> flag =
        cliente::ConsumidorFinal(LeConfiguracao(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")),
                                 a.FieldByName(QStringLiteral("ATIVIDADES")).AsLargeInt(),
                                 a.FieldByName(QStringLiteral("REVENDAS")).AsLargeInt());
    // No value means that the rule, given the setting and the two counts, decides nothing; the
    // stored flag then stays as it is.
    if (!flag) return;
    // A savepoint exists only inside a transaction, so one is made sure of first.
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("consumidor_final_cliente"), [&] {
        // IS DISTINCT FROM treats null as a value: a null flag is set, while a row that already
        // holds the wanted value is not written again. A plain <> would skip the null.
        db->Execute(QStringLiteral("UPDATE VORNA_FIN.CLIENTE SET CONSUMIDOR_FINAL = $1 WHERE CODIGO_CLIENTE = $2 AND "
                                   "CONSUMIDOR_FINAL IS DISTINCT FROM $1"),
                    {*flag, CodigoCliente()});
    });
    // The commit covers everything pending on this connection and not the update alone, so rows
    // that belong with the flag must have been applied before this method is called.
    db->Commit();
}
