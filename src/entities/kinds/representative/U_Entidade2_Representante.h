// TF_Entidade2_Representante: the sales-agent kind of the entity the entity
// record holds open: commission settings, clients, block history, sales
// preferences with their lists, sales team and substitutes. Every list
// action stores the agent first and writes its row at once, in the entity
// record's transaction.
#pragma once

#include "frame/forms/C_DetailGrid2.h"

class TF_Entidade2_Representante_Detalhe_Regiao;
class TF_Entidade2_Representante_Detalhe_Linha;
class TF_Entidade2_Representante_Detalhe_Especie_Cobranca;
class TF_Entidade2_RepresentanteCateg;
class TF_Entidade2_Representante_Detalhe_Suplente;

class TF_Entidade2_Representante : public TF_DetailGrid2 {
    UI_CLASS(TF_Entidade2_Representante, TF_DetailGrid2)
public:
    explicit TF_Entidade2_Representante(ui::TComponent *AOwner);
    ~TF_Entidade2_Representante() override;

    // Set by an opener that shows the agent only (a client's sales agents).
    bool SomenteLeitura = false;

    // ---- the agent's row
    std::unique_ptr<data::TQuery> qryRepresentante;
    std::unique_ptr<data::TUpdateSQL> usqlRepresentante;
    std::unique_ptr<data::TDataSource> dsRepresentante;
    std::unique_ptr<data::TQuery> Q_Bloqueio, Q_Tipo_Comissao, Q_Tipo_Comissao_Variavel;
    std::unique_ptr<data::TDataSource> DS_Bloqueio, DS_Tipo_Comissao, DS_Tipo_Comissao_Variavel;
    std::unique_ptr<data::TQuery> Q_PagamentoComissao;
    std::unique_ptr<data::TUpdateSQL> Upd_PagamentoComissao;
    std::unique_ptr<data::TDataSource> DS_PagamentoComissao;

    // ---- the agent's clients
    std::unique_ptr<data::TQuery> Q_Cliente_Representante;
    std::unique_ptr<data::TUpdateSQL> Upd_Cliente_Representante;
    std::unique_ptr<data::TDataSource> DS_Cliente_Representante;
    ui::TDBGrid *DBGrid3 = nullptr;
    ui::TButton *b_add_cliente = nullptr, *b_del_cliente = nullptr, *b_Ativa = nullptr;
    ui::TSpeedButton *b_SelecionarTodos = nullptr, *b_DesmarcarTodos = nullptr, *btnInverterTodosImportar = nullptr;
    ui::TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr;
    // Ticks (1), unticks (0) or inverts (2) every row of the client list.
    void MarcaClientes(int Mode);
    void b_del_clienteClick(ui::TObject *Sender);
    void b_AtivaClick(ui::TObject *Sender);
    void b_add_clienteClick(ui::TObject *Sender);
    // The active (true) or excluded view of the client list, and its buttons.
    void MostraClientes(bool ativos);
    void AjustaBotoesClientes();

    // ---- order numbering, sales team and substitutes
    std::unique_ptr<data::TQuery> Q_Numeracao_Pedidos, Q_AgenteVendedor, Q_Suplente;
    std::unique_ptr<data::TUpdateSQL> UPD_Numeracao_Pedidos, Upd_AgenteVendedor, Upd_Suplente;
    std::unique_ptr<data::TDataSource> DS_Numeracao_Pedidos, DS_AgenteVendedor, DS_Suplente;
    ui::TTabSheet *tsNumeracaoPedidos = nullptr;
    ui::TDBGrid *grdNumeracao = nullptr, *DBGrid8 = nullptr, *DBGrid1 = nullptr;
    ui::TDBEdit *dbeLote = nullptr, *dbeLimite = nullptr, *dbeUltimoPedido = nullptr;
    ui::TButton *b_adiciona_pedidos = nullptr, *b_exclui_pedidos = nullptr;
    ui::TButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton12 = nullptr, *SpeedButton7 = nullptr,
                *SpeedButton10 = nullptr;
    TF_Entidade2_Representante_Detalhe_Suplente *DialogoSuplente = nullptr;
    void b_adiciona_pedidosClick(ui::TObject *Sender);
    void b_exclui_pedidosClick(ui::TObject *Sender);
    void SpeedButton1Click(ui::TObject *Sender);
    void SpeedButton2Click(ui::TObject *Sender);
    void SpeedButton12Click(ui::TObject *Sender);
    void SpeedButton7Click(ui::TObject *Sender);
    void SpeedButton10Click(ui::TObject *Sender);

