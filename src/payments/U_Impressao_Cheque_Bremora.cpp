/*
 * Prints pending cheques on a bank's matrix form and gives each one its number. Opening the screen
 * copies the unprinted cheque movements into a temporary table; bank, branch and account, resolved
 * in that order, give the key that filters the grid. Edits stay in that table until a print run
 * writes number and payee to the movement in one transaction. The run then offers backs, copies
 * and a report for its own cheques, whose keys are shared state kept only during those offers.
 * Outside a run the same buttons take their cheques from the list.
 */
#include "payments/U_Impressao_Cheque_Bremora.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/Extenso.h"
#include "payments/ChequeMatricial.h"
#include "payments/CopiaCheque.h"
#include "payments/RelatoriosCheque.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "platform/print/MatrixPrinter.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QHash>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Banco;
using pagamentos::Numero;
using pagamentos::Para;

TF_Impressao_Cheque_Bremora *F_Impressao_Cheque_Bremora = nullptr;

namespace {

// The work table lives in the connection's own temporary schema: each
// session has its rows, and closing the screen (or the session) ends them.
const char *kCriaTrabalho = R"(CREATE TEMP TABLE work_cheque (
  documento                     varchar(10) NOT NULL,
  nominal                       varchar(40),
  valor                         numeric(12,2) NOT NULL,
  imprime                       numeric(1),
  recibo                        numeric(1),
  sequencial_movimento_bancario numeric NOT NULL,
  sequencial_conta_corrente     numeric NOT NULL,
  data                          date))";

// Unprinted cheques of the accounts of the companies the user may see
// (optionally one movement).
const char *kPreenche = R"(INSERT INTO pg_temp.work_cheque (sequencial_movimento_bancario, sequencial_conta_corrente,
       documento, nominal, valor, imprime, recibo, data)
SELECT m.sequencial_movimento_bancario, m.sequencial_conta_corrente, left(coalesce(m.documento, '-'), 10),
       m.nominal, m.valor, 1, m.imprime_recibo, m.data
  FROM vorna_fin.movimento_bancario m
  JOIN vorna_fin.conta_corrente c ON c.sequencial_conta_corrente = m.sequencial_conta_corrente
 WHERE m.codigo_especie_movimento = 'CHE' AND vorna.permissao_empresa(c.codigo_empresa) = 1 AND %1
 ORDER BY m.documento, m.nominal, m.sequencial_movimento_bancario)";

// The cheques of a run: the first n listed ones in the run's order.
const char *kChequesExecucao = R"(SELECT w.documento, w.nominal, w.data, w.valor, w.sequencial_movimento_bancario,
       coalesce((SELECT p.imprimir_valor_extenso FROM vorna_fin.parametros p
                  WHERE p.codigo_empresa = coalesce(m.codigo_empresa, c.codigo_empresa)
                  ORDER BY p.id_parametro LIMIT 1), 0) AS imprimir_valor_extenso
  FROM pg_temp.work_cheque w
  LEFT JOIN vorna_fin.movimento_bancario m ON m.sequencial_movimento_bancario = w.sequencial_movimento_bancario
  LEFT JOIN vorna_fin.conta_corrente c ON c.sequencial_conta_corrente = w.sequencial_conta_corrente
 WHERE w.imprime = 1 AND w.sequencial_conta_corrente = CAST(:CONTA AS NUMERIC)
 ORDER BY w.documento, w.nominal, w.sequencial_movimento_bancario
 LIMIT CAST(:N AS BIGINT))";


// Reads a whole-number column by name from the row the data set stands on. The printing code uses
// it on TB_Banco for the form layout, so that data set has to be open on the right bank first.
int Int(const data::TDataSet &q, const char *campo) {
    return q.FieldByName(QLatin1String(campo)).AsInteger();
}

// A button on the toolbar, after the ones already there, as wide as its caption.
void Botao(TSpeedButton *&b, TForm *f, TToolBar *barra, const char *nome, const QString &caption,
           std::function<void(TObject *)> clique) {
    // The parameter b is a reference to the form's own pointer, so the member is filled here and
    // the button can be enabled or clicked through it later.
    b = NewToolButton(f, barra, QLatin1String(nome), caption);
    b->OnClick = std::move(clique);
}

} // namespace

// ====================================================================== screen

