// Building one slip from a row of the title list: the bank's and the billing
// method's rules, the branch data, the payer and guarantor, the amounts and
// the stored instruction lines.
#include "slips/runs/U_EdocImpressaoBoleto.h"

#include "slips/banks/gbRegras.h"
#include "frame/U_Rotinas_Interface.h"
#include "slips/gbCobranca.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs while the program loads, before any test, since building a slip needs the bank classes
// registered. The comma operator discards the call and leaves true, which only gives the constant
// something to hold.
const bool registradas = (gbRegistrarClassesBanco(), true);

// A title of 1.000,00 due on 28/12/2026 at bank 341, client a company.
QVariantMap Linha() {
    // Each test changes a few keys of this row, so a value here is part of many expectations. Some
    // are present only to prove they are ignored by default: the guarantor needs a correspondent
    // bank or a flag, and the 7.00 rebate needs the sales setting.
    return {{"SEQUENCIAL_TITULO_RECEBER", 8201},
            {"CODIGO_BANCO", 341},
            {"DATA_EMISSAO", QDate(2026, 12, 1)},
            {"DATA_VENCIMENTO", QDate(2026, 12, 28)},
            {"NUMERO_TITULO", "NF/123"},
            {"VALOR", "1000.00"},
            {"VALOR_DESCONTO", "12.50"},
            {"DATA_DESCONTO", QDate(2026, 12, 20)},
            {"MORA_DIARIA", "2"},
            {"MULTA", "2"},
            {"CARTEIRA", "109"},
            {"CODIGO_CEDENTE", "12345"},
            {"DIGITO_CEDENTE", "7"},
            {"CODIGO_EMPRESA_BANCO", "4444"},
            {"CONTA_CORRENTE_DEFAULT", "12345"},
            {"DIGITO_CONTA_CORRENTE_DEFAULT", "6"},
            {"COBRANCA_REGISTRADA", 1},
            {"TIPO_IDENTIFICADOR_BOLETO", 4},
            {"TIPO_COBRANCA_CARTEIRA", 0},
            {"NOME_CLIENTE", "Açougue Central Ltda"},
            {"TIPO_INSCRICAO", "J"},
            {"CNPJ_CLIENTE", "11222333000181"},
            {"ENDERECO", "Rua das Flores, 10"},
            {"CEP", "01310100"},
            {"BAIRRO", "Centro"},
            {"CIDADE", "São Paulo"},
            {"UF", "SP"},
            {"ESPECIE_BOLETO", "DM"},
            {"CIP", "000"},
            {"PARCELA", "1"},
            {"DESCONTO_ABATIMENTO", "7.00"},
            {"SACADOR_AVALISTA", "Garantidora SA"},
            {"SACADOR_AVALISTA_CNPJ", "44.555.666/0001-99"}};
}

// What is the same for every slip of a run. The day is fixed so that results don't depend on the
// clock, and the settings not filled in here keep their defaults until a case changes them.
TContextoBoleto Contexto() {
    TContextoBoleto c;
    c.DataProcessamento = QDate(2026, 12, 21);
    c.DadosCedente = {{"CEDENTE", "Frigorífico Modelo Ltda"}, {"CGC", "12.345.678/0001-95"},
                      {"ENDERECO", "Av. Industrial, 500"},     {"CEP", "13000000"},
                      {"BAIRRO", "Distrito"},                  {"CIDADE", "Campinas"},
                      {"UF", "SP"}};
    c.Agencia = {{"CODIGO_AGENCIA_DEFAULT", "0057"},        {"DIGITO_AGENCIA_DEFAULT", "1"},
                 {"CODIGO_AGENCIA_CORRESPONDENTE", "0999"}, {"DIGITO_AGENCIA_CORRESPONDENTE", "2"},
                 {"NUMERO_CONTA_CORRESPONDENTE", "777"},    {"DIGITO_CONTA_CORRESPONDENTE", "3"},
                 {"POSTO_AGENCIA", "05"}};
    return c;
}

// The slip and what is stored beside it. MontarBoleto fills both in place and Monta returns them
// by pointer, so the title is never copied.
struct Montado {
    TgbTitulo t;
    TMontagemBoleto m;
};

