// TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia: one occurrence of the
// client (a credit bureau's or the taxpayer registry's consultation, or
// another source), on the client screen's occurrence query, with its
// attached file. The save writes into the entity record's transaction and
// commits it; a refused occurrence is undone alone. The file's bytes are
// kept as they are; a text copy only when the file is valid text.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

#include <memory>

class TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(ui::TComponent *AOwner, data::TDataSource *ds);
    ~TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia() override;

    ui::TDBEdit *dbeData = nullptr, *dbeNomeArquivo = nullptr;
    ui::TDBMemo *dbmHistorico = nullptr;
    ui::TDBRadioGroup *rgTipoOcorrencia = nullptr;
    ui::TDBLookupComboBox *cbMotivo = nullptr;
    ui::TButton *btnAnexarArquivo = nullptr;
    ui::TOpenDialog *OpenDialog1 = nullptr;
    std::unique_ptr<data::TQuery> Q_Motivo;
    std::unique_ptr<data::TDataSource> dsMotivo;
    // The history cannot change (an occurrence of the taxpayer registry).
    bool HistoricoSomenteLeitura = false;

    void FormShow(ui::TObject *Sender) override;
    void B_NovoClick(ui::TObject *Sender) override;
    void btnAnexarArquivoClick(ui::TObject *Sender);
    void rgTipoOcorrenciaClick(ui::TObject *Sender);
};

namespace cliente {
// The source of an occurrence in words (E "Serasa" .. O "Outras").
QString TipoConsulta(const QString &codigo);
// Before an occurrence is posted: its shown columns follow the history and
// the source; an SCPC Boa Vista one needs its reason (a warning, and the
// post stops), another source drops its reason.
void ConfereOcorrencia(data::TDataSet *d);
} // namespace cliente