TF_Impressao_Cheque_Bremora::TF_Impressao_Cheque_Bremora(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Impressao_Cheque_Bremora"));
    SetCaption(QStringLiteral("Impressão dos Cheques"));
    SetBounds(0, 0, 900, 560);
    RDprint1 = Make<print::TMatrixPrinter>(this, QStringLiteral("RDprint1"));
    TB_Work_Cheque.Name = QStringLiteral("TB_Work_Cheque");
    // The grid's rows: one account, and only those with imprime = 1. Printed cheques stay in the
    // table with imprime = 0, so they leave the grid without being lost. ChequesListados runs this
    // same text, which keeps its cheques and their order equal to the grid's.
    TB_Work_Cheque.SetSQLText(QStringLiteral(
        "SELECT documento, nominal, valor, imprime, recibo, sequencial_movimento_bancario, sequencial_conta_corrente,\n"
        "       data\n"
        "  FROM pg_temp.work_cheque\n"
        " WHERE imprime = 1 AND sequencial_conta_corrente = CAST(:CONTA AS NUMERIC)\n"
        " ORDER BY documento, sequencial_movimento_bancario"));
    // Only the payee is written, and only to the work table. The movement receives the new name
    // when Imprime_Cheque prints the cheque. The OLD_ parameter is the key the row had when it was
    // read.
    Upd_Work_Cheque.ModifySQL << QStringLiteral(
        "UPDATE pg_temp.work_cheque SET nominal = :NOMINAL\n"
        " WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    // Deleting takes the cheque off this session's list and leaves the bank movement alone. A
    // movement whose documento is still '-' is therefore listed again the next time the screen is
    // created.
    Upd_Work_Cheque.DeleteSQL << QStringLiteral(
        "DELETE FROM pg_temp.work_cheque WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    TB_Work_Cheque.UpdateObject = &Upd_Work_Cheque;
    DS_Work_Cheque.SetDataSet(&TB_Work_Cheque);
    TB_Banco.Name = QStringLiteral("TB_Banco");
    // Every column is read because printing needs more than the name: the page size and the line
    // and column of each cheque field come from this row. AbreBanco binds the code and opens it.
    TB_Banco.SetSQLText(QStringLiteral("SELECT * FROM VORNA_FIN.BANCO WHERE CODIGO_BANCO = CAST(:BANCO AS NUMERIC)"));
    CriaControles();
}

TF_Impressao_Cheque_Bremora::~TF_Impressao_Cheque_Bremora() {
    // The global is cleared only when it points at this object, so ending one instance does not
    // wipe the pointer to another.
    if (F_Impressao_Cheque_Bremora == this) F_Impressao_Cheque_Bremora = nullptr;
}

void TF_Impressao_Cheque_Bremora::CriaControles() {
    Botao(B_Print, this, ToolBar1, "B_Print", QStringLiteral("&Cheque"),
          [this](TObject *s) { B_PrintClick(s); });
    Botao(b_verso, this, ToolBar1, "b_verso", QStringLiteral("&Verso"),
          [this](TObject *s) { b_versoClick(s); });
    Botao(SpeedButton1, this, ToolBar1, "SpeedButton1", QStringLiteral("Cóp&ia "),
          [this](TObject *s) { SpeedButton1Click(s); });
    Botao(b_relacao, this, ToolBar1, "b_relacao", QStringLiteral("&Relação"),
          [this](TObject *s) { b_relacaoClick(s); });
    Botao(SpeedButton2, this, ToolBar1, "SpeedButton2", QStringLiteral("Reci&bo"),
          [this](TObject *s) { SpeedButton2Click(s); });
    Botao(B_selecionar, this, ToolBar1, "B_selecionar", QStringLiteral("Selecio&nar Todos"),
          [this](TObject *s) { B_selecionarClick(s); });
    Botao(b_adiciona, this, ToolBar1, "b_adiciona", QStringLiteral("&Adiciona"),
          [this](TObject *s) { b_adicionaClick(s); });
    Botao(b_modifica, this, ToolBar1, "b_modifica", QStringLiteral("&Modifica"),
          [this](TObject *s) { b_modificaClick(s); });
    Botao(b_exclui, this, ToolBar1, "b_exclui", QStringLiteral("&Exclui"),
          [this](TObject *s) { b_excluiClick(s); });

    auto *topo = Make<TPanel>(this, QStringLiteral("Panel_Criterios"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(112);
    auto edit = [&](const char *nome, int x, int y, int w) {
        auto *e = Make<TEdit>(this, QLatin1String(nome), topo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    // Places a small button and stores it in the member passed as b, which the key handlers set
    // further down rely on.
    auto lupa = [&](TSpeedButton *&b, const char *nome, int x, int y, std::function<void(TObject *)> clique) {
        b = Make<TSpeedButton>(this, QLatin1String(nome), topo);
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(x, y, 24, 21);
        b->OnClick = std::move(clique);
    };
    // Builds a key handler that turns F3 into a click on the given button. The pointer is copied
    // at the moment of the call, so f3 has to come after the lupa call that creates the button;
    // earlier it would keep an unset pointer.
    auto f3 = [](TSpeedButton *b) {
        return [b](TObject *, Word &k, TShiftState) {
            if (k == VK_F3) b->Click();
        };
    };
    Rotulo(this, topo, QStringLiteral("lblBanco"), QStringLiteral("Banco"), 8, 12, 60);
    ed_banco = edit("ed_banco", 70, 8, 60);
    lupa(b_conta, "b_conta", 132, 8, [this](TObject *s) { b_contaClick(s); });
    lbl_banco = Rotulo(this, topo, QStringLiteral("lbl_banco"), QString(), 160, 12, 300);
    Rotulo(this, topo, QStringLiteral("lblAgencia"), QStringLiteral("Agência"), 8, 40, 60);
    ed_agencia = edit("ed_agencia", 70, 36, 60);
    lupa(SpeedButton3, "SpeedButton3", 132, 36, [this](TObject *s) { SpeedButton3Click(s); });
    lbl_agencia = Rotulo(this, topo, QStringLiteral("lbl_agencia"), QString(), 160, 40, 300);
    Rotulo(this, topo, QStringLiteral("lblConta"), QStringLiteral("Conta"), 8, 68, 60);
    ed_conta = edit("ed_conta", 70, 64, 90);
    lupa(SpeedButton4, "SpeedButton4", 162, 64, [this](TObject *s) { SpeedButton4Click(s); });
    lbl_conta = Rotulo(this, topo, QStringLiteral("lbl_conta"), QString(), 190, 68, 270);
    // Uses the lookup helper for its position and handler; the caption and width it sets ("..."
    // and 24) are replaced right after.
    lupa(b_executa, "b_executa", 470, 64, [this](TObject *s) { b_executaClick(s); });
    b_executa->SetCaption(QStringLiteral("Executa"));
    b_executa->SetWidth(60);

    auto *numeracao = Make<TGroupBox>(this, QStringLiteral("gbNumeracao"), topo);
    numeracao->SetCaption(QStringLiteral("Numeração de Cheques"));
    // beside "Executa", never over it
    numeracao->SetBounds(540, 4, 200, 80);
    Rotulo(this, numeracao, QStringLiteral("lblInicial"), QStringLiteral("Inicial"), 8, 24, 50);
    ed_inicial = Make<TEdit>(this, QStringLiteral("ed_inicial"), numeracao);
    ed_inicial->SetBounds(70, 20, 100, 21);
    // The starting 0 has a meaning: it asks ed_contaExit to propose the next number. Together with
    // 999999 as the final number the range is wide open; 121 to 999999, for example, lets a run
    // take up to 999879 cheques.
    ed_inicial->SetText(QStringLiteral("0"));
    Rotulo(this, numeracao, QStringLiteral("lblFinal"), QStringLiteral("Final"), 8, 52, 50);
    ed_final = Make<TEdit>(this, QStringLiteral("ed_final"), numeracao);
    ed_final->SetBounds(70, 48, 100, 21);
    ed_final->SetText(QStringLiteral("999999"));
    Rotulo(this, topo, QStringLiteral("lblTotal"), QStringLiteral("Valor Total"), 750, 40, 80);
    lbl_total = Rotulo(this, topo, QStringLiteral("lbl_total"), QStringLiteral("0,00"), 750, 60, 150);

    // Each handler resolves one level, and the next one depends on it: the branch is searched
    // within the bank typed, the account within seq_agencia.
    ed_banco->OnExit = [this](TObject *s) { ed_bancoExit(s); };
    ed_agencia->OnExit = [this](TObject *s) { ed_agenciaExit(s); };
    ed_conta->OnExit = [this](TObject *s) { ed_contaExit(s); };
    ed_banco->OnKeyDown = f3(b_conta);
    ed_agencia->OnKeyDown = f3(SpeedButton3);
    ed_conta->OnKeyDown = f3(SpeedButton4);

    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    // Several rows can be marked because SpeedButton2Click prints receipts for the marked ones.
    // Changing and deleting act on the current row, and a print run goes by the number range.
    DBGrid1->SetOptions(DBGrid1->Options() | dgRowSelect | dgMultiSelect);
    DBGrid1->SetDataSource(&DS_Work_Cheque);
    const std::tuple<const char *, const char *, int> colunas[] = {
        {"DOCUMENTO", "Nº", 90}, {"NOMINAL", "Nominal", 360}, {"VALOR", "Valor", 120}};
    for (const auto &[campo, titulo, largura] : colunas) {
        TColumn *c = DBGrid1->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
        c->SetWidth(largura);
    }
    // Set from AfterOpen because the list is closed and opened again at each refresh. The field is
    // tested before use, as FindField may find none.
    TB_Work_Cheque.AfterOpen = [](data::TDataSet *d) {
        if (auto *f = d->FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    // Does the same as b_modifica, but only while that button is enabled, so a double click on an
    // empty list opens nothing.
    DBGrid1->OnDblClick = [this](TObject *) {
        if (b_modifica->Enabled()) b_modifica->Click();
    };
}

// Builds the session's work table anew and loads the pending cheques of every account the user may
// see. The list itself stays closed until an account is chosen, so HabilitaBotoes starts with its
// buttons off.
void TF_Impressao_Cheque_Bremora::FormCreate(TObject *Sender) {
    TF_Single_Form::FormCreate(Sender);
    HabilitaBotoes();
    data::TDatabase *db = Banco();
    // A table left in this session by an earlier opening has to go first, or the CREATE below
    // would fail on the existing name. The first time there is nothing to drop and the statement
    // fails, hence TryExecute here and Execute for the statements that must succeed.
    db->TryExecute(QStringLiteral("DROP TABLE pg_temp.work_cheque"));
    db->Execute(QString::fromUtf8(kCriaTrabalho));
    db->Execute(QStringLiteral("CREATE INDEX ak_work_cheque_documento ON pg_temp.work_cheque (documento)"));
    // A documento of '-' marks a movement not yet printed. The insert has one gap, %1, for its
    // condition: here it takes all the pending cheques, while the add dialog fills it with a
    // single key. The text also cuts documents to ten characters, the width of the work column.
    db->Execute(QString::fromUtf8(kPreenche).arg(QStringLiteral("m.documento = '-'")));
    // Made once and kept as long as the screen. It edits through DS_Work_Cheque, so it works on
    // the row the grid stands on.
    F_Modifica = CreateForm<TF_Impressao_Cheque_Modifica_Bremora>(this, &DS_Work_Cheque);
}

void TF_Impressao_Cheque_Bremora::FormDestroy(TObject *Sender) {
    // Closed before the drop, because it reads the table that is about to disappear.
    TB_Work_Cheque.Close();
    // The session may be gone already (the host closing): nothing to drop then.
    try {
        if (data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base")); db && db->Connected())
            db->TryExecute(QStringLiteral("DROP TABLE IF EXISTS pg_temp.work_cheque"));
    } catch (const std::exception &) {
    }
    if (F_Modifica) F_Modifica->Free();
    F_Modifica = nullptr;
    TF_Single_Form::FormDestroy(Sender);
}

// Read from the edits at each call, with nothing kept in between. Both ends of the range count:
// 101 to 105 means five cheques.
qint64 TF_Impressao_Cheque_Bremora::Inicial() const { return Numero(ed_inicial->Text().trimmed()); }
qint64 TF_Impressao_Cheque_Bremora::Final() const { return Numero(ed_final->Text().trimmed()); }

// The button b_adiciona is not among these and stays usable with an empty grid, since adding is
// how an empty list gets rows. Active() is tested first because the list is closed until the first
// AtualizaLista.
void TF_Impressao_Cheque_Bremora::HabilitaBotoes() {
    const bool ha = TB_Work_Cheque.Active() && !TB_Work_Cheque.IsEmpty();
    for (TSpeedButton *b : {B_Print, SpeedButton1, b_modifica, b_exclui, SpeedButton2, b_verso, b_relacao, B_selecionar})
        b->SetEnabled(ha);
}

// The database adds up the rows with the grid's own filter, so the grid's cursor does not move. An
// empty list gives 0, where sum alone would give null.
data::Currency TF_Impressao_Cheque_Bremora::ValorTotal() const {
    const QVariant v = Banco()->ExecuteScalar(
        QStringLiteral("SELECT coalesce(sum(valor), 0) FROM pg_temp.work_cheque WHERE imprime = 1 "
                       "AND sequencial_conta_corrente = $1"),
        {seq_conta});
    data::Currency c;
    data::Currency::TryParse(v.toString(), c);
    return c;
}

// Call this after a change to seq_conta or after direct SQL on the work table. The account is
// bound again and the rows are read anew; buttons and total come last because the buttons depend
// on the reopened data set.
void TF_Impressao_Cheque_Bremora::AtualizaLista() {
    TB_Work_Cheque.Close();
    TB_Work_Cheque.ParamByName(QStringLiteral("CONTA")).SetValue(seq_conta);
    TB_Work_Cheque.Open();
    HabilitaBotoes();
    lbl_total->SetCaption(ValorChequeFigura(ValorTotal()));
}

// ---------------------------------------------------------------- criteria

void TF_Impressao_Cheque_Bremora::ed_bancoExit(TObject *) {
    // The range returns to its starting values for a new bank. The 0 matters: ed_contaExit
    // proposes a number only when it finds 0, so a 121 left from the former bank would otherwise
    // be kept for the new account.
    ed_inicial->SetText(QStringLiteral("0"));
    ed_final->SetText(QStringLiteral("999999"));
    const qint64 codigo = Numero(ed_banco->Text().trimmed());
    if (codigo == 0) return;
    if (!AbreBanco()) Para(QStringLiteral("Banco Inexistente !"), mtError, ed_banco);
    lbl_banco->SetCaption(TB_Banco.FieldByName(QStringLiteral("NOME")).AsString());
    ed_agencia->SetText(QString());
    ed_conta->SetText(QString());
    lbl_agencia->SetCaption(QString());
    lbl_conta->SetCaption(QString());
    // The former keys go together with their texts. If a later lookup finds nothing, 0 remains and
    // not an account of another bank.
    seq_agencia = 0;
    seq_conta = 0;
    // The bank's own account, when it has one.
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT A.CODIGO_AGENCIA, C.NUMERO_CONTA FROM VORNA_FIN.CONTA_CORRENTE C\n"
                                "  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA\n"
                                " WHERE C.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQ AS NUMERIC)"));
    // A bank without an account of its own gives null here. A comparison with null matches no row,
    // so the method ends below with branch and account blank for the user to fill in.
    q.ParamByName(QStringLiteral("SEQ")).SetValue(TB_Banco.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
    q.Open();
    if (q.IsEmpty()) return;
    ed_agencia->SetText(q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    ed_conta->SetText(q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    // The branch has to come first: ed_contaExit searches within seq_agencia, which this call
    // sets.
    ed_agenciaExit(nullptr);
    ed_contaExit(nullptr);
}

// Puts TB_Banco on the code now in the edit and tells whether that bank exists. The printing
// methods call it again before they read the layout, so they work with the bank on the screen and
// with freshly read values.
bool TF_Impressao_Cheque_Bremora::AbreBanco() {
    TB_Banco.Close();
    TB_Banco.ParamByName(QStringLiteral("BANCO")).SetValue(Numero(ed_banco->Text().trimmed()));
    TB_Banco.Open();
    return !TB_Banco.IsEmpty();
}

void TF_Impressao_Cheque_Bremora::ed_agenciaExit(TObject *) {
    const QString codigo = ed_agencia->Text().trimmed();
    if (codigo.isEmpty()) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT NOME, SEQUENCIAL_AGENCIA FROM VORNA_FIN.AGENCIA\n"
                                " WHERE CODIGO_AGENCIA = :AGENCIA AND CODIGO_BANCO = CAST(:BANCO AS NUMERIC)"));
    q.ParamByName(QStringLiteral("AGENCIA")).SetAsString(codigo);
    q.ParamByName(QStringLiteral("BANCO")).SetValue(Numero(ed_banco->Text().trimmed()));
    q.Open();
    // Assigned before the check, so an unknown branch leaves 0 and not the key of the previous
    // one. The search includes the bank because a branch code identifies a branch only within its
    // bank.
    seq_agencia = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).AsLargeInt();
    if (q.IsEmpty()) Para(QStringLiteral("Agência Inexistente !"), mtError, ed_agencia);
    lbl_agencia->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
}

void TF_Impressao_Cheque_Bremora::ed_contaExit(TObject *) {
    // Cleared first, so a way out before the last assignment leaves no account chosen instead of
    // the former one.
    seq_conta = 0;
    const QString numero = ed_conta->Text().trimmed();
    if (Numero(numero) == 0) return;
    // Accounts of the companies the user may see.
    data::TQuery q;
    // If several permitted accounts share number and branch, the order makes the one with the
    // lowest key win each time.
    q.SetSQLText(QStringLiteral("SELECT NOME, SEQUENCIAL_CONTA_CORRENTE FROM VORNA_FIN.CONTA_CORRENTE\n"
                                " WHERE NUMERO_CONTA = :NUMERO AND SEQUENCIAL_AGENCIA = CAST(:AGENCIA AS NUMERIC)\n"
                                "   AND VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
                                " ORDER BY SEQUENCIAL_CONTA_CORRENTE"));
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
    q.ParamByName(QStringLiteral("AGENCIA")).SetValue(seq_agencia);
    q.Open();
    if (q.IsEmpty()) Para(QStringLiteral("Conta Inexistente !"), mtError, ed_conta);
    lbl_conta->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
    seq_conta = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsLargeInt();
    // Only a 0 is replaced, so a number typed by the user survives when Executa runs this handler
    // again. With documents '99', '100' and '-' the proposal is 101: the pattern keeps '-' away
    // from the cast, and compared as text '99' would beat '100'. An account without numbered
    // cheques starts at 1.
    if (Inicial() == 0) {
        // The next number after the greatest one printed, compared as numbers.
        const QVariant proximo = Banco()->ExecuteScalar(
            QStringLiteral("SELECT coalesce(max(CAST(documento AS numeric)), 0) + 1 FROM vorna_fin.movimento_bancario\n"
                           " WHERE sequencial_conta_corrente = $1 AND codigo_especie_movimento = 'CHE'\n"
                           "   AND documento ~ '^[0-9]{1,18}$'"),
            {seq_conta});
        ed_inicial->SetText(proximo.toString());
    }
}

void TF_Impressao_Cheque_Bremora::b_executaClick(TObject *) {
    // Resolves the account once more, so the list follows the text now in ed_conta even if its
    // exit handler has not run since the last change.
    ed_contaExit(nullptr);
    AtualizaLista();
}

// Names are kept as typed: the word (upper-cased by the dialog) is matched
// against the upper-cased name, and a number against the code.
void TF_Impressao_Cheque_Bremora::b_contaClick(TObject *) {
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT CODIGO_BANCO AS \"Código\", NOME AS \"Nome do Banco\" FROM VORNA_FIN.BANCO\n"
        " WHERE UPPER(NOME) LIKE :WordSearch OR CAST(CODIGO_BANCO AS VARCHAR) LIKE :WordSearch ORDER BY NOME"));
    // Picks the first column, the bank code, as the answer. A null answer below means that nothing
    // was chosen, and the edits keep what they had.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    ed_banco->SetText(v.toString());
    // Takes the same path as leaving the edit, so a code picked from the search is checked and
    // fills in branch and account just like a typed one.
    ed_bancoExit(ed_banco);
}

void TF_Impressao_Cheque_Bremora::SpeedButton3Click(TObject *) {
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT CODIGO_AGENCIA AS \"Código\", NOME AS \"Nome\" FROM VORNA_FIN.AGENCIA\n"
        " WHERE CODIGO_BANCO = CAST(:BANCO AS NUMERIC)\n"
        "   AND (UPPER(NOME) LIKE :WordSearch OR CODIGO_AGENCIA LIKE :WordSearch) ORDER BY CODIGO_AGENCIA"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("BANCO")).SetValue(Numero(ed_banco->Text().trimmed()));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    ed_agencia->SetText(v.toString());
    ed_agenciaExit(ed_agencia);
}

// Offers only accounts of the current company, within the branch already resolved, so the branch
// has to be set first. A typed number has a wider choice: ed_contaExit accepts an account of any
// company the user has permission for.
void TF_Impressao_Cheque_Bremora::SpeedButton4Click(TObject *) {
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT NUMERO_CONTA AS \"Nro. da Conta\", NOME AS \"Nome\" FROM VORNA_FIN.CONTA_CORRENTE\n"
        " WHERE SEQUENCIAL_AGENCIA = CAST(:AGENCIA AS NUMERIC) AND CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
        "   AND (UPPER(NOME) LIKE :WordSearch OR NUMERO_CONTA LIKE :WordSearch) ORDER BY NUMERO_CONTA"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("AGENCIA")).SetValue(seq_agencia);
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    ed_conta->SetText(v.toString());
    ed_contaExit(ed_conta);
}

// ---------------------------------------------------------------- rows

QList<qint64> TF_Impressao_Cheque_Bremora::ChequesListados() const {
    // Uses a query of its own, because stepping through TB_Work_Cheque would move the grid's
    // current row.
    QList<qint64> r;
    data::TQuery q;
    q.SetSQLText(TB_Work_Cheque.SQLText());
    q.ParamByName(QStringLiteral("CONTA")).SetValue(seq_conta);
    q.Open();
    for (; !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
    return r;
}

// The cheques a print run would take: the first n of the account. Filter, order and limit have to
// stay equal to those of kChequesExecucao, or this list and the printed cheques would differ. Here
// the payee sorts before the key, which is not the grid's order.
QList<qint64> TF_Impressao_Cheque_Bremora::ChequesDaExecucao(qint64 n) const {
    QList<qint64> r;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT sequencial_movimento_bancario FROM pg_temp.work_cheque\n"
                                " WHERE imprime = 1 AND sequencial_conta_corrente = CAST(:CONTA AS NUMERIC)\n"
                                " ORDER BY documento, nominal, sequencial_movimento_bancario LIMIT CAST(:N AS BIGINT)"));
    q.ParamByName(QStringLiteral("CONTA")).SetValue(seq_conta);
    // A reversed range gives a negative count, which PostgreSQL refuses in LIMIT. From 10 to 5 the
    // count is -4; it becomes 0 and no row comes back.
    q.ParamByName(QStringLiteral("N")).SetValue(std::max<qint64>(0, n));
    q.Open();
    for (; !q.Eof(); q.Next()) r << q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
    return r;
}

// After a printing, while its other papers are offered, chavesExecucao_ holds the cheques really
// printed and takes precedence. At other times the range decides the count: with 101 to 105 the
// report covers the first five.
QList<qint64> TF_Impressao_Cheque_Bremora::ChequesDaRelacao() const {
    return chavesExecucao_.isEmpty() ? ChequesDaExecucao(Final() - Inicial() + 1) : chavesExecucao_;
}

// Marks the rows for SpeedButton2Click. The grid marks only the row the data set stands on, so
// each one has to be visited; the bookmark then puts the user back on the row where the walk
// began.
void TF_Impressao_Cheque_Bremora::B_selecionarClick(TObject *) {
    if (TB_Work_Cheque.IsEmpty()) return;
    const data::TBookmark atual = TB_Work_Cheque.GetBookmark();
    TB_Work_Cheque.DisableControls();
    for (TB_Work_Cheque.First(); !TB_Work_Cheque.Eof(); TB_Work_Cheque.Next())
        DBGrid1->SelectedRows()->SetCurrentRowSelected(true);
    TB_Work_Cheque.GotoBookmark(atual);
    TB_Work_Cheque.EnableControls();
}

void TF_Impressao_Cheque_Bremora::b_adicionaClick(TObject *) {
    auto *d = CreateForm<TF_Impressao_Cheque_Adiciona_Bremora>(this, this);
    // Frees the dialog even when ShowModal throws. The list is read again after it closes,
    // whichever way that happens.
    auto libera = qScopeGuard([&] { d->Free(); });
    d->ShowModal();
    AtualizaLista();
}

void TF_Impressao_Cheque_Bremora::b_modificaClick(TObject *) {
    if (TB_Work_Cheque.IsEmpty()) return;
    F_Modifica->AlteraRegistro(&TB_Work_Cheque);
    lbl_total->SetCaption(ValorChequeFigura(ValorTotal()));
}

void TF_Impressao_Cheque_Bremora::b_excluiClick(TObject *) {
    if (TB_Work_Cheque.IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) == mrYes)
        TB_Work_Cheque.Delete();
    HabilitaBotoes();
    lbl_total->SetCaption(ValorChequeFigura(ValorTotal()));
}

// ---------------------------------------------------------------- printing

bool TF_Impressao_Cheque_Bremora::PreparaImpressora(bool espacamento) {
    // TB_Banco has to be open on the right bank, so callers run AbreBanco first. The zero check
    // below also protects the loops that count places on a page: with a count of 0 they would
    // never reach a page break.
    const int largura = Int(TB_Banco, "LARGURA"), cheques = Int(TB_Banco, "QUANTIDADE_CHEQUES"),
              linhas = Int(TB_Banco, "QUANTIDADE_LINHAS");
    // A form without its page cannot place a cheque anywhere.
    if (largura <= 0 || cheques <= 0 || linhas <= 0)
        Para(QStringLiteral("O formulário de cheque do banco %1 não está configurado (Quantidade Linhas, Largura e "
                            "Quantidade Cheques no cadastro do banco).")
                 .arg(TB_Banco.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString()),
             mtError);
    // Runs once before Abrir and again after Setup, so the bank's form prevails over whatever the
    // setup leaves in these properties. Two cheques of 80 columns side by side make a page of 160
    // columns.
    auto ajusta = [&] {
        // The fronts need the line spacing of the form. Impressao_Verso passes false and leaves
        // the printer's spacing as it stands.
        if (espacamento)
            RDprint1->TamanhoQteLPP =
                Int(TB_Banco, "IMPRESSAO_OITAVOS") == 1 ? print::TLinhasPolegada::Oito : print::TLinhasPolegada::Seis;
        RDprint1->TamanhoQteColunas = largura * cheques;
        RDprint1->TamanhoQteLinhas = linhas;
    };
    ajusta();
    RDprint1->Abrir();
    // On false both callers leave at once, before anything is printed or numbered.
    if (!RDprint1->Setup()) return false;
    ajusta();
    return true;
}

// Prints the fronts and returns the keys of the cheques that got a number, in printing order. An
// empty result means there was nothing to print, the setup was not completed or every cheque was
// refused; the caller then goes no further.
QList<qint64> TF_Impressao_Cheque_Bremora::Imprime_Cheque() {
    if (!AbreBanco()) Para(QStringLiteral("Banco Inexistente !"), mtError, ed_banco);
    data::TDatabase *db = Banco();
    data::TQuery q;
    q.SetSQLText(QString::fromUtf8(kChequesExecucao));
    q.ParamByName(QStringLiteral("CONTA")).SetValue(seq_conta);
    // The range fixes how many cheques are taken, not which documents: 101 to 103 takes the first
    // three of the account in the query's order. Since no more than that are read, the numbers
    // given do not pass Final().
    q.ParamByName(QStringLiteral("N")).SetValue(std::max<qint64>(0, Final() - Inicial() + 1));
    q.Open();
    // Tested before PreparaImpressora, so a run without cheques does not touch the printer.
    if (q.IsEmpty()) return {};
    if (!PreparaImpressora(true)) return {};

    // Copies the bank's layout out of TB_Banco, so ImprimeFrenteCheque gets plain numbers for
    // where each part of the cheque goes.
    LayoutChequeBanco l;
    l.linhaValor = Int(TB_Banco, "LINHA_VALOR"), l.colunaValor = Int(TB_Banco, "COLUNA_VALOR");
    l.linhaExtenso1 = Int(TB_Banco, "LINHA_EXTENSO1"), l.colunaExtenso1 = Int(TB_Banco, "COLUNA_EXTENSO1");
    l.linhaExtenso2 = Int(TB_Banco, "LINHA_EXTENSO2"), l.colunaExtenso2 = Int(TB_Banco, "COLUNA_EXTENSO2");
    l.linhaNominal = Int(TB_Banco, "LINHA_NOMINAL"), l.colunaNominal = Int(TB_Banco, "COLUNA_NOMINAL");
    l.linhaData = Int(TB_Banco, "LINHA_DATA"), l.colunaData = Int(TB_Banco, "COLUNA_DATA");
    l.linhaAno = Int(TB_Banco, "LINHA_ANO"), l.colunaAno = Int(TB_Banco, "COLUNA_ANO");
    l.largura = Int(TB_Banco, "LARGURA");
    l.quantidadeCheques = Int(TB_Banco, "QUANTIDADE_CHEQUES");
    l.quantidadeLinhas = Int(TB_Banco, "QUANTIDADE_LINHAS");
    const QString cidade = BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("CIDADE"),
                                      QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaAtual())
                               .toString();

    QList<qint64> impressos;
    QStringList recusados;
    // If a transaction is already open, the method joins it and leaves commit and rollback to
    // whoever began it. Otherwise it starts and ends its own.
    const bool propria = !db->InTransaction();
    try {
        if (propria) db->StartTransaction();
        qint64 numero = Inicial();
        int k = 0;
        bool novaPagina = false;
        for (; !q.Eof(); q.Next()) {
            ChequeMatricial c;
            c.valor = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
            c.palavras = ValorChequePorExtenso(c.valor.Cents());
            c.nominal = q.FieldByName(QStringLiteral("NOMINAL")).AsString();
            c.data = q.FieldByName(QStringLiteral("DATA")).AsDateTime().date();
            c.cidade = cidade;
            // The setting comes from the movement's company or, when the movement has none, from
            // the account's. Without a parameter row the query gives 0, and the flag is off.
            c.imprimeValorExtenso = Int(q, "IMPRIMIR_VALOR_EXTENSO") != 0;
            // Words that would be cut on the cheque: the cheque is left out.
            if (!LinhasExtensoCheque(c.palavras, c.imprimeValorExtenso ? ValorChequeFigura(c.valor) : QString()).cabe) {
                // Left out before numero and k advance, so a refused cheque uses up neither a
                // number nor a place on the page. If the second of three cheques from 101 does not
                // fit, the first gets 101 and the third 102. The refused one keeps its documento
                // and stays on the list.
                recusados << QStringLiteral("%1 (R$ %2)").arg(c.nominal, ValorChequeFigura(c.valor));
                continue;
            }
            // The page break waits for the next cheque, so a run that ends on a full page adds no
            // blank one. With two cheques per page, three of them go to places 0 and 1 and then,
            // after the break, to place 0.
            if (novaPagina) RDprint1->NovaPagina();
            ImprimeFrenteCheque(*RDprint1, l, c, k);
            if (++k == l.quantidadeCheques) {
                k = 0;
                novaPagina = true;
            } else {
                novaPagina = false;
            }
            const qint64 chave = q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
            // Here the number and the payee as edited in the work table reach the bank movement.
            // With documento no longer '-', the cheque is not loaded as pending when the screen is
            // next opened. The write is provisional until the commit below.
            db->Execute(QStringLiteral("UPDATE vorna_fin.movimento_bancario SET documento = $1, nominal = $2\n"
                                       " WHERE sequencial_movimento_bancario = $3"),
                        {QString::number(numero), c.nominal, chave});
            impressos << chave;
            ++numero;
        }
        // The numbers stand only once the job reached the printer.
        if (!impressos.isEmpty()) RDprint1->Fechar();
        if (propria) db->Commit();
    } catch (...) {
        // A failure anywhere in the run, closing the print job included, takes back all its
        // numbers if the transaction is the method's own. The exception still goes on to the
        // caller, which then skips the steps after printing.
        if (propria && db->InTransaction()) db->Rollback();
        throw;
    }
    // Comes after the commit, so the method's own transaction is not held open while the user
    // reads the message.
    if (!recusados.isEmpty())
        MessageDlg(QStringLiteral("O valor por extenso não cabe nas duas linhas do cheque; não foram impressos:\n") +
                       recusados.join(QLatin1Char('\n')),
                   mtWarning, {mbOK});
    return impressos;
}

