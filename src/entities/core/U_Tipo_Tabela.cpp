/*
 * Runs the list of price-table kinds and the dialog that edits one of them. The dialog is bound to
 * the list's own data source, so what is typed there lands in the list's current row, and the
 * query's update object holds the statements that store it. The yes/no columns are spelled in two
 * places, by SQL when rows are read and by FlagTipoTabela before a post, and the two must agree.
 * The buttons and the grid's double click all go through Detalhe, which builds a dialog for one
 * operation and then frees it.
 */
#include "entities/core/U_Tipo_Tabela.h"

#include "entities/core/ComandosTabela.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "frame/U_Rotinas_Banco.h"

#include <QScopeGuard>

using namespace ui;

TF_Tipo_Tabela *F_Tipo_Tabela = nullptr;

namespace {

// The spelled columns and the flag each comes from.
const std::pair<const char *, const char *> kSoletrados[] = {{"CONFIRMAR", "NECESSITA_APROVACAO"},
                                                              {"PERMISSAO", "NECESSITA_PERMISSAO"},
                                                              {"ALTERACAO", "PERMITIR_ALTERAR_PRECO"},
                                                              {"CUSTO", "TABELA_CUSTO"},
                                                              {"VENDA", "TABELA_VENDA"}};

// A NULL flag makes the comparison unknown, so the CASE falls to ELSE and gives 'Sim', the same
// answer FlagTipoTabela gives for an empty value. The column name is pasted into the SQL text, so
// it must come from kSoletrados and not from input.
QString FlagSql(const char *coluna) {
    return QStringLiteral("CASE WHEN T.%1 = 0 THEN 'Não' ELSE 'Sim' END").arg(QLatin1String(coluna));
}

} // namespace

QString FlagTipoTabela(const QVariant &flag) {
    // The null and blank tests are needed because toInt() gives 0 for an empty value, which would
    // then read "Não" while the query reads "Sim" for the same row. So 0 gives "Não", and 1, null
    // and blank give "Sim".
    const bool zero = flag.isValid() && !flag.isNull() && !flag.toString().trimmed().isEmpty() && flag.toInt() == 0;
    return zero ? QStringLiteral("Não") : QStringLiteral("Sim");
}

