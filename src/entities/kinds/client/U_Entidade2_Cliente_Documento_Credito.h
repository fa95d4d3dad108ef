// TF_Entidade2_Cliente_Documento_Credito: one document the client hands in
// for its credit analysis, of the documents its registration type asks
// for, on the client screen's document query. A new one is due the type's
// term after it is saved. The save writes into the entity record's
// transaction and commits it; a refused one is undone alone.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente_Documento_Credito : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Documento_Credito, TF_DialogoFornecedor)
public:
    // `tipoCadastro`: the client's registration type (ID_TIPO_CADASTRO).
    TF_Entidade2_Cliente_Documento_Credito(ui::TComponent *AOwner, data::TDataSource *ds,
                                           const QVariant &tipoCadastro);

    ui::TDBEdit *dbeCodigo = nullptr, *dbeDescricao = nullptr;
    ui::TSpeedButton *sbDocumento = nullptr;

    void B_GravaClick(ui::TObject *Sender) override;
    void dbeCodigoExit(ui::TObject *Sender);
    void sbDocumentoClick(ui::TObject *Sender);

private:
    QVariant tipoCadastro_;
};

namespace cliente {
// The message of a document type of another registration type.
QString MensagemDocumentoOutroTipo();
// The type's description and term when it belongs to the registration type;
// `pertence` false otherwise.
struct TipoDocumento {
    bool pertence = false;
    QString descricao;
    qint64 prazo = 0;
};
TipoDocumento LeTipoDocumento(const QVariant &tipo, const QVariant &tipoCadastro);
} // namespace cliente
