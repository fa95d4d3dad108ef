/*
 * Lists open receivable titles by the chosen criterion and settles the marked ones according to a
 * write-off type. A search builds the statement of the open list, and the settle button turns the
 * chosen titles into rows of the session's work table, reads them back and hands them to the
 * dialog for that kind of type. The work table is the state shared with those dialogs, so it is
 * emptied when the form is created and again before each settlement. The type has to be accepted
 * before anything can be settled. The shared helpers look up accounts, lock and check titles, and
 * build grids. The last part opens the same screen for the returns wizard.
 */
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/RotinasRecebimento.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_EntryGrid2.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payables/approval/U_Aprovacao_Consultas.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/CopiaCheque.h"
#include "payments/RotinasPagamento.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "receivables/titles/U_DevolucaoMercadoriaAssistente.h"

#include <QScopeGuard>

using namespace ui;
using data::Currency;
using pagamentos::Inteiro;
using pagamentos::Numero;
using pagamentos::Para;
using pagamentos::Valor;

// Points to the instance constructed last. AvisaLiquidacao reads it to learn whether the screen is
// in return mode.
TF_Recebimento_Titulo *F_Recebimento_Titulo = nullptr;

namespace {

// The open titles of a company. In return mode a local of 0 matches every
// local. A search appends its filter and the order.
const char *const kTituloAberto =
    "SELECT V.*\n"
    "  FROM VORNA_FIN.V_TITULO_RECEBER_ABERTO V\n"
    " WHERE V.CODIGO_EMPRESA = CASE WHEN CAST(:EMPRESA AS NUMERIC) = 0 THEN V.CODIGO_EMPRESA\n"
    "                               ELSE CAST(:EMPRESA AS NUMERIC) END\n"
    "   AND /*LOCAL*/V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC)\n"
    "   AND V.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)\n";
// The amounts at the base date around the ordered search: the database
// computes them only for the rows the list reads, the three of a row at once.
const char *const kValoresAberto =
    "SELECT V.*, V.SEQUENCIAL_TITULO_RECEBER AS CHAVE, A.VALOR_MULTA, A.VALOR_MORA, A.VALOR_ATUALIZADO,\n"
    "       GREATEST(CAST(:DATA_BASE AS DATE) - V.DATA_VENCIMENTO, 0) AS DIAS_ATRASO_BASE\n"
    "  FROM (\n/*PESQUISA*/) V\n"
    "  CROSS JOIN LATERAL PKG_TITULO_RECEBER.VALORES(V.SEQUENCIAL_TITULO_RECEBER, CAST(:DATA_BASE AS DATE)) A";
// A block that takes a list whole in its first reading.
constexpr int kListaInteira = 1 << 30;
// This must match the condition inside kTituloAberto character for character, because AbreLista
// swaps it by text replacement. A difference in spacing would leave the strict condition in place
// without an error.
const char *const kLocalProprio = "/*LOCAL*/V.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC)";
// With a local of 0 the column is compared with itself, which holds for every row whose local is
// not null. With a local of 3 just the titles of local 3 remain.
const char *const kLocalDevolucao =
    "/*LOCAL*/V.CODIGO_EMPRESA_LOCAL = CASE WHEN CAST(:LOCAL AS NUMERIC) = 0 THEN V.CODIGO_EMPRESA_LOCAL\n"
    "                                       ELSE CAST(:LOCAL AS NUMERIC) END";

} // namespace

namespace recebimento {
namespace {
// Active accounts the write-off type may use; with the local-company setting
// only the working company's or its head office's.
const char *const kContaPermitida =
    "   AND C.ATIVA = 'S'\n"
    "   AND PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(CAST(:TIPO_BAIXA AS NUMERIC), C.SEQUENCIAL_CONTA_CORRENTE) = 1\n"
    "   AND (CAST(:UTILIZA_EMPRESA_LOCAL AS NUMERIC) <> 1 OR C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
    "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F\n"
    "                                 WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC)))\n";

// Fills the three parameters that kContaPermitida brings along, so it belongs with each statement
// that appends that text. The company limit applies when the setting is 1; another value lets
// accounts of other companies through.
void ParametrosConta(data::TQuery &q, qint64 tipoBaixa, qint64 empresa) {
    q.ParamByName(QStringLiteral("TIPO_BAIXA")).SetValue(tipoBaixa);
    q.ParamByName(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).SetValue(Inteiro(LeConfiguracao(QStringLiteral("utiliza_empresa_local"))));
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
}
} // namespace

// The number need not be unique across agencies. When several permitted accounts carry it, the
// ORDER BY makes the one with the lowest key win, so the same number gives the same account each
// time.
ContaRecebimento ContaPermitida(const QString &numero, qint64 tipoBaixa, qint64 empresa) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NUMERO_CONTA, C.NOME, B.CODIGO_BANCO, B.NOME AS NOME_BANCO,\n"
        "       A.CODIGO_AGENCIA, A.NOME AS NOME_AGENCIA\n"
        "  FROM VORNA_FIN.CONTA_CORRENTE C\n"
        "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
        "  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
        " WHERE C.NUMERO_CONTA = :CONTA\n") +
                 QLatin1String(kContaPermitida) + QStringLiteral(" ORDER BY C.SEQUENCIAL_CONTA_CORRENTE"));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(numero.trimmed());
    ParametrosConta(q, tipoBaixa, empresa);
    q.Open();
    ContaRecebimento c;
    if (q.IsEmpty()) return c;
    c.chave = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt();
    c.numero = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString();
    c.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    c.banco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString();
    c.nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
    c.agencia = q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString();
    c.nomeAgencia = q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString();
    return c;
}

// Passing a default ContaRecebimento, as ContaPermitida returns when nothing matches, blanks the
// five labels. The number is not shown here.
void MostraConta(const ContaRecebimento &c, TLabel *nome, TLabel *banco, TLabel *nomeBanco, TLabel *agencia,
                 TLabel *nomeAgencia) {
    nome->SetCaption(c.nome);
    banco->SetCaption(c.banco);
    nomeBanco->SetCaption(c.nomeBanco);
    agencia->SetCaption(c.agencia);
    nomeAgencia->SetCaption(c.nomeAgencia);
}

// The names of the panel, the label and the button strip are derived from `nome`, so it has to be
// unique within the form. Titles and captions are decoded as UTF-8 because they carry accents,
// field names as Latin-1. The title takes the top and the strip the bottom, and the grid fills
// what is left of the 210 pixels.
GradeComBotoes MontaGrade(TForm *form, const char *nome, const char *titulo, data::TDataSource *ds, TAlign a,
                          std::initializer_list<std::pair<const char *, const char *>> colunas) {
    auto *p = Make<TPanel>(form, QStringLiteral("Panel_%1").arg(QLatin1String(nome)), form);
    p->SetAlign(a);
    p->SetHeight(210);
    auto *l = Make<TLabel>(form, QStringLiteral("Lbl_%1").arg(QLatin1String(nome)), p);
    l->SetCaption(QString::fromUtf8(titulo));
    l->SetAlign(alTop);
    auto *g = Make<TDBGrid>(form, QLatin1String(nome), p);
    g->SetAlign(alClient);
    g->SetReadOnly(true);
    g->SetDataSource(ds);
    for (auto &c : colunas) {
        TColumn *col = g->Columns()->Add();
        col->SetFieldName(QLatin1String(c.first));
        col->SetCaption(QString::fromUtf8(c.second));
    }
    auto *b = Make<TPanel>(form, QStringLiteral("Botoes_%1").arg(QLatin1String(nome)), p);
    b->SetAlign(alBottom);
    b->SetHeight(28);
    return {g, b};
}

// A button is 24 high and sits 2 from the top, which centres it in the 28 high strip of
// MontaGrade. Buttons are 86 wide, so neighbours need `x` values at least 86 apart. The caller
// attaches the click handler.
TSpeedButton *BotaoDaGrade(TForm *form, TWinControl *pai, const char *nome, const char *texto, int x) {
    auto *b = Make<TSpeedButton>(form, QLatin1String(nome), pai);
    b->SetCaption(QString::fromUtf8(texto));
    b->SetBounds(x, 2, 86, 24);
    return b;
}

// Needs an open transaction, since PostgreSQL refuses SAVEPOINT outside one. On failure the
// exception goes on to the caller, and the cached change stays pending because CommitUpdates is
// not reached.
void GravaNaTransacao(TComponent *form, data::TQuery *q) {
    basecomum::GravaLinhasPendentes(form, q);
    // A row still being edited has to be posted first, or its values would not be among the cached
    // updates that are applied below. Posting also runs the query's BeforePost handler.
    if (q->State() != data::TDataSetState::dsBrowse) q->Post();
    // a refused row leaves the rest of the settlement as it was
    data::TDatabase *db = q->Database();
    db->Execute(QStringLiteral("SAVEPOINT grava_linha"));
    try {
        q->ApplyUpdates();
    } catch (...) {
        // After a failed statement PostgreSQL rejects further commands in the transaction until it
        // is rolled back. Going back to the savepoint makes the transaction usable again and keeps
        // what was written before it.
        db->Execute(QStringLiteral("ROLLBACK TO SAVEPOINT grava_linha"));
        throw;
    }
    db->Execute(QStringLiteral("RELEASE SAVEPOINT grava_linha"));
    // The cached changes are marked as done after the database has accepted them, so a refused row
    // can be corrected and written again.
    q->CommitUpdates();
}

void AvisaLiquidacao() {
    // Without a settlement screen the pointer is null and the message is shown.
    if (F_Recebimento_Titulo && F_Recebimento_Titulo->Em_Devolucao) return;
    MessageDlg(QStringLiteral("Liquidação efetuada com sucesso !"), mtInformation, {mbOK});
}

