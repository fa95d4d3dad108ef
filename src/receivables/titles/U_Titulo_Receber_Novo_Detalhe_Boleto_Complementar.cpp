/*
 * Generates a complementary title from the list's current title, undoes that conversion, and
 * displays the new title or prints its slip. The current row of Lista's Q_Titulo_Receber is the
 * origin throughout, so it must not move while the form is open. TituloGerado asks the database
 * whether a generated title exists, and the answer decides what B_Gravar does and which buttons
 * work. The exit handlers keep bank, typed account number and v_sequencial_conta_corrente in step,
 * because saving passes the account's key and not its number. The lookups are borrowed from the
 * list's detail record, which has to exist by then.
 */
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include "frame/U_Rotinas_Banco.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza.h"
#include "payables/titles/RegrasTituloPagar.h"
#include "receivables/titles/CamposCobranca.h"
#include "slips/registration/U_PlugBoletoTitulos.h"

using namespace ui;

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar *F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = nullptr;

namespace receber {
// Splits a title number at its last separator into prefix and instalment. With "/", "100/2" gives
// prefix "100" and 2, and "A/1/3" gives "A/1" and 3. "100" and "100/X" keep the whole number as
// prefix and return 0.
qint64 ParcelaDoNumero(const QString &numero, const QString &separador, QString &prefixo) {
    const QString n = numero.trimmed();
    // An empty separator would match at the end of any text, so it is treated as not found.
    const int i = separador.isEmpty() ? -1 : n.lastIndexOf(separador);
    // Stays false when there is no separator, because the conversion is then never run; that is
    // why the result can be decided on ok alone.
    bool ok = false;
    const qint64 parcela = i < 0 ? 0 : n.mid(i + separador.size()).toLongLong(&ok);
    prefixo = i < 0 || !ok ? n : n.left(i);
    return ok ? parcela : 0;
}
} // namespace receber

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(
    TComponent *AOwner, TF_Titulo_Receber_Novo *Lista)
    : TF_Consult_Form5(AOwner), Lista(Lista) {
    SetName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    SetCaption(QStringLiteral("Título a Receber Detalhe - Boleto Complementar"));
    SetBounds(0, 0, 480, 260);
    B_Localiza->SetVisible(false);
    B_Gravar = NewToolButton(this, ToolBar1, QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"),
                             QStringLiteral("Gravar boleto complementar"), true);
    B_Gravar->OnClick = [this](TObject *s) { B_GravarClick(s); };
    b_imprime->OnClick = [this](TObject *s) { b_imprimeClick(s); };
    b_detalhe->OnClick = [this](TObject *s) { b_detalheClick(s); };
    // Makes a caption label at the left margin. The text is read as UTF-8 because captions hold
    // accents, whereas the names are plain ASCII.
    auto rotulo = [this](const char *nome, const char *texto, int y) {
        auto *l = Make<TLabel>(this, QString::fromLatin1(nome), this);
        l->SetCaption(QString::fromUtf8(texto));
        l->SetBounds(8, y, 120, 13);
        return l;
    };
    txtCliente = rotulo("txtCliente", "", 44);
    txtCliente->SetBounds(8, 44, 460, 13);
    rotulo("lblTitulo", "Título", 66);
    edtTitulo = Make<TEdit>(this, QStringLiteral("edtTitulo"), this);
    edtTitulo->SetBounds(130, 62, 160, 21);
    rotulo("lblDataVencimento", "Data Vencimento", 94);
    edtDataVencimento = Make<TMaskEdit>(this, QStringLiteral("edtDataVencimento"), this);
    edtDataVencimento->SetEditMask(QStringLiteral("!99/99/9999;1;_"));
    edtDataVencimento->SetBounds(130, 90, 100, 21);
    cxRadioGroupValor = Make<TRadioGroup>(this, QStringLiteral("cxRadioGroupValor"), this);
    cxRadioGroupValor->Items()->Add(QStringLiteral("Aberto"));
    cxRadioGroupValor->Items()->Add(QStringLiteral("Atualizado"));
    cxRadioGroupValor->SetBounds(8, 120, 200, 60);
    // Set before OnClick is assigned, so the handler cannot run while txtValor, created further
    // down, does not exist yet. FormShow calls the handler to fill the value.
    cxRadioGroupValor->SetItemIndex(1);
    cxRadioGroupValor->OnClick = [this](TObject *s) { cxRadioGroupValorClick(s); };
    txtValor = rotulo("txtValor", "", 140);
    txtValor->SetBounds(220, 140, 200, 13);
    SetBounds(0, 0, 560, 340);
    // the collection fields: code, lookup button (F3 too), description
    auto campo = [&](const char *nome, const char *botao, const char *desc, const char *texto, int y, TEdit *&edit,
                     TSpeedButton *&b, TLabel *&d) {
        rotulo((QByteArray("lbl") + nome).constData(), texto, y + 4);
        edit = Make<TEdit>(this, QString::fromLatin1(nome), this);
        edit->SetBounds(130, y, 90, 21);
        b = Make<TSpeedButton>(this, QString::fromLatin1(botao), this);
        b->SetCaption(QStringLiteral("..."));
        b->SetBounds(222, y, 22, 21);
        d = rotulo(desc, "", y + 4);
        d->SetBounds(250, y + 4, 290, 13);
        // The key handler outlives this call, so it captures the button pointer by value rather
        // than the reference parameter.
        TSpeedButton *bb = b;
        edit->OnKeyDown = [bb](TObject *, Word &Key, TShiftState) {
            // F3 respects the disabled state. Otherwise the keyboard could still change a bank
            // that the collection kind has locked.
            if (Key == VK_F3 && bb->Enabled()) bb->Click();
        };
    };
    campo("edtContaContabil", "btnContaContabil", "lblContaContabilDesc", "Conta Contábil", 190, edtContaContabil,
          btnContaContabil, lblContaContabilDesc);
    campo("edtEspecieCobranca", "btnEspecieCobranca", "lblEspecieCobrancaDesc", "Espécie Cobrança", 216,
          edtEspecieCobranca, btnEspecieCobranca, lblEspecieCobrancaDesc);
    campo("edtBanco", "btnBanco", "lblBancoDesc", "Banco", 242, edtBanco, btnBanco, lblBancoDesc);
    campo("edtContaCorrente", "btnContaCorrente", "lblContaCorrenteDesc", "Conta Corrente", 268, edtContaCorrente,
          btnContaCorrente, lblContaCorrenteDesc);
    edtContaContabil->OnExit = [this](TObject *s) { edtContaContabilExit(s); };
    edtEspecieCobranca->OnExit = [this](TObject *s) { edtEspecieCobrancaExit(s); };
    edtBanco->OnEnter = [this](TObject *s) { edtBancoEnter(s); };
    edtBanco->OnExit = [this](TObject *s) { edtBancoExit(s); };
    edtContaCorrente->OnExit = [this](TObject *s) { edtContaCorrenteExit(s); };
    // Takes over a lookup's pick and then runs the field's exit check, so a picked code is treated
    // exactly like a typed one. A cancelled lookup leaves the field as it was.
    auto escolhe = [](TEdit *edit, const QVariant &v, std::function<void()> sai) {
        if (!v.isValid() || v.isNull()) return;
        edit->SetText(v.toString());
        sai();
    };
    // Captures by copy because escolhe is a local of the constructor and is gone by the time the
    // button is clicked.
    btnContaContabil->OnClick = [=, this](TObject *) {
        escolhe(edtContaContabil, Registro()->PesquisaEmpenho(), [this] { edtContaContabilExit(edtContaContabil); });
    };
    btnEspecieCobranca->OnClick = [=, this](TObject *) {
        escolhe(edtEspecieCobranca, Registro()->PesquisaEspecieCobranca(),
                [this] { edtEspecieCobrancaExit(edtEspecieCobranca); });
    };
    btnBanco->OnClick = [=, this](TObject *) {
        // Remembers the bank before the pick replaces it; edtBancoExit needs the old one to decide
        // whether to bring a new account.
        edtBancoEnter(edtBanco);
        escolhe(edtBanco, Registro()->PesquisaBanco(), [this] { edtBancoExit(edtBanco); });
    };
    btnContaCorrente->OnClick = [this](TObject *s) { btnContaCorrenteClick(s); };
}

