/*
 * Builds and runs the edit screen of an agent, one REPRESENTANTE row tied to the entity open in
 * F_Entidade2_Detalhe. The constructor builds the tabs and opens the row; FormShow then opens the
 * lists and settles editavel_, the flag that gates the writing paths. Typed and picked codes pass
 * through exit handlers that fill descriptions into the row, and qryRepresentanteBeforePost checks
 * the outcome. GravaRepresentante copies the entity's data into the row, posts it to the cache and
 * applies it under a savepoint. Payment criteria and grouping are written after a pending agent
 * edit is saved, and closing passes through FormCloseQuery and ChecaFechamento.
 */
#include "entities/kinds/representative/U_Entidade2_Representante.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/ComandosTabela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/representative/U_CriterioPagamentoComissao.h"
#include "entities/kinds/representative/U_Entidade2_RepresentanteCateg.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Especie_Cobranca.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "platform/data/Currency.h"

#include <QScopeGuard>

#include <map>

using namespace ui;

TF_Entidade2_Representante *F_Entidade2_Representante = nullptr;

namespace {

// The agent's stored columns (the insert writes them all; the update keys on
// the entity).
const QStringList &Colunas() {
    // The select, the insert and the update are all built from this one list, so a column added
    // here is read and written without further change. It must therefore be a real column of
    // REPRESENTANTE. Joined or looked-up fields such as DESCRICAO_CONTA stay out, which is why
    // setting them on the row changes the display and not the table.
    static const QStringList c = {
        "ID_ENTIDADE", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "ENDERECO", "NUMERO", "BAIRRO",
        "CIDADE", "CEP", "UF", "E_MAIL", "FONE", "FAX", "CAIXA_POSTAL", "CGC_CPF", "INSCRICAO_ESTADUAL_RG",
        "FONE_CELULAR", "TIPO_PESSOA", "TIPO_AGENTE", "ID_TIPO_COMISSAO", "ID_TIPO_FECHAMENTO_COMISSAO",
        "ID_TIPO_COMISSAO_EQUIPE", "RECEBE_COMISSAO_EQUIPE", "BASE_COMISSAO_SUPERVISOR",
        "DATA_ALTERACAO_TIPO_COMISSAO", "USUARIO_ALTERA_TIPO_COMISSAO", "BLOQUEIO_AUTOMATICO",
        "VERIFICA_LIMITE_CREDITO", "VENDA_PADRAO", "VENDA_BALCAO", "VENDA_TELEFONE", "VENDA_VISITA",
        "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "COMISSAO", "COMISSAO_AVISTA",
        "COMISSAO_OUTROS", "PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO", "CODIGO_FUNCIONARIO",
        "PERCENTUAL_LIMITE_PEDIDO", "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "ABATIMENTO_AUTOMATICO_TIT",
        "ACESSAR_COBRANCA", "PARTICIPA_CAMPANHA_VENDA", "CODIGO_GERENTE"};
    return c;
}

} // namespace

// Sets up the datasets first, then the tabs, then opens the agent's row, and creates the list
// dialogs last. The data objects are members held by unique_ptr, while controls and dialogs are
// owned by the form, so the destructor has to part the two groups before the members go away.
TF_Entidade2_Representante::TF_Entidade2_Representante(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), qryRepresentante(std::make_unique<data::TQuery>()),
      usqlRepresentante(std::make_unique<data::TUpdateSQL>()), dsRepresentante(std::make_unique<data::TDataSource>()),
      Q_Bloqueio(std::make_unique<data::TQuery>()), Q_Tipo_Comissao(std::make_unique<data::TQuery>()),
      Q_Tipo_Comissao_Variavel(std::make_unique<data::TQuery>()), DS_Bloqueio(std::make_unique<data::TDataSource>()),
      DS_Tipo_Comissao(std::make_unique<data::TDataSource>()),
      DS_Tipo_Comissao_Variavel(std::make_unique<data::TDataSource>()),
      Q_PagamentoComissao(std::make_unique<data::TQuery>()), Upd_PagamentoComissao(std::make_unique<data::TUpdateSQL>()),
      DS_PagamentoComissao(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Representante"));
    SetCaption(QStringLiteral("Agente"));
    // the list dialogs reach the screen that holds their lists
    F_Entidade2_Representante = this;
    SetBounds(0, 0, 790, 600);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    // ---- the agent's row; the handheld password is written only when typed
    QStringList lidas;
    // The base for the team commission is read as 'C' when the column is null, so that the radio
    // group, whose values are C and L, has an option to mark. The alias keeps the field's name,
    // which FieldByName and the update parameters depend on.
    for (const QString &c : Colunas())
        lidas << (c == QLatin1String("BASE_COMISSAO_SUPERVISOR")
                      ? QStringLiteral("COALESCE(R.BASE_COMISSAO_SUPERVISOR, 'C') AS BASE_COMISSAO_SUPERVISOR")
                      : QStringLiteral("R.") + c);
    qryRepresentante->Name = QStringLiteral("qryRepresentante");
    // With cached updates a Post stays in memory; the database sees the row when
    // GravaRepresentante calls ApplyUpdates. That is what allows a failed write to be returned to
    // edit mode with the typed values still there.
    qryRepresentante->CachedUpdates = true;
    qryRepresentante->SQL()
        << QStringLiteral("SELECT ") + lidas.join(QStringLiteral(", ")) +
               QStringLiteral(", CAST(NULL AS VARCHAR(30)) AS SENHA_POCKET, TC.DESCRICAO AS DESCRICAO_TIPO_COMISSAO, "
                              "TCS.DESCRICAO AS DESCRICAO_TIPO_COMISSAO_EQUIPE, TCS.COMPOSICAO, "
                              "TF.DESCRICAO AS DESC_TIPO_FECHAMENTO_COMISSAO, CO.CONTA AS NUMERO_CONTA, "
                              "CO.DESCRICAO AS DESCRICAO_CONTA, OBJ.DESCRICAO AS DESCRICAO_OBJ_CUSTO")
        << QStringLiteral("  FROM VORNA_FIN.REPRESENTANTE R")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.TIPO_COMISSAO TCS ON TCS.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO_EQUIPE")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.TIPO_FECHAMENTO_COMISSAO TF ON TF.ID_TIPO_FECHAMENTO_COMISSAO = "
                          "R.ID_TIPO_FECHAMENTO_COMISSAO")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CO ON CO.CODIGO_CONTA_CONTABIL = R.CODIGO_CONTA_CONTABIL")
        << QStringLiteral("  LEFT JOIN VORNA_GER.OBJETO_CUSTO OBJ ON OBJ.CODIGO_OBJETO_CUSTO = R.CODIGO_OBJETO_CUSTO")
        << QStringLiteral(" WHERE R.ID_ENTIDADE = :ID_ENTIDADE");
    {
        // Both lists are filled in the same pass, so each column of the insert meets its own
        // parameter whatever the order of Colunas(). For NUMERO, for example, sets gets "NUMERO =
        // :NUMERO" and valores gets ":NUMERO".
        QStringList sets, valores;
        for (const QString &c : Colunas()) {
            sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        usqlRepresentante->InsertSQL << QStringLiteral("INSERT INTO VORNA_FIN.REPRESENTANTE (") +
                                            Colunas().join(QStringLiteral(", ")) +
                                            QStringLiteral(", SENHA_POCKET) VALUES (") +
                                            valores.join(QStringLiteral(", ")) + QStringLiteral(", :SENHA_POCKET)");
        // The select brings SENHA_POCKET back as null, so an untouched password reaches the update
        // as null and COALESCE keeps the stored one. The key is the OLD_ value, which finds the
        // row even though GravaRepresentante writes ID_ENTIDADE again before posting.
        usqlRepresentante->ModifySQL << QStringLiteral("UPDATE VORNA_FIN.REPRESENTANTE SET ") +
                                            sets.join(QStringLiteral(", ")) +
                                            QStringLiteral(", SENHA_POCKET = COALESCE(:SENHA_POCKET, SENHA_POCKET)") +
                                            QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    }
    qryRepresentante->UpdateObject = usqlRepresentante.get();
    // The insert names every column of Colunas(), and a null sent explicitly overrides a default
    // of the table. Starting values for a new agent therefore have to be set here and in
    // AfterInsert, or the columns would be stored empty.
    qryRepresentante->OnNewRecord = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("TIPO_AGENTE")).SetAsString(QStringLiteral("R"));
        for (const char *n : {"COMISSAO_AVISTA", "COMISSAO", "COMISSAO_OUTROS", "PERCENTUAL_FATURAMENTO",
                              "PERCENTUAL_RECEBIMENTO"})
            d->FieldByName(QLatin1String(n)).SetAsInteger(0);
    };
    qryRepresentante->AfterInsert = [](data::TDataSet *d) {
        // Shorthand for the field, used for the many assignments below.
        auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
        c("TIPO_PESSOA").SetAsString(QStringLiteral("F"));
        c("TIPO_AGENTE").SetAsString(QStringLiteral("R"));
        c("RECEBE_COMISSAO_EQUIPE").SetAsInteger(0);
        c("BASE_COMISSAO_SUPERVISOR").SetAsString(QStringLiteral("C"));
        c("BLOQUEIO_AUTOMATICO").SetAsInteger(1);
        c("VERIFICA_LIMITE_CREDITO").SetAsInteger(1);
        c("VENDA_PADRAO").SetAsString(QStringLiteral("BA"));
        for (const char *n : {"VENDA_BALCAO", "VENDA_TELEFONE", "VENDA_VISITA", "DESCONTO_PROMOCIONAL",
                              "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "ABATIMENTO_AUTOMATICO_TIT",
                              "ACESSAR_COBRANCA", "PARTICIPA_CAMPANHA_VENDA"})
            c(n).SetAsInteger(0);
        c("PERCENTUAL_LIMITE_PEDIDO").SetAsInteger(20);
    };
    qryRepresentante->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_PEDIDO")).DisplayFormat = QStringLiteral("##0.00");
    };
    qryRepresentante->BeforePost = [this](data::TDataSet *d) { qryRepresentanteBeforePost(d); };
    dsRepresentante->SetDataSet(qryRepresentante.get());
    // The save button follows the row: on while it is being edited on an editable screen, off
    // otherwise. Both events are needed, since one reports the change of mode and the other the
    // change of data. FormCloseQuery depends on this when it reads the button's state.
    dsRepresentante->OnStateChange = [this](data::TDataSource *) { B_Grava->SetEnabled(editavel_ && Editando()); };
    dsRepresentante->OnDataChange = [this](data::TDataSource *) { B_Grava->SetEnabled(editavel_ && Editando()); };

    Q_Bloqueio->Name = QStringLiteral("Q_Bloqueio");
    Q_Bloqueio->SQL() << QStringLiteral(
        "SELECT ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, CASE WHEN TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END "
        "AS TIPO, USUARIO FROM VORNA_FIN.HIST_BLOQUEIO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = "
        ":CODIGO_REPRESENTANTE ORDER BY DATA");
    DS_Bloqueio->SetDataSet(Q_Bloqueio.get());

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 786, 530);
    // Makes a tab and hangs it on the given page control; the form is the owner, so nobody has to
    // free it.
    auto aba = [this](TPageControl *pc, const QString &nome, const QString &caption) {
        auto *t = Make<TTabSheet>(this, nome);
        t->SetPageControl(pc);
        t->SetCaption(caption);
        return t;
    };
    tsComissoes = aba(PageControl1, QStringLiteral("tsComissoes"), QStringLiteral("Comissões"));
    TbsCliente = aba(PageControl1, QStringLiteral("TbsCliente"), QStringLiteral("Clientes"));
    TbsHistoricoBloqueio = aba(PageControl1, QStringLiteral("TbsHistoricoBloqueio"), QStringLiteral("Histórico Bloqueio"));
    Preferencias = aba(PageControl1, QStringLiteral("Preferencias"), QStringLiteral("Preferências"));
    TabSheet3 = aba(PageControl1, QStringLiteral("TabSheet3"), QStringLiteral("Equipe Vendas"));
    TabSheet4 = aba(PageControl1, QStringLiteral("TabSheet4"), QStringLiteral("Suplente"));

    grdBloqueio = Make<TDBGrid>(this, QStringLiteral("grdBloqueio"), TbsHistoricoBloqueio);
    grdBloqueio->SetBounds(8, 8, 760, 470);
    grdBloqueio->SetDataSource(DS_Bloqueio.get());
    grdBloqueio->SetReadOnly(true);
    entidade::Coluna(grdBloqueio, QStringLiteral("DATA"), QStringLiteral("Data"), 130);
    entidade::Coluna(grdBloqueio, QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 380);
    entidade::Coluna(grdBloqueio, QStringLiteral("TIPO"), QStringLiteral("Tipo"), 110);
    entidade::Coluna(grdBloqueio, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 110);

    // the tabs whose lists are kept elsewhere
    MontaComissoes();
    MontaListas();
    MontaClientes();
    MontaEquipe();

    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };

    PageControl1->SetActivePage(tsComissoes);
    PageControl2->SetActivePage(CategoriaPedido);
    // The row is opened after the tabs are built, so that the bound controls and their events
    // already exist when data arrives. Without an entity screen there is no key to ask for, and
    // the query stays closed; methods such as CodigoRepresentante and dbrgTipoAgenteChange test
    // Active for that case.
    if (F_Entidade2_Detalhe) {
        qryRepresentante->ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        qryRepresentante->Open();
    }
    // These dialogs live as long as the screen, which owns them, and are used again for each list
    // action. The criterion dialog differs: PagamentoComissaoClick creates and frees it on every
    // use. The globals set below are second names for the same objects, not owners.
    DialogoRegiao = new TF_Entidade2_Representante_Detalhe_Regiao(this, DS_Regiao_Venda.get());
    DialogoLinha = new TF_Entidade2_Representante_Detalhe_Linha(this, DS_Linha.get());
    DialogoEspecie = new TF_Entidade2_Representante_Detalhe_Especie_Cobranca(this, DS_Especie_Pagamento.get());
    DialogoCategoria = new TF_Entidade2_RepresentanteCateg(this, DS_Categoria_Pedido.get());
    DialogoSuplente = new TF_Entidade2_Representante_Detalhe_Suplente(this, DS_Suplente.get());
    F_Entidade2_Representante_Detalhe_Suplente = DialogoSuplente;
    F_Entidade2_Representante_Detalhe_Regiao = DialogoRegiao;
    F_Entidade2_Representante_Detalhe_Linha = DialogoLinha;
    F_Entidade2_Representante_Detalhe_Especie_Cobranca = DialogoEspecie;
    F_Entidade2_RepresentanteCateg = DialogoCategoria;
}

