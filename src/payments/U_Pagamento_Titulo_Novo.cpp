/*
 * Drives the payment of open payables: the user picks a criterion, the matching titles are listed,
 * and the ticked ones are written off together. Search handlers collect keys or filter values and
 * end in CarregaLista, which rebuilds the list's statement from a saved base text.
 * SpeedButton3Click then checks the selection, starts a payment transaction on the server, writes
 * one calculated line per title and hands over to a dialog, or to BaixaPorCancelamento for type N.
 * Currency factors, account numbers, the company and the transaction key are shared through
 * members, so they must be set before a line is calculated or posted.
 */
#include "payments/U_Pagamento_Titulo_Novo.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "payables/titles/U_Titulo_Pagar.h"
#include "payables/titles/U_Titulo_Pagar_Detalhe.h"
#include "payments/RotinasPagamento.h"
#include "payments/SqlPagamento.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa.h"
#include "payments/U_Pagamento_Titulo_Novo_Pagos.h"
#include "payments/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "payments/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grids.h"

#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>

using namespace ui;
using data::Currency;

TF_Pagamento_Titulo_Novo *F_Pagamento_Titulo_Novo = nullptr;

using namespace pagamentos;

// Hands out a reference to one function object, empty until some other unit assigns it. Because it
// lives inside the function it is built on the first call, so a unit may assign it during static
// initialisation without depending on the order units start in. b_detalhesClick tests it before
// calling it.
std::function<void(TF_Pagamento_Titulo_Novo *, double)> &TF_Pagamento_Titulo_Novo::AbreDetalheTitulo() {
    static std::function<void(TF_Pagamento_Titulo_Novo *, double)> f;
    return f;
}

// The queries are set up before the controls because the combo boxes and the grid are bound to the
// data sources that CriaConsultas connects. Nothing is opened here; FormCreate opens the company
// lists and the rest waits for a search.
TF_Pagamento_Titulo_Novo::TF_Pagamento_Titulo_Novo(TComponent *AOwner) : TF_Single_Form(AOwner) {
    SetName(QStringLiteral("F_Pagamento_Titulo_Novo"));
    SetCaption(QStringLiteral("Pagamento Título"));
    SetWidth(1100);
    SetHeight(640);
    CriaConsultas();
    CriaControles();
    OnClose = [this](TObject *s, TCloseAction &a) { FormClose(s, a); };
}

TF_Pagamento_Titulo_Novo::~TF_Pagamento_Titulo_Novo() {
    // The global is cleared only when it points at this instance, so destroying a second form does
    // not cut off the one still registered.
    if (F_Pagamento_Titulo_Novo == this) F_Pagamento_Titulo_Novo = nullptr;
}

// Gives the datasets their statements and their event rules. The handlers matter most: they fill
// parameters on every open, assign keys on insert and check a line before it is posted, so code
// elsewhere in the form can open or append without repeating those steps.
void TF_Pagamento_Titulo_Novo::CriaConsultas() {
    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Row 0, "<Todas>", exists only in this list. Elsewhere the key 0 means no company filter, as
    // in InsereChaves, where :EMPRESA = 0 lets titles of any company through. TO_CHAR with FM09
    // pads the code to two digits, so company 3 reads "(03) ...".
    Q_Empresa.SetSQLText(QStringLiteral(
        "SELECT 0 AS CODIGO_EMPRESA, '(0) <Todas> ' AS DESCRICAO\n"
        "UNION ALL\n"
        "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL\n"
        "  FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)\n"
        " ORDER BY 2"));
    Q_Local.Name = QStringLiteral("Q_Local");
    // The local company list has no "<Todas>" row: parameters, accounts and the payment
    // transaction are all looked up for one concrete company.
    Q_Local.SetSQLText(QStringLiteral(
        "SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, 'FM09') || ') ' || E.RAZAO_SOCIAL AS DESCRICAO\n"
        "  FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORNA.EMPRESAS_PERMITIDAS P)\n"
        " ORDER BY 2"));
    DS_Empresa.SetDataSet(&Q_Empresa);
    DS_Local.SetDataSet(&Q_Local);
    Q_ParametrosFinanceiro.Name = QStringLiteral("Q_ParametrosFinanceiro");
    // COALESCE turns an unset option into 0, so the later comparisons with 1 or 0 treat a null as
    // switched off. A company without a row gives an empty dataset instead, which is why users of
    // these fields test IsEmpty as well.
    Q_ParametrosFinanceiro.SetSQLText(QStringLiteral(
        "SELECT COALESCE(UTILIZA_LIBERACAO_PAGAMENTO, 0) AS UTILIZA_LIBERACAO_PAGAMENTO,\n"
        "       COALESCE(PERMITE_PAGAMENTO_ANTECIPADO, 0) AS PERMITE_PAGAMENTO_ANTECIPADO,\n"
        "       COALESCE(BLOQUEA_PAGAMENTO_VALOR_MAIOR, 0) AS BLOQUEA_PAGAMENTO_VALOR_MAIOR,\n"
        "       COALESCE(UTILIZA_COMPENSACAO_FINANCEIRA, 0) AS UTILIZA_COMPENSACAO_FINANCEIRA\n"
        "  FROM VORNA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)"));
    Q_Titulo_Aberto.Name = QStringLiteral("Q_Titulo_Aberto");
    Q_Titulo_Aberto.SetSQLText(pagamentos::sql::TituloAberto());
    // Ticks are edits of SELECIONADO and stay in the local cache. The update statement does not
    // carry that column, and Reativa_Sql discards the pending edits with CancelUpdates before it
    // reloads.
    Q_Titulo_Aberto.CachedUpdates = true;
    Upd_Titulo_Aberto.Name = QStringLiteral("Upd_Titulo_Aberto");
    Upd_Titulo_Aberto.ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIN.TITULO_PAGAR SET DATA_BAIXA = :DATA_BAIXA, VALOR_PAGO = :VALOR_PAGO,\n"
        "       CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    Q_Titulo_Aberto.UpdateObject = &Upd_Titulo_Aberto;
    DS_Titulo_Aberto.SetDataSet(&Q_Titulo_Aberto);
    Q_Tipo_Baixa.Name = QStringLiteral("Q_Tipo_Baixa");
    // A type is found only if it is one of the five listed kinds, is meant for payables and is
    // permitted to the user. SpeedButton3Click therefore reports a forbidden type and a
    // nonexistent one in the same way, as an empty result.
    Q_Tipo_Baixa.SetSQLText(QStringLiteral(
        "SELECT TB.* FROM VORNA_FIN.TIPO_BAIXA TB\n"
        " WHERE TB.CODIGO_TIPO_BAIXA = CAST(:TIPO_BAIXA AS NUMERIC)\n"
        "   AND TB.TIPO IN ('B', 'N', 'A', 'T', 'CD') AND TB.PAGAR = 1\n"
        "   AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(TB.CODIGO_TIPO_BAIXA) = 1"));

    Q_Pagamento_Titulo.Name = QStringLiteral("Q_Pagamento_Titulo");
    Q_Pagamento_Titulo.SetSQLText(pagamentos::sql::PagamentoTitulo());
    // Appended lines wait in the cache until ApplyUpdates sends them through the three statements
    // below. That lets a whole selection be checked and calculated before any of its lines is
    // written, and CancelaTransacao can drop them while they are still unsent.
    Q_Pagamento_Titulo.CachedUpdates = true;
    Upd_Pagamento_Titulo.Name = QStringLiteral("Upd_Pagamento_Titulo");
    Upd_Pagamento_Titulo.InsertSQL << pagamentos::sql::PagamentoTituloInsere();
    Upd_Pagamento_Titulo.ModifySQL << pagamentos::sql::PagamentoTituloAltera();
    Upd_Pagamento_Titulo.DeleteSQL << pagamentos::sql::PagamentoTituloExclui();
    Q_Pagamento_Titulo.UpdateObject = &Upd_Pagamento_Titulo;
    DS_Pagamento_Titulo.SetDataSet(&Q_Pagamento_Titulo);
    // The transaction key, user and date are bound at each open, so reopening after a change of
    // statement or of seqTransacaoPag picks up current values. Set seqTransacaoPag before opening,
    // or the lines of another transaction are asked for.
    Q_Pagamento_Titulo.BeforeOpen = [this](data::TDataSet *) {
        if (Q_Pagamento_Titulo.Params().FindParam(QStringLiteral("ID_TRANSACAO_PAGAMENTO")))
            Q_Pagamento_Titulo.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(seqTransacaoPag));
        Q_Pagamento_Titulo.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario());
        Q_Pagamento_Titulo.ParamByName(QStringLiteral("HOJE")).SetAsDate(pagamentos::Hoje());
    };
    Q_Pagamento_Titulo.AfterOpen = [this](data::TDataSet *) {
        // FindField is used instead of FieldByName so that a column absent from the statement is
        // passed over rather than treated as an error.
        for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                              "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
            if (data::TField *f = Q_Pagamento_Titulo.FindField(QLatin1String(c)))
                f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };
    // A new line takes the next key from chavesLinhas_, which the write-off fills beforehand with
    // as many keys as there are titles. With the queue empty, as in a write-off by cancellation,
    // one key is fetched from the sequence for this line alone.
    Q_Pagamento_Titulo.AfterInsert = [this](data::TDataSet *) {
        qint64 chave = 0;
        if (chavesLinhas_.empty()) {
            chave = qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_transacao_titulo_pagar")));
        } else {
            chave = chavesLinhas_.front();
            chavesLinhas_.pop_front();
        }
        Q_Pagamento_Titulo.FieldByName(QStringLiteral("ID_TRANSACAO_TITULO_PAGAR")).SetValue(chave);
        Q_Pagamento_Titulo.FieldByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(seqTransacaoPag));
    };
    // Runs on every post, for lines made by GravaLinha and for those edited in a dialog. It turns
    // the four typed account numbers into keys, recalculates the net value and then applies the
    // company's ceiling, in that order, since the ceiling compares the fresh net value.
    Q_Pagamento_Titulo.BeforePost = [this](data::TDataSet *) {
        // Account numbers become the keys of posting accounts of the company
        // or its branches.
        static const char *numeros[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
        // The four arrays are parallel: index i names the typed number, the key it fills and the
        // two spellings used in messages. Index 2, for example, pairs CONTA_CD1 with
        // CONTA_DESCONTO1 and "desconto 1". Keep their order the same when changing any of them.
        static const char *chavesConta[] = {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                            "CONTA_DESCONTO2"};
        static const char *nomes[] = {"acréscimo 1", "acréscimo 2", "desconto 1", "desconto 2"};
        static const char *nomesMaiusculos[] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
        for (int i = 0; i < 4; ++i) {
            data::TField &numero = Q_Pagamento_Titulo.FieldByName(QLatin1String(numeros[i]));
            data::TField &chave = Q_Pagamento_Titulo.FieldByName(QLatin1String(chavesConta[i]));
            const QString n = numero.AsString().trimmed();
            // No account is a valid answer. A blank or "0" clears the key, so a key left from an
            // earlier number does not survive the number being erased.
            if (n.isEmpty() || n == QLatin1String("0")) {
                chave.Clear();
                continue;
            }
            const ContaLida c = LeConta(n);
            // The account with children is tested first because it has its own message; an unknown
            // or inactive number falls to the next test. An account that exists with 2 children
            // stops here even if active, while one with 0 children and ATIVA = 1 passes both.
            if (c.existe && c.filhos > 0)
                Para(QStringLiteral("A conta %1 não é do último nível !").arg(QString::fromUtf8(nomes[i])), mtError);
            if (!c.existe || c.ativa != 1)
                Para(QStringLiteral("ATENÇÃO: Conta %1 não está ativa. Por Favor, selecione outra.")
                         .arg(QString::fromUtf8(nomesMaiusculos[i])),
                     mtError);
            chave.SetValue(c.codigo);
        }
        const Currency liquido = pagamentos::Liquido(
            Valor(Q_Pagamento_Titulo, "VALOR_BRUTO"), Valor(Q_Pagamento_Titulo, "ACRESCIMO1"),
            Valor(Q_Pagamento_Titulo, "ACRESCIMO2"), Valor(Q_Pagamento_Titulo, "DESCONTO1"),
            Valor(Q_Pagamento_Titulo, "DESCONTO2"));
        // The net value is written from the calculated amount on each post, so whatever was in the
        // field before does not count. The ceiling below uses this same amount.
        Q_Pagamento_Titulo.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsCurrency(liquido);
        // The ceiling holds only for edits. A line being appended is in insert state and passes,
        // since it carries the calculated value itself; afterwards the user may lower the net
        // value but not raise it above VALOR_LIQUIDO_OLD. If that is 100.00, then 100.00 is
        // accepted and 100.01 is refused.
        if (Q_Pagamento_Titulo.State() == data::TDataSetState::dsEdit && Q_ParametrosFinanceiro.Active() &&
            !Q_ParametrosFinanceiro.IsEmpty() &&
            Q_ParametrosFinanceiro.FieldByName(QStringLiteral("BLOQUEA_PAGAMENTO_VALOR_MAIOR")).AsInteger() == 1 &&
            liquido > Valor(Q_Pagamento_Titulo, "VALOR_LIQUIDO_OLD"))
            Para(QStringLiteral("Operação não permitida! O valor líquido do título não pode ser maior que o valor "
                                "calculado R$ %1!")
                     .arg(pagamentos::FormataValor(Valor(Q_Pagamento_Titulo, "VALOR_LIQUIDO_OLD"))),
                 mtError);
    };

    Q_Transacao.Name = QStringLiteral("Q_Transacao");
    // Reads with the same SELECT as Q_Pagamento_Titulo but has only an insert statement of its
    // own. BaixaPorCancelamento copies the adjusted line from one dataset to the other, which
    // works by field name because both have the same columns.
    Q_Transacao.SetSQLText(pagamentos::sql::PagamentoTitulo());
    Q_Transacao.CachedUpdates = true;
    Upd_Transacao.Name = QStringLiteral("Upd_Transacao");
    Upd_Transacao.InsertSQL << pagamentos::sql::TransacaoInsere();
    Q_Transacao.UpdateObject = &Upd_Transacao;
    // Unlike Q_Pagamento_Titulo this query has no AfterInsert, so opening it binds the transaction
    // but appending to it assigns no key. Whoever appends must copy both ID columns.
    Q_Transacao.BeforeOpen = [this](data::TDataSet *) {
        Q_Transacao.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(seqTransacaoPag));
        Q_Transacao.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario());
        Q_Transacao.ParamByName(QStringLiteral("HOJE")).SetAsDate(pagamentos::Hoje());
    };

    Q_TransacaoPag.Name = QStringLiteral("Q_TransacaoPag");
    Q_TransacaoPag.SetSQLText(pagamentos::sql::TransacaoPag());
    Q_TransacaoPag.CachedUpdates = true;
    Updt_TransacaoPag.Name = QStringLiteral("Updt_TransacaoPag");
    // Only a modify statement is needed: the header row is created on the server by
    // gera_transacao_pagamento, and this form just opens it and changes fields such as NOMINAL.
    Updt_TransacaoPag.ModifySQL << pagamentos::sql::TransacaoPagAltera();
    Q_TransacaoPag.UpdateObject = &Updt_TransacaoPag;
    DS_TransacaoPag.SetDataSet(&Q_TransacaoPag);
    Q_TransacaoPag.AfterOpen = [this](data::TDataSet *) {
        // TC_VALOR is shown with four decimals, the charge limit below with two, as the other
        // money columns are.
        if (data::TField *f = Q_TransacaoPag.FindField(QStringLiteral("TC_VALOR")))
            f->DisplayFormat = QStringLiteral("##,###,##0.0000");
        if (data::TField *f = Q_TransacaoPag.FindField(QStringLiteral("VALOR_LIMITE_COBRANCA")))
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
    };

    Q_DescIndice.Name = QStringLiteral("Q_DescIndice");
    Q_DescIndice.SetSQLText(QStringLiteral(
        "SELECT CODIGO_INDICE, DESCRICAO, CIFRA FROM VORNA_FIN.INDICE WHERE CODIGO_INDICE = CAST(:CODIGO_INDICE AS NUMERIC)"));
    Q_TitulosAdiantamento.Name = QStringLiteral("Q_TitulosAdiantamento");
    Q_TitulosAdiantamento.SetSQLText(pagamentos::sql::TitulosAdiantamento());
}

