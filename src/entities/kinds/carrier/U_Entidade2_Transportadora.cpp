/*
 * Builds and runs the carrier detail screen with its three row dialogs for series, insurance and
 * certificates, leaving most of the business rules to the functions of RegrasTransportadora.h. The
 * constructor makes the queries, the controls and the handlers, then opens the carrier row of the
 * current entity; FormShow loads the lists and sets what is enabled. User actions put that one row
 * into editing through PoeEmEdicao, BeforePost validates it, and GravaTransportadora writes it
 * from the cache together with the entity's kind link. The lists hang on the carrier's key, so a
 * new carrier is stored before a freight row can be added. Two lists read the same per-company
 * series table, which is why writing through one is followed by reopening the other.
 */
#include "entities/kinds/carrier/U_Entidade2_Transportadora.h"

#include "entities/core/ComandosTabela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <tuple>
#include <QScopeGuard>

using namespace ui;
using transportadora::Foco;
using transportadora::Recusa;
using transportadora::TipoMensagem;

// The main form sets this pointer as the last step of its constructor, and its destructor clears
// it. The three dialogs below are created by that constructor with the main form as owner, so
// their pointers are cleared by the same destructor and must not be used without the main form.
TF_Entidade2_Transportadora *F_Entidade2_Transportadora = nullptr;
TF_Entidade2_Transportadora_Serie *F_Entidade2_Transportadora_Serie = nullptr;
TF_Entidade2_Transportadora_Seguro *F_Entidade2_Transportadora_Seguro = nullptr;
TF_Entidade2_Transportadora_CND *F_Entidade2_Transportadora_CND = nullptr;

namespace transportadora {
// Answers whether the current company has a row and, when the caller passes a pointer, hands back
// its CNPJ. COALESCE turns a missing CNPJ into empty text, which leaves an invalid result to mean
// that no row was found. When the answer is false the caller's string is left as it was.
bool EmpresaAtualCadastrada(QString *cnpj) {
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (!db) return false;
    const QVariant v =
        db->ExecuteScalar(QStringLiteral("SELECT COALESCE(CNPJ, '') FROM VORNA_FIS.EMPRESA WHERE "
                                         "CODIGO_EMPRESA = PKG_VORNA.GET_EMPRESA()"));
    if (!v.isValid()) return false;
    if (cnpj) *cnpj = v.toString().trimmed();
    return true;
}
} // namespace transportadora

