/*
 * Drives the dialog that writes off the payable titles held by the payment screen, whose datasets
 * it edits through tela(). FormShow prepares currency, rate, advances, credits, voucher and
 * offsets for the write-off type; the exit handlers then check each entry, and an account in
 * another currency recomputes the lines. B_OKClick validates and passes on to LiquidaPagamento or
 * LiquidaChequesTerceiros, which store their work in one database transaction; B_CancelaClick
 * discards it. Keys reach the SQL through numbered lists in CLAUSULA_IN, 7 for receivable and 10
 * for payable titles, so a list has to be filled before the query or routine that reads it.
 */
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/ChequesTerceirosBaixa.h"
#include "payments/ChequesVariosBaixa.h"
#include "payments/LeitorChequeBaixa.h"
#include "payments/ReciboPagamento.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Credito.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "payments/SqlPagamento.h"
#include "platform/report/ModeloRelatorio.h"
#include "payments/U_LayoutNotaFiscal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

#include <QPrinter>
#include <QSet>

using namespace ui;
using data::Currency;

TF_Pagamento_Titulo_Novo_Baixa *F_Pagamento_Titulo_Novo_Baixa = nullptr;

using namespace pagamentos;

namespace {
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The accounts a write-off may use: of the given company or one it is a
// branch of (when the company filter is on), and allowed for the type.
const char *const kContaPermitida =
    "   AND (CAST(:FILTRA AS NUMERIC) = 0 OR CC.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
    "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F\n"
    "                                  WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC)))\n"
    "   AND PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(CAST(:TIPO AS NUMERIC), CC.SEQUENCIAL_CONTA_CORRENTE) = 1\n";

// Binds the three parameters that kContaPermitida brings into a query, so a query that appends
// that fragment needs this call before Open. The company filter is on when either the setting or
// the screen's own flag is 1.
void ParametrosConta(data::TQuery &q, TF_Pagamento_Titulo_Novo *t) {
    const bool filtraEmpresa = Inteiro(LeConfiguracao(QStringLiteral("utiliza_empresa_local"))) == 1 ||
                               t->V_UtilizaEmpresaLocalConformeContaCorrente == 1;
    // The company chosen on the screen counts only when the flag is 1 and a company is really
    // chosen. With flag 1, chosen company 3 and local company 1, EMPRESA is 3; with nothing chosen
    // (0), or with the flag off, it is 1.
    const double empresaConta = t->V_UtilizaEmpresaLocalConformeContaCorrente == 1 && t->EmpresaSelecionada() != 0
                                    ? t->EmpresaSelecionada()
                                    : t->EmpresaLocal();
    q.ParamByName(QStringLiteral("FILTRA")).SetValue(filtraEmpresa ? 1 : 0);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(empresaConta));
    // QString::toLongLong gives 0 for text that is not a whole number, so a blank type box asks
    // the permission function about type 0.
    q.ParamByName(QStringLiteral("TIPO")).SetValue(t->Edit2->Text().trimmed().toLongLong());
}
} // namespace

// Hands out a reference to one shared std::function, so assigning through it replaces the receipt
// printer for later write-offs too. B_OKClick tests it before asking, which means an empty
// function simply suppresses the receipt question.
std::function<void(TF_Pagamento_Titulo_Novo *)> &TF_Pagamento_Titulo_Novo_Baixa::ImprimeRecibo() {
    static std::function<void(TF_Pagamento_Titulo_Novo *)> f = ImprimeReciboPagamento;
    return f;
}

