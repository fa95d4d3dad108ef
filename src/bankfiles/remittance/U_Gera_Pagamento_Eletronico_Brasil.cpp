/*
 * Generates the Banco do Brasil payment file in the CNAB 240 layout. GeradorCnab240 drives the
 * run, while this class supplies the item checks and passes the making of each record on to the
 * functions of the brasil namespace. Item amounts are added to sums that the base class owns and
 * hands in by reference. The entry functions check their pointers, build the generator and call
 * Executa.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Brasil.h"

#include "bankfiles/remittance/Cnab240Brasil.h"
#include "bankfiles/remittance/GeradorCnab240.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_Brasil : public GeradorCnab240 {
public:
    // The base class gets the generic member; what is particular to this bank comes from the
    // overrides below.
    Gerador_Brasil(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Generico, f, d) {}

protected:
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item);
        VerificaCnpjCpf(item);
        // The rules that tie the modality to the service type apply to type D items alone; other
        // types go straight to the document and bar-code checks.
        if (item.Aparado("TIPO") == QLatin1String("D")) {
            // Modality and service type as stored.
            const QString mod = item.Texto("MODALIDADE_PAGAMENTO");
            const QString servico = item.Texto("FINALIDADE_DOC");
            // Modality 04 accepts the single service type 30: with 20 the item is refused, with 30
            // it passes.
            if (mod == QLatin1String("04") && servico != QLatin1String("30"))
                Rejeita(item, QStringLiteral("Modalidade (cartão salário) deve ser utilizada apenas com o seviço "
                                             "(pagamento de salários)!"));
            // The reverse kind of rule: modality 05 refuses service type 20 and lets the others
            // through.
            if (mod == QLatin1String("05") && servico == QLatin1String("20"))
                Rejeita(item, QStringLiteral("Modalidade (credito em conta poupança) não deve ser utilizada com o "
                                             "seviço (pagamento de fornecedor)!"));
            // The free field is looked at only when the service type is already 98, so one item
            // gets at most one of these two refusals.
            if (Em(mod, {"30", "31"})) {
                if (servico != QLatin1String("98"))
                    Rejeita(item, QStringLiteral("Modalidade (pagamento título BB/Outros) deve ser utilizada com o "
                                                 "seviço (pagamento diversos)!"));
                else if (item.Vazio("CAMPO_LIVRE"))
                    Rejeita(item, QStringLiteral("Na Modalidade (pagamento título BB/Outros) deve ser informado os "
                                                 "dados do Boleto (Campo Livre)!"));
            }
        }
        VerificaDocumentoNumerico(item);
        ConfereCodigoBarras(item);
        ConfereSegmentoO(item, item.Aparado("CODIGO_BARRA_BOLETO"));
        VerificaGravavel(item);
        VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    }

    // The item is passed on as well, so the choice of segments may depend on its data and not just
    // on the modality.
    QStringList Segmentos(const QString &modalidade, const Campos &item) const override {
        return brasil::Segmentos(modalidade, item);
    }
    bool FinalidadeSempreNoFiltro() const override { return true; }

    QString RegistroHeaderArquivo(const cnab240::Contexto &ctx) override { return brasil::HeaderArquivo(ctx); }
    QString RegistroHeaderLote(const cnab240::Contexto &ctx, const Campos &lote) override {
        return brasil::HeaderLote(ctx, lote);
    }
    QStringList RegistrosItem(const cnab240::Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                              qint64 &somaLote, qint64 &valorGerado) override {
        // The amounts depend on the payment date and on today's date as well as on the item, so
        // the same row can give other values on another day.
        const cnab240::ValoresItem v = brasil::CalculaValores(item, DataPagamento(), Hoje());
        // The lot and the whole file add the same gross amount in cents. Items of 100.00 and 50.50
        // add 10000 and 5050, so both sums grow by 15050. Dropping either line would leave that
        // total short.
        somaLote += Centavos(v.bruto);
        valorGerado += Centavos(v.bruto);
        return brasil::RegistrosDoItem(ctx, lote, item, seq, v);
    }
    QString RegistroTrailerLote(const cnab240::Contexto &ctx, const Campos &lote, qint64 qtdeRegistros,
                                qint64 soma) override {
        return brasil::TrailerLote(ctx, lote, qtdeRegistros, soma);
    }
    QString RegistroTrailerArquivo(const cnab240::Contexto &ctx, const QVariant &qtdeLotes,
                                   qint64 qtdeRegistros) override {
        // The number of lots arrives as a QVariant and is handed on without conversion, so its
        // reading is left to the record's function.
        return brasil::TrailerArquivo(ctx, qtdeLotes, qtdeRegistros);
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoBrasil(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // This test must come before the generator is built, since its constructor takes references
    // and a reference cannot stand for a missing screen.
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_Brasil gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_brasil(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                    TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaNaExportacao([&] {
        // The host passes the address of its own variable. This tests that address, and the
        // function called next tests the pointer stored in it.
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoBrasil(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