namespace {

// The cast is unchecked, so the dataset passed in must really be a TQuery. That holds for the
// BeforePost handlers that call this, because they are installed on TQuery objects only.
data::TDatabase *BaseDe(data::TDataSet *d) {
    return static_cast<data::TQuery *>(d)->Database();
}

// The entity row belongs to the detail form, not to this screen. The result is null when that form
// does not exist, so callers test it before use.
data::TQuery *Entidade() {
    return F_Entidade2_Detalhe ? F_Entidade2_Detalhe->qryEntidade : nullptr;
}
// Gives empty text when there is no open entity row, and the callers' comparisons then decide. An
// empty ATIVA differs from "0", so the screen counts as editable; an empty TIPO_ENTIDADE differs
// from "J", so the holder is treated as a natural person.
QString CampoEntidade(const char *nome) {
    data::TQuery *e = Entidade();
    return e && e->Active() ? e->FieldByName(QLatin1String(nome)).AsString().trimmed() : QString();
}

// Aviso has no case of its own: it falls to the default together with any value added later, so a
// new kind of message shows as a warning until it gets a case.
TMsgDlgType Tipo(TipoMensagem t) {
    switch (t) {
    case TipoMensagem::Erro:
        return mtError;
    case TipoMensagem::Informacao:
        return mtInformation;
    default:
        return mtWarning;
    }
}

// Action 0 starts a new row and any other value changes the selected one, so callers must deal
// with action 2 (delete) before coming here. On an empty list a change does nothing, because there
// is no row to open.
template <class Dialogo> void Dialogo3(Dialogo *dlg, int acao, data::TQuery *q) {
    if (acao == 0)
        dlg->NovoRegistro(q);
    else if (!q->IsEmpty())
        dlg->AlteraRegistro(q);
}

// Makes a bound edit and, when a caption is given, its label 16 pixels above. The label's name is
// the edit's with the three-letter prefix replaced, so dbePlaca gets lblPlaca; names passed here
// therefore need a prefix of three letters. Without a caption no label is made.
TDBEdit *Edit(TComponent *owner, TWinControl *pai, const QString &nome, data::TDataSource *ds,
              const QString &campo, int x, int y, int w, const QString &rotulo = {}) {
    if (!rotulo.isEmpty()) {
        auto *l = Make<TLabel>(owner, QStringLiteral("lbl") + nome.mid(3), pai);
        l->SetCaption(rotulo);
        // Edits narrower than 60 pixels get a label 120 wide, since the caption would otherwise be
        // cut. The 30-pixel width of a state edit would leave room for only a few letters, while
        // an edit of 60 or more lends its own width.
        l->SetBounds(x, y - 16, w < 60 ? 120 : w, 15);
    }
    auto *e = Make<TDBEdit>(owner, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    return e;
}
// A description beside a code edit. It is read-only and skipped by Tab, because its field is
// filled by the code edit's exit handler and not by typing.
TDBEdit *Descricao(TComponent *owner, TWinControl *pai, const QString &nome, data::TDataSource *ds,
                   const QString &campo, int x, int y, int w) {
    TDBEdit *e = Edit(owner, pai, nome, ds, campo, x, y, w);
    e->SetReadOnly(true);
    e->SetTabStop(false);
    e->SetColor(clBtnFace);
    return e;
}
TDBCheckBox *Caixa(TComponent *owner, TWinControl *pai, const QString &nome, data::TDataSource *ds,
                   const QString &campo, const QString &caption, int x, int y, int w) {
    auto *c = Make<TDBCheckBox>(owner, nome, pai);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetCaption(caption);
    c->SetBounds(x, y, w, 17);
    return c;
}
TButton *Botao(TComponent *owner, TWinControl *pai, const QString &nome, const QString &caption,
               const QString &dica, int x, int y, int w = 90) {
    auto *b = Make<TButton>(owner, nome, pai);
    b->SetCaption(caption);
    b->SetHint(dica);
    b->SetBounds(x, y, w, 25);
    return b;
}
TTabSheet *Aba(TComponent *owner, TPageControl *pc, const QString &nome, const QString &caption) {
    auto *t = Make<TTabSheet>(owner, nome);
    t->SetPageControl(pc);
    t->SetCaption(caption);
    return t;
}
TDBGrid *Grade(TComponent *owner, TWinControl *pai, const QString &nome, data::TDataSource *ds, int x, int y,
               int w, int h) {
    auto *g = Make<TDBGrid>(owner, nome, pai);
    g->SetDataSource(ds);
    g->SetBounds(x, y, w, h);
    return g;
}

// A list's context menu: each item runs its button, only while the button
// is enabled.
TPopupMenu *MenuDaLista(TComponent *owner, TDBGrid *grade, const QString &nome,
                        std::initializer_list<std::pair<const char *, TButton *>> itens) {
    // Items are named after the menu with a running number from 1, so pmSerie holds pmSerie1,
    // pmSerie2 and pmSerie3. The name passed in must be unique within the owner for those names to
    // be unique too.
    auto *pm = Make<TPopupMenu>(owner, nome);
    int i = 0;
    for (const auto &[caption, botao] : itens) {
        // The button pointer is copied into a plain local for the lambda, which runs long after
        // this loop and its initializer list are gone.
        TButton *b = botao;
        AddItem(owner, pm, nome + QString::number(++i), QString::fromUtf8(caption))->OnClick = [b](TObject *) {
            // The menu items are not disabled along with the buttons. Testing the button at the
            // moment of the click means that the Aplica methods need to switch the buttons only.
            if (b->Enabled()) b->Click();
        };
    }
    grade->PopupMenu = pm;
    return pm;
}

} // namespace

// The queries, update objects and data sources are made in the initializer list, because the
// controls and lambdas of the body take raw pointers to them. The body then goes in a fixed order:
// SQL and wiring, controls, menus, handlers, coded edits, and last the opening of the queries, so
// the handlers are already in place when the first row arrives.
TF_Entidade2_Transportadora::TF_Entidade2_Transportadora(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), QryTransportadora(std::make_unique<data::TQuery>()),
      Q_Rateio_Frete_Compra(std::make_unique<data::TQuery>()),
      Q_Transportadora_Frete_Venda(std::make_unique<data::TQuery>()),
      qryTransportadora_Serie(std::make_unique<data::TQuery>()),
      Q_SerieEmpresa(std::make_unique<data::TQuery>()),
      qryTransportadora_Seguro(std::make_unique<data::TQuery>()), qryCND(std::make_unique<data::TQuery>()),
      qryOperadora(std::make_unique<data::TQuery>()), qryTipoCartao(std::make_unique<data::TQuery>()),
      qryTipoPropriedade(std::make_unique<data::TQuery>()),
      updTransportadora(std::make_unique<data::TUpdateSQL>()),
      updRateio(std::make_unique<data::TUpdateSQL>()), updFreteVenda(std::make_unique<data::TUpdateSQL>()),
      updSerie(std::make_unique<data::TUpdateSQL>()), updSerieEmpresa(std::make_unique<data::TUpdateSQL>()),
      updSeguro(std::make_unique<data::TUpdateSQL>()), updCND(std::make_unique<data::TUpdateSQL>()),
      dsTransportadora(std::make_unique<data::TDataSource>()),
      dsRateio(std::make_unique<data::TDataSource>()), dsFreteVenda(std::make_unique<data::TDataSource>()),
      dsSerie(std::make_unique<data::TDataSource>()), dsSerieEmpresa(std::make_unique<data::TDataSource>()),
      dsSeguro(std::make_unique<data::TDataSource>()), dsCND(std::make_unique<data::TDataSource>()),
      dsOperadora(std::make_unique<data::TDataSource>()), dsTipoCartao(std::make_unique<data::TDataSource>()),
      dsTipoPropriedade(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Transportadora"));
    SetCaption(QStringLiteral("Detalhes Transportadora"));
    SetBounds(0, 0, 800, 640);
    SetBorderStyle(bsSingle);
    // The inherited "new" button and its menu item are hidden because this screen holds a single
    // carrier row. That row is inserted on demand by PoeEmEdicao when the entity has none yet.
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
    Novo1->SetVisible(false);

    // ---------------------------------------------------------------- queries
    QryTransportadora->Name = QStringLiteral("QryTransportadora");
    // With cached updates a Post only puts the row into the cache. GravaTransportadora sends it to
    // the database with ApplyUpdates, which is what allows PostaEReedita to post just to run the
    // validation without writing anything.
    QryTransportadora->CachedUpdates = true;
    QryTransportadora->SQL() << transportadora::SqlTransportadora();
    updTransportadora->ModifySQL << transportadora::SqlAlteraTransportadora();
    updTransportadora->InsertSQL << transportadora::SqlIncluiTransportadora();
    QryTransportadora->UpdateObject = updTransportadora.get();
    dsTransportadora->SetDataSet(QryTransportadora.get());

    // Common wiring of the six lists: cached updates, the query text, the update object and the
    // data source. The update commands are set right after each call, since the table, key and
    // columns differ from list to list.
    auto lista = [](data::TQuery *q, data::TUpdateSQL *u, data::TDataSource *ds, const QString &nome,
                    const QString &sql) {
        q->Name = nome;
        q->CachedUpdates = true;
        q->SQL() << sql;
        q->UpdateObject = u;
        ds->SetDataSet(q);
    };
    lista(Q_Rateio_Frete_Compra.get(), updRateio.get(), dsRateio.get(),
          QStringLiteral("Q_Rateio_Frete_Compra"), transportadora::SqlRateio());
    entidade::ComandosPorChave(updRateio.get(), QStringLiteral("VORNA_VEN.RATEIO_VALOR_FRETE_COMPRA"),
                               QStringLiteral("ID_RATEIO_VALOR_FRETE_COMPRA"),
                               {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA", "PERCENTUAL1", "ESPECIE1",
                                "PERCENTUAL2", "ESPECIE2"});
    lista(Q_Transportadora_Frete_Venda.get(), updFreteVenda.get(), dsFreteVenda.get(),
          QStringLiteral("Q_Transportadora_Frete_Venda"), transportadora::SqlFreteVenda());
    entidade::ComandosPorChave(
        updFreteVenda.get(), QStringLiteral("VORNA_VEN.TRANSPORTADORA_FRETE_VENDA"),
        QStringLiteral("ID_TRANSPORTADORA_FRETE_VENDA"),
        {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA", "ID_CALCULO_FRETE", "ID_CALCULO_TRANSBORDO"});
    lista(qryTransportadora_Serie.get(), updSerie.get(), dsSerie.get(),
          QStringLiteral("qryTransportadora_Serie"), transportadora::SqlSerieEmpresa());
    entidade::ComandosPorChave(updSerie.get(), QStringLiteral("VORNA_VEN.TRANSPORTADORA_CTE"),
                               QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"),
                               {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA", "SERIE_TRANSPORTE",
                                "SERIE_TRANSPORTE_FORA_ESTADO", "SERIE_MDFE"});
    // This is a second query over the same rows as qryTransportadora_Serie, shown on the MDF-e
    // tab. The column list given to its commands leaves out the two CT-e series, which belong to
    // the other list. As both hold their own copy of the rows, the handlers close and reopen one
    // after writing through the other.
    lista(Q_SerieEmpresa.get(), updSerieEmpresa.get(), dsSerieEmpresa.get(), QStringLiteral("Q_SerieEmpresa"),
          transportadora::SqlSerieEmpresa());
    entidade::ComandosPorChave(updSerieEmpresa.get(), QStringLiteral("VORNA_VEN.TRANSPORTADORA_CTE"),
                               QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"),
                               {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA", "SERIE_MDFE"});
    lista(qryTransportadora_Seguro.get(), updSeguro.get(), dsSeguro.get(),
          QStringLiteral("qryTransportadora_Seguro"), transportadora::SqlSeguro());
    entidade::ComandosPorChave(updSeguro.get(), QStringLiteral("VORNA_VEN.TRANSPORTADORA_SEGURO"),
                               QStringLiteral("ID_TRANSPORTADORA_SEGURO"),
                               {"SEQUENCIAL_TRANSPORTADORA", "ID_SEGURADORA", "NOME_SEGURADORA",
                                "NUMERO_APOLICE", "DATA_CONTRATO", "DATA_VALIDADE", "VALOR_LIMITE_APOLICE",
                                "VALOR_LIMITE_FRACIONADO", "DATA_CRIACAO", "USUARIO_CRIACAO"});
    lista(qryCND.get(), updCND.get(), dsCND.get(), QStringLiteral("qryCND"), transportadora::SqlCnd());
    entidade::ComandosPorChave(updCND.get(), QStringLiteral("VORNA_VEN.TRANSPORTADORA_CND"),
                               QStringLiteral("ID_TRANSPORTADORA_CND"),
                               {"SEQUENCIAL_TRANSPORTADORA", "NUMERO", "PROTOCOLO", "DATA_VALIDADE"});
    qryOperadora->SQL() << QStringLiteral(
        "SELECT ID, DESCRICAO FROM VORNA_VEN.V_OPERADORA_CELULAR ORDER BY ID");
    qryTipoCartao->SQL() << QStringLiteral(
        "SELECT CODIGO, DESCRICAO FROM VORNA_FIS.V_TIPO_CARTAO ORDER BY CODIGO");
    qryTipoPropriedade->SQL() << QStringLiteral(
        "SELECT ID, DESCRICAO FROM VORNA_FIS.V_TIPO_PROPRIEDADE ORDER BY ID");
    dsOperadora->SetDataSet(qryOperadora.get());
    dsTipoCartao->SetDataSet(qryTipoCartao.get());
    dsTipoPropriedade->SetDataSet(qryTipoPropriedade.get());

    // ---------------------------------------------------------------- header
    data::TDataSource *ds = dsTransportadora.get();
    auto *cab = Make<TPanel>(this, QStringLiteral("pnlCabecalho"), this);
    cab->SetBounds(0, 40, 800, 90);
    lblEntidade = Make<TLabel>(this, QStringLiteral("lblEntidade"), cab);
    lblEntidade->SetBounds(8, 6, 780, 17);
    dbePlaca = Edit(this, cab, QStringLiteral("dbePlaca"), ds, QStringLiteral("PLACA_VEICULO"), 8, 44, 90,
                    QStringLiteral("Placa Veículo / UF"));
    // The state edit has no caption because the label of the plate edit before it names both
    // fields.
    dbeUFPlaca = Edit(this, cab, QStringLiteral("dbeUFPlaca"), ds, QStringLiteral("UF_PLACA"), 102, 44, 30);
    dbeCapacidade = Edit(this, cab, QStringLiteral("dbeCapacidade"), ds, QStringLiteral("CAPACIDADE_CARGA"),
                         150, 44, 90, QStringLiteral("Capacidade Carga"));
    dbeCapacidadeM3 =
        Edit(this, cab, QStringLiteral("dbeCapacidadeM3"), ds, QStringLiteral("CAPACIDADE_M3"), 270, 44, 70);
    // the capacities' units after their edits
    for (const auto &[nome, texto, x] : {std::tuple{"lblKg", "Kg", 244}, std::tuple{"lblM3", "M³", 344}}) {
        auto *u = Make<TLabel>(this, QString::fromLatin1(nome), cab);
        u->SetCaption(QString::fromUtf8(texto));
        u->SetBounds(x, 48, 22, 13);
    }
    dbeGerente = Edit(this, cab, QStringLiteral("dbeGerente"), ds, QStringLiteral("CODIGO_GERENTE"), 370, 44,
                      70, QStringLiteral("Gerente"));
    // The manager edit is wired by hand and does not go through Codifica like the other coded
    // edits. Its exit handler warns about an unknown code without aborting, and its lookup has its
    // own query function. Passing it to Codifica as well would create a second button with this
    // same name.
    sbGerente = Make<TSpeedButton>(this, QStringLiteral("sbGerente"), cab);
    sbGerente->SetBounds(442, 44, 21, 21);
    Descricao(this, cab, QStringLiteral("dbeNomeGerente"), ds, QStringLiteral("NOME_GERENTE"), 466, 44, 300);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 132, 800, 480);
    tsFreteCompra = Aba(this, PageControl1, QStringLiteral("tsFreteCompra"), QStringLiteral("Frete Compra"));
    tsFreteVenda = Aba(this, PageControl1, QStringLiteral("tsFreteVenda"), QStringLiteral("Frete Venda"));
    tsConhecimento = Aba(this, PageControl1, QStringLiteral("tsConhecimento"),
                         QStringLiteral("Conhecimento de Transporte"));
    tsManifesto = Aba(this, PageControl1, QStringLiteral("tsManifesto"),
                      QStringLiteral("Manifesto de Documentos Fiscais"));
    tsMonitoramento =
        Aba(this, PageControl1, QStringLiteral("tsMonitoramento"), QStringLiteral("Monitoramento Viagem"));

    // ---------------------------------------------------------------- purchase freight
    dbeMetodoCompra =
        Edit(this, tsFreteCompra, QStringLiteral("dbeMetodoCompra"), ds,
             QStringLiteral("ID_CALCULO_FRETE_COMPRA"), 8, 24, 70, QStringLiteral("Método Cálculo"));
    Descricao(this, tsFreteCompra, QStringLiteral("dbeDescricaoMetodoCompra"), ds,
              QStringLiteral("DESCRICAO_CALCULO_FRETE_COMPRA"), 82, 24, 300);
    chkGeraCtrc = Caixa(this, tsFreteCompra, QStringLiteral("chkGeraCtrc"), ds, QStringLiteral("GERA_CTRC"),
                        QStringLiteral("Gerar CTRC no Fechamento do Frete"), 400, 26, 260);
    dbeEspecie = Edit(this, tsFreteCompra, QStringLiteral("dbeEspecie"), ds, QStringLiteral("ESPECIE"), 8, 68,
                      60, QStringLiteral("Espécie"));
    dbeSerie = Edit(this, tsFreteCompra, QStringLiteral("dbeSerie"), ds, QStringLiteral("SERIE"), 80, 68, 60,
                    QStringLiteral("Série"));
    dbeCategoriaEntrada = Edit(this, tsFreteCompra, QStringLiteral("dbeCategoriaEntrada"), ds,
                               QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), 160, 68, 70,
                               QStringLiteral("Categoria Entrada"));
    Descricao(this, tsFreteCompra, QStringLiteral("dbeDescricaoCategoria"), ds,
              QStringLiteral("DESCRICAO_CATEGORIA"), 234, 68, 300);
    dbeNaturezaDE =
        Edit(this, tsFreteCompra, QStringLiteral("dbeNaturezaDE"), ds, QStringLiteral("NATUREZA_OPERACAO_DE"),
             8, 112, 70, QStringLiteral("Natureza Dentro Estado"));
    Descricao(this, tsFreteCompra, QStringLiteral("dbeNomeNaturezaDE"), ds,
              QStringLiteral("NOME_NATUREZA_DE"), 82, 112, 280);
    dbeNaturezaFE =
        Edit(this, tsFreteCompra, QStringLiteral("dbeNaturezaFE"), ds, QStringLiteral("NATUREZA_OPERACAO_FE"),
             390, 112, 70, QStringLiteral("Natureza Fora Estado"));
    Descricao(this, tsFreteCompra, QStringLiteral("dbeNomeNaturezaFE"), ds,
              QStringLiteral("NOME_NATUREZA_FE"), 464, 112, 280);
    {
        auto *gb = Make<TGroupBox>(this, QStringLiteral("gbRateio"), tsFreteCompra);
        gb->SetCaption(QStringLiteral("Rateio Valores do Frete sobre Compras"));
        gb->SetBounds(8, 146, 770, 290);
        grdRateio = Grade(this, gb, QStringLiteral("grdRateio"), dsRateio.get(), 8, 20, 650, 260);
        // The order of these columns is relied on by number. Column 0 is the company, 2 and 4 are
        // the two title kinds, and 1 and 3 are their percentages; grdRateioKeyDown,
        // grdRateioColExit and MostraRecusaLista use 0, 2, 3 and 4. Inserting or moving a column
        // means changing those methods too.
        entidade::Coluna(grdRateio, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70);
        // the two shares told apart by their number
        entidade::Coluna(grdRateio, QStringLiteral("PERCENTUAL1"), QStringLiteral("% 1"), 70);
        entidade::Coluna(grdRateio, QStringLiteral("CODIGO_ESPECIE1"), QStringLiteral("Espécie 1"), 80);
        entidade::Coluna(grdRateio, QStringLiteral("PERCENTUAL2"), QStringLiteral("% 2"), 70);
        entidade::Coluna(grdRateio, QStringLiteral("CODIGO_ESPECIE2"), QStringLiteral("Espécie 2"), 80);
        B_AdicionaRateio = Botao(this, gb, QStringLiteral("B_AdicionaRateio"), QStringLiteral("&Adiciona"),
                                 QStringLiteral("Adiciona rateio"), 666, 20);
        B_ExcluiRateio = Botao(this, gb, QStringLiteral("B_ExcluiRateio"), QStringLiteral("&Exclui"),
                               QStringLiteral("Exclui rateio"), 666, 50);
    }

    // ---------------------------------------------------------------- sales freight
    pcFreteVenda = Make<TPageControl>(this, QStringLiteral("pcFreteVenda"), tsFreteVenda);
    pcFreteVenda->SetBounds(0, 0, 790, 450);
    tsFrete = Aba(this, pcFreteVenda, QStringLiteral("tsFrete"), QStringLiteral("Frete"));
    tsSubcontratacao =
        Aba(this, pcFreteVenda, QStringLiteral("tsSubcontratacao"), QStringLiteral("Subcontratação"));
    grdFreteVenda = Grade(this, tsFrete, QStringLiteral("grdFreteVenda"), dsFreteVenda.get(), 8, 8, 660, 180);
    sbFreteVenda = Make<TStatusBar>(this, QStringLiteral("sbFreteVenda"), tsFrete);
    sbFreteVenda->SetBounds(8, 190, 660, 19);
    // Positions 0, 2 and 4 hold the codes and 1, 3 and 5 their descriptions. kColunasFreteVenda
    // and grdFreteVendaColEnter refer to the code columns by these positions, so the order here
    // and the numbers there must change together.
    entidade::Coluna(grdFreteVenda, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60);
    entidade::Coluna(grdFreteVenda, QStringLiteral("NOME_EMPRESA"), QStringLiteral("Nome"), 150);
    entidade::Coluna(grdFreteVenda, QStringLiteral("ID_CALCULO_FRETE"), QStringLiteral("Método Cálculo"), 90);
    entidade::Coluna(grdFreteVenda, QStringLiteral("DESCRICAO_CALCULO_FRETE"), QStringLiteral("Descrição"),
                     120);
    entidade::Coluna(grdFreteVenda, QStringLiteral("ID_CALCULO_TRANSBORDO"),
                     QStringLiteral("Método Transbordo"), 100);
    entidade::Coluna(grdFreteVenda, QStringLiteral("DESCRICAO_CALCULO_TRANSBORDO"),
                     QStringLiteral("Descrição Cálculo Transbordo"), 140);
    B_AdicionaFreteVenda =
        Botao(this, tsFrete, QStringLiteral("B_AdicionaFreteVenda"), QStringLiteral("A&diciona"),
              QStringLiteral("Adiciona método por empresa"), 676, 8);
    B_ModificaFreteVenda =
        Botao(this, tsFrete, QStringLiteral("B_ModificaFreteVenda"), QStringLiteral("M&odifica"),
              QStringLiteral("Modifica método por empresa"), 676, 38);
    B_ExcluiFreteVenda = Botao(this, tsFrete, QStringLiteral("B_ExcluiFreteVenda"), QStringLiteral("E&xclui"),
                               QStringLiteral("Exclui método por empresa"), 676, 68);
    chkAceitaObs =
        Caixa(this, tsFrete, QStringLiteral("chkAceitaObs"), ds, QStringLiteral("ACEITA_OBS_SUBCONTRATO"),
              QStringLiteral("Aceita Observação de Subcontrato"), 8, 220, 260);
    chkDescontarTaxa = Caixa(this, tsFrete, QStringLiteral("chkDescontarTaxa"), ds,
                             QStringLiteral("DESCONTAR_TAXA_MONITORAMENTO"),
                             QStringLiteral("Descontar Taxa de Monitoramento"), 8, 244, 230);
    dbeTaxa = Edit(this, tsFrete, QStringLiteral("dbeTaxa"), ds, QStringLiteral("TAXA_MONITORAMENTO"), 8, 284,
                   110, QStringLiteral("Taxa de Monitoramento a Descontar"));
    rgFormaDesconto = Make<TDBRadioGroup>(this, QStringLiteral("rgFormaDesconto"), tsFrete);
    rgFormaDesconto->SetCaption(QStringLiteral("Forma de Desconto"));
    rgFormaDesconto->Items()->Add(QStringLiteral("Romaneio"));
    rgFormaDesconto->Items()->Add(QStringLiteral("Pedido"));
    // The values pair with the items by position: "Romaneio" stores R and "Pedido" stores P. Both
    // lists must be kept in the same order.
    rgFormaDesconto->Values()->Add(QStringLiteral("R"));
    rgFormaDesconto->Values()->Add(QStringLiteral("P"));
    rgFormaDesconto->SetDataSource(ds);
    rgFormaDesconto->SetDataField(QStringLiteral("FORMA_DESCONTO"));
    rgFormaDesconto->SetBounds(270, 236, 150, 66);
    chkComestivel = Caixa(this, tsFrete, QStringLiteral("chkComestivel"), ds,
                          QStringLiteral("TIPO_COMESTIVEL"), QStringLiteral("Comestíveis"), 430, 250, 120);
    chkNaoComestivel =
        Caixa(this, tsFrete, QStringLiteral("chkNaoComestivel"), ds, QStringLiteral("TIPO_NAO_COMESTIVEL"),
              QStringLiteral("Não Comestíveis"), 430, 274, 140);
    chkEnviarEmail = Caixa(this, tsFrete, QStringLiteral("chkEnviarEmail"), ds,
                           QStringLiteral("ENVIAR_EMAIL_TRANSPORTADORA"),
                           QStringLiteral("Enviar email para Transportadora"), 8, 320, 260);
    dbeAutoTexto =
        Edit(this, tsFrete, QStringLiteral("dbeAutoTexto"), ds, QStringLiteral("ID_AUTO_TEXTO"), 8, 344, 70);
    Descricao(this, tsFrete, QStringLiteral("dbeDescricaoAutoTexto"), ds,
              QStringLiteral("DESCRICAO_AUTO_TEXTO"), 82, 344, 300);

    chkSubcontratado = Caixa(this, tsSubcontratacao, QStringLiteral("chkSubcontratado"), ds,
                             QStringLiteral("SUBCONTRATADO"), QStringLiteral("Subcontratado"), 8, 8, 140);
    // This radio group is not bound to the row. The row keeps a code in TIPO_SUBCONTRATACAO,
    // chkSubcontratadoClick turns the code into a position and rgTipoSubcontratacaoClick turns the
    // position back into a code.
    rgTipoSubcontratacao = Make<TRadioGroup>(this, QStringLiteral("rgTipoSubcontratacao"), tsSubcontratacao);
    rgTipoSubcontratacao->SetCaption(QStringLiteral("Tipo Subcontratação"));
    // The order of the items must follow IndiceSubcontratacao, from 0 for "Conta Corrente" to 3
    // for "CIOT Automático", because the item index is compared directly with those constants.
    for (const char *t : {"Conta Corrente", "Carta Frete", "CIOT Manual", "CIOT Automático"})
        rgTipoSubcontratacao->Items()->Add(QString::fromUtf8(t));
    rgTipoSubcontratacao->SetColumns(4);
    rgTipoSubcontratacao->SetBounds(8, 30, 600, 44);
    dbeEmpresaLocal = Edit(this, tsSubcontratacao, QStringLiteral("dbeEmpresaLocal"), ds,
                           QStringLiteral("EMPRESA_LOCAL_PAGAR"), 8, 96, 60, QStringLiteral("Empresa Local"));
    Descricao(this, tsSubcontratacao, QStringLiteral("dbeDescricaoLocal"), ds,
              QStringLiteral("DESCRICAO_LOCAL_PAGAR"), 72, 96, 220);
    dbeEspecieTitulo = Edit(this, tsSubcontratacao, QStringLiteral("dbeEspecieTitulo"), ds,
                            QStringLiteral("CODIGO_ESPECIE"), 300, 96, 60, QStringLiteral("Espécie Título"));
    Descricao(this, tsSubcontratacao, QStringLiteral("dbeDescricaoEspecie"), ds,
              QStringLiteral("DESCRICAO_ESPECIE_TITULO"), 364, 96, 160);
    dbeEmpenho = Edit(this, tsSubcontratacao, QStringLiteral("dbeEmpenho"), ds,
                      QStringLiteral("CODIGO_EMPENHO_PAGAR"), 530, 96, 70, QStringLiteral("Conta Contábil"));
    Descricao(this, tsSubcontratacao, QStringLiteral("dbeDescricaoEmpenho"), ds,
              QStringLiteral("DESCRICAO_EMPENHO"), 604, 96, 170);
    gbCartao = Make<TGroupBox>(this, QStringLiteral("gbCartao"), tsSubcontratacao);
    gbCartao->SetCaption(QStringLiteral("Cartão"));
    gbCartao->SetBounds(8, 130, 770, 290);
    pcCartao = Make<TPageControl>(this, QStringLiteral("pcCartao"), gbCartao);
    pcCartao->SetBounds(8, 18, 754, 186);
    tsDadosCartao = Aba(this, pcCartao, QStringLiteral("tsDadosCartao"), QStringLiteral("Dados do Cartão"));
    tsPortador = Aba(this, pcCartao, QStringLiteral("tsPortador"), QStringLiteral("Portador"));
    dbeBanco = Edit(this, tsDadosCartao, QStringLiteral("dbeBanco"), ds, QStringLiteral("CODIGO_BANCO"), 8, 36, 60,
                    QStringLiteral("Banco"));
    Descricao(this, tsDadosCartao, QStringLiteral("dbeDescricaoBanco"), ds, QStringLiteral("DESCRICAO_BANCO"), 72,
              36, 200);
    dbeNumeroCartao = Edit(this, tsDadosCartao, QStringLiteral("dbeNumeroCartao"), ds,
                           QStringLiteral("NUMERO_CARTAO"), 290, 36, 170, QStringLiteral("Número"));
    // The three card lists receive a list source but no field of the carrier row. Their keys are
    // copied in by FormShow and read back in the carrier's BeforePost, so choosing an entry does
    // not by itself touch the row. The name loses a two-letter prefix here: cbTipoCartao gets
    // lblTipoCartao.
    auto lookup = [this](TWinControl *pai, const QString &nome, data::TDataSource *fonte,
                         const QString &chave, const QString &rotulo, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + nome.mid(2), pai);
        l->SetCaption(rotulo);
        l->SetBounds(x, y - 16, 150, 15);
        auto *c = Make<TDBLookupComboBox>(this, nome, pai);
        c->SetListSource(fonte);
        c->KeyField = chave;
        c->ListField = QStringLiteral("DESCRICAO");
        c->SetBounds(x, y, 180, 21);
        return c;
    };
    cbTipoCartao = lookup(tsDadosCartao, QStringLiteral("cbTipoCartao"), dsTipoCartao.get(),
                          QStringLiteral("CODIGO"), QStringLiteral("Tipo"), 470, 36);
    dbeNumeroControle =
        Edit(this, tsDadosCartao, QStringLiteral("dbeNumeroControle"), ds, QStringLiteral("NUMERO_CONTROLE"), 8,
             80, 170, QStringLiteral("Número Controle"));
    // Read-only because the status comes from the card service: B_ConsultarClick writes it after a
    // query that returned one.
    dbeStatus =
        Descricao(this, tsDadosCartao, QStringLiteral("dbeStatus"), ds, QStringLiteral("STATUS"), 190, 80, 400);
    dbePortadorNome = Edit(this, tsPortador, QStringLiteral("dbePortadorNome"), ds,
                           QStringLiteral("PORTADOR_NOME"), 8, 36, 260, QStringLiteral("Portador Nome"));
    cbOperadora = lookup(tsPortador, QStringLiteral("cbOperadora"), dsOperadora.get(), QStringLiteral("ID"),
                         QStringLiteral("Operadora Celular"), 280, 36);
    cbTipoPropriedade = lookup(tsPortador, QStringLiteral("cbTipoPropriedade"), dsTipoPropriedade.get(),
                               QStringLiteral("ID"), QStringLiteral("Tipo Propriedade"), 470, 36);
    dbeResideDesde = Edit(this, tsPortador, QStringLiteral("dbeResideDesde"), ds,
                          QStringLiteral("RESIDE_DESDE"), 8, 80, 90, QStringLiteral("Reside desde"));
    dbePortadorRG = Edit(this, tsPortador, QStringLiteral("dbePortadorRG"), ds, QStringLiteral("PORTADOR_RG"),
                         110, 80, 120, QStringLiteral("RG"));
    dbePortadorCPF = Edit(this, tsPortador, QStringLiteral("dbePortadorCPF"), ds,
                          QStringLiteral("PORTADOR_CPF"), 240, 80, 120, QStringLiteral("CPF"));
    dbePortadorNascimento =
        Edit(this, tsPortador, QStringLiteral("dbePortadorNascimento"), ds,
             QStringLiteral("PORTADOR_DATA_NASCIMENTO"), 370, 80, 90, QStringLiteral("Data Nacimento"));
    B_Consultar = Botao(this, gbCartao, QStringLiteral("B_Consultar"), QStringLiteral("Consultar"),
                        QStringLiteral("Consulta o cartão"), 8, 210, 110);
    B_IncluirCartao =
        Botao(this, gbCartao, QStringLiteral("B_IncluirCartao"), QStringLiteral("Incluir Cartão"),
              QStringLiteral("Inclui o cartão"), 126, 210, 110);

    // ---------------------------------------------------------------- CT-e
    pcConhecimento = Make<TPageControl>(this, QStringLiteral("pcConhecimento"), tsConhecimento);
    pcConhecimento->SetBounds(0, 0, 790, 450);
    tsGeral = Aba(this, pcConhecimento, QStringLiteral("tsGeral"), QStringLiteral("Geral"));
    tsSeguro = Aba(this, pcConhecimento, QStringLiteral("tsSeguro"), QStringLiteral("Seguro"));
    tsCND = Aba(this, pcConhecimento, QStringLiteral("tsCND"), QStringLiteral("CND"));
    // Not bound to the row, unlike the boxes made by Caixa. FormShow copies the stored flag into
    // it and chkGerarCteClick applies the whole set of effects, since ticking it changes several
    // columns and not just one. chkSerieForaEstado and chkGerarMdfe work the same way.
    chkGerarCte = Make<TCheckBox>(this, QStringLiteral("chkGerarCte"), tsGeral);
    chkGerarCte->SetCaption(QStringLiteral("Gerar Conhecimento de Transporte"));
    chkGerarCte->SetBounds(8, 8, 260, 17);
    dbeSerieTransporte = Edit(this, tsGeral, QStringLiteral("dbeSerieTransporte"), ds,
                              QStringLiteral("SERIE_TRANSPORTE"), 8, 48, 60, QStringLiteral("Série"));
    chkSerieForaEstado = Make<TCheckBox>(this, QStringLiteral("chkSerieForaEstado"), tsGeral);
    chkSerieForaEstado->SetCaption(
        QStringLiteral("Série Específica para CTe's com  início de prestação fora do estado"));
    chkSerieForaEstado->SetBounds(90, 50, 420, 17);
    dbeSerieForaEstado = Edit(this, tsGeral, QStringLiteral("dbeSerieForaEstado"), ds,
                              QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO"), 520, 48, 50,
                              QStringLiteral("Série Fora do Estado"));
    dbeSituacaoPisCofins = Edit(this, tsGeral, QStringLiteral("dbeSituacaoPisCofins"), ds,
                                QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS"), 8, 92, 50,
                                QStringLiteral("Situação Tributária"));
    Descricao(this, tsGeral, QStringLiteral("dbeDescricaoPisCofins"), ds,
              QStringLiteral("DESC_SITUACAO_PIS_COFIS"), 62, 92, 300);
    dbeAliquotaPis = Edit(this, tsGeral, QStringLiteral("dbeAliquotaPis"), ds, QStringLiteral("ALIQUOTA_PIS"),
                          380, 92, 80, QStringLiteral("Alíquota PIS"));
    dbeAliquotaCofins =
        Edit(this, tsGeral, QStringLiteral("dbeAliquotaCofins"), ds, QStringLiteral("ALIQUOTA_COFINS"), 470,
             92, 80, QStringLiteral("Alíquota COFINS"));
    dbeRntrc = Edit(this, tsGeral, QStringLiteral("dbeRntrc"), ds, QStringLiteral("RNTRC"), 8, 136, 90,
                    QStringLiteral("RNTRC"));
    Descricao(this, tsGeral, QStringLiteral("dbeRntrcValidade"), ds, QStringLiteral("RNTRC_DATA_VALIDADE"),
              110, 136, 90);
    Descricao(this, tsGeral, QStringLiteral("dbeRntrcSituacao"), ds, QStringLiteral("RNTRC_SITUACAO"), 210,
              136, 160);
    grdSerie = Grade(this, tsGeral, QStringLiteral("grdSerie"), dsSerie.get(), 8, 176, 660, 240);
    entidade::Coluna(grdSerie, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60);
    entidade::Coluna(grdSerie, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 300);
    entidade::Coluna(grdSerie, QStringLiteral("SERIE_TRANSPORTE"), QStringLiteral("Série"), 80);
    entidade::Coluna(grdSerie, QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO"),
                     QStringLiteral("Série Fora Estado"), 110);
    // These three buttons and the insurance ones follow the CT-e box through AplicaCte. The
    // certificate buttons are not in that method's list, so the box does not affect them.
    B_IncluiSerie = Botao(this, tsGeral, QStringLiteral("B_IncluiSerie"), QStringLiteral("&Adiciona"),
                          QStringLiteral("Inclui Configuração por Empresa"), 676, 176);
    B_AlteraSerie = Botao(this, tsGeral, QStringLiteral("B_AlteraSerie"), QStringLiteral("&Modifica"),
                          QStringLiteral("Altera Configuração por Empresa"), 676, 206);
    B_ExcluiSerie = Botao(this, tsGeral, QStringLiteral("B_ExcluiSerie"), QStringLiteral("&Exclui"),
                          QStringLiteral("Exclui Configuração por Empresa"), 676, 236);
    grdSeguro = Grade(this, tsSeguro, QStringLiteral("grdSeguro"), dsSeguro.get(), 8, 8, 660, 400);
    entidade::Coluna(grdSeguro, QStringLiteral("ID_TRANSPORTADORA_SEGURO"), QStringLiteral("Código"), 50);
    entidade::Coluna(grdSeguro, QStringLiteral("NOME_SEGURADORA"), QStringLiteral("Seguradora"), 140);
    entidade::Coluna(grdSeguro, QStringLiteral("DATA_CONTRATO"), QStringLiteral("Data Contrato"), 80);
    entidade::Coluna(grdSeguro, QStringLiteral("DATA_VALIDADE"), QStringLiteral("Data Validade"), 80);
    entidade::Coluna(grdSeguro, QStringLiteral("NUMERO_APOLICE"), QStringLiteral("Nº Apólice"), 80);
    entidade::Coluna(grdSeguro, QStringLiteral("VALOR_LIMITE_APOLICE"),
                     QStringLiteral("Valor Garantia Apólice"), 110);
    entidade::Coluna(grdSeguro, QStringLiteral("VALOR_LIMITE_FRACIONADO"),
                     QStringLiteral("Valor Garantia Fracionado"), 120);
    entidade::Coluna(grdSeguro, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário"), 80);
    entidade::Coluna(grdSeguro, QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data"), 120);
    B_IncluiSeguro = Botao(this, tsSeguro, QStringLiteral("B_IncluiSeguro"), QStringLiteral("&Adiciona"),
                           QStringLiteral("Inclui Seguro"), 676, 8);
    B_AlteraSeguro = Botao(this, tsSeguro, QStringLiteral("B_AlteraSeguro"), QStringLiteral("&Modifica"),
                           QStringLiteral("Altera Seguro"), 676, 38);
    B_ExcluiSeguro = Botao(this, tsSeguro, QStringLiteral("B_ExcluiSeguro"), QStringLiteral("&Exclui"),
                           QStringLiteral("Exclui Seguro"), 676, 68);
    grdCND = Grade(this, tsCND, QStringLiteral("grdCND"), dsCND.get(), 8, 8, 660, 400);
    entidade::Coluna(grdCND, QStringLiteral("NUMERO"), QStringLiteral("Número"), 160);
    entidade::Coluna(grdCND, QStringLiteral("PROTOCOLO"), QStringLiteral("Protocolo"), 160);
    entidade::Coluna(grdCND, QStringLiteral("DATA_VALIDADE"), QStringLiteral("Validade"), 90);
    B_IncluiCND = Botao(this, tsCND, QStringLiteral("B_IncluiCND"), QStringLiteral("&Adiciona"),
                        QStringLiteral("Inclui CND"), 676, 8);
    B_AlteraCND = Botao(this, tsCND, QStringLiteral("B_AlteraCND"), QStringLiteral("&Modifica"),
                        QStringLiteral("Altera CND"), 676, 38);
    B_ExcluiCND = Botao(this, tsCND, QStringLiteral("B_ExcluiCND"), QStringLiteral("&Exclui"),
                        QStringLiteral("Exclui CND"), 676, 68);

    // ---------------------------------------------------------------- MDF-e, monitoring
    chkGerarMdfe = Make<TCheckBox>(this, QStringLiteral("chkGerarMdfe"), tsManifesto);
    chkGerarMdfe->SetCaption(QStringLiteral("Gerar Manifesto Eletrônico de Documentos Fiscais"));
    chkGerarMdfe->SetBounds(8, 8, 360, 17);
    // Bound to the same RNTRC column as dbeRntrc on the CT-e tab, so both edits show one value.
    // That sharing is why unticking one box may empty the column only while the other kind of
    // document is off.
    dbeRntrcMdfe = Edit(this, tsManifesto, QStringLiteral("dbeRntrcMdfe"), ds, QStringLiteral("RNTRC"), 8, 48,
                        90, QStringLiteral("RNTRC"));
    auto *lblEmitente = Make<TLabel>(this, QStringLiteral("lblTipoEmitente"), tsManifesto);
    lblEmitente->SetCaption(QStringLiteral("Tipo Emitente"));
    lblEmitente->SetBounds(110, 32, 200, 15);
    cbTipoEmitente = Make<TComboBox>(this, QStringLiteral("cbTipoEmitente"), tsManifesto);
    // The position in this list is the number stored in TIPO_EMITENTE, 0 to 2, so items may not be
    // reordered. Position 2 is the one that locks the carrier type.
    for (const char *t :
         {"Nenhum", "Prestação de Serviço de Transporte", "Não Prestação de Serviço de Transporte"})
        cbTipoEmitente->Items()->Add(QString::fromUtf8(t));
    cbTipoEmitente->SetBounds(110, 48, 260, 21);
    auto *lblTransportador = Make<TLabel>(this, QStringLiteral("lblTipoTransportador"), tsManifesto);
    lblTransportador->SetCaption(QStringLiteral("Tipo Transportador"));
    lblTransportador->SetBounds(380, 32, 200, 15);
    cbTipoTransportador = Make<TComboBox>(this, QStringLiteral("cbTipoTransportador"), tsManifesto);
    // The positions match the codes NS, ETC, TAC and CTC, which are listed in this order both in
    // FormShow and in cbTipoTransportadorChange. "Não selecionado" therefore stands for NS.
    for (const char *t : {"Não selecionado", "ETC", "TAC", "CTC"})
        cbTipoTransportador->Items()->Add(QString::fromUtf8(t));
    cbTipoTransportador->SetBounds(380, 48, 160, 21);
    dbeCategoria =
        Edit(this, tsManifesto, QStringLiteral("dbeCategoria"), ds,
             QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), 8, 92, 70, QStringLiteral("Categoria"));
    Descricao(this, tsManifesto, QStringLiteral("dbeDescricaoCategoriaPedido"), ds,
              QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO"), 82, 92, 300);
    chkMdfeAutomatico = Caixa(this, tsManifesto, QStringLiteral("chkMdfeAutomatico"), ds,
                              QStringLiteral("GERA_MDFE_AUTOMATICO"),
                              QStringLiteral("Gerar Automaticamente MDFe no Faturamento"), 400, 94, 320);
    {
        auto *gb = Make<TGroupBox>(this, QStringLiteral("gbSerieEmpresa"), tsManifesto);
        gb->SetCaption(QStringLiteral("   Série por Empresa "));
        gb->SetBounds(8, 126, 770, 290);
        grdSerieMdfe = Grade(this, gb, QStringLiteral("grdSerieMdfe"), dsSerieEmpresa.get(), 8, 20, 650, 260);
        // Company and name are read-only in this grid, so a user can type the series alone.
        // Companies come in through B_IncluiEmpresaClick, whose lookup leaves out those that
        // already have a row.
        entidade::Coluna(grdSerieMdfe, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60)
            ->SetReadOnly(true);
        entidade::Coluna(grdSerieMdfe, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 300)
            ->SetReadOnly(true);
        entidade::Coluna(grdSerieMdfe, QStringLiteral("SERIE_MDFE"), QStringLiteral("Série"), 80);
        B_IncluiEmpresa = Botao(this, gb, QStringLiteral("B_IncluiEmpresa"), QStringLiteral("&Adiciona"),
                                QStringLiteral("Inclui Empresa"), 666, 20);
        B_ExcluiEmpresa = Botao(this, gb, QStringLiteral("B_ExcluiEmpresa"), QStringLiteral("&Exclui"),
                                QStringLiteral("Excluir Empresa"), 666, 50);
    }
    chkMonitoramento =
        Caixa(this, tsMonitoramento, QStringLiteral("chkMonitoramento"), ds,
              QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO"),
              QStringLiteral("Realizar Integração Automática com Sistema de Monitoramento"), 8, 8, 460);

    // ---------------------------------------------------------------- context menus
    pmRateio = MenuDaLista(this, grdRateio, QStringLiteral("pmRateio"),
                           {{"&Adiciona", B_AdicionaRateio}, {"&Exclui", B_ExcluiRateio}});
    pmFreteVenda = MenuDaLista(
        this, grdFreteVenda, QStringLiteral("pmFreteVenda"),
        {{"&Adiciona", B_AdicionaFreteVenda}, {"&Modifica", B_ModificaFreteVenda}, {"&Exclui", B_ExcluiFreteVenda}});
    pmSerie = MenuDaLista(this, grdSerie, QStringLiteral("pmSerie"),
                          {{"&Adiciona", B_IncluiSerie}, {"&Modifica", B_AlteraSerie}, {"&Exclui", B_ExcluiSerie}});
    pmSeguro = MenuDaLista(
        this, grdSeguro, QStringLiteral("pmSeguro"),
        {{"&Adiciona", B_IncluiSeguro}, {"&Modifica", B_AlteraSeguro}, {"&Exclui", B_ExcluiSeguro}});
    pmCND = MenuDaLista(this, grdCND, QStringLiteral("pmCND"),
                        {{"&Adiciona", B_IncluiCND}, {"&Modifica", B_AlteraCND}, {"&Exclui", B_ExcluiCND}});
    pmSerieMdfe = MenuDaLista(this, grdSerieMdfe, QStringLiteral("pmSerieMdfe"),
                              {{"&Adiciona", B_IncluiEmpresa}, {"&Exclui", B_ExcluiEmpresa}});
    // a double click changes the selected row while its change button is enabled
    for (auto [grade, botao] : {std::pair{grdSerie, B_AlteraSerie}, std::pair{grdSeguro, B_AlteraSeguro},
                                std::pair{grdCND, B_AlteraCND}}) {
        TButton *b = botao;
        grade->OnDblClick = [b](TObject *) {
            if (b->Enabled()) b->Click();
        };
    }

    // ---------------------------------------------------------------- list grids
    grdRateio->OnKeyDown = [this](TObject *, Word &Key, TShiftState Shift) { grdRateioKeyDown(Key, Shift); };
    grdRateio->OnColEnter = [this](TObject *) { colunaRateio_ = grdRateio->SelectedIndex(); };
    // When this event runs, the remembered column is the one being left, while the grid's own
    // index may already be the new one. Going from column 2 to 3 passes 2 to grdRateioColExit. The
    // memory is updated before the call, because that method may itself move the selection.
    grdRateio->OnColExit = [this](TObject *) {
        const int deixada = colunaRateio_;
        colunaRateio_ = grdRateio->SelectedIndex();
        // moveColuna_ is on while SelecionaColuna moves the selection from code. Without this test
        // such a move would run the exit logic again, which writes the row, moves the column and
        // can post.
        if (!moveColuna_) grdRateioColExit(deixada);
    };
    grdFreteVenda->OnKeyDown = [this](TObject *, Word &Key, TShiftState Shift) {
        grdFreteVendaKeyDown(Key, Shift);
    };
    grdFreteVenda->OnColEnter = [this](TObject *) { grdFreteVendaColEnter(); };
    grdFreteVenda->OnColExit = [this](TObject *) {
        const int deixada = colunaFreteVenda_;
        colunaFreteVenda_ = grdFreteVenda->SelectedIndex();
        if (!moveColuna_) grdFreteVendaColExit(deixada);
    };
    // leaving a series grid writes what it holds and reloads the other list
    grdSerie->OnExit = [this](TObject *) {
        if (basecomum::EmEdicao(qryTransportadora_Serie.get())) qryTransportadora_Serie->Post();
        if (Q_SerieEmpresa->Active()) {
            Q_SerieEmpresa->Close();
            Q_SerieEmpresa->Open();
        }
    };
    grdSerieMdfe->OnExit = [this](TObject *) {
        if (basecomum::EmEdicao(Q_SerieEmpresa.get())) Q_SerieEmpresa->Post();
        // The post above leaves the row in the cache, and a company added by B_IncluiEmpresaClick
        // waits there as well. They have to be written before the CT-e list is reopened, otherwise
        // that list would read the old series.
        if (Q_SerieEmpresa->UpdatesPending())
            fornecedor::GravaLinha(Q_SerieEmpresa.get(), QStringLiteral("grava_serie_mdfe"));
        qryTransportadora_Serie->Close();
        qryTransportadora_Serie->Open();
    };
    // Showing the sales tab goes back to its first inner tab and to the company column, which also
    // refreshes the F3 hint in the status bar. A failure to take the focus is swallowed so that it
    // does not stop the tab from showing.
    tsFreteVenda->OnShow = [this](TObject *) {
        pcFreteVenda->SetActivePage(tsFrete);
        SelecionaColuna(grdFreteVenda, 0);
        try {
            if (grdFreteVenda->CanFocus()) grdFreteVenda->SetFocus();
        } catch (...) {
        }
    };
    pcCartao->OnChange = [this](TObject *) { AplicaPortador(); };

    // ---------------------------------------------------------------- events
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    QryTransportadora->BeforePost = [this](data::TDataSet *d) {
        transportadora::ContextoValidacao c;
        // Collects what the rules cannot read from the row: whether the manager edit has the
        // focus, and the keys chosen in the three unbound card lists. A list with no numeric key
        // converts to 0, which the rules take as none.
        c.gerenteComFoco = ActiveControl() == dbeGerente;
        c.tipoCartao = cbTipoCartao->KeyValue().toLongLong();
        c.operadoraCelular = cbOperadora->KeyValue().toLongLong();
        c.tipoPropriedade = cbTipoPropriedade->KeyValue().toLongLong();
        if (auto r = transportadora::ValidaTransportadora(*d, *BaseDe(d), c)) {
            MostraRecusa(*r);
            // The message has been shown by now, so the abort only has to stop the post. The row
            // stays in editing with what the user typed.
            data::Abort();
        }
    };
    // The two flags let the CT-e and MDF-e box handlers act. They go off once the row is posted
    // and come back when it enters edit or insert, so a box set from code in between does not put
    // the row into editing again.
    QryTransportadora->AfterPost = [this](data::TDataSet *) {
        AcionaEventoChkBox = false;
        AcionaEventoCbxManifesto = false;
    };
    QryTransportadora->OnNewRecord = [](data::TDataSet *d) {
        if (data::TQuery *e = Entidade()) transportadora::PreencheNovaTransportadora(*d, *e);
    };
    // The last guard for a locked record: whichever control or method tries to insert or edit, the
    // dataset refuses. The same handler serves BeforeEdit below, so the two ways into editing
    // share one rule.
    QryTransportadora->BeforeInsert = [this](data::TDataSet *) {
        if (!editavel_) data::Abort();
    };
    QryTransportadora->BeforeEdit = QryTransportadora->BeforeInsert;
    QryTransportadora->AfterEdit = [this](data::TDataSet *) {
        AcionaEventoChkBox = true;
        AcionaEventoCbxManifesto = true;
    };
    QryTransportadora->AfterInsert = QryTransportadora->AfterEdit;
    // The save button and its menu item follow the state of the row. FormShow turns the button
    // off, and the first change that puts the row into editing turns it on here.
    dsTransportadora->OnStateChange = [this](data::TDataSource *) {
        B_Grava->SetEnabled(editavel_ && Editando());
        Grava1->SetEnabled(B_Grava->Enabled());
    };
    dbeGerente->OnExit = [this](TObject *s) { dbeGerenteExit(s); };
    sbGerente->OnClick = [this](TObject *s) { sbGerenteClick(s); };
    chkGerarCte->OnClick = [this](TObject *s) { chkGerarCteClick(s); };
    chkSerieForaEstado->OnClick = [this](TObject *s) { chkSerieForaEstadoClick(s); };
    chkGerarMdfe->OnClick = [this](TObject *s) { chkGerarMdfeClick(s); };
    chkSubcontratado->OnClick = [this](TObject *s) { chkSubcontratadoClick(s); };
    rgTipoSubcontratacao->OnClick = [this](TObject *s) { rgTipoSubcontratacaoClick(s); };
    chkGeraCtrc->OnClick = [this](TObject *s) { chkGeraCtrcClick(s); };
    chkDescontarTaxa->OnClick = [this](TObject *s) { chkDescontarTaxaClick(s); };
    chkEnviarEmail->OnClick = [this](TObject *s) { chkEnviarEmailClick(s); };
    cbTipoEmitente->OnChange = [this](TObject *s) { cbTipoEmitenteChange(s); };
    cbTipoTransportador->OnChange = [this](TObject *s) { cbTipoTransportadorChange(s); };
    B_Consultar->OnClick = [this](TObject *s) { B_ConsultarClick(s); };
    B_IncluirCartao->OnClick = [this](TObject *s) { B_IncluirCartaoClick(s); };
    B_IncluiSerie->OnClick = [this](TObject *) { SerieClick(0); };
    B_AlteraSerie->OnClick = [this](TObject *) { SerieClick(1); };
    B_ExcluiSerie->OnClick = [this](TObject *) { SerieClick(2); };
    B_IncluiSeguro->OnClick = [this](TObject *) { SeguroClick(0); };
    B_AlteraSeguro->OnClick = [this](TObject *) { SeguroClick(1); };
    B_ExcluiSeguro->OnClick = [this](TObject *) { SeguroClick(2); };
    B_IncluiCND->OnClick = [this](TObject *) { CNDClick(0); };
    B_AlteraCND->OnClick = [this](TObject *) { CNDClick(1); };
    B_ExcluiCND->OnClick = [this](TObject *) { CNDClick(2); };
    B_AdicionaRateio->OnClick = [this](TObject *) { RateioClick(0); };
    B_ExcluiRateio->OnClick = [this](TObject *) { RateioClick(2); };
    B_AdicionaFreteVenda->OnClick = [this](TObject *) { FreteVendaClick(0); };
    B_ModificaFreteVenda->OnClick = [this](TObject *) { FreteVendaClick(1); };
    B_ExcluiFreteVenda->OnClick = [this](TObject *) { FreteVendaClick(2); };
    B_IncluiEmpresa->OnClick = [this](TObject *s) { B_IncluiEmpresaClick(s); };
    B_ExcluiEmpresa->OnClick = [this](TObject *s) { B_ExcluiEmpresaClick(s); };
    // Showing a tab runs its check box's handler; where that changes nothing
    // in the row, the row stays as it was (nothing to save on leaving).
    // (A flag the handler sets to 0 where the row has none is no change.)
    auto semMudanca = [this](const std::function<void()> &handler) {
        data::TQuery &q = *QryTransportadora;
        auto retrato = [&q] {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i) {
                const QString t = q.Fields(i)->AsString();
                r << (t == QLatin1String("0") ? QString() : t);
            }
            return r;
        };
        // If the row was already being edited, nothing is compared and nothing is cancelled,
        // because the Cancel below would throw away changes the user made on another tab.
        const bool antes = Editando();
        const QStringList valores = antes ? QStringList() : retrato();
        handler();
        // The comparison goes through the text of the fields. For a carrier without CT-e, showing
        // the tab runs the unticked branch, which opens the row and empties columns that were
        // already empty; both pictures match and the row is cancelled. A row that is being
        // inserted is left alone, since cancelling would remove it.
        if (!antes && q.State() == data::TDataSetState::dsEdit && retrato() == valores) q.Cancel();
    };
    tsConhecimento->OnShow = [this, semMudanca](TObject *) { semMudanca([this] { chkGerarCteClick(chkGerarCte); }); };
    tsManifesto->OnShow = [this, semMudanca](TObject *) { semMudanca([this] { chkGerarMdfeClick(chkGerarMdfe); }); };
    pcFreteVenda->OnChange = [this](TObject *) {
        // The card box belongs to the automatic CIOT type alone. The test is repeated on a tab
        // change so that the holder's fields are refreshed as well, because they depend on whether
        // the row is in editing at that moment.
        gbCartao->SetVisible(rgTipoSubcontratacao->ItemIndex() == transportadora::CiotAutomatico);
        if (gbCartao->Visible()) AplicaPortador();
    };
    // dropping a card list down puts the row into editing
    for (TDBLookupComboBox *c : {cbTipoCartao, cbOperadora, cbTipoPropriedade})
        c->OnCloseUp = [this](TObject *) {
            // These lists are not bound, so without this a new choice would leave the row out of
            // editing, the save button off, and the chosen key unread, as the keys are picked up
            // in BeforePost.
            if (editavel_) PoeEmEdicao();
        };

    // the lists: each posted or deleted row is written at once
    Q_Rateio_Frete_Compra->OnNewRecord = [this](data::TDataSet *d) {
        // The key is drawn when the row is created and not when it is written. The carrier's key
        // is copied from the open carrier row, so that row must have one by then; RateioClick
        // stores a new carrier first for this reason.
        d->FieldByName(QStringLiteral("ID_RATEIO_VALOR_FRETE_COMPRA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_RATEIO_VALOR_FRETE_COMPRA"))));
        d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
            .SetValue(QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value());
        // A new row puts the whole amount on the first title kind: 100 and 0. Someone who wants a
        // split such as 60 and 40 changes both numbers.
        d->FieldByName(QStringLiteral("PERCENTUAL1")).SetValue(100);
        d->FieldByName(QStringLiteral("PERCENTUAL2")).SetValue(0);
    };
    Q_Rateio_Frete_Compra->BeforePost = [this](data::TDataSet *d) {
        if (auto r = transportadora::ValidaRateio(*d, *BaseDe(d))) {
            MostraRecusaLista(*r, grdRateio);
            data::Abort();
        }
    };
    Q_Transportadora_Frete_Venda->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_TRANSPORTADORA_FRETE_VENDA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_TRANSPORTADORA_FRETE_VENDA"))));
        d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
            .SetValue(QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value());
    };
    Q_Transportadora_Frete_Venda->BeforePost = [this](data::TDataSet *d) {
        if (auto r = transportadora::ValidaFreteVenda(*d, *BaseDe(d))) {
            // An empty message means the row was left incomplete, and it is discarded without
            // troubling the user. The abort below is needed in both cases: after the Cancel there
            // is no row left to post, and after a message the post must not go on.
            if (r->mensagem.isEmpty())
                d->Cancel(); // an incomplete row is dropped
            else
                MostraRecusaLista(*r, grdFreteVenda);
            data::Abort();
        }
    };
    // Posting a row of these two lists writes it to the database at once, so leaving the last
    // apportionment column is enough to store it. Series, insurance and certificate rows are
    // written by the save button of their dialogs instead.
    for (data::TQuery *q : {Q_Rateio_Frete_Compra.get(), Q_Transportadora_Frete_Venda.get()})
        q->AfterPost = [](data::TDataSet *d) {
            auto *q = static_cast<data::TQuery *>(d);
            fornecedor::GravaLinha(q, QStringLiteral("grava_lista_transportadora"));
        };
    qryTransportadora_Serie->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_TRANSPORTADORA_CTE"))));
        d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
            .SetValue(QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value());
    };
    // Both lists insert into the same table, so they share the key sequence and the copy of the
    // carrier's key.
    Q_SerieEmpresa->OnNewRecord = qryTransportadora_Serie->OnNewRecord;
    qryTransportadora_Serie->BeforePost = [this](data::TDataSet *d) {
        // The out-of-state rule depends on a flag of the carrier and not of this row, so the flag
        // is read from the carrier row as it stands on the screen, saved or not. The check for a
        // repeated company comes second because it needs the database.
        if (auto r = transportadora::ValidaSerieEmpresa(
                QryTransportadora->FieldByName(QStringLiteral("UTILIZA_SERIE_TRAN_FORA_ESTADO"))
                        .AsInteger() == 1,
                d->FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).AsString())) {
            MostraRecusa(*r);
            data::Abort();
        }
        if (auto r = transportadora::ValidaEmpresaUnica(
                *BaseDe(d), d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value(),
                d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(),
                d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA_CTE")).Value())) {
            MostraRecusa(*r);
            data::Abort();
        }
    };
    qryTransportadora_Seguro->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_TRANSPORTADORA_SEGURO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_TRANSPORTADORA_SEGURO"))));
        d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
            .SetValue(QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value());
        // The day is read once and used for both dates, so a new policy starts with contract and
        // expiry on the same day and the user has to move the expiry.
        const QDate hoje = DataServidor().date();
        d->FieldByName(QStringLiteral("DATA_CONTRATO")).SetValue(hoje);
        d->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(hoje);
    };
    qryTransportadora_Seguro->BeforePost = [this](data::TDataSet *d) {
        // PermiteSeguro was read when the screen was shown. The last argument separates a stored
        // policy from a new one: it is true in edit state and false while the row is being
        // inserted.
        if (auto r = transportadora::ValidaSeguro(*d, *BaseDe(d), PermiteSeguro,
                                                  d->State() == data::TDataSetState::dsEdit)) {
            MostraRecusa(*r);
            data::Abort();
        }
    };
    qryCND->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_TRANSPORTADORA_CND"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_TRANSPORTADORA_CND"))));
        d->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))
            .SetValue(QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value());
        // The suggested expiry is 30 days ahead: a certificate entered on 10 March starts with 9
        // April.
        d->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(DataServidor().date().addDays(30));
    };
    qryCND->BeforePost = [this](data::TDataSet *d) {
        if (auto r = transportadora::ValidaCnd(*d)) {
            MostraRecusa(*r);
            data::Abort();
        }
    };

    // ---------------------------------------------------------------- coded edits
    auto texto = [](TDBEdit *e) { return e->Text().trimmed(); };
    // Looks up one description by code. The code goes in as text, and queries on numeric keys cast
    // the column to text, so typing "12a" finds nothing where a conversion to a number would fail.
    // The match is therefore literal: "012" does not find 12. A missing row or database gives an
    // empty optional.
    auto busca = [](const QString &sql, const QString &codigo) -> std::optional<QString> {
        data::TDatabase *base = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
        const QVariant v = base ? base->ExecuteScalar(sql, {codigo}) : QVariant();
        if (!v.isValid()) return std::nullopt;
        return v.toString();
    };
    // No warning text is passed to Descreve here, nor for the entry category, the two operation
    // natures and the bank. An unknown code in these edits empties the description and lets the
    // user go on, whereas edits with a warning hold the focus.
    Codifica(
        dbeMetodoCompra,
        QStringLiteral(
            "SELECT ID_CALCULO_FRETE AS \"Código\", DESCRICAO AS \"Descrição\" FROM VORNA_VEN.CALCULO_FRETE"),
        QStringLiteral("Descrição"), [=, this] {
            Descreve(dbeMetodoCompra, "DESCRICAO_CALCULO_FRETE_COMPRA",
                     busca(QStringLiteral("SELECT DESCRICAO FROM VORNA_VEN.CALCULO_FRETE WHERE "
                                          "ID_CALCULO_FRETE::TEXT = $1"),
                           texto(dbeMetodoCompra)));
        });
    Codifica(dbeCategoriaEntrada,
             QStringLiteral("SELECT ID_CATEGORIA_NOTA_ENTRADA AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                            "VORNA_MAT.CATEGORIA_NOTA_ENTRADA"),
             QStringLiteral("Descrição"), [=, this] {
                 Descreve(dbeCategoriaEntrada, "DESCRICAO_CATEGORIA",
                          busca(QStringLiteral("SELECT DESCRICAO FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA WHERE "
                                               "ID_CATEGORIA_NOTA_ENTRADA::TEXT = $1"),
                                texto(dbeCategoriaEntrada)));
             });
    for (auto [edit, nome] :
         {std::pair{dbeNaturezaDE, "NOME_NATUREZA_DE"}, std::pair{dbeNaturezaFE, "NOME_NATUREZA_FE"}}) {
        // Copies of this turn's edit and column name, so that each stored handler keeps its own
        // pair after the loop has moved on.
        TDBEdit *e = edit;
        const char *campo = nome;
        Codifica(e,
                 QStringLiteral("SELECT CODIGO_NATUREZA_OPERACAO AS \"Código\", NOME AS \"Descrição\" FROM "
                                "VORNA_MAT.NATUREZA_OPERACAO"),
                 QStringLiteral("Descrição"), [=, this] {
                     Descreve(e, campo,
                              busca(QStringLiteral("SELECT NOME FROM VORNA_MAT.NATUREZA_OPERACAO WHERE "
                                                   "CODIGO_NATUREZA_OPERACAO::TEXT = $1"),
                                    texto(e)));
                 });
    }
    Codifica(
        dbeSituacaoPisCofins,
        QStringLiteral("SELECT CODIGO_SITUACAO_PIS_COFINS AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                       "VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE OPERACAO = 'S'"),
        QStringLiteral("Código"), [=, this] {
            // An empty code is accepted when leaving the edit and just empties the description.
            // The rule function would refuse it, which matters when the whole record is validated
            // and not while the user is passing through.
            if (texto(dbeSituacaoPisCofins).isEmpty()) {
                QryTransportadora->FieldByName(QStringLiteral("DESC_SITUACAO_PIS_COFIS")).Clear();
                return;
            }
            // The refusal has already been shown inside this call. Code and description are
            // emptied together, so no description stays beside a code that was turned down, and
            // nothing is aborted.
            if (!ValidaSituacaoTributariaPisCofins()) {
                QryTransportadora->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS_COFINS")).Clear();
                QryTransportadora->FieldByName(QStringLiteral("DESC_SITUACAO_PIS_COFIS")).Clear();
                return;
            }
            Descreve(
                dbeSituacaoPisCofins, "DESC_SITUACAO_PIS_COFIS",
                busca(QStringLiteral("SELECT DESCRICAO FROM VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE "
                                     "CODIGO_SITUACAO_PIS_COFINS = $1 AND OPERACAO = 'S'"),
                      texto(dbeSituacaoPisCofins)));
        });
    // Kept as a named function because it is used twice: by the local company edit and by the card
    // edits wired below.
    const std::function<void()> saidaEmpresaLocal = [=, this] {
        Descreve(dbeEmpresaLocal, "DESCRICAO_LOCAL_PAGAR",
                 busca(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA::TEXT = $1"),
                       texto(dbeEmpresaLocal)),
                 QStringLiteral("ATENÇÃO! Empresa Local não localizada, por favor verifique!"));
    };
    Codifica(dbeEmpresaLocal,
             QStringLiteral(
                 "SELECT CODIGO_EMPRESA AS \"Código\", RAZAO_SOCIAL AS \"Descrição\" FROM VORNA_FIS.EMPRESA"),
             QStringLiteral("Descrição"), saidaEmpresaLocal);
    // the card's edits share the local company's exit and F3
    for (TDBEdit *e : {dbeNumeroCartao, dbeNumeroControle, dbePortadorNome, dbePortadorRG, dbePortadorCPF}) {
        e->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
            // The lookup is found in the map when the key is pressed. The entry is the one
            // Codifica made for dbeEmpresaLocal just above; without it the map would give an empty
            // function, and calling that throws.
            if (Key == VK_F3) pesquisas_[dbeEmpresaLocal]();
        };
        e->OnExit = [this, saidaEmpresaLocal](TObject *) {
            if (!editavel_) return;
            // The exit function writes the company's description into the row, so the row has to
            // be in editing first.
            PoeEmEdicao();
            saidaEmpresaLocal();
        };
    }
    Codifica(
        dbeEspecieTitulo,
        QStringLiteral(
            "SELECT CODIGO_ESPECIE AS \"Código\", DESCRICAO AS \"Descrição\" FROM VORNA_FIN.ESPECIE_TITULO"),
        QStringLiteral("Descrição"), [=, this] {
            Descreve(dbeEspecieTitulo, "DESCRICAO_ESPECIE_TITULO",
                     busca(QStringLiteral(
                               "SELECT DESCRICAO FROM VORNA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = $1"),
                           texto(dbeEspecieTitulo)),
                     QStringLiteral("ATENÇÃO! Espécie do Título não localizada, por favor verifique!"));
        });
    Codifica(
        dbeEmpenho,
        QStringLiteral(
            "SELECT E.CODIGO_EMPENHO AS \"Código\", E.DESCRICAO AS \"Descrição\" FROM VORNA_GER.EMPENHO E "
            "JOIN VORNA_GER.GRUPO_EMPENHO G ON G.ID_GRUPO_EMPENHO = E.ID_GRUPO_EMPENHO WHERE E.ATIVO = 1 "
            "AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('R', 'I')"),
        QStringLiteral("Código"), [=, this] {
            // A code picked in the lookup goes through this same check as a typed one. The check
            // also asks for a last-level ledger account, a condition that the lookup's query does
            // not have.
            Descreve(dbeEmpenho, "DESCRICAO_EMPENHO",
                     transportadora::DescricaoEmpenhoPagar(*QryTransportadora->Database(), texto(dbeEmpenho)),
                     QStringLiteral("ATENÇÃO! Conta Contábil não localizada, por favor verifique!"));
        });
    Codifica(dbeAutoTexto,
             QStringLiteral(
                 "SELECT ID_AUTO_TEXTO AS \"Código\", NOME AS \"Descrição\", ASSUNTO AS \"Assunto\" FROM "
                 "VORNA.AUTO_TEXTO WHERE ID_PROCESSO_NOTIFICACAO = 3"),
             QStringLiteral("Código"), [=, this] {
                 Descreve(dbeAutoTexto, "DESCRICAO_AUTO_TEXTO",
                          transportadora::NomeAutoTexto(*QryTransportadora->Database(), texto(dbeAutoTexto)),
                          QStringLiteral("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
             });
    Codifica(
        dbeCategoria,
        QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                       "VORNA_VEN.CATEGORIA_PEDIDO WHERE MANIFESTO_ELETRONICO = 1"),
        QStringLiteral("Código"), [=, this] {
            // Three outcomes: an empty code shows "<Nenhuma>" and goes on; an unknown one, or one
            // not meant for the electronic manifest, shows "<Nenhuma>", warns, returns the focus
            // and aborts; a good one shows its description. Descreve is not used because it would
            // leave the description empty in the first two.
            const auto d =
                busca(QStringLiteral("SELECT DESCRICAO FROM VORNA_VEN.CATEGORIA_PEDIDO WHERE "
                                     "SEQUENCIAL_CATEGORIA_PEDIDO::TEXT = $1 AND MANIFESTO_ELETRONICO = 1"),
                      texto(dbeCategoria));
            data::TField &desc = QryTransportadora->FieldByName(QStringLiteral("DESCRICAO_CATEGORIA_PEDIDO"));
            if (texto(dbeCategoria).isEmpty() || !d) desc.SetAsString(QStringLiteral("<Nenhuma>"));
            if (!texto(dbeCategoria).isEmpty() && !d) {
                MessageDlg(QStringLiteral("Categoria inválida ou não cadastrada."), mtWarning, {mbOK});
                if (dbeCategoria->CanFocus()) dbeCategoria->SetFocus();
                data::Abort();
            }
            if (d) desc.SetAsString(*d);
        });
    Codifica(
        dbeBanco, QStringLiteral("SELECT CODIGO_BANCO AS \"Código\", NOME AS \"Nome\" FROM VORNA_FIN.BANCO"),
        QStringLiteral("Nome"), [=, this] {
            Descreve(dbeBanco, "DESCRICAO_BANCO",
                     busca(QStringLiteral("SELECT NOME FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO::TEXT = $1"),
                           texto(dbeBanco)));
        });

    // ---------------------------------------------------------------- creation
    data::TDatabase *db = QryTransportadora->Database();
    // Read once per screen and kept: the type, default type and title rules use this copy, so a
    // change of the settings is seen the next time the screen is created.
    Config = transportadora::LeConfigSubcontratacao(*db);
    qryOperadora->Open();
    qryTipoCartao->Open();
    qryTipoPropriedade->Open();
    // With no open entity row the parameter is 0, so the query still opens and the code below can
    // work with its fields.
    QryTransportadora->ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(Entidade() && Entidade()->Active()
                      ? Entidade()->FieldByName(QStringLiteral("ID_ENTIDADE")).Value()
                      : QVariant(0));
    QryTransportadora->Open();
    MASK_CPF = LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    QryTransportadora->FieldByName(QStringLiteral("PORTADOR_CPF")).EditMask = MASK_CPF;
    // The answer is not used here, because the function registered at the end of the file has
    // checked for the company before creating the form. Only the CNPJ is wanted, which the card
    // calls send.
    transportadora::EmpresaAtualCadastrada(&CNPJ_Empresa);
    // The dialogs are created once and share the data sources of the lists. What is typed in a
    // dialog goes straight into the list's own row, and the list's BeforePost checks it.
    F_Entidade2_Transportadora_Seguro = CreateForm<TF_Entidade2_Transportadora_Seguro>(this, dsSeguro.get());
    F_Entidade2_Transportadora_Serie = CreateForm<TF_Entidade2_Transportadora_Serie>(this, dsSerie.get());
    F_Entidade2_Transportadora_CND = CreateForm<TF_Entidade2_Transportadora_CND>(this, dsCND.get());
    PageControl1->SetActivePage(tsFreteCompra);
    // Set last, so other code sees the form only when its queries and dialogs exist.
    F_Entidade2_Transportadora = this;
}

// The global is cleared only if it still points at this form, as a later instance may have
// replaced it. The data sources let go of their queries before the members are destroyed, so
// controls that are still alive are not left attached to a dataset that is going away.
TF_Entidade2_Transportadora::~TF_Entidade2_Transportadora() {
    if (F_Entidade2_Transportadora == this) F_Entidade2_Transportadora = nullptr;
    F_Entidade2_Transportadora_Seguro = nullptr;
    F_Entidade2_Transportadora_Serie = nullptr;
    F_Entidade2_Transportadora_CND = nullptr;
    for (data::TDataSource *d :
         {dsTransportadora.get(), dsRateio.get(), dsFreteVenda.get(), dsSerie.get(), dsSerieEmpresa.get(),
          dsSeguro.get(), dsCND.get(), dsOperadora.get(), dsTipoCartao.get(), dsTipoPropriedade.get()})
        d->SetDataSet(nullptr);
}

bool TF_Entidade2_Transportadora::Editando() const {
    return basecomum::EmEdicao(QryTransportadora.get());
}

// The single way into editing for the handlers. It does nothing when the row is already being
// changed, and inserts when the entity has no carrier row yet, which fills the defaults through
// OnNewRecord. On a locked record the dataset's guard aborts, and the caller's remaining steps do
// not run.
void TF_Entidade2_Transportadora::PoeEmEdicao() {
    if (Editando()) return;
    if (QryTransportadora->IsEmpty())
        QryTransportadora->Insert();
    else
        QryTransportadora->Edit();
}

// Runs the whole validation pass before a list dialog or a delete, and then puts the row back into
// editing. The post stays in the cache, so nothing reaches the database. If the row is refused,
// the abort leaves the calling method and the dialog does not open.
void TF_Entidade2_Transportadora::PostaEReedita() {
    if (Editando()) QryTransportadora->Post();
    PoeEmEdicao();
}

// Maps the focus named by a rule to a control. The company and the two apportionment kinds have no
// case, since they are grid columns that MostraRecusaLista selects. A null result means that the
// message is shown and the focus stays where it is.
TWinControl *TF_Entidade2_Transportadora::Controle(Foco f) {
    switch (f) {
    case Foco::ContaContabil:
        return nullptr;
    case Foco::Serie:
        return dbeSerieTransporte;
    case Foco::SerieForaEstado:
        return dbeSerieForaEstado;
    case Foco::SituacaoPisCofins:
        return dbeSituacaoPisCofins;
    case Foco::EmpresaLocal:
        return dbeEmpresaLocal;
    case Foco::EspecieTitulo:
        return dbeEspecieTitulo;
    case Foco::Empenho:
        return dbeEmpenho;
    case Foco::Gerente:
        return dbeGerente;
    case Foco::GradeSerieMdfe:
        return grdSerieMdfe;
    case Foco::RntrcMdfe:
        return dbeRntrcMdfe;
    case Foco::TipoEmitente:
        return cbTipoEmitente;
    case Foco::Categoria:
        return dbeCategoria;
    case Foco::TipoSubcontratacao:
        return rgTipoSubcontratacao;
    case Foco::MetodoCalculo:
        return dbeMetodoCompra;
    default:
        return nullptr;
    }
}

void TF_Entidade2_Transportadora::MostraRecusa(const Recusa &r) {
    if (!r.mensagem.isEmpty()) MessageDlg(r.mensagem, Tipo(r.tipo), {mbOK});
    if (r.mostraFreteVenda) PageControl1->SetActivePage(tsFreteVenda);
    if (TWinControl *c = Controle(r.foco)) {
        // A control on a hidden tab cannot take the focus, so the loop climbs from the control to
        // the form and activates each tab sheet it meets. For dbeSerieTransporte that is first
        // tsGeral in the inner page control, then tsConhecimento in the outer one.
        for (TWinControl *p = c->Parent(); p; p = p->Parent())
            if (auto *aba = dynamic_cast<TTabSheet *>(p)) aba->PageControl()->SetActivePage(aba);
        try {
            if (c->CanFocus()) c->SetFocus();
        } catch (...) {
        }
        // Selecting the text lets the user type over the refused value. It applies to edits alone;
        // for a grid, list or radio group the request is ignored.
        if (auto *e = dynamic_cast<TDBEdit *>(c); e && r.selecionaTexto) e->SelectAll();
    }
}

// Reopens the six lists for the carrier now in the row, with key 0 when there is none. A parameter
// takes effect at the next open, hence the close first. FormShow calls this, and so does
// GravaTransportadora after a save, when a new carrier's key has just been stored.
void TF_Entidade2_Transportadora::AbreListas() {
    const QVariant seq =
        QryTransportadora->IsEmpty()
            ? QVariant(0)
            : QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value();
    for (data::TQuery *q :
         {Q_Rateio_Frete_Compra.get(), Q_Transportadora_Frete_Venda.get(), qryTransportadora_Seguro.get(),
          qryTransportadora_Serie.get(), qryCND.get(), Q_SerieEmpresa.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetValue(seq);
        q->Open();
    }
}

// Fills the controls that are not bound to the row and then settles what is enabled. The order
// matters from HabilitaControles on: it switches the whole screen, and the finer rules of each
// group have to come after it or they would be overwritten.
void TF_Entidade2_Transportadora::FormShow(TObject *) {
    lblEntidade->SetCaption(QStringLiteral("Transportadora: ") + CampoEntidade("CODIGO_ENTIDADE") +
                            QStringLiteral(" - ") + CampoEntidade("NOME"));
    dbePlaca->SetEditMask(transportadora::MascaraPlaca(CampoEntidade("CODIGO_PAIS").toLongLong()));
    AbreListas();
    PageControl1->SetActivePage(tsFreteCompra);
    pcConhecimento->SetActivePage(tsGeral);
    auto marcado = [this](const char *c) {
        return QryTransportadora->FieldByName(QLatin1String(c)).AsInteger() == 1;
    };
    // The boxes are set before the two flags are turned on below, because their handlers ignore a
    // click while the flags are off. Filling the screen must not put the row into editing.
    chkGerarCte->SetChecked(marcado("GERAR_CONHECIMENTO_TRANSPORTE"));
    chkSerieForaEstado->SetChecked(marcado("UTILIZA_SERIE_TRAN_FORA_ESTADO"));
    chkGerarMdfe->SetChecked(marcado("MDFE_GERAR"));
    AcionaEventoChkBox = true;
    AcionaEventoCbxManifesto = true;
    // The stored number is forced into the list's range: an empty value gives position 0, and a
    // stored 7 would give 2 and not an index outside the list.
    cbTipoEmitente->SetItemIndex(
        qBound(0, QryTransportadora->FieldByName(QStringLiteral("TIPO_EMITENTE")).AsInteger(), 2));
    const QStringList tipos = {"NS", "ETC", "TAC", "CTC"};
    // An empty or unknown code is not found, which gives -1, and the maximum with 0 turns that
    // into "Não selecionado".
    cbTipoTransportador->SetItemIndex(std::max(
        0,
        int(tipos.indexOf(QryTransportadora->FieldByName(QStringLiteral("TIPO_TRANSPORTADOR")).AsString()))));
    cbTipoCartao->SetKeyValue(QryTransportadora->FieldByName(QStringLiteral("TIPO_CARTAO")).Value());
    cbOperadora->SetKeyValue(QryTransportadora->FieldByName(QStringLiteral("OPERADORA_CELULAR")).Value());
    cbTipoPropriedade->SetKeyValue(
        QryTransportadora->FieldByName(QStringLiteral("TIPO_PROPRIEDADE")).Value());
    // Only the value "0" locks the screen. The flag is read once here and then consulted by the
    // handlers and by the BeforeInsert guard.
    editavel_ = CampoEntidade("ATIVA") != QLatin1String("0");
    HabilitaControles(this, editavel_);
    // the rules of each group after the screen-wide switch
    AplicaCtrc(editavel_ && QryTransportadora->FieldByName(QStringLiteral("GERA_CTRC")).AsInteger() == 1);
    AplicaTaxaMonitoramento();
    // Run by hand to bring the unbound radio into line with the stored type and to set the payable
    // edits. The row is not being edited at this point, so the branches that fill or empty columns
    // are skipped.
    chkSubcontratadoClick(chkSubcontratado);
    AplicaEmail();
    // The exit button must work even when the screen-wide switch has just turned everything off.
    // Saving starts disabled and waits for the row to enter editing.
    B_Sair->SetEnabled(true);
    B_Grava->SetEnabled(false);
    cbTipoTransportador->SetEnabled(
        editavel_ && QryTransportadora->FieldByName(QStringLiteral("TIPO_EMITENTE")).AsInteger() != 2);
    // The insurance right is read once per showing. SeguroClick tests it before opening the dialog
    // and the list's BeforePost passes it to the rules.
    PermiteSeguro = transportadora::PermiteAlterarSeguro(*QryTransportadora->Database());
    B_ExcluiEmpresa->SetEnabled(editavel_ && !Q_SerieEmpresa->IsEmpty());
    // For a locked record the screen-wide switch has already turned these groups off, so there is
    // nothing to refine.
    if (editavel_) {
        AplicaCte();
        AplicaMdfe();
    }
    try {
        if (dbePlaca->CanFocus()) dbePlaca->SetFocus();
    } catch (...) {
    }
}

// The lookup buttons are separate controls and have to be switched with their edits. Title kind
// and series are missing from the second loop because they were not given a button.
void TF_Entidade2_Transportadora::AplicaCtrc(bool habilita) {
    for (TWinControl *c : std::initializer_list<TWinControl *>{dbeEspecie, dbeSerie, dbeCategoriaEntrada,
                                                               dbeNaturezaDE, dbeNaturezaFE}) {
        c->SetEnabled(habilita);
        c->SetColor(habilita ? clWindow : clBtnFace);
    }
    for (TDBEdit *e : {dbeCategoriaEntrada, dbeNaturezaDE, dbeNaturezaFE}) HabilitaBotao(e, habilita);
}

void TF_Entidade2_Transportadora::AplicaCte() {
    const bool on = chkGerarCte->Checked() && editavel_;
    for (TWinControl *c : std::initializer_list<TWinControl *>{dbeSerieTransporte, dbeSituacaoPisCofins,
                                                               dbeAliquotaPis, dbeAliquotaCofins, dbeRntrc}) {
        c->SetEnabled(on);
        c->SetColor(on ? clWindow : clBtnFace);
    }
    chkSerieForaEstado->SetEnabled(on);
    HabilitaBotao(dbeSituacaoPisCofins, on);
    for (TButton *b :
         {B_IncluiSerie, B_AlteraSerie, B_ExcluiSerie, B_IncluiSeguro, B_AlteraSeguro, B_ExcluiSeguro})
        b->SetEnabled(on);
    // The out-of-state series needs two ticks: the CT-e box and the box for a separate series.
    // With the first one off, the second is disabled and cannot open the edit even if it is still
    // ticked.
    const bool fora = on && chkSerieForaEstado->Checked();
    dbeSerieForaEstado->SetEnabled(fora);
    dbeSerieForaEstado->SetColor(fora ? clWindow : clBtnFace);
}

void TF_Entidade2_Transportadora::AplicaMdfe() {
    const bool on = chkGerarMdfe->Checked() && editavel_;
    for (TWinControl *c : std::initializer_list<TWinControl *>{
             dbeRntrcMdfe, cbTipoEmitente, dbeCategoria, grdSerieMdfe, chkMdfeAutomatico, B_IncluiEmpresa}) {
        c->SetEnabled(on);
        c->SetColor(on ? clWindow : clBtnFace);
    }
    HabilitaBotao(dbeCategoria, on);
    // Deleting needs a row, so the button also depends on the list. Active is tested first so that
    // a closed list is not asked whether it is empty; the button is set again after each add or
    // delete made through the buttons of this group.
    B_ExcluiEmpresa->SetEnabled(on && Q_SerieEmpresa->Active() && !Q_SerieEmpresa->IsEmpty());
}

void TF_Entidade2_Transportadora::AplicaTaxaMonitoramento() {
    const bool on =
        QryTransportadora->FieldByName(QStringLiteral("DESCONTAR_TAXA_MONITORAMENTO")).AsInteger() == 1;
    for (TWinControl *c :
         std::initializer_list<TWinControl *>{dbeTaxa, rgFormaDesconto, chkComestivel, chkNaoComestivel})
        c->SetEnabled(on && editavel_);
}

void TF_Entidade2_Transportadora::AplicaEmail() {
    const bool on =
        QryTransportadora->FieldByName(QStringLiteral("ENVIAR_EMAIL_TRANSPORTADORA")).AsInteger() == 1;
    // The template edit is made read-only and not disabled, and Codifica's handlers skip a
    // read-only edit, so passing through it does not trigger a lookup or a warning.
    dbeAutoTexto->SetReadOnly(!on || !editavel_);
    dbeAutoTexto->SetTabStop(on);
    dbeAutoTexto->SetColor(on ? clWindow : clBtnFace);
    HabilitaBotao(dbeAutoTexto, on && editavel_);
    // The template is emptied only while the row is in editing. FormShow calls this method too,
    // and there a stored carrier must not be changed merely by being displayed.
    if (!on && Editando()) {
        QryTransportadora->FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Clear();
        QryTransportadora->FieldByName(QStringLiteral("DESCRICAO_AUTO_TEXTO")).Clear();
    }
}

// For a company (kind J) the holder is a person typed by the user, so the three edits are opened.
// For any other kind the holder is the entity itself: the edits stay closed, and name, RG and CPF
// are copied from the entity row each time this runs during editing.
void TF_Entidade2_Transportadora::AplicaPortador() {
    const bool juridica = CampoEntidade("TIPO_ENTIDADE") == QLatin1String("J");
    for (TDBEdit *e : {dbePortadorNome, dbePortadorRG, dbePortadorCPF})
        e->SetEnabled(juridica && editavel_ && Editando());
    if (juridica || !Editando()) return;
    QryTransportadora->FieldByName(QStringLiteral("PORTADOR_NOME")).SetAsString(CampoEntidade("NOME"));
    QryTransportadora->FieldByName(QStringLiteral("PORTADOR_RG")).SetAsString(CampoEntidade("NUMERO_RG"));
    QryTransportadora->FieldByName(QStringLiteral("PORTADOR_CPF")).SetAsString(CampoEntidade("CPF_CNPJ"));
}

// The order is: row into editing, columns changed by the rule, then the controls adjusted to the
// new state. The early return keeps assignments made from code, with the flag off, from being
// taken for a user's click.
void TF_Entidade2_Transportadora::chkGerarCteClick(TObject *) {
    if (!AcionaEventoChkBox || !editavel_) return;
    PoeEmEdicao();
    transportadora::AplicaCaixaCte(*QryTransportadora, chkGerarCte->Checked());
    // The out-of-state box is not bound, so it would stay ticked after its column had been
    // emptied. It is unticked before AplicaCte, which reads it to decide on the series edit.
    if (!chkGerarCte->Checked()) chkSerieForaEstado->SetChecked(false);
    AplicaCte();
}

void TF_Entidade2_Transportadora::chkSerieForaEstadoClick(TObject *) {
    if (!AcionaEventoChkBox || !editavel_) return;
    PoeEmEdicao();
    transportadora::AplicaCaixaForaEstado(*QryTransportadora, chkSerieForaEstado->Checked());
    AplicaCte();
}

void TF_Entidade2_Transportadora::chkGerarMdfeClick(TObject *) {
    if (!AcionaEventoCbxManifesto || !editavel_) return;
    PoeEmEdicao();
    transportadora::AplicaCaixaMdfe(*QryTransportadora, chkGerarMdfe->Checked());
    // The list is not bound to the row either; it goes back to position 0 to match the emptied
    // column.
    if (!chkGerarMdfe->Checked()) cbTipoEmitente->SetItemIndex(0);
    AplicaMdfe();
}

// Turns a refusal into a shown message and false. An empty code gives false with no message,
// because MostraRecusa skips the dialog when the text is empty.
bool TF_Entidade2_Transportadora::ValidaSituacaoTributariaPisCofins() {
    if (auto r = transportadora::ValidaSituacaoTributariaPisCofins(*QryTransportadora,
                                                                   *QryTransportadora->Database())) {
        MostraRecusa(*r);
        return false;
    }
    return true;
}

bool TF_Entidade2_Transportadora::ValidaTipoSubcontratacao(int ItemIndex) {
    const transportadora::DecisaoTipo d = transportadora::ValidaTipoSubcontratacao(
        ItemIndex, chkSubcontratado->Checked(), CampoEntidade("TIPO_ENTIDADE"),
        QryTransportadora->FieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).AsString(),
        QryTransportadora->FieldByName(QStringLiteral("CODIGO_EMPENHO_PAGAR")).Value(), Config);
    if (!d.aceito) {
        // Moving the radio runs its click handler for the corrected position, so that position is
        // applied in full before the message appears. Returning false then stops the outer
        // handler, which would otherwise go on with the refused index.
        rgTipoSubcontratacao->SetItemIndex(d.indiceCorrigido);
        MessageDlg(d.mensagem, mtInformation, {mbOK});
        return false;
    }
    // A default commitment is written only while the row is in editing, together with its
    // description. Otherwise, showing the stored record would already try to change it.
    if (d.empenhoPadrao.isValid() && Editando()) {
        QryTransportadora->FieldByName(QStringLiteral("CODIGO_EMPENHO_PAGAR")).SetValue(d.empenhoPadrao);
        if (auto desc =
                transportadora::DescricaoEmpenhoPagar(*QryTransportadora->Database(), d.empenhoPadrao))
            QryTransportadora->FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).SetAsString(*desc);
    }
    return true;
}

