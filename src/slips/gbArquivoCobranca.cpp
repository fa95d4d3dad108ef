// The collection object: the batch of a remittance or return file, the file's
// writing and reading, the recognition of a return's layout, and its report.
#include "slips/gbCobranca.h"

#include "bankfiles/remittance/RemessaComum.h"
#include "platform/data/Data.h"
#include "platform/os/ErroSistema.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// The result completes a class name in ClasseArquivos, so it must have exactly the three
// characters used there, leading zeros included.
QString CodigoTres(const QString &codigo) {
    return gbAjustarCampo(codigo, 3, false, QLatin1Char('0'));
}

// Finds a bank's file routines by class name: code 341 looks up TgbBanco341. An unknown code
// throws instead of giving a null, so both callers use the reference without a test. It is not
// theirs to free.
const TgbClasseBanco &ClasseArquivos(const QString &codigo) {
    const TgbClasseBanco *classe = gbClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!classe)
        throw data::Exception(
            QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível")
                .arg(codigo));
    return *classe;
}

// Builds the whole file in memory before opening anything, so an encoding failure leaves the disk
// untouched. An empty list would give an empty file.
void GravaLinhas(const QString &nome, const QStringList &linhas) {
    QByteArray bytes;
    // The last line gets its CR LF too. Two lines of 240 characters make 484 bytes, at one byte
    // per character in Windows-1252.
    for (const QString &l : linhas)
        bytes += remessa::CodificaWindows1252(l) + "\r\n";
    // Under a temporary name beside it, renamed over the file once whole: the
    // bank never receives half a file.
    QSaveFile f(nome);
    if (!f.open(QIODevice::WriteOnly))
        throw data::Exception(
            QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(nome, os::TextoErroArquivo(f)));
    // A short or failed write skips commit(), and the destructor then drops the temporary file.
    // commit() itself does the final flush and the rename, so its result counts as much as that of
    // write(). In both cases a file already under this name keeps its content.
    if (f.write(bytes) != bytes.size() || !f.commit())
        throw data::Exception(
            QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(nome, os::TextoErroArquivo(f)));
}

// The file's lines as a text list reads them: CR LF, LF or CR end a line, the
// last line's end adds no empty line.
QStringList LeLinhas(const QString &nome) {
    // Opened without the Text flag, so the CRs reach the loop below, which decides on the line
    // ends itself.
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly))
        throw data::Exception(
            QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(nome, os::TextoErroArquivo(f)));
    const QString texto = remessa::DecodificaWindows1252(f.readAll());
    QStringList linhas;
    qsizetype inicio = 0;
    // Cuts at each line end: "A", CR, LF, "B", LF, LF, "C" gives A, B, an empty line and C. Empty
    // lines in the middle are kept because the caller counts lines and the bank's reader gets them
    // as they stand.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        linhas << texto.mid(inicio, i - inicio);
        // Steps over the LF of a CR LF pair. Otherwise it would count as a line end of its own and
        // put an empty line after each record.
        if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) ++i;
        inicio = i + 1;
    }
    // Keeps a last line that has no line end. When the text ends in one, inicio equals the size
    // and nothing is added; an empty file gives an empty list.
    if (inicio < texto.size()) linhas << texto.mid(inicio);
    return linhas;
}

} // namespace