// Prints on the back of the cheques which titles they pay. An empty argument means the listed
// cheques, which is how b_versoClick works outside a run; B_PrintClick passes the cheques it has
// just printed.
void TF_Impressao_Cheque_Bremora::Impressao_Verso(const QList<qint64> &cheques) {
    if (!AbreBanco()) Para(QStringLiteral("Banco Inexistente !"), mtError, ed_banco);
    const QList<qint64> chaves = cheques.isEmpty() ? ChequesListados() : cheques;
    if (chaves.isEmpty()) return;
    // The titles each cheque pays, all in one reading.
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT P.SEQUENCIAL_MOVIMENTO_BANCARIO, btrim(T.NUMERO_TITULO) AS NUMERO_TITULO,\n"
        "       btrim(T.NUMERO_TITULO_BANCO) AS NUMERO_TITULO_BANCO, E.CODIGO_ESPECIE\n"
        "  FROM VORNA_FIN.PAGAMENTO_TITULO P\n"
        "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = ANY(CAST(:CHAVES AS NUMERIC[]))\n"
        " ORDER BY P.SEQUENCIAL_MOVIMENTO_BANCARIO, P.SEQUENCIAL_PAGAMENTO_TITULO"));
    // All the keys travel in one array parameter, so a single query serves the whole job whatever
    // the number of cheques.
    q.ParamByName(QStringLiteral("CHAVES")).SetAsString(ListaChaves(chaves));
    q.Open();
    QHash<qint64, QStringList> titulos;
    for (; !q.Eof(); q.Next()) {
        const QString banco = q.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
        // A bank number of '.' or '-' counts as none, and the title's own number takes its place.
        // With species DP, bank number '-' and title number 4512 the entry reads DP-4512.
        const QString numero = (banco == QLatin1String(".") || banco == QLatin1String("-"))
                                   ? q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                                   : banco;
        titulos[q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt()]
            << q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString() + QLatin1Char('-') + numero;
    }
    bool algum = false;
    // Settled before the printer is opened: a cheque without titles prints nothing, and if none of
    // them has any, no job is started.
    for (qint64 c : chaves) algum = algum || titulos.contains(c);
    if (!algum) return;
    if (!PreparaImpressora(false)) return;
    const int largura = Int(TB_Banco, "LARGURA"), porLinha = Int(TB_Banco, "QUANTIDADE_CHEQUES"),
              linha = Int(TB_Banco, "LINHA_EXTENSO1");
    int i = 0;
    bool novaPagina = false;
    for (qint64 c : chaves) {
        if (!titulos.contains(c)) continue;
        const QString t = titulos.value(c).join(QStringLiteral(", "));
        if (novaPagina) RDprint1->NovaPagina();
        // Each place begins largura columns after the one before, so with 80 columns the second
        // cheque starts at 85. The phrase is 40 characters long and on the first cheque fills
        // columns 5 to 44, which is why the titles start at 46. Changing its wording means moving
        // that column too.
        const int coluna = i * largura + 5;
        RDprint1->Imprime(linha, coluna, QStringLiteral("Este cheque destina-se ao pagamento de: "));
        RDprint1->Imprime(linha, i * largura + 46, t.left(20));
        // The first 20 characters share the line with the phrase, and the rest goes below in
        // pieces of 60, five at most. A text of 150 characters becomes 20, 60, 60 and 10 on four
        // lines. The loop stops at the first empty piece, and characters after the 320th are not
        // printed.
        if (t.size() > 20)
            for (int j = 0; j < 5; ++j) {
                const QString parte = t.mid(20 + 60 * j, 60);
                if (parte.isEmpty()) break;
                RDprint1->Imprime(linha + 1 + j, coluna, parte);
            }
        // The break is put off until the next cheque, as on the fronts, so a full last page is not
        // followed by a blank one.
        if (++i == porLinha) {
            i = 0;
            novaPagina = true;
        } else {
            novaPagina = false;
        }
    }
    RDprint1->Fechar();
}