void TF_Entidade2_Transportadora::PreencheTituloSubcontratacao() {
    if (!Editando()) return;
    const transportadora::TituloPadrao t = transportadora::PreencheTituloSubcontratacao(
        *QryTransportadora->Database(), rgTipoSubcontratacao->ItemIndex(),
        QryTransportadora->FieldByName(QStringLiteral("EMPRESA_LOCAL_PAGAR")).Value(),
        QryTransportadora->FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), Config);
    // Company and title kind are defaulted as a pair. An invalid company means that the rule found
    // nothing to fill, so neither column is touched and values already entered remain.
    if (!t.empresa.isValid()) return;
    QryTransportadora->FieldByName(QStringLiteral("EMPRESA_LOCAL_PAGAR")).SetValue(t.empresa);
    QryTransportadora->FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(t.codigoEspecie);
}

// Keeps three things in step: the box, the type code in the row and the radio. Ticking may fill in
// a default type; unticking empties the payable data, the card data and the type. Both write only
// during editing, so FormShow can call this to set the screen.
void TF_Entidade2_Transportadora::chkSubcontratadoClick(TObject *) {
    const bool marcado = chkSubcontratado->Checked();
    rgTipoSubcontratacao->SetEnabled(marcado && editavel_);
    if (marcado) {
        if (Editando()) {
            const QString padrao = transportadora::TipoPadraoSubcontratado(
                CampoEntidade("TIPO_ENTIDADE"),
                QryTransportadora->FieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).AsString(), Config);
            if (!padrao.isEmpty())
                QryTransportadora->FieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).SetAsString(padrao);
        }
    } else if (Editando()) {
        transportadora::LimpaSubcontratacao(*QryTransportadora);
        // Emptying the row does not reach these unbound lists. Left as they were, their old keys
        // would be read again by BeforePost and return to the row; 0 is the value that the rules
        // take as none.
        cbTipoCartao->SetKeyValue(0);
        cbOperadora->SetKeyValue(0);
        cbTipoPropriedade->SetKeyValue(0);
    }
    const int indice = transportadora::IndiceDeSubcontratacao(
        QryTransportadora->FieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).AsString());
    // Assigning the position it already has would not run the radio's handler, but the edits and
    // the card box still need to be set. So the handler runs once on either path, by the change or
    // by the direct call.
    if (rgTipoSubcontratacao->ItemIndex() != indice)
        rgTipoSubcontratacao->SetItemIndex(indice); // runs the type handler
    else
        rgTipoSubcontratacaoClick(rgTipoSubcontratacao);
}

