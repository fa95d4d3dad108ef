/*
 * Checks the tax codes of an incoming invoice and computes its ICMS relief and rate-differential
 * amounts. The check of a CST code takes this path: a query from the sql namespace reads the
 * register row, the edits tell whether rates and amounts are positive, and a Decide function,
 * which touches neither database nor screen, turns these into a Decisao. The screen routine then
 * shows its message and applies it to the controls. The differential is worked out in steps: the
 * form of calculation is looked up, the base follows from the form, and the amount from the base.
 */
#include "incoming/U_RegrasFiscaisEntrada.h"

#include "platform/data/Exato.h"

#include "platform/ui/Ui.h"

using namespace ui;

namespace regrasfiscais {

namespace {

const QString kICMSNaoCadastrado =
    QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!");
const QString kIPINaoCadastrado = QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!");
const QString kPisCofinsNaoCadastrado =
    QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!");

// A TColor holds its bytes as blue, green, red, so 0xAEFFFF is blue AE with green and red at FF;
// read as RGB it would be a light cyan.
constexpr TColor kDestaque = 0xAEFFFF;   // light yellow
constexpr TColor kFonteCinza = 0x808080;

// ---------------------------------------------------------------- control looks

void Aplica(TDBEdit *c, Aspecto a) {
    // Null means the screen has no such control, and Inalterado keeps whatever state the control
    // already has.
    if (!c || a == Aspecto::Inalterado) return;
    const bool habilita = a == Aspecto::Habilitado;
    c->SetEnabled(habilita);
    c->SetColor(habilita ? clWindow : clMenu);
}

// Writes through the bound field, so the record has to be in edit mode; when it cannot be put
// there, the value stays as it is and no message is shown.
void Zera(TDBEdit *c) {
    if (!c) return;
    data::TField *f = c->Field();
    if (!f) return;
    if (!c->DataLink()->Editing() && !c->DataLink()->Edit()) return;
    f->SetValue(0);
}

// Sets read-only and not the enabled state, which belongs to Aplica. The two share the background
// colour, so whichever runs last decides it.
void Libera(TDBEdit *c, bool editavel) {
    if (!c) return;
    c->SetReadOnly(!editavel);
    c->SetColor(editavel ? kDestaque : clBtnFace);
    c->Font()->SetColor(editavel ? clBlack : kFonteCinza);
}

// The box and its value control as the decision says.
void AplicaCaixa(TDBCheckBox *caixa, TDBEdit *valor, const Liberacao &l) {
    if (!caixa || !l.aplica) return;
    caixa->SetEnabled(l.condicao);
    // The box is unticked before its state is read for the amount, so Editavel is asked about the
    // final tick and not the one the box had on entry.
    if (!l.condicao && caixa->Checked()) caixa->SetChecked(false);
    Libera(valor, l.Editavel(caixa->Checked()));
}

// A control's bound value is greater than zero (an empty value is not).
bool Positivo(TDBEdit *c) {
    if (!c) return false;
    data::TField *f = c->Field();
    if (!f || f->IsNull()) return false;
    try {
        return f->AsCurrency() > Currency();
    } catch (const data::Exception &) {
        return false;   // not a number
    }
}

// The text alone decides whether the dialog appears; resultado is not consulted, so a decision may
// carry a message and still have its settings applied to the controls.
void Mostra(const Decisao &d) {
    if (!d.mensagem.isEmpty()) MessageDlg(d.mensagem, mtError, {mbOK});
}

// Serves the three CST tables, which do not share the same columns: the ICMS query brings no
// OPERACAO or TRIBUTADO_ALIQUOTA_ZERO, and the other two bring no DIFERIMENTO. These are looked up
// with FindField and keep the initial value of LinhaCST when absent. The SQL must return
// CODIGO_TIPO_TRIBUTACAO and take a parameter named CODIGO. An unknown code gives nullopt, which
// the Decide functions report as not registered.
std::optional<LinhaCST> LeCST(const QString &sql, const QString &codigo) {
    data::TQuery q;
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    LinhaCST l;
    if (auto *f = q.FindField(QStringLiteral("OPERACAO"))) l.operacao = f->AsString().trimmed();
    l.tipoTributacao = q.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).AsInteger();
    if (auto *f = q.FindField(QStringLiteral("TRIBUTADO_ALIQUOTA_ZERO"))) l.aliquotaZero = f->AsInteger();
    if (auto *f = q.FindField(QStringLiteral("DIFERIMENTO"))) l.diferimento = f->AsInteger();
    return l;
}

bool Vazio(const QVariant &v) {
    return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty();
}

} // namespace