    // ---- the commercial lists
    std::unique_ptr<data::TQuery> Q_Categoria_Pedido, Q_Linha, Q_Tabela_Preco, Q_Condicao_Pagamento, Q_Setor,
        Q_Regiao_Venda, Q_Especie_Pagamento, Q_Cota;
    std::unique_ptr<data::TUpdateSQL> U_Categoria_Pedido, U_Linha, U_Tabela_Preco, U_Condicao_Pagamento,
        U_Regiao_Venda, U_Especie_Pagamento, U_Cota;
    std::unique_ptr<data::TDataSource> DS_Categoria_Pedido, DS_Linha, DS_Tabela_Preco, DS_Condicao_Pagamento,
        DS_Setor, DS_Regiao_Venda, DS_Especie_Pagamento, DS_Cota;

    // ---- controls
    ui::TPageControl *PageControl1 = nullptr, *PageControl2 = nullptr, *PageControlComissao = nullptr;
    ui::TTabSheet *tsComissoes = nullptr, *TbsCliente = nullptr, *TbsHistoricoBloqueio = nullptr,
                  *Preferencias = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr;
    ui::TTabSheet *tsComissaoVariavel = nullptr, *tsPagamentoComissao = nullptr;
    ui::TTabSheet *CategoriaPedido = nullptr, *Linhas = nullptr, *TabelaPreco = nullptr,
                  *CondicaoPagamento = nullptr, *RegioesVenda = nullptr, *EspeciePagamento = nullptr,
                  *TabSheet2 = nullptr;
    ui::TDBEdit *DBEdit1 = nullptr, *dbeDescricaoTipoComissao = nullptr, *DBEdit5 = nullptr,
                *dbeDescricaoFechamento = nullptr, *DBEdit7 = nullptr, *dbeDescricaoTipoEquipe = nullptr,
                *dbeDataAlteracao = nullptr, *dbeUsuarioAlteracao = nullptr;
    ui::TDBEdit *dbeComissaoFixa = nullptr, *dbeComissaoVariavel = nullptr, *dbeFaturamento = nullptr,
                *dbeLiquidacao = nullptr;
    ui::TSpeedButton *SpeedButton3 = nullptr, *SpeedButton4 = nullptr, *btnTipoComissaoEquipe = nullptr;
    ui::TDBRadioGroup *dbrgTipoAgente = nullptr, *dbrgBaseCalculo = nullptr, *dbrgCobranca = nullptr;
    ui::TDBCheckBox *chkBloqueioAutomatico = nullptr, *chkVerificaLimite = nullptr,
                    *adrRecebe_comissao_equipe = nullptr, *chkBalcao = nullptr, *chkTelefone = nullptr,
                    *chkVisita = nullptr, *chkPromocional = nullptr, *chkAbatimento = nullptr,
                    *chkCampanha = nullptr;
    ui::TGroupBox *gbComissaoEquipe = nullptr, *gbContabilidade = nullptr, *gbAcrescimo = nullptr;
    ui::TPanel *Pn_BaseCalculo = nullptr, *PnlBaseCalculo = nullptr;
    ui::TDBRadioGroup *dbrgVendaPadrao = nullptr;
    ui::TDBEdit *DBEdit19 = nullptr, *dbeDescricaoConta = nullptr, *DBEdit6 = nullptr, *dbObjCusto = nullptr,
                *dbeDescricaoObjCusto = nullptr, *dbeSenhaPocket = nullptr, *dbdtCODIGO_GERENTE = nullptr;
    ui::TSpeedButton *b_conta = nullptr, *b_objCusto = nullptr, *B_gerente = nullptr;
    ui::TLabel *lblGerente = nullptr, *lblPercentualTotal = nullptr;
    ui::TRadioGroup *rgTipoAgente = nullptr;
    ui::TDBGrid *grdBloqueio = nullptr, *grdComissaoVariavel = nullptr, *grdPagamentoComissao = nullptr;
    ui::TButton *b_AddPagamentoComissao = nullptr, *b_ModPagamentoComissao = nullptr,
                *b_ExcPagamentoComissao = nullptr;
    ui::TDBGrid *grdCategoria = nullptr, *grdLinha = nullptr, *grdTabela = nullptr, *grdCondicao = nullptr,
                *grdSetor = nullptr, *grdRegiao = nullptr, *grdEspecie = nullptr, *grdCota = nullptr;
    ui::TButton *b_adiciona_cat_pedido = nullptr, *b_modifica_cat_pedido = nullptr, *b_exclui_cat_pedido = nullptr,
                *b_AdicionarTodasCatPedido = nullptr;
    ui::TButton *b_adiciona_linha = nullptr, *b_modifica_linha = nullptr, *b_exclui_linha = nullptr,
                *b_AdicionarTodasLinhas = nullptr;
    ui::TButton *b_adiciona_tab_preco = nullptr, *b_exclui_tab_preco = nullptr, *b_AdicionarTodasTabelas = nullptr;
    ui::TButton *b_adiciona_cond_pgto = nullptr, *b_exclui_cond_pgto = nullptr, *AdicinarTodasCondicoes = nullptr;
    ui::TButton *b_adiciona_reg_venda = nullptr, *b_exclui_reg_venda = nullptr, *b_AdicinarTodasRegioes = nullptr;
    ui::TButton *b_adiciona_esp_pgto = nullptr, *b_modifica_esp_pgto = nullptr, *b_exclui_esp_pgto = nullptr,
                *b_AdicinarTodasEspecies = nullptr;
    ui::TButton *b_AddCota = nullptr, *b_ExCota = nullptr, *b_AdicinarTodasCotas = nullptr;

