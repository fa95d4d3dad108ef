/*
 * Runs the dialog that records a manual bank transfer between the account handed over through
 * SetDados and a second account chosen on screen. The direction in rgOperacao decides which of the
 * two is origin and which is destination. Leaving the account field or using its search resolves
 * the second account to a key in sequencial_conta_corrente, with PesquisarConta telling whether a
 * lookup is still due. Each resolved account, change of direction or SetDados call compares the
 * indices of both accounts and offers an exchange rate when they differ. B_OKClick then checks the
 * fields, asks for confirmation and calls one database function inside a transaction.
 */
#include "payments/U_Transferencia_Manual.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "payments/RotinasPagamento.h"
#include "payments/U_Movimento_Bancario_Novo.h"
#include "platform/ui/Dialogs.h"

#include <QScopeGuard>

using namespace ui;
using movimento::Rotulo;
using pagamentos::Para;

TF_Transferencia_Manual *F_Transferencia_Manual = nullptr;

namespace {

// An account without an agency row, or one that is not active, returns no row, which MostraConta
// reports as not found. The bank is a LEFT JOIN, so an account whose agency has no matching bank
// is still found, with the bank columns empty.
const char *kSqlConta = R"(SELECT CC.NUMERO_CONTA, CC.NOME AS NOME_CONTA, A.CODIGO_AGENCIA, A.NOME AS NOME_AGENCIA,
       B.CODIGO_BANCO, B.NOME AS NOME_BANCO
  FROM VORNA_FIN.CONTA_CORRENTE CC
  JOIN VORNA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA
  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
 WHERE CC.SEQUENCIAL_CONTA_CORRENTE = CAST(:SEQ AS NUMERIC) AND CC.ATIVA = 'S')";

// A typed amount ("1.500,00", "12,5"); null when empty or not a number.
QVariant Quantia(const QString &texto) {
    // The text is first turned into a plain number and only then parsed as currency; failing
    // either step gives the same null. A caller that must tell an empty field from a mistyped one
    // has to look at the text as well, as ConfereCampos does.
    QString simples;
    if (!data::ParseNumberText(texto.trimmed(), simples)) return {};
    data::Currency c;
    if (!data::Currency::TryParse(simples, c)) return {};
    return QVariant::fromValue(c);
}

} // namespace