// Builds the controls in code and wires their events. The payment screen is looked up once here
// and may be null; the controls that edit its datasets then stay without a data source. The other
// methods use tela() without that test, so the screen has to exist before the dialog is shown.
TF_Pagamento_Titulo_Novo_Baixa::TF_Pagamento_Titulo_Novo_Baixa(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa"));
    SetCaption(QStringLiteral("Pagamento Título"));
    SetWidth(900);
    SetHeight(560);
    TF_Pagamento_Titulo_Novo *t = tela();

    auto *dados = Make<TPanel>(this, QStringLiteral("Panel_Dados"), this);
    dados->SetAlign(alTop);
    dados->SetHeight(150);
    auto label = [&](const QString &nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, nome, dados);
        l->SetCaption(texto);
        l->SetLeft(x);
        l->SetTop(y);
        return l;
    };
    // A field made here edits a column of the transaction row in Q_TransacaoPag directly. That is
    // why the handlers read and write the dataset and not the control, and why they first bring
    // the row out of browse state when they change it.
    auto campo = [&](const QString &nome, const QString &coluna, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, dados);
        e->SetLeft(x);
        e->SetTop(y);
        e->SetWidth(w);
        if (t) e->SetDataSource(&t->DS_TransacaoPag);
        e->SetDataField(coluna);
        return e;
    };
    auto botao = [&](const QString &nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, dados);
        b->SetCaption(QStringLiteral("..."));
        b->SetLeft(x);
        b->SetTop(y);
        b->SetWidth(24);
        return b;
    };
    label(QStringLiteral("LblConta"), QStringLiteral("Co&nta"), 8, 4);
    dbNumeroConta = campo(QStringLiteral("dbNumeroConta"), QStringLiteral("NUMERO_CONTA"), 8, 20, 110);
    b_conta = botao(QStringLiteral("b_conta"), 120, 20);
    lblNomeConta = label(QStringLiteral("lblNomeConta"), QString(), 150, 24);
    lblBanco = label(QStringLiteral("lblBanco"), QString(), 360, 24);
    lblAgencia = label(QStringLiteral("lblAgencia"), QString(), 580, 24);
    Leitor = new TLeitorChequeBaixa(this, Panel_ToolBar, 200, 6);
    label(QStringLiteral("LblEspecie"), QStringLiteral("Espécie"), 8, 46);
    dbEspMov = campo(QStringLiteral("dbEspMov"), QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), 8, 62, 60);
    b_especie = botao(QStringLiteral("b_especie"), 70, 62);
    label(QStringLiteral("LblHistorico"), QStringLiteral("Histórico"), 100, 46);
    dbHistBanc = campo(QStringLiteral("dbHistBanc"), QStringLiteral("CODIGO_HISTORICO_BANCARIO"), 100, 62, 60);
    b_historico = botao(QStringLiteral("b_historico"), 162, 62);
    lblHistorico = label(QStringLiteral("lblHistorico"), QString(), 190, 66);
    label(QStringLiteral("LblDocumento"), QStringLiteral("Documento"), 420, 46);
    dbDocumento = campo(QStringLiteral("dbDocumento"), QStringLiteral("DOCUMENTO"), 420, 62, 120);
    label(QStringLiteral("LblData"), QStringLiteral("Data"), 548, 46);
    dbdDataBaixa = Make<TDBDateEdit>(this, QStringLiteral("dbdDataBaixa"), dados);
    dbdDataBaixa->SetLeft(548);
    dbdDataBaixa->SetTop(62);
    if (t) dbdDataBaixa->SetDataSource(&t->DS_TransacaoPag);
    dbdDataBaixa->SetDataField(QStringLiteral("DATA_BAIXA"));
    label(QStringLiteral("LblNominal"), QStringLiteral("Nominal"), 8, 88);
    dbNominal = campo(QStringLiteral("dbNominal"), QStringLiteral("NOMINAL"), 8, 104, 300);
    dbNominal->SetMaxLength(40);
    lblTcValor = label(QStringLiteral("lblTcValor"), QStringLiteral("Valor Câmbio"), 316, 88);
    dbTcValor = campo(QStringLiteral("dbTcValor"), QStringLiteral("TC_VALOR"), 316, 104, 100);
    CbDtVencimento = Make<TCheckBox>(this, QStringLiteral("CbDtVencimento"), dados);
    CbDtVencimento->SetCaption(QStringLiteral("Cheque Pré-Datado Para"));
    CbDtVencimento->SetLeft(424);
    CbDtVencimento->SetTop(104);
    dbdVencimento = Make<TDBDateEdit>(this, QStringLiteral("dbdVencimento"), dados);
    dbdVencimento->SetLeft(600);
    dbdVencimento->SetTop(104);
    if (t) dbdVencimento->SetDataSource(&t->DS_TransacaoPag);
    dbdVencimento->SetDataField(QStringLiteral("DATA_VENCIMENTO"));
    dbdVencimento->Hide();
    CheckNumRecibo = Make<TCheckBox>(this, QStringLiteral("CheckNumRecibo"), dados);
    CheckNumRecibo->SetCaption(QStringLiteral("Número Recibo"));
    CheckNumRecibo->SetLeft(704);
    CheckNumRecibo->SetTop(88);
    CheckNumRecibo->Hide();
    dbNumeroRecibo = campo(QStringLiteral("dbNumeroRecibo"), QStringLiteral("NUMERO_RECIBO"), 704, 104, 100);
    dbNumeroRecibo->Hide();

    // Unticking removes the due date from the row as well as hiding it, so a date typed earlier is
    // not stored with a payment that is no longer post-dated. The row has to be in edit state
    // before Clear, hence the Edit when it is only being browsed.
    CbDtVencimento->OnClick = [this](TObject *) {
        dbdVencimento->SetVisible(CbDtVencimento->Checked());
        if (!CbDtVencimento->Checked() && tela()) {
            data::TQuery &tp = tela()->Q_TransacaoPag;
            if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
            tp.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Clear();
        }
        // ChequesVarios is created further down in this constructor. The lambda captures this and
        // looks the member up when the event fires, so the late creation is harmless as long as no
        // event runs before the constructor ends.
        if (ChequesVarios->ListaVisivel()) ChequesVarios->ConfereValorCheques();
    };
    dbdVencimento->OnExit = [this](TObject *) {
        if (ChequesVarios->ListaVisivel()) ChequesVarios->ConfereValorCheques();
    };
    // Same rule as the due date: hiding the receipt number also clears it, so what the row holds
    // agrees with what the user sees.
    CheckNumRecibo->OnClick = [this](TObject *) {
        dbNumeroRecibo->SetVisible(CheckNumRecibo->Checked());
        if (!CheckNumRecibo->Checked() && tela()) {
            data::TQuery &tp = tela()->Q_TransacaoPag;
            if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
            tp.FieldByName(QStringLiteral("NUMERO_RECIBO")).Clear();
        }
    };
    dbNumeroConta->OnExit = [this](TObject *s) { dbNumeroContaExit(s); };
    dbEspMov->OnExit = [this](TObject *s) { dbEspMovExit(s); };
    dbHistBanc->OnExit = [this](TObject *s) { dbHistBancExit(s); };
    dbDocumento->OnExit = [this](TObject *s) { dbDocumentoExit(s); };
    dbTcValor->OnExit = [this](TObject *s) { dbTcValorExit(s); };
    b_conta->OnClick = [this](TObject *s) { b_contaClick(s); };
    // F3 stands for a click on the search button, but only while the button is enabled. FormShow
    // disables it when the account is fixed by the type's rule, and the keyboard has to respect
    // the same lock.
    dbNumeroConta->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b_conta->Enabled()) b_conta->Click();
    };
    b_especie->OnClick = [this](TObject *s) { b_especieClick(s); };
    b_historico->OnClick = [this](TObject *s) { b_historicoClick(s); };
    dbEspMov->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b_especie->Enabled()) b_especie->Click();
    };
    dbHistBanc->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b_historico->Enabled()) b_historico->Click();
    };

    GrpAdiantamentos = Make<TGroupBox>(this, QStringLiteral("GrpAdiantamentos"), this);
    GrpAdiantamentos->SetCaption(QStringLiteral("Adiantamentos"));
    GrpAdiantamentos->SetAlign(alBottom);
    GrpAdiantamentos->SetHeight(130);
    GrpAdiantamentos->Hide();
    B_AdicionarAdiantamento = Make<TSpeedButton>(this, QStringLiteral("B_AdicionarAdiantamento"), GrpAdiantamentos);
    B_AdicionarAdiantamento->SetCaption(QStringLiteral("Adicionar"));
    B_ExcluirAdiantamento = Make<TSpeedButton>(this, QStringLiteral("B_ExcluirAdiantamento"), GrpAdiantamentos);
    B_ExcluirAdiantamento->SetCaption(QStringLiteral("Excluir"));
    B_ExcluirAdiantamento->SetLeft(90);
    B_ExcluirAdiantamento->OnClick = [this](TObject *s) { B_ExcluirAdiantamentoClick(s); };
    B_AdicionarAdiantamento->OnClick = [this](TObject *s) { B_AdicionarAdiantamentoClick(s); };
    GridAdiantamentos = Make<TDBGrid>(this, QStringLiteral("GridAdiantamentos"), GrpAdiantamentos);
    GridAdiantamentos->SetAlign(alBottom);
    GridAdiantamentos->SetHeight(96);
    Q_Adiantamentos.Name = QStringLiteral("Q_Adiantamentos");
    // The windowed SUM repeats the grand total on every row, so the total can be read from any of
    // them. The order follows the counter that InsereAdiantamento raises for each insertion.
    Q_Adiantamentos.SetSQLText(QStringLiteral(
        "SELECT A.ID_TEMP_PAG_ADIANTAMENTOS, A.SEQUENCIAL_TITULO_ADIANTAMENTO, T.NUMERO_TITULO, F.RAZAO_SOCIAL,\n"
        "       A.VALOR, A.VALOR_ABERTO_ADIANTAMENTO, SUM(A.VALOR) OVER () AS TOTAL_ADIANTAMENTO\n"
        "  FROM VORNA_FIN.TEMP_PAG_ADIANTAMENTOS A\n"
        "  JOIN VORNA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        " ORDER BY A.ID_TEMP_PAG_ADIANTAMENTOS"));
    Q_Adiantamentos.CachedUpdates = true;
    // Only an update statement is supplied, and it touches nothing but VALOR: the grid can change
    // an amount, while rows are added and removed by direct SQL in InsereAdiantamento and
    // B_ExcluirAdiantamentoClick.
    Upd_Adiantamentos.ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.TEMP_PAG_ADIANTAMENTOS SET VALOR = :VALOR\n"
        " WHERE ID_TEMP_PAG_ADIANTAMENTOS = :OLD_ID_TEMP_PAG_ADIANTAMENTOS");
    Q_Adiantamentos.UpdateObject = &Upd_Adiantamentos;
    // Keeps an advance from being used for more than is open on it. Both sides are rounded first,
    // and an equal amount passes. On excess the user is told and the old amount is put back, after
    // which the post goes on with it: with 100.00 open and 80.00 stored, typing 150.00 ends as
    // 80.00.
    Q_Adiantamentos.BeforePost = [this](data::TDataSet *) {
        const Currency v = Valor(Q_Adiantamentos, "VALOR").Redonda();
        const Currency aberto = Valor(Q_Adiantamentos, "VALOR_ABERTO_ADIANTAMENTO").Redonda();
        if (v > aberto) {
            MessageDlg(QStringLiteral("ATENÇÃO! O Valor em aberto do Título de Adiantamento é de R$ %1\nO Valor do "
                                      "pagamento não poderá exeder este valor. Por favor verifique.")
                           .arg(pagamentos::FormataValor(aberto)),
                       mtWarning, {mbOK});
            Q_Adiantamentos.FieldByName(QStringLiteral("VALOR"))
                .SetValue(Q_Adiantamentos.FieldByName(QStringLiteral("VALOR")).OldValue());
        }
    };
    // Sends each posted amount to the table at once. AbreAdiantamentos closes and reopens the
    // query before totals are taken, so a change left in the cache would be lost there.
    Q_Adiantamentos.AfterPost = [this](data::TDataSet *) {
        Q_Adiantamentos.ApplyUpdates();
        Q_Adiantamentos.CommitUpdates();
    };
    DS_Adiantamentos.SetDataSet(&Q_Adiantamentos);
    GridAdiantamentos->SetDataSource(&DS_Adiantamentos);

    auto *totais = Make<TPanel>(this, QStringLiteral("Panel_Totais"), this);
    totais->SetAlign(alBottom);
    totais->SetHeight(30);
    auto *lt = Make<TLabel>(this, QStringLiteral("LblTotal"), totais);
    lt->SetCaption(QStringLiteral("Total"));
    Label9 = Make<TLabel>(this, QStringLiteral("Label9"), totais);
    Label9->SetLeft(50);
    Label9->SetCaption(QStringLiteral("0,00"));
    auto *lc = Make<TLabel>(this, QStringLiteral("LblTotalComp"), totais);
    lc->SetCaption(QStringLiteral("Total a Compensar"));
    lc->SetLeft(200);
    lblTotalCompValor = Make<TLabel>(this, QStringLiteral("lblTotalCompValor"), totais);
    lblTotalCompValor->SetLeft(320);
    lblTotalCompValor->SetCaption(QStringLiteral("0,00"));
    auto *ll = Make<TLabel>(this, QStringLiteral("LblLiquido"), totais);
    ll->SetCaption(QStringLiteral("Líquido"));
    ll->SetLeft(460);
    lblLiquidoValor = Make<TLabel>(this, QStringLiteral("lblLiquidoValor"), totais);
    lblLiquidoValor->SetLeft(520);
    lblDescIndice = Make<TLabel>(this, QStringLiteral("lblDescIndice"), totais);
    lblDescIndice->SetLeft(660);

    lblExistemAdiantamentos = label(QStringLiteral("lblExistemAdiantamentos"), QStringLiteral("Existem Adiantamentos..."),
                                    704, 130);
    lblExistemAdiantamentos->Font()->SetColor(clRed);
    lblExistemAdiantamentos->Hide();
    lblExistemAdiantamentos->OnClick = [this](TObject *s) { lblExistemAdiantamentosClick(s); };
    lblExistemCreditos = label(QStringLiteral("lblExistemCreditos"), QStringLiteral("Existem Créditos..."), 560, 130);
    lblExistemCreditos->Font()->SetColor(clRed);
    lblExistemCreditos->Hide();
    lblExistemCreditos->OnClick = [this](TObject *s) { lblExistemCreditosClick(s); };
    pnlSaldoAdiantamento = Make<TGroupBox>(this, QStringLiteral("pnlSaldoAdiantamento"), this);
    pnlSaldoAdiantamento->SetCaption(QStringLiteral("Existem Adiantamentos para o(s) Fornecedor(es) "));
    pnlSaldoAdiantamento->SetAlign(alBottom);
    pnlSaldoAdiantamento->SetHeight(70);
    pnlSaldoAdiantamento->Hide();
    memSaldoAdiantamento = Make<TMemo>(this, QStringLiteral("memSaldoAdiantamento"), pnlSaldoAdiantamento);
    memSaldoAdiantamento->SetAlign(alClient);
    memSaldoAdiantamento->SetReadOnly(true);
    Q_SaldoFornecedorAdiantamento.Name = QStringLiteral("Q_SaldoFornecedorAdiantamento");
    Q_SaldoFornecedorAdiantamento.SetSQLText(pagamentos::sql::SaldoFornecedorAdiantamento(60));
    pnlComprovanteRetencao = Make<TPanel>(this, QStringLiteral("pnlComprovanteRetencao"), this);
    pnlComprovanteRetencao->SetAlign(alTop);
    pnlComprovanteRetencao->SetHeight(28);
    pnlComprovanteRetencao->Hide();
    auto *lc1 = Make<TLabel>(this, QStringLiteral("LblComprovante"), pnlComprovanteRetencao);
    lc1->SetCaption(QStringLiteral("Comp. Retencion"));
    lc1->SetLeft(8);
    dbNumeroComprovante = Make<TDBEdit>(this, QStringLiteral("dbNumeroComprovante"), pnlComprovanteRetencao);
    dbNumeroComprovante->SetLeft(110);
    dbNumeroComprovante->SetWidth(140);
    dbNumeroComprovante->SetDataSource(&DS_ComprovanteRetencao);
    dbNumeroComprovante->SetDataField(QStringLiteral("NUMERO_COMPROVANTE_RETENCAO"));
    auto *lc2 = Make<TLabel>(this, QStringLiteral("LblRetencao"), pnlComprovanteRetencao);
    lc2->SetCaption(QStringLiteral("Retencion"));
    lc2->SetLeft(280);
    lblTotalRetencao = Make<TLabel>(this, QStringLiteral("lblTotalRetencao"), pnlComprovanteRetencao);
    lblTotalRetencao->SetLeft(350);
    lblTotalRetencao->SetCaption(QStringLiteral("0,00"));
    lblCifraRetencao = Make<TLabel>(this, QStringLiteral("lblCifraRetencao"), pnlComprovanteRetencao);
    lblCifraRetencao->SetLeft(460);
    lblCifraRetencao->SetCaption(QStringLiteral("Gs"));
    Q_ComprovanteRetencao.Name = QStringLiteral("Q_ComprovanteRetencao");
    Q_ComprovanteRetencao.SetSQLText(QStringLiteral(
        "SELECT * FROM VORNA_FIS.COMPROVANTE_RETENCAO_IVA WHERE ID_RELACIONAMENTO_RETENCAO_IVA = CAST(:ID AS NUMERIC)"));
    Q_ComprovanteRetencao.CachedUpdates = true;
    // The number is stored trimmed, which matches the trimmed comparison B_OKClick makes when it
    // looks for a number already used by the supplier. Creation date and user come from the server
    // and not from the dataset.
    Upd_ComprovanteRetencao.InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIS.COMPROVANTE_RETENCAO_IVA (ID_RELACIONAMENTO_RETENCAO_IVA, NUMERO_COMPROVANTE_RETENCAO,\n"
        "       ID_TRANSACAO_PAGAMENTO, DATA_CRIACAO, USUARIO_CRIACAO, SITUACAO, VALOR_TRANSACAO, IVA_INCLUIDO,\n"
        "       VALOR_TOTAL_TRANSACAO, CODIGO_FORNECEDOR)\n"
        "VALUES (:ID_RELACIONAMENTO_RETENCAO_IVA, BTRIM(:NUMERO_COMPROVANTE_RETENCAO), :ID_TRANSACAO_PAGAMENTO,\n"
        "        VORNA.DATA_SERVIDOR(), UPPER(CURRENT_USER), :SITUACAO, :VALOR_TRANSACAO, :IVA_INCLUIDO,\n"
        "        :VALOR_TOTAL_TRANSACAO, :CODIGO_FORNECEDOR)");
    Upd_ComprovanteRetencao.ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIS.COMPROVANTE_RETENCAO_IVA SET NUMERO_COMPROVANTE_RETENCAO = BTRIM(:NUMERO_COMPROVANTE_RETENCAO),\n"
        "       ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO, SITUACAO = :SITUACAO, VALOR_TRANSACAO = :VALOR_TRANSACAO,\n"
        "       IVA_INCLUIDO = :IVA_INCLUIDO, VALOR_TOTAL_TRANSACAO = :VALOR_TOTAL_TRANSACAO\n"
        " WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :OLD_ID_RELACIONAMENTO_RETENCAO_IVA");
    Upd_ComprovanteRetencao.DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_FIS.COMPROVANTE_RETENCAO_IVA WHERE ID_RELACIONAMENTO_RETENCAO_IVA = :OLD_ID_RELACIONAMENTO_RETENCAO_IVA");
    Q_ComprovanteRetencao.UpdateObject = &Upd_ComprovanteRetencao;
    DS_ComprovanteRetencao.SetDataSet(&Q_ComprovanteRetencao);
    Q_Imprime_Comprovante_Retencao.Name = QStringLiteral("Q_Imprime_Comprovante_Retencao");
    // Reads the voucher as stored, with supplier, rates and layout joined to it. Columns such as
    // VALOR_RETENCAO5 and CODIGO_EMPRESA are not written by the insert statement above, so this
    // query is only useful once the settlement has gone through. The amount in words uses the
    // description of the national currency, taken from one row of the configuration.
    Q_Imprime_Comprovante_Retencao.SetSQLText(QStringLiteral(R"(SELECT C.ID_RELACIONAMENTO_RETENCAO_IVA, C.NUMERO_COMPROVANTE_RETENCAO,
       (SELECT MAX(L.DATA) FROM VORNA_FIS.RELACIONAMENTO_COMPROVANTE RC
          JOIN VORNA_FIN.TRANSACAO_TITULO_PAGAR L ON L.ID_TRANSACAO_PAGAMENTO = RC.ID_TRANSACAO_PAGAMENTO
         WHERE RC.ID_COMPROVANTE_RETENCAO = C.ID_RELACIONAMENTO_RETENCAO_IVA) AS DATA_PAGAMENTO_FATURA,
       F.RAZAO_SOCIAL, F.CGC, CAST(C.DATA_CRIACAO AS DATE) AS DATA_COMPROVANTE,
       PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(C.ID_RELACIONAMENTO_RETENCAO_IVA) AS NUMERO_TITULOS,
       C.VALOR_TRANSACAO, C.IVA_INCLUIDO, C.VALOR_TOTAL_TRANSACAO, C.VALOR_RETENCAO5, C.VALOR_RETENCAO10,
       C.VALOR_TOTAL_RETENCAO, VORNA.EXTENSO_ESPANHOL(C.VALOR_TOTAL_RETENCAO, I.DESCRICAO) AS VALOR_TOTAL_EXTENSO,
       P.ID_LAYOUT_COMPROVANTE_RETENCAO, P.RETENCAO_ALIQUOTA_5, P.RETENCAO_ALIQUOTA_10, I.CIFRA
  FROM VORNA_FIS.COMPROVANTE_RETENCAO_IVA C
  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR
  LEFT JOIN VORNA_FIS.PARAMETRO_RETENCAO_IVA P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = (SELECT CV.MOEDA_NACIONAL FROM VORNA.CONFIG_VORNA CV LIMIT 1)
 WHERE C.ID_RELACIONAMENTO_RETENCAO_IVA = CAST(:ID AS NUMERIC))"));

    // These two dialogs are created together with the form and not on demand, because FormShow
    // opens their queries just to find out whether the advance and credit notices should appear.
    DialogoAdiantamento = CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>(this);
    DialogoCredito = CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Credito>(this);

    Pn_CompensacaoFinanceira = Make<TGroupBox>(this, QStringLiteral("Pn_CompensacaoFinanceira"), this);
    Pn_CompensacaoFinanceira->SetCaption(QStringLiteral(" Título a Receber Selecionados "));
    Pn_CompensacaoFinanceira->SetAlign(alRight);
    Pn_CompensacaoFinanceira->SetWidth(380);
    Pn_CompensacaoFinanceira->Hide();
    auto *botoesComp = Make<TPanel>(this, QStringLiteral("Panel_BotoesCompensacao"), Pn_CompensacaoFinanceira);
    botoesComp->SetAlign(alTop);
    botoesComp->SetHeight(26);
    btn_AdicionaCompensacao = Make<TSpeedButton>(this, QStringLiteral("btn_AdicionaCompensacao"), botoesComp);
    btn_AdicionaCompensacao->SetCaption(QStringLiteral("Adicionar"));
    btn_AdicionaCompensacao->SetWidth(80);
    btn_ExcluiCompensacao = Make<TSpeedButton>(this, QStringLiteral("btn_ExcluiCompensacao"), botoesComp);
    btn_ExcluiCompensacao->SetCaption(QStringLiteral("Exclui"));
    btn_ExcluiCompensacao->SetLeft(84);
    btn_ExcluiCompensacao->SetWidth(80);
    btn_AdicionaCompensacao->OnClick = [this](TObject *s) { btn_AdicionaCompensacaoClick(s); };
    btn_ExcluiCompensacao->OnClick = [this](TObject *s) { btn_ExcluiCompensacaoClick(s); };
    GridCompensacao = Make<TDBGrid>(this, QStringLiteral("GridCompensacao"), Pn_CompensacaoFinanceira);
    GridCompensacao->SetAlign(alClient);
    Q_Titulo_Compensacao.Name = QStringLiteral("Q_Titulo_Compensacao");
    // The rows are the titles whose keys are in list 7 of CLAUSULA_IN. The grid's content is
    // therefore changed by rewriting that list and reopening the query, as
    // btn_ExcluiCompensacaoClick does, and not by editing the dataset.
    Q_Titulo_Compensacao.SetSQLText(QStringLiteral(
        "SELECT ES.CODIGO_ESPECIE, T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO,\n"
        "       SUBSTR(CL.RAZAO_SOCIAL, 1, 40) AS FAVORECIDO,\n"
        "       PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) AS VALOR_ABERTO,\n"
        "       SUM(PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)) OVER () AS TOTAL_COMPENSAR\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        "  LEFT JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 7)\n"
        " ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER"));
    // The display format is applied after each opening, when the fields are there to be found.
    // FindField answers null for a missing column, so a column dropped from the SQL is just passed
    // over.
    Q_Titulo_Compensacao.AfterOpen = [this](data::TDataSet *) {
        for (const char *c : {"VALOR_ABERTO", "TOTAL_COMPENSAR"})
            if (data::TField *f = Q_Titulo_Compensacao.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    DS_Titulo_Compensacao.SetDataSet(&Q_Titulo_Compensacao);
    GridCompensacao->SetDataSource(&DS_Titulo_Compensacao);

    auto *botoesTitulos = Make<TPanel>(this, QStringLiteral("Panel_BotoesTitulos"), this);
    botoesTitulos->SetAlign(alTop);
    botoesTitulos->SetHeight(26);
    B_Adiciona = Make<TSpeedButton>(this, QStringLiteral("B_Adiciona"), botoesTitulos);
    B_Adiciona->SetCaption(QStringLiteral("Adiciona"));
    B_Adiciona->SetWidth(80);
    B_Modifica = Make<TSpeedButton>(this, QStringLiteral("B_Modifica"), botoesTitulos);
    B_Modifica->SetCaption(QStringLiteral("Modifica"));
    B_Modifica->SetLeft(84);
    B_Modifica->SetWidth(80);
    B_Exclui = Make<TSpeedButton>(this, QStringLiteral("B_Exclui"), botoesTitulos);
    B_Exclui->SetCaption(QStringLiteral("Exclui"));
    B_Exclui->SetLeft(168);
    B_Exclui->SetWidth(80);
    B_Adiciona->OnClick = [this](TObject *s) { B_AdicionaClick(s); };
    B_Modifica->OnClick = [this](TObject *s) { B_ModificaClick(s); };
    B_Exclui->OnClick = [this](TObject *s) { B_ExcluiClick(s); };
    DialogoDetalhe = CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(this);

    ChequesVarios = new TChequesVariosBaixa(this);
    ChequesTerceiros = new TChequesTerceirosBaixa(this);

    GridTitulos = Make<TDBGrid>(this, QStringLiteral("GridTitulos"), this);
    GridTitulos->SetAlign(alClient);
    if (t) GridTitulos->SetDataSource(&t->DS_Pagamento_Titulo);

    OnShow = [this](TObject *s) { FormShow(s); };
}

TF_Pagamento_Titulo_Novo_Baixa::~TF_Pagamento_Titulo_Novo_Baixa() {
    // The global is cleared only when it still points at this instance, so destroying one dialog
    // does not wipe the pointer to another.
    if (F_Pagamento_Titulo_Novo_Baixa == this) F_Pagamento_Titulo_Novo_Baixa = nullptr;
}

// Reads the global on each call and keeps no copy, so the methods always work on the current
// payment screen. None of them can run once that screen is gone.
TF_Pagamento_Titulo_Novo *TF_Pagamento_Titulo_Novo_Baixa::tela() const { return F_Pagamento_Titulo_Novo; }

// The trimmed code steers the whole form: 'A' compensates advances, 'T' pays with received
// cheques, 'CD' is settled entirely by offset, and other codes take the ordinary path. Trimming
// matters because the comparisons are exact.
QString TF_Pagamento_Titulo_Novo_Baixa::TipoBaixa() const {
    return tela()->Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
}

// ---------------------------------------------------------------- opening

void TF_Pagamento_Titulo_Novo_Baixa::FormShow(TObject *) {
    // Prepares the dialog for each showing, in an order that counts. The cheque helper and
    // adiantamento_ are set before the account and history handlers run, since those handlers lead
    // to dbEspMovExit, which reads both. The offer to offset comes last, because it opens
    // questions and may cancel the dialog.
    TF_Pagamento_Titulo_Novo *t = tela();
    // Keys left from an earlier showing would otherwise be summed by CalculaTotalCompensar and
    // appear in the offset grid as if they had just been chosen.
    LimpaClausulaIn(7);
    // The IVA retention of the lines (country 5860).
    const bool paraguai = LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString().trimmed() == QLatin1String("5860");
    existe_retencao = 0;
    valor_retencao = Currency();
    if (paraguai) {
        data::TQuery &l = t->Q_Pagamento_Titulo;
        // One line with a positive DESCONTOS is enough to set the flag. It is read again further
        // down, where the voucher panel appears only if the country matches and the flag is 1.
        for (l.First(); !l.Eof(); l.Next())
            if (Valor(l, "DESCONTOS") > Currency()) existe_retencao = 1;
        AtualizaTotalRetencao();
    }
    codigo_fornecedor = t->codigo_fornecedor;
    lblLiquidoValor->SetCaption(Label9->Caption());
    const bool nova = operacao == QLatin1String("N");
    for (TControl *c : std::initializer_list<TControl *>{dbNumeroConta, dbEspMov, b_especie, dbdVencimento, B_Exclui})
        c->SetEnabled(nova);
    // Two conditions have to hold for the date to be editable: a new write-off and the setting at
    // 1. Otherwise it keeps the value the transaction row already has and is greyed.
    dbdDataBaixa->SetEnabled(nova && Inteiro(LeConfiguracao(QStringLiteral("Permite_alterar_data_baixa"))) == 1);
    if (!dbdDataBaixa->Enabled()) dbdDataBaixa->SetColor(clBtnFace);

    // Whether the type's default account and history may be changed.
    data::TQuery regra;
    // Only the first row is read, so the ordering decides: a rule for the local company comes
    // before the general one, whose company is null. With rows for company 3 and for null, company
    // 3 gets its own rule and company 5 the general one.
    regra.SetSQLText(QStringLiteral(
        "SELECT PERMITE_ALTERAR_CONTA, PERMITE_ALTERAR_HISTORICO FROM VORNA_FIN.TIPO_BAIXA_CONTA_DEFAULT\n"
        " WHERE CODIGO_TIPO_BAIXA = CAST(:TIPO AS NUMERIC)\n"
        "   AND (CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) OR CODIGO_EMPRESA IS NULL)\n"
        " ORDER BY CODIGO_EMPRESA NULLS LAST"));
    regra.ParamByName(QStringLiteral("TIPO")).SetValue(t->Edit2->Text().trimmed().toLongLong());
    regra.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(t->EmpresaLocal()));
    regra.Open();
    // No rule at all means no restriction, so an empty result leaves both the account and the
    // history free. A rule whose column holds anything but 1 locks the corresponding field.
    const bool contaLivre = regra.IsEmpty() || regra.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() == 1;
    const bool historicoLivre =
        regra.IsEmpty() || regra.FieldByName(QStringLiteral("PERMITE_ALTERAR_HISTORICO")).AsInteger() == 1;
    dbNumeroConta->SetReadOnly(!contaLivre);
    dbHistBanc->SetReadOnly(!historicoLivre);
    b_historico->SetEnabled(historicoLivre);
    // The search button follows both conditions, while the account box splits them: it is disabled
    // when the write-off is not new and read-only when the rule fixes the account.
    b_conta->SetEnabled(nova && contaLivre);

    data::TQuery &tp = t->Q_TransacaoPag;
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    // The exchange-rate field.
    const bool semEstrangeira = LeConfiguracao(QStringLiteral("moeda_estrangeira1")).isNull() &&
                                Inteiro(LeConfiguracao(QStringLiteral("conta_moeda_internacional"))) == 0;
    // The rate comes from the first source that applies. It is 1, with the field hidden, when no
    // foreign currency is in use or the account is in the national one; next comes a positive
    // closing rate agreed on the title; last, the currency's value on the write-off date.
    if (semEstrangeira || t->indice_conta_default == t->moeda_nacional) {
        tp.FieldByName(QStringLiteral("TC_VALOR")).SetValue(1);
        dbTcValor->Hide();
        lblTcValor->Hide();
    } else if (Valor(t->Q_Titulo_Aberto, "VALOR_FECHAMENTO_CAMBIO") > Currency()) {
        tp.FieldByName(QStringLiteral("TC_VALOR"))
            .SetAsCurrency(Valor(t->Q_Titulo_Aberto, "VALOR_FECHAMENTO_CAMBIO"));
    } else {
        const QString v = t->ValorIndice(t->indice_conta_default,
                                         tp.FieldByName(QStringLiteral("DATA_BAIXA")).AsDateTime().date());
        // ValorIndice answers in text, and an empty answer means there is no value for that day.
        // The rate then becomes 1, so TC_VALOR is not left blank.
        tp.FieldByName(QStringLiteral("TC_VALOR")).SetAsString(v.isEmpty() ? QStringLiteral("1") : v);
    }
    // The dash satisfies the rule that the document may not be blank, which dbDocumentoExit and
    // B_OKClick both enforce, so a user with no document number can go on without typing.
    if (tp.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed().isEmpty())
        tp.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("-"));
    // The receipt-number panel of the type.
    const QString tipo = TipoBaixa();
    ChequesVarios->Prepara(qint64(t->EmpresaLocal()), tipo);
    // From here on the flag decides which movement kinds are accepted: 'M' for advances, 'D' for
    // the rest. It has to be known before the account and history already in the row are checked
    // below.
    adiantamento_ = tipo == QLatin1String("A");
    CheckNumRecibo->SetVisible(!adiantamento_ &&
                               t->Q_Tipo_Baixa.FieldByName(QStringLiteral("INFORMAR_NUMERO_RECIBO")).AsInteger() == 1);
    // What the suppliers hold: paid advances (when the type asks) and credits.
    lblExistemAdiantamentos->Hide();
    // The notice is for ordinary payments only; a write-off that itself compensates advances has
    // its own panel. The query is reopened on each showing because the supplier's advances may
    // have changed since.
    if (!adiantamento_ && t->Q_Tipo_Baixa.FieldByName(QStringLiteral("EXIBIR_ALERTA_ADIANTAMENTO")).AsInteger() == 1) {
        DialogoAdiantamento->CompensacaoDeAdiantamentos = false;
        DialogoAdiantamento->Q_Titulo.Close();
        DialogoAdiantamento->Q_Titulo.Open();
        lblExistemAdiantamentos->SetVisible(!DialogoAdiantamento->Q_Titulo.IsEmpty());
    }
    DialogoCredito->Q_Credito.Close();
    DialogoCredito->Q_Credito.Open();
    lblExistemCreditos->SetVisible(!DialogoCredito->Q_Credito.IsEmpty());
    if (adiantamento_) {
        GrpAdiantamentos->Show();
        // InsereAdiantamento raises this counter before using it, so the first advance added in
        // this showing gets key 1.
        idPagamentoAdiantamento = 0;
        // None of these fields is used when advances pay the titles, so they are hidden. The row
        // still carries the dash as document and its write-off date, which the checks in B_OKClick
        // and the stored lines rely on.
        for (TControl *c : std::initializer_list<TControl *>{dbDocumento, dbdDataBaixa, dbNominal, CbDtVencimento,
                                                              dbdVencimento, CheckNumRecibo, dbNumeroRecibo})
            c->Hide();
        AbreAdiantamentos();
    }
    // A voucher for the retention: a new row, entered ('D').
    pnlComprovanteRetencao->SetVisible(paraguai && existe_retencao == 1);
    if (pnlComprovanteRetencao->Visible()) {
        Q_ComprovanteRetencao.Close();
        // The query is opened to obtain a dataset to append to. The new row takes its key from the
        // sequence straight away, before anything is stored, so ChaveComprovante can already
        // supply it to the duplicate check, the settlement routine and the print query.
        Q_ComprovanteRetencao.ParamByName(QStringLiteral("ID")).SetValue(0);
        Q_ComprovanteRetencao.Open();
        Q_ComprovanteRetencao.Append();
        Q_ComprovanteRetencao.FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIS.SQ_COMP_RETENCAO_IVA"))));
        Q_ComprovanteRetencao.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("D"));
        Q_ComprovanteRetencao.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(t->seqTransacaoPag));
        // The local company's document mask, when it has one.
        const QString mascara = BuscaCampo(QStringLiteral("vorna_mat.nota_entrada_parametros"),
                                           QStringLiteral("mascara_numero_documento"), QStringLiteral("codigo_empresa"),
                                           QString(), qint64(t->EmpresaLocal()))
                                    .toString()
                                    .trimmed();
        // Without a configured mask the box accepts free text.
        if (!mascara.isEmpty()) dbNumeroComprovante->SetEditMask(mascara);
    }
    // The suppliers' open advance balances.
    memSaldoAdiantamento->Lines()->Clear();
    Q_SaldoFornecedorAdiantamento.Close();
    Q_SaldoFornecedorAdiantamento.Open();
    for (Q_SaldoFornecedorAdiantamento.First(); !Q_SaldoFornecedorAdiantamento.Eof(); Q_SaldoFornecedorAdiantamento.Next())
        memSaldoAdiantamento->Lines()->Add(
            QStringLiteral("     ") +
            Q_SaldoFornecedorAdiantamento.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).AsString() +
            QStringLiteral("Saldo: R$ ") + FormataValor(Valor(Q_SaldoFornecedorAdiantamento, "VALOR_ABERTO")));
    pnlSaldoAdiantamento->SetVisible(!Q_SaldoFornecedorAdiantamento.IsEmpty());
    // An account already in the row goes through the same handler as a typed one, which fills the
    // labels and may recompute the lines. The null Sender marks a call made by code: an account
    // that is not found is then ignored silently, while an inactive one or a refused currency
    // still ends in a message.
    if (!tp.FieldByName(QStringLiteral("NUMERO_CONTA")).IsNull()) {
        new_value = tp.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString();
        dbNumeroContaExit(nullptr);
    }
    // A null Sender also keeps dbHistBancExit quiet about replacing the movement kind, as the user
    // has not chosen anything yet. A null history is left out, so opening the dialog does not
    // complain about a field still to be filled.
    if (!tp.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).IsNull()) dbHistBancExit(nullptr);
    if (t->Q_DescIndice.Active() && !t->Q_DescIndice.IsEmpty())
        lblDescIndice->SetCaption(t->Q_DescIndice.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    Leitor->Prepara(TipoBaixa());
    ChequesTerceiros->EspecieAlterada(TipoBaixa());
    if (dbNumeroConta->CanFocus()) dbNumeroConta->SetFocus();
    // Offsets against the party's receivable titles.
    if (tipo == QLatin1String("CD")) {
        // For this type the offset is the entire write-off, so the receivable titles take the
        // place of the line grid without any question. Other types are only offered an offset, and
        // only when the supplier also owes something.
        Pn_CompensacaoFinanceira->SetAlign(alClient);
        Pn_CompensacaoFinanceira->Show();
        GridTitulos->Hide();
        AbreCompensacao();
    } else if (!OfereceCompensacao()) {
        // False means that OfereceCompensacao has already cancelled the dialog and its
        // transaction. Any step added after this point must not run in that case.
        return;
    }
}

