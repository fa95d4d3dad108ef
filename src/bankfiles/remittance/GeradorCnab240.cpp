/*
 * Writes the CNAB 240 file of a batch and offers the item checks that banks of this layout pick
 * from. The checks log rejections through Rejeita and let the run go on. GravaArquivo groups the
 * checked rows by modality and purpose, lets the database number the groups as lotes, and writes
 * file header, lotes and file trailer in order. The Registro methods turn the current rows into
 * text for the bank given by membro_, while GravaArquivo keeps the counts and sums they print.
 * Item rows are reached by position, so the item query must not be reopened while the file is
 * being written.
 */
#include "bankfiles/remittance/GeradorCnab240.h"

#include "bankfiles/remittance/ConfereCodigoBarras.h"

#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "frame/U_Rotinas_Formatacao.h"

#include <vector>

namespace remessa {

using cnab240::Membro;

GeradorCnab240::GeradorCnab240(Membro membro, TF_Enviar_Pagamento_Banco &FormEnvio,
                               TF_Enviar_Pagamento_Banco_Senha &Dialogo)
    : GeradorRemessa(FormEnvio, Dialogo), membro_(membro) {}

// Pads to two digits, so "1" and "01" are the same to the checks. An empty modality stays empty
// instead of turning into zeros, because callers test isEmpty.
QString GeradorCnab240::Modalidade(const Campos &item) {
    const QString m = item.Aparado("MODALIDADE_PAGAMENTO");
    return m.isEmpty() ? m : CompletaZeros(m, 2);
}

// Compares exact text, so it expects the padded form that Modalidade returns.
bool GeradorCnab240::Em(const QString &mod, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (mod == QLatin1String(m)) return true;
    return false;
}

void GeradorCnab240::CodigoBancoFornecedor(const Campos &item,
                                           std::initializer_list<const char *> modalidades) {
    if (Em(Modalidade(item), modalidades) && item.Vazio("CODIGO_BANCO_FORNECEDOR"))
        Rejeita(item, QStringLiteral("Código banco fornecedor incorreto!"));
}

// One row covers any of the four columns being empty; the message names them all.
void GeradorCnab240::AgenciaDigitoContaDigito(const Campos &item,
                                              std::initializer_list<const char *> modalidades) {
    if (Em(Modalidade(item), modalidades) &&
        (item.Vazio("CODIGO_AGENCIA_FORNECEDOR") ||
         item.Vazio("DIGITO_AGENCIA_FORNECEDOR") ||
         item.Vazio("CONTA_CORRENTE") || item.Vazio("DIGITO_CONTA_CORRENTE")))
        Rejeita(item,
                QStringLiteral(
                    "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"));
}

void GeradorCnab240::AgenciaDigito(const Campos &item) {
    if (Modalidade(item) == QLatin1String("02") && (item.Vazio("CODIGO_AGENCIA_FORNECEDOR") ||
                                                    item.Vazio("DIGITO_AGENCIA_FORNECEDOR")))
        Rejeita(item, QStringLiteral("Verifique a Agencia e dígito da Agência!"));
}

void GeradorCnab240::CarteiraBradesco(const Campos &item) {
    // The bank code is compared as a number here, so leading zeros do not matter.
    if (Modalidade(item) == QLatin1String("31") &&
        item.Numero("CODIGO_BANCO_FORNECEDOR") == 237 &&
        item.Vazio("CARTEIRA"))
        Rejeita(item,
                QStringLiteral(
                    "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

// Modality 31 gets the fuller test, the others the plain one. The early return keeps an item from
// being logged by both.
void GeradorCnab240::CodigoBarras(const Campos &item) {
    const QString mod = Modalidade(item);
    if (mod != QLatin1String("31")) {
        ConfereCodigoBarras(item);
        return;
    }
    // The text that must be present depends on the supplier's bank: NOSSO_NUMERO for 237,
    // CAMPO_LIVRE for the rest. It needs at least 5 characters; one of 4 is already rejected.
    const QString texto = item.Aparado("CODIGO_BANCO_FORNECEDOR") != QLatin1String("237")
                              ? item.Texto("CAMPO_LIVRE")
                              : item.Texto("NOSSO_NUMERO");
    if (!(texto.size() > 4 && !item.Vazio("DIGITO_CODIGO_BARRA") &&
          !item.Vazio("CODIGO_INDICE") && BoletoDoItemConfere(item)))
        RejeitaCodigoBarras(item);
}

// The collection rule applies only when this item's modality is written with segment O. An empty
// modality is left to the check that reports it.
void GeradorCnab240::ConfereSegmentoO(const Campos &item, const QString &codigo) {
    const QString mod = Modalidade(item);
    if (!mod.isEmpty() && Segmentos(mod, item).contains(QLatin1String("O")) && !ArrecadacaoConfere(codigo))
        RejeitaCodigoBarras(item);
}

// The three tests are independent, so an item of TIPO "D" with neither modality nor service type
// gets two rows. The typeable line is asked only for modalities 13, 19 and 28.
void GeradorCnab240::ServicoELinhaDigitavel(const Campos &item) {
    if (item.Aparado("TIPO") != QLatin1String("D")) return;
    const QString mod = Modalidade(item);
    if (mod.isEmpty()) Rejeita(item, QStringLiteral("Modalidade/Lançamento de pagamento inválida ou não preenchida!"));
    if (item.Vazio("FINALIDADE_DOC"))
        Rejeita(item, QStringLiteral("\"Tipo de Serviço\" inválido ou não preenchido!"));
    if (Em(mod, {"13", "19", "28"}) && item.Vazio("LINHA_DIGITAVEL_BOLETO"))
        Rejeita(item, QStringLiteral("\"Pagamento\" obriga que seja informado a linha digitável do boleto!"));
}

// A slip without a document value passes here, as BoletoDoItemConfere accepts it.
void GeradorCnab240::ConfereCodigoBarras(const Campos &item) {
    if (Em(Modalidade(item), {"30", "31"}) && !BoletoDoItemConfere(item)) RejeitaCodigoBarras(item);
}

void GeradorCnab240::VerificaFatorVencimento(const Campos &item) {
    if (Modalidade(item) == QLatin1String("31") && item.Vazio("FATOR_VENCIMENTO"))
        Rejeita(
            item,
            QStringLiteral(
                "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

// Concerns only TIPO "D", modality 01 and document types 01 and 03.
void GeradorCnab240::NumeroTitulo(const Campos &item) {
    if (item.Aparado("TIPO") != QLatin1String("D") || Modalidade(item) != QLatin1String("01"))
        return;
    const QString tipoDocumento = item.Aparado("TIPO_DOCUMENTO");
    if (tipoDocumento != QLatin1String("01") && tipoDocumento != QLatin1String("03")) return;
    // Cuts to 10 characters first, then drops one hyphen and one slash; what is left must be a
    // whole number. "12345-6/01" becomes 12345601 and passes, "123-45-6" keeps its second hyphen
    // and is rejected, and an empty number is rejected as well.
    QString numero = item.Texto("NUMERO_TITULO").left(10);
    const int hifen = int(numero.indexOf(QLatin1Char('-')));
    if (hifen >= 0) numero.remove(hifen, 1);
    const int barra = int(numero.indexOf(QLatin1Char('/')));
    if (barra >= 0) numero.remove(barra, 1);
    bool ok = false;
    numero.toLongLong(&ok);
    if (!ok)
        Rejeita(item, QStringLiteral(
                          "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de "
                          "título não é válido!"));
}

QStringList GeradorCnab240::Segmentos(const QString &modalidade, const Campos &item) const {
    return cnab240::SegmentosDaModalidade(membro_, modalidade, item);
}

// Refuses at check time what GravaArquivo could not place. Without it the item would surface only
// when VerificaCompleto finds it missing from the written file.
void GeradorCnab240::VerificaGravavel(const Campos &item, bool finalidade) {
    const QString mod = Modalidade(item);
    if (mod.isEmpty()) return; // already refused as an empty modality
    if (Segmentos(mod, item).isEmpty())
        Rejeita(item, QStringLiteral("Modalidade de pagamento ") + mod +
                          QStringLiteral(" não é enviada no arquivo deste banco!"));
    // Lotes are built only from groups that have a purpose, so an item without one would belong to
    // none.
    if (finalidade && item.Vazio("FINALIDADE_DOC"))
        Rejeita(item,
                QStringLiteral(
                    "Finalidade do pagamento não preenchida: o item não entra em nenhum lote do arquivo!"));
}

QString GeradorCnab240::RegistroHeaderArquivo(const cnab240::Contexto &ctx) {
    return cnab240::HeaderArquivo(ctx);
}

QString GeradorCnab240::RegistroHeaderLote(const cnab240::Contexto &ctx, const Campos &lote) {
    return cnab240::HeaderLote(ctx, lote);
}

// Adds the item to two running sums in cents. somaLote goes to the lote trailer and takes the net
// value for Membro::Real, the gross one otherwise; valorGerado takes the gross value for every
// bank and is what the validator compares with the batch total. Rounding each item to cents before
// adding keeps the sum exact: three items of 0.10 give 30.
QStringList GeradorCnab240::RegistrosItem(const cnab240::Contexto &ctx, const Campos &lote, const Campos &item,
                                          int &seq, qint64 &somaLote, qint64 &valorGerado) {
    const cnab240::ValoresItem v = cnab240::CalculaValoresItem(membro_, item, DataPagamento(), Hoje());
    somaLote += Centavos(membro_ == Membro::Real ? v.liquido : v.bruto);
    valorGerado += Centavos(v.bruto);
    return cnab240::RegistrosDoItem(ctx, lote, item, seq, v);
}

QString GeradorCnab240::RegistroTrailerLote(const cnab240::Contexto &ctx, const Campos &lote,
                                            qint64 qtdeRegistros, qint64 soma) {
    // The sum comes in cents and is printed in units: 12345 becomes 123.45.
    return cnab240::TrailerLote(ctx, lote, double(qtdeRegistros), double(soma) / 100.0);
}

QString GeradorCnab240::RegistroTrailerArquivo(const cnab240::Contexto &ctx, const QVariant &qtdeLotes,
                                               qint64 qtdeRegistros) {
    return cnab240::TrailerArquivo(ctx, qtdeLotes, double(qtdeRegistros));
}

namespace {

// The items of one modality/purpose pair, as the item query gave them.
struct ParLote {
    QVariant modalidade, finalidade; // null when the column is
    // Valid only for the present opening of the query.
    std::vector<int> linhas;         // rows of Q_Arquivo, from 0
};

// The comparisons of the lote filter: the modality as text, the purpose as
// a number; a null matches nothing.
bool MesmaModalidade(const QVariant &a, const QVariant &b) {
    // Compares the raw column text, not the padded form: "1" and "01" are two modalities here.
    return !a.isNull() && !b.isNull() && a.toString() == b.toString();
}

// Compares as numbers, so the purposes "1" and "01" are equal.
bool MesmaFinalidade(const QVariant &a, const QVariant &b) {
    return !a.isNull() && !b.isNull() && a.toDouble() == b.toDouble();
}

// Pairs equal for the grouping (nulls together).
bool MesmoPar(const ParLote &p, const QVariant &modalidade, const QVariant &finalidade) {
    // Unlike the two comparisons above, it lets null match null, so that all rows without a
    // purpose share one group instead of forming one each.
    return (p.modalidade.isNull() ? modalidade.isNull() : MesmaModalidade(p.modalidade, modalidade)) &&
           (p.finalidade.isNull() ? finalidade.isNull() : MesmaFinalidade(p.finalidade, finalidade));
}

} // namespace

// The caller must have the items checked already. Records leave in file order through one lambda,
// which keeps the counts the trailers and the validator depend on.
void GeradorCnab240::GravaArquivo(GravadorRemessa &gravador) {
    const CamposDataSet parametro(FormEnvio.Q_Parametro), pagamento(FormEnvio.Q_Pagamento),
        item(FormEnvio.Q_Arquivo);
    // Holds pointers to the local views above, so it must not be kept after this method. The time
    // is taken once, so that all records carry the same moment.
    cnab240::Contexto ctx;
    ctx.membro = membro_;
    ctx.parametro = &parametro;
    ctx.pagamento = &pagamento;
    ctx.agora = Agora();

    // The items checked, grouped by modality and purpose in reading order:
    // each lote is written from its group, with no new read of the items.
    data::TQuery &qa = FormEnvio.Q_Arquivo;
    PrimeiroItem();
    // Column positions are looked up once, since the loop below reads cells by row and column
    // number.
    const int colunaModalidade = qa.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).Index();
    const int colunaFinalidade = qa.FieldByName(QStringLiteral("FINALIDADE_DOC")).Index();
    std::vector<ParLote> pares;
    const int linhas = qa.RecordCount();
    // ultimo is the group of the row before, tried first because equal rows tend to come together;
    // the search runs only on a change. Rows (01,1), (01,1), (03,1), (01,1) give group 0 with rows
    // 0, 1 and 3, and group 1 with row 2.
    for (int r = 0, ultimo = -1; r < linhas; ++r) {
        const QVariant modalidade = qa.RowValue(r, colunaModalidade), finalidade = qa.RowValue(r, colunaFinalidade);
        if (ultimo < 0 || !MesmoPar(pares[size_t(ultimo)], modalidade, finalidade)) {
            ultimo = -1;
            for (size_t i = 0; i < pares.size(); ++i)
                if (MesmoPar(pares[i], modalidade, finalidade)) {
                    ultimo = int(i);
                    break;
                }
            if (ultimo < 0) {
                pares.push_back({modalidade, finalidade, {}});
                ultimo = int(pares.size()) - 1;
            }
        }
        pares[size_t(ultimo)].linhas.push_back(r);
    }

    // The lotes: the pairs with a purpose, numbered in the order of modality
    // and purpose as the database sorts them.
    data::TQuery ql;
    QStringList valores;
    for (const ParLote &p : pares)
        if (!p.finalidade.isNull()) {
            // Numbers only the pairs with a purpose, as valores grows only for them. Of three
            // pairs where the second has none, the first gets M0 and F0, the third M1 and F1.
            const QString n = QString::number(valores.size());
            valores << QStringLiteral("(CAST(:M%1 AS VARCHAR), CAST(:F%1 AS NUMERIC))").arg(n);
        }
    if (!valores.isEmpty()) {
        // ROW_NUMBER gives each lote its number in the file and COUNT the total that the file
        // trailer needs; every row repeats that total.
        ql.SetSQLText(QStringLiteral("SELECT CAST(ROW_NUMBER() OVER (ORDER BY L.MODALIDADE_PAGAMENTO, "
                                     "L.FINALIDADE_DOC) AS INTEGER) AS NUMERO_LOTE,\n"
                                     "       CAST(COUNT(*) OVER () AS INTEGER) AS QTDE_LOTES,\n"
                                     "       L.FINALIDADE_DOC, L.MODALIDADE_PAGAMENTO\n"
                                     "  FROM (SELECT DISTINCT P.F AS FINALIDADE_DOC, P.M AS MODALIDADE_PAGAMENTO\n"
                                     "          FROM (VALUES ") +
                      valores.join(QStringLiteral(", ")) +
                      QStringLiteral(") P (M, F)) L\n"
                                     " ORDER BY 1"));
        // Must walk the pairs in the same order and skip the same ones as the loop that built the
        // text, or values would land on the wrong parameters.
        int n = 0;
        for (const ParLote &p : pares)
            if (!p.finalidade.isNull()) {
                ql.ParamByName(QStringLiteral("M%1").arg(n)).SetValue(p.modalidade);
                ql.ParamByName(QStringLiteral("F%1").arg(n)).SetValue(p.finalidade);
                ++n;
            }
        ql.Open();
    }
    const CamposDataSet lote(ql);

    // Counts and sums in whole numbers: the lote trailer carries the sum of
    // the cents its segments carry.
    qint64 qtdeLote = 1, somaLote = 0, totalGerado = 0, qtdeArquivo = 0, qtdeControle = 0;
    // Counts after the write, so a record the disk refused is not included. controle marks headers
    // and trailers; the dialog's counters are updated at every record because the validator reads
    // them there.
    auto grava = [&](const QString &r, bool controle) {
        gravador.Grava(r);
        ++qtdeArquivo;
        if (controle) ++qtdeControle;
        Dialogo.QtdeRegistrosArquivo = double(qtdeArquivo);
        Dialogo.QtdeRegistrosControle = double(qtdeControle);
    };
    bool header = false;
    QVariant qtdeLotes;
    // The query stays closed when no pair has a purpose, hence the test for Active here and in the
    // loop.
    if (ql.Active()) ql.First();
    for (; ql.Active() && !ql.Eof(); ql.Next()) {
        qtdeLotes = lote.Valor("QTDE_LOTES");
        // Written with the first lote, ahead of its header.
        if (!header) {
            grava(RegistroHeaderArquivo(ctx), true);
            header = true;
        }
        grava(RegistroHeaderLote(ctx, lote), true);
        // The count started at 1 for the lote's own trailer, and this adds the header. With three
        // detail records the trailer reports 5.
        qtdeLote += 1;

        // The lote's items: those of its modality and purpose; a lote without
        // a purpose takes the items without one, unless the bank always
        // matches the purpose.
        const QVariant modalidade = lote.Valor("MODALIDADE_PAGAMENTO"), finalidade = lote.Valor("FINALIDADE_DOC");
        const bool porFinalidade = FinalidadeSempreNoFiltro() || !lote.Aparado("FINALIDADE_DOC").isEmpty();
        // Points into pares, which must not grow from here on.
        const ParLote *par = nullptr;
        for (const ParLote &p : pares)
            if (MesmaModalidade(p.modalidade, modalidade) &&
                (porFinalidade ? MesmaFinalidade(p.finalidade, finalidade) : p.finalidade.isNull())) {
                par = &p;
                break;
            }
        // Comes after the lote header and before the first item of the lote.
        IniciaLote(lote);

        // Stands in when no group matches; the lote is then written with header and trailer alone.
        static const std::vector<int> nenhum;
        int seq = 0;
        for (const int r : par ? par->linhas : nenhum) {
            // Record numbers start at 1 and the stored rows at 0. Moving the query also moves
            // item, which reads the current row.
            qa.SetRecNo(r + 1);
            // Restarts at 0 in each lote and is passed by reference, so RegistrosItem receives the
            // number already raised for this item.
            ++seq;
            const QStringList registros = RegistrosItem(ctx, lote, item, seq, somaLote, totalGerado);
            for (const QString &reg : registros) {
                grava(reg, false);
                QtdeDetalhes += 1;
                qtdeLote += 1;
            }
            // An item that produced no record is not reported, so VerificaCompleto will list it
            // and stop the file.
            if (!registros.isEmpty()) ItemGravado(item);
            Dialogo.ValorTotalGerado = double(totalGerado) / 100.0;
        }

        grava(RegistroTrailerLote(ctx, lote, qtdeLote, somaLote), true);
        // Both start again for the next lote, while totalGerado and qtdeArquivo run through the
        // whole file.
        qtdeLote = 1;
        somaLote = 0;
    }
    // The file trailer counts itself.
    grava(RegistroTrailerArquivo(ctx, qtdeLotes, qtdeArquivo + 1), true);
}

} // namespace remessa