// Builds the whole window in code. The input fields of the different criteria overlap on purpose:
// Edit1, Edit4, Edit3, DateEdit1 and edtRemessaPagto all start at (734, 20). ComboBox1Change hides
// them and shows those of the chosen criterion, so a new criterion field must be added to its hide
// list too.
void TF_Pagamento_Titulo_Novo::CriaControles() {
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
    label(QStringLiteral("LblEmpresa"), QStringLiteral("Empresa"), 8, 4);
    DBLookupComboBox2 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox2"), criterios);
    DBLookupComboBox2->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox2->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox2->SetListSource(&DS_Empresa);
    at(DBLookupComboBox2, 8, 20, 260);
    Pnl_EmpresaLocal = Make<TPanel>(this, QStringLiteral("Pnl_EmpresaLocal"), criterios);
    at(Pnl_EmpresaLocal, 276, 2, 270);
    Pnl_EmpresaLocal->SetHeight(38);
    LblLocal = Make<TLabel>(this, QStringLiteral("LblLocal"), Pnl_EmpresaLocal);
    LblLocal->SetCaption(QStringLiteral("Local"));
    DBLookupComboBox1 = Make<TDBLookupComboBox>(this, QStringLiteral("DBLookupComboBox1"), Pnl_EmpresaLocal);
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("DESCRICAO");
    DBLookupComboBox1->SetListSource(&DS_Local);
    at(DBLookupComboBox1, 0, 18, 260);
    // Choosing the local company also selects it as the company of the titles. The parameters are
    // then reloaded, because preencheFiltroCriterio reads them for the local company.
    DBLookupComboBox1->OnCloseUp = [this](TObject *) {
        DBLookupComboBox2->SetKeyValue(DBLookupComboBox1->KeyValue());
        preencheFiltroCriterio();
    };
    DBLookupComboBox2->OnCloseUp = [this](TObject *) {
        // The reverse copy happens only when the local company follows the bank account, in which
        // case the local combo is hidden and the user could not set it. In the other mode the two
        // choices stay independent in this direction.
        if (V_UtilizaEmpresaLocalConformeContaCorrente != 1) return;
        Q_Titulo_Aberto.Close();
        const qint64 e = DBLookupComboBox2->KeyValue().toLongLong();
        // "<Todas>" has no counterpart in the local list, so key 0 is replaced by the current
        // company. Selecting company 5 sets the local company to 5; selecting 0 sets it to
        // EmpresaAtual().
        DBLookupComboBox1->SetKeyValue(e == 0 ? EmpresaAtual() : QVariant(e));
        preencheFiltroCriterio();
    };

    label(QStringLiteral("LblCriterio"), QStringLiteral("&Critério"), 556, 4);
    ComboBox1 = Make<TComboBox>(this, QStringLiteral("ComboBox1"), criterios);
    ComboBox1->SetStyle(csDropDownList);
    at(ComboBox1, 556, 20, 170);
    ComboBox1->OnChange = [this](TObject *s) { ComboBox1Change(s); };
    Edit1 = Make<TEdit>(this, QStringLiteral("Edit1"), criterios);
    Edit1->SetHint(QStringLiteral("Tecle insert para inserir um título"));
    at(Edit1, 734, 20, 120);
    Edit1->OnExit = [this](TObject *s) { Edit1Exit(s); };
    // Insert runs the same search as leaving the field and keeps the focus there, so several keys
    // can be typed in a row. Setting Key to 0 marks the keystroke as handled.
    Edit1->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_INSERT) {
            Edit1Exit(Edit1);
            Edit1->SetFocus();
            Key = 0;
        }
    };
    Edit4 = Make<TEdit>(this, QStringLiteral("Edit4"), criterios);
    at(Edit4, 734, 20, 180);
    Edit4->OnExit = [this](TObject *s) { Edit4Exit(s); };
    Edit3 = Make<TEdit>(this, QStringLiteral("Edit3"), criterios);
    at(Edit3, 734, 20, 80);
    Edit3->OnExit = [this](TObject *s) { Edit3Exit(s); };
    b_fornecedor = Make<TSpeedButton>(this, QStringLiteral("b_fornecedor"), criterios);
    b_fornecedor->SetCaption(QStringLiteral("..."));
    at(b_fornecedor, 818, 20, 24);
    b_fornecedor->OnClick = [this](TObject *s) { b_fornecedorClick(s); };
    Edit3->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) b_fornecedor->Click();
    };
    Label2 = label(QStringLiteral("Label2"), QString(), 846, 24);
    DateEdit1 = Make<TcxDateEdit>(this, QStringLiteral("DateEdit1"), criterios);
    at(DateEdit1, 734, 20, 100);
    DateEdit2 = Make<TcxDateEdit>(this, QStringLiteral("DateEdit2"), criterios);
    at(DateEdit2, 840, 20, 100);
    edtRemessaPagto = Make<TEdit>(this, QStringLiteral("edtRemessaPagto"), criterios);
    at(edtRemessaPagto, 734, 20, 80);
    B_RemessaPagto = Make<TSpeedButton>(this, QStringLiteral("B_RemessaPagto"), criterios);
    B_RemessaPagto->SetCaption(QStringLiteral("..."));
    at(B_RemessaPagto, 818, 20, 24);
    b_executa = Make<TSpeedButton>(this, QStringLiteral("b_executa"), criterios);
    b_executa->SetCaption(QStringLiteral("Executa"));
    at(b_executa, 946, 20, 70);
    b_executa->OnClick = [this](TObject *s) { b_executaClick(s); };

    label(QStringLiteral("LblDataBase"), QStringLiteral("&Data Base"), 8, 48);
    DateEdit3 = Make<TcxDateEdit>(this, QStringLiteral("DateEdit3"), criterios);
    at(DateEdit3, 8, 64, 100);
    // the base date is typed into its mask: digits only, the slashes in place
    if (auto *le = qobject_cast<QLineEdit *>(DateEdit3->Widget())) le->setInputMask(QStringLiteral("99/99/9999;_"));
    label(QStringLiteral("LblMoeda"), QStringLiteral("Moeda"), 116, 48);
    edtIndice = Make<TEdit>(this, QStringLiteral("edtIndice"), criterios);
    at(edtIndice, 116, 64, 50);
    edtIndice->OnExit = [this](TObject *s) { edtIndiceExit(s); };
    lblDescricaoIndice = label(QStringLiteral("lblDescricaoIndice"), QString(), 172, 68);
    label(QStringLiteral("LblGrupoEmpenho"), QStringLiteral("Grupo Empenho"), 320, 48);
    EdtGrupoEmpenho = Make<TEdit>(this, QStringLiteral("EdtGrupoEmpenho"), criterios);
    at(EdtGrupoEmpenho, 320, 64, 50);
    Lbl_DescricaoGrupoEmpenho = label(QStringLiteral("Lbl_DescricaoGrupoEmpenho"), QStringLiteral("<Todos>"), 376, 68);
    // A group of zero or less means no filter, matching AtivaRegioes, which switches on the group
    // condition only for a number above zero. An unknown group blanks the caption and returns the
    // focus before the warning appears.
    EdtGrupoEmpenho->OnExit = [this](TObject *) {
        const qint64 g = Numero(EdtGrupoEmpenho->Text());
        if (g <= 0) {
            Lbl_DescricaoGrupoEmpenho->SetCaption(QStringLiteral("<Todos>"));
            return;
        }
        const QVariant d = BuscaCampo(QStringLiteral("vorna_ger.grupo_empenho"), QStringLiteral("descricao"),
                                      QStringLiteral("id_grupo_empenho"), QString(), g);
        if (d.isNull()) {
            Lbl_DescricaoGrupoEmpenho->SetCaption(QString());
            EdtGrupoEmpenho->SetFocus();
            Para(QStringLiteral("ATENÇÃO! Grupo Empenho não cadastrado."), mtWarning);
        }
        Lbl_DescricaoGrupoEmpenho->SetCaption(d.toString());
    };
    label(QStringLiteral("LblTipoBaixa"), QStringLiteral("Tipo Baixa"), 556, 48);
    Edit2 = Make<TEdit>(this, QStringLiteral("Edit2"), criterios);
    at(Edit2, 556, 64, 50);
    Edit2->OnExit = [this](TObject *s) { Edit2Exit(s); };
    b_banco = Make<TSpeedButton>(this, QStringLiteral("b_banco"), criterios);
    b_banco->SetCaption(QStringLiteral("..."));
    b_banco->SetHint(QStringLiteral("Pesquisa tipo de baixa (F3)"));
    at(b_banco, 608, 64, 24);
    b_banco->OnClick = [this](TObject *s) { b_bancoClick(s); };
    Edit2->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) b_banco->Click();
    };
    Label5 = label(QStringLiteral("Label5"), QStringLiteral("< Nenhum >"), 636, 68);

    b_detalhes = NewToolButton(this, ToolBar1, QStringLiteral("b_detalhes"), QStringLiteral("&Detalhes"));
    b_detalhes->OnClick = [this](TObject *s) { b_detalhesClick(s); };

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetAlign(alClient);
    TabTitulosVencidos = Make<TTabSheet>(this, QStringLiteral("TabTitulosVencidos"), PageControl1);
    TabTitulosVencidos->SetCaption(QStringLiteral("Títulos Vencidos"));
    auto *barra = Make<TPanel>(this, QStringLiteral("Panel_Baixa"), TabTitulosVencidos);
    barra->SetAlign(alTop);
    barra->SetHeight(30);
    // Places a button on the write-off bar. The x positions step by 126, which is the 120 width
    // given here plus a gap of 6.
    auto botao = [&](const QString &nome, const QString &texto, int x) {
        auto *b = Make<TSpeedButton>(this, nome, barra);
        b->SetCaption(texto);
        at(b, x, 2, 120);
        return b;
    };
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), QStringLiteral("&Baixar"), 4);
    // Stays disabled until a load brings rows; CarregaLista and Reativa_Sql switch it by whether
    // the list is empty.
    SpeedButton3->SetEnabled(false);
    SpeedButton3->OnClick = [this](TObject *s) { SpeedButton3Click(s); };
    SpB_MarcarTodos = botao(QStringLiteral("SpB_MarcarTodos"), QStringLiteral("Selecionar Todos"), 130);
    SpB_MarcarTodos->OnClick = [this](TObject *s) { SpB_MarcarTodosClick(s); };
    SpB_DesmarcarTodos = botao(QStringLiteral("SpB_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 256);
    SpB_DesmarcarTodos->OnClick = [this](TObject *s) { SpB_DesmarcarTodosClick(s); };
    SpB_InverteSelecao = botao(QStringLiteral("SpB_InverteSelecao"), QStringLiteral("Inverter Seleção"), 382);
    SpB_InverteSelecao->OnClick = [this](TObject *s) { SpB_InverteSelecaoClick(s); };
    lblOrientacao = Make<TLabel>(this, QStringLiteral("lblOrientacao"), barra);
    lblOrientacao->SetBounds(512, 8, 600, 15);

    cxGridTitulosAbertos = Make<TDBGrid>(this, QStringLiteral("cxGridTitulosAbertos"), TabTitulosVencidos);
    cxGridTitulosAbertos->SetAlign(alClient);
    cxGridTitulosAbertos->SetDataSource(&DS_Titulo_Aberto);
    // A double click counts only while the details button is enabled, so the grid obeys the same
    // conditions as the toolbar.
    cxGridTitulosAbertos->OnDblClick = [this](TObject *s) {
        if (b_detalhes->Enabled()) b_detalhes->Click();
    };
    auto *totais = Make<TPanel>(this, QStringLiteral("Panel7"), TabTitulosVencidos);
    totais->SetAlign(alBottom);
    totais->SetHeight(41);
    LbNacional = Make<TLabel>(this, QStringLiteral("LbNacional"), totais);
    LbNacional->SetCaption(QStringLiteral("Valor Total"));
    DBText1 = Make<TLabel>(this, QStringLiteral("DBText1"), totais);
    DBText1->SetLeft(160);
    LbEstrangeira1 = Make<TLabel>(this, QStringLiteral("LbEstrangeira1"), totais);
    LbEstrangeira1->SetCaption(QStringLiteral("Valor Total"));
    LbEstrangeira1->SetTop(18);
    DBText2 = Make<TLabel>(this, QStringLiteral("DBText2"), totais);
    DBText2->SetLeft(160);
    DBText2->SetTop(18);
    // the totals and the guidance follow the list: every load, reload and close
    Q_Titulo_Aberto.AfterOpen = [this](data::TDataSet *) { AtualizaTotais(); };
    Q_Titulo_Aberto.AfterClose = [this](data::TDataSet *) { AtualizaTotais(); };
}

// Refreshes the totals and the guidance line from the state of the list. The totals are columns of
// the query and are read from the current row, not added up here, so ticking or unticking titles
// does not change them.
void TF_Pagamento_Titulo_Novo::AtualizaTotais() {
    const bool linhas = Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty();
    DBText1->SetCaption(linhas ? pagamentos::FormataValor(Valor(Q_Titulo_Aberto, "VALOR_TOTAL_ABERTO_NAC"))
                               : QStringLiteral("0,00"));
    DBText2->SetCaption(linhas ? pagamentos::FormataValor(Valor(Q_Titulo_Aberto, "VALOR_TOTAL_ABERTO_EST1"))
                               : QStringLiteral("0,00"));
    QString texto;
    // The guidance appears only when there is nothing to work on. Both a closed and an empty list
    // give the instruction for the current criterion; an open but empty one puts "Nenhum título em
    // aberto" in front, so the user can tell a search without results from no search yet.
    if (!linhas) {
        switch (criterio_) {
        case crChave:
            texto = QStringLiteral("Informe a chave do título e tecle Enter (Insert acrescenta outro título).");
            break;
        case crFornecedor:
            texto = QStringLiteral("Informe o código do fornecedor e tecle Enter.");
            break;
        case crRetencao:
            texto = QStringLiteral("Informe o código de retenção e tecle Enter.");
            break;
        case crPeriodo:
            texto = QStringLiteral("Informe o período de vencimento e clique em Executa.");
            break;
        case crRemessa:
            texto = QStringLiteral("Informe a remessa de pagamento e tecle Enter.");
            break;
        // The criteria searched through Edit4 share this wording: title number, bar code, sales
        // order and the two references.
        default:
            texto = QStringLiteral("Informe o número e tecle Enter.");
            break;
        }
        if (Q_Titulo_Aberto.Active())
            texto = QStringLiteral("Nenhum título em aberto para o critério informado. ") + texto;
    }
    lblOrientacao->SetCaption(texto);
}

// ---------------------------------------------------------------- life cycle

double TF_Pagamento_Titulo_Novo::EmpresaSelecionada() const { return DBLookupComboBox2->KeyValue().toDouble(); }
// A combo without a selection has a null key, which converts to 0. Callers cast the result to a
// 64-bit integer before binding it.
double TF_Pagamento_Titulo_Novo::EmpresaLocal() const { return DBLookupComboBox1->KeyValue().toDouble(); }
QDate TF_Pagamento_Titulo_Novo::DataBase() const { return DateEdit3->Date(); }

// Prepares what stays fixed for the life of the form: the extra tabs, the company choices and the
// base texts of the two statements that are rewritten later. FormShow does the per-session part.
void TF_Pagamento_Titulo_Novo::FormCreate(TObject *Sender) {
    TF_Single_Form::FormCreate(Sender);
    MontaAbasPagos(this);
    PageControl1->SetActivePage(TabTitulosVencidos);
    const QVariant atual = EmpresaAtual();
    // Normalised to exactly 1 or 0, whatever the column holds or if the row is missing, because
    // later code tests both != 1 and == 0 and the two tests must agree.
    V_UtilizaEmpresaLocalConformeContaCorrente =
        Inteiro(BuscaCampo(QStringLiteral("vorna_fin.parametros"), QStringLiteral("utiliza_empresa_local_cc"),
                           QStringLiteral("codigo_empresa"), QString(), atual)) == 1
            ? 1
            : 0;
    Q_Local.Open();
    DBLookupComboBox1->SetKeyValue(atual);
    // The current company may not be among the permitted ones listed. The first listed company is
    // then taken, so that EmpresaLocal() has a real company whenever the list has one.
    if (DBLookupComboBox1->KeyValue().isNull() && !Q_Local.IsEmpty())
        DBLookupComboBox1->SetKeyValue(Q_Local.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Empresa.Open();
    DBLookupComboBox2->SetKeyValue(V_UtilizaEmpresaLocalConformeContaCorrente != 1 ? QVariant(0) : atual);
    empresa = EmpresaLocal();
    // Both texts must be saved before anything alters the statements. AtivaRegioes starts from the
    // first one on each search, and the write-off inserts a key filter into a copy of the second
    // and puts the original back when it ends.
    sql_anterior_titulo = Q_Titulo_Aberto.SQLText();
    sql_anterior = Q_Pagamento_Titulo.SQLText();
    DateEdit3->SetDate(pagamentos::Hoje());
    // When the local company follows the bank account, its label and combo are hidden and the
    // panel shrinks from 38 to 15. The combo still holds a value, since EmpresaLocal() keeps
    // reading it.
    LblLocal->SetVisible(V_UtilizaEmpresaLocalConformeContaCorrente == 0);
    DBLookupComboBox1->SetVisible(V_UtilizaEmpresaLocalConformeContaCorrente == 0);
    Pnl_EmpresaLocal->SetHeight(V_UtilizaEmpresaLocalConformeContaCorrente != 1 ? 38 : 15);
}

// Resets the work tables and brings the form to the key criterion each time it is shown, then
// reads the user's cancellation right and the configured currencies. The currency codes read here
// are later needed to choose the payment currency.
void TF_Pagamento_Titulo_Novo::FormShow(TObject *Sender) {
    TF_Single_Form::FormShow(Sender);
    // Key list 1 holds the titles searched by key or number. It is emptied here so that keys from
    // an earlier use are not listed again.
    LimpaClausulaIn(1);
    BuscaImpressoraCheque(NomeEstacao(), vParametrizacaoImpressoraCheque.MarcaImpressora,
                          vParametrizacaoImpressoraCheque.PortaImpressao);
    Banco()->Execute(QStringLiteral("DELETE FROM vorna_fin.temp_moeda_liquidacao"));
    b_executa->Hide();
    DateEdit1->Hide();
    DateEdit2->Hide();
    // The criteria must be in the combo before an index can be chosen, so the list is filled
    // first. ComboBox1Change is then called directly to set criterio_ and show the right field.
    preencheFiltroCriterio();
    ComboBox1->SetItemIndex(crChave);
    ComboBox1Change(ComboBox1);
    b_detalhes->SetEnabled(false);
    Lbl_DescricaoGrupoEmpenho->SetCaption(QStringLiteral("<Todos>"));
    permite_cancelar = Inteiro(BuscaCampo(QStringLiteral("vorna_rh.funcionario"), QStringLiteral("cancelar_liquidacao"),
                                          QStringLiteral("username"), QString(), Usuario()));
    if (ComboBox1->CanFocus()) ComboBox1->SetFocus();
    moeda_nacional = Inteiro(LeConfiguracao(QStringLiteral("MOEDA_NACIONAL")));
    moeda_estrangeira1 = Inteiro(LeConfiguracao(QStringLiteral("MOEDA_ESTRANGEIRA1")));
    // A currency code of 0 means none is configured and gives an empty symbol without a query. For
    // the foreign currency, that empty symbol hides its total line further down.
    auto cifra = [](int indice) {
        return indice ? BuscaCampo(QStringLiteral("vorna_fin.indice"), QStringLiteral("cifra"),
                                   QStringLiteral("codigo_indice"), QString(), indice)
                            .toString()
                      : QString();
    };
    cifra_nacional = cifra(moeda_nacional);
    cifra_estrangeira1 = cifra(moeda_estrangeira1);
    LbNacional->SetCaption(QStringLiteral("Valor Total (%1) ").arg(cifra_nacional));
    const bool estrangeira = !cifra_estrangeira1.isEmpty();
    LbEstrangeira1->SetVisible(estrangeira);
    DBText2->SetVisible(estrangeira);
    if (estrangeira) LbEstrangeira1->SetCaption(QStringLiteral("Valor Total (%1) ").arg(cifra_estrangeira1));
}

// Clears the currency work table on the way out, but only over a live connection and with
// TryExecute, so that closing the window does not depend on the statement.
void TF_Pagamento_Titulo_Novo::FormClose(TObject *, TCloseAction &) {
    data::TDatabase *db = Banco();
    if (db && db->Connected()) db->TryExecute(QStringLiteral("DELETE FROM vorna_fin.temp_moeda_liquidacao"));
}

void TF_Pagamento_Titulo_Novo::FormDestroy(TObject *Sender) { TF_Single_Form::FormDestroy(Sender); }

// ---------------------------------------------------------------- helpers

double TF_Pagamento_Titulo_Novo::Redonda(double VR, int casas) {
    // The value is converted to Currency before it is rounded, so rounding works on that type and
    // not on the binary fraction of the double.
    return Currency::FromDouble(VR).Redonda(casas).ToDouble();
}

// The index value is cast to text in the query and returned as text, so it does not pass through a
// double. An index without a value gives an empty string.
QString TF_Pagamento_Titulo_Novo::ValorIndice(int codigo_indice, const QDate &data_base) {
    const QVariant v = Banco()->ExecuteScalar(
        QStringLiteral("SELECT CAST(VORNA_FIN.VALOR_INDICE($1, $2) AS TEXT)"), {codigo_indice, data_base});
    return v.isNull() ? QString() : v.toString();
}

// Returns the factor from the title's currency to the account's as text. It is tried in three
// steps: equal indexes give "1", a contracted rate on the list's current title comes next, and
// last the day's factor from the server. The caller must have the list positioned on the title
// being calculated, because the second step reads that row.
QString TF_Pagamento_Titulo_Novo::ConversaoMoedas(int indiceTitulo, int indiceConta, const QDate &data_base) {
    if (indiceTitulo == indiceConta) return QStringLiteral("1");
    // A contracted exchange rate of the title replaces the day's factor (only
    // between two different indexes: a dollar title paid in dollars is 1).
    if (Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty() &&
        Valor(Q_Titulo_Aberto, "VALOR_FECHAMENTO_CAMBIO") > Currency())
        return Q_Titulo_Aberto.FieldByName(QStringLiteral("TEXTO_FECHAMENTO_CAMBIO")).AsString();
    // The cache key joins both indexes and the day, for example "2>1@2460311" for index 2 to 1 on
    // 1 January 2024. A contracted rate returns before this point and is not stored, since it
    // belongs to one title and the key could not tell it from another's. SpeedButton3Click empties
    // the cache at the start of each write-off.
    const QString chave = QStringLiteral("%1>%2@%3").arg(indiceTitulo).arg(indiceConta).arg(data_base.toJulianDay());
    auto it = fatores_.constFind(chave);
    if (it != fatores_.constEnd()) return it.value();
    const QString f = Banco()
                          ->ExecuteScalar(QStringLiteral("SELECT CAST(VORNA_FIN.CONVERSAO_MOEDAS($1, $2, $3, 'P') AS TEXT)"),
                                          {indiceTitulo, indiceConta, data_base})
                          .toString();
    fatores_.insert(chave, f);
    return f;
}

// The ledger account of a number for the line's company or its branches,
// an active leaf first.
TF_Pagamento_Titulo_Novo::ContaLida TF_Pagamento_Titulo_Novo::LeConta(const QString &numero) {
    // The answer depends on the company as well as the number, so both form the key: "1.1.01" for
    // company 3 becomes "1.1.01@3". The member empresa therefore has to be set before a line is
    // posted.
    const QString chave = numero + QLatin1Char('@') + QString::number(qint64(empresa));
    // The cache exists only while the write-off loop runs, when contasDaBaixa_ points at a local
    // hash. At other times the pointer is null and each call asks the database, so an account
    // changed in the meantime is seen.
    if (contasDaBaixa_)
        if (auto it = contasDaBaixa_->constFind(chave); it != contasDaBaixa_->constEnd()) return *it;
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA, PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS\n"
        "  FROM VORNA_FIS.CONTA_CONTABIL C\n"
        " WHERE C.CONTA = :CONTA\n"
        "   AND (C.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
        "        OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F\n"
        "                                 WHERE F.CODIGO_EMPRESA_FILIAL = CAST(:EMPRESA AS NUMERIC)))\n"
        " ORDER BY (C.ATIVA = 1 AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0) DESC"));
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(numero);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(empresa));
    q.Open();
    ContaLida c;
    // Only the first row counts, and the statement's order decides which that is when a number
    // exists in several companies. Without a row, the caller gets existe = false and must not use
    // the other members.
    c.existe = !q.IsEmpty();
    if (c.existe) {
        c.filhos = q.FieldByName(QStringLiteral("FILHOS")).AsInteger();
        c.ativa = q.FieldByName(QStringLiteral("ATIVA")).AsInteger();
        c.codigo = q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    }
    // Unknown numbers are cached too, so a wrong number used on many lines is also looked up once.
    if (contasDaBaixa_) contasDaBaixa_->insert(chave, c);
    return c;
}

