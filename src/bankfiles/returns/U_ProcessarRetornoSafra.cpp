/*
 * Turns each detail line of a 400-position return into a search key and later into a graded grid
 * row. Classifica picks the key and counts the lines, and Preenche reads the same line again by
 * the record kind at position 108. Final uses the two counts to tell a file of another layout from
 * one whose items were just not found. The counts live in the reader, so each run builds a new
 * one.
 */
#include "bankfiles/returns/U_ProcessarRetornoSafra.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "frame/K40213_QV52704.h"

namespace retorno {

namespace {

constexpr int kBanco = 422;

// The item number: a number, 0 when it is none.
qint64 NumeroDoItem(const QString &linha) {
    // Zero stands both for an unreadable field and for a written zero: Classifica takes only a
    // number above zero as a key, while Preenche shows the 0 as it is.
    return NumeroInteiro(Execucao::Campo(linha, 39, 62)).value_or(0);
}

} // namespace

bool OcorrenciaDeErroSafra(const QString &codigo) {
    // Whole codes are compared, so 17 and 18, which fall inside the span of the list, are not
    // errors.
    static const QStringList lista = QStringLiteral("11,12,13,14,15,16,19,20,21").split(',');
    return lista.contains(codigo);
}

void LeitorSafra::ConfereLeiaute(const QString &cabecalho, Execucao &ex) {
    // The layout is compared before the bank because positions 77 to 79 are read by this layout's
    // own header.
    if (ArquivoDoCabecalho(cabecalho).leiaute != LeiauteCabecalho::Safra)
        RecusaOutroArquivo(cabecalho, QStringLiteral("um retorno de pagamentos a fornecedores do Safra"), ex);
    // the paying bank, as the remittance's header names it
    ConfereBanco(Execucao::Cru(cabecalho, 77, 79), {kBanco}, QStringLiteral("safra"), ex);
}

void LeitorSafra::Cabecalho(const QString &linha, Execucao &ex) {
    // A "1" at position 2 marks the header of a file sent to the bank, which holds no answers to
    // read.
    if (Execucao::Cru(linha, 2, 2) == QLatin1String("1")) ex.Recusa(MsgArquivoRemessa);
}

std::optional<Detalhe> LeitorSafra::Classifica(const QString &linha, Execucao &ex) {
    // Every line handed over is counted here, but only those starting with "1" count as records;
    // Final compares the two.
    ++detalhes_;
    if (Execucao::Cru(linha, 1, 1) == QLatin1String("1")) ++registros_;
    Detalhe d;
    d.linha = linha;
    const QString registro = Execucao::Cru(linha, 108, 108);
    const QString ocorrencia = Execucao::Cru(linha, 109, 110);
    // A transfer has its number at 121 to 135 instead of 39 to 62, and returns before the tests on
    // "A" and "K" records below. Without a readable number the detail goes out with no key.
    if (Execucao::Cru(linha, 38, 38) == QLatin1String("T")) {
        d.busca = TipoBusca::ItemTransferencia;
        if (const std::optional<qint64> n = NumeroInteiro(Execucao::Campo(linha, 121, 135))) d.chave = *n;
        return d;
    }
    const qint64 numero = NumeroDoItem(linha);
    // an "A" record and a "K" record refused with "11" answer no item
    if (numero > 0 && registro != QLatin1String("A") &&
        !(registro == QLatin1String("K") && ocorrencia == QLatin1String("11")))
        d.chave = numero;
    // The detail is returned even without a key, so a line that names no item is still handed on
    // and not dropped.
    return d;
}

void LeitorSafra::Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) {
    const QString &l = d.linha;
    auto campo = [&](int de, int ate) { return Execucao::Campo(l, de, ate); };
    const QString registro = Execucao::Cru(l, 108, 108);
    const QString ocorrencia = Execucao::Cru(l, 109, 110);

    row.CGC = campo(63, 76);
    row.NUMERO_TITULO = campo(80, 89);
    row.FORNECEDOR = campo(296, 325);
    row.NUMERO_PAGAMENTO = QString::number(NumeroDoItem(l));
    row.DATA_VENCIMENTO = Execucao::DataOpcional(campo(147, 152), OrdemData::DDMMAA);
    // Only an electronic item with a modality keeps it; the rest get 0, and 0 makes TIPO "X" below
    // instead of the letter at position 38.
    const QVariant modalidade = d.busca == TipoBusca::ItemEletronico &&
                                        item.idTituloPagarModalidade.isValid() &&
                                        !item.idTituloPagarModalidade.isNull()
                                    ? item.idTituloPagarModalidade
                                    : QVariant(qint64(0));
    row.ID_TITULO_PAGAR_MODALIDADE = modalidade;
    row.TIPO = modalidade.toLongLong() == 0 ? QStringLiteral("X") : Execucao::Cru(l, 38, 38);
    row.TIPO_DOCUMENTO = 0;
    row.FORMA_PAGAMENTO = 0;
    row.CODIGO_BANCO = kBanco;

    // Only kinds "L" and "K" give this a range. A "C" record or an unknown kind leaves it empty,
    // and the row then ends without a grade.
    Pos dataOcorrencia;
    if (registro == QLatin1String("C") || registro == QLatin1String("L")) {
        const bool c = registro == QLatin1String("C");
        row.BANCO = c ? ex.Numero(l, 127, 129, QStringLiteral("banco"))
                      : ex.Numero(l, 247, 249, QStringLiteral("banco"));
        row.AGENCIA = c ? campo(346, 352) : campo(250, 256);
        row.CONTA_CORRENTE = c ? ex.Numero(l, 353, 362, QStringLiteral("conta corrente"))
                               : ex.Numero(l, 260, 269, QStringLiteral("conta corrente"));
        row.CAMPO_TOTAL = NumeroTexto(row.BANCO) + "/" + row.AGENCIA + "/" + NumeroTexto(row.CONTA_CORRENTE);
        row.VALOR_DOCUMENTO = ex.Valor(l, 153, 165, QStringLiteral("valor do documento"));
        // A "C" record has one amount read, which serves as both document and payment value; an
        // "L" record has its own payment amount at 218.
        row.VALOR_PAGAMENTO =
            c ? row.VALOR_DOCUMENTO : ex.Valor(l, 218, 230, QStringLiteral("valor do pagamento"));
        if (!c) dataOcorrencia = {385, 390};
    } else if (registro == QLatin1String("K")) {
        row.CAMPO_TOTAL = FormaNome(row);
        row.VALOR_DOCUMENTO = ex.Valor(l, 358, 370, QStringLiteral("valor"));
        row.VALOR_PAGAMENTO = row.VALOR_DOCUMENTO;
        dataOcorrencia = {371, 376};
    } else {
        row.VALOR_DOCUMENTO = row.VALOR_PAGAMENTO = QVariant::fromValue(data::Currency());
    }

    // The codes start at "00", the value pago looks for below. A row outside the error list
    // therefore keeps "00" in IR1 and counts as paid once its date passes the tests.
    row.IR1 = row.IR2 = row.IR3 = row.IR4 = row.IR5 = QStringLiteral("00");
    const bool erro = OcorrenciaDeErroSafra(ocorrencia);
    if (erro) {
        row.IR1 = ocorrencia;
        row.IR2 = campo(166, 168);
        // The remaining codes come three characters each: "011022033" gives 011, 022 and 033,
        // while a text of seven characters fills IR3 and IR4 and leaves IR5 at "00".
        const QString demais = campo(169, 273);
        if (!demais.isEmpty()) row.IR3 = demais.mid(0, 3);
        if (demais.size() >= 6) row.IR4 = demais.mid(3, 3);
        if (demais.size() >= 9) row.IR5 = demais.mid(6, 3);
    }

    if (ex.RegistroCortado(l, TamanhoRegistro(), row.NUMERO_PAGAMENTO) || !dataOcorrencia.Existe()) return;
    const QString data = campo(dataOcorrencia.de, dataOcorrencia.ate);
    // Six zeros mean no occurrence date: the row keeps its fields but gets neither a payment date
    // nor a SITUACAO here.
    if (data == QLatin1String("000000")) return;
    // an occurrence of the error list is the bank's refusal, whatever else the codes hold
    const bool pago = !erro && (row.IR1 == QLatin1String("00") || row.IR2 == QLatin1String("00") ||
                                row.IR3 == QLatin1String("00") || row.IR4 == QLatin1String("00") ||
                                row.IR5 == QLatin1String("00"));
    if (pago) {
        row.DATA_PAGAMENTO = ex.Data(data, dataOcorrencia.de, dataOcorrencia.ate,
                                     QStringLiteral("data da ocorrência"), OrdemData::DDMMAA);
        row.SITUACAO = QStringLiteral("OK");
    } else {
        row.SITUACAO = QStringLiteral("REJEITADO");
    }
}

void LeitorSafra::Final(Execucao &ex) {
    // A file with no lines between header and trailer does not fail here; only lines that are all
    // of another kind do.
    if (detalhes_ > 0 && registros_ == 0)
        ex.Falha(QStringLiteral("O arquivo não está no leiaute Safra: nenhuma linha entre o cabeçalho e o "
                                "trailer é um registro de detalhe desse leiaute."));
    ex.bProcessa = ex.TipoRetorno != 1;
}

} // namespace retorno

void ProcessarRetornoSafra(TF_Processar_Retorno **F) {
    retorno::LeitorSafra leitor;
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_safra(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_safra", [F] { ProcessarRetornoSafra(F); });
}