// Starts from a fresh row and context on every call, so one case can't leak into the next. The
// adjustment runs before the slip is built and may touch both; a null one gives the plain title.
std::unique_ptr<Montado> Monta(const std::function<void(QVariantMap &, TContextoBoleto &)> &ajuste,
                               const QString &nossoNumero = "12345678") {
    QVariantMap linha = Linha();
    TContextoBoleto ctx = Contexto();
    if (ajuste) ajuste(linha, ctx);
    auto r = std::make_unique<Montado>();
    MontarBoleto(linha, ctx, nossoNumero, r->t, r->m);
    return r;
}

} // namespace

// The plain title: every field the row gives, the branch, the payer and the
// slip it makes passes the bar-code checks.
TEST(MontarBoleto, TituloSimples) {
    auto r = Monta(nullptr);
    const TgbTitulo &t = r->t;
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "341");
    EXPECT_EQ(t.Cedente.Nome, "Frigorífico Modelo Ltda");
    // The row's 12345 is filled with zeros to nine positions.
    EXPECT_EQ(t.Cedente.CodigoCedente, "000012345");
    EXPECT_EQ(t.Cedente.CodigoConvenio, "4444");
    EXPECT_EQ(t.LocalPagamento, "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"); // none given, at bank 341
    // The number has a slash, so the expected value goes through the same function that makes a
    // text fit for a file name.
    EXPECT_EQ(t.NumeroDocumento, NomeArquivoValido("NF/123"));
    EXPECT_EQ(t.NossoNumero, "12345678");
    EXPECT_EQ(t.DataProcessamento, QDate(2026, 12, 21)); // the run's day, not the workstation's
    EXPECT_EQ(t.Carteira, "109");
    EXPECT_EQ(t.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(t.ValorDocumento, data::Currency::Parse("1000"));
    EXPECT_EQ(t.ValorDesconto, data::Currency::Parse("12.5"));
    EXPECT_EQ(t.DataDesconto, QDate(2026, 12, 20));
    EXPECT_EQ(t.ValorMoraJuros, data::Currency::Parse("2"));
    EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, "0057");
    EXPECT_EQ(t.Cedente.ContaBancaria.PostoAgencia, "05");
    EXPECT_EQ(t.Cedente.ContaBancaria.BoletoResponsabilidade, "B");
    // Six of the branch values joined by bars in a fixed order: branch and digit, correspondent
    // branch and digit, correspondent account and digit. The branch post is left out and travels
    // on its own.
    EXPECT_EQ(r->m.DadosAgencia, "0057|1|0999|2|777|3");
    EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaJuridica);
    // A company's fourteen digits get a zero in front and become fifteen. A person's eleven are
    // left as they are, as a case of the table below shows.
    EXPECT_EQ(t.Sacado.NumeroCPFCGC, "011222333000181");
    EXPECT_EQ(t.Sacado.Endereco.Cidade, "São Paulo");
    EXPECT_EQ(t.SacadoAvalista.Nome, ""); // neither a correspondent nor the flag
    EXPECT_EQ(t.DescontoAbatimento, data::Currency()); // the sales setting is off
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    // Always eight entries, empty ones included, so that each position matches its own column.
    EXPECT_EQ(r->m.LinhasInstrucao, QStringList(8, QString()));
    const auto codigo = r->t.CodigoBarra();
    QString linha = codigo->LinhaDigitavel();
    // The check takes digits alone. remove() changes the string in place, which is why the line is
    // held in a variable that isn't const.
    EXPECT_TRUE(ValidaLinhaDigitavel(linha.remove(' ').remove('.')));
}