namespace sql {

// The routines below bind these parameters by name, so a parameter renamed here has to change in
// the routine that runs the query too.
QString Categoria() {
    return QStringLiteral("SELECT COALESCE(RESSARCIMENTO_ST, 0) AS RESSARCIMENTO_ST FROM VORNA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                          " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:CATEGORIA AS numeric)");
}
QString CSTICMS() {
    return QStringLiteral("SELECT CODIGO_TIPO_TRIBUTACAO, DIFERIMENTO FROM VORNA_FIS.SITUACAO_TRIBUTARIA\n"
                          " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO");
}
QString CSTIPI() {
    return QStringLiteral("SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO\n"
                          "  FROM VORNA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO");
}
QString CSTPisCofins() {
    return QStringLiteral("SELECT OPERACAO, CODIGO_TIPO_TRIBUTACAO, TRIBUTADO_ALIQUOTA_ZERO\n"
                          "  FROM VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO");
}
QString NaturezaOperacao() {
    return QStringLiteral("SELECT OPERACAO FROM VORNA_MAT.NATUREZA_OPERACAO\n"
                          " WHERE CODIGO_NATUREZA_OPERACAO = CAST(:NATUREZA AS numeric)");
}
// QString::arg replaces every %1, so one text serves both kinds: with base true it joins
// BASE_CREDITO_PIS_COFINS to BASE_CREDITO_CFOP on CODIGO_BASE_CREDITO, and with false the TIPO
// tables on CODIGO_TIPO_CREDITO. A row comes back only when the credit code is linked to the
// operation.
QString Credito(bool base) {
    const QString tabela = base ? QStringLiteral("BASE") : QStringLiteral("TIPO");
    return QStringLiteral("SELECT B.CODIGO_CREDITO, B.DESCRICAO FROM VORNA_FIS.%1_CREDITO_PIS_COFINS B\n"
                          "  JOIN VORNA_FIS.%1_CREDITO_CFOP C ON C.CODIGO_%1_CREDITO = B.CODIGO_CREDITO\n"
                          " WHERE C.CODIGO_NATUREZA_OPERACAO = CAST(:NATUREZA AS numeric)\n"
                          "   AND B.CODIGO_CREDITO = CAST(:CREDITO AS numeric)")
        .arg(tabela);
}
// The CST row is joined by the typed code alone, so a row comes back only if the supplier, its
// entity and the code all exist.
QString PessoaFisica() {
    return QStringLiteral("SELECT E.TIPO_ENTIDADE, S.PERMITE_PESSOA_FISICA FROM VORNA_MAT.FORNECEDOR F\n"
                          "  JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE\n"
                          "  JOIN VORNA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S ON S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO\n"
                          " WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)");
}

} // namespace sql

// ---------------------------------------------------------------- decisions

Decisao DecideCSTICMS(const std::optional<LinhaCST> &linha, const QString &codigo, bool validacao,
                      bool aliquotaPositiva, bool valorPositivo, double transferencia, int ressarcimento,
                      double regimeEspecial, bool comCaixa) {
    Decisao d;
    if (!linha) {
        d.resultado = false;
        d.mensagem = kICMSNaoCadastrado;
        return d;
    }
    const bool tributado = linha->tipoTributacao == 1;
    // Only a taxed code under validation is checked, and only while ressarcimento is 0. The rate
    // is looked at first, so a missing rate hides the message about the amount; a code with
    // diferimento may have a positive rate and no amount. These messages do not change resultado,
    // and the state of the controls is still decided below.
    if (ressarcimento == 0 && validacao && tributado) {
        if (!aliquotaPositiva)
            d.mensagem = QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!");
        else if (!valorPositivo && linha->diferimento == 0)
            d.mensagem = QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!");
    }
    const bool especial = transferencia == 1 || regimeEspecial == 1;
    const bool codigo090 = codigo.trimmed() == QLatin1String("090");
    // Two cases close the rate, both for a code that is not taxed: no validation and neither flag
    // set, or a special flag with a code other than 090. An untaxed "040" with transferencia 1 is
    // closed and zeroed even under validation, "090" with the same flag stays open, and with
    // neither flag validation keeps the rate open.
    const bool bloqueia = (!tributado && !validacao && transferencia == 0 && regimeEspecial == 0) ||
                          (!tributado && especial && !codigo090);
    d.aliquota = bloqueia ? Aspecto::Desabilitado : Aspecto::Habilitado;
    d.zera = bloqueia;
    d.caixa.aplica = comCaixa;
    // Narrower than an open rate: an untaxed code under validation with no special flag has its
    // rate enabled, yet does not meet the condition of the box.
    d.caixa.condicao = tributado || (especial && codigo090);
    return d;
}