void TF_Pagamento_Titulo_Novo::AtualizaMoeda(double sequencial_titulo_pagar, double moeda) {
    // Update, else insert: one statement on the session's own rows.
    data::TQuery &q = Q_AtualizaMoeda;
    // The statement text is set and prepared on the first call and reused afterwards; later calls
    // only bind values. An empty text is the sign that this has not happened yet.
    if (q.SQLText().isEmpty()) {
        q.SetSQLText(QStringLiteral("INSERT INTO vorna_fin.temp_moeda_liquidacao_row (chave, moeda) "
                                    "VALUES (:CHAVE, :MOEDA) "
                                    "ON CONFLICT (sessao, chave) DO UPDATE SET moeda = EXCLUDED.moeda"));
        q.Prepare();
    }
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(qint64(sequencial_titulo_pagar));
    q.ParamByName(QStringLiteral("MOEDA")).SetValue(qint64(moeda));
    q.ExecSQL();
}

// Replaces the session's currency rows with those of the current list. It walks the dataset and
// leaves it on the first row, so call it right after a load, not while a position must be kept.
void TF_Pagamento_Titulo_Novo::GravaMoedasDaLista() {
    // The currency of every listed title in one statement, whatever the list's size.
    QStringList chaves, moedas;
    for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next()) {
        chaves << Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
        moedas << Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE")).AsString();
    }
    Q_Titulo_Aberto.First();
    Banco()->Execute(QStringLiteral("DELETE FROM vorna_fin.temp_moeda_liquidacao"));
    AtualizaMoedas(chaves, moedas);
}

// Sends keys and currencies as two array literals that unnest pairs by position: keys {101,102}
// with currencies {1,2} become rows (101,1) and (102,2). The lists must have equal length. A key
// may not occur twice in one call, since PostgreSQL refuses an ON CONFLICT update that touches the
// same row a second time.
void TF_Pagamento_Titulo_Novo::AtualizaMoedas(const QStringList &chaves, const QStringList &moedas) {
    // With no titles there is nothing to store, and the statement is not sent.
    if (chaves.isEmpty()) return;
    Banco()->Execute(QStringLiteral("INSERT INTO vorna_fin.temp_moeda_liquidacao_row (chave, moeda) "
                                    "SELECT c, m FROM unnest(CAST($1 AS numeric[]), CAST($2 AS numeric[])) AS x(c, m) "
                                    "ON CONFLICT (sessao, chave) DO UPDATE SET moeda = EXCLUDED.moeda"),
                     {QStringLiteral("{%1}").arg(chaves.join(QLatin1Char(','))),
                      QStringLiteral("{%1}").arg(moedas.join(QLatin1Char(',')))});
}

