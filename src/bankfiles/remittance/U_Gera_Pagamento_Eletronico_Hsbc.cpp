/*
 * Generates the HSBC payment file in the CNAB 240 layout. GeradorCnab240 drives the run; this
 * class checks the items and passes the making of the records on to the functions of the hsbc
 * namespace. Several checks depend on whether the supplier's bank is 399, the bank itself. Two
 * sums are kept apart, one for the lot trailer and one for the amount generated, and both belong
 * to the caller. The entry functions check their pointers and start the run.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Hsbc.h"

#include "bankfiles/remittance/Cnab240Hsbc.h"
#include "bankfiles/remittance/GeradorCnab240.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_Hsbc : public GeradorCnab240 {
public:
    // The generic member is given to the base class, as the bank's own layout comes from the
    // overrides.
    Gerador_Hsbc(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Generico, f, d) {}

protected:
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item);
        VerificaCnpjCpf(item);
        VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
        const QString mod = Modalidade(item);
        // Read as a number, so leading zeros in the stored code make no difference to the checks
        // below.
        const bool banco399 = item.Numero("CODIGO_BANCO_FORNECEDOR") == 399;
        const QString agencia = item.Texto("CODIGO_AGENCIA_FORNECEDOR");
        const QString kConta =
            QStringLiteral("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
        if (Em(mod, {"01", "02", "03", "05", "07", "30", "31", "34"}) &&
            item.Vazio("CODIGO_BANCO_FORNECEDOR"))
            Rejeita(item, QStringLiteral("Código banco fornecedor incorreto!"));
        // For 01, 30 and 31 the account is needed only inside bank 399. A modality 30 slip of bank
        // 237, for example, passes here without agency or account.
        if (Em(mod, {"01", "30", "31"}) && banco399 &&
            (agencia.isEmpty() || item.Vazio("CONTA_CORRENTE") ||
             item.Texto("DIGITO_CONTA_CORRENTE").isEmpty()))
            Rejeita(item, kConta);
        if (mod == QLatin1String("02") && item.Vazio("CODIGO_AGENCIA_FORNECEDOR"))
            Rejeita(item, QStringLiteral("Verifique a Agencia e dígito da Agência!"));
        // Unlike the check for 01, 30 and 31, this one does not look at the bank: modality 03
        // needs the agency, the account and its digit for every supplier.
        if (mod == QLatin1String("03") &&
            (item.Vazio("CODIGO_AGENCIA_FORNECEDOR") || item.Vazio("CONTA_CORRENTE") ||
             item.Texto("DIGITO_CONTA_CORRENTE").isEmpty()))
            Rejeita(item, kConta);
        // The wallet is asked for only on slips of bank 399, and for both 30 and 31, whereas the
        // slip number below is asked for only under 31.
        if (Em(mod, {"30", "31"}) && banco399 && item.Vazio("CARTEIRA"))
            Rejeita(item, QStringLiteral("O campo \"carteira\" não pode ser zero, para títulos com modalidade "
                                         "pagamento 30 ou 31!"));
        // The slip number of a slip of the bank itself, as the message says.
        if (mod == QLatin1String("31") && banco399 && item.Aparado("FINALIDADE_DOC") != QLatin1String("50") &&
            item.Vazio("NOSSO_NUMERO"))
            Rejeita(item, QStringLiteral("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade "
                                         "pagamento 31!"));
        VerificaDocumentoNumerico(item);
        // The bar code is first worked out from the item by the bank's own function and then
        // checked; other modalities carry no slip and skip this.
        if (Em(mod, {"30", "31"})) {
            CodigoBarrasLido(item, hsbc::CodigoBarras(item));
        }
        VerificaGravavel(item);
    }

    // The modality alone decides the segments, so the item parameter is left unnamed.
    QStringList Segmentos(const QString &modalidade, const Campos &) const override {
        return hsbc::Segmentos(modalidade);
    }
    bool FinalidadeSempreNoFiltro() const override { return true; }

    QString RegistroHeaderArquivo(const cnab240::Contexto &ctx) override { return hsbc::HeaderArquivo(ctx); }
    QString RegistroHeaderLote(const cnab240::Contexto &ctx, const Campos &lote) override {
        return hsbc::HeaderLote(ctx, lote);
    }
    // Every segment of an item carries the item's number.
    QStringList RegistrosItem(const cnab240::Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                              qint64 &somaLote, qint64 &valorGerado) override {
        const cnab240::ValoresItem v = hsbc::CalculaValores(item, DataPagamento(), Hoje());
        // What an item adds to its lot is chosen by the modality of the lot, not read from the
        // item.
        somaLote += hsbc::ValorDoLote(Modalidade(lote), v);
        // The generated amount takes the gross value whatever the modality, so it need not equal
        // the sum of the lot trailers. A gross value of 250.00 adds 25000 cents here.
        valorGerado += Centavos(v.bruto);
        return hsbc::RegistrosDoItem(ctx, lote, item, seq, v);
    }
    QString RegistroTrailerLote(const cnab240::Contexto &ctx, const Campos &lote, qint64 qtdeRegistros,
                                qint64 soma) override {
        // The sum is passed on unchanged; it has to be in the unit that RegistrosItem adds up,
        // since nothing is converted at this point.
        return hsbc::TrailerLote(ctx, lote, qtdeRegistros, soma);
    }
    QString RegistroTrailerArquivo(const cnab240::Contexto &ctx, const QVariant &qtdeLotes,
                                   qint64 qtdeRegistros) override {
        return hsbc::TrailerArquivo(ctx, qtdeLotes, qtdeRegistros);
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoHsbc(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // A null screen or dialog ends the call with an exception before anything is generated.
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_Hsbc gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_hsbc(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                  TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaNaExportacao([&] {
        // A null address must be caught before the call below, which dereferences it to bind the
        // reference parameter.
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoHsbc(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