TF_Entidade2_Representante::~TF_Entidade2_Representante() {
    // Data sources are detached from their queries before either is destroyed. Members are
    // released in reverse order of declaration, and the bound controls go later still, with the
    // base class; a data source still attached could notify something already gone. The test for
    // null skips sources that were not created.
    for (data::TDataSource *ds :
         {dsRepresentante.get(), DS_Cliente_Representante.get(), DS_Numeracao_Pedidos.get(), DS_AgenteVendedor.get(),
          DS_Suplente.get(), DS_Bloqueio.get(), DS_Tipo_Comissao.get(), DS_Tipo_Comissao_Variavel.get(),
          DS_PagamentoComissao.get(), DS_Categoria_Pedido.get(), DS_Linha.get(), DS_Tabela_Preco.get(),
          DS_Condicao_Pagamento.get(), DS_Setor.get(), DS_Regiao_Venda.get(), DS_Especie_Pagamento.get(),
          DS_Cota.get()})
        if (ds) ds->SetDataSet(nullptr);
    // The dialogs are freed along with the form that owns them, so their globals must not go on
    // pointing at them.
    F_Entidade2_Representante_Detalhe_Regiao = nullptr;
    F_Entidade2_Representante_Detalhe_Linha = nullptr;
    F_Entidade2_Representante_Detalhe_Especie_Cobranca = nullptr;
    F_Entidade2_RepresentanteCateg = nullptr;
    F_Entidade2_Representante_Detalhe_Suplente = nullptr;
    // The global is cleared just when it still names this instance, because another screen of the
    // same class may have taken it over in its constructor.
    if (F_Entidade2_Representante == this) F_Entidade2_Representante = nullptr;
}

bool TF_Entidade2_Representante::Editando() const {
    return basecomum::EmEdicao(qryRepresentante.get());
}

// Gives the code under which the agent's lists are stored, or an invalid QVariant when there is no
// agent. An empty query still counts as an agent while a new row is being typed, hence the test on
// Editando(). Callers such as FormShow check for null before using the result in a lookup.
QVariant TF_Entidade2_Representante::CodigoRepresentante() const {
    if (!qryRepresentante->Active() || (qryRepresentante->IsEmpty() && !Editando())) return {};
    return qryRepresentante->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
}

// Refuses the current action: shows the message, puts the cursor on the field to mend and raises
// the abort. It does not return normally, and callers rely on that. DBEdit1Exit and
// qryRepresentanteBeforePost go straight on after the call as if the condition held, with no
// return of their own.
void TF_Entidade2_Representante::Recusa(const QString &texto, TMsgDlgType tipo, TWinControl *foco) {
    MessageDlg(texto, tipo, {mbOK});
    // A field on a hidden tab may refuse the focus. That error is swallowed so that the abort
    // below is still what the caller receives.
    try {
        if (foco && foco->CanFocus()) foco->SetFocus();
    } catch (...) {
    }
    data::Abort();
}

// ---------------------------------------------------------------- commissions

