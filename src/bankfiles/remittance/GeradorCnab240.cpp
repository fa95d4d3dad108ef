#include "bankfiles/remittance/GeradorCnab240.h"

#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "frame/U_Rotinas_Formatacao.h"

namespace remessa {

using cnab240::Membro;

GeradorCnab240::GeradorCnab240(Membro membro, TF_Enviar_Pagamento_Banco &FormEnvio,
                               TF_Enviar_Pagamento_Banco_Senha &Dialogo)
    : GeradorRemessa(FormEnvio, Dialogo), membro_(membro) {}

QString GeradorCnab240::Modalidade(const Campos &item) {
    const QString m = item.Aparado(QStringLiteral("MODALIDADE_PAGAMENTO"));
    return m.isEmpty() ? m : CompletaZeros(m, 2);
}

bool GeradorCnab240::Em(const QString &mod, std::initializer_list<const char *> lista) {
    for (const char *m : lista)
        if (mod == QLatin1String(m)) return true;
    return false;
}

void GeradorCnab240::CodigoBancoFornecedor(const Campos &item,
                                           std::initializer_list<const char *> modalidades) {
    if (Em(Modalidade(item), modalidades) && item.Vazio(QStringLiteral("CODIGO_BANCO_FORNECEDOR")))
        Rejeita(item, QStringLiteral("Código banco fornecedor incorreto!"));
}

void GeradorCnab240::AgenciaDigitoContaDigito(const Campos &item,
                                              std::initializer_list<const char *> modalidades) {
    if (Em(Modalidade(item), modalidades) &&
        (item.Vazio(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")) ||
         item.Vazio(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")) ||
         item.Vazio(QStringLiteral("CONTA_CORRENTE")) || item.Vazio(QStringLiteral("DIGITO_CONTA_CORRENTE"))))
        Rejeita(item,
                QStringLiteral(
                    "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"));
}

void GeradorCnab240::AgenciaDigito(const Campos &item) {
    if (Modalidade(item) == QLatin1String("02") && (item.Vazio(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")) ||
                                                    item.Vazio(QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"))))
        Rejeita(item, QStringLiteral("Verifique a Agencia e dígito da Agência!"));
}

void GeradorCnab240::CarteiraBradesco(const Campos &item) {
    if (Modalidade(item) == QLatin1String("31") &&
        item.Numero(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) == 237 &&
        item.Vazio(QStringLiteral("CARTEIRA")))
        Rejeita(item,
                QStringLiteral(
                    "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

namespace {
const char *kCodigoBarras =
    "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
}

bool GeradorCnab240::CodigoBarrasConfere(const Campos &item) const {
    // Without a document value the digit is computed over the rebuilt code;
    // with one, the code as read from the slip must carry its own right digit.
    if (item.Numero(QStringLiteral("VALOR_DOCUMENTO")) == 0) return true;
    try {
        return ::ValidaCodigoBarras(cnab240::CodigoBarrasSegmentoJ(membro_, item, {}));
    } catch (const EConvertError &) {
        return false;
    }
}

void GeradorCnab240::CodigoBarras(const Campos &item) {
    const QString mod = Modalidade(item);
    if (mod != QLatin1String("31")) {
        ConfereCodigoBarras(item);
        return;
    }
    const QString texto = item.Aparado(QStringLiteral("CODIGO_BANCO_FORNECEDOR")) != QLatin1String("237")
                              ? item.Texto(QStringLiteral("CAMPO_LIVRE"))
                              : item.Texto(QStringLiteral("NOSSO_NUMERO"));
    if (!(texto.size() > 4 && !item.Vazio(QStringLiteral("DIGITO_CODIGO_BARRA")) &&
          !item.Vazio(QStringLiteral("CODIGO_INDICE")) && CodigoBarrasConfere(item)))
        Rejeita(item, QString::fromUtf8(kCodigoBarras));
}

void GeradorCnab240::ConfereCodigoBarras(const Campos &item) {
    if (Em(Modalidade(item), {"30", "31"}) && !CodigoBarrasConfere(item))
        Rejeita(item, QString::fromUtf8(kCodigoBarras));
}

void GeradorCnab240::VerificaFatorVencimento(const Campos &item) {
    if (Modalidade(item) == QLatin1String("31") && item.Vazio(QStringLiteral("FATOR_VENCIMENTO")))
        Rejeita(
            item,
            QStringLiteral(
                "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"));
}

void GeradorCnab240::NumeroTitulo(const Campos &item) {
    if (item.Aparado(QStringLiteral("TIPO")) != QLatin1String("D") || Modalidade(item) != QLatin1String("01"))
        return;
    const QString tipoDocumento = item.Aparado(QStringLiteral("TIPO_DOCUMENTO"));
    if (tipoDocumento != QLatin1String("01") && tipoDocumento != QLatin1String("03")) return;
    QString numero = item.Texto(QStringLiteral("NUMERO_TITULO")).left(10);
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

void GeradorCnab240::VerificaGravavel(const Campos &item) {
    const QString mod = Modalidade(item);
    if (mod.isEmpty()) return; // already refused as an empty modality
    if (cnab240::SegmentosDaModalidade(membro_, mod, item).isEmpty())
        Rejeita(item, QStringLiteral("Modalidade de pagamento ") + mod +
                          QStringLiteral(" não é enviada no arquivo deste banco!"));
    if (item.Vazio(QStringLiteral("FINALIDADE_DOC")))
        Rejeita(item,
                QStringLiteral(
                    "Finalidade do pagamento não preenchida: o item não entra em nenhum lote do arquivo!"));
}

void GeradorCnab240::GravaArquivo(GravadorRemessa &gravador) {
    const CamposDataSet parametro(FormEnvio.Q_Parametro), pagamento(FormEnvio.Q_Pagamento),
        lote(FormEnvio.Q_Lote), item(FormEnvio.Q_Arquivo);
    cnab240::Contexto ctx;
    ctx.membro = membro_;
    ctx.parametro = &parametro;
    ctx.pagamento = &pagamento;
    ctx.agora = Agora();
    const QDate dataPagamento = DataPagamento();
    const QDate hoje = Hoje();

    // Counts and sums in whole numbers: the lote trailer carries the sum of
    // the cents its segments carry.
    qint64 qtdeLote = 1, somaLote = 0, totalGerado = 0;
    bool header = false;
    QVariant qtdeLotes;
    data::TQuery &ql = FormEnvio.Q_Lote;
    ql.Close();
    ql.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
        .SetValue(pagamento.Valor(QStringLiteral("SEQUENCIAL_PAGAMENTO")));
    ql.Open();
    for (ql.First(); !ql.Eof(); ql.Next()) {
        qtdeLotes = lote.Valor(QStringLiteral("QTDE_LOTES"));
        if (!header) {
            gravador.Grava(cnab240::HeaderArquivo(ctx));
            header = true;
            Dialogo.QtdeRegistrosControle += 1;
            Dialogo.QtdeRegistrosArquivo += 1;
        }
        gravador.Grava(cnab240::HeaderLote(ctx, lote));
        qtdeLote += 1;
        Dialogo.QtdeRegistrosControle += 1;
        Dialogo.QtdeRegistrosArquivo += 1;

        const QString finalidade = lote.Aparado(QStringLiteral("FINALIDADE_DOC"));
        QStringList filtro;
        QVariantMap parametros{
            {QStringLiteral("MODALIDADE_PAGAMENTO"), lote.Valor(QStringLiteral("MODALIDADE_PAGAMENTO"))}};
        if (membro_ == Membro::Real) {
            filtro << QStringLiteral("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC")
                   << QStringLiteral("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
            parametros.insert(QStringLiteral("FINALIDADE_DOC"), lote.Valor(QStringLiteral("FINALIDADE_DOC")));
        } else {
            filtro << QStringLiteral("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
            if (!finalidade.isEmpty()) {
                filtro << QStringLiteral("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ");
                parametros.insert(QStringLiteral("FINALIDADE_DOC"),
                                  lote.Valor(QStringLiteral("FINALIDADE_DOC")));
            } else {
                filtro << QStringLiteral("  AND V.FINALIDADE_DOC is null ");
            }
        }
        AbreItens(filtro, parametros);

        data::TQuery &qa = FormEnvio.Q_Arquivo;
        int seq = 0;
        for (qa.First(); !qa.Eof(); qa.Next()) {
            ++seq;
            const cnab240::ValoresItem v = cnab240::CalculaValoresItem(membro_, item, dataPagamento, hoje);
            const QStringList registros = cnab240::RegistrosDoItem(ctx, lote, item, seq, v);
            for (const QString &r : registros) {
                gravador.Grava(r);
                QtdeDetalhes += 1;
                qtdeLote += 1;
                Dialogo.QtdeRegistrosArquivo += 1;
            }
            if (!registros.isEmpty()) ItemGravado(item);
            somaLote += Centavos(membro_ == Membro::Real ? v.liquido : v.bruto);
            totalGerado += Centavos(v.bruto);
            Dialogo.ValorTotalGerado = double(totalGerado) / 100.0;
        }

        gravador.Grava(cnab240::TrailerLote(ctx, lote, double(qtdeLote), double(somaLote) / 100.0));
        Dialogo.QtdeRegistrosArquivo += 1;
        Dialogo.QtdeRegistrosControle += 1;
        qtdeLote = 1;
        somaLote = 0;
    }
    Dialogo.QtdeRegistrosArquivo += 1;
    Dialogo.QtdeRegistrosControle += 1;
    gravador.Grava(cnab240::TrailerArquivo(ctx, qtdeLotes, Dialogo.QtdeRegistrosArquivo));
}

} // namespace remessa
