/*
 * Refuses or completes one payment modality line, held as a map from field names to values, and
 * checks, filters and rewrites PIX keys. A refusal comes back as data and the fields to change go
 * into a separate map, so the caller's line stays as it was and the caller has to apply the
 * changes. ConfereBancoModalidade covers the payee document and PIX by paying bank, and
 * ConfereRestoDaLinha the amounts, same-bank rules and slip fields. Neither calls the other, so
 * the second sees what the first rewrote only if the caller puts it into the line in between.
 */
#include "payables/modality/RegrasLinha.h"

#include "frame/U_Rotinas_Formatacao.h"

namespace modalidade {

namespace {

const QString kQuebra = QStringLiteral("\r\n");

// A missing or null field reads as empty text, so the rules below need no separate test for its
// presence.
QString T(const QVariantMap &l, const char *campo) {
    return l.value(QString::fromLatin1(campo)).toString().trimmed();
}
// Codes become numbers here, so "05" and "5" are both 5, while rules that use T() still see the
// leading zero. Blank or non-numeric text gives -1, which lies outside the codes and ranges tested
// below.
int N(const QVariantMap &l, const char *campo) {
    bool ok = false;
    const int v = T(l, campo).toInt(&ok);
    return ok ? v : -1;
}
Recusa R(const QString &m, TipoAviso t = TipoAviso::Atencao, const QString &foco = {}) {
    return Recusa{m, t, foco, {}};
}
bool Entre(int v, int a, int b) { return v >= a && v <= b; }

// An amount may arrive as Currency, as a double or as text. A missing or null one counts as zero,
// so a line without VALOR_DOCUMENTO skips the slip amount rule.
data::Currency Dinheiro(const QVariant &v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.userType() == qMetaTypeId<data::Currency>()) return v.value<data::Currency>();
    if (v.userType() == QMetaType::Double) return data::Currency::FromDouble(v.toDouble());
    data::Currency c;
    data::Currency::TryParse(v.toString().trimmed(), c);
    return c;
}

// The PIX checks of forms 45 and 47; `bradesco` picks the texts that name
// the account kind and the order in which the account prefix runs.
std::optional<Recusa> ConferePix(const QVariantMap &l, QVariantMap &valores, bool bradesco) {
    const QString modalidade = T(l, "MODALIDADE_PAGAMENTO");
    const QString tipo = T(l, "TIPO_CHAVE"), chave = T(l, "CHAVE_PIX");
    // Account kinds "1" and "2" become "01" and "02". A value that already has its zero matches
    // neither, so a second pass leaves it alone.
    auto prefixo = [&] {
        const QString conta = T(l, "TIPO_CONTA");
        if (conta == QLatin1String("1") || conta == QLatin1String("2")) valores[QStringLiteral("TIPO_CONTA")] = "0" + conta;
    };
    auto passoA = [&]() -> std::optional<Recusa> {
        if (!tipo.isEmpty() && chave.isEmpty())
            return R(QStringLiteral("O tipo de chave está marcado, necessário informar a chave pix."));
        return std::nullopt;
    };
    auto passosBC = [&]() -> std::optional<Recusa> {
        const QString msg = ConfereChavePix(tipo, chave);
        if (!msg.isEmpty()) return R(msg, TipoAviso::Erro);
        return std::nullopt;
    };
    if (modalidade == QLatin1String("45")) {
        if (auto r = passoA()) return r;
        // For Bradesco a key that fails its check ends the method before the account kind is
        // rewritten; otherwise the rewritten kind is already in `valores` when the same refusal
        // comes back.
        if (bradesco) {
            if (auto r = passosBC()) return r;
            prefixo();
        } else {
            prefixo();
            if (auto r = passosBC()) return r;
        }
        // passoA has already refused a kind without a key, so testing the kind here covers the key
        // as well.
        if (tipo.isEmpty() || T(l, "FINALIDADE_DOC").isEmpty())
            return R((bradesco ? QStringLiteral("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                                "obrigatórios para a modalidade 45.")
                               : QStringLiteral("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios "
                                                "para a modalidade 45.")) +
                     kQuebra + QStringLiteral("Favor Verificar!"));
    } else if (modalidade == QLatin1String("47")) {
        prefixo();
        if (T(l, "PIX_QRCODE").isEmpty() || T(l, "FINALIDADE_DOC").isEmpty())
            return R((bradesco ? QStringLiteral("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios "
                                                "para a modalidade 47.")
                               : QStringLiteral("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a "
                                                "modalidade 47.")) +
                     kQuebra + QStringLiteral("Favor Verificar!"));
    }
    return std::nullopt;
}

// Null, blank and the text "0" count as not filled. A value that converts to a valid date counts
// as filled before the "0" test is reached.
bool Obrigatorio(const QVariantMap &l, const char *campo) {
    const QVariant v = l.value(QString::fromLatin1(campo));
    if (!v.isValid() || v.isNull() || v.toString().trimmed().isEmpty()) return false;
    if (v.canConvert<QDate>() && v.toDate().isValid()) return true;
    return v.toString().trimmed() != QLatin1String("0");
}

// Stops at the first field that is not filled, in the order bar code, due date, payment date.
std::optional<Recusa> CamposBoleto(const QVariantMap &l) {
    if (T(l, "CODIGO_BARRA_BOLETO").isEmpty())
        return R(QStringLiteral("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."),
                 TipoAviso::Erro);
    if (!Obrigatorio(l, "DATA_VENCIMENTO_BOLETO"))
        return R(QStringLiteral("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."),
                 TipoAviso::Erro);
    if (!Obrigatorio(l, "DATA_PAGAMENTO_BOLETO"))
        return R(QStringLiteral("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."),
                 TipoAviso::Erro);
    return std::nullopt;
}

} // namespace

// A line with neither payee name nor document passes, but a name alone is refused because its
// document has no digits. "J" selects the CNPJ check; any other kind, blank included, selects the
// CPF check.
std::optional<Recusa> ValidaDocumentoFavorecido(const QVariantMap &l, bool validar) {
    if (!validar) return std::nullopt;
    const QString doc = T(l, "CNPJ_CPF_FAVORECIDO");
    if (T(l, "RAZAO_SOCIAL_FAVORECIDO").isEmpty() && doc.isEmpty()) return std::nullopt;
    const QString digitos = SomenteNumeros(doc);
    if (T(l, "TIPO_PESSOA_FAVORECIDO") == QLatin1String("J")) {
        if (digitos.isEmpty() || !CNPJValido(digitos))
            return R(QStringLiteral("CNPJ do Favorecido inválido !"), TipoAviso::Erro);
    } else if (digitos.isEmpty() || !CPFValido(digitos)) {
        return R(QStringLiteral("CPF do Favorecido inválido !"), TipoAviso::Erro);
    }
    return std::nullopt;
}

// The document check runs unless the bank exempts the modality: with bank 1, modality 16 skips it
// and 30 goes through it. A modality that is not a number reads as -1, matches no exemption and is
// checked. A bank without a case passes unchanged.
Conferencia ConfereBancoModalidade(const QVariantMap &l, const ContextoLinha &ctx) {
    Conferencia c;
    const int banco = N(l, "CODIGO_BANCO_MODALIDADE"), m = N(l, "MODALIDADE_PAGAMENTO");
    auto documento = [&] { c.recusa = ValidaDocumentoFavorecido(l, ctx.validarDocumento); };
    switch (banco) {
    case 237:
        // PIX goes first here and the document second, the reverse of bank 341. In both cases the
        // second check is skipped after a refusal, because its result is assigned to the same
        // `recusa` and would replace the first message.
        c.recusa = ConferePix(l, c.valores, true);
        if (!c.recusa) documento();
        break;
    case 399:
        if (N(l, "FINALIDADE_DOC") != 22) documento();
        break;
    case 1:
        if (!(m == 11 || Entre(m, 16, 18) || Entre(m, 21, 24))) documento();
        break;
    case 275:
        if (!(Entre(m, 16, 18) || Entre(m, 22, 27))) documento();
        break;
    case 409:
        if (!Entre(m, 5, 7)) documento();
        break;
    case 341:
        if (!(Entre(m, 16, 19) || m == 22 || m == 25 || m == 27 || m == 28)) documento();
        if (!c.recusa) c.recusa = ConferePix(l, c.valores, false);
        break;
    default: break;
    }
    return c;
}

// The number is padded to seven digits and the weights run from the left, the leading 2 starting
// the cycle again after 7. "1234" becomes "0001234": 1x5 + 2x4 + 3x3 + 4x2 = 30, remainder 8,
// digit "3". "6" gives 12, remainder 1, digit "P". The caller must pass digits only, since the sum
// takes any character's digit value as it comes.
QString DigitoBradesco(const QString &numero) {
    const QString n = ZerosEsquerda(numero.trimmed(), 7);
    static const int pesos[7] = {2, 7, 6, 5, 4, 3, 2};
    int soma = 0;
    for (int i = 0; i < 7; ++i) soma += n.at(n.size() - 7 + i).digitValue() * pesos[i];
    const int r = soma % 11;
    if (r == 0) return QStringLiteral("0");
    if (r == 1) return QStringLiteral("P");
    return QString::number(11 - r);
}

Conferencia ConfereRestoDaLinha(const QVariantMap &linha, const ContextoLinha &ctx) {
    Conferencia c;
    QVariantMap l = linha;
    // Each rewrite goes both to the result and to the working copy `l`, so later steps that read
    // the line see the new value.
    auto escreve = [&](const QString &campo, const QVariant &v) {
        c.valores[campo] = v;
        l[campo] = v;
    };
    const int banco = N(l, "CODIGO_BANCO_MODALIDADE");
    const QString modalidade = T(l, "MODALIDADE_PAGAMENTO");
    const QString bancoForn = T(l, "CODIGO_BANCO_FORNECEDOR");
    // 3. the lines may not pay more than the title
    const data::Currency valor = Dinheiro(l.value(QStringLiteral("VALOR")));
    // An edited line is already part of the stored total, so its old value comes out before the
    // new one goes in. With 800 stored, an old value of 300 and a new one of 500 the total is
    // 1000: a net title value of 1000 passes and 999.99 is refused. Both sides are rounded to
    // cents, so smaller fractions cannot cause a refusal.
    const data::Currency total =
        (ctx.insercao ? ctx.totalLancado + valor : ctx.totalLancado - ctx.valorAntigo + valor).Redonda(2);
    if (ctx.valorLiquido.Redonda(2) < total) {
        c.recusa = R(QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"), TipoAviso::Atencao,
                     QStringLiteral("DBEdit1"));
        return c;
    }
    // 4. the slip's amount is one of the title's
    const data::Currency documento = Dinheiro(l.value(QStringLiteral("VALOR_DOCUMENTO"))).Redonda(2);
    // The slip may match the title's original, open or updated value. A zero amount means there is
    // nothing to compare, and a payee bank of "33" is exempt. The bank tested is the payee's, not
    // the paying one.
    if (bancoForn != QLatin1String("33") && documento > data::Currency() && documento != ctx.valorTitulo.Redonda(2) &&
        documento != ctx.valorAberto.Redonda(2) && documento != ctx.valorAtualizado.Redonda(2)) {
        c.recusa = R(QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha digitável "
                                    "do Boleto. Verifique!"),
                     TipoAviso::Atencao, QStringLiteral("DBComboBox1"));
        return c;
    }
    // 5. Bradesco account digits of a slip of another bank
    if (bancoForn == QLatin1String("237") && modalidade == QLatin1String("31")) {
        const QString conta = T(l, "CONTA_CORRENTE_FORNECEDOR");
        // Separators have to be refused before the digits are worked out: soDigitos would reject
        // such an account and its digit would silently stay as it was.
        if (conta.contains(QLatin1Char('.')) || conta.contains(QLatin1Char('-'))) {
            c.recusa = R(QStringLiteral("Atenção! A Conta Corrente informada(") + conta +
                         QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
            return c;
        }
        const QString agencia = T(l, "CODIGO_AGENCIA_FORNECEDOR");
        // DigitoBradesco weighs seven positions, so longer, blank or non-numeric text is left out
        // and the digit field on the line keeps its present value.
        auto soDigitos = [](const QString &s) {
            for (QChar ch : s)
                if (!ch.isDigit()) return false;
            return !s.isEmpty() && s.size() <= 7;
        };
        if (soDigitos(agencia)) escreve(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"), DigitoBradesco(agencia));
        if (soDigitos(conta)) escreve(QStringLiteral("DIGITO_CONTA_FORNECEDOR"), DigitoBradesco(conta));
    }
    // 6.
    if (banco <= 0 && T(l, "CODIGO_BANCO_MODALIDADE").isEmpty()) {
        c.recusa = R(QStringLiteral("É necessário informar o Banco! "), TipoAviso::Erro);
        return c;
    }
    // 7. same-bank rules
    auto codigoEm = [&](std::initializer_list<const char *> cs) {
        for (const char *x : cs)
            if (modalidade == QLatin1String(x)) return true;
        return false;
    };
    const QString bancoModalidade = QString::number(banco);
    // These lists compare as text, so "1" does not match "01". A blank payee bank counts as a
    // different bank: it is refused for the codes here and passes the opposite rule for "03" and
    // "31" below.
    if (banco == 399 && codigoEm({"01", "02", "05", "07", "34", "30"}) && bancoForn != bancoModalidade) {
        c.recusa = R(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"));
        return c;
    }
    if (banco == 399 && codigoEm({"03", "31"}) && bancoForn == bancoModalidade) {
        c.recusa = R(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"));
        return c;
    }
    if (banco == 409 && codigoEm({"02", "03", "04"}) && bancoForn != QLatin1String("409")) {
        c.recusa = R(QStringLiteral("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco "
                                    "409-Unibanco!."));
        return c;
    }
    // 8.
    if (banco == 33 && !codigoEm({"11", "30", "31"})) escreve(QStringLiteral("CODIGO_BARRA_BOLETO"), QVariant());
    // 9.
    if (banco == 237 && ctx.leiautePagfor.trimmed() == QLatin1String("CNAB 240")) {
        // The paying bank is filled in only when the column is blank; a code already there is
        // kept. It is written before the slip fields are checked, so it is in `valores` even when
        // the line is then refused.
        if (T(l, "CODIGO_BANCO").isEmpty()) escreve(QStringLiteral("CODIGO_BANCO"), banco);
        if (modalidade == QLatin1String("11")) c.recusa = CamposBoleto(l);
        if (c.recusa) return c;
    }
    // 10.
    if (banco == 756) {
        // Bank 756 has no case in ConfereBancoModalidade, so its payee document is checked here,
        // ahead of any column this bank fills or clears.
        c.recusa = ValidaDocumentoFavorecido(l, ctx.validarDocumento);
        if (c.recusa) return c;
        if (T(l, "CODIGO_BANCO").isEmpty()) escreve(QStringLiteral("CODIGO_BANCO"), banco);
        if (modalidade == QLatin1String("11")) c.recusa = CamposBoleto(l);
        if (c.recusa) return c;
        // Modality 16 keeps its tribute and INSS columns. For the others they are cleared, so
        // values left from an earlier choice do not stay on the line.
        if (modalidade != QLatin1String("16"))
            for (const char *f : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                  "ID_PARAMETRO_PAGAMENTO_INSS"})
                escreve(QString::fromLatin1(f), QVariant());
    }
    return c;
}

// ---------------------------------------------------------------- PIX keys

int TamanhoMaximoChave(const QString &tipo) {
    // Fourteen characters hold a phone as "+55", two area digits and nine number digits, and also
    // a CNPJ without punctuation.
    if (tipo == QLatin1String("01")) return 14;
    if (tipo == QLatin1String("02")) return 77;
    if (tipo == QLatin1String("03")) return 14;
    return 40;
}

// The numeric kinds take digits and backspace (character 8), so a "+" cannot be typed and the
// prefix has to be added here. `tecla` itself is not appended: with "1" in the edit, an accepted
// key turns `texto` into "+551" and the caller still has to handle that key.
bool FiltraTeclaChave(const QString &tipo, QString &texto, QChar tecla) {
    const bool numerica = tipo == QLatin1String("01") || tipo == QLatin1String("03");
    if (numerica && !tecla.isDigit() && tecla != QChar(8)) return false;
    if (tipo == QLatin1String("01") && texto.size() == 1 && texto.at(0).isDigit()) texto = QStringLiteral("+55") + texto;
    return true;
}

// An empty key passes for any kind; ConferePix and ConfereBanrisulPix report a missing one
// themselves. Kinds other than "02" and "03" have no format rule here.
QString ConfereChavePix(const QString &tipo, const QString &chave) {
    const QString k = chave.trimmed();
    if (tipo == QLatin1String("02") && !k.isEmpty() && !k.contains(QLatin1Char('@')))
        return QStringLiteral("O padrão do Tipo Chave E-mail está incorreto") + kQuebra + QStringLiteral("Favor verificar.");
    if (tipo == QLatin1String("03") && !k.isEmpty()) {
        // Punctuation does not count towards the length, so "000.000.000-00" is taken as 11
        // digits.
        const QString digitos = SomenteNumeros(k);
        if (digitos.size() != 11 && digitos.size() != 14)
            return QStringLiteral("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!") + kQuebra +
                   QStringLiteral("Favor verificar.");
    }
    return {};
}

// The result can be normalized again without changing. "(11) 91234-5678" becomes "+5511912345678",
// and the leading plus then keeps a second "55" from being added. A phone without a plus is taken
// to lack the country code. An empty key stays empty and does not turn into a bare "+55".
QString NormalizaChavePix(const QString &tipo, const QString &chave) {
    const QString k = chave.trimmed();
    if (k.isEmpty()) return k;
    auto digitos = [&] { return SomenteNumeros(k); };
    if (tipo == QLatin1String("02") || tipo == QLatin1String("04")) return k.toLower();
    if (tipo == QLatin1String("03")) return digitos();
    if (tipo == QLatin1String("01")) {
        QString d = digitos();
        if (k.startsWith(QLatin1Char('+'))) return QStringLiteral("+") + d;
        return QStringLiteral("+55") + d;
    }
    return k;
}

// The rules work in both directions: clearing "009" demands form 45, and form 45 demands a key
// kind whatever the clearing is. The first one broken gives the message.
std::optional<Recusa> ConfereBanrisulPix(const QVariantMap &l) {
    const QString modalidade = T(l, "MODALIDADE_PAGAMENTO"), tipo = T(l, "TIPO_CHAVE");
    auto r = [](const QString &m) {
        Recusa x{m, TipoAviso::Informacao, {}, QStringLiteral(".:: Opção Não Disponível ::.")};
        return x;
    };
    if (T(l, "CODIGO_COMPENSACAO") == QLatin1String("009") && modalidade != QLatin1String("45"))
        return r(QStringLiteral("Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""));
    if (modalidade == QLatin1String("45") && tipo.isEmpty())
        return r(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                                "\"Tipo PIX\" prenchido! Por favor verifique"));
    // The key is demanded for kinds "01" to "04"; any other kind that is filled in passes without
    // one.
    if (modalidade == QLatin1String("45") &&
        (tipo == QLatin1String("01") || tipo == QLatin1String("02") || tipo == QLatin1String("03") ||
         tipo == QLatin1String("04")) &&
        T(l, "CHAVE_PIX").isEmpty())
        return r(QStringLiteral("Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo "
                                "\"CHAVE PIX\" prenchido! Por favor verifique"));
    return std::nullopt;
}

} // namespace modalidade
