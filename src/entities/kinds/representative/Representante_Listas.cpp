// The "Preferências" tab of the agent screen: the record's sales fields, the
// grouping, and the commercial lists with their additions, deletions and
// "Adicionar Todas".
#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/ComandosTabela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/representative/U_Entidade2_RepresentanteCateg.h"
#include "entities/kinds/representative/U_Entidade2_Representante.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Especie_Cobranca.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/kinds/representative/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;

namespace {

// Sets up the agent's sales preferences and the lists of items linked to the agent, such as
// product lines, price tables and regions. MontaListas creates the queries with their insert and
// post rules, then the fields and grids; AbreListas later loads most of them for the current agent
// through ReabreLista. Rows are added by a dialog, by AdicionaPorPesquisa with a lookup, or in
// bulk by AdicionaTodas, and removed mainly by ExcluiDaLista. Lookups learn the current agent from
// a key list in CLAUSULA_IN, which must be filled before they open. Regions hang on sectors:
// moving in Q_Setor reloads Q_Regiao_Venda.
void Prepara(std::unique_ptr<data::TQuery> &q, std::unique_ptr<data::TUpdateSQL> *u, std::unique_ptr<data::TDataSource> &ds,
             const QString &nome, const QStringList &sql) {
    q = std::make_unique<data::TQuery>();
    q->Name = nome;
    // A null u marks a list that is only read, such as Q_Setor: it gets neither a cache nor update
    // commands. The parameter points to the owning pointer so that the caller can leave it out.
    q->CachedUpdates = u != nullptr;
    for (const QString &l : sql)
        q->SQL() << l;
    if (u) {
        *u = std::make_unique<data::TUpdateSQL>();
        // The query keeps a plain pointer to the update object, which is owned by the caller's
        // member and has to live as long as the query is used.
        q->UpdateObject = u->get();
    }
    ds = std::make_unique<data::TDataSource>();
    ds->SetDataSet(q.get());
}

// A row of a list with its key from the list's sequence and the agent's code.
void ChaveNova(data::TDataSet *d, const char *chave, const char *sequencia, const QVariant &codigo) {
    d->FieldByName(QLatin1String(chave)).SetValue(qint64(ProximoSequencial(QLatin1String(sequencia))));
    // With a null code the agent's column stays empty and the caller must fill it, as
    // AdicionaPorPesquisa does for Q_Tabela_Preco.
    if (!codigo.isNull()) d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(codigo);
}

// The duplicate test of a list row: another row of the agent with the same master key.
bool Repetido(data::TDataSet *d, const QString &tabela, const QString &chave, const QString &mestre) {
    // An unset master skips the query and counts as not repeated. Otherwise the stored rows are
    // searched: for a product line the test is SEQUENCIAL_LINHA = $1, the agent = $2 and
    // SEQUENCIAL_LINHA_REPRESENTANTE <> $3. The last condition keeps a row from matching itself
    // when it is saved again. Table and column names are joined into the text, so they must come
    // from constants in the code; the values are bound.
    return d->FieldByName(mestre).Value().isValid() &&
           static_cast<data::TQuery *>(d)
               ->Database()
               ->ExecuteScalar(QStringLiteral("SELECT 1 FROM ") + tabela + QStringLiteral(" WHERE ") + mestre +
                                   QStringLiteral(" = $1 AND CODIGO_REPRESENTANTE = $2 AND ") + chave +
                                   QStringLiteral(" <> $3"),
                               {d->FieldByName(mestre).Value(), d->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(),
                                d->FieldByName(chave).Value()})
               .isValid();
}

// True for a new row, or for an edited one whose master field was touched. Changing just the
// discount of a product line therefore does not run the duplicate query.
bool MestreMudou(data::TDataSet *d, const QString &mestre) {
    return d->State() == data::TDataSetState::dsInsert || d->FieldByName(mestre).Modified();
}

// Meant for BeforePost: after the message is closed, Abort breaks off the post, so the row is not
// saved and stays open for correction.
void Informa(const QString &texto) {
    MessageDlg(texto, mtInformation, {mbOK});
    data::Abort();
}

} // namespace

