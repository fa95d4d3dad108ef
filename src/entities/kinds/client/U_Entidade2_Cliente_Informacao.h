// TF_Entidade2_Cliente_Informacao: one supplier-specific information of the
// client (a supplier, an information type and its value), on the client
// screen's information query. Only the value of an existing row changes. A
// type that restricts its values takes only one of its listed values. The
// save writes into the entity record's transaction and commits it.
#pragma once

#include "entities/kinds/supplier/GravacaoDialogo.h"

class TF_Entidade2_Cliente_Informacao : public TF_DialogoFornecedor {
    UI_CLASS(TF_Entidade2_Cliente_Informacao, TF_DialogoFornecedor)
public:
    TF_Entidade2_Cliente_Informacao(ui::TComponent *AOwner, data::TDataSource *ds);

    ui::TDBEdit *dbeFornecedor = nullptr, *dbeRazaoSocial = nullptr, *dbeTipo = nullptr, *dbeDescricaoTipo = nullptr,
                *dbeValor = nullptr, *dbeDescricaoValor = nullptr;
    ui::TSpeedButton *sbFornecedor = nullptr, *sbTipo = nullptr, *sbValor = nullptr;

    void FormShow(ui::TObject *Sender) override;
    void dbeFornecedorExit(ui::TObject *Sender);
    void dbeTipoExit(ui::TObject *Sender);
    void dbeValorExit(ui::TObject *Sender);
};

namespace cliente {
QString MensagemValorInvalido();
// The type's listed value (its description in `descricao`); true also for
// a type that does not restrict its values, or an empty value.
bool ValorPermitido(const QVariant &tipo, const QString &valor, QString *descricao = nullptr);
} // namespace cliente