namespace {
// The titles generated from a title: the destinations of the conversions in
// which it is an origin, each coded field with its name.
const char *const kTituloGerado = R"sql(
SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO,
       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.ABATIMENTO, T.NUMERO_TITULO_BANCO, CC.NUMERO_CONTA,
       T.CODIGO_EMPRESA_LOCAL || ' - ' || EL.RAZAO_SOCIAL AS DESC_EMPRESA_LOCAL,
       T.CODIGO_EMPRESA || ' - ' || E.RAZAO_SOCIAL AS DESC_EMPRESA,
       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO AS DESC_ESPECIE,
       T.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL AS DESC_CLIENTE,
       T.CODIGO_CLIENTE_EMITENTE || ' - ' || CE.RAZAO_SOCIAL AS DESC_EMITENTE,
       T.CODIGO_REPRESENTANTE || ' - ' || R.RAZAO_SOCIAL AS DESC_REPRESENTANTE,
       T.CODIGO_EMPENHO || ' - ' || EM.DESCRICAO AS DESC_EMPENHO,
       T.ID_ESPECIE_COBRANCA || ' - ' || EC.DESCRICAO AS DESC_ESPECIE_COBRANCA,
       T.CODIGO_BANCO || ' - ' || B.NOME AS DESC_BANCO,
       T.CODIGO_OBJETO_CUSTO || ' - ' || OC.DESCRICAO AS DESC_OBJETO_CUSTO,
       CC.NUMERO_CONTA || ' - ' || CC.NOME AS DESC_CONTA_CORRENTE,
       T.CODIGO_INDICE || ' - ' || I.DESCRICAO AS DESC_INDICE,
       PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, CAST(VORNA.DATA_SERVIDOR() AS date))
         AS VALOR_ATUALIZADO,
       SUBSTR(T.OBSERVACAO, 1, 250) AS DESC_OBSERVACAO
  FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER G
  JOIN VORNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = G.SEQUENCIAL_TITULO_DESTINO
  LEFT JOIN VORNA_FIS.EMPRESA EL ON EL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
  LEFT JOIN VORNA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  LEFT JOIN VORNA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE
  LEFT JOIN VORNA_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CLIENTE_EMITENTE
  LEFT JOIN VORNA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE
  LEFT JOIN VORNA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO
  LEFT JOIN VORNA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA
  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO
  LEFT JOIN VORNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = T.CODIGO_OBJETO_CUSTO
  LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN VORNA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
 WHERE G.SEQUENCIAL_CONVERSAO IN (SELECT X.SEQUENCIAL_CONVERSAO FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER X
                                   WHERE X.SEQUENCIAL_TITULO_ORIGEM = CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric))
 ORDER BY T.SEQUENCIAL_TITULO_RECEBER
)sql";
} // namespace