// Preferencias and TabSheet3 must exist before this runs, and MontaEquipe must come later because
// it adds a tab to the PageControl2 made here. Nothing is opened. The common WHERE clause uses the
// alias X, so each query has to give that alias to the table or view that holds
// CODIGO_REPRESENTANTE.
void TF_Entidade2_Representante::MontaListas() {
    const QString porAgente = QStringLiteral(" WHERE X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE");
    // The column default is quoted because the bare word is reserved in SQL. Its CASE has no ELSE,
    // so a row that is not the default shows an empty cell instead of a word.
    Prepara(Q_Categoria_Pedido, &U_Categoria_Pedido, DS_Categoria_Pedido, QStringLiteral("Q_Categoria_Pedido"),
            {QStringLiteral("SELECT X.ID_CATEGORIA_PEDIDO_REPRESENT, X.CODIGO_REPRESENTANTE, "
                            "X.SEQUENCIAL_CATEGORIA_PEDIDO, X.\"default\", CASE WHEN X.\"default\" = 1 THEN 'Sim' END "
                            "AS DESCRICAO_DEFAULT, C.DESCRICAO"),
             QStringLiteral("  FROM VORNA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X LEFT JOIN VORNA_VEN.CATEGORIA_PEDIDO C "
                            "ON C.SEQUENCIAL_CATEGORIA_PEDIDO = X.SEQUENCIAL_CATEGORIA_PEDIDO"),
             porAgente, QStringLiteral(" ORDER BY C.DESCRICAO")});
    // The column goes in with its quotes so that the generated commands stay valid SQL, but the
    // parameter made from it would carry them too. The replacement looks for the leading colon, so
    // :"default" becomes :DEFAULT while the column name \"default\" is left alone.
    entidade::ComandosPorChave(U_Categoria_Pedido.get(), QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE"),
                             QStringLiteral("ID_CATEGORIA_PEDIDO_REPRESENT"),
                             {"CODIGO_REPRESENTANTE", "SEQUENCIAL_CATEGORIA_PEDIDO", "\"default\""});
    // the parameter of the quoted column is named without its quotes
    for (QStringList *l : {&U_Categoria_Pedido->InsertSQL, &U_Categoria_Pedido->ModifySQL})
        for (QString &t : *l)
            t.replace(QStringLiteral(":\"default\""), QStringLiteral(":DEFAULT"));
    // A new link starts as not the default; the user has to mark it.
    Q_Categoria_Pedido->AfterInsert = [this](data::TDataSet *d) {
        ChaveNova(d, "ID_CATEGORIA_PEDIDO_REPRESENT", "VORNA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT", CodigoRepresentante());
        d->FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(0);
    };
    // Refuses a category that is not active, but only when it was just chosen: a row whose
    // category was deactivated later can still have its default mark changed.
    Q_Categoria_Pedido->BeforePost = [this](data::TDataSet *d) {
        if (MestreMudou(d, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")) &&
            !CategoriaPedidoAtiva(d->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat())) {
            // The dialog may be missing or its field unable to take the focus; the post is stopped
            // in either case.
            if (DialogoCategoria && DialogoCategoria->dbSequencialCateg->CanFocus())
                DialogoCategoria->dbSequencialCateg->SetFocus();
            data::Abort();
        }
        // Repeats in memory what the CASE of the query does, 1 giving Sim and other values an
        // empty text, so the grid is right before the list is read again. The two must be changed
        // together.
        if (d->FieldByName(QStringLiteral("DEFAULT")).AsInteger() == 1)
            d->FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).SetAsString(QStringLiteral("Sim"));
        else
            d->FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).Clear();
    };

    // VALOR is the highest budget stored for this agent and line, or 0 when there is none.
    // PRINCIPAL may be null in the table; it is read as 0 and shown as Não.
    Prepara(Q_Linha, &U_Linha, DS_Linha, QStringLiteral("Q_Linha"),
            {QStringLiteral("SELECT X.SEQUENCIAL_LINHA_REPRESENTANTE, X.CODIGO_REPRESENTANTE, X.SEQUENCIAL_LINHA, "
                            "X.DESCONTO, X.ACRESCIMO, COALESCE(X.PRINCIPAL, 0) AS PRINCIPAL, CASE WHEN X.PRINCIPAL = 1 "
                            "THEN 'Sim' ELSE 'Não' END AS AGENTE_PRINCIPAL, L.CODIGO_LINHA, L.SIGLA, L.DESCRICAO AS "
                            "DESCRICAO_LINHA, COALESCE((SELECT MAX(V.VALOR) FROM VORNA_VEN.VERBA_LINHA V WHERE "
                            "V.CODIGO_REPRESENTANTE = X.CODIGO_REPRESENTANTE AND V.SEQUENCIAL_LINHA = "
                            "X.SEQUENCIAL_LINHA), 0) AS VALOR"),
             QStringLiteral("  FROM VORNA_VEN.LINHA_REPRESENTANTE X JOIN VORNA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = "
                            "X.SEQUENCIAL_LINHA JOIN VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = "
                            "X.CODIGO_REPRESENTANTE"),
             porAgente, QStringLiteral(" ORDER BY L.DESCRICAO")});
    // Only the link table's own columns are written. The budget, code and descriptions are
    // computed or joined, and naming them here would put unknown columns into the commands.
    entidade::ComandosPorChave(U_Linha.get(), QStringLiteral("VORNA_VEN.LINHA_REPRESENTANTE"),
                             QStringLiteral("SEQUENCIAL_LINHA_REPRESENTANTE"),
                             {"CODIGO_REPRESENTANTE", "SEQUENCIAL_LINHA", "DESCONTO", "ACRESCIMO", "PRINCIPAL"});
    // The zeros give the row valid amounts even if the user leaves them untouched in the dialog.
    Q_Linha->AfterInsert = [this](data::TDataSet *d) {
        ChaveNova(d, "SEQUENCIAL_LINHA_REPRESENTANTE", "VORNA_VEN.SQ_LINHA_REPRESENTANTE", CodigoRepresentante());
        for (const char *n : {"PRINCIPAL", "DESCONTO", "ACRESCIMO"})
            d->FieldByName(QLatin1String(n)).SetAsInteger(0);
    };
    // An unchecked box stores null in PRINCIPAL, replacing even the 0 set at the insert; the query
    // treats both alike. The duplicate test then runs only for a new row or a changed line.
    Q_Linha->BeforePost = [this](data::TDataSet *d) {
        if (DialogoLinha && !DialogoLinha->chkPrincipal->Checked()) d->FieldByName(QStringLiteral("PRINCIPAL")).Clear();
        if (MestreMudou(d, QStringLiteral("SEQUENCIAL_LINHA")) &&
            Repetido(d, QStringLiteral("VORNA_VEN.LINHA_REPRESENTANTE"), QStringLiteral("SEQUENCIAL_LINHA_REPRESENTANTE"),
                     QStringLiteral("SEQUENCIAL_LINHA")))
            Informa(QStringLiteral("Linha já cadastrada!"));
    };

    Prepara(Q_Tabela_Preco, &U_Tabela_Preco, DS_Tabela_Preco, QStringLiteral("Q_Tabela_Preco"),
            {QStringLiteral("SELECT T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO, X.SEQUENCIAL_TABELA_PRECO, "
                            "X.ID_TABELA_PRECO_REPRESENTANTE, X.CODIGO_REPRESENTANTE"),
             QStringLiteral("  FROM VORNA_VEN.TABELA_PRECO_REPRESENTANTE X JOIN VORNA_VEN.TABELA_PRECO T ON "
                            "T.SEQUENCIAL_TABELA_PRECO = X.SEQUENCIAL_TABELA_PRECO"),
             porAgente, QStringLiteral(" ORDER BY T.NUMERO_TABELA")});
    entidade::ComandosPorChave(U_Tabela_Preco.get(), QStringLiteral("VORNA_VEN.TABELA_PRECO_REPRESENTANTE"),
                             QStringLiteral("ID_TABELA_PRECO_REPRESENTANTE"),
                             {"CODIGO_REPRESENTANTE", "SEQUENCIAL_TABELA_PRECO"});
    // No agent code is passed here, so the insert fills just the key. A row appended without
    // setting CODIGO_REPRESENTANTE itself would belong to no agent.
    Q_Tabela_Preco->AfterInsert = [](data::TDataSet *d) {
        ChaveNova(d, "ID_TABELA_PRECO_REPRESENTANTE", "VORNA_VEN.SQ_TABELA_PRECO_REPRESENTANTE", {});
    };

    // A payment condition without instalment rows counts as one instalment: GREATEST(1, 0) gives
    // 1, while three rows give 3.
    Prepara(Q_Condicao_Pagamento, &U_Condicao_Pagamento, DS_Condicao_Pagamento, QStringLiteral("Q_Condicao_Pagamento"),
            {QStringLiteral("SELECT X.ID_CONDICAO_PAGAMENTO_REPRES, X.SEQUENCIAL_CONDICAO_PAGAMENTO, "
                            "X.CODIGO_REPRESENTANTE, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, GREATEST(1, (SELECT "
                            "COUNT(*) FROM VORNA_VEN.PARCELA_CONDICAO P WHERE P.SEQUENCIAL_CONDICAO_PAGAMENTO = "
                            "C.SEQUENCIAL_CONDICAO_PAGAMENTO)) AS QTD_PARCELAS"),
             QStringLiteral("  FROM VORNA_VEN.CONDICAO_PAGAMENTO_REPRES X JOIN VORNA_VEN.CONDICAO_PAGAMENTO C ON "
                            "C.SEQUENCIAL_CONDICAO_PAGAMENTO = X.SEQUENCIAL_CONDICAO_PAGAMENTO"),
             porAgente, QStringLiteral(" ORDER BY C.CODIGO_CONDICAO_PAGAMENTO")});
    // The condition's code is shown through the join and is not written. The link is stored by
    // SEQUENCIAL_CONDICAO_PAGAMENTO, so that field must be filled before the post.
    entidade::ComandosPorChave(U_Condicao_Pagamento.get(), QStringLiteral("VORNA_VEN.CONDICAO_PAGAMENTO_REPRES"),
                             QStringLiteral("ID_CONDICAO_PAGAMENTO_REPRES"),
                             {"CODIGO_REPRESENTANTE", "SEQUENCIAL_CONDICAO_PAGAMENTO"});
    Q_Condicao_Pagamento->AfterInsert = [this](data::TDataSet *d) {
        ChaveNova(d, "ID_CONDICAO_PAGAMENTO_REPRES", "VORNA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES", CodigoRepresentante());
    };

    // Sectors are not linked to the agent directly: they are derived from the agent's regions, and
    // DISTINCT folds several regions of one sector into a single row. That is why this list has no
    // update object and why a change to the regions means rereading it.
    Prepara(Q_Setor, nullptr, DS_Setor, QStringLiteral("Q_Setor"),
            {QStringLiteral("SELECT DISTINCT S.NOME AS NOME_SETOR, S.SEQUENCIAL_SETOR_VENDA FROM "
                            "VORNA_FIN.REGIAO_REPRESENTANTE X JOIN VORNA_FIN.REGIAO_VENDA RV ON "
                            "RV.SEQUENCIAL_REGIAO_VENDA = X.SEQUENCIAL_REGIAO_VENDA JOIN VORNA_FIN.SETOR_VENDA S ON "
                            "S.SEQUENCIAL_SETOR_VENDA = RV.SEQUENCIAL_SETOR_VENDA"),
             porAgente + QStringLiteral(" AND X.SEQUENCIAL_REGIAO_REPRESENTANT > 0"), QStringLiteral(" ORDER BY 1")});
    // Works as a master and detail pair: each move to another sector closes the regions, sets both
    // parameters and opens them again. Without sectors the parameter is null. Q_Regiao_Venda is
    // created further down, which is fine because this runs only once Q_Setor is opened.
    Q_Setor->AfterScroll = [this](data::TDataSet *) {
        Q_Regiao_Venda->Close();
        Q_Regiao_Venda->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
        Q_Regiao_Venda->ParamByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA"))
            .SetValue(Q_Setor->IsEmpty() ? QVariant() : Q_Setor->FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).Value());
        Q_Regiao_Venda->Open();
    };
    // IS NOT DISTINCT FROM treats two nulls as equal. With the parameter set to 5 only regions of
    // sector 5 come back; with null, those without a sector do, where a plain = would return
    // nothing.
    Prepara(Q_Regiao_Venda, &U_Regiao_Venda, DS_Regiao_Venda, QStringLiteral("Q_Regiao_Venda"),
            {QStringLiteral("SELECT X.* FROM VORNA_VEN.V_REGIAO_REPRESENTANTE X"),
             porAgente + QStringLiteral(" AND X.SEQUENCIAL_SETOR_VENDA IS NOT DISTINCT FROM :SEQUENCIAL_SETOR_VENDA"),
             QStringLiteral(" ORDER BY X.NOME_REGIAO")});
    // Writes go to the view the list is read from, so the view must accept inserts and deletes.
    // The key still comes from the sequence in VORNA_FIN.
    entidade::ComandosPorChave(U_Regiao_Venda.get(), QStringLiteral("VORNA_VEN.V_REGIAO_REPRESENTANTE"),
                             QStringLiteral("SEQUENCIAL_REGIAO_REPRESENTANT"),
                             {"CODIGO_REPRESENTANTE", "SEQUENCIAL_REGIAO_VENDA"});
    Q_Regiao_Venda->AfterInsert = [this](data::TDataSet *d) {
        ChaveNova(d, "SEQUENCIAL_REGIAO_REPRESENTANT", "VORNA_FIN.SQ_REGIAO_REPRESENTANTE", CodigoRepresentante());
    };
    // Tested at each post, without asking whether the region changed; an unchanged row passes
    // because its own key is left out of the search. The search reads the table, not the view.
    Q_Regiao_Venda->BeforePost = [](data::TDataSet *d) {
        if (Repetido(d, QStringLiteral("VORNA_FIN.REGIAO_REPRESENTANTE"), QStringLiteral("SEQUENCIAL_REGIAO_REPRESENTANT"),
                     QStringLiteral("SEQUENCIAL_REGIAO_VENDA")))
            Informa(QStringLiteral("Região de venda já cadastrada!"));
    };

    // Types other than CO, CA and CH end in the ELSE branch and show A VISTA. This includes a null
    // type, also when the LEFT JOIN finds no payment kind.
    Prepara(Q_Especie_Pagamento, &U_Especie_Pagamento, DS_Especie_Pagamento, QStringLiteral("Q_Especie_Pagamento"),
            {QStringLiteral("SELECT X.ID_ESPECIE_COBRANCA_REPRES, X.CODIGO_REPRESENTANTE, X.ID_ESPECIE_COBRANCA, "
                            "X.PEDIDO_MINIMO, E.DESCRICAO, CASE E.TIPO WHEN 'CO' THEN 'COBRANÇA' WHEN 'CA' THEN "
                            "'CARTEIRA' WHEN 'CH' THEN 'CHEQUE PRÉ' ELSE 'A VISTA' END AS TIPO"),
             QStringLiteral("  FROM VORNA_FIN.ESPECIE_COBRANCA_REPRES X LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA E ON "
                            "E.ID_ESPECIE_COBRANCA = X.ID_ESPECIE_COBRANCA"),
             porAgente, QStringLiteral(" ORDER BY X.ID_ESPECIE_COBRANCA")});
    entidade::ComandosPorChave(U_Especie_Pagamento.get(), QStringLiteral("VORNA_FIN.ESPECIE_COBRANCA_REPRES"),
                             QStringLiteral("ID_ESPECIE_COBRANCA_REPRES"),
                             {"CODIGO_REPRESENTANTE", "ID_ESPECIE_COBRANCA", "PEDIDO_MINIMO"});
    Q_Especie_Pagamento->AfterInsert = [this](data::TDataSet *d) {
        ChaveNova(d, "ID_ESPECIE_COBRANCA_REPRES", "VORNA_FIN.SQ_ESPECIE_COBRANCA_REPRES", CodigoRepresentante());
    };
    // The duplicate test runs for a new row or a changed payment kind, so editing only the minimum
    // order amount skips it.
    Q_Especie_Pagamento->BeforePost = [](data::TDataSet *d) {
        if (MestreMudou(d, QStringLiteral("ID_ESPECIE_COBRANCA")) &&
            Repetido(d, QStringLiteral("VORNA_FIN.ESPECIE_COBRANCA_REPRES"), QStringLiteral("ID_ESPECIE_COBRANCA_REPRES"),
                     QStringLiteral("ID_ESPECIE_COBRANCA")))
            Informa(QStringLiteral("Espécie pagamento já cadastrada!"));
    };

    // Only a VOLUME_GERAL of exactly 0 shows Não; other values, null included, fall to the ELSE
    // and show Sim.
    Prepara(Q_Cota, &U_Cota, DS_Cota, QStringLiteral("Q_Cota"),
            {QStringLiteral("SELECT X.ID_COTA_VENDA_REPRESENTANTE, X.CODIGO_REPRESENTANTE, X.ID_COTA_VENDA, "
                            "C.CODIGO_COTA, C.ESPECIE, C.DESCRICAO, CASE WHEN C.ESPECIE = 'QT' THEN 'Quantidade "
                            "Vendida' ELSE 'Valor Vendido' END AS DESCRICAO_ESPECIE, CASE WHEN C.VOLUME_GERAL = 0 "
                            "THEN 'Não' ELSE 'Sim' END AS DESCRICAO_VOLUME_GERAL"),
             QStringLiteral("  FROM VORNA_VEN.COTA_VENDA_REPRESENTANTE X JOIN VORNA_VEN.COTA_VENDA C ON "
                            "C.ID_COTA_VENDA = X.ID_COTA_VENDA"),
             porAgente, QStringLiteral(" ORDER BY C.CODIGO_COTA")});
    // Both columns are keys, so this list offers no editing: a quota is linked or unlinked.
    entidade::ComandosPorChave(U_Cota.get(), QStringLiteral("VORNA_VEN.COTA_VENDA_REPRESENTANTE"),
                             QStringLiteral("ID_COTA_VENDA_REPRESENTANTE"), {"CODIGO_REPRESENTANTE", "ID_COTA_VENDA"});
    Q_Cota->AfterInsert = [this](data::TDataSet *d) {
        ChaveNova(d, "ID_COTA_VENDA_REPRESENTANTE", "VORNA_VEN.SQ_COTA_VENDA_REPRESENTANTE", CodigoRepresentante());
    };
    for (data::TQuery *q : {Q_Linha.get(), Q_Especie_Pagamento.get()})
        q->AfterOpen = [](data::TDataSet *d) {
            // One handler serves both queries, so the field is looked up first: Q_Linha has the
            // first three names and Q_Especie_Pagamento only the last.
            for (const char *n : {"VALOR", "DESCONTO", "ACRESCIMO", "PEDIDO_MINIMO"})
                if (d->FindField(QLatin1String(n))) d->FieldByName(QLatin1String(n)).DisplayFormat = QStringLiteral(",0.00;-,0.00");
        };

    // ---- the record's fields of the tab
    TTabSheet *t = Preferencias;
    // Fields made through this builder are bound to the agent's own record, not to one of the
    // lists above.
    const entidade::Construtor k{this, dsRepresentante.get()};
    // These helpers capture local variables by reference and are valid only during this method.
    // Event handlers must not hold on to them; those set below capture this or copies of pointers.
    auto grupo = [&](TWinControl *pai, const QString &nome, const QString &texto, int x, int y, int w, int h) {
        return k.Grupo(pai, nome, texto, x, y, w, h);
    };
    auto caixa = [&](TWinControl *pai, const QString &nome, const QString &texto, const QString &campo, int x, int y,
                     int w) { return k.Caixa(pai, nome, texto, campo, x, y, w); };
    auto edit = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
        return k.Edit(pai, nome, campo, x, y, w);
    };
    auto rotulo = [&](TWinControl *pai, const QString &texto, int x, int y, int w) { return k.Rotulo(pai, texto, x, y, w); };
    auto botao = [&](TWinControl *pai, const QString &nome, TDBEdit *e, int x, int y, const std::function<void()> &f) {
        return k.Pesquisa(pai, nome, e, x, y, f);
    };
    TGroupBox *atendimento = grupo(t, QStringLiteral("gbAtendimento"), QStringLiteral("Atendimento"), 8, 4, 250, 96);
    dbrgVendaPadrao = Make<TDBRadioGroup>(this, QStringLiteral("dbrgVendaPadrao"), atendimento);
    dbrgVendaPadrao->SetCaption(QStringLiteral("Padrão"));
    // The captions are empty because the check boxes to the right name the rows. The order must
    // therefore stay the same in both: BA beside Balcão, TE beside Telefone, VI beside Visita.
    for (const char *v : {"BA", "TE", "VI"}) {
        dbrgVendaPadrao->Items()->Add(QString());
        dbrgVendaPadrao->Values()->Add(QString::fromUtf8(v));
    }
    dbrgVendaPadrao->SetDataSource(dsRepresentante.get());
    dbrgVendaPadrao->SetDataField(QStringLiteral("VENDA_PADRAO"));
    dbrgVendaPadrao->SetBounds(8, 16, 60, 74);
    chkBalcao = caixa(atendimento, QStringLiteral("chkBalcao"), QStringLiteral("Balcão"), QStringLiteral("VENDA_BALCAO"), 80, 28, 150);
    chkTelefone = caixa(atendimento, QStringLiteral("chkTelefone"), QStringLiteral("Telefone"), QStringLiteral("VENDA_TELEFONE"), 80, 48, 150);
    chkVisita = caixa(atendimento, QStringLiteral("chkVisita"), QStringLiteral("Visita"), QStringLiteral("VENDA_VISITA"), 80, 68, 150);
    TGroupBox *descontos = grupo(t, QStringLiteral("gbDescontos"), QStringLiteral("Descontos no Pedido"), 266, 4, 170, 44);
    chkPromocional = caixa(descontos, QStringLiteral("chkPromocional"), QStringLiteral("Promocional"),
                           QStringLiteral("DESCONTO_PROMOCIONAL"), 8, 20, 150);
    TGroupBox *financeiro = grupo(t, QStringLiteral("gbFinanceiro"), QStringLiteral("Financeiro"), 266, 52, 170, 48);
    chkAbatimento = caixa(financeiro, QStringLiteral("chkAbatimento"), QStringLiteral("Abatimento Automático"),
                          QStringLiteral("ABATIMENTO_AUTOMATICO_TIT"), 8, 22, 158);
    dbrgCobranca = Make<TDBRadioGroup>(this, QStringLiteral("dbrgCobranca"), t);
    dbrgCobranca->SetCaption(QStringLiteral("Cobrança"));
    // Captions and values are paired by position, so Permitir stores 1 and Não permitir stores 0.
    // Reordering one list without the other would swap the meaning.
    dbrgCobranca->Items()->Add(QStringLiteral("Permitir"));
    dbrgCobranca->Items()->Add(QStringLiteral("Não permitir"));
    dbrgCobranca->Values()->Add(QStringLiteral("1"));
    dbrgCobranca->Values()->Add(QStringLiteral("0"));
    dbrgCobranca->SetDataSource(dsRepresentante.get());
    dbrgCobranca->SetDataField(QStringLiteral("ACESSAR_COBRANCA"));
    dbrgCobranca->SetBounds(444, 4, 150, 60);
    chkCampanha = caixa(t, QStringLiteral("chkCampanha"), QStringLiteral("Participa Campanha Venda"),
                        QStringLiteral("PARTICIPA_CAMPANHA_VENDA"), 444, 72, 200);
    // Unlike the groups above, this one has no data field. A choice reaches the rest of the screen
    // only through its click handler.
    rgTipoAgente = Make<TRadioGroup>(this, QStringLiteral("rgTipoAgente"), t);
    rgTipoAgente->SetCaption(QStringLiteral("Tipo de Agente"));
    rgTipoAgente->Items()->Add(QStringLiteral("Atacado"));
    rgTipoAgente->Items()->Add(QStringLiteral("Varejo"));
    rgTipoAgente->SetBounds(602, 4, 166, 60);
    rgTipoAgente->OnClick = [this](TObject *s) { rgTipoAgenteClick(s); };
    gbContabilidade = grupo(t, QStringLiteral("gbContabilidade"), QStringLiteral("Contabilidade"), 8, 104, 325, 48);
    DBEdit19 = edit(gbContabilidade, QStringLiteral("DBEdit19"), QStringLiteral("NUMERO_CONTA"), 8, 18, 100);
    b_conta = botao(gbContabilidade, QStringLiteral("b_conta"), DBEdit19, 110, 18, [this] { b_contaClick(nullptr); });
    dbeDescricaoConta = edit(gbContabilidade, QStringLiteral("dbeDescricaoConta"), QStringLiteral("DESCRICAO_CONTA"), 136, 18, 180);
    gbAcrescimo = grupo(t, QStringLiteral("gbAcrescimo"), QStringLiteral("Acréscimo Máx. Pedido"), 340, 104, 200, 48);
    rotulo(gbAcrescimo, QStringLiteral("% Máx. Item"), 8, 22, 80);
    DBEdit6 = edit(gbAcrescimo, QStringLiteral("DBEdit6"), QStringLiteral("PERCENTUAL_LIMITE_PEDIDO"), 90, 18, 80);
    TGroupBox *objeto = grupo(t, QStringLiteral("gbObjetoCusto"), QStringLiteral("Objeto de Custo"), 8, 156, 400, 48);
    rotulo(objeto, QStringLiteral("Obj."), 8, 22, 30);
    dbObjCusto = edit(objeto, QStringLiteral("dbObjCusto"), QStringLiteral("CODIGO_OBJETO_CUSTO"), 40, 18, 70);
    b_objCusto = botao(objeto, QStringLiteral("b_objCusto"), dbObjCusto, 112, 18, [this] { b_objCustoClick(nullptr); });
    dbeDescricaoObjCusto = edit(objeto, QStringLiteral("dbeDescricaoObjCusto"), QStringLiteral("DESCRICAO_OBJ_CUSTO"), 138, 18, 250);
    TGroupBox *pocket = grupo(t, QStringLiteral("gbPocket"), QStringLiteral("Pocket"), 416, 156, 200, 48);
    rotulo(pocket, QStringLiteral("Senha Pocket"), 8, 22, 80);
    dbeSenhaPocket = edit(pocket, QStringLiteral("dbeSenhaPocket"), QStringLiteral("SENHA_POCKET"), 90, 18, 100);
    dbeSenhaPocket->SetPasswordChar('*');
    DBEdit19->OnExit = [this](TObject *s) { DBEdit19Exit(s); };
    dbObjCusto->OnExit = [this](TObject *s) { dbObjCustoExit(s); };
    // the markup and the password share the account's F3
    for (TDBEdit *e : {DBEdit6, dbeSenhaPocket})
        e->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) b_contaClick(nullptr);
        };

    // the manager, on the sales team tab
    rotulo(TabSheet3, QStringLiteral("Gerente"), 8, 8, 80);
    // The manager belongs to the agent's record, although it stands on the sales team tab. It
    // takes the strip above the team grid, which MontaEquipe places from y = 56.
    dbdtCODIGO_GERENTE = edit(TabSheet3, QStringLiteral("dbdtCODIGO_GERENTE"), QStringLiteral("CODIGO_GERENTE"), 8, 24, 80);
    B_gerente = Make<TSpeedButton>(this, QStringLiteral("B_gerente"), TabSheet3);
    B_gerente->SetBounds(90, 24, 23, 22);
    B_gerente->OnClick = [this](TObject *s) { B_gerenteClick(s); };
    dbdtCODIGO_GERENTE->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        // The key takes the same path as the mouse, and the test keeps F3 from opening the search
        // while the button is off.
        if (Key == VK_F3 && B_gerente->Enabled()) B_gerente->Click();
    };
    dbdtCODIGO_GERENTE->OnExit = [this](TObject *s) { dbdtCODIGO_GERENTEExit(s); };
    lblGerente = rotulo(TabSheet3, QString(), 120, 28, 500);
    // The label helper takes no name, so it is given afterwards.
    lblGerente->SetName(QStringLiteral("lblGerente"));

    // ---- the lists' tabs
    PageControl2 = Make<TPageControl>(this, QStringLiteral("PageControl2"), t);
    PageControl2->SetBounds(8, 210, 760, 286);
    auto aba = [this](const QString &nome, const QString &caption) {
        auto *a = Make<TTabSheet>(this, nome);
        a->SetPageControl(PageControl2);
        a->SetCaption(caption);
        return a;
    };
    // The grids are read-only, so rows change only through the buttons and dialogs, where the
    // checks are made. At x = 4 and 608 wide a grid ends at 612, which leaves room for the buttons
    // at 620.
    auto grade = [this](TTabSheet *pai, const QString &nome, data::TDataSource *ds, int x, int w, int h = 250) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(x, 4, w, h);
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        g->OnTitleClick = [g](TColumn *c) { CliqueTituloGrid(g, c); };
        return g;
    };
    // Buttons are 25 high and callers step y by 28 (4, 32, 60, 88), which leaves a gap of 3. At
    // 620 plus 128 they end at 748, inside the 760 of the page control.
    auto botaoLista = [this](TTabSheet *pai, const QString &nome, const QString &texto, int y,
                             const std::function<void()> &f) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(texto);
        b->SetBounds(620, y, 128, 25);
        // The state is checked at the click, and f is copied into the handler because the argument
        // is gone by then.
        b->OnClick = [b, f](TObject *) {
            if (b->Enabled()) f();
        };
        return b;
    };
    CategoriaPedido = aba(QStringLiteral("CategoriaPedido"), QStringLiteral("Categoria Pedido"));
    Linhas = aba(QStringLiteral("Linhas"), QStringLiteral("Linhas"));
    TabelaPreco = aba(QStringLiteral("TabelaPreco"), QStringLiteral("Tabelas de Preço"));
    CondicaoPagamento = aba(QStringLiteral("CondicaoPagamento"), QStringLiteral("Condições de Pagamento"));
    RegioesVenda = aba(QStringLiteral("RegioesVenda"), QStringLiteral("Regiões de Venda"));
    EspeciePagamento = aba(QStringLiteral("EspeciePagamento"), QStringLiteral("Espécie Pagamento"));
    TabSheet2 = aba(QStringLiteral("TabSheet2"), QStringLiteral("Cotas"));

    grdCategoria = grade(CategoriaPedido, QStringLiteral("grdCategoria"), DS_Categoria_Pedido.get(), 4, 608);
    entidade::Coluna(grdCategoria, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("Código"), 80);
    entidade::Coluna(grdCategoria, QStringLiteral("DESCRICAO"), QStringLiteral("Nome"), 400);
    entidade::Coluna(grdCategoria, QStringLiteral("DESCRICAO_DEFAULT"), QStringLiteral("Padrão"), 80);
    // The double click calls the handler directly and so passes by the button's own Enabled test;
    // the handler has to repeat that test.
    grdCategoria->OnDblClick = [this](TObject *s) { b_modifica_cat_pedidoClick(s); };
    b_adiciona_cat_pedido = botaoLista(CategoriaPedido, QStringLiteral("b_adiciona_cat_pedido"), QStringLiteral("Adiciona"), 4,
                                       [this] { b_adiciona_cat_pedidoClick(nullptr); });
    b_modifica_cat_pedido = botaoLista(CategoriaPedido, QStringLiteral("b_modifica_cat_pedido"), QStringLiteral("Modifica"), 32,
                                       [this] { b_modifica_cat_pedidoClick(nullptr); });
    b_exclui_cat_pedido = botaoLista(CategoriaPedido, QStringLiteral("b_exclui_cat_pedido"), QStringLiteral("Exclui"), 60,
                                     [this] { b_exclui_cat_pedidoClick(nullptr); });
    // The insert links the categories the agent lacks: NOT EXISTS leaves out those already
    // present, so running it twice adds nothing new. $1 is the agent's code and is used twice, and
    // ORDER BY 3 sorts by the category key.
    b_AdicionarTodasCatPedido = botaoLista(
        CategoriaPedido, QStringLiteral("b_AdicionarTodasCatPedido"), QStringLiteral("Adicionar Todas"), 88, [this] {
            AdicionaTodas(b_AdicionarTodasCatPedido, QStringLiteral("Confirma a inclusão de todas as categorias?"),
                          QStringLiteral("INSERT INTO VORNA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (ID_CATEGORIA_PEDIDO_REPRESENT, "
                                         "CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO) SELECT "
                                         "nextval('vorna_ven.sq_categoria_pedido_represent'), $1, M.SEQUENCIAL_CATEGORIA_PEDIDO "
                                         "FROM VORNA_VEN.CATEGORIA_PEDIDO M WHERE NOT EXISTS (SELECT 1 FROM "
                                         "VORNA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = $1 AND "
                                         "X.SEQUENCIAL_CATEGORIA_PEDIDO = M.SEQUENCIAL_CATEGORIA_PEDIDO) ORDER BY 3"),
                          Q_Categoria_Pedido.get());
        });

    grdLinha = grade(Linhas, QStringLiteral("grdLinha"), DS_Linha.get(), 4, 608);
    entidade::Coluna(grdLinha, QStringLiteral("AGENTE_PRINCIPAL"), QStringLiteral("Principal"), 70);
    entidade::Coluna(grdLinha, QStringLiteral("CODIGO_LINHA"), QStringLiteral("Código"), 70);
    entidade::Coluna(grdLinha, QStringLiteral("DESCRICAO_LINHA"), QStringLiteral("Descrição"), 220);
    entidade::Coluna(grdLinha, QStringLiteral("ACRESCIMO"), QStringLiteral("Acréscimo"), 70);
    entidade::Coluna(grdLinha, QStringLiteral("DESCONTO"), QStringLiteral("Desconto"), 70);
    entidade::Coluna(grdLinha, QStringLiteral("VALOR"), QStringLiteral("Verba Atual"), 90);
    // As with the categories, the double click skips the button's test and relies on the one in
    // the handler.
    grdLinha->OnDblClick = [this](TObject *s) { b_modifica_linhaClick(s); };
    b_adiciona_linha = botaoLista(Linhas, QStringLiteral("b_adiciona_linha"), QStringLiteral("Adiciona"), 4,
                                  [this] { b_adiciona_linhaClick(nullptr); });
    b_modifica_linha = botaoLista(Linhas, QStringLiteral("b_modifica_linha"), QStringLiteral("&Modifica"), 32,
                                  [this] { b_modifica_linhaClick(nullptr); });
    b_exclui_linha = botaoLista(Linhas, QStringLiteral("b_exclui_linha"), QStringLiteral("Exclui"), 60,
                                [this] { ExcluiDaLista(b_exclui_linha, Q_Linha.get()); });
    // Discount and surcharge start at 0, as they do for a line added by hand. PRINCIPAL is not
    // named in the insert, so no line is marked as principal by this command.
    b_AdicionarTodasLinhas = botaoLista(Linhas, QStringLiteral("b_AdicionarTodasLinhas"), QStringLiteral("Adicionar Todas"), 88, [this] {
        AdicionaTodas(b_AdicionarTodasLinhas, QStringLiteral("Confirma a inclusão de todas as linhas?"),
                      QStringLiteral("INSERT INTO VORNA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA_REPRESENTANTE, "
                                     "CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA, DESCONTO, ACRESCIMO) SELECT "
                                     "nextval('vorna_ven.sq_linha_representante'), $1, M.SEQUENCIAL_LINHA, 0, 0 FROM "
                                     "VORNA_VEN.LINHA M WHERE NOT EXISTS (SELECT 1 FROM VORNA_VEN.LINHA_REPRESENTANTE X "
                                     "WHERE X.CODIGO_REPRESENTANTE = $1 AND X.SEQUENCIAL_LINHA = M.SEQUENCIAL_LINHA) ORDER BY 3"),
                      Q_Linha.get());
    });

    grdTabela = grade(TabelaPreco, QStringLiteral("grdTabela"), DS_Tabela_Preco.get(), 4, 608);
    entidade::Coluna(grdTabela, QStringLiteral("NUMERO_TABELA"), QStringLiteral("Número"), 80);
    entidade::Coluna(grdTabela, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 360);
    entidade::Coluna(grdTabela, QStringLiteral("TIPO_PRECO"), QStringLiteral("Preço"), 120);
    b_adiciona_tab_preco = botaoLista(TabelaPreco, QStringLiteral("b_adiciona_tab_preco"), QStringLiteral("Adiciona"), 4,
                                      [this] { b_adiciona_tab_precoClick(nullptr); });
    // Price tables have no Modifica button: the link holds nothing but the two keys, so a wrong
    // one is deleted and added again.
    b_exclui_tab_preco = botaoLista(TabelaPreco, QStringLiteral("b_exclui_tab_preco"), QStringLiteral("Exclui"), 32,
                                    [this] { ExcluiDaLista(b_exclui_tab_preco, Q_Tabela_Preco.get()); });
    // The rows are created by the database itself, past the query's insert handler, so the
    // statement has to supply the key and the agent's code on its own.
    b_AdicionarTodasTabelas = botaoLista(TabelaPreco, QStringLiteral("b_AdicionarTodasTabelas"), QStringLiteral("Adicionar Todas"), 60, [this] {
        AdicionaTodas(b_AdicionarTodasTabelas, QStringLiteral("Confirma a inclusão de todas as tabelas de preço?"),
                      QStringLiteral("INSERT INTO VORNA_VEN.TABELA_PRECO_REPRESENTANTE (ID_TABELA_PRECO_REPRESENTANTE, "
                                     "CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO) SELECT "
                                     "nextval('vorna_ven.sq_tabela_preco_representante'), $1, M.SEQUENCIAL_TABELA_PRECO FROM "
                                     "VORNA_VEN.TABELA_PRECO M WHERE NOT EXISTS (SELECT 1 FROM "
                                     "VORNA_VEN.TABELA_PRECO_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = $1 AND "
                                     "X.SEQUENCIAL_TABELA_PRECO = M.SEQUENCIAL_TABELA_PRECO) ORDER BY 3"),
                      Q_Tabela_Preco.get());
    });

    grdCondicao = grade(CondicaoPagamento, QStringLiteral("grdCondicao"), DS_Condicao_Pagamento.get(), 4, 608);
    entidade::Coluna(grdCondicao, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), QStringLiteral("Código"), 80);
    entidade::Coluna(grdCondicao, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 360);
    entidade::Coluna(grdCondicao, QStringLiteral("QTD_PARCELAS"), QStringLiteral("Qtde. Parcelas"), 100);
    b_adiciona_cond_pgto = botaoLista(CondicaoPagamento, QStringLiteral("b_adiciona_cond_pgto"), QStringLiteral("Adiciona"), 4,
                                      [this] { b_adiciona_cond_pgtoClick(nullptr); });
    b_exclui_cond_pgto = botaoLista(CondicaoPagamento, QStringLiteral("b_exclui_cond_pgto"), QStringLiteral("Exclui"), 32,
                                    [this] { ExcluiDaLista(b_exclui_cond_pgto, Q_Condicao_Pagamento.get()); });
    // Here the insert can take the condition's internal key straight from the table, so the
    // translation from code to key done in AdicionaPorPesquisa is not needed.
    AdicinarTodasCondicoes = botaoLista(CondicaoPagamento, QStringLiteral("AdicinarTodasCondicoes"), QStringLiteral("Adicionar Todas"), 60, [this] {
        AdicionaTodas(AdicinarTodasCondicoes, QStringLiteral("Confirma a inclusão de todas as condições de pagamento?"),
                      QStringLiteral("INSERT INTO VORNA_VEN.CONDICAO_PAGAMENTO_REPRES (ID_CONDICAO_PAGAMENTO_REPRES, "
                                     "CODIGO_REPRESENTANTE, SEQUENCIAL_CONDICAO_PAGAMENTO) SELECT "
                                     "nextval('vorna_ven.sq_condicao_pagamento_repres'), $1, M.SEQUENCIAL_CONDICAO_PAGAMENTO "
                                     "FROM VORNA_VEN.CONDICAO_PAGAMENTO M WHERE NOT EXISTS (SELECT 1 FROM "
                                     "VORNA_VEN.CONDICAO_PAGAMENTO_REPRES X WHERE X.CODIGO_REPRESENTANTE = $1 AND "
                                     "X.SEQUENCIAL_CONDICAO_PAGAMENTO = M.SEQUENCIAL_CONDICAO_PAGAMENTO) ORDER BY 3"),
                      Q_Condicao_Pagamento.get());
    });

    auto *gbSetores = Make<TGroupBox>(this, QStringLiteral("gbSetores"), RegioesVenda);
    gbSetores->SetCaption(QStringLiteral("Setores"));
    gbSetores->SetBounds(4, 4, 300, 250);
    grdSetor = Make<TDBGrid>(this, QStringLiteral("grdSetor"), gbSetores);
    grdSetor->SetBounds(6, 18, 288, 226);
    // Moving in this grid is what fills the regions grid beside it, through the AfterScroll of
    // Q_Setor.
    grdSetor->SetDataSource(DS_Setor.get());
    grdSetor->SetReadOnly(true);
    entidade::Coluna(grdSetor, QStringLiteral("SEQUENCIAL_SETOR_VENDA"), QStringLiteral("Setor"), 60);
    entidade::Coluna(grdSetor, QStringLiteral("NOME_SETOR"), QStringLiteral("Descrição"), 200);
    auto *gbRegioes = Make<TGroupBox>(this, QStringLiteral("gbRegioes"), RegioesVenda);
    gbRegioes->SetCaption(QStringLiteral("Regiões"));
    gbRegioes->SetBounds(310, 4, 302, 250);
    grdRegiao = Make<TDBGrid>(this, QStringLiteral("grdRegiao"), gbRegioes);
    grdRegiao->SetBounds(6, 18, 290, 226);
    grdRegiao->SetDataSource(DS_Regiao_Venda.get());
    grdRegiao->SetReadOnly(true);
    entidade::Coluna(grdRegiao, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), QStringLiteral("Região"), 60);
    entidade::Coluna(grdRegiao, QStringLiteral("NOME_REGIAO"), QStringLiteral("Descrição"), 200);
    b_adiciona_reg_venda = botaoLista(RegioesVenda, QStringLiteral("b_adiciona_reg_venda"), QStringLiteral("Adiciona"), 4,
                                      [this] { b_adiciona_reg_vendaClick(nullptr); });
    // The flag is set only when a region was really deleted and applied. A refusal returns false,
    // and a failed write leaves by exception before the assignment.
    b_exclui_reg_venda = botaoLista(RegioesVenda, QStringLiteral("b_exclui_reg_venda"), QStringLiteral("Exclui"), 32, [this] {
        if (ExcluiDaLista(b_exclui_reg_venda, Q_Regiao_Venda.get())) Excluiu_Regiao_Representante = true;
    });
    // The list passed for reopening is Q_Setor, not the regions: new regions can bring in sectors
    // that were not shown yet, and its scroll handler then loads the regions.
    b_AdicinarTodasRegioes = botaoLista(RegioesVenda, QStringLiteral("b_AdicinarTodasRegioes"), QStringLiteral("Adicionar Todas"), 60, [this] {
        AdicionaTodas(b_AdicinarTodasRegioes, QStringLiteral("Confirma a inclusão de todas as regiões de venda?"),
                      QStringLiteral("INSERT INTO VORNA_VEN.V_REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, "
                                     "CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA) SELECT "
                                     "nextval('vorna_fin.sq_regiao_representante'), $1, M.SEQUENCIAL_REGIAO_VENDA FROM "
                                     "VORNA_FIN.REGIAO_VENDA M WHERE NOT EXISTS (SELECT 1 FROM "
                                     "VORNA_FIN.REGIAO_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = $1 AND "
                                     "X.SEQUENCIAL_REGIAO_VENDA = M.SEQUENCIAL_REGIAO_VENDA) ORDER BY 3"),
                      Q_Setor.get());
    });

    grdEspecie = grade(EspeciePagamento, QStringLiteral("grdEspecie"), DS_Especie_Pagamento.get(), 4, 608);
    entidade::Coluna(grdEspecie, QStringLiteral("ID_ESPECIE_COBRANCA"), QStringLiteral("Código"), 70);
    entidade::Coluna(grdEspecie, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 280);
    entidade::Coluna(grdEspecie, QStringLiteral("TIPO"), QStringLiteral("Tipo"), 100);
    entidade::Coluna(grdEspecie, QStringLiteral("PEDIDO_MINIMO"), QStringLiteral("Pedido Mínimo"), 110);
    // Goes straight to the handler, which checks the button's state and the empty list itself.
    grdEspecie->OnDblClick = [this](TObject *s) { b_modifica_esp_pgtoClick(s); };
    b_adiciona_esp_pgto = botaoLista(EspeciePagamento, QStringLiteral("b_adiciona_esp_pgto"), QStringLiteral("Adiciona"), 4,
                                     [this] { b_adiciona_esp_pgtoClick(nullptr); });
    b_modifica_esp_pgto = botaoLista(EspeciePagamento, QStringLiteral("b_modifica_esp_pgto"), QStringLiteral("Modifica"), 32,
                                     [this] { b_modifica_esp_pgtoClick(nullptr); });
    b_exclui_esp_pgto = botaoLista(EspeciePagamento, QStringLiteral("b_exclui_esp_pgto"), QStringLiteral("Exclui"), 60,
                                   [this] { ExcluiDaLista(b_exclui_esp_pgto, Q_Especie_Pagamento.get()); });
    // Each payment kind added in bulk gets a minimum order of 1, which can be changed row by row
    // afterwards with Modifica.
    b_AdicinarTodasEspecies = botaoLista(EspeciePagamento, QStringLiteral("b_AdicinarTodasEspecies"), QStringLiteral("Adicionar Todas"), 88, [this] {
        AdicionaTodas(b_AdicinarTodasEspecies, QStringLiteral("Confirma a inclusão de todas as espécies de pagamento?"),
                      QStringLiteral("INSERT INTO VORNA_FIN.ESPECIE_COBRANCA_REPRES (ID_ESPECIE_COBRANCA_REPRES, "
                                     "CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA, PEDIDO_MINIMO) SELECT "
                                     "nextval('vorna_fin.sq_especie_cobranca_repres'), $1, M.ID_ESPECIE_COBRANCA, 1 FROM "
                                     "VORNA_FIN.ESPECIE_COBRANCA M WHERE NOT EXISTS (SELECT 1 FROM "
                                     "VORNA_FIN.ESPECIE_COBRANCA_REPRES X WHERE X.CODIGO_REPRESENTANTE = $1 AND "
                                     "X.ID_ESPECIE_COBRANCA = M.ID_ESPECIE_COBRANCA) ORDER BY 3"),
                      Q_Especie_Pagamento.get());
    });

    grdCota = grade(TabSheet2, QStringLiteral("grdCota"), DS_Cota.get(), 4, 608);
    entidade::Coluna(grdCota, QStringLiteral("CODIGO_COTA"), QStringLiteral("Código"), 70);
    entidade::Coluna(grdCota, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 250);
    entidade::Coluna(grdCota, QStringLiteral("DESCRICAO_ESPECIE"), QStringLiteral("Espécie"), 130);
    entidade::Coluna(grdCota, QStringLiteral("DESCRICAO_VOLUME_GERAL"), QStringLiteral("Volume Geral de Vendas"), 130);
    b_AddCota = botaoLista(TabSheet2, QStringLiteral("b_AddCota"), QStringLiteral("Adiciona"), 4, [this] { b_AddCotaClick(nullptr); });
    // ExcluiDaLista also checks that the query is open, so a click while the quotas are not loaded
    // does nothing.
    b_ExCota = botaoLista(TabSheet2, QStringLiteral("b_ExCota"), QStringLiteral("Exclui"), 32,
                          [this] { ExcluiDaLista(b_ExCota, Q_Cota.get()); });
    // The list is reopened after the insert, which also loads it if it was still closed.
    b_AdicinarTodasCotas = botaoLista(TabSheet2, QStringLiteral("b_AdicinarTodasCotas"), QStringLiteral("Adicionar Todas"), 60, [this] {
        AdicionaTodas(b_AdicinarTodasCotas, QStringLiteral("Confirma a inclusão de todas as cotas?"),
                      QStringLiteral("INSERT INTO VORNA_VEN.COTA_VENDA_REPRESENTANTE (ID_COTA_VENDA_REPRESENTANTE, "
                                     "CODIGO_REPRESENTANTE, ID_COTA_VENDA) SELECT "
                                     "nextval('vorna_ven.sq_cota_venda_representante'), $1, M.ID_COTA_VENDA FROM "
                                     "VORNA_VEN.COTA_VENDA M WHERE NOT EXISTS (SELECT 1 FROM "
                                     "VORNA_VEN.COTA_VENDA_REPRESENTANTE X WHERE X.CODIGO_REPRESENTANTE = $1 AND "
                                     "X.ID_COTA_VENDA = M.ID_COTA_VENDA) ORDER BY 3"),
                      Q_Cota.get());
    });
}

