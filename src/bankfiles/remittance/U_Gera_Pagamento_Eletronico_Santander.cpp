/*
 * Generates the Santander payment file on the shared CNAB 240 generator, using its Generico member
 * and replacing the record builders with those of santander::. The overrides choose the segments,
 * build the header, item and trailer records and check each item, while the sums of the batch and
 * of the file are raised as the item records are built. GeraPagamentoEletronicoSantander starts it
 * all through Executa.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Santander.h"

#include "bankfiles/remittance/Cnab240Santander.h"
#include "bankfiles/remittance/GeradorCnab240.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

class Gerador_Santander : public GeradorCnab240 {
public:
    Gerador_Santander(TF_Enviar_Pagamento_Banco &f, TF_Enviar_Pagamento_Banco_Senha &d)
        : GeradorCnab240(cnab240::Membro::Generico, f, d) {}

protected:
    QString Extensao() const override { return QStringLiteral(".TXT"); }
    QString FimMensagemGerado() const override { return QStringLiteral(" gerado!"); }

    // The checks follow one another with no test in between, and the modality is read once through
    // Modalidade rather than from the column.
    void VerificaItem(const Campos &item) override {
        VerificaTituloLiquidado(item);
        VerificaCnpjCpf(item);
        const QString mod = Modalidade(item);
        // TIPO "D" marks a title. The negated flag goes to VerificaGravavel, so titles and other
        // rows are told apart there.
        const bool titulo = item.Aparado("TIPO") == QLatin1String("D");
        ServicoELinhaDigitavel(item);
        VerificaDocumentoNumerico(item);
        // Only modalities 30 and 31 have their bar code read here; the ConfereSegmentoO call below
        // is made for every item.
        if (Em(mod, {"30", "31"})) {
            CodigoBarrasLido(item, item.Aparado("CODIGO_BARRA_BOLETO"));
        }
        ConfereSegmentoO(item, item.Aparado("CODIGO_BARRA_BOLETO"));
        // Items of a modality without segments would be left out of the file.
        VerificaGravavel(item, !titulo);
        VerificaModalidadePreenchida(item, QStringLiteral("Modalidade de pagamento inválida ou não preenchida!"));
    }

    // The segments depend on the modality alone, so the item in the second parameter is left
    // unnamed.
    QStringList Segmentos(const QString &modalidade, const Campos &) const override {
        return santander::Segmentos(modalidade);
    }
    bool FinalidadeSempreNoFiltro() const override { return true; }

    QString RegistroHeaderArquivo(const cnab240::Contexto &ctx) override { return santander::HeaderArquivo(ctx); }
    QString RegistroHeaderLote(const cnab240::Contexto &ctx, const Campos &lote) override {
        return santander::HeaderLote(ctx, lote);
    }
    // seq, somaLote and valorGerado are references owned by the caller: what is added here carries
    // over to the next item, so each item must pass through once only.
    QStringList RegistrosItem(const cnab240::Contexto &ctx, const Campos &lote, const Campos &item, int &seq,
                              qint64 &somaLote, qint64 &valorGerado) override {
        const cnab240::ValoresItem v = santander::CalculaValores(item, DataPagamento(), Hoje());
        // Both sums take the gross value, not the net one. With items of 100.00 and 50.00 each sum
        // grows by 10000 and then 5000 cents. The same v goes on to the records, so values are
        // worked out once per item.
        somaLote += Centavos(v.bruto);
        valorGerado += Centavos(v.bruto);
        return santander::RegistrosDoItem(ctx, lote, item, seq, v);
    }
    QString RegistroTrailerLote(const cnab240::Contexto &ctx, const Campos &lote, qint64 qtdeRegistros,
                                qint64 soma) override {
        return santander::TrailerLote(ctx, lote, qtdeRegistros, soma);
    }
    QString RegistroTrailerArquivo(const cnab240::Contexto &ctx, const QVariant &qtdeLotes,
                                   qint64 qtdeRegistros) override {
        return santander::TrailerArquivo(ctx, qtdeLotes, qtdeRegistros);
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoSantander(TF_Enviar_Pagamento_Banco *&FormEnvio,
                                      TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    // The generator keeps references, so both objects are checked before it is built.
    if (!FormEnvio || !Dialogo)
        throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
    remessa::Gerador_Santander gerador(*FormEnvio, *Dialogo);
    gerador.Executa();
}

extern "C" void ex_gera_pagamento_eletronico_santander(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                       TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaNaExportacao([&] {
        if (!F_Enviar_Pagamento_Banco)
            throw data::Exception(QStringLiteral("Tela de envio do pagamento não informada!"));
        GeraPagamentoEletronicoSantander(*F_Enviar_Pagamento_Banco, Dialogo);
    });
}