TF_Tipo_Tabela::TF_Tipo_Tabela(TComponent *AOwner)
    : TF_EntryGrid2(AOwner), Q_Tipo_Tabela(std::make_unique<data::TQuery>()),
      upd_Tipo_Tabela(std::make_unique<data::TUpdateSQL>()), dsTipo_Tabela(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Tipo_Tabela"));
    SetCaption(QStringLiteral("Tipos Tabela"));
    SetBounds(0, 0, 760, 420);
    data::TQuery *q = Q_Tipo_Tabela.get();
    q->Name = QStringLiteral("Q_Tipo_Tabela");
    q->CachedUpdates = true;
    QString soletrados;
    // Each pass adds one computed column, for example ", CASE WHEN T.TABELA_CUSTO = 0 THEN 'Não'
    // ELSE 'Sim' END AS CUSTO". The leading comma is needed because the text is appended right
    // after the last fixed column.
    for (const auto &[coluna, flag] : kSoletrados)
        soletrados += QStringLiteral(", ") + FlagSql(flag) + QStringLiteral(" AS ") + QLatin1String(coluna);
    // The derived table X turns the computed and joined columns into plain names, so an ORDER BY
    // outside it can use CONFIRMAR or VENDA directly. The left join keeps kinds whose
    // ID_TIPO_ALCADA is null.
    q->SQL() << QStringLiteral("SELECT * FROM (SELECT T.ID_TIPO_TABELA, T.DESCRICAO, T.NECESSITA_APROVACAO, "
                               "T.NECESSITA_PERMISSAO, T.ID_TIPO_ALCADA, T.PERMITIR_ALTERAR_PRECO, T.TABELA_CUSTO, "
                               "T.TABELA_VENDA, T.CAMPANHA_VENDA, A.DESCRICAO AS DESCRICAO_TIPO_ALCADA") +
                    soletrados
             << QStringLiteral("  FROM VORNA_VEN.TIPO_TABELA T LEFT JOIN VORNA_GER.TIPO_ALCADA A ON A.ID_TIPO_ALCADA = "
                               "T.ID_TIPO_ALCADA) X")
             << QStringLiteral("/* Clausula ORDER BY */") << QStringLiteral("ORDER BY ID_TIPO_TABELA");
    // Names only columns that exist in the table; the spelled columns and DESCRICAO_TIPO_ALCADA
    // are computed or joined and cannot be stored. A new stored column has to be added both here
    // and in the SELECT.
    entidade::ComandosPorChave(upd_Tipo_Tabela.get(), QStringLiteral("VORNA_VEN.TIPO_TABELA"),
                               QStringLiteral("ID_TIPO_TABELA"),
                               QStringLiteral("DESCRICAO NECESSITA_APROVACAO NECESSITA_PERMISSAO ID_TIPO_ALCADA "
                                              "PERMITIR_ALTERAR_PRECO TABELA_CUSTO TABELA_VENDA CAMPANHA_VENDA")
                                   .split(QLatin1Char(' ')));
    q->UpdateObject = upd_Tipo_Tabela.get();
    dsTipo_Tabela->SetDataSet(q);
    // The key is drawn when the new row opens, not when it is saved, so the dialog's read-only
    // code box can already show it. DESCRICAO and ID_TIPO_ALCADA get no default and start empty.
    q->AfterInsert = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_TIPO_TABELA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.sq_tipo_tabela"))));
        const std::pair<const char *, int> padroes[] = {{"NECESSITA_APROVACAO", 0}, {"NECESSITA_PERMISSAO", 0},
                                                         {"PERMITIR_ALTERAR_PRECO", 1}, {"TABELA_CUSTO", 0},
                                                         {"TABELA_VENDA", 1}, {"CAMPANHA_VENDA", 0}};
        for (const auto &[coluna, valor] : padroes)
            d->FieldByName(QLatin1String(coluna)).SetAsInteger(valor);
    };
    // the list shows the new flags without reading the table again
    q->BeforePost = [](data::TDataSet *d) {
        // Runs for new and changed rows alike: a TABELA_CUSTO of 1 puts "Sim" in CUSTO before the
        // row is posted.
        for (const auto &[coluna, flag] : kSoletrados)
            d->FieldByName(QLatin1String(coluna)).SetAsString(FlagTipoTabela(d->FieldByName(QLatin1String(flag)).Value()));
    };
    MainTable = q;
    Grid = Make<TDBGrid>(this, QStringLiteral("Grid"), this);
    Grid->SetBounds(0, 40, 760, 370);
    // Rows are changed through the dialog only, never by typing in the grid.
    Grid->SetReadOnly(true);
    Grid->SetDataSource(dsTipo_Tabela.get());
    const std::pair<const char *, const char *> colunas[] = {{"ID_TIPO_TABELA", "Código"},
                                                              {"DESCRICAO", "Descrição"},
                                                              {"CONFIRMAR", "Necessita Aprovação"},
                                                              {"PERMISSAO", "Necessita Permissão"},
                                                              {"ALTERACAO", "Permite Alterar Preço"},
                                                              {"CUSTO", "Tabela Custo"},
                                                              {"VENDA", "Tabela Venda"}};
    // Titles carry accented UTF-8 text and need fromUtf8; the field names are plain ASCII, for
    // which Latin-1 is enough. PERMISSAO gets a column like the others but is then hidden.
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = entidade::Coluna(Grid, QLatin1String(campo), QString::fromUtf8(titulo),
                                      QLatin1String(campo) == QLatin1String("DESCRICAO") ? 260 : 110);
        if (QLatin1String(campo) == QLatin1String("PERMISSAO")) c->SetVisible(false);
    }
    Grid->OnTitleClick = [this](TColumn *c) { OnCliqueTitulo(c); };
    Grid->OnDblClick = [this](TObject *) { Detalhe(1); };
    // the list prints through the base's listing
    B_Print->SetEnabled(true);
    Imprime1->SetEnabled(true);
}