// Applies a type after ValidaTipoSubcontratacao accepts it: first the code in the row, then the
// payable edits, then the card box. A refused type returns at once, because the correction has
// already run this handler for the right position.
void TF_Entidade2_Transportadora::rgTipoSubcontratacaoClick(TObject *) {
    const int indice = rgTipoSubcontratacao->ItemIndex();
    if (!ValidaTipoSubcontratacao(indice)) return;
    // Without editing, only a real choice on an editable, ticked record may go on to change the
    // row; position -1 may not. The comparison of codes inside means that showing a stored type,
    // say position 1 with its own code in the row, does not open the row.
    if (Editando() || (indice >= 0 && editavel_ && chkSubcontratado->Checked())) {
        const QString codigo = transportadora::CodigoSubcontratacao(indice);
        if (QryTransportadora->FieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).AsString() != codigo) {
            PoeEmEdicao();
            QryTransportadora->FieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).SetAsString(codigo);
        }
    }
    const bool contaCorrente = indice == transportadora::ContaCorrente;
    for (TDBEdit *e : {dbeEmpresaLocal, dbeEspecieTitulo, dbeEmpenho}) {
        e->SetReadOnly(contaCorrente || !editavel_);
        e->SetTabStop(!contaCorrente);
        e->SetColor(contaCorrente ? clBtnFace : clWindow);
        HabilitaBotao(e, !contaCorrente && editavel_);
    }
    // "Conta Corrente" takes no payable data, so the three edits are closed and, during editing,
    // their columns emptied. Any other position opens the edits and asks for defaults.
    if (contaCorrente) {
        if (Editando()) transportadora::LimpaDadosPagar(*QryTransportadora);
    } else {
        PreencheTituloSubcontratacao();
    }
    gbCartao->SetVisible(indice == transportadora::CiotAutomatico);
    if (gbCartao->Visible()) AplicaPortador();
}