// Reloads the financial parameters of the local company and refills the criteria while keeping the
// chosen one. The parameters decide whether payments need release and whether early payment is
// allowed, so this must run after each change of local company.
void TF_Pagamento_Titulo_Novo::preencheFiltroCriterio() {
    Q_ParametrosFinanceiro.Close();
    Q_ParametrosFinanceiro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(qint64(EmpresaLocal()));
    Q_ParametrosFinanceiro.Open();
    // The index is remembered because clearing the items loses it; an index of -1, nothing chosen,
    // becomes 0. Since criterio_ is the plain item index, the order of these captions has to match
    // the values of the cr constants. Add or move both together.
    const int indice = ComboBox1->ItemIndex();
    ComboBox1->Items()->Clear();
    for (const char *c : {"Chave", "Número Título", "Fornecedor", "Período", "Código Barras", "Remessa Pagamento",
                          "Código Retenção", "No. Ordem Venda", "No. Referência Frigorifico",
                          "No. Referência Cliente"})
        ComboBox1->Items()->Add(QString::fromUtf8(c));
    ComboBox1->SetItemIndex(indice < 0 ? 0 : indice);
}

// ---------------------------------------------------------------- criteria and the list

void TF_Pagamento_Titulo_Novo::ComboBox1Change(TObject *) {
    // Changing the criterion starts a new search: the collected keys go and the list is closed, so
    // titles found under one criterion do not mix with those of the next.
    LimpaClausulaIn(1);
    Q_Titulo_Aberto.Close();
    criterio_ = ComboBox1->ItemIndex();
    // Everything is hidden first and each case shows only what it needs. The default button state
    // follows the same idea: details stay disabled until a load finds titles.
    for (TControl *c : std::initializer_list<TControl *>{Edit1, Edit4, Edit3, Label2, b_fornecedor, DateEdit1,
                                                          DateEdit2, edtRemessaPagto, B_RemessaPagto, b_executa})
        c->Hide();
    b_detalhes->SetEnabled(false);
    switch (criterio_) {
    case crChave:
        Edit1->SetText(QString());
        Edit1->Show();
        break;
    case crNumeroTitulo:
    case crCodigoBarras:
    case crOrdemVenda:
    case crReferenciaFrigorifico:
    case crReferenciaCliente:
        Edit4->SetText(QString());
        Edit4->Show();
        break;
    case crFornecedor:
    case crRetencao:
        Label2->SetCaption(QString());
        Edit3->SetText(QString());
        for (TControl *c : std::initializer_list<TControl *>{Label2, Edit3, b_fornecedor, b_executa}) c->Show();
        break;
    // The period starts as today to today, so Executa can be pressed at once for what falls due on
    // the day.
    case crPeriodo:
        DateEdit1->SetDate(pagamentos::Hoje());
        DateEdit2->SetDate(pagamentos::Hoje());
        DateEdit1->Show();
        DateEdit2->Show();
        b_executa->Show();
        break;
    case crRemessa:
        edtRemessaPagto->SetText(QString());
        edtRemessaPagto->Show();
        B_RemessaPagto->Show();
        b_executa->Show();
        Label2->SetCaption(QString());
        Label2->Show();
        break;
    }
    AtualizaTotais();
}

// Rewrites the list's statement for the criterion. It begins with the saved base text, switches
// off each optional section and then switches on the one that applies, so sections from the
// previous search cannot remain active.
void TF_Pagamento_Titulo_Novo::AtivaRegioes() {
    const QStringList todas{QStringLiteral("FORNECEDOR"), QStringLiteral("VENCIMENTO"), QStringLiteral("CHAVE"),
                            QStringLiteral("RETENCAO"), QStringLiteral("GRUPOEMPENHO"), QStringLiteral("TITULO")};
    Q_Titulo_Aberto.SetSQLText(sql_anterior_titulo);
    AtivaTrechoSQL(&Q_Titulo_Aberto, todas, false);
    QString regiao;
    switch (criterio_) {
    case crFornecedor:
        regiao = QStringLiteral("FORNECEDOR");
        break;
    case crPeriodo:
        regiao = QStringLiteral("VENCIMENTO");
        break;
    case crRetencao:
        regiao = QStringLiteral("RETENCAO");
        break;
    // A remittance needs no section of its own. Its number reaches the statement through
    // SEQUENCIAL_PAGAMENTO, which CarregaLista sets to 0 for the other criteria.
    case crRemessa:
        break;
    case crChave:
    case crNumeroTitulo:
    case crCodigoBarras:
    case crOrdemVenda:
    case crReferenciaFrigorifico:
    case crReferenciaCliente:
        regiao = QStringLiteral("CHAVE");
        break;
    default:
        regiao = QStringLiteral("VENCIMENTO");
    }
    if (!regiao.isEmpty()) AtivaTrechoSQL(&Q_Titulo_Aberto, {regiao}, true);
    // The commitment group combines with any criterion, so it is added after the main section
    // instead of being one of the cases.
    if (Numero(EdtGrupoEmpenho->Text()) > 0) AtivaTrechoSQL(&Q_Titulo_Aberto, {QStringLiteral("GRUPOEMPENHO")}, true);
}

// The single place where a new search fills the list. AtivaRegioes must come first because it
// replaces the statement the parameters belong to. Then the values are bound, the query is opened
// and the currencies of the listed titles are stored.
void TF_Pagamento_Titulo_Novo::CarregaLista() {
    AtivaRegioes();
    const bool chave = criterio_ == crChave || criterio_ == crNumeroTitulo || criterio_ == crCodigoBarras ||
                       criterio_ == crOrdemVenda || criterio_ == crReferenciaFrigorifico ||
                       criterio_ == crReferenciaCliente;
    auto p = [&](const char *n) -> data::TParam & { return Q_Titulo_Aberto.ParamByName(QLatin1String(n)); };
    p("EMPRESA").SetValue(qint64(EmpresaSelecionada()));
    p("LOCAL").SetValue(qint64(EmpresaLocal()));
    p("UTILIZA_EMPRESA_LOCAL_CC").SetValue(qint64(V_UtilizaEmpresaLocalConformeContaCorrente));
    p("DATA_BASE").SetAsDate(DataBase());
    p("CODIGO_GRUPO_EMPENHO").SetValue(Numero(EdtGrupoEmpenho->Text()));
    // Filters that do not belong to the criterion receive a neutral value, 0 or "N", instead of
    // text left in a hidden field. A supplier code typed earlier therefore has no effect on a
    // search by period.
    p("SEQUENCIAL_PAGAMENTO").SetValue(criterio_ == crRemessa ? Numero(edtRemessaPagto->Text()) : qint64(0));
    p("FORNECEDOR").SetValue(criterio_ == crFornecedor ? Numero(Edit3->Text()) : qint64(0));
    // An empty date field yields an invalid QDate; it is bound as null, not as a date value.
    const auto data = [](const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(); };
    p("INICIAL").SetValue(data(DateEdit1->Date()));
    p("FINAL").SetValue(data(DateEdit2->Date()));
    p("codigoRetencao").SetAsString(criterio_ == crRetencao ? Edit3->Text().trimmed() : QStringLiteral("0"));
    p("CHAVE").SetAsString(chave ? QStringLiteral("S") : QStringLiteral("N"));
    p("VENCIMENTO").SetAsString(criterio_ == crPeriodo ? QStringLiteral("S") : QStringLiteral("N"));
    p("CODIGO_INDICE").SetValue(Numero(edtIndice->Text()));
    p("USUARIO").SetAsString(Usuario());
    p("HOJE").SetAsDate(pagamentos::Hoje());
    Q_Titulo_Aberto.Open();
    // The payment currency of every listed title, for the write-off dialogs.
    GravaMoedasDaLista();
    // Keys typed one by one are the titles the user asked for: listed ticked.
    if (criterio_ == crChave) MarcaTodos(0);
    SpeedButton3->SetEnabled(!Q_Titulo_Aberto.IsEmpty());
}

// Serves the criteria that load on request. Those by key or number are not handled in the switch,
// since InsereChaves has already loaded the list when their field is left.
void TF_Pagamento_Titulo_Novo::b_executaClick(TObject *) {
    if (edtIndice->CanFocus()) edtIndice->SetFocus();
    switch (criterio_) {
    case crPeriodo:
        Edit1->SetText(QString());
        // The order is checked only when both dates are filled in. From 10 May to 9 May is refused
        // and the start date cleared; the same day twice is accepted.
        if (DateEdit1->Date().isValid() && DateEdit2->Date().isValid() && DateEdit1->Date() > DateEdit2->Date()) {
            MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, {mbOK});
            DateEdit1->SetDate(QDate());
            if (DateEdit1->CanFocus()) DateEdit1->SetFocus();
            return;
        }
        CarregaLista();
        break;
    case crFornecedor:
    case crRetencao:
        CarregaLista();
        break;
    case crRemessa:
        // Searching by remittance makes sense only where the company releases payments, so a
        // missing parameter row is refused just like an option that is off.
        if (Q_ParametrosFinanceiro.IsEmpty() ||
            Q_ParametrosFinanceiro.FieldByName(QStringLiteral("UTILIZA_LIBERACAO_PAGAMENTO")).AsInteger() != 1) {
            MessageDlg(QStringLiteral("Não Está Parametrizado que Utiliza Processo de Liberação de Pagamento. Por "
                                      "Favor Verifique!"),
                       mtError, {mbOK});
            if (ComboBox1->CanFocus()) ComboBox1->SetFocus();
            return;
        }
        CarregaLista();
        break;
    default:
        break;
    }
    b_detalhes->SetEnabled(PageControl1->ActivePage() == TabTitulosVencidos && Q_Titulo_Aberto.Active() &&
                           !Q_Titulo_Aberto.IsEmpty());
}

QString TF_Pagamento_Titulo_Novo::MensagemInexistente(bool porChave) const {
    // No parameter row counts as release not used. The text then mentions electronic payment as a
    // possible cause, and otherwise a missing authorisation.
    const bool liberacao = !Q_ParametrosFinanceiro.IsEmpty() &&
                           Q_ParametrosFinanceiro.FieldByName(QStringLiteral("UTILIZA_LIBERACAO_PAGAMENTO")).AsInteger() == 1;
    if (!liberacao) return QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou já enviado para pagamento eletrônico!");
    return porChave ? QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou não autorizado para pagamento!")
                    : QStringLiteral("Título pagar inexistente nesta empresa !\r Já liquidado, ou não autorizado para  pagamento!");
}

// Finds open titles by one condition, adds their keys to list 1 and reloads the list. The
// condition is placed in the statement as text, so it must be one of the fixed conditions written
// in the code and refer to the title as T. What the user typed goes in valores and is bound to
// :V0, :V1 and so on.
bool TF_Pagamento_Titulo_Novo::InsereChaves(const QString &condicao, const QVariantList &valores, bool porChave) {
    // The release rule below depends on the parameters, so they are loaded now if they are not
    // open yet.
    if (!Q_ParametrosFinanceiro.Active()) preencheFiltroCriterio();
    const bool liberacao = !Q_ParametrosFinanceiro.IsEmpty() &&
                           Q_ParametrosFinanceiro.FieldByName(QStringLiteral("UTILIZA_LIBERACAO_PAGAMENTO")).AsInteger() == 1;
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
                     "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.ORIGEM, T.DATA_APROVACAO_PAGTO\n"
                     "  FROM VORNA_FIN.TITULO_PAGAR T\n"
                     " WHERE T.DATA_BAIXA IS NULL AND %1\n"
                     "   AND (CAST(:EMPRESA AS NUMERIC) = 0 OR T.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC))\n"
                     "   AND (CAST(:UTILIZA_CC AS NUMERIC) <> 0 OR T.CODIGO_EMPRESA_LOCAL = CAST(:LOCAL AS NUMERIC))\n"
                     "   AND (CAST(:LIBERACAO AS NUMERIC) <> 1 OR EXISTS (\n"
                     "        SELECT 1 FROM VORNA_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
                     "          JOIN VORNA_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO\n"
                     "         WHERE I.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND P.TIPO = 'C'\n"
                     "           AND P.SITUACAO = 'A' AND CAST(P.DATA_PAGAMENTO AS DATE) = CAST(:DATA_BASE AS DATE)))\n"
                     " ORDER BY T.SEQUENCIAL_TITULO_PAGAR")
                     .arg(condicao));
    for (int i = 0; i < valores.size(); ++i) q.ParamByName(QStringLiteral("V%1").arg(i)).SetValue(valores[i]);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(EmpresaSelecionada()));
    // The flags switch whole conditions off inside the statement: 1 here ignores the local
    // company, and LIBERACAO other than 1 skips the test for a released payment. With release in
    // use, a title is found only if it is in an approved payment dated on the base date.
    q.ParamByName(QStringLiteral("UTILIZA_CC")).SetValue(qint64(V_UtilizaEmpresaLocalConformeContaCorrente));
    q.ParamByName(QStringLiteral("LOCAL")).SetValue(qint64(EmpresaLocal()));
    q.ParamByName(QStringLiteral("LIBERACAO")).SetValue(liberacao ? 1 : 0);
    q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase());
    q.Open();
    TEdit *campo = porChave ? Edit1 : Edit4;
    // Without a match the focus goes back to the field and Abort ends the operation, so the keys
    // collected so far and the displayed list are left as they were.
    if (q.IsEmpty()) {
        MessageDlg(MensagemInexistente(porChave), mtError, {mbOK});
        if (campo->CanFocus()) campo->SetFocus();
        data::Abort();
    }
    if (Inteiro(LeConfiguracao(QStringLiteral("obrigatorio_aceite_pagamento"))) == 1) {
        const QString origem = q.FieldByName(QStringLiteral("ORIGEM")).AsString();
        // With mandatory acceptance configured, origins T, A, D and C are exempt; another origin
        // needs an approval date. Origin "N" without a date, for instance, is stopped, whereas "T"
        // without one goes on.
        if (!QStringList{QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("C")}.contains(origem) &&
            q.FieldByName(QStringLiteral("DATA_APROVACAO_PAGTO")).IsNull())
            Para(QStringLiteral("Este título deve passar pelo processo de aceite !"), mtError);
    }
    // Keys are added without clearing the list, so titles searched one after another accumulate on
    // screen. Changing the criterion, showing the form or starting a write-off begins a new list.
    for (q.First(); !q.Eof(); q.Next())
        InsereClausulaIn(1, q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt());
    CarregaLista();
    SpeedButton3->SetEnabled(!Q_Titulo_Aberto.IsEmpty());
    b_detalhes->SetEnabled(!Q_Titulo_Aberto.IsEmpty());
    // The field is emptied so that the next number can be typed, and so that leaving it again does
    // not repeat the search: Edit4Exit, for one, returns at once on an empty text.
    campo->SetText(QString());
    if (campo->CanFocus()) campo->SetFocus();
    return true;
}