Decisao DecideCSTIPI(const std::optional<LinhaCST> &linha, bool validacao, bool aliquotaPositiva,
                     bool valorPositivo, bool comCaixa) {
    Decisao d;
    // The result starts as a refusal, so the early returns need only a message; it turns true once
    // the checks have passed.
    d.resultado = false;
    if (!linha) {
        d.mensagem = kIPINaoCadastrado;
        return d;
    }
    if (linha->operacao != QLatin1String("E")) {
        d.mensagem = QStringLiteral(
            "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!");
        return d;
    }
    const bool tributado = linha->tipoTributacao == 1;
    if (tributado && linha->aliquotaZero == 0 && validacao) {
        if (!aliquotaPositiva) {
            d.mensagem = QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!");
            return d;
        }
        if (!valorPositivo) {
            d.mensagem = QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!");
            return d;
        }
    }
    // Validation keeps the rate open whatever the code. Type 1 with aliquotaZero 1 is closed and
    // zeroed without validation but open with it, and so is type 2.
    const bool habilita = (tributado && linha->aliquotaZero != 1) || validacao;
    d.aliquota = habilita ? Aspecto::Habilitado : Aspecto::Desabilitado;
    d.zera = !habilita;
    d.resultado = true;
    d.caixa.aplica = comCaixa;
    d.caixa.condicao = tributado;
    return d;
}

Decisao DecideCSTPisCofins(const std::optional<LinhaCST> &linha, const QString &codigo, bool validacao,
                           bool aliquotasPositivas, bool valoresPositivos, bool comCaixa) {
    Decisao d;
    if (!linha) {
        d.resultado = false;
        d.mensagem = kPisCofinsNaoCadastrado;
        return d;
    }
    const int tipo = linha->tipoTributacao;
    // The box is decided before the refusals below, because the screen routine applies it even to
    // a refused code, as long as the code has a row.
    d.caixa.aplica = comCaixa;
    d.caixa.condicao = tipo == 1 || tipo == 3;
    d.resultado = false;
    if (linha->operacao != QLatin1String("E")) {
        d.mensagem = QStringLiteral(
            "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!");
        return d;
    }
    if (tipo == 1 && linha->aliquotaZero == 0 && validacao) {
        if (!aliquotasPositivas) {
            d.mensagem = QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!");
            return d;
        }
        if (!valoresPositivos) {
            d.mensagem = QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!");
            return d;
        }
    }
    // The zero rate is tested before type 1, so type 1 with aliquotaZero 1 is closed and zeroed,
    // while types 1 and 3 without it are opened. Type 3 was not asked for positive rates or
    // amounts above. Another type, 0 for instance, ends in the message and stays refused.
    if (tipo == 2 || linha->aliquotaZero == 1) {
        d.aliquota = Aspecto::Desabilitado;
        d.zera = true;
        d.resultado = true;
    } else if (tipo == 1 || tipo == 3) {
        d.aliquota = Aspecto::Habilitado;
        d.resultado = true;
    } else {
        // a code without a usable type would otherwise cancel a save unexplained
        d.mensagem = QStringLiteral("Código Situação Tributária de PIS/Cofins ") + codigo.trimmed() +
                     QStringLiteral(" sem tipo de tributação válido. Por Favor verifique!");
    }
    return d;
}

Decisao DecideCFOP(const std::optional<QString> &operacao) {
    Decisao d;
    // nullopt stands for an operation that is not registered, kept apart from one that is
    // registered but not for entries, so that each gets its own message.
    if (!operacao) {
        d.resultado = false;
        d.mensagem = QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!");
    } else if (operacao->trimmed() != QLatin1String("E")) {
        d.resultado = false;
        d.mensagem = QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! ");
    }
    return d;
}