// Shows the generated title read-only from one query. The query is bound to the origin's key and
// may return several generated titles, so the wanted one is located afterwards.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(TObject *) {
    const qint64 gerado = TituloGerado();
    if (!gerado) return;
    data::TQuery q;
    q.SetSQLText(QString::fromUtf8(kTituloGerado));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(Chave());
    q.Open();
    for (const char *c : {"VALOR", "MULTA", "DESCONTO", "ABATIMENTO", "VALOR_ATUALIZADO"})
        q.FieldByName(QString::fromLatin1(c)).DisplayFormat = QStringLiteral(",0.00");
    // Four places, because a daily amount can be small: 0.0333 would read 0.03 with the two used
    // for the other values.
    q.FieldByName(QStringLiteral("MORA_DIARIA")).DisplayFormat = QStringLiteral(",0.0000");
    // Moves to the title TituloGerado found. If it is not among the rows, nothing is shown instead
    // of another title's data.
    if (!q.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), gerado)) return;
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> v(
        CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(nullptr));
    // q is declared before v, so it is destroyed after it and stays available for as long as the
    // viewer is open.
    v->Mostra(q);
    v->ShowModal();
}

// The detail record supplies the searches and the account check used here. The result is not
// tested for null, so the list has to have that record in place.
TF_Titulo_Receber_Novo_Detalhe *TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Registro() const {
    return Lista->F_Titulo_Receber_Novo_Detalhe;
}