// ---------------------------------------------------------------- offsets

bool TF_Pagamento_Titulo_Novo_Baixa::OfereceCompensacao() {
    // Looks for the first line whose supplier is also a customer with open receivable titles and
    // asks once whether to offset them. The result is false only when the lines turned out to be
    // unfit for an offset and the dialog was cancelled; no lines, nothing open and a No all return
    // true.
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &l = t->Q_Pagamento_Titulo;
    if (!l.Active() || l.IsEmpty()) return true;
    data::TQuery abertos;
    // Customer and supplier are matched through their common ID_ENTIDADE, which is how one party
    // is recognised in both roles. The query is written once and reopened with another entity for
    // each line.
    abertos.SetSQLText(QStringLiteral(
        "SELECT COALESCE(SUM(PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)), 0) AS VALOR\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        "  JOIN VORNA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        " WHERE T.DATA_BAIXA IS NULL AND CL.ID_ENTIDADE = CAST(:ID_ENTIDADE AS NUMERIC)"));
    QString pergunta;
    GridTitulos->SetEnabled(false);
    l.DisableControls();
    // The walk moves the cursor of the very dataset the grid shows. Controls are disabled and the
    // position is bookmarked, and the loop leaves by break and not by return, so the position, the
    // controls and the grid are put back below.
    const data::TBookmark b = l.GetBookmark();
    for (l.First(); !l.Eof(); l.Next()) {
        if (l.FieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA")).AsInteger() != 1 ||
            l.FieldByName(QStringLiteral("ID_ENTIDADE_FORNECEDOR")).IsNull())
            continue;
        abertos.Close();
        abertos.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(l.FieldByName(QStringLiteral("ID_ENTIDADE_FORNECEDOR")).Value());
        abertos.Open();
        if (Valor(abertos, "VALOR") > Currency()) {
            pergunta = QStringLiteral("Identificamos que o Fornecedor %1 - %2 possui Títulos a Receber abertos. Deseja "
                                      "compensá-los?")
                           .arg(l.FieldByName(QStringLiteral("CODIGO")).AsString(),
                                l.FieldByName(QStringLiteral("DESCRICAO_TITULO")).AsString());
            // One supplier with a balance is enough. Should the lines belong to several suppliers,
            // ConfereLinhasCompensacao rejects the offset after a Yes.
            break;
        }
    }
    if (l.BookmarkValid(b)) l.GotoBookmark(b);
    l.EnableControls();
    GridTitulos->SetEnabled(true);
    if (pergunta.isEmpty()) return true;
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) {
        lblLiquidoValor->SetCaption(Label9->Caption());
        return true;
    }
    try {
        ConfereLinhasCompensacao();
    } catch (const data::EAbort &) {
        // After a Yes, lines that mix suppliers, companies or currencies cancel the whole
        // write-off and not just the offset. The message has been given by then, so the exception
        // stops here and the caller learns of it through false.
        B_CancelaClick(B_Cancela);
        return false;
    }
    // The panel's visibility is the switch for the offset: AtualizaTotais, GravaEncontroContas and
    // B_OKClick all test it. It is shown before the totals are taken and hidden again when nothing
    // was chosen, so no offset is counted by accident.
    Pn_CompensacaoFinanceira->Show();
    EscolheTitulosCompensacao();
    if (InseriuCompensacaoUltima_) AbreCompensacao();
    else Pn_CompensacaoFinanceira->Hide();
    AtualizaTotais();
    return true;
}