void TF_Entidade2_Representante::MontaComissoes() {
    // Builds the commissions tab: first the queries with their events, then the controls bound to
    // them, and at the end the control events. Two sources feed it. The agent's own row holds the
    // codes, and Q_Tipo_Comissao holds the details of the chosen commission type.
    Q_Tipo_Comissao->Name = QStringLiteral("Q_Tipo_Comissao");
    Q_Tipo_Comissao->SQL() << QStringLiteral(
        "SELECT * FROM VORNA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO");
    Q_Tipo_Comissao->AfterOpen = [](data::TDataSet *d) {
        for (const char *n : {"COMISSAO_FIXA", "COMISSAO_VARIAVEL", "FATURAMENTO", "LIQUIDACAO"})
            d->FieldByName(QLatin1String(n)).DisplayFormat = QStringLiteral("##0.00");
    };
    // Keeps the ranges of the variable commission in step with the commission type. The id is
    // taken from the parameter and not from the row, so a type that returns no row still reopens
    // the ranges with the right id, and the grid does not keep those of the previous type.
    Q_Tipo_Comissao->AfterScroll = [this](data::TDataSet *) {
        Q_Tipo_Comissao_Variavel->Close();
        Q_Tipo_Comissao_Variavel->ParamByName(QStringLiteral("ID_TIPO_COMISSAO"))
            .SetValue(Q_Tipo_Comissao->ParamByName(QStringLiteral("ID_TIPO_COMISSAO")).Value);
        Q_Tipo_Comissao_Variavel->Open();
    };
    DS_Tipo_Comissao->SetDataSet(Q_Tipo_Comissao.get());
    Q_Tipo_Comissao_Variavel->Name = QStringLiteral("Q_Tipo_Comissao_Variavel");
    Q_Tipo_Comissao_Variavel->SQL() << QStringLiteral(
        "SELECT * FROM VORNA_FIN.TIPO_COMISSAO_VARIAVEL WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO ORDER BY "
        "FAIXA_INICIAL");
    DS_Tipo_Comissao_Variavel->SetDataSet(Q_Tipo_Comissao_Variavel.get());

    Q_PagamentoComissao->Name = QStringLiteral("Q_PagamentoComissao");
    Q_PagamentoComissao->CachedUpdates = true;
    // PERCENTUAL_TOTAL is a window sum, so each row carries the total of its own company. With 60
    // and 40 for company 1 and 70 for company 2, the rows show 100, 100 and 70. The sum is worked
    // out by the database, so after a change it is right again once the query is reopened.
    Q_PagamentoComissao->SQL()
        << QStringLiteral("SELECT C.ID_CRITERIO_PAGAMENTO_COMISSAO, C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA, "
                          "C.SEQUENCIAL_ESPECIE_TITULO, C.ID_ENTIDADE, C.PERCENTUAL_PAGAMENTO, ET.CODIGO_ESPECIE, "
                          "ET.DESCRICAO, E.CODIGO_ENTIDADE, E.NOME, EM.RAZAO_SOCIAL AS EMPRESA, "
                          "SUM(C.PERCENTUAL_PAGAMENTO) OVER (PARTITION BY C.CODIGO_EMPRESA) AS PERCENTUAL_TOTAL")
        << QStringLiteral("  FROM VORNA_FIN.CRITERIO_PAGAMENTO_COMISSAO C")
        << QStringLiteral("  JOIN VORNA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = "
                          "C.SEQUENCIAL_ESPECIE_TITULO")
        << QStringLiteral("  JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE")
        << QStringLiteral("  JOIN VORNA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA")
        << QStringLiteral("  JOIN VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE")
        << QStringLiteral(" WHERE C.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE")
        << QStringLiteral(" ORDER BY C.CODIGO_EMPRESA, E.NOME");
    // The five columns listed are the ones written. Code, name and description come from the joins
    // and are filled by the criterion dialog for display.
    entidade::ComandosPorChave(Upd_PagamentoComissao.get(), QStringLiteral("VORNA_FIN.CRITERIO_PAGAMENTO_COMISSAO"),
                             QStringLiteral("ID_CRITERIO_PAGAMENTO_COMISSAO"),
                             {"CODIGO_REPRESENTANTE", "CODIGO_EMPRESA", "SEQUENCIAL_ESPECIE_TITULO", "ID_ENTIDADE",
                              "PERCENTUAL_PAGAMENTO"});
    Q_PagamentoComissao->UpdateObject = Upd_PagamentoComissao.get();
    Q_PagamentoComissao->AfterOpen = [](data::TDataSet *d) {
        for (const char *n : {"PERCENTUAL_PAGAMENTO", "PERCENTUAL_TOTAL"})
            d->FieldByName(QLatin1String(n)).DisplayFormat = QStringLiteral(",#,##,0.00");
    };
    // A new criterion takes its id from the sequence and its agent from the row on screen. The
    // agent therefore has to have its code before a criterion is added, which is why
    // PagamentoComissaoClick saves pending edits first.
    Q_PagamentoComissao->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_CRITERIO_PAGAMENTO_COMISSAO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO"))));
        d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    };
    Q_PagamentoComissao->BeforePost = [](data::TDataSet *d) {
        // The entity that receives the share must have a row in FORNECEDOR. BuscaCampo gives an
        // invalid value when there is none, so a valid one lets the post go on. An entity left
        // empty ends in the same message, and the abort keeps the row out of the cache.
        if (!d->FieldByName(QStringLiteral("ID_ENTIDADE")).IsNull() &&
            BuscaCampo(QStringLiteral("VORNA_MAT.FORNECEDOR"), QStringLiteral("ID_ENTIDADE"),
                       QStringLiteral("ID_ENTIDADE"), {}, d->FieldByName(QStringLiteral("ID_ENTIDADE")).Value())
                .isValid())
            return;
        MessageDlg(QStringLiteral("Entidade não cadastrada como Fornecedor!"), mtInformation, {mbOK});
        data::Abort();
    };
    DS_PagamentoComissao->SetDataSet(Q_PagamentoComissao.get());
    // The label shows the total of the company on the current grid row, so moving from company 1
    // to company 2 changes it. The handler uses lblPercentualTotal, which is created near the end
    // of this method; the query must not be opened before that.
    DS_PagamentoComissao->OnDataChange = [this](data::TDataSource *) {
        lblPercentualTotal->SetCaption(
            Q_PagamentoComissao->Active() && !Q_PagamentoComissao->IsEmpty()
                ? QStringLiteral("Percentual Total: ") +
                      Q_PagamentoComissao->FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).DisplayText()
                : QStringLiteral("Percentual Total:"));
    };

    TTabSheet *t = tsComissoes;
    // The first builder binds controls to the agent's row, the second to the commission type that
    // was looked up. Fields made with the second change when Q_Tipo_Comissao is reopened, not when
    // the agent is edited.
    const entidade::Construtor k{this, dsRepresentante.get()};
    const entidade::Construtor kt{this, DS_Tipo_Comissao.get()};
    auto rotulo = [&](TWinControl *pai, const QString &texto, int x, int y, int w = 140) {
        return k.Rotulo(pai, texto, x, y, w);
    };
    // The ds argument works as a switch: null binds to the agent's row, while a non-null value
    // picks the builder of DS_Tipo_Comissao. Passing some other data source would not bind the
    // field to it.
    auto edit = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                    data::TDataSource *ds = nullptr) {
        return (ds ? kt : k).Edit(pai, nome, campo, x, y, w);
    };
    // For looked-up, calculated or logged values, which the user reads and does not type.
    // AplicaEditabilidade names these same fields again to keep them read-only.
    auto fixo = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                    data::TDataSource *ds = nullptr) {
        TDBEdit *e = edit(pai, nome, campo, x, y, w, ds);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        return e;
    };
    // A search button placed beside its edit; the edit is passed so that the builder can link the
    // two.
    auto botao = [&](TWinControl *pai, const QString &nome, TDBEdit *e, int x, int y,
                     const std::function<void()> &clique) { return k.Pesquisa(pai, nome, e, x, y, clique); };
    auto caixa = [&](TWinControl *pai, const QString &nome, const QString &texto, const QString &campo, int x, int y,
                     int w) { return k.Caixa(pai, nome, texto, campo, x, y, w); };
    rotulo(t, QStringLiteral("Tipo Comissão"), 8, 8);
    DBEdit1 = edit(t, QStringLiteral("DBEdit1"), QStringLiteral("ID_TIPO_COMISSAO"), 8, 24, 60);
    SpeedButton3 = botao(t, QStringLiteral("SpeedButton3"), DBEdit1, 70, 24, [this] { SpeedButton3Click(nullptr); });
    dbeDescricaoTipoComissao =
        fixo(t, QStringLiteral("dbeDescricaoTipoComissao"), QStringLiteral("DESCRICAO_TIPO_COMISSAO"), 96, 24, 270);
    rotulo(t, QStringLiteral("Tipo Fechamento Comissão"), 380, 8, 200);
    DBEdit5 = edit(t, QStringLiteral("DBEdit5"), QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"), 380, 24, 60);
    SpeedButton4 = botao(t, QStringLiteral("SpeedButton4"), DBEdit5, 442, 24, [this] { SpeedButton4Click(nullptr); });
    dbeDescricaoFechamento = fixo(t, QStringLiteral("dbeDescricaoFechamento"),
                                  QStringLiteral("DESC_TIPO_FECHAMENTO_COMISSAO"), 468, 24, 300);
    auto *gbComposicao = Make<TGroupBox>(this, QStringLiteral("gbComposicao"), t);
    gbComposicao->SetCaption(QStringLiteral("Composição"));
    gbComposicao->SetBounds(8, 52, 250, 50);
    rotulo(gbComposicao, QStringLiteral("Fixa"), 8, 22, 40);
    dbeComissaoFixa = fixo(gbComposicao, QStringLiteral("dbeComissaoFixa"), QStringLiteral("COMISSAO_FIXA"), 48, 18, 60,
                           DS_Tipo_Comissao.get());
    rotulo(gbComposicao, QStringLiteral("Variável"), 116, 22, 60);
    dbeComissaoVariavel = fixo(gbComposicao, QStringLiteral("dbeComissaoVariavel"), QStringLiteral("COMISSAO_VARIAVEL"),
                               178, 18, 60, DS_Tipo_Comissao.get());
    auto *gbForma = Make<TGroupBox>(this, QStringLiteral("gbFormaPagamento"), t);
    gbForma->SetCaption(QStringLiteral("Forma de Pagamento"));
    gbForma->SetBounds(266, 52, 300, 50);
    rotulo(gbForma, QStringLiteral("Faturamento"), 8, 22, 80);
    dbeFaturamento = fixo(gbForma, QStringLiteral("dbeFaturamento"), QStringLiteral("FATURAMENTO"), 88, 18, 60,
                          DS_Tipo_Comissao.get());
    rotulo(gbForma, QStringLiteral("Liquidação"), 156, 22, 70);
    dbeLiquidacao = fixo(gbForma, QStringLiteral("dbeLiquidacao"), QStringLiteral("LIQUIDACAO"), 228, 18, 60,
                         DS_Tipo_Comissao.get());
    dbrgTipoAgente = Make<TDBRadioGroup>(this, QStringLiteral("dbrgTipoAgente"), t);
    dbrgTipoAgente->SetCaption(QStringLiteral("Tipo do Agente"));
    // Captions and stored letters are paired by position, so both lists must keep the same order
    // and length. The fifth caption, "Filial", stores "D", and the sixth, "Suplente", stores "P".
    // The letters G and S are also tested in dbrgTipoAgenteChange, FormShow and the searches for a
    // manager.
    for (const char *i : {"Gerente", "Supervisor", "Vendedor", "Representante", "Filial", "Suplente", "Promotor",
                          "Demonstrador", "Operador de Telemarketing", "Atendente"})
        dbrgTipoAgente->Items()->Add(QString::fromUtf8(i));
    for (const char *v : {"G", "S", "V", "R", "D", "P", "T", "M", "O", "A"})
        dbrgTipoAgente->Values()->Add(QString::fromUtf8(v));
    dbrgTipoAgente->SetColumns(4);
    dbrgTipoAgente->SetDataSource(dsRepresentante.get());
    dbrgTipoAgente->SetDataField(QStringLiteral("TIPO_AGENTE"));
    dbrgTipoAgente->SetBounds(8, 108, 760, 76);
    chkBloqueioAutomatico = caixa(t, QStringLiteral("chkBloqueioAutomatico"),
                                  QStringLiteral("Bloqueio automático para os Clientes"),
                                  QStringLiteral("BLOQUEIO_AUTOMATICO"), 8, 190, 300);
    chkVerificaLimite = caixa(t, QStringLiteral("chkVerificaLimite"), QStringLiteral("Verifica Limite de Crédito"),
                              QStringLiteral("VERIFICA_LIMITE_CREDITO"), 320, 190, 260);
    gbComissaoEquipe = Make<TGroupBox>(this, QStringLiteral("gbComissaoEquipe"), t);
    gbComissaoEquipe->SetCaption(QStringLiteral("Comissão por Equipe"));
    gbComissaoEquipe->SetBounds(8, 212, 760, 74);
    adrRecebe_comissao_equipe = caixa(gbComissaoEquipe, QStringLiteral("adrRecebe_comissao_equipe"),
                                      QStringLiteral("Recebe Comissão por Equipe"),
                                      QStringLiteral("RECEBE_COMISSAO_EQUIPE"), 8, 22, 230);
    rotulo(gbComissaoEquipe, QStringLiteral("Tipo Comissão"), 246, 18, 100);
    DBEdit7 = edit(gbComissaoEquipe, QStringLiteral("DBEdit7"), QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"), 246, 36, 60);
    btnTipoComissaoEquipe = botao(gbComissaoEquipe, QStringLiteral("btnTipoComissaoEquipe"), DBEdit7, 308, 36,
                                  [this] { btnTipoComissaoEquipeClick(nullptr); });
    dbeDescricaoTipoEquipe = fixo(gbComissaoEquipe, QStringLiteral("dbeDescricaoTipoEquipe"),
                                  QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE"), 334, 36, 190);
    Pn_BaseCalculo = Make<TPanel>(this, QStringLiteral("Pn_BaseCalculo"), gbComissaoEquipe);
    Pn_BaseCalculo->SetBounds(530, 12, 224, 56);
    Pn_BaseCalculo->SetCaption(QString());
    Pn_BaseCalculo->SetBevelOuter(bvNone);   // the radio group's own frame and title show whole
    dbrgBaseCalculo = Make<TDBRadioGroup>(this, QStringLiteral("dbrgBaseCalculo"), Pn_BaseCalculo);
    dbrgBaseCalculo->SetCaption(QStringLiteral("Base para o Cálculo"));
    dbrgBaseCalculo->Items()->Add(QStringLiteral("Valor Comissão Equipe"));
    dbrgBaseCalculo->Items()->Add(QStringLiteral("Valor Liquidação Equipe"));
    // Same pairing by position: the first option stores C, which is also the default of a new
    // agent, and the second stores L.
    dbrgBaseCalculo->Values()->Add(QStringLiteral("C"));
    dbrgBaseCalculo->Values()->Add(QStringLiteral("L"));
    dbrgBaseCalculo->SetDataSource(dsRepresentante.get());
    dbrgBaseCalculo->SetDataField(QStringLiteral("BASE_COMISSAO_SUPERVISOR"));
    dbrgBaseCalculo->SetBounds(0, 0, 224, 56);
    PnlBaseCalculo = Make<TPanel>(this, QStringLiteral("PnlBaseCalculo"), gbComissaoEquipe);
    PnlBaseCalculo->SetBounds(8, 44, 230, 24);
    PnlBaseCalculo->SetCaption(QString());
    // a blank cover: the group's own face, no frame of its own
    PnlBaseCalculo->SetBevelOuter(bvNone);
    PnlBaseCalculo->ParentColor = true;
    auto *gbLog = Make<TGroupBox>(this, QStringLiteral("gbLogTipoComissao"), t);
    gbLog->SetCaption(QStringLiteral("Log Tipo Comissão"));
    gbLog->SetBounds(8, 290, 760, 48);
    rotulo(gbLog, QStringLiteral("Data Alteração"), 8, 22, 100);
    dbeDataAlteracao = fixo(gbLog, QStringLiteral("dbeDataAlteracao"), QStringLiteral("DATA_ALTERACAO_TIPO_COMISSAO"),
                            110, 18, 150);
    rotulo(gbLog, QStringLiteral("Usuário Alteração"), 280, 22, 120);
    dbeUsuarioAlteracao = fixo(gbLog, QStringLiteral("dbeUsuarioAlteracao"),
                               QStringLiteral("USUARIO_ALTERA_TIPO_COMISSAO"), 400, 18, 150);

    PageControlComissao = Make<TPageControl>(this, QStringLiteral("PageControlComissao"), t);
    PageControlComissao->SetBounds(8, 342, 760, 152);
    auto aba2 = [this](const QString &nome, const QString &caption) {
        auto *a = Make<TTabSheet>(this, nome);
        a->SetPageControl(PageControlComissao);
        a->SetCaption(caption);
        return a;
    };
    tsComissaoVariavel =
        aba2(QStringLiteral("tsComissaoVariavel"), QStringLiteral("Critério para Comissão Variável"));
    tsPagamentoComissao =
        aba2(QStringLiteral("tsPagamentoComissao"), QStringLiteral("Critério para Pagamento Comissão"));
    grdComissaoVariavel = Make<TDBGrid>(this, QStringLiteral("grdComissaoVariavel"), tsComissaoVariavel);
    grdComissaoVariavel->SetBounds(4, 4, 744, 120);
    grdComissaoVariavel->SetDataSource(DS_Tipo_Comissao_Variavel.get());
    grdComissaoVariavel->SetReadOnly(true);
    entidade::Coluna(grdComissaoVariavel, QStringLiteral("TIPO"), QStringLiteral("Tipo"), 100);
    entidade::Coluna(grdComissaoVariavel, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    entidade::Coluna(grdComissaoVariavel, QStringLiteral("FAIXA_INICIAL"), QStringLiteral("De %"), 90);
    entidade::Coluna(grdComissaoVariavel, QStringLiteral("FAIXA_FINAL"), QStringLiteral("Até %"), 90);
    entidade::Coluna(grdComissaoVariavel, QStringLiteral("PREMIO"), QStringLiteral("Prêmio %"), 90);
    grdPagamentoComissao = Make<TDBGrid>(this, QStringLiteral("grdPagamentoComissao"), tsPagamentoComissao);
    grdPagamentoComissao->SetBounds(4, 4, 600, 120);
    grdPagamentoComissao->SetDataSource(DS_PagamentoComissao.get());
    grdPagamentoComissao->SetReadOnly(true);
    entidade::Coluna(grdPagamentoComissao, QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), 150);
    entidade::Coluna(grdPagamentoComissao, QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Código Espécie"), 90);
    entidade::Coluna(grdPagamentoComissao, QStringLiteral("PERCENTUAL_PAGAMENTO"), QStringLiteral("% Pagamento"), 90);
    entidade::Coluna(grdPagamentoComissao, QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("Código Entidade"), 90);
    entidade::Coluna(grdPagamentoComissao, QStringLiteral("NOME"), QStringLiteral("Razão Social"), 170);
    grdPagamentoComissao->OnDblClick = [this](TObject *) { PagamentoComissaoClick(1); };
    // The action number is captured by value, so each button carries its own: 0 adds, 1 changes
    // and 2 deletes. PagamentoComissaoClick reads the same numbers, and a double click on the grid
    // sends 1.
    auto bt = [this](const QString &nome, const QString &texto, int y, int acao) {
        auto *b = Make<TButton>(this, nome, tsPagamentoComissao);
        b->SetCaption(texto);
        b->SetBounds(612, y, 136, 25);
        b->OnClick = [this, acao](TObject *) { PagamentoComissaoClick(acao); };
        return b;
    };
    b_AddPagamentoComissao = bt(QStringLiteral("b_AddPagamentoComissao"), QStringLiteral("Adiciona"), 4, 0);
    b_ModPagamentoComissao = bt(QStringLiteral("b_ModPagamentoComissao"), QStringLiteral("Modifica"), 32, 1);
    b_ExcPagamentoComissao = bt(QStringLiteral("b_ExcPagamentoComissao"), QStringLiteral("Exclui"), 60, 2);
    lblPercentualTotal = Make<TLabel>(this, QStringLiteral("lblPercentualTotal"), tsPagamentoComissao);
    lblPercentualTotal->SetBounds(612, 92, 136, 15);
    lblPercentualTotal->SetCaption(QStringLiteral("Percentual Total:"));

    // Exit handlers are attached after the controls they write to have been made, since a handler
    // may touch fields from several groups.
    DBEdit1->OnExit = [this](TObject *s) { DBEdit1Exit(s); };
    DBEdit5->OnExit = [this](TObject *s) { DBEdit5Exit(s); };
    DBEdit7->OnExit = [this](TObject *s) { DBEdit7Exit(s); };
    adrRecebe_comissao_equipe->OnClick = [this](TObject *) {
        AtualizaComissaoEquipe(adrRecebe_comissao_equipe->Checked() ? 1 : 0);
    };
    dbrgTipoAgente->OnChange = [this](TObject *s) { dbrgTipoAgenteChange(s); };
}

// Turns the team commission fields on or off. They open when Valor is 1 and the screen is
// editable. With 0 during an edit, a stored team type is cleared together with its description,
// because qryRepresentanteBeforePost refuses a type without the mark. Outside edit mode the call
// changes nothing but the look of the controls, which is how FormShow uses it.
void TF_Entidade2_Representante::AtualizaComissaoEquipe(double Valor) {
    const bool liga = Valor == 1 && editavel_;
    DBEdit7->SetEnabled(liga);
    DBEdit7->SetColor(liga ? clWindow : clMenu);
    btnTipoComissaoEquipe->SetEnabled(liga);
    Pn_BaseCalculo->SetEnabled(liga);
    dbrgBaseCalculo->SetEnabled(liga);
    // A null type reads as 0, so an already empty field is not cleared again.
    if (Valor == 0 && Editando() &&
        qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).AsLargeInt() != 0) {
        qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).Clear();
        qryRepresentante->FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).Clear();
    }
}