qint64 TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Empresa() const {
    return Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
}

// The local company limits which current accounts are accepted, while Empresa() serves the ledger
// account check and the bank's default account. The two may differ for one title.
qint64 TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::EmpresaLocal() const {
    return Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsLargeInt();
}

namespace {
// Empty text, letters and a number too large for 64 bits all give nullopt, whereas a typed 0 is a
// value. Each caller picks its own fallback, such as -1 for a lookup that should find nothing.
std::optional<qint64> Numero(const TEdit *e) {
    bool ok = false;
    const qint64 v = e->Text().trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}
// Lets an empty field travel to the database call as no value instead of as 0.
QVariant NumeroOuNulo(const TEdit *e) {
    const auto v = Numero(e);
    return v ? QVariant(*v) : QVariant();
}
// Warns, returns the focus and raises an abort, so it never comes back and code after a call may
// rely on the input being accepted. The focus test covers a field that is disabled, such as a
// locked bank.
[[noreturn]] void Recusa(TWinControl *campo, const QString &texto) {
    MessageDlg(texto, mtWarning, {mbOK});
    if (campo->CanFocus()) campo->SetFocus();
    data::Abort();
}
} // namespace

// An empty account is allowed. Otherwise ConfereEmpenho answers with the refusal text, where empty
// means accepted, and fills in the description.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit(TObject *) {
    if (edtContaContabil->Text().trimmed().isEmpty()) {
        lblContaContabilDesc->SetCaption(QString());
        return;
    }
    QVariant descricao;
    const QString recusa = Registro()->ConfereEmpenho(edtContaContabil->Text(), Empresa(), descricao);
    // Written before the refusal, which leaves by exception; the label would otherwise keep the
    // previous account's description.
    lblContaContabilDesc->SetCaption(descricao.toString());
    if (!recusa.isEmpty()) Recusa(edtContaContabil, recusa);
}

// Applies a collection kind to the fields that depend on it: account, bank and the charges mora
// and multa.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit(TObject *) {
    const auto id = Numero(edtEspecieCobranca);
    const auto k = receber::LeEspecieCobranca(id.value_or(-1));
    lblEspecieCobrancaDesc->SetCaption(!id ? QStringLiteral("< Todos >") : k ? k->descricao : QString());
    // The account belongs to the bank, which the kind may replace, so number, name and key are
    // cleared together. Clearing the number alone would leave a key that could still be saved.
    edtContaCorrente->Clear();
    lblContaCorrenteDesc->SetCaption(QString());
    v_sequencial_conta_corrente = 0;
    // A title that collects through a correspondent bank keeps its bank editable, even when the
    // kind is a bank collection.
    const bool correspondente = !Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).IsNull();
    if (k && k->tipo == QLatin1String("CO") && !correspondente) {
        // a bank collection: the kind's bank and charges
        edtBancoEnter(edtBanco);
        // The bank shown until now was stored just before, so going from bank 10 to bank 20 counts
        // as a change in edtBancoExit and may bring the default account. A kind without a bank
        // empties the field.
        edtBanco->SetText(k->banco.isNull() ? QString() : k->banco.toString());
        edtBancoExit(edtBanco);
        // Locked after the exit check, not before: if that check refuses the bank, the field is
        // still enabled and can take the focus.
        edtBanco->SetEnabled(false);
        btnBanco->SetEnabled(false);
        mora = k->mora;
        multa = k->multa;
        return;
    }
    edtBanco->SetEnabled(true);
    btnBanco->SetEnabled(true);
    // Any other kind carries no charges of its own, so values left from a previously chosen bank
    // collection are reset.
    mora = multa = data::Currency();
}