// The offset is made for one party, company and currency, so each line is compared with the first.
// The loop ends at the first difference. No lines counts as agreement.
void TF_Pagamento_Titulo_Novo_Baixa::ConfereLinhasCompensacao() {
    data::TQuery &l = tela()->Q_Pagamento_Titulo;
    if (!l.Active() || l.IsEmpty()) return;
    const data::TBookmark b = l.GetBookmark();
    l.DisableControls();
    l.First();
    const QVariant fornecedor = l.FieldByName(QStringLiteral("CODIGO")).Value();
    const QVariant empresa = l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    const QVariant moeda = l.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    QString erro;
    for (; !l.Eof() && erro.isEmpty(); l.Next()) {
        if (l.FieldByName(QStringLiteral("CODIGO")).Value() != fornecedor)
            erro = QStringLiteral("Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!");
        else if (l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() != empresa)
            erro = QStringLiteral("Operação não permitida! Os Títulos selecionados não são da mesma Empresa!");
        else if (l.FieldByName(QStringLiteral("CODIGO_INDICE")).Value() != moeda)
            erro = QStringLiteral("Operação não permitida! Os Títulos selecionados não são da mesma Moeda!");
    }
    // Position and controls are restored before the message, because Para leaves the method by an
    // exception and nothing after it would run.
    if (l.BookmarkValid(b)) l.GotoBookmark(b);
    l.EnableControls();
    if (!erro.isEmpty()) Para(erro, mtWarning);
}

// Lets the user choose receivable titles in a modal dialog and records whether any were inserted.
// The flag is lowered first, so a failure on the way leaves it false and not at the answer of an
// earlier round.
void TF_Pagamento_Titulo_Novo_Baixa::EscolheTitulosCompensacao() {
    data::TQuery &l = tela()->Q_Pagamento_Titulo;
    InseriuCompensacaoUltima_ = false;
    auto *escolha = new TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao(this);
    F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao = escolha;
    try {
        // The lines share one party, company and currency: the first one's.
        const data::TBookmark b = l.GetBookmark();
        l.First();
        escolha->AbreTitulos(l.FieldByName(QStringLiteral("CODIGO")).AsLargeInt(),
                             l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt(),
                             l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsLargeInt());
        if (l.BookmarkValid(b)) l.GotoBookmark(b);
        // With nothing to choose from, the dialog is never shown and the user only gets a notice.
        if (escolha->Q_Titulo_Compensacao.IsEmpty())
            MessageDlg(QStringLiteral("Não há títulos a receber desse fornecedor para realizar a compensação financeira!"),
                       mtInformation, {mbOK});
        else
            escolha->ShowModal();
        InseriuCompensacaoUltima_ = escolha->InseriuCompensacao;
    } catch (...) {
        // The global has to be cleared before the object is freed, so that it never points at a
        // destroyed dialog. Both the normal and the failing path do this, and the failure is then
        // passed on.
        F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao = nullptr;
        escolha->Free();
        throw;
    }
    F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao = nullptr;
    escolha->Free();
}

void TF_Pagamento_Titulo_Novo_Baixa::btn_AdicionaCompensacaoClick(TObject *) {
    // This check raises an exception when the lines do not agree, so in that case neither the
    // choice nor the refresh happens and the existing offset stays as it was.
    ConfereLinhasCompensacao();
    EscolheTitulosCompensacao();
    AbreCompensacao();
    HabilitaOKCompensacao();
}

// Takes the current title out of the offset. The list is cleared and refilled, so the keys to keep
// are collected from the dataset first: with 11, 12 and 13 listed and 12 removed, list 7 is
// emptied, 11 and 13 go in again, and the query is reopened.
void TF_Pagamento_Titulo_Novo_Baixa::btn_ExcluiCompensacaoClick(TObject *) {
    if (!Q_Titulo_Compensacao.Active() || Q_Titulo_Compensacao.IsEmpty()) return;
    const qint64 chave = Q_Titulo_Compensacao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) == mrYes) {
        QList<qint64> ficam;
        for (Q_Titulo_Compensacao.First(); !Q_Titulo_Compensacao.Eof(); Q_Titulo_Compensacao.Next()) {
            const qint64 k = Q_Titulo_Compensacao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
            if (k != chave) ficam << k;
        }
        LimpaClausulaIn(7);
        for (qint64 k : ficam) InsereClausulaIn(7, k);
        AbreCompensacao();
    }
    HabilitaOKCompensacao();
}

// Sums the open value of the titles in list 7 and limits it to the dialog's total, since no more
// can be offset than is being paid: 500.00 receivable against a total of 300.00 gives 300.00. A
// negative sum becomes zero. The total is read back from the text of Label9, so that caption has
// to be current before the call.
Currency TF_Pagamento_Titulo_Novo_Baixa::CalculaTotalCompensar() {
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT COALESCE(SUM(PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER)), 0) AS VALOR\n"
        "  FROM VORNA_FIN.TITULO_RECEBER T\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM VORNA.CLAUSULA_IN C WHERE C.CHAVE = 7)"));
    q.Open();
    Currency total = Valor(q, "VALOR");
    Currency teto;
    LeValor(Label9->Caption(), teto);
    if (total > teto) total = teto;
    if (total <= Currency()) total = Currency();
    lblTotalCompValor->SetCaption(FormataValor(total));
    return total;
}

void TF_Pagamento_Titulo_Novo_Baixa::AbreCompensacao() {
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.Open();
    AtualizaTotais();
}

// For a 'CD' write-off the offset must cover everything, so OK is available only at a net of zero:
// lines of 300.00 with 200.00 offset leave 100.00 and the button stays off. Both sides of the
// comparison come from FormataValor, which makes comparing text valid. Other types are left
// untouched.
void TF_Pagamento_Titulo_Novo_Baixa::HabilitaOKCompensacao() {
    if (TipoBaixa() == QLatin1String("CD")) B_OK->SetEnabled(lblLiquidoValor->Caption() == FormataValor(Currency()));
}

// Recomputes the total, the offset and the net shown at the foot. Label9 goes first because
// CalculaTotalCompensar takes its limit from it. Lines of 300.00 with 120.00 offset show a net of
// 180.00, and the net never goes below zero. Call it after any change to the lines or to the
// chosen titles.
void TF_Pagamento_Titulo_Novo_Baixa::AtualizaTotais() {
    Label9->SetCaption(FormataValor(SomaValorLiquido()));
    if (!Pn_CompensacaoFinanceira->Visible()) {
        lblLiquidoValor->SetCaption(Label9->Caption());
    } else {
        Currency total;
        LeValor(Label9->Caption(), total);
        const Currency compensa = CalculaTotalCompensar();
        lblLiquidoValor->SetCaption(FormataValor(total > compensa ? total - compensa : Currency()));
    }
    HabilitaOKCompensacao();
}

// Has the database settle payable against receivable titles. The routine is given only a mode and
// the company, so the titles travel through the two key lists. LiquidaPagamento calls it inside
// its transaction and must reopen the lines afterwards, as their open amounts have changed.
void TF_Pagamento_Titulo_Novo_Baixa::GravaEncontroContas() {
    if (!Pn_CompensacaoFinanceira->Visible()) return;
    TotalCompensacao = CalculaTotalCompensar();
    if (TotalCompensacao <= Currency()) return;
    TF_Pagamento_Titulo_Novo *t = tela();
    QList<qint64> receber;
    for (Q_Titulo_Compensacao.First(); !Q_Titulo_Compensacao.Eof(); Q_Titulo_Compensacao.Next())
        receber << Q_Titulo_Compensacao.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsLargeInt();
    // List 7 is written again from the rows on the screen just before the call, so the routine
    // works on exactly the titles the user sees.
    LimpaClausulaIn(7);
    for (qint64 k : receber) InsereClausulaIn(7, k);
    data::TQuery &l = t->Q_Pagamento_Titulo;
    LimpaClausulaIn(10);
    for (l.First(); !l.Eof(); l.Next())
        InsereClausulaIn(10, l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt());
    Banco()->Execute(QStringLiteral("SELECT pkg_titulo_pagar.titulopagarencontrocontas('I', $1)"),
                     {qint64(t->EmpresaLocal())});
}

// ---------------------------------------------------------------- entry rules

void TF_Pagamento_Titulo_Novo_Baixa::ValidaEspecie() {
    // A blank kind passes here; B_OKClick demands one later, where it is needed. Advances take
    // only kinds of type 'M' and other write-offs only type 'D', so a code whose type comes back
    // as anything else is refused in both cases.
    const QString codigo = tela()->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString().trimmed();
    if (codigo.isEmpty()) return;
    const QString tipo = BuscaCampo(QStringLiteral("vorna_fin.especie_movimento"), QStringLiteral("tipo"),
                                    QStringLiteral("codigo_especie_movimento"), QString(), codigo)
                             .toString();
    if (adiantamento_ && tipo != QLatin1String("M"))
        Para(QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Demonstrativo'. Por favor verifique!"),
             mtError, dbEspMov);
    if (!adiantamento_ && tipo != QLatin1String("D"))
        Para(QStringLiteral("ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Débito'. Por favor verifique!"),
             mtError, dbEspMov);
}

void TF_Pagamento_Titulo_Novo_Baixa::ValidaHistorico() {
    // Accepts a history whose kind is of type 'D' or 'M', whatever the write-off type;
    // ValidaEspecie then narrows the choice. The inner join drops a history without a movement
    // kind, which gives an empty type and a refusal. A blank history passes.
    const QVariant codigo = tela()->Q_TransacaoPag.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).Value();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT E.TIPO, COALESCE(H.GERA_CREDITO_INDEFINIDO, 0) AS GERA_CREDITO_INDEFINIDO\n"
        "  FROM VORNA_FIN.HISTORICO_BANCARIO H\n"
        "  JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
        " WHERE H.CODIGO_HISTORICO_BANCARIO = CAST(:CODIGO AS NUMERIC)"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.toString().trimmed());
    q.Open();
    const QString tipo = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("TIPO")).AsString();
    if (tipo != QLatin1String("D") && tipo != QLatin1String("M"))
        Para(QStringLiteral("ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo "
                            "'Débito' ou \"Demonstrativo\". Por favor verifique!"),
             mtError, dbHistBanc);
    // This row is read only when the query found one, because an empty result has already been
    // stopped by the refusal above.
    if (q.FieldByName(QStringLiteral("GERA_CREDITO_INDEFINIDO")).AsInteger() == 1)
        Para(QStringLiteral("ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. Por "
                            "favor verifique!"),
             mtError, dbHistBanc);
}

// Applies the consequences of a movement kind: whether a post-dated cheque may be entered and
// which cheque controls are offered. Code that sets the kind calls it by hand, since writing to
// the dataset raises no exit event.
void TF_Pagamento_Titulo_Novo_Baixa::dbEspMovExit(TObject *) {
    ValidaEspecie();
    data::TQuery &tp = tela()->Q_TransacaoPag;
    const QString codigo = tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString().trimmed();
    // The lookup also filters on the type allowed for this write-off, so a kind of the other type
    // is treated as one that asks for no due date.
    const int solicita = Inteiro(BuscaCampo(QStringLiteral("vorna_fin.especie_movimento"),
                                            QStringLiteral("solicita_vencimento"),
                                            QStringLiteral("codigo_especie_movimento"),
                                            adiantamento_ ? QStringLiteral("tipo = 'M'") : QStringLiteral("tipo = 'D'"),
                                            codigo));
    if (solicita != 1) {
        CbDtVencimento->SetChecked(false);
        CbDtVencimento->Hide();
        dbdVencimento->Hide();
        // Clear needs the row in edit or insert state. When the row is only being browsed the date
        // is left alone, and the entry is not forced into edit state.
        if (tp.State() != data::TDataSetState::dsBrowse) tp.FieldByName(QStringLiteral("DATA_VENCIMENTO")).Clear();
    } else {
        CbDtVencimento->Show();
    }
    ChequesVarios->EspecieAlterada(TipoBaixa());
    ChequesTerceiros->EspecieAlterada(TipoBaixa());
}