    TF_Entidade2_Representante_Detalhe_Regiao *DialogoRegiao = nullptr;
    TF_Entidade2_Representante_Detalhe_Linha *DialogoLinha = nullptr;
    TF_Entidade2_Representante_Detalhe_Especie_Cobranca *DialogoEspecie = nullptr;
    TF_Entidade2_RepresentanteCateg *DialogoCategoria = nullptr;

    // Set when a sales region was deleted in this showing (the region close
    // check is off then).
    bool Excluiu_Regiao_Representante = false;
    QVariant tipoComissaoAnterior;

    // Saves the agent's row with the entity's data and its kind link; true,
    // or raises.
    bool GravaRepresentante();
    // What every list action does first: an agent being edited is saved,
    // then the row is put into editing (a new agent's row is inserted).
    void GravaAntesDaLista(bool volta = true);
    // The agent's code (null before the first save).
    QVariant CodigoRepresentante() const;
    // Reopens a list for the agent's code.
    void ReabreLista(data::TQuery *q);
    void AbreListas();
    // Team commission's edit, button and base enabled by the flag (1/0).
    void AtualizaComissaoEquipe(double Valor);
    // Editability: everything on for an active entity (and no view), else
    // only "&Sair".
    void AplicaEditabilidade();

    void FormShow(ui::TObject *Sender) override;
    void B_GravaClick(ui::TObject *Sender) override;
    void B_SairClick(ui::TObject *Sender) override;
    void FormClose(ui::TObject *Sender, ui::TCloseAction &Action) override;
    void FormCloseQuery(ui::TObject *Sender, bool &CanClose);
    void PageControl1Change(ui::TObject *Sender);
    void qryRepresentanteBeforePost(data::TDataSet *DataSet);
    void rgTipoAgenteClick(ui::TObject *Sender);
    void dbrgTipoAgenteChange(ui::TObject *Sender);
    void dbdtCODIGO_GERENTEExit(ui::TObject *Sender);
    void DBEdit19Exit(ui::TObject *Sender);
    void dbObjCustoExit(ui::TObject *Sender);
    void DBEdit1Exit(ui::TObject *Sender);
    void DBEdit5Exit(ui::TObject *Sender);
    void DBEdit7Exit(ui::TObject *Sender);
    void B_gerenteClick(ui::TObject *Sender);
    void b_contaClick(ui::TObject *Sender);
    void b_objCustoClick(ui::TObject *Sender);
    void SpeedButton3Click(ui::TObject *Sender);
    void SpeedButton4Click(ui::TObject *Sender);
    void btnTipoComissaoEquipeClick(ui::TObject *Sender);
    // Add (0), change (1) or delete (2) a payment criterion.
    void PagamentoComissaoClick(int acao);

