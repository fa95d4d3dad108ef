// TF_Rel_DivergenciaHomologacao: the report of the slip-homologation
// divergences, each field whose value changed against the certified key,
// sorted by field, previewed on letter paper. It lists only this session's
// rows of the titles asked for (one check, or the titles of a batch run) and
// of companies the user may see.
#pragma once

#include "frame/forms/C_Filter.h"

#include <QList>

namespace data {
class TQuery;
}

class TF_Rel_DivergenciaHomologacao : public TFilter {
    UI_CLASS(TF_Rel_DivergenciaHomologacao, TFilter)
public:
    explicit TF_Rel_DivergenciaHomologacao(ui::TComponent *AOwner);
    ~TF_Rel_DivergenciaHomologacao() override;

    data::TQuery *Q_DivergenciaHomologacaoBoleto;
    // The rows listed: of these titles (empty: of every title), and of this
    // account and collection kind when set (0: any).
    QList<qint64> Titulos;
    qint64 Conta = 0, Especie = 0;

    void Pr_ImprimeDivergenciaHomologacao();
};

extern TF_Rel_DivergenciaHomologacao *F_Rel_DivergenciaHomologacao;