// Has to run inside the transaction that records the settlement, because the row locks end with
// it. The work rows concerned are those with movement 1, the value GravaLinhas gives a new row.
// With titles 5 and 9 in two sessions, both ask for 5 first, so one waits and neither holds what
// the other needs.
void ConfereTitulosAbertos(data::TDatabase *db) {
    // every title of the work set locked first, in key order (two receipts
    // sharing titles wait on each other instead of crossing), and only then
    // tested: a title another station settled meanwhile is seen settled
    db->ExecuteScalar(QStringLiteral(
        "SELECT count(*) FROM (\n"
        "  SELECT 1 FROM vorna_fin.titulo_receber t\n"
        "   WHERE t.sequencial_titulo_receber IN (SELECT w.sequencial_titulo_receber FROM vorna_fin.work_recebimento w\n"
        "                                          WHERE w.sequencial_movimento_bancario = 1)\n"
        "   ORDER BY t.sequencial_titulo_receber FOR UPDATE) t"));
    // This is a separate statement on purpose: at PostgreSQL's default isolation level it gets a
    // new snapshot and sees what another session committed while the lock was awaited. string_agg
    // over no rows gives null, so null means that every title is still open.
    const QVariant liquidado = db->ExecuteScalar(QStringLiteral(
        "SELECT string_agg(btrim(t.numero_titulo), ', ' ORDER BY t.numero_titulo) FROM vorna_fin.titulo_receber t\n"
        " WHERE t.sequencial_titulo_receber IN (SELECT w.sequencial_titulo_receber FROM vorna_fin.work_recebimento w\n"
        "                                        WHERE w.sequencial_movimento_bancario = 1)\n"
        "   AND t.data_baixa IS NOT NULL"));
    if (!liquidado.isNull())
        throw data::Exception(QStringLiteral("Título(s) já liquidado(s): %1 !").arg(liquidado.toString()));
}

// The search form is created on first use and then shared by the searches of this screen. The
// statement, the result column and the search mode therefore have to be set again before each
// Open.
QVariant PesquisaContaPermitida(qint64 tipoBaixa, qint64 empresa) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    q.SetSQLText(QStringLiteral("SELECT C.NUMERO_CONTA AS \"Conta\", C.NOME AS \"Nome\", A.NOME AS \"Agência\",\n"
                                "       B.NOME AS \"Banco\"\n"
                                "  FROM VORNA_FIN.CONTA_CORRENTE C\n"
                                "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
                                "  JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO\n"
                                " WHERE UPPER(C.NOME) LIKE '%' || UPPER(:WordSearch) || '%'\n") +
                 QLatin1String(kContaPermitida) + QStringLiteral(" ORDER BY C.NOME"));
    ParametrosConta(q, tipoBaixa, empresa);
    // Result columns count from 1, so this returns "Conta". Moving a column in the SELECT above
    // changes what the caller receives.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

// The text ends before any WHERE, so the caller adds its own conditions. `tabela` is put into the
// statement as it is and must be a fixed table name, not typed text. A row without its title drops
// out through the inner join, while missing accounts or a missing kind just leave nulls. The sums
// treat a null amount as 0.
QString SqlRecebimento(const QString &tabela) {
    return QStringLiteral(
               "SELECT W.*, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO,\n"
               "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,\n"
               "       E.CODIGO_ESPECIE, CA1.CONTA AS CONTA_CA1, CA2.CONTA AS CONTA_CA2, CD1.CONTA AS CONTA_CD1,\n"
               "       CD2.CONTA AS CONTA_CD2,\n"
               "       PKG_TITULO_RECEBER.VALOR_ABERTO(W.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ABERTO,\n"
               "       COALESCE(W.ACRESCIMO1, 0) + COALESCE(W.ACRESCIMO2, 0) AS ACRESCIMOS,\n"
               "       COALESCE(W.DESCONTO1, 0) + COALESCE(W.DESCONTO2, 0) AS DESCONTOS\n"
               "  FROM %1 W\n"
               "  JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER\n"
               "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO1\n"
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO2\n"
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO1\n"
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO2\n")
        .arg(tabela);
}
} // namespace recebimento

namespace {

// Built once at program start from literals alone, so it does not depend on other objects being
// initialized. It ends inside a WHERE clause, which is why AbreTrabalho can append conditions
// beginning with AND.
const QString kRecebimento =
    recebimento::SqlRecebimento(QStringLiteral("VORNA_FIN.WORK_RECEBIMENTO")) +
    QStringLiteral(" WHERE W.SEQUENCIAL_TITULO_RECEBER > 0 AND W.SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND W.SEQUENCIAL_CHEQUE_PRE > 0\n");

// An account stored only with an amount.
const char *const kValoresTrabalho =
    "VALOR_BRUTO = CAST(:VALOR_BRUTO AS NUMERIC), VALOR_LIQUIDO = CAST(:VALOR_LIQUIDO AS NUMERIC),\n"
    "ACRESCIMO1 = CAST(:ACRESCIMO1 AS NUMERIC), ACRESCIMO2 = CAST(:ACRESCIMO2 AS NUMERIC),\n"
    "DESCONTO1 = CAST(:DESCONTO1 AS NUMERIC), DESCONTO2 = CAST(:DESCONTO2 AS NUMERIC),\n"
    "CONTA_ACRESCIMO1 = CASE WHEN COALESCE(CAST(:ACRESCIMO1 AS NUMERIC), 0) = 0 THEN NULL\n"
    "                        ELSE CAST(:CONTA_ACRESCIMO1 AS NUMERIC) END,\n"
    "CONTA_ACRESCIMO2 = CASE WHEN COALESCE(CAST(:ACRESCIMO2 AS NUMERIC), 0) = 0 THEN NULL\n"
    "                        ELSE CAST(:CONTA_ACRESCIMO2 AS NUMERIC) END,\n"
    "CONTA_DESCONTO1 = CASE WHEN COALESCE(CAST(:DESCONTO1 AS NUMERIC), 0) = 0 THEN NULL\n"
    "                       ELSE CAST(:CONTA_DESCONTO1 AS NUMERIC) END,\n"
    "CONTA_DESCONTO2 = CASE WHEN COALESCE(CAST(:DESCONTO2 AS NUMERIC), 0) = 0 THEN NULL\n"
    "                       ELSE CAST(:CONTA_DESCONTO2 AS NUMERIC) END,\n"
    "DATA = CAST(CAST(:DATA AS TIMESTAMP) AS DATE), OBSERVACAO = :OBSERVACAO\n";
// A work row is identified by title, movement and cheque together. The OLD_ parameters carry the
// values the row was read with, so an update or delete finds it whatever was edited since.
const char *const kChaveTrabalho =
    " WHERE SEQUENCIAL_TITULO_RECEBER = CAST(:OLD_SEQUENCIAL_TITULO_RECEBER AS NUMERIC)\n"
    "   AND SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:OLD_SEQUENCIAL_MOVIMENTO_BANCARIO AS NUMERIC)\n"
    "   AND SEQUENCIAL_CHEQUE_PRE = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS NUMERIC)";

// The account numbers the clerk sees and, in the next array, the key columns that are stored. The
// two arrays are matched by index, so a change of order in one has to be made in the other, or a
// key would land beside the wrong amount.
const char *const kNumerosConta[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
const char *const kChavesConta[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};

} // namespace

namespace recebimento {
// A const pointer at namespace scope is local to its file by default; the extern declaration in
// the included header is what makes this one visible to others. A statement that uses it must name
// the account table C and set EMPRESA.
const char *const kContaDaEmpresa =
    "((C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)) OR (C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA\n"
    "   FROM VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC))))";

// Blanks around the number are ignored, so " 0 " counts as zero. The three ways to get no key
// (empty, zero, not found) look alike to the caller, who stores a null account and gets no
// message.
QVariant ChaveConta(const QString &numero, qint64 empresa) {
    const QString n = numero.trimmed();
    if (n.isEmpty() || n == QLatin1String("0")) return {};
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND ") +
                 QLatin1String(kContaDaEmpresa));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(n);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields(0)->Value();
}
} // namespace recebimento

// The queries are set up before the controls. A handler assigned in CriaConsultas may therefore
// meet a control that does not exist yet, which is why the open list's AfterOpen tests b_detalhes.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Recebimento_Titulo"));
    SetCaption(QStringLiteral("Liquidação de Títulos"));
    SetBounds(0, 0, 1000, 600);
    F_Recebimento_Titulo = this;
    CriaConsultas();
    CriaControles();
    CriaLiquidados();
    CriaCheques();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo() {
    // The pointer is cleared just when it still refers to this instance; a form constructed later
    // may have taken it over.
    if (F_Recebimento_Titulo == this) F_Recebimento_Titulo = nullptr;
}