// Choosing a history also chooses its movement kind, which overwrites the one in the row. A Sender
// means the user acted: then a blank history is an error and a replaced kind is announced. With a
// null Sender, as from FormShow, both stay silent.
void TF_Pagamento_Titulo_Novo_Baixa::dbHistBancExit(TObject *Sender) {
    data::TQuery &tp = tela()->Q_TransacaoPag;
    const QVariant codigo = tp.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).Value();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) {
        if (tp.State() != data::TDataSetState::dsBrowse) tp.FieldByName(QStringLiteral("DESCRICAO_HISTORICO")).Clear();
        lblHistorico->SetCaption(QString());
        if (Sender) Para(QStringLiteral("Histórico Inexistente !"), mtError, dbHistBanc);
        return;
    }
    ValidaHistorico();
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT DESCRICAO, CODIGO_ESPECIE_MOVIMENTO, COALESCE(PERMITE_ALTERAR_ESPECIE, 1) AS PERMITE_ALTERAR_ESPECIE\n"
        "  FROM VORNA_FIN.HISTORICO_BANCARIO WHERE CODIGO_HISTORICO_BANCARIO = CAST(:CODIGO AS NUMERIC)"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.toString().trimmed());
    q.Open();
    if (q.IsEmpty()) return;
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    tp.FieldByName(QStringLiteral("DESCRICAO_HISTORICO")).SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    lblHistorico->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    // The old kind is noted before it is overwritten, so that the message below can name both.
    const QString antes = tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString().trimmed();
    const QString depois = q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString().trimmed();
    tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))
        .SetValue(q.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).Value());
    dbEspMovExit(nullptr);
    // the kind the user had chosen is replaced by the history's: said when the
    // user chose the history
    if (Sender && !antes.isEmpty() && antes != depois)
        MessageDlg(QStringLiteral("A espécie do movimento passou de %1 para %2, a espécie do histórico %3.")
                       .arg(antes, depois.isEmpty() ? QStringLiteral("(nenhuma)") : depois, codigo.toString().trimmed()),
                   mtInformation, {mbOK});
    // The query turns a null setting into 1, so the kind stays editable unless the history
    // explicitly forbids it with 0.
    const bool livre = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_ESPECIE")).AsInteger() != 0;
    dbEspMov->SetReadOnly(!livre);
    b_especie->SetEnabled(livre);
}

void TF_Pagamento_Titulo_Novo_Baixa::dbDocumentoExit(TObject *) {
    data::TQuery &tp = tela()->Q_TransacaoPag;
    if (tp.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed().isEmpty()) {
        if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
        // The dash is written before the message, because Para raises an exception and ends the
        // method. The user returns to a field that already holds an acceptable value.
        tp.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(QStringLiteral("-"));
        Para(QStringLiteral("Documento não pode ficar em branco!"), mtError, dbDocumento);
    }
}

// Validates the account, fills in bank and agency, and recomputes the lines when the currency
// changes. It is the only place here that copies SEQUENCIAL_CONTA_CORRENTE into the row, so code
// that sets an account number must call it afterwards, as b_contaClick does.
void TF_Pagamento_Titulo_Novo_Baixa::dbNumeroContaExit(TObject *Sender) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &tp = t->Q_TransacaoPag;
    const QString numero = tp.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    if (numero.isEmpty()) {
        for (TLabel *l : {lblNomeConta, lblBanco, lblAgencia}) l->SetCaption(QString());
        new_value.clear();
        return;
    }
    // One number may belong to several accounts, and the key picked in the search tells them
    // apart. Typing a different number drops that key; the query then accepts any account with the
    // number and its first row, the lowest key, is used.
    if (numero != new_value) v_sequencialConta = QVariant();
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME, AG.CODIGO_BANCO, BC.NOME AS NOME_BANCO,\n"
        "       AG.CODIGO_AGENCIA, AG.NOME AS NOME_AGENCIA, CC.CODIGO_INDICE, CC.ATIVA\n"
        "  FROM VORNA_FIN.CONTA_CORRENTE CC\n"
        "  JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "  JOIN VORNA_FIN.BANCO BC ON BC.CODIGO_BANCO = AG.CODIGO_BANCO\n"
        " WHERE BTRIM(CC.NUMERO_CONTA) = :NUMERO\n"
        "   AND (CAST(:CHAVE AS NUMERIC) IS NULL OR CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:CHAVE AS NUMERIC))\n") +
        QLatin1String(kContaPermitida) + QStringLiteral(" ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"));
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(v_sequencialConta);
    ParametrosConta(q, t);
    q.Open();
    // OK is switched off before the message, since Para leaves the method by an exception. It
    // comes back only at the end of a successful run, so after a refusal the user has to enter a
    // valid account before confirming.
    auto recusa = [&](const QString &texto) {
        B_OK->SetEnabled(false);
        Para(texto, mtError, dbNumeroConta);
    };
    if (q.IsEmpty()) {
        if (!Sender) return;
        // The key of the previous account is removed from the row, so a number that was not found
        // cannot stay paired with an older account.
        tp.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Clear();
        recusa(QStringLiteral("Número de Conta Corrente Inválido !"));
    }
    if (q.FieldByName(QStringLiteral("ATIVA")).AsString() == QLatin1String("N"))
        recusa(QStringLiteral("Esta conta não está ativa !"));
    // Currency permission of the account.
    const int a = q.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    const int n = t->moeda_nacional;
    const int f1 = Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira1")));
    const int f2 = Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira2")));
    const int internacional = Inteiro(LeConfiguracao(QStringLiteral("conta_moeda_internacional")));
    // The currency being paid is that of the current line. Without lines, the one last noted on
    // the payment screen stands in for it.
    const int x = t->Q_Pagamento_Titulo.Active() && !t->Q_Pagamento_Titulo.IsEmpty()
                      ? t->Q_Pagamento_Titulo.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger()
                      : t->indice_titulo;
    if (!pagamentos::MoedaContaPermitida(a, x, n, f1, f2, internacional))
        recusa(QStringLiteral("A moeda cadastrada nesta conta não pode ser utilizada para pagamento !"));
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    tp.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
    tp.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE")).SetValue(q.FieldByName(QStringLiteral("NOME")).Value());
    lblNomeConta->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
    lblBanco->SetCaption(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QStringLiteral(" - ") +
                         q.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    lblAgencia->SetCaption(q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString() + QStringLiteral(" - ") +
                           q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    // A cheque is the kind proposed for a payment from the account (an
    // advance compensation takes statement-only kinds).
    if (!adiantamento_ && tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString().trimmed().isEmpty() &&
        tp.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).IsNull()) {
        tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(QStringLiteral("CHE"));
        // The proposed kind was set by code, so its handler is run by hand to show the due date
        // box and the cheque controls that belong to it.
        dbEspMovExit(nullptr);
    }
    // The payment currency: the lines again in the account's currency.
    v_codigo_indice = a;
    // The lines are recomputed when the account's currency differs from the one used so far, and
    // also when a national account pays a title in a foreign one. With national currency 1, no
    // foreign ones configured, a title in 2 and an account in 1, the second condition holds even
    // if 1 was already the current currency.
    if (a != t->indice_conta_default ||
        (a == n && x != n && (MoedaEstrangeira(x) || (f1 == 0 && f2 == 0)))) {
        // The rate is settled first, while the lines still have their present values to read the
        // closing rate from. RecalculaLinhas then rewrites the lines and closes and reopens their
        // dataset.
        AjustaCambio(a);
        RecalculaLinhas(a, QString());
        t->Q_DescIndice.Close();
        t->Q_DescIndice.ParamByName(QStringLiteral("CODIGO_INDICE")).SetValue(a);
        t->Q_DescIndice.Open();
        if (!t->Q_DescIndice.IsEmpty())
            lblDescIndice->SetCaption(t->Q_DescIndice.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
    t->indice_conta_default = a;
    // OK is enabled first and then handed to HabilitaOKCompensacao, which may switch it off again
    // for a 'CD' write-off that still has a net to pay. In the reverse order that restriction
    // would be lost.
    B_OK->SetEnabled(true);
    HabilitaOKCompensacao();
    new_value = numero;
}

// Tells whether a currency lies outside the ones the company works with. With configured foreign
// currencies these count as known: for national 1 and configured 2 and 3, currency 2 gives false
// and 4 gives true. With none configured, everything but the national one is foreign.
bool TF_Pagamento_Titulo_Novo_Baixa::MoedaEstrangeira(int x) const {
    const TF_Pagamento_Titulo_Novo *t = tela();
    const int n = t->moeda_nacional;
    const int f1 = Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira1")));
    const int f2 = Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira2")));
    if (f1 == 0 && f2 == 0) return x != n;
    return x != n && x != f1 && x != f2;
}

// Decides whether the payment needs an exchange rate and, if so, which one and whether the user
// may change it. It writes TC_VALOR and shows or hides its field, but does not touch the lines;
// that is left to RecalculaLinhas.
void TF_Pagamento_Titulo_Novo_Baixa::AjustaCambio(int a) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &tp = t->Q_TransacaoPag;
    data::TQuery &l = t->Q_Pagamento_Titulo;
    const int n = t->moeda_nacional;
    const int f1 = Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira1")));
    const int f2 = Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira2")));
    const int x = l.Active() && !l.IsEmpty() ? l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger() : t->indice_titulo;
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    auto semCambio = [&] {
        tp.FieldByName(QStringLiteral("TC_VALOR")).SetValue(1);
        dbTcValor->Hide();
        lblTcValor->Hide();
    };
    auto doTitulo = [&] {
        const Currency fechamento = l.Active() && !l.IsEmpty() ? Valor(l, "VALOR_FECHAMENTO_CAMBIO") : Currency();
        dbTcValor->Show();
        lblTcValor->Show();
        // Without a closing rate on the line, the rate of the day is only a proposal and the field
        // stays open. A positive closing rate was fixed on the title beforehand, so it is copied
        // as it is, locked, and labelled with its own date.
        if (fechamento <= Currency()) {
            // The day's value of the foreign side: the account's currency, or
            // the title's when the account is in the national one.
            const QString v = t->ValorIndice(a != n ? a : x, tp.FieldByName(QStringLiteral("DATA_BAIXA")).AsDateTime().date());
            tp.FieldByName(QStringLiteral("TC_VALOR")).SetAsString(v.isEmpty() ? QStringLiteral("1") : v);
            dbTcValor->SetEnabled(true);
            lblTcValor->SetCaption(QStringLiteral("Valor Câmbio(%1)").arg(t->DataBase().toString(QStringLiteral("dd/MM/yyyy"))));
        } else {
            tp.FieldByName(QStringLiteral("TC_VALOR")).SetAsCurrency(fechamento);
            dbTcValor->SetEnabled(false);
            lblTcValor->SetCaption(QStringLiteral("Fechamento Câmbio(%1)")
                                       .arg(l.FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO"))
                                                .AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))));
        }
    };
    // With no foreign currency configured, a rate is needed only when a national account pays a
    // foreign title; an account in another currency gets 1, and if everything is national nothing
    // changes. With some configured it is the account that decides: national means no rate, any
    // other means one.
    if (f1 == 0 && f2 == 0) {
        if (a == n && x != n) doTitulo();
        else if (a != n) semCambio();
    } else if (a == n) {
        semCambio();
    } else {
        doTitulo();
    }
}

// Works in two modes. With an empty fator, all lines are converted to currency a and the screen's
// account currency moves with them. With a rate in fator, only lines whose currency
// MoedaEstrangeira calls foreign are recomputed, using that rate, and the account currency ends as
// it began. Both modes store the lines, reload them and refresh the totals.
void TF_Pagamento_Titulo_Novo_Baixa::RecalculaLinhas(int a, const QString &fator) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &l = t->Q_Pagamento_Titulo;
    const QDate base = t->DataBase();
    // The write-off date may still be empty, and the base date of the payment screen then replaces
    // it.
    const QDate baixa = t->Q_TransacaoPag.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()
                            ? base
                            : t->Q_TransacaoPag.FieldByName(QStringLiteral("DATA_BAIXA")).AsDateTime().date();
    const int moedaAntes = t->indice_conta_default;
    // CalculaLinhaTitulo receives only a date and a factor, so the currencies it should work with
    // are set on the payment screen beforehand: the account's here, the title's inside the loop.
    if (fator.isEmpty()) t->indice_conta_default = a;
    // Each line from its own title.
    for (l.First(); !l.Eof(); l.Next()) {
        const int x = l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
        if (!fator.isEmpty() && !MoedaEstrangeira(x)) continue;
        // Locate also places Q_Titulo_Aberto on the title the line belongs to, which has to happen
        // before the line is computed. A line whose title is not in that dataset keeps its present
        // values.
        if (!t->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"),
                                       l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()))
            continue;
        t->indice_titulo = x;
        const pagamentos::LinhaCalculada c = fator.isEmpty() ? t->CalculaLinhaTitulo(baixa) : t->CalculaLinhaTitulo(base, fator);
        l.Edit();
        EscreveLinha(l, c);
        if (fator.isEmpty()) {
            l.FieldByName(QStringLiteral("MOEDA_PAGAMENTO")).SetValue(a);
            l.FieldByName(QStringLiteral("VALOR_COTACAO")).SetAsString(t->ConversaoMoedas(x, a, base));
        } else {
            l.FieldByName(QStringLiteral("VALOR_COTACAO")).SetAsString(fator);
        }
        l.Post();
    }
    if (!fator.isEmpty()) t->indice_conta_default = moedaAntes;
    // The changed lines are written before the dataset is closed. Closing with the updates still
    // cached would throw the new amounts away, and the reopening below would show the old ones.
    l.ApplyUpdates();
    l.CommitUpdates();
    for (l.First(); !l.Eof(); l.Next())
        t->AtualizaMoeda(l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(),
                         l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat());
    l.Close();
    l.Open();
    AtualizaTotais();
}

void TF_Pagamento_Titulo_Novo_Baixa::dbTcValorExit(TObject *) {
    // Applies a rate typed by the user to the foreign lines. A rate that is null, unreadable, zero
    // or negative leaves the lines as they are, without a message.
    data::TQuery &tp = tela()->Q_TransacaoPag;
    // The rate as a decimal text, as the factors travel.
    const QVariant valor = tp.FieldByName(QStringLiteral("TC_VALOR")).Value();
    // Fifteen significant digits reproduce a typed decimal without the noise of its binary form,
    // so 5.4321 travels as that very text. Currency parses it only to check it; the text itself is
    // what the lines receive as their factor.
    const QString taxa = valor.typeId() == QMetaType::QString ? valor.toString().trimmed()
                                                               : QString::number(valor.toDouble(), 'g', 15);
    Currency v;
    if (valor.isNull() || !Currency::TryParse(taxa, v) || v <= Currency()) return;
    RecalculaLinhas(tela()->indice_conta_default, taxa);
}