// Keeps the bank as it was on entering, 0 for none, for the comparison in edtBancoExit.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter(TObject *) {
    OldCodBanco = Numero(edtBanco).value_or(0);
}

// Checks the bank, shows its name and, when configured and the bank has changed, replaces the
// account with the bank's default one.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit(TObject *) {
    const auto banco = Numero(edtBanco);
    NewCodBanco = banco.value_or(0);
    // A typed 0 counts as no bank, the same as an empty or unreadable field, and is accepted here;
    // saving is what requires one.
    if (!banco || *banco == 0) {
        edtBanco->Clear();
        lblBancoDesc->SetCaption(QString());
        return;
    }
    const QString nome = receber::NomeBanco(*banco);
    // An unknown code has no name. Recusa does not return, so below this point the bank exists.
    if (nome.isEmpty()) Recusa(edtBanco, QStringLiteral("Banco inválido! Verifique!"));
    lblBancoDesc->SetCaption(nome);
    // Both conditions matter: passing through an unchanged bank must not overwrite an account the
    // user chose.
    if (LeConfiguracao(QStringLiteral("CONTA_CORRENTE_TITULO_RECEBER")).toInt() != 1 || NewCodBanco == OldCodBanco) return;
    // a new bank brings its own account
    if (const auto c = receber::ContaPadraoDoBanco(*banco, Empresa())) {
        // Key, number and name change together. If the bank has no default account, the previous
        // one stays and is checked against the bank when saving.
        v_sequencial_conta_corrente = c->chave;
        edtContaCorrente->SetText(c->numero.trimmed());
        lblContaCorrenteDesc->SetCaption(c->nome);
    }
}

// Turns the typed number into the account's key, within the bank and the local company. One match
// is taken, several open the search, and none sets the key to 0.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit(TObject *) {
    try {
        const QList<receber::ContaTitulo> contas =
            receber::ContasDoBanco(Numero(edtBanco).value_or(-1), edtContaCorrente->Text(), EmpresaLocal());
        if (contas.size() > 1) {
            MessageDlg(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta "
                                      "corrente desejada na pesquisa a seguir!"),
                       mtWarning, {mbOK});
            btnContaCorrenteClick(btnContaCorrente);
            return;
        }
        // An unknown number stays visible without a message; the key 0 is what makes B_GravarClick
        // refuse it later.
        v_sequencial_conta_corrente = contas.isEmpty() ? 0 : contas.first().chave;
        lblContaCorrenteDesc->SetCaption(contas.isEmpty() ? QString() : contas.first().nome);
    } catch (const data::EAbort &) {
        // Aborts are passed on so that they still end the user's action; any other error only
        // blanks the account.
        throw;
    } catch (const std::exception &) {
        edtContaCorrente->Clear();
        lblContaCorrenteDesc->SetCaption(QString());
        v_sequencial_conta_corrente = 0;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick(TObject *) {
    const QVariant id = Registro()->PesquisaContaDoBanco(Numero(edtBanco), EmpresaLocal());
    // A cancelled search becomes key 0, which MostraConta answers by clearing the account. The
    // other three lookups leave their field alone in that case.
    MostraConta(id.isValid() && !id.isNull() ? id.toLongLong() : 0);
}

// Shows the account for a key. All three parts are cleared first, so key 0 or a key that no longer
// exists leaves no mixture of old and new.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::MostraConta(qint64 chave) {
    v_sequencial_conta_corrente = 0;
    edtContaCorrente->Clear();
    lblContaCorrenteDesc->SetCaption(QString());
    if (!chave) return;
    data::TQuery q;
    q.SetSQLText(QStringLiteral("SELECT NUMERO_CONTA, NOME FROM VORNA_FIN.CONTA_CORRENTE"
                                " WHERE SEQUENCIAL_CONTA_CORRENTE = CAST(:ID AS numeric)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(chave);
    q.Open();
    if (q.IsEmpty()) return;
    v_sequencial_conta_corrente = chave;
    edtContaCorrente->SetText(q.Fields(0)->AsString().trimmed());
    lblContaCorrenteDesc->SetCaption(q.Fields(1)->AsString());
}

qint64 TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Chave() const {
    return Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("CHAVE")).AsLargeInt();
}

// Returns the generated title with the highest key, or 0 for none. It reads the database on every
// call, so the answer is current right after a save or an undo.
qint64 TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TituloGerado() const {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT MAX(I.SEQUENCIAL_TITULO_DESTINO) FROM VORNA_FIN.ITEM_CONVERSAO_RECEBER I"
                              " WHERE I.SEQUENCIAL_TITULO_ORIGEM = CAST(:CHAVE AS numeric) AND I.ORIGEM = 'B'");
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(Chave());
    q.Open();
    // MAX without GROUP BY always returns one row, with a null when nothing matched; hence the
    // null test and no test for an empty result.
    return q.Fields(0)->IsNull() ? 0 : q.Fields(0)->AsLargeInt();
}