QString TextoNatureza(Currency natureza) {
    return natureza.ToText();
}

Decisao DecideCreditoCFOP(bool base, const std::optional<QString> &descricao, Currency naturezaOperacao) {
    Decisao d;
    // The presence of a row is the permission; an empty description still counts as allowed.
    if (descricao) return d;
    d.resultado = false;
    d.mensagem = (base ? QStringLiteral("Base de Crédito não permitido para o CFOP ")
                       : QStringLiteral("Tipo de Crédito não permitido para o CFOP ")) +
                 TextoNatureza(naturezaOperacao) + QStringLiteral("! ");
    return d;
}

Decisao DecidePisCofinsPessoaFisica(const std::optional<QString> &tipoEntidade, const QVariant &permite,
                                    const QString &codigo) {
    Decisao d;
    // Only a supplier of entity type F is restricted; no row, or another type, passes.
    if (!tipoEntidade || tipoEntidade->trimmed() != QLatin1String("F")) return d;
    // The permission has to be given: a null or blank flag refuses just as 0 does.
    if (!Vazio(permite) && permite.toInt() != 0) return d;
    d.resultado = false;
    d.mensagem = QStringLiteral("Situação Tributária ") + codigo +
                 QStringLiteral(" de Pis/Cofins não permitida para pessoa física!") + QLatin1Char('\r') +
                 QStringLiteral("Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de "
                                "Situação Tributária de Pis/Cofins.");
    return d;
}

// ---------------------------------------------------------------- screen routines

bool HabilitaCampoLiberado(TDBEdit *controle, TDBCheckBox *caixa) {
    if (caixa) Libera(controle, caixa->Checked());
    return true;
}

bool HabilitaLiberadoPorValores(TDBEdit *base, TDBEdit *aliquota, TDBEdit *valor, TDBCheckBox *caixa) {
    if (!caixa) return true;
    // The amount can be released only while base and rate are both positive; otherwise AplicaCaixa
    // disables the box and clears its tick.
    const bool positivos = Positivo(base) && Positivo(aliquota);
    AplicaCaixa(caixa, valor, Liberacao{true, positivos});
    return true;
}

bool VerificaCSTICMSEntrada(const QString &codigo, bool validacao, TDBEdit *aliquota, double notaTransferenciaICMS,
                            TDBEdit *valor, TDBCheckBox *caixa, const QString &categoria,
                            double possuiRegimeEspecial) {
    bool ok = false;
    const qint64 chaveCategoria = categoria.trimmed().toLongLong(&ok);
    data::TQuery c;
    c.SetSQLText(sql::Categoria());
    // A category text that is not a whole number is looked up as 0. When no row is found,
    // ressarcimento becomes 0 and the checks on a positive rate and amount stay active.
    c.ParamByName(QStringLiteral("CATEGORIA")).SetValue(ok ? chaveCategoria : 0);
    c.Open();
    const int ressarcimento = c.IsEmpty() ? 0 : c.FieldByName(QStringLiteral("RESSARCIMENTO_ST")).AsInteger();
    const auto linha = LeCST(sql::CSTICMS(), codigo.trimmed());
    const Decisao d = DecideCSTICMS(linha, codigo, validacao, Positivo(aliquota), Positivo(valor),
                                    notaTransferenciaICMS, ressarcimento, possuiRegimeEspecial, caixa != nullptr);
    Mostra(d);
    if (!linha) return false;
    Aplica(aliquota, d.aliquota);
    if (d.zera) {
        Zera(aliquota);
        Zera(valor);
    }
    AplicaCaixa(caixa, valor, d.caixa);
    return d.resultado;
}

bool VerificaCSTIPIEntrada(const QString &codigo, bool validacao, TDBEdit *aliquota, TDBEdit *valor,
                           TDBCheckBox *caixa) {
    const auto linha = LeCST(sql::CSTIPI(), codigo.trimmed());
    const Decisao d = DecideCSTIPI(linha, validacao, Positivo(aliquota), Positivo(valor), caixa != nullptr);
    Mostra(d);
    // Unlike in the ICMS and PIS/Cofins checks, a refusal of any kind returns before the controls
    // are touched, so they stay as they were.
    if (!d.resultado) return false;
    Aplica(aliquota, d.aliquota);
    if (d.zera) {
        Zera(aliquota);
        Zera(valor);
    }
    AplicaCaixa(caixa, valor, d.caixa);
    return true;
}