// The rules of one bank or one method each, in a table: what the row or the
// run changes and what the slip then holds.
TEST(MontarBoleto, RegrasPorBancoEMetodo) {
    // A case holds what it changes, the bank's number for the title and the checks to make;
    // whatever it doesn't change stays as in Linha and Contexto. Bank 1 reads the agreement from
    // the front of that number: with 17 digits it is the first seven, with 11 the first six.
    struct Caso {
        const char *nome;
        std::function<void(QVariantMap &, TContextoBoleto &)> ajuste;
        QString nossoNumero;
        std::function<void(const TgbTitulo &, const TMontagemBoleto &)> confere;
    } casos[] = {
        {"001 com 17 posições: convênio de 7",
         [](QVariantMap &l, TContextoBoleto &) { l["CODIGO_BANCO"] = 1; }, "12345671234567890",
         [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Cedente.CodigoConvenio, "1234567"); }},
        {"001 com 11 posições: convênio de 6",
         [](QVariantMap &l, TContextoBoleto &) { l["CODIGO_BANCO"] = 1; }, "12345612345",
         [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Cedente.CodigoConvenio, "123456"); }},
        {"107 e 741 saem como 237; 741 na carteira 19",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 741;
             // A printed portfolio normally replaces the row's, but for 741 the fixed 19 must win
             // over this 09.
             l["CARTEIRA_IMPRESSAO"] = "09";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             // The slip is issued under bank 237, so that is the code the title holds, not the one
             // in the row.
             EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), "237");
             EXPECT_EQ(t.Carteira, "19");
         }},
        {"sem local de pagamento fora do 341: a cidade do pagador",
         [](QVariantMap &l, TContextoBoleto &) { l["CODIGO_BANCO"] = 237; }, "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.LocalPagamento, "São Paulo"); }},
        {"604: o nome do beneficiário",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 604;
             // Both names are given so that the case can tell them apart: for 604 the beneficiary
             // wins over the account's assignor.
             l["NOME_CEDENTE"] = "Cedente da conta";
             l["NOME_BENEFICIARIO"] = "Beneficiário Final";
         },
         "1234", [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Cedente.Nome, "Beneficiário Final"); }},
        {"707: códigos do Daycoval",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 707;
             // These three take the place of the ordinary assignor code, its digit and the
             // agreement, which the row still holds as 12345, 7 and 4444.
             l["CODIGO_CEDENTE_DAYCOVAL"] = "321";
             l["DIGITO_CEDENTE_DAYCOVAL"] = "4";
             l["OPERACAO_DAYCOVAL"] = "OP9";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             // The bank's own code is filled to nine positions just like the ordinary one.
             EXPECT_EQ(t.Cedente.CodigoCedente, "000000321");
             EXPECT_EQ(t.Cedente.DigitoCodigoCedente, "4");
             EXPECT_EQ(t.Cedente.CodigoConvenio, "OP9");
         }},
        {"224: código do cedente e operação",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 224;
             // Unlike 707, bank 224 takes only the operation from these columns and keeps the
             // ordinary assignor code.
             l["OPERACAO_DAYCOVAL"] = "OP2";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             EXPECT_EQ(t.Cedente.CodigoCedente, "000012345");
             EXPECT_EQ(t.Cedente.CodigoConvenio, "OP2");
         }},
        {"33 com até 7 posições: 7 dígitos; longo inteiro",
         [](QVariantMap &l, TContextoBoleto &) { l["CODIGO_BANCO"] = 33; }, "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Cedente.CodigoCedente, "0012345"); }},
        {"33 com 10 posições fica inteiro",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 33;
             // Bank 33 fills to seven positions, not nine, so 12345 gives 0012345 in the case
             // above. Ten digits are already longer and must be neither cut nor filled.
             l["CODIGO_CEDENTE"] = "1234567890";
         },
         "1234", [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Cedente.CodigoCedente, "1234567890"); }},
        {"104 de 7 posições",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 104;
             // The length of the code is what turns the flag on; the usual five digits of the row
             // would not show it.
             l["CODIGO_CEDENTE"] = "1234567";
         },
         "1234", [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_TRUE(t.Cedente.Cedente7posicoes); }},
        {"246 e 643: convênio de pagamento",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 643;
             // The payment agreement replaces the 4444 of the row.
             l["CODIGO_CONVENIO_PAGAMENTO"] = "CV643";
         },
         "1234", [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Cedente.CodigoConvenio, "CV643"); }},
        {"453: contrato da identificação, carteira CS-46, linhas do método E",
         [](QVariantMap &l, TContextoBoleto &c) {
             l["CODIGO_BANCO"] = 453;
             // Read by position: four characters are skipped, then come 03 as the contract type,
             // 1234567 as its number and 9 as its digit.
             l["IDENTIFICACAO_EMPRESA_COBRANCA"] = "XXXX0312345679";
             c.MetodoFaturamento = "METODO_E";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &m) {
             EXPECT_EQ(t.Cedente.ContaBancaria.TipoContrato, "03");
             EXPECT_EQ(t.Cedente.ContaBancaria.NumeroContrato, "1234567");
             EXPECT_EQ(t.Cedente.ContaBancaria.DigitoContrato, "9");
             // The bank's own portfolio replaces the 109 of the row, and the kind becomes an
             // invoice although the row says DM.
             EXPECT_EQ(t.Carteira, "CS-46");
             EXPECT_EQ(t.EspecieDocumento, edFatura);
             // Bank 453 has its own version of method E: 05 days to protest and no line about
             // payment orders. The case for method E at another bank has 03 days and three lines.
             EXPECT_EQ(t.Instrucoes, (QStringList{"Apos o vencimento cobrar 2%",
                                                  "Sujeito a protesto apos 05 dias do vencimento"}));
             EXPECT_EQ(t.ValorAbatimento, data::Currency::Parse("12.5")); // method E: a rebate with its date
             EXPECT_EQ(t.DataAbatimento, QDate(2026, 12, 20));
             // The 12.50 moved to the rebate, so the discount must be zero or the same amount
             // would be taken off twice.
             EXPECT_EQ(t.ValorDesconto, data::Currency());
             // The stored lines follow the printed instructions position by position.
             EXPECT_EQ(m.LinhasInstrucao.value(1), "Sujeito a protesto apos 05 dias do vencimento");
         }},
        {"correspondente 320: dados da empresa e avalista",
         [](QVariantMap &l, TContextoBoleto &) { l["BANCO_CORRESPONDENTE"] = "320"; }, "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             // The title's own bank is still 341 here; the correspondent is kept beside it.
             EXPECT_EQ(t.Cedente.ContaBancaria.BancoCorrespondente, "320");
             EXPECT_EQ(t.Cedente.RazaoSocial, "Frigorífico Modelo Ltda");
             // The company's number loses its punctuation and gains a zero in front, fifteen
             // digits in all, while the guarantor's below stays at fourteen.
             EXPECT_EQ(t.Cedente.NumeroCPFCGC, "012345678000195");
             EXPECT_EQ(t.Cedente.Endereco.Cidade, "Campinas");
             // A correspondent bank is enough to print the guarantor; this case doesn't set the
             // flag.
             EXPECT_EQ(t.SacadoAvalista.Nome, "Garantidora SA");
             EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "44555666000199");
         }},
        {"399 sem registro: CNR e o endereço do cedente",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 399;
             // Without registration the portfolio is CNR whatever the row's says, and the address
             // comes from the assignor's own columns.
             l["COBRANCA_REGISTRADA"] = 0;
             l["ENDERECO_CEDENTE"] = "Rua do Cedente, 1";
             l["VENCIMENTO_JULIANO"] = "3626";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             EXPECT_EQ(t.Carteira, "CNR");
             EXPECT_EQ(t.Cedente.Endereco.Rua, "Rua do Cedente, 1");
             EXPECT_EQ(t.DataJuliana, "3626");
         }},
        {"399 registrado com carteira impressa de tipo 0: CSB",
         [](QVariantMap &l, TContextoBoleto &) {
             l["CODIGO_BANCO"] = 399;
             // Registration and portfolio type 0 come from Linha. The printed 00 doesn't reach the
             // slip, as the bank's CSB comes first; at bank 341, in the next case, the printed
             // value is used as it is.
             l["CARTEIRA_IMPRESSAO"] = "00";
         },
         "1234", [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Carteira, "CSB"); }},
        {"carteira impressa",
         [](QVariantMap &l, TContextoBoleto &) { l["CARTEIRA_IMPRESSAO"] = "175"; }, "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.Carteira, "175"); }},
        {"método C: abatimento sem data; juros em percentual",
         [](QVariantMap &l, TContextoBoleto &c) {
             // Billing method and interest calculation are separate settings and the case needs
             // both: the first moves the discount to the rebate, the second reads the 2 as a
             // percentage.
             c.MetodoFaturamento = "METODO_C";
             c.CalculoMora = "METODO_C";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             EXPECT_EQ(t.ValorAbatimento, data::Currency::Parse("12.5"));
             // Method E keeps the discount's date on the rebate; method C drops it, though the row
             // has one.
             EXPECT_FALSE(t.DataAbatimento.isValid());
             EXPECT_EQ(t.ValorMoraJuros, data::Currency::Parse("20")); // 1.000,00 x 2 / 100
         }},
        {"método B da empresa 1: linhas fixas de protesto e CNPJ",
         [](QVariantMap &l, TContextoBoleto &c) {
             c.MetodoFaturamento = "METODO_B";
             l["EMPRESA_LOCAL"] = 1;
             l["CODIGO_CLIENTE_REPRESENTANTE"] = "501/12";
             // The leading zeros go away in print: 00789 comes out as NF: 789.
             l["NOTA_SAIDA"] = "00789";
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             // Eight positions, with two blanks holding each unused one so that the texts keep
             // their places. The number on the fourth line is the company's, with its punctuation
             // kept.
             EXPECT_EQ(t.Instrucoes, (QStringList{"  ", "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                                  "C.N.P.J./CEDENTE - 12.345.678/0001-95", "  ", "  ", "  ",
                                                  "(501/12) (NF: 789)"}));
         }},
        {"método E com outro banco: fatura, multa, ordem e protesto",
         [](QVariantMap &, TContextoBoleto &c) { c.MetodoFaturamento = "METODO_E"; }, "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             EXPECT_EQ(t.EspecieDocumento, edFatura);
             EXPECT_EQ(t.Instrucoes, (QStringList{"Apos o vencimento cobrar 2%",
                                                  "***Ordem de pagamento nao quita o boleto***",
                                                  "Sujeito a protesto apos 03 dias do vencimento"}));
         }},
        {"opção 2: sem desconto nem juros, as duas linhas fixas",
         [](QVariantMap &, TContextoBoleto &c) { c.OpcaoValor = 2; }, "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &) {
             // The row still has a discount of 12.50 and interest of 2; option 2 must leave both
             // at zero.
             EXPECT_EQ(t.ValorDesconto, data::Currency());
             EXPECT_EQ(t.ValorMoraJuros, data::Currency());
             EXPECT_EQ(t.Instrucoes.size(), 2);
             EXPECT_TRUE(t.Instrucoes.value(0).startsWith("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO"));
         }},
        {"observação: uma linha em branco e o texto; linhas guardadas pelas frases",
         [](QVariantMap &, TContextoBoleto &c) {
             // Two versions of one text: the first with its placeholder, the second with the value
             // filled in. The slip prints the second, while the first is what the result gives
             // back for storing.
             c.Observacao = "Não receber após 30 dias. Juros <mora>";
             c.ObservacaoSubstituida = "Não receber após 30 dias. Juros de R$ 2,00";
             c.GerarObsPadraoVariaveis = 1;
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &m) {
             EXPECT_EQ(t.Instrucoes, (QStringList{"  ", "Não receber após 30 dias. Juros de R$ 2,00"}));
             EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 1);
             EXPECT_TRUE(m.ObservacaoUsada);
             EXPECT_EQ(m.Observacao, "Não receber após 30 dias. Juros <mora>");
             QStringList esperado(8, QString());
             // Only sentences closed by a period are stored. The part about interest has none, so
             // it is printed but doesn't get a line here.
             esperado[0] = "Não receber após 30 dias.";
             EXPECT_EQ(m.LinhasInstrucao, esperado);
         }},
        {"abatimento das instruções, avalista pela marca, comprovante",
         [](QVariantMap &l, TContextoBoleto &c) {
             // Several independent rules share this case, each switched on by its own key, so a
             // failure in one says nothing about the others.
             c.DescontoAbatimentoBoleto = 1;
             c.TemParametrosFinanceiro = true;
             c.ImprimeComprovanteEntrega = 1;
             l["IMPRIME_SACADOR_AVALISTA"] = 1;
             l["SACADOR_AVALISTA_CNPJ"] = "";
             l["TIPO_INSCRICAO"] = "F";
             l["CNPJ_CLIENTE"] = "12345678909";
             l["ACEITE_COBRANCA"] = "S";
             l["LOCAL_PAGAMENTO"] = QString(80, 'L');
         },
         "1234",
         [](const TgbTitulo &t, const TMontagemBoleto &m) {
             // The same 7.00 that the plain title ignored, now let in by the setting.
             EXPECT_EQ(t.DescontoAbatimento, data::Currency::Parse("7"));
             EXPECT_EQ(t.SacadoAvalista.Nome, "Garantidora SA");
             // A guarantor without a document still prints, with zeros in place of the number.
             EXPECT_EQ(t.SacadoAvalista.NumeroCPFCGC, "000000000000000");
             EXPECT_EQ(t.ImprimeComprovanteEntrega, aSim);
             EXPECT_EQ(t.Sacado.TipoInscricao, tiPessoaFisica);
             EXPECT_EQ(t.Sacado.NumeroCPFCGC, "12345678909");
             EXPECT_EQ(t.AceiteDocumento, adSim);
             // Eighty characters are cut to seventy in the text kept for storing.
             EXPECT_EQ(m.LocalPagamento, QString(70, 'L'));
         }},
        {"abatimento da observação: a caixa fica zerada",
         [](QVariantMap &, TContextoBoleto &c) {
             c.DescontoAbatimentoBoleto = 1;
             // The setting is on and the row has its 7.00, but the observation already shows the
             // amount. The box stays at zero so that the rebate isn't stated twice.
             c.Observacao = "Abatimento <valor abatimento>";
             c.ObservacaoSubstituida = "Abatimento 7,00";
             c.ObservacaoValorAbatimento = true;
         },
         "1234", [](const TgbTitulo &t, const TMontagemBoleto &) { EXPECT_EQ(t.DescontoAbatimento, data::Currency()); }},
    };
    for (const auto &c : casos) {
        // The checks run inside lambdas, so without the name in the trace a failure wouldn't tell
        // which case it came from.
        SCOPED_TRACE(c.nome);
        auto r = Monta(c.ajuste, c.nossoNumero);
        c.confere(r->t, r->m);
    }
}

