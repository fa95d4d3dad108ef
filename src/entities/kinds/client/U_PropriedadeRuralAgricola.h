// The client's rural properties in the agricultural register
// (VORNA_AGR.PROPRIEDADE_RURAL): the client screen's property query, whose
// fields carry display names, and the edit screen of one property on it
// (address, land registry office, areas and productivity, tenure, agronomist
// and the people in charge, collection post). The livestock register's
// properties are another table and another screen.
#pragma once

#include "frame/forms/C_DetailGrid5.h"

namespace entidade {

// The properties of the parameter ID_ENTIDADE, in cached updates with their
// statements by key. A new row takes the next key of
// VORNA_AGR.SQ_PROPRIEDADE_RURAL as its key and its "Propriedade Rural", the
// entity, no direct planting nor precision agriculture, own tenure ('P') and
// no leased area; before post the collection post's key is resolved from
// "Código Posto Coleta" (none when no post has that code).
void PreparaConsultaPropriedadesAgricolas(data::TQuery *q, data::TUpdateSQL *u);

} // namespace entidade

class TF_PropriedadeRuralAgricola : public TF_DetailGrid5 {
    UI_CLASS(TF_PropriedadeRuralAgricola, TF_DetailGrid5)
public:
    TF_PropriedadeRuralAgricola(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TPageControl *PageControl1 = nullptr;
    ui::TDBEdit *dbeCodigo = nullptr, *dbeNome = nullptr, *dbeUF = nullptr, *dbeUFCartorio = nullptr,
                *dbeUnidadeArea = nullptr, *dbeUnidadeProdutividade = nullptr, *dbePosto = nullptr;
    ui::TDBCheckBox *chkPlantioDireto = nullptr, *chkAgriculturaPrecisao = nullptr;
    ui::TDBRadioGroup *rgTipoPosse = nullptr;
    ui::TDBText *txtEstado = nullptr, *txtEstadoCartorio = nullptr, *txtUnidadeArea = nullptr,
                *txtUnidadeProdutividade = nullptr, *txtPosto = nullptr;

    void Grava();
    void B_GravaClick(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;

protected:
    void GravaVirtual() override { Grava(); }

private:
    // The description of a code typed into `campo`, read again on leaving it.
    void Descricao(ui::TDBEdit *edit, const QString &tabela, const QString &coluna, const QString &chave,
                   const QString &destino);
};
