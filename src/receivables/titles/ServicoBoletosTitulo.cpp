// The slips of the list's batch run: the record's new-slip action, the
// slip-issue dialog over a title that has slips, and the stored slip shown or
// printed again by the slip run.
#include "receivables/titles/BoletosTituloReceber.h"
#include "receivables/titles/U_Titulo_Receber_Novo.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/titles/U_Rel_DivergenciaHomologacao.h"
#include "receivables/titles/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <memory>

namespace receber {
namespace {

class ServicoBoletosTitulo : public ServicoBoletos {
public:
    void NovosBoletos(TF_Titulo_Receber_Novo *lista) override {
        lista->F_Titulo_Receber_Novo_Detalhe->btnNovoBoleto->Click();
    }
    void DialogoEmissao(TF_Titulo_Receber_Novo *lista, qint64 chave, bool novos) override {
        std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> d(
            ui::CreateForm<TF_Titulo_Receber_Novo_Detalhe_Boleto>(nullptr, lista));
        d->ImpressaoBoletoPelaTelaTituloReceber = true;
        d->setSequencialTitulo(double(chave));
        d->HabilitaDesabilitaComponentes(novos);
        d->ShowModal();
    }
    void ImprimeBoletoGerado(qint64, qint64 chave, bool visualizar) override {
        if (!NovoEmissorBoleto()->ImprimeBoletoGerado(chave, visualizar, true))
            throw data::Exception(QStringLiteral("Não foi possível abrir o boleto gerado do título."));
    }
    void RelatorioDivergencia(TF_Titulo_Receber_Novo *lista) override {
        std::unique_ptr<TF_Rel_DivergenciaHomologacao> r(ui::CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
        r->Titulos = lista->TitulosMarcados();
        r->Pr_ImprimeDivergenciaHomologacao();
    }
};

} // namespace

ServicoBoletos *ServicoBoletosPadrao() {
    static ServicoBoletosTitulo servico;
    return &servico;
}
} // namespace receber