void TF_Pagamento_Titulo_Novo::Edit1Exit(TObject *) {
    bool ok = false;
    const qint64 chave = Numero(Edit1->Text(), &ok);
    // Text that is not a number is ignored in silence, as is 0, so the user can pass through the
    // field without causing a message.
    if (!ok || chave == 0) return;
    InsereChaves(QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR = CAST(:V0 AS NUMERIC)"), {chave}, true);
}

void TF_Pagamento_Titulo_Novo::Edit4Exit(TObject *) {
    const QString texto = Edit4->Text().trimmed();
    if (texto.isEmpty()) return;
    // A template whose %1 is replaced by the column to compare. It reaches the sales order through
    // the entry note's invoices, taking the note either from the instalments that carry the title
    // or from the title itself.
    static const QString porOrdem = QStringLiteral(
        "EXISTS (SELECT 1 FROM VORNA_MAT.NOTA_ENTRADA_INVOICE NI\n"
        "          JOIN VORNA_VEN.INVOICE IV ON IV.ID_INVOICE = NI.ID_INVOICE\n"
        "          JOIN VORNA_VEN.ORDEM_VENDA O ON O.ID_ORDEM_VENDA = IV.ID_ORDEM_VENDA\n"
        "         WHERE NI.SEQUENCIAL_NOTA_ENTRADA IN (\n"
        "               SELECT VN.SEQUENCIAL_NOTA_ENTRADA FROM VORNA_MAT.VENCIMENTOS_NOTA VN\n"
        "                WHERE VN.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
        "               UNION ALL SELECT T.SEQUENCIAL_NOTA_ENTRADA)\n"
        "           AND %1 = :V0)");
    QString condicao;
    switch (criterio_) {
    case crNumeroTitulo:
        condicao = QStringLiteral("BTRIM(T.NUMERO_TITULO) = :V0");
        break;
    case crCodigoBarras:
        condicao = QStringLiteral("BTRIM(T.NUMERO_TITULO_BANCO) = :V0");
        break;
    case crOrdemVenda:
        // The order's key is numeric while the typed value is bound as text, so the column is
        // cast. The two reference columns below are compared as they are.
        condicao = porOrdem.arg(QStringLiteral("CAST(O.ID_ORDEM_VENDA AS TEXT)"));
        break;
    case crReferenciaFrigorifico:
        condicao = porOrdem.arg(QStringLiteral("O.NUMERO_REFERENCIA_FRIGORIFICO"));
        break;
    case crReferenciaCliente:
        condicao = porOrdem.arg(QStringLiteral("O.NUMERO_REFERENCIA_CLIENTE"));
        break;
    default:
        return;
    }
    InsereChaves(condicao, {texto}, false);
}

void TF_Pagamento_Titulo_Novo::Edit3Exit(TObject *) {
    const QString texto = Edit3->Text().trimmed();
    // Blank or "0" only clears the description and starts no search, so the list on screen is
    // kept.
    if (texto.isEmpty() || texto == QLatin1String("0")) {
        Label2->SetCaption(QString());
        return;
    }
    // The same field serves two criteria. A supplier code is converted to a number for the lookup,
    // while a retention code is kept as text, which also preserves leading zeros.
    if (criterio_ == crFornecedor)
        Label2->SetCaption(BuscaCampo(QStringLiteral("vorna_mat.fornecedor"), QStringLiteral("razao_social"),
                                      QStringLiteral("codigo_fornecedor"), QString(), Numero(texto))
                               .toString());
    else
        Label2->SetCaption(BuscaCampo(QStringLiteral("vorna_fis.tipo_retencao_irrf"), QStringLiteral("descricao"),
                                      QStringLiteral("codigo_retencao"), QString(), texto)
                               .toString());
    b_executaClick(Edit3);
}

void TF_Pagamento_Titulo_Novo::edtIndiceExit(TObject *) {
    const qint64 indice = Numero(edtIndice->Text());
    // The name is only feedback for the user. The search itself takes the number from the field,
    // whether or not a description was found.
    lblDescricaoIndice->SetCaption(indice > 0 ? BuscaCampo(QStringLiteral("vorna_fin.indice"), QStringLiteral("descricao"),
                                                           QStringLiteral("codigo_indice"), QString(), indice)
                                                    .toString()
                                              : QString());
}

void TF_Pagamento_Titulo_Novo::Edit2Exit(TObject *) {
    const QString texto = Edit2->Text().trimmed();
    // The flag is cleared before the early returns, so a blank or non-numeric type does not keep
    // the setting of the type entered before it.
    imprime_cheque_avulso = 0;
    if (texto.isEmpty()) {
        Label5->SetCaption(QStringLiteral("< Nenhum >"));
        return;
    }
    static const QString condicao =
        QStringLiteral("PAGAR = 1 and pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1");
    bool ok = false;
    const qint64 codigo = Numero(texto, &ok);
    if (!ok) {
        Label5->SetCaption(QString());
        return;
    }
    // The extra condition applies the payable and permission rules to each lookup. A type the user
    // may not use shows an empty description and gives no cheque setting.
    Label5->SetCaption(BuscaCampo(QStringLiteral("vorna_fin.tipo_baixa"), QStringLiteral("descricao"),
                                  QStringLiteral("codigo_tipo_baixa"), condicao, codigo)
                           .toString());
    imprime_cheque_avulso = Inteiro(BuscaCampo(QStringLiteral("vorna_fin.tipo_baixa"),
                                               QStringLiteral("imprime_cheque_avulso"),
                                               QStringLiteral("codigo_tipo_baixa"), condicao, codigo));
    const QString tipo = BuscaCampo(QStringLiteral("vorna_fin.tipo_baixa"), QStringLiteral("tipo"),
                                    QStringLiteral("codigo_tipo_baixa"), condicao, codigo)
                             .toString()
                             .trimmed();
    // Type N writes off only the focused title, so the three buttons that change ticks are hidden
    // for it and an unfinished tick is cancelled. For the other types the ticks decide, and the
    // buttons are shown.
    const bool marca = tipo != QLatin1String("N");
    for (TControl *c : std::initializer_list<TControl *>{SpB_MarcarTodos, SpB_DesmarcarTodos, SpB_InverteSelecao})
        c->SetVisible(marca);
    if (!marca && Q_Titulo_Aberto.Active() && Q_Titulo_Aberto.State() != data::TDataSetState::dsBrowse)
        Q_Titulo_Aberto.Cancel();
}

void TF_Pagamento_Titulo_Novo::b_fornecedorClick(TObject *) {
    if (!F_PesquisaGlobal2) F_PesquisaGlobal2 = new TF_PesquisaGlobal2(Application);
    const bool fornecedor = criterio_ == crFornecedor;
    const QVariant v =
        fornecedor ? F_PesquisaGlobal2->Open(QStringLiteral("SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_FORNECEDOR AS "
                                                            "\"Código\", NOME_FANTASIA AS \"Fantasia\" FROM VORNA_MAT.FORNECEDOR"),
                                             2, 1, 1, pgWordSearch)
                   : F_PesquisaGlobal2->Open(QStringLiteral("SELECT CODIGO_RETENCAO AS \"Código Retenção\", DESCRICAO AS "
                                                            "\"Descrição\" FROM VORNA_FIS.TIPO_RETENCAO_IRRF "
                                                            "ORDER BY CODIGO_RETENCAO"),
                                             1, 2, 1, pgWordSearch);
    // Closing the search without choosing leaves the field and the list untouched. A chosen value
    // must be the code, not the name, because Edit3Exit looks it up and then runs the search.
    if (v.isNull() || !v.isValid()) return;
    Edit3->SetText(v.toString());
    Edit3Exit(Edit3);
}

void TF_Pagamento_Titulo_Novo::b_bancoClick(TObject *) {
    if (!F_PesquisaGlobal) F_PesquisaGlobal = new TF_PesquisaGlobal(Application);
    // With an international account currency only types B and N are offered; otherwise B, N, A, T
    // and CD are. The choice is made inside the statement through :INTERNACIONAL.
    const bool internacional = Inteiro(LeConfiguracao(QStringLiteral("conta_moeda_internacional"))) != 0;
    data::TQuery &q = *F_PesquisaGlobal->Query;
    q.SetSQLText(QStringLiteral(
        "SELECT DESCRICAO AS \"Descrição\", CODIGO_TIPO_BAIXA AS \"Código\",\n"
        "       CASE TIPO WHEN 'C' THEN 'Cheque Pré-Datado' WHEN 'B' THEN 'Banco' WHEN 'N' THEN 'Cancelamento'\n"
        "                 WHEN 'F' THEN 'Desconto Folha' WHEN 'D' THEN 'A Vista'\n"
        "                 WHEN 'A' THEN 'Compensação de Adiantamentos'\n"
        "                 WHEN 'T' THEN 'Compensação de Cheque de Terceiro'\n"
        "                 WHEN 'CD' THEN 'Compensação Financeira (Encontro de Contas)' ELSE ' ' END AS \"Tipo\"\n"
        "  FROM VORNA_FIN.TIPO_BAIXA\n"
        " WHERE UPPER(DESCRICAO) LIKE :WordSearch AND PAGAR = 1\n"
        "   AND PKG_TIPO_BAIXA.PERMISSAO_USUARIO(CODIGO_TIPO_BAIXA) = 1\n"
        "   AND (CASE WHEN CAST(:INTERNACIONAL AS NUMERIC) = 0 THEN TIPO IN ('B', 'N', 'A', 'T', 'CD')\n"
        "             ELSE TIPO IN ('B', 'N') END)\n"
        " ORDER BY DESCRICAO"));
    q.ParamByName(QStringLiteral("INTERNACIONAL")).SetValue(internacional ? 1 : 0);
    // The second column, "Código", is the one returned. If the columns of the statement change
    // order, this number must change with them.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Q_Tipo_Baixa.Close();
    Q_Tipo_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA")).SetValue(codigo);
    Q_Tipo_Baixa.Open();
    Edit2->SetText(codigo.toString());
    // Calling the exit handler gives a type picked from the list the same treatment as a typed
    // one: description, cheque flag and visibility of the tick buttons.
    Edit2Exit(Edit2);
}

// Sets ticks in the whole list: modo 0 ticks, 1 unticks and any other value inverts. With modo 2,
// a row holding "1" becomes "0" and the reverse. The changes stay in the dataset's cache.
void TF_Pagamento_Titulo_Novo::MarcaTodos(int modo) {
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    // The walk moves the cursor, so the position is saved and restored. Controls are detached
    // meanwhile, which keeps the grid from redrawing for each row; the two calls must stay paired.
    const data::TBookmark b = Q_Titulo_Aberto.GetBookmark();
    Q_Titulo_Aberto.DisableControls();
    for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next()) {
        const bool marcado = Q_Titulo_Aberto.FieldByName(QStringLiteral("SELECIONADO")).AsString() != QLatin1String("0");
        const bool novo = modo == 0 ? true : modo == 1 ? false : !marcado;
        // Rows already in the wanted state are skipped, which avoids an edit and a post that would
        // change nothing.
        if (novo == marcado) continue;
        Q_Titulo_Aberto.Edit();
        Q_Titulo_Aberto.FieldByName(QStringLiteral("SELECIONADO")).SetAsString(novo ? QStringLiteral("1") : QStringLiteral("0"));
        Q_Titulo_Aberto.Post();
    }
    Q_Titulo_Aberto.GotoBookmark(b);
    Q_Titulo_Aberto.EnableControls();
}

void TF_Pagamento_Titulo_Novo::SpB_MarcarTodosClick(TObject *) { MarcaTodos(0); }
void TF_Pagamento_Titulo_Novo::SpB_DesmarcarTodosClick(TObject *) { MarcaTodos(1); }
void TF_Pagamento_Titulo_Novo::SpB_InverteSelecaoClick(TObject *) { MarcaTodos(2); }

// Runs the last search again with the same parameters, as after a write-off. The statement is not
// rebuilt, so changes in the criterion fields since the last search have no effect here.
void TF_Pagamento_Titulo_Novo::Reativa_Sql(TObject *) {
    Edit1->SetText(QString());
    if (Q_Titulo_Aberto.Params().Count() > 0 && !Q_Titulo_Aberto.SQLText().isEmpty()) {
        // Names and values are copied before the query is closed and bound again by name
        // afterwards. Pending edits, mainly ticks, are dropped between the two steps, so the list
        // returns with the values from the database.
        QList<QPair<QString, QVariant>> parametros;
        for (int i = 0; i < Q_Titulo_Aberto.Params().Count(); ++i)
            parametros << qMakePair(Q_Titulo_Aberto.Params()[i].Name, Q_Titulo_Aberto.Params()[i].Value);
        Q_Titulo_Aberto.Close();
        Q_Titulo_Aberto.CancelUpdates();
        for (const auto &p : parametros) Q_Titulo_Aberto.ParamByName(p.first).SetValue(p.second);
        Q_Titulo_Aberto.Open();
        // The reloaded list may hold fewer titles, so the stored currencies are replaced as well.
        GravaMoedasDaLista();
    }
    if (criterio_ != crChave) {
        SpeedButton3->SetEnabled(Q_Titulo_Aberto.Active() && !Q_Titulo_Aberto.IsEmpty());
        b_detalhes->SetEnabled(SpeedButton3->Enabled() && PageControl1->ActivePage() == TabTitulosVencidos);
    }
}

void TF_Pagamento_Titulo_Novo::b_detalhesClick(TObject *) {
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    Banco()->Execute(QStringLiteral("DELETE FROM vorna_fin.temp_moeda_liquidacao"));
    const qint64 chave = Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    // An assigned handler takes over completely. Only when none has been set does the form open
    // the read-only view itself.
    if (AbreDetalheTitulo()) {
        AbreDetalheTitulo()(this, double(chave));
        return;
    }
    MostraTituloSoLeitura(this, Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), chave);
}