void TF_Entidade2_Transportadora::chkGeraCtrcClick(TObject *) {
    if (!chkGeraCtrc->Checked()) return AplicaCtrc(false);
    if (auto r = transportadora::ValidaGeraCtrc(
            *QryTransportadora->Database(),
            QryTransportadora->FieldByName(QStringLiteral("ID_CALCULO_FRETE_COMPRA")).Value())) {
        // On a refusal the row goes back to 0 and the box is unticked before the message, so the
        // screen is consistent while the dialog is open. Unticking may run this handler again,
        // which then merely closes the group. The abort stops what started the click.
        if (Editando()) QryTransportadora->FieldByName(QStringLiteral("GERA_CTRC")).SetValue(0);
        chkGeraCtrc->SetChecked(false);
        MostraRecusa(*r);
        data::Abort();
    }
    AplicaCtrc(true);
}

void TF_Entidade2_Transportadora::chkDescontarTaxaClick(TObject *) {
    if (!chkDescontarTaxa->Checked())
        transportadora::DesmarcaTaxaMonitoramento(*QryTransportadora, Editando());
    AplicaTaxaMonitoramento();
}

void TF_Entidade2_Transportadora::chkEnviarEmailClick(TObject *) {
    AplicaEmail();
}

void TF_Entidade2_Transportadora::cbTipoEmitenteChange(TObject *) {
    if (!editavel_) return;
    PoeEmEdicao();
    // The issuer type goes into the row first, because AplicaTipoEmitente decides from the row.
    // With type 2 the carrier type becomes NS, and the unbound list is moved to position 0 to show
    // it.
    QryTransportadora->FieldByName(QStringLiteral("TIPO_EMITENTE")).SetValue(cbTipoEmitente->ItemIndex());
    travaTipoTransportador_ = transportadora::AplicaTipoEmitente(*QryTransportadora);
    if (travaTipoTransportador_) cbTipoTransportador->SetItemIndex(0);
    cbTipoTransportador->SetEnabled(!travaTipoTransportador_);
}

