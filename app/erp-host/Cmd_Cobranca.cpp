// "erp-host cobranca remessa --banco NNN --layout 240|400 --titulos K,...
// --arquivo ARQ [--numero N]": the collection remittance file of receivable
// titles through the slip engine's collection object (the titles' bank,
// branch, account, company and client as the database holds them);
// "erp-host cobranca retorno --arquivo ARQ": a bank's return file read by the
// engine, its report printed.
#include "erp-host/HostCommands.h"

#include "frame/U_Rotinas_Banco.h"
#include "platform/data/Data.h"
#include "slips/banks/gbRegras.h"

#include <memory>

namespace host {
namespace {

// Checks the arguments, then takes one of two separate paths through the slip engine's
// TgbCobranca. For a remittance the titles go through list 10 of vorna.clausula_in to one wide
// query, each row becomes a TgbTitulo, and the file is generated only after the whole selection
// has passed its checks. For a return the engine reads the file and hands back report lines, with
// no query made here. The engine's bank classes are registered before either path starts.
const char *const kUso =
    "uso: erp-host cobranca remessa --banco NNN --layout 240|400 --titulos K,... --arquivo ARQ [--numero N]\n"
    "     erp-host cobranca retorno --arquivo ARQ";

// The titles of key 10 with their account, branch, company and client.
const char *const kTitulos = R"sql(
SELECT t.sequencial_titulo_receber, t.numero_titulo, t.numero_titulo_banco, t.data_emissao, t.data_vencimento,
       t.valor, round(t.valor * coalesce(t.desconto, 0) / 100, 2) AS valor_desconto, t.data_desconto,
       coalesce(t.mora_diaria, 0) AS mora_diaria, t.codigo_banco,
       cli.razao_social AS nome_cliente, cli.tipo_pessoa, translate(cli.cgc, './-', '') AS cnpj_cliente,
       cli.endereco, cli.numero, cli.bairro, vorna.so_numero(cli.cep) AS cep, cli.cidade, cli.uf,
       coalesce(cc.nome_cedente, e.razao_social) AS nome_cedente, translate(e.cnpj, './-', '') AS cnpj_empresa,
       cc.numero_conta, cc.digito_conta, cc.carteira, cc.codigo_cedente, cc.digito_cedente, cc.aceite_cobranca,
       a.codigo_agencia, a.digito_agencia, ec.especie_boleto
  FROM vorna_fin.titulo_receber t
  LEFT JOIN vorna_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN vorna_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN vorna_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  LEFT JOIN vorna_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN vorna_fin.conta_corrente cc
         ON cc.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
  LEFT JOIN vorna_fin.agencia a ON a.sequencial_agencia = cc.sequencial_agencia
 WHERE t.sequencial_titulo_receber IN (SELECT k.numero FROM vorna.clausula_in k WHERE k.chave = 10)
 ORDER BY t.sequencial_titulo_receber
)sql";

// Translates the species code kept in the database to the engine's type. Codes outside these four,
// an empty one included, become edOutros, so a title is not refused for its species.
TEspecieDocumento Especie(const QString &e) {
    if (e == QLatin1String("DM")) return edDuplicataMercantil;
    if (e == QLatin1String("DS")) return edDuplicataServico;
    if (e == QLatin1String("NP")) return edNotaPromissoria;
    if (e == QLatin1String("RC")) return edRecibo;
    return edOutros;
}

// Copies the current row of kTitulos into t without moving the query. The names are asked for in
// upper case while the SQL writes them in lower case, so the field lookup is relied on to ignore
// case.
void Titulo(data::TQuery &q, TgbTitulo &t) {
    auto s = [&q](const char *c) { return q.FieldByName(QString::fromLatin1(c)).AsString().trimmed(); };
    // Points into t, so the lines below fill the title itself. The account is the title's own or,
    // when it has none, the one set on its bank, by the coalesce in kTitulos.
    auto conta = &t.Cedente.ContaBancaria;
    conta->Banco.SetCodigo(s("CODIGO_BANCO"));
    conta->CodigoAgencia = s("CODIGO_AGENCIA");
    conta->DigitoAgencia = s("DIGITO_AGENCIA");
    conta->NumeroConta = s("NUMERO_CONTA");
    conta->DigitoConta = s("DIGITO_CONTA");
    // Fixed as a company, since the number on the next line comes from the company table's CNPJ.
    t.Cedente.TipoInscricao = tiPessoaJuridica;
    t.Cedente.NumeroCPFCGC = s("CNPJ_EMPRESA");
    t.Cedente.Nome = s("NOME_CEDENTE");
    t.Cedente.CodigoCedente = s("CODIGO_CEDENTE");
    t.Cedente.DigitoCodigoCedente = s("DIGITO_CEDENTE");
    t.Carteira = s("CARTEIRA");
    // Our own reference is the title's key, not its printed number, which goes to NumeroDocumento
    // below.
    t.SeuNumero = s("SEQUENCIAL_TITULO_RECEBER");
    t.NossoNumero = s("NUMERO_TITULO_BANCO");
    t.NumeroDocumento = s("NUMERO_TITULO");
    t.EspecieDocumento = Especie(s("ESPECIE_BOLETO"));
    // Only "S" counts as accepted; an empty or different value gives adNao.
    t.AceiteDocumento = s("ACEITE_COBRANCA") == QLatin1String("S") ? adSim : adNao;
    t.DataDocumento = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    t.DataVencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
    t.ValorDocumento = q.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // An amount, not a rate: the query has already applied the title's percentage, so 2 percent on
    // 1500.00 arrives here as 30.00.
    t.ValorDesconto = q.FieldByName(QStringLiteral("VALOR_DESCONTO")).AsCurrency();
    // Without a discount date the field keeps the value TgbTitulo gave it, rather than a date
    // converted from null.
    if (!q.FieldByName(QStringLiteral("DATA_DESCONTO")).IsNull())
        t.DataDesconto = q.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDateTime().date();
    t.ValorMoraJuros = q.FieldByName(QStringLiteral("MORA_DIARIA")).AsCurrency();
    const QString tipo = s("TIPO_PESSOA");
    // A client without a type, or with one other than F or J, is sent as tiOutro.
    t.Sacado.TipoInscricao = tipo == QLatin1String("F")   ? tiPessoaFisica
                             : tipo == QLatin1String("J") ? tiPessoaJuridica
                                                          : tiOutro;
    t.Sacado.NumeroCPFCGC = s("CNPJ_CLIENTE");
    t.Sacado.Nome = s("NOME_CLIENTE");
    t.Sacado.Endereco.Rua = s("ENDERECO");
    t.Sacado.Endereco.Numero = s("NUMERO");
    t.Sacado.Endereco.Bairro = s("BAIRRO");
    t.Sacado.Endereco.CEP = s("CEP");
    t.Sacado.Endereco.Cidade = s("CIDADE");
    t.Sacado.Endereco.Estado = s("UF");
}

int Remessa(const QString &banco, const QString &layout, const QList<qint64> &titulos, const QString &arquivo,
            qint64 numero) {
    // The list is emptied before filling, as leftover keys would bring other titles into the file.
    LimpaClausulaIn(10);
    for (qint64 k : titulos) InsereClausulaIn(10, k);
    data::TQuery q;
    q.SetSQLText(QString::fromUtf8(kTitulos));
    q.Open();
    TgbCobranca cobranca;
    cobranca.NomeArquivo = arquivo;
    cobranca.NumeroArquivo = numero;
    cobranca.DataArquivo = QDateTime::currentDateTime();
    // Anything but 240 means CNAB 400 here; cobrancaCmd has already refused other layouts.
    cobranca.LayoutArquivo = layout == QLatin1String("240") ? laCNAB240 : laCNAB400;
    cobranca.TipoMovimento = tmRemessa;
    // Titles are added in key order, by the query's ORDER BY, whatever the order on the command
    // line.
    for (q.First(); !q.Eof(); q.Next()) {
        // A new object for each row, so a field left unset, such as the discount date, cannot
        // carry over from the previous title.
        TgbTitulo t;
        Titulo(q, t);
        // One file serves one bank: the first title of another bank ends the run before
        // GerarRemessa is reached. The comparison is between texts, so banco must have the same
        // zero-filled form as the title's code.
        if (t.Cedente.ContaBancaria.Banco.Codigo() != banco) {
            Say(QStringLiteral("  O título %1 não é do banco %2.").arg(t.SeuNumero, banco));
            return 1;
        }
        cobranca.Titulos().Add(t);
    }
    // Catches keys with no row in the database: three titles asked for and two found stops here,
    // before generation, rather than producing a shorter file.
    if (cobranca.Titulos().Count() < titulos.size()) {
        Say(QStringLiteral("  Há títulos da lista que não foram encontrados."));
        return 1;
    }
    if (!cobranca.GerarRemessa()) {
        Say(QStringLiteral("  O banco %1 não gera arquivo remessa neste layout; nenhum arquivo foi gravado.").arg(banco));
        return 1;
    }
    Say(QStringLiteral("Arquivo remessa gravado: %1 (%2 títulos)").arg(arquivo).arg(cobranca.Titulos().Count()));
    return 0;
}

int Retorno(const QString &arquivo) {
    TgbCobranca cobranca;
    cobranca.NomeArquivo = arquivo;
    // The report is asked for only after a successful read; a false result is reported as a file
    // with nothing to process and gives 1.
    if (!cobranca.LerRetorno()) {
        Say(QStringLiteral("  O arquivo %1 não tem títulos a processar.").arg(arquivo));
        return 1;
    }
    for (const QString &l : cobranca.Relatorio()) Say(l);
    return 0;
}

int cobrancaCmd(HostContext &, const QStringList &args) {
    // Done before any TgbCobranca is created, since both actions work through the engine's bank
    // classes.
    gbRegistrarClassesBanco();
    // value(0) gives an empty text when there are no arguments, which then fails the action check
    // below instead of reading past the list.
    const QString acao = args.value(0);
    QString banco, layout = QStringLiteral("400"), arquivo;
    QList<qint64> titulos;
    qint64 numero = 1;
    // Starts at 1 because the action is the first argument. Both actions share these options, so a
    // return accepts --banco or --titulos and simply does not use them.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--banco") && i + 1 < args.size())
            banco = gbAjustarCampo(args[++i], 3, false, QLatin1Char('0'));
        else if (args[i] == QLatin1String("--layout") && i + 1 < args.size()) layout = args[++i];
        else if (args[i] == QLatin1String("--titulos") && i + 1 < args.size()) titulos = ChavesDaLista(args[++i]);
        else if (args[i] == QLatin1String("--arquivo") && i + 1 < args.size()) arquivo = args[++i];
        else if (args[i] == QLatin1String("--numero") && i + 1 < args.size()) numero = args[++i].toLongLong();
        else {
            Say(QString::fromUtf8(kUso));
            return 2;
        }
    }
    const bool remessa = acao == QLatin1String("remessa");
    // Both actions need a file; bank, titles and a known layout are demanded of a remittance only.
    // The layout passes when omitted, as it starts at 400.
    if ((!remessa && acao != QLatin1String("retorno")) || arquivo.isEmpty() ||
        (remessa && (banco.isEmpty() || titulos.isEmpty() ||
                     (layout != QLatin1String("240") && layout != QLatin1String("400"))))) {
        Say(QString::fromUtf8(kUso));
        return 2;
    }
    // Errors thrown by the engine or the database end with status 1 and their message; 2 is kept
    // for wrong usage.
    try {
        return remessa ? Remessa(banco, layout, titulos, arquivo, numero) : Retorno(arquivo);
    } catch (const std::exception &e) {
        Say(QStringLiteral("  ") + QString::fromUtf8(e.what()));
        return 1;
    }
}

const bool registrado = RegisterCommand(
    QStringLiteral("cobranca"),
    QStringLiteral("cobranca remessa --banco NNN --layout 240|400 --titulos K,... --arquivo ARQ | retorno --arquivo "
                   "ARQ: os arquivos de cobrança do motor de boletos"),
    cobrancaCmd);

} // namespace
} // namespace host
