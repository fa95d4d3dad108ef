/*
 * Finds received cheques in five ways (key, bank data, client, due-date range, barcode) and adds
 * the marked ones to key list 9, the cheques chosen for the liquidation. A search starts when an
 * edit is left or a reader packet arrives, checks its input and reopens one query through
 * AbreLista. The key, cheque-number and barcode searches gather their finds in key list 1, so the
 * grid grows with each find; the client and period searches replace its contents. Changing the way
 * of searching empties list 1 and rebuilds the SQL. Both company codes must be set before a
 * search.
 */
#include "payments/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "payments/CalculoLinhaPagamento.h"
#include "payments/LeitorChequeBaixa.h"
#include "platform/serial/LeitorCMC7.h"
#include "payments/RotinasPagamento.h"
#include "platform/data/Currency.h"
#include "platform/ui/Dialogs.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/Grids.h"

using namespace ui;
using data::Currency;
using data::Abort;
using pagamentos::Banco;
using pagamentos::Inteiro;

namespace {

// The conditions every search shares: a company the user may see, not yet
// chosen (key list 9), still open, of the company (0 = any) and local
// company, not settled.
const char *kComum =
    "   AND VORNA.PERMISSAO_EMPRESA(C.CODIGO_EMPRESA) = 1\n"
    "   AND C.SEQUENCIAL_CHEQUE_PRE NOT IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K\n"
    "                                        WHERE K.CHAVE = 9 AND K.NUMERO IS NOT NULL)\n"
    "   AND PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, CURRENT_DATE) > 0\n"
    "   AND (CAST(:CODIGO_EMPRESA AS NUMERIC) = 0 OR C.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC))\n"
    "   AND C.DATA_BAIXA IS NULL\n"
    "   AND C.CODIGO_EMPRESA_LOCAL = CAST(:CODIGO_EMPRESA_LOCAL AS NUMERIC)\n";

// Whether a cheque matching `condicao` exists, outside key list 9 (false) or
// inside it (true).
bool Existe(const QString &condicao, bool escolhido, const QVariantList &valores, double empresa, double local) {
    // The condition numbers its own values from $1 and the two company codes follow: with one
    // value they become $2 and $3, with the four of a cheque number $5 and $6. The IS NOT NULL in
    // the subquery matters for NOT IN, which is true for no row once its list holds a null.
    const QString sql = QStringLiteral(
                            "SELECT 1 FROM VORNA_FIN.CHEQUE_PRE C WHERE %1\n"
                            "   AND C.SEQUENCIAL_CHEQUE_PRE %2 (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K\n"
                            "        WHERE K.CHAVE = 9 AND K.NUMERO IS NOT NULL)\n"
                            "   AND ($%3 = 0 OR C.CODIGO_EMPRESA = $%3) AND C.CODIGO_EMPRESA_LOCAL = $%4\n"
                            "   AND C.DATA_BAIXA IS NULL LIMIT 1")
                            .arg(condicao, escolhido ? QStringLiteral("IN") : QStringLiteral("NOT IN"))
                            .arg(valores.size() + 1)
                            .arg(valores.size() + 2);
    // The order must match the numbering above: the condition's values, then company, then local
    // company.
    QVariantList v = valores;
    v << qint64(empresa) << qint64(local);
    // No row comes back as an invalid value, so the selected 1 serves only as a sign that a cheque
    // exists.
    return Banco()->ExecuteScalar(sql, v).isValid();
}

void Informa(const QString &texto) {
    MessageDlg(texto, mtInformation, {mbOK});
}

} // namespace

TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro(
    TComponent *AOwner)
    : TFilter(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro"));
    SetCaption(QStringLiteral("Adicionar Cheques"));
    SetWidth(760);
    SetHeight(460);

    auto *topo = Make<TPanel>(this, QStringLiteral("Pn_Pesquisa"), this);
    topo->SetAlign(alTop);
    topo->SetHeight(120);
    // The helper captures the constructor's locals by reference, which is fine while the
    // constructor runs; the OnClick it installs outlives them and so captures only the form.
    auto radio = [&](const QString &nome, const QString &texto, int x) {
        auto *r = Make<TRadioButton>(this, nome, topo);
        r->SetCaption(texto);
        r->SetLeft(x);
        r->SetTop(4);
        r->SetWidth(120);
        r->OnClick = [this](TObject *s) { validarRadiosGroup(s); };
        return r;
    };
    rbChave = radio(QStringLiteral("rbChave"), QStringLiteral("Chave"), 4);
    rbNumeroCheque = radio(QStringLiteral("rbNumeroCheque"), QStringLiteral("Número Cheque"), 128);
    rbCliente = radio(QStringLiteral("rbCliente"), QStringLiteral("Cliente"), 252);
    rbPeriodo = radio(QStringLiteral("rbPeriodo"), QStringLiteral("Período"), 376);
    rbCodigoBarras = radio(QStringLiteral("rbCodigoBarras"), QStringLiteral("Código de Barras"), 500);
    auto edit = [&](const QString &nome, int x, int y, int w) {
        auto *e = Make<TEdit>(this, nome, topo);
        e->SetLeft(x);
        e->SetTop(y);
        e->SetWidth(w);
        return e;
    };
    Edit1 = edit(QStringLiteral("Edit1"), 4, 32, 100);
    Edt_Banco = edit(QStringLiteral("Edt_Banco"), 128, 32, 40);
    Edt_Agencia = edit(QStringLiteral("Edt_Agencia"), 172, 32, 50);
    Edt_Conta = edit(QStringLiteral("Edt_Conta"), 226, 32, 90);
    Edt_Cheque = edit(QStringLiteral("Edt_Cheque"), 320, 32, 80);
    Edt_Cliente = edit(QStringLiteral("Edt_Cliente"), 4, 62, 80);
    b_cliente = Make<TSpeedButton>(this, QStringLiteral("b_cliente"), topo);
    b_cliente->SetBounds(86, 62, 22, 22);
    b_cliente->SetCaption(QStringLiteral("..."));
    b_cliente->OnClick = [this](TObject *s) { b_clienteClick(s); };
    Edt_Cliente->OnKeyDown = [this](TObject *, Word &k, TShiftState) {
        if (k == VK_F3) b_clienteClick(b_cliente);
    };
    Lbl_Cliente = Make<TLabel>(this, QStringLiteral("Lbl_Cliente"), topo);
    Lbl_Cliente->SetLeft(112);
    Lbl_Cliente->SetTop(64);
    Edt_DataInicio = Make<TcxDateEdit>(this, QStringLiteral("Edt_DataInicio"), topo);
    Edt_DataInicio->SetWidth(100);   // a date and its button, clear of the next field
    Edt_DataInicio->SetLeft(376);
    Edt_DataInicio->SetTop(62);
    Edt_DataFinal = Make<TcxDateEdit>(this, QStringLiteral("Edt_DataFinal"), topo);
    Edt_DataFinal->SetWidth(100);   // a date and its button, clear of the next field
    Edt_DataFinal->SetLeft(480);
    Edt_DataFinal->SetTop(62);
    Edit8 = edit(QStringLiteral("Edit8"), 4, 92, 300);
    ComLed1 = Make<serial::TComLed>(this, QStringLiteral("ComLed1"), topo);
    ComLed1->SetBounds(620, 96, 16, 16);
    SB_Leitor = Make<TSpeedButton>(this, QStringLiteral("SB_Leitor"), topo);
    SB_Leitor->SetCaption(QStringLiteral("&Leitor"));
    SB_Leitor->SetBounds(640, 92, 60, 24);
    SB_Leitor->OnClick = [this](TObject *s) { SB_LeitorClick(s); };
    ComPort = new serial::TComPort(this);
    ComDataPacket1 = new serial::TComDataPacket(this);
    serial::PreparaLeitorCMC7(*ComPort, *ComDataPacket1, *ComLed1);
    ComDataPacket1->OnPacket = [this](TObject *s, const QString &t) { ComDataPacket1Packet(s, t); };
    // Leaving an edit starts its search. The bank, agency, account and start-date edits have no
    // handler, because they are read when the last field of their group is left.
    Edit1->OnExit = [this](TObject *s) { Edit1Exit(s); };
    Edt_Cheque->OnExit = [this](TObject *s) { Edt_ChequeExit(s); };
    Edt_Cliente->OnExit = [this](TObject *s) { Edt_ClienteExit(s); };
    Edt_DataFinal->OnExit = [this](TObject *s) { Edt_DataFinalExit(s); };
    Edit8->OnExit = [this](TObject *s) { Edit8Exit(s); };

    GridCheques = Make<TDBGrid>(this, QStringLiteral("GridCheques"), this);
    GridCheques->SetAlign(alClient);
    lblTotal = Make<TLabel>(this, QStringLiteral("lblTotal"), this);
    lblTotal->SetAlign(alBottom);
    Q_ChequesTerceiro.Name = QStringLiteral("Q_ChequesTerceiro");
    // FLAG is computed by the SELECT and has no column in the cheque table, so the marks stay in
    // the dataset's cache and nothing here applies them to the database.
    Q_ChequesTerceiro.CachedUpdates = true;
    Q_ChequesTerceiro.AfterOpen = [this](data::TDataSet *) {
        if (data::TField *f = Q_ChequesTerceiro.FindField(QStringLiteral("VALOR")))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
        // The total covers the VALOR of each listed row, marked or not; MarcaCheque does not
        // recalculate it. The walk ends past the last row, hence the return to the first one
        // before the user sees the grid.
        Currency total;
        for (Q_ChequesTerceiro.First(); !Q_ChequesTerceiro.Eof(); Q_ChequesTerceiro.Next())
            total += pagamentos::Valor(Q_ChequesTerceiro, "VALOR");
        Q_ChequesTerceiro.First();
        lblTotal->SetCaption(pagamentos::FormataValor(total));
        // Having rows is enough to enable OK; whether one of them is marked is checked in
        // B_OKClick.
        B_OK->SetEnabled(!Q_ChequesTerceiro.IsEmpty());
    };
    DS_ChequesTerceiro.SetDataSet(&Q_ChequesTerceiro);
    GridCheques->SetDataSource(&DS_ChequesTerceiro);
    GridCheques->OnDblClick = [this](TObject *) { MarcaCheque(); };
    OnShow = [this](TObject *s) { FormShow(s); };
}

TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Modo
TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::ModoAtual() const {
    if (rbNumeroCheque->Checked()) return mNumeroCheque;
    if (rbCliente->Checked()) return mCliente;
    if (rbPeriodo->Checked()) return mPeriodo;
    if (rbCodigoBarras->Checked()) return mCodigoBarras;
    // Key search is also the answer when no radio button is checked.
    return mChave;
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::FormShow(TObject *) {
    // Each showing starts again in key mode with empty edits and an empty key list 1, whatever the
    // previous use left behind.
    rbChave->SetChecked(true);
    validarRadiosGroup(rbChave);
    utiliza_leitor_cheque = Inteiro(LeConfiguracao(QStringLiteral("utiliza_leitor_cheque")));
    const bool leitor = utiliza_leitor_cheque == 1;
    SB_Leitor->SetVisible(leitor);
    ComLed1->SetVisible(leitor);
    if (leitor) {
        // A reader that can't be opened must not keep the dialog from showing: the cheques can
        // still be typed in, and SB_Leitor allows the port to be adjusted.
        try {
            configuraLeitor();
        } catch (...) {
        }
    }
    B_OK->SetEnabled(false);
}

// Joins the shared conditions and the one of the search mode. The "1 = 1" lets every piece begin
// with AND, and each piece ends in a line break so that the next one can follow directly. The
// parameter names in the text are the ones AbreLista and its callers fill in; a renamed parameter
// has to change in both places.
QString TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::MontaSQLCheques(Modo modo) const {
    QString condicao;
    switch (modo) {
    case mChave:
    case mNumeroCheque:
        // Key and cheque-number searches share this condition because both leave cheque keys in
        // list 1. IN also keeps a cheque to one row when its key is in the list twice.
        condicao = QStringLiteral("   AND C.SEQUENCIAL_CHEQUE_PRE IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K "
                                  "WHERE K.CHAVE = 1 AND K.NUMERO IS NOT NULL)\n");
        break;
    case mCliente:
        condicao = QStringLiteral("   AND C.CODIGO_CLIENTE = CAST(:CODIGO_CLIENTE AS NUMERIC)\n");
        break;
    case mPeriodo:
        condicao = QStringLiteral("   AND C.VENCIMENTO BETWEEN CAST(:DATA_INICIAL AS DATE) AND CAST(:DATA_FINAL AS DATE)\n");
        break;
    case mCodigoBarras:
        // Barcodes are text, so this mode reads the CARACTER column of list 1 where the others
        // read NUMERO.
        condicao = QStringLiteral("   AND C.CODIGO_BARRA IN (SELECT K.CARACTER FROM VORNA.CLAUSULA_IN K "
                                  "WHERE K.CHAVE = 1 AND K.CARACTER IS NOT NULL)\n");
        break;
    }
    // A cheque named one by one comes already marked (1). A client or a period can bring many, so
    // those rows start unmarked (0) and the user double-clicks the wanted ones.
    const int flag = modo == mCliente || modo == mPeriodo ? 0 : 1;
    // The alias CHAVE is what B_OKClick later writes to key list 9, and FLAG is what MarcaCheque
    // switches; both names are relied on there.
    return QStringLiteral("SELECT %1 AS FLAG, C.SEQUENCIAL_CHEQUE_PRE AS CHAVE, C.CODIGO_BANCO, C.CODIGO_AGENCIA,\n"
                          "       C.NUMERO_CONTA, C.NUMERO_CHEQUE, C.VENCIMENTO AS DATA_VENCIMENTO, C.DATA_BAIXA,\n"
                          "       C.CODIGO_CLIENTE, C.CODIGO_EMPRESA, C.VALOR, C.VALOR_BAIXADO, C.CODIGO_TIPO_BAIXA,\n"
                          "       C.CODIGO_EMPENHO,\n"
                          "       PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, CURRENT_DATE) AS VALOR_ABERTO,\n"
                          "       PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, CURRENT_DATE) AS VALOR_ATUALIZADO\n"
                          "  FROM VORNA_FIN.CHEQUE_PRE C\n"
                          " WHERE 1 = 1\n")
               .arg(flag) +
           QString::fromLatin1(kComum) + condicao + QStringLiteral(" ORDER BY C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO");
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::LimpaCampos() {
    for (TEdit *e : {Edit1, Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque, Edt_Cliente, Edit8}) e->SetText(QString());
    Edt_DataInicio->SetDate(QDate());
    Edt_DataFinal->SetDate(QDate());
    Lbl_Cliente->SetCaption(QString());
    // List 1 goes together with the edits: keys left in it would bring the cheques of the earlier
    // search back at the next opening of the list. List 9 is not touched, so cheques already
    // confirmed stay chosen.
    LimpaClausulaIn(1);
}

// Runs at each click on a radio button and at each showing. Finds not yet confirmed with OK are
// dropped, since the grid is closed and list 1 emptied.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::validarRadiosGroup(TObject *) {
    LimpaCampos();
    // The query is closed before its text changes, because the new SQL can have other parameters
    // than the open one.
    Q_ChequesTerceiro.Close();
    Q_ChequesTerceiro.SetSQLText(QString());
    const Modo modo = ModoAtual();
    // Disabled edits also take the button colour, so that only the fields of the current search
    // look writable.
    auto habilita = [](std::initializer_list<TControl *> l, bool sim) {
        for (TControl *c : l) {
            c->SetEnabled(sim);
            c->SetColor(sim ? clWhite : clBtnFace);
        }
    };
    habilita({Edit1}, modo == mChave);
    habilita({Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque}, modo == mNumeroCheque);
    habilita({Edt_Cliente}, modo == mCliente);
    b_cliente->SetEnabled(modo == mCliente);
    habilita({Edt_DataInicio, Edt_DataFinal}, modo == mPeriodo);
    habilita({Edit8}, modo == mCodigoBarras);
    // Set after LimpaCampos, which empties both dates. With today in both, leaving the end date
    // untouched searches the cheques due today.
    if (modo == mPeriodo) {
        Edt_DataInicio->SetDate(pagamentos::Hoje());
        Edt_DataFinal->SetDate(pagamentos::Hoje());
    }
    Q_ChequesTerceiro.SetSQLText(MontaSQLCheques(modo));
    // Follows the same split as the FLAG value in MontaSQLCheques: true for key, cheque number and
    // barcode.
    flagInicial_ = modo != mCliente && modo != mPeriodo;
    B_OK->SetEnabled(false);
}

// The common end of every search. The optional function fills in the parameters that only one mode
// has; it is called before Open and not kept, so callers may capture their locals by reference.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::AbreLista(
    const std::function<void(data::TQuery &)> &parametros) {
    Q_ChequesTerceiro.Close();
    // A company of 0 lists cheques of any company, but the local company is compared as it is, so
    // a 0 there matches only cheques stored with 0.
    Q_ChequesTerceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(qint64(codigo_empresa));
    Q_ChequesTerceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(qint64(codigo_empresa_local));
    if (parametros) parametros(Q_ChequesTerceiro);
    Q_ChequesTerceiro.Open();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edit1Exit(TObject *) {
    // Empty text and text that is not a number both convert to 0, and the exit then passes without
    // a message.
    const qint64 chave = Edit1->Text().trimmed().toLongLong();
    if (chave == 0) return;
    const QVariantList v{chave};
    if (!Existe(QStringLiteral("C.SEQUENCIAL_CHEQUE_PRE = $1"), false, v, codigo_empresa, codigo_empresa_local)) {
        // The second query only picks the message: a key found inside list 9 was already chosen
        // for this liquidation, anything else is reported as unknown or settled.
        const QString texto = Existe(QStringLiteral("C.SEQUENCIAL_CHEQUE_PRE = $1"), true, v, codigo_empresa,
                                     codigo_empresa_local)
                                  ? QStringLiteral("A Chave %1 já foi selecionado pra esta liquidação.!")
                                  : QStringLiteral("A Chave %1 inexistente ou já foi liquidado.!");
        Informa(texto.arg(chave));
        Edit1->SetText(QString());
        Edit1->SetFocus();
        // Abort raises EAbort, which ends the exit here, before the key can reach list 1.
        Abort();
    }
    // Keys add up in list 1: after 12 and then 15 are typed, the reopened grid shows both cheques.
    // The edit is cleared and focused again for the next key.
    InsereClausulaIn(1, chave);
    AbreLista();
    Edit1->SetText(QString());
    Edit1->SetFocus();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ChequeExit(TObject *) {
    const QString numero = Edt_Cheque->Text().trimmed();
    if (numero.isEmpty()) return;
    // Used by the INSERT below and by Existe, which both number the company codes $5 and $6 after
    // these four values. COALESCE makes an empty agency or account edit match cheques that have
    // none stored, not cheques with any agency or account.
    const QString condicao = QStringLiteral(
        "C.NUMERO_CHEQUE = $1 AND C.CODIGO_BANCO = $2 AND COALESCE(C.CODIGO_AGENCIA, '') = $3\n"
        "   AND COALESCE(C.NUMERO_CONTA, '') = $4\n"
        "   AND PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, CURRENT_DATE) > 0");
    const QVariantList v{numero, Edt_Banco->Text().trimmed(), Edt_Agencia->Text().trimmed(),
                         Edt_Conta->Text().trimmed()};
    // Every match goes to key list 1 at once.
    const qint64 achados =
        Banco()
            ->ExecuteScalar(
                QStringLiteral("WITH N AS (INSERT INTO VORNA.CLAUSULA_IN_ROW (CHAVE, NUMERO)\n"
                               "  SELECT 1, C.SEQUENCIAL_CHEQUE_PRE FROM VORNA_FIN.CHEQUE_PRE C WHERE %1\n"
                               "   AND C.SEQUENCIAL_CHEQUE_PRE NOT IN (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K\n"
                               "        WHERE K.CHAVE = 9 AND K.NUMERO IS NOT NULL)\n"
                               "   AND ($5 = 0 OR C.CODIGO_EMPRESA = $5) AND C.CODIGO_EMPRESA_LOCAL = $6\n"
                               "   AND C.DATA_BAIXA IS NULL RETURNING 1)\n"
                               "SELECT COUNT(*) FROM N")
                    .arg(condicao),
                QVariantList(v) << qint64(codigo_empresa) << qint64(codigo_empresa_local))
            .toLongLong();
    // The count comes from the rows the INSERT returned. Zero means that list 1 did not change,
    // and Existe then tells a cheque already in list 9 from one not found.
    if (achados == 0) {
        const QString texto = Existe(condicao, true, v, codigo_empresa, codigo_empresa_local)
                                  ? QStringLiteral("Esse Cheque %1 já foi selecionado pra esta liquidação.!")
                                  : QStringLiteral("Cheque %1 inexistente ou já foi liquidado.!");
        Informa(texto.arg(numero));
        Edt_Cheque->SetText(QString());
        Edt_Cheque->SetFocus();
        Abort();
    }
    AbreLista();
    // Cleared only after the list was opened; when nothing is found only the cheque number is
    // emptied, so the bank, agency and account can be used for another try.
    for (TEdit *e : {Edt_Cheque, Edt_Banco, Edt_Agencia, Edt_Conta}) e->SetText(QString());
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edit8Exit(TObject *) {
    if (Edit8->Text().trimmed().isEmpty()) return;
    // The code is cleaned before the comparison, since the search is for the exact CODIGO_BARRA.
    // The cleaned text goes back to the edit, so the user sees what was searched.
    const QString codigo = LimpaCMC7(Edit8->Text()).trimmed();
    Edit8->SetText(codigo);
    const QVariantList v{codigo};
    if (!Existe(QStringLiteral("C.CODIGO_BARRA = $1"), false, v, codigo_empresa, codigo_empresa_local)) {
        const QString texto =
            Existe(QStringLiteral("C.CODIGO_BARRA = $1"), true, v, codigo_empresa, codigo_empresa_local)
                ? QStringLiteral("Esse Código de Barras %1 já foi selecionado pra esta liquidação.!")
                : QStringLiteral("Código de Barras %1 inexistente ou já foi liquidado.!");
        Informa(texto.arg(codigo));
        Edit8->SetFocus();
        Abort();
    }
    // The text itself goes to list 1, matching the CARACTER condition this mode's SQL uses.
    InsereClausulaIn(1, codigo);
    AbreLista();
    Edit8->SetText(QString());
    Edit8->SetFocus();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ClienteExit(TObject *) {
    const qint64 cliente = Edt_Cliente->Text().trimmed().toLongLong();
    // The name is looked up before the test for 0, so that leaving the edit empty also replaces
    // the name of the previous client.
    const QString nome = Banco()
                             ->ExecuteScalar(QStringLiteral("SELECT RAZAO_SOCIAL FROM VORNA_FIN.CLIENTE "
                                                            "WHERE CODIGO_CLIENTE = $1"),
                                             {cliente})
                             .toString();
    Lbl_Cliente->SetCaption(nome);
    if (cliente == 0) return;
    // Nothing goes to list 1 here: the client is a parameter, so a second client replaces the
    // first one's cheques in the grid.
    AbreLista([cliente](data::TQuery &q) { q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente); });
    if (Q_ChequesTerceiro.IsEmpty()) {
        Informa(QStringLiteral("Não foi encontrado cheque para o cliente %1-%2 ou o cheque já foi liquidados.!")
                    .arg(cliente)
                    .arg(nome));
        Abort();
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::b_clienteClick(TObject *) {
    // F3 in the client edit calls this directly, without going through the button, so the button's
    // state has to be tested here.
    if (!b_cliente->Enabled()) return;
    if (Edt_Cliente->CanFocus()) Edt_Cliente->SetFocus();
    // The search form is created at first use, owned by the application and then reused.
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_CLIENTE AS \"Código\", "
                       "NOME_FANTAZIA AS \"Fantasia\" FROM VORNA_FIN.CLIENTE"),
        2, 1, 1, pgWordSearch);
    if (codigo.isNull() || !codigo.isValid()) return;
    Edt_Cliente->SetText(QString::number(codigo.toLongLong()));
    // Run by hand because setting the text does not leave the edit, and the list would otherwise
    // wait for the user to do so.
    Edt_ClienteExit(Edt_Cliente);
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_DataFinalExit(TObject *) {
    const QDate inicio = Edt_DataInicio->Date(), fim = Edt_DataFinal->Date();
    // With either date missing there is nothing to search, and the user can go on filling in the
    // fields.
    if (!inicio.isValid() || !fim.isValid()) return;
    // Equal dates pass: BETWEEN includes both ends, so the same day twice lists the cheques due on
    // that day.
    if (inicio > fim) {
        MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, {mbOK});
        Edt_DataInicio->SetFocus();
        Abort();
    }
    // Capturing by reference works because AbreLista calls the function before it returns.
    AbreLista([&](data::TQuery &q) {
        q.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(inicio);
        q.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(fim);
    });
    if (Q_ChequesTerceiro.IsEmpty()) {
        Informa(QStringLiteral("Não foi encontrado cheque no período selecionado ou já foram liquidados. Por favor "
                               "verifique."));
        Abort();
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::MarcaCheque() {
    data::TQuery &q = Q_ChequesTerceiro;
    if (!q.Active() || q.IsEmpty()) return;
    q.Edit();
    // A double click turns 0 into 1 and 1 back into 0. Only rows with exactly 1 are taken by
    // B_OKClick.
    q.FieldByName(QStringLiteral("FLAG")).SetValue(q.FieldByName(QStringLiteral("FLAG")).AsInteger() == 0 ? 1 : 0);
    q.Post();
}

// Walks the whole grid and copies the marked cheques to key list 9, which removes them from the
// results of later searches. With none marked, Abort leaves before the modal result is set and the
// dialog stays open.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::B_OKClick(TObject *Sender) {
    data::TQuery &q = Q_ChequesTerceiro;
    int n = 0;
    if (q.Active())
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName(QStringLiteral("FLAG")).AsInteger() == 1) {
                InsereClausulaIn(9, q.FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
                ++n;
            }
    if (n == 0) {
        Informa(QStringLiteral("ATENÇÃO! Nenhum cheque foi selecionado. Por favor verifique."));
        Abort();
    }
    // Called once the keys are in list 9, so the callback can already read the whole choice, and
    // before the dialog is given its result.
    if (AoSelecionar) AoSelecionar();
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::configuraLeitor() {
    serial::ConfiguraLeitorCMC7(*ComPort, *ComDataPacket1, qint64(codigo_empresa), NomeEstacao(), true,
                        QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas "
                                       "configurações no cadastro de parâmetros ou no botão \"Leitor\" desta Tela.!"));
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::SB_LeitorClick(TObject *) {
    serial::AjustaPortaLeitor(*ComPort);
}

// Puts a reading through the same path as typing: the edits are filled in and the exit rule of the
// current mode is called directly. In key, client and period mode the packet is ignored.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::ComDataPacket1Packet(TObject *, const QString &Str) {
    // A packet that arrives while another window is in front must not change the search.
    if (!Active()) return;
    try {
        switch (ModoAtual()) {
        case mNumeroCheque: {
            const LeituraCMC7 l = PartesCMC7(Str);
            Edt_Banco->SetText(l.banco);
            Edt_Agencia->SetText(l.agencia);
            Edt_Conta->SetText(l.conta);
            Edt_Cheque->SetText(l.cheque);
            Edt_ChequeExit(Edt_Cheque);
            // Reached only when the cheque was found, since Edt_ChequeExit aborts otherwise; the
            // focus then stands ready for the next cheque.
            if (Edt_Banco->Enabled() && Edt_Banco->CanFocus()) Edt_Banco->SetFocus();
            break;
        }
        case mCodigoBarras: {
            QString codigo = Str;
            // The angle brackets are taken off here; Edit8Exit does the remaining cleaning, as it
            // does for typed codes.
            codigo.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
            Edit8->SetText(codigo);
            if (Edit8->Enabled()) Edit8Exit(Edit8);
            break;
        }
        default:
            break;
        }
    } catch (const data::EAbort &) {
        // A search that found nothing said so already.
    } catch (...) {
        // For real failures only. The EAbort handler has to stay before this one, or each search
        // without a result would bring a second message about a reading error.
        MessageDlg(QStringLiteral("Erro na leitura do cheque.!"), mtError, {mbOK});
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::FormClose() {
    // Uses the setting FormShow read, so the port is closed only where this dialog tried to open
    // it. A failure to close is ignored so that the codes below are still reset.
    if (utiliza_leitor_cheque == 1) {
        try {
            ComPort->Close();
        } catch (...) {
        }
    }
    // A caller that shows the form again has to set both codes anew; a company left at 0 would
    // search all of them.
    codigo_empresa = 0;
    codigo_empresa_local = 0;
}