    // ---- the commercial lists
    void b_adiciona_cat_pedidoClick(ui::TObject *Sender);
    void b_modifica_cat_pedidoClick(ui::TObject *Sender);
    void b_exclui_cat_pedidoClick(ui::TObject *Sender);
    void b_adiciona_linhaClick(ui::TObject *Sender);
    void b_modifica_linhaClick(ui::TObject *Sender);
    void b_adiciona_tab_precoClick(ui::TObject *Sender);
    void b_adiciona_cond_pgtoClick(ui::TObject *Sender);
    void b_adiciona_reg_vendaClick(ui::TObject *Sender);
    void b_adiciona_esp_pgtoClick(ui::TObject *Sender);
    void b_modifica_esp_pgtoClick(ui::TObject *Sender);
    void b_AddCotaClick(ui::TObject *Sender);
    // The deletion of a list's current row, asked first and written at once;
    // true when the row was deleted.
    bool ExcluiDaLista(ui::TButton *botao, data::TQuery *q);
    // "Adicionar Todas" of a list: every item not yet linked, in one statement.
    void AdicionaTodas(ui::TButton *botao, const QString &pergunta, const QString &sql, data::TQuery *q);

private:
    bool editavel_ = true;
    bool Editando() const;
    void Recusa(const QString &texto, ui::TMsgDlgType tipo, ui::TWinControl *foco = nullptr);
    // Picks a value for a field of the agent's row through the lookup; the
    // exit handler runs after a choice. Nothing on a locked screen.
    void Escolhe(ui::TDBEdit *edit, const QString &campo, const QString &sql, int campoBusca,
                 const std::function<void(ui::TObject *)> &saida);
    // One-row addition of a list through its lookup.
    void AdicionaPorPesquisa(ui::TButton *botao, data::TQuery *q, const QString &sql, int campoBusca,
                             int resultado, const QString &campo);
    void MontaListas();
    void MontaClientes();
    // Asks, then writes `sql` over the ticked client links ($1: their keys)
    // in one statement; false when the button, the right or the answer says no.
    bool AlteraClientesMarcados(ui::TButton *botao, const QString &pergunta, const QString &savepoint,
                                const QString &sql);
    void MontaEquipe();
    void MontaComissoes();
    bool ChecaFechamento(bool gravaLigado);
};

extern TF_Entidade2_Representante *F_Entidade2_Representante;

namespace representante {
// The key list that carries the agent's code into the lookups.
constexpr int kListaRepresentante = 62;
// Shows the agent of the entity the entity screen holds open, read-only.
void MostraSomenteLeitura(ui::TComponent *Owner);
} // namespace representante
