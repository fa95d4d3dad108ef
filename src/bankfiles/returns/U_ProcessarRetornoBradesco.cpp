/*
 * Reads a Pagfor return and grades its items OK or REJEITADO. The header sets the run's
 * TipoRetorno, which decides both the codes that count as accepted and whether the processing
 * button opens. Classifica turns a line into a lookup key, and Preenche fills and grades the row
 * once the item is found. The counters and the rejection flag build up in the reader until Final
 * and are not reset, so each run needs a new reader.
 */
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"

#include "bankfiles/returns/ProcessamentoRetorno.h"
#include "frame/K40213_QV52704.h"

namespace retorno {

namespace {

// Where the item number lies: after the kind letter of the remittance, or
// the whole field when there is none.
QString NumeroDoItem(const QString &linha) {
    // Read untrimmed, so only a letter exactly at position 120 counts: "D000000000000123" gives
    // "000000000000123", while a field without the letter keeps its 16 positions.
    const QString tipo = Execucao::Cru(linha, 120, 120);
    return tipo == QLatin1String("D") || tipo == QLatin1String("T") ? Execucao::Campo(linha, 121, 135)
                                                                    : Execucao::Campo(linha, 120, 135);
}

bool TemCodigo(const LinhaRetorno &row, const char *codigo) {
    const QLatin1String c(codigo);
    return row.IR1 == c || row.IR2 == c || row.IR3 == c || row.IR4 == c || row.IR5 == c;
}

} // namespace

void LeitorPagfor::ConfereLeiaute(const QString &cabecalho, Execucao &ex) {
    if (ArquivoDoCabecalho(cabecalho).leiaute != LeiauteCabecalho::Pagfor)
        RecusaOutroArquivo(cabecalho, QStringLiteral("um retorno Pagfor do Bradesco"), ex);
}

void LeitorPagfor::Cabecalho(const QString &linha, Execucao &ex) {
    if (Execucao::Cru(linha, 106, 106) == QLatin1String("0")) ex.Recusa(MsgArquivoRemessa);
    // Only 1 means a scheduling confirmation; any other digit is handled as payments, here and in
    // the grading.
    const qint64 tipo = ex.NumeroObrigatorio(linha, 68, 68, QStringLiteral("tipo do retorno"));
    ex.DefineTipo(int(tipo), tipo == 1 ? RotuloAgendamento : RotuloPagamentos);
}

std::optional<Detalhe> LeitorPagfor::Classifica(const QString &linha, Execucao &ex) {
    // Lines of any record type become details; the two counters exist so that Final can tell a
    // file without a single type "1" record.
    ++detalhes_;
    if (Execucao::Cru(linha, 1, 1) == QLatin1String("1")) ++registros_;
    Detalhe d;
    d.linha = linha;
    const QString numero = NumeroDoItem(linha);
    // Tested before the payment form, so a transfer with form "30" is still looked up among the
    // transfers.
    if (Execucao::Cru(linha, 120, 120) == QLatin1String("T")) {
        d.busca = TipoBusca::ItemTransferencia;
    } else if (Execucao::Campo(linha, 264, 265) == QLatin1String("30")) {
        // a slip of the tracking service: found by its modality's code
        d.busca = TipoBusca::RastreamentoModalidade;
        // Kept as text, so leading zeros of the tracking code survive; an empty one leaves the key
        // invalid.
        if (!numero.isEmpty()) d.chave = numero;
        return d;
    }
    if (const std::optional<qint64> n = NumeroInteiro(numero)) d.chave = *n;
    return d;
}

void LeitorPagfor::Preenche(const Detalhe &d, const ItemLocalizado &item, LinhaRetorno &row, Execucao &ex) {
    const QString &l = d.linha;
    const QString tipo = Execucao::Cru(l, 120, 120);
    const bool formaRastreio = Execucao::Campo(l, 264, 265) == QLatin1String("30");
    row.CGC = Execucao::Campo(l, 3, 17);
    row.FORNECEDOR = Execucao::Campo(l, 18, 47);
    row.BANCO = ex.Numero(l, 96, 98, QStringLiteral("banco"));
    row.AGENCIA = Execucao::Campo(l, 99, 103);
    row.DIGITO_AGENCIA = Execucao::Campo(l, 104, 104);
    row.CONTA_CORRENTE = ex.Numero(l, 105, 117, QStringLiteral("conta corrente"));
    row.DIGITO_CONTA_CORRENTE = Execucao::Campo(l, 118, 119);
    // Built from the row's bank, branch and account columns, so it must follow their assignments.
    row.CAMPO_TOTAL = FormaDadosBancarios(row);
    row.TIPO = tipo == QLatin1String("D") || tipo == QLatin1String("T") ? tipo : QStringLiteral("X");
    if (d.busca != TipoBusca::ItemTransferencia)
        row.ID_TITULO_PAGAR_MODALIDADE = item.idTituloPagarModalidade;
    if (!formaRastreio)
        row.NUMERO_PAGAMENTO = NumeroDoItem(l);
    else if (row.ID_TITULO_PAGAR_MODALIDADE.isValid() && !row.ID_TITULO_PAGAR_MODALIDADE.isNull())
        row.NUMERO_PAGAMENTO = ex.ItemDaModalidade(row.ID_TITULO_PAGAR_MODALIDADE);
    else
        row.NUMERO_PAGAMENTO = QStringLiteral("0");
    row.DATA_VENCIMENTO = Execucao::DataOpcional(Execucao::Campo(l, 166, 173), OrdemData::AAAAMMDD);
    row.VALOR_DOCUMENTO = ex.ValorPartes(l, 195, 202, 203, 204, QStringLiteral("valor do documento"));
    row.VALOR_PAGAMENTO = ex.ValorPartes(l, 205, 217, 218, 219, QStringLiteral("valor do pagamento"));
    row.TIPO_DOCUMENTO = ex.Numero(l, 250, 251, QStringLiteral("tipo do documento"));
    row.FORMA_PAGAMENTO = ex.Numero(l, 264, 265, QStringLiteral("forma de pagamento"));
    // Five two-character codes in a row, from 279-280 for IR1 to 287-288 for IR5; the grading
    // below depends on them.
    QString *codigos[] = {&row.IR1, &row.IR2, &row.IR3, &row.IR4, &row.IR5};
    for (int i = 0; i < 5; ++i)
        *codigos[i] = Execucao::Campo(l, 279 + 2 * i, 280 + 2 * i);
    row.NUMERO_TITULO = Execucao::Campo(l, 416, 450);
    // a transfer between own accounts has no title reference: its own key
    if (row.NUMERO_TITULO.isEmpty() && d.busca == TipoBusca::ItemTransferencia)
        row.NUMERO_TITULO = NumeroTexto(item.idItemPagamentoTransf);
    row.CODIGO_BANCO = 237;

    // The cut-record check stands first so that its notice is given even when the date is zeros.
    // Either case leaves the row listed with its fields but without SITUACAO or payment date.
    const QString data = Execucao::Campo(l, 266, 273);
    if (ex.RegistroCortado(l, TamanhoRegistro(), NumeroDoItem(l)) || data == QLatin1String("00000000"))
        return;
    // a payment, or a scheduling the bank paid already ("HF")
    const bool pagamento = ex.TipoRetorno != 1 || TemCodigo(row, "HF");
    // In a scheduling return, "BD" is accepted but "BW" alone is rejected; "HF" has already moved
    // the row to the payment rule, which accepts it.
    const bool ok = pagamento ? TemCodigo(row, "BW") || TemCodigo(row, "HF")
                              : TemCodigo(row, "BD") || TemCodigo(row, "HA");
    if (ok) {
        // The date is read only for accepted rows, where a blank or invalid one ends the run; a
        // rejected row may lack it.
        row.DATA_PAGAMENTO =
            ex.Data(data, 266, 273, QStringLiteral("data do pagamento"), OrdemData::AAAAMMDD);
        row.SITUACAO = QStringLiteral("OK");
    } else {
        row.SITUACAO = QStringLiteral("REJEITADO");
        if (!pagamento) rejeitouAgendado_ = true;
    }
}

void LeitorPagfor::Final(Execucao &ex) {
    // A file without details passes this test; one with details but no type "1" record ends the
    // run here.
    if (detalhes_ > 0 && registros_ == 0)
        ex.Falha(QStringLiteral("O arquivo não está no leiaute Pagfor: nenhuma linha entre o cabeçalho e o "
                                "trailer é um registro de detalhe desse leiaute."));
    // a scheduling confirmation without rejections leaves nothing to process
    ex.bProcessa = ex.TipoRetorno != 1 || rejeitouAgendado_;
}

} // namespace retorno

void ProcessarRetornoBradesco(TF_Processar_Retorno **F) {
    retorno::LeitorPagfor leitor;
    retorno::ExecutaRetorno(F ? *F : nullptr, leitor);
}

extern "C" void ex_processar_retorno_bradesco(TF_Processar_Retorno **F) {
    frame::ExecutaExportacao("ex_processar_retorno_bradesco", [F] { ProcessarRetornoBradesco(F); });
}