// Closes the query first so that the new parameter takes effect with the next open. It reads the
// agent's code each time, so calling it after a new agent is stored moves the list to that agent.
// Rows that were changed but not yet applied should be written before this, because the data are
// fetched anew.
void TF_Entidade2_Representante::ReabreLista(data::TQuery *q) {
    q->Close();
    q->ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    // This query also depends on ID_TIPO_COMISSAO, so it stays closed here; AbreListas sets that
    // value and opens it.
    if (q == Q_Tipo_Comissao.get()) return;
    q->Open();
}

// Loads the lists for the agent now on screen, so both MontaListas and MontaEquipe must have run.
// Q_Regiao_Venda is not in the loop because opening Q_Setor loads it through AfterScroll.
void TF_Entidade2_Representante::AbreListas() {
    MostraClientes(true);
    for (data::TQuery *q : {Q_Bloqueio.get(), Q_Linha.get(), Q_Tabela_Preco.get(), Q_Categoria_Pedido.get(),
                            Q_Especie_Pagamento.get(), Q_Condicao_Pagamento.get(), Q_Setor.get(),
                            Q_PagamentoComissao.get(), Q_Numeracao_Pedidos.get(), Q_AgenteVendedor.get(),
                            Q_Suplente.get()})
        ReabreLista(q);
    // The commission type comes from the agent's record instead of the agent's code; with no
    // record the parameter is null.
    Q_Tipo_Comissao->Close();
    Q_Tipo_Comissao->ParamByName(QStringLiteral("ID_TIPO_COMISSAO"))
        .SetValue(qryRepresentante->IsEmpty() ? QVariant()
                                              : qryRepresentante->FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value());
    Q_Tipo_Comissao->Open();
    // With no commission type there is no row to move to, so the scroll handler is called by hand
    // to let whatever depends on it follow the empty state.
    if (Q_Tipo_Comissao->IsEmpty()) Q_Tipo_Comissao->AfterScroll(Q_Tipo_Comissao.get());
}