void TF_Entidade2_Transportadora::cbTipoTransportadorChange(TObject *) {
    // While the issuer type locks the list, its changes are ignored, so the forced NS cannot be
    // overwritten from here.
    if (!editavel_ || travaTipoTransportador_) return;
    static const char *const tipos[] = {"NS", "ETC", "TAC", "CTC"};
    const int i = cbTipoTransportador->ItemIndex();
    if (i < 0 || i > 3) return;
    PoeEmEdicao();
    QryTransportadora->FieldByName(QStringLiteral("TIPO_TRANSPORTADOR")).SetAsString(QLatin1String(tipos[i]));
}

void TF_Entidade2_Transportadora::dbeGerenteExit(TObject *) {
    if (!editavel_) return;
    const QString codigo = dbeGerente->Text().trimmed();
    // Passing through an unchanged edit must not put a stored record into editing. Once the row is
    // being edited the name is read again even for the same code.
    if (codigo == QryTransportadora->FieldByName(QStringLiteral("CODIGO_GERENTE")).AsString() && !Editando())
        return;
    PoeEmEdicao();
    if (codigo.isEmpty()) {
        QryTransportadora->FieldByName(QStringLiteral("NOME_GERENTE")).Clear();
        return;
    }
    const QVariant nome = QryTransportadora->Database()->ExecuteScalar(
        QStringLiteral(
            "SELECT NOME FROM VORNA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE::TEXT = $1 AND TIPO_ENTIDADE = 'F'"),
        {codigo});
    // Only natural persons (kind F) qualify. An unknown code empties the name, warns and returns
    // the focus, but nothing is aborted and the typed code stays in the row for the user to
    // correct.
    if (!nome.isValid()) {
        QryTransportadora->FieldByName(QStringLiteral("NOME_GERENTE")).Clear();
        MessageDlg(QStringLiteral("ATENÇÃO! Gerente não localizado, por favor verifique!"), mtWarning,
                   {mbOK});
        if (dbeGerente->CanFocus()) dbeGerente->SetFocus();
        return;
    }
    QryTransportadora->FieldByName(QStringLiteral("NOME_GERENTE")).SetAsString(nome.toString());
}

void TF_Entidade2_Transportadora::sbGerenteClick(TObject *) {
    if (!editavel_ || !F_PesquisaGlobal5) return;
    if (dbeGerente->CanFocus()) dbeGerente->SetFocus();
    const QVariant v = F_PesquisaGlobal5->Open(transportadora::SqlPesquisaGerente(), 1, 2, 0, pgWordSearch,
                                               QStringLiteral("Nome"));
    if (v.isNull()) return;
    PoeEmEdicao();
    QryTransportadora->FieldByName(QStringLiteral("CODIGO_GERENTE")).SetValue(v);
    // The exit handler is reused to fetch the name, so a picked manager and a typed one follow the
    // same path.
    dbeGerenteExit(dbeGerente);
}

// Moves a grid's column from code with the exit logic held back by the flag. The sales grid's
// enter logic is then called directly, so that the remembered column and the hint are right
// whether or not the grid raised its own event.
void TF_Entidade2_Transportadora::SelecionaColuna(TDBGrid *grade, int coluna) {
    moveColuna_ = true;
    grade->SetSelectedIndex(coluna);
    moveColuna_ = false;
    if (grade == grdFreteVenda) grdFreteVendaColEnter();
}