// The search window is a shared object created at first use and kept by the application. Any
// caller may have left its own settings in it, so SQL, result column and word search are all set
// again before each Open.
void TF_Pagamento_Titulo_Novo_Baixa::b_especieClick(TObject *) {
    if (!b_especie->Enabled()) return;
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    q.SetSQLText(QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO AS \"Espécie\", TIPO AS \"Tipo\"\n"
                                "  FROM VORNA_FIN.ESPECIE_MOVIMENTO WHERE TIPO = :TIPO ORDER BY CODIGO_ESPECIE_MOVIMENTO"));
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(adiantamento_ ? QStringLiteral("M") : QStringLiteral("D"));
    // ResultField counts the columns of the SELECT from 1: here the code is the first, in the
    // history search the second and in the account search the sixth. Reordering a SELECT means
    // adjusting this number too.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    data::TQuery &tp = tela()->Q_TransacaoPag;
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    // A cancelled search returned null and has left the row untouched by now. The chosen code is
    // written to the dataset and checked by the same handler as a typed one.
    tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetValue(codigo);
    dbEspMovExit(b_especie);
}

void TF_Pagamento_Titulo_Novo_Baixa::b_historicoClick(TObject *) {
    if (!b_historico->Enabled()) return;
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    data::TQuery &q = *F_PesquisaGlobal->Query;
    // Type 'A': histories without a kind or of a statement-only kind; else of a debit kind.
    q.SetSQLText(QStringLiteral(
        "SELECT H.DESCRICAO AS \"Descrição\", H.CODIGO_HISTORICO_BANCARIO AS \"Código\"\n"
        "  FROM VORNA_FIN.HISTORICO_BANCARIO H\n"
        "  LEFT JOIN VORNA_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO\n"
        " WHERE UPPER(H.DESCRICAO) LIKE :WordSearch AND COALESCE(H.GERA_CREDITO_INDEFINIDO, 0) = 0\n"
        "   AND (CASE WHEN CAST(:ADIANTAMENTO AS NUMERIC) = 1 THEN E.TIPO IS NULL OR E.TIPO = 'M' ELSE E.TIPO = 'D' END)\n"
        " ORDER BY H.DESCRICAO"));
    q.ParamByName(QStringLiteral("ADIANTAMENTO")).SetValue(adiantamento_ ? 1 : 0);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    data::TQuery &tp = tela()->Q_TransacaoPag;
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    tp.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).SetValue(codigo);
    // The button is passed as Sender, so this counts as a choice by the user and a replaced
    // movement kind is announced.
    dbHistBancExit(b_historico);
}

// Offers the active accounts allowed for the company and the write-off type. The restriction is
// the same SQL fragment that dbNumeroContaExit uses, so an account that can be picked is not
// rejected there for company or type.
void TF_Pagamento_Titulo_Novo_Baixa::b_contaClick(TObject *) {
    if (!b_conta->Enabled()) return;
    TF_Pagamento_Titulo_Novo *t = tela();
    if (dbNumeroConta->CanFocus()) dbNumeroConta->SetFocus();
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    // More than one currency among the lines and no foreign one configured:
    // only accounts in the national currency.
    QSet<int> moedas;
    data::TQuery &l = t->Q_Pagamento_Titulo;
    for (l.First(); !l.Eof(); l.Next()) moedas << l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    // Lines in currencies 1 and 2 with no foreign currency configured can meet only in the
    // national one, so the search is narrowed to it. Lines in a single currency, or one configured
    // foreign currency, lift the limit.
    const bool soNacional = moedas.size() > 1 && Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira1"))) == 0 &&
                            Inteiro(LeConfiguracao(QStringLiteral("moeda_estrangeira2"))) == 0;
    data::TQuery &q = *F_PesquisaGlobal->Query;
    q.SetSQLText(QStringLiteral(
        "SELECT CC.NUMERO_CONTA AS \"Conta\", CC.NOME AS \"Nome\", BC.NOME AS \"Banco\", AG.NOME AS \"Agência\",\n"
        "       I.DESCRICAO AS \"Moeda\", CC.SEQUENCIAL_CONTA_CORRENTE AS \"Id\"\n"
        "  FROM VORNA_FIN.CONTA_CORRENTE CC\n"
        "  JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "  JOIN VORNA_FIN.BANCO BC ON BC.CODIGO_BANCO = AG.CODIGO_BANCO\n"
        "  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE\n"
        " WHERE CC.ATIVA = 'S' AND UPPER(CC.NOME) LIKE :WordSearch\n"
        "   AND (CAST(:SO_NACIONAL AS NUMERIC) = 0 OR CC.CODIGO_INDICE = CAST(:NACIONAL AS NUMERIC))\n") +
        QLatin1String(kContaPermitida) + QStringLiteral(" ORDER BY CC.NOME"));
    q.ParamByName(QStringLiteral("SO_NACIONAL")).SetValue(soNacional ? 1 : 0);
    q.ParamByName(QStringLiteral("NACIONAL")).SetValue(t->moeda_nacional);
    ParametrosConta(q, t);
    // The search returns the account's key and not its number, because the number alone may fit
    // more than one account. The number to show in the row is then looked up by that key.
    F_PesquisaGlobal->ResultField = 6;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant chave = F_PesquisaGlobal->Open();
    if (chave.isNull()) return;
    const QVariant numero = Banco()->ExecuteScalar(
        QStringLiteral("SELECT numero_conta FROM vorna_fin.conta_corrente WHERE sequencial_conta_corrente = $1"),
        {chave.toLongLong()});
    data::TQuery &tp = t->Q_TransacaoPag;
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    tp.FieldByName(QStringLiteral("NUMERO_CONTA")).SetValue(numero);
    // Key and number are both recorded before the handler runs. It then finds the number
    // unchanged, keeps the key and opens exactly the account that was picked; without the second
    // assignment it would drop the key.
    v_sequencialConta = chave.toLongLong();
    new_value = numero.toString().trimmed();
    dbNumeroContaExit(b_conta);
}

// Adds up the net amounts of all lines in the dataset and returns the cursor to where it was,
// since the user may be standing on a line and the buttons act on the current one.
Currency TF_Pagamento_Titulo_Novo_Baixa::SomaValorLiquido() {
    data::TQuery &l = tela()->Q_Pagamento_Titulo;
    Currency total;
    const data::TBookmark b = l.GetBookmark();
    for (l.First(); !l.Eof(); l.Next()) total += Valor(l, "VALOR_LIQUIDO");
    if (l.BookmarkValid(b)) l.GotoBookmark(b);
    return total;
}

// ---------------------------------------------------------------- advances

void TF_Pagamento_Titulo_Novo_Baixa::AbreAdiantamentos() {
    Q_Adiantamentos.Close();
    Q_Adiantamentos.Open();
    if (data::TField *f = Q_Adiantamentos.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
}

// The amounts are read from the open dataset, so it should be reopened first when the table may
// have changed. The walk leaves the cursor behind the last row.
Currency TF_Pagamento_Titulo_Novo_Baixa::TotalAdiantamentos() {
    Currency total;
    for (Q_Adiantamentos.First(); !Q_Adiantamentos.Eof(); Q_Adiantamentos.Next())
        total += Valor(Q_Adiantamentos, "VALOR");
    return total;
}

void TF_Pagamento_Titulo_Novo_Baixa::InsereAdiantamento(double sequencialAdiantamento, Currency valorAberto) {
    if (!adiantamento_) return;
    AbreAdiantamentos();
    Currency resta = SomaValorLiquido() - TotalAdiantamentos();
    const Currency valor = resta < valorAberto ? resta : valorAberto;
    ++idPagamentoAdiantamento;
    // The row is inserted directly because the cached query has only an update statement. The open
    // value is stored beside the amount, as the limit that later edits in the grid are checked
    // against.
    Banco()->Execute(QStringLiteral("INSERT INTO vorna_fin.temp_pag_adiantamentos (id_temp_pag_adiantamentos, valor, "
                                    "sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_aberto_adiantamento) "
                                    "VALUES ($1, $2, $3, $4, $5)"),
                     {idPagamentoAdiantamento, QVariant::fromValue(valor),
                      tela()->Q_Pagamento_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value(),
                      qint64(sequencialAdiantamento), QVariant::fromValue(valorAberto)});
    // Reopening is what brings the new row into the grid.
    AbreAdiantamentos();
}

// Adds a title through the detail dialog. The dialog is told which titles are already in the
// payment, and the first line supplies the currency and supplier the new one is measured against,
// so at least one line is expected.
void TF_Pagamento_Titulo_Novo_Baixa::B_AdicionaClick(TObject *) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &l = t->Q_Pagamento_Titulo;
    TF_Pagamento_Titulo_Novo_Baixa_Detalhe *d = DialogoDetalhe;
    d->v_filtro_titulo_pagar.clear();
    for (l.First(); !l.Eof(); l.Next()) d->v_filtro_titulo_pagar << l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    l.First();
    d->v_Indice_titulo = l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    d->v_codigo_indice = d->v_Indice_titulo;
    d->v_cgc_fornecedor = l.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString();
    d->v_codigoFornecedorAnterior = l.FieldByName(QStringLiteral("CODIGO")).AsFloat();
    // Tag carries the request in and the outcome back: 9 goes in, and only a 1 on return, together
    // with a title key, means that a title was added.
    d->Tag = 9;
    d->Pn_Criterio->SetHeight(31);
    d->Pn_Criterio->Show();
    d->NovoRegistro(&l);
    // A title added joins the lines the dialog shows.
    if (d->Tag == 1 && d->TituloAdicionado > 0) {
        QStringList chaves;
        for (qint64 k : d->v_filtro_titulo_pagar) chaves << QString::number(k);
        chaves << QString::number(d->TituloAdicionado);
        if (l.Params().FindParam(QStringLiteral("CHAVES"))) {
            l.Close();
            l.ParamByName(QStringLiteral("CHAVES")).SetAsString(QStringLiteral("{%1}").arg(chaves.join(QLatin1Char(','))));
            l.Open();
        }
    } else {
        // Nothing was added, so an edit in progress is cancelled first, then the cached changes
        // are dropped and the stored lines are read again.
        if (l.State() != data::TDataSetState::dsBrowse) l.Cancel();
        l.CancelUpdates();
        l.Close();
        l.Open();
    }
    AtualizaTotais();
}

// Changes the current line in the detail dialog. Two things are noted beforehand because the
// reload below loses them: the line's own key, to find it again, and the earlier net amount.
void TF_Pagamento_Titulo_Novo_Baixa::B_ModificaClick(TObject *) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &l = t->Q_Pagamento_Titulo;
    if (!l.Active() || l.IsEmpty()) return;
    // The changed line is found again by its own key.
    const QVariant linha = l.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR")).Value();
    const Currency liquidoAntes = Valor(l, "VALOR_LIQUIDO_OLD");
    DialogoDetalhe->Tag = 0;
    DialogoDetalhe->Pn_Criterio->SetHeight(6);
    DialogoDetalhe->Pn_Criterio->Hide();
    DialogoDetalhe->AlteraRegistro(&l);
    for (l.First(); !l.Eof(); l.Next())
        t->AtualizaMoeda(l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(),
                         l.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat());
    l.Close();
    l.Open();
    if (l.Locate(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR"), linha)) {
        l.Edit();
        // The noted net amount goes back into the reloaded line. CommitUpdates without
        // ApplyUpdates only clears the pending change, so the value lives in the dataset and is
        // not sent to the table.
        l.FieldByName(QStringLiteral("VALOR_LIQUIDO_OLD")).SetAsCurrency(liquidoAntes);
        l.Post();
        l.CommitUpdates();
    }
    AtualizaTotais();
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString().trimmed() == QLatin1String("5860"))
        AtualizaTotalRetencao();
}

void TF_Pagamento_Titulo_Novo_Baixa::B_ExcluiClick(TObject *) {
    data::TQuery &l = tela()->Q_Pagamento_Titulo;
    if (!B_Exclui->Enabled() || !l.Active() || l.IsEmpty()) return;
    // The removal itself belongs to the detail dialog. What depends on the lines is refreshed here
    // afterwards, the retention total only for country 5860.
    DialogoDetalhe->ExcluiRegistro(&l);
    AtualizaTotais();
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString().trimmed() == QLatin1String("5860"))
        AtualizaTotalRetencao();
}

void TF_Pagamento_Titulo_Novo_Baixa::lblExistemAdiantamentosClick(TObject *) {
    if (lblExistemAdiantamentos->Visible()) DialogoAdiantamento->ShowModal();
}

void TF_Pagamento_Titulo_Novo_Baixa::lblExistemCreditosClick(TObject *) {
    if (lblExistemCreditos->Visible()) DialogoCredito->ShowModal();
}

void TF_Pagamento_Titulo_Novo_Baixa::B_AdicionarAdiantamentoClick(TObject *) {
    if (!adiantamento_) return;
    data::TQuery &l = tela()->Q_Pagamento_Titulo;
    DialogoAdiantamento->AbreTitulosAdiantamento(l.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString(),
                                                 l.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    // The same dialog serves the notice from FormShow, where this flag is false. Set to true it
    // picks an advance for compensation, and the chosen row is read from its dataset after it
    // closes, only when the user confirmed.
    DialogoAdiantamento->CompensacaoDeAdiantamentos = true;
    DialogoAdiantamento->ShowModal();
    data::TQuery &a = DialogoAdiantamento->Q_TitulosAdiantamento;
    if (DialogoAdiantamento->ModalResult() == mrOk && a.Active() && !a.IsEmpty())
        InsereAdiantamento(a.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat(), Valor(a, "VALOR_ABERTO"));
}

void TF_Pagamento_Titulo_Novo_Baixa::B_ExcluirAdiantamentoClick(TObject *) {
    AbreAdiantamentos();
    // Para ends the method here when there is nothing to remove, so the delete always has a row to
    // take its key from.
    if (Q_Adiantamentos.IsEmpty()) Para(QStringLiteral("ATENÇÃO! Não existem adiantamentos lançados!"), mtError);
    Banco()->Execute(QStringLiteral("DELETE FROM vorna_fin.temp_pag_adiantamentos WHERE id_temp_pag_adiantamentos = $1"),
                     {Q_Adiantamentos.FieldByName(QStringLiteral("ID_TEMP_PAG_ADIANTAMENTOS")).Value()});
    AbreAdiantamentos();
}

// ---------------------------------------------------------------- cancel and confirm

void TF_Pagamento_Titulo_Novo_Baixa::B_CancelaClick(TObject *Sender) {
    // Gives up the write-off. Changes still held in the datasets go first, then the rows already
    // in the database for this transaction, and last the transaction itself. An edit in progress
    // must be cancelled before the cached updates can be dropped cleanly.
    TF_Pagamento_Titulo_Novo *t = tela();
    if (Q_ComprovanteRetencao.Active()) {
        if (Q_ComprovanteRetencao.State() != data::TDataSetState::dsBrowse) Q_ComprovanteRetencao.Cancel();
        Q_ComprovanteRetencao.CancelUpdates();
    }
    t->Q_Pagamento_Titulo.CancelUpdates();
    if (t->Q_TransacaoPag.State() != data::TDataSetState::dsBrowse) t->Q_TransacaoPag.Cancel();
    t->Q_TransacaoPag.CancelUpdates();
    if (LeConfiguracao(QStringLiteral("codigo_pais_empresa")).toString().trimmed() == QLatin1String("5860"))
        Banco()->Execute(QStringLiteral("DELETE FROM vorna_fis.comprovante_retencao_iva WHERE id_transacao_pagamento = $1"),
                         {qint64(t->seqTransacaoPag)});
    // The cheque routines are called only when the cheque list was in use and the transaction has
    // a key; otherwise there are no cheques of its own to take back.
    if (ChequesVarios->ListaVisivel() && t->seqTransacaoPag > 0) {
        Banco()->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.cancela_transacao_pagamento_ch($1)"),
                         {qint64(t->seqTransacaoPag)});
        Banco()->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.cancela_transacao_pag_comp($1)"),
                         {qint64(t->seqTransacaoPag)});
    }
    t->CancelaTransacao(adiantamento_);
    existe_retencao = 0;
    SetModalResult(mrCancel);
    TFilter::B_CancelaClick(Sender);
}