void TF_Recebimento_Titulo::CriaConsultas() {
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // The row with key 0 stands for all companies, and ORDER BY 1 puts it first. The others show a
    // two-digit code, so company 3 reads "(03) " and its name. Return mode copies this statement
    // into Q_Local to offer the same first row there.
    Q_Empresa.SetSQLText(QStringLiteral(
        "SELECT 0 AS CODIGO_EMPRESA, '(0) <Todas> ' AS DESCRICAO\n"
        "UNION ALL\n"
        "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL\n"
        "  FROM VORNA_FIS.EMPRESA E WHERE VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        " ORDER BY 1"));
    Q_Local.Name = QStringLiteral("Q_Local");
    Q_Local.SetSQLText(QStringLiteral(
        "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL AS DESCRICAO\n"
        "  FROM VORNA_FIS.EMPRESA E WHERE VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        " ORDER BY 1"));
    DS_Empresa.SetDataSet(&Q_Empresa);
    DS_Local.SetDataSet(&Q_Local);
    Q_Titulo_Aberto.Name = QStringLiteral("Q_Titulo_Aberto");
    Q_Titulo_Aberto.SetSQLText(QLatin1String(kTituloAberto));
    // Runs after each opening, so the details button follows the result of the latest search.
    // FindField passes over a column the statement does not bring, where FieldByName would raise.
    Q_Titulo_Aberto.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO"})
            if (data::TField *f = Q_Titulo_Aberto.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral("##,###,##0.00");
        if (b_detalhes) b_detalhes->SetEnabled(!Q_Titulo_Aberto.IsEmpty());
    };
    DS_Titulo_Aberto.SetDataSet(&Q_Titulo_Aberto);

    Q_Recebimento_Titulo.Name = QStringLiteral("Q_Recebimento_Titulo");
    Q_Recebimento_Titulo.SetSQLText(kRecebimento);
    // Edits stay in the client until ApplyUpdates sends them through the update object. That
    // object has statements to modify and to delete but none to insert, because work rows are
    // created by GravaLinhas.
    Q_Recebimento_Titulo.CachedUpdates = true;
    Upd_Recebimento_Titulo.Name = QStringLiteral("Upd_Recebimento_Titulo");
    Upd_Recebimento_Titulo.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.WORK_RECEBIMENTO SET\n") +
                                            QLatin1String(kValoresTrabalho) + QLatin1String(kChaveTrabalho);
    Upd_Recebimento_Titulo.DeleteSQL << QStringLiteral("DELETE FROM VORNA_FIN.WORK_RECEBIMENTO\n") +
                                            QLatin1String(kChaveTrabalho);
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    Q_Recebimento_Titulo.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                              "VALOR_ABERTO", "VALOR", "ACRESCIMOS", "DESCONTOS"})
            if (data::TField *f = Q_Recebimento_Titulo.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    // Account numbers become account keys of the working company or its head
    // office; an empty or zero number an empty key.
    Q_Recebimento_Titulo.BeforePost = [this](data::TDataSet *) {
        // The clerk edits account numbers, while the table stores keys, so the four keys are
        // looked up again at every post. A number the company may not use ends as a null key.
        // Local() decides the company, so in return mode it is the one of the current open title.
        for (int i = 0; i < 4; ++i)
            Q_Recebimento_Titulo.FieldByName(QLatin1String(kChavesConta[i]))
                .SetValue(recebimento::ChaveConta(
                    Q_Recebimento_Titulo.FieldByName(QLatin1String(kNumerosConta[i])).AsString(), Local()));
    };
    DS_Recebimento_Titulo.SetDataSet(&Q_Recebimento_Titulo);

    Q_Movimento.Name = QStringLiteral("Q_Movimento");
    Q_Movimento.SetSQLText(QStringLiteral(
        "SELECT * FROM VORNA_FIN.MOVIMENTO_BANCARIO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:SEQUENCIAL_MOVIMENTO_BANCARIO AS NUMERIC)"));
    Q_Parametros.Name = QStringLiteral("Q_Parametros");
    // One row per company. The joins add the account numbers beside the keys; GravaLinhas takes
    // the keys, and b_baixarClick reads the switches from this row.
    Q_Parametros.SetSQLText(QStringLiteral(
        "SELECT P.*, CA1.CONTA AS CONTA_CA1, CA2.CONTA AS CONTA_CA2, CD1.CONTA AS CONTA_CD1, CD2.CONTA AS CONTA_CD2\n"
        "  FROM VORNA_FIN.PARAMETROS P\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO1\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO2\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO1\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO2\n"
        " WHERE P.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)"));
}

// The input fields of the different criteria overlap at the same place on the panel, from x 166
// and y 64. MostraCriterio decides which of them are visible, so a new criterion needs an entry
// there as well.
void TF_Recebimento_Titulo::CriaControles() {
    auto *criterios = Make<TPanel>(this, QStringLiteral("Panel_Criterios"), this);
    criterios->SetAlign(alTop);
    criterios->SetHeight(96);
    auto label = [&](const QString &nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, nome, criterios);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    auto at = [](TControl *c, int x, int y, int w) {
        c->SetLeft(x);
        c->SetTop(y);
        c->SetWidth(w);
    };
    label(QStringLiteral("LblLocal"), QStringLiteral("&Local"), 8, 4);
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox1"), criterios);
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->SetListSource(&DS_Local);
    at(DBLookupComboBox1, 8, 20, 260);
    // the title company follows the local
    DBLookupComboBox1->OnCloseUp = [this](TObject *) { DBLookupComboBox3->SetKeyValue(DBLookupComboBox1->KeyValue()); };
    // Leaving the field copies the local to the company just as closing the list does. When the
    // focus goes to one of the three date fields the copy is skipped, and a company chosen
    // separately stays.
    DBLookupComboBox1->OnExit = [this](TObject *) {
        TWinControl *f = ActiveControl();
        if (f == DataBase || f == DateEdit1 || f == DateEdit2) return;
        DBLookupComboBox3->SetKeyValue(DBLookupComboBox1->KeyValue());
    };
    label(QStringLiteral("LblEmpresa"), QStringLiteral("&Empresa"), 276, 4);
    DBLookupComboBox3 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox3"), criterios);
    DBLookupComboBox3->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox3->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox3->SetListSource(&DS_Empresa);
    at(DBLookupComboBox3, 276, 20, 260);
    label(QStringLiteral("LblDataBase"), QStringLiteral("Da&ta Base"), 544, 4);
    DataBase = Make<TcxDateEdit>(this, QStringLiteral("DataBase"), criterios);
    at(DataBase, 544, 20, 100);
    // Remembers the date on entry so that DataBaseExit can tell a real change from a mere passage
    // through the field.
    DataBase->OnEnter = [this](TObject *) { dataEntrada_ = DataBase->Date(); };
    DataBase->OnExit = [this](TObject *s) { DataBaseExit(s); };

    label(QStringLiteral("LblCriterio"), QStringLiteral("&Critério"), 8, 48);
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), criterios);
    ComboBox1->SetStyle(csDropDownList);
    // The position of each text is its criterion number: ItemIndex is stored in criterio_ and
    // compared with the cr constants. The order here has to follow those constants.
    for (const char *c : {"Chave", "Número Título", "Cliente", "Período", "Código Barras", "Representante"})
        ComboBox1->Items()->Add(QString::fromUtf8(c));
    at(ComboBox1, 8, 64, 150);
    ComboBox1->OnChange = [this](TObject *s) { ComboBox1Change(s); };
    // "Insere Títulos" (Ins): the key field's menu, shared by the client and
    // type fields, and the number field's own
    auto insere = [this](const QString &nome, std::function<void()> saida) {
        auto *m = Make<TPopupMenu>(this, nome);
        AddItem(this, m, nome + QStringLiteral("_Insere"), QStringLiteral("Insere Títulos"), QStringLiteral("Ins"))
            ->OnClick = [saida](TObject *) { saida(); };
        return m;
    };
    Edit1 = Make<TEdit>(this, QStringLiteral("Edit1"), criterios);
    Edit1->SetHint(QStringLiteral("Tecle insert para inserir um título"));
    at(Edit1, 166, 64, 120);
    Edit1->OnExit = [this](TObject *s) { Edit1Exit(s); };
    // This menu also hangs on the client and type fields, where Edit1 may be hidden; hence the
    // CanFocus test. With Edit1 empty the exit handler returns at once, so pressing Ins there
    // inserts nothing.
    TPopupMenu *menuChave = insere(QStringLiteral("PopupMenu_Chave"), [this] {
        Edit1Exit(Edit1);
        if (Edit1->CanFocus()) Edit1->SetFocus();
    });
    Edit1->PopupMenu = menuChave;
    Edit4 = Make<TEdit>(this, QStringLiteral("Edit4"), criterios);
    Edit4->SetHint(QStringLiteral("Tecle insert para inserir um título"));
    at(Edit4, 166, 64, 180);
    Edit4->OnExit = [this](TObject *s) { Edit4Exit(s); };
    Edit4->PopupMenu = insere(QStringLiteral("PopupMenu_Numero"), [this] { Edit4Exit(Edit4); });
    Edit2 = Make<TEdit>(this, QStringLiteral("Edit2"), criterios);
    at(Edit2, 166, 64, 80);
    Edit2->OnExit = [this](TObject *s) { Edit2Exit(s); };
    Edit2->PopupMenu = menuChave;
    b_cliente = Make<TSpeedButton>(this, QStringLiteral("b_cliente"), criterios);
    b_cliente->SetCaption(QStringLiteral("..."));
    at(b_cliente, 250, 64, 24);
    b_cliente->OnClick = [this](TObject *s) { b_clienteClick(s); };
    Edit2->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) b_cliente->Click();
    };
    Label2 = label(QStringLiteral("Label2"), QString(), 280, 68);
    LblMes = label(QStringLiteral("LblMes"), QStringLiteral("Mês &Vencimento"), 560, 48);
    Edit_Mes = Make<TEdit>(this, QStringLiteral("Edit_Mes"), criterios);
    at(Edit_Mes, 560, 64, 40);
    // Leaving the month field runs the search, so the clerk can go from client to month to list
    // without pressing the button.
    Edit_Mes->OnExit = [this](TObject *s) { b_executaClick(s); };
    DateEdit1 = Make<TcxDateEdit>(this, QStringLiteral("DateEdit1"), criterios);
    at(DateEdit1, 166, 64, 100);
    DateEdit2 = Make<TcxDateEdit>(this, QStringLiteral("DateEdit2"), criterios);
    at(DateEdit2, 272, 64, 100);
    b_executa = Make<TSpeedButton>(this, QStringLiteral("b_executa"), criterios);
    b_executa->SetCaption(QStringLiteral("Executa"));
    at(b_executa, 610, 64, 70);
    b_executa->OnClick = [this](TObject *s) { b_executaClick(s); };
    label(QStringLiteral("LblTipoBaixa"), QStringLiteral("T&ipo Baixa"), 690, 48);
    Edit3 = Make<TEdit>(this, QStringLiteral("Edit3"), criterios);
    at(Edit3, 690, 64, 50);
    Edit3->OnExit = [this](TObject *s) { Edit3Exit(s); };
    Edit3->PopupMenu = menuChave;
    b_tipobaixa = Make<TSpeedButton>(this, QStringLiteral("b_tipobaixa"), criterios);
    b_tipobaixa->SetCaption(QStringLiteral("..."));
    at(b_tipobaixa, 742, 64, 24);
    b_tipobaixa->OnClick = [this](TObject *s) { b_tipobaixaClick(s); };
    Edit3->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) b_tipobaixa->Click();
    };
    Label4 = label(QStringLiteral("Label4"), QString(), 770, 68);

    b_detalhes = NewToolButton(this, ToolBar1, QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"));
    b_detalhes->OnClick = [this](TObject *s) { b_detalhesClick(s); };
    B_Imprime = NewToolButton(this, ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"));
    B_Imprime->OnClick = [this](TObject *s) { B_ImprimeClick(s); };

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetAlign(alClient);
    TabPendentes = Make<TTabSheet>(this, QStringLiteral("TabPendentes"), PageControl1);
    TabPendentes->SetCaption(QStringLiteral("Títulos Pendentes"));
    TabLiquidados = Make<TTabSheet>(this, QStringLiteral("TabLiquidados"), PageControl1);
    TabLiquidados->SetCaption(QStringLiteral("Títulos Liquidados"));
    auto *barra = Make<TPanel>(this, QStringLiteral("Panel_Baixa"), TabPendentes);
    barra->SetAlign(alTop);
    barra->SetHeight(30);
    b_baixar = Make<TSpeedButton>(this, QStringLiteral("b_baixar"), barra);
    b_baixar->SetCaption(QStringLiteral("&Baixar"));
    at(b_baixar, 4, 2, 120);
    // Stays off until Edit3Exit accepts a write-off type.
    b_baixar->SetEnabled(false);
    b_baixar->OnClick = [this](TObject *s) { b_baixarClick(s); };
    DBGrid3 = Make<TDBGrid>(this, QStringLiteral("DBGrid3"), TabPendentes);
    DBGrid3->SetAlign(alClient);
    DBGrid3->SetReadOnly(true);
    DBGrid3->SetDataSource(&DS_Titulo_Aberto);
    const char *colunas[][2] = {{"CODIGO_EMPRESA", "Empresa"},   {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                                {"CODIGO_ESPECIE", "Espécie"},   {"NUMERO_TITULO", "Título"},
                                {"DESCRICAO", "Favorecido"},     {"DATA_VENCIMENTO", "Vencimento"},
                                {"VALOR", "Valor"},              {"VALOR_ABERTO", "Valor Aberto"},
                                {"VALOR_ATUALIZADO", "Valor Atualizado"}};
    for (auto &c : colunas) {
        TColumn *col = DBGrid3->Columns()->Add();
        col->SetFieldName(QLatin1String(c[0]));
        col->SetCaption(QString::fromUtf8(c[1]));
    }
    DBGrid3->OnDblClick = [this](TObject *) {
        if (b_detalhes->Enabled()) b_detalhes->Click();
    };
    DBGrid3->OnTitleClick = [this](TColumn *c) { OrdenaPelaColuna(DBGrid3, c); };
    // the filter panel's menu
    auto *menuFiltro = Make<TPopupMenu>(this, QStringLiteral("PopupMenu_Filtro"));
    AddItem(this, menuFiltro, QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"),
            QStringLiteral("F9"))
        ->OnClick = [this](TObject *) {
        // F9 follows the button's visibility: under the key and number criteria the button is
        // hidden, and the list is built as their field is left.
        if (b_executa->Visible()) b_executa->Click();
    };
    criterios->PopupMenu = menuFiltro;
    // The details button works on the open list, so it is off on the other page and comes back
    // just when that list has rows. Entering the settled page loads its contents.
    PageControl1->OnChange = [this](TObject *) {
        const bool pendentes = PageControl1->ActivePage() == TabPendentes;
        b_detalhes->SetEnabled(pendentes && Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
        if (!pendentes) EntraLiquidados();
    };
}

// ---------------------------------------------------------------- life cycle

qint64 TF_Recebimento_Titulo::Local() const {
    // In return mode the Local lookup stands at 0 for all locals, so the local comes from the
    // title under the cursor. The result can therefore change as the cursor moves, and code that
    // walks the list has to put the cursor back before this is asked again.
    if (Em_Devolucao && Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty())
        return Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsLargeInt();
    return DBLookupComboBox1->KeyValue().toLongLong();
}
qint64 TF_Recebimento_Titulo::Empresa() const { return DBLookupComboBox3->KeyValue().toLongLong(); }
QDate TF_Recebimento_Titulo::Data_Base() const { return DataBase->Date(); }
qint64 TF_Recebimento_Titulo::TipoBaixa() const { return Numero(Edit3->Text()); }

void TF_Recebimento_Titulo::FormCreate(TObject *Sender) {
    TF_Single_Form::FormCreate(Sender);
    // The statement is kept as first set, because AbreLista overwrites the query's text with a
    // wrapped one. Each search starts again from this copy, so filters do not pile up.
    sql_titulo_aberto_ = Q_Titulo_Aberto.SQLText();
    sql_recebimento_ = Q_Recebimento_Titulo.SQLText();
    // the work rows are the session's own: nothing to create, only what an
    // earlier settlement of this session left to drop
    pagamentos::Banco()->Execute(QStringLiteral("DELETE FROM vorna_fin.work_recebimento"));
}

void TF_Recebimento_Titulo::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    PageControl1->SetActivePage(TabPendentes);
    Q_Empresa.Open();
    // The wizard has already set criteria and client before showing the form. Running the defaults
    // of the other branch would wipe them, so here the search is simply executed.
    if (Em_Devolucao) {
        b_executaClick(b_executa);
    } else {
        Q_Local.Open();
        DBLookupComboBox1->SetKeyValue(EmpresaAtual());
        DBLookupComboBox3->SetKeyValue(0);
        DataBase->SetDate(pagamentos::Hoje());
        ComboBox1->SetItemIndex(crChave);
        // Called by hand after the index is set, so that criterio_ and the visible fields agree
        // with the list whether or not setting the index triggers the change handler.
        ComboBox1Change(ComboBox1);
        b_detalhes->SetEnabled(false);
        b_baixar->SetEnabled(false);
    }
    // The employee is found by the database login, compared without regard to case, and the flag
    // is read again each time the form is shown.
    cancelar_liquidacao = Inteiro(pagamentos::Banco()->ExecuteScalar(QStringLiteral(
        "SELECT cancelar_liquidacao FROM vorna_rh.funcionario WHERE upper(username) = upper(current_user) LIMIT 1")));
    if (!Em_Devolucao && DataBase->CanFocus()) DataBase->SetFocus();
    B_Imprime->Hide();
}

// ---------------------------------------------------------------- criteria

void TF_Recebimento_Titulo::MostraCriterio(int c) {
    // Some criteria share fields: title number and bank number use Edit4, client and
    // representative use Edit2 with its search button and month. For a period just the two dates
    // and the execute button are shown. The key and number criteria have no execute button, since
    // their fields search on exit.
    const bool chave = c == crChave, numero = c == crNumeroTitulo || c == crCodigoBarras;
    const bool pessoa = c == crCliente || c == crRepresentante, periodo = c == crPeriodo;
    Edit1->SetVisible(chave);
    Edit4->SetVisible(numero);
    Edit2->SetVisible(pessoa);
    b_cliente->SetVisible(pessoa);
    Label2->SetVisible(pessoa);
    Edit_Mes->SetVisible(pessoa);
    LblMes->SetVisible(pessoa);
    DateEdit1->SetVisible(periodo);
    DateEdit2->SetVisible(periodo);
    b_executa->SetVisible(pessoa || periodo);
}

// Starts a new selection: the gathered keys are dropped and the list is closed, so titles of the
// former criterion cannot be settled under the new one. Code that fills in the client must do so
// after this call, because it empties Edit2 and Label2.
void TF_Recebimento_Titulo::ComboBox1Change(TObject *) {
    criterio_ = ComboBox1->ItemIndex();
    chaves_.clear();
    // a key typed and refused goes with the criterion (its field's exit
    // would refuse it again as the field is hidden)
    Edit1->SetText(QString());
    Edit4->SetText(QString());
    Q_Titulo_Aberto.Close();
    b_detalhes->SetEnabled(false);
    MostraCriterio(criterio_);
    if (criterio_ == crCliente || criterio_ == crRepresentante) {
        Label2->SetCaption(QString());
        Edit2->SetText(QString());
    } else if (criterio_ == crPeriodo) {
        DateEdit1->SetDate(QDate());
        DateEdit2->SetDate(QDate());
    }
}

// Every search ends here. The filter goes inside the inner statement, after its WHERE conditions,
// so it has to begin with AND. It is kept in filtro_ so that Reativa_Sql can repeat the search
// after a settlement or a change of date.
void TF_Recebimento_Titulo::AbreLista(const QString &filtro) {
    filtro_ = filtro;
    QString sql = sql_titulo_aberto_;
    // Without this swap the wizard's local of 0 would be taken as a local number and not as all
    // locals.
    if (Em_Devolucao) sql.replace(QLatin1String(kLocalProprio), QLatin1String(kLocalDevolucao));
    Q_Titulo_Aberto.Close();
    Q_Titulo_Aberto.SetSQLText(
        QString::fromLatin1(kValoresAberto)
            .replace(QLatin1String("/*PESQUISA*/"),
                     sql + filtro +
                         QStringLiteral(" ORDER BY V.DATA_VENCIMENTO, V.NUMERO_TITULO, V.SEQUENCIAL_TITULO_RECEBER\n")));
    // A period may list a whole year of titles: its rows are read as the
    // grid scrolls. The other searches (a client, a representative, keys,
    // numbers) list the titles a settlement marks and walks: read whole at
    // once, every row's amounts worked out once.
    Q_Titulo_Aberto.FetchBlock = criterio_ == crPeriodo ? 100 : kListaInteira;
    Q_Titulo_Aberto.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa());
    // Takes the lookup's own value and not Local(), which in return mode answers with the local of
    // a title; a repeated search would then be narrowed from all locals to that one.
    Q_Titulo_Aberto.ParamByName(QStringLiteral("LOCAL")).SetValue(DBLookupComboBox1->KeyValue().toLongLong());
    Q_Titulo_Aberto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(Data_Base());
    // These parameters exist when the filter mentions them, so each is looked for and skipped if
    // absent. That lets one method serve the filters by key, client, representative and period.
    // The values come from the fields as they stand now, also when a search is repeated.
    if (data::TParam *p = Q_Titulo_Aberto.Params().FindParam(QStringLiteral("CHAVES")))
        p->SetAsString(ListaChaves(chaves_));
    if (data::TParam *p = Q_Titulo_Aberto.Params().FindParam(QStringLiteral("CODIGO")))
        p->SetValue(Numero(Edit2->Text()));
    if (data::TParam *p = Q_Titulo_Aberto.Params().FindParam(QStringLiteral("MES")))
        p->SetValue(Numero(Edit_Mes->Text()));
    if (data::TParam *p = Q_Titulo_Aberto.Params().FindParam(QStringLiteral("INICIAL")))
        p->SetAsDate(DateEdit1->Date());
    if (data::TParam *p = Q_Titulo_Aberto.Params().FindParam(QStringLiteral("FINAL")))
        p->SetAsDate(DateEdit2->Date());
    Q_Titulo_Aberto.Open();
}

// Looks the titles up before listing, so that a wrong entry gets a message and leaves the present
// list alone. `condicao` becomes part of the statement and must be fixed text that refers to
// :valor; what the clerk typed travels as the parameter. Titles add up over several calls until
// the criterion changes.
void TF_Recebimento_Titulo::InsereChave(const QString &condicao, const QVariant &valor, const QString &mensagem,
                                        bool abertos, TEdit *campo) {
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT sequencial_titulo_receber FROM vorna_fin.titulo_receber\n WHERE ") + condicao +
                 QStringLiteral("\n   AND codigo_empresa = CASE WHEN CAST(:codigo_empresa AS NUMERIC) = 0 THEN codigo_empresa"
                                " ELSE CAST(:codigo_empresa AS NUMERIC) END\n"
                                "   AND codigo_empresa_local = CAST(:local AS NUMERIC)") +
                 (abertos ? QStringLiteral("\n   AND data_baixa IS NULL") : QString()));
    q.ParamByName(QStringLiteral("valor")).SetValue(valor);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Empresa());
    q.ParamByName(QStringLiteral("local")).SetValue(Local());
    q.Open();
    if (q.IsEmpty()) Para(mensagem, mtError, campo);
    for (q.First(); !q.Eof(); q.Next()) {
        const qint64 k = q.Fields(0)->AsLargeInt();
        // A number may belong to several titles, and each is added once. If key 120 is already
        // listed and the number typed belongs to 120 and 121, just 121 is added.
        if (!chaves_.contains(k)) chaves_ << k;
    }
    AbreLista(QStringLiteral("   AND V.SEQUENCIAL_TITULO_RECEBER = ANY(CAST(:CHAVES AS NUMERIC[]))\n"));
    // The field is emptied after success because its exit handler runs this search: with no text
    // left, leaving the field does nothing.
    campo->SetText(QString());
    if (campo->CanFocus()) campo->SetFocus();
}