// Returns true only after the row is gone from the database, which the region button uses to set
// its flag. Each refusal, such as a disabled button, a closed or empty list, or the answer no,
// gives false.
bool TF_Entidade2_Representante::ExcluiDaLista(TButton *botao, data::TQuery *q) {
    if (!botao->Enabled() || !editavel_ || !q->Active() || q->IsEmpty()) return false;
    // Comes before the question, so what it does stands even if the deletion is then refused.
    GravaAntesDaLista();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes) return false;
    q->Delete();
    try {
        entidade::AplicaEmSavepoint(q, QStringLiteral("exclui_lista"));
    } catch (...) {
        // A failed write would leave the row deleted in the cache only. Dropping the pending
        // changes brings it back into the grid, and the exception goes on to the caller.
        q->CancelUpdates();
        throw;
    }
    return true;
}

// Runs the given insert for the current agent after a confirmation. The statement must take the
// agent's code as its single parameter $1 and skip items already linked, since no duplicate test
// of the queries is involved.
void TF_Entidade2_Representante::AdicionaTodas(TButton *botao, const QString &pergunta, const QString &sql,
                                               data::TQuery *q) {
    if (!botao->Enabled() || !editavel_) return;
    GravaAntesDaLista();
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    data::TDatabase *db = qryRepresentante->Database();
    // PostgreSQL accepts a savepoint only inside a transaction, so the transaction has to be
    // started first.
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("adiciona_todas"), [&] { db->Execute(sql, {CodigoRepresentante()}); });
    // The rows went straight into the database, so the query learns of them only by being read
    // again. After a failed insert this line is not reached.
    ReabreLista(q);
}