TEST(LinhasDaObservacao, FrasesAteOPonto) {
    // The text is cut after each period, with blanks and line breaks between sentences removed.
    // What follows the last period is dropped, so a text without one gives no line, and of ten
    // sentences only the first eight are kept.
    struct Caso {
        const char *texto;
        QStringList linhas;
    } casos[] = {
        {"Primeira frase. Segunda sem ponto", {"Primeira frase."}},
        {"Um.\r\nDois.  Três.", {"Um.", "Dois.", "Três."}},
        {"sem ponto algum", {}},
        {"a.b.c.d.e.f.g.h.i.j.", {"a.", "b.", "c.", "d.", "e.", "f.", "g.", "h."}},
    };
    for (const auto &c : casos) {
        // The function always answers eight entries, and lists of different sizes never compare
        // equal, so the short expectations are filled up first.
        QStringList esperado = c.linhas;
        while (esperado.size() < 8) esperado << QString();
        EXPECT_EQ(LinhasDaObservacao(c.texto), esperado) << c.texto;
    }
    const QString longa = QString(80, 'x') + ".";
    // Eighty letters and a period count as one sentence, cut to seventy; the period is lost with
    // the rest.
    EXPECT_EQ(LinhasDaObservacao(longa).value(0), QString(70, 'x'));
}

// A title of a bank whose code has more than three digits is refused naming
// that code, not its last three (9901 is not bank 901).
TEST(MontarBoleto, BancoDeMaisDeTresDigitosERecusadoPeloProprioCodigo) {
    // Caught by hand because the message has to be checked, not just the type. If nothing is
    // thrown, the line after the call records the failure.
    try {
        Monta([](QVariantMap &l, TContextoBoleto &) { l["CODIGO_BANCO"] = 9901; });
        ADD_FAILURE() << "montou o boleto de um banco de quatro dígitos";
    } catch (const data::Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8("Os boletos para o banco 9901 não estão disponíveis"));
    }
}
