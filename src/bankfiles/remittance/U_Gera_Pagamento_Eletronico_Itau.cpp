/*
 * Generates the Itaú payment file in the CNAB 240 layout, with GeradorCnab240 driving the run and
 * the itau namespace making the records. Unlike a plain lot sum, the lot trailer here needs
 * several totals, so the class gathers them in somas_. IniciaLote clears them, RegistrosItem adds
 * each item and RegistroTrailerLote hands them to the trailer, and the calls must come in that
 * order for each lot. The entry functions check their pointers and run the generator.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"

#include "bankfiles/remittance/Cnab240Itau.h"
#include "bankfiles/remittance/GeradorCnab240.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "frame/U_Rotinas_Formatacao.h"

namespace remessa {
namespace {

class Gerador_Itau : public GeradorCnab240 {
public:
    Gerador_Itau(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Generico, f, d) {}

protected:
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item);
        VerificaCnpjCpf(item);
        const QString mod = Modalidade(item);
        const bool titulo = item.Aparado("TIPO") == QLatin1String("D");
        ServicoELinhaDigitavel(item);
        VerificaDocumentoNumerico(item);
        // The two PIX texts are checked only for modality 47, against lengths of 77 and 32; other
        // items may hold anything in these fields.
        if (mod == QLatin1String("47")) {
            VerificaTamanho(item, QStringLiteral("PIX_QRCODE"), 77);
            VerificaTamanho(item, QStringLiteral("CHAVE_PIX"), 32);
        }
        if (Em(mod, {"30", "31"})) {
            CodigoBarrasLido(item, itau::CodigoBarras(item));
        }
        // an empty line has its own refusal above
        if (!item.Vazio("LINHA_DIGITAVEL_BOLETO")) ConfereSegmentoO(item, item.Aparado("LINHA_DIGITAVEL_BOLETO"));
        // Title items without a purpose were refused above as a service type.
        VerificaGravavel(item, !titulo);
        VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    }

    QStringList Segmentos(const QString &modalidade, const Campos &) const override {
        return itau::Segmentos(modalidade);
    }
    bool FinalidadeSempreNoFiltro() const override { return true; }

    QString RegistroHeaderArquivo(const cnab240::Contexto &ctx) override { return itau::HeaderArquivo(ctx); }
    QString RegistroHeaderLote(const cnab240::Contexto &ctx, const Campos &lote) override {
        return itau::HeaderLote(ctx, lote);
    }
    // Without this reset the totals of one lot would run on into the trailer of the next.
    void IniciaLote(const Campos &) override { somas_ = {}; }
    // The caller's lot sum is left unnamed and is not changed: the lot totals go to somas_
    // instead.
    QStringList RegistrosItem(const cnab240::Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                              qint64 &, qint64 &valorGerado) override {
        const QString mod = Modalidade(lote);
        const cnab240::ValoresItem v = itau::CalculaValores(item, DataPagamento(), Hoje());
        // The amount counted for the lot depends on the lot's modality, while valorGerado below
        // takes the gross value in every case.
        somas_.total += itau::ValorDoLote(mod, v);
        // Additions are summed only for modalities that have a tax code; for others the total
        // stays as it was.
        if (!itau::CodigoTributo(mod).isEmpty()) somas_.acrescimosTributo += Centavos(v.acrescimos);
        // Deductions count only under modality 25: one of 30.00 adds 3000 cents there and nothing
        // under another modality.
        if (mod == QLatin1String("25")) somas_.descontosIpva += Centavos(v.deducoes);
        valorGerado += Centavos(v.bruto);
        return itau::RegistrosDoItem(ctx, lote, item, seq, v);
    }
    // The sum parameter is ignored because RegistrosItem does not feed it; the trailer reads
    // somas_.
    QString RegistroTrailerLote(const cnab240::Contexto &ctx, const Campos &lote, qint64 qtdeRegistros,
                                qint64) override {
        return itau::TrailerLote(ctx, lote, qtdeRegistros, somas_);
    }
    QString RegistroTrailerArquivo(const cnab240::Contexto &ctx, const QVariant &qtdeLotes,
                                   qint64 qtdeRegistros) override {
        return itau::TrailerArquivo(ctx, qtdeLotes, qtdeRegistros);
    }

private:
    // Totals of the lot being written, valid from IniciaLote until that lot's trailer is made.
    itau::SomasLote somas_;
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoItau(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_Itau gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_itau(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                  TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // Capturing by reference is enough only while the lambda runs within this call; it must not be
    // stored for later.
    remessa::ExecutaNaExportacao([&] {
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoItau(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
