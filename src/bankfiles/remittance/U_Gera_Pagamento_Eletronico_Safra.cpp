/*
 * Generates the Safra payment file, one header, one detail per row of Q_Arquivo and one trailer,
 * in a record layout of its own under safra::. VerificaItem holds the checks of a row, and
 * GravaArquivo walks the rows once, writing each detail while it sums what the trailer must
 * repeat. Amounts stay in whole cents until they reach the dialog.
 */
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Safra.h"

#include "bankfiles/remittance/CamposRegistro.h"
#include "bankfiles/remittance/Cnab240Registros.h"
#include "bankfiles/remittance/ConfereCodigoBarras.h"
#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "bankfiles/remittance/RemessaSafra.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"

namespace remessa {
namespace {

using namespace campo;

class Gerador_Safra : public GeradorRemessa {
public:
    using GeradorRemessa::GeradorRemessa;

protected:
    // The checks every bank has (the title ones for titles only); the
    // modality is required of every row.
    void VerificaItem(const Campos &item) override {
        VerificaComuns(item);
        VerificaDocumentoNumerico(item);
        // a slip or a bill, by the kind of its code
        if (!item.Vazio("MODALIDADE_PAGAMENTO") &&
            safra::GrupoDaModalidade(item.Texto("MODALIDADE_PAGAMENTO")) == safra::Grupo::Boleto &&
            !CodigoConfere(item.Aparado("CODIGO_BARRA_BOLETO")))
            RejeitaCodigoBarras(item);
    }

    void GravaArquivo(GravadorRemessa &gravador) override {
        const CamposDataSet parametro(FormEnvio.Q_Parametro), pagamento(FormEnvio.Q_Pagamento),
            item(FormEnvio.Q_Arquivo);
        PrimeiroItem();
        gravador.Grava(safra::Header(parametro, pagamento, Hoje()));
        // The header is record 1, so sequencia starts there and is raised before each detail:
        // three items take 2, 3 and 4, and the trailer gets 5.
        qint64 sequencia = 1, total = 0, acrescimos = 0, descontos = 0;
        data::TQuery &q = FormEnvio.Q_Arquivo;
        for (q.First(); !q.Eof(); q.Next()) {
            const cnab240::ValoresItem c = cnab240::CalculaValoresItemParcelas(item, DataPagamento(), Hoje(), false);
            safra::ValoresSafra v{C(c.bruto), C(c.deducoes), C(c.acrescimos)};
            const QString mod = item.Aparado("MODALIDADE_PAGAMENTO");
            // A COB or CAB title without a document value goes out with no discount and no
            // addition. This must come before the sums below, so that detail and trailer agree.
            if (item.Aparado("TIPO") == QLatin1String("D") && Em(mod, {"COB", "CAB"}) &&
                item.Centavos("VALOR_DOCUMENTO") == 0)
                v.descontos = v.acrescimos = 0;
            // The trailer's additions and discounts cover the Boleto group only, while total takes
            // the payment of every row.
            if (safra::GrupoDaModalidade(mod) == safra::Grupo::Boleto) {
                acrescimos += v.acrescimos;
                descontos += v.descontos;
            }
            gravador.Grava(safra::Detalhe(parametro, item, v, ++sequencia));
            ItemGravado(item);
            total += v.pagamento;
            QtdeDetalhes += 1;
            // The sum is kept in integers and divided only for the screen, so no rounding builds
            // up: 12345 shows as 123.45.
            Dialogo.ValorTotalGerado = double(total) / 100.0;
        }
        gravador.Grava(safra::Trailer(total, acrescimos, descontos, sequencia + 1));
    }
};

} // namespace
} // namespace remessa

void GeraPagamentoEletronicoSafra(TF_Enviar_Pagamento_Banco *&FormEnvio, TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExecutaGerador<remessa::Gerador_Safra>(FormEnvio, Dialogo);
}

extern "C" void ex_gera_pagamento_eletronico_safra(TF_Enviar_Pagamento_Banco **F_Enviar_Pagamento_Banco,
                                                   TF_Enviar_Pagamento_Banco_Senha *Dialogo) {
    remessa::ExportaGeracao(F_Enviar_Pagamento_Banco, Dialogo, &GeraPagamentoEletronicoSafra);
}