bool VerificaCSTPisCofinsEntrada(const QString &codigo, bool validacao, TDBEdit *aliquotaPis, TDBEdit *valorPis,
                                 TDBEdit *aliquotaCofins, TDBEdit *valorCofins, TDBCheckBox *caixaPis,
                                 TDBCheckBox *caixaCofins) {
    const auto linha = LeCST(sql::CSTPisCofins(), codigo.trimmed());
    // Both taxes have to pass together: a positive PIS rate beside an empty Cofins rate counts as
    // not positive.
    const Decisao d = DecideCSTPisCofins(linha, codigo, validacao, Positivo(aliquotaPis) && Positivo(aliquotaCofins),
                                         Positivo(valorPis) && Positivo(valorCofins),
                                         caixaPis != nullptr || caixaCofins != nullptr);
    Mostra(d);
    if (!linha) return false;
    // The amounts take the enabled state here along with the rates. The boxes have to follow the
    // loop, since Libera gives an amount its final colour and Aplica would overwrite it in the
    // reverse order.
    for (TDBEdit *c : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) {
        Aplica(c, d.aliquota);
        if (d.zera) Zera(c);
    }
    AplicaCaixa(caixaPis, valorPis, d.caixa);
    AplicaCaixa(caixaCofins, valorCofins, d.caixa);
    return d.resultado;
}

bool VerificaCFOPEntrada(Currency naturezaOperacao) {
    data::TQuery q;
    q.SetSQLText(sql::NaturezaOperacao());
    q.ParamByName(QStringLiteral("NATUREZA")).SetAsCurrency(naturezaOperacao);
    q.Open();
    std::optional<QString> operacao;
    if (!q.IsEmpty()) operacao = q.FieldByName(QStringLiteral("OPERACAO")).AsString();
    const Decisao d = DecideCFOP(operacao);
    Mostra(d);
    return d.resultado;
}

namespace {

bool VerificaCreditoCFOP(bool base, TDBText *descricao, Currency natureza, qint64 credito) {
    data::TQuery q;
    q.SetSQLText(sql::Credito(base));
    q.ParamByName(QStringLiteral("NATUREZA")).SetAsCurrency(natureza);
    q.ParamByName(QStringLiteral("CREDITO")).SetValue(credito);
    q.Open();
    std::optional<QString> texto;
    if (!q.IsEmpty()) texto = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    if (descricao && descricao->Field()) {
        data::TField *f = descricao->Field();
        // The description is written before the decision, so a refused credit blanks the old text
        // and does not leave it beside the new code. If the record cannot enter edit mode, the
        // text stays and the check still runs.
        if (descricao->DataLink()->Editing() || descricao->DataLink()->Edit()) f->SetValue(texto.value_or(QString()));
    }
    const Decisao d = DecideCreditoCFOP(base, texto, natureza);
    Mostra(d);
    return d.resultado;
}

} // namespace

bool VerificaTipoCreditoCFOP(TDBText *descricao, Currency naturezaOperacao, qint64 tipoCredito) {
    return VerificaCreditoCFOP(false, descricao, naturezaOperacao, tipoCredito);
}

bool VerificaBaseCreditoCFOP(TDBText *descricao, Currency naturezaOperacao, qint64 baseCredito) {
    return VerificaCreditoCFOP(true, descricao, naturezaOperacao, baseCredito);
}

bool VerificaPisCofinsPessoaFisica(const QString &codigo, qint64 fornecedor) {
    data::TQuery q;
    q.SetSQLText(sql::PessoaFisica());
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.trimmed());
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(fornecedor);
    q.Open();
    // With no row, tipo stays nullopt and the decision passes, so an unknown supplier or code is
    // not refused by this check.
    std::optional<QString> tipo;
    QVariant permite;
    if (!q.IsEmpty()) {
        tipo = q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString();
        permite = q.FieldByName(QStringLiteral("PERMITE_PESSOA_FISICA")).Value();
    }
    const Decisao d = DecidePisCofinsPessoaFisica(tipo, permite, codigo);
    if (!d.mensagem.isEmpty())
        Application->MessageBox(d.mensagem, QStringLiteral("..:: Atenção ::.."), MB_OK | MB_ICONWARNING);
    return d.resultado;
}