void TF_Recebimento_Titulo::Edit1Exit(TObject *) {
    const qint64 chave = Numero(Edit1->Text());
    // An empty field is no error; the clerk may pass through it.
    if (chave == 0) return;
    InsereChave(QStringLiteral("sequencial_titulo_receber = CAST(:valor AS NUMERIC)"), chave,
                QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"), true, Edit1);
}

void TF_Recebimento_Titulo::Edit4Exit(TObject *) {
    const QString texto = Edit4->Text().trimmed();
    if (texto.isEmpty()) return;
    // The field serves two criteria. For a bank number the lookup also accepts titles already
    // written off, and its message differs accordingly; for a title number the title has to be
    // open.
    if (criterio_ == crCodigoBarras)
        InsereChave(QStringLiteral("numero_titulo_banco = :valor"), texto,
                    QStringLiteral("Título receber inexistente nesta empresa!"), false, Edit4);
    else
        InsereChave(QStringLiteral("numero_titulo = :valor"), texto,
                    QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!"), true, Edit4);
}

void TF_Recebimento_Titulo::Edit2Exit(TObject *) {
    const qint64 codigo = Numero(Edit2->Text());
    const bool cliente = criterio_ == crCliente;
    // The criterion chooses between the client table and the representative table. Code 0 skips
    // the lookup and leaves the name blank.
    const QVariant nome =
        codigo == 0 ? QVariant()
                    : BuscaCampo(cliente ? QStringLiteral("vorna_fin.cliente") : QStringLiteral("vorna_fin.representante"),
                                 QStringLiteral("razao_social"),
                                 cliente ? QStringLiteral("codigo_cliente") : QStringLiteral("codigo_representante"),
                                 QString(), codigo);
    Label2->SetCaption(nome.toString());
}

void TF_Recebimento_Titulo::b_clienteClick(TObject *) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    // Both statements keep the code as their second column, because the result column set below is
    // 2 for either.
    if (criterio_ == crRepresentante)
        q.SetSQLText(QStringLiteral("SELECT razao_social AS \"Razão Social\", codigo_representante AS \"Código\",\n"
                                    "       nome_fantasia AS \"Fantasia\" FROM vorna_fin.representante\n"
                                    " WHERE upper(razao_social) LIKE '%' || upper(:WordSearch) || '%' ORDER BY 1"));
    else
        q.SetSQLText(QStringLiteral("SELECT razao_social AS \"Razão Social\", codigo_cliente AS \"Código\",\n"
                                    "       nome_fantazia AS \"Fantasia\" FROM vorna_fin.cliente\n"
                                    " WHERE upper(razao_social) LIKE '%' || upper(:WordSearch) || '%' ORDER BY 1"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the code already in the field stays.
    if (v.isNull()) return;
    Edit2->SetText(v.toString());
    // Setting the text does not leave the field, so its exit handler is called here to show the
    // name.
    Edit2Exit(Edit2);
}

// Serves the button, F9, the exit of the month field and, in return mode, the first showing of the
// form.
void TF_Recebimento_Titulo::b_executaClick(TObject *) {
    if (criterio_ == crCliente || criterio_ == crRepresentante) {
        QString filtro;
        // Without a code the filter stays null, and the list takes in the titles of every client
        // or representative, with the month left out. With a code, month 0 means the whole year;
        // month 3 gives the titles due in March of any year.
        if (Numero(Edit2->Text()) != 0)
            filtro = (criterio_ == crCliente ? QStringLiteral("   AND V.CODIGO_CLIENTE = CAST(:CODIGO AS NUMERIC)\n")
                                             : QStringLiteral("   AND V.CODIGO_REPRESENTANTE = CAST(:CODIGO AS NUMERIC)\n")) +
                     QStringLiteral("   AND (CAST(:MES AS NUMERIC) = 0 OR EXTRACT(MONTH FROM V.DATA_VENCIMENTO) = "
                                    "CAST(:MES AS NUMERIC))\n");
        const qint64 mes = Numero(Edit_Mes->Text());
        // Zero passes, since it stands for no month. The test comes before AbreLista, so a bad
        // month does not replace the list on the screen.
        if (mes < 0 || mes > 12) Para(QStringLiteral("Mês de vencimento inválido !"), mtError, Edit_Mes);
        AbreLista(filtro);
    } else {
        // The order is tested when both dates are given. From 10 March to 1 March is refused, and
        // the initial date is emptied before the message; equal dates are a valid period of one
        // day.
        if (DateEdit1->Date().isValid() && DateEdit2->Date().isValid() && DateEdit2->Date() < DateEdit1->Date()) {
            DateEdit1->SetDate(QDate());
            Para(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, DateEdit1);
        }
        AbreLista(QStringLiteral("   AND (V.DATA_VENCIMENTO BETWEEN CAST(:INICIAL AS DATE) AND CAST(:FINAL AS DATE))\n"));
    }
    // A search started from the settled page brings the clerk back to the list it fills.
    PageControl1->SetActivePage(TabPendentes);
}

void TF_Recebimento_Titulo::Reativa_Sql(TObject *) {
    // Repeats the last search with the same filter but with the base date and field values of the
    // moment. A null filter is repeated under the period criterion alone.
    if (!filtro_.isNull() || criterio_ == crPeriodo) AbreLista(filtro_);
    // Opening the list switches the button by its rows alone, so the active page has to be taken
    // into account again here.
    b_detalhes->SetEnabled(PageControl1->ActivePage() == TabPendentes && Q_Titulo_Aberto.Active() &&
                           !Q_Titulo_Aberto.IsEmpty());
}

void TF_Recebimento_Titulo::DataBaseExit(TObject *) {
    // Fines, interest and days late are worked out for the base date, so a new date needs the list
    // read again. An unchanged date costs no query.
    if (DataBase->Date() == dataEntrada_) return;
    // Taken over at once, so a second call with the same date ends at the test above.
    dataEntrada_ = DataBase->Date();
    if (Q_Titulo_Aberto.Active()) Reativa_Sql(DataBase);
}

// ---------------------------------------------------------------- write-off type

bool TF_Recebimento_Titulo::Edit3Exit(TObject *) {
    // Cleared before any test, so a refused code cannot leave the former kind in force. The kind
    // is set again at the one place that returns true; b_baixarClick calls this method to check
    // the type once more.
    tipo_baixa.clear();
    const qint64 codigo = TipoBaixa();
    // Gives false so that a refusal can be written as one return, with the settle button switched
    // off on the way.
    auto desliga = [this] {
        b_baixar->SetEnabled(false);
        return false;
    };
    if (codigo == 0) return desliga();
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT descricao, tipo FROM vorna_fin.tipo_baixa WHERE codigo_tipo_baixa = CAST(:codigo AS NUMERIC)\n"
        "   AND receber = 1 AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1"));
    q.ParamByName(QStringLiteral("codigo")).SetValue(codigo);
    q.Open();
    Label4->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    if (q.IsEmpty()) return desliga();
    const QString tipo = q.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
    if (recebimento::TipoUmTitulo(tipo) || recebimento::TipoVariosTitulos(tipo)) {
        unsigned o = DBGrid3->Options();
        // Kinds that settle several titles turn multiple selection on, the others turn it off, and
        // the remaining grid options are kept. MarcaLinha and ChavesMarcadas test this same
        // option, so marks count just for the former.
        o = recebimento::TipoVariosTitulos(tipo) ? (o | dgMultiSelect) : (o & ~unsigned(dgMultiSelect));
        DBGrid3->SetOptions(o);
        tipo_baixa = tipo;
        b_baixar->SetEnabled(true);
        return true;
    }
    MessageDlg(QStringLiteral("Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', "
                              "'Banco', 'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'."),
               mtInformation, {mbOK});
    if (Edit3->CanFocus()) Edit3->SetFocus();
    return desliga();
}

void TF_Recebimento_Titulo::b_tipobaixaClick(TObject *) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    // The conditions on receber and on the user's permission repeat those of Edit3Exit, so that a
    // code picked here is found again when the exit handler checks it.
    q.SetSQLText(QStringLiteral(
        "SELECT descricao AS \"Descrição\", codigo_tipo_baixa AS \"Código\",\n"
        "       CASE tipo WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento'\n"
        "                 WHEN 'F' THEN 'Desconto Folha' WHEN 'D' THEN 'A Vista' WHEN 'V' THEN 'Conversão' END AS \"Tipo\"\n"
        "  FROM vorna_fin.tipo_baixa\n"
        " WHERE tipo IN ('C', 'B', 'N', 'D', 'F', 'V') AND receber = 1\n"
        "   AND pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1\n"
        "   AND upper(descricao) LIKE '%' || upper(:WordSearch) || '%'\n"
        " ORDER BY 1"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    Edit3->SetText(v.toString());
    Edit3Exit(Edit3);
}

// ---------------------------------------------------------------- marks

void TF_Recebimento_Titulo::MarcaLinha(bool marca) {
    // Does nothing while the grid allows a single row, since there are no marks to keep then.
    if (DBGrid3->Options() & dgMultiSelect) DBGrid3->SelectedRows()->SetCurrentRowSelected(marca);
}

QList<qint64> TF_Recebimento_Titulo::ChavesMarcadas() {
    QList<qint64> r;
    // An empty result is normal: the grid takes a single row, the list is closed, or nothing is
    // marked. b_baixarClick then settles the title under the cursor.
    if (!(DBGrid3->Options() & dgMultiSelect) || !Q_Titulo_Aberto.Active()) return r;
    TBookmarkList *marcas = DBGrid3->SelectedRows();
    if (marcas->Count() == 0) return r;
    // Visiting the marked rows moves the list's cursor. The controls are switched off so the grid
    // does not follow, and the guard puts the cursor back and switches them on again even if
    // reading a row raises.
    const data::TBookmark atual = Q_Titulo_Aberto.GetBookmark();
    Q_Titulo_Aberto.DisableControls();
    auto volta = qScopeGuard([&] {
        Q_Titulo_Aberto.GotoBookmark(atual);
        Q_Titulo_Aberto.EnableControls();
    });
    // in list order (the marks come sorted), reading only the marked rows
    for (int i = 0, n = marcas->Count(); i < n; ++i) {
        Q_Titulo_Aberto.GotoBookmark(marcas->Items(i));
        r << Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    }
    return r;
}

// ---------------------------------------------------------------- settlement

void TF_Recebimento_Titulo::GravaLinhas(const QList<QPair<qint64, recebimento::LinhaRecebimento>> &linhas) {
    if (linhas.isEmpty()) return;
    // Q_Parametros must be open on the company's row at this point; the account keys written
    // beside the amounts come from it.
    data::TDataSet &p = Q_Parametros;
    // one array per column, a title per element (an account only beside its
    // amount, and only on rows that carry accounts)
    enum { cChave, cBruto, cLiquido, cA1, cA2, cD1, cD2, cCA1, cCA2, cCD1, cCD2, cColunas };
    QStringList col[cColunas];
    const char *contas[] = {"REC_ACRESCIMO1", "REC_ACRESCIMO2", "REC_DESCONTO1", "REC_DESCONTO2"};
    // The inner loops rely on the order of the enum, which is also the order of $3 to $13 in the
    // statement. For i = 2 the second loop takes REC_DESCONTO1, tests valores[4], which is the
    // first discount, and fills cCD1. A column moved in one place has to be moved in all.
    for (const auto &[chave, l] : linhas) {
        col[cChave] << QString::number(chave);
        const Currency valores[] = {l.bruto, l.liquido, l.acrescimo[0], l.acrescimo[1], l.desconto[0], l.desconto[1]};
        for (int i = 0; i < 6; ++i) col[cBruto + i] << valores[i].ToText();
        for (int i = 0; i < 4; ++i) {
            const QVariant v = p.FieldByName(QLatin1String(contas[i])).Value();
            const bool comConta = l.comContas && !valores[2 + i].IsZero() && !v.isNull();
            // The bare word NULL inside a PostgreSQL array literal is read as a null element. An
            // element has to be added even without an account, so that the arrays stay equally
            // long and their rows line up.
            col[cCA1 + i] << (comConta ? QString::number(v.toLongLong()) : QStringLiteral("NULL"));
        }
    }
    QVariantList args{TipoBaixa(), Data_Base()};
    // Each list becomes an array literal, so keys 101 and 102 travel as {101,102}. The eleven
    // arrays follow type and date and become $3 to $13.
    for (const QStringList &c : col) args << QLatin1Char('{') + c.join(QLatin1Char(',')) + QLatin1Char('}');
    // One statement inserts the whole set: unnest walks the arrays side by side and makes a row
    // per position. Movement and cheque start at 1, which marks a row not yet tied to a real
    // movement; AbreTrabalho and ConfereTitulosAbertos select by that value. Amounts are rounded
    // to two places here.
    pagamentos::Banco()->Execute(
        QStringLiteral("INSERT INTO vorna_fin.work_recebimento (sequencial_movimento_bancario, sequencial_cheque_pre,"
                       " sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1,"
                       " acrescimo2, desconto1, desconto2, data, conta_acrescimo1, conta_acrescimo2, conta_desconto1,"
                       " conta_desconto2)\n"
                       "SELECT 1, 1, l.chave, $1, round(l.bruto, 2), round(l.liquido, 2), round(l.a1, 2), round(l.a2, 2),"
                       " round(l.d1, 2), round(l.d2, 2), $2::date, l.ca1, l.ca2, l.cd1, l.cd2\n"
                       "  FROM unnest($3::numeric[], $4::numeric[], $5::numeric[], $6::numeric[], $7::numeric[],"
                       " $8::numeric[], $9::numeric[], $10::numeric[], $11::numeric[], $12::numeric[], $13::numeric[])"
                       " WITH ORDINALITY AS l(chave, bruto, liquido, a1, a2, d1, d2, ca1, ca2, cd1, cd2, ordem)\n"
                       " ORDER BY l.ordem"),
        args);
}

// The statement is rebuilt from the saved base text, so conditions of an earlier opening do not
// remain. With `soNovos` just the rows still carrying movement 1 are read.
void TF_Recebimento_Titulo::AbreTrabalho(const QList<qint64> &chaves, bool soNovos) {
    Q_Recebimento_Titulo.Close();
    Q_Recebimento_Titulo.SetSQLText(
        sql_recebimento_ + (soNovos ? QStringLiteral("   AND W.SEQUENCIAL_MOVIMENTO_BANCARIO = 1\n") : QString()) +
        QStringLiteral("   AND W.SEQUENCIAL_TITULO_RECEBER = ANY(CAST(:CHAVES AS NUMERIC[]))\n"
                       " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO"));
    Q_Recebimento_Titulo.ParamByName(QStringLiteral("CHAVES")).SetAsString(ListaChaves(chaves));
    // the work set is summed and settled whole: read at once
    Q_Recebimento_Titulo.FetchBlock = kListaInteira;
    Q_Recebimento_Titulo.Open();
}

Currency TF_Recebimento_Titulo::SomaLiquidoTrabalho() {
    Currency soma;
    if (!Q_Recebimento_Titulo.Active()) return soma;
    // The walk is hidden from the grids and the cursor is put back afterwards. The bookmark is
    // tested first, because an empty set has no row to return to. A closed query gives a sum of
    // zero.
    const data::TBookmark atual = Q_Recebimento_Titulo.GetBookmark();
    Q_Recebimento_Titulo.DisableControls();
    for (Q_Recebimento_Titulo.First(); !Q_Recebimento_Titulo.Eof(); Q_Recebimento_Titulo.Next())
        soma += Valor(Q_Recebimento_Titulo, "VALOR_LIQUIDO");
    if (Q_Recebimento_Titulo.BookmarkValid(atual)) Q_Recebimento_Titulo.GotoBookmark(atual);
    Q_Recebimento_Titulo.EnableControls();
    return soma;
}

// The steps build on each other: the type decides which titles are taken, the parameters decide
// how amounts are split, and the dialogs expect the work set open and summed. Leaving early after
// the type check or on an empty list happens before the work table is touched.
void TF_Recebimento_Titulo::b_baixarClick(TObject *) {
    // 1. the type, checked again: the user's rights may have changed since
    if (TipoBaixa() == 0) {
        b_baixar->SetEnabled(false);
        Para(QStringLiteral("Tipo de baixa inválida !"), mtInformation, Edit3);
    }
    if (!Edit3Exit(Edit3)) return;
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    // A local copy, because Edit3Exit clears the member each time it runs.
    const QString tipo = tipo_baixa;
    // 2. a fresh work set
    pagamentos::Banco()->Execute(QStringLiteral("DELETE FROM vorna_fin.work_recebimento"));
    // the titles: the current one for single-title kinds (and when none is
    // marked), else the marked ones; titles picked by key, number or bank
    // number settle the current one besides the marked ones
    const qint64 atual = Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    QList<qint64> chaves;
    if (recebimento::TipoVariosTitulos(tipo)) {
        if (criterio_ == crChave || criterio_ == crNumeroTitulo || criterio_ == crCodigoBarras) MarcaLinha(true);
        chaves = ChavesMarcadas();
    }
    if (chaves.isEmpty()) chaves << atual;
    // 3. forbidden pairs of type and collection kind
    {
        data::TQuery q;
        // A row in tipo_baixa_especie_cobranca forbids the pair; it does not permit it. A type
        // without rows there may be used for every collection kind.
        q.SetSQLText(QStringLiteral(
            "SELECT DISTINCT tr.sequencial_titulo_receber, tr.numero_titulo\n"
            "  FROM vorna_fin.titulo_receber tr\n"
            "  JOIN vorna_fin.tipo_baixa_especie_cobranca tb ON tb.id_especie_cobranca = tr.id_especie_cobranca\n"
            " WHERE tb.codigo_tipo_baixa = CAST(:codigo_tipo_baixa AS NUMERIC)\n"
            "   AND tr.sequencial_titulo_receber = ANY(CAST(:chaves AS NUMERIC[]))\n"
            " ORDER BY tr.numero_titulo"));
        q.ParamByName(QStringLiteral("codigo_tipo_baixa")).SetValue(TipoBaixa());
        q.ParamByName(QStringLiteral("chaves")).SetAsString(ListaChaves(chaves));
        q.Open();
        if (!q.IsEmpty()) {
            // The numbers are gathered first, so that one message names all the titles concerned.
            QStringList numeros;
            for (q.First(); !q.Eof(); q.Next()) numeros << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed();
            Para(QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ") +
                     numeros.join(QStringLiteral(", ")) + QStringLiteral("!"),
                 mtInformation);
        }
    }
    // 4. the company's parameters
    Q_Parametros.Close();
    // In return mode Local() gives the local of the title under the cursor, so this has to be read
    // before the loop below moves through the list.
    Q_Parametros.ParamByName(QStringLiteral("EMPRESA")).SetValue(Local());
    Q_Parametros.Open();
    // The switches below and the accounts in GravaLinhas are read from this row, so its absence
    // has to be caught here.
    if (Q_Parametros.IsEmpty())
        Para(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), mtWarning);
    recebimento::ChavesRecebimento chavesLinha;
    // A switch counts as on at the value 1.
    auto sw = [&](const char *c) { return Q_Parametros.FieldByName(QLatin1String(c)).AsInteger() == 1; };
    // Index 0 belongs to the first surcharge or discount column and index 1 to the second. The
    // switches are independent, so a column may be given both parts, one or none.
    chavesLinha.multa[0] = sw("REC_ACRESCIMO1_MULTA");
    chavesLinha.multa[1] = sw("REC_ACRESCIMO2_MULTA");
    chavesLinha.mora[0] = sw("REC_ACRESCIMO1_MORA");
    chavesLinha.mora[1] = sw("REC_ACRESCIMO2_MORA");
    chavesLinha.descontoAte[0] = sw("REC_DESCONTO1_DESCONTO_ATE");
    chavesLinha.descontoAte[1] = sw("REC_DESCONTO2_DESCONTO_ATE");
    chavesLinha.abatimento[0] = sw("REC_DESCONTO1_ABATIMENTO");
    chavesLinha.abatimento[1] = sw("REC_DESCONTO2_ABATIMENTO");
    // 6. the work set, a row per title as the list shows it
    {
        // Locate moves the list's cursor, and in return mode Local() depends on it. The guard puts
        // the cursor back as this block ends, before the dialogs ask for the company.
        const data::TBookmark volta = Q_Titulo_Aberto.GetBookmark();
        Q_Titulo_Aberto.DisableControls();
        auto restaura = qScopeGuard([&] {
            Q_Titulo_Aberto.GotoBookmark(volta);
            Q_Titulo_Aberto.EnableControls();
        });
        QList<QPair<qint64, recebimento::LinhaRecebimento>> linhas;
        for (qint64 chave : chaves) {
            // A title that is not in the list gets no work row; the others go on.
            if (!Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave)) continue;
            data::TDataSet &t = Q_Titulo_Aberto;
            recebimento::TituloAberto ta;
            // The amounts are those the list already worked out for the base date, so the work row
            // agrees with what the clerk saw on the screen.
            ta.valorAberto = Valor(t, "VALOR_ABERTO");
            ta.valorAtualizado = Valor(t, "VALOR_ATUALIZADO");
            ta.multa = Valor(t, "VALOR_MULTA");
            ta.mora = Valor(t, "VALOR_MORA");
            ta.desconto = Valor(t, "DESCONTO");
            ta.abatimento = Valor(t, "ABATIMENTO");
            ta.dataDesconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime().date();
            ta.diasAtraso = t.FieldByName(QStringLiteral("DIAS_ATRASO_BASE")).AsLargeInt();
            linhas.append({chave, recebimento::CalculaLinhaRecebimento(ta, chavesLinha, Data_Base(), tipo,
                                                                       Devolucao_Total)});
        }
        // All rows are calculated first and written together, so an exception during the
        // calculation leaves the work table empty.
        GravaLinhas(linhas);
    }
    // 7. marks cleared; the work set as stored
    DBGrid3->SelectedRows()->Clear();
    // Makes edits in the dialogs go to the work table through its own update statements.
    Q_Recebimento_Titulo.UpdateObject = &Upd_Recebimento_Titulo;
    AbreTrabalho(chaves, recebimento::TipoVariosTitulos(tipo));
    // Summed from the stored rows, so the total agrees with the rounded amounts. Two rows
    // calculated as 10.004 are stored as 10.00 each and give 20.00, where the unrounded sum would
    // show 20.01.
    total_liquido = SomaLiquidoTrabalho();
    // Runs after the modal dialog, after a cancelled one and after an exception. It puts the base
    // statement back and repeats the search, so that titles just settled leave the list.
    auto reativa = qScopeGuard([this] {
        Q_Recebimento_Titulo.Close();
        Q_Recebimento_Titulo.SetSQLText(sql_recebimento_);
        Reativa_Sql(this);
    });
    // 8. by kind
    if (recebimento::TipoUmTitulo(tipo))
        BaixaUmTitulo(chaves.first());
    else if (tipo == QLatin1String("B"))
        BaixaBanco();
    else if (tipo == QLatin1String("C"))
        BaixaCheque();
    else
        BaixaConversao();
}