// Links one item chosen in a lookup. campoBusca and resultado are column positions in the lookup's
// SELECT, counted from 1, and campo is the list field that receives the result. For price tables 1
// and 3 mean searching by description and returning the internal key.
void TF_Entidade2_Representante::AdicionaPorPesquisa(TButton *botao, data::TQuery *q, const QString &sql,
                                                     int campoBusca, int resultado, const QString &campo) {
    if (!botao->Enabled() || !editavel_ || !F_PesquisaGlobal2) return;
    GravaAntesDaLista();
    // The lookup text reads the agent's code from this key list as a single value, so old entries
    // are removed before the one code is inserted.
    LimpaClausulaIn(representante::kListaRepresentante);
    InsereClausulaIn(representante::kListaRepresentante, CodigoRepresentante());
    // The order changes here: Open takes the result column before the search column.
    const QVariant v = F_PesquisaGlobal2->Open(sql, resultado, campoBusca, 1, pgWordSearch);
    // Closing the lookup without a choice ends here, before a row is appended.
    if (!v.isValid() || v.isNull()) return;
    q->Append();
    // Set here for each list, since the insert handler of Q_Tabela_Preco fills only the key.
    q->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(CodigoRepresentante());
    q->FieldByName(campo).SetValue(v);
    // The lookup of payment conditions returns the visible code, while the link is stored by the
    // internal key. The key is therefore fetched by that code; without it the new row would point
    // to no condition.
    if (campo == QLatin1String("CODIGO_CONDICAO_PAGAMENTO"))
        q->FieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                 QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, v));
    // Two steps can fail. If Post fails, the row is still open and Cancel drops it; if applying
    // fails, the row is already in the cache and CancelUpdates removes it. In both cases the grid
    // is left without the unsaved row and the error is passed on.
    try {
        q->Post();
        entidade::AplicaEmSavepoint(q, QStringLiteral("adiciona_lista"));
    } catch (...) {
        q->Cancel();
        if (q->UpdatesPending()) q->CancelUpdates();
        throw;
    }
    // Number, description and other joined columns of the new row are empty until the list is read
    // again.
    ReabreLista(q);
}