// Opens one title in its own screens through the global F_Titulo_Pagar, which is created here and
// freed on both the normal and the failing path. It is given everything it needs as arguments and
// relies on no open list.
void TF_Pagamento_Titulo_Novo::MostraTituloSoLeitura(TComponent *dono, const QVariant &empresa, qint64 chave) {
    // The payable title's own screens, read-only.
    F_Titulo_Pagar = CreateForm<TF_Titulo_Pagar>(dono);
    try {
        data::TQuery *q = F_Titulo_Pagar->Q_TituloPagar;
        q->Close();
        q->ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q->ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario());
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        // Open, settled and overdue titles are all admitted, so the key finds the title whatever
        // its state.
        for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
            q->ParamByName(QLatin1String(p)).SetAsString(QStringLiteral("S"));
        q->Open();
        TF_Titulo_Pagar_Detalhe *d = F_Titulo_Pagar->Detalhe();
        // Everything is disabled first and the few exceptions are enabled after it; in the
        // opposite order they would be disabled again. The memos are enabled but read-only, so
        // that long texts can still be scrolled and selected.
        HabilitaControles(d, false);
        d->B_Sair->SetEnabled(true);
        d->Novo1->SetVisible(false);
        d->Grava1->SetVisible(false);
        d->Grava1->SetEnabled(false);
        d->AdrockDBCalcEdit4->SetReadOnly(true);
        for (TDBMemo *m : {d->edmObservacao, d->edmObservacaoPagEletronico}) {
            m->SetEnabled(true);
            m->SetReadOnly(true);
            m->SetColor(clBtnFace);
        }
        // True unless both an approval and a visto exist: counts of 1 and 0 give true, 1 and 1
        // give false.
        d->AtivaOuDesativa = q->FieldByName(QStringLiteral("EXISTE_APROVACAO")).AsInteger() == 0 ||
                             q->FieldByName(QStringLiteral("EXISTE_VISTO")).AsInteger() == 0;
        d->MainTable = q;
        d->ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_Titulo_Pagar);
        throw;
    }
    ui::FreeAndNil(F_Titulo_Pagar);
}

// ---------------------------------------------------------------- the write-off

bool TF_Pagamento_Titulo_Novo::LeParametrosLiquidacao() {
    // Loads the write-off settings of the local company into members: default accounts, the keys
    // used in the calculation and the grouping option. It returns false when the company has no
    // parameter row, and the members then keep their former content, so the caller must not go on.
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT P.*, A1.CONTA AS CONTA_A1, A2.CONTA AS CONTA_A2, D1.CONTA AS CONTA_D1, D2.CONTA AS CONTA_D2\n"
        "  FROM VORNA_FIN.PARAMETROS P\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL A1 ON A1.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO1\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL A2 ON A2.CODIGO_CONTA_CONTABIL = P.PAG_ACRESCIMO2\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL D1 ON D1.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO1\n"
        "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL D2 ON D2.CODIGO_CONTA_CONTABIL = P.PAG_DESCONTO2\n"
        " WHERE P.CODIGO_EMPRESA = CAST(:CODIGO_EMPRESA AS NUMERIC)"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(qint64(EmpresaLocal()));
    q.Open();
    if (q.IsEmpty()) return false;
    // Account numbers are stored, not keys. GravaLinha writes them to the line as if typed, and
    // the BeforePost handler resolves and checks them like the user's own entries.
    conta_ca[0] = q.FieldByName(QStringLiteral("CONTA_A1")).AsString();
    conta_ca[1] = q.FieldByName(QStringLiteral("CONTA_A2")).AsString();
    conta_cd[0] = q.FieldByName(QStringLiteral("CONTA_D1")).AsString();
    conta_cd[1] = q.FieldByName(QStringLiteral("CONTA_D2")).AsString();
    chaves = LeChavesLinha(q);
    Agrupa = q.FieldByName(QStringLiteral("AGRUPAR_FORNECEDOR_LIQUIDACAO")).AsInteger();
    return true;
}

pagamentos::LinhaCalculada TF_Pagamento_Titulo_Novo::CalculaLinhaTitulo(const QDate &dataPagamento) {
    return CalculaLinhaDe(Q_Titulo_Aberto, dataPagamento);
}

pagamentos::LinhaCalculada TF_Pagamento_Titulo_Novo::CalculaLinhaDe(const data::TDataSet &t,
                                                                  const QDate &dataPagamento) {
    // The open amount and the title's value may be in different currencies, so each has its own
    // factor to the payment currency. If the indexes are equal, one factor serves both and the
    // second lookup is spared. indice_conta_default must already be decided.
    const int indiceAberto = t.FieldByName(QStringLiteral("INDICE_VLR_ABERTO")).AsInteger();
    const int indiceValor = t.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    const QString f = ConversaoMoedas(indiceAberto, indice_conta_default, DataBase());
    const QString fv = indiceValor == indiceAberto ? f : ConversaoMoedas(indiceValor, indice_conta_default, DataBase());
    return pagamentos::CalculaLinha(LeEncargos(t), chaves, f, fv, dataPagamento);
}

pagamentos::LinhaCalculada TF_Pagamento_Titulo_Novo::CalculaLinhaTitulo(const QDate &dataPagamento,
                                                                      const QString &fator) {
    // With a factor supplied by the caller, no rate is looked up and the same factor applies to
    // the open amount and to the title's value.
    return pagamentos::CalculaLinha(LeEncargos(Q_Titulo_Aberto), chaves, fator, fator, dataPagamento);
}

// Appends one line for the list's current title. The append assigns the keys and the post resolves
// the accounts and the net value, both through the handlers set in CriaConsultas. Before calling,
// set empresa, indice_titulo and indice_conta_default, and open Q_Pagamento_Titulo.
void TF_Pagamento_Titulo_Novo::GravaLinha(const pagamentos::LinhaCalculada &l, const QString &tipoBaixa) {
    data::TQuery &q = Q_Pagamento_Titulo;
    q.Append();
    q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    pagamentos::EscreveLinha(q, l);
    q.FieldByName(QStringLiteral("CONTA_CA1")).SetAsString(conta_ca[0]);
    q.FieldByName(QStringLiteral("CONTA_CA2")).SetAsString(conta_ca[1]);
    q.FieldByName(QStringLiteral("CONTA_CD1")).SetAsString(conta_cd[0]);
    q.FieldByName(QStringLiteral("CONTA_CD2")).SetAsString(conta_cd[1]);
    q.FieldByName(QStringLiteral("CODIGO_TIPO_BAIXA")).SetValue(Numero(tipoBaixa));
    // A null QTime beside a valid date makes Qt use midnight, so the line carries the base date
    // without a time of day.
    q.FieldByName(QStringLiteral("DATA")).SetValue(QDateTime(DataBase(), QTime()));
    q.FieldByName(QStringLiteral("MOEDA_PAGAMENTO")).SetValue(indice_conta_default);
    q.FieldByName(QStringLiteral("VALOR_COTACAO"))
        .SetAsString(ConversaoMoedas(indice_titulo, indice_conta_default, DataBase()));
    q.Post();
}

// Undoes an unfinished payment: unsent lines are dropped locally and the server routine removes
// the transaction. Compensation of advances has a routine of its own, so the flag must match the
// type the transaction was begun with. Without a transaction key there is nothing on the server to
// remove.
void TF_Pagamento_Titulo_Novo::CancelaTransacao(bool adiantamento) {
    if (Q_Pagamento_Titulo.Active()) Q_Pagamento_Titulo.CancelUpdates();
    if (seqTransacaoPag <= 0) return;
    const QString rotina = adiantamento ? QStringLiteral("cancela_transacao_pagto_adto")
                                        : QStringLiteral("cancela_transacao_pagamento");
    Banco()->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.%1($1)").arg(rotina), {qint64(seqTransacaoPag)});
}