// Reacts to a new agent type. Managers (G) and supervisors (S) see the team commission group. The
// other types may not have team commission, so the change is refused while the mark or the team
// type is still set, and otherwise the group is hidden. A hidden group matters later:
// qryRepresentanteBeforePost then empties both fields.
void TF_Entidade2_Representante::dbrgTipoAgenteChange(TObject *) {
    if (!qryRepresentante->Active()) return;
    const QString tipo = dbrgTipoAgente->Value();
    if (tipo == QLatin1String("G") || tipo == QLatin1String("S")) {
        gbComissaoEquipe->SetVisible(true);
        PnlBaseCalculo->SetVisible(LeConfiguracao(QStringLiteral("UTILIZA_COMISSAO_VARIAVEL")).toInt() == 0);
        return;
    }
    // With no row at hand there are no fields to test, so the two checks below are skipped.
    const bool vazio = qryRepresentante->IsEmpty() && !Editando();
    // Undoes the choice: shows the reason, sets the radio group back to the type held by the row
    // and aborts. It does not return to its caller, so the second check is reached when the first
    // one found nothing.
    auto volta = [&](const QString &texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        const QString anterior = qryRepresentante->FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
        const int i = dbrgTipoAgente->Values()->IndexOf(anterior);
        auto evento = dbrgTipoAgente->OnChange;
        // Setting the index would otherwise call this same method again. The guard puts the
        // handler back on the way out, even though the method leaves through an abort.
        dbrgTipoAgente->OnChange = nullptr;
        auto devolve = qScopeGuard([&] { dbrgTipoAgente->OnChange = evento; });
        if (Editando()) qryRepresentante->FieldByName(QStringLiteral("TIPO_AGENTE")).SetAsString(anterior);
        dbrgTipoAgente->SetItemIndex(i);
        data::Abort();
    };
    if (!vazio && qryRepresentante->FieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")).AsInteger() == 1)
        volta(QStringLiteral("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por "
                             "Equipe\" estiver marcado. !"));
    if (!vazio && qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).AsLargeInt() != 0)
        volta(QStringLiteral("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo "
                             "\"Recebe Comissão por Equipe\" for informado. !"));
    gbComissaoEquipe->SetVisible(false);
}