namespace {
// The items a lookup offers: those not yet linked to the agent in the key list.
QString NaoVinculado(const QString &tabela, const QString &coluna, const QString &alias) {
    // The text starts with WHERE, so the query before it must have none of its own and callers go
    // on with AND or ORDER BY. The column must bear the same name in both tables, as in
    // X.ID_COTA_VENDA = C.ID_COTA_VENDA. With an empty key list the comparison is with null,
    // nothing counts as linked and the lookup offers every item.
    return QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ") + tabela + QStringLiteral(" X WHERE X.") + coluna +
           QStringLiteral(" = ") + alias + QLatin1Char('.') + coluna +
           QStringLiteral(" AND X.CODIGO_REPRESENTANTE = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE K.CHAVE = ") +
           QString::number(representante::kListaRepresentante) + QStringLiteral("))");
}
} // namespace

// Searches by description and returns column 3, the internal key. A null CANCELADO is read as 0,
// so such a table is still offered; only the value 1 hides it.
void TF_Entidade2_Representante::b_adiciona_tab_precoClick(TObject *) {
    AdicionaPorPesquisa(b_adiciona_tab_preco, Q_Tabela_Preco.get(),
                        QStringLiteral("SELECT T.DESCRICAO AS \"DESCRIÇÃO\", T.NUMERO_TABELA AS \"NÚMERO TABELA\", "
                                       "T.SEQUENCIAL_TABELA_PRECO AS \"SEQUENCIAL\" FROM VORNA_VEN.TABELA_PRECO T") +
                            NaoVinculado(QStringLiteral("VORNA_VEN.TABELA_PRECO_REPRESENTANTE"),
                                         QStringLiteral("SEQUENCIAL_TABELA_PRECO"), QStringLiteral("T")) +
                            QStringLiteral(" AND COALESCE(T.CANCELADO, 0) <> 1 ORDER BY 1"),
                        1, 3, QStringLiteral("SEQUENCIAL_TABELA_PRECO"));
}