// Proposes the next free instalment number for the new title. From "100/2" it tries instalment 3,
// then 4, until one is not taken.
QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::NumeroProposto() {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const qint64 empresa = t->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
    // Without a configured separator, "/" is used.
    const QString separador = LeConfiguracao(QStringLiteral("SEPARADOR_PARCELA_RECEBER")).toString().isEmpty()
                                  ? QStringLiteral("/")
                                  : LeConfiguracao(QStringLiteral("SEPARADOR_PARCELA_RECEBER")).toString();
    QString prefixo;
    qint64 parcela = receber::ParcelaDoNumero(t->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), separador, prefixo);
    // A number without an instalment counts as the first, so "100" starts its search at instalment
    // 2.
    if (parcela == 0) parcela = 1;
    data::TQuery existe;
    // A number is taken only for the same company, client and title kind. IS NOT DISTINCT FROM
    // lets two nulls match, which a plain equals would not, so a title lacking client or kind is
    // compared correctly.
    existe.SQL() << QStringLiteral("SELECT 1 FROM VORNA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = :NUMERO"
                                   " AND CODIGO_EMPRESA = CAST(:EMPRESA AS numeric)"
                                   " AND CODIGO_CLIENTE IS NOT DISTINCT FROM CAST(:CLIENTE AS numeric)"
                                   " AND SEQUENCIAL_ESPECIE_TITULO IS NOT DISTINCT FROM CAST(:ESPECIE AS numeric)");
    for (;;) {
        ++parcela;
        const QString numero =
            FormataNumeroTituloReceber(prefixo, QString(), QString(), double(empresa), double(parcela));
        // Closed before new parameters are bound, because the same query object is reopened for
        // each number tried.
        existe.Close();
        existe.ParamByName(QStringLiteral("NUMERO")).SetAsString(numero);
        existe.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
        existe.ParamByName(QStringLiteral("CLIENTE")).SetValue(t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        existe.ParamByName(QStringLiteral("ESPECIE")).SetValue(t->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
        existe.Open();
        if (existe.IsEmpty()) return numero;
    }
}

// Matches the buttons to whether a generated title exists. The caption is for display;
// B_GravarClick asks the database again.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Botoes() {
    const bool gerado = TituloGerado() != 0;
    B_Gravar->SetCaption(gerado ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    b_detalhe->SetEnabled(gerado);
    b_imprime->SetEnabled(gerado);
}

// Fills the form from the list's current row, after the base form's own start. The fields are set
// directly, without their exit handlers, which could clear the title's account or swap it for the
// bank's default.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(TObject *Sender) {
    TF_Consult_Form5::FormShow(Sender);
    data::TQuery *t = Lista->Q_Titulo_Receber;
    txtCliente->SetCaption(t->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() + QStringLiteral(" - ") +
                           t->FieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE")).AsString());
    // an overdue title's new one falls due today (the server's)
    const QDate hoje = DataServidor().date(), vence = t->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    edtDataVencimento->SetText((vence.isValid() && vence >= hoje ? vence : hoje).toString(QStringLiteral("dd/MM/yyyy")));
    // Called by hand, since no click has happened yet and the value label would stay empty.
    cxRadioGroupValorClick(cxRadioGroupValor);
    // the title's collection fields; bank and account its correspondent's
    // when it collects through one
    auto texto = [t](const char *c) { return t->FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    edtContaContabil->SetText(texto("CODIGO_EMPENHO"));
    lblContaContabilDesc->SetCaption(texto("DESCRICAO_EMPENHO"));
    edtEspecieCobranca->SetText(texto("ID_ESPECIE_COBRANCA"));
    const auto especie = receber::LeEspecieCobranca(Numero(edtEspecieCobranca).value_or(-1));
    lblEspecieCobrancaDesc->SetCaption(especie ? especie->descricao : QString());
    const bool correspondente = !t->FieldByName(QStringLiteral("BANCO_CORRESPONDENTE")).IsNull();
    edtBanco->SetText(texto(correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO"));
    lblBancoDesc->SetCaption(Numero(edtBanco) ? receber::NomeBanco(*Numero(edtBanco)) : QString());
    // Bank and account have to come from the same side, both from the correspondent or both from
    // the title; mixing them would fail the account check when saving.
    MostraConta(t->FieldByName(QString::fromLatin1(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE"))
                    .AsLargeInt());
    // The proposal is only a start: saving takes whatever edtTitulo holds at that moment.
    v_numero_titulo = NumeroProposto();
    edtTitulo->SetText(v_numero_titulo);
    Botoes();
}

// Index 1 shows the updated value, anything else the open one. FindField may return null, in which
// case the label keeps its text.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(TObject *) {
    data::TQuery *t = Lista->Q_Titulo_Receber;
    const char *campo = cxRadioGroupValor->ItemIndex() == 1 ? "VALOR_ATUALIZADO" : "VALOR_ABERTO";
    if (data::TField *f = t->FindField(QString::fromLatin1(campo)))
        txtValor->SetCaption(titulos::FormataValor(f->AsCurrency()));
}

// One button both saves and undoes: with no generated title it creates one, otherwise it offers to
// undo the conversion. Each change runs in its own transaction.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(TObject *) {
    data::TDatabase *db = Lista->Q_Titulo_Receber->Database();
    if (TituloGerado() == 0) {
        data::TQuery *t = Lista->Q_Titulo_Receber;
        const QDate vence = QDate::fromString(edtDataVencimento->Text().trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!vence.isValid()) {
            MessageDlg(QStringLiteral("Informe a data de vencimento."), mtWarning, {mbOK});
            return;
        }
        Q_UNUSED(t);
        const auto banco = Numero(edtBanco);
        // Checked again because the exit handler accepts an empty bank, and a click on the toolbar
        // need not have made the field lose the focus.
        if (!banco || receber::NomeBanco(*banco).isEmpty()) Recusa(edtBanco, QStringLiteral("Banco inválido! Verifique!"));
        // The key has to be among the accounts matching this bank, the typed number and the local
        // company. This catches a number edited after the key was set, and an account left over
        // from another bank.
        bool daConta = false;
        for (const receber::ContaTitulo &c : receber::ContasDoBanco(*banco, edtContaCorrente->Text(), EmpresaLocal()))
            if (c.chave == v_sequencial_conta_corrente) daConta = true;
        if (!daConta) Recusa(edtContaCorrente, QStringLiteral("Número da conta inválido ou não pertence ao Banco! Verifique!"));
        // Started after all checks, so a refusal, which leaves by exception, cannot leave a
        // transaction open.
        db->StartTransaction();
        try {
            // The nine values are positional and must keep the order of the database function's
            // parameters. Empty ledger account and collection kind go as no value, and the radio
            // group becomes "VT" for updated or "VA" for open.
            db->Execute(QStringLiteral("SELECT pkg_titulo_receber.gera_titulo_complementar($1, $2, $3, $4, $5, $6, $7, $8, $9)"),
                        {Chave(), edtTitulo->Text().trimmed(), NumeroOuNulo(edtContaContabil),
                         NumeroOuNulo(edtEspecieCobranca), *banco, v_sequencial_conta_corrente, vence,
                         v_origem_processo, cxRadioGroupValor->ItemIndex() == 1 ? QStringLiteral("VT") : QStringLiteral("VA")});
            db->Commit();
        } catch (...) {
            // The failure may already have ended the transaction, so it is tested first. The
            // exception is then passed on, which also skips the success message and Botoes().
            if (db->InTransaction()) db->Rollback();
            throw;
        }
        // Success is reported from what the database now holds, not merely from the call having
        // returned.
        if (const qint64 gerado = TituloGerado())
            MessageDlg(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + QString::number(gerado),
                       mtInformation, {mbOK});
    } else {
        if (MessageDlg(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mtConfirmation, mbYesNo) != mrYes)
            return;
        const qint64 gerado = TituloGerado();
        // A stored slip blocks the undo. The scalar is an invalid variant when there is no row, so
        // isValid() reads as "a slip exists".
        if (db->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1"),
                              {gerado})
                .isValid()) {
            MessageDlg(QStringLiteral("Operação não permitida o boleto já foi impresso!"), mtError, {mbOK});
            return;
        }
        db->StartTransaction();
        try {
            // Takes the origin's key, as the generating call does, not the key of the generated
            // title.
            db->Execute(QStringLiteral("SELECT pkg_titulo_receber.exclui_titulo_complementar($1)"), {Chave()});
            db->Commit();
        } catch (...) {
            if (db->InTransaction()) db->Rollback();
            throw;
        }
        if (TituloGerado() == 0) MessageDlg(QStringLiteral("Conversão desfeita com sucesso!"), mtInformation, {mbOK});
    }
    // Reached after a save or an undo; the early returns above have changed nothing, so the
    // buttons need no update there.
    Botoes();
}

// Prints the generated title's slip: one already stored is registered again or shown, and a title
// without one goes through the account check and the issue dialog.
void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(TObject *) {
    const qint64 gerado = TituloGerado();
    if (gerado == 0) return;
    data::TDatabase *db = Lista->Q_Titulo_Receber->Database();
    if (db->ExecuteScalar(QStringLiteral("SELECT 1 FROM vorna_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = $1"),
                          {gerado})
            .isValid()) {
        // a slip of the registration service is registered again and the
        // service prints it; another is shown as stored
        if (!RegistroPeloServico(gerado)) {
            // A short-lived issuer is enough, as showing a stored slip needs no state afterwards.
            // The arguments ask for a preview, outside the batch.
            receber::NovoEmissorBoleto()->ImprimeBoletoGerado(gerado, true, false);
            return;
        }
        try {
            RegistrarBoletosTitulos({gerado}, QStringLiteral("Print"), false, QString(), QString());
        } catch (const data::EAbort &) {
        } catch (const data::Exception &e) {
            MessageDlg(e.Message(), mtError, {mbOK});
        }
        return;
    }
    data::TQuery c;
    // CONTA prefers the correspondent's account, while NUMERO_CONTA is from the title's own. The
    // left joins keep the title's row even without an account or company parameters.
    c.SQL() << QStringLiteral("SELECT CC.NUMERO_CONTA, COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE) AS CONTA,"
                              " T.ID_ESPECIE_COBRANCA, P.DESCONTO_ABATIMENTO_BOLETO FROM VORNA_FIN.TITULO_RECEBER T"
                              " LEFT JOIN VORNA_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"
                              " LEFT JOIN VORNA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA"
                              " WHERE T.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS numeric)");
    c.ParamByName(QStringLiteral("CHAVE")).SetValue(gerado);
    c.Open();
    // When the check answers false, the issue dialog is not opened.
    if (!BoletoHomologado(c.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString(), true,
                          c.FieldByName(QStringLiteral("CONTA")).AsFloat(),
                          c.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()))
        return;
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> d(CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, Lista));
    // Set before ShowModal because FormShow reads the title's company parameter. It also makes
    // this title the sole entry of key list 10 unless a batch already holds it.
    d->setSequencialTitulo(double(gerado));
    // With the parameter at 1, base date and value option are closed and the slip carries the
    // original value. FormShow respects this and leaves the closed date empty.
    d->habilitaOpcaoValorDocumento(c.FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1);
    d->ShowModal();
}