TF_Transferencia_Manual::TF_Transferencia_Manual(TComponent *AOwner) : TFilter(AOwner) {
    SetName(QStringLiteral("F_Transferencia_Manual"));
    SetCaption(QStringLiteral("Transferência Bancária"));
    SetBounds(0, 0, 560, 400);
    B_OK->SetHint(QStringLiteral("Realiza transferência"));
    B_Cancela->SetHint(QStringLiteral("Cancela operação"));
    rgOperacao = Make<TRadioGroup>(this, QStringLiteral("rgOperacao"), this);
    rgOperacao->SetCaption(QStringLiteral("Operação"));
    rgOperacao->Items()->Add(QStringLiteral("Enviar Transferência"));
    rgOperacao->Items()->Add(QStringLiteral("Receber Transferência"));
    rgOperacao->SetColumns(2);
    // The default is set before OnClick is attached and before the labels and edCambio are
    // created. AtualizaIndices uses those controls, so it must not run at this point.
    rgOperacao->SetItemIndex(0);
    rgOperacao->SetBounds(8, 44, 540, 40);
    // The proposed rate belongs to the destination: it follows the direction.
    rgOperacao->OnClick = [this](TObject *) { AtualizaIndices(); };
    auto edit = [&](const char *nome, int x, int y, int w) {
        auto *e = Make<TEdit>(this, QLatin1String(nome), this);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    auto botao = [&](const char *nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, QLatin1String(nome), this);
        b->SetBounds(x, y, 21, 21);
        return b;
    };
    Rotulo(this, this, QStringLiteral("lblEmpresa"), QStringLiteral("Empresa"), 8, 96, 90);
    edEmpresa = edit("edEmpresa", 100, 92, 60);
    sbEmpresa = botao("sbEmpresa", 162, 92);
    lblNomeEmpresa = Rotulo(this, this, QStringLiteral("lblNomeEmpresa"), QString(), 190, 96, 350);
    Rotulo(this, this, QStringLiteral("lblConta"), QStringLiteral("Conta"), 8, 124, 90);
    edConta = edit("edConta", 100, 120, 110);
    sbConta = botao("sbConta", 212, 120);
    lblNomeConta = Rotulo(this, this, QStringLiteral("lblNomeConta"), QStringLiteral("-"), 240, 124, 300);
    Rotulo(this, this, QStringLiteral("lblTituloBanco"), QStringLiteral("Banco"), 8, 148, 90);
    lblBanco = Rotulo(this, this, QStringLiteral("lblBanco"), QStringLiteral("-"), 100, 148, 300);
    Rotulo(this, this, QStringLiteral("lblTituloAgencia"), QStringLiteral("Agência"), 8, 168, 90);
    lblAgencia = Rotulo(this, this, QStringLiteral("lblAgencia"), QStringLiteral("-"), 100, 168, 300);
    lblIndice = Rotulo(this, this, QStringLiteral("lblIndice"), QStringLiteral("Índice"), 8, 196, 90);
    lblDescricaoIndice = Rotulo(this, this, QStringLiteral("lblDescricaoIndice"), QString(), 100, 196, 150);
    lblCambio = Rotulo(this, this, QStringLiteral("lblCambio"), QStringLiteral("Câmbio de "), 260, 196, 140);
    edCambio = edit("edCambio", 400, 192, 100);
    Rotulo(this, this, QStringLiteral("lblHistorico"), QStringLiteral("Histórico"), 8, 228, 90);
    edHistorico = edit("edHistorico", 100, 224, 60);
    sbHistorico = botao("sbHistorico", 162, 224);
    lblDescricaoHistorico = Rotulo(this, this, QStringLiteral("lblDescricaoHistorico"), QString(), 190, 228, 350);
    Rotulo(this, this, QStringLiteral("lblDocumento"), QStringLiteral("Documento"), 8, 256, 90);
    edDocumento = edit("edDocumento", 100, 252, 150);
    Rotulo(this, this, QStringLiteral("lblComplemento"), QStringLiteral("Complemento"), 8, 284, 90);
    edComplemento = edit("edComplemento", 100, 280, 300);
    edComplemento->SetMaxLength(40);
    Rotulo(this, this, QStringLiteral("lblValor"), QStringLiteral("Valor"), 8, 312, 90);
    edValor = edit("edValor", 100, 308, 120);

    // An account number is looked up within a company, so typing in either field makes a new
    // lookup due. It also drops the duplicate state, otherwise the next search would still be
    // given the keys found for the previous number.
    auto digitou = [this](TObject *) {
        PesquisarConta = true;
        v_conta_duplicada = false;
    };
    edEmpresa->OnChange = digitou;
    edConta->OnChange = digitou;
    edEmpresa->OnExit = [this](TObject *s) { edEmpresaExit(s); };
    edConta->OnExit = [this](TObject *s) { edContaExit(s); };
    edHistorico->OnExit = [this](TObject *s) { edHistoricoExit(s); };
    sbEmpresa->OnClick = [this](TObject *s) { sbEmpresaClick(s); };
    sbConta->OnClick = [this](TObject *s) { sbContaClick(s); };
    sbHistorico->OnClick = [this](TObject *s) { sbHistoricoClick(s); };
    // Builds one key handler per search button, so F3 in a field does exactly what clicking the
    // button beside it does.
    auto f3 = [](TSpeedButton *b) {
        return [b](TObject *, Word &k, TShiftState) {
            if (k == VK_F3) b->Click();
        };
    };
    edEmpresa->OnKeyDown = f3(sbEmpresa);
    edConta->OnKeyDown = f3(sbConta);
    edHistorico->OnKeyDown = f3(sbHistorico);
    OnShow = [this](TObject *s) { FormShow(s); };
}

// Supplies the side of the transfer that the user cannot change here. The four values must be
// stored before AtualizaIndices, which reads the index of this account and the rate of this date.
// For 5 March 2024 the rate label reads "Câmbio de 05/03/2024".
void TF_Transferencia_Manual::SetDados(const QString &numeroConta, const QVariant &seqConta, qint64 empresa,
                                       const QDate &data) {
    NumeroContaMovimento = numeroConta;
    SeqContaMovimento = seqConta;
    EmpresaMovimento = empresa;
    DataMovimento = data;
    lblCambio->SetCaption(QStringLiteral("Câmbio de ") + data.toString(QStringLiteral("dd/MM/yyyy")));
    AtualizaIndices();
}