// Searches by description, column 2, and returns column 1, the code. Passing
// CODIGO_CONDICAO_PAGAMENTO as the field is what makes AdicionaPorPesquisa look up the internal
// key; another name would skip that step.
void TF_Entidade2_Representante::b_adiciona_cond_pgtoClick(TObject *) {
    AdicionaPorPesquisa(b_adiciona_cond_pgto, Q_Condicao_Pagamento.get(),
                        QStringLiteral("SELECT C.CODIGO_CONDICAO_PAGAMENTO AS \"Código\", C.DESCRICAO AS \"Descrição\" "
                                       "FROM VORNA_VEN.CONDICAO_PAGAMENTO C") +
                            NaoVinculado(QStringLiteral("VORNA_VEN.CONDICAO_PAGAMENTO_REPRES"),
                                         QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"), QStringLiteral("C")) +
                            QStringLiteral(" ORDER BY 1"),
                        2, 1, QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"));
}

// Returns the third column, ID_COTA_VENDA, which is stored as it is. The lookup leaves out linked
// quotas, and Q_Cota has no duplicate test of its own.
void TF_Entidade2_Representante::b_AddCotaClick(TObject *) {
    AdicionaPorPesquisa(b_AddCota, Q_Cota.get(),
                        QStringLiteral("SELECT C.CODIGO_COTA AS \"Código\", C.DESCRICAO AS \"Descrição\", "
                                       "C.ID_COTA_VENDA AS \"Sequencial\" FROM VORNA_VEN.COTA_VENDA C") +
                            NaoVinculado(QStringLiteral("VORNA_VEN.COTA_VENDA_REPRESENTANTE"),
                                         QStringLiteral("ID_COTA_VENDA"), QStringLiteral("C")) +
                            QStringLiteral(" ORDER BY 1"),
                        2, 3, QStringLiteral("ID_COTA_VENDA"));
}

// The argument false sets the category list apart from the others, which call GravaAntesDaLista
// with its default. The list is not reopened here after the dialog.
void TF_Entidade2_Representante::b_adiciona_cat_pedidoClick(TObject *) {
    if (!editavel_) return;
    GravaAntesDaLista(false);
    DialogoCategoria->NovoRegistro(Q_Categoria_Pedido.get());
}

// Reached from the button and from a double click on the grid, so it checks the button's state
// itself. An empty list gives the dialog nothing to edit.
void TF_Entidade2_Representante::b_modifica_cat_pedidoClick(TObject *) {
    if (!editavel_ || !b_modifica_cat_pedido->Enabled() || Q_Categoria_Pedido->IsEmpty()) return;
    GravaAntesDaLista(false);
    DialogoCategoria->AlteraRegistro(Q_Categoria_Pedido.get());
}

// A closed or empty list brings a warning here, where the deletions through ExcluiDaLista simply
// do nothing. The deletion itself is left to the dialog.
void TF_Entidade2_Representante::b_exclui_cat_pedidoClick(TObject *) {
    if (!editavel_) return;
    if (!Q_Categoria_Pedido->Active() || Q_Categoria_Pedido->IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"),
                                QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    DialogoCategoria->Exclui(Q_Categoria_Pedido.get());
}

void TF_Entidade2_Representante::b_adiciona_linhaClick(TObject *) {
    if (!editavel_) return;
    GravaAntesDaLista();
    // Set before the dialog is called, so the list is reread even if the dialog ends with an
    // exception. This also brings in the line's budget, which only the query computes.
    auto reabre = qScopeGuard([this] { ReabreLista(Q_Linha.get()); });
    DialogoLinha->NovoRegistro(Q_Linha.get());
}

// The Enabled test is needed for the double click on the grid, which does not pass through the
// button.
void TF_Entidade2_Representante::b_modifica_linhaClick(TObject *) {
    if (!editavel_ || !b_modifica_linha->Enabled() || Q_Linha->IsEmpty()) return;
    GravaAntesDaLista();
    auto reabre = qScopeGuard([this] { ReabreLista(Q_Linha.get()); });
    DialogoLinha->AlteraRegistro(Q_Linha.get());
}

void TF_Entidade2_Representante::b_adiciona_reg_vendaClick(TObject *) {
    if (!editavel_) return;
    GravaAntesDaLista();
    // The dialog adds to the regions, but the sectors are reopened: the new region may belong to a
    // sector not listed before, and reopening Q_Setor also reloads the regions.
    auto reabre = qScopeGuard([this] { ReabreLista(Q_Setor.get()); });
    DialogoRegiao->NovoRegistro(Q_Regiao_Venda.get());
}

// The new row is checked for a repeated payment kind when the dialog posts it, in the BeforePost
// of the query.
void TF_Entidade2_Representante::b_adiciona_esp_pgtoClick(TObject *) {
    if (!editavel_) return;
    GravaAntesDaLista();
    DialogoEspecie->NovoRegistro(Q_Especie_Pagamento.get());
}

// Serves the button and the double click alike, so state and empty list are checked before
// GravaAntesDaLista has any effect.
void TF_Entidade2_Representante::b_modifica_esp_pgtoClick(TObject *) {
    if (!editavel_ || !b_modifica_esp_pgto->Enabled() || Q_Especie_Pagamento->IsEmpty()) return;
    GravaAntesDaLista();
    DialogoEspecie->AlteraRegistro(Q_Especie_Pagamento.get());
}