void TF_Pagamento_Titulo_Novo_Baixa::B_OKClick(TObject *Sender) {
    // Confirms the write-off. The numbered checks change nothing final, and each one that fails
    // stops the method through Para with the dialog still open. After them the type selects one of
    // three paths: received cheques, offset only, or payment from an account.
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &tp = t->Q_TransacaoPag;
    data::TQuery &linhas = t->Q_Pagamento_Titulo;
    // Taking the focus away lets the field being edited finish and pass its value on, so that the
    // checks below see what the user typed last.
    SetActiveControl(nullptr);
    const QString tipo = TipoBaixa();

    // 1. History and movement kind.
    TotalCompensacao = Currency();
    // The exit handlers have checked these already, but a value set by code or never left by the
    // user would get past them.
    ValidaHistorico();
    ValidaEspecie();
    // 2. The retention voucher's number (one the supplier already has is refused).
    if (pnlComprovanteRetencao->Visible()) {
        if (Q_ComprovanteRetencao.State() == data::TDataSetState::dsBrowse) Q_ComprovanteRetencao.Edit();
        const QString numero =
            Q_ComprovanteRetencao.FieldByName(QStringLiteral("NUMERO_COMPROVANTE_RETENCAO")).AsString().trimmed();
        if (numero.isEmpty())
            Para(QStringLiteral("ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado, portanto é "
                                "obrigatório informar o comprovante de retenção!"),
                 mtWarning, dbNumeroComprovante);
        // The voucher's own key is excluded, so only another voucher counts as a duplicate. Both
        // numbers are trimmed, and blanks around them do not hide a match.
        if (Banco()->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fis.comprovante_retencao_iva "
                                                  "WHERE btrim(numero_comprovante_retencao) = $1 AND codigo_fornecedor = $2 "
                                                  "AND id_relacionamento_retencao_iva <> $3"),
                                   {numero, qint64(t->codigo_fornecedor), ChaveComprovante()})
                .isValid())
            Para(QStringLiteral("ATENÇÃO! O comprovante de retenção %1 já foi informado para este fornecedor. Por favor "
                                "verifique!")
                     .arg(numero),
                 mtWarning, dbNumeroComprovante);
    }
    // 3. Advances: their total must be the lines' net total, to the cent.
    if (adiantamento_) {
        AbreAdiantamentos();
        // Both totals are rounded before they are compared, so a difference below one cent, such
        // as 100.004 against 100.00, does not block the payment.
        if (TotalAdiantamentos().Redonda() != SomaValorLiquido().Redonda())
            Para(QStringLiteral("ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por "
                                "favor verifique."),
                 mtWarning);
    }
    // 4. Received cheques: at least one, worth "Total" to the cent.
    if (tipo == QLatin1String("T")) {
        // The selection is read again before it is counted and summed. Total and cheques are then
        // compared as formatted text, so both are judged with the precision the user sees.
        ChequesTerceiros->AbreSelecionados();
        if (ChequesTerceiros->Quantidade() == 0)
            Para(QStringLiteral("ATENÇÃO! Nenhum Cheque foi informado. Por favor verifique."), mtWarning);
        Currency total;
        pagamentos::LeValor(Label9->Caption(), total);
        const QString totalTitulos = pagamentos::FormataValor(total);
        const QString totalCheques = pagamentos::FormataValor(ChequesTerceiros->TotalValor());
        if (totalTitulos != totalCheques)
            Para(QStringLiteral("Operação não permitida! O valor líquido total do(s) título(s) R$%1 não confere com o "
                                "valor total R$ %2 do(s) cheque(s).")
                     .arg(totalTitulos, totalCheques),
                 mtError);
    }
    // 5. No line may pay more than its title still owes: the lines'
    // currencies and their titles' open values, one statement each for all
    // the lines.
    QStringList chaves, moedas;
    // Builds two parallel lists, one entry per line: the title's key and, at the same position,
    // the account's currency. The currencies are handed over before the open values are read in
    // the query that follows.
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        chaves << QString::number(qint64(linhas.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat()));
        moedas << QString::number(qint64(t->indice_conta_default));
    }
    t->AtualizaMoedas(chaves, moedas);
    QHash<qint64, Currency> abertos;
    if (!chaves.isEmpty()) {
        data::TQuery q;
        // Only titles that already have a row in PAGAMENTO_TITULO or PAGAMENTO_FATURA come back. A
        // title never paid is missing from the result, and the loop below passes over its line.
        q.SetSQLText(QStringLiteral(
            "SELECT T.SEQUENCIAL_TITULO_PAGAR AS CHAVE,\n"
            "       PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, CAST(:DATA_BASE AS DATE),\n"
            "         CASE WHEN C.MOEDA_ESTRANGEIRA1 IS NULL THEN 1 ELSE 0 END) AS VALOR_ABERTO\n"
            "  FROM VORNA_FIN.TITULO_PAGAR T CROSS JOIN (SELECT * FROM VORNA.CONFIG_VORNA LIMIT 1) C\n"
            " WHERE T.SEQUENCIAL_TITULO_PAGAR = ANY(CAST(:CHAVES AS NUMERIC[]))\n"
            "   AND (EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_TITULO P WHERE P.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)\n"
            "        OR EXISTS (SELECT 1 FROM VORNA_FIN.PAGAMENTO_FATURA F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR))"));
        q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(t->DataBase());
        q.ParamByName(QStringLiteral("CHAVES")).SetAsString(QStringLiteral("{%1}").arg(chaves.join(QLatin1Char(','))));
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            abertos.insert(q.FieldByName(QStringLiteral("CHAVE")).AsLargeInt(), Valor(q, "VALOR_ABERTO"));
    }
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const auto achado = abertos.constFind(qint64(linhas.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat()));
        if (achado == abertos.constEnd()) continue;
        const Currency aberto = *achado;
        const int x = linhas.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
        // The open value is converted when the title and the account differ in currency, because
        // the line's gross amount is in the account's. With 100.00 open and a factor of 5.20 the
        // limit is 520.00: a line of 520.00 passes and one of 520.01 is refused.
        Currency abertoPagamento = aberto;
        if (x != t->indice_conta_default)
            abertoPagamento = aberto.Multiplica(t->ConversaoMoedas(x, t->indice_conta_default, t->DataBase())).Redonda();
        if (Valor(linhas, "VALOR_BRUTO").Redonda() > abertoPagamento)
            Para(QStringLiteral("O Valor da Baixa do Título %1 ultrapassa o Valor Aberto! O Saldo disponível é R$ %2")
                     .arg(linhas.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                          pagamentos::FormataValor(aberto)),
                 mtError);
    }
    // 6. The retention the voucher carries.
    if (pnlComprovanteRetencao->Visible()) {
        // Adds up DESCONTOS over the lines afresh, as they may have changed since the dialog
        // opened. Writing to the voucher works here because step 2 has already brought its row
        // into edit state.
        valor_retencao = Currency();
        for (linhas.First(); !linhas.Eof(); linhas.Next()) valor_retencao += Valor(linhas, "DESCONTOS");
        if (valor_retencao > Currency()) {
            Q_ComprovanteRetencao.FieldByName(QStringLiteral("VALOR_TRANSACAO")).SetAsCurrency(valor_retencao);
            Q_ComprovanteRetencao.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(qint64(t->codigo_fornecedor));
        }
    }
    // 7 to 9. Document, due date of a post-dated cheque, receipt number.
    if (tp.FieldByName(QStringLiteral("DOCUMENTO")).AsString().trimmed().isEmpty())
        Para(QStringLiteral("É necessário informar o Documento !"), mtError, dbDocumento);
    if (CbDtVencimento->Checked() && tp.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        Para(QStringLiteral("É necessário informar a data vencimento !"), mtError, dbdVencimento);
    if (CheckNumRecibo->Checked()) {
        const QString r = tp.FieldByName(QStringLiteral("NUMERO_RECIBO")).AsString().trimmed();
        // A zero is treated like a missing number.
        if (r.isEmpty() || r == QLatin1String("0"))
            Para(QStringLiteral("É necessário informar o número do recibo !"), mtError, dbNumeroRecibo);
    }
    // 10. The offset and the net still to pay.
    TotalCompensacao = Pn_CompensacaoFinanceira->Visible() ? CalculaTotalCompensar() : Currency();
    // The net is taken from the caption that AtualizaTotais maintains, so the decision below
    // agrees with what the user was shown.
    Currency liquido;
    pagamentos::LeValor(lblLiquidoValor->Caption(), liquido);

    // Path 2. Received cheques: no question, no receipt.
    if (tipo == QLatin1String("T")) {
        // A failure in there ends in an abort, so the result is set to mrOk and the dialog closes
        // only once bills and cheques are stored.
        LiquidaChequesTerceiros();
        existe_retencao = 0;
        SetModalResult(mrOk);
        TFilter::B_OKClick(Sender);
        if (pnlComprovanteRetencao->Visible() &&
            MessageDlg(QStringLiteral("Deseja Imprimir o Comprovante de Retenção?"), mtConfirmation, mbYesNo) == mrYes)
            ImprimeComprovanteRetencao();
        return;
    }

    // A No at the final question withdraws the payment much as cancelling does: cached changes are
    // dropped, the transaction's cheques are taken back if the list was in use, and the
    // transaction is cancelled. The dialog closes with mrCancel.
    auto recusada = [&] {
        t->Q_Pagamento_Titulo.CancelUpdates();
        if (tp.State() != data::TDataSetState::dsBrowse) tp.Cancel();
        tp.CancelUpdates();
        if (!adiantamento_ && ChequesVarios->ListaVisivel())
            Banco()->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.cancela_transacao_pagamento_ch($1)"),
                             {qint64(t->seqTransacaoPag)});
        t->CancelaTransacao(adiantamento_);
        SetModalResult(mrCancel);
        TFilter::B_OKClick(Sender);
    };
    // The receipt question appears only if the setting is on and a printing function is assigned;
    // it is called with the payment screen.
    auto ofereceRecibo = [&] {
        if (Inteiro(LeConfiguracao(QStringLiteral("IMPRIME_RECIBO_LIQ_PAGAR"))) == 1 && ImprimeRecibo() &&
            MessageDlg(QStringLiteral("Deseja Imprimir recibo?"), mtConfirmation, mbYesNo) == mrYes)
            ImprimeRecibo()(t);
    };
    // Path 3. An offset that is the whole write-off.
    if (tipo == QLatin1String("CD") && TotalCompensacao > Currency()) {
        if (MessageDlg(QStringLiteral("Confirma baixa do título!"), mtInformation, mbYesNo) != mrYes) {
            recusada();
            return;
        }
        // The result is not looked at, since LiquidaPagamento returns false for this type even
        // when the offset was stored. The receipt is therefore offered regardless; a failure would
        // have aborted before this point.
        LiquidaPagamento();
        SetModalResult(mrOk);
        TFilter::B_OKClick(Sender);
        ofereceRecibo();
        return;
    }

    // Path 1. The paying account and the movement's data.
    if (tipo != QLatin1String("CD") && liquido > Currency()) {
        // Account, kind, date and history are demanded only when money is left to pay. With 300.00
        // in lines and 300.00 offset the net is 0 and they may stay blank.
        if (tp.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).IsNull() ||
            tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString().trimmed().isEmpty() ||
            tp.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull() ||
            tp.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).IsNull())
            Para(QStringLiteral("Verifique se foram informados os dados da conta, do histórico, da espécie ou da data !"),
                 mtError);
    }
    if (ChequesVarios->ListaVisivel() && !ChequesVarios->ValidaListaCheques()) data::Abort();
    // The ledger accounts of every line.
    static const char *contas[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2"};
    static const char *valores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    static const char *nomes[] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        for (int i = 0; i < 4; ++i) {
            // An account is required only where there is an amount, and "0" counts as none:
            // DESCONTO1 of 5.00 with CONTA_DESCONTO1 at 0 stops here, while an amount of zero
            // needs no account.
            const QString conta = linhas.FieldByName(QLatin1String(contas[i])).AsString().trimmed();
            if ((conta.isEmpty() || conta == QLatin1String("0")) && !Valor(linhas, valores[i]).IsZero())
                Para(QStringLiteral("Falta digitar Conta %1 !\rVerifique os Parâmetros Financeiro da Empresa (%2), na "
                                    "aba \"Liquidação Título\", ou clique em Modifica e informe a Conta.")
                         .arg(QString::fromUtf8(nomes[i]))
                         .arg(qint64(t->EmpresaLocal())),
                     mtError);
        }
    // 4 and 5. The question; No drops the payment.
    if (MessageDlg(QStringLiteral("Confirma baixa do título!"), mtInformation, mbYesNo) != mrYes) {
        recusada();
        return;
    }
    // False means the offset consumed everything, so there are no cheques to print and no receipt
    // to offer. On failure the call aborts and the lines below, including the one that closes the
    // dialog, do not run.
    const bool liquidou = LiquidaPagamento();
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
    existe_retencao = 0;
    // The cheques print once the write-off is stored.
    if (liquidou)
        t->ImprimeChequesTransacao(t->seqTransacaoPag, tp.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).AsString());
    if (liquidou) ofereceRecibo();
    if (pnlComprovanteRetencao->Visible() &&
        MessageDlg(QStringLiteral("Deseja Imprimir o Comprovante de Retenção?"), mtConfirmation, mbYesNo) == mrYes)
        ImprimeComprovanteRetencao();
}