// Each showing starts with no account chosen: a key of 0 counts the same as null in CalculaIndices
// and ConfereCampos. With PesquisarConta false, passing through an untouched account field
// triggers no lookup.
void TF_Transferencia_Manual::FormShow(TObject *) {
    PesquisarConta = false;
    sequencial_conta_corrente = 0;
}

// Gives a number even for an empty field. Where "no company" has to reach the database as null,
// CalculaIndices and B_OKClick test the text first and do not call this.
qint64 TF_Transferencia_Manual::EmpresaDigitada() const {
    return pagamentos::Numero(edEmpresa->Text());
}

void TF_Transferencia_Manual::edEmpresaExit(TObject *) {
    if (edEmpresa->Text().trimmed().isEmpty()) {
        lblNomeEmpresa->SetCaption(QString());
        return;
    }
    // Only the companies the user may see.
    const QVariant nome = BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"),
                                     QStringLiteral("VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
                                     QString::number(EmpresaDigitada()));
    // Written before the null test, so an unknown code clears the name of the previous company
    // before the message appears.
    lblNomeEmpresa->SetCaption(nome.toString());
    if (nome.isNull()) Para(QStringLiteral("Código Empresa Inexistente! "), mtError, edEmpresa);
}

void TF_Transferencia_Manual::sbEmpresaClick(TObject *) {
    // Uses the same permission filter as edEmpresaExit, so a company picked from this list also
    // passes the check made there.
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_EMPRESA AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\" FROM VORNA_FIS.EMPRESA\n"
                       " WHERE VORNA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
        1, 2, 0, pgWordSearch, QStringLiteral("Razão Social"));
    if (v.isNull()) return;
    const TNotifyEvent onChange = edEmpresa->OnChange;
    edEmpresa->SetText(v.toString());
    edEmpresa->OnChange = onChange;
    PesquisarConta = true;
    edEmpresaExit(edEmpresa);
}

// Forgets the chosen account but leaves the typed number in the field for correction. With the key
// null, ConfereCampos refuses the transfer.
void TF_Transferencia_Manual::LimpaConta() {
    sequencial_conta_corrente = QVariant();
    for (TLabel *l : {lblNomeConta, lblBanco, lblAgencia}) l->SetCaption(QStringLiteral("-"));
}