// Lets the bank's class turn the batch into lines and writes them to NomeArquivo. It returns false
// only when that class declines; an empty batch, a bank without support and a file error all
// throw.
bool TgbCobranca::GerarRemessa() {
    // The guard also protects GetItem(0) below, which needs at least one slip.
    if (Titulos_.Count() == 0)
        throw data::Exception(
            QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    // A test remittance stays a test. Any other kind, such as the return left by an earlier
    // LerRetorno on the same object, becomes a normal remittance, and the change stays in the
    // object after the call.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;
    // The first slip speaks for the batch: its bank picks the generator that receives the whole
    // collection.
    const QString codigo = CodigoTres(Titulos_.GetItem(0)->Cedente.ContaBancaria.Banco.Codigo());
    const TgbClasseBanco &classe = ClasseArquivos(codigo);
    // A bank can have a class and still lack a generator, hence a second test with its own
    // message.
    if (!classe.GerarRemessa)
        throw data::Exception(
            QStringLiteral("A geração de arquivo remessa para o banco %1 não está disponível").arg(codigo));
    QStringList linhas;
    // Nothing is written when the generator returns false or throws, so an existing file under
    // that name survives.
    if (!classe.GerarRemessa(*this, linhas)) return false;
    GravaLinhas(NomeArquivo, linhas);
    return true;
}

// Reads NomeArquivo, tells the layout and the bank from the header line alone, and leaves the
// records to the bank's class. It returns false for a file that is too short and otherwise passes
// on the reader's result; a header it does not accept throws.
bool TgbCobranca::LerRetorno() {
    // Emptied before any check, so after a failed read the collection holds no slips of an earlier
    // batch.
    Titulos_.Clear();
    // Gives a missing file a plain message of its own. A file that exists but cannot be opened is
    // reported by LeLinhas.
    if (!QFileInfo::exists(NomeArquivo))
        throw data::Exception(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    const QStringList linhas = LeLinhas(NomeArquivo);
    // Too short to hold a record between a header and a trailer. The test also makes first() below
    // valid.
    if (linhas.size() < 3) return false;

    const QString &cabecalho = linhas.first();
    QString codigo;
    // The length of the header alone decides the layout, and it must match exactly. A header of
    // 239 characters, say with its final blank trimmed, is neither 240 nor 400 and ends in the
    // last branch.
    if (cabecalho.size() == 240) {
        LayoutArquivo = laCNAB240;
        // Index 142 is position 143 counted from one, the field that tells a remittance (1) from a
        // return (2).
        if (cabecalho.at(142) != QLatin1Char('2'))
            throw data::Exception(NomeArquivo +
                                  QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        // CNAB240 lines begin with the bank code. It is used as it stands, already three
        // characters, so CodigoTres is not needed here.
        codigo = cabecalho.left(3);
    } else if (cabecalho.size() == 400) {
        LayoutArquivo = laCNAB400;
        // The 19 characters must match in case and without accents; they mark a header record of a
        // collection return.
        if (!cabecalho.startsWith(QLatin1String("02RETORNO01COBRANCA")))
            throw data::Exception(NomeArquivo +
                                  QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        // Positions 77 to 79, counted from one.
        codigo = cabecalho.mid(76, 3);
    } else {
        // Set before the throw, so a report made afterwards names the layout as "Outro" and not as
        // that of the previous file.
        LayoutArquivo = laOutro;
        throw data::Exception(
            NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    // Set only once the header is accepted, and before the bank's reader runs, so the reader finds
    // both the layout and the movement kind in the object.
    TipoMovimento = tmRetorno;

    const TgbClasseBanco &classe = ClasseArquivos(codigo);
    if (!classe.LerRetorno)
        throw data::Exception(
            QStringLiteral("O processamento de arquivo retorno do banco %1 não está disponível").arg(codigo));
    // The reader gets all lines, header included, so its indexes are those of the file.
    return classe.LerRetorno(*this, linhas);
}

// ---------------------------------------------------------------- report

namespace {

// Report text for an occurrence. The default branch catches values without a case, which also
// means the compiler will not warn when a new enumerator is left out here.
QString TextoOcorrencia(TTipoOcorrencia o) {
    switch (o) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    // Several return occurrences come in pairs: the bank has received the instruction, or it has
    // carried it out. The texts must keep the two apart, since the first does not mean that the
    // slip has changed.
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados: return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar: return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros:
        return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    default: return QStringLiteral("Outra ocorrência não identificada");
    }
}

// In this formatter mm is the month and nn the minutes, unlike Qt's own patterns. The date is not
// tested here; LinhasTitulo calls it for valid dates only.
QString Data(const QDate &d) {
    return data::FormatDateTime(QStringLiteral("dd/mm/yyyy"), QDateTime(d, QTime(0, 0)));
}

QString Valor(const data::Currency &v) {
    return data::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble());
}

// Adds the block of one person, leaving out the address and bank lines when they have no data.
// cedente is null for the payer; for the beneficiary it points to the same object as p and gives
// access to the fields a plain TgbPessoa lacks.
void LinhasPessoa(QStringList &r, const TgbPessoa &p, const TgbCedente *cedente) {
    switch (p.TipoInscricao) {
    case tiPessoaFisica:
        // An 11-digit CPF and an 8-digit CEP through masks of their size.
        r << QStringLiteral(" Nome / CPF      : ") + p.Nome + QStringLiteral(" / ") +
                 gbFormatarMascara(QStringLiteral("!###\\.###\\.###\\-##;0; "), p.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        r << QStringLiteral(" Nome / CNPJ     : ") + p.Nome + QStringLiteral(" / ") +
                 gbFormatarMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), p.NumeroCPFCGC);
        break;
    // With an unknown kind of registration there is no mask to choose, so the number prints as
    // stored.
    default: r << QStringLiteral(" Nome / Inscrição: ") + p.Nome + QStringLiteral(" / ") + p.NumeroCPFCGC;
    }
    const TgbEndereco &e = p.Endereco;
    // One part that is not blank is enough for the address line. The line then prints whole, with
    // the separators of the blank parts.
    bool endereco = false;
    for (const QString *parte : {&e.Rua, &e.Numero, &e.Complemento, &e.Bairro, &e.Cidade, &e.Estado, &e.CEP})
        endereco = endereco || !parte->trimmed().isEmpty();
    if (endereco)
        r << QStringLiteral(" Endereço        : ") + e.Rua + ' ' + e.Numero + ' ' + e.Complemento +
                 QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") +
                 e.Estado + QStringLiteral(" - ") + gbFormatarMascara(QStringLiteral("#####\\-###;0; "), e.CEP);
    const TgbContaBancaria &c = p.ContaBancaria;
    if (!c.Banco.Codigo().isEmpty())
        r << QStringLiteral(" Banco/Ag./Conta : ") + c.Banco.Codigo() + '-' + c.Banco.Digito() +
                 QStringLiteral(" - ") + c.Banco.Nome() + QStringLiteral(" / ") + c.CodigoAgencia.trimmed() +
                 QStringLiteral(" / ") + c.NumeroConta.trimmed() + '-' + c.DigitoConta.trimmed();
    // Either the code or its digit alone is enough for the line, and the hyphen prints in both
    // cases.
    if (cedente && (!cedente->CodigoCedente.trimmed().isEmpty() || !cedente->DigitoCodigoCedente.trimmed().isEmpty()))
        r << QStringLiteral(" Código cedente  : ") + cedente->CodigoCedente.trimmed() + '-' +
                 cedente->DigitoCodigoCedente.trimmed();
}

// Adds the lines of one slip. The three helpers drop blank texts, invalid dates and amounts not
// above zero, so apart from the occurrence and the document value a line appears only when it has
// something to show.
void LinhasTitulo(QStringList &r, const TgbTitulo &t) {
    // Blank text is tested trimmed but printed as stored. The labels go through fromUtf8 because
    // they contain accents.
    auto texto = [&r](const char *rotulo, const QString &v) {
        if (!v.trimmed().isEmpty()) r << QString::fromUtf8(rotulo) + v;
    };
    // This name does not get in the way of data::Currency below: before a :: the compiler looks
    // only for namespaces and types, not variables.
    auto data = [&r](const char *rotulo, const QDate &d) {
        if (d.isValid()) r << QString::fromUtf8(rotulo) + Data(d);
    };
    auto valor = [&r](const char *rotulo, const data::Currency &v) {
        if (v > data::Currency()) r << QString::fromUtf8(rotulo) + Valor(v);
    };
    r << QStringLiteral("Tipo ocorrência  : ") + TextoOcorrencia(t.TipoOcorrencia);
    texto("Motivo rejeição  : ", t.MotivoRejeicaoComando);
    texto("Seu número       : ", t.SeuNumero);
    if (!t.NossoNumero.trimmed().isEmpty())
        r << QStringLiteral("Nosso número     : ") + t.NossoNumero +
                 (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 ? '-' + t.DigitoNossoNumero() : QString());
    texto("Carteira         : ", t.Carteira);
    texto("Número documento : ", t.NumeroDocumento);
    data("Data documento   : ", t.DataDocumento);
    data("Data vencimento  : ", t.DataVencimento);
    data("Data ocorrência  : ", t.DataOcorrencia);
    data("Data crédito     : ", t.DataCredito);
    r << QStringLiteral("Valor documento  : ") + Valor(t.ValorDocumento);
    valor("Despesa cobrança : ", t.ValorDespesaCobranca);
    data("Abatimento até   : ", t.DataAbatimento);
    valor("Valor abatimento : ", t.ValorAbatimento);
    // A valid date changes the meaning of the amount: with it the discount is labelled per day,
    // without it as a single sum. The interest below follows the same pattern.
    if (t.DataDesconto.isValid()) {
        data("Desconto até     : ", t.DataDesconto);
        valor("Vr. desconto/dia : ", t.ValorDesconto);
    } else {
        valor("Valor desconto   : ", t.ValorDesconto);
    }
    if (t.DataMoraJuros.isValid()) {
        data("Juros a partir de: ", t.DataMoraJuros);
        valor("Valor juros/dia  : ", t.ValorMoraJuros);
    } else {
        valor("Valor mora/juros : ", t.ValorMoraJuros);
    }
    valor("Outros acréscimos: ", t.ValorOutrosCreditos);
    valor("Valor IOF        : ", t.ValorIOF);
    // The net credit is worked out here and only once a credit date is known. A document of 100.00
    // with 2.50 of collection expense, 5.00 of discount and 1.00 of interest gives 93.50. A result
    // of zero or less prints no line.
    if (t.DataCredito.isValid())
        valor("Valor do crédito : ", t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento -
                                         t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos -
                                         t.ValorOutrasDespesas);
    data("Protestar em     : ", t.DataProtesto);
    data("Baixar em        : ", t.DataBaixa);
}

} // namespace

// Returns the report as a list of lines and changes nothing in the collection, so it can follow
// either a remittance or a return.
QStringList TgbCobranca::GerarRelatorio() const {
    // The enumerator's number is the index in these two tables, so their order must follow the
    // enumerations. The clamp keeps an index inside the table: a movement value of 7 would read
    // entry 4, "Outro".
    static const char *const layouts[] = {"CNAB240", "CNAB400", "Outro"};
    static const char *const movimentos[] = {"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste", "Outro"};
    const QString duplo(80, QLatin1Char('='));
    QStringList r;
    r << duplo << QString() << QStringLiteral("Nome do arquivo  : ") + NomeArquivo
      << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo)
      << QStringLiteral("Data do arquivo  : ") + data::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), DataArquivo)
      << QStringLiteral("Layout do arquivo: ") + QString::fromLatin1(layouts[std::clamp(int(LayoutArquivo), 0, 2)])
      << QStringLiteral("Tipo de movimento: ") + QString::fromLatin1(movimentos[std::clamp(int(TipoMovimento), 0, 4)])
      << QString() << duplo;
    for (qint64 i = 0; i < Titulos_.Count(); ++i) {
        const TgbTitulo &t = *Titulos_.GetItem(i);
        r << QString();
        LinhasTitulo(r, t);
        r << QStringLiteral("CEDENTE");
        // The beneficiary goes in twice, as the person and as the source of the code line; the
        // payer below passes null and gets no such line.
        LinhasPessoa(r, t.Cedente, &t.Cedente);
        r << QStringLiteral("SACADO");
        LinhasPessoa(r, t.Sacado, nullptr);
        // Joined into one entry with line breaks inside, so the number of entries in the result
        // can be lower than the number of printed lines.
        const QString instrucoes = t.Instrucoes.join(QStringLiteral("\r\n"));
        if (!instrucoes.trimmed().isEmpty()) r << QStringLiteral("<INSTRUÇÕES>     :") << instrucoes;
        r << QString() << QString(80, QLatin1Char('-'));
    }
    return r;
}