// Like MostraRecusa, but for rows typed in a grid, where the focus is a column. On the
// apportionment grid the company is column 0 and the two kinds are 2 and 4; on the sales grid the
// message alone is shown.
void TF_Entidade2_Transportadora::MostraRecusaLista(const Recusa &r, TDBGrid *grade) {
    if (!r.mensagem.isEmpty()) MessageDlg(r.mensagem, Tipo(r.tipo), {mbOK});
    if (grade != grdRateio) return;
    switch (r.foco) {
    case Foco::Empresa:
        return SelecionaColuna(grade, 0);
    case Foco::EspecieRateio1:
        return SelecionaColuna(grade, 2);
    case Foco::EspecieRateio2:
        return SelecionaColuna(grade, 4);
    default:
        return;
    }
}

// Gets a list row ready for typing. A row already in editing is left alone, an existing row is
// opened, and an empty list gains a row through the click method, which also stores a new carrier
// first. The guard at the top keeps repeated key presses from doing this again.
void TF_Entidade2_Transportadora::EditaLista(data::TQuery *q, int acaoNova) {
    if (!editavel_ || !q->Active() || basecomum::EmEdicao(q)) return;
    if (!q->IsEmpty()) return q->Edit();
    if (q == Q_Rateio_Frete_Compra.get())
        RateioClick(acaoNova);
    else
        FreteVendaClick(acaoNova);
}

void TF_Entidade2_Transportadora::grdRateioKeyDown(Word &Key, TShiftState) {
    if (!editavel_) return;
    data::TQuery *q = Q_Rateio_Frete_Compra.get();
    // Runs for whatever key is pressed, before F3 is tested, so typing in the grid is enough to
    // open the row.
    EditaLista(q, 0);
    if (Key != VK_F3 || !basecomum::EmEdicao(q) || !F_PesquisaGlobal5) return;
    const int coluna = grdRateio->SelectedIndex();
    if (coluna != 2 && coluna != 4) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO AS \"Código\", CODIGO_ESPECIE AS \"Sigla\", "
                       "DESCRICAO AS \"Descrição\" FROM VORNA_FIN.ESPECIE_TITULO"),
        1, 1, 0, pgSingle, QStringLiteral("Código"));
    if (v.isNull()) return;
    // The lookup returns the key of the title kind, while the grid shows its code. The exit method
    // called next reads the code for that key and puts it in the visible column; for column 4 it
    // also posts the row.
    q->FieldByName(coluna == 2 ? QStringLiteral("ESPECIE1") : QStringLiteral("ESPECIE2")).SetValue(v);
    grdRateioColExit(coluna);
}

// Fills the visible code from the stored key of a title kind. Leaving column 2 with ESPECIE1 set
// looks up that key, writes CODIGO_ESPECIE1 and selects column 3; for ESPECIE2 the selection stays
// on 4. Columns other than 2 and 4 are ignored.
void TF_Entidade2_Transportadora::grdRateioColExit(int coluna) {
    data::TQuery *q = Q_Rateio_Frete_Compra.get();
    if (!basecomum::EmEdicao(q) || (coluna != 2 && coluna != 4)) return;
    const QString chave = coluna == 2 ? QStringLiteral("ESPECIE1") : QStringLiteral("ESPECIE2");
    if (!q->FieldByName(chave).IsNull()) {
        const QVariant sigla = q->Database()->ExecuteScalar(
            QStringLiteral("SELECT CODIGO_ESPECIE FROM VORNA_FIN.ESPECIE_TITULO WHERE "
                           "SEQUENCIAL_ESPECIE_TITULO::TEXT = $1"),
            {q->FieldByName(chave).AsString()});
        q->FieldByName(QStringLiteral("CODIGO_") + chave).SetAsString(sigla.toString());
        SelecionaColuna(grdRateio, coluna == 2 ? 3 : 4);
    }
    // Leaving the last column completes the row: the post runs ValidaRateio, and if it passes,
    // AfterPost writes the row to the database.
    if (coluna == 4) q->Post();
}

// Besides the hint, this stores the column, which OnColExit later uses to know which one was left.
// Columns holding descriptions show a blank, as F3 does nothing there.
void TF_Entidade2_Transportadora::grdFreteVendaColEnter() {
    colunaFreteVenda_ = grdFreteVenda->SelectedIndex();
    switch (colunaFreteVenda_) {
    case 0:
        sbFreteVenda->SetSimpleText(QStringLiteral("F3 - Pesquisa Empresa "));
        break;
    case 2:
    case 4:
        sbFreteVenda->SetSimpleText(QStringLiteral("F3 - Pesquisa Método Cálculo "));
        break;
    default:
        sbFreteVenda->SetSimpleText(QStringLiteral(" "));
    }
}

void TF_Entidade2_Transportadora::grdFreteVendaKeyDown(Word &Key, TShiftState) {
    if (Key == VK_F3) PesquisaFreteVenda();
}

namespace {
// The sales list's columns that F3 looks up: the code, its description
// column and where the description comes from.
struct ColunaFreteVenda {
    int coluna;
    const char *codigo, *descricao, *sqlDescricao;
};
// Adding a column with a lookup means adding an entry here with its position in the grid. Columns
// 2 and 4 read the same table of calculation methods but fill different fields. The code is bound
// as text, hence the casts.
const ColunaFreteVenda kColunasFreteVenda[] = {
    {0, "CODIGO_EMPRESA", "NOME_EMPRESA",
     "SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA::TEXT = $1"},
    {2, "ID_CALCULO_FRETE", "DESCRICAO_CALCULO_FRETE",
     "SELECT DESCRICAO FROM VORNA_VEN.CALCULO_FRETE WHERE ID_CALCULO_FRETE::TEXT = $1"},
    {4, "ID_CALCULO_TRANSBORDO", "DESCRICAO_CALCULO_TRANSBORDO",
     "SELECT DESCRICAO FROM VORNA_VEN.CALCULO_FRETE WHERE ID_CALCULO_FRETE::TEXT = $1"},
};
const ColunaFreteVenda *ColunaFreteVendaDe(int coluna) {
    for (const ColunaFreteVenda &c : kColunasFreteVenda)
        if (c.coluna == coluna) return &c;
    return nullptr;
}
// An empty code returns without touching the description. A code that is not found gives an
// invalid value, which becomes empty text, so an old description does not remain beside the new
// code.
void DescreveFreteVenda(data::TQuery *q, const ColunaFreteVenda &c) {
    const QString codigo = q->FieldByName(QLatin1String(c.codigo)).AsString().trimmed();
    if (codigo.isEmpty()) return;
    q->FieldByName(QLatin1String(c.descricao))
        .SetAsString(q->Database()->ExecuteScalar(QLatin1String(c.sqlDescricao), {codigo}).toString());
}
} // namespace

void TF_Entidade2_Transportadora::PesquisaFreteVenda() {
    data::TQuery *q = Q_Transportadora_Frete_Venda.get();
    // The row is opened before the column is looked at, so F3 on an empty list creates the row
    // that will receive the code. On a description column the method stops after that.
    EditaLista(q, 0);
    const ColunaFreteVenda *c = ColunaFreteVendaDe(grdFreteVenda->SelectedIndex());
    if (!c || !basecomum::EmEdicao(q) || !F_PesquisaGlobal5) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        c->coluna == 0 ? QStringLiteral("SELECT CODIGO_EMPRESA AS \"Código\", RAZAO_SOCIAL AS \"Nome\" FROM "
                                        "VORNA_FIS.EMPRESA")
                       : QStringLiteral("SELECT ID_CALCULO_FRETE AS \"Código\", DESCRICAO AS \"Descrição\" "
                                        "FROM VORNA_VEN.CALCULO_FRETE"),
        1, 2, 0, pgWordSearch, QStringLiteral("Código"));
    if (v.isNull()) return;
    q->FieldByName(QLatin1String(c->codigo)).SetValue(v);
    DescreveFreteVenda(q, *c);
}

// Brings the description up to date after a code was typed. The lookup path does not depend on
// this, since PesquisaFreteVenda fills the description itself.
void TF_Entidade2_Transportadora::grdFreteVendaColExit(int coluna) {
    data::TQuery *q = Q_Transportadora_Frete_Venda.get();
    EditaLista(q, 0);
    if (!basecomum::EmEdicao(q)) return;
    if (const ColunaFreteVenda *c = ColunaFreteVendaDe(coluna)) DescreveFreteVenda(q, *c);
}

// Gives an edit its lookup button, the F3 key and an exit check, all ending in the same `saida`,
// which fetches the description. A picked code is thus checked just like a typed one. The button
// and the lookup are kept in maps by edit, where HabilitaBotao and other edits' handlers find
// them.
void TF_Entidade2_Transportadora::Codifica(TDBEdit *e, const QString &sqlPesquisa, const QString &ordem,
                                           const std::function<void()> &saida) {
    // the lookup button takes the edit's last 22 pixels
    auto *b = Make<TSpeedButton>(this, QStringLiteral("sb") + e->Name().mid(3), e->Parent());
    // An edit 70 wide at 8 shrinks to 48, and the button starts at 57 and ends at 78, where the
    // edit used to end. The layout numbers in the constructor can thus ignore the buttons.
    e->SetWidth(e->Width() - 22);
    b->SetBounds(e->Left() + e->Width() + 1, e->Top(), 21, 21);
    b->SetHint(QStringLiteral("Pesquisa"));
    botoes_[e] = b;
    pesquisas_[e] = [this, e, sqlPesquisa, ordem, saida] {
        // A read-only edit refuses the lookup as well, whether it comes from the button or from
        // F3, so a locked payable edit cannot be filled by this way round.
        if (!editavel_ || e->ReadOnly() || !F_PesquisaGlobal5) return;
        try {
            if (e->CanFocus()) e->SetFocus();
        } catch (...) {
        }
        const QVariant v = F_PesquisaGlobal5->Open(sqlPesquisa, 1, 2, 0, pgWordSearch, ordem);
        if (v.isNull()) return;
        PoeEmEdicao();
        QryTransportadora->FieldByName(e->DataField()).SetValue(v);
        saida();
    };
    b->OnClick = [this, e](TObject *) { pesquisas_[e](); };
    e->OnKeyDown = [this, e](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) pesquisas_[e]();
    };
    e->OnExit = [this, e, saida](TObject *) {
        if (!editavel_ || e->ReadOnly()) return;
        if (!Editando()) {
            // A stored record is put into editing only if the text really differs from the field;
            // both are trimmed, so padding does not count. If the row is already in editing, the
            // exit check runs every time, changed or not.
            if (e->Text().trimmed() == QryTransportadora->FieldByName(e->DataField()).AsString().trimmed())
                return;
            PoeEmEdicao();
        }
        saida();
    };
}

// Gives null for an edit that did not go through Codifica, and HabilitaBotao relies on that to do
// nothing in such a case.
TSpeedButton *TF_Entidade2_Transportadora::BotaoPesquisa(TDBEdit *e) const {
    const auto i = botoes_.find(e);
    return i == botoes_.end() ? nullptr : i->second;
}

void TF_Entidade2_Transportadora::HabilitaBotao(TDBEdit *e, bool on) {
    if (TSpeedButton *b = BotaoPesquisa(e)) b->SetEnabled(on);
}

// Decides what stands beside a code. An empty code clears the description with no complaint, a
// found one fills it, and an unknown one clears it. With a warning text the unknown code also
// brings a message, the focus back and an abort, which stops the action that left the edit, such
// as a save.
void TF_Entidade2_Transportadora::Descreve(TDBEdit *e, const char *descricao,
                                           const std::optional<QString> &achada, const QString &aviso) {
    data::TField &d = QryTransportadora->FieldByName(QLatin1String(descricao));
    if (e->Text().trimmed().isEmpty()) return d.Clear();
    if (achada) return d.SetAsString(*achada);
    d.Clear();
    if (aviso.isEmpty()) return;
    MessageDlg(aviso, mtWarning, {mbOK});
    if (e->CanFocus()) e->SetFocus();
    data::Abort();
}

// Stores the carrier row together with the link that marks the entity as a carrier. It returns
// false only when there is no detail form to take the entity from; refusals and database errors
// leave by exception. The transaction is not committed here, so the caller decides when the change
// becomes final.
bool TF_Entidade2_Transportadora::GravaTransportadora() {
    if (!F_Entidade2_Detalhe) return false;
    data::TQuery *t = QryTransportadora.get();
    entidade::TEntidade ent;
    F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    if (!Editando()) PoeEmEdicao();
    t->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(ent.ID);
    data::TDatabase *db = t->Database();
    entidade::IniciaTransacao(db);
    // The post stands outside the try on purpose of order: a refusal by the validation leaves the
    // row still in editing, so there is nothing to restore. The catch below is for failures after
    // the row has been posted to the cache.
    t->Post();
    try {
        // no carrier row without its kind link
        entidade::EmSavepoint(db, QStringLiteral("grava_transportadora"), [&] {
            t->ApplyUpdates();
            const double tipo = F_Entidade2_Detalhe->IdTipo(entidade::TipoTransportadora);
            // The link may exist already, as on each later save, so it is inserted only when the
            // pair of entity and kind is not found.
            if (!db->ExecuteScalar(
                       QStringLiteral("SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = "
                                      "$1 AND ID_TIPO_ENTIDADE = $2"),
                       {ent.ID, tipo})
                     .isValid())
                db->Execute(QStringLiteral(
                                "INSERT INTO VORNA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, "
                                "ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
                                "(nextval('vorna_ven.sq_relacionamento_entidade'), $1, $2)"),
                            {ent.ID, tipo});
        });
    } catch (...) {
        // The row has left editing by now although nothing was stored. Opening it again keeps the
        // user's data on the screen and the save button enabled for another try.
        t->Edit();
        throw;
    }
    // The cached changes are marked as written only after the savepoint succeeded. Done earlier, a
    // failed save would lose track of what still has to be sent.
    t->CommitUpdates();
    AbreListas();
    return true;
}

void TF_Entidade2_Transportadora::B_GravaClick(TObject *) {
    ExecutaOnExit();
    // Series typed or companies added on the MDF-e tab may still be in the cache. They are written
    // before the carrier, because GravaTransportadora ends by closing and reopening the lists.
    if (Q_SerieEmpresa->Active() && Q_SerieEmpresa->UpdatesPending())
        fornecedor::GravaLinha(Q_SerieEmpresa.get(), QStringLiteral("grava_serie_mdfe"));
    if (GravaTransportadora()) SetModalResult(mrOk);
}

void TF_Entidade2_Transportadora::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

void TF_Entidade2_Transportadora::FormCloseQuery(TObject *, bool &CanClose) {
    if (!Editando()) return;
    switch (MessageDlg(QStringLiteral("Deseja gravar os dados?"), mtConfirmation, {mbYes, mbNo, mbCancel})) {
    case mrYes:
        // The screen may close only if the save ran and the row is out of editing. The second test
        // also covers a save that returned false without an exception, since the lambda drops that
        // result.
        CanClose = ui::Dispatcher::Run(this, [this] { GravaTransportadora(); }) && !Editando();
        break;
    case mrNo:
        // Answering no drops the changes of the carrier row alone; list rows that were already
        // written stay.
        QryTransportadora->Cancel();
        break;
    default:
        CanClose = false;
    }
}

void TF_Entidade2_Transportadora::FormClose(TObject *Sender, TCloseAction &Action) {
    // An unfinished freight row is posted so that it is validated and written instead of lost.
    // Each post runs on its own under the dispatcher, so trouble with one list does not keep the
    // other from being posted.
    for (data::TQuery *q : {Q_Rateio_Frete_Compra.get(), Q_Transportadora_Frete_Venda.get()})
        if (basecomum::EmEdicao(q)) ui::Dispatcher::Run(this, [q] { q->Post(); });
    QryTransportadora->Close();
    TF_DetailGrid2::FormClose(Sender, Action);
}

// Asks about the card number shown in the row, then stores the returned status. A refusal is shown
// as a warning and ends here; an answer without a status is shown but changes nothing.
void TF_Entidade2_Transportadora::B_ConsultarClick(TObject *) {
    const transportadora::ResultadoCartao r = transportadora::ConsultaCartao(
        *QryTransportadora->Database(), CNPJ_Empresa,
        QryTransportadora->FieldByName(QStringLiteral("NUMERO_CARTAO")).AsString(), DataServidor());
    if (r.recusado) {
        MessageDlg(r.mensagem, mtWarning, {mbOK});
        return;
    }
    ShowMessage(r.mensagem);
    if (!r.status) return;
    PoeEmEdicao();
    QryTransportadora->FieldByName(QStringLiteral("STATUS")).SetAsString(*r.status);
    // Storing the status saves the whole carrier row, so the validation pass runs and other
    // pending edits go with it. If the row is refused, the status stays on the screen and the
    // commit below is not reached.
    GravaTransportadora();
    data::TDatabase *db = QryTransportadora->Database();
    // Commits at once, so the status remains even if the user leaves the screen without saving.
    // Whatever else is pending in the same transaction becomes final with it.
    if (db->InTransaction()) db->Commit();
}

// Passes the entity's key and not the values on the screen: the holder's data are read from the
// stored rows, so changes that were not saved yet do not reach the request.
void TF_Entidade2_Transportadora::B_IncluirCartaoClick(TObject *) {
    const transportadora::ResultadoCartao r = transportadora::IncluiCartao(
        *QryTransportadora->Database(), QryTransportadora->FieldByName(QStringLiteral("ID_ENTIDADE")).Value(),
        CNPJ_Empresa, DataServidor());
    if (r.recusado)
        MessageDlg(r.mensagem, mtWarning, {mbOK});
    else
        ShowMessage(r.mensagem);
}

