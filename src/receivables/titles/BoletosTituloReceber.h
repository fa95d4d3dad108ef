// What the receivables list's batch slip run asks of the slips of receivable
// titles: the record's new-slip action over the ticked titles that have no
// slip yet, the slip-issue dialog over one title, the stored slip shown or
// printed again, and the homologation divergence report. The record's slip
// tab gives the service the run uses unless another is registered; with none
// registered the run refuses.
#pragma once

#include <QtGlobal>

class TF_Titulo_Receber_Novo;

namespace receber {

class ServicoBoletos {
public:
    virtual ~ServicoBoletos() = default;
    // The record's new-slip action over the list's ticked titles without a
    // slip (the record's ImpressaoBoletoPelaTelaTituloReceber is set).
    virtual void NovosBoletos(TF_Titulo_Receber_Novo *lista) = 0;
    // The slip-issue dialog over title `chave`, which already has slips;
    // `novos`: the run also issues new slips.
    virtual void DialogoEmissao(TF_Titulo_Receber_Novo *lista, qint64 chave, bool novos) = 0;
    // The stored slip of title `chave` of company `empresa`, previewed or printed.
    virtual void ImprimeBoletoGerado(qint64 empresa, qint64 chave, bool visualizar) = 0;
    // The report of the slips whose homologated parameters changed.
    virtual void RelatorioDivergencia(TF_Titulo_Receber_Novo *lista) = 0;
};

// The service the run uses (nullptr: none); returns the one it replaces.
ServicoBoletos *RegistraServicoBoletos(ServicoBoletos *servico);
ServicoBoletos *Boletos();
// The record's slip tab and the slip-issue dialog.
ServicoBoletos *ServicoBoletosPadrao();

} // namespace receber