// Stores the write-off: transaction row and voucher first, then the offset, the lines, the
// settlement routine and the voucher's link. Returns true when a payment was settled and false
// when the offset alone finished the job. Any failure undoes the database work and leaves by an
// abort.
bool TF_Pagamento_Titulo_Novo_Baixa::LiquidaPagamento() {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &tp = t->Q_TransacaoPag;
    data::TQuery &linhas = t->Q_Pagamento_Titulo;
    data::TDatabase *db = Banco();
    // Everything the write-off writes goes in one transaction: a failure
    // leaves titles, balances and movements as they were.
    const bool propria = !db->InTransaction();
    try {
        if (propria) db->StartTransaction();
        if (tp.State() != data::TDataSetState::dsBrowse) tp.Post();
        tp.ApplyUpdates();
        if (pnlComprovanteRetencao->Visible()) {
            if (Q_ComprovanteRetencao.State() != data::TDataSetState::dsBrowse) Q_ComprovanteRetencao.Post();
            Q_ComprovanteRetencao.ApplyUpdates();
        }
        // The offset first; the lines then hold what is left to pay.
        CompensouTitulosReceber = false;
        // A 'CD' write-off ends after the offset. For the other types the lines are read again
        // after it, and they go on only if something is left: 300.00 in lines with 120.00 offset
        // continues with 180.00, with 300.00 offset it stops.
        bool segue = TipoBaixa() != QLatin1String("CD");
        if (TotalCompensacao > Currency()) {
            GravaEncontroContas();
            // The offset was written by a database routine behind the dataset's back. Without
            // reopening, the lines would still show their full amounts and be paid again.
            linhas.Close();
            linhas.Open();
            CompensouTitulosReceber = true;
            segue = segue && SomaValorLiquido() > Currency();
        }
        if (!segue) {
            if (propria) db->Commit();
            // The database side is complete at this point, so the cached change of the transaction
            // row can be marked as stored before leaving.
            tp.CommitUpdates();
            return false;
        }
        data::TQuery &g = t->Q_Transacao;
        g.Close();
        g.Open();
        // The stored lines: the work lines, dated with the write-off date.
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            if (Valor(linhas, "VALOR_LIQUIDO") > Currency()) GravaLinhaTransacao(g, false);
        g.ApplyUpdates();
        // The settlement.
        const bool cheques = ChequesVarios->ListaVisivel();
        // Cheques with a voucher need the routine's long form, which also takes the voucher's key.
        // In the other cases the routine's name is chosen from three fixed literals, and only the
        // transaction key is passed in.
        if (cheques && pnlComprovanteRetencao->Visible()) {
            db->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.liquidacao_titulos_cheques($1, $2, 1)"),
                        {qint64(t->seqTransacaoPag), ChaveComprovante()});
        } else {
            const QString rotina = cheques         ? QStringLiteral("liquidacao_titulos_cheques")
                                   : adiantamento_ ? QStringLiteral("liquidacao_titulo_adiantamento")
                                                   : QStringLiteral("liquidacao_titulos");
            db->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.%1($1)").arg(rotina), {qint64(t->seqTransacaoPag)});
        }
        // The voucher covers this transaction and gets its amounts.
        if (pnlComprovanteRetencao->Visible()) {
            // These two statements come after the settlement and inside the same transaction, so a
            // voucher is never linked to a payment that was rolled back.
            db->Execute(QStringLiteral("INSERT INTO vorna_fis.relacionamento_comprovante (id_relacionamento, "
                                       "id_comprovante_retencao, id_transacao_pagamento) "
                                       "VALUES (nextval('vorna_fis.sq_relacionamento_comprovante'), $1, $2)"),
                        {ChaveComprovante(), qint64(t->seqTransacaoPag)});
            db->Execute(QStringLiteral("SELECT pkg_comprovante_retencao_iva.gerar_comprovante_retencao_iva($1, $2, $3)"),
                        {qint64(t->seqTransacaoPag), qint64(t->codigo_fornecedor), t->DataBase()});
        }
        if (cheques)
            db->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.cancela_transacao_pagamento($1)"),
                        {qint64(t->seqTransacaoPag)});
        if (propria) db->Commit();
        // The caches are cleared only after the commit. Doing it earlier would make the datasets
        // forget changes that a failing commit never stored, and a second attempt could not send
        // them again.
        if (Q_ComprovanteRetencao.Active()) Q_ComprovanteRetencao.CommitUpdates();
        g.CommitUpdates();
        tp.CommitUpdates();
        return true;
    } catch (const data::EAbort &) {
        // An abort is quiet by nature: its reason has been shown already, so it is rolled back and
        // passed on without a further message. This handler has to stand before the general one,
        // which would show a box for it.
        if (propria && db->InTransaction()) db->Rollback();
        DesfazGravacao(nullptr);
        throw;
    } catch (const std::exception &e) {
        if (propria && db->InTransaction()) db->Rollback();
        // Any other error is shown to the user once and then turned into an abort, so B_OKClick
        // stops and the dialog stays open for a correction.
        DesfazGravacao(&e);
        data::Abort();
    }
}

// Prepares the datasets for another try after a rollback. The lines meant for storage are dropped,
// since they are built anew each time, while the voucher and the transaction row return to edit
// state with what the user entered. A null erro means that no message is wanted.
void TF_Pagamento_Titulo_Novo_Baixa::DesfazGravacao(const std::exception *erro) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &tp = t->Q_TransacaoPag;
    t->Q_Transacao.CancelUpdates();
    if (Q_ComprovanteRetencao.Active() && Q_ComprovanteRetencao.State() == data::TDataSetState::dsBrowse &&
        pnlComprovanteRetencao->Visible())
        Q_ComprovanteRetencao.Edit();
    if (tp.State() == data::TDataSetState::dsBrowse) tp.Edit();
    if (!erro) return;
    // The library's own exceptions carry their message as a QString; any other standard exception
    // gives bytes that are read as UTF-8.
    const auto *ex = dynamic_cast<const data::Exception *>(erro);
    Application->MessageBox(TraduzMensagem(ex ? ex->Message() : QString::fromUtf8(erro->what())), kAdvertencia,
                            MB_ICONERROR);
}

// Copies the current work line into a new row of g. The row only waits in the cache, and the
// caller applies all of them after its loop. The caller also moves the cursor, so the line to copy
// must be the current one.
void TF_Pagamento_Titulo_Novo_Baixa::GravaLinhaTransacao(data::TQuery &g, bool dataDaLinha) {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &linhas = t->Q_Pagamento_Titulo;
    g.Append();
    for (const char *c : {"ID_TRANSACAO_TITULO_PAGAR", "ID_TRANSACAO_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR",
                          "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                          "CONTA_DESCONTO2", "MOEDA_PAGAMENTO", "NUMERO_RECIBO", "OBSERVACAO"})
        g.FieldByName(QLatin1String(c)).SetValue(linhas.FieldByName(QLatin1String(c)).Value());
    // Amounts are copied as Currency and the rate further down as text, so neither is passed
    // through a floating-point value on the way.
    for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                          "VALOR_ABERTO", "VALOR_BRUTO2"})
        g.FieldByName(QLatin1String(c)).SetAsCurrency(Valor(linhas, c));
    g.FieldByName(QStringLiteral("VALOR_COTACAO")).SetAsString(linhas.FieldByName(QStringLiteral("VALOR_COTACAO")).AsString());
    // a line without its own date takes the write-off's
    const data::TField &dataLinha = linhas.FieldByName(QStringLiteral("DATA"));
    // The received-cheque path passes true and keeps a line's own date when it has one. The
    // ordinary payment passes false, which dates every line with the write-off.
    g.FieldByName(QStringLiteral("DATA"))
        .SetValue(dataDaLinha && !dataLinha.IsNull() ? dataLinha.Value()
                                                     : t->Q_TransacaoPag.FieldByName(QStringLiteral("DATA_BAIXA")).Value());
    g.Post();
    // The title's local company is brought in line only when the screen works with a chosen
    // company and the line's two company columns differ. The statement goes straight to the
    // database, within the transaction the caller has open.
    if (t->V_UtilizaEmpresaLocalConformeContaCorrente == 1 &&
        linhas.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value() !=
            linhas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
        Banco()->Execute(QStringLiteral("UPDATE vorna_fin.titulo_pagar SET codigo_empresa_local = $1 "
                                        "WHERE sequencial_titulo_pagar = $2"),
                         {qint64(t->EmpresaSelecionada() != 0 ? t->EmpresaSelecionada() : t->EmpresaLocal()),
                          linhas.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value()});
}

// Stores a write-off paid with cheques received from others. The lines are stored first, the
// database routine then works on them, and the cheques are liquidated last with the same
// transaction key. It returns only on success; any failure is rolled back and leaves by an abort.
void TF_Pagamento_Titulo_Novo_Baixa::LiquidaChequesTerceiros() {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery &tp = t->Q_TransacaoPag;
    data::TQuery &linhas = t->Q_Pagamento_Titulo;
    data::TDatabase *db = Banco();
    const qint64 transacao = qint64(t->seqTransacaoPag);
    // Bills, links and the cheques' liquidation stand or fall together.
    const bool propria = !db->InTransaction();
    try {
        if (propria) db->StartTransaction();
        if (tp.State() != data::TDataSetState::dsBrowse) tp.Post();
        tp.ApplyUpdates();
        data::TQuery &g = t->Q_Transacao;
        g.Close();
        g.Open();
        qint64 tipoBaixa = 0;
        for (linhas.First(); !linhas.Eof(); linhas.Next()) {
            // The type is noted for every line, even one with no net amount that is not stored.
            // The last line's value is the one handed to the cheques.
            tipoBaixa = linhas.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).AsLargeInt();
            if (Valor(linhas, "VALOR_LIQUIDO") > Currency()) GravaLinhaTransacao(g, true);
        }
        g.ApplyUpdates();
        // Each stored line's bill and its link to the transaction (no money
        // moves: the cheques pay); the work lines go.
        db->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.liquidacao_cancelamento($1)"), {transacao});
        ChequesTerceiros->Liquida(transacao, tipoBaixa);
        if (propria) db->Commit();
        g.CommitUpdates();
        tp.CommitUpdates();
    } catch (const std::exception &e) {
        // The rollback comes first, so the helpers below clean up after the database is already
        // back in its former state.
        if (propria && db->InTransaction()) db->Rollback();
        if (Q_ComprovanteRetencao.Active()) {
            if (Q_ComprovanteRetencao.State() != data::TDataSetState::dsBrowse) Q_ComprovanteRetencao.Cancel();
            Q_ComprovanteRetencao.CancelUpdates();
        }
        ChequesTerceiros->DesfazLiquidacao();
        // An abort has been explained to the user before, so null is passed and no second message
        // appears; any other error is shown by DesfazGravacao.
        DesfazGravacao(dynamic_cast<const data::EAbort *>(&e) ? nullptr : &e);
        data::Abort();
    }
}


// ---------------------------------------------------------------- IVA retention voucher

qint64 TF_Pagamento_Titulo_Novo_Baixa::ChaveComprovante() const {
    // FieldByName is not available on a const query, which is the reason for the cast; nothing is
    // changed. The key is 0 while the voucher query is closed, which is the case when FormShow
    // found no retention.
    auto &q = const_cast<data::TQuery &>(Q_ComprovanteRetencao);
    return q.Active() ? q.FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA")).AsLargeInt() : 0;
}

// The retention is computed by the database from the transaction's key and the base date. It
// therefore reflects the lines as stored, and should be called after a change to them has been
// written. Only the caption changes; valor_retencao is left alone.
void TF_Pagamento_Titulo_Novo_Baixa::AtualizaTotalRetencao() {
    TF_Pagamento_Titulo_Novo *t = tela();
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT PKG_COMPROVANTE_RETENCAO_IVA.VALOR_LIQUIDACAO_RETENCAO(CAST(:ID AS NUMERIC), "
                                "CAST(:DATA_BASE AS DATE)) AS VALOR"));
    q.ParamByName(QStringLiteral("ID")).SetValue(qint64(t->seqTransacaoPag));
    q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(t->DataBase());
    q.Open();
    lblTotalRetencao->SetCaption(FormataValor(Valor(q, "VALOR")));
}

void TF_Pagamento_Titulo_Novo_Baixa::DefinePapelComprovante() {
    // The layout form is shared and created at first use, then kept by the application.
    if (!F_LayoutNotaFiscal) F_LayoutNotaFiscal = new TF_LayoutNotaFiscal(Application);
    F_LayoutNotaFiscal->SetCustomForm(QStringLiteral("Custom"), 18, 18);
}

// Prints the voucher with the layout assigned to its company and marks it as printed. It is called
// once the write-off is committed, so a failure here costs the print and not the payment.
void TF_Pagamento_Titulo_Novo_Baixa::ImprimeComprovanteRetencao() {
    DefinePapelComprovante();
    QPrinter *impressora = impressao::ImpressoraAtual();
    // Para stops the method, so no statement below runs without a printer and the voucher is not
    // marked.
    if (!impressora) Para(QStringLiteral("Nenhuma impressora instalada: o comprovante de retenção não foi impresso."), mtError);
    data::TQuery &q = Q_Imprime_Comprovante_Retencao;
    q.Close();
    q.ParamByName(QStringLiteral("ID")).SetValue(ChaveComprovante());
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        // A company without retention parameters yields null here because of the left join. It
        // reads as 0 and ends in the same message as a missing layout.
        const qint64 layout = q.FieldByName(QStringLiteral("ID_LAYOUT_COMPROVANTE_RETENCAO")).AsLargeInt();
        if (layout <= 0)
            throw data::Exception(QStringLiteral("Layout não informado no cadastro de parametros de retenção IVA! Por "
                                                 "favor, verifique!"));
        const QVariant modelo = Banco()->ExecuteScalar(
            QStringLiteral("SELECT layout FROM vorna_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = $1"), {layout});
        // The layout is a template kept as text in the database. The report is built from it over
        // the open query, which must stay open until printing has finished.
        std::unique_ptr<report::TReport> rel = modelo::MontaRelatorio(modelo.toString(), q);
        rel->Name = QStringLiteral("Comprovante de Retenção");
        rel->PrintToPrinter(*impressora);
        // Printed: the voucher's situation, committed on its own.
        data::TDatabase *db = Banco();
        const bool propria = !db->InTransaction();
        if (propria) db->StartTransaction();
        // This comes after PrintToPrinter, so an exception during printing leaves the voucher in
        // its earlier situation. A new voucher starts with 'D' in FormShow, and 'I' with the
        // server's date replaces it here.
        db->Execute(QStringLiteral("UPDATE vorna_fis.comprovante_retencao_iva SET situacao = 'I', "
                                   "data_impresso = vorna.data_servidor() WHERE id_relacionamento_retencao_iva = $1"),
                    {q.FieldByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA")).AsLargeInt()});
        if (propria) db->Commit();
    }
}