// Both ways of choosing an account end here: a typed number with a single match and a pick from
// the search list. The parameter is the account key, not its number, and it is stored only once
// the query has found the row.
void TF_Transferencia_Manual::MostraConta(const QVariant &chave) {
    data::TQuery q;
    q.SetSQLText(QString::fromUtf8(kSqlConta));
    q.ParamByName(QStringLiteral("SEQ")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) {
        // The old account is dropped before the message. Nothing returns after Para, so the lines
        // below count on it leaving the method.
        LimpaConta();
        Para(QStringLiteral("Conta não encontrada! Por favor, verifique!"), mtError, edConta);
    }
    sequencial_conta_corrente = chave;
    // The handler is detached while the number is written, otherwise the change would run digitou
    // as if the user had typed it.
    const TNotifyEvent onChange = edConta->OnChange;
    edConta->OnChange = nullptr;
    edConta->SetText(q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    edConta->OnChange = onChange;
    lblNomeConta->SetCaption(q.FieldByName(QStringLiteral("NOME_CONTA")).AsString());
    // code and name apart, as the other account screens show them
    lblBanco->SetCaption(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QLatin1Char(' ') +
                         q.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    lblAgencia->SetCaption(q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString() + QLatin1Char(' ') +
                           q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    // The account is now resolved, so leaving the field again does not repeat the search. The
    // index of the new account may differ from the other side, hence the refresh.
    PesquisarConta = false;
    AtualizaIndices();
}

// Resolves the typed number in three ways: no match is an error, one match is shown at once,
// several open the search. If a number belongs to keys 12 and 30, v_conta_duplicada becomes true
// and sbContaClick passes those two keys to the search SQL.
void TF_Transferencia_Manual::edContaExit(TObject *) {
    if (!PesquisarConta) return;
    // Cleared before the lookup, so a number that failed is not searched again on every exit, only
    // after the number or the company changes.
    PesquisarConta = false;
    const QString numero = edConta->Text().trimmed();
    if (numero.isEmpty()) {
        LimpaConta();
        return;
    }
    try {
        contasDuplicadas_ = movimento::ContasDoNumero(numero, EmpresaDigitada());
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
        LimpaConta();
        return;
    }
    if (contasDuplicadas_.isEmpty()) {
        LimpaConta();
        Para(QStringLiteral("Conta não encontrada! Por favor, verifique!"), mtError, edConta);
    }
    if (contasDuplicadas_.size() == 1) {
        MostraConta(contasDuplicadas_.first());
        return;
    }
    v_conta_duplicada = true;
    sbContaClick(edConta);
}

// Reached from the button, from F3 and from edContaExit when a number is ambiguous. The list
// returns the account key, which is what MostraConta expects; the number itself could be ambiguous
// again.
void TF_Transferencia_Manual::sbContaClick(TObject *) {
    const QString sql =
        movimento::SqlPesquisaConta(EmpresaDigitada(), v_conta_duplicada ? contasDuplicadas_ : QList<qint64>());
    const QVariant v = F_PesquisaGlobal5->Open(sql, 4, 2, 0, pgWordSearch, QStringLiteral("Nome"));
    if (v.isNull()) {
        LimpaConta();
        const TNotifyEvent onChange = edConta->OnChange;
        edConta->OnChange = nullptr;
        // The single blank counts as empty, because the code here trims this text wherever it
        // reads it.
        edConta->SetText(QStringLiteral(" "));
        edConta->OnChange = onChange;
        return;
    }
    // The choice settles the ambiguity, so a later search is no longer narrowed to the duplicate
    // keys.
    v_conta_duplicada = false;
    MostraConta(v);
}

// Only histories flagged for transfers match. Any other code leaves the description empty, without
// a message.
void TF_Transferencia_Manual::edHistoricoExit(TObject *) {
    const qint64 codigo = pagamentos::Numero(edHistorico->Text());
    lblDescricaoHistorico->SetCaption(
        BuscaCampo(QStringLiteral("VORNA_FIN.HISTORICO_BANCARIO"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("CODIGO_HISTORICO_BANCARIO"), QStringLiteral("COALESCE(TRANSFERENCIA, 0) = 1"),
                   QString::number(codigo))
            .toString());
}

void TF_Transferencia_Manual::sbHistoricoClick(TObject *) {
    // The code is the second column of this query, hence the 2 as result column; the company
    // search has its code first and passes 1. Setting the text does not leave the field, so the
    // exit handler is called by hand to fill in the description.
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DESCRICAO AS \"Histórico\", CODIGO_HISTORICO_BANCARIO AS \"Código\"\n"
                       "  FROM VORNA_FIN.HISTORICO_BANCARIO WHERE COALESCE(TRANSFERENCIA, 0) = 1"),
        2, 1, 0, pgWordSearch, QStringLiteral("Histórico"));
    if (v.isNull()) return;
    edHistorico->SetText(v.toString());
    edHistoricoExit(edHistorico);
}

// Reads the index of an account, or null when number or company is missing, no row matches or the
// query fails. A null key switches its filter off and the lowest key wins: if 12 and 30 share
// number and company, null reads the index of 12, while 30 reads its own.
QVariant TF_Transferencia_Manual::IndiceDaConta(const QString &numero, const QVariant &empresa,
                                                const QVariant &chave) const {
    if (numero.trimmed().isEmpty() || empresa.isNull()) return {};
    try {
        data::TQuery q;
        q.SetSQLText(QStringLiteral(
            "SELECT CODIGO_INDICE FROM VORNA_FIN.CONTA_CORRENTE\n"
            " WHERE NUMERO_CONTA = :NUMERO AND CODIGO_EMPRESA = CAST(:EMPRESA AS NUMERIC)\n"
            "   AND (CAST(:CHAVE AS NUMERIC) IS NULL OR SEQUENCIAL_CONTA_CORRENTE = CAST(:CHAVE AS NUMERIC))\n"
            " ORDER BY SEQUENCIAL_CONTA_CORRENTE LIMIT 1"));
        q.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero.trimmed());
        q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        q.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
        q.Open();
        if (q.IsEmpty()) return {};
        return q.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
        return {};
    }
}

void TF_Transferencia_Manual::CalculaIndices() {
    const QVariant empresaOutra =
        edEmpresa->Text().trimmed().isEmpty() ? QVariant() : QVariant(EmpresaDigitada());
    // A key of 0 would match no account in IndiceDaConta. Turned into null, it lets number and
    // company alone find the index.
    const QVariant chaveOutra =
        sequencial_conta_corrente.isNull() || sequencial_conta_corrente.toLongLong() == 0 ? QVariant()
                                                                                            : sequencial_conta_corrente;
    const QVariant daLista = IndiceDaConta(NumeroContaMovimento, EmpresaMovimento, SeqContaMovimento);
    const QVariant daOutra = IndiceDaConta(edConta->Text(), empresaOutra, chaveOutra);
    // With index 1 on the account from SetDados and 2 on the other, sending gives origin 1 and
    // destination 2; receiving gives origin 2 and destination 1.
    IndiceOrigem = Enviando() ? daLista : daOutra;
    IndiceDestino = Enviando() ? daOutra : daLista;
}

// Shows the rate controls only when both indices are known and differ. Either way edCambio is
// rewritten, so a rate typed by the user does not survive a call.
void TF_Transferencia_Manual::AtualizaIndices() {
    CalculaIndices();
    const bool diferentes =
        !IndiceOrigem.isNull() && !IndiceDestino.isNull() && IndiceOrigem.toLongLong() != IndiceDestino.toLongLong();
    for (TControl *c : std::initializer_list<TControl *>{lblIndice, lblDescricaoIndice, lblCambio, edCambio})
        c->SetVisible(diferentes);
    if (!diferentes) {
        lblDescricaoIndice->SetCaption(QString());
        // Zero stands for "no rate": B_OKClick finds it not positive and sends a quotation of 1.
        edCambio->SetText(QStringLiteral("0,00"));
        return;
    }
    lblDescricaoIndice->SetCaption(BuscaCampo(QStringLiteral("VORNA_FIN.INDICE"), QStringLiteral("DESCRICAO"),
                                              QStringLiteral("CODIGO_INDICE"), QString(), IndiceDestino.toString())
                                       .toString());
    // When the database has no value for the index on that date, COALESCE proposes 1. The result
    // is only a proposal, as B_OKClick reads the field and not this query.
    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT COALESCE(VORNA_FIN.VALOR_INDICE(CAST(:INDICE AS NUMERIC), CAST(:DATA AS DATE)), 1) AS TAXA"));
    q.ParamByName(QStringLiteral("INDICE")).SetValue(IndiceDestino);
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(DataMovimento);
    q.Open();
    edCambio->SetText(data::FormatFloat(QStringLiteral("#,##0.00"),
                                        q.FieldByName(QStringLiteral("TAXA")).AsCurrency().ToDouble()));
}

// Stops at the first problem, moves the focus to its field and returns false, so that B_OKClick
// can simply return.
bool TF_Transferencia_Manual::ConfereCampos() {
    auto recusa = [this](const QString &texto, TEdit *campo) {
        MessageDlg(texto, mtWarning, {mbOK});
        if (campo->CanFocus()) campo->SetFocus();
        return false;
    };
    if (edConta->Text().trimmed().isEmpty() || sequencial_conta_corrente.isNull() ||
        sequencial_conta_corrente.toLongLong() == 0)
        return recusa(QStringLiteral("Conta não informada! Por favor, verifique!"), edConta);
    if (edHistorico->Text().trimmed().isEmpty())
        return recusa(QStringLiteral("Histórico bancário de transferência não informado!"), edHistorico);
    const QVariant valor = Quantia(edValor->Text());
    // Quantia gives null for both "abc" and an empty field. Here only "abc" is refused as invalid;
    // an empty field falls through to the next test and gets the same message as "0,00".
    if (!valor.isValid() && !edValor->Text().trimmed().isEmpty())
        return recusa(QStringLiteral("Valor da transferência inválido! Informe somente números, por exemplo 1.500,00."),
                      edValor);
    if (!valor.isValid() || valor.value<data::Currency>() <= data::Currency())
        return recusa(QStringLiteral("Valor da transferência deve ser maior que zero!"), edValor);
    return true;
}

void TF_Transferencia_Manual::B_OKClick(TObject *Sender) {
    // Taking the focus away makes the field being edited run its exit handler. An account number
    // just typed is thereby looked up before ConfereCampos tests the key.
    SetActiveControl(nullptr);
    // what is missing is said before the question; the dialog stays open
    if (!ConfereCampos()) return;
    if (MessageDlg(QStringLiteral("Deseja executar essa Transferência Bancária?"), mtConfirmation, mbYesNo) != mrYes) {
        // Answering No gives up the dialog with mrCancel instead of returning to the fields.
        SetModalResult(mrCancel);
        TFilter::B_OKClick(Sender);
        return;
    }
    // AtualizaIndices must not be used here, since it would overwrite the rate the user may have
    // typed.
    CalculaIndices();
    const QVariant taxa = Quantia(edCambio->Text());
    const bool taxaPositiva = taxa.isValid() && taxa.value<data::Currency>() > data::Currency();
    const QVariant empresaOutra = edEmpresa->Text().trimmed().isEmpty() ? QVariant() : QVariant(EmpresaDigitada());
    const QString numeroOutra = edConta->Text().trimmed();
    const QVariant chaveOutra = sequencial_conta_corrente;

    data::TQuery q;
    q.SetSQLText(QStringLiteral(
        "SELECT PKG_MOVIMENTO_BANCARIO.INCLUI_TRANSFERENCIA_MANUAL(CAST(:data AS DATE), :numero_conta_origem,\n"
        "       :numero_conta_destino, CAST(:codigo_historico_bancario AS NUMERIC), CAST(:valor AS NUMERIC),\n"
        "       :complemento, :documento, CAST(:empresa_origem AS NUMERIC), CAST(:empresa_destino AS NUMERIC),\n"
        "       CAST(:cotacao AS NUMERIC), CAST(:seq_conta_corrente_origem AS NUMERIC),\n"
        "       CAST(:seq_conta_corrente_destino AS NUMERIC))"));
    q.ParamByName(QStringLiteral("data")).SetAsDate(DataMovimento);
    const QString historico = edHistorico->Text().trimmed();
    if (historico.isEmpty()) q.ParamByName(QStringLiteral("codigo_historico_bancario")).Clear();
    else q.ParamByName(QStringLiteral("codigo_historico_bancario")).SetValue(pagamentos::Numero(historico));
    const QVariant valor = Quantia(edValor->Text());
    if (valor.isValid()) q.ParamByName(QStringLiteral("valor")).SetAsCurrency(valor.value<data::Currency>());
    else q.ParamByName(QStringLiteral("valor")).Clear();
    q.ParamByName(QStringLiteral("complemento")).SetAsString(edComplemento->Text());
    q.ParamByName(QStringLiteral("documento")).SetAsString(edDocumento->Text());
    // An empty, unreadable or non-positive rate becomes 1, which covers the case where both
    // accounts have the same index and edCambio holds "0,00".
    if (taxaPositiva) q.ParamByName(QStringLiteral("cotacao")).SetAsCurrency(taxa.value<data::Currency>());
    else q.ParamByName(QStringLiteral("cotacao")).SetValue(1);
    // The parameter names are built from the side, so one block serves both directions. When
    // receiving, lista is 1: the account from SetDados fills numero_conta_destino and the one
    // chosen here fills numero_conta_origem. Key and company must use the same index as the
    // number, or the sides would mix.
    const QString lados[2] = {QStringLiteral("origem"), QStringLiteral("destino")};
    const int lista = Enviando() ? 0 : 1;
    q.ParamByName(QStringLiteral("numero_conta_") + lados[lista]).SetAsString(NumeroContaMovimento);
    q.ParamByName(QStringLiteral("seq_conta_corrente_") + lados[lista]).SetValue(SeqContaMovimento);
    q.ParamByName(QStringLiteral("empresa_") + lados[lista]).SetValue(EmpresaMovimento);
    q.ParamByName(QStringLiteral("numero_conta_") + lados[1 - lista]).SetAsString(numeroOutra);
    q.ParamByName(QStringLiteral("seq_conta_corrente_") + lados[1 - lista]).SetValue(chaveOutra);
    q.ParamByName(QStringLiteral("empresa_") + lados[1 - lista]).SetValue(empresaOutra);

    // One transaction: both movements or neither.
    data::TDatabase *banco = pagamentos::Banco();
    // If the caller already has a transaction open, this one joins it, and commit or rollback
    // stays with the caller.
    const bool propria = !banco->InTransaction();
    if (propria) banco->StartTransaction();
    try {
        // Opening the SELECT is what carries out the transfer, because it calls the database
        // function; its result is not read.
        q.Open();
        if (propria) banco->Commit();
    } catch (...) {
        // A failed call or commit may already have ended the transaction, hence the second test.
        // The error is passed on, so the success message and mrOk below are not reached.
        if (propria && banco->InTransaction()) banco->Rollback();
        throw;
    }
    // Inside a caller's transaction the movements are not yet committed when this message appears.
    MessageDlg(QStringLiteral("Transferência Bancária Concluída!"), mtInformation, {mbOK});
    SetModalResult(mrOk);
    TFilter::B_OKClick(Sender);
}