// Settles one title through the detail dialog, which edits its work row; the receipt is then
// copied from that row. The row must be written to the work table before the INSERT below, since
// that statement reads the table and not the dialog.
void TF_Recebimento_Titulo::BaixaUmTitulo(qint64 chave) {
    auto *d = new TF_Recebimento_Titulo_Banco_Detalhe(this);
    auto libera = qScopeGuard([&] { d->Free(); });
    d->AdrockDBDateTimeEdit1->SetEnabled(true);
    d->AlteraRegistro(&Q_Recebimento_Titulo);
    // Tag 1 is how the dialog reports that it was confirmed. Otherwise nothing is recorded and the
    // title stays open.
    if (d->Tag != 1) return;
    // the bill receipt, under the title's lock: a title settled meanwhile by
    // another session is refused
    data::TDatabase *db = pagamentos::Banco();
    // A transaction is begun when none is open. Inside one that is already running, committing and
    // undoing are left to whoever started it.
    const bool propria = !db->InTransaction();
    if (propria) db->StartTransaction();
    try {
        // FOR UPDATE waits while another session holds the title. At PostgreSQL's default
        // isolation level the condition is tested again after the wait, so a title settled in the
        // meantime yields no row and a null here.
        const QVariant aberto = db->ExecuteScalar(
            QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber WHERE sequencial_titulo_receber = $1"
                           " AND data_baixa IS NULL FOR UPDATE"),
            {chave});
        if (aberto.isNull())
            throw data::Exception(QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !"));
        // Copies the work row as it was left by the dialog. Amounts and accounts without a value
        // are written as 0, not null, and the creation date comes from the database.
        db->Execute(QStringLiteral(
                        "INSERT INTO vorna_fin.recebimento_fatura (sequencial_titulo_receber, conta_acrescimo1,"
                        " codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,"
                        " data, conta_acrescimo2, conta_desconto1, conta_desconto2, observacao, data_criacao)\n"
                        "SELECT sequencial_titulo_receber, coalesce(conta_acrescimo1, 0), codigo_tipo_baixa,"
                        " coalesce(valor_bruto, 0), coalesce(valor_liquido, 0), coalesce(acrescimo1, 0),"
                        " coalesce(acrescimo2, 0), coalesce(desconto1, 0), coalesce(desconto2, 0), data,"
                        " coalesce(conta_acrescimo2, 0), coalesce(conta_desconto1, 0), coalesce(conta_desconto2, 0),"
                        " observacao, vorna.data_servidor()\n"
                        "  FROM vorna_fin.work_recebimento WHERE sequencial_titulo_receber = $1"),
                    {chave});
        if (propria) db->Commit();
    } catch (...) {
        // InTransaction is asked again because the failure may have come from Commit with the
        // transaction already ended. The exception is passed on in either case.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    // Told after the commit, so the message does not appear for a settlement that failed.
    recebimento::AvisaLiquidacao();
}

// Prepares the bank dialog from the work set: base date, total, document number, history and
// currency. The values are suggestions set before it is shown.
void TF_Recebimento_Titulo::BaixaBanco() {
    auto *b = new TF_Recebimento_Titulo_Banco(this);
    auto libera = qScopeGuard([&] { b->Free(); });
    b->DateEdit1->SetDate(Data_Base());
    b->Label_Total->SetCaption(pagamentos::FormataValor(total_liquido));
    Q_Recebimento_Titulo.First();
    // A single title lends its number to the document, while several share the word "DIVERSOS".
    // The cursor was put on the first row just above so that the field belongs to that title.
    b->Edit7->SetText(Q_Recebimento_Titulo.RecordCount() < 2
                          ? Q_Recebimento_Titulo.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString().trimmed()
                          : QStringLiteral("DIVERSOS"));
    data::TQuery q;
    // The join needs the company to have a currency index. Without one there is no row, and
    // history and currency keep what the dialog started with.
    q.SetSQLText(QStringLiteral(
        "SELECT empresa.codigo_historico_recebimento AS codigo_historico, indice.codigo_indice, indice.descricao\n"
        "  FROM vorna_fin.indice, vorna_fis.empresa\n"
        " WHERE indice.codigo_indice = empresa.codigo_indice AND empresa.codigo_empresa = CAST(:codigo_empresa AS NUMERIC)"));
    q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(Local());
    q.Open();
    if (!q.IsEmpty()) {
        b->Edit5->SetText(q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString());
        // Setting the text does not run the field's exit handler, so it is called here for the
        // history code.
        b->Edit5Exit(nullptr);
        b->Label_Moeda->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
    b->NovoMovimento = true;
    b->ShowModal();
}

void TF_Recebimento_Titulo::b_detalhesClick(TObject *) {
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    aprovacao::ConsultaTituloReceber(this, Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt());
}

// ---------------------------------------------------------------- cheques

namespace {
// Names and values are two lists of 18 entries matched by position, used by both the insert and
// the update. A new column goes into both at the same place; the fifteenth, NUMERO_COBRANCA, pairs
// with the COALESCE.
const char *const kColunasCheque =
    "SEQUENCIAL_CHEQUE_PRE, CODIGO_CLIENTE, CODIGO_EMPENHO, CODIGO_REPRESENTANTE, CODIGO_BANCO, CODIGO_AGENCIA,"
    " NUMERO_CONTA, NUMERO_CHEQUE, SEQUENCIAL_AGENCIA, TIPO_PESSOA, VALOR, DATA, VENCIMENTO_ORIGINAL, VENCIMENTO,"
    " NUMERO_COBRANCA, PORTADOR, SEQUENCIAL_ESPECIE_TITULO, CODIGO_BARRA";
// Dates are cast to a timestamp first and then to a date, so a parameter that carries a time of
// day is accepted and the time dropped.
const char *const kValoresCheque =
    "CAST(:SEQUENCIAL_CHEQUE_PRE AS NUMERIC), CAST(:CODIGO_CLIENTE AS NUMERIC), CAST(:CODIGO_EMPENHO AS NUMERIC),"
    " CAST(:CODIGO_REPRESENTANTE AS NUMERIC), :CODIGO_BANCO, :CODIGO_AGENCIA, :NUMERO_CONTA, :NUMERO_CHEQUE,"
    " CAST(:SEQUENCIAL_AGENCIA AS NUMERIC), :TIPO_PESSOA, CAST(:VALOR AS NUMERIC), CAST(CAST(:DATA AS TIMESTAMP) AS DATE),"
    " CAST(CAST(:VENCIMENTO_ORIGINAL AS TIMESTAMP) AS DATE), CAST(CAST(:VENCIMENTO AS TIMESTAMP) AS DATE),"
    " COALESCE(CAST(:NUMERO_COBRANCA AS NUMERIC), 0), :PORTADOR, CAST(:SEQUENCIAL_ESPECIE_TITULO AS NUMERIC),"
    " :CODIGO_BARRA";
} // namespace

void TF_Recebimento_Titulo::CriaCheques() {
    Q_Cheque_Pre.Name = QStringLiteral("Q_Cheque_Pre");
    // Rows are read from the view, which also brings descriptions, but written to CHEQUE_PRE by
    // the update object. The key list limits the set to the cheques of one receipt.
    Q_Cheque_Pre.SetSQLText(QStringLiteral(
        "SELECT * FROM VORNA_FIN.V_CHEQUE_PRE\n"
        " WHERE DATA = CAST(:DATA AS DATE) AND SEQUENCIAL_CHEQUE_PRE = ANY(CAST(:CHEQUES AS NUMERIC[]))\n"
        " ORDER BY SEQUENCIAL_CHEQUE_PRE"));
    Q_Cheque_Pre.CachedUpdates = true;
    Upd_Cheque_Pre.Name = QStringLiteral("Upd_Cheque_Pre");
    Upd_Cheque_Pre.InsertSQL << QStringLiteral("INSERT INTO VORNA_FIN.CHEQUE_PRE (%1, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,"
                                               " SEQUENCIAL_CONTA_CORRENTE)\nVALUES (%2, CAST(:CODIGO_EMPRESA AS NUMERIC),"
                                               " CAST(:CODIGO_EMPRESA_LOCAL AS NUMERIC),"
                                               " CAST(:SEQUENCIAL_CONTA_CORRENTE AS NUMERIC))")
                                    .arg(QLatin1String(kColunasCheque), QLatin1String(kValoresCheque));
    // Company, local and account are written on insert and are absent here, so editing a cheque
    // leaves them as they were.
    Upd_Cheque_Pre.ModifySQL << QStringLiteral("UPDATE VORNA_FIN.CHEQUE_PRE SET (%1) =\n(%2)\n"
                                               " WHERE SEQUENCIAL_CHEQUE_PRE = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS NUMERIC)")
                                    .arg(QLatin1String(kColunasCheque), QLatin1String(kValoresCheque));
    Upd_Cheque_Pre.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIN.CHEQUE_PRE WHERE SEQUENCIAL_CHEQUE_PRE = CAST(:OLD_SEQUENCIAL_CHEQUE_PRE AS NUMERIC)");
    Q_Cheque_Pre.UpdateObject = &Upd_Cheque_Pre;
    Q_Cheque_Pre.AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_Cheque_Pre.FindField(QStringLiteral("VALOR")))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    // a new cheque: its key, the work row's client, commitment and
    // representative, the working company, the settlement's date, the account
    // the receipt dialog resolved and the company's cheque kind
    Q_Cheque_Pre.AfterInsert = [this](data::TDataSet *) {
        data::TQuery &c = Q_Cheque_Pre;
        data::TQuery &w = Q_Recebimento_Titulo;
        // The key is taken from the sequence as the row is begun, so it is known before the cheque
        // is stored. A cancelled cheque leaves a gap in the numbers.
        c.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_cheque_pre"))));
        c.FieldByName(QStringLiteral("TIPO_PESSOA")).SetAsString(QStringLiteral("F"));
        c.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Local());
        c.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(Local());
        c.FieldByName(QStringLiteral("NUMERO_COBRANCA")).SetValue(0);
        c.FieldByName(QStringLiteral("DATA")).SetAsDateTime(Data_Base().startOfDay());
        // Client, commitment and representative come from the work row under the cursor. With no
        // work row they stay empty for the clerk to fill.
        if (w.Active() && !w.IsEmpty()) {
            for (const char *f : {"CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_REPRESENTANTE"})
                c.FieldByName(QLatin1String(f)).SetValue(w.FieldByName(QLatin1String(f)).Value());
        }
        if (F_Recebimento_Titulo_Cheque) {
            // The row is cancelled before the message, so no half-filled cheque is left in the
            // grid when the receipt has no valid account yet.
            if (F_Recebimento_Titulo_Cheque->sequencial_conta == 0) {
                c.Cancel();
                Para(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, F_Recebimento_Titulo_Cheque->Edit3);
            }
            c.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetValue(F_Recebimento_Titulo_Cheque->sequencial_conta);
        }
        data::TQuery e;
        e.SetSQLText(QStringLiteral("SELECT e.codigo_especie, e.descricao FROM vorna_fin.parametros p\n"
                                    "  JOIN vorna_fin.especie_titulo e ON e.sequencial_especie_titulo = p.sequencial_especie_cheque\n"
                                    " WHERE p.codigo_empresa = CAST(:empresa AS NUMERIC)"));
        e.ParamByName(QStringLiteral("empresa")).SetValue(Local());
        e.Open();
        if (!e.IsEmpty()) {
            // Code and description are set for display; BeforePost finds the key from the code, so
            // a kind changed by the clerk is followed too. Without a configured cheque kind both
            // stay empty.
            c.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetValue(e.Fields(0)->Value());
            c.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).SetValue(e.Fields(1)->Value());
        }
    };
    // the agency and kind keys by their codes
    Q_Cheque_Pre.BeforePost = [this](data::TDataSet *) {
        data::TQuery &c = Q_Cheque_Pre;
        // The agency code is looked up together with its bank. Leading zeros of the typed bank
        // code are removed, because the stored code is compared as text: "001" becomes "1". An
        // unknown pair leaves a null key.
        c.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).SetValue(pagamentos::Banco()->ExecuteScalar(
            QStringLiteral("SELECT sequencial_agencia FROM vorna_fin.agencia WHERE codigo_agencia = $1"
                           " AND codigo_banco::text = ltrim($2, '0') ORDER BY 1 LIMIT 1"),
            {c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString().trimmed(),
             c.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString().trimmed()}));
        c.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(pagamentos::Banco()->ExecuteScalar(
            QStringLiteral("SELECT sequencial_especie_titulo FROM vorna_fin.especie_titulo WHERE codigo_especie = $1"
                           " ORDER BY 1 LIMIT 1"),
            {c.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString().trimmed()}));
    };
    DS_Cheque_Pre.SetDataSet(&Q_Cheque_Pre);
}