// ---------------------------------------------------------------- values

void CalculaDesoneracaoICMS(Currency &valorICMS, Currency &valorDesonerado, Currency base, Currency aliquota,
                            Currency percentual) {
    // in ten-thousandths: base b, rate r, percentage p; exact in cents:
    // ICMS = b (10^6 - p) r / 10^14, relieved = b r p / 10^14
    const __int128 b = base.Raw(), r = aliquota.Raw(), p = percentual.Raw();
    const __int128 escala = __int128(100000000) * 1000000;   // 10^14
    // Each amount is rounded on its own, half to even, so the two can add up to a cent more or
    // less than the undivided ICMS.
    valorICMS = Currency::FromCents(qint64(data::exato::Divide(b * (__int128(1000000) - p) * r, escala, data::Arredondamento::MeioPar)));
    valorDesonerado = Currency::FromCents(qint64(data::exato::Divide(b * r * p, escala, data::Arredondamento::MeioPar)));
}

QString BuscaFormaCalculoDifal(const QString &cst, const QString &ufOrigem, const QString &ufDestino,
                               qint64 fornecedor, qint64 material, qint64 categoria, qint64 naturezaEstabelecimento,
                               qint64 enquadramento, qint64 classificacaoFiscal, Currency naturezaOperacao,
                               const QDateTime &dataEntrada) {
    auto preenchido = [](const char *c) {
        return QStringLiteral("(COALESCE(P.%1, 0) <> 0)").arg(QLatin1String(c));
    };
    // Null and 0 both mean not filled. A criterion excludes a row only when both sides are filled
    // and differ: a row with 0 suits any value, and an argument of 0 suits any row.
    auto criterio = [](const char *c, const char *p) {
        return QStringLiteral("   AND (COALESCE(P.%1, 0) = 0 OR CAST(:%2 AS numeric) = 0 OR P.%1 = CAST(:%2 AS numeric))")
            .arg(QLatin1String(c), QLatin1String(p));
    };
    const QString n = preenchido("NATUREZA_ESTABELECIMENTO"), e = preenchido("ENQUADRAMENTO_ESTABELECIMENTO"),
                  c = preenchido("ID_CLASSIFICACAO_FISCAL");
    data::TQuery q;
    // Three sources compete and the lowest rank wins. Parameter rows rank 0 to 7 by which of
    // nature (n), framing (e) and classification (c) they fill: n with c is 2 and beats n alone at
    // 4. The exception on the material's classification is 9 and the supplier's own form 10, so
    // they count only when no parameter row fits. Equal ranks go to the lowest parameter id. CFOP
    // and CST filter rows without changing their rank, and parameter rows take part only while
    // both CONFIG_VORNA conditions hold.
    q.SQL() << QStringLiteral("SELECT X.FORMA FROM (")
            << QStringLiteral("SELECT P.DIFAL_FORMA_CALCULO AS FORMA,")
            << QStringLiteral("  CASE WHEN %1 AND %2 AND %3 THEN 0 WHEN %1 AND %2 THEN 1 WHEN %1 AND %3 THEN 2")
                   .arg(n, e, c)
            << QStringLiteral("       WHEN %2 AND %3 THEN 3 WHEN %1 THEN 4 WHEN %3 THEN 5 WHEN %2 THEN 6 ELSE 7 END AS RANK,")
                   .arg(n, e, c)
            << QStringLiteral("  P.ID_PARAMETRO_IMP_ENT_ICMS AS DESEMPATE")
            << QStringLiteral("  FROM VORNA_FIS.PARAMETRO_IMP_ENT_ICMS P")
            << QStringLiteral(" WHERE EXISTS (SELECT 1 FROM VORNA.CONFIG_VORNA CFG")
            << QStringLiteral("                WHERE TRIM(COALESCE(CFG.INICIO_IMPOSTO_ENTRADA_AUTO, '')) <> ''")
            << QStringLiteral("                  AND COALESCE(CFG.ATIVA_NOTA_ENTRADA_UNIFICADA, 0) > 0)")
            << QStringLiteral("   AND P.UF_ORIGEM = CAST(:UF_ORIGEM AS varchar) AND P.UF_DESTINO = CAST(:UF_DESTINO AS varchar)")
            << QStringLiteral("   AND P.SEQUENCIAL_CATEGORIA_ENTRADA = CAST(:CATEGORIA AS numeric)")
            << QStringLiteral("   AND (P.DATA_INICIAL IS NULL OR P.DATA_INICIAL <= CAST(:DATA AS date))")
            << QStringLiteral("   AND (P.DATA_FINAL IS NULL OR P.DATA_FINAL >= CAST(:DATA AS date))")
            << criterio("NATUREZA_ESTABELECIMENTO", "NATUREZA") << criterio("ENQUADRAMENTO_ESTABELECIMENTO", "ENQUADRAMENTO")
            << criterio("ID_CLASSIFICACAO_FISCAL", "CLASSIFICACAO") << criterio("CODIGO_NATUREZA_OPERACAO", "CFOP")
            << QStringLiteral("   AND (COALESCE(P.CODIGO_SITUACAO_TRIBUTARIA, '0') = '0'")
            << QStringLiteral("        OR COALESCE(CAST(:CST AS varchar), '0') = '0'")
            << QStringLiteral("        OR P.CODIGO_SITUACAO_TRIBUTARIA = CAST(:CST AS varchar))")
            << QStringLiteral("UNION ALL")
            << QStringLiteral("SELECT C.FORMA_CALCULO_DIFAL, 9, 0 FROM VORNA_MAT.MATERIAL M")
            << QStringLiteral("  JOIN VORNA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL")
            << QStringLiteral(" WHERE M.CODIGO_MATERIAL = CAST(:MATERIAL AS numeric) AND C.POSSUI_EXCECAO_REGRA_DIFAL = 1")
            << QStringLiteral("UNION ALL")
            << QStringLiteral("SELECT F.FORMA_CALCULO_DIFAL, 10, 0 FROM VORNA_MAT.FORNECEDOR F")
            << QStringLiteral(" WHERE F.CODIGO_FORNECEDOR = CAST(:FORNECEDOR AS numeric)")
            << QStringLiteral(") X ORDER BY X.RANK, X.DESEMPATE LIMIT 1");
    q.ParamByName(QStringLiteral("UF_ORIGEM")).SetAsString(ufOrigem.trimmed());
    q.ParamByName(QStringLiteral("UF_DESTINO")).SetAsString(ufDestino.trimmed());
    q.ParamByName(QStringLiteral("CATEGORIA")).SetValue(categoria);
    // The time of day is dropped, and both ends of the validity period are included; a null end
    // leaves that side open.
    q.ParamByName(QStringLiteral("DATA")).SetAsDate(dataEntrada.date());
    q.ParamByName(QStringLiteral("NATUREZA")).SetValue(naturezaEstabelecimento);
    q.ParamByName(QStringLiteral("ENQUADRAMENTO")).SetValue(enquadramento);
    q.ParamByName(QStringLiteral("CLASSIFICACAO")).SetValue(classificacaoFiscal);
    q.ParamByName(QStringLiteral("CFOP")).SetAsCurrency(naturezaOperacao);
    q.ParamByName(QStringLiteral("CST")).SetAsString(cst.trimmed());
    q.ParamByName(QStringLiteral("MATERIAL")).SetValue(material);
    q.ParamByName(QStringLiteral("FORNECEDOR")).SetValue(fornecedor);
    q.Open();
    // U is the form returned when none of the three sources gives a row.
    if (q.IsEmpty()) return QStringLiteral("U");
    return q.FieldByName(QStringLiteral("FORMA")).AsString();
}