void TF_Pagamento_Titulo_Novo::SpeedButton3Click(TObject *) {
    if (!Q_Titulo_Aberto.Active() || Q_Titulo_Aberto.IsEmpty()) return;
    // Factors are kept for one write-off only, so a rate corrected in the meantime is read afresh
    // at the next one.
    fatores_.clear();
    // Settles an edit still open on the list, so that the ticks read below include the row the
    // user is on.
    Q_Titulo_Aberto.CheckBrowseMode();
    data::TDatabase *db = Banco();
    const QString tipoBaixa = Edit2->Text().trimmed();

    // 2. Key lists and the currency of the focused title.
    LimpaClausulaIn(1);
    LimpaClausulaIn(9);
    // 0 means the payment currency is not decided yet. It is fixed in step 4, or set to the
    // national currency by BaixaPorCancelamento, before a line is calculated.
    indice_conta_default = 0;
    indice_titulo = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();

    // 3. The write-off type.
    Q_Tipo_Baixa.Close();
    Q_Tipo_Baixa.ParamByName(QStringLiteral("TIPO_BAIXA")).SetValue(Numero(tipoBaixa));
    Q_Tipo_Baixa.Open();
    if (Q_Tipo_Baixa.IsEmpty()) {
        MessageDlg(QStringLiteral("Tipo baixa inválido !"), mtError, {mbOK});
        if (Edit2->CanFocus()) Edit2->SetFocus();
        data::Abort();
    }
    // Repeated here because the type can be used without the field having lost the focus. It
    // brings the caption, the cheque flag and the tick buttons into line with the type just found.
    Edit2Exit(Edit2);
    const QString tipo = Q_Tipo_Baixa.FieldByName(QStringLiteral("TIPO")).AsString().trimmed();
    const bool cancelamento = tipo == QLatin1String("N");

    // The titles this write-off covers: the ticked ones (type N: the focused one).
    std::vector<data::TBookmark> titulos;
    QStringList chavesCobertas;
    // The user's row is remembered because the checks below move through the list. The selection
    // is held as bookmarks, and its keys as text for the array in the next query.
    const data::TBookmark focado = Q_Titulo_Aberto.GetBookmark();
    data::TField &chaveTitulo = Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    if (cancelamento) {
        titulos.push_back(focado);
        chavesCobertas << QString::number(chaveTitulo.AsLargeInt());
    } else {
        data::TField &selecionado = Q_Titulo_Aberto.FieldByName(QStringLiteral("SELECIONADO"));
        for (Q_Titulo_Aberto.First(); !Q_Titulo_Aberto.Eof(); Q_Titulo_Aberto.Next())
            if (selecionado.AsString() != QLatin1String("0")) {
                titulos.push_back(Q_Titulo_Aberto.GetBookmark());
                chavesCobertas << QString::number(chaveTitulo.AsLargeInt());
            }
        Q_Titulo_Aberto.GotoBookmark(focado);
    }

    // 1. A pending write-off by cancellation of any title paid refuses it
    // (all of them asked in one statement).
    if (!chavesCobertas.isEmpty() &&
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_ger.pagamento_fatura_wf "
                                         "WHERE sequencial_titulo_pagar = ANY(CAST($1 AS NUMERIC[])) "
                                         "AND situacao = 'P' LIMIT 1"),
                          {QStringLiteral("{%1}").arg(chavesCobertas.join(QLatin1Char(',')))})
            .isValid())
        Para(QStringLiteral("Atenção! Operação não permitida! Este título possui uma baixa por cancelamento "
                            "pendente de aprovação."),
             mtWarning);

    // 4. The payment currency, from the type's default account.
    if (!cancelamento) {
        // A default account of the company comes before a general one: rows with a company sort
        // ahead of those with a null company, and only the first row is read. If company 3 has
        // account X and the general row has Y, X decides.
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "SELECT CC.CODIGO_INDICE AS INDICE_CONTA,\n"
            "       CC.NUMERO_CONTA || '-' || COALESCE(CC.NOME, '') AS CONTA,\n"
            "       BC.CODIGO_BANCO || '-' || COALESCE(BC.NOME, '') AS BANCO,\n"
            "       AG.CODIGO_AGENCIA || '-' || COALESCE(AG.NOME, '') AS AGENCIA,\n"
            "       (SELECT N.CODIGO_INDICE || '-' || N.DESCRICAO FROM VORNA_FIN.INDICE N WHERE N.CODIGO_INDICE = C.MOEDA_NACIONAL) AS NACIONAL,\n"
            "       (SELECT N.CODIGO_INDICE || '-' || N.DESCRICAO FROM VORNA_FIN.INDICE N WHERE N.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) AS ESTRANGEIRA\n"
            "  FROM VORNA_FIN.TIPO_BAIXA_CONTA_DEFAULT D\n"
            "  JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE\n"
            "  LEFT JOIN VORNA_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
            "  LEFT JOIN VORNA_FIN.BANCO BC ON BC.CODIGO_BANCO = AG.CODIGO_BANCO\n"
            "  CROSS JOIN (SELECT * FROM VORNA.CONFIG_VORNA LIMIT 1) C\n"
            " WHERE D.CODIGO_TIPO_BAIXA = CAST(:TIPO AS NUMERIC)\n"
            "   AND (D.CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC) OR D.CODIGO_EMPRESA IS NULL)\n"
            " ORDER BY D.CODIGO_EMPRESA NULLS LAST"));
        q.ParamByName(QStringLiteral("TIPO")).SetValue(Numero(tipoBaixa));
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(qint64(EmpresaLocal()));
        q.Open();
        if (q.IsEmpty()) {
            // Without a default account the payment is made in the currency of the focused title.
            indice_conta_default = indice_titulo;
        } else {
            const int a = q.FieldByName(QStringLiteral("INDICE_CONTA")).AsInteger();
            // The account's currency is accepted if it is one of the two configured. With national
            // 1 and foreign 2, an account in 2 gives 2. An account in 3 falls back to 1 when the
            // list reports more than one selected index, and is refused with the account's details
            // when it does not.
            if (a == moeda_nacional || (moeda_estrangeira1 != 0 && a == moeda_estrangeira1)) {
                indice_conta_default = a;
            } else if (Q_Titulo_Aberto.FieldByName(QStringLiteral("INDICES_SELECIONADOS")).AsInteger() > 1 &&
                       moeda_estrangeira1 != 0) {
                indice_conta_default = moeda_nacional;
            } else {
                if (Edit2->CanFocus()) Edit2->SetFocus();
                Para(QStringLiteral("Não pode ser utilizada para pagamento a moeda cadastrada na \r"
                                    "    Conta: %1\r    Banco: %2\r  Agência: %3\rUtilizar a(s) moeda(s) \r%4\r%5\r")
                         .arg(q.FieldByName(QStringLiteral("CONTA")).AsString(),
                              q.FieldByName(QStringLiteral("BANCO")).AsString(),
                              q.FieldByName(QStringLiteral("AGENCIA")).AsString(),
                              q.FieldByName(QStringLiteral("NACIONAL")).AsString(),
                              q.FieldByName(QStringLiteral("ESTRANGEIRA")).AsString()),
                     mtError);
            }
        }
    }

    // 5. The financial parameters of the local company.
    if (!LeParametrosLiquidacao())
        Para(QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"), mtWarning);

    // 6. The payment transaction. From here on every stop drops it again.
    seqTransacaoPag = ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_TRANSACAO_PAGAMENTO"));
    try {
        // The transaction needs a concrete company, so with "<Todas>" (key 0) selected the local
        // company is sent in its place. If 0 is selected and the local company is 3, both company
        // arguments are 3.
        db->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.gera_transacao_pagamento($1, $2, $3, $4, $5)"),
                    {qint64(seqTransacaoPag), qint64(EmpresaSelecionada() != 0 ? EmpresaSelecionada() : EmpresaLocal()),
                     qint64(EmpresaLocal()), DataBase(), tipoBaixa});
    } catch (const data::EDatabaseError &e) {
        Q_TransacaoPag.Close();
        Q_TransacaoPag.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(seqTransacaoPag));
        Q_TransacaoPag.Open();
        // The database's own message is kept in front and the advice to search the title again is
        // added. Other kinds of exception pass through unchanged.
        throw data::Exception(e.Message() + QStringLiteral("\r\rProblemas ao gerar a transação de Pagamento.\r"
                                                           "Pesquise o título e informe os dados da Baixa para "
                                                           "tentar novamente!"));
    }
    // The header just generated on the server is opened here because NOMINAL is edited on it
    // later, and because it is cancelled along with the rest when the user backs out.
    Q_TransacaoPag.Close();
    Q_TransacaoPag.ParamByName(QStringLiteral("ID_TRANSACAO_PAGAMENTO")).SetValue(qint64(seqTransacaoPag));
    Q_TransacaoPag.Open();

    // Remembered outside the try block, since the handler at its end needs it to choose the
    // matching cancel routine.
    const bool adiantamento = tipo == QLatin1String("A");
    try {
        // 8. Early payment.
        if (!Q_ParametrosFinanceiro.IsEmpty() &&
            Q_ParametrosFinanceiro.FieldByName(QStringLiteral("PERMITE_PAGAMENTO_ANTECIPADO")).AsInteger() == 0) {
            // Applies to a cancellation as well, as titulos then holds the focused title. A due
            // date after the base date needs a release: due 12 May with base date 10 May and flag
            // 0 is refused, while due 10 May passes.
            for (data::TBookmark b : titulos) {
                Q_Titulo_Aberto.GotoBookmark(b);
                if (Q_Titulo_Aberto.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date() > DataBase() &&
                    Q_Titulo_Aberto.FieldByName(QStringLiteral("PAGAMENTO_ANTECIPADO_LIBERADO")).AsInteger() == 0)
                    Para(QStringLiteral("Operação não permitida! O Título %1 não está liberado para pagamento "
                                        "antecipado ou a ocorrência de liberação não está aprovada!")
                             .arg(Q_Titulo_Aberto.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()),
                         mtError);
            }
            Q_Titulo_Aberto.GotoBookmark(focado);
        }

        // 9. The selection.
        if (!cancelamento) {
            if (titulos.empty()) Para(QStringLiteral("Não foi selecionado Títulos para realizar a baixa."), mtWarning);
            // For type CD, with financial compensation in use, every title must share the company
            // and currency of the first one. The first title is read as the reference before the
            // loop compares the rest.
            if (tipo == QLatin1String("CD") &&
                Q_ParametrosFinanceiro.FieldByName(QStringLiteral("UTILIZA_COMPENSACAO_FINANCEIRA")).AsInteger() == 1) {
                Q_Titulo_Aberto.GotoBookmark(titulos.front());
                const QVariant emp = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
                const int moe = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
                for (data::TBookmark b : titulos) {
                    Q_Titulo_Aberto.GotoBookmark(b);
                    if (Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() != emp)
                        Para(QStringLiteral("Operação não permitida! Os Títulos selecionados não são da mesma Empresa!"),
                             mtWarning);
                    if (Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger() != moe)
                        Para(QStringLiteral("Operação não permitida! Os Títulos selecionados não são da mesma Moeda!"),
                             mtWarning);
                }
            }
        }

        // 10. The lines.
        Q_Pagamento_Titulo.Close();
        // The base statement is set again so that the lines are appended to the unrestricted
        // query. The update object is assigned after it, so that ApplyUpdates has its statements.
        Q_Pagamento_Titulo.SetSQLText(sql_anterior);
        Q_Pagamento_Titulo.UpdateObject = &Upd_Pagamento_Titulo;
        Q_Pagamento_Titulo.Open();
        // Cancellation continues on its own path with one title and its own dialog. It returns
        // early, so the work statement is reset and the list reloaded here instead of at the end.
        // An exception on that path still reaches the handler below and drops the transaction.
        if (cancelamento) {
            Q_Titulo_Aberto.GotoBookmark(focado);
            BaixaPorCancelamento(tipoBaixa);
            Q_Pagamento_Titulo.Close();
            Q_Pagamento_Titulo.SetSQLText(sql_anterior);
            Reativa_Sql(SpeedButton3);
            return;
        }
        const bool paraguai = LeConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString().trimmed() ==
                              QLatin1String("5860");
        const bool exigeBanco = Inteiro(LeConfiguracao(QStringLiteral("obrigatorio_banco_pagar"))) == 1;
        QString cnpjPrimeiro;
        int indicePrimeiro = -1;
        QVariant fornecedorPrimeiro;
        Currency total;
        QVariantList chavesTitulos;
        // Key list 9 is read as a set: each supplier's CNPJ goes in once.
        QSet<QString> cnpjsNaLista;
        // Every line names the same accounts: each is looked up once.
        QHash<QString, ContaLida> contas;
        contasDaBaixa_ = &contas;
        // The hash is local, so the pointer to it must not outlive this block. The guard is
        // declared after the hash and therefore runs before it is destroyed, also when a check
        // throws in the middle of the loop.
        const auto esqueceContas = qScopeGuard([this] { contasDaBaixa_ = nullptr; });
        // the lines' keys in one statement
        chavesLinhas_.clear();
        // Keys left over when a check stops the loop are discarded, so a later line cannot take a
        // key reserved for an abandoned write-off.
        const auto esqueceChaves = qScopeGuard([this] { chavesLinhas_.clear(); });
        {
            data::TQuery k;
            k.SetSQLText(QStringLiteral("SELECT nextval('vorna_fin.sq_transacao_titulo_pagar') AS CHAVE "
                                        "FROM generate_series(1, CAST(:N AS integer))"));
            // One key per title, in the order of the lines: with 3 titles ticked, 3 keys are
            // queued and the third append empties the queue. The gaps left by an abandoned
            // write-off do no harm, as sequence values need not be contiguous.
            k.ParamByName(QStringLiteral("N")).SetValue(qint64(titulos.size()));
            k.Open();
            for (k.First(); !k.Eof(); k.Next()) chavesLinhas_.push_back(k.FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
        }
        // Each pass checks one title and then writes its line, so a later title can still be
        // refused after earlier lines were appended. Those lines are only in the cache at that
        // point and are dropped by CancelaTransacao.
        for (size_t i = 0; i < titulos.size(); ++i) {
            Q_Titulo_Aberto.GotoBookmark(titulos[i]);
            const QString cnpj = Q_Titulo_Aberto.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString();
            // A supplier without a CNPJ is entered as "-", so the list gets a visible entry
            // instead of an empty one.
            const QString naLista = cnpj.isEmpty() ? QStringLiteral("-") : cnpj;
            if (!cnpjsNaLista.contains(naLista)) {
                cnpjsNaLista.insert(naLista);
                InsereClausulaIn(9, naLista);
            }
            const int indice = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
            // Under this country setting, a write-off may cover only one supplier and one
            // currency. The reference values start as an empty string and -1, meaning none seen
            // yet, and are taken from the titles as the loop goes.
            if (paraguai) {
                if (cnpjPrimeiro.isEmpty()) cnpjPrimeiro = cnpj;
                if (!cnpjPrimeiro.isEmpty() && cnpj != cnpjPrimeiro)
                    Para(QStringLiteral("ATENÇÃO: Exístem títulos selecionados que pertencem a mais de um fornecedor. "
                                        "Por favor selecione apenas títulos do mesmo fornecedor!\""),
                         mtWarning);
                if (indicePrimeiro < 0) indicePrimeiro = indice;
                if (indice != indicePrimeiro)
                    Para(QStringLiteral("ATENÇÃO: Exístem títulos selecionados que contém índices diferentes. Por "
                                        "favor selecione apenas títulos que contenham o mesmo indice!\""),
                         mtWarning);
            }
            codigo_fornecedor = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat();
            if (adiantamento) {
                // A title that is itself an advance, with an origin starting with A, cannot be
                // paid out of advances.
                if (Q_Titulo_Aberto.FieldByName(QStringLiteral("ORIGEM")).AsString().startsWith(QLatin1Char('A')))
                    Para(QStringLiteral("ATENÇÃO! Não é permitido realizar a baixa de um título de Adiantamento\n"
                                        "utilizando o tipo de Baixa \"Compensação Adiantamento\". Por favor verifique."),
                         mtWarning);
                if (i == 0) fornecedorPrimeiro = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
                if (Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value() != fornecedorPrimeiro)
                    Para(QStringLiteral("ATENÇÃO! Para Baixa do Tipo \"Adiantamento Fornecedor\" os títulos "
                                        "selecionados devem \npertencer ao mesmo fornecedor. Por favor verifique."),
                         mtWarning);
                // The open advances are looked up once, at the last title. By then the loop has
                // confirmed that the titles have the same supplier, so the last CNPJ stands for
                // all of them. The query stays open when it finds a balance.
                if (i + 1 == titulos.size()) {
                    Q_TitulosAdiantamento.Close();
                    Q_TitulosAdiantamento.ParamByName(QStringLiteral("CGC_FORNECEDOR")).SetAsString(cnpj);
                    Q_TitulosAdiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
                        .SetValue(Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
                    Q_TitulosAdiantamento.Open();
                    if (Q_TitulosAdiantamento.IsEmpty()) {
                        Q_TitulosAdiantamento.Close();
                        Para(QStringLiteral("ATENÇÃO! Não será possível realizar a baixa do(s) títulos(s) "
                                            "selecionado(s) utilizando o tipo\nde baixa \"Compensação de "
                                            "Adiantamentos\", pois o fornecedor não possue saldo de Adiantamento.\n"
                                            "Por favor verifique."),
                             mtWarning);
                    }
                }
            }
            if (exigeBanco) {
                const QVariant banco = db->ExecuteScalar(
                    QStringLiteral("SELECT 1 FROM vorna_fin.banco WHERE codigo_banco = $1"),
                    {Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()});
                if (Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_BANCO")).IsNull() || !banco.isValid())
                    Para(QStringLiteral("Título %1, não possui banco portador, processamento cancelado !")
                             .arg(Q_Titulo_Aberto.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()),
                         mtInformation);
            }
            // These members are inputs of the two calls that follow: empresa for resolving the
            // accounts and indice_titulo for the rate written on the line. They must be set for
            // each title, as the selection can mix currencies.
            empresa = EmpresaLocal();
            indice_titulo = indice;
            const pagamentos::LinhaCalculada l = CalculaLinhaTitulo(DataBase());
            GravaLinha(l, tipoBaixa);
            // Sums the net values as calculated, in the payment currency. The dialog receives the
            // sum as its first caption.
            total += l.liquido;
            chavesTitulos << Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
        }
        // The lines go to the work table at once, so the dialogs reopen them.
        Q_Pagamento_Titulo.ApplyUpdates();
        // The cached changes are marked as done once they have been written; otherwise closing and
        // reopening the query would still carry them as pending.
        Q_Pagamento_Titulo.CommitUpdates();

        // 12. The suppliers' open advance balances, when the company asks
        // for the warning: the user may stop here.
        if (!adiantamento && Inteiro(BuscaCampo(QStringLiteral("vorna_fin.parametros"),
                                                QStringLiteral("emite_aviso_saldo_adiantamento"),
                                                QStringLiteral("codigo_empresa"), QString(),
                                                qint64(EmpresaLocal()))) == 1) {
            // The form is created to run its query and is shown only if a balance exists. Any
            // answer other than OK raises Abort, after the form has been freed, and the handler
            // below then drops the transaction.
            auto *aviso = CreateForm<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(Application);
            bool segue = true;
            try {
                aviso->Q_SaldoFornecedorAdiantamento.Close();
                aviso->Q_SaldoFornecedorAdiantamento.Open();
                if (!aviso->Q_SaldoFornecedorAdiantamento.IsEmpty()) {
                    aviso->ShowModal();
                    segue = aviso->ModalResult() == mrOk;
                }
            } catch (...) {
                aviso->Free();
                throw;
            }
            aviso->Free();
            if (!segue) data::Abort();
        }

        // 13. Hand-over to the write-off dialog.
        QString nominal = Q_Titulo_Aberto.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // The name for NOMINAL was taken from the list's current row, which is the last title of
        // the loop, so the loop must not be followed by anything that moves the list before that.
        Q_Pagamento_Titulo.Close();
        QString restrito = sql_anterior;
        // The key filter is inserted just ahead of the ORDER BY. The searched text must match the
        // statement of PagamentoTitulo() exactly, line break and alias included; if it is not
        // found, replace leaves the text unchanged and :CHAVES does not exist in it.
        restrito.replace(QStringLiteral("\n ORDER BY TTP."),
                         QStringLiteral("\n   AND TTP.SEQUENCIAL_TITULO_PAGAR = ANY(CAST(:CHAVES AS NUMERIC[]))\n ORDER BY TTP."));
        Q_Pagamento_Titulo.SetSQLText(restrito);
        QStringList chavesTexto;
        for (const QVariant &c : chavesTitulos) chavesTexto << c.toString();
        // The keys travel as one array literal, such as "{101,102}", so the statement is the same
        // for one title or for hundreds.
        Q_Pagamento_Titulo.ParamByName(QStringLiteral("CHAVES"))
            .SetAsString(QStringLiteral("{%1}").arg(chavesTexto.join(QLatin1Char(','))));
        Q_Pagamento_Titulo.Open();
        Q_DescIndice.Close();
        // The description shown is that of the payment currency; the national currency stands in
        // if none was decided.
        Q_DescIndice.ParamByName(QStringLiteral("CODIGO_INDICE"))
            .SetValue(indice_conta_default != 0 ? indice_conta_default : moeda_nacional);
        Q_DescIndice.Open();
        // The header is left in edit mode for the dialog to continue with. The name is cut to 40
        // characters before it is stored.
        Q_TransacaoPag.Edit();
        Q_TransacaoPag.FieldByName(QStringLiteral("NOMINAL")).SetAsString(nominal.left(40));

        TF_Pagamento_Titulo_Novo_Baixa *dialogo = CreateForm<TF_Pagamento_Titulo_Novo_Baixa>(Application);
        // The dialog is registered in its global while it is open and removed from it before being
        // freed, on both paths, so the global does not point at a deleted form.
        F_Pagamento_Titulo_Novo_Baixa = dialogo;
        dialogo->Label9->SetCaption(pagamentos::FormataValor(total));
        dialogo->operacao = QStringLiteral("N");
        try {
            dialogo->ShowModal();
        } catch (...) {
            F_Pagamento_Titulo_Novo_Baixa = nullptr;
            dialogo->Free();
            throw;
        }
        // The result has to be read before the dialog is freed.
        const bool confirmado = dialogo->ModalResult() == mrOk;
        F_Pagamento_Titulo_Novo_Baixa = nullptr;
        dialogo->Free();
        // Closed without confirming (Cancel, the window's close): nothing stays.
        if (!confirmado) {
            // The open edit is cancelled first, then the cached changes of the header, and last
            // the transaction on the server. This path does not throw, so it goes on to the reset
            // and reload at the end.
            if (Q_TransacaoPag.State() != data::TDataSetState::dsBrowse) Q_TransacaoPag.Cancel();
            Q_TransacaoPag.CancelUpdates();
            CancelaTransacao(adiantamento);
        }
    } catch (...) {
        // Every stop (a check, Cancel, an error) drops the transaction begun above.
        CancelaTransacao(adiantamento);
        // The filtered statement must not remain in place, because the next write-off and the
        // other users of this query expect the base text. The exception is passed on after the
        // cleanup.
        Q_Pagamento_Titulo.Close();
        Q_Pagamento_Titulo.SetSQLText(sql_anterior);
        throw;
    }
    // 15. Back to the base statements and the list reloaded.
    Q_Pagamento_Titulo.Close();
    Q_Pagamento_Titulo.SetSQLText(sql_anterior);
    // Reloads the list after a confirmed write-off and after a cancelled one alike, so titles
    // already paid disappear and the ticks return to their database values.
    Reativa_Sql(SpeedButton3);
}

// ---------------------------------------------------------------- write-off by cancellation

QByteArray TF_Pagamento_Titulo_Novo::RelatorioLiquidacao() {
    using namespace report;
    // Prints the line in Q_Pagamento_Titulo to a PDF and returns its bytes for storage with the
    // approval request. The query must be open and hold only that line, as BaixaPorCancelamento
    // leaves it, because the report prints a detail for each row.
    TReport r;
    r.Name = QStringLiteral("ppRelatorio");
    r.ReportTitle = QStringLiteral("Liquidação por Cancelamento - Pagar");
    r.DataSet = &Q_Pagamento_Titulo;
    TRBand *titulo = r.AddBand(TBandType::rbTitle, QStringLiteral("Titulo"));
    titulo->Height = 12;
    TRLabel *t = titulo->AddLabel(QStringLiteral("QRLabel1"), r.ReportTitle, 0, 2, r.BandWidth());
    t->Font.Size = 14;
    t->Font.Bold = true;
    TRBand *detalhe = r.AddBand(TBandType::rbDetail, QStringLiteral("Detalhe"));
    // Fits the fields below: 17 rows of 5, starting at 2, end at 87. An eighteenth row would use
    // the height up to 92 exactly; beyond that the band has to grow.
    detalhe->Height = 92;
    const struct {
        const char *rotulo, *campo;
    } campos[] = {{"Empresa:", "DESCRICAO_EMPRESA"},      {"Fornecedor:", "DESCRICAO_FORNECEDOR"},
                  {"Emissão:", "DATA_EMISSAO"},            {"Vencimento:", "DATA_VENCIMENTO"},
                  {"Moeda:", "DESCRICAO_INDICE"},          {"Chave::", "SEQUENCIAL_TITULO_PAGAR"},
                  {"Número:", "NUMERO_TITULO"},            {"Valor Original:", "VALOR"},
                  {"Em Aberto:", "F_VALOR_ABERTO"},        {"Data:", "DATA"},
                  {"Tipo de Baixa:", "DESCRICAO_TIPO_BAIXA"}, {"Documento:", "NUMERO_RECIBO"},
                  {"Valor Bruto:", "VALOR_BRUTO"},         {"Acréscimos:", "ACRESCIMOS"},
                  {"Descontos:", "DESCONTOS"},             {"Valor Líquido:", "VALOR_LIQUIDO"},
                  {"Observações:", "OBSERVACAO"}};
    double y = 2;
    int n = 0;
    // Each pass adds a caption and its bound field on the same height, numbered L0 and T0, L1 and
    // T1 and so on. To print another column, add a pair to the array.
    for (const auto &c : campos) {
        detalhe->AddLabel(QStringLiteral("L%1").arg(n), QString::fromUtf8(c.rotulo), 0, y, 35);
        detalhe->AddDBText(QStringLiteral("T%1").arg(n), &Q_Pagamento_Titulo, QLatin1String(c.campo), 38, y, 140);
        y += 5;
        ++n;
    }
    TRBand *rodape = r.AddBand(TBandType::rbPageFooter, QStringLiteral("Rodape"));
    rodape->AddLabel(QStringLiteral("QRLabelUsuario"), QStringLiteral("Usuário: ") + Usuario(), 0, 1, 80);
    rodape->AddSysData(QStringLiteral("QRSysData1"), TSysDataType::qrsDateTime, 100, 1, 50);
    // The file lives only in a private folder that goes with it.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw data::Exception(QStringLiteral("Não foi possível criar a pasta temporária do relatório de liquidação."));
    const QString arquivo = pasta.filePath(QStringLiteral("RELATORIO_LIQUIDACAO%1.PDF")
                                               .arg(Q_Pagamento_Titulo.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString()));
    // The cursor is set to the first row before the export reads the dataset.
    Q_Pagamento_Titulo.First();
    r.ExportToPdf(arquivo);
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(QStringLiteral("Não foi possível ler o relatório de liquidação gerado."));
    // The content is read into memory because the temporary folder and the file in it are removed
    // when the function returns. The QFile was declared after the folder, so it is closed before
    // the folder is deleted.
    const QByteArray pdf = f.readAll();
    // An empty file is treated as a failure, so no request for approval is stored with a blank
    // report.
    if (pdf.isEmpty()) throw data::Exception(QStringLiteral("O relatório de liquidação gerado está vazio."));
    return pdf;
}

// Writes off the focused title without a payment. The line is calculated and saved, the user
// adjusts it, and then it either becomes a request for approval or is settled directly.
// SpeedButton3Click must already have created the transaction, read the parameters and opened the
// work query; it also cleans up when an exception leaves this method.
void TF_Pagamento_Titulo_Novo::BaixaPorCancelamento(const QString &tipoBaixa) {
    data::TDatabase *db = Banco();
    if (Inteiro(LeConfiguracao(QStringLiteral("obrigatorio_banco_pagar"))) == 1) {
        const QVariant banco = db->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.banco WHERE codigo_banco = $1"),
                                                 {Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()});
        // A title without a bank needs no separate test: comparing the column with null matches no
        // row, so the result is invalid just as for an unknown bank.
        if (!banco.isValid())
            Para(QStringLiteral("Título %1, não possui banco portador, processamento cancelado !")
                     .arg(Q_Titulo_Aberto.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()),
                 mtInformation);
    }
    // The line in the national currency, every amount converted from the
    // title's own index.
    empresa = EmpresaLocal();
    // Both indexes are set before the calculation. The national currency replaces whatever the
    // default account would have suggested, since step 4 of the write-off is skipped for type N.
    indice_titulo = Q_Titulo_Aberto.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    indice_conta_default = moeda_nacional;
    GravaLinha(CalculaLinhaTitulo(DataBase()), tipoBaixa);
    Q_Pagamento_Titulo.ApplyUpdates();
    Q_Pagamento_Titulo.CommitUpdates();
    const qint64 chave = Q_Titulo_Aberto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsLargeInt();
    QString restrito = sql_anterior;
    // Restricts the work query to this title in the same way as the ordinary write-off, with a
    // single key instead of an array, and depends on the same ORDER BY text being present.
    restrito.replace(QStringLiteral("\n ORDER BY TTP."),
                     QStringLiteral("\n   AND TTP.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)\n ORDER BY TTP."));
    Q_Pagamento_Titulo.Close();
    Q_Pagamento_Titulo.SetSQLText(restrito);
    Q_Pagamento_Titulo.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_Pagamento_Titulo.Open();

    // The user adjusts the line; leaving without saving ends the write-off.
    auto *detalhe = CreateForm<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(Application);
    F_Pagamento_Titulo_Novo_Baixa_Detalhe = detalhe;
    // Becomes the dialog's Tag, where 1 stands for a saved line. It starts at 0 and is copied
    // before the form is freed.
    int salvo = 0;
    try {
        detalhe->Pn_Criterio->SetHeight(6);
        detalhe->Pn_Criterio->Hide();
        // The payment date can be edited only if the configuration says so; the grey background
        // shows the locked state.
        const bool alteraData = Inteiro(LeConfiguracao(QStringLiteral("Permite_Alterar_Data_Baixa"))) == 1;
        detalhe->AdrockDBDateTimeEdit1->SetEnabled(alteraData);
        detalhe->AdrockDBDateTimeEdit1->SetColor(alteraData ? clWindow : clBtnFace);
        detalhe->AlteraRegistro(&Q_Pagamento_Titulo);
        salvo = detalhe->Tag;
    } catch (...) {
        F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;
        detalhe->Free();
        throw;
    }
    F_Pagamento_Titulo_Novo_Baixa_Detalhe = nullptr;
    detalhe->Free();
    // Abort leads to the handler in SpeedButton3Click, which removes the transaction and resets
    // the statement, so nothing has to be undone here.
    if (salvo != 1) data::Abort();
    // Reopening reads the line as it was stored by the dialog. The report, the request and the
    // direct write all take their values from it.
    Q_Pagamento_Titulo.Close();
    Q_Pagamento_Titulo.Open();

    if (Inteiro(BuscaCampo(QStringLiteral("vorna_fin.parametros"), QStringLiteral("aprovacao_liq_cancel_pagar"),
                           QStringLiteral("codigo_empresa"), QString(), qint64(EmpresaLocal()))) == 1) {
        // A request for approval, with the liquidation report.
        const QByteArray pdf = RelatorioLiquidacao();
        // Stores the adjusted line as a request with situation 'P'. Step 1 of the write-off looks
        // for exactly that value, so the title cannot be written off again while the request is
        // waiting.
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "INSERT INTO VORNA_GER.PAGAMENTO_FATURA_WF (ID_PAGAMENTO_FATURA_WF, SEQUENCIAL_TITULO_PAGAR, CONTA_ACRESCIMO1,\n"
            "       CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
            "       DATA_BASE, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, SITUACAO,\n"
            "       USUARIO_CRIACAO, DATA_CRIACAO, RELATORIO_LIQUIDACAO)\n"
            "VALUES (NEXTVAL('vorna_ger.sq_pagamento_fatura_wf'), :SEQUENCIAL_TITULO_PAGAR, :CONTA_ACRESCIMO1,\n"
            "       :CODIGO_TIPO_BAIXA, :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2,\n"
            "       CAST(:DATA AS DATE), CAST(:DATA_BASE AS DATE), :CONTA_ACRESCIMO2, :CONTA_DESCONTO1, :CONTA_DESCONTO2,\n"
            "       :NUMERO_RECIBO, :OBSERVACAO, 'P', :USUARIO, VORNA.DATA_SERVIDOR(), :RELATORIO)"));
        for (const char *c : {"SEQUENCIAL_TITULO_PAGAR", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "CONTA_ACRESCIMO2",
                              "CONTA_DESCONTO1", "CONTA_DESCONTO2", "NUMERO_RECIBO", "OBSERVACAO", "DATA"})
            q.ParamByName(QLatin1String(c)).SetValue(Q_Pagamento_Titulo.FieldByName(QLatin1String(c)).Value());
        // Amounts are bound as Currency and the other columns as they come. The parameter names
        // equal the field names, which is what lets both loops copy by name.
        for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"})
            q.ParamByName(QLatin1String(c)).SetAsCurrency(Valor(Q_Pagamento_Titulo, c));
        q.ParamByName(QStringLiteral("DATA_BASE")).SetAsDate(DataBase());
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(Usuario());
        q.ParamByName(QStringLiteral("RELATORIO")).SetAsBlob(pdf);
        q.ExecSQL();
        // The request stands for the write-off: the work line and header go.
        CancelaTransacao(false);
    } else {
        // The direct write: stored line, bill and its link in one transaction.
        const bool propria = !db->InTransaction();
        try {
            // A transaction is opened only if none is running. When the caller already has one,
            // commit and rollback are left to the caller, and a failure here is just passed on.
            if (propria) db->StartTransaction();
            Q_Transacao.Close();
            Q_Transacao.Open();
            for (Q_Pagamento_Titulo.First(); !Q_Pagamento_Titulo.Eof(); Q_Pagamento_Titulo.Next()) {
                Q_Transacao.Append();
                // The two ID columns must be copied too, since Q_Transacao assigns no keys of its
                // own; the stored line keeps the key of the work line.
                for (const char *c : {"ID_TRANSACAO_TITULO_PAGAR", "ID_TRANSACAO_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR",
                                      "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                      "CONTA_DESCONTO2", "MOEDA_PAGAMENTO", "NUMERO_RECIBO", "OBSERVACAO", "DATA"})
                    Q_Transacao.FieldByName(QLatin1String(c)).SetValue(Q_Pagamento_Titulo.FieldByName(QLatin1String(c)).Value());
                for (const char *c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                                      "DESCONTO2", "VALOR_ABERTO", "VALOR_BRUTO2"})
                    Q_Transacao.FieldByName(QLatin1String(c)).SetAsCurrency(Valor(Q_Pagamento_Titulo, c));
                // The rate is copied as text, the way GravaLinha writes it, so it does not pass
                // through Currency or a double.
                Q_Transacao.FieldByName(QStringLiteral("VALOR_COTACAO"))
                    .SetAsString(Q_Pagamento_Titulo.FieldByName(QStringLiteral("VALOR_COTACAO")).AsString());
                Q_Transacao.Post();
            }
            Q_Transacao.ApplyUpdates();
            // The routine finds the lines by the transaction key, so they have to be written by
            // ApplyUpdates first.
            db->Execute(QStringLiteral("SELECT pkg_transacao_pagamento.liquidacao_cancelamento($1)"),
                        {qint64(seqTransacaoPag)});
            if (propria) db->Commit();
            // The cache is confirmed only after the database commit. If an earlier step fails, the
            // lines are still pending and CancelUpdates can discard them.
            Q_Transacao.CommitUpdates();
        } catch (...) {
            if (propria && db->InTransaction()) db->Rollback();
            Q_Transacao.CancelUpdates();
            throw;
        }
    }
    // The conditions are tested in this order so that the question appears only when receipts are
    // configured and a routine to print them has been assigned. Answering no just ends the method.
    if (Inteiro(LeConfiguracao(QStringLiteral("IMPRIME_RECIBO_LIQ_PAGAR"))) == 1 &&
        TF_Pagamento_Titulo_Novo_Baixa::ImprimeRecibo() &&
        MessageDlg(QStringLiteral("Deseja Imprimir recibo?"), mtConfirmation, mbYesNo) == mrYes)
        TF_Pagamento_Titulo_Novo_Baixa::ImprimeRecibo()(this);
}