// Common path of the search buttons. It opens the search on sql, puts the picked value into campo
// of the agent's row and calls saida, which fills the description. Each query passed in has the
// value to store as its first column. The argument campoBusca is the position of the text column,
// 2 in most of them and 3 for the ledger account.
void TF_Entidade2_Representante::Escolhe(TDBEdit *edit, const QString &campo, const QString &sql, int campoBusca,
                                         const std::function<void(TObject *)> &saida) {
    try {
        if (edit->CanFocus()) edit->SetFocus();
    } catch (...) {
    }
    // a locked screen stores nothing, whatever key reached the lookup
    if (!editavel_ || !F_PesquisaGlobal2) return;
    const QVariant v = F_PesquisaGlobal2->Open(sql, 1, campoBusca, 1, pgWordSearch);
    // Closing the search without a choice ends here, before the row is put into edit mode, so a
    // cancelled search leaves no pending change.
    if (!v.isValid() || v.isNull()) return;
    if (!Editando()) qryRepresentante->Edit();
    qryRepresentante->FieldByName(campo).SetValue(v);
    // The value was set by code and not typed, so the exit logic is called directly. It may refuse
    // the value through Recusa, which passes on to the button's caller.
    saida(edit);
}

void TF_Entidade2_Representante::SpeedButton3Click(TObject *) {
    Escolhe(DBEdit1, QStringLiteral("ID_TIPO_COMISSAO"),
            QStringLiteral("SELECT ID_TIPO_COMISSAO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                           "VORNA_FIN.TIPO_COMISSAO ORDER BY 1"),
            2, [this](TObject *s) { DBEdit1Exit(s); });
}

void TF_Entidade2_Representante::SpeedButton4Click(TObject *) {
    Escolhe(DBEdit5, QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"),
            QStringLiteral("SELECT ID_TIPO_FECHAMENTO_COMISSAO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                           "VORNA_FIN.TIPO_FECHAMENTO_COMISSAO ORDER BY 1"),
            2, [this](TObject *s) { DBEdit5Exit(s); });
}

// The list offers every commission type and shows its method, but the save accepts just those with
// COMPOSICAO 'S', shown as "Padrão". Someone who picks a "Repasse" type sees its description
// filled in and is refused by qryRepresentanteBeforePost.
void TF_Entidade2_Representante::btnTipoComissaoEquipeClick(TObject *) {
    Escolhe(DBEdit7, QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"),
            QStringLiteral("SELECT ID_TIPO_COMISSAO AS \"Código\", DESCRICAO AS \"Descrição\", CASE COMPOSICAO WHEN "
                           "'S' THEN 'Padrão' WHEN 'O' THEN 'Sobre Preço' WHEN 'R' THEN 'Repasse' ELSE 'Margem' END "
                           "AS \"Método Apuração\" FROM VORNA_FIN.TIPO_COMISSAO ORDER BY 1"),
            2, [this](TObject *s) { DBEdit7Exit(s); });
}

void TF_Entidade2_Representante::B_gerenteClick(TObject *) {
    // Escolhe tests the screen's lock and not this button, so a button switched off for another
    // reason has to be tested here.
    if (!B_gerente->Enabled()) return;
    // The filter on S and G is the same rule used for the name in dbdtCODIGO_GERENTEExit and for
    // the check before the post; the three must change together.
    Escolhe(dbdtCODIGO_GERENTE, QStringLiteral("CODIGO_GERENTE"),
            QStringLiteral("SELECT CODIGO_REPRESENTANTE AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\", "
                           "NOME_FANTASIA AS \"Nome Fantasia\" FROM VORNA_FIN.REPRESENTANTE WHERE TIPO_AGENTE IN "
                           "('S', 'G') ORDER BY RAZAO_SOCIAL"),
            2, [this](TObject *s) { dbdtCODIGO_GERENTEExit(s); });
}

void TF_Entidade2_Representante::b_contaClick(TObject *) {
    // What goes into the row is the account number, CONTA, and not its key. The key is found
    // later, in qryRepresentanteBeforePost. The query lists active accounts without children,
    // which are the conditions that check also asks for.
    Escolhe(DBEdit19, QStringLiteral("NUMERO_CONTA"),
            QStringLiteral("SELECT DISTINCT CONTA AS \"Conta\", CAST(CODIGO_CONTA_CONTABIL AS VARCHAR) AS "
                           "\"Classificação\", DESCRICAO AS \"Descrição\" FROM VORNA_FIS.CONTA_CONTABIL WHERE "
                           "PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0 AND ATIVA = 1 ORDER BY 2"),
            3, [this](TObject *s) { DBEdit19Exit(s); });
}

void TF_Entidade2_Representante::b_objCustoClick(TObject *) {
    Escolhe(dbObjCusto, QStringLiteral("CODIGO_OBJETO_CUSTO"),
            QStringLiteral("SELECT CODIGO_OBJETO_CUSTO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                           "VORNA_GER.OBJETO_CUSTO ORDER BY 1"),
            2, [this](TObject *s) { dbObjCustoExit(s); });
}

// Confirms the typed commission type and brings in what depends on it. The description goes into
// the agent's row, and Q_Tipo_Comissao is reopened with the new id to refresh composition and
// payment form. Its AfterScroll then reloads the ranges. An unknown type is refused before
// anything is overwritten.
void TF_Entidade2_Representante::DBEdit1Exit(TObject *) {
    if (!Editando()) return;
    const QVariant tipo = qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value();
    if (tipo.isNull() || tipo.toString().trimmed().isEmpty()) return;
    const QVariant d = BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_COMISSAO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ID_TIPO_COMISSAO"), {}, tipo);
    if (!d.isValid() || d.isNull()) Recusa(QStringLiteral("Tipo de Comissão não Cadastrado !"), mtError, DBEdit1);
    qryRepresentante->FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO")).SetValue(d);
    // The parameter is changed while the query is closed, and the new value takes effect with the
    // Open.
    Q_Tipo_Comissao->Close();
    Q_Tipo_Comissao->ParamByName(QStringLiteral("ID_TIPO_COMISSAO")).SetValue(tipo);
    Q_Tipo_Comissao->Open();
}

// An unknown closing type is not refused here: the lookup gives an empty value, and the
// description box goes blank.
void TF_Entidade2_Representante::DBEdit5Exit(TObject *) {
    if (!Editando()) return;
    const QVariant tipo = qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO")).Value();
    if (tipo.isNull() || tipo.toString().trimmed().isEmpty()) return;
    qryRepresentante->FieldByName(QStringLiteral("DESC_TIPO_FECHAMENTO_COMISSAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_FECHAMENTO_COMISSAO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"), {}, tipo));
}

// Fetches description and COMPOSICAO of the team type in a single query. COMPOSICAO is not shown,
// but the check before the post reads it from the row, so it has to follow the code. If this step
// were skipped, that check would judge the new type by the method of the previous one.
void TF_Entidade2_Representante::DBEdit7Exit(TObject *) {
    if (!Editando()) return;
    const QVariant tipo = qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).Value();
    if (tipo.isNull() || tipo.toString().trimmed().isEmpty()) {
        qryRepresentante->FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).Clear();
        return;
    }
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT DESCRICAO, COMPOSICAO FROM VORNA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :T");
    q.ParamByName(QStringLiteral("T")).SetValue(tipo);
    q.Open();
    if (q.IsEmpty()) Recusa(QStringLiteral("Tipo de Comissão não Cadastrado !"), mtError, DBEdit7);
    qryRepresentante->FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).SetValue(q.Fields(0)->Value());
    qryRepresentante->FieldByName(QStringLiteral("COMPOSICAO")).SetValue(q.Fields(1)->Value());
}