Currency CalculaDiferencialAliquota(const std::optional<Currency> &aliquotaInterna,
                                    const std::optional<Currency> &aliquotaOrigem) {
    // A missing rate counts as 0 and the sign is dropped: 18 internal and 12 at origin give 6, 7
    // and 12 give 5, and 18 with no origin rate gives 18.
    return (aliquotaInterna.value_or(Currency()) - aliquotaOrigem.value_or(Currency())).Abs();
}

namespace {

// Opens the query itself, so the parameters must be bound by then; no row, or a null RESULTADO,
// becomes zero.
Currency Resultado(data::TQuery &q) {
    q.Open();
    if (q.IsEmpty()) return Currency();
    data::TField &f = q.FieldByName(QStringLiteral("RESULTADO"));
    return f.IsNull() ? Currency() : f.AsCurrency();
}

} // namespace

Currency CalculaBaseDifal(const QString &forma, Currency valorMercadoria, Currency diferencial, Currency aliquotaOrigem,
                          Currency aliquotaInterna, int liberaBase, Currency baseDigitada) {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA(CAST(:P_FORMA_CALCULO_DIFAL AS varchar),")
            << QStringLiteral("  CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric),")
            << QStringLiteral("  CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric), CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric),")
            << QStringLiteral("  CAST(:P_LIBERA_BASE_DIF_ALIQUOTA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric))")
            << QStringLiteral("  AS RESULTADO");
    q.ParamByName(QStringLiteral("P_FORMA_CALCULO_DIFAL")).SetAsString(forma);
    q.ParamByName(QStringLiteral("P_VALOR_MERCADORIA")).SetAsCurrency(valorMercadoria);
    q.ParamByName(QStringLiteral("P_DIFERENCIAL_ALIQUOTA")).SetAsCurrency(diferencial);
    q.ParamByName(QStringLiteral("P_ALIQUOTA_ESTADO_ORIGEM")).SetAsCurrency(aliquotaOrigem);
    q.ParamByName(QStringLiteral("P_ALIQUOTA_ICMS_INTERNO")).SetAsCurrency(aliquotaInterna);
    q.ParamByName(QStringLiteral("P_LIBERA_BASE_DIF_ALIQUOTA")).SetValue(liberaBase);
    q.ParamByName(QStringLiteral("P_BASE_DIFERENCIAL_ALIQUOTA")).SetAsCurrency(baseDigitada);
    return Resultado(q);
}

Currency CalculaValorDifal(const QString &forma, Currency valorMercadoria, Currency diferencial, Currency aliquotaOrigem,
                           Currency aliquotaInterna, Currency base) {
    data::TQuery q;
    // The function takes its arguments by position, and their order is not that of
    // CALCULA_BASE_DIF_ALIQUOTA: the base comes ahead of the differential, and the internal rate
    // ahead of the origin rate. Copying the list from one query to the other would swap rates
    // without a type error, as they are all numeric.
    q.SQL() << QStringLiteral("SELECT PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA(CAST(:P_FORMA_CALCULO_DIFAL AS varchar),")
            << QStringLiteral("  CAST(:P_VALOR_MERCADORIA AS numeric), CAST(:P_BASE_DIFERENCIAL_ALIQUOTA AS numeric),")
            << QStringLiteral("  CAST(:P_DIFERENCIAL_ALIQUOTA AS numeric), CAST(:P_ALIQUOTA_ICMS_INTERNO AS numeric),")
            << QStringLiteral("  CAST(:P_ALIQUOTA_ESTADO_ORIGEM AS numeric)) AS RESULTADO");
    q.ParamByName(QStringLiteral("P_FORMA_CALCULO_DIFAL")).SetAsString(forma);
    q.ParamByName(QStringLiteral("P_VALOR_MERCADORIA")).SetAsCurrency(valorMercadoria);
    q.ParamByName(QStringLiteral("P_BASE_DIFERENCIAL_ALIQUOTA")).SetAsCurrency(base);
    q.ParamByName(QStringLiteral("P_DIFERENCIAL_ALIQUOTA")).SetAsCurrency(diferencial);
    q.ParamByName(QStringLiteral("P_ALIQUOTA_ICMS_INTERNO")).SetAsCurrency(aliquotaInterna);
    q.ParamByName(QStringLiteral("P_ALIQUOTA_ESTADO_ORIGEM")).SetAsCurrency(aliquotaOrigem);
    return Resultado(q);
}

void CalculaDifal(const QString &forma, Currency &valor, Currency &base, Currency valorMercadoria, Currency diferencial,
                  Currency aliquotaOrigem, Currency aliquotaInterna, int liberaBase, Currency baseDigitada) {
    // Both results are zeroed first, so an exception in the first query leaves 0 in each, and one
    // in the second leaves the new base with an amount of 0. The inputs are taken by value, so the
    // caller may pass the same variable as base and baseDigitada. The base has to be computed
    // first because the amount takes it as input.
    valor = Currency();
    base = Currency();
    base = CalculaBaseDifal(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, liberaBase,
                            baseDigitada);
    valor = CalculaValorDifal(forma, valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna, base);
}

} // namespace regrasfiscais