// Actions are 0 new, 1 change and 2 delete. The button is tested for the new action because the
// method can be called without a click on it. The carrier row is validated before any of the
// three.
void TF_Entidade2_Transportadora::SerieClick(int acao) {
    if (!B_IncluiSerie->Enabled() && acao == 0) return;
    PostaEReedita();
    if (acao < 2) return Dialogo3(F_Entidade2_Transportadora_Serie, acao, qryTransportadora_Serie.get());
    data::TQuery *q = qryTransportadora_Serie.get();
    if (q->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir a Série?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The row carries both kinds of series. With CT-e series 5 and MDF-e series 3 it must stay: 5
    // and the out-of-state series are emptied and 3 is kept. Without an MDF-e series the whole row
    // goes.
    const transportadora::ExclusaoSerie e =
        transportadora::ExclusaoSerieCte(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString(),
                                         q->FieldByName(QStringLiteral("SERIE_MDFE")).AsString());
    if (e.apagaLinha) {
        fornecedor::ExcluiLinha(q, QStringLiteral("exclui_serie_cte"));
    } else {
        MessageDlg(e.mensagem, mtInformation, {mbOK});
        q->Edit();
        q->FieldByName(QStringLiteral("SERIE_TRANSPORTE")).Clear();
        q->FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).Clear();
        fornecedor::GravaLinha(q, QStringLiteral("grava_serie_cte"));
    }
    // The MDF-e list holds its own copy of the same rows, so it is read again whether the row was
    // deleted or only emptied.
    Q_SerieEmpresa->Close();
    Q_SerieEmpresa->Open();
}

// The permission is tested first, before the carrier row is posted and for all three actions, so a
// user without it gets the message and nothing on the screen changes.
void TF_Entidade2_Transportadora::SeguroClick(int acao) {
    if (!PermiteSeguro) {
        MessageDlg(QStringLiteral("Atenção! Usuário sem permissão para editar dados do seguro!"), mtWarning,
                   {mbOK});
        data::Abort();
    }
    PostaEReedita();
    if (acao < 2) return Dialogo3(F_Entidade2_Transportadora_Seguro, acao, qryTransportadora_Seguro.get());
    if (qryTransportadora_Seguro->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o Seguro?"), mtConfirmation, mbYesNo) != mrYes) return;
    fornecedor::ExcluiLinha(qryTransportadora_Seguro.get(), QStringLiteral("exclui_seguro"));
}

void TF_Entidade2_Transportadora::CNDClick(int acao) {
    PostaEReedita();
    if (acao < 2) return Dialogo3(F_Entidade2_Transportadora_CND, acao, qryCND.get());
    if (qryCND->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o CND?"), mtConfirmation, mbYesNo) != mrYes) return;
    fornecedor::ExcluiLinha(qryCND.get(), QStringLiteral("exclui_cnd"));
}

void TF_Entidade2_Transportadora::RateioClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_Rateio_Frete_Compra.get();
    if (acao == 0) {
        // the rows refer to a stored carrier
        if (QryTransportadora->State() == data::TDataSetState::dsInsert || QryTransportadora->IsEmpty()) {
            GravaTransportadora();
            PoeEmEdicao();
        }
        q->Append();
        return;
    }
    if (q->IsEmpty()) return;
    fornecedor::ExcluiLinha(q, QStringLiteral("exclui_rateio"));
}

void TF_Entidade2_Transportadora::FreteVendaClick(int acao) {
    if (!editavel_) return;
    data::TQuery *q = Q_Transportadora_Frete_Venda.get();
    // New and change share the step that stores a new carrier. On an empty list a change does
    // nothing, and the delete further down asks for confirmation first.
    if (acao < 2) {
        if (QryTransportadora->State() == data::TDataSetState::dsInsert || QryTransportadora->IsEmpty()) {
            GravaTransportadora();
            PoeEmEdicao();
        }
        if (acao == 0)
            q->Insert();
        else if (!q->IsEmpty())
            q->Edit();
        return;
    }
    if (q->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro?"), mtWarning, mbYesNo) != mrYes) return;
    fornecedor::ExcluiLinha(q, QStringLiteral("exclui_frete_venda"));
}

void TF_Entidade2_Transportadora::B_IncluiEmpresaClick(TObject *) {
    if (!editavel_ || !F_PesquisaGlobal5) return;
    const QString seq =
        QryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsString();
    bool ok = false;
    const qint64 chave = seq.toLongLong(&ok);
    // the carrier is named by its own key, a number bound into the lookup's text
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "SELECT E.CODIGO_EMPRESA AS \"Código Empresa\", E.RAZAO_SOCIAL AS \"Razão Social\" FROM "
            "VORNA_FIS.EMPRESA E WHERE NOT EXISTS (SELECT 1 FROM VORNA_VEN.TRANSPORTADORA_CTE C WHERE "
            "C.CODIGO_EMPRESA = E.CODIGO_EMPRESA AND C.SEQUENCIAL_TRANSPORTADORA = %1)")
            .arg(ok ? chave : 0),
        1, 2, 0, pgWordSearch, QStringLiteral("Razão Social"));
    if (v.isNull()) return;
    Q_SerieEmpresa->Append();
    Q_SerieEmpresa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(v);
    // The name is fetched for display; it is not among the columns given to this list's update
    // commands.
    Q_SerieEmpresa->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .SetAsString(QryTransportadora->Database()
                         ->ExecuteScalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE "
                                                        "CODIGO_EMPRESA::TEXT = $1"),
                                         {v.toString()})
                         .toString());
    // This only puts the row into the cache. It is written when the grid loses the focus or when
    // the screen is saved, both of which test for pending updates.
    Q_SerieEmpresa->Post();
    B_ExcluiEmpresa->SetEnabled(true);
}

void TF_Entidade2_Transportadora::B_ExcluiEmpresaClick(TObject *) {
    data::TQuery *q = Q_SerieEmpresa.get();
    if (!editavel_ || q->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Excluir o Registro?"), mtConfirmation, mbYesNo) != mrYes) return;
    // The mirror of the CT-e delete: the row goes only if both CT-e series are empty. With CT-e
    // series 5 and MDF-e series 3, the 3 is emptied and the row stays for the other list.
    const transportadora::ExclusaoSerie e = transportadora::ExclusaoSerieMdfe(
        q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString(),
        q->FieldByName(QStringLiteral("SERIE_TRANSPORTE")).AsString(),
        q->FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).AsString());
    if (e.apagaLinha) {
        fornecedor::ExcluiLinha(q, QStringLiteral("exclui_serie_mdfe"));
    } else {
        MessageDlg(e.mensagem, mtInformation, {mbOK});
        q->Edit();
        q->FieldByName(QStringLiteral("SERIE_MDFE")).Clear();
        fornecedor::GravaLinha(q, QStringLiteral("grava_serie_mdfe"));
    }
    qryTransportadora_Serie->Close();
    qryTransportadora_Serie->Open();
    B_ExcluiEmpresa->SetEnabled(!q->IsEmpty());
}

// ---------------------------------------------------------------- dialogs

namespace {
// Lays out a dialog's edits one under the other and stores each in the member whose address is
// given. `y` is a reference and grows by 44 per field: starting at 64, the second edit stands at
// 108, which is the height the dialogs use for the name beside it.
template <class D>
void CamposDialogo(D *d, data::TDataSource *ds, int &y,
                   std::initializer_list<std::tuple<TDBEdit **, const char *, const char *, int>> campos) {
    for (const auto &[membro, campo, rotulo, largura] : campos) {
        *membro = Edit(d, d, QStringLiteral("dbe") + QString::fromLatin1(campo), ds,
                       QString::fromLatin1(campo), 12, y, largura, QString::fromUtf8(rotulo));
        y += 44;
    }
}
} // namespace

TF_Entidade2_Transportadora_Serie::TF_Entidade2_Transportadora_Serie(TComponent *AOwner,
                                                                     data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Transportadora_Serie"));
    SetCaption(QStringLiteral("Detalhes Configuração por Empresa"));
    SetBounds(0, 0, 460, 330);
    int y = 64;
    CamposDialogo(this, ds, y,
                  {{&dbeCodigo, "SEQUENCIAL_TRANSPORTADORA_CTE", "Código", 90},
                   {&dbeEmpresa, "CODIGO_EMPRESA", "Empresa", 70},
                   {&dbeSerie, "SERIE_TRANSPORTE", "Série", 50},
                   {&dbeSerieForaEstado, "SERIE_TRANSPORTE_FORA_ESTADO", "Série Fora do Estado", 50},
                   {&dbeSerieMdfe, "SERIE_MDFE", "Série MDFE", 50}});
    // Placed by hand at 108, the height of the company edit, the second in the list above. Adding
    // or moving a field before the company means changing this number too.
    dbeRazao = Descricao(this, this, QStringLiteral("dbeRazaoSocial"), ds, QStringLiteral("RAZAO_SOCIAL"), 90,
                         108, 340);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetColor(clBtnFace);
    sbEmpresa = Make<TSpeedButton>(this, QStringLiteral("sbEmpresa"), this);
    sbEmpresa->SetBounds(dbeEmpresa->Left() + dbeEmpresa->Width() + 1, dbeEmpresa->Top(), 21, 21);
    // Makes room for the lookup button, which runs from 83 to 104. The name moves from 90 to 112
    // and narrows from 340 to 318, so its right end stays at 430.
    dbeRazao->SetLeft(dbeRazao->Left() + 22);
    dbeRazao->SetWidth(dbeRazao->Width() - 22);
    sbEmpresa->OnClick = [this](TObject *s) { sbEmpresaClick(s); };
    dbeEmpresa->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbEmpresa->Click();
    };
    dbeSerieMdfe->OnExit = [this](TObject *) { AlinhaSerieMdfe(); };
    dbeEmpresa->OnExit = [this](TObject *) {
        // The name can be written only while the row is in editing; merely looking at a stored row
        // leaves it untouched. An unknown company gives an empty name here, without a warning.
        if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL"))
            .SetAsString(
                MainTable->Database()
                    ->ExecuteScalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE "
                                                   "CODIGO_EMPRESA::TEXT = TRIM($1)"),
                                    {dbeEmpresa->Text()})
                    .toString());
    };
    FirstTabField = dbeEmpresa;
}

// The out-of-state series is open only if the carrier uses one, as told by the carrier row on the
// main screen, even when that row is not saved yet. Without the main form the edit is closed.
void TF_Entidade2_Transportadora_Serie::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    const bool usa =
        F_Entidade2_Transportadora && F_Entidade2_Transportadora->QryTransportadora
                                              ->FieldByName(QStringLiteral("UTILIZA_SERIE_TRAN_FORA_ESTADO"))
                                              .AsInteger() == 1;
    dbeSerieForaEstado->SetEnabled(usa);
    dbeSerieForaEstado->SetColor(usa ? clWindow : clBtnFace);
    // A series left over from when the carrier still used one is emptied when the row is opened
    // for a change. A row being inserted is not touched.
    if (!usa && MainTable && MainTable->State() == data::TDataSetState::dsEdit)
        MainTable->FieldByName(QStringLiteral("SERIE_TRANSPORTE_FORA_ESTADO")).Clear();
    AlinhaSerieMdfe();
}

void TF_Entidade2_Transportadora_Serie::AlinhaSerieMdfe() {
    dbeSerieMdfe->SetAlignment(dbeSerieMdfe->Text().trimmed().isEmpty() ? taLeftJustify : taRightJustify);
}

void TF_Entidade2_Transportadora_Serie::sbEmpresaClick(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable) || !F_PesquisaGlobal5) return;
    if (dbeEmpresa->CanFocus()) dbeEmpresa->SetFocus();
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_EMPRESA AS \"Código Empresa\", RAZAO_SOCIAL AS \"Razão Social\" FROM "
                       "VORNA_FIS.EMPRESA"),
        1, 2, 0, pgWordSearch, QStringLiteral("Razão Social"));
    if (v.isNull()) return;
    MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(v);
    // The value was put in by code, so the exit handler is called by hand to fetch the company's
    // name.
    dbeEmpresa->OnExit(dbeEmpresa);
}

void TF_Entidade2_Transportadora_Serie::B_GravaClick(TObject *) {
    ExecutaOnExit();
    fornecedor::GravaLinha(MainTable, QStringLiteral("grava_serie_cte"));
    // The dialog writes through the CT-e list, so the MDF-e list on the main screen has to be read
    // again to show the new or changed company.
    if (F_Entidade2_Transportadora) {
        F_Entidade2_Transportadora->Q_SerieEmpresa->Close();
        F_Entidade2_Transportadora->Q_SerieEmpresa->Open();
    }
    Close();
}

TF_Entidade2_Transportadora_Seguro::TF_Entidade2_Transportadora_Seguro(TComponent *AOwner,
                                                                       data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Transportadora_Seguro"));
    SetCaption(QStringLiteral("Detalhes Transportadora Seguro"));
    SetBounds(0, 0, 480, 420);
    int y = 64;
    CamposDialogo(this, ds, y,
                  {{&dbeCodigo, "ID_TRANSPORTADORA_SEGURO", "Código", 90},
                   {&dbeSeguradora, "ID_SEGURADORA", "Seguradora", 70},
                   {&dbeApolice, "NUMERO_APOLICE", "Número Apólice", 160},
                   {&dbeContrato, "DATA_CONTRATO", "Data Contrato", 90},
                   {&dbeValidade, "DATA_VALIDADE", "Data Validade", 90},
                   {&dbeLimite, "VALOR_LIMITE_APOLICE", "Valor Garantia Apólice", 120},
                   {&dbeFracionado, "VALOR_LIMITE_FRACIONADO", "Valor Garantia Fracionado", 120}});
    // Stands beside the insurer's code, the second field, at height 108. Its column is filled by
    // dbeSeguradoraExit.
    dbeNomeSeguradora = Descricao(this, this, QStringLiteral("dbeNomeSeguradora"), ds,
                                  QStringLiteral("NOME_SEGURADORA"), 90, 108, 360);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetColor(clBtnFace);
    dbeSeguradora->OnExit = [this](TObject *s) { dbeSeguradoraExit(s); };
    FirstTabField = dbeSeguradora;
}

void TF_Entidade2_Transportadora_Seguro::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    if (dbeSeguradora->CanFocus()) dbeSeguradora->SetFocus();
}

// Checks the insurer and copies its name into the policy, where NOME_SEGURADORA is a stored column
// of its own. An empty code or 0 is let through here and left to the check made before the post.
void TF_Entidade2_Transportadora_Seguro::dbeSeguradoraExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = dbeSeguradora->Text().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return;
    const QVariant nome = MainTable->Database()->ExecuteScalar(
        QStringLiteral("SELECT NOME FROM VORNA_FIS.SEGURADORA WHERE ID_SEGURADORA::TEXT = $1"), {codigo});
    if (!nome.isValid()) {
        MessageDlg(QStringLiteral("Seguradora não Cadastrada no Sistema!"), mtWarning, {mbOK});
        // Code and name are emptied together before the abort, so the row does not keep an insurer
        // that does not exist. The abort also stops a save that was started from this edit.
        MainTable->FieldByName(QStringLiteral("NOME_SEGURADORA")).Clear();
        MainTable->FieldByName(QStringLiteral("ID_SEGURADORA")).Clear();
        if (dbeSeguradora->CanFocus()) dbeSeguradora->SetFocus();
        data::Abort();
    }
    MainTable->FieldByName(QStringLiteral("NOME_SEGURADORA")).SetAsString(nome.toString());
}

// Writes the policy through the insurance list, whose BeforePost validates it. If that refuses or
// the write fails by exception, Close is not reached and the dialog stays open with the data.
void TF_Entidade2_Transportadora_Seguro::B_GravaClick(TObject *) {
    ExecutaOnExit();
    fornecedor::GravaLinha(MainTable, QStringLiteral("grava_seguro"));
    Close();
}

TF_Entidade2_Transportadora_CND::TF_Entidade2_Transportadora_CND(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Transportadora_CND"));
    SetCaption(QStringLiteral("Certidão de Negatividade de Débitos"));
    SetBounds(0, 0, 420, 280);
    int y = 64;
    CamposDialogo(this, ds, y,
                  {{&dbeCodigo, "ID_TRANSPORTADORA_CND", "Código", 90},
                   {&dbeNumero, "NUMERO", "Número", 200},
                   {&dbeProtocolo, "PROTOCOLO", "Protocolo", 200},
                   {&dbeValidade, "DATA_VALIDADE", "Data Validade", 90}});
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetColor(clBtnFace);
    FirstTabField = dbeNumero;
}

// Same course as the insurance dialog: the certificate is checked by the BeforePost of its list,
// and the dialog closes only after the write came back.
void TF_Entidade2_Transportadora_CND::B_GravaClick(TObject *) {
    ExecutaOnExit();
    fornecedor::GravaLinha(MainTable, QStringLiteral("grava_cnd"));
    Close();
}

namespace {
// "&Detalhe" on the carrier kind opens this screen; without the current
// company's row it does not open.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoTransportadora, [] {
    if (!transportadora::EmpresaAtualCadastrada()) {
        MessageDlg(QStringLiteral("Empresa atual não cadastrada!"), mtWarning, {mbOK});
        return;
    }
    auto *f = CreateForm<TF_Entidade2_Transportadora>(Application);
    entidade::MostraELibera(f);
});
} // namespace