void TF_Recebimento_Titulo::BaixaCheque() {
    Q_Cheque_Pre.Close();
    Q_Cheque_Pre.ParamByName(QStringLiteral("DATA")).SetAsDate(Data_Base());
    // An empty array matches no row, so the query opens without cheques but with its columns,
    // ready for the dialog to insert into.
    Q_Cheque_Pre.ParamByName(QStringLiteral("CHEQUES")).SetAsString(QStringLiteral("{}"));
    Q_Cheque_Pre.Open();
    auto *c = new TF_Recebimento_Titulo_Cheque(this);
    auto libera = qScopeGuard([&] { c->Free(); });
    c->NovoRecebimento = true;
    c->ShowModal();
}

void TF_Recebimento_Titulo::BaixaConversao() {
    // the titles of one client only (the work rows stay for the next settlement)
    const QVariant clientes = pagamentos::Banco()->ExecuteScalar(QStringLiteral(
        "SELECT count(DISTINCT t.codigo_cliente) FROM vorna_fin.work_recebimento w, vorna_fin.titulo_receber t"
        " WHERE t.sequencial_titulo_receber = w.sequencial_titulo_receber"));
    // Tested before the dialog is created. The count is taken over the work table, which holds
    // just the titles of this settlement since it was emptied at the start.
    if (clientes.toLongLong() > 1) Para(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"), mtError);
    auto *c = new TF_Recebimento_Titulo_Conversao(this);
    auto libera = qScopeGuard([&] { c->Free(); });
    c->Q_Titulo_Destino.Close();
    c->Q_Titulo_Destino.Open();
    c->ShowModal();
}

// ---------------------------------------------------------------- the returns wizard

// The wizard's settlement step: the screen in return mode on the returned
// client's open titles of every local, at today's date.
namespace {

// Each setting has to be in place before ShowModal, since FormShow in return mode keeps the
// criteria and runs the search at once. The call returns when the clerk closes the screen.
void AbreLiquidacaoDevolucao(TF_DevolucaoMercadoriaAssistente *wizard) {
    auto *t = CreateForm<TF_Recebimento_Titulo>(wizard);
    // Covers an exception as well as a normal close. The flag is cleared before the form is freed,
    // while it can still be reached.
    auto libera = qScopeGuard([&] {
        t->Em_Devolucao = false;
        FreeAndNil(t);
    });
    t->Em_Devolucao = true;
    t->Devolucao_Total = wizard->devolucao_integral;
    // the Local list with the "<Todas>" row
    t->Q_Local.Close();
    // The list of locals has no row for key 0, so it takes the statement of the company list;
    // otherwise the 0 set below would match no entry.
    t->Q_Local.SetSQLText(t->Q_Empresa.SQLText());
    t->Q_Local.Open();
    t->DBLookupComboBox1->SetKeyValue(0);
    t->DBLookupComboBox3->SetKeyValue(0);
    t->DataBase->SetDate(pagamentos::Hoje());
    t->ComboBox1->SetItemIndex(TF_Recebimento_Titulo::crCliente);
    // This empties the client field and name, so both are filled in after it.
    t->ComboBox1Change(t->ComboBox1);
    t->Edit2->SetText(QString::number(wizard->codigo_cliente));
    t->Label2->SetCaption(BuscaCampo(QStringLiteral("vorna_fin.cliente"), QStringLiteral("razao_social"),
                                     QStringLiteral("codigo_cliente"), QString(), wizard->codigo_cliente)
                              .toString());
    // The criteria are locked to keep the list on the returned client, today's date and all
    // locals. The write-off type stays free to choose.
    for (TControl *c : std::initializer_list<TControl *>{t->DBLookupComboBox1, t->DBLookupComboBox3, t->DataBase,
                                                         t->ComboBox1, t->Edit2, t->Edit_Mes, t->b_cliente})
        c->SetEnabled(false);
    t->ShowModal();
}

// Evaluated during static initialization, which places the function in the wizard's slot without a
// call from elsewhere. The value itself is not needed.
const bool registrado = [] {
    TF_DevolucaoMercadoriaAssistente::Liquidacao() = AbreLiquidacaoDevolucao;
    return true;
}();

} // namespace
