// "erp-host boleto-exemplo --banco NNN [--pdf ARQUIVO | --visualizar]": draws
// one bank's example slip through the slip engine (fixed data of the host) and
// prints its typeable line; the PDF goes to ARQUIVO, or stays in the private
// temporary folder. In "erp-host demo" it writes the example of every bank.
#include "erp-host/HostCommands.h"

#include "slips/gbBoleto.h"

#include <QFile>

namespace host {
namespace {

const char *const kBancos[] = {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246",
                               "275", "329", "341", "347", "356", "399", "409", "422", "453", "457",
                               "479", "604", "643", "653", "707", "745", "748", "756"};

// The example slip of a bank: one beneficiary and payer for all, with the
// account data of the banks' worked examples where they have one.
void Exemplo(TgbTitulo &t, const QString &banco) {
    auto &conta = t.Cedente.ContaBancaria;
    conta.Banco.SetCodigo(banco);
    conta.CodigoAgencia = "0057";
    conta.DigitoAgencia = "1";
    conta.PostoAgencia = "05";
    conta.NumeroConta = "12345";
    conta.DigitoConta = "6";
    conta.TipoConta = "03";
    conta.TipoContrato = "01";
    conta.NumeroContrato = "7654321";
    conta.DigitoContrato = "2";
    t.Cedente.Nome = "Frigorífico Exemplo Ltda";
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = "11222333000181";
    t.Cedente.CodigoCedente = "1234567";
    t.Cedente.DigitoCodigoCedente = "8";
    t.Cedente.CodigoConvenio = "123456";
    t.Cedente.CodigoEmpresaBanco = "7777";
    t.Sacado.Nome = "Açougue Central";
    t.Sacado.TipoInscricao = tiPessoaJuridica;
    t.Sacado.NumeroCPFCGC = "11222333000181";
    t.Sacado.Endereco.Rua = "Rua das Flores";
    t.Sacado.Endereco.Numero = "10";
    t.Sacado.Endereco.CEP = "01310100";
    t.Sacado.Endereco.Bairro = "Centro";
    t.Sacado.Endereco.Cidade = "São Paulo";
    t.Sacado.Endereco.Estado = "SP";
    t.NossoNumero = "1234";
    t.NumeroDocumento = "NF1234";
    t.Carteira = "09";
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataDocumento = QDate(2026, 12, 1);
    t.DataProcessamento = QDate(2026, 12, 1);
    t.DataVencimento = QDate(2026, 12, 28);
    t.ValorDocumento = data::Currency::Parse("123.45");
    t.Parcela = "1";
    t.Instrucoes = QStringList{QStringLiteral("Não receber após 30 dias do vencimento")};
    if (banco == QLatin1String("341")) {
        t.Carteira = "109";
        t.NossoNumero = "12345678";
    } else if (banco == QLatin1String("104")) {
        // The beneficiary code's digit by the bank's rule (modulo 11, weights
        // 2 to 9): 123456 gives 0.
        t.Cedente.CodigoCedente = "123456";
        t.Cedente.DigitoCodigoCedente = "0";
        t.NossoNumero = "14000000000000001";
    } else if (banco == QLatin1String("001")) {
        t.Cedente.CodigoConvenio = "050094";
        t.NossoNumero = "05009401448";
        // Banco do Brasil's digits (weights 9 down to 2, remainder 10 as X):
        // agency 1606 gives 3, account 06809350 gives 0.
        conta.CodigoAgencia = "1606";
        conta.DigitoAgencia = "3";
        t.Cedente.CodigoCedente = "06809350";
        t.Cedente.DigitoCodigoCedente = "0";
        t.Carteira = "31";
    } else if (banco == QLatin1String("237")) {
        conta.CodigoAgencia = "3381";
        t.Carteira = "26";
        t.NossoNumero = "00078271395";
        conta.NumeroConta = "0000633";
    } else if (banco == QLatin1String("748")) {
        // Year 26, generation byte 2 (the beneficiary's own), sequence 00034.
        t.NossoNumero = "26200034";
    }
}

// One bank's slip: its typeable line on the report, the PDF where asked.
bool Desenha(const QString &banco, const QString &pdf, bool visualizar) {
    TgbTitulo t;
    Exemplo(t, banco);
    try {
        const QString linha = t.CodigoBarra()->LinhaDigitavel();
        if (visualizar) {
            t.Visualizar();
            Say(QStringLiteral("Banco %1: %2").arg(banco, linha));
            return true;
        }
        QStringList instrucoes;
        QString arquivo = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), instrucoes);
        if (!pdf.isEmpty()) {
            QFile::remove(pdf);
            if (!QFile::rename(arquivo, pdf) && !QFile::copy(arquivo, pdf)) {
                Say(QStringLiteral("Banco %1: não foi possível gravar %2").arg(banco, pdf));
                return false;
            }
            QFile::remove(arquivo);
            arquivo = pdf;
        }
        Say(QStringLiteral("Banco %1: %2  %3").arg(banco, linha, arquivo));
        return true;
    } catch (const std::exception &e) {
        Say(QStringLiteral("Banco %1: %2").arg(banco, QString::fromUtf8(e.what())));
        return false;
    }
}

int boletoExemploCmd(HostContext &ctx, const QStringList &args) {
    if (ctx.inDemo || args.isEmpty()) {
        if (!ctx.inDemo) {
            Say(QStringLiteral("uso: erp-host boleto-exemplo --banco NNN [--pdf ARQUIVO | --visualizar]"));
            return 2;
        }
        Say(QStringLiteral("Boletos de exemplo, um por banco:"));
        bool todos = true;
        for (const char *banco : kBancos)
            todos = Desenha(QString::fromLatin1(banco), {}, false) && todos;
        return todos ? 0 : 1;
    }
    QString banco, pdf;
    bool visualizar = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--banco") && i + 1 < args.size()) banco = args[++i];
        else if (args[i] == QLatin1String("--pdf") && i + 1 < args.size()) pdf = args[++i];
        else if (args[i] == QLatin1String("--visualizar")) visualizar = true;
    }
    if (banco.isEmpty()) {
        Say(QStringLiteral("uso: erp-host boleto-exemplo --banco NNN [--pdf ARQUIVO | --visualizar]"));
        return 2;
    }
    return Desenha(gbAjustarCampo(banco, 3, false, QLatin1Char('0')), pdf, visualizar) ? 0 : 1;
}

const bool registrado = RegisterDemoCommand(
    QStringLiteral("boleto-exemplo"),
    QStringLiteral("boleto-exemplo --banco NNN [--pdf ARQUIVO | --visualizar]: o boleto de exemplo de um banco"),
    boletoExemploCmd);

} // namespace
} // namespace host