// Detaches the query while it still exists, because the members are destroyed right after this
// body.
TF_Tipo_Tabela::~TF_Tipo_Tabela() {
    dsTipo_Tabela->SetDataSet(nullptr);
}

// A new record can be started on an empty list, while change and delete need a current row. The
// guard is set as soon as the dialog exists, so it is freed and its pointer nulled even if the
// operation throws. Each operation must therefore be finished when its call returns.
void TF_Tipo_Tabela::Detalhe(int acao) {
    data::TQuery *q = Q_Tipo_Tabela.get();
    if (acao != 0 && q->IsEmpty()) return;
    F_Tipo_Tabela_Detalhe = CreateForm<TF_Tipo_Tabela_Detalhe>(this, dsTipo_Tabela.get());
    auto libera = qScopeGuard([this] { FreeAndNil(F_Tipo_Tabela_Detalhe); });
    if (acao == 0)
        F_Tipo_Tabela_Detalhe->NovoRegistro(q);
    else if (acao == 1)
        F_Tipo_Tabela_Detalhe->AlteraRegistro(q);
    else
        F_Tipo_Tabela_Detalhe->ExcluiRegistro(q);
}

void TF_Tipo_Tabela::B_NovoClick(TObject *) {
    Detalhe(0);
}
void TF_Tipo_Tabela::B_AlteraClick(TObject *) {
    Detalhe(1);
}
void TF_Tipo_Tabela::B_ExcluiClick(TObject *) {
    Detalhe(2);
}

TF_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(TComponent *AOwner, data::TDataSource *ds) : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Tipo_Tabela_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Tipo Tabela"));
    SetBounds(0, 0, 560, 300);
    const entidade::Construtor k{this, ds};
    k.Rotulo(this, QStringLiteral("Código"), 8, 44, 80);
    // The code comes from the sequence, so its box is read-only, skipped by Tab and coloured like
    // the form.
    dbeCodigo = k.Edit(this, QStringLiteral("dbeCodigo"), QStringLiteral("ID_TIPO_TABELA"), 8, 60, 80);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    dbeCodigo->SetColor(clBtnFace);
    k.Rotulo(this, QStringLiteral("Descrição"), 96, 44, 200);
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 96, 60, 440, true);
    // Each entry pairs the member to fill with its caption and field. The boxes stack from y = 92
    // in steps of 24, so the fifth sits at 188.
    const std::tuple<TDBCheckBox **, const char *, const char *> caixas[] = {
        {&chkTabelaCusto, "Tabela de Custo", "TABELA_CUSTO"},
        {&chkPermitirAlterarPreco, "Desabilitar Visualização do Preço de Tabela na Digitação do Pedido",
         "PERMITIR_ALTERAR_PRECO"},
        {&chkNecessitaAprovacao, "Necessita Aprovação", "NECESSITA_APROVACAO"},
        {&chkCampanhaVenda, "Campanha Venda", "CAMPANHA_VENDA"},
        {&chkTabelaVenda, "Tabela de Venda", "TABELA_VENDA"}};
    int y = 92;
    for (const auto &[caixa, texto, campo] : caixas) {
        *caixa = k.Caixa(this, QStringLiteral("chk") + QLatin1String(campo), QString::fromUtf8(texto),
                         QLatin1String(campo), 8, y, 520);
        y += 24;
    }
    FirstTabField = dbeDescricao;
}

// The first field is set before the base's FormShow runs, so the base finds the description there
// at each showing.
void TF_Tipo_Tabela_Detalhe::FormShow(TObject *Sender) {
    FirstTabField = dbeDescricao;
    TF_DetailGrid2::FormShow(Sender);
}