void TF_Impressao_Cheque_Bremora::b_versoClick(TObject *) {
    if (TB_Work_Cheque.IsEmpty()) return;
    Impressao_Verso(chavesExecucao_);
}

// Leads the whole run: it checks the range, prints and numbers the fronts, offers the related
// papers and only then takes the cheques off the list.
void TF_Impressao_Cheque_Bremora::B_PrintClick(TObject *) {
    if (Inicial() == 0 || Final() == 0)
        Para(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"), mtError, ed_inicial);
    if (Final() < Inicial()) Para(QStringLiteral("Número inicial não pode ser maior que o final !"), mtError, ed_inicial);
    // Only cheques that were printed get their numbers and leave the list.
    if (MessageDlg(QStringLiteral("Deseja imprimir o(s) cheque(s) ?"), mtConfirmation, mbYesNo) != mrYes) return;
    const QList<qint64> impressos = Imprime_Cheque();
    // No cheque got a number, so none leaves the list and the related papers are not offered.
    if (impressos.isEmpty()) {
        AtualizaLista();
        return;
    }
    clausula_in_movimento = impressos;
    data::TDatabase *db = Banco();
    // Brings the new numbers back from the movement, cut to the width of the work column, so the
    // work table and the movement agree on the documento again.
    db->Execute(QStringLiteral("UPDATE pg_temp.work_cheque w SET documento = left(m.documento, 10)\n"
                               "  FROM vorna_fin.movimento_bancario m\n"
                               " WHERE m.sequencial_movimento_bancario = w.sequencial_movimento_bancario\n"
                               "   AND w.sequencial_movimento_bancario = ANY($1::numeric[])"),
                {ListaChaves(impressos)});
    {
        // Until this block ends, the copy and report handlers work on this run alone. The guard
        // empties the keys even when one of the papers throws; left in place, they would make
        // later clicks print this run again instead of the list.
        chavesExecucao_ = impressos;
        auto fim = qScopeGuard([this] { chavesExecucao_.clear(); });
        if (MessageDlg(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?"), mtConfirmation, mbYesNo) ==
            mrYes)
            Impressao_Verso(impressos);
        if (MessageDlg(QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?"), mtConfirmation, mbYesNo) == mrYes)
            SpeedButton1Click(SpeedButton1);
        if (MessageDlg(QStringLiteral("Deseja imprimir a relação de cheques emitidos ?"), mtConfirmation, mbYesNo) ==
            mrYes)
            b_relacaoClick(b_relacao);
    }
    // The rows are hidden, not deleted. The add dialog can bring such a cheque back by setting
    // imprime to 1, and its row still has the number and the payee.
    db->Execute(QStringLiteral("UPDATE pg_temp.work_cheque SET imprime = 0 WHERE sequencial_movimento_bancario = "
                               "ANY($1::numeric[])"),
                {ListaChaves(clausula_in_movimento)});
    AtualizaLista();
}

// ---------------------------------------------------------------- copies

QByteArray TF_Impressao_Cheque_Bremora::TextoCopias(int primeira, const QList<qint64> &cheques) {
    // An empty argument means the listed cheques, as on the backs. With no cheques at all the
    // result is empty, and SpeedButton1Click stops there.
    const QList<qint64> chaves = cheques.isEmpty() ? ChequesListados() : cheques;
    if (chaves.isEmpty()) return {};
    QList<CopiaCheque> copias = LeCopiasCheque(chaves, Numero(ed_banco->Text().trimmed()));
    // The branch code is taken from the screen, so it has to be filled in before the text is
    // built.
    for (CopiaCheque &c : copias) c.agencia = ed_agencia->Text();
    return ArquivoCopiasCheque(copias, primeira);
}

void TF_Impressao_Cheque_Bremora::SpeedButton1Click(TObject *) {
    if (TB_Work_Cheque.IsEmpty()) return;
    auto *d = CreateForm<TF_Impressao_Cheque_Bremora_Numero>(this);
    int numero = 0;
    {
        // The inner block ends the dialog before any printing begins. The number is copied out
        // first because the edit holding it goes with the dialog.
        auto libera = qScopeGuard([&] { d->Free(); });
        if (d->ShowModal() != mrOk) return;
        numero = d->Numero();
    }
    const QByteArray texto = TextoCopias(numero, chavesExecucao_);
    if (texto.isEmpty()) return;
    // A private file for the printer, removed once sent.
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw data::Exception(QStringLiteral("Não foi possível criar a pasta temporária do arquivo de cópias."));
    QFile arquivo(pasta.filePath(QStringLiteral("Cheque.txt")));
    // Opening, writing the full length and flushing must all succeed, since a full disk may show
    // only as a short write or at the flush. On failure the exception comes before anything is
    // sent, and QTemporaryDir removes the folder on that way out too.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size() || !arquivo.flush())
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo \"Cheque.txt\": %1").arg(arquivo.errorString()));
    arquivo.close();
    // A printer object of its own, so the page that RDprint1 keeps for the bank's form plays no
    // part. The text goes as ready bytes to the default destination.
    print::TMatrixPrinter impressora;
    impressora.Destino = print::DestinoPadrao();
    impressora.EnviaBytes(texto);
}

// ---------------------------------------------------------------- reports

void TF_Impressao_Cheque_Bremora::b_relacaoClick(TObject *) {
    // During a run the report goes ahead even with an empty grid, because its keys come from
    // chavesExecucao_. Outside a run an empty list has nothing to report.
    if (TB_Work_Cheque.IsEmpty() && chavesExecucao_.isEmpty()) return;
    clausula_in_movimento = ChequesDaRelacao();
    ImprimeRelacaoChequesEmitidos(this, clausula_in_movimento, lbl_banco->Caption());
}

void TF_Impressao_Cheque_Bremora::SpeedButton2Click(TObject *) {
    if (DBGrid1->SelectedRows()->Count() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"), mtInformation,
                   {mbOK});
        return;
    }
    QList<qint64> selecionados;
    const data::TBookmark atual = TB_Work_Cheque.GetBookmark();
    TB_Work_Cheque.DisableControls();
    // The marks belong to the grid and not to the table, so each row is visited and asked. The
    // keys come out in the grid's order, and the user's row is restored before the receipts are
    // printed.
    for (TB_Work_Cheque.First(); !TB_Work_Cheque.Eof(); TB_Work_Cheque.Next())
        if (DBGrid1->SelectedRows()->CurrentRowSelected())
            selecionados << TB_Work_Cheque.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
    TB_Work_Cheque.GotoBookmark(atual);
    TB_Work_Cheque.EnableControls();
    ImprimeRecibosCheque(this, selecionados, seq_conta);
}

// ====================================================================== add

TF_Impressao_Cheque_Adiciona_Bremora::TF_Impressao_Cheque_Adiciona_Bremora(TComponent *AOwner,
                                                                           TF_Impressao_Cheque_Bremora *tela)
    : TF_Single_Form(AOwner), tela_(tela) {
    // The dialog only borrows tela_: it reads the account from that screen and asks it to refresh.
    // The screen therefore has to outlive the dialog, as it does in b_adicionaClick, which frees
    // the dialog itself.
    SetName(QStringLiteral("F_Impressao_Cheque_Adiciona_Bremora"));
    SetCaption(QStringLiteral("Adicionar Cheques"));
    SetBounds(0, 0, 640, 440);
    Botao(B_OK, this, ToolBar1, "B_OK", QStringLiteral("&OK"), [this](TObject *s) { B_OKClick(s); });
    Botao(B_Cancela, this, ToolBar1, "B_Cancela", QStringLiteral("&Cancela"),
          [this](TObject *) { SetModalResult(mrCancel); });
    auto *topo = Make<TPanel>(this, QStringLiteral("Panel_Criterios"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(60);
    rg_tipo = Make<TRadioGroup>(this, QStringLiteral("rg_tipo"), topo);
    rg_tipo->Items()->Add(QStringLiteral("Não Impressos"));
    rg_tipo->Items()->Add(QStringLiteral("Impressos"));
    rg_tipo->SetColumns(2);
    rg_tipo->SetBounds(8, 4, 240, 48);
    // The choice is made before OnClick is attached, because rg_tipoClick uses the date edits and
    // these do not exist yet.
    rg_tipo->SetItemIndex(0);
    rg_tipo->OnClick = [this](TObject *s) { rg_tipoClick(s); };
    Rotulo(this, topo, QStringLiteral("lblPeriodo"), QStringLiteral("Período"), 260, 4, 60);
    de_inicial = Make<TcxDateEdit>(this, QStringLiteral("de_inicial"), topo);
    de_inicial->SetBounds(260, 22, 100, 21);
    de_final = Make<TcxDateEdit>(this, QStringLiteral("de_final"), topo);
    de_final->SetBounds(370, 22, 100, 21);
    b_executa = Make<TSpeedButton>(this, QStringLiteral("b_executa"), topo);
    b_executa->SetBounds(480, 22, 21, 21);
    b_executa->OnClick = [this](TObject *s) { b_executaClick(s); };
    DBGrid1 = Make<TDBGrid>(this, QStringLiteral("DBGrid1"), this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetReadOnly(true);
    DS_Cheques.SetDataSet(&Q_Cheques);
    DBGrid1->SetDataSource(&DS_Cheques);
    const std::pair<const char *, const char *> colunas[] = {{"DOCUMENTO", "Nº"}, {"NOMINAL", "Nominal"}, {"VALOR", "Valor"}};
    for (const auto &[campo, titulo] : colunas) {
        TColumn *c = DBGrid1->Columns()->Add();
        c->SetFieldName(QLatin1String(campo));
        c->Title()->SetCaption(QString::fromUtf8(titulo));
    }
    DBGrid1->OnDblClick = [this](TObject *s) { B_OKClick(s); };
    // Brings the date edits, created by now, into the state that fits the initial choice of
    // unprinted cheques.
    rg_tipoClick(nullptr);
}

// A period applies only to printed cheques. For the others the dates are disabled and also
// emptied, so going back to printed cheques means entering the period again.
void TF_Impressao_Cheque_Adiciona_Bremora::rg_tipoClick(TObject *) {
    const bool impressos = rg_tipo->ItemIndex() == 1;
    de_inicial->SetEnabled(impressos);
    de_final->SetEnabled(impressos);
    if (!impressos) {
        de_inicial->SetEditValue(QVariant());
        de_final->SetEditValue(QVariant());
    }
}

void TF_Impressao_Cheque_Adiciona_Bremora::b_executaClick(TObject *) {
    const bool impressos = rg_tipo->ItemIndex() == 1;
    if (impressos) {
        // Both dates are required, because the search for printed cheques always uses the two as
        // limits. Equal dates are accepted.
        if (!de_inicial->Date().isValid() || !de_final->Date().isValid())
            Para(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"), mtError, de_inicial);
        if (de_inicial->Date() > de_final->Date())
            Para(QStringLiteral("Período inicial não pode ser maior que o final !"), mtError, de_inicial);
    }
    Q_Cheques.Close();
    // Offers cheques of the account chosen on the main screen that are not on its list now. A
    // cheque hidden with imprime = 0 after printing counts as not listed, so it can be picked
    // again.
    Q_Cheques.SetSQLText(QStringLiteral(
        "SELECT M.DOCUMENTO, M.NOMINAL, M.VALOR, M.SEQUENCIAL_MOVIMENTO_BANCARIO FROM VORNA_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.SEQUENCIAL_CONTA_CORRENTE = CAST(:CONTA AS NUMERIC) AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE'\n"
        "   AND %1\n"
        "   AND NOT EXISTS (SELECT 1 FROM pg_temp.work_cheque W\n"
        "                    WHERE W.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO AND W.IMPRIME = 1)\n"
        " ORDER BY M.DOCUMENTO, M.SEQUENCIAL_MOVIMENTO_BANCARIO")
                             .arg(impressos ? QStringLiteral("M.DOCUMENTO <> '-' AND M.DATA BETWEEN CAST(:INICIO AS DATE) "
                                                             "AND CAST(:FIM AS DATE)")
                                            : QStringLiteral("M.DOCUMENTO = '-'")));
    Q_Cheques.ParamByName(QStringLiteral("CONTA")).SetValue(tela_->seq_conta);
    // These two parameters are in the text only when printed cheques are searched, so they are
    // bound under the same condition that chose the text.
    if (impressos) {
        Q_Cheques.ParamByName(QStringLiteral("INICIO")).SetAsDate(de_inicial->Date());
        Q_Cheques.ParamByName(QStringLiteral("FIM")).SetAsDate(de_final->Date());
    }
    Q_Cheques.Open();
    listou_ = true;
}

void TF_Impressao_Cheque_Adiciona_Bremora::B_OKClick(TObject *) {
    // The grid's double click also ends up here, so nothing happens before the first search or
    // when it found no cheques.
    if (!listou_ || !Q_Cheques.Active() || Q_Cheques.IsEmpty()) return;
    const qint64 chave = Q_Cheques.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsLargeInt();
    data::TDatabase *db = Banco();
    // An invalid value stands for no row in the work table, 0 for a hidden one and 1 for one
    // already listed. Each case is handled differently below.
    const QVariant imprime =
        db->ExecuteScalar(QStringLiteral("SELECT imprime FROM pg_temp.work_cheque WHERE sequencial_movimento_bancario = $1"),
                          {chave});
    if (imprime.isValid() && pagamentos::Inteiro(imprime) == 1) Para(QStringLiteral("Este registro já existe !"), mtError);
    // A hidden row is switched back on and keeps its number and payee; only a cheque without a row
    // is inserted. The work table has no unique key, so inserting in both cases would leave the
    // cheque there twice.
    if (imprime.isValid())
        db->Execute(QStringLiteral("UPDATE pg_temp.work_cheque SET imprime = 1 WHERE sequencial_movimento_bancario = $1"),
                    {chave});
    else
        db->Execute(QString::fromUtf8(kPreenche).arg(QStringLiteral("m.sequencial_movimento_bancario = $1")), {chave});
    // The dialog stays open for further cheques. The main list shows the new one at once, and the
    // search runs again so that it is no longer offered.
    tela_->AtualizaLista();
    b_executaClick(nullptr);
}

// ====================================================================== modify

TF_Impressao_Cheque_Modifica_Bremora::TF_Impressao_Cheque_Modifica_Bremora(TComponent *AOwner, data::TDataSource *ds)
    : TF_Detail_Grid(AOwner) {
    SetName(QStringLiteral("F_Impressao_Cheque_Modifica_Bremora"));
    SetCaption(QStringLiteral("Modificar Cheque"));
    SetBounds(0, 0, 460, 200);
    auto campo = [&](const char *nome, const char *rotulo, const char *field, int y, int w) {
        Rotulo(this, this, QStringLiteral("lbl_") + QLatin1String(nome), QString::fromUtf8(rotulo), 8, y + 4, 70);
        auto *e = Make<TDBEdit>(this, QLatin1String(nome), this);
        // The three edits share the data source handed in by the main screen, so they show and
        // change its current row without a query of their own.
        e->SetDataSource(ds);
        e->SetDataField(QLatin1String(field));
        e->SetBounds(80, y, w, 21);
        return e;
    };
    db_documento = campo("db_documento", "Nº", "DOCUMENTO", 50, 100);
    db_nominal = campo("db_nominal", "Nominal", "NOMINAL", 80, 340);
    db_valor = campo("db_valor", "Valor", "VALOR", 110, 120);
    // Number and value are for display. ModifySQL writes the payee alone, so enabling one of these
    // edits would not be enough to save it; the number itself comes from the print run.
    db_documento->SetEnabled(false);
    db_valor->SetEnabled(false);
    FirstTabField = db_nominal;
}

// ====================================================================== copy number

TF_Impressao_Cheque_Bremora_Numero::TF_Impressao_Cheque_Bremora_Numero(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Impressao_Cheque_Bremora_Numero"));
    SetCaption(QStringLiteral("Informe o número da cópia cheque..."));
    SetBounds(0, 0, 300, 130);
    Rotulo(this, this, QStringLiteral("lblCopia"), QStringLiteral("Cópia"), 8, 60, 60);
    ed_copia = Make<TEdit>(this, QStringLiteral("ed_copia"), this);
    ed_copia->SetBounds(70, 56, 100, 21);
    // This is the number handed on when the user confirms without typing another.
    ed_copia->SetText(QStringLiteral("0"));
}

void TF_Impressao_Cheque_Bremora_Numero::B_OKClick(TObject *Sender) {
    // Copies are printed only when SpeedButton1Click gets mrOk back, so closing the dialog with
    // another result prints none.
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

int TF_Impressao_Cheque_Bremora_Numero::Numero() const {
    // The qualified name is required: inside this class Numero means the method itself, which
    // hides the function brought in by the using declaration.
    return int(pagamentos::Numero(ed_copia->Text().trimmed()));
}