// Shows the manager's name in a label, which is not part of the row. That is why it also runs
// outside edit mode, and FormShow calls it for the first display. A code whose agent is neither S
// nor G finds nothing, and the label stays empty.
void TF_Entidade2_Representante::dbdtCODIGO_GERENTEExit(TObject *) {
    const QVariant gerente = qryRepresentante->Active() && !qryRepresentante->IsEmpty()
                                 ? qryRepresentante->FieldByName(QStringLiteral("CODIGO_GERENTE")).Value()
                                 : QVariant();
    lblGerente->SetCaption(gerente.isNull() ? QString()
                                            : BuscaCampo(QStringLiteral("VORNA_FIN.REPRESENTANTE"),
                                                         QStringLiteral("RAZAO_SOCIAL"),
                                                         QStringLiteral("CODIGO_REPRESENTANTE"),
                                                         QStringLiteral("TIPO_AGENTE IN ('S', 'G')"), gerente)
                                                  .toString());
}

// Fills the description for an active account. An unknown or inactive number just leaves it empty
// here; the refusal with its message comes when the row is posted.
void TF_Entidade2_Representante::DBEdit19Exit(TObject *) {
    if (!Editando()) return;
    const QString conta = qryRepresentante->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    qryRepresentante->FieldByName(QStringLiteral("DESCRICAO_CONTA"))
        .SetValue(conta.isEmpty() ? QVariant()
                                  : BuscaCampo(QStringLiteral("VORNA_FIS.CONTA_CONTABIL"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CONTA"), QStringLiteral("ativa = 1"), conta));
}

// Emptying the cost object also empties its description, so the old text does not stay beside a
// blank code.
void TF_Entidade2_Representante::dbObjCustoExit(TObject *) {
    if (!Editando()) return;
    const QVariant objeto = qryRepresentante->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value();
    qryRepresentante->FieldByName(QStringLiteral("DESCRICAO_OBJ_CUSTO"))
        .SetValue(objeto.isNull() ? QVariant()
                                  : BuscaCampo(QStringLiteral("VORNA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, objeto));
}

void TF_Entidade2_Representante::PagamentoComissaoClick(int acao) {
    // a locked screen opens no writing dialog, whatever reached it
    if (!editavel_) return;
    // A pending agent edit is saved first, because the criteria refer to the agent's code. If that
    // save is refused, its abort leaves this method before the dialog is created.
    if (Editando()) GravaAntesDaLista();
    // Guards run in reverse order of declaration: the dialog is freed first, and then the list is
    // reopened. The reopening also happens after a cancel or an error, so the grid and
    // PERCENTUAL_TOTAL come from the database in those cases too.
    auto reabre = qScopeGuard([this] { ReabreLista(Q_PagamentoComissao.get()); });
    auto *d = CreateForm<TF_CriterioPagamentoComissao>(this, DS_PagamentoComissao.get());
    F_CriterioPagamentoComissao = d;
    auto libera = qScopeGuard([d] {
        F_CriterioPagamentoComissao = nullptr;
        d->Free();
    });
    if (acao == 0)
        d->NovoRegistro(Q_PagamentoComissao.get());
    else if (Q_PagamentoComissao->IsEmpty())
        return;
    else if (acao == 1)
        d->AlteraRegistro(Q_PagamentoComissao.get());
    else
        d->Exclui(Q_PagamentoComissao.get());
}

// ---------------------------------------------------------------- the record

void TF_Entidade2_Representante::qryRepresentanteBeforePost(data::TDataSet *d) {
    // Last check before the row enters the cache. It tests team commission, manager and ledger
    // account in that order and stops at the first problem, since Recusa aborts the post. It also
    // completes the row with the account's key and the log of the commission type.
    // GravaRepresentante gets here through Post.
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    if (gbComissaoEquipe->Visible()) {
        if (c("RECEBE_COMISSAO_EQUIPE").AsInteger() == 1) {
            if (c("ID_TIPO_COMISSAO_EQUIPE").IsNull())
                Recusa(QStringLiteral("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!"),
                       mtWarning, DBEdit7);
            if (c("COMPOSICAO").AsString() != QLatin1String("S"))
                Recusa(QStringLiteral("O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! "
                                      "Informe outro Tipo Comissão que seja do Tipo Método Apuração Padrão."),
                       mtWarning, DBEdit7);
        }
    } else {
        // With the group hidden the agent is of a type without team commission, so both fields are
        // emptied and nothing the user cannot see gets stored. This also makes the next check
        // pass.
        c("RECEBE_COMISSAO_EQUIPE").SetAsInteger(0);
        c("ID_TIPO_COMISSAO_EQUIPE").Clear();
    }
    // Catches the opposite case, a team type filled in while the mark is off. With the mark on,
    // the type was already tested above.
    if (!c("ID_TIPO_COMISSAO_EQUIPE").IsNull() && c("RECEBE_COMISSAO_EQUIPE").AsInteger() != 1)
        Recusa(QStringLiteral("É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo "
                              "Comissão\" for informado!"),
               mtWarning, adrRecebe_comissao_equipe);
    // The lookup asks for the code and the agent type together, so an existing agent who is a
    // plain seller (V) fails just like a code that does not exist.
    if (!c("CODIGO_GERENTE").IsNull() &&
        !BuscaCampo(QStringLiteral("VORNA_FIN.REPRESENTANTE"), QStringLiteral("CODIGO_REPRESENTANTE"),
                    QStringLiteral("CODIGO_REPRESENTANTE"), QStringLiteral("TIPO_AGENTE IN ('S', 'G')"),
                    c("CODIGO_GERENTE").Value())
             .isValid())
        Recusa(QStringLiteral("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""),
               mtWarning, dbdtCODIGO_GERENTE);
    const QString numero = c("NUMERO_CONTA").AsString().trimmed();
    // The row carries the number the user sees, while the table stores the key. An empty number
    // therefore has to clear the key, or the former account would remain linked.
    if (numero.isEmpty()) {
        c("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        data::TQuery q;
        // The same number can exist in several companies, and the order decides which row counts:
        // a match with the current company goes before another company's row, and active goes
        // before inactive within that. If account 310 is inactive in the current company and
        // active in another, the current company's row is taken and the save is refused as
        // deactivated.
        q.SQL() << QStringLiteral("SELECT CODIGO_CONTA_CONTABIL, ATIVA, PKG_CONTA_CONTABIL.POSSUI_FILHOS("
                                  "CODIGO_CONTA_CONTABIL) FROM VORNA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA")
                << QStringLiteral(" ORDER BY (CODIGO_EMPRESA = :EMPRESA) DESC, ATIVA DESC, CODIGO_CONTA_CONTABIL LIMIT 1");
        q.ParamByName(QStringLiteral("CONTA")).SetAsString(numero);
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
        q.Open();
        if (q.IsEmpty()) Recusa(QStringLiteral("Conta Contábil não cadastrada!"), mtError, DBEdit19);
        if (q.Fields(1)->AsInteger() == 0)
            Recusa(QStringLiteral("Conta Contábil informada está desativada!"), mtError, DBEdit19);
        // An account with children is a grouping level; the agent has to point to one at the
        // lowest level.
        if (q.Fields(2)->AsInteger() > 0) Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError);
        c("CODIGO_CONTA_CONTABIL").SetValue(q.Fields(0)->Value());
    }
    // Compares with the type noted in FormShow. Opening with type 3 and saving with 5 stamps the
    // server's date and the database user; saving with 3 leaves the log as it was. For a new agent
    // the noted value is empty, so choosing a type counts as a change.
    if (c("ID_TIPO_COMISSAO").Value() != tipoComissaoAnterior) {
        c("DATA_ALTERACAO_TIPO_COMISSAO").SetValue(DataServidor());
        c("USUARIO_ALTERA_TIPO_COMISSAO").SetAsString(UsuarioBanco());
    }
}

// Saves the agent and returns true when the row was applied. It returns false when there is no
// entity screen or this one is locked, and it leaves through an exception when a check or the
// database refuses. Callers such as B_GravaClick may close the window just on true. No Commit is
// called here.
bool TF_Entidade2_Representante::GravaRepresentante() {
    if (!F_Entidade2_Detalhe || !editavel_) return false;
    entidade::TEntidade ent;
    F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    data::TQuery *r = qryRepresentante.get();
    if (!Editando()) r->Edit();
    data::TDatabase *db = r->Database();
    // the agent's code is the entity's, unless another agent holds it
    const QVariant dono = db->ExecuteScalar(
        QStringLiteral("SELECT COALESCE(ID_ENTIDADE, -1) FROM VORNA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = $1"),
        {ent.CodigoEntidade});
    if (!dono.isValid())
        r->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(ent.CodigoEntidade);
    else if (dono.toLongLong() != ent.ID)
        Recusa(QStringLiteral("O código ") + QString::number(ent.CodigoEntidade) +
                   QStringLiteral(" já pertence a outro representante!"),
               mtError);
    // Empty text is stored as null, so a field blanked on the entity screen is also blanked on the
    // agent instead of holding an empty string.
    auto poe = [r](const char *c, const QString &v) {
        r->FieldByName(QLatin1String(c)).SetValue(v.isEmpty() ? QVariant() : QVariant(v));
    };
    // Name, documents, address and phones are copied from the entity at each save, so the agent's
    // row follows it and other values in these columns are overwritten. The person type is cut to
    // its first letter.
    r->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(ent.ID);
    poe("TIPO_PESSOA", ent.TipoPessoa.left(1));
    poe("CGC_CPF", ent.CGC);
    poe("INSCRICAO_ESTADUAL_RG", ent.IE);
    poe("RAZAO_SOCIAL", ent.Nome);
    poe("NOME_FANTASIA", ent.Fantasia);
    poe("CEP", ent.CEP);
    poe("ENDERECO", ent.Endereco);
    poe("NUMERO", ent.Numero);
    poe("BAIRRO", ent.Bairro);
    poe("CIDADE", ent.Cidade);
    poe("UF", ent.UF);
    poe("CAIXA_POSTAL", ent.CaixaPostal);
    poe("E_MAIL", ent.EMail);
    poe("FONE", ent.Fone);
    poe("FAX", ent.FAX);
    poe("FONE_CELULAR", ent.Celular);
    entidade::IniciaTransacao(db);
    // Post runs qryRepresentanteBeforePost and then leaves the row in the cache. A refusal there
    // happens outside the try below, with nothing written yet.
    r->Post();
    try {
        // The agent's row and the entity's link to the representative type are written under one
        // savepoint, so a failure in the second also undoes the first.
        entidade::EmSavepoint(db, QStringLiteral("grava_representante"), [&] {
            r->ApplyUpdates();
            entidade::GaranteVinculoTipo(db, ent.ID, F_Entidade2_Detalhe->IdTipo(entidade::TipoRepresentante));
        });
    } catch (const std::exception &x) {
        // Post had ended the edit. Returning to it keeps the typed values on screen and lets the
        // user try again. A lock held by someone else is explained and ended with an abort; other
        // errors go on to the caller.
        r->Edit();
        if (entidade::ErroDeBloqueio(x)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
            data::Abort();
        }
        throw;
    }
    // Empties the cache after the write has succeeded; otherwise the same change would still count
    // as pending.
    r->CommitUpdates();
    // the typed password is stored; the row read again never shows it
    const QString senha = r->FieldByName(QStringLiteral("SENHA_POCKET")).AsString();
    if (!senha.isEmpty()) {
        r->Close();
        r->Open();
    }
    return true;
}

// Used ahead of actions that store rows under the agent's code. With volta set, an editable screen
// is returned to edit mode afterwards, so the user can go on typing. A refused save leaves by
// exception, and the caller's action does not take place.
void TF_Entidade2_Representante::GravaAntesDaLista(bool volta) {
    if (Editando()) GravaRepresentante();
    if (volta && editavel_) qryRepresentante->Edit();
}

// Decides whether the screen may be changed and applies that to the controls. It takes an active
// entity and a screen not opened for reading; with the entity closed or missing the result is
// locked. Since it sets controls in bulk, finer adjustments have to be made after calling it, as
// FormShow does.
void TF_Entidade2_Representante::AplicaEditabilidade() {
    const bool ativa = F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade->Active() &&
                       F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    editavel_ = ativa && !SomenteLeitura;
    HabilitaControles(this, editavel_);
    if (!editavel_) {
        // On a locked screen the buttons are switched off one by one, whatever tab they are on.
        // The exit button is switched on again afterwards, or the user could not use it to leave.
        for (int i = 0; i < ComponentCount(); ++i) {
            if (auto *b = dynamic_cast<TSpeedButton *>(Components(i))) b->SetEnabled(false);
            if (auto *b = dynamic_cast<TButton *>(Components(i))) b->SetEnabled(false);
        }
        B_Sair->SetEnabled(true);
    }
    // These boxes hold looked-up or logged values, so they are made read-only whatever the general
    // switch has just done.
    for (TDBEdit *e : {dbeDescricaoTipoComissao, dbeDescricaoFechamento, dbeDescricaoTipoEquipe, dbeDataAlteracao,
                       dbeUsuarioAlteracao, dbeDescricaoConta, dbeDescricaoObjCusto, dbeComissaoFixa,
                       dbeComissaoVariavel, dbeFaturamento, dbeLiquidacao})
        e->SetReadOnly(true);
}

// Prepares the opened row for display: lists, tabs that depend on the company's line of business,
// grouping, defaults of an agent without a row, and finally what is enabled. The order matters at
// the end, because AplicaEditabilidade sets editavel_ and the lines after it both read that flag
// and refine what it enabled.
void TF_Entidade2_Representante::FormShow(TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    AbreListas();
    const QString ramo = RamoAtividadeEmpresa(EmpresaAtual().toDouble()).trimmed().toUpper();
    // The sales team tab is for companies whose line of business is AGRI and TabSheet2 for OUTR;
    // other lines see neither. The quotas in Q_Cota are reopened just for OUTR.
    TabSheet3->SetTabVisible(ramo == QLatin1String("AGRI"));
    TabSheet2->SetTabVisible(ramo == QLatin1String("OUTR"));
    if (ramo == QLatin1String("OUTR")) ReabreLista(Q_Cota.get());
    PageControl2->SetActivePage(CategoriaPedido);
    {
        // the stored grouping is shown, not written again
        const QVariant g = CodigoRepresentante().isNull()
                               ? QVariant()
                               : BuscaCampo(QStringLiteral("VORNA_VEN.AGRUPAMENTO_AGENTE"),
                                            QStringLiteral("TIPO_AGRUPAMENTO"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                            {}, CodigoRepresentante());
        // The handler is taken off while the index is set, since its click would save the agent
        // and commit. The stored TIPO_AGRUPAMENTO is used directly as the index, so 1 marks the
        // second option. Without a stored grouping the first one is shown, yet no row exists until
        // the user clicks.
        auto evento = rgTipoAgente->OnClick;
        rgTipoAgente->OnClick = nullptr;
        rgTipoAgente->SetItemIndex(g.isValid() && !g.isNull() ? g.toInt() : 0);
        rgTipoAgente->OnClick = evento;
    }
    Excluiu_Regiao_Representante = false;
    // An agent without a row is shown as type R, matching the default that a new row receives. The
    // change event is held back because this is display and not a choice.
    if (qryRepresentante->IsEmpty()) {
        auto evento = dbrgTipoAgente->OnChange;
        dbrgTipoAgente->OnChange = nullptr;
        dbrgTipoAgente->SetItemIndex(dbrgTipoAgente->Values()->IndexOf(QStringLiteral("R")));
        dbrgTipoAgente->OnChange = evento;
        dbrgVendaPadrao->SetItemIndex(0);
    }
    const bool vePercentual =
        BuscaCampo(QStringLiteral("VORNA_RH.FUNCIONARIO"), QStringLiteral("VISUALIZA_PERC_LIMITE_PEDIDO"),
                   QStringLiteral("USERNAME"), {}, UsuarioBanco())
            .toInt() == 1;
    // The order limit percentage is shown to users whose employee record allows it. For the others
    // gbAcrescimo is hidden and the accounting group is widened from 325 to 749.
    gbContabilidade->SetWidth(vePercentual ? 325 : 749);
    gbAcrescimo->SetVisible(vePercentual);
    dbdtCODIGO_GERENTEExit(dbdtCODIGO_GERENTE);
    PageControlComissao->SetActivePage(tsComissaoVariavel);
    // Reference for the log of the commission type, compared in qryRepresentanteBeforePost. It has
    // to be taken before the user can edit.
    tipoComissaoAnterior = qryRepresentante->IsEmpty()
                               ? QVariant()
                               : qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value();
    {
        // Visibility is set from the stored type and not through dbrgTipoAgenteChange, which could
        // show a refusal while the window is still opening.
        const QString tipo = qryRepresentante->IsEmpty()
                                 ? QStringLiteral("R")
                                 : qryRepresentante->FieldByName(QStringLiteral("TIPO_AGENTE")).AsString();
        gbComissaoEquipe->SetVisible(tipo == QLatin1String("G") || tipo == QLatin1String("S"));
    }
    AplicaEditabilidade();
    B_Grava->SetEnabled(editavel_ && Editando());
    if (editavel_) AjustaBotoesClientes();
    if (editavel_) b_adiciona_pedidos->SetEnabled(true);
    // Runs after AplicaEditabilidade for two reasons: it needs editavel_, and the general switch
    // would otherwise reopen the team fields of an agent who does not receive team commission.
    AtualizaComissaoEquipe(qryRepresentante->IsEmpty()
                               ? 0
                               : qryRepresentante->FieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")).AsInteger());
}

// Applies the lock again for the tab now in view. On an editable screen the save button is then
// switched on even with no edit pending; GravaRepresentante copes with that by putting the row
// into edit mode itself.
void TF_Entidade2_Representante::PageControl1Change(TObject *) {
    AplicaEditabilidade();
    if (editavel_) B_Grava->SetEnabled(true);
    AjustaBotoesClientes();
}

void TF_Entidade2_Representante::B_GravaClick(TObject *) {
    // Has to come before the save, because the checks use values filled by the exit handlers, such
    // as COMPOSICAO from DBEdit7Exit.
    ExecutaOnExit();
    if (GravaRepresentante()) SetModalResult(mrOk);
}

void TF_Entidade2_Representante::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// Decides whether the window may close. A pending edit on a locked screen is dropped without
// asking; on an editable one the user chooses to save, discard or stay. After that the closing
// checks still apply, so even a successful save or a discard can leave the window open.
void TF_Entidade2_Representante::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    // the company's demands are checked when the closing began with "&Grava" on
    const bool gravaLigado = B_Grava->Enabled();
    if (Editando() && !editavel_) qryRepresentante->Cancel();
    if (Editando()) {
        switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // Set to false first so that the window stays open if the save leaves through an
            // exception and the assignment below is not reached.
            CanClose = false;
            CanClose = GravaRepresentante();
            break;
        case IDNO:
            // Cancel drops what is being typed; CancelUpdates drops what was posted to the cache
            // but not applied. Both are needed to discard the changes in full.
            qryRepresentante->Cancel();
            if (qryRepresentante->UpdatesPending()) qryRepresentante->CancelUpdates();
            break;
        default:
            CanClose = false;
            break;
        }
    }
    // a locked screen cannot mend what the checks ask for
    if (CanClose && editavel_) CanClose = ChecaFechamento(gravaLigado);
}

// The close checks: the payment criteria of every company add to 100, and
// the company's demands on sales regions and grouping.
bool TF_Entidade2_Representante::ChecaFechamento(bool gravaLigado) {
    // An agent without criteria passes, since the rule of 100 applies to companies that have at
    // least one.
    if (Q_PagamentoComissao->Active() && !Q_PagamentoComissao->IsEmpty()) {
        // Sums per company in Currency, a decimal type suited to an exact comparison with 100.
        // With 60 and 40 company 1 passes; with 60 and 30 it gives 90 and the "menor" message. The
        // map is ordered by company code, so with several wrong totals the lowest code decides
        // which message appears.
        std::map<qint64, data::Currency> total;
        for (Q_PagamentoComissao->First(); !Q_PagamentoComissao->Eof(); Q_PagamentoComissao->Next())
            total[Q_PagamentoComissao->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt()] +=
                Q_PagamentoComissao->FieldByName(QStringLiteral("PERCENTUAL_PAGAMENTO")).AsCurrency();
        for (const auto &[empresa, soma] : total) {
            if (soma == data::Currency::FromUnits(100)) continue;
            MessageDlg(soma > data::Currency::FromUnits(100) ? QStringLiteral("O Percentual Pagamento não pode ser maior que 100%")
                                                  : QStringLiteral("O Percentual Pagamento não pode ser menor que 100%"),
                       mtInformation, {mbOK});
            return false;
        }
    }
    if (!gravaLigado || !F_Entidade2_Detalhe) return true;
    // The entity's code serves as the agent's code in the queries below, since GravaRepresentante
    // gives both the same value.
    const QVariant codigo = F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value();
    data::TQuery p;
    p.SQL() << QStringLiteral("SELECT REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM VORNA_VEN.PARAMETROS WHERE "
                              "CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    p.Open();
    // A company without a row of parameters makes no demands, and the window may close.
    if (p.IsEmpty()) return true;
    data::TDatabase *db = qryRepresentante->Database();
    if (p.Fields(0)->AsInteger() == 1 && !Excluiu_Regiao_Representante &&
        !db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIN.REGIAO_REPRESENTANTE RR JOIN VORNA_FIN.REGIAO_VENDA "
                                          "RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA JOIN "
                                          "VORNA_FIN.SETOR_VENDA S ON S.SEQUENCIAL_SETOR_VENDA = "
                                          "RV.SEQUENCIAL_SETOR_VENDA WHERE RR.CODIGO_REPRESENTANTE = $1"),
                           {codigo})
             .isValid()) {
        Application->MessageBox(QStringLiteral("É necessário o Agente possuir um Setor/Região de Venda!!!"),
                                QStringLiteral("Mensagem"), MB_OK);
        return false;
    }
    // When the company asks for a grouping, a stored row is required. The option marked on screen
    // is not enough, because FormShow marks the first one even when nothing is stored.
    if (p.Fields(1)->AsInteger() == 1 &&
        !db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = $1"),
                           {codigo})
             .isValid()) {
        Application->MessageBox(QStringLiteral("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"),
                                QStringLiteral("Mensagem"), MB_OK);
        return false;
    }
    return true;
}

void TF_Entidade2_Representante::FormClose(TObject *, TCloseAction &) {}

void TF_Entidade2_Representante::rgTipoAgenteClick(TObject *) {
    if (!editavel_) return;
    // The agent is saved before its grouping, so that CodigoRepresentante() below gives a code
    // that exists in the table.
    GravaAntesDaLista();
    const int i = rgTipoAgente->ItemIndex();
    // The index itself is what gets stored, so a value other than 0 or 1, such as -1 for no
    // choice, writes nothing.
    if (i != 0 && i != 1) return;
    data::TDatabase *db = qryRepresentante->Database();
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("grava_agrupamento"), [&] {
        // One row per agent: the first click inserts it, and later ones change TIPO_AGRUPAMENTO on
        // the same row through the conflict on CODIGO_REPRESENTANTE. EXCLUDED stands for the row
        // that could not be inserted.
        db->Execute(QStringLiteral("INSERT INTO VORNA_VEN.AGRUPAMENTO_AGENTE (ID_AGRUPAMENTO_AGENTE, "
                                   "CODIGO_REPRESENTANTE, TIPO_AGRUPAMENTO) VALUES "
                                   "(nextval('vorna_ven.sq_agrupamento_agente'), $1, $2) ON CONFLICT "
                                   "(CODIGO_REPRESENTANTE) DO UPDATE SET TIPO_AGRUPAMENTO = EXCLUDED.TIPO_AGRUPAMENTO"),
                    {CodigoRepresentante(), i});
    });
    // The grouping takes effect at once and does not wait for the save button. The agent's save
    // just above uses the same database, so this commit covers it as well.
    db->Commit();
}

namespace representante {
void MostraSomenteLeitura(TComponent *Owner) {
    auto *f = CreateForm<TF_Entidade2_Representante>(Owner);
    // Has to be set before the form is shown, because FormShow calls AplicaEditabilidade, which
    // reads it to lock the screen.
    f->SomenteLeitura = true;
    F_Entidade2_Representante = f;
    // Clears the global when the function ends, by an error too, so that nothing reaches a form
    // that has been shown and released.
    auto limpa = qScopeGuard([] { F_Entidade2_Representante = nullptr; });
    entidade::MostraELibera(f);
}
} // namespace representante

namespace {
// "&Detalhe" on the representative kind opens this screen; a client's
// "Detalhes" of its sales agent shows it read only.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoRepresentante, [] {
    // Initialising the constant is what registers the opener; the lambda itself runs later, when
    // the screen is asked for, and creates a new form each time.
    F_Entidade2_Representante = CreateForm<TF_Entidade2_Representante>(Application);
    auto limpa = qScopeGuard([] { F_Entidade2_Representante = nullptr; });
    entidade::MostraELibera(F_Entidade2_Representante);
});
const bool consulta = entidade::RegistraConsultaTipo(entidade::TipoRepresentante,
                                                     [] { representante::MostraSomenteLeitura(Application); });
} // namespace
